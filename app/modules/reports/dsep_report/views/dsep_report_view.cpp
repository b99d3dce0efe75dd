/*
 * Builds the DSEP report page in a large and a small layout, together with its filter panel. Both
 * layouts come from dsepLayout, which looks up the registered controller, lays out the bar once
 * and rebuilds the body below it whenever isLoading changes. The body reads the controller's
 * primaryLines, reportData and grid columns, so those must be set before the flag drops. The
 * refresh button and the panel's buttons go back through getReports, which closes the loop.
 * Callbacks hold the controller through QPointer, since they may run after it is gone.
 */
#include "app/modules/reports/dsep_report/views/dsep_report_view.h"

#include "app/helpers/theme_helper.h"
#include "app/modules/reports/dsep_report/bindings/dsep_report_binding.h"
#include "app/modules/reports/dsep_report/controllers/dsep_report_controller.h"
#include "app/modules/reports/kit/widgets/report_boxes.h"
#include "app/modules/reports/kit/widgets/report_filter_rows.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/buttons.h"
#include "app/widgets/data_grid/grid_model.h"
#include "app/widgets/data_grid/list_grid.h"
#include "app/widgets/date_fields.h"
#include "app/widgets/dialogue.h"
#include "app/widgets/form_containers.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/permission_checker_view.h"
#include "app/widgets/placeholders.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/scrolling_column.h"
#include "app/widgets/widget_style.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

namespace kemora::dsep_report {

namespace dsep_view {

using dsep_report_data_model::dsepAmountText;

// Makes one label for the accounts table, either a centred semi-bold header or a left-aligned
// value. Word wrap lets long account names grow downwards instead of widening the column.
QLabel* cell(const QString& text, bool header) {
    auto* l = new QLabel(text);
    l->setFont(appFont(13, header ? 600 : 400));
    l->setAlignment(header ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
    l->setContentsMargins(10, 10, 10, 10);
    l->setWordWrap(true);
    return l;
}

// The "Payment Accounts" table: a header on the table-header colour, then one row an account.
QWidget* accountsTable(const DsepReportController* c) {
    auto* table = new QFrame;
    table->setObjectName(QStringLiteral("paymentAccountsTable"));
    const QString line =
        getThemeStatus() ? QStringLiteral("rgba(31, 29, 44, 40)") : QStringLiteral("rgba(255, 255, 255, 40)");
    // The selector is tied to the object name set above, so only labels inside this table get the
    // borders; renaming the table means changing both. The single arg call fills both uses of %1.
    table->setStyleSheet(
        QStringLiteral("#paymentAccountsTable QLabel { border-right: 1px solid %1; border-bottom: 1px solid %1; }")
            .arg(line));
    auto* grid = new QGridLayout(table);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    const QStringList headers{QStringLiteral("Name"),
                              QStringLiteral("Opening Balance"),
                              QStringLiteral("Total Debit Value"),
                              QStringLiteral("Total Credit Value"),
                              QStringLiteral("Difference"),
                              QStringLiteral("Closing Balance")};
    // One stretch per header, in the same order, read by the same index: a header added above
    // needs an entry here too. The shares add up to 12, so "Name" takes about a quarter of the
    // width.
    const QList<int> flex{3, 2, 2, 2, 2, 1};
    for (int i = 0; i < headers.size(); ++i) {
        QLabel* h = cell(headers.at(i), true);
        h->setAutoFillBackground(true);
        QPalette p = h->palette();
        p.setColor(QPalette::Window, ThemeHelper::getTableHeaderColor());
        h->setPalette(p);
        grid->addWidget(h, 0, i);
        grid->setColumnStretch(i, flex.at(i));
    }
    // Row 0 holds the headers, so accounts start at row 1.
    int r = 1;
    for (const dsep_report_data_model::PaymentAccount& a : c->reportData.value().paymentAccounts) {
        const QStringList cells{
            a.name.value_or(QString()),    dsepAmountText(a.openingBalance),        dsepAmountText(a.totalDebit),
            dsepAmountText(a.totalCredit), DsepReportController::differenceText(a), dsepAmountText(a.closingBalance)};
        for (int i = 0; i < cells.size(); ++i) {
            QLabel* l = cell(cells.at(i), false);
            // Index 4 is the "Difference" column; it has to follow any change in the order of the
            // cells.
            if (i == 4) l->setObjectName(QStringLiteral("differenceCell"));
            grid->addWidget(l, r, i);
        }
        ++r;
    }
    return table;
}

QWidget* dsepLayout(bool small) {
    // Registers the controller if there is none yet, so the lookup on the next line has something
    // to find whichever way the page was opened.
    DsepReportBinding::dependencies();
    DsepReportController* c = Registry::instance().find<DsepReportController>();
    QPointer<DsepReportController> self(c);
    auto* view = new QWidget;
    view->setObjectName(small ? QStringLiteral("DsepReportMobileView") : QStringLiteral("DsepReportLargeView"));
    auto* outer = new QVBoxLayout(view);
    outer->setContentsMargins(ThemeHelper::getAppPadding(small));
    auto* bar = new QHBoxLayout;
    bar->addWidget(new CustomText(QStringLiteral("DSEP Report"), {.size = 16, .weight = 600}), 1);
    // The button may be pressed after the controller has been destroyed; the guarded pointer then
    // makes this do nothing.
    const auto reload = [self] {
        if (self) fire(self->getReports());
    };
    const auto filter = [self] {
        if (self) self->openFilterMenuHandler();
    };
    // The two button classes are different types, so both are cast to QWidget* to give the
    // conditional one common type.
    QWidget* refreshButton = small ? static_cast<QWidget*>(new RefreshButtonMobile(reload))
                                   : static_cast<QWidget*>(new RefreshButton(reload, false));
    refreshButton->setObjectName(QStringLiteral("refreshButton"));
    QWidget* filterButton =
        small ? static_cast<QWidget*>(new FilterButtonMobile(filter))
              : static_cast<QWidget*>(new IconButtonV2({.bgColor = withOpacity(ThemeHelper::primaryColor(), 0.12),
                                                        .onTap = filter,
                                                        .title = QStringLiteral("Filter"),
                                                        .icon = IconKind::filter,
                                                        .gap = 4}));
    filterButton->setObjectName(QStringLiteral("filterButton"));
    bar->addWidget(refreshButton);
    bar->addWidget(filterButton);
    outer->addLayout(bar);
    QVBoxLayout* hostLayout = reports_kit::addReportBodyHost(outer);
    // The body is built anew when a load ends, so the grid always shows the fresh rows.
    const auto rebuild = [self, hostLayout] {
        if (!self) return;
        // Gets the loading flag and clears the way for a new body; when it returns true the tables
        // are not built in this pass.
        if (reports_kit::restartReportBody(hostLayout, self->isLoading.value(), QStringLiteral("dsepLoading"))) return;
        const ScrollingColumn pane = scrollingColumn({.horizontalBar = Qt::ScrollBarAlwaysOff});
        auto* scroll = pane.scroll;
        auto* body = pane.body;
        auto* column = pane.column;
        column->setContentsMargins(0, 0, 0, 0);
        // Copied by value, because the row maker below keeps the columns for later calls and must
        // not depend on the controller still being there.
        const QList<GridColumn> columns = self->grid.tableColumns;
        auto* rows = new RecordTableModel<dsep_report_data_model::PrimaryTable>(
            columns,
            [columns](const dsep_report_data_model::PrimaryTable& line) { return dsepPrimaryRow(columns, line); },
            body);
        // Connects the model to the controller's list, which the load has already filled by the
        // time isLoading drops.
        rows->bind(self->primaryLines);
        // Every line the server sent, on one card: no pages.
        auto* grid = new ListGrid(self->grid, {.variant = ListGridVariant::allRows,
                                               .grid = {.style = {.borderRadius = 10, .isScaleMode = true}},
                                               .rows = rows});
        grid->setObjectName(QStringLiteral("PrimaryTableWidget"));
        // 100 for the header and 50 a row.
        grid->setFixedHeight(100 + 50 * int(self->primaryLines.size()));
        column->addWidget(grid);
        column->addSpacing(20);
        auto* accounts = new ContainerWrapper(accountsTable(self),
                                              {.title = QStringLiteral("Payment Accounts"), .titleInside = true});
        accounts->setObjectName(QStringLiteral("paymentAccounts"));
        column->addWidget(accounts);
        column->addSpacing(70);
        column->addStretch(1);
        hostLayout->addWidget(scroll, 1);
    };
    // The controller may have started loading, or even finished, before this layout exists. The
    // direct call therefore draws the present state, and the subscription covers later changes;
    // without the call the body would stay empty until the next change.
    c->isLoading.subscribe(view, rebuild);
    rebuild();
    return view;
}

}  // namespace dsep_view

// Opens the side panel with the period rows. The panel's content is made in a callback, so the
// controller is held by a guarded pointer and checked again there and in both button handlers.
void openDsepFilter(DsepReportController* c) {
    QPointer<DsepReportController> self(c);
    openFilterSideDialogue([self]() -> QWidget* {
        auto* body = new QWidget;
        auto* column = new QVBoxLayout(body);
        column->addSpacing(10);
        if (self) {
            // The rows get the controller's own date fields, so there is no separate copy to write
            // back when the filter is applied.
            reports_kit::addPeriodRows(column, self, &self->fromDateController, &self->toDateController,
                                       {.title = {.size = 15}, .gap = 5});
        }
        column->addStretch(1);
        return new FilterSideDialogueWrapper(
            body,
            [self] {
                // The panel is closed first, and this happens even if the controller has gone;
                // only the reload depends on it.
                navigatorBack();
                if (self) fire(self->getReports());
            },
            [self] {
                navigatorBack();
                if (!self) return;
                self->fromDateController.clear();
                self->toDateController.clear();
                fire(self->getReports());
            });
    });
}

DsepReportView::DsepReportView(QWidget* parent) : QWidget(parent) {
    using namespace dsep_view;
    setObjectName(QStringLiteral("DsepReportView"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    // The first builder makes the large layout and the last one the small layout. Both look up the
    // controller in the registry instead of making their own, so a change of layout can show the
    // report already loaded.
    auto* switcher = new ResponsiveWidget([] { return dsep_view::dsepLayout(false); }, {},
                                          [] { return dsep_view::dsepLayout(true); });
    column->addWidget(new PermissionCheckerView({QStringLiteral("View All Reports"), QStringLiteral("View DSR/DSEP")},
                                                switcher, true, this));
}

}  // namespace kemora::dsep_report
