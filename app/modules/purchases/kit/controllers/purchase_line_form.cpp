/*
 * Fills an entry row of texts, prices it and turns it into a document line. A line is a pair, its
 * texts in productDependencies and its record in lines(), index for index; the texts hold the
 * figures being edited, the record the product and batches. linePrice does the pricing,
 * subTotalAmountHandler writes its result into the cells and lineSums adds it up, so cells and
 * totals follow the same rates. A change of the tax type or the tax switches reprices the rows.
 * The save helpers at the end check the form and fill the header of the document.
 */
#include "app/modules/purchases/kit/controllers/purchase_line_form.h"

#include "app/data/api/services/product_services.h"
#include "app/data/models/settings_model.h"
#include "app/helpers/form_helper.h"
#include "app/helpers/tax_helpers.h"
#include "app/modules/catalogue/kit/controllers/inventry_controller.h"
#include "app/platform/registry.h"
#include "app/platform/session_access.h"
#include "app/platform/toasts.h"
#include "app/platform/ui/navigator.h"
#include "app/session/session_state.h"

#include <QDateTime>
#include <QJsonObject>
#include <QPointer>
#include <algorithm>

namespace kemora {

QString purchaseLineKey(PurchaseLineText text) {
    // Without a default case a compiler can warn when an enumerator has no key. The keys name the
    // texts of a line, also when lineSums has them watched.
    switch (text) {
        case PurchaseLineText::sku:
            return QStringLiteral("sku");
        case PurchaseLineText::quantity:
            return QStringLiteral("quantity");
        case PurchaseLineText::unitCostBeforeTax:
            return QStringLiteral("unitCostBeforeTax");
        case PurchaseLineText::unitCostIncTax:
            return QStringLiteral("unitCostIncTax");
        case PurchaseLineText::lineTotal:
            return QStringLiteral("lineTotal");
        case PurchaseLineText::unitMrp:
            return QStringLiteral("unitMrp");
        case PurchaseLineText::unitPrice:
            return QStringLiteral("unitPrice");
        case PurchaseLineText::unitPriceIncTax:
            return QStringLiteral("unitPriceIncTax");
        case PurchaseLineText::productName:
            return QStringLiteral("productName");
        case PurchaseLineText::itemTax:
            return QStringLiteral("itemTax");
    }
    return {};
}

const QStringList& PurchaseLineForm::lineTextKeys() {
    // Built once, on the first call, in the order of kPurchaseLineTexts.
    static const QStringList keys = [] {
        QStringList all;
        for (PurchaseLineText t : kPurchaseLineTexts) all << purchaseLineKey(t);
        return all;
    }();
    return keys;
}

const QStringList& PurchaseLineForm::lineFocusKeys() {
    static const QStringList keys{"skuFocusNode",         "productFocusNode", "qtyFocusNode",      "unitCostFocusNode",
                                  "unitCostIncFocusNode", "unitMrpFocusNode", "unitPriceFocusNode"};
    return keys;
}

PurchaseLineForm::PurchaseLineForm(QObject* parent)
    : Controller(parent),
      staticProductLine(lineTextKeys(), lineFocusKeys()),
      productDependencies(lineTextKeys(), lineFocusKeys()) {
    freightChargesController.setText("0");
    discountController.setText("0");
    // The row starts with readable figures because linePrice gives nothing when the quantity or
    // the cost is no number.
    entryText(PurchaseLineText::quantity).setText("1");
    for (PurchaseLineText t : {PurchaseLineText::unitCostBeforeTax, PurchaseLineText::unitCostIncTax,
                               PurchaseLineText::lineTotal, PurchaseLineText::unitMrp, PurchaseLineText::unitPrice,
                               PurchaseLineText::unitPriceIncTax, PurchaseLineText::itemTax})
        entryText(t).setText("0");
    // Another tax type reworks every line and the entry row, whatever view is open: the cells shown
    // and the save then price at the same rate.
    auto rework = [this] {
        // Repricing writes the derived cells only: quantity and cost before tax stay as typed, and
        // tax, cost with tax and line total follow the new rate.
        for (int i = 0; i < productDependencies.size(); ++i) subTotalAmountHandler(false, i);
        if (staticProduct) subTotalAmountHandler(true, -1);
        // Needed besides the calls above, which bump only for a row that could be priced; a form
        // without rows would otherwise give no notice.
        bump();
    };
    gstType.subscribe(this, rework);
    // So do the session's tax switches: they decide which tax types carry tax at all.
    m_switches = tax_helpers::sessionTaxSwitches();
    if (const SessionAccess* session = SessionAccess::current()) {
        if (Rx<SettingsModel>* settings = session->sessionSettings()) {
            settings->subscribe(this, [this, rework] {
                const TaxSwitches now = tax_helpers::sessionTaxSwitches();
                // A change to other settings ends here, so it does not reprice the rows.
                if (now.gst == m_switches.gst && now.vat == m_switches.vat) return;
                // Stored before the rework, so that a further notice with the same switches does
                // nothing.
                m_switches = now;
                rework();
            });
        }
    }
}

QVariant PurchaseLineForm::routeArguments() const {
    // Arguments set on the form win over those of the current route; with neither the result is an
    // invalid QVariant.
    if (openingArguments) return *openingArguments;
    return Navigator::instance() ? Navigator::instance()->currentArguments() : QVariant();
}

PurchaseModel PurchaseLineForm::purchaseFromArgument(const QVariant& value) {
    // The argument may be the model itself, its JSON object or a variant map. A value that is none
    // of these turns into an empty map, and the model is read from an empty object.
    if (value.metaType() == QMetaType::fromType<PurchaseModel>()) return value.value<PurchaseModel>();
    if (value.typeId() == QMetaType::QJsonObject) return PurchaseModel::fromJson(value.toJsonObject());
    return PurchaseModel::fromJson(QJsonObject::fromVariantMap(value.toMap()));
}

RouteCallback PurchaseLineForm::closingAction(const QVariant& value) {
    // The type must match exactly; another value gives a default-built callback.
    if (value.metaType() == QMetaType::fromType<RouteCallback>()) return value.value<RouteCallback>();
    return {};
}

namespace {

// The rate a sale of the product at this business adds to a price before tax.
double saleRate(const ProductModel& product) {
    // A product without a sale tax type counts as "Inclusive": its price already holds the tax, so
    // nothing is added.
    if (product.salePriceTaxType.value_or(QStringLiteral("Inclusive")) != QLatin1String("Exclusive")) return 0.0;
    const TaxSwitches switches = tax_helpers::sessionTaxSwitches();
    // The tax type follows the session's switches, not the form's gstType, which belongs to the
    // purchase and not to the later sale.
    return tax_helpers::applicableRate(switches, product.taxScheme ? &*product.taxScheme : nullptr,
                                       switches.gst ? QStringLiteral("LGST") : QStringLiteral("Domestic"));
}

}  // namespace

double PurchaseLineForm::shownSellingPrice(const ProductModel& product, double kept) const {
    const double rate = saleRate(product);
    // A kept price of 100 at 18 percent is shown as 118; keptSellingPrice is the way back.
    return rate == 0.0 ? kept : kept * (100.0 + rate) / 100.0;
}

double PurchaseLineForm::keptSellingPrice(const ProductModel& product, double shown) const {
    const double rate = saleRate(product);
    // A rate of -100 would make the divisor below zero, so the price is given back as it is.
    if (rate == 0.0 || rate == -100.0) return shown;
    // The result goes through the text made by clean and back, so the kept price has just the
    // digits that text carries: 118 at 18 percent gives 100.
    return readDecimalText(clean(shown * 100.0 / (100.0 + rate))).value_or(0.0);
}

QString PurchaseLineForm::entryRowKeptSellingPrice(const ProductModel& product) const {
    const auto shown = readDecimalText(entryValue(PurchaseLineText::unitPrice));
    // A text that is no number is handed back unchanged, not as 0, so the caller can still see
    // that it is wrong.
    return shown ? clean(keptSellingPrice(product, *shown)) : entryValue(PurchaseLineText::unitPrice);
}

void PurchaseLineForm::loadItemLines(const PurchaseModel& document) {
    // Every stored line gets its row, even without a product or figures: an empty product and
    // zeros stand in, which keeps the order and count of the document.
    for (const purchase_model::ItemLine& line : document.itemLines.value_or(QList<purchase_model::ItemLine>{})) {
        addProductHandlerForEdit(line.product ? *line.product : ProductModel{},
                                 line.variations.value_or(QList<ProductVariationModel>{}), line.unitMrp.value_or(0.0),
                                 line.unitPrice.value_or(0.0), line.unitPriceExcTax.value_or(0.0),
                                 line.qty.value_or(0.0), line.itemTax.value_or(0.0));
    }
}

void PurchaseLineForm::addProductHandlerForEdit(const ProductModel& product,
                                                const QList<ProductVariationModel>& variations, double unitMrp,
                                                double unitPrice, double unitCostBeforeTax, double quantity,
                                                double unitTax) {
    entryText(PurchaseLineText::productName).setText(product.name.value_or(QString()));
    entryText(PurchaseLineText::sku).setText(product.sku.value_or(QString()));
    // Has to be set before the line is appended, as pricing the entry row takes the tax scheme
    // from staticProduct.
    staticProduct = product;
    entryText(PurchaseLineText::quantity).setText(clean(quantity));
    entryText(PurchaseLineText::unitMrp).setText(clean(unitMrp));
    entryText(PurchaseLineText::unitPrice).setText(clean(unitPrice));
    entryText(PurchaseLineText::unitCostBeforeTax).setText(clean(unitCostBeforeTax));
    // unitTax is the tax on one unit: cost 100, unit tax 18 and quantity 3 fill in 118, then 54
    // and 354. appendEntryLine prices the row again from quantity and cost, so under another tax
    // type these cells end up at the present rate.
    entryText(PurchaseLineText::unitCostIncTax).setText(clean(unitCostBeforeTax + unitTax));
    entryText(PurchaseLineText::itemTax).setText(clean(unitTax * quantity));
    entryText(PurchaseLineText::lineTotal).setText(clean((unitCostBeforeTax + unitTax) * quantity));
    appendEntryLine(product, variations);
}

ProductVariationModel PurchaseLineForm::entryRowBatch(const ProductModel& product) const {
    ProductVariationModel b;
    // The id of the variation the row was filled from goes along, so the batch still refers to it;
    // otherwise the id stays unset.
    if (staticVariation) b.id = staticVariation->id;
    const double q = readDecimalText(entryValue(PurchaseLineText::quantity)).value_or(0.0);
    b.inStock = q;
    b.purchaseQty = q;
    b.purchasePriceExc = readDecimalText(entryValue(PurchaseLineText::unitCostBeforeTax)).value_or(0.0);
    b.mrpInc = readDecimalText(entryValue(PurchaseLineText::unitMrp)).value_or(0.0);
    // For a product sold tax exclusive the text shows the price with tax, while the batch keeps it
    // without.
    b.salePriceInc = keptSellingPrice(product, readDecimalText(entryValue(PurchaseLineText::unitPrice)).value_or(0.0));
    b.product = product.id;
    return b;
}

void PurchaseLineForm::incrementReturnLine(int index) {
    // Both lists are checked, because a line's texts are added before its record and the lengths
    // differ for a moment.
    if (index < 0 || index >= lines().size() || index >= productDependencies.size()) return;
    const ProductModel* product = lineProduct(false, index);
    if (product && product->isVariable.value_or(false)) {
        snackbarV2(AlertType::error, QStringLiteral("We can't do that"));
        return;
    }
    TextController& q = lineText(PurchaseLineText::quantity, index);
    const auto v = readDecimalText(q.text.value());
    // A quantity that can't be read is left for the user to correct instead of being counted from
    // 0.
    if (!v) return;
    q.setText(fractionText(*v + 1));
    subTotalAmountHandler(false, index);
}

void PurchaseLineForm::decrementReturnLine(int index, const std::function<void(int)>& removeLine) {
    if (index < 0 || index >= lines().size() || index >= productDependencies.size()) return;
    TextController& q = lineText(PurchaseLineText::quantity, index);
    const auto v = readDecimalText(q.text.value());
    if (!v) return;
    // A step down from 1 or less would reach zero or below, so the line goes instead: 1.5 becomes
    // 0.5, and the next step removes it. The return matters, as q may no longer exist after
    // removeLine.
    if (*v <= 1) {
        removeLine(index);
        return;
    }
    q.setText(fractionText(*v - 1));
    subTotalAmountHandler(false, index);
}

void PurchaseLineForm::appendEntryLine(ProductModel product, QList<ProductVariationModel> batches) {
    // The order matters: the entry row is priced and its texts copied, then the record joins them,
    // and only then is the row emptied. Resetting earlier would lose the figures.
    productDependencyAddHandler();
    purchase_model::ItemLine line;
    line.product = std::move(product);
    line.variations = std::move(batches);
    // The record's prices stay 0 while the form is open, because the line's texts hold the real
    // ones.
    line.unitPrice = line.unitMrp = line.unitPriceIncTax = line.unitPriceExcTax = line.itemTax = 0.0;
    lines().append(std::move(line));
    resetStaticProductLine();
}

void PurchaseLineForm::productDependencyAddHandler() {
    // The row may have been left by Tab or a button, past the key that works it out.
    subTotalAmountHandler(true, -1);
    productDependencies.append(staticProductLine.snapshot());
}

void PurchaseLineForm::fillEntryRow(const ProductModel& product, const ProductVariationModel& variation,
                                    const QString& quantity) {
    // Cost is the price before tax, and the tax is that of one unit under the form's present tax
    // type.
    const double cost = variation.purchasePriceExc.value_or(0.0);
    const double tax = tax_helpers::getProductTaxAmountFromExcTax(product.taxScheme.get(), gstType.value(), cost);
    entryText(PurchaseLineText::productName).setText(product.name.value_or(QString()));
    entryText(PurchaseLineText::sku).setText(product.sku.value_or(QString()));
    // These two keep what the texts can't: linePrice reads the tax scheme from the product, and
    // entryRowBatch the batch id from the variation.
    staticProduct = product;
    staticVariation = variation;
    entryText(PurchaseLineText::quantity).setText(quantity);
    entryText(PurchaseLineText::unitMrp).setText(clean(variation.mrpInc.value_or(0.0)));
    entryText(PurchaseLineText::unitPrice)
        .setText(clean(shownSellingPrice(product, variation.salePriceInc.value_or(0.0))));
    entryText(PurchaseLineText::unitCostBeforeTax).setText(clean(cost));
    entryText(PurchaseLineText::unitCostIncTax).setText(clean(cost + tax));
    entryText(PurchaseLineText::itemTax).setText(clean(tax));
    entryText(PurchaseLineText::lineTotal).setText(clean(cost + tax));
}

const ProductModel* PurchaseLineForm::lineProduct(bool isStaticLine, int index) const {
    // The pointer leads into the form's own data, so it must not be kept across a change of the
    // row or the lines. Null means that no product is known, and callers then count no tax.
    if (isStaticLine) return staticProduct ? &*staticProduct : nullptr;
    if (index < 0 || index >= lines().size()) return nullptr;
    return lines().at(index).product.get();
}

std::optional<PurchaseLineForm::LinePrice> PurchaseLineForm::linePrice(bool isStaticLine, int index) const {
    // Gives nothing for an index out of range or when quantity or cost is no number; callers then
    // skip the row. Quantity 2, cost 100 and 18 percent give a unit tax of 18, a line tax of 36
    // and a line total of 236.
    if (!isStaticLine && (index < 0 || index >= productDependencies.size())) return std::nullopt;
    const auto quantity = readDecimalText(rowValue(isStaticLine, index, PurchaseLineText::quantity));
    const auto cost = readDecimalText(rowValue(isStaticLine, index, PurchaseLineText::unitCostBeforeTax));
    if (!quantity || !cost) return std::nullopt;
    LinePrice p;
    // With the flag set, a quantity of zero or less is priced as one unit; 0.5 is still priced as
    // 0.5.
    p.quantity = m_quantityBelowOneIsOne && *quantity <= 0 ? 1.0 : *quantity;
    p.cost = *cost;
    const ProductModel* product = lineProduct(isStaticLine, index);
    p.ratePercent = product ? tax_helpers::applicableRate(tax_helpers::sessionTaxSwitches(), product->taxScheme.get(),
                                                          gstType.value())
                            : 0.0;
    // The unit tax is never rounded on its own: the line total and item tax use it whole.
    p.unitTax = p.cost * p.ratePercent / 100.0;
    p.lineTax = p.unitTax * p.quantity;
    p.lineTotal = (p.cost + p.unitTax) * p.quantity;
    return p;
}

void PurchaseLineForm::watchLines() const {
    // Connects once, on the first sum; repeated connections would pile up with each call of
    // lineSums.
    if (m_watchingLines) return;
    m_watchingLines = true;
    // A line's price reads its quantity and cost texts and its product's tax scheme.
    const_cast<document_lines::LineFields&>(productDependencies)
        .watchTexts(
            {purchaseLineKey(PurchaseLineText::quantity), purchaseLineKey(PurchaseLineText::unitCostBeforeTax)});
    auto* self = const_cast<PurchaseLineForm*>(this);
    const RxNotifier* n = lines().notifier();
    // Only counts: lineSums compares the count with the one it kept and drops its sums when they
    // differ.
    auto changed = [self] { ++self->m_lineChanges; };
    connect(n, &RxNotifier::removed, self, changed);
    connect(n, &RxNotifier::replaced, self, changed);
    connect(n, &RxNotifier::moved, self, changed);
    connect(n, &RxNotifier::reset, self, changed);
    connect(n, &RxNotifier::inserted, self, [self](qsizetype first, qsizetype) {
        // An insert behind the summed lines shifts none of them. With 5 lines kept, one appended
        // at index 5 leaves the sums standing, while one put in at index 2 drops them.
        if (first < self->m_keptSums.count) ++self->m_lineChanges;
    });
}

// Keeps the sums of the lines already priced, so a new line doesn't cost a pass over the whole
// document: with 200 lines kept and one appended, only the last is priced.
PurchaseLineForm::LineSums PurchaseLineForm::lineSums() const {
    watchLines();
    const TaxSwitches switches = tax_helpers::sessionTaxSwitches();
    KeptSums& kept = m_keptSums;
    // The kept sums hold only while the watched texts, the records, the tax type and the switches
    // are unchanged and neither list has become shorter than the kept count. If linePrice comes to
    // read something else that can change, it needs a test here too, or old totals would stay.
    const bool stillHolds = kept.valid && kept.textChanges == productDependencies.watchedChanges() &&
                            kept.lineChanges == m_lineChanges && kept.gstType == gstType.value() &&
                            kept.switches.gst == switches.gst && kept.switches.vat == switches.vat &&
                            kept.count <= productDependencies.size() && kept.count <= lines().size();
    if (!stillHolds)
        kept = KeptSums{.valid = true,
                        .textChanges = productDependencies.watchedChanges(),
                        .lineChanges = m_lineChanges,
                        .gstType = gstType.value(),
                        .switches = switches};
    auto add = [this](LineSums& sums, int i) {
        const std::optional<LinePrice> p = linePrice(false, i);
        // A line that can't be priced is left out of all three sums, so they still belong
        // together.
        if (!p) return;
        sums.taxable += p->cost * p->quantity;
        sums.tax += p->lineTax;
        sums.total += p->lineTotal;
    };
    // Only lines with their record are kept: a line's texts may come a moment before its product.
    const int keepable = std::min<int>(productDependencies.size(), static_cast<int>(lines().size()));
    // Continues after the lines already kept; when the sums were dropped above, the count is 0 and
    // this goes through them all.
    for (int i = kept.count; i < keepable; ++i) add(kept.sums, i);
    kept.count = std::max(kept.count, keepable);
    // A copy, so that lines still without a record count in this result only. They are priced
    // again on the next call, when their product and its tax may be known.
    LineSums sums = kept.sums;
    for (int i = kept.count; i < productDependencies.size(); ++i) add(sums, i);
    return sums;
}

void PurchaseLineForm::subTotalAmountHandler(bool isStaticLine, int index) {
    const std::optional<LinePrice> p = linePrice(isStaticLine, index);
    // While a quantity or cost is unreadable, such as halfway through typing, the derived cells
    // keep their last figures. The two texts read here are not written, so typing is never
    // disturbed.
    if (!p) return;
    rowText(isStaticLine, index, PurchaseLineText::lineTotal).setText(clean(p->lineTotal));
    rowText(isStaticLine, index, PurchaseLineText::itemTax).setText(clean(p->lineTax));
    rowText(isStaticLine, index, PurchaseLineText::unitCostIncTax).setText(clean(p->cost + p->unitTax));
    bump();
}

void PurchaseLineForm::convertIncExcAmountHandler(bool isStaticLine, int index) {
    if (!isStaticLine && (index < 0 || index >= productDependencies.size())) return;
    // Works backwards from the cost with tax: 118 at 18 percent puts 100 into the cost before tax.
    // Line total and item tax are not touched; they follow with the next subTotalAmountHandler for
    // the row.
    const auto inc = readDecimalText(rowText(isStaticLine, index, PurchaseLineText::unitCostIncTax).text.value());
    if (!inc) return;
    const ProductModel* product = lineProduct(isStaticLine, index);
    // Without a product no tax is taken out, so both costs are the same.
    const double t =
        product ? tax_helpers::getProductTaxAmountFromIncTax(product->taxScheme.get(), gstType.value(), *inc) : 0.0;
    rowText(isStaticLine, index, PurchaseLineText::unitCostBeforeTax).setText(clean(*inc - t));
    bump();
}

void PurchaseLineForm::editProduct(const ProductModel& product, int index) {
    if (index < 0 || index >= lines().size()) return;
    // Changed on a copy and put back with replace, whose notice makes lineSums drop its kept sums.
    purchase_model::ItemLine line = lines().at(index);
    // Picking the same product again changes nothing, so the line keeps its batches.
    if (line.product && line.product->id == product.id) return;
    line.product = product;
    // The batches belong to the product that is being replaced.
    line.variations = QList<ProductVariationModel>{};
    lines().replace(index, std::move(line));
    // Its tax is the new product's: the line's cells show what the totals and the save count.
    subTotalAmountHandler(false, index);
}

QString PurchaseLineForm::fractionText(double value) {
    QString t = QString::number(value, 'g', 15);
    // 3 is written "3.0" and 2.5 stays "2.5". Texts with an exponent, infinity or NaN get no
    // ending, as it would spoil them.
    if (!t.contains('.') && !t.contains('e') && !t.contains("inf") && !t.contains("nan")) t += QStringLiteral(".0");
    return t;
}

QCoro::Task<std::optional<QList<ProductModel>>> PurchaseLineForm::productsWithSku(QString code) {
    // The form may be closed while the search runs; without this pointer the code after the wait
    // would touch a destroyed object. The code is taken by value because a reference might not
    // outlive the wait.
    QPointer<PurchaseLineForm> self(this);
    // While this is set, checkedSaveBody refuses to save.
    isLoading.set(true);
    const auto found = co_await ProductServices::searchProducts(QString(), QString(), code);
    if (!self) co_return std::nullopt;
    isLoading.set(false);
    // A failed search and an empty result end alike, with the toast and no value, so a list that
    // is returned has at least one product.
    if (!found || found->isEmpty()) {
        snackbarV2(AlertType::error, QStringLiteral("Product Not Found"));
        co_return std::nullopt;
    }
    co_return found;
}

double PurchaseLineForm::totalDiscount() const {
    return getDoubleFromInputController(discountController);
}

double PurchaseLineForm::totalFreightCharges() const {
    return getDoubleFromInputController(freightChargesController);
}

double PurchaseLineForm::sumOf(PurchaseLineText t) const {
    double sum = 0.0;
    // Adds the figures as the cells show them, with unreadable ones as 0. lineSums adds unrounded
    // prices instead, so the two can differ by rounding.
    for (int i = 0; i < productDependencies.size(); ++i) sum += readDecimalText(lineValue(t, i)).value_or(0.0);
    return sum;
}

void PurchaseLineForm::applyTaxFirstTreatment() {
    const SessionState* s = SessionState::current();
    const SettingsModel settings = s ? s->settingsModel.value() : SettingsModel{};
    // Without a session the settings are empty, and gstType stays as it is.
    if (!settings.tax || !settings.tax->isTaxFirst.value_or(false)) return;
    // VAT is asked first, so "Domestic" is set when both taxes are on.
    if (settings.tax->isVatEnable.value_or(false))
        gstType.set(QStringLiteral("Domestic"));
    else if (settings.tax->isGstEnable.value_or(false))
        gstType.set(QStringLiteral("LGST"));
}

std::optional<QString> PurchaseLineForm::invalidFieldRefusal(
    const QList<std::pair<QString, const TextController*>>& fields) {
    // The first unreadable field in the order of the list is the one named; no value means that
    // all of them read as numbers.
    for (const auto& [title, field] : fields) {
        if (!readDecimalText(field->text.value())) return QStringLiteral("Enter a valid ") + title;
    }
    return std::nullopt;
}

std::optional<QString> PurchaseLineForm::invalidLineFigure(
    int index, const QList<std::pair<PurchaseLineText, QString>>& figures) const {
    // Like invalidFieldRefusal, but for the texts of one line, and it returns the bare title so
    // that the caller can word the message.
    for (const auto& [t, title] : figures) {
        if (!readDecimalText(lineValue(t, index))) return title;
    }
    return std::nullopt;
}

QString PurchaseLineForm::sentLocation() const {
    // An edited document keeps the location it was stored with, whatever is selected in the form.
    return isEdit.value() ? purchaseData.location.value_or(QString()) : selectedLocation.value().id.value_or(QString());
}

void PurchaseLineForm::fillSentHeader(PurchaseModel& doc, const QString& location, const QDate& day,
                                      const QDateTime& openedAt) const {
    // Only an edited document carries an id; a new one goes without.
    doc.id = isEdit.value() ? purchaseData.id : std::nullopt;
    // Without a session the business and the financial year stay unset.
    if (const SessionState* s = SessionState::current()) {
        const BusinessModel business = s->business.value();
        doc.business = business.id;
        if (business.financialYear) doc.financialYear = business.financialYear->id;
    }
    doc.location = location;
    // Joins the chosen day with the time the form was opened, cut to the minute: opened at
    // 14:35:20, the document gets 14:35:00 on that day.
    doc.purchaseDate = QDateTime(day, QTime(openedAt.time().hour(), openedAt.time().minute()));
}

void PurchaseLineForm::fillSentReturnHeader(PurchaseModel& doc, const QString& location, const QDate& day,
                                            const QDateTime& openedAt) const {
    // The common header comes first, then what marks a return. Payment is stated twice, as
    // paymentStatus and as isPaid, and the two have to agree.
    fillSentHeader(doc, location, day, openedAt);
    doc.supplier = selectedSupplier.value();
    doc.isPurchaseReturn = true;
    doc.status = QStringLiteral("final");
    doc.type = QStringLiteral("Return");
    doc.paymentStatus = QStringLiteral("paid");
    doc.isPaid = true;
    doc.refNo = refNoController.text.value();
}

void PurchaseLineForm::reloadInventory() {
    Registry& r = Registry::instance();
    // Asked first, so nothing is looked up or loaded when no inventory controller is registered.
    if (r.isRegistered<InventryController>()) r.find<InventryController>()->getProducts();
}

std::optional<PurchaseModel> PurchaseLineForm::checkedSaveBody(
    const std::function<std::optional<PurchaseModel>(QString*)>& build) {
    // The refusals stand before isLoading is set, so they leave the flag as they found it.
    if (lines().isEmpty()) {
        snackbarV2(AlertType::error, QStringLiteral("Can't continue with empty cart"));
        return std::nullopt;
    }
    if (isLoading.value()) {
        snackbarV2(AlertType::error, QStringLiteral("Please wait while loading"));
        return std::nullopt;
    }
    // Stays set when a body is returned, so a second press during sending is refused; the caller
    // has to clear it when done.
    isLoading.set(true);
    QString error;
    std::optional<PurchaseModel> body = build(&error);
    // When build gives nothing it has to fill in the error, as that text is the whole message. The
    // flag is cleared here because no sending follows.
    if (!body) {
        snackbarV2(AlertType::error, error);
        isLoading.set(false);
    }
    return body;
}

}  // namespace kemora
