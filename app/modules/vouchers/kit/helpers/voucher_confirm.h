// The question the voucher lists and details ask before a delete: "Yes" and "No" close it with
// their answer.
#pragma once

#include <QCoro/QCoroTask>
#include <QString>

namespace kemora::vouchers_kit {

// True when the user answered "Yes".
QCoro::Task<bool> askYesNo(QString message);

}  // namespace kemora::vouchers_kit
