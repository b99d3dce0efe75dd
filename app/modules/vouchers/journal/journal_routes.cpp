// The journal list: in the shell (opening registers the controller when missing and reloads it)
// and as a page of its own with a back bar.
#include "app/modules/vouchers/journal/bindings/journal_binding.h"
#include "app/modules/vouchers/journal/views/journal_view.h"
#include "app/modules/vouchers/kit/controllers/journal_controller.h"
#include "app/platform/registry.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::journal {

void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/journal"),
                   {.bind = &JournalBinding::dependencies, .page = [] { return journalView(true); }});
    routes.addInShellPage(QStringLiteral("/journal"),
                          {.open =
                               [] {
                                   JournalBinding::dependencies();
                                   lookUpAndStart<JournalController>([](auto* c) { c->getVouchers(); });
                               },
                           .page = [] { return journalView(false); }});
}

}  // namespace kemora::journal
