// The activity log.
#pragma once

#include "app/data/models/activity_log_model.h"
#include "app/data/models/pagination_model.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <optional>

namespace kemora {

class ActivityLogervices {
public:
    ActivityLogervices() = delete;

    static QCoro::Task<std::optional<RecordPage<ActivityLogModel>>> getActiviteis(QString pageNo, QString pageSize);
};

}  // namespace kemora
