// The receipt vouchers list: the voucher list of app/modules/vouchers/payments (grid, cards, filters, exports) over
// this family's controller, with its own way back when it opens above the shell.
#pragma once

class QWidget;

namespace kemora::receipts {

QWidget* receiptsView(bool aboveShell);

}  // namespace kemora::receipts
