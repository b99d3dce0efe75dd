#include "app/modules/repairs/repair_notification_settings/controllers/repair_notification_settings_controller.h"

#include "app/helpers/settings_helper.h"
#include "app/platform/toasts.h"
#include "app/session/session_state.h"

namespace kemora {

void RepairNotificationSettingsController::onInit() {
    settings_model::RepairNotification n;
    if (const SessionState* s = SessionState::current()) {
        const auto& doc = s->settingsModel.value();
        if (doc.repair.has_value() && doc.repair->repairNotification.has_value()) n = *doc.repair->repairNotification;
    }
    notification.set(n);
    getData();
}

void RepairNotificationSettingsController::getData() {
    templateController.setText(notification.value().localTemplateAddJobSheet.value_or(QString()));
}

void RepairNotificationSettingsController::set(std::optional<bool> settings_model::RepairNotification::*field,
                                               bool value) {
    notification.update([&](settings_model::RepairNotification& n) { n.*field = value; });
    saveSettings();
}

void RepairNotificationSettingsController::addJobSheetNotificationHandle(bool v) {
    set(&settings_model::RepairNotification::isAddJobSheetLocal, v);
}
void RepairNotificationSettingsController::statusChangeNotificationHandler(bool v) {
    set(&settings_model::RepairNotification::isStatusChangeLocal, v);
}
void RepairNotificationSettingsController::addJobSheetNotificationHandleOnline(bool v) {
    set(&settings_model::RepairNotification::isAddJobSheetApi, v);
}
void RepairNotificationSettingsController::statusChangeNotificationHandleOnline(bool v) {
    set(&settings_model::RepairNotification::isStatusChangeApi, v);
}

void RepairNotificationSettingsController::saveSettings() {
    SessionState* s = SessionState::current();
    if (!s) return;
    const settings_model::RepairNotification n = notification.value();
    s->settingsModel.update([&](settings_model::SettingsModel& doc) {
        if (!doc.repair.has_value()) doc.repair = settings_model::Repair{};
        doc.repair->repairNotification = n;
    });
    SettingsHelper::saveSettings();
}

void RepairNotificationSettingsController::appendPlaceholder(const QString& token) {
    templateController.setText(templateController.text.value() + QLatin1Char(' ') + token);
}

void RepairNotificationSettingsController::setLocalWhatsAppTemplateAddJobSheet() {
    notification.update(
        [&](settings_model::RepairNotification& n) { n.localTemplateAddJobSheet = templateController.text.value(); });
    saveSettings();
    snackbarV2(AlertType::success, QStringLiteral("Please restart the app before continue"));
}

}  // namespace kemora
