// What the WhatsApp bot needs of a WhatsApp Web session in a browser: start it on a profile folder,
// sign in by QR code or pairing code, report its progress, send a text, log out and close. A driver
// is made by the installed factory, else by the browser plugin beside the program; without either
// there is none that works, and the start failure says so.
#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <QUrl>
#include <functional>
#include <memory>
#include <optional>

namespace kemora {

enum class WhatsappEvent {
    initializing,
    downloadingChrome,
    connectingChrome,
    connectingWhatsapp,
    waitingForLogin,
    waitingForQrScan,
    waitingForPhoneLink,
    authenticated,
    connecting,
    connected,
    disconnected,
    linkCodeChanged,
    loggedOut,
    authenticationRequired,
};

struct WhatsappConnectOptions {
    QString browserDir;  // where the browser is kept (shared by all businesses)
    bool headless = true;
    std::optional<QString> pairingPhone;  // a pairing code for this number instead of QR codes
    std::function<void(WhatsappEvent)> onEvent;
    std::function<void(const QString& code)> onLinkCode;
    std::function<void(const QString& qrText)> onQrCode;
    QString sessionDir;  // the browser profile that keeps the sign-in
};

class WhatsappWebDriverPlugin;

class WhatsappWebDriver {
public:
    virtual ~WhatsappWebDriver() = default;
    // Completes with an empty text once the chats are ready, else with the failure's text.
    virtual QCoro::Task<QString> connect(WhatsappConnectOptions options) = 0;
    // Empty when the message went out, else the failure's kind (never the number or the text).
    virtual QCoro::Task<QString> sendMessage(QString phone, QString text) = 0;
    virtual QCoro::Task<> logout() = 0;      // failures swallowed
    virtual QCoro::Task<> disconnect() = 0;  // failures swallowed
    virtual void closeBrowser() = 0;
    virtual bool isConnected() const = 0;

    using Factory = std::function<std::unique_ptr<WhatsappWebDriver>()>;
    // A new driver from the installed factory, else from the browser plugin in the program's folder
    // (loaded on this first use); the unavailable one when neither is there.
    static std::unique_ptr<WhatsappWebDriver> create();
    static void setFactory(Factory factory);  // empty = the build's own

    // The browser plugin in `folder`, loaded once and kept; null when it is missing or does not load
    // (a build without QtWebEngine has none).
    static WhatsappWebDriverPlugin* loadPlugin(const QString& folder);
    static QString pluginFileName();  // "kemora_whatsapp_web" with the platform's suffix
    static QUrl whatsappWebUrl();

    // The start failure of a build that has no browser component to drive WhatsApp Web with.
    static QString unavailableText();
};

}  // namespace kemora
