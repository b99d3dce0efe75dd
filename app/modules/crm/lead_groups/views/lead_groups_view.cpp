/*
 * Builds the screen in two forms from one function, the size deciding where the button for a new
 * group stands: among the page's actions or below the body's table. The view gives a
 * ResponsiveWidget one builder for each form, and both buttons end in the same navigation call. No
 * controller is read here.
 */
#include "app/modules/crm/lead_groups/views/lead_groups_view.h"

#include "app/helpers/theme_helper.h"
#include "app/modules/crm/kit/views/fixed_screen_parts.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/buttons.h"
#include "app/widgets/page_scaffold.h"
#include "app/widgets/responsive_widget.h"

#include <QVBoxLayout>

namespace kemora::lead_groups {

namespace {

void openAddGroup() {
    // Without a navigator the tap does nothing; the result of the push is not used here.
    if (Navigator* nav = Navigator::instance()) fire(nav->pushNamed(QStringLiteral("/add-new-lead-group")));
}

QWidget* screenLayout(bool small) {
    PageScaffold s = makePageScaffold(QStringLiteral("Lead Groups"));
    s.page->setObjectName(small ? QStringLiteral("LeadGroupsMobileView") : QStringLiteral("LeadGroupsLargeScreenView"));
    if (!small) {
        auto* add = new IconButtonV2({.bgColor = Qt::transparent,
                                      .onTap = &openAddGroup,
                                      .title = QStringLiteral("New"),
                                      .icon = IconKind::add,
                                      .gap = 5,
                                      .showBorder = true},
                                     s.page);
        add->setObjectName(QStringLiteral("newLeadGroup"));
        s.actions->addWidget(add);
    }
    // This layout has no owner until it is added to s.body below; the widgets put in it have
    // s.page as their parent from the start.
    auto* body = new QVBoxLayout;
    body->setContentsMargins(20, 10, 20, 10);
    body->addWidget(crm_kit::headerOnlyTable(
        {QStringLiteral("S/n"), QStringLiteral("Name"), QStringLiteral("Description")}, {1, 2, 2, 2}, s.page));
    // Takes the spare height, which keeps the table at the top and, on small windows, the round
    // button at the bottom.
    body->addStretch(1);
    if (small) {
        auto* fab = new RoundedIconButton(IconKind::add,
                                          {.iconColor = Qt::white,
                                           .circleColor = ThemeHelper::primaryColor(),
                                           .iconSize = 22,
                                           .padding = 16,
                                           .onTap = &openAddGroup},
                                          s.page);
        fab->setObjectName(QStringLiteral("addLeadGroupButton"));
        body->addWidget(fab, 0, Qt::AlignRight);
    }
    s.body->addLayout(body, 1);
    return s.page;
}

}  // namespace

LeadGroupsView::LeadGroupsView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("LeadGroupsView"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(
        new ResponsiveWidget([] { return screenLayout(false); }, {}, [] { return screenLayout(true); }, this));
}

}  // namespace kemora::lead_groups
