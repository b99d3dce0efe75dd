// The sample chat screens.
#include "app/modules/shell/chat/bindings/chat_binding.h"
#include "app/modules/shell/chat/views/chat_views.h"
#include "app/modules/shell/kit/widgets/chat_widgets.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::chat {

// Adds the chat page's route and fills the hook that opens a conversation.
void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/chat"), {.bind = &ChatBinding::dependencies, .page = [] { return new ChatView; }});
    // Assigns through the reference the kit returns, so code there can open this page without
    // including this module.
    shell_kit::openConversationPage() = [] {
        if (Navigator* nav = Navigator::instance()) auto opening = nav->push([] { return new ChatMobileView; });
    };
}

}  // namespace kemora::chat
