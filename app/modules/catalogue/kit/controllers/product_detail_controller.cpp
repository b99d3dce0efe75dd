/*
 * Loads one product for the detail screen and turns it into header texts, grid columns, rows,
 * footers, exports and a label job. The free functions keep no state and work on the model they
 * are given; the controller feeds them from its `product` value. onInit preselects the user's
 * locations and hands the route arguments to setArguments, which starts getProductData; its answer
 * sets `product` first, then derives the price texts, footers and `lines` from it. Column keys tie
 * productDetailColumns, productDetailFooter and rowOf together, so a renamed key has to change in
 * each of them.
 */
#include "app/modules/catalogue/kit/controllers/product_detail_controller.h"

#include "app/data/api/services/product_services.h"
#include "app/data/models/purchase_model.h"
#include "app/helpers/export/export_helper.h"
#include "app/helpers/lookup_helpers.h"
#include "app/helpers/route_arguments_helper.h"
#include "app/helpers/settings_helper.h"
#include "app/platform/toasts.h"
#include "app/platform/ui/navigator.h"
#include "app/session/session_state.h"

#include <QPointer>
#include <cmath>
#include <limits>

namespace kemora {

namespace {

const QString kProductDetailRoute = QStringLiteral("/product-detail");

// The minimum also becomes the starting width, with a negative one raised to 0 for the width
// alone. Callers set freezing, footers and visibility on the returned copy.
GridColumn productDetailColumn(const char* key, const char* title, GridColumnKind kind, const char* format,
                               double minWidth) {
    GridColumn c;
    c.key = QString::fromLatin1(key);
    c.title = QString::fromUtf8(title);
    c.kind = kind;
    c.format = QString::fromLatin1(format);
    c.width = {std::max(minWidth, 0.0), false};
    c.minWidth = {minWidth, false};
    return c;
}

// Has to be true before detailLineVariationPart is called, since that function dereferences both
// the box and its `id` unchecked.
bool detailLineHasVariation(const Box<product_variation_model::Variation>& v) {
    return v && v->id;
}

// Name "Size" with value "L" gives "Size:L"; a missing half becomes empty text and the colon
// stays.
QString detailLineVariationPart(const Box<product_variation_model::Variation>& v) {
    return v->id->name.value_or(QString()) + QLatin1Char(':') + v->value.value_or(QString());
}

QString detailTwoDecimals(double v) {
    return QString::number(v, 'f', 2);
}

}  // namespace

QString shortestDecimalText(double value) {
    QString text = QString::number(value, 'g', QLocale::FloatingPointShortest);
    // Exponent forms, infinities and NaN go back as they are, because ".0" after "1e+20" or "inf"
    // would no longer read as a number.
    if (text.contains(QLatin1Char('e')) || text.contains(QLatin1String("inf")) || text.contains(QLatin1String("nan")))
        return text;
    // 100 is written as "100" and becomes "100.0"; 250.5 already has its point.
    if (!text.contains(QLatin1Char('.'))) text += QStringLiteral(".0");
    return text;
}

QString getMaxMinValues(const QList<double>& numbers) {
    // An empty list makes minmax_element return end iterators, which must not be dereferenced
    // below.
    if (numbers.isEmpty()) return QStringLiteral("0.0 - 0.0");
    const auto [lo, hi] = std::minmax_element(numbers.begin(), numbers.end());
    return shortestDecimalText(*lo) + QStringLiteral(" - ") + shortestDecimalText(*hi);
}

ProductInfo productPriceTexts(const ProductModel& product, const ProductInfo& previous) {
    const QList<ProductVariationModel> lines = product.variationLines.value_or(QList<ProductVariationModel>());
    if (product.isVariable.value_or(false)) {
        QList<double> sale, purchase, mrp;
        // A line without a price counts as 0 and so pulls down the low end: sale prices 250.5, 100
        // and none read "0.0 - 250.5".
        for (const ProductVariationModel& l : lines) {
            sale << l.salePriceInc.value_or(0);
            purchase << l.purchasePriceExc.value_or(0);
            mrp << l.mrpInc.value_or(0);
        }
        // The order follows ProductInfo's fields: sale, purchase, MRP. A variable product without
        // lines gets "0.0 - 0.0" three times and does not fall back to `previous`.
        return {getMaxMinValues(sale), getMaxMinValues(purchase), getMaxMinValues(mrp)};
    }
    if (!lines.isEmpty()) {
        // A non-variable product is priced by its first line alone, with two fixed decimals
        // instead of a range.
        const ProductVariationModel& l = lines.first();
        return {detailTwoDecimals(l.salePriceInc.value_or(0)), detailTwoDecimals(l.purchasePriceExc.value_or(0)),
                detailTwoDecimals(l.mrpInc.value_or(0))};
    }
    return previous;
}

QString discountPercentageRange(const ProductModel& product) {
    const QString none = QStringLiteral("0% off");
    if (!product.variationLines || product.variationLines->isEmpty()) return none;
    double smallest = std::numeric_limits<double>::infinity();
    double largest = 0;
    bool counted = false;
    for (const ProductVariationModel& l : *product.variationLines) {
        // A line missing either price says nothing about a discount, so it is left out instead of
        // counting as 0%.
        if (!l.salePriceInc || !l.mrpInc) continue;
        const double mrp = *l.mrpInc;
        // MRP 200 sold at 190 gives 5 and at 160 gives 20, so the two lines read "5-20% off". An
        // MRP of 0 counts as no discount, which also avoids dividing by zero.
        const double discount = mrp > 0 ? (mrp - *l.salePriceInc) / mrp * 100 : 0;
        smallest = std::min(smallest, discount);
        largest = std::max(largest, discount);
        counted = true;
    }
    // `largest` starts at 0, so lines sold at or above their MRP also end here as "0% off".
    if (!counted || largest == 0) return none;
    // Rounds to the nearest whole percent, halves away from zero: 12.5 shows as 13.
    const auto whole = [](double v) { return QString::number(std::llround(v)); };
    if (smallest == largest) return whole(smallest) + QStringLiteral("% off");
    return whole(smallest) + QLatin1Char('-') + whole(largest) + QStringLiteral("% off");
}

StockPanelTexts stockPanelTexts(const ProductModel& product) {
    const bool managed = product.isStockManaged.value_or(false);
    const QString unit = product.unit ? product.unit->shortName.value_or(QString()) : QString();
    StockPanelTexts out;
    // Unmanaged stock is in stock whatever number the product carries; managed stock needs a
    // quantity above 0, and a missing one counts as 0.
    out.inStock = !managed || product.inStock.value_or(0) > 0;
    out.status = out.inStock ? QStringLiteral("In Stock") : QStringLiteral("Out Of Stock");
    out.quantity = managed ? QString(shortestDecimalText(product.inStock.value_or(0)) + QLatin1Char(' ') + unit)
                           : QString(QStringLiteral("Unlimited ") + unit);
    return out;
}

// The spaces between the parts are written even when a part is missing. Size:L alone gives "
// Size:L" and two trailing spaces; a second variation starts on a new line and a third follows
// after a comma.
QString variationInfoText(const ProductVariationModel& line) {
    const QString one = detailLineHasVariation(line.variation1)
                            ? QLatin1Char(' ') + detailLineVariationPart(line.variation1)
                            : QString();
    const QString two = detailLineHasVariation(line.variation2)
                            ? QLatin1Char('\n') + detailLineVariationPart(line.variation2)
                            : QString();
    const QString three = detailLineHasVariation(line.variation3)
                              ? QStringLiteral(", ") + detailLineVariationPart(line.variation3)
                              : QString();
    return one + QLatin1Char(' ') + two + QLatin1Char(' ') + three;
}

// Builds the full column set in display order. Footer texts other than "Total" are left empty here
// and filled by getTableRow once a product is loaded.
QList<GridColumn> productDetailColumns(bool mrpDisabled) {
    using K = GridColumnKind;
    GridColumn id = productDetailColumn("id", "ID", K::text, "", 0);
    id.hidden = true;
    id.width = {0, false};
    GridColumn sn = productDetailColumn("sn", "S.No", K::number, "#,###", 80);
    sn.frozen = GridFrozen::start;
    GridColumn sku = productDetailColumn("sku", "SKU", K::text, "", 150);
    sku.frozen = GridFrozen::start;
    GridColumn info = productDetailColumn("info", "Info", K::text, "", 400);
    info.footer = GridFooter::text;
    info.footerText = QStringLiteral("Total");
    GridColumn qty = productDetailColumn("qty", "Stock Qty", K::number, "#,##0.00", 150);
    // The grid sums this column itself, so it has no branch in productDetailFooter.
    qty.footer = GridFooter::sum;
    QList<GridColumn> out{id, sn, sku, info, qty};
    // These six share one number format and a text footer. Their keys are the ones
    // productDetailFooter knows; a key added here without a branch there would show "0.00".
    for (const auto& [key, title] : {std::pair{"unitCostB", "Unit Cost (Before Tax)"},
                                     {"unitCostI", "Unit Cost (Inc Tax)"},
                                     {"landedCost", "Landed Cost"},
                                     {"mrp", "MRP"},
                                     {"sellingPrice", "Selling Price"},
                                     {"openingStock", "Openig Stock"}}) {
        GridColumn c = productDetailColumn(key, title, K::number, "#,##0.00", 150);
        c.titleAlignment = Qt::AlignCenter;
        c.footer = GridFooter::text;
        out << c;
    }
    // Hidden columns stay in the list, so their keys can still be looked up and their cells are
    // still built by rowOf.
    out[columnIndex(out, QStringLiteral("mrp"))].hidden = mrpDisabled;
    out[columnIndex(out, QStringLiteral("openingStock"))].hidden = true;
    out << productDetailColumn("location", "Location", K::text, "", 200)
        << productDetailColumn("batch", "Batch", K::text, "", 250);
    GridColumn action = productDetailColumn("action", "•••", K::text, "", 150);
    action.titleAlignment = Qt::AlignCenter;
    action.enableSorting = false;
    action.filterItem = false;
    out << action;
    return out;
}

// Derives the small layout from the large one, so a column added there also appears here unless it
// is skipped below. Titles and footers carry over unchanged.
QList<GridColumn> productDetailMobileColumns() {
    // Passing false keeps the MRP column visible in this set, independent of the setting
    // getTableHead reads.
    const QList<GridColumn> large = productDetailColumns(false);
    QList<GridColumn> out;
    for (GridColumn c : large) {
        if (c.key == QLatin1String("landedCost") || c.key == QLatin1String("openingStock")) continue;
        if (c.key == QLatin1String("sn")) c.width = c.minWidth = {30, false};
        if (c.key == QLatin1String("info")) c.minWidth = {200, false}, c.alignment = c.titleAlignment = Qt::AlignCenter;
        if (c.key == QLatin1String("qty")) c.format = QStringLiteral("#,###.##"), c.width = c.minWidth = {50, false};
        if (c.key.startsWith(QLatin1String("unitCost")) || c.key == QLatin1String("mrp"))
            c.minWidth = c.width = {120, false};
        if (c.key == QLatin1String("sellingPrice") || c.key == QLatin1String("location") ||
            c.key == QLatin1String("batch"))
            c.minWidth = c.width = {100, false};
        if (c.key == QLatin1String("action")) c.minWidth = c.width = {20, true};
        out << c;
    }
    return out;
}

// Price keys total price times stock: landed costs 10 and 20 with stocks 2 and 3 give 20 + 60,
// shown as "80.00". Missing numbers count as 0, so a line without stock adds nothing, and an
// unknown key gives "0.00".
QString productDetailFooter(const ProductModel& product, const QString& key) {
    double sum = 0;
    for (const ProductVariationModel& l : product.variationLines.value_or(QList<ProductVariationModel>())) {
        const double stock = l.inStock.value_or(0);
        if (key == QLatin1String("unitCostB"))
            sum += l.purchasePriceExc.value_or(0) * stock;
        else if (key == QLatin1String("unitCostI"))
            sum += (l.purchasePriceTax.value_or(0) + l.purchasePriceExc.value_or(0)) * stock;
        else if (key == QLatin1String("landedCost"))
            sum += l.landedCost.value_or(0) * stock;
        else if (key == QLatin1String("mrp"))
            sum += l.mrpInc.value_or(0) * stock;
        else if (key == QLatin1String("sellingPrice"))
            sum += l.salePriceInc.value_or(0) * stock;
        else if (key == QLatin1String("openingStock"))
            sum += l.openingStock.value_or(0);
    }
    return detailTwoDecimals(sum);
}

// Gives `product` a defined value before the first answer, so a view can read its flags while the
// load runs.
ProductDetailController::ProductDetailController(QObject* parent) : Controller(parent) {
    ProductModel blank;
    blank.isVariable = false;
    blank.isEnabled = false;
    blank.isStockManaged = false;
    blank.stockManagementMethod = QStringLiteral("Normal");
    product.set(blank);
}

void ProductDetailController::onInit() {
    QList<MultiSelectItem> chosen;
    if (const SessionState* s = SessionState::current()) {
        inventoryLocations.assign(userInventoryLocations(s->user.value(), s->allLocations.value()));
        for (const LocationModel& l : s->user.value().locations.value_or(QList<LocationModel>()))
            chosen << MultiSelectItem{QJsonValue(l.name.value_or(QString())), QJsonValue(l.id.value_or(QString()))};
    }
    // Has to precede setArguments: the load started there builds its query right away, and the
    // location filter comes from this list.
    selectedLocations.assign(chosen);
    // Without a navigator (a tool, a test) there are no route arguments to read.
    if (Navigator* nav = Navigator::instance()) setArguments(nav->currentArguments());
}

void ProductDetailController::setArguments(const QVariant& arguments) {
    if (!verifyArgumentsHandler(kProductDetailRoute, arguments)) return;
    const QVariantList list = arguments.toList();
    // A list without a second entry yields an empty id, since value() returns an invalid QVariant
    // instead of failing.
    productId = list.value(1).toString();
    // The coroutine runs on after its task object is dropped; nobody waits for the result here.
    auto task = getProductData();
    Q_UNUSED(task);
    getTableHead();
    getTableHeadMobile();
}

// Locations "a1" and "b2" with the default stock type give stockType=inStock and location=a1,b2. A
// stock type outside the three constants sends no stock filter, and an empty selection sends no
// location filter.
QueryParams ProductDetailController::getPayLoad() const {
    QueryParams q;
    switch (stockType.value()) {
        case kInStock:
            q.add(QStringLiteral("stockType"), QStringLiteral("inStock"));
            break;
        case kOutStock:
            q.add(QStringLiteral("stockType"), QStringLiteral("outOfStock"));
            break;
        case kAll:
            q.add(QStringLiteral("stockType"), QStringLiteral("all"));
            break;
        default:
            break;
    }
    if (!selectedLocations.isEmpty()) {
        QStringList ids;
        for (const MultiSelectItem& item : selectedLocations) ids << item.value.toString();
        q.add(QStringLiteral("location"), ids.join(QLatin1Char(',')));
    }
    return q;
}

QCoro::Task<> ProductDetailController::getProductData() {
    QPointer<ProductDetailController> self(this);
    // Each call takes the next number. If load 2 starts while load 1 is waiting, load 1 finds
    // m_request at 2 when it resumes and leaves without touching the state.
    const quint64 number = ++m_request;
    isLoading.set(true);
    std::optional<ProductModel> answer = co_await ProductServices::getProductData(productId, getPayLoad());
    // Only the latest load may show its product or end the loading state.
    if (!self || number != m_request) co_return;
    if (answer) {
        // `product` is set first because both calls below read it. A failed load skips this block
        // and leaves the previous product, texts and lines on screen.
        product.set(std::move(*answer));
        getProductInfo();
        getTableRow();
    }
    isLoading.set(false);
}

// Replaces the whole set, so its price footers are blank until getTableRow runs again.
void ProductDetailController::getTableHead() {
    columns = productDetailColumns(SettingsHelper::isMrpDisabled());
}

void ProductDetailController::getTableHeadMobile() {
    mobileColumns = productDetailMobileColumns();
}

// The serial number is the index plus one. Absent stock, opening stock, cost before tax, MRP and
// selling price give an empty cell, while landed cost and cost including tax fall back to 0.
GridRow ProductDetailController::rowOf(const QList<GridColumn>& set, const ProductVariationModel& l,
                                       qsizetype index) const {
    const QString id = l.id.value_or(QString());
    return makeRow(set, id,
                   {{QStringLiteral("id"), id},
                    {QStringLiteral("sn"), int(index) + 1},
                    {QStringLiteral("sku"), l.subSku.value_or(QString())},
                    {QStringLiteral("info"), variationInfoText(l)},
                    {QStringLiteral("qty"), l.inStock ? QVariant(*l.inStock) : QVariant()},
                    {QStringLiteral("openingStock"), l.openingStock ? QVariant(*l.openingStock) : QVariant()},
                    {QStringLiteral("landedCost"), l.landedCost.value_or(0)},
                    {QStringLiteral("unitCostB"), l.purchasePriceExc ? QVariant(*l.purchasePriceExc) : QVariant()},
                    {QStringLiteral("unitCostI"), l.purchasePriceExc.value_or(0) + l.purchasePriceTax.value_or(0)},
                    {QStringLiteral("mrp"), l.mrpInc ? QVariant(*l.mrpInc) : QVariant()},
                    {QStringLiteral("sellingPrice"), l.salePriceInc ? QVariant(*l.salePriceInc) : QVariant()},
                    {QStringLiteral("location"), getLocationName(l.location.value_or(QString()))},
                    {QStringLiteral("batch"), l.batchId.value_or(QString())},
                    {QStringLiteral("action"), QString()}});
}

void ProductDetailController::getTableRow() {
    const ProductModel& p = product.value();
    // The price footers sum every line, whatever the grid filters.
    for (QList<GridColumn>* set : {&columns, &mobileColumns})
        for (GridColumn& c : *set)
            if (c.footer == GridFooter::text && c.key != QLatin1String("info"))
                c.footerText = productDetailFooter(p, c.key);
    // Comes after the footers, so whoever reacts to the new lines finds the matching totals
    // already in both column sets.
    lines.assign(p.variationLines.value_or(QList<ProductVariationModel>()));
}

// "N/A" covers a missing session, an unknown id and a location without a name.
QString ProductDetailController::getLocationName(const QString& locationId) const {
    if (const SessionState* s = SessionState::current())
        for (const LocationModel& l : s->allLocations)
            if (l.id.value_or(QString()) == locationId)
                return l.name && !l.name->isEmpty() ? *l.name : QStringLiteral("N/A");
    return QStringLiteral("N/A");
}

void ProductDetailController::getProductInfo() {
    // The current texts go in as `previous`, so a non-variable product without lines keeps what
    // the header already shows.
    productInfo.set(productPriceTexts(product.value(), productInfo.value()));
    productInfo.refresh();
}

void ProductDetailController::itemEditHandler(const ProductVariationModel& line) {
    Q_ASSERT(openPriceEditor);
    if (!openPriceEditor) return;
    QPointer<ProductDetailController> self(this);
    // Reloads whenever the editor closes, changed or not. The editor may outlive this controller,
    // so the callback holds a guarded pointer instead of `this`.
    openPriceEditor(line, [self] {
        if (!self) return;
        auto task = self->getProductData();
        Q_UNUSED(task);
    });
}

// Returns a copy, so changing it does not change the product. A caller tells a miss by the empty
// `id` of the result.
ProductVariationModel ProductDetailController::lineById(const QString& id) const {
    for (const ProductVariationModel& l : product.value().variationLines.value_or(QList<ProductVariationModel>()))
        if (l.id.value_or(QString()) == id) return l;
    return {};
}

GridSnapshot ProductDetailController::exportSnapshot(bool small) const {
    GridSnapshot live = stateManager.gridState();
    // Filters that match nothing leave the live grid without rows, yet it is still the one to
    // export; falling back then would write the lines the user filtered out.
    if (!live.rows.isEmpty() || !live.filters.isEmpty() || lines.isEmpty()) return live;
    // No grid shown (the small layout's cards): the controller's own columns and lines.
    const QList<GridColumn>& set = small ? mobileColumns : columns;
    GridSnapshot own = GridSnapshot::fromColumns(set);
    for (qsizetype i = 0; i < lines.size(); ++i) own.rows << rowOf(set, lines.at(i), i);
    return own;
}

QCoro::Task<> ProductDetailController::exportToCsv(bool small) {
    const SessionState* s = SessionState::current();
    const QString business = s ? s->business.value().name.value_or(QString()) : QString();
    // The temporary ExportHelper lives until the whole co_await expression ends, so it is still
    // there while the export runs.
    co_await ExportHelper().plutoToExcel(product.value().name.value_or(QString()), exportSnapshot(small), {}, business);
}

QCoro::Task<> ProductDetailController::exportToPdf(bool small) {
    // An unset callback stops a debug build; with asserts off the export is quietly skipped.
    Q_ASSERT(exportPdf);
    if (exportPdf) co_await exportPdf(product.value().name.value_or(QString()), exportSnapshot(small));
}

// `id` is taken by value because the coroutine suspends for the question and the request, and a
// reference could dangle by then.
QCoro::Task<> ProductDetailController::deleteHandler(QString id) {
    if (id.isEmpty()) co_return;
    const SessionState* s = SessionState::current();
    // Checked before the question, so a user without the permission is refused without being asked
    // to confirm.
    if (!s || !s->handlePermissionCheck({QStringLiteral("Inventory Management")})) {
        snackbarV2(AlertType::error, QStringLiteral("You Are Not Authorized For This"));
        co_return;
    }
    Q_ASSERT(confirm);
    if (!confirm) co_return;
    QPointer<ProductDetailController> self(this);
    const bool yes = co_await confirm(QStringLiteral("Are you sure want to delete?"));
    if (!self || !yes) co_return;
    const bool deleted = co_await ProductServices::deleteProduct(id);
    if (!deleted) co_return;
    // The screen may have closed during the request, so only the flag needs the controller; the
    // success message is shown either way.
    if (self) self->isDeleted.set(true);
    snackbarV2(AlertType::success, QStringLiteral("Product Has Been Deleted Successfully"));
}

void ProductDetailController::labelPrintHandler() {
    // The barcode panel's print button opens label printing with the product's lines, a label each
    // (the counts are the user's there), as the purchase screens open it with theirs.
    const ProductModel& p = product.value();
    // A copy that hides the member `lines`: setting the label counts below changes neither the
    // product nor the grid.
    QList<ProductVariationModel> lines = p.variationLines.value_or(QList<ProductVariationModel>());
    if (lines.isEmpty()) {
        snackbarV2(AlertType::error, QStringLiteral("Product price details not found"));
        return;
    }
    for (ProductVariationModel& line : lines) line.purchaseQty = 1;
    purchase_model::ItemLine item;
    item.product = p;
    item.variations = lines;
    PurchaseModel labels;
    labels.isPurchaseReturn = false;
    labels.isPaid = false;
    labels.itemLines = QList<purchase_model::ItemLine>{item};
    if (Navigator* nav = Navigator::instance()) {
        // The model travels as JSON in the route's arguments, and the task is dropped because
        // nothing here depends on the label screen's result.
        auto opening = nav->pushNamed(QStringLiteral("/print-labels"), QVariant(labels.toJson()));
        Q_UNUSED(opening);
    }
}

}  // namespace kemora
