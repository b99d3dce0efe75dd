// The session's WhatsApp bot. A back-office session registers it for its whole length when the cloud
// bot switch of the local settings is on, and a sign-out or business switch removes it. It keeps a
// WhatsApp Web session per business in "<documents>/Kemora/.whatsapp/<business id>" (the browser
// itself in "<documents>/Kemora/.chrome"), signs in by QR code or pairing code, and is the program's
// WhatsappBot while it lives.
#pragma once

#include "app/helpers/whatsapp_bot.h"
#include "app/modules/shell/kit/controllers/whatsapp_web_driver.h"
#include "app/platform/controller.h"
#include "app/platform/rx.h"
#include "app/platform/text_controller.h"

#include <QCoro/QCoroTask>
#include <QStringList>
#include <functional>
#include <memory>

namespace kemora {

class WhatsappBotController : public Controller {
    Q_OBJECT
public:
    explicit WhatsappBotController(QObject* parent = nullptr);
    ~WhatsappBotController() override;

    Rx<bool> isLoading{false};
    Rx<bool> isWaitingForLogin{false};
    Rx<bool> isHeadless{true};
    Rx<QString> loginMode{QStringLiteral("QR")};  // "QR" or "Code"
    Rx<QString> qrCode;
    Rx<QString> linkCode;
    RxList<QString> errors;
    TextController phoneController;
    Rx<bool> isConnected{false};
    WhatsappWebDriver* whatsappClient = nullptr;  // the driver of the last successful start
    QString sessionDir;
    QString puppeterDir;

    void onInit() override;
    void onClose() override;

    // The first start: folders, the headless choice, then the start without waiting for it.
    QCoro::Task<> start();
    QCoro::Task<> initWhatsappBot(bool isFirstStart);
    // False when the business has no id that is a safe folder name: nothing is created then.
    QCoro::Task<bool> setDirectory();
    QCoro::Task<> logoutHandler(bool logout);
    QCoro::Task<> cleanDirectory(bool withBrowser);
    QCoro::Task<> refreshQrCode(bool clearCache);
    QCoro::Task<> changeHeadlessMode();
    void getWhatsappBotStatusDialog();

    QCoro::Task<> sendMessage(QString phone, QString text);

    void onEvent(WhatsappEvent event);

    // "<documents>/Kemora/.whatsapp" and "<documents>/Kemora/.chrome".
    static QString sessionsRoot();
    static QString browserFolder();
    // A business id that can name a folder: letters, digits, "-" and "_" only.
    static bool isSafeBusinessId(const QString& id);
    static QString profileInUseError() { return QStringLiteral("Exception: Websocket url not found"); }
    static QString profileInUseText();
    // What a failed start shows when the failure has no words of its own.
    static QString couldNotStartText();
    static QString headlessKey() { return QStringLiteral("isWhatsappHeadless"); }

    // Opens the status dialog; filled by the module's routes.
    static std::function<void()>& statusDialogHook();

private:
    // Deletes `path` with its content only when it lies strictly inside the sessions root, or is
    // the browser folder itself.
    static bool removeInside(const QString& path);
    static bool mayRemove(const QString& path);
    // The program's door to the bot while this controller lives.
    class Door final : public WhatsappBot {
    public:
        explicit Door(WhatsappBotController* c) : m_c(c) {}
        bool isConnected() const override { return m_c->isConnected.value(); }
        QCoro::Task<> sendMessage(QString phone, QString text) override {
            return m_c->sendMessage(std::move(phone), std::move(text));
        }

    private:
        WhatsappBotController* m_c;
    };
    Door m_door{this};
    std::unique_ptr<WhatsappWebDriver> m_driver;
    bool m_started = false;
};

}  // namespace kemora
