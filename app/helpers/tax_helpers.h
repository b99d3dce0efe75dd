// The tax of a line price: the part of a price that includes tax, and the tax on a price that
// excludes it. Which tax applies follows the local settings' switches: with GST on only "LGST" and
// "IGST" lines carry tax; with only VAT on only "Domestic" lines; with both off none.
#pragma once

#include "app/data/models/tax_scheme_model.h"

#include <QString>
#include <optional>

namespace kemora {

struct TaxSwitches {
    bool gst = false;  // "tax" > "isGstEnable"
    bool vat = false;  // "tax" > "isVatEnable"
};

namespace tax_helpers {

// The switches of the session's local settings (both off when there is no session or no section).
TaxSwitches sessionTaxSwitches();

// The rate that applies to a line of `taxType` under `switches`; 0 when none does.
double applicableRate(const TaxSwitches& switches, const TaxSchemeModel* scheme, const QString& taxType);

// P − P × 100 / (R + 100): 118 at 18 % gives 18.
double getProductTaxAmountFromIncTax(const TaxSwitches& switches, const TaxSchemeModel* scheme, const QString& taxType,
                                     double price);
// P × R / 100: 100 at 18 % gives 18.
double getProductTaxAmountFromExcTax(const TaxSwitches& switches, const TaxSchemeModel* scheme, const QString& taxType,
                                     double price);

// The GST kind of a supply: "IGST" when the place of supply lies in another state than the seller's
// location, "LGST" when in the same one. States are compared by their GST codes when both have one,
// else by name (ignoring case). Any other treatment (none, or a VAT one), or an unknown place of
// supply or seller's state, gives `treatment` back as it is: the place only picks between the two
// GST kinds.
QString gstKindForSupply(const QString& treatment, const QString& supplyState, const QString& supplyStateCode,
                         const QString& sellerState, const QString& sellerStateCode);

// The same under the session's switches.
double getProductTaxAmountFromIncTax(const TaxSchemeModel* scheme, const QString& taxType, double price);
double getProductTaxAmountFromExcTax(const TaxSchemeModel* scheme, const QString& taxType, double price);
inline double getProductTaxAmountFromIncTax(const std::optional<TaxSchemeModel>& scheme, const QString& taxType,
                                            double price) {
    return getProductTaxAmountFromIncTax(scheme ? &*scheme : nullptr, taxType, price);
}
inline double getProductTaxAmountFromExcTax(const std::optional<TaxSchemeModel>& scheme, const QString& taxType,
                                            double price) {
    return getProductTaxAmountFromExcTax(scheme ? &*scheme : nullptr, taxType, price);
}

}  // namespace tax_helpers

}  // namespace kemora
