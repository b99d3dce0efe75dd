/*
 * Builds the journal voucher list over the JournalController that JournalBinding puts in the
 * registry, and wraps it in a page with a back bar when it opens above the shell.
 */
#include "app/modules/vouchers/journal/views/journal_view.h"

#include "app/modules/accounts/kit/views/account_list_views.h"
#include "app/modules/vouchers/kit/controllers/journal_controller.h"
#include "app/modules/vouchers/kit/views/voucher_list_views.h"
#include "app/platform/registry.h"

namespace kemora::journal {

QWidget* journalView(bool aboveShell) {
    QWidget* list = vouchers_kit::voucherListView(Registry::instance().find<JournalController>(), aboveShell);
    return aboveShell ? accounts_kit::pageWithBack(list) : list;
}

}  // namespace kemora::journal
