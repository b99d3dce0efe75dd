#include "app/data/api/services/business_switch_services.h"

#include "app/data/api/base_api.h"
#include "app/data/api/services/services_common.h"

namespace kemora {

QCoro::Task<std::optional<QList<BusinessModel>>> BusinessSwitchServices::getAllBusinesses() {
    auto call = ApiReq::getRecords(ApiPath("business/app/all"));
    ApiAnswer answer = co_await std::move(call);
    co_return co_await services::listFromDataInBackground<BusinessModel>(
        std::move(answer), FailText::always(QStringLiteral("Business Fetching Failed")),
        services::Condition::successTrue);
}

}  // namespace kemora
