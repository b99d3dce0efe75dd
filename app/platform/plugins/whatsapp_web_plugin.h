// The WhatsApp bot's browser component (kemora_whatsapp_web, QtWebEngine): a plugin beside the
// program, built only where QtWebEngine is, and loaded the first time a bot starts, so that neither
// the program nor its start-up carries a browser engine. What the bot needs of a WhatsApp Web session
// in a browser: start it on a profile folder, sign in by QR code or pairing code, report its progress,
// send a text, log out and close.
#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <QUrl>
#include <QtPlugin>
#include <functional>
#include <memory>
#include <optional>

namespace kemora::plugins {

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
};

class WhatsappWebDriverPlugin {
public:
    virtual ~WhatsappWebDriverPlugin() = default;
    // A driver of the WhatsApp Web page at `home` (its sends open "<home>send?phone=...").
    virtual std::unique_ptr<WhatsappWebDriver> createDriver(const QUrl& home) = 0;
};

}  // namespace kemora::plugins

#define KEMORA_WHATSAPP_WEB_PLUGIN_IID "com.kemora.WhatsappWebDriverPlugin/1"
Q_DECLARE_INTERFACE(kemora::plugins::WhatsappWebDriverPlugin, KEMORA_WHATSAPP_WEB_PLUGIN_IID)
