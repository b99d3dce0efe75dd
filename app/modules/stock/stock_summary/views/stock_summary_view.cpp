/*
 * Builds the stock summary page and its filter panel over one shared StockSummaryController. The
 * view makes sure the controller is registered, then puts the permission check around a switcher
 * that builds the large or the small layout. A layout first sets its columns on the controller,
 * then ties the bar's buttons and the grid to it. Filter choices go into the controller's own
 * fields, and the panel's apply action starts the request that reads them.
 */
#include "app/modules/stock/stock_summary/views/stock_summary_view.h"

#include "app/helpers/theme_helper.h"
#include "app/modules/stock/stock_summary/bindings/stock_summary_binding.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/buttons.h"
#include "app/widgets/data_grid/grid_model.h"
#include "app/widgets/data_grid/list_grid.h"
#include "app/widgets/dialogue.h"
#include "app/widgets/form_containers.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/permission_checker_view.h"
#include "app/widgets/report_filter_parts.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/widget_style.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QVBoxLayout>

namespace kemora::stock_summary {

namespace {

// Registers before it looks up, so the find has a controller to return whichever caller comes
// first. The binding is asked again on later calls, from the view's constructor and from both
// layouts.
StockSummaryController* reportController() {
    StockSummaryBinding::dependencies();
    return Registry::instance().find<StockSummaryController>();
}

QWidget* reportLayout(bool small) {
    StockSummaryController* c = reportController();
    // The button callbacks can outlive the controller, so they hold this guarded pointer and do
    // nothing once it is gone.
    QPointer<StockSummaryController> self(c);
    // Must run before grid.tableColumns is read below. Both layouts share the controller, so
    // without this call the row model and the grid would be built on the columns of the layout
    // shown before.
    c->useColumns(small);
    auto* view = new QWidget;
    view->setObjectName(small ? QStringLiteral("StockSummaryMobileView") : QStringLiteral("StockSummaryLargeView"));
    auto* column = new QVBoxLayout(view);
    column->setContentsMargins(small ? QMargins(8, 8, 8, 8) : ThemeHelper::getAppPadding(false));
    auto* bar = new QHBoxLayout;
    bar->addWidget(new CustomText(QStringLiteral("Stock Summary"), {.size = 16, .weight = 600}), 1);
    const auto toPdf = [self] {
        if (self) fire(self->exportToPdf());
    };
    const auto toExcel = [self] {
        if (self) fire(self->exportToCsv());
    };
    const auto filterPanel = [self] {
        if (self) self->openFilterMenuHandler();
    };
    if (small) {
        auto* refresh = new RefreshButtonMobile([self] {
            if (self) fire(self->getReports());
        });
        refresh->setObjectName(QStringLiteral("refreshButton"));
        bar->addWidget(refresh);
    }
    addReportBarButtons(bar, small, filterPanel, toPdf, toExcel);
    column->addLayout(bar);
    column->addSpacing(5);
    // The summaries under this layout's columns, through one model for the layout's life.
    const QList<GridColumn> columns = c->grid.tableColumns;
    auto* rows = recordRows(columns, c->stockSummaries, &stockSummaryRow, view);
    auto* list = new ListGrid(c->grid, {.variant = ListGridVariant::localPaging,
                                        .grid = {.style = {.borderRadius = 10, .isScaleMode = false}},
                                        .rows = rows});
    list->setObjectName(QStringLiteral("StockSummaryTable"));
    column->addWidget(list, 1);
    return view;
}

}  // namespace

void openStockSummaryFilter(StockSummaryController* c) {
    QPointer<StockSummaryController> self(c);
    // The panel is built by a callback, so the controller is checked again when the callback runs;
    // if it has gone, the panel gets no fields.
    openFilterSideDialogue([self]() -> QWidget* {
        return listFilterPanel(
            [self](QVBoxLayout* column) {
                if (!self) return;
                fillProductDateFilter(
                    column, self->productSearchController, self->productSearchFocus,
                    [self](const ProductModel& p) {
                        // Picking a product is only remembered here; the rows change after the
                        // apply callback below calls getReports.
                        if (self) self->selectedProduct.set(p);
                    },
                    self->fromDateController, self->toDateController, self->dateLabel);
            },
            [self] {
                if (self) fire(self->getReports());
            },
            [self] {
                if (self) self->resetHandler();
            });
    });
}

StockSummaryView::StockSummaryView(QWidget* parent, bool topLevel) : QWidget(parent) {
    setObjectName(QStringLiteral("StockSummaryView"));
    reportController();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    auto* switcher = new ResponsiveWidget([] { return reportLayout(false); }, {}, [] { return reportLayout(true); });
    column->addWidget(new PermissionCheckerView(
        {QStringLiteral("View All Reports"), QStringLiteral("View Stock Summary")}, switcher, topLevel, this));
}

}  // namespace kemora::stock_summary
