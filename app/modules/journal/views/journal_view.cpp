/*
 * Builds the voucher list over the registered JournalController, so the journal binding has to run
 * first; only the variant above the shell gets a back bar.
 */
#include "app/modules/journal/views/journal_view.h"

#include "app/modules/accounts/views/account_list_views.h"
#include "app/modules/journal/controllers/journal_controller.h"
#include "app/modules/payments/views/voucher_list_views.h"
#include "app/platform/registry.h"

namespace kemora::journal {

QWidget* journalView(bool aboveShell) {
    QWidget* list = payments::voucherListView(Registry::instance().find<JournalController>(), aboveShell);
    return aboveShell ? accounts::pageWithBack(list) : list;
}

}  // namespace kemora::journal
