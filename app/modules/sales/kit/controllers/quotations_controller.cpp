/*
 * Runs a paged list of quotations with its filter, deletion, printing and the card changes after a
 * save. Every load passes through getSales, where a request counter decides whose answer may touch
 * the list. A delete reloads the list from the service, while a saved quotation is placed in it
 * directly and no request is made. The filter menu and the print dialog are reached through
 * callbacks that must be set before their handlers are called.
 */
#include "app/modules/sales/kit/controllers/quotations_controller.h"

#include "app/data/api/services/page_in_background.h"
#include "app/data/api/services/quotation_services.h"
#include "app/modules/documents/kit/controllers/document_actions.h"
#include "app/platform/session_access.h"
#include "app/platform/toasts.h"

#include <QPointer>
#include <algorithm>

namespace kemora {

void QuotationsController::onInit() {
    Controller::onInit();
    auto task = getSales();
    Q_UNUSED(task);
}

QCoro::Task<> QuotationsController::getSales(QueryParams filter) {
    QPointer<QuotationsController> self(this);
    const quint64 number = ++m_request;
    isLoading.set(true);
    QueryParams query;
    query.add(QStringLiteral("pageNo"), pageNo.value()).add(QStringLiteral("limit"), limit.value()).append(filter);
    auto call = QuotationServices::getQuotations(SessionAccess::currentLocationId(), query);
    std::optional<RecordPage<QuotationModel>> answer = co_await std::move(call);
    // A newer load was asked for meanwhile: its answer alone counts and ends the loading.
    if (!self || number != m_request) co_return;
    // Without an answer the previous rows and pager counts stay on screen, and only the loading
    // state ends.
    if (answer) {
        limit.set(int(answer->fields.perPage.value_or(25)));
        setPageCounts(*this, answer->page);
        quotations.assign(std::move(answer->page.docs));
    }
    isLoading.set(false);
}

void QuotationsController::getData(int page, int size) {
    pageNo.set(page);
    limit.set(size);
    // The conditions are read from the fields at this moment, so text typed since the last search
    // also takes effect when the page turns.
    searchHandler();
}

QueryParams QuotationsController::filterQuery() const {
    QueryParams q;
    q.add(QStringLiteral("search"), searchController.text.value())
        .add(QStringLiteral("customer"), customerIdController.text.value());
    return q;
}

void QuotationsController::searchHandler() {
    auto task = getSales(filterQuery());
    Q_UNUSED(task);
}

void QuotationsController::resetHandler() {
    searchController.clear();
    customerController.clear();
    customerIdController.clear();
    auto task = getSales();
    Q_UNUSED(task);
}

void QuotationsController::openFilterMenuHandler() {
    Q_ASSERT(openFilterMenu);
    if (openFilterMenu) openFilterMenu(this);
}

void QuotationsController::deleteQuoteHandler(const QuotationModel& quotation) {
    // The action may run after the passcode step, when the controller could already be gone, so it
    // holds a guarded pointer and an id copy rather than the quotation reference.
    QPointer<QuotationsController> self(this);
    const QString id = quotation.id.value_or(QString());
    auto action = [self, id] {
        if (!self) return;
        auto task = self->deleteNow(id);
        Q_UNUSED(task);
    };
    if (passcode)
        passcode(action);
    else
        documents_kit::document_actions::guard(action);
}

QCoro::Task<> QuotationsController::deleteNow(QString id) {
    QPointer<QuotationsController> self(this);
    isLoading.set(true);
    const bool deleted = co_await QuotationServices::deleteQuotation(id);
    if (!self) co_return;
    // Cleared before the result is looked at, so that a failed delete ends the loading state too.
    // After a successful one getSales sets it again for the reload.
    isLoading.set(false);
    if (!deleted) co_return;
    snackbarV2(AlertType::success, QStringLiteral("Quote Deleted"));
    co_await getSales();
}

void QuotationsController::printQuoteHandler(const QuotationModel& quotation) {
    const SaleModel sale = quotation_model::saleForPrinting(quotation);
    Q_ASSERT(showPrintDialogue);
    if (showPrintDialogue) showPrintDialogue(sale);
}

void QuotationsController::replaceQuotation(const QuotationModel& quotation) {
    const QString id = quotation.id.value_or(QString());
    for (qsizetype i = 0; i < quotations.size(); ++i) {
        if (quotations.at(i).id.value_or(QString()) == id) {
            quotations.replace(i, quotation);
            return;
        }
    }
}

// Only the list and the pager values change here. From an empty list with all four values at 0,
// each becomes 1; from 1 to 25 of 60 documents, the pager goes to 1 to 26 of 61.
void QuotationsController::insertQuotation(const QuotationModel& quotation) {
    quotations.insert(0, quotation);
    // The pager counts the card just put on top, as the next load would.
    from.set(std::max<qint64>(from.value(), 1));
    to.set(to.value() + 1);
    // Lifts a page count of 0 to 1 and keeps a higher one as it is.
    totalPages.set(std::max<qint64>(totalPages.value(), 1));
    totalDocs.set(totalDocs.value() + 1);  // last: the pager is redrawn on it
}

}  // namespace kemora
