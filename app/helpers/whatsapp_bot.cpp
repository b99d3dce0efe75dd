#include "app/helpers/whatsapp_bot.h"

#include <QLoggingCategory>

namespace kemora {

namespace {

Q_LOGGING_CATEGORY(lcWhatsappBot, "kemora.whatsappbot")

class NotRunningBot final : public WhatsappBot {
public:
    bool isConnected() const override { return false; }
    QCoro::Task<> sendMessage(QString, QString) override {
        logSendError(QStringLiteral("the WhatsApp bot is not running"));
        co_return;
    }
};

NotRunningBot g_notRunning;
WhatsappBot* g_installedBot = nullptr;

}  // namespace

WhatsappBot* WhatsappBot::current() {
    return g_installedBot ? g_installedBot : &g_notRunning;
}
void WhatsappBot::install(WhatsappBot* bot) {
    g_installedBot = bot;
}
void WhatsappBot::uninstall(WhatsappBot* bot) {
    if (g_installedBot == bot) g_installedBot = nullptr;
}

void WhatsappBot::logSendError(const QString& error) {
    // The error only: never the message or the phone, which are a customer's data.
    qCWarning(lcWhatsappBot).noquote() << QStringLiteral("Error sending message: ") + error;
}

QString WhatsappBot::sentText() {
    return QStringLiteral("Message sent successfully");
}

}  // namespace kemora
