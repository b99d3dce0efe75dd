/*
 * Keeps the cart's lines as texts and works out each line's tax and sub total from them. An edit
 * first writes a text, then `subTotalAmountHandler` reads price, discount and quantity back,
 * writes the two results and calls `m_changed`; the totals add up those written results. A line is
 * changed on a copy that `replace` puts back into the list. The tax type, price type and decimals
 * are references to values owned elsewhere, so a recomputation sees their present state and the
 * owner must outlive this object.
 */
#include "app/modules/point_of_sale/pos_v2/controllers/pos_v2_cart_lines.h"

#include "app/helpers/tax_helpers.h"
#include "app/modules/point_of_sale/pos_v2/controllers/pos_v2_numbers.h"
#include "app/platform/toasts.h"

#include <QStringList>

namespace kemora {

using namespace pos_v2_numbers;

PosV2CartLines::PosV2CartLines(const Rx<QString>& gstType, const Rx<QString>& itemTaxType, const int& places,
                               std::function<void()> changed, Rx<QString>& refresh)
    : m_gstType(gstType),
      m_itemTaxType(itemTaxType),
      m_places(places),
      m_changed(std::move(changed)),
      m_refresh(refresh) {}

QString cartLineSignature(const PosV2CartLine& entry) {
    QStringList parts;
    for (PosV2LineField field : {&PosV2LineInputs::quantity, &PosV2LineInputs::productName, &PosV2LineInputs::unitPrice,
                                 &PosV2LineInputs::unitPriceBeforeDiscount, &PosV2LineInputs::lineDiscountType,
                                 &PosV2LineInputs::lineDiscountAmount, &PosV2LineInputs::lineDiscountInputController,
                                 &PosV2LineInputs::unitMrp, &PosV2LineInputs::itemTax, &PosV2LineInputs::subTotal,
                                 &PosV2LineInputs::sellLineNote})
        parts << entry.inputs.*field;
    const sale_model::ItemLine& line = entry.line;
    parts << (line.product ? line.product->id.value_or(QString()) : QString())
          << (line.variationId ? line.variationId->id.value_or(QString()) + line.variationId->subSku.value_or(QString())
                               : QString())
          << QString::number(line.unitPurchasePrice.value_or(0), 'g', 17);
    // The separator keeps neighbouring texts apart: "1" and "23" must not give the same signature
    // as "12" and "3".
    return parts.join(QChar(0x1f));
}

// Removes the tax under the old type `was` and applies the present one, so `m_gstType` must
// already hold the new type. Example: a product priced 118 with tax stands at 100 in an
// "Exclusive" cart under 18%. When the new type is untaxed, 100 + 18 gives 118 again, and with no
// tax to take off the cart price becomes 118. Sub total and tax are not touched; the caller
// recomputes them afterwards.
void PosV2CartLines::keepProductPrice(int index, const QString& was) {
    if (index < 0 || index >= cartLines.size()) return;
    PosV2CartLine entry = cartLines.at(index);
    if (!entry.followsProductPriceType || !entry.line.product) return;
    const ProductModel* product = entry.line.product.get();
    const bool productExclusive = product->salePriceTaxType.value_or(QString()) == QLatin1String("Exclusive");
    const bool cartExclusive = m_itemTaxType.value() == QLatin1String("Exclusive");
    // Priced the same way in product and cart, the text already is the product's own price and
    // needs no move.
    if (productExclusive == cartExclusive) return;
    const QString now = m_gstType.value();
    auto across = [&](const QString& text) -> QString {
        const auto price = v2Number(text);
        // A text that is no number stays as keyed, so the cashier's input is not lost.
        if (!price) return text;
        double moved = *price;
        if (productExclusive) {
            // The cart holds the price with tax: the product's price without it stays.
            const double base = *price - unitTaxUnder(product, *price, false, was);
            moved = base + unitTaxUnder(product, base, true, now);
        } else {
            const double withTax = *price + unitTaxUnder(product, *price, true, was);
            moved = withTax - unitTaxUnder(product, withTax, false, now);
        }
        return fixed(moved);
    };
    entry.inputs.unitPrice = across(entry.inputs.unitPrice);
    entry.inputs.unitPriceBeforeDiscount = across(entry.inputs.unitPriceBeforeDiscount);
    cartLines.replace(index, entry);
}

double PosV2CartLines::unitTax(const ProductModel* product, double price, bool fromExclusive) const {
    return unitTaxUnder(product, price, fromExclusive, m_gstType.value());
}

double PosV2CartLines::unitTaxUnder(const ProductModel* product, double price, bool fromExclusive,
                                    const QString& treatment) const {
    // A line without a product, or a product without a tax scheme, passes a null scheme to the tax
    // helpers.
    const TaxSchemeModel* scheme = product && product->taxScheme ? product->taxScheme.get() : nullptr;
    return fromExclusive ? tax_helpers::getProductTaxAmountFromExcTax(scheme, treatment, price)
                         : tax_helpers::getProductTaxAmountFromIncTax(scheme, treatment, price);
}

void PosV2CartLines::productDependencyAddHandler(const ProductModel& product, const QString& discountType,
                                                 const QString& note, double itemTax, double discountAmount,
                                                 double unitMrp, double quantity, double sub, double unitPrice,
                                                 const sale_model::ItemLine& line, bool followsProductPriceType) {
    PosV2CartLine entry;
    entry.line = line;
    entry.followsProductPriceType = followsProductPriceType;
    PosV2LineInputs& in = entry.inputs;
    in.quantity = v2Plain(quantity);
    in.productName = product.name.value_or(QString());
    in.lineDiscountInputController = fixed(calculateDiscountValueFromInput(discountType, unitPrice, discountAmount));
    in.lineDiscountType = discountType;
    in.lineDiscountAmount = v2Plain(discountAmount);
    in.unitPrice = fixed(unitPrice);
    in.unitPriceBeforeDiscount = fixed(unitPrice);
    in.unitMrp = fixed(unitMrp);
    in.itemTax = fixed(itemTax);
    in.subTotal = fixed(sub);
    in.sellLineNote = note;
    cartLines.append(entry);
}

double PosV2CartLines::calculateDiscountValueFromInput(const QString& type, double unitPrice, double amount) {
    // A discount of 20 on a price of 200 gives 10 percent. A price of 0 gives 0, which avoids the
    // division by zero.
    if (type == QLatin1String("percentage")) return unitPrice == 0 ? 0 : amount / unitPrice * 100;
    return amount;
}

QString PosV2CartLines::lineInput(int index, PosV2LineField field) const {
    if (index < 0 || index >= cartLines.size() || !field) return QString();
    return cartLines.at(index).inputs.*field;
}

void PosV2CartLines::setLineInput(int index, PosV2LineField field, const QString& text) {
    if (index < 0 || index >= cartLines.size() || !field) return;
    PosV2CartLine entry = cartLines.at(index);
    QString& f = entry.inputs.*field;
    // An unchanged text ends here, so the list is not written for nothing.
    if (f == text) return;
    f = text;
    cartLines.replace(index, entry);
}

// The tax is worked out on the price after the discount. With price 100, discount 10 and quantity
// 2, the net price is 90. If the tax on 90 is 16.20, an "Exclusive" cart gets tax 32.40 and sub
// total 180 + 32.40 = 212.40. In any other price type the tax is taken out of the 90, and the sub
// total stays 180. On a text that is no number the line keeps its former figures.
bool PosV2CartLines::subTotalAmountHandler(int index) {
    if (index < 0 || index >= cartLines.size()) return false;
    const PosV2CartLine& entry = cartLines.at(index);
    const auto price = v2Number(entry.inputs.unitPrice);
    const auto discount = v2Number(entry.inputs.lineDiscountAmount);
    const auto quantity = v2Number(entry.inputs.quantity);
    if (!price || !discount || !quantity) {
        snackbarV2(AlertType::error, QStringLiteral("Some Error Occured"));
        return false;
    }
    const double net = *price - *discount;
    const ProductModel* product = entry.line.product ? entry.line.product.get() : nullptr;
    double sub = 0, tax = 0;
    if (m_itemTaxType.value() == QLatin1String("Exclusive")) {
        const double t = unitTax(product, net, true);
        sub = net * *quantity + t * *quantity;
        tax = t * *quantity;
    } else {
        tax = unitTax(product, net, false) * *quantity;
        sub = net * *quantity;
    }
    PosV2CartLine changed = entry;
    changed.inputs.subTotal = fixed(sub);
    changed.inputs.itemTax = fixed(tax);
    cartLines.replace(index, changed);
    m_changed();
    return true;
}

void PosV2CartLines::increment(int index) {
    if (index < 0 || index >= cartLines.size()) return;
    const sale_model::ItemLine& line = cartLines.at(index).line;
    if (line.product && line.product->isVariable.value_or(false)) {
        snackbarV2(AlertType::error, QStringLiteral("We can't do that"));
        return;
    }
    // The quantity text is written first because the recomputation reads it from the line.
    setLineInput(index, &PosV2LineInputs::quantity, v2Plain(v2Value(lineInput(index, &PosV2LineInputs::quantity)) + 1));
    subTotalAmountHandler(index);
}

void PosV2CartLines::decrement(int index) {
    if (index < 0 || index >= cartLines.size()) return;
    // A line of one unit or less goes: the quantity never reaches 0 or below.
    const double q = v2Value(lineInput(index, &PosV2LineInputs::quantity));
    if (q <= 1) {
        removeProduct(index);
        return;
    }
    setLineInput(index, &PosV2LineInputs::quantity, v2Plain(q - 1));
    subTotalAmountHandler(index);
}

void PosV2CartLines::removeProduct(int index) {
    if (index < 0 || index >= cartLines.size()) return;
    cartLines.removeAt(index);
    m_changed();
}

void PosV2CartLines::setProductLineDiscountHandler(int index) {
    if (index < 0 || index >= cartLines.size()) return;
    PosV2CartLine entry = cartLines.at(index);
    const double price = v2Value(entry.inputs.unitPrice);
    const double keyed = v2Value(entry.inputs.lineDiscountInputController);
    // A keyed 10 on a price of 200 is 20 as a percentage and 10 as a fixed amount.
    double amount = entry.inputs.lineDiscountType == QLatin1String("percentage") ? price * keyed / 100 : keyed;
    // A discount lies within 0…unit price: held to the bound, and the cashier told.
    if (amount > price) {
        amount = price;
        snackbarV2(AlertType::error, QStringLiteral("A discount never exceeds the unit price"));
    } else if (amount < 0) {
        amount = 0;
        snackbarV2(AlertType::error, QStringLiteral("Discount cannot be negative"));
    }
    entry.inputs.lineDiscountAmount = fixed(amount);
    cartLines.replace(index, entry);
    m_refresh.refresh();
}

void PosV2CartLines::lineEditorClosed(int index) {
    // The price may have changed since the discount was keyed: the discount follows the keyed value.
    setProductLineDiscountHandler(index);
    subTotalAmountHandler(index);
}

// A text that is no number counts as 0 in the sum. Each summed field has its own memos, as sharing
// one set would make the fields overwrite each other's last reading.
double PosV2CartLines::lineSum(QString PosV2LineInputs::*field, std::vector<DecimalMemo>& memos) const {
    // Line i's memo follows line i's text: a line removed or moved is read again, the rest only compared.
    memos.resize(size_t(cartLines.size()));
    double t = 0;
    for (qsizetype i = 0; i < cartLines.size(); ++i)
        t += memos[size_t(i)].read(cartLines.at(i).inputs.*field, v2Number).value_or(0.0);
    return t;
}

double PosV2CartLines::subTotal() const {
    return lineSum(&PosV2LineInputs::subTotal, m_subTotalRead);
}

double PosV2CartLines::totalTax() const {
    return lineSum(&PosV2LineInputs::itemTax, m_taxRead);
}

double PosV2CartLines::qtyTotal() const {
    return lineSum(&PosV2LineInputs::quantity, m_quantityRead);
}

}  // namespace kemora
