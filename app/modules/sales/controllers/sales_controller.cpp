/*
 * Fetches one page of sales for the current location and publishes it through `page`, keeping
 * `isLoading` true from before the request until the answer is handled. A missing answer leaves
 * the former page in place.
 */
#include "app/modules/sales/controllers/sales_controller.h"

#include "app/data/api/services/pos_services.h"
#include "app/platform/session_access.h"

#include <QPointer>
#include <QUrlQuery>

namespace kemora {

QCoro::Task<> SalesController::getSales(QString extraQuery) {
    QPointer<SalesController> self(this);
    isLoading.set(true);
    QueryParams query;
    query.add(QStringLiteral("type"), QStringLiteral("Sales")).add(QStringLiteral("pageNo"), pageNo).add(QStringLiteral("limit"), limit);
    for (const auto& [key, value] : QUrlQuery(extraQuery).queryItems(QUrl::FullyDecoded)) query.add(key, value);
    auto call = PosServices::getSales(SessionAccess::currentLocationId(), query);
    const std::optional<PaginationModel> answer = co_await std::move(call);
    if (!self) co_return;
    if (answer) {
        page.set(*answer);
        // An answer with no page size, or with 0, puts the next request back to 25 rows.
        if (answer->perPage.value_or(0) == 0) limit = 25;
    }
    isLoading.set(false);
}

}  // namespace kemora
