// "Features & Options": the feature switches with their captions, the other captions with the
// default status, and the spare-part approval switch.
#pragma once

class QWidget;

namespace kemora::repair_form_settings {

QWidget* repairFormSettingsView();

}  // namespace kemora::repair_form_settings
