/*
 * Vets an address before it reaches the system and keeps the opener that takes it. checkedLink
 * parses the text and isAllowedLink judges it by scheme and host; openLink tests nothing itself,
 * so an address goes through checkedLink first. An installed opener is held as a plain pointer and
 * must be uninstalled before it is destroyed.
 */
#include "app/helpers/link_opener.h"

#include "app/helpers/whatsapp_messages.h"

#include <QDesktopServices>
#include <QHostAddress>

namespace kemora {

namespace {

class SystemOpener final : public LinkOpener {
public:
    bool openLink(const QUrl& url) override { return QDesktopServices::openUrl(url); }
};

SystemOpener g_system;
LinkOpener* g_installed = nullptr;

bool isLoopbackHost(const QString& host) {
    // QHostAddress reads numeric addresses and looks up no names, so "localhost" needs its own
    // test.
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0) return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

}  // namespace

LinkOpener* LinkOpener::current() {
    return g_installed ? g_installed : &g_system;
}
void LinkOpener::install(LinkOpener* opener) {
    g_installed = opener;
}
void LinkOpener::uninstall(LinkOpener* opener) {
    // A late uninstall of a replaced opener leaves the newer one: after install A, install B,
    // uninstall A, B stays.
    if (g_installed == opener) g_installed = nullptr;
}

bool isAllowedLink(const QUrl& url) {
    if (!url.isValid() || url.isRelative()) return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https")) return !url.host().isEmpty();
    if (scheme == QLatin1String("http")) return isLoopbackHost(url.host());
    return scheme == QLatin1String("tel") || scheme == QLatin1String("mailto") || scheme == QLatin1String("whatsapp");
}

std::optional<QUrl> checkedLink(const QString& address) {
    const QString trimmed = address.trimmed();
    // Handled before the strict parse, which would reject the spaces in a typed number.
    if (trimmed.startsWith(QLatin1String("tel:"), Qt::CaseInsensitive)) {
        // A number as typed ("+91 98470-12345") goes to the dialler as digits and "+" only.
        const QString number = whatsapp::phoneText(trimmed.mid(4));
        if (number.isEmpty()) return std::nullopt;
        return QUrl(QStringLiteral("tel:") + number);
    }
    const QUrl url(trimmed, QUrl::StrictMode);
    if (!isAllowedLink(url)) return std::nullopt;
    return url;
}

}  // namespace kemora
