// The page of "/production-vouchers": the manufacturing kit's list of production vouchers under a
// back bar (the manufacturing landing shows the same list as its first tab).
#pragma once

class QWidget;

namespace kemora::production_vouchers {

QWidget* productionVouchersPage();

}  // namespace kemora::production_vouchers
