// The journal list: in the shell (opening registers the controller when missing and reloads it)
// and as a page of its own with a back bar.
#include "app/modules/journal/bindings/journal_binding.h"
#include "app/modules/journal/controllers/journal_controller.h"
#include "app/modules/accounts/views/account_list_views.h"
#include "app/modules/payments/views/voucher_list_views.h"
#include "app/platform/registry.h"
#include "app/platform/ui/screen_routes.h"


namespace kemora::journal {

void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/journal"), {.bind = &JournalBinding::dependencies,
                                              .page = [] { return accounts::pageWithBack(payments::voucherListView(Registry::instance().find<JournalController>(), true)); }});
    routes.addInShellPage(QStringLiteral("/journal"), {.open =
                                                        [] {
                                                            JournalBinding::dependencies();
                                                            lookUpAndStart<JournalController>([](auto* c) { c->getVouchers(); });
                                                        },
                                                    .page = [] { return payments::voucherListView(Registry::instance().find<JournalController>(), false); }});
}

}  // namespace kemora::journal
