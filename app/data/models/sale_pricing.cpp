/*
 * Works out the prices and tax of sale and quotation lines, then sums the priced lines into a tax
 * block. The path is applyPrice, taxInputs, buildTaxData: lines must be priced first, because the
 * block takes prices and tax from them and does not work them out again. The treatment text steers
 * both stages, so both need the same value. No state is kept between calls. saleLinesFromSpares
 * runs the pricing stage for spare parts.
 */
#include "app/data/models/sale_pricing.h"

#include "app/data/models/money.h"

#include <algorithm>

namespace kemora::sale_pricing {

namespace {

// What makes two lines share a summary in buildTaxData: the same code and the same rate.
struct SummaryKey {
    QString taxId;
    qint64 rate = 0;  // in units of 1/10,000 percent: rates are compared as whole numbers
};

// Two rates count as equal when they give the same whole number here, so 18 percent is compared as
// 180000 and not as a double.
qint64 rateUnits(double rate) {
    return money::toUnits(rate, money::kVoucherPlaces);
}

}  // namespace

// The comparison is exact and case-sensitive: "inclusive" gives Exclusive.
PriceMode priceModeFromText(const QString& text) {
    return text == QLatin1StringView("Inclusive") ? PriceMode::Inclusive : PriceMode::Exclusive;
}

// Exact text again: an empty or unknown treatment is untaxed, which makes priceLine use rate 0 and
// buildTaxData return early.
bool isTaxedTreatment(const QString& treatment) {
    return treatment == QLatin1StringView("LGST") || treatment == QLatin1StringView("IGST") ||
           treatment == QLatin1StringView("Domestic");
}

bool splitsTaxInHalves(const QString& treatment) {
    return treatment == QLatin1StringView("LGST");
}

bool isIntegratedTax(const QString& treatment) {
    return treatment == QLatin1StringView("IGST");
}

// The upper bound of the clamp is raised to 0 for a negative price, because std::clamp needs its
// low bound not to exceed its high one. An entered price of -50 with a discount of 10 therefore
// takes discount 0 and stays at -50.
LinePrice priceLine(double enteredPrice, double discountPerUnit, double ratePercent, PriceMode mode,
                    const QString& treatment, double quantity) {
    LinePrice p;
    // A discount lies between 0 and the unit price: a line never sells below nothing, nor above its
    // price by a discount below 0.
    p.discount = std::clamp(discountPerUnit, 0.0, std::max(enteredPrice, 0.0));
    p.netPrice = enteredPrice - p.discount;
    const double rate = isTaxedTreatment(treatment) ? ratePercent : 0.0;
    // Exclusive, 100 less 10 at 18 percent: net 90, tax 16.2, price with tax 106.2. Inclusive, 118
    // at 18 percent: 118 - 11800 / 118 gives tax 18, and the price with tax stays 118.
    if (mode == PriceMode::Exclusive) {
        p.taxPerUnit = p.netPrice * rate / 100.0;
        p.unitPriceIncTax = p.netPrice + p.taxPerUnit;
    } else {
        // A rate of -100 would divide by zero; no scheme has it, and it gives no tax here.
        p.taxPerUnit = rate + 100.0 == 0.0 ? 0.0 : p.netPrice - p.netPrice * 100.0 / (rate + 100.0);
        p.unitPriceIncTax = p.netPrice;
    }
    // Taken by subtraction in both modes, so the price without tax and the tax belong to the same
    // price with tax.
    p.unitPriceExcTax = p.unitPriceIncTax - p.taxPerUnit;
    // Nothing is rounded here; rounding waits for the components in buildTaxData, so that line
    // errors do not add up.
    p.itemTax = p.taxPerUnit * quantity;
    return p;
}

double productTaxRate(const ProductModel* product) {
    if (!product || !product->taxScheme) return 0.0;
    return product->taxScheme->value.value_or(0.0);
}

// A template, since both line types have these member names. The discount stored is the clamped
// one from priceLine, while the entered price is stored as given. The unit price is the one with
// tax in either mode.
template <class Line>
static void fill(Line& line, const LinePrice& p, double enteredPrice, double quantity) {
    line.quantity = quantity;
    line.unitPriceBeforeDiscount = enteredPrice;
    line.lineDiscountType = QStringLiteral("fixed");
    line.lineDiscountAmount = p.discount;
    line.unitPrice = p.unitPriceIncTax;
    line.unitPriceIncTax = p.unitPriceIncTax;
    line.unitPriceExcTax = p.unitPriceExcTax;
    line.itemTax = p.itemTax;
}

void applyPrice(sale_model::ItemLine& line, double enteredPrice, double discountPerUnit, double quantity,
                double ratePercent, PriceMode mode, const QString& treatment) {
    fill(line, priceLine(enteredPrice, discountPerUnit, ratePercent, mode, treatment, quantity), enteredPrice,
         quantity);
}

// The rate is read from the line itself, so its tax scheme must be set before this call.
void applyPrice(quotation_model::ItemLine& line, double enteredPrice, double discountPerUnit, double quantity,
                PriceMode mode, const QString& treatment) {
    const double rate = line.taxScheme ? line.taxScheme->value.value_or(0.0) : 0.0;
    fill(line, priceLine(enteredPrice, discountPerUnit, rate, mode, treatment, quantity), enteredPrice, quantity);
}

// The rate is a parameter because the two line types keep it in different places. Missing numbers
// count as 0, and a line without a product has no code.
template <class Line>
static TaxInputLine inputOf(const Line& line, double rate) {
    TaxInputLine in;
    in.taxId = line.product ? line.product->taxId : std::nullopt;
    in.ratePercent = rate;
    in.quantity = line.quantity.value_or(0.0);
    in.unitPriceIncTax = line.unitPriceIncTax.value_or(0.0);
    in.unitPriceExcTax = line.unitPriceExcTax.value_or(0.0);
    in.itemTax = line.itemTax.value_or(0.0);
    return in;
}

// Only the percentage is read from the product here; the tax amount is the one stored when the
// line was priced.
QList<TaxInputLine> taxInputs(const QList<sale_model::ItemLine>& lines) {
    QList<TaxInputLine> out;
    for (const sale_model::ItemLine& line : lines) out.append(inputOf(line, productTaxRate(line.product.get())));
    return out;
}

QList<TaxInputLine> taxInputs(const QList<quotation_model::ItemLine>& lines) {
    QList<TaxInputLine> out;
    for (const quotation_model::ItemLine& line : lines) {
        out.append(inputOf(line, line.taxScheme ? line.taxScheme->value.value_or(0.0) : 0.0));
    }
    return out;
}

sale_model::TaxData buildTaxData(const QList<TaxInputLine>& lines, const QString& treatment,
                                 const TaxBlockFields& fields) {
    using sale_model::TaxData;
    using sale_model::TaxIdSummary;
    using sale_model::TaxLine;

    TaxData block;
    const bool isGst = splitsTaxInHalves(treatment) || isIntegratedTax(treatment);
    block.customerTreatment = fields.previous && fields.previous->customerTreatment ? fields.previous->customerTreatment
                                                                                    : QStringLiteral("B2C");
    block.placeOfSupply = fields.placeOfSupply;
    block.stateCode = fields.stateCode;
    block.eWayBillNo = fields.eWayBillNo;

    // Untaxed documents leave here with their lines unread; the taxable total comes from the
    // caller's documentTotal.
    if (!isTaxedTreatment(treatment)) {
        block.totalTaxAmount = 0.0;
        block.totalTaxableAmount = fields.documentTotal;
        return block;
    }
    block.taxMode = isGst ? QStringLiteral("GST") : QStringLiteral("VAT");
    block.taxTreatment = treatment;

    double totalTax = 0.0;
    double totalWithTax = 0.0;
    for (const TaxInputLine& line : lines) {
        totalTax += line.itemTax;
        totalWithTax += line.unitPriceIncTax * line.quantity;
    }
    block.totalTaxAmount = totalTax;
    // Subtracting keeps taxable total plus tax equal to the total with tax: two units at 118 with
    // line tax 36 give 236 - 36 = 200.
    block.totalTaxableAmount = totalWithTax - totalTax;
    if (!isGst) return block;

    // Runs parallel to block.taxIdSummary: both lists grow together, so an index found here is
    // also the summary's index.
    QList<SummaryKey> keys;
    for (const TaxInputLine& line : lines) {
        // Lines without a code share one empty key, and so one summary per rate.
        const QString code = line.taxId.value_or(QString());
        qsizetype at = -1;
        for (qsizetype i = 0; i < keys.size(); ++i) {
            if (keys[i].taxId == code && keys[i].rate == rateUnits(line.ratePercent)) {
                at = i;
                break;
            }
        }
        const double taxable = line.unitPriceExcTax * line.quantity;
        if (at < 0) {
            keys.append({code, rateUnits(line.ratePercent)});
            TaxIdSummary summary;
            summary.taxId = line.taxId;
            summary.taxPercentage = line.ratePercent;
            summary.taxableAmount = taxable;
            summary.taxAmount = line.itemTax;
            block.taxIdSummary.append(std::move(summary));
        } else {
            TaxIdSummary& summary = block.taxIdSummary[at];
            summary.taxableAmount = summary.taxableAmount.value_or(0.0) + taxable;
            summary.taxAmount = summary.taxAmount.value_or(0.0) + line.itemTax;
        }
    }

    // Second pass, codes ignored. Summaries of tax 18 and 9 at 18 percent and of tax 5 at 5
    // percent leave two rates, with tax 27 and 5. The three lists share one index.
    QList<double> rates;
    QList<qint64> rateKeys;
    QList<double> taxByRate;
    for (const TaxIdSummary& summary : block.taxIdSummary) {
        const double rate = summary.taxPercentage.value_or(0.0);
        const qsizetype at = rateKeys.indexOf(rateUnits(rate));
        if (at < 0) {
            rates.append(rate);
            rateKeys.append(rateUnits(rate));
            taxByRate.append(summary.taxAmount.value_or(0.0));
        } else {
            taxByRate[at] += summary.taxAmount.value_or(0.0);
        }
    }
    for (qsizetype i = 0; i < rates.size(); ++i) {
        if (splitsTaxInHalves(treatment)) {
            // With decimals given, an odd smallest unit goes to one side: 10.01 at two places
            // becomes 5.00 and 5.01. Without them the plain halves stay unrounded.
            const money::Halves halves = fields.places ? money::halves(taxByRate[i], *fields.places)
                                                       : money::Halves{taxByRate[i] / 2.0, taxByRate[i] / 2.0};
            for (const char* title : {"SGST", "CGST"}) {
                TaxLine line;
                line.title = QString::fromLatin1(title);
                // The first letter of the title picks the share, so the CGST gets halves.first
                // although the SGST line is appended before it.
                line.amount = title[0] == 'C' ? halves.first : halves.second;
                line.percentage = rates[i] / 2.0;
                block.taxLines.append(std::move(line));
            }
        } else {
            TaxLine line;
            line.title = QStringLiteral("IGST");
            // The sum of the rate is rounded, not each line; totalTaxAmount above stays unrounded.
            line.amount = fields.places ? money::rounded(taxByRate[i], *fields.places) : taxByRate[i];
            line.percentage = rates[i];
            block.taxLines.append(std::move(line));
        }
    }
    return block;
}

QList<sale_model::ItemLine> saleLinesFromSpares(const QList<spare_part_model::SparesUsedModel>& spares,
                                                const QString& treatment) {
    QList<sale_model::ItemLine> out;
    for (const spare_part_model::SparesUsedModel& spare : spare_part_model::billableSpares(spares)) {
        sale_model::ItemLine line;
        line.isHidden = spare.isHidden;
        line.product = spare.item;
        line.variationId = spare.variation;
        const double price = spare.salePrice.value_or(0.0);
        // The price includes tax, so the treatment changes only how much of it is tax: 118 at 18
        // percent holds 18 when taxed and none when untaxed. A missing quantity counts as 0.
        applyPrice(line, price, 0.0, spare.qty.value_or(0.0), productTaxRate(spare.item.get()), PriceMode::Inclusive,
                   treatment);
        line.unitPurchasePrice = spare.cost;
        // Without a variation, or a variation MRP, the sale price stands in.
        line.unitMrp = spare.variation && spare.variation->mrpInc ? *spare.variation->mrpInc : price;
        line.sellLineNote = spare.lineNote.value_or(QString());
        out.append(std::move(line));
    }
    return out;
}

}  // namespace kemora::sale_pricing
