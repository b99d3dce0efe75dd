/*
 * Shows desktop messages as tray balloons: setUp must first succeed in making the icon, since show
 * drops messages without one.
 */
#include "app/widgets/tray_notifier.h"

#include <QIcon>
#include <QSystemTrayIcon>

namespace kemora {

TrayNotifier::~TrayNotifier() {
    delete m_icon;
}

bool TrayNotifier::setUp(const QString& appName) {
    if (!QSystemTrayIcon::isSystemTrayAvailable()) return false;
    // A repeated call reuses the icon, so the first tooltip stays.
    if (!m_icon) {
        m_icon = new QSystemTrayIcon(QIcon(QStringLiteral(":/assets/icons/icon.svg")));
        m_icon->setToolTip(appName);
    }
    m_icon->show();
    return true;
}

void TrayNotifier::show(const QString&, const QString& title, const QString& body) {
    if (!m_icon) return;
    m_icon->showMessage(title, body, QSystemTrayIcon::Information, 8000);
}

}  // namespace kemora
