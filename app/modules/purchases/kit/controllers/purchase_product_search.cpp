/*
 * Runs the product search and cuts its results into pages locally. searchProductsHandler() fills
 * searchedProducts, and productsV2() returns the slice at searchPageIndex.
 */
#include "app/modules/purchases/kit/controllers/purchase_product_search.h"

#include "app/data/api/services/product_services.h"

namespace kemora {

PurchaseProductSearch::PurchaseProductSearch(Rx<bool>* formBusy) : m_busy(formBusy) {}

QCoro::Task<> PurchaseProductSearch::searchProductsHandler(QString query, QString categoryId) {
    // Every keystroke starts a request at once; an answer overtaken by a newer search is dropped,
    // so the list always belongs to the latest text.
    const quint64 number = ++m_searchNumber;
    isSearching.set(true);
    searchPageIndex.set(0);
    const std::weak_ptr<int> alive = m_alive;
    const std::optional<QList<ProductModel>> found = co_await ProductServices::searchProducts(query, categoryId);
    // Expiry is tested first because m_searchNumber belongs to the object that may be gone. An
    // overtaken search leaves isSearching set; the newer one clears it.
    if (alive.expired() || number != m_searchNumber) co_return;
    searchedProducts.assign(found.value_or(QList<ProductModel>{}));
    isSearching.set(false);
}

QList<ProductModel> PurchaseProductSearch::productsV2() {
    const QList<ProductModel>& all = searchedProducts.value();
    // pagerShown() counts this copy, so it follows new results only after productsV2() has run.
    allSearchedProducts.assign(all);
    const qsizetype size = qMax(1, searchPageSize.value());
    // With 60 results and a size of 25, page index 2 starts at 50 and yields the last 10.
    const qsizetype start = qsizetype(searchPageIndex.value()) * size;
    if (start >= all.size()) return {};
    return all.mid(start, size);
}

void PurchaseProductSearch::nextPageHandler() {
    if (busy()) return;
    searchPageIndex.set(searchPageIndex.value() + 1);
}

void PurchaseProductSearch::prevPageHandler() {
    if (busy() || searchPageIndex.value() <= 0) return;
    searchPageIndex.set(searchPageIndex.value() - 1);
}

void PurchaseProductSearch::resetOnLeave() {
    searchController.clear();
    searchCategory.set(category_model::CategoryModel{});
    searchCategoryId.set(QStringLiteral("all"));
    // Dropping the task does not cancel it: a QCoro task starts at once and runs to its end.
    auto task = searchProductsHandler();
    Q_UNUSED(task);
}

}  // namespace kemora
