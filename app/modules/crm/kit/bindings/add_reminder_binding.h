#pragma once

#include "app/modules/crm/kit/controllers/add_reminder_controller.h"
#include "app/modules/crm/kit/widgets/add_reminder_dialog.h"
#include "app/platform/ui/navigator.h"

namespace kemora {

// The reminder dialog of the reminders list, the lead detail and the CRM home: how its controller is
// made, with its side dialog and closing.
struct AddReminderBinding {
    static Controller* build() {
        auto* c = new AddReminderController;
        c->openDialog = [](AddReminderController* shown) { crm_kit::showAddReminderDialog(shown); };
        c->closeDialog = [] {
            if (Navigator* nav = Navigator::instance()) nav->back();
        };
        return c;
    }
};

}  // namespace kemora
