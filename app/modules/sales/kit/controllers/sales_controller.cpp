/*
 * Holds the page load shared by the sales and the returns lists, and the sales list's own filters
 * and deletes. A load takes a number, waits for the service, and writes to the list only if its
 * owner still lives and no later load has begun. Filter changes and the pager lead back to that
 * load, while a delete just drops the record from the page already shown.
 */
#include "app/modules/sales/kit/controllers/sales_controller.h"

#include "app/data/api/services/page_in_background.h"
#include "app/data/api/services/pos_services.h"
#include "app/modules/documents/kit/controllers/document_actions.h"
#include "app/platform/session_access.h"
#include "app/session/session_state.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>

namespace kemora {

// `type` and `filter` are taken by value since the coroutine outlives the caller's arguments. The
// other parameters are references that must live as long as `owner`, which is why `owner` is
// checked before they are used again.
QCoro::Task<> loadSalePage(QObject* owner, quint64& request, QString type, ListPaging& paging, RxList<SaleModel>& sales,
                           Rx<bool>& isLoading, QueryParams filter) {
    QPointer<QObject> self(owner);
    // Example: loads 4 and 5 are both under way, so `request` is 5. When answer 4 arrives, 4
    // differs from 5 and it returns without touching the list or the loading flag; answer 5
    // matches and ends the loading.
    const quint64 number = ++request;
    isLoading.set(true);
    QueryParams query;
    query.add(QStringLiteral("type"), type)
        .add(QStringLiteral("pageNo"), paging.pageNo.value())
        .add(QStringLiteral("limit"), paging.limit.value())
        .append(filter);
    auto call = PosServices::getSales(SessionAccess::currentLocationId(), query);
    // The page's records are read off the window thread ("All" may be thousands of sales).
    std::optional<RecordPage<SaleModel>> answer = co_await std::move(call);
    // A newer load was asked for meanwhile: its answer alone counts and ends the loading.
    if (!self || number != request) co_return;
    // With no answer the earlier page and its counts stay, yet the loading state below still ends.
    if (answer) {
        paging.limit.set(answer->fields.perPage ? int(*answer->fields.perPage) : 25);
        setPageCounts(paging, answer->page);
        // Moves the records out of the answer, so it comes after `setPageCounts` has read the
        // page.
        sales.assign(std::move(answer->page.docs));
    }
    isLoading.set(false);
}

QCoro::Task<> SalesController::getSales(QueryParams filter) {
    return loadSalePage(this, m_request, QStringLiteral("Sales"), *this, sales, isLoading, std::move(filter));
}

QueryParams SalesController::filterQuery() const {
    QueryParams q;
    q.add(QStringLiteral("search"), searchController.text.value())
        .add(QStringLiteral("customer"), customerController.text.value())
        .add(QStringLiteral("payment"), paymentController.text.value())
        .add(QStringLiteral("from"), fromDateController.text.value())
        .add(QStringLiteral("to"), toDateController.text.value());
    return q;
}

void SalesController::getData(int page, int size) {
    pageNo.set(page);
    limit.set(size);
    filterHandler(false);
}

void SalesController::clearFilters() {
    for (TextController* t : {&searchController, &paymentController, &customerInputController, &customerController,
                              &fromDateController, &toDateController})
        t->clear();
}

void SalesController::filterHandler(bool reset) {
    // A reset sends no filter keys at all, whereas the other path sends each key even when its
    // text is empty.
    if (reset) {
        clearFilters();
        auto task = getSales();
        Q_UNUSED(task);
        return;
    }
    auto task = getSales(filterQuery());
    Q_UNUSED(task);
}

void SalesController::openFilterMenuHandler() {
    Q_ASSERT(openFilterMenu);
    if (openFilterMenu) openFilterMenu(this);
}

void SalesController::deleteSaleHandler(const SaleModel& sale) {
    if (!documents_kit::document_actions::permitted(QStringLiteral("Delete Sales"))) return;
    const QString id = sale.id.value_or(QString());
    documents_kit::document_actions::guardAndAskToRemove(
        this, [this, id] { return deleteNow(id); }, false);
}

QCoro::Task<bool> SalesController::deleteNow(QString id) {
    QPointer<SalesController> self(this);
    const bool deleted = co_await PosServices::deleteSale(id);
    if (!self) co_return deleted;
    if (deleted) forgetSale(id);
    co_return deleted;
}

// Removes the first match and stops, since the removal shifts the later indexes. An id that is not
// on the loaded page changes nothing.
void SalesController::forgetSale(const QString& id) {
    for (qsizetype i = 0; i < sales.size(); ++i) {
        if (sales.at(i).id.value_or(QString()) == id) {
            sales.removeAt(i);
            return;
        }
    }
}

QString SalesController::getLocationName(const QString& locationId) {
    return sessionLocationName(locationId);
}

}  // namespace kemora
