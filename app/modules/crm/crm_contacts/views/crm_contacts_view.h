// The pages of "/crm-contacts" (the kit's CRM contacts list under the page bar "Contacts") and
// "/crm-contact-details".
#pragma once

#include <QWidget>

namespace kemora::crm_contacts {

class CrmContactsView : public QWidget {
    Q_OBJECT
public:
    explicit CrmContactsView(QWidget* parent = nullptr);
};

// The contact detail page: a bar and a line naming the layout, nothing more yet.
class CrmContactDetailsView : public QWidget {
    Q_OBJECT
public:
    explicit CrmContactDetailsView(QWidget* parent = nullptr);
};

}  // namespace kemora::crm_contacts
