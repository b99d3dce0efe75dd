// Desktop notifications. The program shows them through the system tray (TrayNotifier in
// app/widgets/tray_notifier.h); tests install a recorder. The notifier is behind this small
// interface so that nothing here needs widgets.
#pragma once

#include <QString>

namespace kemora {

class DesktopNotifier {
public:
    virtual ~DesktopNotifier() = default;
    // Set up for the application name; true when notifications can be shown at all.
    virtual bool setUp(const QString& appName) = 0;
    // Whether the user allows notifications, and a request to allow them (no waiting for it).
    virtual bool isAllowed() const = 0;
    virtual void requestPermission() = 0;
    // One notification with sound and no action buttons; `id` names the sender.
    virtual void show(const QString& id, const QString& title, const QString& body) = 0;
};

// The installed notifier (none: notifications are dropped). Not owned.
DesktopNotifier* desktopNotifier();
void setDesktopNotifier(DesktopNotifier* notifier);

class NotificationService {
public:
    static constexpr const char* kAppName = "Kemora";
    // Once at start: set up the notifier and ask for permission when it is not granted yet.
    static void init();
    static void showNotification(const QString& title, const QString& body);
};

}  // namespace kemora
