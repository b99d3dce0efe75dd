// The chooser of the business switch: one row per business of the signed-in user.
#pragma once

class QWidget;

namespace kemora {

class BusinessSwitchController;

QWidget* businessSwitchDialog(BusinessSwitchController* c);

}  // namespace kemora
