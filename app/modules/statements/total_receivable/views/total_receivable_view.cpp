/*
 * Shows the receivables in the shared bill report layouts and builds their filter panel. The view
 * puts a responsive switcher behind a permission gate, and the screen description it feeds to the
 * layouts comes from TotalReceivableController in the registry. The panel's fields write straight
 * into that controller's filter state, while its filter and reset actions start the load that
 * reads it. The large layout is given refresh and filter actions here; the mobile one is not.
 */
#include "app/modules/statements/total_receivable/views/total_receivable_view.h"

#include "app/helpers/theme_helper.h"
#include "app/modules/accounts/kit/controllers/account_groups_controller.h"
#include "app/modules/catalogue/kit/widgets/inventory_pickers.h"
#include "app/modules/statements/kit/views/bill_report_views.h"
#include "app/modules/statements/kit/views/statement_frame.h"
#include "app/modules/statements/kit/views/statement_period_filter.h"
#include "app/modules/statements/total_receivable/controllers/total_receivable_controller.h"
#include "app/platform/registry.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/buttons.h"
#include "app/widgets/date_fields.h"
#include "app/widgets/dialogue.h"
#include "app/widgets/drop_downs.h"
#include "app/widgets/form_containers.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/multi_location_helper.h"
#include "app/widgets/permission_checker_view.h"
#include "app/widgets/report_filter_parts.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/scrolling_column.h"
#include "app/widgets/search_picker/server_pickers.h"
#include "app/widgets/session_drop_downs.h"
#include "app/widgets/widget_style.h"

#include <QFrame>
#include <QScrollArea>
#include <QVBoxLayout>

namespace kemora::total_receivable {

namespace {

// Starts from the shared description for this controller and adds what differs for receivables.
// The controller must be registered before this is called.
statements_kit::BillReportScreen receivableScreen(bool withFilter) {
    TotalReceivableController* c = Registry::instance().find<TotalReceivableController>();
    QPointer<TotalReceivableController> self(c);
    statements_kit::BillReportScreen s = statements_kit::billReportScreenOf(c, QStringLiteral("Total Receivable"));
    s.mobileAccountColumns = true;
    // Without the filter, refresh and filter stay as billReportScreenOf left them.
    if (withFilter) {
        // The screen is returned by value and its actions may run much later, so they hold the
        // controller weakly and check it on each tap.
        s.refresh = [self] {
            if (self) fire(self->getData());
        };
        s.filter = [self] {
            if (self) self->openFilterMenuHandler();
        };
    }
    return s;
}

// Returns a new line on each call, without a parent, because a widget can sit in only one place;
// the layout it is added to takes it over.
QFrame* divider() {
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    return line;
}

}  // namespace

// Opens the panel for the given controller. The content is made inside the builder, so labels and
// group choices are read when the panel is built, not when this function is defined as a callback.
void openReceivableFilter(TotalReceivableController* c) {
    QPointer<TotalReceivableController> self(c);
    openFilterSideDialogue([self]() -> QWidget* {
        // The fields go into the pane's column, while the scroll area around it is what the
        // closing panel receives, so a long list of filters can scroll.
        const ScrollingColumn pane = scrollingColumn();
        auto* scroll = pane.scroll;
        auto* column = pane.column;
        if (self) {
            column->addWidget(new CustomText(QStringLiteral("Applicable Only For Bill Wise View"),
                                             {.color = QColor::fromRgba(0xFFF6761A)}));
            column->addWidget(divider());
            // The picker uses the controller's own text and focus node by address, so the
            // controller has to outlive this field.
            auto* account =
                CustomerDropDownSearch({.controller = &self->customerController, .focusNode = &self->customerFocusNode},
                                       [self](const AccountModel& a) {
                                           // Choosing an account only stores it; billQuery() picks
                                           // up its id at the next load.
                                           if (self) self->selectedCustomer.set(a);
                                       },
                                       {QStringLiteral("sundry-debtors"), QStringLiteral("sundry-creditors")});
            account->setObjectName(QStringLiteral("filterAccount"));
            column->addWidget(new FormChildWithTitle(QStringLiteral("Account"), account));
            column->addWidget(divider());
            // The groups are optional: unless an AccountGroupsController is registered, the list
            // stays empty and the panel still opens. The check comes before find so that the
            // lookup is made only for a registered controller.
            QList<AccountGroupModel> groups;
            if (Registry::instance().isRegistered<AccountGroupsController>())
                if (auto* g = Registry::instance().find<AccountGroupsController>()) groups = g->accountGroups.value();
            // The controller's text field receives the group's id, not its name, because
            // billQuery() sends that text as accGroup. A group without an id sets it to empty.
            auto* group = AccountGroupDropdown(QStringLiteral("Account Group"), groups, std::nullopt,
                                               [self](const AccountGroupModel& g, FocusNode*) {
                                                   if (self)
                                                       self->accountGroupController.setText(g.id.value_or(QString()));
                                               });
            group->setObjectName(QStringLiteral("filterGroup"));
            group->setFixedWidth(200);
            column->addWidget(new FormChildWithTitle(QStringLiteral("Account Group"), group));
            column->addWidget(divider());
            // The date line and the period choice below are given the same controller, so the
            // label and the choice refer to one period.
            column->addLayout(statements_kit::statementDateLine(
                self.data(), new CustomText(QStringLiteral("Date:") + self->dateLabel())));
            column->addWidget(new FormChildWithTitle(
                QStringLiteral("Select Date"),
                statements_kit::statementPeriodChoice(self.data(), QStringLiteral("receivablePeriod"))));
            column->addWidget(divider());
            auto* categories =
                new IconButtonV2({.bgColor = withOpacity(ThemeHelper::primaryColor(), 0.12),
                                  .onTap =
                                      [self] {
                                          // The category dialogue gets the address of the
                                          // controller's list, the same one the chips below are
                                          // given. The check matters because that address is valid
                                          // only while the controller lives.
                                          if (self)
                                              fire(catalogue_kit::showMultiCategoryFilter(&self->selectedCategories));
                                      },
                                  .title = QStringLiteral("Categories"),
                                  .icon = IconKind::grid,
                                  .gap = 4});
            categories->setObjectName(QStringLiteral("categoriesButton"));
            column->addWidget(new FormChildWithTitle(QStringLiteral("Categories"), categories));
            column->addWidget(reportChips(&self->selectedCategories, QStringLiteral("categoryChips")));
            column->addWidget(divider());
            // The same arrangement for locations, but these go into accountQuery(), whereas the
            // categories go into billQuery().
            column->addWidget(new FormChildWithTitle(QStringLiteral("Locations"),
                                                     statements_kit::locationsButton(self, &self->selectedLocations)));
            column->addWidget(reportChips(&self->selectedLocations, QStringLiteral("locationChips")));
        }
        // Keeps the fields together at the top when the panel is taller than they are; it is added
        // even if the controller is gone and the column is empty.
        column->addStretch(1);
        // The filter action runs getData(), which loads both accounts and bills; the reset action
        // runs resetFilter(), which ends in the same load.
        return closingFilterPanel(
            scroll,
            [self] {
                if (self) fire(self->getData());
            },
            [self] {
                if (self) fire(self->resetFilter());
            });
    });
}

// The margins are zero, so the report reaches the edges of the page frame.
TotalReceivableView::TotalReceivableView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("TotalReceivableView"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    // Each builder makes its own screen description when called, so the controller is looked up at
    // that moment. The middle layout is left empty.
    auto* switcher = new ResponsiveWidget([] { return statements_kit::billReportLarge(receivableScreen(true)); }, {},
                                          [] { return statements_kit::billReportMobile(receivableScreen(false)); });
    column->addWidget(new PermissionCheckerView(
        {QStringLiteral("View All Reports"), QStringLiteral("View Accounts Report")}, switcher, true, this));
}

}  // namespace kemora::total_receivable
