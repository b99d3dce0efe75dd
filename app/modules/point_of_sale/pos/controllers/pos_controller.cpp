/*
 * Runs the sale screen of the till, from choosing a product to sending the finished sale to the
 * server. A chosen product is priced into the entry row (`entryLine`), and confirming that row
 * appends it to the cart, which is two lists kept in step by index: `itemLines` for products and
 * batches, `lineFields` for typed texts. `lineForm` prices the rows, and totals are worked out
 * from it on each call instead of being stored. Saving goes through `saveStep1Handler`,
 * `saveStep2Handler` and `saveSaleHandler`, where `buildSale` turns the screen into a `SaleModel`.
 * Dialogs and navigation are callbacks that must be set before `onInit` runs, because `onInit` may
 * already leave the screen.
 */
#include "app/modules/point_of_sale/pos/controllers/pos_controller.h"

#include "app/data/api/services/master_services.h"
#include "app/data/api/services/pos_services.h"
#include "app/data/api/services/product_services.h"
#include "app/data/constant.h"
#include "app/data/models/money.h"
#include "app/data/models/sale_pricing.h"
#include "app/helpers/form_helper.h"
#include "app/helpers/route_arguments_helper.h"
#include "app/helpers/shared_pref.h"
#include "app/helpers/tax_helpers.h"
#include "app/modules/accounts/kit/controllers/accounts_controller.h"
#include "app/modules/documents/kit/controllers/print_invoice_controller_v2.h"
#include "app/modules/documents/kit/helpers/customer_message.h"
#include "app/modules/point_of_sale/kit/controllers/place_of_supply.h"
#include "app/modules/sales/kit/controllers/sale_cart_parts.h"
#include "app/modules/sales/kit/controllers/sales_controller.h"
#include "app/modules/sales/kit/controllers/till_sale_builder.h"
#include "app/platform/registry.h"
#include "app/platform/save_in_flight.h"
#include "app/platform/timing.h"
#include "app/platform/toasts.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/page_watch.h"
#include "app/session/session_state.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QRegularExpression>
#include <QTimer>
#include <cmath>

namespace kemora {

namespace {

const SessionState* posSession() {
    return SessionState::current();
}

// Without a session no right is granted, so each permission check built on this refuses by
// default.
bool posRight(const char* permission) {
    const SessionState* s = posSession();
    return s && s->handlePermissionCheck({QString::fromLatin1(permission)});
}

// A number typed in a field: blanks around it ignored, a blank text is 0; nullopt when it is not a
// number.
std::optional<double> posNumber(const QString& text) {
    return readDecimalText(text);
}

// An amount field: a blank text is no amount (not 0), nor is a text that is no number.
std::optional<double> posAmountOrNone(const QString& text) {
    return readRequiredDecimalText(text);
}

}  // namespace

const QStringList& PosController::lineTextKeys() {
    return sales_kit::cartLineTextKeys();
}

const QStringList& PosController::lineFocusKeys() {
    return sales_kit::cartLineFocusKeys();
}

// The entry row has the same text and focus keys as a cart line plus the SKU text. That shared key
// set is what lets `confirmAddProductHandler` copy the row into the cart as one snapshot.
PosController::PosController(QObject* parent)
    : Controller(parent),
      lineForm(lineTextKeys(), lineFocusKeys()),
      entryLine(lineTextKeys() + saleLineKeys({SaleLineText::sku}), lineFocusKeys()) {
    if (const SessionState* s = posSession()) {
        decimalPlaces = s->decimal.value();
        selectedLocation.set(s->selectedLocation.value());
    }
    // The form keeps its own copy of the decimal places, and `buildSale` reads that copy. Whoever
    // changes one must change the other, or the screen and the saved sale round differently.
    lineForm.decimalPlaces = decimalPlaces;
    lineForm.schemesFromProducts(itemLines);
    // A new tax type, price type or tax switch reprices the cart and the row being typed.
    lineForm.follow(this, [this] {
        // With no product chosen there is no entry row to price. The index is not read for the
        // entry row, so -1 is only a filler.
        if (entryProduct) subTotalAmountHandler(true, -1);
        refreshSignal.set(refreshSignal.value() + 1);
    });
    freightController.setText("0");
    discountController.setText("0");
    resetStaticProductLine();
    // Set after the reset, which clears the entry row, so that the first product starts at
    // quantity 1.
    saleEntryText(entryLine, SaleLineText::quantity).setText("1");
}

// The type already set is added when the switches do not offer it, so that an opened sale can
// still show its own. With only GST on and a stored "Domestic", the list is "", "LGST", "IGST",
// "Domestic". With both switches off it stays empty and nothing is added.
QStringList PosController::taxTypeChoices() const {
    const TaxSwitches on = tax_helpers::sessionTaxSwitches();
    QStringList choices;
    if (on.gst) choices << QString() << QStringLiteral("LGST") << QStringLiteral("IGST");
    if (on.vat) choices << QStringLiteral("Domestic") << QStringLiteral("Intra GCC") << QStringLiteral("Outside GCC");
    if (!choices.isEmpty() && !choices.contains(taxType.value())) choices << taxType.value();
    return choices;
}

// "VAT" is the title only when VAT is on and GST is off; with both on, or neither, the caller's
// GST title is used.
QString PosController::taxTypeTitle(const QString& gstTitle) {
    const TaxSwitches on = tax_helpers::sessionTaxSwitches();
    return on.vat && !on.gst ? QStringLiteral("VAT") : gstTitle;
}

bool PosController::isItemSalePriceAlterationAllowed() const {
    return posRight("Sales Item Price Alteration");
}
bool PosController::isDiscountAlterationAllowed() const {
    return posRight("Sales Discount Alteration");
}
bool PosController::isDateAlterationAllowed() const {
    return posRight("Sales Backward Entry");
}
bool PosController::isPriceGroupAllowed() const {
    return posRight("Price Group Wise Sales");
}

// A missing session or a missing setting counts as MRP in use.
bool PosController::isMrpDisabled() const {
    const SessionState* s = posSession();
    return s && s->settingsModel.value().isMrpDisabled.value_or(false);
}

// The order matters: defaults first, then the opened sale over them, then the settings of a new
// sale, then one repricing of the whole cart, and last the discount checks.
void PosController::onInit() {
    QPointer<PosController> self(this);
    const QDateTime openedAt = QDateTime::currentDateTime();
    // The same "dd-MM-yyyy HH:mm" pattern is parsed again in `saveSaleHandler` and `buildSale`.
    // Changing it here alone would make each save fail its date check.
    dateController.setText(openedAt.toString("dd-MM-yyyy HH:mm"));
    const SessionState* s = posSession();
    if (s) selectedLocation.set(s->selectedLocation.value());
    if (s) {
        const SettingsModel& settings = s->settingsModel.value();
        if (settings.posSettings && settings.posSettings->defaultProductTaxTreatment)
            itemPriceTaxType.set(*settings.posSettings->defaultProductTaxTreatment);
    }
    if (!saleModel.taxData) {
        sale_model::TaxData tax;
        tax.customerTreatment = QStringLiteral("B2C");
        saleModel.taxData = tax;
    }
    {
        // Started but not awaited, so the screen opens without waiting for the server.
        // `defaultCustomer` may therefore still be empty for a while, and code that uses it tests
        // its id first.
        auto task = getDefaultCustomerData();
        Q_UNUSED(task);
    }
    // Arguments set on the controller win over those of the current page; with neither a navigator
    // nor arguments the value is invalid.
    const QVariant arguments = openingArguments
                                   ? *openingArguments
                                   : (Navigator::instance() ? Navigator::instance()->currentArguments() : QVariant());
    if (verifyArgumentsHandler(QStringLiteral("/pos"), arguments)) {
        // In the list, entry 1 is the edit flag and entry 2 the sale, either as a JSON object or
        // as a map. A missing entry 1 reads as false. The flag has to be set before `loadSale`,
        // which uses it to decide whether a draft id is kept.
        const QVariantList list = arguments.toList();
        if (list.value(1).toBool()) isEditMode.set(true);
        if (list.size() > 2) {
            const QVariant third = list.at(2);
            saleModel = third.canConvert<QJsonObject>()
                            ? SaleModel::fromJson(third.toJsonObject())
                            : SaleModel::fromJson(QJsonObject::fromVariantMap(third.toMap()));
            loadSale();
        }
    }
    // This runs after `loadSale`, also for a sale handed over without the edit flag, such as a
    // draft. For such a sale, the tax type of a tax-first setting and the till's voucher series
    // replace what the sale brought along.
    if (!isEditMode.value()) {
        const TaxSwitches on = tax_helpers::sessionTaxSwitches();
        const SettingsModel settings = s ? s->settingsModel.value() : SettingsModel{};
        if (settings.tax && settings.tax->isTaxFirst.value_or(false)) {
            // VAT is tested first, so with both switches on the type starts as "Domestic".
            if (on.vat)
                taxType.set(QStringLiteral("Domestic"));
            else if (on.gst)
                taxType.set(QStringLiteral("LGST"));
        }
        const sales_kit::TillOpening opening = sales_kit::tillOpening();
        if (!opening.dayRegister) {
            // No sale without an open register: leave, and ask for one once the screen is gone.
            Q_ASSERT(closeScreen && openDayRegisterDialog);
            if (closeScreen) closeScreen();
            // The dialog opener is taken now: the controller goes with the screen it closes.
            QTimer::singleShot(timing::scaled(200), qApp, [open = openDayRegisterDialog] {
                if (open) open();
            });
        } else {
            // The register is put into `saleModel` because `buildSale` passes that model to the
            // builder as the opened sale.
            saleModel.dayRegister = *opening.dayRegister;
        }
        if (opening.voucherSeriesId) voucherSeriesId.set(*opening.voucherSeriesId);
    }
    // A sale opened for editing shows its lines as the save will price them.
    lineForm.reworkAll();
    // A bill discount keyed above the sub total (or below 0) is told; the sale takes it within
    // [0, sub total]. What the opened sale holds is not keyed.
    auto tellDiscount = [this] {
        // A text that is no number counts as 0 and raises no message. With a sub total of 100, a
        // keyed 120 is told as refused and the sale takes 100.
        const double keyed = posNumber(discountController.text.value()).value_or(0);
        if (lineForm.billDiscount(keyed, discountType.value() == "percentage").clamped)
            snackbarV2(AlertType::error, SaleLineForm::discountRefusal());
    };
    // Subscribed only now, after `loadSale` has filled the discount field. Moved further up,
    // opening a stored sale could show the refusal although nobody typed anything.
    discountType.subscribe(this, tellDiscount);
    discountController.text.subscribe(this, tellDiscount);
    refreshSignal.set(refreshSignal.value() + 1);
}

// Copies the opened sale into the screen's fields and lists. `saleModel` itself is kept, since the
// save hands it to the builder along with the fields.
void PosController::loadSale() {
    const SaleModel& sale = saleModel;
    // The draft id is kept only when a draft is opened as a new sale; `buildSale` then sends it
    // along. A draft opened in edit mode is saved through `editSale` and needs no separate id.
    if (sale.status.value_or(QString()) == "draft" && !isEditMode.value()) draftId = sale.id.value_or(QString());
    if (!saleModel.taxData) {
        sale_model::TaxData tax;
        tax.customerTreatment = QStringLiteral("B2C");
        saleModel.taxData = tax;
    }
    paymentLines.assign(sale.paymentLines.value_or(QList<PaymentLine>{}));
    // The total of returned goods is not a payment line, but `totalPaid` adds it to what the
    // customer has paid.
    saleReturnTotal.set(sale.saleReturnTotal.value_or(0));
    invoiceNoController.setText(sale.invoiceNo.value_or(QString()));
    customerPhoneController.setText(sale.customer ? sale.customer->phone.value_or(QString()) : QString());
    if (sale.shippingAddress) sales_kit::showShippingAddress(*this, *sale.shippingAddress);
    // Each call appends to both cart lists, so the stored order of the lines becomes the order of
    // the cart.
    for (const ItemLine& line : sale.itemLines.value_or(QList<ItemLine>{})) addProductHandlerForEdit(line);
    const bool draft = sale.status.value_or(QString()) == "draft";
    // A draft keeps the opening time that `onInit` has just written, so it is sold at the current
    // time. Any other sale shows its own date, converted to local time.
    if (!draft && sale.saleDate) dateController.setText(sale.saleDate->toLocalTime().toString("dd-MM-yyyy HH:mm"));
    discountController.setText(fixed(sale.discount.value_or(0)));
    freightController.setText(fixed(sale.freightCharges.value_or(0)));
    customerNameController.setText(sale.customer ? sale.customer->name.value_or(QString()) : QString());
    if (sale.customer) selectedCustomer.set(*sale.customer);
    taxType.set(sale.gstType.value_or(QString()));
    // An empty stored series does not overwrite the current one.
    if (sale.voucherSeries && !sale.voucherSeries->isEmpty()) voucherSeriesId.set(*sale.voucherSeries);
}

QCoro::Task<> PosController::closeRegisterHandler() {
    // The question is asked only when the cart holds lines. With an empty cart, or with no
    // `confirmClear` set, the screen is left at once.
    if (!itemLines.value().isEmpty() && confirmClear) {
        const bool yes = co_await confirmClear(QStringLiteral("All unsaved data will be cleared"));
        if (!yes) co_return;
    }
    Q_ASSERT(closeScreen && closeDayRegisterDialog);
    // Taken before the screen goes: leaving may end this controller.
    const std::function<void()> openClosing = closeDayRegisterDialog;
    if (closeScreen) closeScreen();
    if (openClosing) openClosing();
}

QList<ProductVariationModel> PosController::batchesFor(const ProductModel& product) const {
    return sales_kit::batchesAt(product, selectedLocation.value().id.value_or(QString()));
}

// The checks every product choice passes, then the batch: the chooser for a variable product or
// one with several batches, else the first batch here or without a location. Refused: told, nullopt.
QCoro::Task<std::optional<ProductVariationModel>> PosController::takeBatch(ProductModel product) {
    // `product` is taken by value, so this coroutine still has its own copy after the wait for the
    // chooser. `self` tells whether the controller outlived that wait.
    QPointer<PosController> self(this);
    const QList<ProductVariationModel> lines = product.variationLines.value_or(QList<ProductVariationModel>{});
    if (lines.isEmpty()) {
        snackbarV2(AlertType::error, QStringLiteral("This product is not available for sale"));
        co_return std::nullopt;
    }
    const bool variable = product.isVariable.value_or(false);
    // A missing stock figure counts as 0 and is refused for a stock-managed product. A variable
    // product passes even at 0, and the choice is left to the batch chooser.
    if (product.isStockManaged.value_or(false) && product.inStock.value_or(0) <= 0 && !variable) {
        snackbarV2(AlertType::error, QStringLiteral("This product is out of stock"));
        isLoading.set(false);
        co_return std::nullopt;
    }
    if (variable || lines.size() > 1) {
        // With no chooser set the product is dropped without a message. The callers treat that
        // like any other missing batch.
        if (!chooseBatch) co_return std::nullopt;
        const std::optional<ProductVariationModel> chosen = co_await chooseBatch(product, batchesFor(product));
        if (!self) co_return std::nullopt;
        co_return chosen;
    }
    const SessionState* s = posSession();
    const QString here = s ? s->selectedLocation.value().id.value_or(QString()) : QString();
    // Exactly one batch is left at this point, since an empty list and several batches have been
    // dealt with above. A batch without a location is sold everywhere.
    for (const ProductVariationModel& v : lines) {
        if (!v.location || v.location->isEmpty() || *v.location == here) co_return v;
    }
    snackbarV2(AlertType::error, QStringLiteral("This product is not available at ") +
                                     (s ? s->selectedLocation.value().name.value_or(QString()) : QString()));
    co_return std::nullopt;
}

// This only fills the entry row; the cart does not change until `confirmAddProductHandler` accepts
// it.
QCoro::Task<> PosController::selectProductHandler(ProductModel product) {
    QPointer<PosController> self(this);
    const std::optional<ProductVariationModel> batch = co_await takeBatch(product);
    if (self && batch) addProductHandler(product, *batch);
}

// Starts from the batch's tax-inclusive sale price, lets a price group replace it, and leaves the
// split into unit price, sub total and tax to `lineForm`. With a batch price of 100 and a group
// price of 90 the base is 90. If the wanted group has no line in the batch, or a line without a
// price, the base stays 100.
PosController::UnitFigures PosController::unitFigures(const ProductModel& product,
                                                      const ProductVariationModel& batch) const {
    double base = batch.salePriceInc.value_or(0);
    const QString customerGroup = selectedCustomer.value().inventoryPriceGroup
                                      ? selectedCustomer.value().inventoryPriceGroup->id.value_or(QString())
                                      : QString();
    // Both group ids are read as empty text when missing, which is how "no group" is recognised
    // below.
    const QString chosenGroup = selectedPriceGroup.value().id.value_or(QString());
    const QList<product_variation_model::PriceGroupLines> groupLines =
        batch.priceGroupLines.value_or(QList<product_variation_model::PriceGroupLines>{});
    if ((!customerGroup.isEmpty() || !chosenGroup.isEmpty()) && !groupLines.isEmpty()) {
        // The group picked on the screen wins over the customer's own.
        const QString wanted = !chosenGroup.isEmpty() ? chosenGroup : customerGroup;
        // Only the one wanted group is looked up. When the group picked on the screen has no line
        // here, the customer's own group is not tried as a second choice. `wanted` is never empty
        // at this point, so a group line without an id cannot match.
        for (const product_variation_model::PriceGroupLines& g : groupLines) {
            if (g.group.value_or(QString()) == wanted) {
                if (g.price) base = *g.price;
                break;
            }
        }
    }
    // The price typed into the row, as the price type reads it; the row's sub total and tax then
    // come from the one rule that prices every line.
    const SaleLineForm::EntryPrice priced = lineForm.entryPrice(product, base);
    UnitFigures f;
    f.unit = priced.unit;
    f.subTotal = priced.subTotal;
    f.tax = priced.itemTax;
    return f;
}

// Sets the entry product and its batch together, as `confirmAddProductHandler` refuses a row that
// lacks either. Choosing another product before confirming overwrites the row.
void PosController::addProductHandler(const ProductModel& product, const ProductVariationModel& batch) {
    const UnitFigures f = unitFigures(product, batch);
    entryProduct = product;
    entryVariation = batch;
    // These figures are for one unit, as `unitFigures` takes no quantity; that is why the quantity
    // is set back to 1 with them.
    saleEntryText(entryLine, SaleLineText::subTotal).setText(fixed(f.subTotal));
    saleEntryText(entryLine, SaleLineText::unitPrice).setText(fixed(f.unit));
    saleEntryText(entryLine, SaleLineText::quantity).setText("1");
    // A batch without an MRP shows an empty MRP field rather than a made-up 0.
    saleEntryText(entryLine, SaleLineText::unitMrp).setText(batch.mrpInc ? fixed(*batch.mrpInc) : QString());
    saleEntryText(entryLine, SaleLineText::itemTax).setText(fixed(f.tax));
    saleEntryText(entryLine, SaleLineText::productName).setText(product.name.value_or(QString()));
}

// Asks for no repricing: the group is read by `unitFigures` the next time a product is chosen, and
// the texts of lines already in the cart are left as they are.
void PosController::clearPriceGroup() {
    selectedPriceGroup.set(PriceGroupModel{});
    priceGroupSearchController.setText(QString());
}

// Swaps the product of an existing cart line. The wait for the batch chooser lies in the middle,
// so the line is checked before it and again after it.
QCoro::Task<> PosController::editProduct(ProductModel product, int index) {
    QPointer<PosController> self(this);
    if (index < 0 || index >= itemLines.value().size()) co_return;
    auto productOf = [this](int i) {
        const ItemLine& line = itemLines.value()[i];
        return line.product ? *line.product : ProductModel{};
    };
    // A copy and not a reference, because the cart may change while the chooser is open and this
    // is what the line is compared with afterwards.
    const ProductModel before = productOf(index);
    // The picker already shows the chosen name: a line that keeps its product shows its own again.
    auto keep = [&] {
        if (self && index < itemLines.value().size())
            lineForm.textOf(SaleLineText::productName, index).setText(productOf(index).name.value_or(QString()));
    };
    const QString id = product.id.value_or(QString());
    // Picking the same product again must not reset quantity, discount and note. A product without
    // an id never counts as the same, so it goes on to the batch choice.
    if (!id.isEmpty() && before.id.value_or(QString()) == id) {
        keep();
        co_return;
    }
    const std::optional<ProductVariationModel> batch = co_await takeBatch(product);
    if (!self) co_return;
    // The line is known by its product: a line removed or moved while the chooser was open is not
    // the one to rewrite.
    if (!batch || index >= itemLines.value().size() || productOf(index).id != before.id) {
        keep();
        co_return;
    }
    editProductConfirmHandler(product, index, *batch);
}

// Writes the new product over the line at `index` and starts it afresh: quantity 1, no discount,
// no note, not hidden. The `ItemLine` is changed as a copy of the old one, so fields not set here,
// such as its `id`, survive and the line can still be recognised in an edited sale.
void PosController::editProductConfirmHandler(const ProductModel& product, int index,
                                              const ProductVariationModel& batch) {
    if (index < 0 || index >= itemLines.value().size()) return;
    const UnitFigures f = unitFigures(product, batch);
    lineForm.textOf(SaleLineText::quantity, index).setText("1");
    lineForm.textOf(SaleLineText::productName, index).setText(product.name.value_or(QString()));
    lineForm.textOf(SaleLineText::lineDiscountAmount, index).setText("0");
    lineForm.textOf(SaleLineText::sellLineNote, index).setText(QString());
    lineForm.textOf(SaleLineText::unitMrp, index).setText(batch.mrpInc ? fixed(*batch.mrpInc) : QString());
    lineForm.textOf(SaleLineText::unitPrice, index).setText(fixed(f.unit));
    lineForm.textOf(SaleLineText::subTotal, index).setText(fixed(f.subTotal));
    lineForm.textOf(SaleLineText::itemTax, index).setText(fixed(f.tax));
    ItemLine line = itemLines.value()[index];
    line.product = product;
    line.variationId = batch;
    line.isHidden = false;
    line.unitPurchasePrice = batch.purchasePriceExc.value_or(0);
    // The list is replaced after the texts, so that whoever reacts to its change already finds the
    // new product's figures in the fields.
    itemLines.replace(index, line);
    refreshSignal.set(refreshSignal.value() + 1);
}

// Prices either the entry row, where `index` is ignored, or one cart line. False means that
// nothing could be priced, either because the index is out of range or because the form refused
// the texts.
bool PosController::subTotalAmountHandler(bool isEntryLine, int index) {
    if (isEntryLine) return lineForm.figureEntryRow(entryLine, entryProduct ? &*entryProduct : nullptr, decimalPlaces);
    if (index < 0 || index >= itemLines.value().size() || !lineForm.reworkOrTell(index)) return false;
    refreshSignal.set(refreshSignal.value() + 1);
    return true;
}

// Moves the entry row into the cart. Its result tells `handleInputSummitHandler` whether the
// cursor may move on, so each refusal has to return false and leave the row as typed.
bool PosController::confirmAddProductHandler() {
    if (!entryProduct || !entryVariation) {
        snackbarV2(AlertType::error, QStringLiteral("Please select a product and batch"));
        return false;
    }
    // A refused add is told, and the cursor stays in the field to correct; a blank is no number here.
    if (!sales_kit::entryRowReady(entryLine, {.blankIsZero = false, .withMrp = !isMrpDisabled()})) return false;
    // The texts are copied before `resetStaticProductLine` clears the row. The discount type is
    // added by hand and makes a discount typed in the entry row an amount, not a percentage.
    QHash<QString, QString> texts = entryLine.snapshot();
    texts.insert(saleLineKey(SaleLineText::lineDiscountType), "fixed");
    // The texts are appended before the item, so that a view redrawn by the change of `itemLines`
    // finds fields for the new line.
    lineFields.append(texts);
    ItemLine line;
    line.product = *entryProduct;
    line.variationId = *entryVariation;
    line.unitPurchasePrice = entryVariation->purchasePriceExc.value_or(0);
    itemLines.append(line);
    // The line as the rule prices it (a discount above the price held to it, and told).
    lineForm.rework(int(itemLines.value().size()) - 1);
    resetStaticProductLine();
    refreshSignal.set(refreshSignal.value() + 1);
    return true;
}

// Drops the chosen product together with the texts. Until another product is chosen,
// `confirmAddProductHandler` refuses to add.
void PosController::resetStaticProductLine() {
    entryProduct.reset();
    entryVariation.reset();
    sales_kit::clearEntryRow(entryLine);
}

// Appends a stored line without pricing it; `onInit` reprices all lines once the whole sale is
// loaded. The line's `id` is carried over so that an edit still refers to the stored line.
void PosController::addProductHandlerForEdit(const ItemLine& line) {
    lineFields.append(sales_kit::storedLineTexts(line, decimalPlaces));
    ItemLine kept;
    kept.product = line.product;
    kept.variationId = line.variationId;
    kept.isHidden = line.isHidden.value_or(false);
    kept.unitPurchasePrice = line.unitPurchasePrice.value_or(0);
    kept.id = line.id;
    itemLines.append(kept);
    resetStaticProductLine();
}

void PosController::removeProduct(int index) {
    if (index < 0 || index >= itemLines.value().size()) return;
    // The fields go first, so that a view redrawn on the list's notice finds them in step.
    lineFields.removeAt(index);
    itemLines.removeAt(index);
    refreshSignal.set(refreshSignal.value() + 1);
}

// Flips the hidden flag and leaves the line in the cart with its texts. A missing flag counts as
// shown, so the first call hides the line.
void PosController::handleHideProduct(int index) {
    if (index < 0 || index >= itemLines.value().size()) return;
    ItemLine line = itemLines.value()[index];
    line.isHidden = !line.isHidden.value_or(false);
    itemLines.replace(index, line);
}

void PosController::handleItemPriceTaxTypeChange(const QString& type) {
    // The line form reprices the cart on the change.
    itemPriceTaxType.set(type);
}

QCoro::Task<bool> PosController::searchProductWithSku(QString sku) {
    co_return co_await sales_kit::takeProductOfSku(this, std::move(sku));
}

// Finds the field the cursor goes to after Enter, leaving out price and discount where the user
// lacks the right to change them. With the discount right but not the price right, for instance,
// the MRP field leads straight to the discount. A null result means no move, which `moveFocus`
// accepts.
FocusNode* PosController::getNextFocusNodeHandler(bool isEntryLine, int index, const QString& field) {
    const bool price = isItemSalePriceAlterationAllowed();
    const bool discount = isDiscountAlterationAllowed();
    // The SKU field of the entry row is where each chain ends: a finished row leads back there,
    // ready for the next product.
    FocusNode* sku = &entryLine.focus("skuFocusNode");
    if (isEntryLine) {
        if (field == saleLineKey(SaleLineText::quantity))
            return isMrpDisabled() ? &entryLine.focus("priceFocusNode") : &entryLine.focus("unitMrpFocusNode");
        if (field == saleLineKey(SaleLineText::unitMrp)) {
            if (price) return &entryLine.focus("priceFocusNode");
            return discount ? &entryLine.focus("discountFocusNode") : sku;
        }
        if (field == saleLineKey(SaleLineText::unitPrice))
            return discount ? &entryLine.focus("discountFocusNode") : sku;
        if (field == "discount") return sku;
        // From the customer field the cursor goes to the tax type only when a tax is switched on.
        if (field == "customer") {
            const SessionState* s = posSession();
            const TaxSwitches on = tax_helpers::sessionTaxSwitches();
            const bool taxOn = s && (on.gst || on.vat);
            return taxOn ? &taxTypeFocusNode : sku;
        }
        return nullptr;
    }
    if (index < 0 || index >= lineFields.size()) return nullptr;
    // In a cart of three lines, the end of line index 1 leads to the SKU field of index 2, and the
    // end of index 2 leads to the entry row.
    FocusNode* nextLine = index + 1 < lineFields.size() ? &lineFields.focus("skuFocusNode", index + 1) : sku;
    if (field == saleLineKey(SaleLineText::quantity) || field == saleLineKey(SaleLineText::unitMrp)) {
        if (price) return &lineFields.focus("priceFocusNode", index);
        return discount ? &lineFields.focus("discountFocusNode", index) : nextLine;
    }
    if (field == saleLineKey(SaleLineText::unitPrice))
        return discount ? &lineFields.focus("discountFocusNode", index) : nextLine;
    if (field == "discount") return nextLine;
    return nullptr;
}

// `deferred` is for moves that follow a change of the cart; a null target does nothing.
void PosController::moveFocus(FocusNode* next, bool deferred) {
    if (!next) return;
    if (!deferred) {
        next->requestFocus();
        return;
    }
    // The cart redraws first; the cursor then lands in a field that exists.
    QPointer<PosController> self(this);
    // `this` as the timer's context drops the call when the controller is destroyed during the
    // wait.
    QTimer::singleShot(timing::scaled(200), this, [self, next] {
        if (self) next->requestFocus();
    });
}

// Handles Enter in a field: reprice the row, then move the cursor. In the entry row, Enter in the
// last field open to the user also adds the row to the cart.
void PosController::handleInputSummitHandler(bool isEntryLine, int index, const QString& field) {
    const bool price = isItemSalePriceAlterationAllowed();
    const bool discount = isDiscountAlterationAllowed();
    // The target is worked out before anything is added. For a finished entry row it is that row's
    // own SKU field, which stays in place when the cart grows.
    FocusNode* next = getNextFocusNodeHandler(isEntryLine, index, field);
    auto add = [&] {
        // Repriced first, because `confirmAddProductHandler` copies the texts as they stand.
        subTotalAmountHandler(true, -1);
        // A refused add keeps the cursor where the fault is (the refusal asked for it).
        if (confirmAddProductHandler()) moveFocus(next, true);
    };
    if (isEntryLine) {
        if (field == saleLineKey(SaleLineText::quantity)) {
            subTotalAmountHandler(true, -1);
            moveFocus(next, false);
        } else if (field == saleLineKey(SaleLineText::unitMrp)) {
            // With neither the price nor the discount right, MRP is the last field of the row, so
            // Enter adds the product here.
            if (!price && !discount)
                add();
            else
                moveFocus(next, false);
        } else if (field == saleLineKey(SaleLineText::unitPrice)) {
            // Without the discount right the price is the last field and Enter adds the row; with
            // it, the row is only repriced and the cursor goes on to the discount.
            if (!discount)
                add();
            else {
                subTotalAmountHandler(true, -1);
                moveFocus(next, false);
            }
        } else if (field == "discount") {
            add();
        }
        return;
    }
    if (field == saleLineKey(SaleLineText::quantity)) {
        subTotalAmountHandler(false, index);
        // Waits for the redraw when the price may not be changed, because the cursor then skips
        // ahead to the discount or leaves the line.
        moveFocus(next, !price);
    } else if (field == saleLineKey(SaleLineText::unitMrp)) {
        subTotalAmountHandler(false, index);
        moveFocus(next, false);
    } else if (field == saleLineKey(SaleLineText::unitPrice)) {
        subTotalAmountHandler(false, index);
        // Without the discount right the cursor leaves this line, so it waits for the cart to be
        // redrawn.
        moveFocus(next, !discount);
    } else if (field == "discount") {
        subTotalAmountHandler(false, index);
        moveFocus(next, true);
    }
}

// Shows the cost from the first batch of the line's product, whichever batch the line sells. A
// cost of 80 with a tax of 4 gives "84", then "84.0", and with the rupee sign as symbol "Cost:
// ₹84.0".
QString PosController::purchaseCostText(int index) const {
    if (index < 0 || index >= itemLines.size()) return {};
    const ItemLine& line = itemLines.at(index);
    const QList<ProductVariationModel> batches =
        line.product ? line.product->variationLines.value_or(QList<ProductVariationModel>{})
                     : QList<ProductVariationModel>{};
    // A first batch without a purchase price or tax counts those as 0.
    const double cost =
        batches.isEmpty() ? 0.0
                          : batches.first().purchasePriceExc.value_or(0) + batches.first().purchasePriceTax.value_or(0);
    const SessionState* s = posSession();
    const QString symbol = s ? s->currency().symbol.value_or(QStringLiteral("₹")) : QStringLiteral("₹");
    // Fifteen significant digits hide the noise of binary fractions: 0.1 + 0.2 prints as 0.3. A
    // number printed with an exponent gets no ".0", which would make it unreadable.
    QString number = QString::number(cost, 'g', 15);
    if (!number.contains('.') && !number.contains('e')) number += QStringLiteral(".0");
    return QStringLiteral("Cost: ") + symbol + number;
}

double PosController::totalTax() const {
    return lineForm.totalTax();
}

double PosController::subTotal() const {
    return lineForm.subTotal();
}

// Uses the same `billDiscount` call as the check in `onInit`, so the amount taken off is the one
// the message speaks of.
double PosController::totalDiscount() const {
    const double keyed = posNumber(discountController.text.value()).value_or(0);
    return lineForm.billDiscount(keyed, discountType.value() == "percentage").amount;
}

// A blank or unreadable freight text adds nothing to the total.
double PosController::totalFreightCharges() const {
    return posNumber(freightController.text.value()).value_or(0);
}

// Rounded once, at the end: a sub total of 1000 with freight of 50 and a discount of 100 gives
// 950. The save check and the quick sale both use this figure.
double PosController::grandTotal() const {
    return lineForm.round(subTotal() + totalFreightCharges() - totalDiscount());
}

// Never negative: 1000 paid on 950 gives 50, while 900 paid on 950 gives 0 and not -50.
double PosController::changeReturn() const {
    return std::max(0.0, lineForm.round(totalPaid() - grandTotal()));
}

// Payments of 300 and a return total of 200 count as 500 paid. A payment line without an amount
// counts as 0.
double PosController::totalPaid() const {
    double paid = 0;
    for (const PaymentLine& line : paymentLines.value()) paid += line.amount.value_or(0);
    return paid + saleReturnTotal.value();
}

QString PosController::grandTotalText() const {
    const SessionState* s = posSession();
    const QString symbol = s ? s->currency().symbol.value_or(QStringLiteral("₹")) : QStringLiteral("₹");
    return symbol + " " + fixed(grandTotal()) + "/-";
}

// ---- the customer ----------------------------------------------------------------------------

namespace {

QString posLocationId() {
    const SessionState* s = posSession();
    return s ? s->selectedLocation.value().id.value_or(QString()) : QString();
}

QString posDigits(const std::optional<qint64>& v) {
    return v ? QString::number(*v) : QString();
}

}  // namespace

// Looks up the account whose id is stored on this device. When no id is stored, the call fails or
// nothing is found, `defaultCustomer` stays as it is and this method tells the user nothing.
QCoro::Task<> PosController::getDefaultCustomerData() {
    QPointer<PosController> self(this);
    const QString id = SharedPref::readString(QStringLiteral("defaultCustomer")).value_or(QString());
    if (id.isEmpty()) co_return;
    QueryParams query;
    query.add(QStringLiteral("id"), id).add(QStringLiteral("type"), QStringLiteral("sundry-debtors,sundry-creditors"));
    auto call = MasterServices::searchAccounts(posLocationId(), query);
    const std::optional<RecordPage<AccountModel>> page = co_await std::move(call);
    if (!self || !page || page->page.docs.isEmpty()) co_return;
    defaultCustomer.set(page->page.docs.first());
}

QString PosController::customerTreatment() const {
    return saleModel.taxData ? saleModel.taxData->customerTreatment.value_or(QString()) : QString();
}

// Changes only the treatment and keeps the rest of the tax data, unlike `handleCustomerSelecion`,
// which starts the tax data afresh.
void PosController::setCustomerTreatment(const QString& treatment) {
    sale_model::TaxData tax = saleModel.taxData ? *saleModel.taxData : sale_model::TaxData{};
    tax.customerTreatment = treatment;
    saleModel.taxData = tax;
    refreshSignal.set(refreshSignal.value() + 1);
}

// Overwrites all address fields, with empty texts where the account has none, so that nothing of
// the previous customer's address stays behind. `selectedCustomer` is set last, so whoever follows
// it finds the fields already filled.
void PosController::handleCustomerSelecion(const AccountModel& account) {
    customerNameController.setText(account.name.value_or(QString()));
    customerPhoneController.setText(account.phone.value_or(QString()));
    const account_model::Address address = account.address ? *account.address : account_model::Address{};
    customerAddressController.setText(address.address.value_or(QString()));
    customerCountryController.setText(address.country.value_or(QString()));
    customerStateController.setText(address.state.value_or(QString()));
    customerStateCodeController.setText(address.stateCode.value_or(QString()));
    customerPinCodeController.setText(posDigits(address.pinCode));
    // The tax data holds only the treatment afterwards.
    sale_model::TaxData tax;
    // A customer with a GSTIN is treated as "B2B"; a missing or empty one gives "B2C".
    tax.customerTreatment = account.gstin.value_or(QString()).isEmpty() ? QStringLiteral("B2C") : QStringLiteral("B2B");
    saleModel.taxData = tax;
    refreshSignal.set(refreshSignal.value() + 1);
    selectedCustomer.set(account);
}

QCoro::Task<> PosController::handlePhoneNumberSearch() {
    QPointer<PosController> self(this);
    const QString phone = customerPhoneController.text.value().trimmed();
    if (phone.isEmpty()) {
        snackbarV2(AlertType::error, QStringLiteral("Please enter customer phone first"));
        co_return;
    }
    // The earlier customer is dropped before the search starts. Otherwise a search that fails or
    // finds nothing would leave that customer selected next to the new phone number.
    customerNameController.clear();
    AccountModel none;
    none.type = QString();
    selectedCustomer.set(none);
    // Each search takes a number. If search 2 starts while search 1 is waiting, the answer to 1
    // finds 1 against 2 and returns without touching the fields or `isLoading`, which now belongs
    // to search 2.
    const quint64 mine = ++m_phoneSearch;
    isLoading.set(true);
    QueryParams query;
    query.add(QStringLiteral("search"), phone)
        .add(QStringLiteral("type"), QStringLiteral("sundry-debtors,sundry-creditors"));
    auto call = MasterServices::searchAccounts(posLocationId(), query);
    const std::optional<RecordPage<AccountModel>> page = co_await std::move(call);
    // A newer search has started since: its answer decides, not this one.
    if (!self || mine != m_phoneSearch) co_return;
    isLoading.set(false);
    if (!page) co_return;
    if (page->page.docs.isEmpty()) {
        // An unknown phone number leads to the name field: with a phone and a name typed,
        // `saveStep2Handler` offers to create the customer.
        customerNameFocusNode.requestFocus();
        co_return;
    }
    const AccountModel first = page->page.docs.first();
    if (!first.id || first.id->isEmpty()) co_return;
    handleCustomerSelecion(first);
    customerTreatmentFocusNode.requestFocus();
}

bool PosController::isCustomerDataDialogueActive() const {
    const SessionState* s = posSession();
    if (!s) return false;
    const SettingsModel& settings = s->settingsModel.value();
    return settings.posSettings && settings.posSettings->isCustomerDataDialogueActive.value_or(false);
}

// First step of saving: settles the country, state and state code, which `buildSale` later sends
// as the place of supply. It then goes on to the customer dialog or straight to step 2.
QCoro::Task<> PosController::saveStep1Handler() {
    const AccountModel& fallback = defaultCustomer.value();
    // The default customer's address is used only when no customer is chosen and the tax type is
    // "LGST"; with any other tax type the address of the selected location is used.
    if (fallback.id && !fallback.id->isEmpty() && taxType.value() == "LGST" && !hasCustomer()) {
        const account_model::Address a = fallback.address ? *fallback.address : account_model::Address{};
        customerCountryController.setText(a.country.value_or(QString()));
        customerStateController.setText(a.state.value_or(QString()));
        // The state code goes with its state, so that the place of supply and its code agree.
        customerStateCodeController.setText(a.stateCode.value_or(QString()));
    } else if (!hasCustomer()) {
        const SessionState* s = posSession();
        const LocationModel here = s ? s->selectedLocation.value() : LocationModel{};
        const auto a = here.address;
        customerCountryController.setText(a ? a->country.value_or(QString()) : QString());
        customerStateController.setText(a ? a->state.value_or(QString()) : QString());
        customerStateCodeController.setText(a ? a->stateCode.value_or(QString()) : QString());
    } else {
        point_of_sale_kit::supplyAtLocationWhenStateless(customerCountryController, customerStateController,
                                                         customerStateCodeController);
    }
    // When the settings ask for the customer dialog, this step ends with opening it and does not
    // start step 2.
    if (isCustomerDataDialogueActive()) {
        Q_ASSERT(showCustomerDialog);
        if (showCustomerDialog) showCustomerDialog();
        co_return;
    }
    co_await saveStep2Handler();
}

// Second step of saving: makes sure of a customer, then opens the payment view. A chosen customer
// passes straight through. Otherwise the typed phone and name may become a new account, or the
// default customer is applied.
QCoro::Task<> PosController::saveStep2Handler() {
    QPointer<PosController> self(this);
    auto applyDefault = [this] {
        selectedCustomer.set(defaultCustomer.value());
        customerNameController.setText(defaultCustomer.value().name.value_or(QString()));
        snackbarV2(AlertType::success, QStringLiteral("Default Customer Applied"));
    };
    const bool hasDefault = !defaultCustomer.value().id.value_or(QString()).isEmpty();
    if (!hasCustomer()) {
        const QString phone = customerPhoneController.text.value().trimmed();
        const QString name = customerNameController.text.value().trimmed();
        // Both a phone and a name are needed for a new customer. With one missing and no default,
        // the save stops only if the customer dialog is in use; otherwise it goes on to the
        // payment view, and `saveSaleHandler` checks for a customer again.
        if (phone.isEmpty() || name.isEmpty()) {
            if (hasDefault) {
                applyDefault();
            } else if (isCustomerDataDialogueActive()) {
                snackbarV2(AlertType::error, QStringLiteral("Please select a customer"));
                co_return;
            }
        } else {
            Q_ASSERT(askYesNo);
            // With no `askYesNo` set the answer counts as no, so an account is never created
            // unasked.
            const bool yes = askYesNo ? co_await askYesNo(QStringLiteral("Proceed With This New Customer?")) : false;
            if (!self) co_return;
            if (yes) {
                AccountModel account;
                account.name = customerNameController.text.value();
                account.phone = customerPhoneController.text.value().trimmed();
                account_model::Address address;
                address.address = customerAddressController.text.value();
                address.country = customerCountryController.text.value();
                address.state = customerStateController.text.value();
                address.stateCode = customerStateCodeController.text.value();
                const QString pin = customerPinCodeController.text.value().trimmed();
                if (!pin.isEmpty()) {
                    bool ok = false;
                    // A PIN code that is no whole number is left out, and the customer is still
                    // created without it.
                    const qint64 v = pin.toLongLong(&ok);
                    if (ok) address.pinCode = v;
                }
                account.address = address;
                account.type = QStringLiteral("sundry-debtors");
                account.locations = QStringList{posLocationId()};
                isLoading.set(true);
                auto call = MasterServices::createAccount(account,
                                                          FailText::always(QStringLiteral("Customer creation failed")));
                const std::optional<AccountModel> made = co_await std::move(call);
                if (!self) co_return;
                // Cleared before the result is looked at, so that a failed creation does not leave
                // the screen loading.
                isLoading.set(false);
                if (!made) co_return;  // told once: the server's reason, else the text above
                snackbarV2(AlertType::success, QStringLiteral("Customer added successfully"));
                // The account returned by the server is selected, not the one put together here.
                selectedCustomer.set(*made);
            } else if (hasDefault) {
                applyDefault();
            } else {
                snackbarV2(AlertType::error, QStringLiteral("Please select a customer"));
                co_return;
            }
        }
    }
    Q_ASSERT(showCustomerDialogue);
    if (showCustomerDialogue) showCustomerDialogue();
    // The cursor is set after a short wait, since the payment view has only just been asked to
    // open.
    QTimer::singleShot(timing::scaled(100), this, [self] {
        if (self) self->projectFocusNode.requestFocus();
    });
}

// ---- the "Quick Sale" details -------------------------------------------------------------------

bool PosController::mayChangeDate() const {
    // Tells the refusal itself, so a caller only has to act on the result.
    if (isDateAlterationAllowed()) return true;
    snackbarV2(AlertType::error, QStringLiteral("You Are Not Authorized For This"));
    return false;
}

void PosController::setDiscountText(const QString& text) {
    // An emptied field becomes "0.0". The check subscribed to this text in `onInit` applies to
    // discounts set through here too.
    discountController.setText(text.isEmpty() ? QStringLiteral("0.0") : text);
    refreshSignal.set(refreshSignal.value() + 1);
}

// ---- payments ------------------------------------------------------------------------------

QList<AccountModel> PosController::paymentAccountChoices() const {
    QList<AccountModel> out;
    // The selected customer comes first, and stands in the list as an empty account when none is
    // chosen. The payment accounts follow only if an `AccountsController` is registered.
    out << selectedCustomer.value();
    if (auto* accounts = Registry::instance().findIfRegistered<AccountsController>())
        out << accounts->paymentAccounts.value();
    return out;
}

// Starts a fresh payment line from the customer to the picked account, replacing the pending one.
// The line joins `paymentLines` only through `addPaymentLine`.
void PosController::selectPaymentAccount(const AccountModel& account) {
    PaymentLine line;
    line.name = account.name;
    line.type = QStringLiteral("sale");
    line.from = selectedCustomer.value();
    line.to = account;
    // The amount is what the field shows, also when it was typed before the account was picked.
    line.amount = posAmountOrNone(paymentAmountController.text.value());
    paymentLine.set(line);
    paymentLines.assign(paymentLines.value());
}

void PosController::setPaymentAmountText(const QString& text) {
    paymentAmountController.setText(text);
    // Only the exact text "0" is told here, and the pending amount is left as it was. Other forms
    // of zero pass, but `addPaymentLine` reads the field again and refuses them all.
    if (text == "0") {
        snackbarV2(AlertType::error, QStringLiteral("Enter amount first"));
        return;
    }
    PaymentLine line = paymentLine.value();
    line.amount = posAmountOrNone(text);
    paymentLine.set(line);
}

bool PosController::addPaymentLine() {
    // What the field shows decides: a cleared field is no amount.
    PaymentLine line = paymentLine.value();
    line.amount = posAmountOrNone(paymentAmountController.text.value());
    // Written as "not above 0" so that zero, negative amounts and a value that is not a number are
    // all refused.
    if (!line.from || !line.to || !line.amount || !(*line.amount > 0)) {
        snackbarV2(AlertType::error, QStringLiteral("Select Payment Account and Enter Amount First"));
        return false;
    }
    paymentLines.append(line);
    // The new pending line has no accounts, so a second press adds nothing until an account has
    // been picked again.
    PaymentLine empty;
    empty.amount = 0;
    paymentLine.set(empty);
    paymentAccountSearchController.clear();
    paymentAmountController.clear();
    return true;
}

void PosController::removePaymentLine(int index) {
    if (index < 0 || index >= paymentLines.size()) return;
    // A payment marked as a child line cannot be taken out here; a missing mark counts as not a
    // child.
    if (paymentLines.at(index).isChild.value_or(false)) {
        snackbarV2(AlertType::error, QStringLiteral("Removing BBM Voucher Payments are not allowed"));
        return;
    }
    paymentLines.removeAt(index);
}

bool PosController::isDueSaleAllowed() const {
    return posRight("Add Due Sale");
}

// Saves in one step with a single payment of the whole total. "Bank Sale" pays into the default
// bank account, and any other kind into the default payment account, both read from this device's
// settings.
QCoro::Task<> PosController::quickSaveHandler(QString kind) {
    // The payment added below covers the full total, so lines already entered would be counted on
    // top of it.
    if (!paymentLines.isEmpty()) {
        snackbarV2(AlertType::error, QStringLiteral("Payments are not empty"));
        co_return;
    }
    if (!hasCustomer()) {
        snackbarV2(AlertType::error, QStringLiteral("Please select a customer"));
        co_return;
    }
    const QString key =
        kind == "Bank Sale" ? QStringLiteral("defaultBankAccount") : QStringLiteral("defaultPaymentAccount");
    const QString accountId = SharedPref::readString(key).value_or(QString());
    if (accountId.isEmpty()) {
        snackbarV2(AlertType::error, QStringLiteral("Defaults are not configured yet"));
        co_return;
    }
    PaymentLine line;
    line.name = kind;
    line.amount = grandTotal();
    // The accounts and the user are sent with their ids only.
    AccountModel from;
    from.id = selectedCustomer.value().id;
    line.from = from;
    AccountModel to;
    to.id = accountId;
    line.to = to;
    UserModel by;
    if (const SessionState* s = posSession()) by.id = s->user.value().id;
    line.addedBy = by;
    paymentLines.append(line);
    co_await saveSaleHandler();
}

std::optional<SaleModel> PosController::buildSale(QString* error) const {
    sales_kit::TillSaleBuilder builder(lineForm.decimalPlaces);
    for (int i = 0; i < itemLines.size(); ++i) {
        const ItemLine& kept = itemLines.at(i);
        // A quantity or MRP that is no number stops the save; it is not read as 0.
        const std::optional<double> typedQuantity = readRequiredDecimalText(lineForm.value(SaleLineText::quantity, i));
        const QString mrpText = lineForm.value(SaleLineText::unitMrp, i).trimmed();
        // A blank MRP counts as 0 only when MRP is switched off. A text typed there must be a
        // number in either case.
        const std::optional<double> typedMrp =
            mrpText.isEmpty() && isMrpDisabled() ? std::optional<double>(0.0) : readRequiredDecimalText(mrpText);
        if (!typedQuantity || !typedMrp) {
            // When both texts are bad the message names the quantity, because MRP is named only if
            // the quantity was readable.
            if (error)
                *error = QStringLiteral("Enter a valid %1 on line %2")
                             .arg(typedQuantity ? QStringLiteral("MRP") : QStringLiteral("Quantity"))
                             .arg(i + 1);
            return std::nullopt;
        }
        // The line as the grid shows it: the one rule that priced the screen prices the save.
        const std::optional<SaleLineFigures> f = lineForm.lineFigures(i);
        if (!f) {
            if (error) *error = QStringLiteral("Enter a valid Price on line %1").arg(i + 1);
            return std::nullopt;
        }
        builder.addLine(lineForm.sentLine(i, kept, *f, *typedMrp),
                        lineForm.taxInput(*f, kept.product ? kept.product->taxId : std::nullopt));
    }
    sales_kit::TillSaleInputs in;
    // Only the address is passed, so `saleModel` has to stay unchanged until `build` returns. It
    // brings in what the screen has no field for, such as the open day register.
    in.opened = &saleModel;
    in.editing = isEditMode.value();
    in.treatment = taxType.value();
    in.saleDate = QDateTime::fromString(dateController.text.value().trimmed(), QStringLiteral("dd-MM-yyyy HH:mm"));
    in.location = selectedLocation.value().id;
    in.customer = selectedCustomer.value();
    in.staff = salesPerson.value();
    in.staffNote = saleNoteController.text.value();
    // Freight, discount and paid amount come from the same methods that make up the totals on the
    // screen, so the saved sale agrees with them.
    in.freightCharges = totalFreightCharges();
    in.discount = totalDiscount();
    in.amountPaid = totalPaid();
    in.payments = paymentLines.value();
    in.placeOfSupply = customerStateController.text.value();
    in.stateCode = customerStateCodeController.text.value();
    in.eWayBillNo = eWayBillController.text.value();
    in.shipping = sales_kit::shippingAddressOf(*this);
    // Reads a number and date pair. A blank number or an unreadable date is left unset and does
    // not stop the save.
    auto reference = [](const TextController& number, const TextController& date) {
        sale_model::PurchaseOrder ref;
        if (!number.text.value().isEmpty()) ref.voucherNo = number.text.value();
        const QDateTime at = QDateTime::fromString(date.text.value().trimmed(), QStringLiteral("dd-MM-yyyy HH:mm"));
        if (at.isValid()) ref.date = at;
        return ref;
    };
    in.purchaseOrder = reference(poNumberController, poDateController);
    in.deliveryNote = reference(deliveryNoteController, deliveryNoteDateController);
    in.projectId = project.value().id;
    in.invoiceNo = invoiceNoController.text.value().trimmed();
    in.voucherSeries = voucherSeriesId.value();
    if (!draftId.isEmpty()) in.draftId = draftId;
    return builder.build(in);
}

// Checks the cart and date, builds the sale, closes the dialog, checks the payment, sends the sale
// and only then leaves the screen. The `saving` guard lives in the coroutine, so it is held during
// the server call as well.
QCoro::Task<> PosController::saveSaleHandler() {
    // A save is on its way: a second press does nothing (its answer, a refusal too, is told once).
    const SaveInFlight saving(this, m_saveRunning);
    if (!saving) co_return;
    QPointer<PosController> self(this);
    if (!sales_kit::cartMaySave(itemLines.isEmpty(), isLoading.value(), hasCustomer())) co_return;
    const QString dateText = dateController.text.value().trimmed();
    // A text of full length that is still no date is refused here too, before anything is sent.
    if (dateText.size() < 16 || !QDateTime::fromString(dateText, QStringLiteral("dd-MM-yyyy HH:mm")).isValid()) {
        snackbarV2(AlertType::error, QStringLiteral("Please enter a date and time"));
        co_return;
    }
    QString lineError;
    // Built before the dialog is closed, so that a line that cannot be read is told while the
    // dialog is still open.
    const std::optional<SaleModel> built = buildSale(&lineError);
    if (!built) {
        snackbarV2(AlertType::error, lineError);
        co_return;
    }
    Q_ASSERT(closeTopDialog);
    // The dialog has to go before `PageWatch` is created, so that the page watched is the sale
    // screen and not the dialog on top of it.
    if (closeTopDialog) closeTopDialog();
    // The sale goes through once confirmed; the steps back and the print dialog only while this
    // screen is still the one shown when the answer comes.
    const PageWatch page;
    isLoading.set(true);
    // What is paid (payment lines and returns) against what is owed (after discount and freight),
    // in the currency's smallest unit.
    const int places = std::clamp(decimalPlaces, 0, 9);
    // With two decimals, 99.99 paid on 100.00 compares as 9999 against 10000 and needs the due
    // sale right. Whole units keep tiny rounding differences in the sums from making a fully paid
    // sale look short.
    if (money::toUnits(totalPaid(), places) < money::toUnits(grandTotal(), places) && !isDueSaleAllowed()) {
        snackbarV2(AlertType::error, QStringLiteral("You can't save with paid amount less than total amount"));
        isLoading.set(false);
        co_return;
    }
    const bool editing = isEditMode.value();
    auto call = editing ? PosServices::editSale(*built) : PosServices::postSale(*built);
    const std::optional<SaleModel> saved = co_await std::move(call);
    // The controller may be gone by now, but the answer is still handled below: the sales list is
    // updated and the user is told.
    if (self) isLoading.set(false);
    if (!saved) co_return;
    const bool onScreen = self && page.stillShown();
    // Taken now: a step back may end this controller before the next one runs.
    Q_ASSERT(!onScreen || (goBack && openPrintDialog));
    const std::function<void()> back = onScreen ? goBack : nullptr;
    const std::function<void(const SaleModel&)> print = onScreen ? openPrintDialog : nullptr;
    auto* sales = Registry::instance().findIfRegistered<SalesController>();
    // Away from the screen no print dialog will open, so this message is the only sign that the
    // sale went through.
    if (!onScreen) snackbarV2(AlertType::success, QStringLiteral("Sale has been saved successfully"));
    if (editing) {
        // An edited sale goes two steps back in a row. A new sale also goes back twice, with the
        // list update and the customer message between the steps.
        if (onScreen && back) back();
        if (onScreen && back) back();
        if (sales) {
            // The edited sale is replaced in its place in the list; if the list does not hold it,
            // nothing is added.
            for (int i = 0; i < sales->sales.size(); ++i) {
                if (sales->sales.at(i).id.value_or(QString()) == saved->id.value_or(QString())) {
                    sales->sales.replace(i, *saved);
                    break;
                }
            }
        }
    } else {
        if (onScreen && back) back();
        // A new sale goes to the top of the list. From the first step back onwards only local
        // variables are used, since this controller may no longer exist.
        if (sales) sales->sales.insert(0, *saved);
        const std::optional<AccountModel> customer =
            saved->customer ? std::optional<AccountModel>(*saved->customer) : std::nullopt;
        // Started and not awaited, so a slow or failed message does not hold up the steps that
        // follow.
        auto message = documents_kit::customer_message::sendLocalWhatsAppMessage(
            customer ? customer->phone : std::nullopt, saved->invoiceNo.value_or(QString()),
            customer ? customer->name.value_or(QString()) : QString(), saved->uId, saved->finalTotal.value_or(0),
            saved->discount.value_or(0), saved->subTotal.value_or(0));
        Q_UNUSED(message);
        if (onScreen && back) back();
    }
    // Printing comes last: opened any earlier, its dialog would be the page that a step back
    // closes.
    if (onScreen && print) print(*saved);
}

// Nothing of this controller is used after the wait for the drawer, so the result can be told even
// if the screen has been left.
QCoro::Task<> PosController::cashDrawerOpenHandler() {
    QPointer<PosController> self(this);
    Registry& r = Registry::instance();
    // A dispatch of its own serves when none is registered; it lives as long as this screen.
    PrintInvoiceControllerV2* dispatch = r.isRegistered<PrintInvoiceControllerV2>()
                                             ? r.find<PrintInvoiceControllerV2>()
                                             : documents_kit::newPrintInvoiceController(this);
    // The dispatch warns by itself about a printer it could not reach.
    const bool opened = co_await dispatch->openCashDrawer();
    if (opened) snackbarV2(AlertType::success, QStringLiteral("CashDrawer Open"));
}

}  // namespace kemora
