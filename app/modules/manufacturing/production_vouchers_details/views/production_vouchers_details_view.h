#pragma once

class QWidget;

namespace kemora::production_vouchers_details {

// "/production-vouchers-details": the voucher's figures, its bill as a link, and the produced and
// consumed lines (tables from 768 wide, cards below).
QWidget* productionVouchersDetailsView();

}  // namespace kemora::production_vouchers_details
