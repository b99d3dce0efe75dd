/*
 * Runs the purchase-return form from opening to saving. Opening either starts a blank document or
 * loads the one passed in the route arguments, and the chosen products then pass through a single
 * entry row before they become cart lines. A cart line lives in two lists, the record in cartItems
 * and its text fields in productDependencies, which must stay in step by index. Saving checks the
 * fields, rebuilds the document from the lines and sends it as a new or an edited return.
 * Coroutines that touch the form after a wait first check a QPointer to it, since the page may
 * have closed meanwhile.
 */
#include "app/modules/purchases/add_purchase_return/controllers/add_purchase_return_controller.h"

#include "app/data/api/services/purchase_services.h"
#include "app/data/models/money.h"
#include "app/helpers/form_helper.h"
#include "app/modules/documents/kit/helpers/voucher_session.h"
#include "app/modules/purchases/kit/controllers/purchase_sent_lines.h"
#include "app/platform/save_in_flight.h"
#include "app/platform/toasts.h"
#include "app/platform/ui/page_watch.h"
#include "app/session/session_state.h"

#include <QPointer>

namespace kemora {

namespace {

const QString kReturnRoute = QStringLiteral("/add-purchase-return");

// Stands in where a product offers no batch. Its stock and prices are set to 0 rather than left
// unset, and it has no id.
ProductVariationModel zeroBatch() {
    ProductVariationModel b;
    b.inStock = b.purchasePriceExc = b.purchasePriceTax = b.mrpInc = b.salePriceInc = 0.0;
    return b;
}

}  // namespace

AddPurchaseReturnController::AddPurchaseReturnController(QObject* parent)
    : PurchaseLineForm(parent), currentDateTime(QDateTime::currentDateTime()) {
    // Without a session the member's own default for the decimals stays in force.
    if (const SessionState* s = SessionState::current()) decimalPoints = s->decimal.value();
    batchEntry.requireAllFigures = true;
    batchEntry.lineValuesReadOnly = true;
    batchEntry.keyboardTable = false;
}

QStringList AddPurchaseReturnController::getPermissions(bool isEdit) {
    return isEdit ? QStringList{"Edit Purchase Return"} : QStringList{"Add Purchase Return"};
}

// Fixed notation with the form's decimals: at 2 places, 12.5 becomes "12.50". Loaded amounts and
// displayed ones both pass through here, so they look alike.
QString AddPurchaseReturnController::clean(double value) const {
    return QString::number(value, 'f', decimalPoints);
}

QString AddPurchaseReturnController::amountText(double value) const {
    return clean(value);
}

// The route arguments are read by position: 1 is the edit flag, 2 the purchase and 3 an optional
// closing action. Arguments that fail the check lead to a blank form instead of an error.
void AddPurchaseReturnController::onInit() {
    const SessionState* s = SessionState::current();
    if (s) selectedLocation.set(s->selectedLocation.value());
    batchEntry.decimals = decimalPoints;
    dateController.setText(currentDateTime.toString("dd-MM-yyyy"));

    const QVariant arguments = routeArguments();
    if (verifyArgumentsHandler(kReturnRoute, arguments)) {
        const QVariantList list = arguments.toList();
        // Must be set before loadDocument(), which reads it to decide whether the document's own
        // date is kept.
        isEdit.set(list.value(1).toBool());
        purchaseData = purchaseFromArgument(list.value(2));
        if (RouteCallback action = closingAction(list.value(3))) closeCallback = action;
        loadDocument();
    } else {
        purchaseData = PurchaseModel{};
        purchaseData.isPurchaseReturn = false;
        purchaseData.isPaid = false;
        purchaseData.taxData = sale_model::TaxData{};
        applyTaxFirstTreatment();
    }
    // An edited return keeps the series it was saved under; a new one, or an edited one without a
    // series, takes the one found for the return voucher. If none is found, the series is left as
    // it was.
    if (isEdit.value() && purchaseData.voucherSeries && !purchaseData.voucherSeries->isEmpty()) {
        voucherSeries.set(*purchaseData.voucherSeries);
    } else if (const auto series = documents_kit::getVoucherSeriesHelper(QStringLiteral("Purchase Return Voucher"))) {
        voucherSeries.set(series->id.value_or(QString()));
    }
    // The search page opens on the catalogue's first results.
    auto search = productSearch.searchProductsHandler();
    Q_UNUSED(search);
}

// Copies the document into the form's fields. Missing amounts become 0 and missing texts become
// empty, while a missing supplier leaves the supplier fields untouched. The redraw is signalled
// last, once the lines are in place.
void AddPurchaseReturnController::loadDocument() {
    const PurchaseModel& p = purchaseData;
    if (p.supplier) {
        selectedSupplier.set(*p.supplier);
        supplierController.setText(p.supplier->name.value_or(QString()));
    }
    discountController.setText(clean(p.discount.value_or(0.0)));
    freightChargesController.setText(clean(p.freightCharges.value_or(0.0)));
    // A purchase being returned is returned today; only an edited return keeps its own date.
    if (isEdit.value() && p.purchaseDate) dateController.setText(p.purchaseDate->toLocalTime().toString("dd-MM-yyyy"));
    refNoController.setText(p.refNo.value_or(QString()));
    gstType.set(p.gstType.value_or(QString()));
    loadItemLines(p);
    bump();
}

void AddPurchaseReturnController::onClose() {
    // The closing action comes from the route arguments and may be absent.
    if (closeCallback) closeCallback();
}

// ---- lines ----

void AddPurchaseReturnController::productDependencyRemoveHandler(int index) {
    // Drops just the text fields of a line; removeProduct() takes out the matching record as well.
    // Calling this alone would leave the later lines paired with the wrong fields.
    productDependencies.removeAt(index);
}

// Clears the chosen product too, so a confirm right after this is refused until another is
// selected. The figures go back to "0", quantity included; SKU and name become empty.
void AddPurchaseReturnController::resetStaticProductLine() {
    staticProduct.reset();
    staticVariation.reset();
    for (PurchaseLineText t : kPurchaseLineTexts)
        entryText(t).setText(t == PurchaseLineText::sku || t == PurchaseLineText::productName ? QString()
                                                                                              : QStringLiteral("0"));
}

// Takes the product's first batch as the starting point. A product without batches still fills the
// entry row, with prices of 0.
void AddPurchaseReturnController::selectProductHandler(const ProductModel& product) {
    const QList<ProductVariationModel> lines = product.variationLines.value_or(QList<ProductVariationModel>{});
    addProductHandler(product, lines.isEmpty() ? zeroBatch() : lines.first());
}

void AddPurchaseReturnController::addProductHandler(const ProductModel& product, const ProductVariationModel& batch) {
    // A newly chosen product starts at quantity 1, not at the 0 a reset leaves.
    fillEntryRow(product, batch, QStringLiteral("1"));
    bump();
}

void AddPurchaseReturnController::increment(int index) {
    incrementReturnLine(index);
}

void AddPurchaseReturnController::decrement(int index) {
    // Removal is handed over as a callback, so a line dropped by counting down goes through
    // removeProduct() and loses its fields and its record together.
    decrementReturnLine(index, [this](int line) { removeProduct(line); });
}

void AddPurchaseReturnController::removeProduct(int index) {
    // An index outside the list is ignored without a message.
    if (index < 0 || index >= cartItems.size()) return;
    isLoading.set(true);
    // Fields first, then the record: a view redrawn on the list's notice finds its fields.
    productDependencyRemoveHandler(index);
    cartItems.removeAt(index);
    isLoading.set(false);
    bump();
    snackbarV2(AlertType::success, QStringLiteral("Item Removed"));
}

// Works in two modes. With isNew false it settles the batches of the cart line at the given index;
// with isNew true it turns the entry row into a new line and ignores the index. Refusals show a
// message and clear isLoading before leaving, and callers get no result, so they must look at the
// cart to learn whether a line was added.
QCoro::Task<> AddPurchaseReturnController::confirmAddProductHandler(bool isNew, int index) {
    QPointer<AddPurchaseReturnController> self(this);
    isLoading.set(true);
    // Without a batch selector this answers nullopt, which the callers treat like a cancelled
    // choice. It is a coroutine with a capture, so it has to remain a local that outlives the
    // waits on it.
    auto askBatches = [this](ProductModel p, QList<ProductVariationModel> have,
                             bool entry) -> QCoro::Task<std::optional<QList<ProductVariationModel>>> {
        if (!selectVariationHandler) co_return std::nullopt;
        co_return co_await selectVariationHandler(std::move(p), std::move(have), entry);
    };
    if (!isNew) {
        if (index < 0 || index >= cartItems.size() || !cartItems.at(index).product) {
            snackbarV2(AlertType::error, QStringLiteral("Please Select Item Properly"));
            isLoading.set(false);
            co_return;
        }
        // The line is edited as a copy and put back whole further down, so a cancelled batch
        // choice leaves the cart line as it was.
        purchase_model::ItemLine line = cartItems.at(index);
        const ProductModel product = *line.product;
        const QList<ProductVariationModel> have = line.variations.value_or(QList<ProductVariationModel>{});
        if (product.isVariable.value_or(false)) {
            const auto result = co_await askBatches(product, have, false);
            if (!self) co_return;
            // Closing the selector and confirming it with no batch count the same: a variable
            // product cannot go on without one.
            if (!result || result->isEmpty()) {
                snackbarV2(AlertType::error, QStringLiteral("Please Add Variations To Continue"));
                isLoading.set(false);
                co_return;
            }
            line.variations = *result;
        } else if (have.isEmpty()) {
            ProductVariationModel from = zeroBatch();
            const QString here = selectedLocation.value().id.value_or(QString());
            // The first batch at the selected location wins, and with no match the zero batch
            // stays. A batch without a location matches only if the selected location has no id
            // either.
            for (const ProductVariationModel& b : product.variationLines.value_or(QList<ProductVariationModel>{})) {
                if (b.location.value_or(QString()) == here) {
                    from = b;
                    break;
                }
            }
            // Takes over just the id, stock, cost before tax, MRP and selling price; the other
            // fields keep their defaults, so no quantity comes along from the catalogue's batch.
            ProductVariationModel b;
            b.id = from.id;
            b.inStock = from.inStock;
            b.purchasePriceExc = from.purchasePriceExc;
            b.mrpInc = from.mrpInc;
            b.salePriceInc = from.salePriceInc;
            b.product = product.id;
            line.variations = QList<ProductVariationModel>{b};
        }
        // A plain product that already had batches arrives here with its line unchanged.
        cartItems.replace(index, std::move(line));
        isLoading.set(false);
        co_return;
    }

    if (!staticProduct) {
        snackbarV2(AlertType::error, QStringLiteral("Please select a product and batch"));
        isLoading.set(false);
        co_return;
    }
    // A figure that is no number (a lone ".") is refused by name; an empty one reads 0.
    static const std::pair<PurchaseLineText, const char*> figures[] = {
        {PurchaseLineText::quantity, "Qty"},
        {PurchaseLineText::unitCostBeforeTax, "Unit Cost (Before Tax)"},
        {PurchaseLineText::unitCostIncTax, "Unit Cost (Inc Tax)"},
        {PurchaseLineText::unitMrp, "MRP"},
        {PurchaseLineText::unitPrice, "Unit Selling Price (inc.tax)"}};
    // Runs before the batch question, so the user is not asked to pick batches for a row that
    // would be refused anyway. The line total is not checked, as it is not among the typed figures
    // listed above.
    for (const auto& [key, title] : figures) {
        if (!readDecimalText(entryValue(key))) {
            snackbarV2(AlertType::error, QStringLiteral("Enter a valid ") + QLatin1String(title));
            isLoading.set(false);
            co_return;
        }
    }
    // Copied because the wait for the batch choice below can outlast the current selection in the
    // entry row.
    const ProductModel product = *staticProduct;
    QList<ProductVariationModel> batches;
    if (product.isVariable.value_or(false)) {
        const auto result = co_await askBatches(product, {}, true);
        if (!self) co_return;
        if (!result || result->isEmpty()) {
            snackbarV2(AlertType::error, QStringLiteral("Please Add Variations To Continue"));
            isLoading.set(false);
            co_return;
        }
        batches = *result;
    } else {
        // A product without variations gets one batch, made from the figures in the entry row.
        batches << entryRowBatch(product);
    }
    appendEntryLine(product, batches);
    isLoading.set(false);
    bump();
}

// ---- lookup ----

QCoro::Task<> AddPurchaseReturnController::scanBarcodeSku() {
    QPointer<AddPurchaseReturnController> self(this);
    Q_ASSERT(batchEntry.scanCode);
    // A debug build stops at the assertion; a release build without a scanner simply returns.
    if (!batchEntry.scanCode) co_return;
    const QString code = co_await batchEntry.scanCode();
    // An empty code and "-1" both count as no scan, so neither starts a search.
    if (!self || code.isEmpty() || code == "-1") co_return;
    co_await searchProductWithSku(code);
}

// Returns true only if a line was really added. Of several matches the first is used, and the
// entry row is overwritten by it.
QCoro::Task<bool> AddPurchaseReturnController::searchProductWithSku(QString code) {
    QPointer<AddPurchaseReturnController> self(this);
    const auto found = co_await productsWithSku(code);
    if (!self) co_return false;
    if (!found) {
        // The page shows the whole list again rather than an empty one.
        auto again = productSearch.searchProductsHandler();
        Q_UNUSED(again);
        co_return false;
    }
    // The found product becomes a line the way "Add" makes one; only a line added is told as added.
    const int before = cartItems.size();
    selectProductHandler(found->first());
    co_await confirmAddProductHandler(true, -1);
    if (!self) co_return false;
    // The confirm returns nothing, so the count decides: 3 lines before and 4 after is an add,
    // while 3 and 3 means it was refused or cancelled.
    const bool added = cartItems.size() > before;
    if (added) snackbarV2(AlertType::success, QStringLiteral("Item has been added"));
    co_return added;
}

bool AddPurchaseReturnController::isMrpDisabled() const {
    // Without a session, or with the setting unset, MRP counts as enabled.
    const SessionState* s = SessionState::current();
    return s && s->settingsModel.value().isMrpDisabled.value_or(false);
}

// ---- totals ----

double AddPurchaseReturnController::grandTotal() const {
    // Discount comes off and freight goes on after the lines are summed: lines of 500 with a
    // discount of 20 and freight of 5 give 485.
    return lineSums().total - totalDiscount() + totalFreightCharges();
}

double AddPurchaseReturnController::totalTax() const {
    return lineSums().tax;
}

double AddPurchaseReturnController::qtyTotal() const {
    return sumOf(PurchaseLineText::quantity);
}

// ---- saving ----

void AddPurchaseReturnController::saveButtonHandler() {
    // The supplier's id counts, not the text in the field: a typed name with no supplier chosen is
    // refused.
    if (!selectedSupplier.value().id || selectedSupplier.value().id->isEmpty()) {
        snackbarV2(AlertType::error, QStringLiteral("Please select a supplier first"));
        return;
    }
    auto save = saveSaleHandler();
    Q_UNUSED(save);
}

// Builds the document to send without changing the form. The first check that fails ends the
// build, puts its message in error if that is given, and returns nullopt, so a half-built return
// never gets out.
std::optional<PurchaseModel> AddPurchaseReturnController::buildReturn(QString* error) const {
    auto refuse = [error](const QString& message) {
        if (error) *error = message;
        return std::optional<PurchaseModel>();
    };
    if (const auto refusal = invalidFieldRefusal(
            {{"Discount Amount", &discountController}, {"Freight Charges", &freightChargesController}}))
        return refuse(*refusal);
    const QString gst = gstType.value();
    const bool taxed = isTaxedPurchaseTreatment(gst);
    const QString location = sentLocation();
    // Collects the sent lines and their sums while the loop runs; the tax block and the header
    // totals below are taken from it, so they must come after the last line is added.
    PurchaseSentLines sent;
    static const QList<std::pair<PurchaseLineText, QString>> lineFields{
        {PurchaseLineText::quantity, "Qty"},
        {PurchaseLineText::unitCostBeforeTax, "Unit Cost (Before Tax)"},
        {PurchaseLineText::unitMrp, "MRP"},
        {PurchaseLineText::unitPrice, "Unit Selling Price (inc.tax)"}};
    for (int i = 0; i < cartItems.size(); ++i) {
        const purchase_model::ItemLine& formLine = cartItems.at(i);
        const ProductModel product = formLine.product ? *formLine.product : ProductModel{};
        const QString sku = product.sku.value_or(QString());
        if (const auto title = invalidLineFigure(i, lineFields))
            return refuse(QStringLiteral("Enter a valid %1 for SKU: %2:").arg(*title, sku));
        // Priced as the screen prices it; the quantity is used as typed: a return of 0 or less is the
        // user's to send.
        const LinePrice priced = linePrice(false, i).value_or(LinePrice{});
        const double q = priced.quantity;
        const double c = priced.cost;
        const double m = readDecimalText(lineValue(PurchaseLineText::unitMrp, i)).value_or(0.0);
        const double p = readDecimalText(lineValue(PurchaseLineText::unitPrice, i)).value_or(0.0);
        const double r = priced.ratePercent;
        const double u = priced.unitTax;
        const QList<ProductVariationModel> own = formLine.variations.value_or(QList<ProductVariationModel>{});
        QList<ProductVariationModel> batches;
        // For a variable product the batches carry the quantities, and their sum must equal the
        // line's. Comparing in units of four decimals keeps floating-point noise out: 0.1 + 0.2
        // agrees with 0.3.
        if (product.isVariable.value_or(false)) {
            double sum = 0.0;
            batches = sentBatchWiseBatches(own, location, c, u, &sum);
            if (money::toUnits(sum, 4) != money::toUnits(q, 4)) return refuse(batchQuantityRefusal(sku));
        } else {
            // A batch list that is present but empty is refused, while a line that never had a
            // list passes and is sent with no batch id.
            if (formLine.variations && own.isEmpty())
                return refuse(QStringLiteral("Please select a batch for SKU: ") + sku + ":");
            batches << sentSingleBatch(own.isEmpty() ? std::nullopt : own.first().id, product, location, q, c, u, m,
                                       keptSellingPrice(product, p));
        }
        if (const auto refusal = foreignBatchRefusal(product, batches)) return refuse(*refusal);
        sent.add(product, batches, q, c, m, p, r, gst);
    }

    const sale_model::TaxData block = sent.taxBlock(gst, taxed, grandTotal());

    // Reads the same day-month-year pattern the form writes into the field. A day that does not
    // exist, such as 31 February, gives an invalid date and is refused.
    const QDate day = QDate::fromString(dateController.text.value(), "dd-MM-yyyy");
    if (!day.isValid()) return refuse(QStringLiteral("Enter a valid Date"));

    PurchaseModel doc;
    fillSentReturnHeader(doc, location, day, currentDateTime);
    doc.taxableValue = sent.taxable;
    doc.taxValue = sent.tax;
    doc.gstType = gst;
    doc.discount = totalDiscount();
    doc.freightCharges = totalFreightCharges();
    // Summed from the lines as sent, not from grandTotal(): taxable 1000, tax 180, freight 50 and
    // discount 80 give 1150.
    doc.finalTotal = sent.taxable + sent.tax + totalFreightCharges() - totalDiscount();
    doc.dueAmount = 0.0;
    doc.roundOffAmount = 0.0;
    doc.itemLines = sent.lines;
    // A return goes out with an empty payment list and nothing due.
    doc.paymentLines = QList<TransactionModel>{};
    doc.projectLines = {};
    // Tied to the purchase it returns; an edit keeps the tie it had.
    doc.ogPurchaseId = isEdit.value() ? purchaseData.ogPurchaseId : purchaseData.id;
    doc.voucherSeries = voucherSeries.value();
    doc.taxData = block;
    return doc;
}

QCoro::Task<> AddPurchaseReturnController::saveSaleHandler() {
    // This guard is a local of the coroutine, so it holds through the waits and is released on
    // each way out, including a refused form.
    const SaveInFlight saving(this, m_saveRunning);
    if (!saving) co_return;  // this form's save is on its way
    QPointer<AddPurchaseReturnController> self(this);
    const std::optional<PurchaseModel> doc = checkedSaveBody([this](QString* error) { return buildReturn(error); });
    // A refused form sends nothing and stays open for correction.
    if (!doc) co_return;
    // Kept in a local because the form may be gone when the answer arrives, and the message at the
    // end still needs it.
    const bool editing = isEdit.value();
    // Has to be created before the wait, since it compares the page shown afterwards with the one
    // shown now.
    const PageWatch page;  // the form closes only while it (or its confirm sheet) is still the one shown
    const bool ok = editing ? co_await PurchaseServices::editPurchaseReturn(*doc)
                            : co_await PurchaseServices::postPurchaseReturn(*doc);
    reloadInventory();
    if (self) isLoading.set(false);
    // After a failed save the form stays open with its entries, so the user can try again.
    if (ok) {
        // Whatever layout saved it, the form goes: a second confirm must not send the return again.
        if (self && page.stillShown()) {
            // closeTop runs before closeForm, and either may be unset.
            if (closeTop) closeTop();
            if (closeForm) closeForm();
        }
        // Shown even when the user has already left the page, so a save that finished in the
        // background is still reported.
        snackbarV2(AlertType::success, editing ? QStringLiteral("Purchase Return Updated successfully")
                                               : QStringLiteral("Purchase Return added successfully"));
    }
}

}  // namespace kemora
