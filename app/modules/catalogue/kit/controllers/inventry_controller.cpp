/*
 * Turns products and categories into grid rows, and runs the paged product list, the picker search
 * and the category list against the server. Changes to the product query meet in getProducts(),
 * which stores the query and starts a timer; when it fires, the request gets a number, and
 * loadProducts() applies the answer only while that number is the latest. Picker searches and
 * category loads follow the same scheme with counters of their own. Deletes and the category
 * import wait for the confirm callback first, and the coroutines that touch members afterwards
 * check that the controller still exists.
 */
#include "app/modules/catalogue/kit/controllers/inventry_controller.h"

#include "app/data/api/services/category_services.h"
#include "app/data/api/services/page_in_background.h"
#include "app/data/api/services/product_services.h"
#include "app/data/api/services/services_common.h"
#include "app/helpers/settings_helper.h"
#include "app/platform/release_off_window.h"
#include "app/platform/timing.h"
#include "app/platform/toasts.h"
#include "app/session/session_state.h"
#include "app/session/ui/startup_helper.h"

#include <QPointer>
#include <QTimer>
#include <algorithm>

namespace kemora {

namespace {

const QString kManage = QStringLiteral("Inventory Management");

// Shows the error message itself, so callers only have to return on false. Having no current
// session counts as not permitted.
bool mayManageInventory() {
    const SessionState* s = SessionState::current();
    if (s && s->handlePermissionCheck({kManage})) return true;
    snackbarV2(AlertType::error, QStringLiteral("You Are Not Authorized For This"));
    return false;
}

GridColumn column(const char* key, const char* title, GridColumnKind kind, double widthPercent) {
    GridColumn c;
    c.key = QString::fromLatin1(key);
    // Read as UTF-8 because the bullets titling the action column lie outside Latin-1; the keys
    // are plain ASCII.
    c.title = QString::fromUtf8(title);
    c.kind = kind;
    if (kind == GridColumnKind::number) c.format = QStringLiteral("#,###.##");
    c.width = {widthPercent, true};
    // The minimum starts equal to the width, so a column that may become narrower has to lower it
    // afterwards, as the product grid's action column does.
    c.minWidth = {widthPercent, true};
    return c;
}

// The grid's cost, MRP and sale price come from the first variation line alone. The pointer leads
// into the product, so it is valid only while that product lives unchanged; null means there is no
// line.
const ProductVariationModel* firstLine(const ProductModel& p) {
    if (!p.variationLines || p.variationLines->isEmpty()) return nullptr;
    return &p.variationLines->first();
}

}  // namespace

QString productFilterTypeTitle(GridFilterType type) {
    return serverFilterTypeTitle(type);
}

// The keys are the ones productGridRow() fills, so a column added here needs its value there too.
QList<GridColumn> productColumns(bool mrpDisabled) {
    using K = GridColumnKind;
    GridColumn id = column("id", "ID", K::text, 15);
    id.hidden = true;
    id.frozen = GridFrozen::start;
    GridColumn sku = column("sku", "SKU", K::text, 15);
    sku.frozen = GridFrozen::start;
    GridColumn name = column("name", "Item", K::text, 30);
    name.footer = GridFooter::text;
    name.footerText = QStringLiteral("Total");
    GridColumn stock = column("inStock", "Stock", K::number, 10);
    // "Unlimited" cells count 0: the footer is the stock of the managed products shown.
    stock.footer = GridFooter::sum;
    GridColumn cost = column("unitPurchaseCost", "Cost", K::number, 10);
    cost.footer = GridFooter::sum;
    cost.columnMenu = false;
    GridColumn mrp = column("unitMrp", "MRP", K::number, 10);
    mrp.footer = GridFooter::sum;
    mrp.hidden = mrpDisabled;
    mrp.columnMenu = false;
    GridColumn managed = column("isStockManaged", "Stock Managed", K::text, 10);
    managed.hidden = true;
    // The cells hold the texts "true" and "false", so this footer counts instead of adding;
    // productFooter() compares with the same text.
    managed.footer = GridFooter::countTrue;
    managed.columnMenu = false;
    GridColumn opening = column("openingStock", "Opening Stock", K::text, 10);
    opening.hidden = true;
    opening.footer = GridFooter::sum;
    opening.columnMenu = false;
    GridColumn sale = column("unitSalePrice", "Sale Price", K::number, 10);
    sale.footer = GridFooter::sum;
    sale.columnMenu = false;
    GridColumn brand = column("brand", "Brand", K::text, 10);
    brand.filterItem = false;
    GridColumn action = column("action", "•••", K::number, 20);
    action.columnMenu = false;
    action.filterItem = false;
    action.minWidth = {13, true};
    action.alignment = Qt::AlignCenter;
    action.titleAlignment = Qt::AlignCenter;
    action.enableSorting = false;
    QList<GridColumn> columns{id, sku, name, stock, cost, mrp, managed, opening, sale, brand, action};
    // The shares add up to more than the shell's pane (the window less the side menu, about 78 % at
    // 1366): scaled down to it, "Sale Price" and the row actions stay on screen.
    fitPercentWidths(columns, 77);
    return columns;
}

GridRow productGridRow(const QList<GridColumn>& columns, const ProductModel& p) {
    const bool managed = p.isStockManaged.value_or(false);
    const ProductVariationModel* line = firstLine(p);
    QVariant inStock = managed ? QVariant(p.inStock.value_or(0)) : QVariant(QStringLiteral("Unlimited"));
    // Cost is purchasePriceExc plus purchasePriceTax: 100 and 18 show as 118, and an absent part
    // counts 0.
    QVariant cost =
        line ? QVariant(line->purchasePriceExc.value_or(0) + line->purchasePriceTax.value_or(0)) : QVariant(0.0);
    // Three cases: the price when the line has one, an empty cell when the line has none, and 0
    // when the product has no line at all. The sale price below follows the same rule.
    QVariant mrp = line ? (line->mrpInc ? QVariant(*line->mrpInc) : QVariant()) : QVariant(0.0);
    QVariant sale = line ? (line->salePriceInc ? QVariant(*line->salePriceInc) : QVariant()) : QVariant(0.0);
    const QString id = p.id.value_or(QString());
    return makeRow(columns, id,
                   {{QStringLiteral("id"), id},
                    {QStringLiteral("sku"), p.sku.value_or(QString())},
                    {QStringLiteral("name"), p.name.value_or(QString())},
                    {QStringLiteral("isStockManaged"), managed ? QStringLiteral("true") : QStringLiteral("false")},
                    {QStringLiteral("inStock"), inStock},
                    {QStringLiteral("unitPurchaseCost"), cost},
                    {QStringLiteral("unitMrp"), mrp},
                    {QStringLiteral("openingStock"), p.openingStock.value_or(0)},
                    {QStringLiteral("unitSalePrice"), sale},
                    {QStringLiteral("brand"), p.brand ? p.brand->name.value_or(QString()) : QString()},
                    {QStringLiteral("action"), QString()}});
}

// Works on the rows passed in, so the total covers those and not the whole search result. An
// unknown key gives an empty string, while a known key without rows gives "0.00".
QString productFooter(const QList<GridColumn>& columns, const QList<GridRow>& shown, const QString& key) {
    const int i = columnIndex(columns, key);
    if (i < 0) return {};
    double total = 0;
    for (const GridRow& r : shown) {
        // value() returns an empty QVariant when a row has no cell at this index, where operator[]
        // would be out of range.
        const QVariant& v = r.cells.value(i);
        if (columns[i].footer == GridFooter::countTrue)
            total += v.toString() == QLatin1String("true") ? 1 : 0;
        else
            total += cellNumber(v);
    }
    // Counts get the two decimals too: three "true" cells read "3.00".
    return QString::number(total, 'f', 2);
}

QList<GridColumn> categoryColumns() {
    using K = GridColumnKind;
    GridColumn id = column("id", "ID", K::text, 15);
    id.hidden = true;
    id.frozen = GridFrozen::start;
    GridColumn sn = column("sn", "S.No", K::number, 15);
    sn.format = QStringLiteral("#,###");
    sn.frozen = GridFrozen::start;
    GridColumn name = column("name", "Name", K::text, 25);
    name.frozen = GridFrozen::start;
    GridColumn code = column("code", "Code", K::text, 15);
    code.frozen = GridFrozen::start;
    GridColumn des = column("des", "Description", K::text, 30);
    GridColumn action = column("action", "•••", K::number, 20);
    action.alignment = Qt::AlignCenter;
    action.titleAlignment = Qt::AlignCenter;
    action.enableSorting = false;
    return {id, sn, name, code, des, action};
}

// The position is the number shown under "S.No"; the caller supplies it. "N/A" stands only for an
// absent description, while one that is present but empty stays empty.
GridRow categoryGridRow(const QList<GridColumn>& columns, const CategoryModel& c, int position) {
    const QString id = c.id.value_or(QString());
    return makeRow(columns, id,
                   {{QStringLiteral("id"), id},
                    {QStringLiteral("code"), c.uId.value_or(QString())},
                    {QStringLiteral("sn"), position},
                    {QStringLiteral("name"), c.name.value_or(QString())},
                    {QStringLiteral("des"), c.description ? *c.description : QStringLiteral("N/A")},
                    {QStringLiteral("action"), QString()}});
}

InventryController::InventryController(QObject* parent)
    : Controller(parent), m_reloadTimer(new QTimer(this)), m_searchTimer(new QTimer(this)) {
    grid.tableColumns = productColumns(SettingsHelper::isMrpDisabled());
    categoryGrid.tableColumns = categoryColumns();
    // Starting a single-shot timer that is already running begins its wait anew; that is how a
    // newer request replaces the waiting one.
    m_reloadTimer->setSingleShot(true);
    connect(m_reloadTimer, &QTimer::timeout, this, [this] {
        // The number is raised when the wait ends, not in getProducts(), so the answer to a
        // request already running is still shown while a newer one waits.
        const quint64 number = ++m_pageNumber;
        auto task = loadProducts(m_pendingQuery, number);
        Q_UNUSED(task);
    });
    m_searchTimer->setSingleShot(true);
    connect(m_searchTimer, &QTimer::timeout, this, [this] {
        // Empty text goes through the same delay, and the searching flag then drops without a
        // request.
        if (m_pendingText.isEmpty()) {
            isSearching.set(false);
            return;
        }
        // The number is passed on unchanged here, because searchProductHandler() has already
        // raised it for this text.
        auto task = searchNow(m_pendingText, m_searchNumber);
        Q_UNUSED(task);
    });
}

void InventryController::onInit() {
    auto task = getCategories();
    Q_UNUSED(task);
    // The category request starts at once, the product page only after the reload delay.
    getProducts();
}

// ---- product page ----------------------------------------------------------------------------

QueryParams InventryController::getPayLoad() {
    // Building the query has a side effect: it also updates lastFilters, further down.
    QueryParams q;
    q.add(QStringLiteral("pageNo"), pageNo.value()).add(QStringLiteral("limit"), limit.value());
    const QString category = categoryFilter.value();
    // An empty value and "all" both mean no category filter: a reset writes the first, and the
    // second is the starting value.
    if (!category.isEmpty() && category != QLatin1String("all")) q.add(QStringLiteral("category"), category);
    if (!searchController.text.value().isEmpty()) q.add(QStringLiteral("search"), searchController.text.value());
    const FilterMaps sent = addGridQuery(q, gridSort, gridFilters, &productFilterTypeTitle);
    // Only a non-empty set is remembered; setGridFilters() hands it on to decide whether a changed
    // filter needs a reload.
    if (!gridFilters.isEmpty()) lastFilters = sent;
    return q;
}

void InventryController::getProducts() {
    // The query is the state now, not when the wait ends.
    m_pendingQuery = getPayLoad();
    m_reloadTimer->start(timing::scaled(kReloadDelayMs));
}

// True only from getProducts() until the timer fires. The request that follows is covered by
// isLoading instead.
bool InventryController::isWaiting() const {
    return m_reloadTimer->isActive();
}

QCoro::Task<> InventryController::loadProducts(QueryParams query, quint64 number) {
    QPointer<InventryController> self(this);
    // The grid stays up (its sort and filters are the user's); only the flag says a load runs.
    isLoading.set(true);
    auto call = ProductServices::searchProductsV2(std::move(query));
    // The records are read off the window thread, which frees the answer too.
    std::optional<services::RecordPage<ProductModel>> page = co_await std::move(call);
    // A newer page was asked for meanwhile: its answer alone counts and ends the loading.
    if (!self || number != m_pageNumber) co_return;
    if (page) {
        // The page size the server reports replaces the one asked for; 25 is used when the answer
        // names none.
        const int perPage = int(page->fields.perPage.value_or(25));
        Page<ProductModel>& typed = page->page;
        limit.set(perPage);
        setPageCounts(*this, typed);
        // A shorter answer can leave the card page beyond the end. With 20 cards a page, index 2
        // is kept for 45 products (3 pages) but goes back to 0 for 30 (2 pages). This has to run
        // before the products are moved out of the answer below.
        if (mobilePageIndex.value() > 0 &&
            mobilePageIndex.value() >= pageCount(typed.docs.size(), mobilePageSize.value()))
            mobilePageIndex.set(0);
        // The page shown before (thousands of products after "All") is freed off the window thread.
        QList<ProductModel> old = productList.value();
        // The copy in old shares its data with the list shown until now, so replacing the list
        // does not free those products yet. A small list is simply freed at the end of this block.
        productList.assign(std::move(typed.docs));
        if (old.size() > kReleaseOffWindowFrom) releaseOffWindow(std::move(old));
    }
    // Also reached when the request failed: the rows and counts shown before stay, and only the
    // flag drops.
    isLoading.set(false);
}

// Both values are set before getProducts(), which reads them immediately.
void InventryController::getData(int page, int pageSize) {
    pageNo.set(page);
    limit.set(pageSize);
    getProducts();
}

// Changes state only: unlike setGridSort() and setGridFilters(), it starts no reload.
void InventryController::forgetGridView() {
    gridSort.reset();
    gridFilters.clear();
    hadFilter = false;
}

void InventryController::setGridSort(std::optional<GridSort> sort) {
    gridSort = std::move(sort);
    getProducts();
}

void InventryController::setGridFilters(QList<GridFilter> filters) {
    gridFilters = std::move(filters);
    const GridReload reload = columnFilterReload(gridFilters, productFilterTypeTitle, lastFilters, hadFilter);
    // Has to come before getProducts(), which takes the page number into the stored query.
    if (reload == GridReload::firstPage) pageNo.set(0);
    if (reload != GridReload::none) getProducts();
}

void InventryController::filterHandler(bool isReset) {
    if (isReset) {
        categoryFilter.set(QString());
        searchController.clear();
    }
    // Applying and resetting both return to the first page, since the current page number may not
    // exist in the new result.
    pageNo.set(0);
    getProducts();
}

// Index 2 with 20 a page starts at product 40, so 45 products give the last 5. mid() shortens a
// range that runs over the end and returns an empty list for a start beyond it.
QList<ProductModel> InventryController::pagintedList() const {
    const qsizetype size = mobilePageSize.value();
    return productList.value().mid(size * mobilePageIndex.value(), size);
}

// At least 1, so that allPages(), the index of the last page, is not negative for an empty list.
int InventryController::mobilePageCount() const {
    return std::max(1, pageCount(productList.size(), mobilePageSize.value()));
}

void InventryController::nextPageHandler() {
    // allPages() is an index, not a count: with 3 pages it is 2, so the step is taken from 0 and 1
    // but not from 2.
    if (!isLoading.value() && mobilePageIndex.value() < allPages()) mobilePageIndex.set(mobilePageIndex.value() + 1);
}

void InventryController::prevPageHandler() {
    if (!isLoading.value() && mobilePageIndex.value() > 0) mobilePageIndex.set(mobilePageIndex.value() - 1);
}

// The id is taken by value because the coroutine uses it after suspending, when a caller's string
// could be gone.
QCoro::Task<> InventryController::deleteHandler(QString id) {
    if (id.isEmpty()) co_return;
    // Permission is checked before the question, so a user without it never sees the dialog.
    if (!mayManageInventory()) co_return;
    QPointer<InventryController> self(this);
    // A missing callback stops a debug build here. Where asserts are compiled out, the return
    // below avoids calling an empty std::function, which would throw.
    Q_ASSERT(confirm);
    if (!confirm) co_return;
    const bool yes = co_await confirm(QStringLiteral("Are you sure want to delete?"));
    // The controller may have gone while the question was open, so self is tested before any
    // member is used.
    if (!self || !yes) co_return;
    isDeleting.set(true);
    const bool deleted = co_await ProductServices::deleteProduct(id);
    if (!self) co_return;
    isDeleting.set(false);
    if (deleted) {
        getProducts();
        snackbarV2(AlertType::success, QStringLiteral("Product Has Been Deleted Successfully"));
    }
}

// ---- searches ---------------------------------------------------------------------------------

QCoro::Task<QList<ProductModel>> InventryController::searchProductWithCategoryHandler(QString query,
                                                                                      QString categoryId) {
    auto found = co_await ProductServices::searchProducts(std::move(query), std::move(categoryId));
    // A failed search becomes an empty list, which callers cannot tell from no match; the SKU
    // search below passes nullopt through instead.
    co_return found.value_or(QList<ProductModel>());
}

QCoro::Task<std::optional<QList<ProductModel>>> InventryController::searchProductWithSkuHandler(QString sku) {
    // Without this an empty SKU would send a search with all three criteria empty.
    if (sku.isEmpty()) co_return std::nullopt;
    co_return co_await ProductServices::searchProducts(QString(), QString(), std::move(sku));
}

void InventryController::searchProductHandler(const QString& text) {
    // A newer keystroke makes any answer still on its way stale. Its timer is its own: a waiting
    // list reload is left alone.
    ++m_searchNumber;
    searchedProducts.assign({});
    m_pendingText = text;
    isSearching.set(true);
    m_searchTimer->start(timing::scaled(kSearchDelayMs));
}

QCoro::Task<> InventryController::searchNow(QString text, quint64 number) {
    QPointer<InventryController> self(this);
    auto call = ProductServices::searchProducts(text);
    const auto found = co_await std::move(call);
    // A keystroke raises the number at once, so with search 4 on its way and 5 still waiting on
    // the timer, answer 4 is already dropped. The searching flag is left up for search 5 to clear.
    if (!self || number != m_searchNumber) co_return;
    isSearching.set(false);
    // After a failure the results stay empty, as searchProductHandler() left them.
    if (found) searchedProducts.assign(*found);
}

// ---- categories -------------------------------------------------------------------------------

QCoro::Task<> InventryController::getCategories() {
    QPointer<InventryController> self(this);
    const quint64 number = ++m_categoryNumber;
    isLoading.set(true);
    categoryGrid.tableLoading.set(true);
    co_await StartupHelper::track(QStringLiteral("Categories"), CategoryServices::getCategory(), this,
                                  [this, number](const QList<CategoryModel>& list) {
                                      // The number is tested here for the list and again after the
                                      // await for the flags, so an overtaken load changes neither.
                                      if (number == m_categoryNumber) categories.assign(list);
                                  });
    if (!self || number != m_categoryNumber) co_return;
    categoryGrid.tableLoading.set(false);
    isLoading.set(false);
}

GridPage InventryController::categoryPage(const GridPageRequest& request) const {
    QList<GridRow> rows;
    rows.reserve(categories.size());
    // Rows are built for the whole list and numbered in its order before localPage() applies
    // filter, sort and page. The third category therefore keeps "S.No" 3 wherever sorting puts it.
    for (qsizetype i = 0; i < categories.size(); ++i)
        rows.append(categoryGridRow(categoryGrid.tableColumns, categories.at(i), int(i + 1)));
    return localPage(categoryGrid.tableColumns, rows, request, std::max(1, categoryGrid.pageSize.value()));
}

void InventryController::chooseCategoryPageSize(const QString& choice) {
    // "All" becomes the number of categories at the time of the choice. toInt() gives 0 for text
    // that is not a number, which the lower limit below turns into 1.
    int size = choice == QLatin1String("All") ? int(categories.size()) : choice.toInt();
    // "All" of no category is one row a page: page counts never divide by zero.
    categoryGrid.pageSize.set(std::max(1, size));
    // The choice is kept as text as well, because the size alone cannot tell "All" from a number.
    categoryGrid.pageSizeText.set(choice);
}

QCoro::Task<> InventryController::deleteCategorys(QString id) {
    if (!mayManageInventory()) co_return;
    QPointer<InventryController> self(this);
    Q_ASSERT(confirm);
    if (!confirm) co_return;
    const bool yes = co_await confirm(QStringLiteral("Are you sure want to delete?"));
    if (!self || !yes) co_return;
    isDeleting.set(true);
    const bool deleted = co_await CategoryServices::deleteCategory(id);
    if (!self) co_return;
    isDeleting.set(false);
    if (deleted) snackbarV2(AlertType::success, QStringLiteral("Deleted Successfully"));
    // Loads again whether or not the delete succeeded, unlike deleteHandler(), which reloads only
    // on success. No member is used after this await, so it needs no further check of self.
    co_await getCategories();
}

QCoro::Task<> InventryController::importCategoriesHandler() {
    QPointer<InventryController> self(this);
    Q_ASSERT(pickCategoryFile && confirm);
    if (!pickCategoryFile || !confirm) co_return;
    const QString path = co_await pickCategoryFile();
    // An empty path means the pick was cancelled, and the import ends without a message.
    if (!self || path.isEmpty()) co_return;
    const bool yes = co_await confirm(QStringLiteral("Are you sure you want to import"));
    if (!self || !yes) co_return;
    isLoading.set(true);
    const bool imported = co_await CategoryServices::importCategory(path);
    if (!self) co_return;
    // Dropped before the reload, which raises and clears the flag itself; a failed import starts
    // no reload, so the flag has to fall here.
    isLoading.set(false);
    if (imported) co_await getCategories();
}

}  // namespace kemora
