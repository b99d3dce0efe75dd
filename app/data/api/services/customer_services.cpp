/*
 * Sends the given fields as a PATCH to "customer" and reads the answer's data back as an account
 * record.
 */
#include "app/data/api/services/customer_services.h"

#include "app/data/api/services/services_common.h"

namespace kemora {

QCoro::Task<std::optional<AccountModel>> CustomerServices::patchCustomer(const QJsonObject& body) {
    const ApiAnswer answer = co_await ApiReq::patch("customer", jsonBody(body));
    co_return services::modelFromData<AccountModel>(answer);
}

}  // namespace kemora
