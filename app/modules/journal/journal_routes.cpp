// The journal vouchers in the shell: the screen is not built yet; opening registers the controller
// when missing and reloads the vouchers.
#include "app/modules/journal/bindings/journal_binding.h"
#include "app/modules/journal/controllers/journal_controller.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::journal {

void registerRoutes(ScreenRoutes& routes) {
    routes.addInShellPage(QStringLiteral("/journal"), {.open = [] {
        JournalBinding::dependencies();
        lookUpAndStart<JournalController>([](auto* c) { c->getVouchers(); });
    }});
}

}  // namespace kemora::journal
