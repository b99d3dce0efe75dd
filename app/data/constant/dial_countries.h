// Countries and their dialling codes, for the number fields of sign-in and registration (a short
// list of our own).
#pragma once

#include <QList>
#include <QString>

namespace kemora {

struct DialCountry {
    QString name;
    QString dialCode;  // with its "+"
};

const QList<DialCountry>& dialCountries();
// The countries whose name or code contains `search` (case-insensitive); all for "".
QList<DialCountry> filterDialCountries(const QString& search);

}  // namespace kemora
