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

// The width of a log card in a window `windowWidth` wide: the whole width on small windows (0: no
// fixed width), else 70 %, 50 % or 30 % of the window for medium, large and extra large ones.
int followupTileWidth(int windowWidth);
// One log card (outcome circle, who and when, outcome, description, full date, edit button) and a
// day's header (the label between two fading lines); the CRM's call list shows them too.
QWidget* followupLogCard(const CrmFollowUpLogModel& log, std::function<void()> onEdit, int width);
QWidget* followupDayHeader(const QString& label);

class FollowupLogWidget : public QWidget {
    Q_OBJECT
public:
    // `onEdit` opens the log for editing (the call-log panel of the repair desk).
    using OnEdit = std::function<void(const JobSheetModel&, const CrmFollowUpLogModel&)>;
    FollowupLogWidget(QList<CrmFollowUpLogModel> logs, JobSheetModel jobSheet, OnEdit onEdit = {},
                      QWidget* parent = nullptr);
};

}  // namespace kemora
