// The product search of the purchase-side forms' search page: the text, the category, the results
// of the last search and the page of them shown. The purchase form owns one; the return and expense
// forms can own theirs and show the same page over it.
#pragma once

#include "app/data/models/category_model.h"
#include "app/data/models/product_model.h"
#include "app/platform/rx.h"
#include "app/platform/text_controller.h"

#include <QCoro/QCoroTask>
#include <memory>

namespace kemora {

class PurchaseProductSearch {
public:
    // `formBusy` is the form's busy flag (a confirmation or scan running); paging waits for it and
    // for a search. A search has its own flag, so the search the form starts with does not refuse
    // the form's save.
    explicit PurchaseProductSearch(Rx<bool>* formBusy);

    Rx<bool> isSearching{false};

    TextController searchController;
    // Every product of the last search; pages are cut here, not by the server.
    RxList<ProductModel> searchedProducts;
    RxList<ProductModel> allSearchedProducts;
    Rx<int> searchPageIndex{0};
    Rx<int> searchPageSize{25};
    Rx<QString> searchCategoryId{QStringLiteral("all")};
    Rx<category_model::CategoryModel> searchCategory;
    Rx<bool> isSearchTileExpanded{false};

    // One search by text or category (an empty category is not sent; "all" is). Only the answer to
    // the latest call is shown, and a new search starts again from the first page. A failed
    // request shows no products.
    QCoro::Task<> searchProductsHandler(QString query = {}, QString categoryId = {});
    // The current page of the results.
    QList<ProductModel> productsV2();
    // Whether the results are more than one page.
    bool pagerShown() const { return allSearchedProducts.size() > searchPageSize.value(); }
    void nextPageHandler();
    void prevPageHandler();
    // Leaving the page: no text, every category, a new search from the first page.
    void resetOnLeave();
    bool busy() const { return isSearching.value() || (m_busy && m_busy->value()); }

private:
    Rx<bool>* m_busy;
    quint64 m_searchNumber = 0;
    // Expires with this object: an answer arriving after the form closed finds nothing to fill.
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

}  // namespace kemora
