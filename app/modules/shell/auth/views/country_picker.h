// Countries and their dialling codes for the number page (a short list of our own).
#pragma once

#include <QList>
#include <QString>

namespace kemora::auth {

struct Country {
    QString name;
    QString dialCode;  // with its "+"
};

const QList<Country>& countryList();
// The countries whose name or code contains `search` (case-insensitive); all for "".
QList<Country> filterCountries(const QString& search);

}  // namespace kemora::auth
