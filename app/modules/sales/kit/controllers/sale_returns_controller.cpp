/*
 * Lists the sale returns a page at a time and deletes them one by one. The first load, the pager,
 * the search and the reset all end in `getSales`, which passes the shared `loadSalePage` this
 * controller's own counter, list and loading flag. A delete goes through the permission check and
 * the guard before `deleteNow` asks the service, and then edits the loaded list in place without
 * fetching the page again.
 */
#include "app/modules/sales/kit/controllers/sale_returns_controller.h"

#include "app/data/api/services/pos_services.h"
#include "app/modules/documents/kit/controllers/document_actions.h"
#include "app/modules/sales/kit/controllers/sales_controller.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>

namespace kemora {

void SaleReturnsController::onInit() {
    auto task = getSales();
    Q_UNUSED(task);
}

QCoro::Task<> SaleReturnsController::getSales(QueryParams filter) {
    return loadSalePage(this, m_request, QStringLiteral("Return"), *this, sales, isLoading, std::move(filter));
}

QueryParams SaleReturnsController::filterQuery() const {
    QueryParams q;
    q.add(QStringLiteral("search"), searchController.text())
        .add(QStringLiteral("customer"), customerIdController.text())
        .add(QStringLiteral("payment"), paymentController.text());
    return q;
}

void SaleReturnsController::getData(int page, int size) {
    // Page and size go in before the search, because the load reads both from the paging fields
    // when it builds its query.
    pageNo.set(page);
    limit.set(size);
    searchHandler();
}

void SaleReturnsController::searchHandler() {
    auto task = getSales(filterQuery());
    Q_UNUSED(task);
}

void SaleReturnsController::resetHandler() {
    for (TextController* t : {&paymentController, &searchController, &customerController, &customerIdController})
        t->clear();
    // Counting up gives a new value at each reset, so two resets in a row are still two changes.
    statusFieldKey.set(statusFieldKey.value() + 1);
    auto task = getSales();
    Q_UNUSED(task);
}

void SaleReturnsController::openFilterMenuHandler() {
    Q_ASSERT(openFilterMenu);
    if (openFilterMenu) openFilterMenu(this);
}

void SaleReturnsController::deleteSaleHandler(const SaleModel& sale) {
    if (!documents_kit::document_actions::permitted(QStringLiteral("Delete Sales Return"))) return;
    // The id is copied because the lambda runs later, when the `sale` reference may no longer be
    // valid.
    const QString id = sale.id.value_or(QString());
    documents_kit::document_actions::guardAndAskToRemove(
        this, [this, id] { return deleteNow(id); }, true);
}

QCoro::Task<bool> SaleReturnsController::deleteNow(QString id) {
    QPointer<SaleReturnsController> self(this);
    const bool deleted = co_await PosServices::deleteSaleReturn(id);
    // The controller may be destroyed during the wait, so `sales` is touched only after this
    // check.
    if (!self) co_return deleted;
    if (!deleted) co_return false;  // the service has told why
    // The card of that return goes, if the page still shows it; the figures stay.
    for (qsizetype i = 0; i < sales.size(); ++i) {
        if (sales.at(i).id.value_or(QString()) == id) {
            sales.removeAt(i);
            break;
        }
    }
    co_return true;
}

SaleModel SaleReturnsController::newReturnRecord() {
    SaleModel s;
    s.isPaid = true;
    s.isQuotation = false;
    s.isSaleReturn = false;
    s.paymentStatus = QStringLiteral("paid");
    s.saleDate = QDateTime::currentDateTime();
    // These amounts are optional, and the new record starts them at 0 rather than leaving them
    // unset.
    for (std::optional<double>* v :
         {&s.discount, &s.dueAmount, &s.finalTotal, &s.roundOffAmount, &s.taxValue, &s.taxableValue})
        *v = 0.0;
    s.saleType = QStringLiteral("Return");
    s.status = QStringLiteral("final");
    return s;
}

}  // namespace kemora
