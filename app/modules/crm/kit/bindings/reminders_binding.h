#pragma once

#include "app/modules/crm/kit/bindings/add_reminder_binding.h"
#include "app/modules/crm/kit/controllers/reminders_controller.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"
#include "app/widgets/confirmation_helper.h"
#include "app/widgets/export/pdf_export_view.h"

namespace kemora {

// "/reminders": the reminders the CRM home holds when it is open beneath, else a list of its own.
struct RemindersBinding {
    static Controller* build() {
        auto* c = new RemindersController;
        c->exportPdf = [](QString title, GridSnapshot grid) { return plutoToPdf(std::move(title), std::move(grid)); };
        c->confirm = &ConfirmationHelper::askBeforeDeleting;
        c->closeConfirmation = [] {
            if (Navigator* nav = Navigator::instance()) nav->back();
        };
        c->reminderDialog = &AddReminderBinding::build;
        return c;
    }
    static void dependencies() {
        Registry& r = Registry::instance();
        r.lazyPutIfMissing<RemindersController>(&build);
    }
};

}  // namespace kemora
