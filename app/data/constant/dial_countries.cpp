/*
 * Holds one fixed list of countries with their dialling codes and searches it by name or code. The
 * search reads the list through the same accessor that callers use, so both give the countries in
 * the same order, alphabetical by name.
 */
#include "app/data/constant/dial_countries.h"

namespace kemora {

const QList<DialCountry>& dialCountries() {
    // Built on the first call and shared afterwards, so the returned reference stays valid while
    // the program runs. A code is not a unique key: Canada and United States both have "+1".
    static const QList<DialCountry> list = {
        {QStringLiteral("Australia"), QStringLiteral("+61")},
        {QStringLiteral("Bahrain"), QStringLiteral("+973")},
        {QStringLiteral("Bangladesh"), QStringLiteral("+880")},
        {QStringLiteral("Canada"), QStringLiteral("+1")},
        {QStringLiteral("China"), QStringLiteral("+86")},
        {QStringLiteral("Egypt"), QStringLiteral("+20")},
        {QStringLiteral("France"), QStringLiteral("+33")},
        {QStringLiteral("Germany"), QStringLiteral("+49")},
        {QStringLiteral("India"), QStringLiteral("+91")},
        {QStringLiteral("Indonesia"), QStringLiteral("+62")},
        {QStringLiteral("Ireland"), QStringLiteral("+353")},
        {QStringLiteral("Italy"), QStringLiteral("+39")},
        {QStringLiteral("Japan"), QStringLiteral("+81")},
        {QStringLiteral("Jordan"), QStringLiteral("+962")},
        {QStringLiteral("Kenya"), QStringLiteral("+254")},
        {QStringLiteral("Kuwait"), QStringLiteral("+965")},
        {QStringLiteral("Malaysia"), QStringLiteral("+60")},
        {QStringLiteral("Maldives"), QStringLiteral("+960")},
        {QStringLiteral("Nepal"), QStringLiteral("+977")},
        {QStringLiteral("Netherlands"), QStringLiteral("+31")},
        {QStringLiteral("New Zealand"), QStringLiteral("+64")},
        {QStringLiteral("Nigeria"), QStringLiteral("+234")},
        {QStringLiteral("Oman"), QStringLiteral("+968")},
        {QStringLiteral("Pakistan"), QStringLiteral("+92")},
        {QStringLiteral("Philippines"), QStringLiteral("+63")},
        {QStringLiteral("Qatar"), QStringLiteral("+974")},
        {QStringLiteral("Saudi Arabia"), QStringLiteral("+966")},
        {QStringLiteral("Singapore"), QStringLiteral("+65")},
        {QStringLiteral("South Africa"), QStringLiteral("+27")},
        {QStringLiteral("Spain"), QStringLiteral("+34")},
        {QStringLiteral("Sri Lanka"), QStringLiteral("+94")},
        {QStringLiteral("Thailand"), QStringLiteral("+66")},
        {QStringLiteral("United Arab Emirates"), QStringLiteral("+971")},
        {QStringLiteral("United Kingdom"), QStringLiteral("+44")},
        {QStringLiteral("United States"), QStringLiteral("+1")},
        {QStringLiteral("Vietnam"), QStringLiteral("+84")},
    };
    return list;
}

QList<DialCountry> filterDialCountries(const QString& search) {
    // Blanks around the typed text are dropped, so a search of spaces alone counts as empty and
    // gives the full list.
    const QString s = search.trimmed();
    QList<DialCountry> out;
    // The code is matched anywhere in its text, plus sign included: "91" finds India by "+91",
    // while "+97" finds Bahrain, Nepal, Qatar and United Arab Emirates. Matches are copied, so the
    // caller may change the result without touching the shared list.
    for (const DialCountry& c : dialCountries())
        if (s.isEmpty() || c.name.contains(s, Qt::CaseInsensitive) || c.dialCode.contains(s)) out.append(c);
    return out;
}

}  // namespace kemora
