// "Repair Notification Settings": the four message switches and the add-job-sheet template.
#pragma once

class QWidget;

namespace kemora::repair_notification_settings {

QWidget* repairNotificationSettingsView();

}  // namespace kemora::repair_notification_settings
