// The expense category form as the expenses page opens it, in a side frame: the form, or on a narrow
// window its small layout with its own way back. The form lives in its own family, whose routes file
// fills this at start-up, so the expenses page opens it without naming that family. Empty: nothing
// to open.
#pragma once

#include <functional>

class QWidget;

namespace kemora::purchases_kit {

inline std::function<QWidget*(bool narrow)> expenseCategorySideForm;

}  // namespace kemora::purchases_kit
