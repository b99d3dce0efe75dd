// The touch till's product panel: the search and SKU fields, the products found (read a page at a
// time), and the catalogue's categories the touch layouts pick from.
#pragma once

#include "app/data/models/category_model.h"
#include "app/data/models/product_model.h"
#include "app/platform/rx.h"
#include "app/platform/text_controller.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QSet>
#include <QString>

namespace kemora {

class PosV2ProductPanel : public QObject {
    Q_OBJECT
public:
    // `busy`: the screen's flag a search raises while it waits.
    explicit PosV2ProductPanel(Rx<bool>& busy, QObject* parent = nullptr);

    RxList<ProductModel> products;
    TextController productSearchController;
    TextController skuController;
    FocusNode productSearchFocusNode;
    FocusNode skuFocusNode;
    Rx<QString> productRefreshTrigger;
    Rx<bool> isCategoryLoading{false};
    Rx<int> selectedCategoryIndex{0};
    Rx<bool> isSearchActive{false};

    // The first page of the search's products fills `products`; the grids ask for the next pages as
    // the user scrolls towards their end (`loadMoreProducts`), so a catalogue of thousands is read
    // a page at a time.
    QCoro::Task<> searchProductsHandler(QString query = {});
    // The next page of the last search or category, appended to `products`; nothing while one is on
    // its way or once the last page came.
    QCoro::Task<> loadMoreProducts();
    bool hasMoreProducts() const { return m_productsMore; }
    static constexpr int kProductPageSize = 100;

    // The catalogue's categories (registered on first use, which loads them).
    QList<CategoryModel> categories() const;
    RxList<CategoryModel>* categoryList() const;
    // The category at `index` becomes the chosen one and its products fill `products`.
    QCoro::Task<> categoryApiHandler(int index);

private:
    // The first page of a search (`query`) or a category's products.
    QCoro::Task<> loadFirstProductPage(QString query, QString category, Rx<bool>& busy);
    Rx<bool>& m_busy;
    int m_productQuery = 0;  // numbers each product search or category load: only the latest is shown
    QString m_productText;   // what the pages shown were asked for
    QString m_productCategory;
    int m_productPageNo = 0;  // the last page read
    bool m_productsMore = false;
    bool m_loadingMore = false;
    // The ids of `products`, kept with it, so that a page is checked against them without reading
    // every product already held (a catalogue of thousands is read in a hundred pages and more).
    QSet<QString> m_productIds;
};

}  // namespace kemora
