/*
 * Keeps the cart as two parallel lists, the sale lines and the editable texts of those lines, and
 * computes the amounts from the texts. Adding, stepping or removing a line rewrites its texts and
 * then bumps a signal that tells the screens to show the totals anew. A scanned code is looked up
 * on the server and joins the cart through the same path as a product picked by hand. Saving
 * settles on a customer, be it the chosen one, the default one or a newly created account, before
 * the payment page opens. Coroutines check a QPointer after an await before they touch the cart
 * again.
 */
#include "app/modules/point_of_sale/kit/controllers/cart_controller.h"

#include "app/data/api/api_path.h"
#include "app/data/api/services/master_services.h"
#include "app/data/api/services/product_services.h"
#include "app/data/models/pagination_model.h"
#include "app/helpers/form_helper.h"
#include "app/helpers/haptics.h"
#include "app/helpers/shared_pref.h"
#include "app/helpers/tax_helpers.h"
#include "app/platform/save_in_flight.h"
#include "app/platform/toasts.h"
#include "app/platform/ui/navigator.h"
#include "app/session/session_state.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QRegularExpression>

namespace kemora {

namespace {

// Empty when there is no session or the selected location has no id.
QString cartLocationId() {
    const SessionState* s = SessionState::current();
    return s ? s->selectedLocation.value().id.value_or(QString()) : QString();
}

// A text field's number: blanks around it ignored, a blank text reading 0; nothing when it is no number.
std::optional<double> cartNumber(const QString& text) {
    return readDecimalText(text);
}

// The plain form of a quantity, always with a decimal point: 1 → "1.0", 2.5 → "2.5".
QString quantityText(double q) {
    // Fifteen significant digits hide binary noise, so 0.1 + 0.2 reads "0.3". A number in exponent
    // form gets no ".0", since "1e+15.0" would not read back as a number.
    QString s = QString::number(q, 'g', 15);
    if (!s.contains(QLatin1Char('.')) && !s.contains(QLatin1Char('e'))) s += QStringLiteral(".0");
    return s;
}

// At least one digit is required, so an empty text fails, as does one with a sign, a blank or a
// decimal point.
bool cartDigitsOnly(const QString& text) {
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    return digits.match(text).hasMatch();
}

}  // namespace

// A missing stock flag counts as unmanaged, and a missing stock figure as 0. A managed product
// without a figure is therefore refused, while an unmanaged one passes with any figure.
bool cartCanSell(const ProductModel& product, const ProductVariationModel& line, const QString& locationId) {
    const QString at = line.location.value_or(QString());
    if (!at.isEmpty() && at != locationId) return false;
    return !product.isStockManaged.value_or(false) || line.inStock.value_or(0) > 0;
}

// Without a session the defaults of the header stay: two decimals, and the sale price rather than
// the MRP as main price.
CartController::CartController(QObject* parent) : Controller(parent) {
    discountController.setText(QStringLiteral("0"));
    if (const SessionState* s = SessionState::current()) {
        decimals = s->decimal.value();
        isMrpAsMainPrice = s->isMrpAsMainPrice.value();
    }
}

// Starts a fresh unpaid sale with zero amounts and "B2C" treatment. The tax treatment of the
// settings decides how prices are entered, with "Inclusive" as the fallback. The default customer
// is fetched in the background, so it may still be empty shortly after this returns.
void CartController::onInit() {
    const SessionState* s = SessionState::current();
    QString treatment = QStringLiteral("Inclusive");
    if (s) {
        const SettingsModel settings = s->settingsModel.value();
        if (settings.posSettings && settings.posSettings->defaultProductTaxTreatment)
            treatment = *settings.posSettings->defaultProductTaxTreatment;
    }
    itemPriceTaxType.set(treatment);
    saleData = SaleModel{};
    saleData.isPaid = false;
    saleData.isQuotation = false;
    saleData.isSaleReturn = false;
    saleData.paymentStatus = QStringLiteral("due");
    saleData.saleDate = QDateTime::currentDateTime();
    saleData.taxableValue = saleData.taxValue = saleData.discount = saleData.finalTotal = saleData.dueAmount =
        saleData.roundOffAmount = 0.0;
    saleData.amoundPaid = 0.0;
    saleData.status = QString();
    saleData.saleType = QString();
    sale_model::TaxData tax;
    tax.customerTreatment = QStringLiteral("B2C");
    saleData.taxData = tax;
    if (s) saleData.dayRegister = s->dayRegister.value();
    auto task = getDefaultCustomerData();
    Q_UNUSED(task);
}

// No stored id means no request. The first match becomes the default; a failed or empty answer
// leaves the earlier value as it was.
QCoro::Task<> CartController::getDefaultCustomerData() {
    QPointer<CartController> self(this);
    const QString id = SharedPref::readString(QStringLiteral("defaultCustomer")).value_or(QString());
    if (id.isEmpty()) co_return;
    QueryParams q;
    q.add(QStringLiteral("id"), id).add(QStringLiteral("type"), QStringLiteral("sundry-debtors,sundry-creditors"));
    const std::optional<RecordPage<AccountModel>> page = co_await MasterServices::searchAccounts(cartLocationId(), q);
    if (!self || !page || page->page.docs.isEmpty()) co_return;
    defaultCustomer.set(page->page.docs.first());
}

const QStringList& CartController::lineInputKeys() {
    static const QStringList keys{"quantity",           "unitPriceBeforeDiscount",
                                  "unitPrice",          "lineDiscountType",
                                  "lineDiscountAmount", "unitPriceIncTax",
                                  "unitPriceExcTax",    "itemTax",
                                  "sellLineNote",       "unitMrp",
                                  "subTotal",           "productName"};
    return keys;
}

// Entry i of the result belongs to line i, because the inputs are walked in cart order. A key
// without a branch here gives an empty list, not a list of blanks.
QStringList CartController::lineTexts(const QString& key) const {
    QStringList out;
    for (const auto& in : lineInputs) {
        if (key == QLatin1String("productName"))
            out << in->productName.text.value();
        else if (key == QLatin1String("quantity"))
            out << in->quantity.text.value();
        else if (key == QLatin1String("lineDiscountType"))
            out << in->lineDiscountType;
        else if (key == QLatin1String("lineDiscountAmount"))
            out << in->lineDiscountAmount.text.value();
        else if (key == QLatin1String("unitPrice"))
            out << in->unitPrice.text.value();
        else if (key == QLatin1String("unitMrp"))
            out << in->unitMrp.text.value();
        else if (key == QLatin1String("itemTax"))
            out << in->itemTax.text.value();
        else if (key == QLatin1String("subTotal"))
            out << in->subTotal.text.value();
        else if (key == QLatin1String("sellLineNote"))
            out << in->sellLineNote.text.value();
    }
    return out;
}

QString CartController::customerTreatment() const {
    return saleData.taxData ? saleData.taxData->customerTreatment.value_or(QString()) : QString();
}

// The tax data is copied, changed and put back so that its other fields survive. The sale data is
// a plain member that notifies nobody, hence the bump of the signal.
void CartController::setCustomerTreatment(const QString& treatment) {
    sale_model::TaxData tax = saleData.taxData ? *saleData.taxData : sale_model::TaxData{};
    tax.customerTreatment = treatment;
    saleData.taxData = tax;
    discountSignal.set(discountSignal.value() + 1);
}

// The id decides: a name or phone that was merely typed does not make a customer chosen.
bool CartController::isCustomerChosen() const {
    return !customer.value().id.value_or(QString()).isEmpty();
}

// Fixed notation with the session's decimals: 12.5 with two decimals gives "12.50". A negative
// setting is treated as 0.
QString CartController::amountText(double value) const {
    return QString::number(value, 'f', qMax(0, decimals));
}

// Has to follow any change of the lines, so that the count matches the list and the totals, which
// are computed on demand, are read again.
void CartController::changed() {
    cartCount.set(int(cartLines.size()));
    discountSignal.set(discountSignal.value() + 1);
}

// Puts one unit of a variation into the cart. A variation that is already there gains one more
// unit instead of a second line; otherwise the price is worked out and a new line is appended.
void CartController::addProductHandler(const ProductModel& product, const ProductVariationModel& variation) {
    const QString productId = product.id.value_or(QString());
    const QString variationId = variation.id.value_or(QString());
    if (productId.isEmpty() || variationId.isEmpty()) {
        snackbarV2(AlertType::error, QStringLiteral("Something went wrong"));
        return;
    }
    // A line is the same when both product id and variation id match, so two variations of one
    // product stay on separate lines.
    for (int i = 0; i < cartLines.size(); ++i) {
        const sale_model::ItemLine& l = cartLines.at(i);
        const QString lp = l.product ? l.product->id.value_or(QString()) : QString();
        const QString lv = l.variationId ? l.variationId->id.value_or(QString()) : QString();
        if (lp != productId || lv != variationId) continue;
        // The quantity is taken from the input text, which holds the steps made so far and any
        // typed value; the line itself was stored with 1.0. Unreadable text counts as 0 and so
        // becomes "1.0".
        const double q = cartNumber(lineInputs.at(i)->quantity.text.value()).value_or(0);
        lineInputs.at(i)->quantity.setText(quantityText(q + 1));
        subTotalAmountHandler(i);
        changed();
        return;
    }
    const double mrp = variation.mrpInc.value_or(0);
    const double base = isMrpAsMainPrice ? mrp : variation.salePriceInc.value_or(0);
    const bool exclusivePrices = itemPriceTaxType.value() == QLatin1String("Exclusive");
    double tax = 0, incTax = 0, unitPrice = 0;
    // The product says whether its base price contains tax, and the cart says whether unit prices
    // are entered without it. Suppose the tax comes to 18. An "Exclusive" product with base 100
    // has 118 including tax, and a unit price of 100 in an "Exclusive" cart or 118 otherwise. An
    // inclusive product with base 118 ends at the same figures, because the tax is taken out of
    // the base instead of added to it.
    if (product.salePriceTaxType.value_or(QString()) == QLatin1String("Exclusive")) {
        tax = tax_helpers::getProductTaxAmountFromExcTax(product.taxScheme.get(), gstType.value(), base);
        incTax = base + tax;
        unitPrice = exclusivePrices ? base : base + tax;
    } else {
        tax = tax_helpers::getProductTaxAmountFromIncTax(product.taxScheme.get(), gstType.value(), base);
        incTax = base;
        unitPrice = exclusivePrices ? base - tax : base;
    }
    // The inputs go in before the line, so code that reacts to the longer line list already finds
    // the entry with the same index.
    productDependencyAddHandler(product, tax, mrp, incTax, unitPrice);
    sale_model::ItemLine line;
    line.product = product;
    line.variationId = variation;
    line.quantity = 1.0;
    line.unitPriceBeforeDiscount = line.unitPrice = line.unitPriceIncTax = line.unitPriceExcTax = unitPrice;
    line.unitMrp = mrp;
    line.lineDiscountType = QStringLiteral("fixed");
    line.lineDiscountAmount = 0.0;
    line.itemTax = tax;
    line.sellLineNote = QString();
    line.unitPurchasePrice = variation.purchasePriceExc.value_or(0);
    cartLines.append(line);
    changed();
}

// Appends to the end of the inputs, so the caller must append the matching line right after. The
// sub total starts as the price including tax of one unit, in agreement with the quantity "1.0".
void CartController::productDependencyAddHandler(const ProductModel& product, double tax, double mrp,
                                                 double priceIncTax, double unitPrice) {
    auto in = std::make_shared<CartLineInputs>();
    in->productName.setText(product.name.value_or(QString()));
    in->quantity.setText(QStringLiteral("1.0"));
    in->lineDiscountAmount.setText(QStringLiteral("0.0"));
    in->unitPrice.setText(amountText(unitPrice));
    in->unitMrp.setText(amountText(mrp));
    in->itemTax.setText(amountText(tax));
    in->subTotal.setText(amountText(priceIncTax));
    lineInputs.append(in);
}

// Drops the texts alone; the caller removes the line at the same index, or later entries would
// belong to the wrong lines.
void CartController::productDependencyRemoveHandler(int index) {
    if (index >= 0 && index < lineInputs.size()) lineInputs.removeAt(index);
}

// Recomputes the sub total and tax texts of one line from its price, discount and quantity texts.
// With price 100, discount 10 and quantity 2 the net unit price is 90. If the tax on 90 is 16.2,
// an "Exclusive" cart shows 180 + 32.4 = 212.4, and an inclusive one shows 180 because the tax is
// already inside. The tax text is 32.4 in both cases.
void CartController::subTotalAmountHandler(int index) {
    if (index < 0 || index >= lineInputs.size() || index >= cartLines.size()) return;
    CartLineInputs& in = *lineInputs.at(index);
    const auto price = cartNumber(in.unitPrice.text.value());
    const auto discount = cartNumber(in.lineDiscountAmount.text.value());
    const auto quantity = cartNumber(in.quantity.text.value());
    // One unreadable number stops the calculation, and the sub total and tax texts keep their
    // previous values. A blank text is not an error here: it reads as 0.
    if (!price || !discount || !quantity) {
        snackbarV2(AlertType::error, QStringLiteral("Some Error Occured"));
        return;
    }
    const double u = *price - *discount, q = *quantity;
    const sale_model::ItemLine& line = cartLines.at(index);
    const TaxSchemeModel* scheme = line.product ? line.product->taxScheme.get() : nullptr;
    double t = 0, total = 0;
    if (itemPriceTaxType.value() == QLatin1String("Exclusive")) {
        t = tax_helpers::getProductTaxAmountFromExcTax(scheme, gstType.value(), u);
        total = u * q + t * q;
    } else {
        t = tax_helpers::getProductTaxAmountFromIncTax(scheme, gstType.value(), u);
        total = u * q;
    }
    in.subTotal.setText(amountText(total));
    // The helper works on one unit, so the tax is multiplied by the quantity to cover the whole
    // line.
    in.itemTax.setText(amountText(t * q));
}

// A product marked as variable is refused with a message. Reaching the quantity by adding the same
// variation again does not pass through this check.
void CartController::increment(int index) {
    if (index < 0 || index >= cartLines.size()) return;
    const sale_model::ItemLine& line = cartLines.at(index);
    if (line.product && line.product->isVariable.value_or(false)) {
        snackbarV2(AlertType::error, QStringLiteral("We can't do that"));
        return;
    }
    const double q = cartNumber(lineInputs.at(index)->quantity.text.value()).value_or(0);
    lineInputs.at(index)->quantity.setText(quantityText(q + 1));
    subTotalAmountHandler(index);
    changed();
}

void CartController::decrement(int index) {
    if (index < 0 || index >= cartLines.size()) return;
    const QString text = lineInputs.at(index)->quantity.text.value();
    // Stepping down from one removes the line instead of leaving it at zero. The comparison is on
    // the text, which is why both spellings are listed: a typed "1" and the "1.0" written by the
    // cart. A quantity of 2.5 goes on to "1.5".
    if (text == QLatin1String("1") || text == QLatin1String("1.0")) {
        removeProduct(index);
        return;
    }
    const double q = cartNumber(text).value_or(0);
    lineInputs.at(index)->quantity.setText(quantityText(q - 1));
    subTotalAmountHandler(index);
    changed();
}

// Both lists lose the same index before the count is refreshed, which keeps entry i of the inputs
// with line i.
void CartController::removeProduct(int index) {
    if (index < 0 || index >= cartLines.size()) return;
    productDependencyRemoveHandler(index);
    cartLines.removeAt(index);
    changed();
}

// Adds up the rounded texts rather than exact products, so the sum agrees with the lines as
// displayed: three lines of 3.333 show "3.33" and give 9.99. A text that cannot be read adds 0.
double CartController::subTotal() const {
    double sum = 0;
    for (const auto& in : lineInputs) sum += in->subTotalRead.read(in->subTotal.text.value(), cartNumber).value_or(0);
    return sum;
}

double CartController::totalDiscount() const {
    // A text that is no number (a lone decimal point) counts as no discount.
    const double v = cartNumber(discountController.text.value()).value_or(0);
    // With a sub total of 200 and the text "10", type 2 gives 200 * 10 / 100 = 20, so the grand
    // total is 180. Type 1 takes 10 as the amount, leaving 190.
    return discountType.value() == 2 ? subTotal() * v / 100 : v;
}

double CartController::grandTotal() const {
    return subTotal() - totalDiscount();
}

void CartController::confirmDiscount() {
    if (discountController.text.value().isEmpty()) discountController.setText(QStringLiteral("0.0"));
    // The discount is read from its text whenever a total is asked for, so nothing is stored here;
    // the bump makes the screens ask again.
    discountSignal.set(discountSignal.value() + 1);
}

void CartController::setDiscountType(int type) {
    discountType.set(type);
    discountSignal.set(discountSignal.value() + 1);
}

void CartController::onDetect(const QStringList& codes) {
    if (isLoading.value()) return;  // a customer is being created: the code is dropped, without a pulse
    Haptics::vibrate();
    if (!codes.isEmpty() && !codes.first().isEmpty()) {
        auto task = searchProductWithSku(codes.first());
        Q_UNUSED(task);
    }
}

// The code is taken by value because the coroutine goes on after its caller has returned, when a
// reference could dangle. Just the first product found is considered. Its sellable variations
// decide what follows: none gives a warning, one goes straight into the cart, and several lead to
// a page for choosing.
QCoro::Task<> CartController::searchProductWithSku(QString code) {
    QPointer<CartController> self(this);
    // The code travels as the one value of "sku", encoded: a code holding "&" adds no key.
    const auto found = co_await ProductServices::searchProducts(QString(), QString(), code);
    if (!self || !found || found->isEmpty()) co_return;
    const ProductModel& product = found->first();
    const QString here = cartLocationId();
    QList<ProductVariationModel> sellable;
    for (const ProductVariationModel& l : product.variationLines.value_or(QList<ProductVariationModel>()))
        if (cartCanSell(product, l, here)) sellable << l;
    if (sellable.isEmpty()) {
        snackbarV2(AlertType::warning, QStringLiteral("No Matching Product Found"));
        co_return;
    }
    if (sellable.size() == 1) {
        addProductHandler(product, sellable.first());
        Q_ASSERT(closeScanScreen);
        if (closeScanScreen) closeScanScreen();
        co_return;
    }
    // With several candidates nothing is added yet. The product info page receives the scanned
    // code as its argument, and this coroutine does not wait for that page's result.
    if (Navigator* nav = Navigator::instance()) {
        auto opened = nav->replaceNamed(QStringLiteral("/product-info"), QVariantList{code});
        Q_UNUSED(opened);
    }
}

void CartController::showCustomerDialog() {
    Q_ASSERT(openCustomerDialog);
    if (openCustomerDialog) openCustomerDialog(this);
}

// Looks up a customer by phone and fills the form from the first match. The number must be 1 to 15
// digits once surrounding blanks are trimmed.
QCoro::Task<> CartController::handlePhoneNumberSearch() {
    QPointer<CartController> self(this);
    const QString phone = phoneController.text.value().trimmed();
    if (phone.isEmpty()) {
        snackbarV2(AlertType::error, QStringLiteral("Please enter customer phone first"));
        co_return;
    }
    if (!cartDigitsOnly(phone) || phone.size() > 15) {
        snackbarV2(AlertType::error, QStringLiteral("Please enter a valid Phone Number"));
        co_return;
    }
    // The previous customer is cleared before the request. If the search fails or finds nobody,
    // the cart is left without a chosen customer rather than with one who belongs to another
    // number.
    nameController.clear();
    AccountModel blank;
    blank.type = QString();
    customer.set(blank);
    // Each search takes the next number and compares it after the await. If search 1 is answered
    // while search 2 is running, 1 no longer equals the counter and the answer is dropped.
    const quint64 generation = ++m_phoneSearch;
    QueryParams q;
    q.add(QStringLiteral("search"), phone)
        .add(QStringLiteral("type"), QStringLiteral("sundry-debtors,sundry-creditors"));
    const std::optional<RecordPage<AccountModel>> page = co_await MasterServices::searchAccounts(cartLocationId(), q);
    // A later search owns the form: an older answer may not bring back its customer.
    if (!self || generation != m_phoneSearch || !page) co_return;
    const QList<AccountModel>& docs = page->page.docs;
    if (!docs.isEmpty()) {
        const AccountModel found = docs.first();
        // A record without an id could not count as a chosen customer, so the form is not filled
        // from it.
        if (!found.id) co_return;
        nameController.setText(found.name.value_or(QString()));
        const account_model::Address address = found.address ? *found.address : account_model::Address{};
        addressController.setText(address.address.value_or(QString()));
        countryController.setText(address.country.value_or(QString()));
        stateController.setText(address.state.value_or(QString()));
        if (address.pinCode) pincodeController.setText(QString::number(*address.pinCode));
        // A customer with a GSTIN is treated as a business, one without as a consumer.
        setCustomerTreatment(found.gstin ? QStringLiteral("B2B") : QStringLiteral("B2C"));
        customer.set(found);
        customerTreatmentFocusNode.requestFocus();
        co_return;
    }
    // Nobody has this number: the focus moves to the name, the other field that must be filled
    // before a new account is offered on saving.
    nameFocusNode.requestFocus();
}

// Shared by the two ways of saving without a new account: phone or name missing, and the question
// answered with "No". The payment page opens only if a default customer with an id was loaded;
// otherwise the user is told to select one.
void CartController::applyDefaultCustomerOrRefuse() {
    const AccountModel d = defaultCustomer.value();
    if (d.id.value_or(QString()).isEmpty()) {
        snackbarV2(AlertType::error, QStringLiteral("Please select a customer"));
        return;
    }
    customer.set(d);
    nameController.setText(d.name.value_or(QString()));
    snackbarV2(AlertType::success, QStringLiteral("Default Customer Applied"));
    Q_ASSERT(openPaymentPage);
    if (openPaymentPage) openPaymentPage();
}

// Checks the permission first, then settles the customer in a fixed order: one already chosen,
// else the default when phone or name is missing, else a new account after a question. The payment
// page is opened once a customer is set. The guard spans the question and the request, so a second
// tap meanwhile does nothing.
QCoro::Task<> CartController::saveCartHandler() {
    const SaveInFlight saving(this, isSaving);
    if (!saving) co_return;
    QPointer<CartController> self(this);
    const SessionState* s = SessionState::current();
    if (!s || !s->handlePermissionCheck({QStringLiteral("Add Sale")})) {
        snackbarV2(AlertType::error, QStringLiteral("You Are Not Authorized For This"));
        co_return;
    }
    if (isCustomerChosen()) {
        Q_ASSERT(openPaymentPage);
        if (openPaymentPage) openPaymentPage();
        co_return;
    }
    const QString phone = phoneController.text.value().trimmed();
    const QString name = nameController.text.value();
    if (phone.isEmpty() || name.isEmpty()) {
        applyDefaultCustomerOrRefuse();
        co_return;
    }
    // The answer has three outcomes. "Yes" goes on to create the account and "No" falls back to
    // the default customer. Closing the question leaves the value empty and ends the save with
    // nothing changed.
    std::optional<bool> answer;
    Q_ASSERT(askYesNo);
    if (askYesNo) answer = co_await askYesNo(QStringLiteral("Proceed With This New Customer?"));
    if (!self || !answer) co_return;
    if (!*answer) {
        applyDefaultCustomerOrRefuse();
        co_return;
    }
    // Phone and pin code go to the server as numbers: checked here, never a failed conversion.
    if (!cartDigitsOnly(phone) || phone.size() > 15) {
        snackbarV2(AlertType::error, QStringLiteral("Please enter a valid Phone Number"));
        co_return;
    }
    const QString pin = pincodeController.text.value().trimmed();
    if (!pin.isEmpty() && (!cartDigitsOnly(pin) || pin.size() > 15)) {
        snackbarV2(AlertType::error, QStringLiteral("Please enter a valid Pincode"));
        co_return;
    }
    MasterServices::AccountWrite account;
    account.account.locations = QStringList{cartLocationId()};
    account.account.name = name;
    account.account.type = QStringLiteral("sundry-debtors");
    account_model::Address address;
    address.address = addressController.text.value();
    address.country = countryController.text.value();
    address.state = stateController.text.value();
    address.stateCode = stateCodeController.text.value();
    account.account.address = address;
    // The check above allows at most 15 digits, which fits well inside 64 bits, so the conversion
    // cannot overflow.
    account.phone = phone.toLongLong();
    // A blank pin code is sent as JSON null; the number 0 would look like a real value.
    account.pinCode = pin.isEmpty() ? QJsonValue() : QJsonValue(pin.toLongLong());
    account.withAddress2 = false;
    // While this is set, onDetect drops scanned codes, so a scan cannot change the cart during the
    // request. It is cleared before the result is examined, so a failed creation does not leave
    // scanning blocked.
    isLoading.set(true);
    const std::optional<AccountModel> created =
        co_await MasterServices::createAccount(account, FailText::always(QStringLiteral("Customer creation failed")));
    if (!self) co_return;
    isLoading.set(false);
    if (!created) co_return;  // told once: the server's reason, else the text above
    snackbarV2(AlertType::success, QStringLiteral("Customer added successfully"));
    // Set before the payment page opens, so the page finds the new customer. A repeated save then
    // takes the early branch for a chosen customer and creates no second account.
    customer.set(*created);
    Q_ASSERT(openPaymentPage);
    if (openPaymentPage) openPaymentPage();
}

}  // namespace kemora
