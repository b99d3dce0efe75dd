/*
 * Keeps one process-wide notifier pointer, null until the setter is called, and sends the
 * service's calls through it; with none installed both calls do nothing.
 */
#include "app/helpers/notification_helper.h"

namespace kemora {

namespace {
DesktopNotifier*& installed() {
    static DesktopNotifier* n = nullptr;
    return n;
}
}  // namespace

DesktopNotifier* desktopNotifier() {
    return installed();
}
void setDesktopNotifier(DesktopNotifier* notifier) {
    installed() = notifier;
}

void NotificationService::init() {
    DesktopNotifier* n = desktopNotifier();
    // Permission is not asked for when set-up fails.
    if (!n || !n->setUp(QString::fromLatin1(kAppName))) return;
    if (!n->isAllowed()) n->requestPermission();
}

void NotificationService::showNotification(const QString& title, const QString& body) {
    if (DesktopNotifier* n = desktopNotifier()) n->show(QString::fromLatin1(kAppName), title, body);
}

}  // namespace kemora
