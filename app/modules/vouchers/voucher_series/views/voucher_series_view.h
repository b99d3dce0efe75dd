// The numbering series of the current location: a table (number, name with its default mark, type,
// the sequence reached, edit and make-default), refresh and "New Series".
#pragma once

#include <QWidget>

namespace kemora {
class VoucherSeriesController;
}  // namespace kemora

namespace kemora::voucher_series {

QWidget* voucherSeriesView(VoucherSeriesController* c);

}  // namespace kemora::voucher_series
