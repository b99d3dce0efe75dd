/*
 * Prices the lines of a sale form: it reads the typed texts of a line, works out tax and totals,
 * writes them back as text and fills the records that are sent. A change runs through rework,
 * lineFigures and then figures, or soldFigures when the line comes from a stored sale; the totals
 * are afterwards summed from the texts that rework wrote. Text that is no number yields no
 * figures, so the line keeps what it shows. Amounts are rounded to `decimalPlaces` as they are
 * worked out, so that what is shown, summed and sent agrees.
 */
#include "app/modules/sales/kit/controllers/sale_line_form.h"

#include "app/data/models/money.h"
#include "app/data/models/settings_model.h"
#include "app/helpers/form_helper.h"
#include "app/modules/sales/kit/controllers/till_sale_builder.h"
#include "app/platform/session_access.h"
#include "app/platform/toasts.h"

#include <QObject>
#include <algorithm>
#include <cmath>

namespace kemora {

namespace {

// A sale's and a quotation's lines name their price members alike.
template <class Line>
void writeSaleLineFigures(Line& line, const SaleLineFigures& f) {
    // `unitPrice` receives the price with tax, the same as `unitPriceIncTax`; the price as typed,
    // before discount, goes to `unitPriceBeforeDiscount`.
    line.quantity = f.quantity;
    line.unitPriceBeforeDiscount = f.price;
    line.lineDiscountAmount = f.discount;
    line.unitPrice = f.unitPriceIncTax;
    line.unitPriceIncTax = f.unitPriceIncTax;
    line.unitPriceExcTax = f.unitPriceExcTax;
    line.itemTax = f.itemTax;
}

}  // namespace

// These strings are the names under which the line fields and the entry row store their texts, so
// a changed spelling here breaks the lookup. Two of them differ from their enumerator: `sku` is
// "skuController" and `productSearch` is "productSearchController".
QString saleLineKey(SaleLineText text) {
    switch (text) {
        case SaleLineText::quantity:
            return QStringLiteral("quantity");
        case SaleLineText::unitPrice:
            return QStringLiteral("unitPrice");
        case SaleLineText::lineDiscountAmount:
            return QStringLiteral("lineDiscountAmount");
        case SaleLineText::lineDiscountType:
            return QStringLiteral("lineDiscountType");
        case SaleLineText::itemTax:
            return QStringLiteral("itemTax");
        case SaleLineText::subTotal:
            return QStringLiteral("subTotal");
        case SaleLineText::sellLineNote:
            return QStringLiteral("sellLineNote");
        case SaleLineText::unitMrp:
            return QStringLiteral("unitMrp");
        case SaleLineText::productName:
            return QStringLiteral("productName");
        case SaleLineText::productNameController:
            return QStringLiteral("productNameController");
        case SaleLineText::sku:
            return QStringLiteral("skuController");
        case SaleLineText::productSearch:
            return QStringLiteral("productSearchController");
    }
    // The switch has no default, so a compiler can warn when a new enumerator lacks a case; a
    // value outside the enumeration ends here with an empty key.
    return {};
}

QStringList saleLineKeys(std::initializer_list<SaleLineText> texts) {
    QStringList keys;
    for (SaleLineText t : texts) keys << saleLineKey(t);
    return keys;
}

SaleLineForm::SaleLineForm(const QStringList& textKeys, const QStringList& focusKeys)
    : fields(textKeys, focusKeys), m_switches(tax_helpers::sessionTaxSwitches()) {}

// Reprices all lines when the tax type, the price type or the tax switches change. `after` runs
// last, once the lines are rewritten and `reworked` has gone up, so it can read the new totals.
// The callbacks hold `this`, so the form must live as long as they can be called.
void SaleLineForm::follow(QObject* context, std::function<void()> after) {
    auto again = [this, after] {
        reworkAll();
        reworked.set(reworked.value() + 1);
        if (after) after();
    };
    taxType.subscribe(context, again);
    priceType.subscribe(context, again);
    // The switches are read again here because they may have changed since the constructor ran;
    // the settings callback compares against this copy.
    m_switches = tax_helpers::sessionTaxSwitches();
    if (const SessionAccess* session = SessionAccess::current()) {
        if (Rx<SettingsModel>* settings = session->sessionSettings()) {
            // Any setting may change; only a change of the switches reprices.
            settings->subscribe(context, [this, again] {
                const TaxSwitches now = tax_helpers::sessionTaxSwitches();
                if (now.gst == m_switches.gst && now.vat == m_switches.vat) return;
                // The copy is updated before repricing, so the next settings change is compared
                // with the switches these prices were made with.
                m_switches = now;
                again();
            });
        }
    }
}

// Places outside 0 to 9 are brought to the nearest bound, so an odd setting cannot reach the
// rounding.
double SaleLineForm::round(double v) const {
    return money::rounded(v, std::clamp(decimalPlaces, 0, 9));
}

// A `format` function, when set, gets the value unrounded and decides the text alone.
QString SaleLineForm::text(double v) const {
    return format ? format(v) : QString::number(round(v), 'f', std::clamp(decimalPlaces, 0, 9));
}

// The switches are read from the session at each call, not from `m_switches`, which serves to
// detect a change.
double SaleLineForm::rateFor(const TaxSchemeModel* scheme) const {
    return tax_helpers::applicableRate(tax_helpers::sessionTaxSwitches(), scheme, taxType.value());
}

// Gives nothing when a figure needed for repricing is missing, and the line is then priced like a
// new one. A missing discount does not prevent it and counts as 0.
std::optional<SoldLine> SoldLine::of(const sale_model::ItemLine& line) {
    if (!line.quantity || !line.unitPriceBeforeDiscount || !line.unitPriceIncTax || !line.unitPriceExcTax ||
        !line.itemTax)
        return std::nullopt;
    SoldLine s;
    s.price = *line.unitPriceBeforeDiscount;
    s.discount = line.lineDiscountAmount.value_or(0);
    s.quantity = *line.quantity;
    s.unitPriceIncTax = *line.unitPriceIncTax;
    s.unitPriceExcTax = *line.unitPriceExcTax;
    s.itemTax = *line.itemTax;
    // The price as typed less its discount is the price with tax (Inclusive) or the price without it
    // (Exclusive); the nearer of the two tells which.
    const double net = s.price - s.discount;
    // With price 100, no discount, 100 without tax and 118 with it, the net of 100 matches the
    // price without tax, so the mode is Exclusive; a typed price of 118 would give Inclusive. A
    // line without tax has equal distances, and the strict comparison makes it Inclusive.
    s.mode = std::abs(net - s.unitPriceExcTax) < std::abs(net - s.unitPriceIncTax) ? sale_pricing::PriceMode::Exclusive
                                                                                   : sale_pricing::PriceMode::Inclusive;
    return s;
}

SaleLineFigures SaleLineForm::figures(const TaxSchemeModel* scheme, double price, double discount,
                                      double quantity) const {
    return figures(scheme, price, discount, quantity, sale_pricing::priceModeFromText(priceType.value()));
}

// Keeps a stored line's own unit prices as long as its price and discount are unchanged, so
// opening a sale again does not shift its amounts through a fresh calculation.
SaleLineFigures SaleLineForm::soldFigures(const TaxSchemeModel* scheme, const SoldLine& sold, double price,
                                          double discount, double quantity) const {
    // Once either is edited the stored results no longer apply and the line is priced anew, but in
    // the mode it was sold in, not the form's present price type.
    if (!money::equal(price, sold.price, 9) || !money::equal(discount, sold.discount, 9))
        return figures(scheme, price, discount, quantity, sold.mode);
    SaleLineFigures f;
    f.quantity = countsNothingAsOne && !(quantity > 0) ? 1.0 : quantity;
    f.price = price;
    f.discount = discount;
    f.ratePercent = rateFor(scheme);
    f.unitPriceIncTax = round(sold.unitPriceIncTax);
    // A stored tax of 18 for quantity 3 becomes 18 × 1 / 3 = 6 when the quantity is now 1.
    f.unitPriceExcTax = round(sold.unitPriceExcTax);
    // The whole quantity gives back the tax stored; a part, its share.
    f.itemTax = money::equal(f.quantity, sold.quantity, 9)
                    ? round(sold.itemTax)
                    : round(money::safeDivide(sold.itemTax * f.quantity, sold.quantity));
    f.subTotal = round(f.unitPriceIncTax * f.quantity);
    return f;
}

SaleLineFigures SaleLineForm::figures(const TaxSchemeModel* scheme, double price, double discount, double quantity,
                                      sale_pricing::PriceMode mode) const {
    SaleLineFigures f;
    // The negated test also catches a quantity that is not a number, which a plain `<= 0` would
    // let through. With `countsNothingAsOne` off the quantity is used as it is.
    f.quantity = countsNothingAsOne && !(quantity > 0) ? 1.0 : quantity;
    f.price = price;
    // The discount is held within 0 and the price before anything is priced, so callers compare
    // the returned discount with the typed one to learn whether it was changed.
    discount = heldLineDiscount(price, discount).value_or(discount);
    f.discount = discount;
    f.ratePercent = rateFor(scheme);
    // The rate is already 0 where the tax type or the switches put no tax; a taxed treatment is then
    // named only so that the arithmetic applies the rate it was given.
    const sale_pricing::LinePrice p = sale_pricing::priceLine(
        price, discount, f.ratePercent, mode, f.ratePercent == 0 ? QString() : QStringLiteral("LGST"), f.quantity);
    f.itemTax = round(p.itemTax);
    f.unitPriceIncTax = round(p.unitPriceIncTax);
    f.unitPriceExcTax = round(p.unitPriceExcTax);
    // The unit price sent is the rounded one, and every reader (detail, print, edit) multiplies it by
    // the quantity: the line total shown is that same product.
    f.subTotal = round(f.unitPriceIncTax * f.quantity);
    return f;
}

// Gives nothing for an index outside the list or when price, discount or quantity is no number.
// Without `schemeOf` the line is priced with no tax scheme, and without `soldOf` it is treated as
// a new line.
std::optional<SaleLineFigures> SaleLineForm::lineFigures(int index) const {
    if (index < 0 || index >= fields.size()) return std::nullopt;
    const auto price = readDecimalText(value(SaleLineText::unitPrice, index));
    const auto discount = readDecimalText(value(SaleLineText::lineDiscountAmount, index));
    const auto quantity = readDecimalText(value(SaleLineText::quantity, index));
    if (!price || !discount || !quantity) return std::nullopt;
    const TaxSchemeModel* scheme = schemeOf ? schemeOf(index) : nullptr;
    if (const std::optional<SoldLine> sold = soldOf ? soldOf(index) : std::nullopt)
        return soldFigures(scheme, *sold, *price, *discount, *quantity);
    return figures(scheme, *price, *discount, *quantity);
}

// Returns false and leaves the texts alone when the line cannot be priced.
bool SaleLineForm::rework(int index) {
    const std::optional<SaleLineFigures> f = lineFigures(index);
    if (!f) return false;
    if (const auto typed = readDecimalText(value(SaleLineText::lineDiscountAmount, index));
        typed && !money::equal(*typed, f->discount, 9) && heldLineDiscount(f->price, *typed)) {
        // The text is corrected along with the figures, or the field would show a discount that
        // was not used: 80 typed against a price of 50 becomes 50, and the message is chosen by
        // the 80 as typed.
        textOf(SaleLineText::lineDiscountAmount, index).setText(text(f->discount));
        snackbarV2(AlertType::error, lineDiscountRefusal(*typed));
    }
    textOf(SaleLineText::subTotal, index).setText(text(f->subTotal));
    textOf(SaleLineText::itemTax, index).setText(text(f->itemTax));
    return true;
}

void SaleLineForm::reworkAll() {
    // A line whose figure is no number keeps its texts; the save names it.
    for (int i = 0; i < fields.size(); ++i) rework(i);
}

// Adds up one kind of text over all lines; a text that is no number counts as 0. The memos save
// parsing unchanged texts again, so each kind of total needs its own list.
double SaleLineForm::sumOf(SaleLineText t, std::vector<DecimalMemo>& memos) const {
    const QString key = saleLineKey(t);
    // Line i's memo follows line i's text: a line removed or moved is read again, the rest only compared.
    memos.resize(size_t(std::max(0, fields.size())));
    double total = 0;
    for (int i = 0; i < fields.size(); ++i)
        total += memos[size_t(i)].read(fields.value(key, i), readDecimalText).value_or(0);
    return total;
}

// The sum is rounded once more because adding rounded doubles can leave a tiny binary remainder.
// It reads the texts, so lines must be reworked before it is current.
double SaleLineForm::subTotal() const {
    return round(sumOf(SaleLineText::subTotal, m_subTotalRead));
}

double SaleLineForm::totalTax() const {
    return round(sumOf(SaleLineText::itemTax, m_taxRead));
}

double SaleLineForm::quantityTotal() const {
    return sumOf(SaleLineText::quantity, m_quantityRead);
}

// On a sub total of 200, a keyed 10 percent gives 20, while a flat 250 gives 200 with `clamped`
// set. A negative sub total counts as 0, so no discount is possible on it.
SaleLineForm::BillDiscount SaleLineForm::billDiscount(double keyed, bool percent) const {
    const double sub = std::max(subTotal(), 0.0);
    const double asked = percent ? sub * keyed / 100.0 : keyed;
    BillDiscount d;
    d.amount = round(std::clamp(asked, 0.0, sub));
    // The two sides are compared after rounding, so an excess too small to show at the form's
    // places is not reported.
    d.clamped = asked < 0 || round(asked) > round(sub);
    return d;
}

QString SaleLineForm::discountRefusal() {
    return QStringLiteral("Discount cannot be more than the sub total");
}

// Returns the bound to use instead, or nothing when the discount may stand. A price of 50 turns 80
// into 50 and -5 into 0; exactly 50 is accepted. A negative price has the bound 0.
std::optional<double> SaleLineForm::heldLineDiscount(double price, double discount) {
    const double bound = std::max(price, 0.0);
    if (discount > bound) return bound;
    if (discount < 0) return 0.0;
    return std::nullopt;
}

// Fills the entry row's sub total and tax with the same arithmetic as a finished line, written at
// `decimals` places. Nothing is written when one of the three inputs is no number.
bool SaleLineForm::figureEntryRow(document_lines::EntryRow& entry, const TaxSchemeModel* scheme, int decimals) const {
    const auto fixed = [decimals](double v) { return QString::number(v, 'f', decimals); };
    const auto price = readDecimalText(entry.value(saleLineKey(SaleLineText::unitPrice)));
    const auto discount = readDecimalText(entry.value(saleLineKey(SaleLineText::lineDiscountAmount)));
    const auto quantity = readDecimalText(entry.value(saleLineKey(SaleLineText::quantity)));
    if (!price || !discount || !quantity) {
        snackbarV2(AlertType::error, QStringLiteral("Some Error Occured"));
        return false;
    }
    // A discount outside 0…price is held to the bound, and the cashier told.
    if (const auto held = heldLineDiscount(*price, *discount)) {
        entry.set(saleLineKey(SaleLineText::lineDiscountAmount), fixed(*held));
        snackbarV2(AlertType::error, lineDiscountRefusal(*discount));
    }
    // The discount is passed as typed because figures holds it to the same bound itself.
    const SaleLineFigures f = figures(scheme, *price, *discount, *quantity);
    entry.set(saleLineKey(SaleLineText::subTotal), fixed(f.subTotal));
    entry.set(saleLineKey(SaleLineText::itemTax), fixed(f.itemTax));
    return true;
}

bool SaleLineForm::figureEntryRow(document_lines::EntryRow& entry, const ProductModel* product, int decimals) const {
    // This version exists so that a missing product is told apart from a product without a tax
    // scheme, which is priced normally.
    if (!product) {
        snackbarV2(AlertType::error, QStringLiteral("Select Product First"));
        return false;
    }
    return figureEntryRow(entry, product->taxScheme ? product->taxScheme.get() : nullptr, decimals);
}

bool SaleLineForm::reworkOrTell(int index) {
    if (rework(index)) return true;
    snackbarV2(AlertType::error, QStringLiteral("Some Error Occured"));
    return false;
}

// Converts a product's base price to the way prices are now entered. At 18 percent, a base of 100
// without tax is offered as 118 when entry includes tax and as 100 when it does not; a base of 118
// with tax gives 118 and 100.
SaleLineForm::EntryPrice SaleLineForm::entryPrice(const ProductModel& product, double base) const {
    const TaxSchemeModel* scheme = product.taxScheme ? product.taxScheme.get() : nullptr;
    const bool exclusiveEntry = priceType.value() == QLatin1String("Exclusive");
    double unit = 0;
    if (product.salePriceTaxType.value_or(QString()) == QLatin1String("Exclusive")) {
        const double tax = tax_helpers::getProductTaxAmountFromExcTax(scheme, taxType.value(), base);
        unit = exclusiveEntry ? base : base + tax;
    } else {
        const double tax = tax_helpers::getProductTaxAmountFromIncTax(scheme, taxType.value(), base);
        unit = exclusiveEntry ? base - tax : base;
    }
    // Priced for quantity 1 without discount from the rounded unit, while `unit` itself is
    // returned unrounded.
    const SaleLineFigures priced = figures(scheme, round(unit), 0, 1);
    EntryPrice p;
    p.unit = unit;
    p.subTotal = priced.subTotal;
    p.itemTax = priced.itemTax;
    return p;
}

void SaleLineForm::schemesFromProducts(const RxList<sale_model::ItemLine>& lines) {
    // The list is captured by reference so later changes to it are seen, which means it must
    // outlive `schemeOf`. A line without product or scheme gives null.
    schemeOf = [&lines](int i) -> const TaxSchemeModel* {
        if (i < 0 || i >= lines.size()) return nullptr;
        const sale_model::ItemLine& line = lines.at(i);
        return line.product && line.product->taxScheme ? line.product->taxScheme.get() : nullptr;
    };
}

QString SaleLineForm::lineDiscountRefusal(double keyed) {
    return keyed < 0 ? QStringLiteral("Discount cannot be negative")
                     : QStringLiteral("A discount never exceeds the unit price");
}

void SaleLineForm::writeSent(sale_model::ItemLine& line, const SaleLineFigures& f) const {
    writeSaleLineFigures(line, f);
}

sale_model::ItemLine SaleLineForm::sentLine(int index, const sale_model::ItemLine& kept, const SaleLineFigures& f,
                                            double mrp) const {
    // The record starts empty instead of as a copy of `kept`, so only what is set below is carried
    // over; the stored line's id, for one, is not. A missing discount type is sent as "fixed".
    sale_model::ItemLine line;
    line.product = kept.product;
    line.variationId = kept.variationId;
    writeSent(line, f);
    line.unitMrp = mrp;
    const QString discountType = value(SaleLineText::lineDiscountType, index);
    line.lineDiscountType = discountType.isEmpty() ? QStringLiteral("fixed") : discountType;
    line.sellLineNote = value(SaleLineText::sellLineNote, index);
    line.isHidden = kept.isHidden.value_or(false);
    line.unitPurchasePrice = kept.unitPurchasePrice.value_or(0);
    return line;
}

void SaleLineForm::writeSent(quotation_model::ItemLine& line, const SaleLineFigures& f) const {
    writeSaleLineFigures(line, f);
}

// The line's rounded sub total and tax are handed on, so the tax block is built from the same
// amounts the line shows.
sale_pricing::TaxInputLine SaleLineForm::taxInput(const SaleLineFigures& f, const std::optional<QString>& taxId) const {
    return sales_kit::TillSaleBuilder::wholeLine(taxId, f.ratePercent, f.subTotal, f.itemTax);
}

sale_model::TaxData SaleLineForm::taxBlock(const QList<sale_pricing::TaxInputLine>& lines,
                                           const sale_pricing::TaxBlockFields& blockFields) const {
    sale_pricing::TaxBlockFields rounded = blockFields;
    rounded.places = std::clamp(decimalPlaces, 0, 9);
    sale_model::TaxData block = sale_pricing::buildTaxData(lines, taxType.value(), rounded);
    // The totals are rounded only for a taxed treatment, where an unset total also becomes 0;
    // otherwise the block stays as it was built, and unset totals stay unset.
    if (sale_pricing::isTaxedTreatment(taxType.value())) {
        block.totalTaxAmount = round(block.totalTaxAmount.value_or(0));
        block.totalTaxableAmount = round(block.totalTaxableAmount.value_or(0));
    }
    return block;
}

// Splits a discount over lines in proportion to their value so that the shares add up to it again.
// Zero and negative values take no share; with no positive value or no discount all shares are 0.
QList<double> shareByValue(const QList<double>& values, double discount, int places) {
    QList<double> shares(values.size(), 0.0);
    double whole = 0;
    for (double v : values) whole += std::max(v, 0.0);
    if (values.isEmpty() || whole <= 0 || discount == 0) return shares;
    double given = 0;
    int last = -1;
    // The last line with a positive value is found first, as it takes the remainder; simply using
    // the end of the list could give that to a line worth nothing.
    for (int i = 0; i < values.size(); ++i)
        if (values[i] > 0) last = i;
    for (int i = 0; i < values.size(); ++i) {
        if (!(values[i] > 0)) continue;
        if (i == last) {
            // Sharing 10 over three lines of 100 at two places gives 3.33 and 3.33, and the last
            // gets 10 - 6.66 = 3.34, so no cent is lost to rounding.
            shares[i] = money::rounded(discount - given, places);
        } else {
            shares[i] = money::rounded(discount * values[i] / whole, places);
            given += shares[i];
        }
    }
    return shares;
}

}  // namespace kemora
