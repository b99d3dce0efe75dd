/*
 * Builds the contacts list page and the contact detail page. The list page makes sure its
 * controller is registered and gives it to the shared contacts section, with one layout for all
 * widths. The detail page uses no controller and lets ResponsiveWidget choose between two named
 * layouts.
 */
#include "app/modules/crm/crm_contacts/views/crm_contacts_view.h"

#include "app/modules/crm/kit/bindings/crm_contacts_binding.h"
#include "app/modules/crm/kit/views/crm_contacts_section.h"
#include "app/platform/registry.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/page_scaffold.h"
#include "app/widgets/responsive_widget.h"

#include <QVBoxLayout>

namespace kemora::crm_contacts {

CrmContactsView::CrmContactsView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("CrmContactsView"));
    // Must run before the find below, and lets the page be built without its route.
    CrmContactsBinding::dependencies();
    PageScaffold s = makePageScaffold(QStringLiteral("Contacts"), this);
    s.body->addWidget(crm_kit::crmContactsSection(Registry::instance().find<CrmContactsController>(), s.page), 1);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(s.page);
}

CrmContactDetailsView::CrmContactDetailsView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("CrmContactDetailsView"));
    // The name serves twice, as the bar's title and as the start of the centred line. The lambda
    // captures nothing, so the copies held by both builders stay valid after the constructor ends.
    const auto layout = [](const QString& name) {
        PageScaffold s = makePageScaffold(name, nullptr, true);
        // Equal stretch above and below the text centres it vertically.
        s.body->addStretch(1);
        s.body->addWidget(
            new CustomText(name + QStringLiteral(" is working"), {.size = 20, .align = Qt::AlignCenter}, s.page));
        s.body->addStretch(1);
        return s.page;
    };
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(
        new ResponsiveWidget([layout] { return layout(QStringLiteral("CrmContactDetailsLargeView")); }, {},
                             [layout] { return layout(QStringLiteral("CrmContactDetailsSmallView")); }, this));
}

}  // namespace kemora::crm_contacts
