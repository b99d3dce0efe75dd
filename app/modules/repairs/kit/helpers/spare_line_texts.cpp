/*
 * Formats amounts and quantities with up to fifteen significant digits, so 1499.5 stays "1499.5".
 */
#include "app/modules/repairs/kit/helpers/spare_line_texts.h"

namespace kemora::repairs_kit {

QString plainAmountText(double amount) {
    QString t = QString::number(amount, 'g', 15);
    // Exponent forms stay as they are: 1e15 reads "1e+15".
    if (!t.contains(QLatin1Char('.')) && !t.contains(QLatin1Char('e'))) t += QStringLiteral(".0");
    return t;
}

QString spareQuantityText(const std::optional<double>& qty) {
    if (!qty) return QString();
    return QString::number(*qty, 'g', 15);
}

}  // namespace kemora::repairs_kit
