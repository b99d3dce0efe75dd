/*
 * Loads the tax schemes for the session's business country and builds the records on a worker
 * thread; an answer without "success" is still accepted.
 */
#include "app/data/api/services/tax_services.h"

#include "app/data/api/services/services_common.h"
#include "app/platform/session_access.h"

namespace kemora {

QCoro::Task<std::optional<QList<TaxSchemeModel>>> TaxServices::getTaxSchemes() {
    ApiAnswer answer =
        co_await ApiReq::getRecords(ApiPath("tax").query("country", SessionAccess::currentBusinessCountry()));
    co_return co_await services::listFromDataInBackground<TaxSchemeModel>(
        std::move(answer), FailText::always("Tax Schemes Fetching Failed"));
}

}  // namespace kemora
