#include "app/data/api/services/customer_services.h"

#include "app/data/api/services/services_common.h"

namespace kemora {

QCoro::Task<std::optional<AccountModel>> CustomerServices::patchCustomer(QString json) {
    const ApiAnswer answer = co_await ApiReq::patch("customer", json.toUtf8());
    co_return services::modelFromData<AccountModel>(answer);
}

}  // namespace kemora
