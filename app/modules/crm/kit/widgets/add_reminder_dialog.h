#pragma once

namespace kemora {
class AddReminderController;
}

namespace kemora::crm_kit {

// The reminder side dialog over its controller: "Add Reminder" or "Edit Reminder".
void showAddReminderDialog(AddReminderController* controller);

}  // namespace kemora::crm_kit
