// The touch till's cart lines: each line with its editors (`PosV2LineInputs`), the one rule that works
// out a line's sub total and tax under the sale's tax type and price type, the line discount's
// bounds, and the sums the totals are made of.
#pragma once

#include "app/data/models/product_model.h"
#include "app/data/models/sale_model.h"
#include "app/helpers/form_helper.h"
#include "app/platform/rx.h"

#include <QString>
#include <functional>
#include <vector>

namespace kemora {

// The editors of one cart line, as the cashier sees them. Kept in the same record as the line, so a
// line and its editors are added, moved and removed together and can never stand at different places.
struct PosV2LineInputs {
    QString quantity;
    QString productName;
    QString unitPrice;                    // before the line discount; with or without tax by `itemTaxType`
    QString unitPriceBeforeDiscount;      // the price the line started with
    QString lineDiscountType;             // "fixed" or "percentage"
    QString lineDiscountAmount;           // per unit, as an amount
    QString lineDiscountInputController;  // as keyed: an amount, or a percentage of the unit price
    QString unitMrp;
    QString itemTax;   // of the whole line
    QString subTotal;  // of the whole line, tax included
    QString sellLineNote;

    bool operator==(const PosV2LineInputs&) const = default;
};

// One editor of a line, named so that a misspelt one does not compile: `&PosV2LineInputs::quantity`.
using PosV2LineField = QString PosV2LineInputs::*;

struct PosV2CartLine {
    sale_model::ItemLine line;  // product, variation and purchase price; what the cashier edits is in `inputs`
    PosV2LineInputs inputs;
    // A line added from the catalogue keeps its product's own price (with or without tax, as the
    // product says) when the tax treatment changes; a line restored from a saved sale or order keeps
    // the price it was saved with.
    bool followsProductPriceType = false;
};

// What a cart tile shows of a line (its texts, batch and cost): a view builds a line's tile anew only
// when this changed.
QString cartLineSignature(const PosV2CartLine& line);

class PosV2CartLines {
public:
    // `gstType`, `itemTaxType`, `places`: the sale's tax type, price type and the screen's decimals.
    // `changed`: after the cart changed (its lines or their figures); `refresh`: after a change the
    // views show but do not observe.
    PosV2CartLines(const Rx<QString>& gstType, const Rx<QString>& itemTaxType, const int& places,
                   std::function<void()> changed, Rx<QString>& refresh);

    RxList<PosV2CartLine> cartLines;

    // The editors of line `index`; setting one changes only that text (a recomputation is asked apart).
    QString lineInput(int index, PosV2LineField field) const;
    void setLineInput(int index, PosV2LineField field, const QString& text);
    // Recomputes the line's "subTotal" and "itemTax"; false (and a toast) when a text is not a number.
    bool subTotalAmountHandler(int index);
    void increment(int index);
    void decrement(int index);
    void removeProduct(int index);
    // A line of `product` with its editors written from these figures.
    void productDependencyAddHandler(const ProductModel& product, const QString& discountType, const QString& note,
                                     double itemTax, double discountAmount, double unitMrp, double quantity,
                                     double subTotal, double unitPrice, const sale_model::ItemLine& line,
                                     bool followsProductPriceType = false);
    static double calculateDiscountValueFromInput(const QString& discountType, double unitPrice, double discountAmount);
    // The line discount from the keyed value against the current price, held within 0…unit price.
    void setProductLineDiscountHandler(int index);
    // Any close of the line editor: the discount from the keyed value against the current price, then the line.
    void lineEditorClosed(int index);

    // The tax of one unit of `product` at `price` under the sale's tax type (or `treatment`).
    double unitTax(const ProductModel* product, double price, bool fromExclusive) const;
    double unitTaxUnder(const ProductModel* product, double price, bool fromExclusive, const QString& treatment) const;
    // The tax type changed from `was`: a line of a product priced the other way than the cart's price
    // type keeps its product's price, so its cart price is taken across.
    void keepProductPrice(int index, const QString& was);

    // Sums of the lines' texts.
    double subTotal() const;
    double totalTax() const;
    double qtyTotal() const;

private:
    QString fixed(double v) const { return QString::number(v, 'f', m_places); }
    // The sum of one editor text of every line, left to right.
    double lineSum(QString PosV2LineInputs::*field, std::vector<DecimalMemo>& memos) const;
    const Rx<QString>& m_gstType;
    const Rx<QString>& m_itemTaxType;
    const int& m_places;
    std::function<void()> m_changed;
    Rx<QString>& m_refresh;
    mutable std::vector<DecimalMemo> m_subTotalRead, m_taxRead, m_quantityRead;
};

}  // namespace kemora
