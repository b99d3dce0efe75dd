/*
 * Builds the trial balance screen and its filter panel on top of the controller. The buttons call
 * the controller, which changes its observable groups and expanded flag; the table is subscribed
 * to both and is rebuilt whole through tableRows() on a change. The filter panel edits the
 * controller's list of locations and then starts a load, whose answer reaches the table by the
 * same subscription. The callbacks hold the controller through a QPointer, so one that fires after
 * the controller has gone does nothing.
 */
#include "app/modules/statements/trial_balance/views/trial_balance_view.h"

#include "app/helpers/theme_helper.h"
#include "app/modules/statements/kit/views/statement_frame.h"
#include "app/modules/statements/trial_balance/controllers/trial_balance_controller.h"
#include "app/platform/registry.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/buttons.h"
#include "app/widgets/dialogue.h"
#include "app/widgets/drop_downs.h"
#include "app/widgets/form_containers.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/multi_location_helper.h"
#include "app/widgets/permission_checker_view.h"
#include "app/widgets/placeholders.h"
#include "app/widgets/report_filter_parts.h"
#include "app/widgets/statement_table.h"
#include "app/widgets/widget_style.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

namespace kemora::trial_balance {

namespace {

// Makes the complete set of rows from the controller's present state: titles, lines, total. With
// no groups loaded the title and total rows are still there.
QList<StatementTableRow> tableRows(const TrialBalanceController* c) {
    const bool light = getThemeStatus();
    const bool expanded = c->isExpandedView.value();
    const QColor header = ThemeHelper::getTableHeaderColor();
    QList<StatementTableRow> rows;
    rows.append(
        {.cells = {QStringLiteral("s.No"), QStringLiteral("Item"), QStringLiteral("Debit"), QStringLiteral("Credit")},
         .fill = header,
         .weight = 600});
    QColor shade = ThemeHelper::primaryColor();
    // An alpha of 51 out of 255 is 20 %, a light tint of the primary colour that leaves the text
    // readable.
    shade.setAlpha(51);
    for (const TrialBalanceLine& line :
         trialBalanceLines(c->trialBalanceGroups.value(), expanded, QStringLiteral(" - "))) {
        StatementTableRow row{.cells = {line.number, line.name, line.debit, line.credit}};
        if (line.group) {
            row.size = 15;
            row.weight = 600;
            // Group rows are filled when expanded, to stand out from their accounts. The tint
            // serves the light theme; the dark one has a fixed grey of its own.
            if (expanded) row.fill = light ? shade : QColor(0x39, 0x3D, 0x44);
        }
        rows.append(row);
    }
    rows.append({.cells = {QString(), QStringLiteral("Total"), statementAmount(c->totalDebitValue(), false),
                           statementAmount(c->totalCreditValue(), false)},
                 .fill = header,
                 .size = 15,
                 .weight = 500,
                 .roundedBottom = true});
    return rows;
}

// The controller must be in the registry already: it is used directly here to read the toggle's
// first state and to subscribe, while the callbacks made below go through the guarded pointer.
QWidget* trialBalanceScreen() {
    TrialBalanceController* c = Registry::instance().find<TrialBalanceController>();
    QPointer<TrialBalanceController> self(c);
    auto* view = new QWidget;
    view->setObjectName(QStringLiteral("TrialBalanceScreen"));
    auto* column = new QVBoxLayout(view);
    column->setContentsMargins(ThemeHelper::getAppPadding(false));
    auto* bar = new QHBoxLayout;
    bar->setSpacing(5);
    bar->addWidget(new CustomText(QStringLiteral("Trial Balance"), {.size = 16, .weight = 600}), 1);
    auto* filter = new IconButtonV2({.bgColor = withOpacity(ThemeHelper::primaryColor(), 0.12),
                                     .onTap =
                                         [self] {
                                             if (self) self->openFilterMenuHandler();
                                         },
                                     .title = QStringLiteral("Filter"),
                                     .icon = IconKind::filter,
                                     .gap = 4});
    filter->setObjectName(QStringLiteral("filterButton"));
    auto* excel = new ExcelButton([self] {
        if (self) fire(self->exportExcel());
    });
    excel->setObjectName(QStringLiteral("excelButton"));
    auto* print =
        new IconButtonTo(QColor(Qt::transparent), inkColor(), std::nullopt,
                         [self] {
                             if (self) fire(self->printPdf());
                         },
                         {.title = QStringLiteral("Print PDF"), .icon = IconKind::print, .gap = 4, .showBorder = true});
    print->setObjectName(QStringLiteral("printButton"));
    auto* expanded = new CustomToggleButtonV2(c->isExpandedView.value(),
                                              [self](bool on) {
                                                  // Setting the flag is enough to redraw, because the
                                                  // table is subscribed to it. The accounts are
                                                  // already in the loaded groups, so no new load is
                                                  // needed.
                                                  if (self) self->isExpandedView.set(on);
                                              },
                                              {.label = QStringLiteral("Expanded View"), .width = 150});
    expanded->setObjectName(QStringLiteral("expandedViewToggle"));
    for (QWidget* w : {static_cast<QWidget*>(filter), static_cast<QWidget*>(excel), static_cast<QWidget*>(print),
                       static_cast<QWidget*>(expanded)})
        bar->addWidget(w);
    column->addLayout(bar);

    // The same 1:4:2:2 widths as in the print; each row from tableRows() has to bring four cells
    // to fit them.
    auto* table = new StatementTable({1, 4, 2, 2}, {Qt::AlignLeft, Qt::AlignLeft, Qt::AlignLeft, Qt::AlignLeft});
    table->setObjectName(QStringLiteral("trialBalanceTable"));
    column->addWidget(statements_kit::statementBody(table, c->isLoading, QStringLiteral("trialBalance")), 1);

    QPointer<StatementTable> t(table);
    // Both pointers are tested since the controller and the table are destroyed independently of
    // each other.
    auto rebuild = [self, t] {
        if (self && t) t->setRows(tableRows(self));
    };
    c->trialBalanceGroups.subscribe(table, rebuild);
    c->isExpandedView.subscribe(table, rebuild);
    // This first fill is made by hand, so the table has its titles and total before any group
    // arrives.
    rebuild();
    return view;
}

}  // namespace

// The panel is built inside a callback, so the controller is tested again there and in each
// button's handler; if it has gone, the panel's column stays empty.
void openTrialBalanceFilter(TrialBalanceController* c) {
    QPointer<TrialBalanceController> self(c);
    openFilterSideDialogue([self]() -> QWidget* {
        return listFilterPanel(
            [self](QVBoxLayout* column) {
                if (!self) return;
                // The button and the chips below get the address of the controller's own list, not
                // a copy. What is chosen there stays in the controller when the panel closes, and
                // getData() reads it when it makes the next query.
                column->addWidget(new FormChildWithTitle(
                    QStringLiteral("Locations"), statements_kit::locationsButton(self, &self->selectedLocations)));
                column->addWidget(reportChipFlow(&self->selectedLocations, QStringLiteral("locationChips"), 5,
                                                 QStringLiteral("locationChip")));
                column->addWidget(dividerLine());
            },
            [self] {
                if (self) fire(self->getData());
            },
            [self] {
                if (self) self->resetHandler();
            });
    });
}

TrialBalanceView::TrialBalanceView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("TrialBalanceView"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    // The screen is an argument here, so it is fully built before the permission gate receives it.
    // The controller therefore has to be registered whatever the gate then decides to show.
    column->addWidget(new PermissionCheckerView(
        {QStringLiteral("View Trial Balance"), QStringLiteral("View All Reports")}, trialBalanceScreen(), true, this));
}

}  // namespace kemora::trial_balance
