/*
 * Builds the report page and its filter panel around one shared controller from the registry. The
 * large layout passes button taps to the controller and shows its movements through a row model,
 * while the panel writes the product and dates straight into the controller's fields and then asks
 * for the report. Data comes back only through the controller's observable values, so no widget
 * here handles an answer itself. Callbacks hold the controller by QPointer, because widgets and
 * panel do not own it.
 */
#include "app/modules/stock/product_stock_summary_detailed_report/views/product_stock_summary_detailed_report_view.h"

#include "app/helpers/theme_helper.h"
#include "app/modules/stock/product_stock_summary_detailed_report/bindings/product_stock_summary_detailed_report_binding.h"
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

namespace kemora::product_stock_summary_detailed_report {

namespace {

// Registering first makes this callable from any entry point: the binding adds a controller only
// when it is missing, so repeated calls find the same one.
ProductStockSummaryDetailedReportController* reportController() {
    ProductStockSummaryDetailedReportBinding::dependencies();
    return Registry::instance().find<ProductStockSummaryDetailedReportController>();
}

// Reads the columns and the loading flag from the controller while building, so the controller
// must already have been set up by its onInit.
QWidget* largeLayout() {
    ProductStockSummaryDetailedReportController* c = reportController();
    QPointer<ProductStockSummaryDetailedReportController> self(c);
    auto* view = new QWidget;
    view->setObjectName(QStringLiteral("ProductStockSummaryDetailedReportLargescreenView"));
    auto* column = new QVBoxLayout(view);
    column->setContentsMargins(ThemeHelper::getAppPadding(false));
    auto* bar = new QHBoxLayout;
    bar->addWidget(new CustomText(QStringLiteral("Stock Movement Report"), {.size = 16, .weight = 600}), 1);
    auto* refresh = new RefreshButton(
        [self] {
            if (self) fire(self->getReports());
        },
        false);
    refresh->setObjectName(QStringLiteral("refreshButton"));
    bar->addWidget(refresh);
    auto* filter = new IconButtonV2({.bgColor = withOpacity(ThemeHelper::primaryColor(), 0.12),
                                     .onTap =
                                         [self] {
                                             if (self) self->openFilterMenuHandler();
                                         },
                                     .title = QStringLiteral("Filter"),
                                     .icon = IconKind::filter,
                                     .gap = 4});
    filter->setObjectName(QStringLiteral("filterButton"));
    bar->addWidget(filter);
    column->addLayout(bar);
    // The report's own loading flag drives the grid's loading mark.
    c->grid.tableLoading = c->isLoading();
    // The assignment above covers a layout built while a report is already loading; this
    // subscription follows the changes after that.
    c->isLoading.subscribe(view, [self] {
        if (self) self->grid.tableLoading = self->isLoading();
    });
    // The movements, shown through one model for the layout's life.
    const QList<GridColumn> columns = c->grid.tableColumns;
    // Each movement becomes a row through stockMovementRow, which gets the same copied columns
    // every time, so a column changed on the grid state later does not reach the rows built here.
    auto* rows = recordRows(columns, c->movements, &stockMovementRow, view);
    auto* list = new ListGrid(c->grid, {.variant = ListGridVariant::allRows,
                                        .grid = {.style = {.borderRadius = 10, .isScaleMode = true}},
                                        .rows = rows});
    list->setObjectName(QStringLiteral("StockMovementTable"));
    column->addWidget(list, 1);
    return view;
}

// Touches no controller, so a small window shows the notice without any report state.
QWidget* smallLayout() {
    auto* view = new QWidget;
    view->setObjectName(QStringLiteral("ProductStockSummaryDetailedReportSmallscreenView"));
    auto* column = new QVBoxLayout(view);
    column->setContentsMargins(ThemeHelper::getAppPadding(true));
    column->addWidget(new CustomText(QStringLiteral("Stock Movement Report"), {.size = 16, .weight = 600}));
    column->addWidget(new SwitchToDesktopModView(true), 1);
    return view;
}

}  // namespace

// Hands the panel three kinds of access to the controller: the fields it edits, the product choice
// and the load. Each step tests self again, since the panel is filled and its buttons are tapped
// later, when the controller may be gone.
void openStockMovementFilter(ProductStockSummaryDetailedReportController* c) {
    QPointer<ProductStockSummaryDetailedReportController> self(c);
    openFilterSideDialogue([self]() -> QWidget* {
        return listFilterPanel(
            [self](QVBoxLayout* column) {
                if (!self) return;
                fillProductDateFilter(
                    column, self->productController, self->productFocusNode,
                    [self](const ProductModel& p) {
                        // The text field holds only what is typed or shown; the request takes the
                        // product's id from selectedProduct, so a choice has to be stored here.
                        if (self) self->selectedProduct.set(p);
                    },
                    self->fromController, self->toController, self->dateLabel);
            },
            [self] {
                if (self) fire(self->getReports());
            },
            [] {});
    });
}

// The controller is registered before the responsive widget gets its builders, so it exists
// whichever layout is built first.
ProductStockSummaryDetailedReportView::ProductStockSummaryDetailedReportView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ProductStockSummaryDetailedReportView"));
    reportController();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(new ResponsiveWidget([] { return largeLayout(); }, {}, [] { return smallLayout(); }), 1);
}

}  // namespace kemora::product_stock_summary_detailed_report
