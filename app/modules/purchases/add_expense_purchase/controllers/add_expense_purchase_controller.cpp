/*
 * Runs the expense purchase form from opening to save. onInit() fills it from the session and the
 * route arguments; a product then passes through the entry row and becomes a line in cartItems.
 * The text fields of a line sit at the same index in productDependencies, so both lists must
 * change together. Totals are computed when asked for, and the payment methods measure new entries
 * against them. buildPurchase() turns the form into the document that saveSaleHandler() sends, or
 * into a refusal text.
 */
#include "app/modules/purchases/add_expense_purchase/controllers/add_expense_purchase_controller.h"

#include "app/data/api/services/expense_purchase_services.h"
#include "app/data/api/services/product_services.h"
#include "app/data/models/money.h"
#include "app/helpers/barcode_scan_source.h"
#include "app/helpers/form_helper.h"
#include "app/helpers/shared_pref.h"
#include "app/modules/accounts/kit/controllers/accounts_controller.h"
#include "app/modules/purchases/kit/controllers/purchase_payment_lines.h"
#include "app/modules/purchases/kit/controllers/purchase_sent_lines.h"
#include "app/platform/toasts.h"
#include "app/platform/ui/page_watch.h"
#include "app/session/session_state.h"

#include <QPointer>
#include <algorithm>
#include <cmath>

namespace kemora {

namespace {

const QString kExpensePurchaseRoute = QStringLiteral("/add-expense-purchase");

// The plain decimal form that always carries a fraction: 4.0, 3.5.
QString expenseFractionText(double v) {
    // Fifteen significant digits hide binary noise: 0.1 + 0.2 prints as 0.3. A value such as 1e+15
    // comes out with an exponent and therefore gets no ".0" below.
    QString t = QString::number(v, 'g', 15);
    if (!t.contains('.') && !t.contains('e')) t += QStringLiteral(".0");
    return t;
}

}  // namespace

// The moment is taken once: onInit() writes its day into the date field, and buildPurchase()
// passes the same moment to fillSentHeader().
AddExpensePurchaseController::AddExpensePurchaseController(QObject* parent)
    : PurchaseLineForm(parent), currentDateTime(QDateTime::currentDateTime()) {
    // The number of decimals serves the shown amounts and, in buildPurchase(), the overpayment
    // check and the amount due. Without a session it keeps its default.
    if (const SessionState* s = SessionState::current()) decimalPoints = s->decimal.value();
    paymentAmountController.setText("0");
}

QStringList AddExpensePurchaseController::getPermissions(bool isEdit) {
    return isEdit ? QStringList{"Edit Expense Purchase"} : QStringList{"Add Expense Purchase"};
}

// Fixed notation with decimalPoints digits: with 2 of them, 12.5 becomes "12.50" and 3 becomes
// "3.00".
QString AddExpensePurchaseController::clean(double value) const {
    return QString::number(value, 'f', decimalPoints);
}

QString AddExpensePurchaseController::amountText(double value) const {
    return QString::number(value, 'f', decimalPoints);
}

void AddExpensePurchaseController::onInit() {
    dateController.setText(currentDateTime.toString("dd-MM-yyyy"));
    defaultPaymentAccount.set(SharedPref::readString("defaultPaymentAccount").value_or(QString()));
    defaultBankAccount.set(SharedPref::readString("defaultBankAccount").value_or(QString()));
    // The payment step shows each account's balance as it stands now, not as at sign-in.
    AccountsController::reloadPaymentAccounts();
    const SessionState* s = SessionState::current();
    if (s) selectedLocation.set(s->selectedLocation.value());

    const QVariant arguments = routeArguments();
    // Starts from a blank document whose payment list is empty rather than absent; an edit
    // replaces the whole of it with the passed purchase.
    purchaseData = PurchaseModel{};
    purchaseData.isPurchaseReturn = false;
    purchaseData.isPaid = false;
    purchaseData.paymentLines = QList<TransactionModel>{};
    if (verifyArgumentsHandler(kExpensePurchaseRoute, arguments)) {
        // The arguments are read by position: 1 tells whether this is an edit, 2 holds the
        // purchase to edit and 3 the closing action. value() gives an invalid QVariant for a
        // missing position, so a shorter list reads as a new form.
        const QVariantList list = arguments.toList();
        if (list.value(1).toBool()) {
            isEdit.set(true);
            purchaseData = purchaseFromArgument(list.value(2));
            loadPurchase();
        } else {
            // Only a new form takes the tax-first setting; an edit gets the gstType of its own
            // purchase in loadPurchase().
            const SettingsModel settings = s ? s->settingsModel.value() : SettingsModel{};
            if (settings.tax && settings.tax->isTaxFirst.value_or(false)) gstType.set(QStringLiteral("LGST"));
        }
        if (RouteCallback action = closingAction(list.value(3))) closeCallback = action;
    }
    bump();
}

// Copies purchaseData into the fields, so it must be set before the call. Absent amounts become
// zero and absent texts empty, while an absent date leaves the day that onInit() has already
// written.
void AddExpensePurchaseController::loadPurchase() {
    const PurchaseModel& p = purchaseData;
    if (p.supplier) {
        selectedSupplier.set(*p.supplier);
        supplierController.setText(p.supplier->name.value_or(QString()));
    }
    paymentLines.assign(p.paymentLines.value_or(QList<TransactionModel>{}));
    discountController.setText(clean(p.discount.value_or(0.0)));
    freightChargesController.setText(clean(p.freightCharges.value_or(0.0)));
    // A moment held in UTC can fall on another local day: 20:00 on the 5th is 01:30 on the 6th at
    // UTC+5:30, and the field must show the 6th.
    if (p.purchaseDate) dateController.setText(p.purchaseDate->toLocalTime().toString("dd-MM-yyyy"));
    refNoController.setText(p.refNo.value_or(QString()));
    gstType.set(p.gstType.value_or(QString()));
    projectLines.assign(p.projectLines);
    loadItemLines(p);
}

// Runs the action the route passed as its fourth argument, if there was one.
void AddExpensePurchaseController::onClose() {
    if (closeCallback) closeCallback();
}

// ---- lines ----

void AddExpensePurchaseController::productDependencyRemoveHandler(int index) {
    // removeAt() needs a valid index. removeProduct() checks it against cartItems, which is enough
    // as long as both lists have the same length.
    productDependencies.removeAt(index);
}

// Empties the entry row. The figures go back to "0" rather than to blank text, so they still read
// as numbers.
void AddExpensePurchaseController::resetStaticProductLine() {
    staticProduct.reset();
    staticVariation.reset();
    for (PurchaseLineText t : {PurchaseLineText::sku, PurchaseLineText::productName}) entryText(t).setText(QString());
    for (PurchaseLineText t :
         {PurchaseLineText::quantity, PurchaseLineText::unitCostBeforeTax, PurchaseLineText::unitCostIncTax,
          PurchaseLineText::lineTotal, PurchaseLineText::unitMrp, PurchaseLineText::unitPrice,
          PurchaseLineText::unitPriceIncTax, PurchaseLineText::itemTax})
        entryText(t).setText("0");
}

// Fills the entry row with the product and its first batch; no line exists yet after this. False
// means the product has no variation lines and the row was left as it was, and callers stop on it.
bool AddExpensePurchaseController::selectProductHandler(const ProductModel& product) {
    const QList<ProductVariationModel> lines = product.variationLines.value_or(QList<ProductVariationModel>{});
    if (lines.isEmpty()) {
        snackbarV2(AlertType::error, QStringLiteral("This product is not available for purchase"));
        return false;
    }
    addProductHandler(product, lines.first());
    return true;
}

void AddExpensePurchaseController::addProductHandler(const ProductModel& product,
                                                     const ProductVariationModel& variation) {
    fillEntryRow(product, variation, QStringLiteral("1"));
}

// Does two jobs. With isStaticLine the entry row becomes a new line and index is ignored, which is
// why searchProductWithSku() passes -1. Otherwise the line at index gets its variations rebuilt
// from its product. True comes back only when a line was added or rebuilt.
bool AddExpensePurchaseController::confirmAddProductHandler(bool isStaticLine, int index) {
    isLoading.set(true);
    bool added = false;
    if (isStaticLine) {
        if (!staticProduct) {
            snackbarV2(AlertType::error, QStringLiteral("Please select a product and batch"));
        } else if (staticProduct->isVariable.value_or(false)) {
            snackbarV2(AlertType::error, QStringLiteral("Variable Products Not Allowed"));
        } else if (!readDecimalText(entryValue(PurchaseLineText::quantity)) ||
                   !readDecimalText(entryValue(PurchaseLineText::unitCostBeforeTax))) {
            // Not a number: nothing is added (the field filter lets a lone point through).
        } else {
            // A copy, so the product stays whole should the entry row be reset while the line is
            // being built.
            const ProductModel product = *staticProduct;
            appendEntryLine(product, {entryRowBatch(product)});
            added = true;
        }
    } else if (index >= 0 && index < cartItems.size()) {
        // The line is changed as a copy and put back with replace(), so a refusal below leaves the
        // list untouched.
        ExpenseItemLine line = cartItems.at(index);
        if (!line.product) {
            snackbarV2(AlertType::error, QStringLiteral("Please Select Item Properly"));
        } else if (line.product->isVariable.value_or(false)) {
            snackbarV2(AlertType::error, QStringLiteral("Variable Products Not Allowed"));
        } else {
            const QList<ProductVariationModel> lines =
                line.product->variationLines.value_or(QList<ProductVariationModel>{});
            // The rebuilt variation carries just the first batch's id and the product's id. A
            // product without variation lines still gets one, with its own id left as constructed.
            ProductVariationModel v;
            if (!lines.isEmpty()) v.id = lines.first().id;
            v.product = line.product->id;
            line.variations = QList<ProductVariationModel>{v};
            cartItems.replace(index, std::move(line));
            added = true;
        }
    }
    isLoading.set(false);
    bump();
    return added;
}

void AddExpensePurchaseController::removeProduct(int index) {
    if (index < 0 || index >= cartItems.size()) return;
    // Fields first, then the record: a view redrawn on the list's notice finds its fields.
    productDependencyRemoveHandler(index);
    cartItems.removeAt(index);
    bump();
}

// Adds 1 to the quantity field and has the line recalculated: "2.5" becomes "3.5". Text that is
// not a number counts as 0 and becomes "1.0".
void AddExpensePurchaseController::increment(int index) {
    if (index < 0 || index >= cartItems.size()) return;
    const ExpenseItemLine& line = cartItems.at(index);
    // A variable product's quantity has to equal the sum of its batches, which buildPurchase()
    // checks; stepping the line alone would pull the two apart.
    if (line.product && line.product->isVariable.value_or(false)) {
        snackbarV2(AlertType::error, QStringLiteral("We can't do that"));
        return;
    }
    TextController& q = lineText(PurchaseLineText::quantity, index);
    q.setText(expenseFractionText(readDecimalText(q.text.value()).value_or(0.0) + 1));
    subTotalAmountHandler(false, index);
}

void AddExpensePurchaseController::decrement(int index) {
    if (index < 0 || index >= cartItems.size()) return;
    TextController& q = lineText(PurchaseLineText::quantity, index);
    const QString text = q.text.value().trimmed();
    // At one (or less, so a line can never reach zero through the stepper) the line goes.
    if (text == "1" || text == "1.0" || readDecimalText(text).value_or(0.0) <= 1) {
        removeProduct(index);
        return;
    }
    // Only quantities above 1 get here, so the result stays above zero: "1.5" becomes "0.5", and
    // the next press removes the line.
    q.setText(expenseFractionText(readDecimalText(text).value_or(0.0) - 1));
    subTotalAmountHandler(false, index);
}

QString AddExpensePurchaseController::excText(bool isStaticLine, int index) const {
    if (!isStaticLine && (index < 0 || index >= productDependencies.size())) return QString();
    const auto q = readDecimalText(rowValue(isStaticLine, index, PurchaseLineText::quantity));
    const auto c = readDecimalText(rowValue(isStaticLine, index, PurchaseLineText::unitCostBeforeTax));
    if (!q || !c) return QString();
    return QString::number(*q * *c, 'f', 2) + QStringLiteral(" exc");
}

// Gives the first line holding the product, or -1. A product without an id is treated as having an
// empty one.
int AddExpensePurchaseController::lineOfProduct(const QString& productId) const {
    for (int i = 0; i < cartItems.size(); ++i)
        if (cartItems.at(i).product && cartItems.at(i).product->id.value_or(QString()) == productId) return i;
    return -1;
}

// ---- search ----

QCoro::Task<> AddExpensePurchaseController::searchProductsHandler(QString categoryId, QString query) {
    // The controller may be gone when the answer arrives, so this is checked before a member is
    // touched. The counter below is shared with searchProductWithSku(): a search of either kind
    // makes a pending one of the other kind outdated.
    QPointer<AddExpensePurchaseController> self(this);
    const quint64 generation = ++m_searchGeneration;
    isLoading.set(true);
    // The "all" choice and an empty id both go out as an empty category.
    const QString category = categoryId.isEmpty() || categoryId == "all" ? QString() : categoryId;
    const auto found = co_await ProductServices::searchProducts(query, category);
    // An older search answering late never overwrites a newer one.
    if (!self || generation != m_searchGeneration) co_return;
    // A search that brought no result at all empties the list, just as one that found nothing.
    products.assign(found.value_or(QList<ProductModel>{}));
    isLoading.set(false);
}

// Turns a code straight into a line and tells whether that worked. Only the first match is used.
// False also covers a blank code, a newer search started meanwhile and a product that was refused;
// a blank code ends before the counter moves, so it does not disturb a pending search.
QCoro::Task<bool> AddExpensePurchaseController::searchProductWithSku(QString code) {
    QPointer<AddExpensePurchaseController> self(this);
    const QString sku = code.trimmed();
    if (sku.isEmpty()) co_return false;
    const quint64 generation = ++m_searchGeneration;
    isLoading.set(true);
    const auto found = co_await ProductServices::searchProducts(QString(), QString(), sku);
    if (!self || generation != m_searchGeneration) co_return false;
    isLoading.set(false);
    if (!found || found->isEmpty()) {
        snackbarV2(AlertType::error, QStringLiteral("Product Not Found"));
        co_return false;
    }
    // Found only counts when it became a line, as "Add" then "Confirm" make one.
    if (!selectProductHandler(found->first())) co_return false;
    if (!confirmAddProductHandler(true, -1)) co_return false;
    snackbarV2(AlertType::success, QStringLiteral("Item has been added"));
    co_return true;
}

QCoro::Task<> AddExpensePurchaseController::scanBarcodeSku() {
    QPointer<AddExpensePurchaseController> self(this);
    // The hook must be set before a scan. The assert stops a debug build without it, and in a
    // release build the check below ends the call quietly.
    Q_ASSERT(scanCode);
    if (!scanCode) co_return;
    const std::optional<QString> code = scannedCode(co_await scanCode());
    if (!self || !code) co_return;
    co_await searchProductWithSku(*code);
}

// Puts the panel back to its starting state and loads the products again. Nothing waits for the
// task: QCoro starts it at once and lets it run on after the Task object is gone.
void AddExpensePurchaseController::leaveSearchPanel() {
    searchController.clear();
    selectedCategoryId.set(QStringLiteral("all"));
    auto task = searchProductsHandler();
    Q_UNUSED(task);
}

void AddExpensePurchaseController::getConfirmBottomSheet(const ProductModel& product) {
    // The sheet opens only over a product that loaded: a refused one has nothing to confirm.
    if (!selectProductHandler(product)) return;
    Q_ASSERT(openConfirmSheet);
    if (openConfirmSheet) openConfirmSheet(this);
}

// ---- totals ----

double AddExpensePurchaseController::totalTax() const {
    return lineSums().tax;
}

double AddExpensePurchaseController::grandTotal() const {
    // The discount comes off the sum of the lines and freight goes on top: lines of 118 with a
    // discount of 10 and freight of 5 give 113.
    return lineSums().total - totalDiscount() + totalFreightCharges();
}

double AddExpensePurchaseController::totalPaid() const {
    return purchase_payments::sumOfAmounts(paymentLines);
}

double AddExpensePurchaseController::qtyTotal() const {
    return sumOf(PurchaseLineText::quantity);
}

// ---- payments ----

double AddExpensePurchaseController::balanceAmount() const {
    // Positive while something is still to be paid, negative once the payments pass the total.
    // Computed on each call, so it follows later changes to lines, discount and freight.
    return grandTotal() - totalPaid();
}

// Puts the cursor behind the last character, where typing goes on after fillBalance() has replaced
// the text.
void AddExpensePurchaseController::balanceAmountHandler() {
    paymentAmountController.cursorPosition.set(static_cast<int>(paymentAmountController.text.value().size()));
    bump();
}

void AddExpensePurchaseController::fillBalance() {
    const double balance = balanceAmount();
    // A balance of exactly 0 is not refused here: the field then reads "0.00", and
    // addPaymentLineV2() answers that the payments are full.
    if (balance < 0) {
        snackbarV2(AlertType::error, QStringLiteral("Payments are full"));
        paymentAmountController.setText("0");
        return;
    }
    paymentAmountController.setText(QString::number(balance, 'f', 2));
    balanceAmountHandler();
}

const RxList<AccountModel>& AddExpensePurchaseController::paymentAccounts() const {
    return purchase_payments::sessionPaymentAccounts();
}

// Starts a new pending payment for the account in place of the earlier one. It joins paymentLines
// only through addPaymentLine().
void AddExpensePurchaseController::choosePaymentAccount(const AccountModel& account) {
    paymentLine.set(
        purchase_payments::chosenAccountLine(account, QStringLiteral("expensePurchase"), selectedSupplier.value()));
    paymentLines.refresh();
    paymentAmountFocusNode.requestFocus();
}

// Carries the typed amount into the pending payment. Empty text or text that is not a number
// leaves the last amount in place.
void AddExpensePurchaseController::setPaymentAmountText(const QString& text) {
    if (text.isEmpty()) return;
    if (text == "0") {
        snackbarV2(AlertType::error, QStringLiteral("Enter amount first"));
        return;
    }
    const auto amount = readDecimalText(text);
    if (!amount) return;
    paymentLine.update([&](TransactionModel& t) { t.amount = *amount; });
}

// Moves the pending payment into the list once lineReady() accepts it, then clears it for the next
// one. On false nothing was added and the pending payment is still there to be completed.
bool AddExpensePurchaseController::addPaymentLine() {
    const TransactionModel line = paymentLine.value();
    if (!purchase_payments::lineReady(line)) return false;
    paymentLines.append(line);
    paymentLine.set(TransactionModel{});
    paymentAccountController.clear();
    bump();
    return true;
}

// Adds a payment directly from the amount field, passing by the amount of the pending line.
// Supplier, blank text, open balance, number and zero are checked in this order, and the first
// failure ends the call with nothing added.
void AddExpensePurchaseController::addPaymentLineV2(const QString& accountId, const QString& accountName) {
    const AccountModel supplier = selectedSupplier.value();
    if (!purchase_payments::supplierChosen(supplier)) return;
    const QString text = paymentAmountController.text.value().trimmed();
    if (text.isEmpty()) {
        snackbarV2(AlertType::error, QStringLiteral("Please enter amount first"));
        return;
    }
    // Written as a negated "greater than", so a balance that is not a number is refused as well.
    if (!(balanceAmount() > 0)) {
        snackbarV2(AlertType::error, QStringLiteral("Payments are full"));
        paymentAmountController.setText("0");
        return;
    }
    const auto amount = readDecimalText(text);
    if (!amount) {
        snackbarV2(AlertType::error, QStringLiteral("Enter a valid Amount Received"));
        return;
    }
    if (*amount == 0) {
        snackbarV2(AlertType::error, QStringLiteral("0 is not a valid amount"));
        return;
    }
    paymentLines.append(purchase_payments::multiPayLine(accountId, accountName, *amount, supplier));
    paymentLine.set(TransactionModel{});
    paymentAccountController.clear();
    bump();
}

void AddExpensePurchaseController::removePaymentLine(int index) {
    if (purchase_payments::removeLine(paymentLines, index)) bump();
}

// ---- saving ----

QCoro::Task<> AddExpensePurchaseController::saveButtonHandler() {
    // Saving starts here but sends nothing yet: the project split comes first, then the payments,
    // and saveSaleHandler() sends later. A large window asks for the supplier before the split
    // opens. The controller may be deleted while the split is open, hence the guarded pointer.
    QPointer<AddExpensePurchaseController> self(this);
    // Without the isSmallWindow hook the window counts as large.
    const bool small = isSmallWindow && isSmallWindow();
    if (!small && !purchase_payments::supplierChosen(selectedSupplier.value())) co_return;
    Q_ASSERT(openProjectSplit);
    if (!openProjectSplit) co_return;
    const auto saved = co_await openProjectSplit(this, small);
    if (!self) co_return;
    // A cancelled split brings no value, so the earlier project lines stay; a saved empty list
    // does replace them.
    if (saved) projectLines.assign(*saved);
    if (small) {
        // Cancel in the sheet returns to the form.
        if (saved && openPaymentPage) openPaymentPage(this);
        co_return;
    }
    // Saved or cancelled alike, the large window goes on to the payments.
    addPaymentHandler();
}

void AddExpensePurchaseController::addPaymentHandler() {
    const bool small = isSmallWindow && isSmallWindow();
    // Only the hook for the present window size has to be set. A missing one stops a debug build
    // and does nothing in a release build.
    Q_ASSERT(small ? bool(openPaymentPage) : bool(openPaymentDialog));
    if (small) {
        if (openPaymentPage) openPaymentPage(this);
    } else if (openPaymentDialog) {
        openPaymentDialog(this);
    }
}

QCoro::Task<> AddExpensePurchaseController::quickSaveButtonHandler(bool cash, bool bank) {
    const AccountModel supplier = selectedSupplier.value();
    // Cash takes the default payment account, anything else the default bank account. With both
    // flags off no payment is added below, and the purchase goes on to saving with the payments it
    // already has.
    const QString account = cash ? defaultPaymentAccount.value() : defaultBankAccount.value();
    if (!purchase_payments::quickSaveAllowed(cash, bank, supplier, paymentLines, account)) co_return;
    if (cash || bank) paymentLines.append(purchase_payments::quickSaveLine(cash, account, getGrandTotal(), supplier));
    co_await saveSaleHandler();
}

// Builds the document without changing the form. An empty result means a refusal, with its reason
// in *error when the caller passed one. The first failure ends the work: discount and freight come
// first, then the lines in their order, then overpayment and the date.
std::optional<PurchaseModel> AddExpensePurchaseController::buildPurchase(QString* error) const {
    auto refuse = [error](const QString& message) {
        if (error) *error = message;
        return std::optional<PurchaseModel>();
    };
    if (const auto refusal = invalidFieldRefusal(
            {{"Discount Amount", &discountController}, {"Freight Charges", &freightChargesController}}))
        return refuse(*refusal);
    const QString location = sentLocation();
    // The titles are what a refusal shows the user, as in "Enter a valid MRP for Rice".
    static const QList<std::pair<PurchaseLineText, QString>> lineFields{
        {PurchaseLineText::quantity, "Qty"},
        {PurchaseLineText::unitCostBeforeTax, "Unit Cost (Before Tax)"},
        {PurchaseLineText::unitMrp, "MRP"},
        {PurchaseLineText::unitPrice, "Unit Price"},
        {PurchaseLineText::itemTax, "Tax"}};
    QList<ExpenseItemLine> lines;
    // The tax block, gathered as the purchase gathers its own: what a print's tax rows read.
    PurchaseSentLines taxes;
    for (int i = 0; i < cartItems.size(); ++i) {
        const ExpenseItemLine& formLine = cartItems.at(i);
        const ProductModel product = formLine.product ? *formLine.product : ProductModel{};
        const QString sku = product.sku.value_or(QString());
        const QString name = product.name.value_or(sku);
        // Both texts go into one arg() call, so a product name that itself contains "%1" is not
        // filled in a second time.
        if (const auto title = invalidLineFigure(i, lineFields))
            return refuse(QStringLiteral("Enter a valid %1 for %2").arg(*title, name));
        const double q = readDecimalText(lineValue(PurchaseLineText::quantity, i)).value_or(0.0);
        // The tax per unit divides by the quantity: a line of none is refused before anything is sent.
        if (q == 0) return refuse(QStringLiteral("Enter a quantity for ") + name);
        // Priced as the screen prices it, never from a cell a key may have left behind.
        const LinePrice priced = linePrice(false, i).value_or(LinePrice{});
        const double c = priced.cost;
        const double m = readDecimalText(lineValue(PurchaseLineText::unitMrp, i)).value_or(0.0);
        const double p = readDecimalText(lineValue(PurchaseLineText::unitPrice, i)).value_or(0.0);
        const double t = priced.unitTax;
        const QList<ProductVariationModel> own = formLine.variations.value_or(QList<ProductVariationModel>{});
        QList<ProductVariationModel> variations;
        // A variable product sends its own batches, and their quantities must add up to the
        // line's: batches of 3 and 4 under a quantity of 8 are refused. Any other product sends a
        // single batch with the line's whole quantity.
        if (product.isVariable.value_or(false)) {
            double sum = 0.0;
            variations = sentBatchWiseBatches(own, location, c, t, &sum);
            if (sum != q) return refuse(batchQuantityRefusal(sku));
        } else {
            variations << sentSingleBatch(own.isEmpty() ? std::nullopt : own.first().id, product, location, q, c, t, m,
                                          keptSellingPrice(product, p));
        }
        if (const auto refusal = foreignBatchRefusal(product, variations)) return refuse(*refusal);
        lines << sentItemLine(product, variations, q, c, t, m, p);
        taxes.add(product, variations, q, c, m, p, priced.ratePercent, gstType.value());
    }
    // Both sums are taken once, so the overpayment check, the amount due and the sent totals rest
    // on the same figures.
    const double grand = grandTotal();
    const double paid = totalPaid();
    // As the purchase: payments may reach the total rounded up to the next whole number, no further.
    if (purchase_payments::overpaid(paid, grand, decimalPoints))
        return refuse(QStringLiteral("Total Paid amount cannot be greater than total amount"));
    // fromString() gives an invalid date for text that does not fit the pattern and for a day that
    // does not exist, such as the 31st of February.
    const QDate day = QDate::fromString(dateController.text.value(), "dd-MM-yyyy");
    if (!day.isValid()) return refuse(QStringLiteral("Enter a valid Date"));

    PurchaseModel doc;
    fillSentHeader(doc, location, day, currentDateTime);
    doc.supplier = selectedSupplier.value();
    purchase_model::markAsPurchase(doc);
    doc.refNo = refNoController.text.value();
    const double tax = totalTax();
    doc.taxableValue = taxableValue();
    doc.taxValue = tax;
    doc.gstType = gstType.value();
    doc.discount = totalDiscount();
    doc.freightCharges = totalFreightCharges();
    // The total is sent in full and the rest separately: 100 with 60 paid leaves 40 due. A payment
    // of 101 on a total of 100.40 leaves 0 due, not -0.60, because the amount due stops at zero.
    doc.finalTotal = grand;
    // What is still owed to the supplier after the payments sent with it.
    doc.dueAmount = std::max(0.0, money::rounded(grand - paid, decimalPoints));
    doc.roundOffAmount = 0.0;
    doc.staffNote = staffNoteController.text.value();
    doc.amoundPaid = paid;
    doc.itemLines = lines;
    doc.paymentLines = paymentLines.value();
    doc.projectLines = projectLines.value();
    doc.taxData = taxes.taxBlock(gstType.value(), isTaxedPurchaseTreatment(gstType.value()), grand);
    return doc;
}

// Checks the form, sends it and tells the outcome. m_saving is raised only once the document is
// built, so a refusal leaves the form ready for another try. No co_await stands between its check
// and its raising, so two presses cannot both get through.
QCoro::Task<> AddExpensePurchaseController::saveSaleHandler() {
    QPointer<AddExpensePurchaseController> self(this);
    // Runs before PageWatch is made below, so the page being watched is the one left showing after
    // this call.
    if (closeTop) closeTop();
    // One save at a time: a second press while one runs would send the purchase twice. It says
    // nothing: the first save's answer, a refusal too, is told once.
    if (m_saving) co_return;
    if (cartItems.isEmpty()) {
        snackbarV2(AlertType::error, QStringLiteral("Can't continue with empty cart"));
        co_return;
    }
    QString error;
    const std::optional<PurchaseModel> doc = buildPurchase(&error);
    if (!doc) {
        snackbarV2(AlertType::error, error);
        co_return;
    }
    m_saving = true;
    isLoading.set(true);
    // Read before the wait, because the message afterwards needs it even when the controller is
    // gone.
    const bool editing = isEdit.value();
    const PageWatch page;  // the form closes only while it is still the one shown
    const bool ok = editing ? co_await ExpensePurchaseServices::editPurchase(*doc)
                            : co_await ExpensePurchaseServices::postPurchase(*doc);
    reloadInventory();
    // Both flags go back before the outcome is looked at, so a failed save leaves the form open
    // and able to send again.
    if (self) {
        m_saving = false;
        isLoading.set(false);
    }
    if (ok) {
        // Told even when the form was left meanwhile; closing also needs a living controller whose
        // page is still shown.
        purchase_payments::tellPurchaseKept(editing);
        if (self && page.stillShown() && closeForm) closeForm();
    }
}

}  // namespace kemora
