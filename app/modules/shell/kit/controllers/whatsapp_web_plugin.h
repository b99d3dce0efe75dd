// The browser component of the WhatsApp bot: a plugin beside the program (kemora_whatsapp_web), built
// only where QtWebEngine is, and loaded the first time a bot starts, so that neither the program nor
// its start-up carries a browser engine.
#pragma once

#include "app/modules/shell/kit/controllers/whatsapp_web_driver.h"

#include <QUrl>
#include <QtPlugin>
#include <memory>

namespace kemora {

class WhatsappWebDriverPlugin {
public:
    virtual ~WhatsappWebDriverPlugin() = default;
    // A driver of the WhatsApp Web page at `home` (its sends open "<home>send?phone=...").
    virtual std::unique_ptr<WhatsappWebDriver> createDriver(const QUrl& home) = 0;
};

}  // namespace kemora

#define KEMORA_WHATSAPP_WEB_PLUGIN_IID "com.kemora.WhatsappWebDriverPlugin/1"
Q_DECLARE_INTERFACE(kemora::WhatsappWebDriverPlugin, KEMORA_WHATSAPP_WEB_PLUGIN_IID)
