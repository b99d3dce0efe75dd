// The journal voucher form's page; its cost-centre dialog is the voucher forms' (set by its binding).
#include "app/modules/vouchers/add_journal/bindings/add_journal_binding.h"
#include "app/modules/vouchers/add_journal/views/add_journal_views.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::add_journal {

void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/add-journal"),
                   {.bind = &AddJournalBinding::dependencies, .page = [] { return new AddJournalView; }});
}

}  // namespace kemora::add_journal
