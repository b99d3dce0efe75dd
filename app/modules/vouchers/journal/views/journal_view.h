// The journals list: the voucher list of app/modules/vouchers/payments (grid, cards, filters, exports) over this
// family's controller, with its own way back when it opens above the shell.
#pragma once

class QWidget;

namespace kemora::journal {

QWidget* journalView(bool aboveShell);

}  // namespace kemora::journal
