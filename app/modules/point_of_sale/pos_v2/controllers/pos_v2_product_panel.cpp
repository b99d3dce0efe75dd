#include "app/modules/point_of_sale/pos_v2/controllers/pos_v2_product_panel.h"

#include "app/data/api/services/product_services.h"
#include "app/modules/catalogue/kit/controllers/inventry_controller.h"
#include "app/platform/registry.h"
#include "app/platform/toasts.h"

#include <QPointer>

namespace kemora {

PosV2ProductPanel::PosV2ProductPanel(Rx<bool>& busy, QObject* parent) : QObject(parent), m_busy(busy) {}

QCoro::Task<> PosV2ProductPanel::searchProductsHandler(QString query) {
    co_await loadFirstProductPage(std::move(query), QString(), m_busy);
}

QCoro::Task<> PosV2ProductPanel::loadFirstProductPage(QString query, QString category, Rx<bool>& busy) {
    QPointer<PosV2ProductPanel> self(this);
    // Searches overlap while the cashier types: an older answer never replaces a newer one.
    const int number = ++m_productQuery;
    // No further page of the list shown is asked for until the new list's first page is in.
    m_productsMore = false;
    m_loadingMore = false;
    busy.set(true);
    const std::optional<QList<ProductModel>> found =
        co_await ProductServices::searchProductsPage(query, category, 0, kProductPageSize);
    if (!self || number != m_productQuery) co_return;
    busy.set(false);
    if (!found) {
        snackbarV2(AlertType::error, QStringLiteral("Something is not right!"));
        co_return;
    }
    m_productText = query;
    m_productCategory = category;
    m_productPageNo = 0;
    // A short page is the last; a longer one is every match at once (a server that pages nothing).
    m_productsMore = found->size() == kProductPageSize;
    m_productIds.clear();
    for (const ProductModel& p : *found) m_productIds.insert(p.id.value_or(QString()));
    products.assign(*found);
}

QCoro::Task<> PosV2ProductPanel::loadMoreProducts() {
    if (!m_productsMore || m_loadingMore) co_return;
    QPointer<PosV2ProductPanel> self(this);
    const int number = m_productQuery;
    const int pageNo = m_productPageNo + 1;
    m_loadingMore = true;
    const std::optional<QList<ProductModel>> found =
        co_await ProductServices::searchProductsPage(m_productText, m_productCategory, pageNo, kProductPageSize);
    // A new search or category meanwhile: its first page stands, this one is of another list.
    if (!self || number != m_productQuery) co_return;
    m_loadingMore = false;
    if (!found) {
        // Asked again at the next scroll towards the end.
        snackbarV2(AlertType::error, QStringLiteral("Something is not right!"));
        co_return;
    }
    m_productPageNo = pageNo;
    // Products already shown are not shown twice (a catalogue that changed between the pages, or a
    // server that answers every page with the same list): a page bringing nothing new is the end.
    QList<ProductModel> fresh;
    for (const ProductModel& p : *found)
        if (!m_productIds.contains(p.id.value_or(QString()))) fresh << p;
    for (const ProductModel& p : fresh) m_productIds.insert(p.id.value_or(QString()));
    m_productsMore = found->size() == kProductPageSize && !fresh.isEmpty();
    products.appendAll(std::move(fresh));
}

RxList<CategoryModel>* PosV2ProductPanel::categoryList() const {
    Registry& r = Registry::instance();
    r.lazyPutIfMissing<InventryController>();
    return &r.find<InventryController>()->categories;
}

QList<CategoryModel> PosV2ProductPanel::categories() const {
    return categoryList()->value();
}

QCoro::Task<> PosV2ProductPanel::categoryApiHandler(int index) {
    const QList<CategoryModel> list = categories();
    if (index < 0 || index >= list.size()) co_return;
    selectedCategoryIndex.set(index);
    co_await loadFirstProductPage(QString(), list.at(index).id.value_or(QString()), isCategoryLoading);
}

}  // namespace kemora
