// The CRM contacts list: on windows from 768 wide "Contacts" with refresh, "Create Contact", "PDF"
// and Excel over the grid and its pager (a row opens "/crm-contact-details"); below that one card
// per contact of the page (name, number, phone, mail, its general fields, age and adder) with an
// edit button. Shown by "/crm-contacts" and as the CRM home's contacts section.
#pragma once

#include <QWidget>

namespace kemora {
class CrmContactsController;
}

namespace kemora::crm_kit {

// The list over `c` (both layouts, by the width).
QWidget* crmContactsSection(CrmContactsController* c, QWidget* parent = nullptr);

}  // namespace kemora::crm_kit
