/*
 * Runs the quotation form, from opening arguments to the saved record. A line is typed in
 * entryLine, then confirmed into two parallel lists: lineFields holds its texts, itemLines holds
 * what texts cannot carry (product, variation, tax scheme, cost). Index i must mean the same line
 * in both, so lines are added to and removed from both together. lineForm does the pricing for the
 * typed row, the grid and the save alike, so the saved figures match those shown. An opened
 * quotation is fed through the same entry row, and saveSaleHandler turns the form into a record,
 * sends it, then updates the list and leaves.
 */
#include "app/modules/sales/add_quotation/controllers/add_quotation_controller.h"

#include "app/data/api/services/product_services.h"
#include "app/data/api/services/quotation_services.h"
#include "app/data/api/services/tax_services.h"
#include "app/data/models/sale_pricing.h"
#include "app/helpers/form_helper.h"
#include "app/helpers/route_arguments_helper.h"
#include "app/helpers/tax_helpers.h"
#include "app/modules/documents/kit/helpers/voucher_session.h"
#include "app/modules/sales/kit/controllers/quotations_controller.h"
#include "app/modules/sales/kit/controllers/sale_cart_parts.h"
#include "app/platform/registry.h"
#include "app/platform/save_in_flight.h"
#include "app/platform/timing.h"
#include "app/platform/toasts.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/page_watch.h"
#include "app/session/session_state.h"

#include <QJsonObject>
#include <QPointer>
#include <QTimer>

namespace kemora {

namespace {

// Null when there is no session; the callers here check for that and fall back to defaults.
const SessionState* quoteSession() {
    return SessionState::current();
}

// Returns a copy, and default settings without a session, so callers need no null check and only
// have to handle unset options.
SettingsModel quoteSettings() {
    const SessionState* s = quoteSession();
    return s ? s->settingsModel.value() : SettingsModel{};
}

// A quantity that is empty, 0 or below counts as 1.
double countedQuantity(double q) {
    // So 0 and -2 become 1, while 0.5 stays as typed.
    return q > 0 ? q : 1.0;
}

sale_model::TaxData customerTaxData(const QString& treatment) {
    sale_model::TaxData tax;
    tax.customerTreatment = treatment;
    return tax;
}

}  // namespace

// The texts of the row being typed. resetStaticProductLine blanks the keys listed here, so a text
// left out would carry over into the next line.
const QStringList& AddQuotationController::entryTextKeys() {
    static const QStringList keys = saleLineKeys(
        {SaleLineText::sku, SaleLineText::productSearch, SaleLineText::productNameController, SaleLineText::quantity,
         SaleLineText::unitMrp, SaleLineText::unitPrice, SaleLineText::lineDiscountAmount, SaleLineText::itemTax,
         SaleLineText::subTotal, SaleLineText::sellLineNote});
    return keys;
}

// getNextFocusNodeHandler asks for these nodes by the same strings, so a rename has to be made in
// both places.
const QStringList& AddQuotationController::entryFocusKeys() {
    static const QStringList keys{"skuFocusNode",       "productFocusNode",      "productNameFocusNode",
                                  "taxSchemeFocusNode", "sellLineNoteFocusNode", "qtyFocusNode",
                                  "unitMrpFocusNode",   "priceFocusNode",        "discountFocusNode"};
    return keys;
}

// The texts a confirmed line keeps in lineFields. Unlike the entry row it has a discount type and
// no SKU or search text; productDependencyAddHandler fills these nine keys.
const QStringList& AddQuotationController::lineTextKeys() {
    static const QStringList keys =
        saleLineKeys({SaleLineText::quantity, SaleLineText::productNameController, SaleLineText::sellLineNote,
                      SaleLineText::unitPrice, SaleLineText::unitMrp, SaleLineText::lineDiscountAmount,
                      SaleLineText::itemTax, SaleLineText::subTotal, SaleLineText::lineDiscountType});
    return keys;
}

AddQuotationController::AddQuotationController(QObject* parent)
    : Controller(parent), lineForm(lineTextKeys(), {}), entryLine(entryTextKeys(), entryFocusKeys()) {
    if (const SessionState* s = quoteSession()) decimalPlaces = s->decimal.value();
    // The line form gets its own copy of the decimals, so it is set after the session's value has
    // been read.
    lineForm.decimalPlaces = decimalPlaces;
    lineForm.format = [this](double v) { return fixed(v); };
    lineForm.countsNothingAsOne = true;
    lineForm.schemeOf = [this](int i) -> const TaxSchemeModel* {
        // The bounds check matters: a line's texts join lineFields before the line joins
        // itemLines, so for a moment an index can lie past the end here. Such a line has no scheme
        // yet.
        return i >= 0 && i < itemLines.size() && itemLines.at(i).taxScheme ? itemLines.at(i).taxScheme.get() : nullptr;
    };
    // A new tax type, price type or tax switch reprices the lines and the row being typed.
    lineForm.follow(this, [this] {
        // A row with neither product nor scheme is left alone, since subTotalAmountHandler would
        // report blank texts as an error the user did not cause.
        if (entryProduct || entryTaxScheme) subTotalAmountHandler(true);
        // The number itself means nothing; adding 1 makes it differ from the last value, so those
        // who follow the signal are told.
        refreshSignal.set(refreshSignal.value() + 1);
    });
    discountController.setText(QStringLiteral("0"));
    AccountModel noCustomer;
    noCustomer.type = QString();
    selectedCustomer.set(noCustomer);
    ProjectModel project;
    project.isActive = true;
    selectedProject.set(project);
    quotation.status = QString();
    for (auto* figure : {&quotation.taxableValue, &quotation.taxValue, &quotation.discount, &quotation.finalTotal,
                         &quotation.dueAmount, &quotation.roundOffAmount})
        *figure = 0.0;
    quotation.date = openedAt;
    // A quotation starts as B2C; handleCustomerSelecion changes this to B2B for a customer with a
    // GSTIN.
    quotation.taxData = customerTaxData(QStringLiteral("B2C"));
    saleEntryText(entryLine, SaleLineText::quantity).setText("1");
    for (SaleLineText t : {SaleLineText::unitMrp, SaleLineText::unitPrice, SaleLineText::lineDiscountAmount,
                           SaleLineText::itemTax, SaleLineText::subTotal})
        saleEntryText(entryLine, t).setText("0");
}

// Money texts of the form go through here, so that they share the session's number of decimals.
QString AddQuotationController::fixed(double v) const {
    return cleanDoubleValueDecimals(decimalPlaces, v);
}

// Without a session the answer is no.
bool AddQuotationController::isDateAlterationAllowed() const {
    const SessionState* s = quoteSession();
    return s && s->handlePermissionCheck({QStringLiteral("Sales Backward Entry")});
}

bool AddQuotationController::isMrpDisabled() const {
    return quoteSettings().isMrpDisabled.value_or(false);
}

bool AddQuotationController::isTaxEnabled() const {
    const TaxSwitches on = tax_helpers::sessionTaxSwitches();
    return on.gst || on.vat;
}

void AddQuotationController::onInit() {
    Controller::onInit();
    // The load runs alongside the rest of onInit, and dropping the task object does not stop it.
    // It clears isLoading at its end, and a save is refused while that is set.
    auto load = getTaxScemes();
    Q_UNUSED(load);
    dateController.setText(openedAt.toString(QStringLiteral("dd-MM-yyyy")));
    if (const SessionState* s = quoteSession()) selectedLocation.set(s->selectedLocation.value());
    const SettingsModel settings = quoteSettings();
    // This has to be set before a quotation is loaded: addProductHandlerForEdit reads the price
    // type to work out which price was typed.
    itemPriceTaxType.set(settings.posSettings && settings.posSettings->defaultProductTaxTreatment
                             ? *settings.posSettings->defaultProductTaxTreatment
                             : QStringLiteral("Inclusive"));
    // Arguments set on the controller win over those of the navigator; with neither, the form
    // opens empty.
    const QVariant arguments = openingArguments
                                   ? *openingArguments
                                   : (Navigator::instance() ? Navigator::instance()->currentArguments() : QVariant());
    if (verifyArgumentsHandler(QStringLiteral("/add-quotation"), arguments)) {
        // Entry 1 of the arguments is the edit flag and entry 2 the quotation. They are read
        // separately: a quotation without the flag fills the form but is saved as a new one.
        const QVariantList list = arguments.toList();
        if (list.value(1).toBool()) isEdit.set(true);
        if (list.size() > 2 && list.at(2).isValid() && !list.at(2).isNull()) {
            const QVariant third = list.at(2);
            // The record is accepted as a JSON object or as a variant map.
            const QJsonObject json =
                third.canConvert<QJsonObject>() ? third.toJsonObject() : QJsonObject::fromVariantMap(third.toMap());
            if (!json.isEmpty()) loadQuotation(QuotationModel::fromJson(json));
        }
    }
    // Only for a new quotation, since an edited one keeps the tax type and series it was saved
    // with. It runs after the load, so a new quotation filled from a record gets these defaults on
    // top of the record's values.
    if (!isEdit.value()) {
        const TaxSwitches on = tax_helpers::sessionTaxSwitches();
        if (settings.tax && settings.tax->isTaxFirst.value_or(false)) {
            // VAT is asked first, so with both switches on the type is "Domestic".
            if (on.vat)
                taxType.set(QStringLiteral("Domestic"));
            else if (on.gst)
                taxType.set(QStringLiteral("LGST"));
        }
        if (const auto series = documents_kit::getVoucherSeriesHelper(QStringLiteral("Quotation")))
            voucherSeriesId.set(series->id.value_or(QString()));
    }
    // The save puts the quotation into the list's controller, open or not.
    Registry& r = Registry::instance();
    // Registered lazily, so the list's controller is not built until something asks for it.
    r.lazyPutIfMissing<QuotationsController>();
    // An edited quotation shows its lines as the save will price them.
    lineForm.reworkAll();
    // A bill discount keyed above the sub total (or below 0) is told; the quotation takes it within
    // [0, sub total]. What the opened quotation holds is not keyed.
    discountController.text.subscribe(this, [this] {
        // Only the message is given here and the text stays as typed. With a sub total of 100,
        // typing 120 brings the refusal while totalDiscount counts 100.
        if (lineForm.billDiscount(readDecimalText(discountController.text.value()).value_or(0), false).clamped)
            snackbarV2(AlertType::error, SaleLineForm::discountRefusal());
    });
    refreshSignal.set(refreshSignal.value() + 1);
}

void AddQuotationController::loadQuotation(const QuotationModel& q) {
    // The whole record is kept because buildQuotation later takes from it what this controller
    // does not otherwise hold, such as the job sheet, the repair mark, the project and the earlier
    // tax data.
    quotation = q;
    if (!quotation.taxData) quotation.taxData = customerTaxData(QStringLiteral("B2C"));
    // Lines pass through the entry row one at a time, which leaves that row blank at the end.
    for (const Line& line : q.itemLines.value_or(QList<Line>{})) addProductHandlerForEdit(line);
    // The text carries the time as well; buildQuotation reads only its first 10 characters, the
    // day.
    if (q.date) dateController.setText(q.date->toLocalTime().toString(QStringLiteral("dd-MM-yyyy HH:mm")));
    voucherNoController.setText(q.voucherNo.value_or(QString()));
    discountController.setText(fixed(q.discount.value_or(0)));
    customerNameController.setText(q.customer ? q.customer->name.value_or(QString()) : QString());
    if (q.customer) selectedCustomer.set(*q.customer);
    taxType.set(q.gstType.value_or(QString()));
    UserModel staff;
    // Only the staff member's id is kept, as that is what the save sends.
    if (q.staff) staff.id = q.staff->id;
    selectedStaff.set(staff);
    // A quotation without a shipping address clears the address fields.
    const sale_model::ShippingAddress ship = q.shippingAddress ? *q.shippingAddress : sale_model::ShippingAddress{};
    customerAddressController.setText(ship.address1.value_or(QString()));
    customerAddress2Controller.setText(ship.address2.value_or(QString()));
    customerCountryController.setText(ship.country.value_or(QString()));
    customerStateController.setText(ship.state.value_or(QString()));
    customerStateCodeController.setText(ship.stateCode.value_or(QString()));
    customerCityController.setText(ship.city.value_or(QString()));
    customerPinCodeController.setText(ship.pincode.value_or(QString()));
    if (q.isForProject.value_or(false) && q.projectId) selectedProject.set(*q.projectId);
    eWayBillNoController.setText(q.taxData && q.taxData->eWayBillNo ? *q.taxData->eWayBillNo : QString());
    // Without a series in the record the current choice stays.
    if (q.voucherSeries) voucherSeriesId.set(*q.voucherSeries);
}

QCoro::Task<> AddQuotationController::getTaxScemes() {
    // The form may be closed while the request runs, so the controller is watched and not touched
    // once it is gone.
    QPointer<AddQuotationController> self(this);
    const std::optional<QList<TaxSchemeModel>> schemes = co_await TaxServices::getTaxSchemes();
    if (!self) co_return;
    // A failed load leaves the scheme list as it was. isLoading is cleared either way, or a
    // failure would block saving for good.
    if (schemes) taxSchemes.assign(*schemes);
    isLoading.set(false);
}

QCoro::Task<bool> AddQuotationController::searchProductWithSku(QString sku) {
    co_return co_await sales_kit::takeProductOfSku(this, std::move(sku));
}

QList<ProductVariationModel> AddQuotationController::batchesFor(const ProductModel& product) const {
    return sales_kit::batchesAt(product, selectedLocation.value().id.value_or(QString()));
}

// The product is taken by value: the coroutine outlives the call while it waits for the batch
// choice, and a reference could be dangling by then.
QCoro::Task<> AddQuotationController::selectProductHandler(ProductModel product) {
    QPointer<AddQuotationController> self(this);
    const QList<ProductVariationModel> lines = product.variationLines.value_or(QList<ProductVariationModel>{});
    // With two or more batches the user chooses. If nothing is chosen, or no chooser is set, the
    // product still enters the row but without a variation, so addProductHandler leaves the price
    // and sub total texts alone.
    if (lines.size() >= 2) {
        std::optional<ProductVariationModel> chosen;
        if (chooseBatch) chosen = co_await chooseBatch(product, batchesFor(product));
        if (self) addProductHandler(product, chosen);
        co_return;
    }
    const QString here = quoteSession() ? quoteSession()->selectedLocation.value().id.value_or(QString()) : QString();
    std::optional<ProductVariationModel> taken;
    for (const ProductVariationModel& v : lines) {
        // A batch without a location counts as available everywhere; one that names a location
        // must match the session's.
        if (!v.location || v.location->isEmpty() || *v.location == here) {
            taken = v;
            break;
        }
    }
    // An empty variation is passed here, not none, so that addProductHandler still writes a price
    // and sub total. This covers a product with no batches and one whose only batch belongs
    // elsewhere.
    addProductHandler(product, taken ? taken : std::optional<ProductVariationModel>(ProductVariationModel{}));
}

// Fills the entry row from a picked product. Nothing joins the list until confirmAddProductHandler
// is called.
void AddQuotationController::addProductHandler(const ProductModel& product,
                                               const std::optional<ProductVariationModel>& variation) {
    entryTaxScheme = product.taxScheme ? std::optional<TaxSchemeModel>(*product.taxScheme) : std::nullopt;
    double tax = 0;
    if (variation) {
        // The price typed into the row, as the price type reads it; its figures by the line form's rule.
        const SaleLineForm::EntryPrice priced = lineForm.entryPrice(product, variation->salePriceInc.value_or(0));
        tax = priced.itemTax;
        saleEntryText(entryLine, SaleLineText::unitPrice).setText(fixed(priced.unit));
        saleEntryText(entryLine, SaleLineText::subTotal).setText(fixed(priced.subTotal));
    }
    entryProduct = product;
    entryVariation = variation;
    // Left blank for the user to type. If it stays blank, productDependencyAddHandler counts it as
    // 1.
    saleEntryText(entryLine, SaleLineText::quantity).setText(QString());
    saleEntryText(entryLine, SaleLineText::unitMrp).setText(fixed(variation ? variation->mrpInc.value_or(0) : 0));
    saleEntryText(entryLine, SaleLineText::itemTax).setText(fixed(tax));
    saleEntryText(entryLine, SaleLineText::sku).setText(product.sku.value_or(QString()));
    // The name goes into both the search text and the name text; the line takes the name text,
    // which the user may still change.
    saleEntryText(entryLine, SaleLineText::productSearch).setText(product.name.value_or(QString()));
    saleEntryText(entryLine, SaleLineText::productNameController).setText(product.name.value_or(QString()));
    refreshSignal.set(refreshSignal.value() + 1);
}

void AddQuotationController::onSelectTaxScheme(const QString& id) {
    // Cleared first, so an id that matches no loaded scheme leaves the row without one. The loop
    // runs to the end, so of two schemes with the same id the later is taken.
    entryTaxScheme.reset();
    for (const TaxSchemeModel& scheme : taxSchemes.value())
        if (scheme.id.value_or(QString()) == id) entryTaxScheme = scheme;
    refreshSignal.set(refreshSignal.value() + 1);
}

// Reprices the row being typed. False means that a figure could not be read, and
// handleInputSummitHandler then does not add the line. Confirmed lines are priced by lineForm, so
// for them there is nothing to do.
bool AddQuotationController::subTotalAmountHandler(bool isEntryLine) {
    if (!isEntryLine) return true;
    const auto price = readDecimalText(saleEntryValue(entryLine, SaleLineText::unitPrice));
    const auto discount = readDecimalText(saleEntryValue(entryLine, SaleLineText::lineDiscountAmount));
    const auto quantity = readDecimalText(saleEntryValue(entryLine, SaleLineText::quantity));
    if (!price || !discount || !quantity) {
        snackbarV2(AlertType::error, QStringLiteral("Some Error Occured"));
        return false;
    }
    // A discount outside 0…price is held to the bound, and the user told.
    if (const auto held = SaleLineForm::heldLineDiscount(*price, *discount)) {
        // With a price of 50, a discount of 60 becomes 50 and one of -5 becomes 0. The message
        // still quotes the discount as it was typed.
        saleEntryText(entryLine, SaleLineText::lineDiscountAmount).setText(fixed(*held));
        snackbarV2(AlertType::error, SaleLineForm::lineDiscountRefusal(*discount));
    }
    const SaleLineFigures f =
        lineForm.figures(entryTaxScheme ? &*entryTaxScheme : nullptr, *price, *discount, *quantity);
    saleEntryText(entryLine, SaleLineText::subTotal).setText(fixed(f.subTotal));
    saleEntryText(entryLine, SaleLineText::itemTax).setText(fixed(f.itemTax));
    return true;
}

// Copies the entry row's texts into a new entry of lineFields. The caller must append the matching
// Line to itemLines directly afterwards, or the two lists fall out of step.
void AddQuotationController::productDependencyAddHandler(const std::optional<QString>& itemName) {
    QHash<QString, QString> texts;
    const double q = countedQuantity(readDecimalText(saleEntryValue(entryLine, SaleLineText::quantity)).value_or(0));
    // Quantities are formatted with 2 decimals whatever the session's money decimals are.
    texts.insert(saleLineKey(SaleLineText::quantity), cleanDoubleValueDecimals(2, q));
    // A given name wins even when it is empty; without one the name text of the row is used.
    texts.insert(saleLineKey(SaleLineText::productNameController),
                 itemName ? *itemName : saleEntryValue(entryLine, SaleLineText::productNameController));
    texts.insert(saleLineKey(SaleLineText::lineDiscountType), QStringLiteral("fixed"));
    texts.insert(saleLineKey(SaleLineText::sellLineNote), saleEntryValue(entryLine, SaleLineText::sellLineNote));
    texts.insert(saleLineKey(SaleLineText::lineDiscountAmount),
                 saleEntryValue(entryLine, SaleLineText::lineDiscountAmount));
    texts.insert(saleLineKey(SaleLineText::unitPrice), saleEntryValue(entryLine, SaleLineText::unitPrice));
    texts.insert(saleLineKey(SaleLineText::unitMrp), saleEntryValue(entryLine, SaleLineText::unitMrp));
    texts.insert(saleLineKey(SaleLineText::itemTax), saleEntryValue(entryLine, SaleLineText::itemTax));
    texts.insert(saleLineKey(SaleLineText::subTotal), saleEntryValue(entryLine, SaleLineText::subTotal));
    lineFields.append(texts);
}

// Turns the typed row into a line of the quotation. A name is enough: a line typed freely has no
// product, variation or purchase price.
bool AddQuotationController::confirmAddProductHandler() {
    if (saleEntryValue(entryLine, SaleLineText::productNameController).trimmed().isEmpty()) {
        snackbarV2(AlertType::error, QStringLiteral("Please select a product or enter a product name"));
        return false;
    }
    // The fields first: a view redrawn on the list's notice finds them in step.
    productDependencyAddHandler();
    // No price or quantity is set on the Line here; those live as texts in lineFields and are
    // written into a record by buildQuotation.
    Line line;
    if (entryProduct) line.product = *entryProduct;
    if (entryVariation) line.variationId = *entryVariation;
    if (entryTaxScheme) line.taxScheme = *entryTaxScheme;
    line.unitPurchasePrice = entryVariation ? entryVariation->purchasePriceExc.value_or(0) : 0.0;
    itemLines.append(line);
    // The line as the rule prices it (a discount above the price held to it, and told).
    lineForm.rework(int(itemLines.size()) - 1);
    resetStaticProductLine();
    refreshSignal.set(refreshSignal.value() + 1);
    return true;
}

// Puts a saved line back into the form: it fills the entry row as if typed, copies it into both
// lists and blanks the row. The figures need not be final, as onInit reworks the lines after
// loading.
void AddQuotationController::addProductHandlerForEdit(const Line& line) {
    const double q = line.quantity.value_or(0);
    saleEntryText(entryLine, SaleLineText::quantity).setText(fixed(q));
    saleEntryText(entryLine, SaleLineText::lineDiscountAmount).setText(fixed(line.lineDiscountAmount.value_or(0)));
    saleEntryText(entryLine, SaleLineText::unitMrp).setText(fixed(line.unitMrp.value_or(0)));
    saleEntryText(entryLine, SaleLineText::sellLineNote).setText(line.sellLineNote.value_or(QString()));
    saleEntryText(entryLine, SaleLineText::productNameController).setText(line.productName.value_or(QString()));
    entryTaxScheme = line.taxScheme ? std::optional<TaxSchemeModel>(*line.taxScheme) : std::nullopt;
    // The price as it was typed: the stored price before discount, less the tax an exclusive price
    // did not include. An exclusive price is the stored price before tax plus the discount: taking
    // the whole line's rounded tax from the rounded unit price would be off by a cent.
    const double before = line.unitPriceBeforeDiscount.value_or(0);
    const double tax = line.itemTax.value_or(0);
    const bool exclusive = itemPriceTaxType.value() == QLatin1String("Exclusive");
    // An inclusive price of 118 comes back as 118. An exclusive one with 90 before tax and a
    // discount of 10 comes back as 100. If the price before tax is missing, the tax per piece is
    // taken off: 118 with a line tax of 36 for 2 pieces gives 118 - 18 = 100. A quantity of 0
    // keeps the stored price and avoids dividing by zero.
    const double price = !exclusive             ? before
                         : line.unitPriceExcTax ? *line.unitPriceExcTax + line.lineDiscountAmount.value_or(0)
                         : q != 0               ? before - tax / q
                                                : before;
    saleEntryText(entryLine, SaleLineText::unitPrice).setText(fixed(price));
    saleEntryText(entryLine, SaleLineText::subTotal).setText(fixed(line.unitPriceIncTax.value_or(0) * q));
    saleEntryText(entryLine, SaleLineText::itemTax).setText(fixed(tax));
    productDependencyAddHandler(line.productName.value_or(QString()));
    // Only what has no text is kept. The hidden mark has no place in the entry row, so it would be
    // lost on saving if it were not copied here.
    Line kept;
    kept.product = line.product;
    kept.variationId = line.variationId;
    kept.taxScheme = line.taxScheme;
    kept.unitPurchasePrice = line.unitPurchasePrice.value_or(0);
    kept.isHidden = line.isHidden;
    itemLines.append(kept);
    // Blanked after each line so that the next one does not inherit its tax scheme or texts.
    resetStaticProductLine();
}

void AddQuotationController::resetStaticProductLine() {
    entryProduct.reset();
    entryVariation.reset();
    entryTaxScheme.reset();
    // The texts become empty, not the "1" and "0" that the constructor starts with.
    for (const QString& key : entryTextKeys()) entryLine.set(key, QString());
    taxSchemeReset.set(taxSchemeReset.value() + 1);
}

void AddQuotationController::productDependencyRemoveHandler(int index) {
    // The index is not checked here; removeProduct does that before calling.
    lineFields.removeAt(index);
}

void AddQuotationController::removeProduct(int index) {
    if (index < 0 || index >= itemLines.size()) return;
    // Both lists lose the same index, texts first. Leaving out either removal would pair the later
    // lines with the wrong texts.
    productDependencyRemoveHandler(index);
    itemLines.removeAt(index);
    refreshSignal.set(refreshSignal.value() + 1);
    snackbarV2(AlertType::success, QStringLiteral("Item Removed"));
}

// Gives the field that follows `key` when Enter is pressed: SKU, product, name, tax scheme, note,
// quantity, MRP, price, discount, then SKU again for the next line. The tax scheme is skipped with
// tax off and the MRP when it is disabled. An unknown key gives null, and the nodes stay owned by
// the controller.
FocusNode* AddQuotationController::getNextFocusNodeHandler(const QString& key) {
    if (key == QLatin1String("sku")) return &entryLine.focus("productFocusNode");
    if (key == QLatin1String("product")) return &entryLine.focus("productNameFocusNode");
    if (key == QLatin1String("productName"))
        return isTaxEnabled() ? &entryLine.focus("taxSchemeFocusNode") : &entryLine.focus("sellLineNoteFocusNode");
    if (key == QLatin1String("taxScheme")) return &entryLine.focus("sellLineNoteFocusNode");
    if (key == QLatin1String("lineNote")) return &entryLine.focus("qtyFocusNode");
    if (key == saleLineKey(SaleLineText::quantity))
        return isMrpDisabled() ? &entryLine.focus("priceFocusNode") : &entryLine.focus("unitMrpFocusNode");
    if (key == saleLineKey(SaleLineText::unitMrp)) return &entryLine.focus("priceFocusNode");
    if (key == saleLineKey(SaleLineText::unitPrice)) return &entryLine.focus("discountFocusNode");
    if (key == QLatin1String("discount")) return &entryLine.focus("skuFocusNode");
    if (key == QLatin1String("customer")) return isTaxEnabled() ? &taxTypeFocusNode : &entryLine.focus("skuFocusNode");
    return nullptr;
}

void AddQuotationController::handleInputSummitHandler(const QString& key, FocusNode* next) {
    // Quantity and price change the sub total, so the row is repriced first. The cursor moves on
    // even if a figure could not be read.
    if (key == saleLineKey(SaleLineText::quantity) || key == saleLineKey(SaleLineText::unitPrice)) {
        subTotalAmountHandler(true);
        if (next) next->requestFocus();
    } else if (key == saleLineKey(SaleLineText::unitMrp)) {
        // The MRP has no part in the sub total, so nothing is repriced.
        if (next) next->requestFocus();
    } else if (key == QLatin1String("discount")) {
        // Discount is the row's last field, so Enter here adds the line. Pricing comes first so
        // that the discount is held to its bound before it is copied. If either step refuses, the
        // row and the cursor stay where they are.
        if (!subTotalAmountHandler(true) || !confirmAddProductHandler()) return;
        // The grid redraws first; the cursor then lands in a field that exists.
        QPointer<AddQuotationController> self(this);
        // Giving `this` as context drops the timer if the controller ends before it fires.
        QTimer::singleShot(timing::scaled(200), this, [self, next] {
            if (self && next) next->requestFocus();
        });
    }
}

void AddQuotationController::handleCustomerSelecion(const AccountModel& account) {
    customerNameController.setText(account.name.value_or(QString()));
    // A customer without an address clears the fields below, so the previous customer's address
    // does not stay behind.
    const account_model::Address address = account.address ? *account.address : account_model::Address{};
    customerAddressController.setText(address.address.value_or(QString()));
    customerAddress2Controller.setText(address.address2.value_or(QString()));
    customerCountryController.setText(address.country.value_or(QString()));
    customerStateController.setText(address.state.value_or(QString()));
    customerStateCodeController.setText(address.stateCode.value_or(QString()));
    customerPinCodeController.setText(address.pinCode ? QString::number(*address.pinCode) : QString());
    // The tax data starts afresh with the customer: place of supply and state code from a loaded
    // quotation do not carry over.
    quotation.taxData =
        customerTaxData(account.gstin.value_or(QString()).isEmpty() ? QStringLiteral("B2C") : QStringLiteral("B2B"));
    // Set last, so whoever follows the selected customer finds the texts and tax data already
    // filled.
    selectedCustomer.set(account);
}

void AddQuotationController::handleItemPriceTaxTypeChange(const QString& type) {
    // The line form reprices the lines on the change.
    itemPriceTaxType.set(type);
}

double AddQuotationController::totalDiscount() const {
    // Text that cannot be read counts as 0. The result is held between 0 and the sub total: with a
    // sub total of 100, 120 gives 100 and -5 gives 0.
    return lineForm.billDiscount(readDecimalText(discountController.text.value()).value_or(0), false).amount;
}

double AddQuotationController::grandTotal() const {
    // A sub total of 236 with a bill discount of 16 gives 220.
    return lineForm.round(lineForm.subTotal() - totalDiscount());
}

// Builds the record to send without changing the form. The result holds either a record or, when a
// line or the date cannot be read, an empty record with the message for the user. saveSaleHandler
// must look at the record before using it.
AddQuotationController::Built AddQuotationController::buildQuotation() const {
    const QString treatment = taxType.value();
    QList<Line> lines;
    QList<sale_pricing::TaxInputLine> taxLines;
    double total = 0, tax = 0;
    // Runs over the texts but also reads itemLines at the same index, so it depends on the two
    // lists having the same length.
    for (int i = 0; i < lineFields.size(); ++i) {
        const struct {
            SaleLineText text;
            const char* name;
        } figures[] = {{SaleLineText::quantity, "Quantity"},
                       {SaleLineText::unitPrice, "Price"},
                       {SaleLineText::lineDiscountAmount, "Discount"},
                       {SaleLineText::unitMrp, "MRP"}};
        for (const auto& f : figures) {
            if (!readDecimalText(lineForm.value(f.text, i)))
                return {std::nullopt,
                        QStringLiteral("Enter a valid %1 on line %2").arg(QLatin1String(f.name)).arg(i + 1)};
        }
        // The line as the grid shows it: the one rule that priced the screen prices the save.
        const SaleLineFigures f = *lineForm.lineFigures(i);
        const Line& kept = itemLines.at(i);
        Line line;
        line.isHidden = kept.isHidden;
        line.product = kept.product;
        line.variationId = kept.variationId;
        line.unitPurchasePrice = kept.unitPurchasePrice;
        line.taxScheme = kept.taxScheme;
        lineForm.writeSent(line, f);
        // What was typed comes back on editing: the price with tax plus the discount.
        line.unitPriceBeforeDiscount = line.unitPriceIncTax.value_or(0) + f.discount;
        // A line typed without a product has no tax id to pass on.
        taxLines << lineForm.taxInput(f, kept.product ? kept.product->taxId : std::nullopt);
        line.unitMrp = *readDecimalText(lineForm.value(SaleLineText::unitMrp, i));
        line.lineDiscountType = lineForm.value(SaleLineText::lineDiscountType, i);
        line.sellLineNote = lineForm.value(SaleLineText::sellLineNote, i);
        line.productName = lineForm.value(SaleLineText::productNameController, i);
        // Tax and total are summed as they come from the lines and rounded once after the loop.
        tax += f.itemTax;
        total += f.subTotal;
        lines.append(line);
    }
    // An opened quotation's text such as "05-03-2024 14:30" is cut to "05-03-2024"; a typed day
    // alone passes unchanged.
    const QString dateText = dateController.text.value().trimmed().left(10);
    const QDate day = QDate::fromString(dateText, QStringLiteral("dd-MM-yyyy"));
    if (!day.isValid()) return {std::nullopt, QStringLiteral("Enter a valid Date (dd-MM-yyyy)")};
    const QTime now = QTime::currentTime();
    // The chosen day gets the current time without seconds: saved at 16:42:31, it is stored as
    // 16:42:00. An edited quotation thus takes the time of the edit.
    const QDateTime when(day, QTime(now.hour(), now.minute()));

    sale_pricing::TaxBlockFields fields;
    // A plain pointer into `quotation`, which must stay unchanged until taxBlock has run.
    fields.previous = quotation.taxData.get();
    // Taken before the total is rounded below, so the tax block receives the unrounded sum.
    fields.documentTotal = total;
    if (quotation.taxData) {
        fields.placeOfSupply = quotation.taxData->placeOfSupply;
        fields.stateCode = quotation.taxData->stateCode;
    }
    fields.eWayBillNo = eWayBillNoController.text.value();
    total = lineForm.round(total);
    tax = lineForm.round(tax);
    const sale_model::TaxData taxData = lineForm.taxBlock(taxLines, fields);

    QuotationModel q;
    // Only an edit carries an id; saveSaleHandler refuses an update without one.
    if (isEdit.value()) q.id = quotation.id;
    if (const SessionState* s = quoteSession()) q.business = s->business.value().id;
    q.location = selectedLocation.value().id;
    q.customer = selectedCustomer.value();
    q.status = QStringLiteral("final");
    // An empty voucher number is left unset and not sent as an empty text.
    if (!voucherNoController.text.value().isEmpty()) q.voucherNo = voucherNoController.text.value();
    q.gstType = treatment;
    // With a total of 236 and a tax of 36 the taxable value is 200. The bill discount does not
    // lower it: a discount of 16 changes only the final total, to 220.
    q.taxableValue = lineForm.round(total - tax);
    q.taxValue = tax;
    q.discount = totalDiscount();
    q.finalTotal = lineForm.round(total - totalDiscount());
    q.dueAmount = 0.0;
    q.roundOffAmount = 0.0;
    q.staffNote = QString();
    q.itemLines = lines;
    q.date = when;
    // The job sheet and the repair mark are passed on from the opened quotation so that an edit
    // does not drop them.
    q.jobSheetId = quotation.jobSheetId;
    q.isForRepair = quotation.isForRepair;
    // The selected staff entry may be there without an id, as after loading a quotation that names
    // nobody; the staff is then left out.
    if (selectedStaff.value().id && !selectedStaff.value().id->isEmpty()) {
        UserModel staff;
        staff.id = selectedStaff.value().id;
        q.staff = staff;
    }
    // An edited project quotation keeps its project.
    q.isForProject = quotation.isForProject;
    if (quotation.projectId) q.projectId = *quotation.projectId;
    q.taxData = taxData;
    q.shippingAddress = sales_kit::shippingAddressOf(*this);
    q.voucherSeries = voucherSeriesId.value();
    return {q, QString()};
}

QCoro::Task<> AddQuotationController::saveSaleHandler() {
    // A save is on its way: a second press does nothing (its answer, a refusal too, is told once).
    const SaveInFlight saving(this, m_saveRunning);
    // The guard is a local of the coroutine, so it lasts across the wait for the server and ends
    // with any return below.
    if (!saving) co_return;
    QPointer<AddQuotationController> self(this);
    if (itemLines.size() == 0) {
        snackbarV2(AlertType::error, QStringLiteral("Can't continue with empty cart"));
        co_return;
    }
    // isLoading also covers the first load of the tax schemes, not only a save.
    if (isLoading.value()) {
        snackbarV2(AlertType::error, QStringLiteral("Please wait while loading"));
        co_return;
    }
    if (selectedCustomer.value().id.value_or(QString()).isEmpty()) {
        snackbarV2(AlertType::error, QStringLiteral("Please select a customer"));
        co_return;
    }
    // From here on each early return has to clear isLoading again, or the form could not be saved
    // a second time.
    isLoading.set(true);
    const Built built = buildQuotation();
    if (!built.record) {
        isLoading.set(false);
        snackbarV2(AlertType::error, built.error);
        co_return;
    }
    const QuotationModel& record = *built.record;
    const PageWatch page;  // the form closes and prints only while it is still the one shown
    // Read before the wait, because the controller may be gone when the answer is used.
    const bool edited = isEdit.value();
    std::optional<QuotationModel> saved;
    if (edited) {
        if (record.id.value_or(QString()).isEmpty()) {
            snackbarV2(AlertType::error, QStringLiteral("Something went wrong, Update Id not found with the payload"));
            isLoading.set(false);
            co_return;
        }
        saved = co_await QuotationServices::updateQuotation(*record.id, record);
    } else {
        saved = co_await QuotationServices::createQuotation(record);
    }
    // The controller may have ended during the request. From here on it is reached only after a
    // check of `self`; the rest works on locals and the registry.
    if (self) isLoading.set(false);
    // On failure the form stays open with its lines, ready for another try.
    if (!saved) co_return;
    const bool onScreen = self && page.stillShown();
    Registry& r = Registry::instance();
    // Looked up only now, since the list's controller may have gone while the request ran.
    QuotationsController* list = r.isRegistered<QuotationsController>() ? r.find<QuotationsController>() : nullptr;
    // The list is updated even if the user has left the form, because the quotation is already
    // saved.
    if (list && edited) list->replaceQuotation(*saved);
    // Debug builds insist that a form on screen has both hooks set; the checks below cover builds
    // without assertions.
    Q_ASSERT(!onScreen || (closeScreen && showPrintDialogue));
    // Taken now: leaving the form may end this controller.
    const std::function<void(const SaleModel&)> print = onScreen ? showPrintDialogue : nullptr;
    if (onScreen && closeScreen) closeScreen();
    // A new quotation joins the list after the form has closed, while an edited one was replaced
    // before.
    if (list && !edited) list->insertQuotation(*saved);
    // Printing comes after closing, so that the step back does not take the print dialog away.
    if (onScreen && list && print) print(quotation_model::saleForPrinting(*saved));
    snackbarV2(AlertType::success, edited ? QStringLiteral("Quotation has been updated successfully")
                                          : QStringLiteral("Quotation has been saved successfully"));
}

}  // namespace kemora
