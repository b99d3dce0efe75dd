// The call follow-up logs of a job sheet, grouped by day under "Today", "Yesterday" or the date,
// newest of each day first, each card with its relative time and an edit button.
#pragma once

#include "app/data/models/crm_contact_model.h"
#include "app/data/models/job_sheet_model.h"
#include "app/helpers/day_groups.h"

#include <QWidget>
#include <functional>

namespace kemora {

// The groups shown for `logs` on `today`: logs without a date left out, groups in the order of
// their first log, each group's logs in reverse list order.
struct FollowupGroup {
    QString label;
    QList<int> rows;
};
QList<FollowupGroup> followupLogGroups(const QList<CrmFollowUpLogModel>& logs, const QDate& today);

class FollowupLogWidget : public QWidget {
    Q_OBJECT
public:
    // `onEdit` opens the log for editing (the call-log panel of the repair desk).
    using OnEdit = std::function<void(const JobSheetModel&, const CrmFollowUpLogModel&)>;
    FollowupLogWidget(QList<CrmFollowUpLogModel> logs, JobSheetModel jobSheet, OnEdit onEdit = {}, QWidget* parent = nullptr);
};

}  // namespace kemora
