/*
 * Builds the page from the shared report parts. The constructor gives a permission view a switcher
 * whose two builders call reportPage for the large or the small layout, and reportPage hands
 * allProductTable on as the builder of the full table. Both layouts look up the same registered
 * controller, so the lines and filters live outside the widgets.
 */
#include "app/modules/reports/product_purchase_report/views/product_purchase_report_view.h"

#include "app/modules/reports/kit/views/product_wise_views.h"
#include "app/modules/reports/product_purchase_report/bindings/product_purchase_report_binding.h"
#include "app/widgets/data_grid/grid_model.h"
#include "app/widgets/data_grid/list_grid.h"
#include "app/widgets/permission_checker_view.h"
#include "app/widgets/responsive_widget.h"

namespace kemora::product_purchase_report {

namespace {

ProductPurchaseReportController* reportController() {
    // Registering comes before the lookup in every call, so no caller depends on another having
    // run first.
    ProductPurchaseReportBinding::dependencies();
    return Registry::instance().find<ProductPurchaseReportController>();
}

// Every line, paged by the grid ("Show:" chooses the page size); read-only.
QWidget* allProductTable(ProductPurchaseReportController* c) {
    // This works on the controller's own columns and has to run before they are copied below, or
    // the rows would be built from columns without the totals.
    reports_kit::paintProductLineTotals(c->grid.tableColumns, true);
    const QList<GridColumn> columns = c->grid.tableColumns;
    auto* rows = recordRows(columns, c->categorisedLines, &productLineRow);
    auto* list = new ListGrid(c->grid, {.variant = ListGridVariant::localPaging,
                                        .grid = {.style = {.borderRadius = 0, .isScaleMode = true}},
                                        .rows = rows});
    rows->setParent(list);  // as long as the list frame
    list->setObjectName(QStringLiteral("AllProductTable"));
    return list;
}

QWidget* reportPage(bool small) {
    return reports_kit::reportLayout<ProductPurchaseReportController>(
        reportController(), small, QStringLiteral("Product Purchase Report"),
        small ? QStringLiteral("ProductPurchaseReportMobileView") : QStringLiteral("ProductPurchaseReportLargeView"),
        allProductTable);
}

}  // namespace

ProductPurchaseReportView::ProductPurchaseReportView(QWidget* parent, bool topLevel) : QWidget(parent) {
    setObjectName(QStringLiteral("ProductPurchaseReportView"));
    // The returned pointer is dropped on purpose: the call only makes sure the controller is
    // registered before any layout is built.
    reportController();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    auto* switcher = new ResponsiveWidget([] { return reportPage(false); }, {}, [] { return reportPage(true); });
    column->addWidget(new PermissionCheckerView(
        {QStringLiteral("View All Reports"), QStringLiteral("View Product Wise Report")}, switcher, topLevel, this));
}

}  // namespace kemora::product_purchase_report
