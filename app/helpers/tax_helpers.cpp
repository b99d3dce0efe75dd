/*
 * Works out the tax in a price in two steps: applicableRate() reduces the switches, scheme and
 * line type to one percentage, and the two amount functions apply it. The shorter overloads fetch
 * the session's switches first and then take the same path. gstKindForSupply() stands apart and
 * yields a line type that applicableRate() understands.
 */
#include "app/helpers/tax_helpers.h"

#include "app/data/models/settings_model.h"
#include "app/platform/session_access.h"

namespace kemora {

namespace tax_helpers {

TaxSwitches sessionTaxSwitches() {
    const SessionAccess* session = SessionAccess::current();
    Rx<SettingsModel>* settings = session ? session->sessionSettings() : nullptr;
    if (!settings) return {};
    const SettingsModel& s = settings->value();
    if (!s.tax) return {};
    // A switch absent from the settings counts as off.
    return {s.tax->isGstEnable.value_or(false), s.tax->isVatEnable.value_or(false)};
}

double applicableRate(const TaxSwitches& switches, const TaxSchemeModel* scheme, const QString& taxType) {
    if (!scheme) return 0;
    const double rate = scheme->value.value_or(0);
    // With both switches on, a "Domestic" line therefore gets 0, not its VAT rate.
    if (switches.gst) {
        // VAT is not looked at while GST is on.
        if (taxType != QLatin1String("LGST") && taxType != QLatin1String("IGST")) return 0;
        return rate;
    }
    if (switches.vat) return taxType == QLatin1String("Domestic") ? rate : 0;
    return 0;
}

double getProductTaxAmountFromIncTax(const TaxSwitches& switches, const TaxSchemeModel* scheme, const QString& taxType,
                                     double price) {
    const double rate = applicableRate(switches, scheme, taxType);
    // A rate of -100 would divide by zero; no such scheme is meaningful.
    if (rate == 0 || rate == -100) return 0;
    // Takes the net price from the gross one: 105 at 5 % is 105 - 10500 / 105 = 5.
    return price - price * 100 / (rate + 100);
}

double getProductTaxAmountFromExcTax(const TaxSwitches& switches, const TaxSchemeModel* scheme, const QString& taxType,
                                     double price) {
    const double rate = applicableRate(switches, scheme, taxType);
    if (rate == 0) return 0;
    return price * rate / 100;
}

QString gstKindForSupply(const QString& treatment, const QString& supplyState, const QString& supplyStateCode,
                         const QString& sellerState, const QString& sellerStateCode) {
    if (treatment != QLatin1String("LGST") && treatment != QLatin1String("IGST")) return treatment;
    const QString code = supplyStateCode.trimmed(), sellerCode = sellerStateCode.trimmed();
    // Codes decide only as a pair, and then names are ignored: "27" against "29" gives "IGST" even
    // if the names match. With one code blank, the names are compared instead.
    if (!code.isEmpty() && !sellerCode.isEmpty())
        return code == sellerCode ? QStringLiteral("LGST") : QStringLiteral("IGST");
    const QString state = supplyState.trimmed(), seller = sellerState.trimmed();
    if (state.isEmpty() || seller.isEmpty()) return treatment;
    return state.compare(seller, Qt::CaseInsensitive) == 0 ? QStringLiteral("LGST") : QStringLiteral("IGST");
}

// The switches are read anew on each call, so a changed setting applies from the next call on.
double getProductTaxAmountFromIncTax(const TaxSchemeModel* scheme, const QString& taxType, double price) {
    return getProductTaxAmountFromIncTax(sessionTaxSwitches(), scheme, taxType, price);
}

double getProductTaxAmountFromExcTax(const TaxSchemeModel* scheme, const QString& taxType, double price) {
    return getProductTaxAmountFromExcTax(sessionTaxSwitches(), scheme, taxType, price);
}

}  // namespace tax_helpers

}  // namespace kemora
