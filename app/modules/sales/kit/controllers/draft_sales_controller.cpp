/*
 * Loads sale drafts page by page and keeps the rows, the pager counts and the applied search in
 * step. Opening, searching, resetting and paging all end in getDrfts, which numbers its requests
 * so that an overtaken answer changes nothing. Deleting goes through the document_actions guard
 * and then takes the row out of the loaded list, without asking for the page again.
 */
#include "app/modules/sales/kit/controllers/draft_sales_controller.h"

#include "app/data/api/services/page_in_background.h"
#include "app/data/api/services/pos_services.h"
#include "app/modules/documents/kit/controllers/document_actions.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>

namespace kemora {

void DraftSalesController::onInit() {
    refresh();
}

QCoro::Task<> DraftSalesController::getDrfts(QueryParams filter) {
    QPointer<DraftSalesController> self(this);
    const quint64 number = ++m_request;
    const QString search = filter.value(QStringLiteral("search"));
    isLoading.set(true);
    QueryParams query;
    query.add(QStringLiteral("type"), QStringLiteral("Sales"))
        .add(QStringLiteral("pageNo"), pageNo.value())
        .add(QStringLiteral("limit"), limit.value())
        .append(filter);
    auto call = PosServices::getSalesDraft(query);
    std::optional<RecordPage<SaleModel>> answer = co_await std::move(call);
    // During the wait the controller may have been destroyed or a newer load begun. The newer load
    // then owns isLoading, so this one leaves without switching it off.
    if (!self || number != m_request) co_return;
    if (answer) {
        // An answer without a page size sets the limit to 25, whatever was requested.
        limit.set(answer->fields.perPage ? int(*answer->fields.perPage) : 25);
        setPageCounts(*this, answer->page);
        sales.assign(std::move(answer->page.docs));
        // Set only when an answer came: after a failed search the old rows stay, and turning the
        // page goes on with the search they were loaded with.
        appliedSearch.set(search);
    }
    isLoading.set(false);
}

QueryParams DraftSalesController::searchQuery(const QString& text) const {
    QueryParams q;
    if (!text.isEmpty()) q.add(QStringLiteral("search"), text);
    return q;
}

void DraftSalesController::getData(int page, int size) {
    pageNo.set(page);
    limit.set(size);
    auto task = getDrfts(searchQuery(appliedSearch.value()));
    Q_UNUSED(task);
}

void DraftSalesController::searchHandler() {
    QueryParams q;
    q.add(QStringLiteral("search"), searchController.text.value());
    auto task = getDrfts(q);
    Q_UNUSED(task);
}

void DraftSalesController::resetSearch() {
    searchController.clear();
    auto task = getDrfts();
    Q_UNUSED(task);
}

void DraftSalesController::refresh() {
    resetSearch();
}

void DraftSalesController::openFilterMenuHandler() {
    Q_ASSERT(openFilterMenu);
    if (openFilterMenu) openFilterMenu(this);
}

void DraftSalesController::deleteSaleHandler(const SaleModel& draft) {
    // The id is copied so that the callback does not depend on the draft reference still being
    // valid when it runs.
    const QString id = draft.id.value_or(QString());
    documents_kit::document_actions::guardAndAskToRemove(
        this, [this, id] { return deleteNow(id); }, true);
}

QCoro::Task<bool> DraftSalesController::deleteNow(QString id) {
    QPointer<DraftSalesController> self(this);
    const bool deleted = co_await PosServices::deleteSaleDraft(id);
    if (self && deleted) {
        // The row is looked up by id after the wait, because a load may have replaced the list
        // meanwhile. An index taken earlier could remove another draft; no match leaves the list
        // alone.
        for (qsizetype i = 0; i < self->sales.size(); ++i) {
            if (self->sales.at(i).id.value_or(QString()) == id) {
                self->sales.removeAt(i);
                break;
            }
        }
    }
    co_return deleted;
}

void DraftSalesController::openDraft(const SaleModel& draft) {
    documents_kit::document_actions::openSaleScreen(QStringLiteral("/pos-v2"), false, draft, this);
}

}  // namespace kemora
