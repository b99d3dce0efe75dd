#include "app/data/api/services/activity_log_services.h"

#include "app/data/api/services/page_in_background.h"
#include "app/data/api/services/services_common.h"

namespace kemora {

QCoro::Task<std::optional<RecordPage<ActivityLogModel>>> ActivityLogervices::getActiviteis(QString pageNo,
                                                                                           QString pageSize) {
    co_return co_await services::recordPage<ActivityLogModel>(
        ApiPath("activitylog").query("pageNo", pageNo).query("limit", pageSize),
        FailText::always("Activity Logs Fetching Failed"));
}

}  // namespace kemora
