// A spreadsheet's column letters: index 0 is A, 25 Z, 26 AA, 701 ZZ, 702 AAA (base 26 with the
// letters as digits 1 to 26). The importers name columns by them.
#pragma once

#include <QString>

namespace kemora {

QString spreadsheetColumnName(int index);
// -1 for an empty text, anything but A-Z, or more than six letters.
int spreadsheetColumnIndex(const QString& letters);

}  // namespace kemora
