// The pages of "/payments": the vouchers kit's list of payment vouchers, on a page of its own with a
// back bar, or in the shell.
#pragma once

class QWidget;

namespace kemora::payments {

QWidget* paymentsPage(bool topLevel);

}  // namespace kemora::payments
