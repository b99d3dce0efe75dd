// A voucher's details: from 768 wide the summary card, the lines table (with cost-centre rows) and
// a journal's totals; below, the caption-and-value card and one expandable tile per line.
#pragma once

#include <QWidget>

namespace kemora {
class VoucherDetailsController;
}  // namespace kemora

namespace kemora::voucher_details {

QWidget* voucherDetailsView(VoucherDetailsController* c);

}  // namespace kemora::voucher_details
