// The desktop-notification handlers the session registers with the notification service. Creating,
// showing, clicking or dismissing a notification has no further effect in the program.
#pragma once

#include <QJsonObject>

namespace kemora {

class NotificationController {
public:
    static void onNotificationCreatedMethod(const QJsonObject& notification);
    static void onNotificationDisplayedMethod(const QJsonObject& notification);
    static void onActionReceivedMethod(const QJsonObject& action);
    static void onDismissActionReceivedMethod(const QJsonObject& action);
};

}  // namespace kemora
