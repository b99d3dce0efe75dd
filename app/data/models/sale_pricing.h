// The arithmetic of sale, return and quotation lines and of their tax block: the unit prices and tax of
// a line from the entered price, discount and rate, and the tax block (totals, per-code summaries and
// the SGST/CGST or IGST components) from the priced lines. Pure functions; the entry screens call them.
#pragma once

#include "app/data/models/quotation_model.h"
#include "app/data/models/sale_model.h"
#include "app/data/models/spare_part_model.h"

#include <QList>
#include <QString>
#include <optional>

namespace kemora::sale_pricing {

// How the entered price is meant: "Inclusive" of tax or "Exclusive" of it.
enum class PriceMode { Inclusive, Exclusive };
// "Inclusive" gives Inclusive; anything else Exclusive.
PriceMode priceModeFromText(const QString& text);

// Only "LGST", "IGST" and "Domestic" put tax on the lines.
bool isTaxedTreatment(const QString& treatment);
// Only the local kind, "LGST", splits a line's GST into equal SGST and CGST halves; "IGST" keeps it
// whole as one integrated tax. Tax blocks, printed cells, totals and tax tables all follow this.
bool splitsTaxInHalves(const QString& treatment);
bool isIntegratedTax(const QString& treatment);

// The prices of one line. Per unit unless named otherwise.
struct LinePrice {
    double discount = 0.0;  // the discount taken: at most the entered price (0 when that is below 0)
    double netPrice = 0.0;  // entered price less the discount
    double taxPerUnit = 0.0;
    double unitPriceIncTax = 0.0;
    double unitPriceExcTax = 0.0;
    double itemTax = 0.0;  // tax of the whole line
};

// With P the entered price, D the discount per unit (never above P, nor above 0 when P is below 0)
// and R the rate in percent, N = P - D. Exclusive:
// T = N * R / 100 and the price with tax is N + T. Inclusive: T = N - N * 100 / (R + 100) and the
// price with tax is N. The price without tax is the price with tax less T; the line's tax is T times the
// quantity. T is 0 for an untaxed treatment.
LinePrice priceLine(double enteredPrice, double discountPerUnit, double ratePercent, PriceMode mode,
                    const QString& treatment, double quantity);

// The rate of the product's tax scheme, 0 when it has none.
double productTaxRate(const ProductModel* product);

// Fills the price members of a sale line (quantity, the entered price and discount, "fixed" discount,
// the prices with and without tax and the line's tax) at `ratePercent`.
void applyPrice(sale_model::ItemLine& line, double enteredPrice, double discountPerUnit, double quantity,
                double ratePercent, PriceMode mode, const QString& treatment);
// The same for a quotation line, at the rate of the line's own tax scheme (0 when it has none).
void applyPrice(quotation_model::ItemLine& line, double enteredPrice, double discountPerUnit, double quantity,
                PriceMode mode, const QString& treatment);

// What the tax block needs of one priced line.
struct TaxInputLine {
    std::optional<QString> taxId;  // the product's HSN or SAC code
    double ratePercent = 0.0;
    double quantity = 0.0;
    double unitPriceIncTax = 0.0;
    double unitPriceExcTax = 0.0;
    double itemTax = 0.0;
};

// Sale lines take the rate of their product's scheme; quotation lines the rate of their own scheme.
QList<TaxInputLine> taxInputs(const QList<sale_model::ItemLine>& lines);
QList<TaxInputLine> taxInputs(const QList<quotation_model::ItemLine>& lines);

// What the form knows beside the lines.
struct TaxBlockFields {
    const sale_model::TaxData* previous = nullptr;  // the block of the document being edited
    double documentTotal = 0.0;                     // the total of an untaxed document
    std::optional<QString> placeOfSupply;
    std::optional<QString> stateCode;
    std::optional<QString> eWayBillNo;
    // The document's decimals. Given: each component is rounded to them, and the CGST and SGST of a
    // rate add up to that rate's tax rounded (the CGST its rounded half, the SGST the rest).
    std::optional<int> places;
};

// The tax block of a document. For "LGST" and "IGST" the lines are summed per HSN or SAC code and
// rate, in order of first occurrence (lines of one code at two rates make two summaries, so that each
// component carries the tax of its own rate); the summaries are then summed per rate (an empty rate
// counts as 0), in order of first occurrence, into an "SGST" then a "CGST" line of half the rate
// each and halves of the tax that add up to it ("LGST"), or one "IGST" line of the whole tax and rate. "Domestic" gives
// the totals with "taxMode" "VAT" and no lists. Any other treatment gives tax 0, the document total as the taxable
// total and no mode, treatment or lists. The customer treatment is kept from the previous block, else "B2C".
sale_model::TaxData buildTaxData(const QList<TaxInputLine>& lines, const QString& treatment,
                                 const TaxBlockFields& fields = {});

// The sale lines that bill a job sheet's spare parts: one per billable line (state missing, empty or
// "Used"), at its sale price with tax included, its cost as the purchase price, its note and its hidden
// mark.
QList<sale_model::ItemLine> saleLinesFromSpares(const QList<spare_part_model::SparesUsedModel>& spares,
                                                const QString& treatment);

}  // namespace kemora::sale_pricing
