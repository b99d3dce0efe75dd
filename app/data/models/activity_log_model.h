// One entry of the business's activity log: what a user did to a document, with the amounts before
// and after.
#pragma once

#include "app/data/models/record.h"
#include "app/data/models/user_model.h"

#include <QByteArray>
#include <QDateTime>

namespace kemora::activity_log_model {

struct ActivityLogModel {
    std::optional<QString> id;
    std::optional<QString> business;
    std::optional<QDateTime> date;  // as it came; the log shows it in local time
    std::optional<QString> description;
    std::optional<QString> refType;
    std::optional<QString> refId;
    std::optional<double> oldAmount;
    std::optional<double> newAmount;
    Box<UserModel> addedBy;
    std::optional<QDateTime> createdAt;
    std::optional<QDateTime> updatedAt;

    KEMORA_RECORD(ActivityLogModel);
};

// The JSON array text of a page's documents.
QList<ActivityLogModel> activityLogModelsFromJson(const QByteArray& text, ReadContext context = {});

}  // namespace kemora::activity_log_model

namespace kemora {
using activity_log_model::ActivityLogModel;
using activity_log_model::activityLogModelsFromJson;
}  // namespace kemora
