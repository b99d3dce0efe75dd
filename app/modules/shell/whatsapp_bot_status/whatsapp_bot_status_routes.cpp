// The bot's status page and dialog, and the top bar's WhatsApp icon.
#include "app/modules/shell/whatsapp_bot_status/bindings/whatsapp_bot_status_binding.h"
#include "app/modules/shell/whatsapp_bot_status/views/whatsapp_bot_views.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/top_bars.h"

namespace kemora::whatsapp_bot_status {

void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/whatsapp-bot-status"),
                   {.bind = &WhatsappBotStatusBinding::dependencies, .page = [] { return new WhatsappBotStatusView; }});
    WhatsappBotController::statusDialogHook() = [] {
        if (auto* bot = Registry::instance().find<WhatsappBotController>()) WhatsappBotStatusDialog::open(bot);
    };
    TopBarHooks::instance().showWhatsappBotStatus = [] {
        if (auto* bot = Registry::instance().find<WhatsappBotController>()) bot->getWhatsappBotStatusDialog();
    };
}

}  // namespace kemora::whatsapp_bot_status
