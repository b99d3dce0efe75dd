// The chooser of the business switch: one row per business of the signed-in user.
#pragma once

class QWidget;

namespace kemora {

class BusinessSwitchController;

}  // namespace kemora

namespace kemora::auth {

QWidget* businessSwitchDialog(BusinessSwitchController* c);

}  // namespace kemora::auth
