/*
 * Builds the report page, its two layouts and its filter panel around one registered controller.
 * The page places a permission gate over a switcher, and the switcher calls reportLayout for the
 * large or the small form, which sets the controller's columns and then builds the title bar and
 * the grid on them. Buttons and panel fields call back into the controller through guarded
 * pointers. Filter starts a new request, and the rows that come back reach the grid through the
 * controller's voucher list.
 */
#include "app/modules/purchases/expense_report/views/expense_report_view.h"

#include "app/helpers/theme_helper.h"
#include "app/modules/accounts/kit/controllers/account_groups_controller.h"
#include "app/modules/purchases/expense_report/bindings/expense_report_binding.h"
#include "app/modules/statements/kit/views/statement_period_filter.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/buttons.h"
#include "app/widgets/data_grid/grid_model.h"
#include "app/widgets/data_grid/grid_style.h"
#include "app/widgets/data_grid/list_grid.h"
#include "app/widgets/date_fields.h"
#include "app/widgets/dialogue.h"
#include "app/widgets/form_containers.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/permission_checker_view.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/scrolling_column.h"
#include "app/widgets/session_drop_downs.h"
#include "app/widgets/widget_style.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

namespace kemora::expense_report {

namespace {

const QColor kReportGreen = QColor::fromRgba(0xFF3BCF88);

// Registers before it looks up, so callers need not care whether the route's binding has already
// run.
ExpenseReportController* reportController() {
    ExpenseReportBinding::dependencies();
    return Registry::instance().find<ExpenseReportController>();
}

// The amount as it came, centred, in green.
void tintAmount(QList<GridColumn>& columns) {
    // Sets the painter on the columns in place, so it must run after the column list has been
    // chosen and before the grid is built from it.
    for (GridColumn& col : columns)
        if (col.key == u"amount")
            col.painter = [](QPainter& p, const QRect& cell, const QVariant& value, const GridRow& row) {
                // A voucher without a total leaves its cell blank instead of showing a zero.
                if (!value.isValid() || value.isNull()) return;
                // The painter is shared with other drawing code, so the font and pen set here are
                // undone by the restore below.
                p.save();
                p.setFont(getPlutoTableStyle().cellFont);
                p.setPen(kReportGreen);
                p.drawText(cell, Qt::AlignCenter, QString::number(cellNumber(value), 'g', 15));
                p.restore();
                Q_UNUSED(row);
            };
}

// The steps depend on their order: the columns are stored in the controller's grid state, then
// tinted, then copied for the rows and read by the grid. Building the other layout later
// overwrites the same grid state, while the vouchers are left alone.
QWidget* reportLayout(bool small) {
    ExpenseReportController* c = reportController();
    // The button callbacks hold this guarded pointer instead of the raw one, because the
    // controller can be gone while a button still exists.
    QPointer<ExpenseReportController> self(c);
    // Both column lists hold the same keys in the same order, so the rows serve either.
    if (small)
        c->grid.tableColumns = c->getTableHeadMobile();
    else
        c->getTableHead();
    tintAmount(c->grid.tableColumns);

    auto* view = new QWidget;
    view->setObjectName(small ? QStringLiteral("ExpenseReportMobileView") : QStringLiteral("ExpenseReportLargeView"));
    auto* column = new QVBoxLayout(view);
    column->setContentsMargins(small ? QMargins(8, 8, 8, 8) : ThemeHelper::getAppPadding(false));
    auto* bar = new QHBoxLayout;
    // The stretch of 1 gives the title the spare width and pushes the buttons to the far end.
    bar->addWidget(new CustomText(QStringLiteral("Expense Report"), {.size = 16, .weight = 600}), 1);
    auto* filter = new IconButtonV2({.bgColor = withOpacity(ThemeHelper::primaryColor(), 0.12),
                                     .onTap =
                                         [self] {
                                             if (self) self->openFilterMenuHandler();
                                         },
                                     .title = small ? QString() : QStringLiteral("Filter"),
                                     .icon = IconKind::filter,
                                     .gap = 4});
    filter->setObjectName(QStringLiteral("filterButton"));
    bar->addWidget(filter);
    // The narrow bar has room for one export button, which opens a sheet with both choices; the
    // wide bar shows the two buttons directly.
    if (small) {
        auto* exports = new IconButtonV2({.bgColor = withOpacity(ThemeHelper::primaryColor(), 0.12),
                                          .onTap =
                                              [self] {
                                                  // The sheet gets its own copy of the guarded
                                                  // pointer, and each tile tests it again when tapped,
                                                  // since the controller may go away while the sheet
                                                  // is open.
                                                  customBottomSheetMobile([self] {
                                                      auto* pdf = new MobileBottomSheetOptionTile(
                                                          QStringLiteral("Export to PDF"), IconKind::pdf, [self] {
                                                              // The export is a coroutine and a tap handler cannot
                                                              // await it, so fire starts it and the handler
                                                              // returns.
                                                              if (self) fire(self->exportToPdf());
                                                          });
                                                      pdf->setObjectName(QStringLiteral("sheetEntry"));
                                                      auto* excel = new MobileBottomSheetOptionTile(
                                                          QStringLiteral("Export to Excel"), IconKind::excel, [self] {
                                                              if (self) fire(self->exportToCsv());
                                                          });
                                                      excel->setObjectName(QStringLiteral("sheetEntry"));
                                                      return QList<QWidget*>{pdf, dividerLine(), excel};
                                                  });
                                              },
                                          .icon = IconKind::download});
        exports->setObjectName(QStringLiteral("exportButton"));
        bar->addWidget(exports);
    } else {
        auto* pdf = new PdfButton([self] {
            if (self) fire(self->exportToPdf());
        });
        pdf->setObjectName(QStringLiteral("pdfButton"));
        auto* excel = new ExcelButton([self] {
            if (self) fire(self->exportToCsv());
        });
        excel->setObjectName(QStringLiteral("excelButton"));
        bar->addWidget(pdf);
        bar->addWidget(excel);
    }
    column->addLayout(bar);
    // The fetched vouchers, shown through one model for the layout's life (S.No runs on across pages).
    const QList<GridColumn> columns = c->grid.tableColumns;
    // expenseReportRow is passed as the row builder, together with the columns whose keys it
    // fills.
    auto* rows = recordRows(columns, c->expenses, &expenseReportRow, view);
    // Paging is local because the whole range is already held by the controller. Scale mode goes
    // with the large layout, whose set widths are percentages; the small layout relies on least
    // widths in pixels.
    auto* list = new ListGrid(c->grid, {.variant = ListGridVariant::localPaging,
                                        .grid = {.style = {.borderRadius = 10, .isScaleMode = !small}},
                                        .rows = rows});
    list->setObjectName(QStringLiteral("ExpenseTable"));
    column->addWidget(list, 1);
    return view;
}

}  // namespace

// The panel's content is built by a callback that tests the controller again. If it has gone by
// then, the panel still opens, but without its fields.
void openExpenseReportFilter(ExpenseReportController* c) {
    QPointer<ExpenseReportController> self(c);
    openFilterSideDialogue([self]() -> QWidget* {
        const ScrollingColumn pane = scrollingColumn();
        auto* scroll = pane.scroll;
        auto* column = pane.column;
        column->setContentsMargins(0, 10, 6, 0);
        column->setSpacing(10);
        if (self) {
            QList<AccountGroupModel> groups;
            // The account groups controller belongs to another module and may not be registered;
            // the drop-down then gets an empty list.
            if (auto* g = Registry::instance().findIfRegistered<AccountGroupsController>())
                groups = g->accountGroups.value();
            std::optional<AccountGroupModel> chosen;
            // A group without an id counts as no choice, so the drop-down starts with nothing
            // selected.
            if (self->group().id) chosen = self->group();
            auto* group =
                AccountGroupDropdown(QString(), groups, chosen, [self](const AccountGroupModel& g, FocusNode*) {
                    // The choice is stored at once, before Filter is pressed. getReports sends
                    // just the two dates, so changing the group does not change the rows.
                    if (self) self->group.set(g);
                });
            group->setObjectName(QStringLiteral("filterGroup"));
            column->addWidget(new FormChildWithTitle(QStringLiteral("Group"), group));
            column->addWidget(dividerLine());
            statements_kit::addStatementPeriod(column, self.data(),
                                               statements_kit::statementDateCaption(self.data(), {.size = 15}),
                                               QStringLiteral("filterDate"));
        }
        // Takes up the height left over, which keeps the fields at the top of the panel.
        column->addStretch(1);
        // The first callback requests the range now in the date fields. The second clears the
        // dates and the group, and the rows on screen stay until the next request succeeds.
        return closingFilterPanel(
            scroll,
            [self] {
                if (self) fire(self->getReports());
            },
            [self] {
                if (self) self->resetHandler();
            });
    });
}

ExpenseReportView::ExpenseReportView(QWidget* parent, bool topLevel) : QWidget(parent) {
    setObjectName(QStringLiteral("ExpenseReportView"));
    // Creates the controller with the page, before either layout callback needs it, so its dates
    // are already set when a layout is built.
    reportController();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    auto* switcher = new ResponsiveWidget([] { return reportLayout(false); }, {}, [] { return reportLayout(true); });
    column->addWidget(new PermissionCheckerView({QStringLiteral("View All Reports"), QStringLiteral("View DSR/DSEP")},
                                                switcher, topLevel, this));
}

}  // namespace kemora::expense_report
