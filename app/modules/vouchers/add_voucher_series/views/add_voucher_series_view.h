// The series editor: the information section (name, type, default, prefix, suffix, start, minimum
// length, separator) and the inline date section; in one row per section from 768 wide, the form at
// full width below.
#pragma once

#include <QWidget>

namespace kemora {
class AddVoucherSeriesController;
}  // namespace kemora

namespace kemora::add_voucher_series {

QWidget* addVoucherSeriesView(AddVoucherSeriesController* c);

}  // namespace kemora::add_voucher_series
