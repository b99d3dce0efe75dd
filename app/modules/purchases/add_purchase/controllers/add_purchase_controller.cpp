/*
 * Runs the form on which a purchase is entered or edited, from filling its lines to sending it to
 * the server. A searched or scanned product fills the entry row, which confirmAddProductHandler
 * turns into a line; spreadsheet rows skip the entry row. A line is held in two lists read by the
 * same index: productLines has the product and its batches, productDependencies the typed texts.
 * The totals and payments are worked out from those texts when asked for, and buildPurchase checks
 * and prices the same texts to make the document saveSaleHandler sends. onInit has to run first,
 * as it reads the route's arguments and loads a purchase being edited. The coroutines test a
 * QPointer after a wait, because the form may be gone by then.
 */
#include "app/modules/purchases/add_purchase/controllers/add_purchase_controller.h"

#include "app/data/api/services/product_services.h"
#include "app/data/api/services/purchase_services.h"
#include "app/data/models/money.h"
#include "app/helpers/export/excel_to_json.h"
#include "app/helpers/form_helper.h"
#include "app/helpers/shared_pref.h"
#include "app/helpers/tax_helpers.h"
#include "app/modules/accounts/kit/controllers/accounts_controller.h"
#include "app/modules/catalogue/kit/controllers/price_groups_controller.h"
#include "app/modules/documents/kit/helpers/voucher_session.h"
#include "app/modules/purchases/add_purchase/controllers/purchase_import_rows.h"
#include "app/modules/purchases/kit/controllers/purchase_payment_lines.h"
#include "app/modules/purchases/kit/controllers/purchase_sent_lines.h"
#include "app/platform/registry.h"
#include "app/platform/save_in_flight.h"
#include "app/platform/timing.h"
#include "app/platform/toasts.h"
#include "app/platform/ui/page_watch.h"
#include "app/session/session_state.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QPointer>
#include <QTimer>
#include <cmath>

namespace kemora {

using product_variation_model::PriceGroupLines;

namespace {

// The same text the page is registered under; onInit hands it to verifyArgumentsHandler before it
// reads any route argument.
const QString kPurchaseRoute = QStringLiteral("/add-purchase");

// A line quantity that is zero, negative or empty counts as one unit.
double purchaseUnits(double q) {
    // Used by qtyTotal: lines reading 2, empty and -4 count as 2 + 1 + 1 = 4 units, while a
    // fraction such as 0.5 passes unchanged.
    return q > 0 ? q : 1.0;
}

}  // namespace

// Sets up what needs no route arguments. openedAt is taken here, once, so the date first shown and
// the one fillSentHeader is given come from the same moment however long the form stays open.
AddPurchaseController::AddPurchaseController(QObject* parent)
    : PurchaseLineForm(parent), openedAt(QDateTime::currentDateTime()) {
    m_quantityBelowOneIsOne = true;
    if (const SessionState* s = SessionState::current()) decimals = s->decimal.value();
    Registry& r = Registry::instance();
    // Asks whether the controller is registered before looking it up, so the form also opens where
    // no price groups have been loaded. This is a first copy, which onInit empties when the
    // setting is off.
    if (r.isRegistered<PriceGroupsController>()) priceGroups = r.find<PriceGroupsController>()->priceGroups.value();
    multiPayAmountController.setText("0");
    roundOffController.setText("0");
    TransactionModel empty;
    // The draft payment starts with an amount of 0 rather than with none, the same state it
    // returns to after a payment is added.
    empty.amount = 0.0;
    newPaymentLine.set(empty);
}

// The parameter hides the form's own isEdit, so the answer follows the caller's flag and not the
// state of an open form.
QStringList AddPurchaseController::getPermissions(bool isEdit) {
    return isEdit ? QStringList{"Edit Purchase"} : QStringList{"Add Purchase"};
}

QString AddPurchaseController::clean(double value) const {
    return cleanDoubleValueDecimals(decimals, value);
}

// Pads with zeros to the form's decimals: with two of them 5 becomes "5.00".
QString AddPurchaseController::amountText(double value) const {
    return QString::number(value, 'f', decimals);
}

// The order matters: location and settings come first, then the arguments, which either load a
// purchase or start an empty one, and last the steps that depend on which of the two it was.
void AddPurchaseController::onInit() {
    const SessionState* s = SessionState::current();
    if (s) selectedLocation.set(s->selectedLocation.value());
    const SettingsModel settings = s ? s->settingsModel.value() : SettingsModel{};
    if (!settings.isPriceGroupActive.value_or(false)) priceGroups = {};
    // Copied after the setting has been applied; taken a line earlier, batchEntry would keep price
    // groups that are switched off.
    batchEntry.decimals = decimals;
    batchEntry.priceGroups = priceGroups;
    purchaseDateController.setText(openedAt.toString("dd-MM-yyyy"));
    // These two accounts are what quickSaveButtonHandler pays from; one that was not stored stays
    // an empty string.
    defaultPaymentAccountId.set(SharedPref::readString("defaultPaymentAccount").value_or(QString()));
    defaultBankAccountId.set(SharedPref::readString("defaultBankAccount").value_or(QString()));
    // The payment step shows each account's balance as it stands now, not as at sign-in.
    AccountsController::reloadPaymentAccounts();

    const QVariant arguments = routeArguments();
    // Set before the arguments are looked at, so they hold even when the arguments are not
    // accepted. The branch for a new purchase replaces the whole model and therefore has to set
    // them again.
    purchaseData.isPurchaseReturn = false;
    purchaseData.isPaid = false;
    if (verifyArgumentsHandler(kPurchaseRoute, arguments)) {
        // Position 1 says whether this is an edit, 2 holds the purchase and 3 the closing
        // callback. QVariantList::value gives an invalid variant past the end, which reads as
        // false, so a short list opens a new purchase.
        const QVariantList list = arguments.toList();
        if (list.value(1).toBool()) {
            isEdit.set(true);
            purchaseData = purchaseFromArgument(list.value(2));
            loadPurchase();
        } else {
            purchaseData = PurchaseModel{};
            purchaseData.isPurchaseReturn = false;
            purchaseData.isPaid = false;
            purchaseData.paymentLines = QList<TransactionModel>{};
            purchaseData.taxData = sale_model::TaxData{};
            if (const auto series = documents_kit::getVoucherSeriesHelper(QStringLiteral("Purchase Voucher")))
                selectedVoucherSeries.set(series->id.value_or(QString()));
        }
        if (RouteCallback action = closingAction(list.value(3))) onCloseCallback = action;
    }
    // An edited purchase has already brought its own tax treatment through loadPurchase, which
    // must not be replaced by the one for new purchases.
    if (!isEdit.value()) applyTaxFirstTreatment();
    // The search page opens on the catalogue's first results.
    auto search = productSearch.searchProductsHandler();
    // The task is started and not awaited: a QCoro task runs from the call and goes on after its
    // handle is dropped, so the form does not wait for the results.
    Q_UNUSED(search);
}

// Gives the first line that holds the product, or -1. An empty id is turned away at once, because
// a product without an id also reads as an empty string and would match it.
int AddPurchaseController::lineOfProduct(const QString& productId) const {
    if (productId.isEmpty()) return -1;
    for (int i = 0; i < productLines.size(); ++i) {
        const auto& p = productLines.at(i).product;
        if (p && p->id.value_or(QString()) == productId) return i;
    }
    return -1;
}

QCoro::Task<> AddPurchaseController::scanBarcodeSku() {
    QPointer<AddPurchaseController> self(this);
    Q_ASSERT(batchEntry.scanCode);
    // Q_ASSERT does nothing in a release build, so the condition is tested again before the hook
    // is called.
    if (!batchEntry.scanCode) co_return;
    const QString code = co_await batchEntry.scanCode();
    // self is tested first: after the wait the controller may have been destroyed, and the search
    // below is one of its methods. An empty code ends the scan without a notice.
    if (!self || code.isEmpty()) co_return;
    co_await searchProductWithSku(code);
}

// Works on the entry row: selectProductHandler fills it, and a line comes from it later through
// confirmAddProductHandler. When several products share the code, the first is taken and a notice
// names the code. The code is passed by value because a reference could outlive the caller's
// string while the coroutine waits.
QCoro::Task<bool> AddPurchaseController::searchProductWithSku(QString code) {
    QPointer<AddPurchaseController> self(this);
    const auto found = co_await productsWithSku(code);
    if (!self || !found) co_return false;
    selectProductHandler(found->first());
    if (found->size() > 1)
        snackbarV2(AlertType::error, QStringLiteral("Contact Support, Multiple Products Found For ") + code);
    snackbarV2(AlertType::success, QStringLiteral("Item has been added"));
    co_return true;
}

// Copies purchaseData into the form's fields, so purchaseData must be set before the call. Absent
// figures are read as 0 and absent texts as empty, and one bump at the end announces the whole
// load.
void AddPurchaseController::loadPurchase() {
    const PurchaseModel& p = purchaseData;
    if (p.supplier) {
        selectedSupplier.set(*p.supplier);
        supplierNameController.setText(p.supplier->name.value_or(QString()));
    }
    paymentLines.assign(p.paymentLines.value_or(QList<TransactionModel>{}));
    roundOffController.setText(fractionText(p.roundOffAmount.value_or(0.0)));
    discountController.setText(clean(p.discount.value_or(0.0)));
    freightChargesController.setText(clean(p.freightCharges.value_or(0.0)));
    // The calendar day is taken in local time: a purchase stored at 20:00 UTC shows the next day
    // at UTC+5:30, where it is 01:30. Without a stored date the field keeps the opening day set by
    // onInit.
    if (p.purchaseDate) purchaseDateController.setText(p.purchaseDate->toLocalTime().toString("dd-MM-yyyy"));
    refNoController.setText(p.refNo.value_or(QString()));
    if (p.refDate) refDateController.setText(p.refDate->toLocalTime().toString("dd-MM-yyyy"));
    gstType.set(p.gstType.value_or(QString()));
    // totalPaid adds this to the payments: a purchase of 1000 with 200 returned and nothing paid
    // has a balance of 800.
    purchaseReturnTotal.set(p.purchaseReturnTotal.value_or(0.0));
    loadItemLines(p);
    if (p.voucherSeries && !p.voucherSeries->isEmpty()) selectedVoucherSeries.set(*p.voucherSeries);
    bump();
}

// The callback comes from the route's arguments and may be absent. Nothing here tells it whether
// the purchase was saved.
void AddPurchaseController::onClose() {
    if (onCloseCallback) onCloseCallback();
}

// ---- lines ----

void AddPurchaseController::productDependencyAddHandler() {
    // The row may have been left by Tab or a button, past the key that works it out.
    subTotalAmountHandler(true, -1);
    // A copy of the entry row's texts becomes the new line's texts, so clearing the row later does
    // not touch the line. The "1" for an empty quantity is written into the copy and not into the
    // row.
    QHash<QString, QString> texts = staticProductLine.snapshot();
    if (texts.value("quantity").trimmed().isEmpty()) texts["quantity"] = QStringLiteral("1");
    productDependencies.append(texts);
}

void AddPurchaseController::resetStaticProductLine() {
    staticProduct.reset();
    staticVariation.reset();
    // Goes through the shared list of text keys, so a text added to that list is cleared here
    // without a change to this method.
    for (PurchaseLineText t : kPurchaseLineTexts) entryText(t).setText(QString());
}

// Turns away combos, products without managed stock and expense products, each with a notice and
// false. Otherwise it chooses the batch whose prices fill the entry row and returns true; no line
// is added yet.
bool AddPurchaseController::selectProductHandler(const ProductModel& product) {
    if (product.isCombo.value_or(false)) {
        snackbarV2(AlertType::error, QStringLiteral("Combo products are not available for purchase"));
        return false;
    }
    if (!product.isStockManaged.value_or(false)) {
        snackbarV2(AlertType::error, QStringLiteral("Stock managed products are only available for purchase"));
        return false;
    }
    if (product.isForExpenseOnly.value_or(false)) {
        snackbarV2(AlertType::error, QStringLiteral("Expense products are not available for purchase"));
        return false;
    }
    ProductVariationModel variation;
    // Zeros instead of absent figures, so a product without batches fills the row from 0.
    variation.inStock = variation.purchasePriceExc = variation.purchasePriceTax = variation.mrpInc =
        variation.salePriceInc = 0.0;
    const QList<ProductVariationModel> lines = product.variationLines.value_or(QList<ProductVariationModel>{});
    if (!lines.isEmpty()) {
        const QString here = selectedLocation.value().id.value_or(QString());
        bool found = false;
        // Searched from the end, so the last batch of the selected location wins: with batches A
        // here, B elsewhere and C here, C is taken. A batch without a location matches only when
        // the selected location has no id.
        for (auto it = lines.crbegin(); it != lines.crend(); ++it) {
            if (it->location.value_or(QString()) == here) {
                variation = *it;
                found = true;
                break;
            }
        }
        if (!found) {
            // The prices of the last batch, not its identity: a batch of another location is not ours.
            const ProductVariationModel& last = lines.last();
            variation.mrpInc = last.mrpInc;
            variation.purchasePriceExc = last.purchasePriceExc;
            variation.purchasePriceTax = last.purchasePriceTax;
            variation.salePriceInc = last.salePriceInc;
        }
    }
    addProductHandler(product, variation);
    return true;
}

void AddPurchaseController::addProductHandler(const ProductModel& product, const ProductVariationModel& variation) {
    fillEntryRow(product, variation, QString());
    // The cost with tax keeps every decimal place, trailing zeros too.
    const double cost = variation.purchasePriceExc.value_or(0.0);
    // For a cost of 100 taxed at 18% the tax is 18 and the row shows "118.00" at two decimals. It
    // is written after fillEntryRow, so nothing that call puts in the row can replace it.
    const double tax = tax_helpers::getProductTaxAmountFromExcTax(product.taxScheme.get(), gstType.value(), cost);
    entryText(PurchaseLineText::unitCostIncTax).setText(QString::number(cost + tax, 'f', decimals));
    bump();
}

// A quantity that is empty, unreadable, zero or negative counts as 1 before the step, so it
// becomes 2; 2.5 becomes 3.5.
void AddPurchaseController::increment(int index) {
    if (index < 0 || index >= productDependencies.size()) return;
    TextController& q = lineText(PurchaseLineText::quantity, index);
    const double v = readDecimalText(q.text.value()).value_or(0.0);
    q.setText(fractionText((v > 0 ? v : 1.0) + 1));
    // false with an index names a line of the table; true with -1 names the entry row. The line's
    // amounts are worked out again because setText changes only the quantity's text.
    subTotalAmountHandler(false, index);
}

// Steps down while more than one unit is left and otherwise removes the line: 2.5 goes to 1.5,
// then 0.5, and the next press removes it. An unreadable quantity reads as 0, so it removes the
// line as well.
void AddPurchaseController::decrement(int index) {
    if (index < 0 || index >= productDependencies.size()) return;
    TextController& q = lineText(PurchaseLineText::quantity, index);
    const double v = readDecimalText(q.text.value()).value_or(0.0);
    if (v > 1) {
        q.setText(fractionText(v - 1));
        subTotalAmountHandler(false, index);
    } else {
        removeProduct(index);
    }
}

void AddPurchaseController::removeProduct(int index) {
    if (index < 0 || index >= productLines.size()) return;
    isLoading.set(true);
    // Fields first, then the record: a view redrawn on the list's notice finds its fields.
    productDependencies.removeAt(index);
    // Both lists must lose the same index. If just one did, removing the second of three lines
    // would pair the third product with the second one's texts.
    productLines.removeAt(index);
    isLoading.set(false);
    bump();
    snackbarV2(AlertType::success, QStringLiteral("Item Removed"));
}

// The setting is read afresh at each call, while the groups are those copied when the form opened.
// When this is true, confirmAddProductHandler asks for batches even for a plain product; an active
// setting with no groups does not.
bool AddPurchaseController::priceGroupsInUse() const {
    const SessionState* s = SessionState::current();
    return s && s->settingsModel.value().isPriceGroupActive.value_or(false) && !priceGroups.isEmpty();
}

bool AddPurchaseController::isMrpDisabled() const {
    const SessionState* s = SessionState::current();
    return s && s->settingsModel.value().isMrpDisabled.value_or(false);
}

// ---- spreadsheet import ----

QCoro::Task<std::optional<ProductModel>> AddPurchaseController::getProductBySku(QString sku) {
    // Gives a product only when exactly one matches the SKU. isLoading is still on after a match,
    // because importExcelHandler awaits this row by row and turns it off once its loop is done.
    QPointer<AddPurchaseController> self(this);
    isLoading.set(true);
    // The SKU travels as one query value, whatever it holds.
    const auto found = co_await ProductServices::searchProducts(QString(), QString(), sku);
    if (!self) co_return std::nullopt;
    if (found && found->size() == 1) co_return found->first();
    if (found && found->size() > 1) {
        snackbarV2(AlertType::error, QStringLiteral("Contact Support, Multiple Products Found For ") + sku);
        isLoading.set(false);
        co_return std::nullopt;
    }
    snackbarV2(AlertType::error, QStringLiteral("Product Not Found"));
    co_return std::nullopt;
}

// Makes a line from each usable row, in the sheet's order. Rows without a SKU, or whose SKU does
// not find exactly one product, are passed over; a row whose figures cannot be read stops the
// import, and the lines made before it stay.
QCoro::Task<> AddPurchaseController::importExcelHandler() {
    QPointer<AddPurchaseController> self(this);
    isLoading.set(true);
    std::optional<ExcelJson> json;
    Q_ASSERT(pickSpreadsheet);
    if (pickSpreadsheet) json = co_await pickSpreadsheet();
    if (!self) co_return;
    // A file the reader refuses is refused whole, with the reader's reason.
    if (json && !json->ok()) {
        snackbarV2(AlertType::error, json->error);
        isLoading.set(false);
        co_return;
    }
    if (!json || json->sheets.isEmpty()) {
        snackbarV2(AlertType::error, QStringLiteral("There is Nothig To Import"));
        isLoading.set(false);
        co_return;
    }
    // Only the first sheet is read; any others in the workbook are ignored.
    const QList<QVariantMap> rows = json->sheets.first().rows;
    // The setting and the location are read once, before the first wait, so a change during a long
    // import cannot make the rows follow different rules.
    const bool groupsOn = priceGroupsInUse();
    const QString here = selectedLocation.value().id.value_or(QString());
    for (const QVariantMap& row : rows) {
        const QString sku = purchase_import::skuOf(row);
        if (sku.isEmpty()) continue;
        const std::optional<ProductModel> found = co_await getProductBySku(sku);
        if (!self) co_return;
        if (!found) continue;
        const ProductModel& product = *found;
        const std::optional<purchase_import::Figures> figures = purchase_import::readFigures(row);
        if (!figures) {
            snackbarV2(AlertType::error, QStringLiteral("Something went wrong"));
            isLoading.set(false);
            co_return;
        }
        ProductVariationModel v;
        v.inStock = v.purchasePriceExc = v.purchasePriceTax = v.mrpInc = v.salePriceInc = 0.0;
        const QList<ProductVariationModel> lines = product.variationLines.value_or(QList<ProductVariationModel>{});
        // Just a plain product not kept by batch starts from an existing batch, whole if it is at
        // this location, else with the last batch's prices alone. Variable and batch-managed
        // products start from zeros and take what the row gives.
        if (!product.isVariable.value_or(false) && product.stockManagementMethod.value_or(QString()) != "Batch") {
            bool matched = false;
            for (const ProductVariationModel& line : lines) {
                if (line.location.value_or(QString()) == here) {
                    v = line;
                    matched = true;
                    break;
                }
            }
            if (!matched && !lines.isEmpty()) {
                v.mrpInc = lines.last().mrpInc.value_or(0.0);
                v.purchasePriceExc = lines.last().purchasePriceExc.value_or(0.0);
                v.purchasePriceTax = lines.last().purchasePriceTax.value_or(0.0);
                v.salePriceInc = lines.last().salePriceInc.value_or(0.0);
            }
        }
        // A row without a quantity counts as one unit, as an empty quantity does on the form.
        const double qty = figures->qty.value_or(1.0);
        // A batch copied from the product carries its present stock; the row's quantity takes its
        // place, since the line states what this purchase brings in.
        v.inStock = qty;
        v.purchaseQty = qty;
        // A missing cell leaves the price taken from the batch as it is.
        if (figures->mrp) v.mrpInc = figures->mrp;
        if (figures->sale) v.salePriceInc = figures->sale;
        if (figures->costExc) v.purchasePriceExc = figures->costExc;
        double cost = v.purchasePriceExc.value_or(0.0);
        double tax = 0.0;
        // The cost with tax is used only when the sheet gives none without tax: 118 at 18% splits
        // into a tax of 18 and a cost of 100. If both are given, the cost without tax decides and
        // the tax is added to it.
        if (!figures->costExc && figures->costInc) {
            tax =
                tax_helpers::getProductTaxAmountFromIncTax(product.taxScheme.get(), gstType.value(), *figures->costInc);
            cost = *figures->costInc - tax;
        } else {
            tax = tax_helpers::getProductTaxAmountFromExcTax(product.taxScheme.get(), gstType.value(), cost);
        }
        if (groupsOn) {
            // Only the groups a cell is given for take a price: a missing cell must not zero a
            // price the batch already has.
            QList<PriceGroupLines> groupLines = v.priceGroupLines.value_or(QList<PriceGroupLines>{});
            // Sheet prices go to the groups by position, so the second figure belongs to the
            // second group of the session's list. No group after the third gets a price from the
            // sheet.
            for (int g = 0; g < priceGroups.size() && g < 3; ++g) {
                if (!figures->groups[g]) continue;
                const QString id = priceGroups.at(g).id.value_or(QString());
                bool set = false;
                // A group that already has a price on the batch is changed in place and a new
                // entry is added only if none is found, so a group is not listed twice.
                for (PriceGroupLines& line : groupLines) {
                    if (line.group.value_or(QString()) == id) {
                        line.price = figures->groups[g];
                        set = true;
                        break;
                    }
                }
                if (!set) {
                    PriceGroupLines line;
                    line.group = id;
                    line.price = figures->groups[g];
                    groupLines << line;
                }
            }
            v.priceGroupLines = groupLines;
        }
        // A variable product is added without batches, as the sheet does not say how its quantity
        // is divided. buildPurchase refuses such a line until confirmAddProductHandler has been
        // used to choose them.
        const QList<ProductVariationModel> variations =
            product.isVariable.value_or(false) ? QList<ProductVariationModel>{} : QList<ProductVariationModel>{v};
        // The sheet's "Sale Price Inc" is with tax; a batch's own price is as the product keeps it.
        const double shownSale =
            figures->sale ? *figures->sale : shownSellingPrice(product, v.salePriceInc.value_or(0.0));
        // The screen keeps the price with tax as the sheet has it, while the batch gets it through
        // keptSellingPrice, the same conversion buildPurchase applies to the typed price.
        if (figures->sale) v.salePriceInc = keptSellingPrice(product, *figures->sale);
        addProductHandlerForEdit(product, variations, v.mrpInc.value_or(0.0), shownSale, cost, qty, tax);
    }
    isLoading.set(false);
    bump();
}

// With isStaticLine the entry row becomes a new line and index is not used. Without it, the
// batches of the line at index are chosen again or filled in. Either way a plain product with no
// price groups in use needs no chooser.
QCoro::Task<> AddPurchaseController::confirmAddProductHandler(bool isStaticLine, int index) {
    QPointer<AddPurchaseController> self(this);
    isLoading.set(true);
    // The last batch's group prices are handed to the chooser; a product without batches hands
    // over an empty list.
    auto lastPriceGroups = [](const ProductModel& p) {
        const auto lines = p.variationLines.value_or(QList<ProductVariationModel>{});
        return lines.isEmpty() ? QList<PriceGroupLines>{}
                               : lines.last().priceGroupLines.value_or(QList<PriceGroupLines>{});
    };
    // A lambda that is a coroutine keeps its captures in the lambda object, not in its own frame.
    // It is awaited while this method's frame still holds that object, and its arguments are taken
    // by value so they last through the wait.
    auto askBatches = [this](
                          ProductModel p, QList<ProductVariationModel> have, bool entry,
                          QList<PriceGroupLines> groups) -> QCoro::Task<std::optional<QList<ProductVariationModel>>> {
        // Without a chooser the answer is empty, which the callers treat as a choice that was
        // cancelled.
        if (!selectVariationHandler) co_return std::nullopt;
        co_return co_await selectVariationHandler(std::move(p), std::move(have), entry, std::move(groups));
    };
    if (isStaticLine) {
        if (!staticProduct) {
            snackbarV2(AlertType::error, QStringLiteral("Please select a product and batch"));
            isLoading.set(false);
            co_return;
        }
        // A figure that is no number (a lone ".") is refused by name rather than read as 0.
        static const std::pair<PurchaseLineText, const char*> figures[] = {
            {PurchaseLineText::quantity, "Qty"},
            {PurchaseLineText::unitCostBeforeTax, "Unit Cost (Before Tax)"},
            {PurchaseLineText::unitCostIncTax, "Unit Cost (Inc Tax)"},
            {PurchaseLineText::unitMrp, "MRP"},
            {PurchaseLineText::unitPrice, "Unit Selling Price (Inc Tax)"}};
        // An empty figure passes: an empty quantity later becomes 1. Only a text that is there and
        // cannot be read stops the line, and the notice names its field.
        for (const auto& [key, title] : figures) {
            const QString text = entryValue(key).trimmed();
            if (!text.isEmpty() && !readDecimalText(text)) {
                snackbarV2(AlertType::error, QStringLiteral("Enter a valid ") + QLatin1String(title));
                isLoading.set(false);
                co_return;
            }
        }
        // Taken as a copy, because the entry row may be cleared or given another product while the
        // chooser is open.
        const ProductModel product = *staticProduct;
        QList<ProductVariationModel> batches;
        if (!product.isVariable.value_or(false) && !priceGroupsInUse()) {
            batches << entryRowBatch(product);
        } else {
            const auto result = co_await askBatches(product, {}, true, lastPriceGroups(product));
            if (!self) co_return;
            if (!result || result->isEmpty()) {
                snackbarV2(AlertType::error, QStringLiteral("Please Add Variations To Continue"));
                isLoading.set(false);
                co_return;
            }
            batches = *result;
        }
        appendEntryLine(product, batches);
    } else {
        if (index < 0 || index >= productLines.size() || !productLines.at(index).product) {
            snackbarV2(AlertType::error, QStringLiteral("Please Select Item Properly"));
            isLoading.set(false);
            co_return;
        }
        // The line is changed as a copy and put back in one step below, so a form that closes
        // during the wait leaves the list untouched.
        PurchaseLine line = productLines.at(index);
        const ProductModel product = *line.product;
        if (!product.isVariable.value_or(false) && !priceGroupsInUse()) {
            // Batches the line already has are kept. One is made only for a line without any, with
            // the id, stock and prices of the product's first batch at this location, or zeros and
            // no id when there is none there.
            if (line.variations.value_or(QList<ProductVariationModel>{}).isEmpty()) {
                ProductVariationModel b;
                b.inStock = b.purchasePriceExc = b.mrpInc = b.salePriceInc = 0.0;
                const QString here = selectedLocation.value().id.value_or(QString());
                for (const ProductVariationModel& v : product.variationLines.value_or(QList<ProductVariationModel>{})) {
                    if (v.location.value_or(QString()) == here) {
                        b.id = v.id;
                        b.inStock = v.inStock;
                        b.purchasePriceExc = v.purchasePriceExc;
                        b.mrpInc = v.mrpInc;
                        b.salePriceInc = v.salePriceInc;
                        break;
                    }
                }
                b.product = product.id;
                line.variations = QList<ProductVariationModel>{b};
            }
        } else {
            const auto result = co_await askBatches(product, line.variations.value_or(QList<ProductVariationModel>{}),
                                                    false, lastPriceGroups(product));
            if (!self) co_return;
            // A cancelled or empty choice gives the notice and leaves the line's batches as they
            // were; the line is then put back unchanged.
            if (!result || result->isEmpty())
                snackbarV2(AlertType::error, QStringLiteral("Please Add Variations To Continue"));
            else
                line.variations = *result;
        }
        // The index was checked before the wait, but the list may have become shorter since, and
        // replace needs an existing row.
        if (index < productLines.size()) productLines.replace(index, std::move(line));
    }
    isLoading.set(false);
    bump();
}

// ---- totals ----

double AddPurchaseController::roundOffAmount() const {
    return getDoubleFromInputController(roundOffController);
}

double AddPurchaseController::linesTotal() const {
    return lineSums().total;
}

// The amount to be paid, round-off included: lines of 1000, a discount of 50, freight of 30 and a
// round-off of -0.4 give 979.6, where getGrandTotal gives 980.
double AddPurchaseController::grandTotal() const {
    return getGrandTotal() + roundOffAmount();
}

double AddPurchaseController::getGrandTotal() const {
    return linesTotal() - totalDiscount() + totalFreightCharges();
}

double AddPurchaseController::totalTax() const {
    return lineSums().tax;
}

double AddPurchaseController::qtyTotal() const {
    double sum = 0.0;
    for (int i = 0; i < productDependencies.size(); ++i)
        sum += purchaseUnits(readDecimalText(lineValue(PurchaseLineText::quantity, i)).value_or(0.0));
    return sum;
}

// ---- payments ----

// What the purchase's returns took off counts as paid.
double AddPurchaseController::totalPaid() const {
    return purchase_payments::sumOfAmounts(paymentLines, purchaseReturnTotal.value());
}

// Positive while something is still owed, negative once payments and returns exceed the total;
// fillBalance and addPaymentLineV2 rely on that sign.
double AddPurchaseController::balanceAmount() const {
    return grandTotal() - totalPaid();
}

const RxList<AccountModel>& AddPurchaseController::paymentAccounts() const {
    return purchase_payments::sessionPaymentAccounts();
}

void AddPurchaseController::choosePaymentAccount(const AccountModel& account) {
    newPaymentLine.set(purchase_payments::chosenAccountLine(account, QStringLiteral("sale"), selectedSupplier.value()));
    paymentLines.refresh();
    paymentAmountFocusNode.requestFocus();
}

// True means the text may stand. An empty text is accepted without changing the draft payment, and
// a readable figure becomes its amount.
bool AddPurchaseController::setPaymentAmountText(const QString& text) {
    if (text.trimmed().isEmpty()) return true;
    if (text.trimmed() == "0") {
        snackbarV2(AlertType::error, QStringLiteral("Enter amount first"));
        return false;
    }
    const auto amount = readDecimalText(text);
    if (!amount) return false;  // a lone "." is no amount yet
    newPaymentLine.update([&](TransactionModel& t) { t.amount = *amount; });
    return true;
}

void AddPurchaseController::addPaymentLine() {
    const TransactionModel line = newPaymentLine.value();
    // Has to stay ahead of the next test, which dereferences the line's amount.
    if (!purchase_payments::lineReady(line)) return;
    // Compared in units of the form's decimals and not as raw doubles: 0.1 + 0.2 comes out
    // slightly above 0.3, so a plain comparison would refuse a payment that fits exactly.
    if (money::toUnits(totalPaid() + *line.amount, decimals) > money::toUnits(grandTotal(), decimals)) {
        snackbarV2(AlertType::error, QStringLiteral("Already Used / Overused full amount"));
        return;
    }
    paymentLines.append(line);
    TransactionModel fresh;
    fresh.amount = 0.0;
    newPaymentLine.set(fresh);
    paymentAccountSearchController.clear();
    bump();
}

// Adds a payment straight from an account button and the shared amount field, without going
// through the draft that addPaymentLine uses. The draft is still reset, so a half-made one does
// not linger.
void AddPurchaseController::addPaymentLineV2(const QString& accountId, const QString& accountName) {
    const AccountModel supplier = selectedSupplier.value();
    if (!purchase_payments::supplierChosen(supplier)) return;
    const QString text = multiPayAmountController.text.value().trimmed();
    const auto amount = readDecimalText(text);
    if (text.isEmpty() || !amount) {
        snackbarV2(AlertType::error, QStringLiteral("Please enter amount first"));
        return;
    }
    // Asks only whether anything is left to pay. The sum of the payments is held against the total
    // later, in buildPurchase.
    if (!(money::toUnits(balanceAmount(), decimals) > 0)) {
        snackbarV2(AlertType::error, QStringLiteral("Payments are full"));
        multiPayAmountController.setText("0");
        return;
    }
    // Tested in units too, so 0.001 at two decimals counts as 0 and is refused.
    if (money::toUnits(*amount, decimals) == 0) {
        snackbarV2(AlertType::error, QStringLiteral("0 is not a valid amount"));
        return;
    }
    paymentLines.append(purchase_payments::multiPayLine(accountId, accountName, *amount, supplier));
    TransactionModel fresh;
    fresh.amount = 0.0;
    newPaymentLine.set(fresh);
    paymentAccountSearchController.clear();
    bump();
}

void AddPurchaseController::removePaymentLine(int index) {
    if (purchase_payments::removeLine(paymentLines, index)) bump();
}

void AddPurchaseController::balanceAmountHandler() {
    // Puts the cursor behind the last character, so that typing goes on after a figure fillBalance
    // has just written.
    multiPayAmountController.cursorPosition.set(static_cast<int>(multiPayAmountController.text.value().size()));
    bump();
}

// Writes what is still owed into the amount field: a total of 1000 with 400 paid gives "600.00" at
// two decimals. A balance of exactly 0 is written as well; only a negative one is refused.
void AddPurchaseController::fillBalance() {
    const double balance = balanceAmount();
    if (money::toUnits(balance, decimals) < 0) {
        snackbarV2(AlertType::error, QStringLiteral("Payments are full"));
        multiPayAmountController.setText("0");
        return;
    }
    multiPayAmountController.setText(amountText(balance));
    balanceAmountHandler();
}

// ---- saving ----

void AddPurchaseController::saveButtonHandler() {
    // Without the isSmallWindow hook the window counts as wide and the payment sheet is opened.
    const bool small = isSmallWindow && isSmallWindow();
    if (!small && !purchase_payments::supplierChosen(selectedSupplier.value())) return;
    Q_ASSERT(small ? bool(openPaymentPage) : bool(openPaymentSheet));
    if (small) {
        if (openPaymentPage) openPaymentPage(this);
    } else if (openPaymentSheet) {
        openPaymentSheet(this);
    }
    QPointer<AddPurchaseController> self(this);
    // The focus is asked for a little later, to give the payment view just opened time to appear.
    // With this as its context, Qt drops the timer if the controller is destroyed first.
    QTimer::singleShot(timing::scaled(100), this, [self] {
        if (self) self->paymentAccountFocusNode.requestFocus();
    });
}

// Saves in one press. With cash or bank it first adds a payment for the whole purchase, cash
// deciding if both are set; with neither, the purchase is saved with the payments it already has.
QCoro::Task<> AddPurchaseController::quickSaveButtonHandler(bool cash, bool bank) {
    const AccountModel supplier = selectedSupplier.value();
    const QString account = cash ? defaultPaymentAccountId.value() : defaultBankAccountId.value();
    if (!purchase_payments::quickSaveAllowed(cash, bank, supplier, paymentLines, account)) co_return;
    if (cash || bank) {
        QString error;
        // Built before the payment is added, just to learn the final total. The error is not shown
        // from here, since saveSaleHandler builds the purchase again and deals with a refusal
        // there.
        const std::optional<PurchaseModel> draft = buildPurchase(&error);
        // What the purchase totals, round-off included: paying getGrandTotal() would leave an
        // edited purchase with a negative round-off refused as overpaid.
        const double amount = draft ? draft->finalTotal.value_or(0.0) : grandTotal();
        paymentLines.append(purchase_payments::quickSaveLine(cash, account, amount, supplier));
    }
    co_await saveSaleHandler();
}

// Checks the form and makes the document without changing the form, so it can also be called for a
// trial, as the quick save does. The first problem found ends it with an empty result and its
// message in error, which may be null.
std::optional<PurchaseModel> AddPurchaseController::buildPurchase(QString* error) const {
    auto refuse = [error](const QString& message) {
        if (error) *error = message;
        return std::optional<PurchaseModel>();
    };
    if (const auto refusal = invalidFieldRefusal({{"Discount Amount", &discountController},
                                                  {"Freight Charges", &freightChargesController},
                                                  {"Round Off", &roundOffController}}))
        return refuse(*refusal);
    const QString gst = gstType.value();
    const bool taxed = isTaxedPurchaseTreatment(gst);
    // The lambda is called on the spot, which lets the flag be const; without a session it is
    // false.
    const bool batchWise = [] {
        const SessionState* s = SessionState::current();
        return s && s->settingsModel.value().isStrictBatchWiseInventoryEnabled.value_or(false);
    }();
    const QString location = sentLocation();
    PurchaseSentLines sent;
    static const QList<std::pair<PurchaseLineText, QString>> lineFields{
        {PurchaseLineText::quantity, "Qty"},
        {PurchaseLineText::unitCostBeforeTax, "Unit Cost (Before Tax)"},
        {PurchaseLineText::unitMrp, "MRP"},
        {PurchaseLineText::unitPrice, "Unit Selling Price (inc.tax)"}};
    for (int i = 0; i < productLines.size(); ++i) {
        const PurchaseLine& formLine = productLines.at(i);
        const ProductModel product = formLine.product ? *formLine.product : ProductModel{};
        const QString sku = product.sku.value_or(QString());
        if (const auto title = invalidLineFigure(i, lineFields))
            return refuse(QStringLiteral("Enter a valid %1 for SKU: %2:").arg(*title, sku));
        // Priced as the screen prices it: the cells and totals shown are what is sent.
        const LinePrice priced = linePrice(false, i).value_or(LinePrice{});
        const double q = priced.quantity;
        const double c = priced.cost;
        const double m = readDecimalText(lineValue(PurchaseLineText::unitMrp, i)).value_or(0.0);
        const double p = readDecimalText(lineValue(PurchaseLineText::unitPrice, i)).value_or(0.0);
        const QList<ProductVariationModel> own = formLine.variations.value_or(QList<ProductVariationModel>{});
        if (own.isEmpty())
            return refuse(QStringLiteral("Please select a variation for ") + product.name.value_or(QString()));
        const double r = priced.ratePercent;
        const double u = priced.unitTax;
        QList<ProductVariationModel> variations;
        if (product.isVariable.value_or(false)) {
            double sum = 0.0;
            // sum comes back with the total of the batches' quantities for the test that follows:
            // a line of 10 split into 4 and 6 passes, into 4 and 5 it is refused.
            variations = sentBatchWiseBatches(own, location, c, u, &sum);
            // Quantities are compared to four places whatever the form's decimals are, so 2.125
            // against 2.12 is still a difference on a form that shows two.
            if (money::toUnits(sum, 4) != money::toUnits(q, 4)) return refuse(batchQuantityRefusal(sku));
        } else {
            // For a batch-managed product a new purchase sends no batch id, so it does not claim
            // to be the batch its prices came from. An edit keeps the id, as does a product not
            // managed by batch.
            const bool batchManaged = product.stockManagementMethod.value_or(QString()) == "Batch" || batchWise;
            ProductVariationModel v = sentSingleBatch(batchManaged && !isEdit.value() ? std::nullopt : own.first().id,
                                                      product, location, q, c, u, m, keptSellingPrice(product, p));
            // Carried over separately, as sentSingleBatch is not given them; without this line the
            // group prices chosen for the batch would not be sent.
            v.priceGroupLines = own.first().priceGroupLines.value_or(QList<PriceGroupLines>{});
            variations << v;
        }
        if (const auto refusal = foreignBatchRefusal(product, variations)) return refuse(*refusal);
        sent.add(product, variations, q, c, m, p, r, gst);
    }

    const sale_model::TaxData block = sent.taxBlock(gst, taxed, grandTotal());
    // Summed from the lines as they are sent, so sent has to be complete: taxable 1000, tax 180,
    // freight 50, round-off -0.5 and discount 30 give 1199.5. The payments are checked against
    // this figure.
    const double finalTotal = sent.taxable + sent.tax + totalFreightCharges() + roundOffAmount() - totalDiscount();
    const double paid = totalPaid();
    if (purchase_payments::overpaid(paid, finalTotal, decimals))
        return refuse(QStringLiteral("Total Paid amount cannot be greater than total amount"));

    // QDate accepts only a real day in exactly this form, so an empty field or a 31st of February
    // is refused. The reference date below may be empty, but if filled it has to pass the same
    // test.
    const QDate day = QDate::fromString(purchaseDateController.text.value(), "dd-MM-yyyy");
    if (!day.isValid()) return refuse(QStringLiteral("Enter a valid Date"));
    std::optional<QDateTime> refDate;
    if (!refDateController.text.value().trimmed().isEmpty()) {
        const QDate d = QDate::fromString(refDateController.text.value().trimmed(), "dd-MM-yyyy");
        if (!d.isValid()) return refuse(QStringLiteral("Enter a valid Ref. Date"));
        // Midnight in local time; loadPurchase converts back to local time, so the same day is
        // shown again in the same zone.
        refDate = QDateTime(d, QTime(0, 0));
    }

    PurchaseModel doc;
    fillSentHeader(doc, location, day, openedAt);
    doc.refDate = refDate;
    doc.supplier = selectedSupplier.value();
    purchase_model::markAsPurchase(doc);
    doc.isPurchaseReturn = false;
    doc.status = QStringLiteral("final");
    doc.type = QStringLiteral("Purchase");
    // The payment state goes out the same whatever has been paid; amoundPaid and paymentLines
    // carry the actual figures.
    doc.paymentStatus = QStringLiteral("due");
    doc.isPaid = false;
    doc.refNo = refNoController.text.value();
    doc.taxableValue = sent.taxable;
    doc.taxValue = sent.tax;
    doc.freightCharges = totalFreightCharges();
    doc.discount = totalDiscount();
    doc.roundOffAmount = roundOffAmount();
    doc.finalTotal = finalTotal;
    doc.dueAmount = 0.0;
    doc.amoundPaid = paid;
    doc.gstType = gst;
    doc.staffNote = purchaseNoteController.text.value();
    doc.itemLines = sent.lines;
    doc.paymentLines = paymentLines.value();
    doc.projectLines = {};
    doc.taxData = block;
    doc.voucherSeries = selectedVoucherSeries.value();
    return doc;
}

QCoro::Task<> AddPurchaseController::saveSaleHandler() {
    // Lives in the coroutine's frame, so it covers the wait for the server as well: a second press
    // meanwhile ends here instead of posting the purchase twice.
    const SaveInFlight saving(this, m_saveRunning);
    if (!saving) co_return;  // this form's save is on its way
    QPointer<AddPurchaseController> self(this);
    // Runs before the form is checked, so what it closes is closed even if the purchase is then
    // refused.
    if (closeTop) closeTop();
    const std::optional<PurchaseModel> doc = checkedSaveBody([this](QString* error) { return buildPurchase(error); });
    if (!doc) co_return;
    // Read before the wait, because the notice after it needs the value even when the form no
    // longer exists.
    const bool editing = isEdit.value();
    const PageWatch page;  // the form closes only while it is still the one shown
    const bool ok =
        editing ? co_await PurchaseServices::editPurchase(*doc) : co_await PurchaseServices::postPurchase(*doc);
    reloadInventory();
    // isLoading belongs to the form, so it is touched only if the form is still there; it is
    // cleared after a failed save too, which leaves the form open with its contents.
    if (self) isLoading.set(false);
    if (ok) {
        purchase_payments::tellPurchaseKept(editing);
        // If the user has moved to another page during the save, closing would hit that page, so
        // the form must be both alive and still shown.
        if (self && page.stillShown() && closeForm) closeForm();
    }
}

}  // namespace kemora
