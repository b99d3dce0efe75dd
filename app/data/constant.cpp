/*
 * Supplies the fixed choice lists of the program and two lookups over the state list. Each list is
 * a function-local static, built on the first call and then shared by reference, so it does not
 * depend on the start-up order of other files and stays valid until the program ends. The lookups
 * work together: a name given by filterStateNames can be passed unchanged to stateCodeOf.
 */
#include "app/data/constant.h"

namespace kemora {

const QStringList& deviceTypeList() {
    // C++ initialises a local static once even when several threads make the first call, so no
    // lock is needed.
    static const QStringList list{QStringLiteral("Mobile"),  QStringLiteral("Tablet"),  QStringLiteral("Laptop"),
                                  QStringLiteral("Desktop"), QStringLiteral("Printer"), QStringLiteral("Car"),
                                  QStringLiteral("Bike"),    QStringLiteral("Bus"),     QStringLiteral("Truck"),
                                  QStringLiteral("Other")};
    return list;
}

// The texts are handed out exactly as written, in mixed styles ("Bank Accounts" beside
// "sundry-debtors"), so a change of case or hyphen changes the value that callers get.
const QStringList& accountTypes() {
    static const QStringList list{QStringLiteral("Bank Accounts"),
                                  QStringLiteral("Cash-in-hand"),
                                  QStringLiteral("Current Assets"),
                                  QStringLiteral("Current Liabilities"),
                                  QStringLiteral("Expenses (Direct/Mfg.)"),
                                  QStringLiteral("Expenses (Indirect/Admin.)"),
                                  QStringLiteral("sundry-debtors"),
                                  QStringLiteral("sundry-creditors"),
                                  QStringLiteral("Indirect Expenses"),
                                  QStringLiteral("Indirect Income"),
                                  QStringLiteral("Direct Expenses"),
                                  QStringLiteral("Direct Income"),
                                  QStringLiteral("Loans"),
                                  QStringLiteral("Misc. Expenses"),
                                  QStringLiteral("Fixed Assets"),
                                  QStringLiteral("Capital Accounts"),
                                  QStringLiteral("Duties & Taxes")};
    return list;
}

const QStringList& repairStatusTypes() {
    static const QStringList list{
        QStringLiteral("New Requests"), QStringLiteral("Diagnosis"),       QStringLiteral("Quotation"),
        QStringLiteral("In Progress"),  QStringLiteral("Quality Control"), QStringLiteral("On Hold"),
        QStringLiteral("Completed"),    QStringLiteral("Cancelled"),       QStringLiteral("Closed")};
    return list;
}

// Kept apart from projectStatusList, which has the same first three entries but no "Rejected"; a
// change to one does not reach the other.
const QStringList& productionVoucherStatusList() {
    static const QStringList list{QStringLiteral("Pending"), QStringLiteral("Processing"), QStringLiteral("Completed"),
                                  QStringLiteral("Rejected")};
    return list;
}

// Ordered from the lowest priority to the highest.
const QStringList& projectPriorityList() {
    static const QStringList list{QStringLiteral("Low"), QStringLiteral("Normal"), QStringLiteral("Medium"),
                                  QStringLiteral("High")};
    return list;
}

const QStringList& projectStatusList() {
    static const QStringList list{QStringLiteral("Pending"), QStringLiteral("Processing"), QStringLiteral("Completed")};
    return list;
}

const QStringList& orderTypesList() {
    static const QStringList list{QStringLiteral("Dine In"), QStringLiteral("Delivery"), QStringLiteral("Take Away")};
    return list;
}

// Pairs of code and name, in ascending order of code. The codes are text, since a number would
// lose the leading zero of "01". A position is no substitute for the code: index 0 holds "01" and
// index 37 holds "38", but index 38 holds "97".
const QList<QPair<QString, QString>>& indianStateList() {
    static const QList<QPair<QString, QString>> list{
        {QStringLiteral("01"), QStringLiteral("Jammu And Kashmir")},
        {QStringLiteral("02"), QStringLiteral("Himachal Pradesh")},
        {QStringLiteral("03"), QStringLiteral("Punjab")},
        {QStringLiteral("04"), QStringLiteral("Chandigarh")},
        {QStringLiteral("05"), QStringLiteral("Uttarakhand")},
        {QStringLiteral("06"), QStringLiteral("Haryana")},
        {QStringLiteral("07"), QStringLiteral("Delhi")},
        {QStringLiteral("08"), QStringLiteral("Rajasthan")},
        {QStringLiteral("09"), QStringLiteral("Uttar Pradesh")},
        {QStringLiteral("10"), QStringLiteral("Bihar")},
        {QStringLiteral("11"), QStringLiteral("Sikkim")},
        {QStringLiteral("12"), QStringLiteral("Arunachal Pradesh")},
        {QStringLiteral("13"), QStringLiteral("Nagaland")},
        {QStringLiteral("14"), QStringLiteral("Manipur")},
        {QStringLiteral("15"), QStringLiteral("Mizoram")},
        {QStringLiteral("16"), QStringLiteral("Tripura")},
        {QStringLiteral("17"), QStringLiteral("Meghalaya")},
        {QStringLiteral("18"), QStringLiteral("Assam")},
        {QStringLiteral("19"), QStringLiteral("West Bengal")},
        {QStringLiteral("20"), QStringLiteral("Jharkhand")},
        {QStringLiteral("21"), QStringLiteral("Odisha")},
        {QStringLiteral("22"), QStringLiteral("Chhattisgarh")},
        {QStringLiteral("23"), QStringLiteral("Madhya Pradesh")},
        {QStringLiteral("24"), QStringLiteral("Gujarat")},
        {QStringLiteral("25"), QStringLiteral("Daman And Diu (old)")},
        {QStringLiteral("26"), QStringLiteral("Dadra & Nagar Haveli and Daman & Diu")},
        {QStringLiteral("27"), QStringLiteral("Maharashtra")},
        {QStringLiteral("28"), QStringLiteral("Andhra Pradesh (Old)")},
        {QStringLiteral("29"), QStringLiteral("Karnataka")},
        {QStringLiteral("30"), QStringLiteral("Goa")},
        {QStringLiteral("31"), QStringLiteral("Lakshadweep")},
        {QStringLiteral("32"), QStringLiteral("Kerala")},
        {QStringLiteral("33"), QStringLiteral("Tamil Nadu")},
        {QStringLiteral("34"), QStringLiteral("Puducherry")},
        {QStringLiteral("35"), QStringLiteral("Andaman And Nicobar islands")},
        {QStringLiteral("36"), QStringLiteral("Telangana")},
        {QStringLiteral("37"), QStringLiteral("Andhra Pradesh")},
        {QStringLiteral("38"), QStringLiteral("Ladakh")},
        {QStringLiteral("97"), QStringLiteral("Other Territory")},
    };
    return list;
}

// Each entry pairs the token written in a template with the label that describes it. "<br>" is the
// one token without a "$". "$device" is also the beginning of "$deviceModel", so text that holds
// the longer token matches the shorter one too.
const QList<WhatsappTemplateValueModel>& whatsappTemplateValue() {
    static const QList<WhatsappTemplateValueModel> list{
        {QStringLiteral("$phone"), QStringLiteral("Phone Number")},
        {QStringLiteral("$customerName"), QStringLiteral("Customer Name")},
        {QStringLiteral("$businessName"), QStringLiteral("Business Name")},
        {QStringLiteral("$businessPhoneNumber"), QStringLiteral("Business Phone Number")},
        {QStringLiteral("$serviceType"), QStringLiteral("Service Type")},
        {QStringLiteral("$createdDate"), QStringLiteral("Created Date")},
        {QStringLiteral("$expectedDeliveryDate"), QStringLiteral("Expected Delivery Date")},
        {QStringLiteral("$brand"), QStringLiteral("Brand")},
        {QStringLiteral("$device"), QStringLiteral("Device")},
        {QStringLiteral("$deviceModel"), QStringLiteral("Device Model")},
        {QStringLiteral("$serialNumber"), QStringLiteral("Serial Number")},
        {QStringLiteral("$estimatedCost"), QStringLiteral("Estimated Cost")},
        {QStringLiteral("$status"), QStringLiteral("Status")},
        {QStringLiteral("$condition"), QStringLiteral("Condition of the device")},
        {QStringLiteral("$complaint"), QStringLiteral("Problem Reported By Customer")},
        {QStringLiteral("$technicianName"), QStringLiteral("Technician Name")},
        {QStringLiteral("<br>"), QStringLiteral("New Line")},
        {QStringLiteral("$jobSheetNumber"), QStringLiteral("Job Sheet Number")},
    };
    return list;
}

// Each colour is a name and six hex digits without the leading "#" that QColor's hex form needs.
const QList<ColorPalette>& colorList() {
    static const QList<ColorPalette> list{
        {QStringLiteral("Red"), QStringLiteral("ff6464")},    {QStringLiteral("Orange"), QStringLiteral("f5ab2b")},
        {QStringLiteral("Green"), QStringLiteral("08d966")},  {QStringLiteral("Blue"), QStringLiteral("0975c1")},
        {QStringLiteral("Yellow"), QStringLiteral("ffea00")}, {QStringLiteral("Pink"), QStringLiteral("f01cff")},
    };
    return list;
}

// Finds the typed text anywhere in a name, ignoring case, and keeps the order of the codes.
// "daman" gives "Daman And Diu (old)", "Dadra & Nagar Haveli and Daman & Diu" and also "Andaman
// And Nicobar islands". Blanks are not trimmed, so "goa " finds nothing.
QStringList filterStateNames(const QString& typed) {
    QStringList out;
    // Every string contains the empty one, so without this check an empty input would return the
    // whole list.
    if (typed.isEmpty()) return out;
    // Lowered once, ahead of the loop; each name is lowered in turn for the comparison.
    const QString needle = typed.toLower();
    for (const auto& [code, name] : indianStateList())
        if (name.toLower().contains(needle)) out << name;
    return out;
}

// Compares the whole name, case included: "Kerala" gives "32", "kerala" gives nothing. The suffix
// counts as well, as "Andhra Pradesh" is "37" and "Andhra Pradesh (Old)" is "28".
QString stateCodeOf(const QString& name) {
    for (const auto& [code, stateName] : indianStateList())
        if (stateName == name) return code;
    // An unknown or empty name ends here with an empty string, which no listed state has as its
    // code.
    return {};
}

}  // namespace kemora
