// One voucher as the small lists show it: date, number, kind, mode and location chips, amount,
// narration, and the strip of actions (view, print, edit, delete, more).
#pragma once

#include "app/data/models/voucher_model.h"

#include <QWidget>

namespace kemora::vouchers_kit {

class VoucherCardMobile : public QWidget {
    Q_OBJECT
public:
    explicit VoucherCardMobile(const VoucherModel& voucher, QWidget* parent = nullptr);
    const VoucherModel voucher;
};

}  // namespace kemora::vouchers_kit
