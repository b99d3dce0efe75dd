// The catalogue controller, registered for the whole run after sign-in. It holds the product page of
// the product list (query, rows, footers, filter panel, small-screen paging), the product categories
// (its start loads them, checklist item "Categories"; empty until then) with their grid, the three
// product searches other areas call, and the deleting flag that turns the shell busy.
//
// Two timers that never cancel each other: the list reload waits 500 ms (a newer reload replaces the
// waiting one), the picker feed 250 ms. A reload after a purchase save is therefore never lost to a
// keystroke in a product picker. Product pages, category loads and picker searches keep only the
// latest answer; an older one arriving late is set aside and does not clear the loading flag.
#pragma once

#include "app/data/api/api_path.h"
#include "app/data/models/category_model.h"
#include "app/data/models/product_model.h"
#include "app/platform/controller.h"
#include "app/platform/grid/grid_types.h"
#include "app/platform/grid/list_grid_state.h"
#include "app/platform/grid/list_paging.h"
#include "app/platform/rx.h"
#include "app/platform/text_controller.h"

#include <QCoro/QCoroTask>
#include <functional>
#include <optional>

class QTimer;

namespace kemora {

// The grid row of a product and of a category, in the columns' key order.
GridRow productGridRow(const QList<GridColumn>& columns, const ProductModel& product);
GridRow categoryGridRow(const QList<GridColumn>& columns, const CategoryModel& category, int position);
// The product grid's columns; MRP starts hidden when `mrpDisabled`.
QList<GridColumn> productColumns(bool mrpDisabled);
QList<GridColumn> categoryColumns();
// A footer over the rows shown: the sum of a number column, or the count of "true" cells of the
// stock-managed column; two decimals.
QString productFooter(const QList<GridColumn>& columns, const QList<GridRow>& shown, const QString& key);
// The filter type as the product search expects it ("Contains" for the contains kind).
QString productFilterTypeTitle(GridFilterType type);

class InventryController : public Controller, public ListPaging {
    Q_OBJECT
public:
    static constexpr int kReloadDelayMs = 500;
    static constexpr int kSearchDelayMs = 250;

    explicit InventryController(QObject* parent = nullptr);

    // ---- products ----
    Rx<bool> isLoading{false};  // a product page or category load is running
    RxList<ProductModel> productList;
    TextController searchController;
    Rx<QString> categoryFilter{QStringLiteral("all")};
    Rx<int> mobilePageSize{20};
    Rx<int> mobilePageIndex{0};
    ListGridState grid;                // the product grid's columns and handle
    QList<GridFilter> gridFilters;     // the grid's filter rows, in entry order
    std::optional<GridSort> gridSort;  // the grid's sorted column
    FilterMaps lastFilters;
    bool hadFilter = false;

    RxList<ProductModel> searchedProducts;  // the latest picker search's products
    Rx<bool> isSearching{false};            // from a keystroke until its search answers
    Rx<bool> isDeleting{false};             // products or categories are being deleted (the shell turns busy)

    // ---- categories ----
    RxList<CategoryModel> categories;
    ListGridState
        categoryGrid;  // columns and page size; the screen's model shows `categories`, a row each by categoryGridRow

    // Set by whoever builds the controller (inventry::newInventryController); tests put recorders in them.
    // Asks "Are you sure want to delete?"-like questions: true for "Yes".
    std::function<QCoro::Task<bool>(QString message)> confirm;
    // Picks a .csv or .xlsx file: its path, or empty when cancelled.
    std::function<QCoro::Task<QString>()> pickCategoryFile;

    void onInit() override;

    // Reloads the product page 500 ms from now with the query of this call; a newer call within
    // that time replaces it.
    void getProducts();
    QueryParams getPayLoad();
    void getData(int page, int pageSize);
    // A new grid starts without sort and filters.
    void forgetGridView();
    // The grid's sort changed: reload.
    void setGridSort(std::optional<GridSort> sort);
    // The grid's filters changed: reload from page 0 when they differ from the last sent, or when
    // the last filter went.
    void setGridFilters(QList<GridFilter> filters);
    // The filter panel's "Filter" (apply) and "Reset".
    void filterHandler(bool isReset = false);
    bool isWaiting() const;

    // Small-screen paging over the loaded page.
    QList<ProductModel> pagintedList() const;
    int mobilePageCount() const;
    int allPages() const { return mobilePageCount() - 1; }
    void nextPageHandler();
    void prevPageHandler();

    // Needs "Inventory Management"; asks, deletes, reloads.
    QCoro::Task<> deleteHandler(QString id);

    QCoro::Task<QList<ProductModel>> searchProductWithCategoryHandler(QString query, QString categoryId);
    QCoro::Task<std::optional<QList<ProductModel>>> searchProductWithSkuHandler(QString sku);
    // Empties the results at once and searches `text` 250 ms after the last call; an empty text
    // searches nothing. Only the latest call's answer is kept.
    void searchProductHandler(const QString& text);

    // Loads the categories; on failure the list stays as it was. Only the latest load applies.
    QCoro::Task<> getCategories();
    // A page of the category grid (pages from 1), with the grid's filter and sort.
    GridPage categoryPage(const GridPageRequest& request) const;
    // "25" … "All"; "All" with no category is 1.
    void chooseCategoryPageSize(const QString& choice);
    QCoro::Task<> deleteCategorys(QString id);
    QCoro::Task<> importCategoriesHandler();

private:
    QCoro::Task<> loadProducts(QueryParams query, quint64 number);
    QCoro::Task<> searchNow(QString text, quint64 number);
    QTimer* m_reloadTimer;
    QTimer* m_searchTimer;
    QueryParams m_pendingQuery;
    quint64 m_pageNumber = 0;
    QString m_pendingText;
    quint64 m_searchNumber = 0;
    quint64 m_categoryNumber = 0;
};

}  // namespace kemora
