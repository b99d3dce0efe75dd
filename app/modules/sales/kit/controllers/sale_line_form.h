// The sale side's line form: the lines' texts of a sale, quotation or sales return, the tax type and
// price type they are priced under, and the one rule that prices them. The grid shows the figures
// this piece writes, the totals add them up and the save sends them, so what is saved is what is
// shown. It reworks every line when the tax type, the price type or the settings' tax switches
// change, whatever view is open.
#pragma once

#include "app/data/models/quotation_model.h"
#include "app/data/models/sale_model.h"
#include "app/data/models/sale_pricing.h"
#include "app/helpers/document_lines/document_lines.h"
#include "app/helpers/form_helper.h"
#include "app/helpers/tax_helpers.h"
#include "app/platform/rx.h"

#include <QList>
#include <QString>
#include <functional>
#include <initializer_list>
#include <optional>
#include <vector>

class QObject;

namespace kemora {

// One line as shown and as sent. The whole-line figures are rounded to the form's decimals: they are
// the texts of the grid.
struct SaleLineFigures {
    double quantity = 0;
    double price = 0;        // as typed, before the line discount
    double discount = 0;     // per unit
    double ratePercent = 0;  // the rate that applies: 0 when the tax type or the switches put none
    double unitPriceIncTax = 0;
    double unitPriceExcTax = 0;
    double subTotal = 0;  // the whole line, tax included
    double itemTax = 0;   // the whole line's tax
};

// A line taken from a stored document (the sale being returned, or the return being edited) as it
// was saved: its price and discount as typed, the quantity, the unit prices and the whole line's tax.
// Such a line keeps these figures under whatever price type the form now has.
struct SoldLine {
    double price = 0;
    double discount = 0;
    double quantity = 0;
    double unitPriceIncTax = 0;
    double unitPriceExcTax = 0;
    double itemTax = 0;
    sale_pricing::PriceMode mode = sale_pricing::PriceMode::Inclusive;  // how its price was meant

    // The stored line's figures; nullopt when one is missing (the line is then priced as typed).
    static std::optional<SoldLine> of(const sale_model::ItemLine& line);
};

// The texts of a line (and of the entry row) that the form itself reads and writes, named so that a
// misspelt one does not compile; `saleLineKey` gives each one's key in the line kit.
enum class SaleLineText {
    quantity,
    unitPrice,
    lineDiscountAmount,
    lineDiscountType,
    itemTax,
    subTotal,
    sellLineNote,
    unitMrp,
    productName,            // the sales return's
    productNameController,  // the quotation's
    sku,                    // the entry row's, as typed or scanned
    productSearch,          // the quotation's entry row: the product looked up
};
QString saleLineKey(SaleLineText text);
// One text of an entry row (the row the next line is typed in) by name.
inline TextController& saleEntryText(document_lines::EntryRow& row, SaleLineText t) {
    return row.text(saleLineKey(t));
}
inline QString saleEntryValue(const document_lines::EntryRow& row, SaleLineText t) {
    return row.value(saleLineKey(t));
}
// The keys of `texts`, in their order: the list a line kit is made with.
QStringList saleLineKeys(std::initializer_list<SaleLineText> texts);

class SaleLineForm {
public:
    SaleLineForm(const QStringList& textKeys, const QStringList& focusKeys);
    SaleLineForm(const SaleLineForm&) = delete;
    SaleLineForm& operator=(const SaleLineForm&) = delete;

    // The lines' texts ("quantity", "unitPrice", "lineDiscountAmount", "itemTax", "subTotal", and the
    // form's own keys). Line i here is line i of the form's records.
    document_lines::LineFields fields;
    Rx<QString> taxType;                                 // "LGST", "IGST", "Domestic", … or none
    Rx<QString> priceType{QStringLiteral("Inclusive")};  // how a typed price is meant
    int decimalPlaces = 2;
    // The tax scheme of line `index` (its product's, or the line's own); unset or null: no tax.
    std::function<const TaxSchemeModel*(int)> schemeOf;
    // How a figure is written into a text; unset: fixed at the decimals.
    std::function<QString(double)> format;
    // The stored figures of line `index`; unset or nullopt: a typed line.
    std::function<std::optional<SoldLine>(int)> soldOf;
    // A quantity of 0 or less counts as 1 (quotations).
    bool countsNothingAsOne = false;
    // Bumped after lines were worked out again (a change of tax type, price type or switches).
    Rx<int> reworked{0};

    // Starts following the tax type, the price type and the session's tax switches: on a change every
    // line is worked out again, then `after` runs (the form reworks its entry row there). Ends with
    // `context`.
    void follow(QObject* context, std::function<void()> after = {});

    // The rate of `scheme` under the tax type and the switches.
    double rateFor(const TaxSchemeModel* scheme) const;
    // The one pricing rule, for the entry row and every line.
    SaleLineFigures figures(const TaxSchemeModel* scheme, double price, double discount, double quantity) const;
    // The same under `mode` rather than the form's price type.
    SaleLineFigures figures(const TaxSchemeModel* scheme, double price, double discount, double quantity,
                            sale_pricing::PriceMode mode) const;
    // A stored line returned or kept at `quantity`: its own unit prices, and its tax shared by quantity,
    // while its price and discount are as stored; a price or discount typed anew is priced by the rule
    // under the line's own price type.
    SaleLineFigures soldFigures(const TaxSchemeModel* scheme, const SoldLine& sold, double price, double discount,
                                double quantity) const;
    // Line `index` read from its texts; nullopt when a figure is no number (a blank is 0).
    std::optional<SaleLineFigures> lineFigures(int index) const;
    // Writes line `index`'s "subTotal" and "itemTax"; false (nothing written) when a figure is no number.
    // A discount outside 0…unit price is held to the nearer bound, its text rewritten and the cashier
    // told (`lineDiscountRefusal`).
    bool rework(int index);
    void reworkAll();

    // Sums of the texts shown.
    double subTotal() const;
    double totalTax() const;
    double quantityTotal() const;

    // A bill discount keyed as an amount or a percentage of the sub total, kept within [0, sub total].
    struct BillDiscount {
        double amount = 0;
        bool clamped = false;  // the keyed value was out of bounds
    };
    BillDiscount billDiscount(double keyed, bool percent) const;
    // The refusal of a bill discount that does not fit; empty when it fits.
    static QString discountRefusal();
    // A line discount lies within 0…unit price (a price below 0 takes none): the bound `discount` is
    // held to when it is outside, else nullopt. The figures never take more; the forms rewrite the
    // text and tell.
    static std::optional<double> heldLineDiscount(double price, double discount);
    // Why the discount `keyed` was held: above the price, or below 0.
    static QString lineDiscountRefusal(double keyed);

    // The entry row's "subTotal" and "itemTax" from its price, discount and quantity as typed, under
    // `scheme`, written with `decimals` places; a discount above the price is taken down to it and
    // the cashier told. False, and the cashier told, when one of the three is no number.
    bool figureEntryRow(document_lines::EntryRow& entry, const TaxSchemeModel* scheme, int decimals) const;
    // The same for the product chosen in the row; without one, nothing is priced and the cashier is
    // told to select it first.
    bool figureEntryRow(document_lines::EntryRow& entry, const ProductModel* product, int decimals) const;
    // Line `index` priced again (`rework`); when a figure is no number the cashier is told.
    bool reworkOrTell(int index);

    // The entry row's first figures for `product` at its price `base`, which the product keeps with or
    // without tax (its sale price tax type): the price typed into the row as the form's price type
    // reads it, and that one unit's sub total and tax by the one rule.
    struct EntryPrice {
        double unit = 0;
        double subTotal = 0;
        double itemTax = 0;
    };
    EntryPrice entryPrice(const ProductModel& product, double base) const;

    // Each line's tax scheme is its product's (line i of `lines` is line i of the form).
    void schemesFromProducts(const RxList<sale_model::ItemLine>& lines);

    // The price members of a sent line, from the figures shown.
    void writeSent(sale_model::ItemLine& line, const SaleLineFigures& f) const;
    void writeSent(quotation_model::ItemLine& line, const SaleLineFigures& f) const;
    // The sent line `index`: the product and batch of `kept`, the figures shown, `mrp`, and the line's
    // discount type, note, hidden mark and purchase price.
    sale_model::ItemLine sentLine(int index, const sale_model::ItemLine& kept, const SaleLineFigures& f,
                                  double mrp) const;
    // What the tax block needs of a line, and the block whose totals are the sums shown.
    sale_pricing::TaxInputLine taxInput(const SaleLineFigures& f, const std::optional<QString>& taxId) const;
    sale_model::TaxData taxBlock(const QList<sale_pricing::TaxInputLine>& lines,
                                 const sale_pricing::TaxBlockFields& fields) const;

    double round(double v) const;
    QString text(double v) const;

    // Line `index`'s text `t`.
    QString value(SaleLineText t, int index) const { return fields.value(saleLineKey(t), index); }
    TextController& textOf(SaleLineText t, int index) { return fields.text(saleLineKey(t), index); }

private:
    // The sum of one text of every line, left to right.
    double sumOf(SaleLineText t, std::vector<DecimalMemo>& memos) const;

    TaxSwitches m_switches;
    mutable std::vector<DecimalMemo> m_subTotalRead, m_taxRead, m_quantityRead;
};

// Shares `discount` over line values by their weight, each share rounded to `places`, the last taking
// what rounding left, so the shares add up to the discount exactly.
QList<double> shareByValue(const QList<double>& values, double discount, int places);

}  // namespace kemora
