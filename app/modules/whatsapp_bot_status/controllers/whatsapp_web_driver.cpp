#include "app/modules/whatsapp_bot_status/controllers/whatsapp_web_driver.h"

namespace kemora {

namespace {

// This build carries no browser engine: every start fails with a text the user can act on, and
// nothing is ever reported as sent.
class UnavailableWhatsappWebDriver final : public WhatsappWebDriver {
public:
    QCoro::Task<QString> connect(WhatsappConnectOptions) override { co_return unavailableText(); }
    QCoro::Task<QString> sendMessage(QString, QString) override { co_return QStringLiteral("not connected"); }
    QCoro::Task<> logout() override { co_return; }
    QCoro::Task<> disconnect() override { co_return; }
    void closeBrowser() override {}
    bool isConnected() const override { return false; }
};

WhatsappWebDriver::Factory& factoryRef() {
    static WhatsappWebDriver::Factory factory;
    return factory;
}

}  // namespace

std::unique_ptr<WhatsappWebDriver> WhatsappWebDriver::create() {
    if (factoryRef()) return factoryRef()();
    return std::make_unique<UnavailableWhatsappWebDriver>();
}

void WhatsappWebDriver::setFactory(Factory factory) { factoryRef() = std::move(factory); }

QString WhatsappWebDriver::unavailableText() {
    return QStringLiteral("This installation has no browser component for WhatsApp Web; "
                          "turn off \"Enable Cloud WhatsApp Bot\" to send messages through the WhatsApp app");
}

}  // namespace kemora
