// The pages this module adds to the routes.
#include "app/modules/journal/controllers/journal_controller.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::journal {

void registerRoutes(ScreenRoutes& routes) {
    routes.addInShellPage(QStringLiteral("/journal"), {.open = [] {
        registerIfMissing<JournalController>();
        lookUpAndStart<JournalController>([](auto* c) { c->getVouchers(); });
    }});
}

}  // namespace kemora::journal
