#include "app/data/api/services/activity_log_services.h"

#include "app/data/api/services/services_common.h"

namespace kemora {

QCoro::Task<std::optional<PaginationModel>> ActivityLogervices::getActiviteis(QString pageNo, QString pageSize) {
    const ApiAnswer answer =
        co_await ApiReq::get(ApiPath("activitylog").query("pageNo", pageNo).query("limit", pageSize));
    co_return services::pageFromData<PaginationModel>(answer, FailText::always("Activity Logs Fetching Failed"));
}

}  // namespace kemora
