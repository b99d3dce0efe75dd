/*
 * Runs a sales-return form from opening to saving: a sale or a stored return arrives in the route
 * arguments, the user edits its lines, and the result goes to PosServices. A line is spread over
 * three lists that must stay in step by index: itemLines (the model), lineFields (the typed texts)
 * and m_asSold (the figures it was saved with, or none). A chosen product first fills the entry
 * row, and confirmAddProductHandler turns that row into a line. When a sale is being returned,
 * m_sold holds the quantities and discount per variation that limit the lines and fill the
 * discount field. Saving reads the typed texts again through lineForm, so screen and saved figures
 * come from one rule.
 */
#include "app/modules/sales/add_sales_return/controllers/add_sales_return_controller.h"

#include "app/data/api/services/pos_services.h"
#include "app/data/api/services/product_services.h"
#include "app/data/models/money.h"
#include "app/data/models/sale_pricing.h"
#include "app/helpers/barcode_scan_source.h"
#include "app/helpers/form_helper.h"
#include "app/helpers/route_arguments_helper.h"
#include "app/helpers/tax_helpers.h"
#include "app/modules/documents/kit/helpers/voucher_session.h"
#include "app/modules/sales/kit/controllers/sale_cart_parts.h"
#include "app/modules/sales/kit/controllers/sale_returns_controller.h"
#include "app/modules/sales/kit/controllers/sales_controller.h"
#include "app/platform/registry.h"
#include "app/platform/save_in_flight.h"
#include "app/platform/toasts.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/page_watch.h"
#include "app/session/session_state.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QRegularExpression>
#include <cmath>

namespace kemora {

namespace {

// The value of a typed amount: blanks around it ignored, a blank text is 0; nullopt when it is not
// a number.
std::optional<double> returnNumber(const QString& text) {
    return readDecimalText(text);
}

// A quantity must be typed: an empty text is not a number here.
std::optional<double> returnQuantity(const QString& text) {
    return readRequiredDecimalText(text);
}

// Lines of one variation are one line of the sale returned.
QString variationKey(const sale_model::ItemLine& line) {
    // A line without a variation, or whose variation has no id, gives the empty key. Such lines
    // share one entry in m_sold, and returnableQuantity sets no limit for that key.
    return line.variationId ? line.variationId->id.value_or(QString()) : QString();
}

// Showing and parsing the date share this pattern. Written out it is 16 characters long, which is
// the length saveSaleHandler asks for before it builds the return.
const QString kDateFormat = QStringLiteral("dd-MM-yyyy HH:mm");

}  // namespace

const QStringList& AddSalesReturnController::lineTextKeys() {
    return sales_kit::cartLineTextKeys();
}

const QStringList& AddSalesReturnController::lineFocusKeys() {
    return sales_kit::cartLineFocusKeys();
}

// Prepares an empty return; onInit later loads the session's choices and the handed sale. The
// entry row has one text more than a line of the grid, the sku.
AddSalesReturnController::AddSalesReturnController(QObject* parent)
    : Controller(parent),
      lineForm(lineTextKeys(), lineFocusKeys()),
      openedAt(QDateTime::currentDateTime()),
      entryLine(lineTextKeys() + saleLineKeys({SaleLineText::sku}), lineFocusKeys()) {
    if (const SessionState* s = SessionState::current()) decimalPlaces = s->decimal.value();
    lineForm.decimalPlaces = decimalPlaces;
    lineForm.schemesFromProducts(itemLines);
    // A line of the sale returned (or of the return edited) keeps the figures it was saved with.
    lineForm.soldOf = [this](int i) -> std::optional<kemora::SoldLine> { return m_asSold.value(i); };
    // A new tax type, price type or tax switch reprices the lines and the row being typed.
    lineForm.follow(this, [this] {
        // The entry row has figures to work out only while a product is chosen in it.
        if (entryProduct) subTotalAmountHandler(true);
        if (m_discountFollowsLines) shareSaleDiscount();
        // The number has no meaning of its own: raising it makes the value differ, which is what
        // tells followers that something on the form changed.
        refreshSignal.set(refreshSignal.value() + 1);
    });
    discountController.setText("0");
    resetStaticProductLine();
    saleEntryText(entryLine, SaleLineText::quantity).setText("1");
    // These values describe an empty return until loadSale replaces the whole of sale. buildReturn
    // does not copy the flags from here but sets them itself on the model it sends.
    sale.isPaid = true;
    sale.paymentStatus = QStringLiteral("paid");
    sale.isSaleReturn = true;
    sale.isQuotation = false;
    sale.status = QStringLiteral("final");
    sale.taxData = sale_model::TaxData{};
}

QStringList AddSalesReturnController::getPermissions(bool editing) {
    return {editing ? QStringLiteral("Edit Sale Return") : QStringLiteral("Add Sales Return")};
}

QString AddSalesReturnController::plain(double v) {
    return sales_kit::plainNumber(v);
}

// The order matters: session defaults come first, then the handed document may replace them, then
// the lines are priced, and the discount is shared out over priced lines. The discount text is
// followed last, so filling it during opening raises no message.
void AddSalesReturnController::onInit() {
    const SessionState* s = SessionState::current();
    Navigator* nav = Navigator::instance();
    // The entry is remembered only when this form is the current page. Without it closeForm goes
    // one step back instead of closing a particular entry.
    if (nav && nav->currentName() == QLatin1String("/add-sales-return")) m_formEntry = nav->currentPageId();
    if (s) selectedLocation.set(s->selectedLocation.value());
    dateController.setText(openedAt.toString(kDateFormat));
    const SettingsModel settings = s ? s->settingsModel.value() : SettingsModel{};
    itemPriceTaxType.set(settings.posSettings && settings.posSettings->defaultProductTaxTreatment
                             ? *settings.posSettings->defaultProductTaxTreatment
                             : QStringLiteral("Inclusive"));
    // Arguments set on the controller itself take precedence over those of the navigator, even
    // when the value they hold is empty.
    const QVariant arguments = openingArguments ? *openingArguments : (nav ? nav->currentArguments() : QVariant());
    bool fromSale = false;
    // Position 1 of the list says whether this is an edit and position 2 holds the document, hence
    // the demand for more than two values. Otherwise the form opens as an empty return.
    if (verifyArgumentsHandler(QStringLiteral("/add-sales-return"), arguments) && arguments.toList().size() > 2) {
        const QVariantList list = arguments.toList();
        const QVariant third = list.at(2);
        // The document may come as a JSON object or as a variant map; both end in the same model.
        const SaleModel handed = third.canConvert<QJsonObject>()
                                     ? SaleModel::fromJson(third.toJsonObject())
                                     : SaleModel::fromJson(QJsonObject::fromVariantMap(third.toMap()));
        // Must be set before loadSale, which reads it to decide whether to keep the stored date,
        // number and series or to record what the sale may still return.
        isEdit.set(list.at(1).toBool());
        fromSale = handed.id && !handed.id->isEmpty();
        loadSale(handed);
    }
    if (!isEdit.value()) {
        // A return of a sale keeps the sale's treatment; the default is for an empty return.
        if (!fromSale && settings.tax && settings.tax->isTaxFirst.value_or(false)) {
            // VAT is asked first, so with both switches on the type is "Domestic". With neither
            // on, the tax type stays as it was.
            if (settings.tax->isVatEnable.value_or(false))
                taxType.set(QStringLiteral("Domestic"));
            else if (settings.tax->isGstEnable.value_or(false))
                taxType.set(QStringLiteral("LGST"));
        }
        // Done for new returns only, because an edit has already taken its stored series in
        // loadSale. Without a series for this voucher the id is left alone.
        if (const auto series = documents_kit::getVoucherSeriesHelper(QStringLiteral("Sale Return Voucher")))
            voucherSeriesId.set(series->id.value_or(QString()));
    }
    // Taken after loadSale has put in a stored date. buildReturn compares the field with this text
    // to learn whether the user changed the date of an edited return.
    m_openedDateText = dateController.text();
    // The lines as the save will price them; a return of a sale takes the share of its discount.
    lineForm.reworkAll();
    if (m_discountFollowsLines) {
        shareSaleDiscount();
        // Not waited for: a QCoro task starts at once and runs on after its handle is gone. The
        // form can therefore be shown while earlier returns are still being read, with isLoading
        // set meanwhile.
        auto task = loadReturnedBefore();
        Q_UNUSED(task);
    }
    // A bill discount keyed above the sub total (or below 0) is told; the return takes it within
    // [0, sub total]. What the opened document holds is not keyed.
    discountController.text.subscribe(this, [this] {
        if (lineForm.billDiscount(returnNumber(discountController.text()).value_or(0), false).clamped)
            snackbarV2(AlertType::error, SaleLineForm::discountRefusal());
    });
    refreshSignal.set(refreshSignal.value() + 1);
}

// Serves both an edit and a new return of a sale. The whole document is kept in sale, because
// buildReturn later takes references, job sheet and day register from it, and the editable parts
// are copied into the form's own fields.
void AddSalesReturnController::loadSale(const SaleModel& handed) {
    sale = handed;
    // A document without tax data gets a block for a customer without a tax number, so that later
    // steps have a previous block to build on.
    if (!sale.taxData) {
        sale_model::TaxData tax;
        tax.customerTreatment = QStringLiteral("B2C");
        sale.taxData = tax;
    }
    taxType.set(sale.gstType.value_or(QString()));
    selectedProjectId = sale.projectId ? sale.projectId->id : std::nullopt;
    // For a return of a sale this is only a first value: onInit replaces it with the share that
    // belongs to the lines.
    discountController.setText(fixed(sale.discount.value_or(0)));
    if (sale.staff) selectedStaff.set(*sale.staff);
    if (sale.customer) {
        selectedCustomer.set(*sale.customer);
        customerNameController.setText(sale.customer->name.value_or(QString()));
        QString digits = sale.customer->phone.value_or(QString());
        // Only digits are kept, so "+1 (555) 010" is shown as "1555010".
        digits.remove(QRegularExpression(QStringLiteral("[^0-9]")));
        customerPhoneController.setText(digits);
        customerEmailController.setText(sale.customer->mailId.value_or(QString()));
    }
    if (sale.shippingAddress) sales_kit::showShippingAddress(*this, *sale.shippingAddress);
    if (isEdit.value()) {
        // An edit keeps what the return is: its moment, number and series, until the user changes them.
        if (sale.saleDate) dateController.setText(sale.saleDate->toLocalTime().toString(kDateFormat));
        invoiceNoController.setText(sale.invoiceNo.value_or(QString()));
        voucherSeriesId.set(sale.voucherSeries.value_or(QString()));
    }
    const QList<ItemLine> sold = sale.itemLines.value_or(QList<ItemLine>{});
    // The lines of a sale and of an edited return go in by the same path, each bringing along its
    // saved figures.
    for (const ItemLine& line : sold) addProductHandlerForEdit(line);
    if (!isEdit.value() && sale.id && !sale.id->isEmpty()) {
        // What each variation of the sale may return, and its share of the sale's bill discount by value.
        QList<double> values;
        // A line's weight is its price with tax times its quantity: 2 at 50 weighs 100 and 1 at
        // 300 weighs 300, so by value a bill discount of 40 splits into 10 and 30.
        for (const ItemLine& line : sold) values << line.unitPriceIncTax.value_or(0) * line.quantity.value_or(0);
        const QList<double> shares = shareByValue(values, sale.discount.value_or(0), std::clamp(decimalPlaces, 0, 9));
        QHash<QString, double> shareOf;
        // Lines of one variation are added together. With 2 and 3 units carrying shares of 4 and
        // 6, the variation has 5 sold and a share of 10, which the next loop turns into a discount
        // of 2 per unit.
        for (int i = 0; i < sold.size(); ++i) {
            const QString key = variationKey(sold[i]);
            m_sold[key].sold += sold[i].quantity.value_or(0);
            shareOf[key] += shares.value(i);
        }
        // The division waits until the quantities are summed. A variation with nothing sold gets
        // 0, which avoids dividing by zero.
        for (auto it = m_sold.begin(); it != m_sold.end(); ++it)
            it->discountPerUnit = it->sold > 0 ? shareOf.value(it.key()) / it->sold : 0;
        // From here the discount field is worked out from the quantities: a discount typed by hand
        // is replaced the next time a line is refigured or removed.
        m_discountFollowsLines = true;
    }
}

// Fills the entry row but adds no line; the caller still has to confirm. The answer is taken when
// the row was filled, refused when the user was told why not, and cancelled when no batch was
// chosen.
QCoro::Task<AddSalesReturnController::Choice> AddSalesReturnController::selectProductHandler(ProductModel product) {
    // The controller may be destroyed while the batch chooser is open. The pointer then turns
    // null, and the code after the wait must test it before touching a member.
    QPointer<AddSalesReturnController> self(this);
    const QList<ProductVariationModel> batches = product.variationLines.value_or(QList<ProductVariationModel>{});
    if (batches.isEmpty()) {
        snackbarV2(AlertType::error, QStringLiteral("This product is not available for sale"));
        co_return Choice::refused;
    }
    if (product.isVariable.value_or(false)) {
        snackbarV2(AlertType::error, QStringLiteral("Variable products are not supported"));
        co_return Choice::refused;
    }
    if (batches.size() == 1) {
        // The one batch is taken wherever it is kept: goods come back to this location.
        const ProductVariationModel& only = batches.first();
        if (!only.id || only.id->isEmpty()) {
            snackbarV2(AlertType::error, QStringLiteral("This product is not available at ") +
                                             selectedLocation.value().name.value_or(QString()));
            co_return Choice::refused;
        }
        addProductHandler(product, only);
        co_return Choice::taken;
    }
    Q_ASSERT(chooseBatch);
    // Q_ASSERT does nothing in a release build, so a controller without a chooser ends here as if
    // the choice had been closed.
    if (!chooseBatch) co_return Choice::cancelled;
    const std::optional<ProductVariationModel> chosen = co_await chooseBatch(product, batches);
    if (!self || !chosen) co_return Choice::cancelled;
    addProductHandler(product, *chosen);
    co_return Choice::taken;
}

// Replaces whatever the entry row held. Product and batch are kept beside the texts because
// confirmAddProductHandler needs them for the tax scheme and purchase price, which the row does
// not show.
void AddSalesReturnController::addProductHandler(const ProductModel& product, const ProductVariationModel& batch) {
    // The price typed into the row, as the price type reads it; its figures by the line form's rule.
    const SaleLineForm::EntryPrice priced = lineForm.entryPrice(product, batch.salePriceInc.value_or(0));
    entryProduct = product;
    entryVariation = batch;
    saleEntryText(entryLine, SaleLineText::subTotal).setText(fixed(priced.subTotal));
    saleEntryText(entryLine, SaleLineText::unitPrice).setText(fixed(priced.unit));
    saleEntryText(entryLine, SaleLineText::quantity).setText("1");
    saleEntryText(entryLine, SaleLineText::unitMrp).setText(fixed(batch.mrpInc.value_or(0)));
    saleEntryText(entryLine, SaleLineText::itemTax).setText(fixed(priced.itemTax));
    saleEntryText(entryLine, SaleLineText::productName).setText(product.name.value_or(QString()));
}

// For the entry row the index is not used. For a line, false means the index is out of range or
// the line form did not accept its texts; discount and refresh signal are then left untouched.
bool AddSalesReturnController::subTotalAmountHandler(bool isEntryLine, int index) {
    if (isEntryLine) return lineForm.figureEntryRow(entryLine, entryProduct ? &*entryProduct : nullptr, decimalPlaces);
    if (index < 0 || index >= itemLines.size() || !lineForm.reworkOrTell(index)) return false;
    if (m_discountFollowsLines) shareSaleDiscount();
    refreshSignal.set(refreshSignal.value() + 1);
    return true;
}

// Turns the entry row into a line: check, copy the texts, build the model, price it, empty the
// row. A false answer comes before the first append, so a refused row leaves the lists unchanged.
bool AddSalesReturnController::confirmAddProductHandler() {
    if (!entryProduct || !entryVariation) {
        snackbarV2(AlertType::error, QStringLiteral("Please select a product and batch"));
        return false;
    }
    // An empty field reads as 0, as the row's working-out reads it; anything else must be a number.
    if (!sales_kit::entryRowReady(entryLine, {.blankIsZero = true, .withMrp = true})) return false;
    QHash<QString, QString> texts = entryLine.snapshot();
    texts.insert(saleLineKey(SaleLineText::productName), entryProduct->name.value_or(QString()));
    texts.insert(saleLineKey(SaleLineText::lineDiscountType), "fixed");
    // Texts go in first and itemLines last, so anything redrawn on the notice of itemLines already
    // finds the texts and the saved-figures slot of the new line.
    lineFields.append(texts);
    const double quantity = returnNumber(saleEntryValue(entryLine, SaleLineText::quantity)).value_or(0);
    // The dereferences here and below rely on entryRowReady having turned away texts that are not
    // numbers. A blank text is no danger, since it reads as 0.
    const double price = *returnNumber(saleEntryValue(entryLine, SaleLineText::unitPrice));
    const double discount = *returnNumber(saleEntryValue(entryLine, SaleLineText::lineDiscountAmount));
    const double net = price - discount;
    // The tax is taken out of the net price, not added to it. If the helper finds 18 in a net of
    // 118, the price before tax is 100, and a quantity of 2 gives an item tax of 36.
    const double unitTax = tax_helpers::getProductTaxAmountFromIncTax(
        entryProduct->taxScheme ? std::optional<TaxSchemeModel>(*entryProduct->taxScheme) : std::nullopt,
        taxType.value(), net);
    ItemLine line;
    line.product = *entryProduct;
    line.variationId = *entryVariation;
    line.quantity = quantity;
    line.unitPriceBeforeDiscount = price;
    line.unitPrice = net;
    line.unitMrp = returnNumber(saleEntryValue(entryLine, SaleLineText::unitMrp)).value_or(0);
    line.lineDiscountType = QStringLiteral("fixed");
    line.lineDiscountAmount = 0.0;
    line.unitPriceIncTax = net;
    line.unitPriceExcTax = net - unitTax;
    line.itemTax = quantity * unitTax;
    line.sellLineNote = QString();
    line.unitPurchasePrice = entryVariation->purchasePriceExc.value_or(0);
    // A newly added line has no saved figures to hold to, so it is priced from its texts. The
    // empty slot is still needed to keep the lists the same length.
    m_asSold.append(std::nullopt);
    itemLines.append(line);
    // The line as the rule prices it (a discount above the price held to it, and told).
    lineForm.rework(int(itemLines.size()) - 1);
    refreshSignal.set(refreshSignal.value() + 1);
    // Must come after the last use of entryProduct and entryVariation, because it empties both.
    resetStaticProductLine();
    return true;
}

// Clears the choice together with the texts, so confirming again without choosing a product is
// refused instead of repeating the last line.
void AddSalesReturnController::resetStaticProductLine() {
    entryProduct.reset();
    entryVariation.reset();
    sales_kit::clearEntryRow(entryLine);
}

// Adds a line from a stored document. The prices put into the model are those of the batch; the
// figures the line was saved with go to m_asSold, from where soldOf hands them to the line form.
void AddSalesReturnController::addProductHandlerForEdit(const ItemLine& stored) {
    const double quantity = stored.quantity.value_or(0);
    lineFields.append(sales_kit::storedLineTexts(stored, decimalPlaces));
    ItemLine line;
    line.product = stored.product;
    line.variationId = stored.variationId;
    line.quantity = quantity;
    line.itemTax = stored.itemTax;
    line.sellLineNote = stored.sellLineNote;
    line.isHidden = stored.isHidden.value_or(false);
    line.unitPurchasePrice = stored.unitPurchasePrice.value_or(0);
    // A stored line without a variation starts from a price of 0.
    const double price = stored.variationId ? stored.variationId->salePriceInc.value_or(0) : 0.0;
    line.unitPriceBeforeDiscount = price;
    line.unitPrice = price;
    line.unitPriceIncTax = price;
    line.unitPriceExcTax = price;
    line.unitMrp = stored.variationId ? stored.variationId->mrpInc.value_or(0) : 0.0;
    line.lineDiscountAmount = 0.0;
    line.lineDiscountType = QStringLiteral("fixed");
    m_asSold.append(kemora::SoldLine::of(stored));
    itemLines.append(line);
    resetStaticProductLine();
}

void AddSalesReturnController::removeProduct(int index) {
    if (index < 0 || index >= itemLines.size()) return;
    // The fields go first, so that a view redrawn on the list's notice finds them in step.
    lineFields.removeAt(index);
    // Leaving this out would shift the saved figures of the lines below onto their neighbours.
    m_asSold.removeAt(index);
    itemLines.removeAt(index);
    // Shared again only after the removal, so that the quantity of the removed line no longer
    // counts.
    if (m_discountFollowsLines) shareSaleDiscount();
    refreshSignal.set(refreshSignal.value() + 1);
}

void AddSalesReturnController::increment(int index) {
    if (index < 0 || index >= itemLines.size()) return;
    const ItemLine& line = itemLines.at(index);
    if (line.product && line.product->isVariable.value_or(false)) {
        snackbarV2(AlertType::error, QStringLiteral("We can't do that"));
        return;
    }
    // An empty or unreadable quantity is left as it is: there is no number to step from.
    const auto q = returnQuantity(lineForm.value(SaleLineText::quantity, index));
    if (!q) return;
    // The new quantity is written before the check because quantityRefusal reads the fields and
    // adds up the lines of one variation. On a refusal the old number is put back, and the line is
    // not refigured.
    lineForm.textOf(SaleLineText::quantity, index).setText(plain(*q + 1));
    // No more than the sale left to return.
    if (const QString refusal = quantityRefusal(); !refusal.isEmpty()) {
        lineForm.textOf(SaleLineText::quantity, index).setText(plain(*q));
        snackbarV2(AlertType::error, refusal);
        return;
    }
    subTotalAmountHandler(false, index);
}

void AddSalesReturnController::decrement(int index) {
    if (index < 0 || index >= itemLines.size()) return;
    const auto q = returnQuantity(lineForm.value(SaleLineText::quantity, index));
    if (!q) return;
    // The stepper never takes a quantity below nothing: at 1 or less the line goes.
    if (*q <= 1) {
        removeProduct(index);
        return;
    }
    // Fractions step by one as well: 2.5 becomes 1.5, then 0.5, and the next press removes the
    // line. Lowering a quantity needs no check against what the sale has left.
    lineForm.textOf(SaleLineText::quantity, index).setText(plain(*q - 1));
    subTotalAmountHandler(false, index);
}

void AddSalesReturnController::handleCustomerSelecion(const AccountModel& account) {
    customerNameController.setText(account.name.value_or(QString()));
    QString digits = account.phone.value_or(QString());
    digits.remove(QRegularExpression(QStringLiteral("[^0-9]")));
    customerPhoneController.setText(digits);
    const account_model::Address address = account.address ? *account.address : account_model::Address{};
    customerAddressController.setText(address.address.value_or(QString()));
    customerCountryController.setText(address.country.value_or(QString()));
    customerStateController.setText(address.state.value_or(QString()));
    customerStateCodeController.setText(address.stateCode.value_or(QString()));
    if (address.pinCode) customerPinCodeController.setText(QString::number(*address.pinCode));
    // The tax block starts afresh for the chosen customer: "B2B" when the account has a gstin,
    // "B2C" when it is absent or empty. buildReturn passes this block on as the previous one.
    sale_model::TaxData tax;
    tax.customerTreatment = account.gstin && !account.gstin->isEmpty() ? QStringLiteral("B2B") : QStringLiteral("B2C");
    sale.taxData = tax;
    refreshSignal.set(refreshSignal.value() + 1);
    selectedCustomer.set(account);
}

void AddSalesReturnController::setSellLineNoteHandler() {
    Q_ASSERT(openNoteDialog);
    if (openNoteDialog) openNoteDialog(this);
}

// True means the entry row now holds the product, not that a line was added; scanBarcodeSku
// figures and confirms the row afterwards.
QCoro::Task<bool> AddSalesReturnController::searchProductWithSku(QString sku) {
    QPointer<AddSalesReturnController> self(this);
    const std::optional<QList<ProductModel>> found = co_await sales_kit::productsOfSku(this, sku);
    if (!found) co_return false;
    // The first product found is used even when several share the sku; the message about that
    // follows once the choice is over. Taking the first relies on a present result not being an
    // empty list.
    const Choice choice = co_await selectProductHandler(found->first());
    if (!self) co_return false;
    if (found->size() > 1)
        snackbarV2(AlertType::error, QStringLiteral("Contact Support, Multiple Products Found For ") + sku);
    co_return choice == Choice::taken;
}

QCoro::Task<bool> AddSalesReturnController::addProductFromCard(ProductModel product) {
    QPointer<AddSalesReturnController> self(this);
    const Choice choice = co_await selectProductHandler(std::move(product));
    // A closed batch choice adds nothing and says nothing more.
    if (!self || choice == Choice::cancelled) co_return false;
    // The row is figured before it is confirmed, because confirming copies its texts as they stand
    // into the new line.
    subTotalAmountHandler(true);
    co_return confirmAddProductHandler();
}

// Gives the amount that counts, not the one typed: with a sub total of 500 and 600 typed it is
// 500. A text that is not a number counts as 0.
double AddSalesReturnController::totalDiscount() const {
    return lineForm.billDiscount(returnNumber(discountController.text()).value_or(0), false).amount;
}

double AddSalesReturnController::grandTotal() const {
    return lineForm.round(lineForm.subTotal() - totalDiscount());
}

double AddSalesReturnController::qtyTotal() const {
    return lineForm.quantityTotal();
}

double AddSalesReturnController::totalTax() const {
    return lineForm.totalTax();
}

// The bill discount is not taken off here: a sub total of 118 holding 18 of tax gives 100,
// whatever the discount field says.
double AddSalesReturnController::taxableValue() const {
    return lineForm.round(lineForm.subTotal() - lineForm.totalTax());
}

// Adds the discount per unit times the typed quantity over the lines: at 2 per unit, returning 3
// units gives 6. A variation that was not in the sale adds nothing, and an unreadable quantity
// counts as 0.
void AddSalesReturnController::shareSaleDiscount() {
    double share = 0;
    for (int i = 0; i < itemLines.size(); ++i) {
        const auto found = m_sold.constFind(variationKey(itemLines.at(i)));
        if (found == m_sold.constEnd()) continue;
        share += found->discountPerUnit * returnNumber(lineForm.value(SaleLineText::quantity, i)).value_or(0);
    }
    discountController.setText(fixed(lineForm.round(share)));
}

// No value means no limit, which is not the same as 0. With 10 sold and 4 returned before, 6 are
// left; the result does not fall below 0 even if more came back than was sold.
std::optional<double> AddSalesReturnController::returnableQuantity(const QString& variationId) const {
    const auto found = m_sold.constFind(variationId);
    if (variationId.isEmpty() || found == m_sold.constEnd()) return std::nullopt;
    return std::max(0.0, found->sold - found->returnedBefore);
}

// Quantities are summed per variation first, so two lines of one batch cannot each claim the full
// remainder: with 3 left, lines of 2 and 2 are refused. An empty text means there is nothing to
// refuse.
QString AddSalesReturnController::quantityRefusal() const {
    QHash<QString, double> asked;
    QHash<QString, QString> names;
    for (int i = 0; i < itemLines.size(); ++i) {
        const QString key = variationKey(itemLines.at(i));
        asked[key] += returnNumber(lineForm.value(SaleLineText::quantity, i)).value_or(0);
        names.insert(key, lineForm.value(SaleLineText::productName, i));
    }
    for (auto it = asked.cbegin(); it != asked.cend(); ++it) {
        const std::optional<double> left = returnableQuantity(it.key());
        // Comparing in units of four decimals keeps floating-point noise from causing a refusal:
        // 0.1 + 0.2 against 0.3 is 3000 against 3000.
        if (left && money::toUnits(it.value(), 4) > money::toUnits(*left, 4))
            return QStringLiteral("Only %1 of %2 can be returned").arg(plain(*left), names.value(it.key()));
    }
    return {};
}

QCoro::Task<> AddSalesReturnController::loadReturnedBefore() {
    QPointer<AddSalesReturnController> self(this);
    const QList<sale_model::SaleReturnLines> earlier =
        sale.saleReturnLines.value_or(QList<sale_model::SaleReturnLines>{});
    // m_sold is filled only for a new return of a sale, so there is nothing to count without it,
    // nor when the sale has no earlier returns.
    if (earlier.isEmpty() || m_sold.isEmpty()) co_return;
    isLoading.set(true);
    for (const sale_model::SaleReturnLines& entry : earlier) {
        if (!entry.id || entry.id->isEmpty()) continue;
        QueryParams query;
        query.add(QStringLiteral("id"), *entry.id);
        auto call = PosServices::getSaleData(query);
        const std::optional<SaleModel> booked = co_await std::move(call);
        // The form can be closed during each request, so this test comes before m_sold is touched
        // again.
        if (!self) co_return;
        if (!booked) continue;
        for (const ItemLine& line : booked->itemLines.value_or(QList<ItemLine>{})) {
            // Looked up with find rather than the index operator, which would create an entry with
            // nothing sold and so a limit of 0 for a variation that was not in the sale.
            auto found = m_sold.find(variationKey(line));
            if (found != m_sold.end()) found->returnedBefore += line.quantity.value_or(0);
        }
    }
    isLoading.set(false);
}

QString AddSalesReturnController::currencySymbol() const {
    const SessionState* s = SessionState::current();
    return s ? s->currency().symbol.value_or(QStringLiteral("₹")) : QStringLiteral("₹");
}

// With two decimals and the fallback symbol, an amount of 120 reads "₹120.00" in the compact form
// and "₹ 120.00/-" otherwise.
QString AddSalesReturnController::grandTotalText(bool compact) const {
    if (compact) return QString(currencySymbol() + fixed(grandTotal()));
    return QString(currencySymbol() + " " + fixed(grandTotal()) + "/-");
}

// Builds the document to send without changing the form. Either sale is filled, or error holds the
// text to show; saveSaleHandler tells them apart by whether sale is present.
AddSalesReturnController::Built AddSalesReturnController::buildReturn() const {
    Built out;
    const QString treatment = taxType.value();
    QList<ItemLine> lines;
    QList<sale_pricing::TaxInputLine> taxLines;
    double gross = 0, taxSum = 0;
    for (int i = 0; i < itemLines.size(); ++i) {
        const ItemLine& source = itemLines.at(i);
        // A quantity must be typed, while a blank MRP reads as 0. A line that cannot be read ends
        // the whole build, so no return is sent with a line left out.
        const auto q = returnQuantity(lineForm.value(SaleLineText::quantity, i));
        const auto mrp = returnNumber(lineForm.value(SaleLineText::unitMrp, i));
        // The line as the grid shows it: the one rule that priced the screen prices the save.
        const std::optional<SaleLineFigures> f = lineForm.lineFigures(i);
        if (!q || !f || !mrp) {
            out.error = QStringLiteral("Line %1: the quantity, price, MRP or discount is not a number").arg(i + 1);
            return out;
        }
        const ItemLine line = lineForm.sentLine(i, source, *f, *mrp);
        gross += f->subTotal;
        taxSum += f->itemTax;
        taxLines << lineForm.taxInput(*f, source.product ? source.product->taxId : std::nullopt);
        lines.append(line);
    }
    // Rounded once after the loop, so the lines are added at the precision the line form gives
    // them.
    gross = lineForm.round(gross);
    taxSum = lineForm.round(taxSum);

    // The date: the typed day with the time of opening; an edit left as it was keeps its own moment.
    std::optional<QDateTime> when;
    const QString dateText = dateController.text().trimmed();
    // The field shows no seconds. Keeping the stored moment when the text is unchanged saves a
    // return made at 10:15:42 with its 42 seconds instead of 10:15:00.
    if (isEdit.value() && dateText == m_openedDateText.trimmed() && sale.saleDate) {
        when = sale.saleDate;
    } else {
        const QDateTime typed = QDateTime::fromString(dateText, kDateFormat);
        if (!typed.isValid()) {
            out.error = QStringLiteral("The date \"%1\" is not a date and time (dd-MM-yyyy HH:mm)").arg(dateText);
            return out;
        }
        // The clock time comes from the stored return for an edit and from the opening of the form
        // otherwise. Seconds are set to 0, so a form opened at 09:20:47 gives 09:20:00.
        const QTime base = isEdit.value() && sale.saleDate ? sale.saleDate->toLocalTime().time() : openedAt.time();
        when = QDateTime(typed.date(), QTime(base.hour(), base.minute(), 0));
    }

    const SessionState* s = SessionState::current();
    SaleModel r;
    // A new return is sent without an id; only an edit names the document it replaces.
    if (isEdit.value()) r.id = sale.id.value_or(QString());
    r.business = s ? s->business.value().id.value_or(QString()) : QString();
    r.location = selectedLocation.value().id.value_or(QString());
    r.financialYear =
        s && s->business.value().financialYear ? s->business.value().financialYear->id.value_or(QString()) : QString();
    r.customer = selectedCustomer.value();
    r.isSaleReturn = true;
    r.isPaid = true;
    r.isQuotation = false;
    r.paymentStatus = QStringLiteral("paid");
    r.status = QStringLiteral("final");
    r.saleType = QStringLiteral("Return");
    const QString typedNumber = invoiceNoController.text().trimmed();
    if (!typedNumber.isEmpty()) r.invoiceNo = typedNumber;
    // A typed number stands alone; an edit's own number keeps its series.
    if (typedNumber.isEmpty() || (isEdit.value() && typedNumber == sale.invoiceNo.value_or(QString())))
        r.voucherSeries = voucherSeriesId.value();
    r.gstType = treatment;
    // A new return refers to the sale it takes back; an edit keeps its stored reference.
    r.refNo = isEdit.value() ? sale.refNo : sale.invoiceNo;
    r.taxableValue = taxableValue();
    r.taxValue = taxSum;
    r.discount = totalDiscount();
    // The same sum that grandTotal shows, taken from the lines just built: a gross of 236 less a
    // discount of 36 gives 200.
    r.finalTotal = lineForm.round(gross - totalDiscount());
    r.dueAmount = 0.0;
    r.roundOffAmount = 0.0;
    r.freightCharges = 0.0;
    r.amoundPaid = 0.0;
    r.itemLines = lines;
    r.saleDate = when;
    SaleModel og;
    // Links the return to the sale it takes back. In a new return sale is that sale, so its own id
    // is used; in an edit sale is the return itself, so the stored link is carried on. An empty
    // return sends an empty id.
    og.id = isEdit.value() ? (sale.ogSaleId ? sale.ogSaleId->id.value_or(QString()) : QString())
                           : sale.id.value_or(QString());
    r.ogSaleId = og;
    r.dayRegister = sale.dayRegister;
    r.isForRepair = sale.isForRepair;
    r.jobSheetId = sale.jobSheetId;
    r.jobSheetNo = sale.jobSheetNo;
    r.staff = selectedStaff.value();
    ProjectModel project;
    project.id = selectedProjectId;
    project.isActive = true;
    r.projectId = project;
    sale_pricing::TaxBlockFields fields;
    // A plain pointer into this controller's sale, not a copy, so it must not be used after sale
    // is replaced. Here it serves only the taxBlock call below.
    fields.previous = sale.taxData ? sale.taxData.get() : nullptr;
    // The tax block gets the total of the lines before the bill discount, not finalTotal.
    fields.documentTotal = gross;
    fields.placeOfSupply = customerStateController.text();
    fields.stateCode = customerStateCodeController.text();
    r.taxData = lineForm.taxBlock(taxLines, fields);
    r.shippingAddress = sales_kit::shippingAddressOf(*this);
    out.sale = r;
    return out;
}

// Closes the form by its remembered entry where there is one, since a plain step back acts on
// whatever is on top at that moment.
void AddSalesReturnController::closeForm() {
    Navigator* nav = Navigator::instance();
    if (!nav) return;
    if (m_formEntry)
        nav->closeEntry(m_formEntry);
    else
        nav->back();
}

QCoro::Task<> AddSalesReturnController::saveSaleHandler(bool fromSheet) {
    // A save is on its way: a second press does nothing (its answer, a refusal too, is told once).
    const SaveInFlight saving(this, m_saveRunning);
    if (!saving) co_return;
    QPointer<AddSalesReturnController> self(this);
    if (!sales_kit::cartMaySave(itemLines.isEmpty(), isLoading.value(),
                                selectedCustomer.value().id && !selectedCustomer.value().id->isEmpty()))
        co_return;
    // Checks only the length; whether the text is a real date and time is found out by
    // buildReturn.
    if (dateController.text().trimmed().size() < 16) {
        snackbarV2(AlertType::error, QStringLiteral("Please enter a date and time"));
        co_return;
    }
    // A line returns at most what was sold less what was returned before.
    if (const QString refusal = quantityRefusal(); !refusal.isEmpty()) {
        snackbarV2(AlertType::error, refusal);
        co_return;
    }
    // The whole return is built before anything closes: a fault leaves the form as it is.
    const Built built = buildReturn();
    if (!built.sale) {
        snackbarV2(AlertType::error, built.error);
        co_return;
    }
    // The checkout sheet closes once the server took the return; it is closed by its own handle, in
    // case the user closed it meanwhile.
    Navigator* nav = Navigator::instance();
    const OwnerId sheet = fromSheet && nav ? nav->topId() : OwnerId{};
    isLoading.set(true);
    // Copied before the wait because the closing message needs it, and by then the controller may
    // no longer exist.
    const bool editing = isEdit.value();
    const PageWatch page;  // the form closes only while it is still the one shown
    const bool ok =
        editing ? co_await PosServices::editSaleReturn(*built.sale) : co_await PosServices::postSaleReturn(*built.sale);
    if (self) isLoading.set(false);
    // A refusal (its reason told by the service) leaves the sheet and the form as they were.
    if (!ok) co_return;
    // The returns list, when open, shows the saved return (its page and filters read again).
    if (auto* list = Registry::instance().findIfRegistered<SaleReturnsController>()) list->searchHandler();
    // So do the sales lists: the sale taken back now carries the return against its due.
    if (auto* sales = Registry::instance().findIfRegistered<SalesController>()) sales->filterHandler(false);
    // The hook is optional, so it is called only when something has been assigned to it.
    if (sales_kit::salesListChanged) sales_kit::salesListChanged();
    if (self && page.stillShown()) {
        // The sheet goes first and the form after it. A save not started from the sheet has no
        // handle here and closes just the form.
        if (sheet && Navigator::instance()) Navigator::instance()->closeEntry(sheet);
        closeForm();
    }
    snackbarV2(AlertType::success, editing ? QStringLiteral("Sale return has been updated successfully")
                                           : QStringLiteral("Sale return has been saved successfully"));
}

// The field is written only after both pickers have answered; closing either one leaves the old
// text in place.
QCoro::Task<> AddSalesReturnController::selectDateAndTime() {
    QPointer<AddSalesReturnController> self(this);
    Q_ASSERT(pickDate && pickTime);
    if (!pickDate || !pickTime) co_return;
    const std::optional<QDate> day = co_await pickDate();
    if (!self || !day) co_return;
    const std::optional<QTime> time = co_await pickTime();
    if (!self || !time) co_return;
    dateController.setText(QDateTime(*day, *time).toString(kDateFormat));
    refreshSignal.set(refreshSignal.value() + 1);
}

QCoro::Task<> AddSalesReturnController::searchProductsHandler(QString categoryId, QString query) {
    QPointer<AddSalesReturnController> self(this);
    // Each search takes the next number and compares it after the wait. An overtaken search
    // returns without clearing isLoading, since the newer one is still running and will clear it.
    const quint64 number = ++m_search;
    isLoading.set(true);
    // The choice "all" is sent as an empty category.
    const QString category = categoryId == QLatin1String("all") ? QString() : categoryId;
    auto call = ProductServices::searchProducts(query, category);
    const std::optional<QList<ProductModel>> found = co_await std::move(call);
    // Only the latest search counts: an earlier answer arriving late is set aside.
    if (!self || number != m_search) co_return;
    isLoading.set(false);
    // A failed search leaves the products found earlier on show.
    if (!found) {
        snackbarV2(AlertType::error, QStringLiteral("Something is not right!"));
        co_return;
    }
    searchedProducts.assign(*found);
}

QList<ProductModel> AddSalesReturnController::productsV2() const {
    const QList<ProductModel>& all = searchedProducts.value();
    // Pages count from 0: page 2 at 20 a page starts at 40, and of 45 products it shows the last
    // 5.
    const qsizetype start = qsizetype(pageNo.value()) * pageLimit.value();
    // nextPageHandler does not look at the number of products, so a page past the end is possible
    // and comes out empty.
    if (start >= all.size()) return {};
    return all.mid(start, pageLimit.value());
}

void AddSalesReturnController::nextPageHandler() {
    if (isLoading.value()) return;
    pageNo.set(pageNo.value() + 1);
}

void AddSalesReturnController::prevPageHandler() {
    // The first page is 0, and paging back stops there. While something is loading, neither
    // direction moves.
    if (isLoading.value() || pageNo.value() == 0) return;
    pageNo.set(pageNo.value() - 1);
}

QCoro::Task<> AddSalesReturnController::scanBarcodeSku() {
    QPointer<AddSalesReturnController> self(this);
    Q_ASSERT(scanBarcode);
    if (!scanBarcode) co_return;
    const std::optional<QString> code = scannedCode(co_await scanBarcode());
    // A scan that gave no code ends quietly.
    if (!self || !code) co_return;
    const bool found = co_await searchProductWithSku(*code);
    if (!self || !found) co_return;
    subTotalAmountHandler(true);
    // Success is announced only when the line was really added; confirmAddProductHandler has
    // already told the reason otherwise.
    if (confirmAddProductHandler()) snackbarV2(AlertType::success, QStringLiteral("Item has been added"));
}

// Returns the first match when several batches of one product have their own lines, and -1 when
// there is none. A product without an id matches an empty productId.
int AddSalesReturnController::lineOfProduct(const QString& productId) const {
    for (int i = 0; i < itemLines.size(); ++i) {
        const ItemLine& line = itemLines.at(i);
        if (line.product && line.product->id.value_or(QString()) == productId) return i;
    }
    return -1;
}

}  // namespace kemora
