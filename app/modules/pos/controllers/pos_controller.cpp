/*
 * Turns what the cashier types into the cart of a sale and works out its totals. A product is
 * found by SKU or picked, its batch settled, and its price and tax put into the entry row; Enter
 * then walks the fields the user may change and finally copies the row into the cart. Product and
 * batch live in one list and the typed figures, as texts, in a parallel set of fields, so both
 * must grow and shrink together. Totals are read back from those texts, which means a line has to
 * be recomputed before they are right. Opening the screen fills the same state from a saved sale
 * or from the session's defaults.
 */
#include "app/modules/pos/controllers/pos_controller.h"

#include "app/data/api/services/product_services.h"
#include "app/helpers/tax_helpers.h"
#include "app/platform/timing.h"
#include "app/helpers/route_arguments_helper.h"
#include "app/modules/voucher_series/helpers/voucher_session.h"
#include "app/platform/toasts.h"
#include "app/platform/ui/navigator.h"
#include "app/session/session_state.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QJsonObject>
#include <cmath>
#include <QPointer>
#include <QTimer>

namespace kemora {

namespace {

// Looked up afresh on every call rather than kept, and tested for null by its users, so the screen
// also works with no session.
const SessionState* posSession() { return SessionState::current(); }

// Without a session every right is refused.
bool posRight(const char* permission) {
    const SessionState* s = posSession();
    return s && s->handlePermissionCheck({QString::fromLatin1(permission)});
}

// A number typed in a field: blanks around it ignored, a blank text is 0; nullopt when it is not a
// number.
std::optional<double> posNumber(const QString& text) {
    // Parsing follows the C locale whatever the system's: "12.5" is read, while "12,5" and "1,250"
    // are refused.
    const QString t = text.trimmed();
    if (t.isEmpty()) return 0.0;
    bool ok = false;
    const double v = t.toDouble(&ok);
    return ok ? std::optional<double>(v) : std::nullopt;
}

// A field that must hold a number before a line is added: blank is refused too.
bool posStrictNumber(const QString& text) {
    // Unlike posNumber, this tells an untouched field from a typed 0: "" fails here, "0" passes.
    bool ok = false;
    text.trimmed().toDouble(&ok);
    return ok && !text.trimmed().isEmpty();
}

}  // namespace

// These keys name the text fields that each cart line owns. The function is static and its list is
// built on first use, so the constructor can call it while its members are still being
// initialised.
const QStringList& PosController::lineTextKeys() {
    static const QStringList keys{"productName", "quantity",  "unitPrice", "lineDiscountAmount", "lineDiscountType",
                                  "unitMrp",     "itemTax",   "subTotal",  "sellLineNote"};
    return keys;
}

const QStringList& PosController::lineFocusKeys() {
    static const QStringList keys{"skuFocusNode",   "productFocusNode", "qtyFocusNode",
                                  "unitMrpFocusNode", "priceFocusNode",  "discountFocusNode"};
    return keys;
}

// The entry row has the cart's keys plus "skuController", because a SKU is typed only there. The
// session's decimalPlaces is taken before any amount is formatted. The quantity is set to 1 after
// the reset, since the reset writes 0.
PosController::PosController(QObject* parent)
    : Controller(parent),
      lineFields(lineTextKeys(), lineFocusKeys()),
      entryLine(lineTextKeys() + QStringList{"skuController"}, lineFocusKeys()) {
    if (const SessionState* s = posSession()) {
        decimalPlaces = s->decimal.value();
        selectedLocation.set(s->selectedLocation.value());
    }
    freightController.setText("0");
    discountController.setText("0");
    resetStaticProductLine();
    entryLine.set("quantity", "1");
}

bool PosController::isItemSalePriceAlterationAllowed() const { return posRight("Sales Item Price Alteration"); }
bool PosController::isDiscountAlterationAllowed() const { return posRight("Sales Discount Alteration"); }
bool PosController::isDateAlterationAllowed() const { return posRight("Sales Backward Entry"); }
bool PosController::isPriceGroupAllowed() const { return posRight("Price Group Wise Sales"); }

// A missing session or a missing setting both count as "not disabled", so the MRP is then demanded
// when a line is added.
bool PosController::isMrpDisabled() const {
    const SessionState* s = posSession();
    return s && s->settingsModel.value().isMrpDisabled.value_or(false);
}

// The order matters: defaults come first, then the route's sale may replace saleModel as a whole,
// and only then are the new-sale steps taken. Editing skips those steps, so an existing sale can
// be opened without an open register.
void PosController::onInit() {
    QPointer<PosController> self(this);
    const QDateTime openedAt = QDateTime::currentDateTime();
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
    const QVariant arguments = openingArguments ? *openingArguments
                                                : (Navigator::instance() ? Navigator::instance()->currentArguments() : QVariant());
    if (verifyArgumentsHandler(QStringLiteral("/pos"), arguments)) {
        const QVariantList list = arguments.toList();
        // Set before loadSale, which reads the flag to tell a resumed draft from an edit. A list
        // too short to hold a flag gives false.
        if (list.value(1).toBool()) isEditMode.set(true);
        if (list.size() > 2) {
            // The sale may arrive as a JSON object or as a variant map; both end in the same
            // fromJson.
            const QVariant third = list.at(2);
            saleModel = third.canConvert<QJsonObject>() ? SaleModel::fromJson(third.toJsonObject())
                                                        : SaleModel::fromJson(QJsonObject::fromVariantMap(third.toMap()));
            loadSale();
        }
    }
    // A sale passed with a false edit flag comes through here too, after loadSale, so a treatment
    // or voucher series chosen below replaces the one loaded from it.
    if (!isEditMode.value()) {
        const TaxSwitches on = TaxHelpers::sessionTaxSwitches();
        const SettingsModel settings = s ? s->settingsModel.value() : SettingsModel{};
        if (settings.tax && settings.tax->isTaxFirst.value_or(false)) {
            // When both switches are on, VAT wins. With neither on, taxType keeps the value it
            // had.
            if (on.vat) taxType.set(QStringLiteral("Domestic"));
            else if (on.gst) taxType.set(QStringLiteral("LGST"));
        }
        const DayRegisterModel day = s ? s->dayRegister.value() : DayRegisterModel{};
        if (!day.id || day.id->isEmpty()) {
            // No sale without an open register: leave, and ask for one once the screen is gone.
            if (closeScreen) closeScreen();
            // The timer hangs on the application and the lambda captures nothing, because this
            // controller may be destroyed along with the screen before the delay ends.
            QTimer::singleShot(timing::scaled(200), qApp, [] {
                if (openDayRegisterDialog) openDayRegisterDialog();
            });
        } else {
            saleModel.dayRegister = day;
        }
        if (const auto series = voucher_series::getVoucherSeriesHelper(QStringLiteral("Sale Voucher")))
            voucherSeriesId.set(series->id.value_or(QString()));
    }
    refreshSignal.set(refreshSignal.value() + 1);
}

// Expects saleModel to be filled already and appends to the cart without clearing it, so it is
// meant to run once on a fresh controller.
void PosController::loadSale() {
    const SaleModel& sale = saleModel;
    // A draft opened outside edit mode is remembered by its id; in edit mode draftId stays empty.
    if (sale.status.value_or(QString()) == "draft" && !isEditMode.value()) draftId = sale.id.value_or(QString());
    // Repeated from onInit because the sale that came with the route replaced the model which had
    // received the default there.
    if (!saleModel.taxData) {
        sale_model::TaxData tax;
        tax.customerTreatment = QStringLiteral("B2C");
        saleModel.taxData = tax;
    }
    paymentLines = sale.paymentLines.value_or(QList<PaymentLine>{});
    for (const ItemLine& line : sale.itemLines.value_or(QList<ItemLine>{})) addProductHandlerForEdit(line);
    // A draft keeps the opening moment as its date; any other status shows the saved date in local
    // time.
    const bool draft = sale.status.value_or(QString()) == "draft";
    if (!draft && sale.saleDate) dateController.setText(sale.saleDate->toLocalTime().toString("dd-MM-yyyy HH:mm"));
    discountController.setText(fixed(sale.discount.value_or(0)));
    freightController.setText(fixed(sale.freightCharges.value_or(0)));
    customerNameController.setText(sale.customer ? sale.customer->name.value_or(QString()) : QString());
    if (sale.customer) selectedCustomer.set(*sale.customer);
    taxType.set(sale.gstType.value_or(QString()));
    if (sale.voucherSeries && !sale.voucherSeries->isEmpty()) voucherSeriesId.set(*sale.voucherSeries);
}

// An empty cart, or no confirmClear set, closes without a question. After the wait only static
// callbacks are used, so nothing here depends on the controller having outlived the answer.
QCoro::Task<> PosController::closeRegisterHandler() {
    if (!itemLines.value().isEmpty() && confirmClear) {
        const bool yes = co_await confirmClear(QStringLiteral("All unsaved data will be cleared"));
        if (!yes) co_return;
    }
    if (closeScreen) closeScreen();
    if (closeDayRegisterDialog) closeDayRegisterDialog();
}

QList<ProductVariationModel> PosController::batchesFor(const ProductModel& product) const {
    QList<ProductVariationModel> out;
    const QString here = selectedLocation.value().id.value_or(QString());
    for (const ProductVariationModel& v : product.variationLines.value_or(QList<ProductVariationModel>{})) {
        // A missing stock figure counts as 0. For a stock-managed product with 5 here, 0 here and
        // 3 at another location, only the first batch is offered.
        if (product.isStockManaged.value_or(false) && !(v.inStock.value_or(0) > 0)) continue;
        if (v.location && !v.location->isEmpty() && *v.location != here) continue;
        out << v;
    }
    return out;
}

// The product is taken by value because the coroutine may be suspended in the chooser long after
// the caller's copy has gone. Every path ends in a filled entry row, a toast or no change; the
// cart itself is not touched.
QCoro::Task<> PosController::selectProductHandler(ProductModel product) {
    QPointer<PosController> self(this);
    const QList<ProductVariationModel> lines = product.variationLines.value_or(QList<ProductVariationModel>{});
    if (lines.isEmpty()) {
        snackbarV2(AlertType::error, QStringLiteral("This product is not available for sale"));
        co_return;
    }
    const bool variable = product.isVariable.value_or(false);
    // A variable product passes this test even at zero stock, since its stock is judged batch by
    // batch in batchesFor.
    if (product.isStockManaged.value_or(false) && product.inStock.value_or(0) <= 0 && !variable) {
        snackbarV2(AlertType::error, QStringLiteral("This product is out of stock"));
        isLoading.set(false);
        co_return;
    }
    // A variable product goes to the chooser even when it has a single batch. Dismissing the
    // chooser leaves the entry row as it was.
    if (variable || lines.size() > 1) {
        if (!chooseBatch) co_return;
        const std::optional<ProductVariationModel> chosen = co_await chooseBatch(product, batchesFor(product));
        // The screen can be closed while the chooser is open, so the controller is checked before
        // it is used again.
        if (self && chosen) addProductHandler(product, *chosen);
        co_return;
    }
    const SessionState* s = posSession();
    const QString here = s ? s->selectedLocation.value().id.value_or(QString()) : QString();
    for (const ProductVariationModel& v : lines) {
        if (!v.location || v.location->isEmpty() || *v.location == here) {
            addProductHandler(product, v);
            co_return;
        }
    }
    snackbarV2(AlertType::error, QStringLiteral("This product is not available at ") +
                                     (s ? s->selectedLocation.value().name.value_or(QString()) : QString()));
}

// Fills the entry row only; confirmAddProductHandler is what creates the cart line. The figures
// are for one unit before any line discount, and subTotalAmountHandler replaces them once quantity
// or discount counts.
void PosController::addProductHandler(const ProductModel& product, const ProductVariationModel& batch) {
    double base = batch.salePriceInc.value_or(0);
    const QString customerGroup =
        selectedCustomer.value().inventoryPriceGroup ? selectedCustomer.value().inventoryPriceGroup->id.value_or(QString()) : QString();
    const QString chosenGroup = selectedPriceGroup.value().id.value_or(QString());
    const QList<product_variation_model::PriceGroupLines> groupLines = batch.priceGroupLines.value_or(QList<product_variation_model::PriceGroupLines>{});
    // If the wanted group has no line in this batch, or its line has no price, the batch's
    // ordinary sale price stands.
    if ((!customerGroup.isEmpty() || !chosenGroup.isEmpty()) && !groupLines.isEmpty()) {
        // The group picked on the screen wins over the customer's own.
        const QString wanted = !chosenGroup.isEmpty() ? chosenGroup : customerGroup;
        for (const product_variation_model::PriceGroupLines& g : groupLines) {
            if (g.group.value_or(QString()) == wanted) {
                if (g.price) base = *g.price;
                break;
            }
        }
    }
    const std::optional<TaxSchemeModel> scheme =
        product.taxScheme ? std::optional<TaxSchemeModel>(*product.taxScheme) : std::nullopt;
    double tax = 0, sub = 0, unit = 0;
    const bool exclusiveDisplay = itemPriceTaxType.value() == "Exclusive";
    // The product's own tax type says whether base already holds the tax, while itemPriceTaxType
    // says how the unit price is shown. With base 100 and a tax of 18 on top, the subtotal is 118
    // and the unit price shows 100 under "Exclusive", otherwise 118. The subtotal includes tax in
    // both branches.
    if (product.salePriceTaxType.value_or(QString()) == "Exclusive") {
        tax = TaxHelpers::getProductTaxAmountFromExcTax(scheme, taxType.value(), base);
        sub = base + tax;
        unit = exclusiveDisplay ? base : base + tax;
    } else {
        tax = TaxHelpers::getProductTaxAmountFromIncTax(scheme, taxType.value(), base);
        sub = base;
        unit = exclusiveDisplay ? base - tax : base;
    }
    entryProduct = product;
    entryVariation = batch;
    entryLine.set("subTotal", fixed(sub));
    entryLine.set("unitPrice", fixed(unit));
    entryLine.set("quantity", "1");
    // A batch without an MRP shows an empty MRP field rather than a made-up 0.
    entryLine.set("unitMrp", batch.mrpInc ? fixed(*batch.mrpInc) : QString());
    entryLine.set("itemTax", fixed(tax));
    entryLine.set("productName", product.name.value_or(QString()));
}

// Recomputes subtotal and tax from the texts as they stand. The index is ignored for the entry
// row, where callers pass -1. On refusal the old figures stay in place.
bool PosController::subTotalAmountHandler(bool isEntryLine, int index) {
    std::optional<TaxSchemeModel> scheme;
    auto read = [&](const QString& key) {
        return isEntryLine ? entryLine.value(key) : lineFields.value(key, index);
    };
    if (isEntryLine) {
        if (!entryProduct) {
            snackbarV2(AlertType::error, QStringLiteral("Select Product First"));
            return false;
        }
        if (entryProduct->taxScheme) scheme = *entryProduct->taxScheme;
    } else {
        if (index < 0 || index >= itemLines.value().size()) return false;
        const ItemLine& line = itemLines.value()[index];
        if (line.product && line.product->taxScheme) scheme = *line.product->taxScheme;
    }
    // Blank fields count as 0 here, so a half-typed row can still be computed; the stricter test
    // comes when the line is added.
    const auto price = posNumber(read("unitPrice"));
    const auto discount = posNumber(read("lineDiscountAmount"));
    const auto quantity = posNumber(read("quantity"));
    if (!price || !discount || !quantity) {
        snackbarV2(AlertType::error, QStringLiteral("Some Error Occured"));
        return false;
    }
    // The discount is per unit and comes off before tax. Price 110, discount 10 and quantity 2
    // give a net of 100; if the tax on that is 18, "Exclusive" yields a tax of 36 and a subtotal
    // of 236. Under the other treatment the subtotal is 200, with the tax contained in it.
    const double net = *price - *discount;
    double sub = 0, lineTax = 0;
    if (itemPriceTaxType.value() == "Exclusive") {
        lineTax = TaxHelpers::getProductTaxAmountFromExcTax(scheme, taxType.value(), net) * *quantity;
        sub = net * *quantity + lineTax;
    } else {
        lineTax = TaxHelpers::getProductTaxAmountFromIncTax(scheme, taxType.value(), net) * *quantity;
        sub = net * *quantity;
    }
    writeLineValues(isEntryLine, index, sub, lineTax);
    // The totals read cart lines alone, so a change in the entry row needs no signal.
    if (!isEntryLine) refreshSignal.set(refreshSignal.value() + 1);
    return true;
}

// Rounding happens here, on writing. As the totals add up these texts, they match the figures on
// screen: three lines of 33.333 at two decimals make 99.99, not 100.00.
void PosController::writeLineValues(bool isEntryLine, int index, double sub, double tax) {
    if (isEntryLine) {
        entryLine.set("subTotal", fixed(sub));
        entryLine.set("itemTax", fixed(tax));
    } else {
        lineFields.text("subTotal", index).setText(fixed(sub));
        lineFields.text("itemTax", index).setText(fixed(tax));
    }
}

// Copies the row as it stands without recomputing it, so callers run subTotalAmountHandler(true,
// -1) first.
bool PosController::confirmAddProductHandler() {
    if (!entryProduct || !entryVariation) {
        snackbarV2(AlertType::error, QStringLiteral("Please select a product and batch"));
        return false;
    }
    // A refused add is told, and the cursor stays in the field to correct.
    const struct {
        const char* key;
        const char* focus;
        const char* name;
    } checks[] = {{"unitMrp", "unitMrpFocusNode", "MRP"},
                  {"unitPrice", "priceFocusNode", "Price"},
                  {"lineDiscountAmount", "discountFocusNode", "Discount"}};
    // Checked in field order and stopped at the first failure, so one toast appears and the focus
    // goes to that field.
    for (const auto& c : checks) {
        // The MRP column may be hidden; its value is then not the cashier's to fix.
        if (QLatin1String(c.key) == QLatin1String("unitMrp") && isMrpDisabled()) continue;
        if (!posStrictNumber(entryLine.value(c.key))) {
            snackbarV2(AlertType::error, QStringLiteral("Enter a valid %1").arg(QLatin1String(c.name)));
            entryLine.focus(c.focus).requestFocus();
            return false;
        }
    }
    // Taken before the reset below, which wipes the row. The fields are appended ahead of the item
    // for the reason given in removeProduct: whoever reacts to the list must find the texts of the
    // new line.
    QHash<QString, QString> texts = entryLine.snapshot();
    texts.insert("lineDiscountType", "fixed");
    lineFields.append(texts);
    ItemLine line;
    line.product = *entryProduct;
    line.variationId = *entryVariation;
    // The cost is fixed at the moment of adding; a batch without a purchase price gives 0.
    line.unitPurchasePrice = entryVariation->purchasePriceExc.value_or(0);
    itemLines.append(line);
    resetStaticProductLine();
    refreshSignal.set(refreshSignal.value() + 1);
    return true;
}

// Leaves the quantity at 0, not 1; addProductHandler puts the 1 in when the next product is
// picked.
void PosController::resetStaticProductLine() {
    entryProduct.reset();
    entryVariation.reset();
    for (const char* key : {"quantity", "unitMrp", "unitPrice", "itemTax", "lineDiscountAmount", "subTotal"})
        entryLine.set(key, "0");
    for (const char* key : {"productName", "sellLineNote", "skuController"}) entryLine.set(key, QString());
}

// Brings a saved line into the cart with its stored figures, not recomputed: a tax-inclusive unit
// price of 118 and a quantity of 3 show a subtotal of 354.00. A missing number becomes 0, the MRP
// included, unlike a newly picked batch, whose missing MRP stays blank.
void PosController::addProductHandlerForEdit(const ItemLine& line) {
    // Whole numbers get one decimal and others their short form: 2 becomes "2.0", 2.5 stays "2.5".
    auto plain = [](double v) { return v == std::floor(v) ? QString::number(v, 'f', 1) : QString::number(v); };
    QHash<QString, QString> texts;
    texts.insert("quantity", plain(line.quantity.value_or(0)));
    texts.insert("lineDiscountAmount", plain(line.lineDiscountAmount.value_or(0)));
    texts.insert("unitMrp", plain(line.unitMrp.value_or(0)));
    texts.insert("unitPrice", plain(line.unitPriceBeforeDiscount.value_or(0)));
    texts.insert("sellLineNote", line.sellLineNote.value_or(QString()));
    texts.insert("subTotal", fixed(line.unitPriceIncTax.value_or(0) * line.quantity.value_or(0)));
    texts.insert("itemTax", fixed(line.itemTax.value_or(0)));
    texts.insert("productName", line.product ? line.product->name.value_or(QString()) : QString());
    texts.insert("lineDiscountType", "fixed");
    lineFields.append(texts);
    // Only what has no text field is kept here, along with the line's id; price, quantity and
    // discount live in the texts from now on.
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

// The flag is flipped on a copy and put back with replace, so the change passes through the list.
// A hidden line still counts in the totals, which do not look at isHidden.
void PosController::handleHideProduct(int index) {
    if (index < 0 || index >= itemLines.value().size()) return;
    ItemLine line = itemLines.value()[index];
    line.isHidden = !line.isHidden.value_or(false);
    itemLines.replace(index, line);
}

// The type is set first because the recomputation reads it. Typed prices stay and are read anew: a
// price of 100 with a tax of 18 on top has a subtotal of 118 under "Exclusive" and 100 under
// "Inclusive".
void PosController::handleItemPriceTaxTypeChange(const QString& type) {
    itemPriceTaxType.set(type);
    for (int i = 0; i < itemLines.value().size(); ++i) subTotalAmountHandler(false, i);
}

// The result says that a product was found, not that it could be sold: true is returned even when
// selectProductHandler refuses it, for instance as out of stock.
QCoro::Task<bool> PosController::searchProductWithSku(QString sku) {
    QPointer<PosController> self(this);
    isLoading.set(true);
    auto call = ProductServices::searchProducts(QString(), QString(), sku);
    const std::optional<QList<ProductModel>> found = co_await std::move(call);
    // The controller may have gone during the request; not even isLoading may be touched then.
    if (!self) co_return false;
    isLoading.set(false);
    // A failed request and an empty answer are told to the cashier in the same way.
    if (!found || found->isEmpty()) {
        snackbarV2(AlertType::error, QStringLiteral("Product Not Found"));
        co_return false;
    }
    // Several matches only raise a notice; the first one is still used.
    if (found->size() > 1)
        snackbarV2(AlertType::error, QStringLiteral("Contact Support, Multiple Products Found For ") + sku);
    co_await selectProductHandler(found->first());
    co_return true;
}

// Fields the user has no right to change are skipped. With the discount right but not the price
// right, "unitMrp" leads to the discount; with neither, to the SKU field, ready for the next
// product. Null means there is nowhere to go: an unknown field or an index outside the cart. Field
// names here are not the text keys, as "discount" stands for lineDiscountAmount.
FocusNode* PosController::getNextFocusNodeHandler(bool isEntryLine, int index, const QString& field) {
    const bool price = isItemSalePriceAlterationAllowed();
    const bool discount = isDiscountAlterationAllowed();
    FocusNode* sku = &entryLine.focus("skuFocusNode");
    if (isEntryLine) {
        // With the MRP disabled the price field follows whatever the user's rights, because Enter
        // on the quantity does not add the line and a later field has to.
        if (field == "quantity") return isMrpDisabled() ? &entryLine.focus("priceFocusNode") : &entryLine.focus("unitMrpFocusNode");
        if (field == "unitMrp") {
            if (price) return &entryLine.focus("priceFocusNode");
            return discount ? &entryLine.focus("discountFocusNode") : sku;
        }
        if (field == "unitPrice") return discount ? &entryLine.focus("discountFocusNode") : sku;
        if (field == "discount") return sku;
        if (field == "customer") {
            const SessionState* s = posSession();
            const TaxSwitches on = TaxHelpers::sessionTaxSwitches();
            const bool taxOn = s && (on.gst || on.vat);
            return taxOn ? &taxTypeFocusNode : sku;
        }
        return nullptr;
    }
    if (index < 0 || index >= lineFields.size()) return nullptr;
    // After the last cart line the chain returns to the entry row.
    FocusNode* nextLine = index + 1 < lineFields.size() ? &lineFields.focus("skuFocusNode", index + 1) : sku;
    if (field == "quantity" || field == "unitMrp") {
        if (price) return &lineFields.focus("priceFocusNode", index);
        return discount ? &lineFields.focus("discountFocusNode", index) : nextLine;
    }
    if (field == "unitPrice") return discount ? &lineFields.focus("discountFocusNode", index) : nextLine;
    if (field == "discount") return nextLine;
    return nullptr;
}

void PosController::moveFocus(FocusNode* next, bool deferred) {
    if (!next) return;
    if (!deferred) {
        next->requestFocus();
        return;
    }
    // The cart redraws first; the cursor then lands in a field that exists.
    QPointer<PosController> self(this);
    // With this object as context the timer is dropped if the controller is destroyed before it
    // fires.
    QTimer::singleShot(timing::scaled(200), this, [self, next] {
        if (self) next->requestFocus();
    });
}

// In the entry row, Enter adds the line at the last field the user may change: at "unitMrp" with
// neither right, at "unitPrice" with the price right alone, at "discount" with the discount right.
// Earlier fields only move on.
void PosController::handleInputSummitHandler(bool isEntryLine, int index, const QString& field) {
    const bool price = isItemSalePriceAlterationAllowed();
    const bool discount = isDiscountAlterationAllowed();
    FocusNode* next = getNextFocusNodeHandler(isEntryLine, index, field);
    auto add = [&] {
        subTotalAmountHandler(true, -1);
        // A refused add keeps the cursor where the fault is (the refusal asked for it).
        if (confirmAddProductHandler()) moveFocus(next, true);
    };
    if (isEntryLine) {
        if (field == "quantity") {
            subTotalAmountHandler(true, -1);
            moveFocus(next, false);
        } else if (field == "unitMrp") {
            if (!price && !discount) add();
            else moveFocus(next, false);
        } else if (field == "unitPrice") {
            if (!discount) add();
            else {
                subTotalAmountHandler(true, -1);
                moveFocus(next, false);
            }
        } else if (field == "discount") {
            add();
        }
        return;
    }
    if (field == "quantity") {
        subTotalAmountHandler(false, index);
        // With the price right the cursor moves within the same line, at once. Otherwise it waits
        // for the redraw that the recomputation has just signalled.
        moveFocus(next, !price);
    } else if (field == "unitMrp") {
        subTotalAmountHandler(false, index);
        moveFocus(next, false);
    } else if (field == "unitPrice") {
        subTotalAmountHandler(false, index);
        moveFocus(next, !discount);
    } else if (field == "discount") {
        subTotalAmountHandler(false, index);
        moveFocus(next, true);
    }
}

// For display beside the total, not for adding to it, since each line's subtotal already includes
// its tax. A text that is not a number counts as 0, here and in subTotal.
double PosController::totalTax() const {
    double total = 0;
    for (int i = 0; i < lineFields.size(); ++i) total += posNumber(lineFields.value("itemTax", i)).value_or(0);
    return total;
}

double PosController::subTotal() const {
    double total = 0;
    for (int i = 0; i < lineFields.size(); ++i) total += posNumber(lineFields.value("subTotal", i)).value_or(0);
    return total;
}

// A percentage is taken from the tax-inclusive subtotal, before freight.
double PosController::totalDiscount() const {
    const double d = posNumber(discountController.text.value()).value_or(0);
    return discountType.value() == "percentage" ? subTotal() * d / 100.0 : d;
}

// A subtotal of 1000, freight of 50 and a discount of 10 percent give 1000 + 50 - 100 = 950.
double PosController::grandTotal() const {
    return subTotal() + posNumber(freightController.text.value()).value_or(0) - totalDiscount();
}

QString PosController::grandTotalText() const {
    const SessionState* s = posSession();
    // The rupee sign stands in both when there is no session and when its currency has no symbol.
    const QString symbol = s ? s->currency().symbol.value_or(QStringLiteral("₹")) : QStringLiteral("₹");
    return symbol + " " + fixed(grandTotal()) + "/-";
}

}  // namespace kemora
