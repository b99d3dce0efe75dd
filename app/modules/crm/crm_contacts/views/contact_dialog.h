// The contact dialog as a side dialog a third of the window wide: "Contact Information" with
// "First Name", "Last Name", "Phone" and "Email", the general custom fields, "Additional
// Information" with the additional ones, the "Customize Fields" link, "Cancel" and "Save". Only its
// own buttons leave it.
#pragma once

namespace kemora {
class AddContactController;
}

namespace kemora::crm_contacts {

void showContactDialog(AddContactController* c);

}  // namespace kemora::crm_contacts
