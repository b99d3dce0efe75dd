/*
 * Posts the global search and wraps the record found in a one-element array for the results page.
 */
#include "app/data/api/services/search_services.h"

#include "app/data/api/services/services_common.h"

namespace kemora {

QCoro::Task<std::optional<LedgerAioItemModel>> SearchServices::getSearchResult(const Search& search) {
    // Copies both fields before the await, so the caller's reference is not read after it.
    const QJsonObject body{{QStringLiteral("type"), search.type}, {QStringLiteral("query"), search.query}};
    const ApiAnswer answer = co_await ApiReq::post("search", services::jsonBody(body));
    co_return services::modelFromData<LedgerAioItemModel>(answer);
}

QJsonArray SearchServices::foundRecords(const LedgerAioItemModel& found) {
    return QJsonArray{found.toJson()};
}

}  // namespace kemora
