// The journal voucher form's page: a new controller at every opening, so a form left open elsewhere
// never lends its lines to another; its dialogs and closing are the voucher forms' (the kit's).
#pragma once

#include "app/modules/vouchers/add_journal/controllers/add_journal_controller.h"
#include "app/modules/vouchers/kit/widgets/voucher_dialogs.h"
#include "app/platform/registry.h"

namespace kemora {

struct AddJournalBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        if (r.isRegistered<AddJournalController>()) r.remove<AddJournalController>(true);
        r.lazyPut<AddJournalController>(&vouchers_kit::newVoucherForm<AddJournalController>);
    }
};

}  // namespace kemora
