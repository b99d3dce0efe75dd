/*
 * Builds the lead group form, two fixed fields and the form buttons, in a wide and a small
 * arrangement chosen by ResponsiveWidget. Nothing here reads a controller.
 */
#include "app/modules/crm/add_new_lead_group/views/add_new_lead_group_view.h"

#include "app/modules/crm/kit/views/fixed_screen_parts.h"
#include "app/widgets/page_scaffold.h"
#include "app/widgets/responsive_widget.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace kemora::add_new_lead_group {

namespace {

QWidget* screenLayout(bool small) {
    PageScaffold s = makePageScaffold(QStringLiteral("Add New Group"), nullptr, true);
    s.page->setObjectName(small ? QStringLiteral("AddLeadGroupMobileView")
                                : QStringLiteral("AddNewLeadGroupLargeScreenView"));
    auto* body = new QVBoxLayout;
    body->setContentsMargins(small ? 12 : 30, 16, small ? 12 : 30, 16);
    // The fields stand below each other when small and side by side otherwise; equal stretch
    // factors then give each half the row.
    auto* fields = small ? static_cast<QBoxLayout*>(new QVBoxLayout) : static_cast<QBoxLayout*>(new QHBoxLayout);
    fields->addWidget(crm_kit::fixedField(QStringLiteral("Name"), QStringLiteral("Name"), small, s.page), 1);
    fields->addWidget(crm_kit::fixedField(QStringLiteral("Description"), QStringLiteral("Description"), small, s.page),
                      1);
    body->addLayout(fields);
    if (!small) body->addWidget(crm_kit::fixedFormButtons(false, s.page));
    // Takes the height left over, keeping the fields at the top.
    body->addStretch(1);
    // From here on the layout belongs to the page. The small buttons are added after it, outside
    // its margins, and so sit at the bottom edge.
    s.body->addLayout(body, 1);
    if (small) s.body->addWidget(crm_kit::fixedFormButtons(true, s.page));
    return s.page;
}

}  // namespace

AddNewLeadGroupView::AddNewLeadGroupView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("AddNewLeadGroupView"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(
        new ResponsiveWidget([] { return screenLayout(false); }, {}, [] { return screenLayout(true); }, this));
}

}  // namespace kemora::add_new_lead_group
