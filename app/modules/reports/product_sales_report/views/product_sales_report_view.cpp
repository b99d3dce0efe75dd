/*
 * Builds the product sales page as a permission gate around a responsive switch that makes the
 * large or the small report on demand. Both layouts take the same registered controller and hand
 * over allProductTable as the builder of the line table. The table draws the controller's page
 * lines through a row model, and its pager sends the chosen page and limit back to getData.
 */
#include "app/modules/reports/product_sales_report/views/product_sales_report_view.h"

#include "app/modules/reports/kit/views/product_wise_views.h"
#include "app/modules/reports/product_sales_report/bindings/product_sales_report_binding.h"
#include "app/widgets/data_grid/grid_model.h"
#include "app/widgets/data_grid/list_grid.h"
#include "app/widgets/data_grid/pagination.h"
#include "app/widgets/permission_checker_view.h"
#include "app/widgets/responsive_widget.h"

namespace kemora::product_sales_report {

namespace {

// Runs the binding first, so that find has a registration to resolve whichever way the view came
// to be built.
ProductSalesReportController* reportController() {
    ProductSalesReportBinding::dependencies();
    return Registry::instance().find<ProductSalesReportController>();
}

// The lines of the page shown; a tap opens the line's sale. The pager under it pages the rows held.
QWidget* allProductTable(ProductSalesReportController* c) {
    // The lambdas below may run after the controller is destroyed; a QPointer turns null then, and
    // each of them checks it.
    QPointer<ProductSalesReportController> self(c);
    auto* box = new QWidget;
    box->setObjectName(QStringLiteral("AllProductTable"));
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    // Comes before the columns are copied, so the row model and the grid work from the same
    // prepared list.
    reports_kit::paintProductLineTotals(c->grid.tableColumns, false);
    // The page's lines through one model; each row numbered by its line's place among all.
    const QList<GridColumn> columns = c->grid.tableColumns;
    auto* rows = recordRows(
        columns, c->pageLines,
        [self](const QList<GridColumn>& cols, const ProductLineRecord& r, qsizetype i) {
            // Here i counts within the page and pageFirst is the offset of the page: with
            // pageFirst 50, the row at i = 3 is built with index 53.
            return productLineRow(cols, r, (self ? self->pageFirst : 0) + i);
        },
        box);
    auto* list = new ListGrid(c->grid, {.variant = ListGridVariant::allRows,
                                        .grid = {.style = {.borderRadius = 0, .isScaleMode = true},
                                                 .onRowTap =
                                                     [self](const GridRow& r) {
                                                         if (self) self->openSale(r);
                                                     }},
                                        .rows = rows});
    list->setObjectName(QStringLiteral("productLines"));
    column->addWidget(list, 1);
    column->addWidget(pagerSlot(
        [self]() -> QWidget* {
            // The slot needs a widget in every case, so an empty one stands in once the controller
            // is gone.
            if (!self) return new QWidget;
            // These figures are read once, when the pager is made. The slot is given the same six
            // sources at the end of the call, so a figure added here belongs in that list too.
            auto* pager = new PaginationWidgetV2({.from = self->pageFrom(),
                                                  .to = self->pageTo(),
                                                  .totalDocs = self->totalDocs(),
                                                  .pageNo = self->pageNo(),
                                                  .limit = QString::number(self->limit()),
                                                  .totalPages = self->totalPages()},
                                                 [self](int page, int limit) {
                                                     if (self) self->getData(page, limit);
                                                 });
            pager->setObjectName(QStringLiteral("salesPager"));
            return pager;
        },
        {&c->pageFrom, &c->pageTo, &c->totalDocs, &c->pageNo, &c->limit, &c->totalPages}, box));
    column->addSpacing(5);
    return box;
}

QWidget* reportPage(bool small) {
    return reports_kit::reportLayout<ProductSalesReportController>(
        reportController(), small, QStringLiteral("Product Sales Report"),
        small ? QStringLiteral("ProductSaleReportMobileView") : QStringLiteral("ProductSaleReportLargeView"),
        allProductTable);
}

}  // namespace

// topLevel goes straight to the permission gate: the page above the shell passes true, the shell's
// own page leaves it false.
ProductSalesReportView::ProductSalesReportView(QWidget* parent, bool topLevel) : QWidget(parent) {
    setObjectName(QStringLiteral("ProductSalesReportView"));
    // The result is ignored; the call makes sure the controller is registered before the builders
    // below ask for it.
    reportController();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    auto* switcher = new ResponsiveWidget([] { return reportPage(false); }, {}, [] { return reportPage(true); });
    column->addWidget(new PermissionCheckerView(
        {QStringLiteral("View All Reports"), QStringLiteral("View Product Wise Report")}, switcher, topLevel, this));
}

}  // namespace kemora::product_sales_report
