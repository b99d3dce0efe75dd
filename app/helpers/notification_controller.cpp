/*
 * Accepts the four notification events and does nothing with them: each handler ignores its
 * argument and returns at once.
 */
#include "app/helpers/notification_controller.h"

namespace kemora {

void NotificationController::onNotificationCreatedMethod(const QJsonObject&) {}
void NotificationController::onNotificationDisplayedMethod(const QJsonObject&) {}
void NotificationController::onActionReceivedMethod(const QJsonObject&) {}
void NotificationController::onDismissActionReceivedMethod(const QJsonObject&) {}

}  // namespace kemora
