// The program's desktop notifier: balloon messages of a system-tray icon. Clicking one does nothing.
#pragma once

#include "app/helpers/notification_helper.h"

#include <QPointer>

class QSystemTrayIcon;

namespace kemora {

class TrayNotifier : public DesktopNotifier {
public:
    ~TrayNotifier() override;
    bool setUp(const QString& appName) override;
    // The tray needs no permission; the platform's own notification settings apply.
    bool isAllowed() const override { return true; }
    void requestPermission() override {}
    void show(const QString& id, const QString& title, const QString& body) override;

private:
    QPointer<QSystemTrayIcon> m_icon;
};

}  // namespace kemora
