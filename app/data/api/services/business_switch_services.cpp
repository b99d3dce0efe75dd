#include "app/data/api/services/business_switch_services.h"

#include "app/data/api/base_api.h"
#include "app/data/api/services/services_common.h"

namespace kemora {

QCoro::Task<std::optional<QList<BusinessModel>>> BusinessSwitchServices::getAllBusinesses() {
    auto call = ApiReq::get(ApiPath("business/app/all"));
    const ApiAnswer answer = co_await std::move(call);
    co_return services::listFromData<BusinessModel>(answer, FailText::always(QStringLiteral("Business Fetching Failed")),
                                                    services::Condition::successTrue);
}

}  // namespace kemora
