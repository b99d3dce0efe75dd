// What the project detail reads of the project's report answer, apart from the screen: the linked
// entries (sorted by date) and the account-wise totals. UI-free, so that hostile answers can be fed
// to it whole.
#pragma once

#include "app/data/models/project_report_model.h"

#include <QJsonValue>
#include <QList>
#include <optional>

namespace kemora::project_detail {

struct ProjectReportAnswer {
    // Each list that came; a key missing or null leaves the shown list as it was (nothing here), a
    // value that is no list of records empties it.
    std::optional<QList<LedgerAioItemModel>> entries;  // earliest first, undated last
    std::optional<QList<AccountWiseSummaryModel>> summaries;
};

// The report's "data": an object with "aioData" and "accountWiseSummary"; anything else holds neither.
ProjectReportAnswer readProjectReport(const QJsonValue& data);

}  // namespace kemora::project_detail
