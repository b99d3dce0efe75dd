// The contact dialog as a side dialog a third of the window wide: "Contact Information" with
// "First Name", "Last Name", "Phone" and "Email", the general custom fields, "Additional
// Information" with the additional ones, the "Customize Fields" link, "Cancel" and "Save". Only its
// own buttons leave it.
//
// The batch update dialog, the same kind of side dialog titled "Batch Update": the count of ticked
// contacts and one input per text or number field of the contact form.
#pragma once

namespace kemora {
class AddContactController;
class CrmContactsController;
}  // namespace kemora

namespace kemora::crm_kit {

void showContactDialog(AddContactController* c);
void showBatchUpdateDialog(CrmContactsController* c);

}  // namespace kemora::crm_kit
