// How the spare lines' figures read, on the job sheet's parts table and on the spares form.
#pragma once

#include <QString>
#include <optional>

namespace kemora::repairs_kit {

QString plainAmountText(double amount);                       // 1500 → "1500.0", 1499.5 → "1499.5"
QString spareQuantityText(const std::optional<double>& qty);  // a whole quantity without decimals

}  // namespace kemora::repairs_kit
