/*
 * Runs the expense purchase return form, from loading a stored document to sending the finished
 * return. onInit reads the route arguments and loadDocument copies the stored header and lines
 * into the editable fields. A new product goes through one entry row: batchFor settles its batch,
 * addProductHandler fills the row and confirmAddProductHandler turns the row into a cart line.
 * Saving passes from saveButtonHandler, through the project split when that hook is set, to
 * saveSaleHandler, which sends nothing unless buildReturn accepts the whole form. Several steps
 * wait for a dialog or a reply and then check a QPointer, since the controller may be gone by
 * then.
 */
#include "app/modules/purchases/add_expense_purchase_return/controllers/add_expense_purchase_return_controller.h"

#include "app/data/api/services/expense_purchase_services.h"
#include "app/helpers/barcode_scan_source.h"
#include "app/helpers/form_helper.h"
#include "app/helpers/tax_helpers.h"
#include "app/modules/purchases/kit/controllers/purchase_sent_lines.h"
#include "app/platform/save_in_flight.h"
#include "app/platform/toasts.h"
#include "app/platform/ui/page_watch.h"
#include "app/session/session_state.h"

#include <QPointer>

namespace kemora {

namespace {

// onInit drops this text when it leads the arguments. If it differed from what the caller puts
// there, the string would be read as the edit flag and the flag as the document.
const QString kExpenseReturnRoute = QStringLiteral("/add-expense-purchase-return");

// The caption of a line in messages: its product's name, else its SKU, else its place.
QString expenseReturnLineCaption(const purchase_model::ItemLine& line, int index) {
    // An empty name or SKU counts as missing, so the caption falls through to the next choice.
    if (line.product) {
        if (const QString name = line.product->name.value_or(QString()); !name.isEmpty()) return name;
        if (const QString sku = line.product->sku.value_or(QString()); !sku.isEmpty()) return sku;
    }
    return QStringLiteral("line %1").arg(index + 1);
}

// An id that is present but empty counts as no id. buildReturn holds the supplier, each product
// and each batch to this.
bool expenseReturnHasId(const std::optional<QString>& id) {
    return id && !id->isEmpty();
}

}  // namespace

// The opening time is taken once, so the date first shown and the time given to
// fillSentReturnHeader come from the same moment, even if the form stays open past midnight.
AddExpensePurchaseReturnController::AddExpensePurchaseReturnController(QObject* parent)
    : PurchaseLineForm(parent), openedAt(QDateTime::currentDateTime()) {
    if (const SessionState* s = SessionState::current()) decimals = s->decimal.value();
}

QStringList AddExpensePurchaseReturnController::getPermissions(bool isEdit) {
    return isEdit ? QStringList{"Edit Expense Purchase Return"} : QStringList{"Add Expense Purchase Return"};
}

// Every figure in a text is written with two places.
QString AddExpensePurchaseReturnController::clean(double value) const {
    // Used for the discount and freight texts: 12.5 becomes "12.50", whatever decimals holds. The
    // 'f' format keeps large amounts out of exponent notation.
    return QString::number(value, 'f', 2);
}

void AddExpensePurchaseReturnController::onInit() {
    const SessionState* s = SessionState::current();
    if (s) selectedLocation.set(s->selectedLocation.value());
    // Today is the default, which loadDocument replaces only for an edit. The pattern has to stay
    // the same as the one buildReturn parses with.
    dateController.setText(openedAt.toString("dd-MM-yyyy"));

    // [flag, document] from the lists, [route, flag, document] from the detail: both open the same.
    QVariantList list = routeArguments().toList();
    // After this, [route, true, document] has become [true, document], so place 0 is the flag and
    // place 1 the document in both forms.
    if (!list.isEmpty() && list.first().typeId() == QMetaType::QString &&
        list.first().toString() == kExpenseReturnRoute)
        list.removeFirst();
    // Without both a flag and a document the form starts blank, and isEdit keeps its initial
    // value.
    if (list.size() < 2) {
        purchaseData = PurchaseModel{};
        purchaseData.isPurchaseReturn = false;
        purchaseData.isPaid = false;
        purchaseData.paymentLines = QList<TransactionModel>{};
        bump();
        return;
    }
    // The flag has to be set before loadDocument, which reads it to decide which date to show.
    isEdit.set(list.value(0).toBool());
    purchaseData = purchaseFromArgument(list.value(1));
    loadDocument();
}

// Addresses the line fields with an index counted from 0, so the cart has to be empty when this
// runs.
void AddExpensePurchaseReturnController::loadDocument() {
    const PurchaseModel& p = purchaseData;
    // A return made today; only an edited one keeps its own date.
    if (isEdit.value() && p.purchaseDate) dateController.setText(p.purchaseDate->toLocalTime().toString("dd-MM-yyyy"));
    // A document without a supplier leaves the field empty, and saving is refused until one is
    // chosen.
    if (p.supplier) {
        selectedSupplier.set(*p.supplier);
        supplierController.setText(p.supplier->name.value_or(QString()));
    }
    discountController.setText(clean(p.discount.value_or(0.0)));
    freightChargesController.setText(clean(p.freightCharges.value_or(0.0)));
    refNoController.setText(p.refNo.value_or(QString()));
    // Set before the loop below, because the tax of each line is worked out from it.
    gstType.set(p.gstType.value_or(QString()));
    projectLines.assign(p.projectLines);
    // Every stored line comes in as it was stored, without the entry row's checks: a line that
    // cannot be shown stays, and the save names it.
    int i = 0;
    for (const purchase_model::ItemLine& line : p.itemLines.value_or(QList<purchase_model::ItemLine>{})) {
        const QList<ProductVariationModel> batches = line.variations.value_or(QList<ProductVariationModel>{});
        // A line without a product goes in with an empty one. Having no id, it is what buildReturn
        // later refuses by its caption.
        const ProductModel product = line.product ? *line.product : ProductModel{};
        // A return keeps its quantity in the batch; a purchase on the line.
        const double q = line.qty ? *line.qty : (batches.isEmpty() ? 0.0 : batches.first().inStock.value_or(0.0));
        const double cost = line.unitPriceExcTax.value_or(0.0);
        const double tax = tax_helpers::getProductTaxAmountFromExcTax(product.taxScheme.get(), gstType.value(), cost);
        QList<ProductVariationModel> kept;
        // A line works with one batch, the first. With none stored the line still comes in, and
        // buildReturn asks for a batch.
        if (!batches.isEmpty()) kept << batches.first();
        addProductHandlerForEdit(product, kept, line.unitMrp.value_or(0.0), line.unitPrice.value_or(0.0), cost, q, tax);
        lineText(PurchaseLineText::quantity, i).setText(fractionText(q));
        subTotalAmountHandler(false, i);
        ++i;
    }
    bump();
}

// ---- lines ----

void AddExpensePurchaseReturnController::resetStaticProductLine() {
    // With both choices cleared, confirmAddProductHandler refuses until a product and batch are
    // picked again.
    staticProduct.reset();
    staticVariation.reset();
    for (PurchaseLineText t : kPurchaseLineTexts)
        entryText(t).setText(t == PurchaseLineText::sku || t == PurchaseLineText::productName ? QString()
                                                                                              : QStringLiteral("0"));
}

// Offers batches that have stock and lie at the selected location or at none. With location A
// selected, 5 in stock at A or without a location is offered, while 0 at A or 5 at B is not. With
// no location selected, only batches without one pass.
QList<ProductVariationModel> AddExpensePurchaseReturnController::batchesOffered(const ProductModel& product) const {
    const QString here = selectedLocation.value().id.value_or(QString());
    QList<ProductVariationModel> out;
    for (const ProductVariationModel& b : product.variationLines.value_or(QList<ProductVariationModel>{})) {
        if (!b.inStock || *b.inStock <= 0) continue;
        const QString at = b.location.value_or(QString());
        if (at.isEmpty() || at == here) out << b;
    }
    return out;
}

// Gives the batch to use, or nothing when the product has none or none was chosen; callers then
// stop. The product is taken by value because the coroutine may outlive the caller's own copy.
QCoro::Task<std::optional<ProductVariationModel>> AddExpensePurchaseReturnController::batchFor(ProductModel product) {
    const QList<ProductVariationModel> all = product.variationLines.value_or(QList<ProductVariationModel>{});
    if (all.isEmpty()) {
        snackbarV2(AlertType::error, QStringLiteral("This product is not available for sale"));
        co_return std::nullopt;
    }
    // The only batch of a plain product is taken without asking and does not pass through
    // batchesOffered. A variable product is asked about even when it has one batch.
    if (!product.isVariable.value_or(false) && all.size() == 1) co_return all.first();
    Q_ASSERT(chooseBatch);
    if (!chooseBatch) co_return std::nullopt;
    co_return co_await chooseBatch(product, batchesOffered(product));
}

// In mobile mode the filled entry row becomes a line at once; otherwise it waits for the user to
// adjust and confirm it.
QCoro::Task<> AddExpensePurchaseReturnController::selectProductHandler(ProductModel product, bool isMobileMode) {
    QPointer<AddExpensePurchaseReturnController> self(this);
    const auto batch = co_await batchFor(product);
    if (!self || !batch) co_return;
    addProductHandler(product, *batch);
    if (isMobileMode) confirmAddProductHandler();
}

// Only fills the entry row, with a quantity of 1; the cart is unchanged until
// confirmAddProductHandler.
void AddExpensePurchaseReturnController::addProductHandler(const ProductModel& product,
                                                           const ProductVariationModel& batch) {
    fillEntryRow(product, batch, QStringLiteral("1"));
    bump();
}

// Refuses only when no product or batch is chosen. A figure that cannot be read becomes 0 here.
bool AddExpensePurchaseReturnController::confirmAddProductHandler() {
    if (!staticProduct || !staticVariation) {
        snackbarV2(AlertType::error, QStringLiteral("Please select a product and batch"));
        return false;
    }
    const ProductModel product = *staticProduct;
    ProductVariationModel b;
    b.id = staticVariation->id;
    // In a return line's batch, inStock carries the quantity returned, not the stock held: typing
    // 3 stores 3. loadDocument reads it back from there when the line has no quantity of its own.
    b.inStock = readDecimalText(entryValue(PurchaseLineText::quantity)).value_or(0.0);
    b.purchasePriceExc = readDecimalText(entryValue(PurchaseLineText::unitCostBeforeTax)).value_or(0.0);
    b.mrpInc = readDecimalText(entryValue(PurchaseLineText::unitMrp)).value_or(0.0);
    b.salePriceInc = keptSellingPrice(product, readDecimalText(entryValue(PurchaseLineText::unitPrice)).value_or(0.0));
    b.product = product.id;
    appendEntryLine(product, {b});
    bump();
    return true;
}

QCoro::Task<> AddExpensePurchaseReturnController::addProductHandlerMobile(ProductModel product) {
    co_await selectProductHandler(std::move(product), true);
}

QCoro::Task<> AddExpensePurchaseReturnController::editLineProduct(ProductModel product, int index) {
    QPointer<AddExpensePurchaseReturnController> self(this);
    if (index < 0 || index >= cartItems.size()) co_return;
    const auto& had = cartItems.at(index).product;
    // Choosing the line's own product again changes nothing, so its batch is kept.
    if (had && had->id == product.id) co_return;
    // The former product's batch is no batch of this one: it goes, and the new one's is asked for.
    editProduct(product, index);
    const auto batch = co_await batchFor(product);
    // Lines may have been removed during the wait, so the index is checked again and the line read
    // afresh.
    if (!self || index >= cartItems.size() || !batch) co_return;
    const purchase_model::ItemLine now = cartItems.at(index);
    if (!now.product || now.product->id != product.id) co_return;  // replaced again meanwhile
    purchase_model::ItemLine line = now;
    // The id and product are enough: buildReturn takes the figures from the line's cells and only
    // the id from this batch.
    ProductVariationModel b;
    b.id = batch->id;
    b.product = product.id;
    line.variations = QList<ProductVariationModel>{b};
    cartItems.replace(index, std::move(line));
    lineText(PurchaseLineText::sku, index).setText(product.sku.value_or(QString()));
}

void AddExpensePurchaseReturnController::removeProduct(int index) {
    if (index < 0 || index >= cartItems.size()) return;
    // productDependencies and cartItems run in parallel by index, so both lose the same place.
    // Dropping one alone would pair later lines with another line's fields.
    productDependencies.removeAt(index);
    cartItems.removeAt(index);
    bump();
}

void AddExpensePurchaseReturnController::increment(int index) {
    incrementReturnLine(index);
}

void AddExpensePurchaseReturnController::decrement(int index) {
    // Removal is handed to removeProduct, so both lists shrink together there too.
    decrementReturnLine(index, [this](int line) { removeProduct(line); });
}

int AddExpensePurchaseReturnController::lineOfProduct(const QString& productId) const {
    // Without this check an empty id would match the first line whose product has no id.
    if (productId.isEmpty()) return -1;
    for (int i = 0; i < cartItems.size(); ++i)
        if (cartItems.at(i).product && cartItems.at(i).product->id.value_or(QString()) == productId) return i;
    return -1;
}

// ---- look-up ----

QCoro::Task<> AddExpensePurchaseReturnController::scanBarcodeSku() {
    QPointer<AddExpensePurchaseReturnController> self(this);
    Q_ASSERT(scanCode);
    if (!scanCode) co_return;
    const std::optional<QString> code = scannedCode(co_await scanCode());
    if (!self || !code) co_return;
    co_await searchProductWithSku(*code);
}

// True only when a line was really added; no match or no batch chosen gives false.
QCoro::Task<bool> AddExpensePurchaseReturnController::searchProductWithSku(QString code) {
    QPointer<AddExpensePurchaseReturnController> self(this);
    const auto found = co_await productsWithSku(code);
    if (!self || !found) co_return false;
    if (found->size() > 1)
        snackbarV2(AlertType::error, QStringLiteral("Contact Support, Multiple Products Found For ") + code);
    // The product becomes a line as "Add" makes it; only a line made is told as added.
    const int before = cartItems.size();
    co_await addProductHandlerMobile(found->first());
    // The add step returns nothing, so the count tells the outcome: 2 lines before and 3 after
    // means added, 2 and 2 means not.
    if (!self || cartItems.size() <= before) co_return false;
    snackbarV2(AlertType::success, QStringLiteral("Item has been added"));
    co_return true;
}

// ---- totals ----

double AddExpensePurchaseReturnController::totalTax() const {
    return lineSums().tax;
}

double AddExpensePurchaseReturnController::grandTotal() const {
    // Lines of 1000 with a discount of 50 and freight of 20 give 970.
    return lineSums().total - totalDiscount() + totalFreightCharges();
}

double AddExpensePurchaseReturnController::qtyTotal() const {
    return sumOf(PurchaseLineText::quantity);
}

// ---- saving ----

QCoro::Task<> AddExpensePurchaseReturnController::saveButtonHandler() {
    QPointer<AddExpensePurchaseReturnController> self(this);
    // Checked before the split opens, so nobody fills it in for a return that would be refused.
    // buildReturn checks again for saves that do not start here.
    if (!expenseReturnHasId(selectedSupplier.value().id)) {
        snackbarV2(AlertType::error, QStringLiteral("Please select a supplier first"));
        co_return;
    }
    if (isSaving.value()) {
        snackbarV2(AlertType::error, QStringLiteral("Please wait while loading"));
        co_return;
    }
    // Without the hook the return is saved with the project lines it already has.
    if (!openProjectSplit) {
        co_await projectWiseSaveButtonHandler();
        co_return;
    }
    const auto saved = co_await openProjectSplit(projectLines.value(), grandTotal());
    // Cancelled: nothing is saved and the form stays as it was.
    if (!self || !saved) co_return;
    // Has to come before the save, since buildReturn sends what projectLines holds.
    projectLines.assign(*saved);
    co_await projectWiseSaveButtonHandler();
}

QCoro::Task<> AddExpensePurchaseReturnController::projectWiseSaveButtonHandler() {
    co_await saveSaleHandler();
}

// Checks the form and builds the document without sending or changing anything. The first failed
// check ends it, with its message in error when that is given.
std::optional<PurchaseModel> AddExpensePurchaseReturnController::buildReturn(QString* error) const {
    auto refuse = [error](const QString& message) {
        if (error) *error = message;
        return std::optional<PurchaseModel>();
    };
    if (!expenseReturnHasId(selectedSupplier.value().id))
        return refuse(QStringLiteral("Please select a supplier first"));
    if (cartItems.isEmpty()) return refuse(QStringLiteral("Can't continue with empty cart"));
    if (const auto refusal = invalidFieldRefusal(
            {{"Discount Amount", &discountController}, {"Freight Charges", &freightChargesController}}))
        return refuse(*refusal);
    // A day that does not exist, such as 31-02, gives an invalid date and is refused.
    const QDate day = QDate::fromString(dateController.text.value().trimmed(), "dd-MM-yyyy");
    if (!day.isValid()) return refuse(QStringLiteral("Enter a valid Date"));
    const QString location = sentLocation();
    static const QList<std::pair<PurchaseLineText, QString>> figures{
        {PurchaseLineText::quantity, "Qty"},
        {PurchaseLineText::unitCostBeforeTax, "Unit Cost (Before Tax)"},
        {PurchaseLineText::unitMrp, "MRP"},
        {PurchaseLineText::unitPrice, "Unit Selling Price(Inc Tax)"},
        {PurchaseLineText::itemTax, "Tax"}};
    QList<purchase_model::ItemLine> sent;
    // The tax block, gathered as the purchase gathers its own: what a print's tax rows read.
    PurchaseSentLines taxes;
    for (int i = 0; i < cartItems.size(); ++i) {
        const purchase_model::ItemLine& line = cartItems.at(i);
        const QString caption = expenseReturnLineCaption(line, i);
        // A stored line that could not be shown is never sent as if it were whole.
        if (!line.product || !expenseReturnHasId(line.product->id))
            return refuse(
                QStringLiteral("The item of %1 could not be loaded: choose its product or remove it").arg(caption));
        const QList<ProductVariationModel> own = line.variations.value_or(QList<ProductVariationModel>{});
        if (own.isEmpty() || !expenseReturnHasId(own.first().id))
            return refuse(QStringLiteral("Please select a batch for ") + caption);
        if (const auto title = invalidLineFigure(i, figures))
            return refuse(QStringLiteral("Enter a valid %1 for %2").arg(*title, caption));
        const double q = readDecimalText(lineValue(PurchaseLineText::quantity, i)).value_or(0.0);
        // The tax of one unit divides by the quantity.
        if (q == 0) return refuse(QStringLiteral("Enter a quantity for ") + caption);
        // Priced as the screen prices it, never from a cell a key may have left behind.
        const LinePrice priced = linePrice(false, i).value_or(LinePrice{});
        const double c = priced.cost;
        const double t = priced.unitTax;
        const double m = readDecimalText(lineValue(PurchaseLineText::unitMrp, i)).value_or(0.0);
        const double u = readDecimalText(lineValue(PurchaseLineText::unitPrice, i)).value_or(0.0);
        const ProductModel& product = *line.product;
        ProductVariationModel batch =
            sentSingleBatch(own.first().id, product, location, q, c, t, m, keptSellingPrice(product, u));
        batch.priceGroupLines = QList<product_variation_model::PriceGroupLines>{};
        const purchase_model::ItemLine out = sentItemLine(product, QList<ProductVariationModel>{batch}, q, c, t, m, u);
        sent << out;
        taxes.add(product, out.variations.value_or(QList<ProductVariationModel>{}), q, c, m, u, priced.ratePercent,
                  gstType.value());
    }

    PurchaseModel doc;
    // The header goes in first, so the figures assigned below stand over anything it sets in the
    // same fields.
    fillSentReturnHeader(doc, location, day, openedAt);
    // Worked out once, so the tax block and the final total carry the same amount.
    const double grand = grandTotal();
    const double tax = totalTax();
    doc.taxableValue = taxableValue();
    doc.freightCharges = totalFreightCharges();
    doc.taxValue = tax;
    doc.gstType = gstType.value();
    doc.taxData = taxes.taxBlock(gstType.value(), isTaxedPurchaseTreatment(gstType.value()), grand);
    doc.discount = totalDiscount();
    doc.finalTotal = grand;
    doc.dueAmount = 0.0;
    doc.roundOffAmount = 0.0;
    doc.itemLines = sent;
    doc.paymentLines = QList<TransactionModel>{};
    doc.projectLines = projectLines.value();
    // Tied to the purchase it returns; an edit keeps the tie it had.
    doc.ogPurchaseId = isEdit.value() ? purchaseData.ogPurchaseId : purchaseData.id;
    return doc;
}

QCoro::Task<> AddExpensePurchaseReturnController::saveSaleHandler() {
    QPointer<AddExpensePurchaseReturnController> self(this);
    // A save is on its way: a second press does nothing (its answer, a refusal too, is told once).
    const SaveInFlight saving(this, isSaving);
    // The guard lives until the coroutine ends, so it spans both the checks and the request.
    if (!saving) co_return;
    QString error;
    const std::optional<PurchaseModel> doc = buildReturn(&error);
    if (!doc) {
        snackbarV2(AlertType::error, error);
        co_return;
    }
    // Copied before the wait, because the closing message needs it even if the controller is gone
    // by then.
    const bool editing = isEdit.value();
    const PageWatch page;  // the form closes only while it is still the one shown
    const bool ok = editing ? co_await ExpensePurchaseServices::editPurchaseReturn(*doc)
                            : co_await ExpensePurchaseServices::postPurchaseReturn(*doc);
    // On failure the form stays open with its contents, ready for another try.
    if (!ok) co_return;
    reloadInventory();
    // Closing needs the controller alive, its page still shown and the hook set. The success
    // message below depends on none of these, so it is told even after the user has left.
    if (self && page.stillShown() && closeForm) closeForm();
    snackbarV2(AlertType::success, editing ? QStringLiteral("Purchase Return Updated successfully")
                                           : QStringLiteral("Purchase Return added successfully"));
}

}  // namespace kemora
