/*
 * Runs the form for a physical stock voucher: choosing products and batches, comparing counted
 * with booked quantities, and saving the result as a new or changed voucher. A line lives in two
 * parallel lists, adjustmentLines for the product and batch and lineFields for the editable texts,
 * and the same index must mean the same line in both. A product first goes into the entry row
 * through selectProductHandler(), and confirmAddProductHandler() then moves it into the lists.
 * Saving reads the quantities back from the texts. Methods that wait for the server or the batch
 * picker hold a QPointer to the controller and test it before touching members again.
 */
#include "app/modules/stock/add_stock_adjustment/controllers/add_stock_adjustment_controller.h"

#include "app/data/api/services/inventory_services.h"
#include "app/data/api/services/product_services.h"
#include "app/data/models/money.h"
#include "app/helpers/form_helper.h"
#include "app/helpers/route_arguments_helper.h"
#include "app/modules/documents/kit/helpers/voucher_session.h"
#include "app/platform/save_in_flight.h"
#include "app/platform/timing.h"
#include "app/platform/toasts.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/page_watch.h"
#include "app/platform/ui/screen_routes.h"
#include "app/session/session_state.h"

#include <QPointer>
#include <QTimer>

namespace kemora {

namespace {

// The date box is both written and read back with this pattern; buildVoucher() refuses a text that
// does not fit it.
const QString kAdjustmentDateFormat = QStringLiteral("dd-MM-yyyy");
const QString kAdjustmentSeriesType = QStringLiteral("Physical Stock Voucher");

const QString kAdjProductFocus = QStringLiteral("productFocusNode");

double adjustmentNumber(const TextController& t) {
    return getDoubleFromInputController(t);
}

}  // namespace

// These strings are the keys under which the entry row and the added lines keep their texts, so a
// field must be asked for by the same key it was created with. The switch has no default, which
// lets a compiler warn when a new enumerator is left out.
QString adjustmentLineKey(AdjustmentLineText text) {
    switch (text) {
        case AdjustmentLineText::sku:
            return QStringLiteral("skuController");
        case AdjustmentLineText::productName:
            return QStringLiteral("productNameController");
        case AdjustmentLineText::physical:
            return QStringLiteral("physicalQuantityController");
        case AdjustmentLineText::book:
            return QStringLiteral("bookQuantityController");
        case AdjustmentLineText::diff:
            return QStringLiteral("diffQuantityController");
        case AdjustmentLineText::cost:
            return QStringLiteral("unitPurchaseCostExcController");
    }
    return {};
}

// The SKU is left out because added lines have no such text; the constructor puts it in front for
// the entry row alone. So the entry row has six texts and an added line five.
const QStringList& AddStockAdjustmentController::lineTextKeys() {
    static const QStringList keys = [] {
        QStringList all;
        for (AdjustmentLineText t : {AdjustmentLineText::productName, AdjustmentLineText::physical,
                                     AdjustmentLineText::book, AdjustmentLineText::diff, AdjustmentLineText::cost})
            all << adjustmentLineKey(t);
        return all;
    }();
    return keys;
}

const QStringList& AddStockAdjustmentController::lineFocusKeys() {
    static const QStringList keys{QStringLiteral("skuFocusNode"), kAdjProductFocus,
                                  QStringLiteral("physicalQuantityFocusNode")};
    return keys;
}

AddStockAdjustmentController::AddStockAdjustmentController(QObject* parent)
    : Controller(parent),
      date(timing::now()),
      entryLine(QStringList{adjustmentLineKey(AdjustmentLineText::sku)} + lineTextKeys(), lineFocusKeys()),
      lineFields(lineTextKeys(), lineFocusKeys()) {
    entryText(AdjustmentLineText::physical).setText(QStringLiteral("0"));
    entryText(AdjustmentLineText::book).setText(QStringLiteral("0"));
    entryText(AdjustmentLineText::diff).setText(QStringLiteral("0"));
    entryText(AdjustmentLineText::cost).setText(QStringLiteral("0"));
}

void AddStockAdjustmentController::onInit() {
    const SessionState* s = SessionState::current();
    Navigator* nav = Navigator::instance();
    // The page id is kept just when this form is the page shown, so that closeForm() can close
    // exactly this entry. Otherwise m_formEntry is left alone and closing may fall back to a plain
    // step back.
    if (nav && nav->currentName() == kRoute) m_formEntry = nav->currentPageId();
    if (s) locationId.set(s->selectedLocation.value().id.value_or(QString()));
    // Set before a stored voucher is asked for, so today's date stays in the box if that voucher
    // has none of its own.
    dateController.setText(date.toString(kAdjustmentDateFormat));
    // Arguments set on the controller itself win over those of the navigator.
    const QVariant arguments = openingArguments ? *openingArguments : (nav ? nav->currentArguments() : QVariant());
    if (verifyArgumentsHandler(kRoute, arguments)) {
        const QVariantList list = arguments.toList();
        // The list is read by position: index 1 says whether this is an edit and index 2 holds the
        // voucher's id. A shorter list is accepted, but without index 2 nothing is loaded.
        isEdit.set(list.size() > 1 && list.at(1).toBool());
        if (isEdit.value() && list.size() > 2) fire(getData(list.at(2).toString()));
    }
    // A new voucher starts with the series found for its type; an edited one gets its stored
    // series in editModeHandler().
    if (!isEdit.value()) {
        if (const auto series = documents_kit::getVoucherSeriesHelper(kAdjustmentSeriesType))
            voucherSeries.set(series->id.value_or(QString()));
    }
}

QString AddStockAdjustmentController::locationName() const {
    if (const SessionState* s = SessionState::current())
        for (const LocationModel& l : s->allLocations)
            if (l.id.value_or(QString()) == locationId.value()) return l.name.value_or(QString());
    return {};
}

// An id that is not among the session's locations still becomes the form's location but leaves the
// session's as it was. Lines already added are not touched, so they keep the batches they were
// added with.
void AddStockAdjustmentController::chooseLocation(const QString& id) {
    locationId.set(id);
    // The form counts at the session's current location: the searches and series follow it.
    if (SessionState* s = SessionState::current())
        for (const LocationModel& l : s->allLocations)
            if (l.id.value_or(QString()) == id) s->selectedLocation.set(l);
}

QCoro::Task<> AddStockAdjustmentController::getData(QString id) {
    QPointer<AddStockAdjustmentController> self(this);
    isLoading.set(true);
    const std::optional<PhysicalStockVoucher> stored = co_await InventoryServices::getStockAdjustmentVoucherById(id);
    if (!self) co_return;
    isLoading.set(false);
    if (!stored) co_return;
    // Kept apart from the form's fields because saveButtonHandler() needs the id to say which
    // voucher to patch.
    voucher.id = stored->id;
    editModeHandler(*stored);
}

// Fills the form from a stored voucher. It appends to both lists without clearing them, so it
// expects a form with no lines; a second call would list each line twice.
void AddStockAdjustmentController::editModeHandler(const PhysicalStockVoucher& stored) {
    isLoading.set(true);
    const QString id = stored.location.value_or(QString());
    locationId.set(id);
    if (SessionState* s = SessionState::current())
        for (const LocationModel& l : s->allLocations)
            if (l.id.value_or(QString()) == id) s->selectedLocation.set(l);
    narrationController.setText(stored.narration.value_or(QString()));
    voucherNoController.setText(stored.voucherNo.value_or(QString()));
    // Shown as the local day: a voucher stored at 22:30 UTC appears under the next day where the
    // clock is two hours ahead.
    if (stored.date) dateController.setText(stored.date->toLocalTime().toString(kAdjustmentDateFormat));
    if (stored.voucherSeries) voucherSeries.set(*stored.voucherSeries);
    // Every stored line comes back as it was stored: one whose product lost its batches since is
    // still this voucher's line, and dropping it would take it out of the voucher at the next save.
    for (const AdjustmentLine& line : stored.adjustmentLines) {
        const QString name = line.product ? line.product->name.value_or(QString()) : QString();
        lineFields.append(
            {{adjustmentLineKey(AdjustmentLineText::productName), name},
             {adjustmentLineKey(AdjustmentLineText::physical), pointNumberText(line.physicalQuantity.value_or(0))},
             {adjustmentLineKey(AdjustmentLineText::book), pointNumberText(line.bookQuantity.value_or(0))},
             {adjustmentLineKey(AdjustmentLineText::diff), pointNumberText(line.diffQuantity.value_or(0))},
             {adjustmentLineKey(AdjustmentLineText::cost), pointNumberText(line.unitPurchaseCostExc.value_or(0))}});
        adjustmentLines.append(line);
    }
    isLoading.set(false);
}

// Finds the batch to count at the form's location. No candidate gives a toast and no batch, one is
// taken without asking, and several go to the picker. The product is taken by value because the
// coroutine may outlive the caller's copy while the picker is open.
QCoro::Task<std::optional<ProductVariationModel>> AddStockAdjustmentController::batchAtLocation(ProductModel product) {
    QPointer<AddStockAdjustmentController> self(this);
    QList<ProductVariationModel> candidates;
    // The test for an empty location matters: a batch without a location also reads as empty here
    // and would otherwise match a form that has none chosen.
    for (const ProductVariationModel& v : product.variationLines.value_or(QList<ProductVariationModel>()))
        if (v.location.value_or(QString()) == locationId.value() && !locationId.value().isEmpty()) candidates << v;
    if (candidates.isEmpty()) {
        snackbarV2(AlertType::error, QStringLiteral("This product is not available at ") + locationName());
        co_return std::nullopt;
    }
    if (candidates.size() == 1) co_return candidates.first();
    std::optional<ProductVariationModel> chosen;
    // Without a picker set, nothing is chosen and the user gets the same message as after closing
    // the picker.
    if (chooseBatch) chosen = co_await chooseBatch(product, candidates);
    if (!self) co_return std::nullopt;
    if (!chosen) snackbarV2(AlertType::error, QStringLiteral("please select a variation to continue"));
    co_return chosen;
}

QCoro::Task<> AddStockAdjustmentController::selectProductHandler(ProductModel product) {
    QPointer<AddStockAdjustmentController> self(this);
    if (product.variationLines.value_or(QList<ProductVariationModel>()).isEmpty()) {
        snackbarV2(AlertType::error, QStringLiteral("This product is not having any variations"));
        co_return;
    }
    // The product is set and the old batch dropped before the wait. If the picker is closed
    // without a choice, confirmAddProductHandler() therefore refuses the row instead of pairing
    // the new product with the previous batch.
    entryProduct = product;
    entryVariation.reset();
    const std::optional<ProductVariationModel> batch = co_await batchAtLocation(product);
    if (!self || !batch) co_return;
    for (qsizetype i = 0; i < adjustmentLines.size(); ++i) {
        const AdjustmentLine& line = adjustmentLines.at(i);
        // Both ids must agree for a line to count as the same; another batch of the same product
        // gets a line of its own.
        if (!line.product || !line.variation || line.product->id != product.id || line.variation->id != batch->id)
            continue;
        snackbarV2(AlertType::info, QStringLiteral("This product is already added, Quantity Incremented"));
        TextController& physical = lineText(AdjustmentLineText::physical, int(i));
        // One more is counted on the existing line: 3 counted against 10 booked becomes 4, and the
        // call below sets the difference to -6. The entry row has no batch at this point, so it
        // cannot be added as a second line.
        physical.setText(pointNumberText(adjustmentNumber(physical) + 1));
        changeQuantityHandler(false, int(i));
        entryText(AdjustmentLineText::productName).clear();
        entryLine.focus(kAdjProductFocus).unfocus();
        // The focus returns to the product box after a short pause, ready for the next product.
        // With this as the timer's context, Qt drops the call if the controller is destroyed
        // first.
        QTimer::singleShot(timing::scaled(200), this, [this] { entryLine.focus(kAdjProductFocus).requestFocus(); });
        co_return;
    }
    const double inStock = batch->inStock.value_or(0);
    entryText(AdjustmentLineText::book).setText(pointNumberText(inStock));
    entryText(AdjustmentLineText::physical).setText(QStringLiteral("1"));
    entryText(AdjustmentLineText::cost)
        .setText(pointNumberText(batch->purchasePriceExc.value_or(0) + batch->purchasePriceTax.value_or(0)));
    // The row starts with one piece counted, so 10 in stock gives a difference of -9.
    entryText(AdjustmentLineText::diff).setText(pointNumberText(1 - inStock));
    // With the batch set, confirmAddProductHandler() will accept the entry row.
    entryVariation = batch;
}

// Gives true when a product was found, which does not yet mean the entry row is filled: the
// selection is started without being awaited and may still be at the picker. A failed search and
// an empty one both end in "Product Not Found".
QCoro::Task<bool> AddStockAdjustmentController::searchProductWithSku(QString sku) {
    QPointer<AddStockAdjustmentController> self(this);
    isLoading.set(true);
    const std::optional<QList<ProductModel>> found =
        co_await ProductServices::searchProducts(QString(), QString(), sku);
    if (!self) co_return false;
    isLoading.set(false);
    if (!found || found->isEmpty()) {
        snackbarV2(AlertType::error, QStringLiteral("Product Not Found"));
        co_return false;
    }
    fire(selectProductHandler(found->first()));
    // The first match has been taken already; the message tells the user that there were others.
    if (found->size() > 1)
        snackbarV2(AlertType::error, QStringLiteral("Contact Support, Multiple Products Found For ") + sku);
    co_return true;
}

// Works the difference out again as counted minus booked: 7 counted against 10 booked gives -3, so
// a shortage is negative. For the entry row the index is ignored; for an added line one out of
// range does nothing.
void AddStockAdjustmentController::changeQuantityHandler(bool isEntryRow, int index) {
    if (isEntryRow) {
        entryText(AdjustmentLineText::diff)
            .setText(pointNumberText(adjustmentNumber(entryText(AdjustmentLineText::physical)) -
                                     adjustmentNumber(entryText(AdjustmentLineText::book))));
        return;
    }
    if (index < 0 || index >= lineFields.size()) return;
    lineText(AdjustmentLineText::diff, index)
        .setText(pointNumberText(adjustmentNumber(lineText(AdjustmentLineText::physical, index)) -
                                 adjustmentNumber(lineText(AdjustmentLineText::book, index))));
}

// Moves the entry row into the lists. It gives false, with a toast and the row unchanged, while
// the product or the batch is missing.
bool AddStockAdjustmentController::confirmAddProductHandler() {
    if (!entryProduct) {
        snackbarV2(AlertType::error, QStringLiteral("Please select a product"));
        return false;
    }
    if (!entryVariation) {
        snackbarV2(AlertType::error, QStringLiteral("Please select variation"));
        return false;
    }
    AdjustmentLine line;
    line.product = *entryProduct;
    line.variation = *entryVariation;
    line.physicalQuantity = adjustmentNumber(entryText(AdjustmentLineText::physical));
    line.bookQuantity = adjustmentNumber(entryText(AdjustmentLineText::book));
    line.diffQuantity = adjustmentNumber(entryText(AdjustmentLineText::diff));
    line.unitPurchaseCostExc = adjustmentNumber(entryText(AdjustmentLineText::cost));
    // The fields before the record: a view redrawn on the list's notice finds them.
    productDependencyAddHandler(entryProduct->name.value_or(QString()));
    adjustmentLines.append(line);
    resetStaticProductLine();
    return true;
}

void AddStockAdjustmentController::productDependencyAddHandler(const QString& productName) {
    QHash<QString, QString> texts = entryLine.snapshot();
    // The name box may still hold what was typed to search, so the chosen product's own name
    // replaces it in the copy. The copy has to be taken before resetStaticProductLine() empties
    // the row.
    texts.insert(adjustmentLineKey(AdjustmentLineText::productName), productName);
    lineFields.append(texts);
}

void AddStockAdjustmentController::resetStaticProductLine() {
    for (const QString& key : entryLine.textKeys()) entryLine.text(key).clear();
    entryProduct.reset();
    entryVariation.reset();
}

// Puts another product on an existing line and starts its count again at 1. Choosing the product
// already there changes nothing, so its counted quantity is kept.
QCoro::Task<> AddStockAdjustmentController::changeProductHandler(int index, ProductModel product) {
    QPointer<AddStockAdjustmentController> self(this);
    if (index < 0 || index >= adjustmentLines.size()) co_return;
    // A copy, since the list can change during the wait; it serves afterwards to recognise the
    // line and to restore its name.
    const AdjustmentLine current = adjustmentLines.at(index);
    if (current.product && current.product->id == product.id) co_return;
    // Puts the old product's name back in the box when the change is given up, so the text does
    // not name a product the line does not hold.
    auto keepName = [this, index, current] {
        if (index < lineFields.size())
            lineText(AdjustmentLineText::productName, index)
                .setText(current.product ? current.product->name.value_or(QString()) : QString());
    };
    if (product.variationLines.value_or(QList<ProductVariationModel>()).isEmpty()) {
        snackbarV2(AlertType::error, QStringLiteral("This product is not having any variations"));
        keepName();
        co_return;
    }
    const std::optional<ProductVariationModel> batch = co_await batchAtLocation(product);
    if (!self) co_return;
    // The line may have moved or gone while the picker was open.
    const auto productId = [](const AdjustmentLine& l) { return l.product ? l.product->id : std::optional<QString>(); };
    if (index >= adjustmentLines.size() || productId(adjustmentLines.at(index)) != productId(current)) co_return;
    if (!batch) {
        keepName();
        co_return;
    }
    // The record keeps its earlier quantities here; the texts set below are the ones
    // buildVoucher() reads.
    AdjustmentLine line = current;
    line.product = product;
    line.variation = *batch;
    const double inStock = batch->inStock.value_or(0);
    lineText(AdjustmentLineText::productName, index).setText(product.name.value_or(QString()));
    lineText(AdjustmentLineText::physical, index).setText(QStringLiteral("1"));
    lineText(AdjustmentLineText::book, index).setText(pointNumberText(inStock));
    lineText(AdjustmentLineText::diff, index).setText(pointNumberText(1 - inStock));
    lineText(AdjustmentLineText::cost, index).setText(pointNumberText(batch->purchasePriceExc.value_or(0)));
    adjustmentLines.replace(index, line);
}

// The texts and the record go at the same index, or the lines after it would be paired with each
// other's quantities. The range is tested here because productDependencyRemoveHandler() does not
// do it.
void AddStockAdjustmentController::removeProductHandler(int index) {
    if (index < 0 || index >= adjustmentLines.size()) return;
    productDependencyRemoveHandler(index);
    adjustmentLines.removeAt(index);
}

void AddStockAdjustmentController::productDependencyRemoveHandler(int index) {
    lineFields.removeAt(index);
}

// Gives either a complete voucher or an error text for the toast, and changes nothing in the form.
// One line that cannot be read refuses the whole voucher, so no part of it is sent.
AddStockAdjustmentController::Built AddStockAdjustmentController::buildVoucher() const {
    const QDate day = QDate::fromString(dateController.text().trimmed(), kAdjustmentDateFormat);
    if (!day.isValid()) return {std::nullopt, QStringLiteral("Something went wrong")};
    const QTime now = timing::now().time();
    PhysicalStockVoucher v;
    v.voucherNo = voucherNoController.text();
    v.location = locationId.value();
    // The day comes from the box and the time from the clock, cut to the minute: saving at
    // 14:35:48 gives 14:35:00.
    v.date = QDateTime(day, QTime(now.hour(), now.minute()));
    v.narration = narrationController.text();
    v.voucherSeries = voucherSeries.value();
    for (qsizetype i = 0; i < adjustmentLines.size(); ++i) {
        const AdjustmentLine& stored = adjustmentLines.at(i);
        // A stored line can come back from editing without its product or batch. It is named by
        // its place counted from 1, so the user can find it and remove it.
        if (!stored.product || !stored.variation) {
            const QString name =
                stored.product ? stored.product->name.value_or(QString()) : QStringLiteral("without a product");
            return {std::nullopt,
                    QStringLiteral("Line %1 (%2) has no batch to count: remove it to save").arg(i + 1).arg(name)};
        }
        // Quantities are read from the texts because that is where edits go; the numbers in the
        // stored record may be out of date.
        const auto readText = [&](AdjustmentLineText t) { return readDecimalText(lineValue(t, int(i))); };
        const std::optional<double> diff = readText(AdjustmentLineText::diff),
                                    cost = readText(AdjustmentLineText::cost),
                                    physical = readText(AdjustmentLineText::physical),
                                    book = readText(AdjustmentLineText::book);
        // A text that is not a number stops the save instead of being sent as 0.
        if (!diff || !cost || !physical || !book) return {std::nullopt, QStringLiteral("Something went wrong")};
        AdjustmentLine line;
        line.product = stored.product;
        line.variation = stored.variation;
        line.physicalQuantity = *physical;
        line.bookQuantity = *book;
        line.diffQuantity = *diff;
        line.unitPurchaseCostExc = *cost;
        v.adjustmentLines << line;
    }
    // Worked out from the lines just built, so the total agrees with the quantities being sent.
    v.finalTotal = physical_stock_voucher::adjustmentFinalTotal(v.adjustmentLines);
    return {v, {}};
}

// Checks, builds and sends the voucher, then closes the form. After a failed request the form
// stays open with its entries, so the user can try again.
QCoro::Task<> AddStockAdjustmentController::saveButtonHandler() {
    QPointer<AddStockAdjustmentController> self(this);
    if (adjustmentLines.isEmpty()) {
        snackbarV2(AlertType::error, QStringLiteral("Can't continue with empty cart"));
        co_return;
    }
    // The guard lives in the coroutine's frame, so it spans the wait for the server and ends with
    // whichever return is taken.
    const SaveInFlight saving(this, isSaving);
    if (!saving) co_return;  // a save of this form is on its way
    // Built before the loading mark goes up, so a refused voucher has no mark to take down.
    const Built built = buildVoucher();
    if (!built.voucher) {
        snackbarV2(AlertType::error, built.error);
        co_return;
    }
    isLoading.set(true);
    // Copied now because the success message needs it after the wait, when the controller may no
    // longer exist.
    const bool editing = isEdit.value();
    const PageWatch page;  // the form closes only while it is still the one shown
    const bool ok = editing ? co_await InventoryServices::patchStockAdjustmentVoucher(*built.voucher,
                                                                                      voucher.id.value_or(QString()))
                            : co_await InventoryServices::postStockAdjustmentVoucher(*built.voucher);
    if (self) isLoading.set(false);
    if (!ok) co_return;
    // The result is told even when the form has gone with its page meanwhile.
    if (self && page.stillShown()) closeForm();
    snackbarV2(AlertType::success, editing ? QStringLiteral("Physical Stock Voucher Updated Successfully")
                                           : QStringLiteral("Physical Stock Voucher Saved Successfully"));
}

// Lines, a product in the entry row or a narration count as entries; a changed date, location or
// voucher number alone does not.
bool AddStockAdjustmentController::hasEntries() const {
    return !adjustmentLines.isEmpty() || entryProduct.has_value() || !narrationController.text().isEmpty();
}

void AddStockAdjustmentController::closeForm() {
    Navigator* nav = Navigator::instance();
    if (!nav) return;
    // Closing by id removes this form's own page; without an id, back() leaves whichever page is
    // on top.
    if (m_formEntry)
        nav->closeEntry(m_formEntry);
    else
        nav->back();
}

}  // namespace kemora
