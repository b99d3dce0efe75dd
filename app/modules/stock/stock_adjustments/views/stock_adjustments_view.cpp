/*
 * Shows the voucher list as a bar, a grid and a pager, all working on the one controller from the
 * registry. The grid draws its rows from the controller's vouchers through a row model, and taps
 * in the action cell go back to the controller with the row's id. The order in the large view
 * matters: the action painter goes into the columns before they are copied for the rows and before
 * the grid is made.
 */
#include "app/modules/stock/stock_adjustments/views/stock_adjustments_view.h"

#include "app/helpers/export/export_helper.h"
#include "app/helpers/theme_helper.h"
#include "app/modules/stock/kit/widgets/stock_form_parts.h"
#include "app/modules/stock/kit/widgets/stock_list_parts.h"
#include "app/modules/stock/stock_adjustments/bindings/stock_adjustments_binding.h"
#include "app/platform/ui/screen_routes.h"
#include "app/session/session_state.h"
#include "app/widgets/back_control.h"
#include "app/widgets/buttons.h"
#include "app/widgets/data_grid/data_grid.h"
#include "app/widgets/data_grid/grid_model.h"
#include "app/widgets/data_grid/grid_style.h"
#include "app/widgets/data_grid/list_grid.h"
#include "app/widgets/data_grid/pagination.h"
#include "app/widgets/export/pdf_export_view.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/permission_checker_view.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/widget_style.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QPointer>
#include <QTableView>
#include <QVBoxLayout>

namespace kemora::stock_adjustments {

namespace {

// Also the title of the exported files, because the shared bar falls back to its own title when no
// export title is given.
const QString kAdjustmentsTitle = QStringLiteral("Physical Stock Vouchers");

StockAdjustmentsController* adjustmentsList() {
    StockAdjustmentsBinding::dependencies();
    return Registry::instance().find<StockAdjustmentsController>();
}

// Passes the delete colour as the edit colour too, so both rounds of this list are orange.
void paintAdjustmentActions(QPainter& p, const QRect& cell, const QVariant&, const GridRow& row) {
    stock_kit::paintEditDeleteRounds(p, cell, row, stock_kit::deleteRoundColor());
}

QWidget* adjustmentsLargeView() {
    StockAdjustmentsController* c = adjustmentsList();
    QPointer<StockAdjustmentsController> self(c);
    auto* view = new QWidget;
    view->setObjectName(QStringLiteral("StockAdjustmentsLargescreenView"));
    QVBoxLayout* column = stock_kit::voucherListColumn(view, kAdjustmentsTitle, c);
    column->addSpacing(10);
    // The painter is written into the controller's own columns, not a copy, since the grid is
    // built from c->grid.
    for (GridColumn& col : c->grid.tableColumns)
        if (col.key == u"action") col.painter = paintAdjustmentActions;
    // The records, shown through one model for the view's life; each row numbered by its place.
    const QList<GridColumn> columns = c->grid.tableColumns;
    // The index counts from 0 within the loaded vouchers, so the first row is numbered 1.
    auto* rows = recordRows(
        columns, c->vouchers,
        [](const QList<GridColumn>& cols, const PhysicalStockVoucher& r, qsizetype i) {
            return stockAdjustmentRow(cols, r, int(i) + 1);
        },
        view);
    auto* list =
        new ListGrid(c->grid, {.variant = ListGridVariant::allRows, .grid = {.filterRow = true}, .rows = rows});
    list->setObjectName(QStringLiteral("stockAdjustmentsGrid"));
    // A tap in the action cell runs the round under it.
    stock_kit::watchEditDeleteRounds(
        list, c, &c->grid, [self](const QString& id) { self->openForm(id); },
        [self](const QString& id) { self->deleteHandler(id); });
    column->addWidget(list, 1);
    column->addSpacing(20);
    column->addWidget(listPagerSlot(c, QStringLiteral("stockAdjustmentsPager"), nullptr));
    return view;
}

}  // namespace

// Asking for the controller here registers it before either layout is built; the large view then
// finds the same one.
StockAdjustmentsView::StockAdjustmentsView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("StockAdjustmentsView"));
    adjustmentsList();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(new ResponsiveWidget(
        [] { return adjustmentsLargeView(); }, {},
        [] { return stock_kit::desktopNotice(QStringLiteral("StockAdjustmentsSmallView")); }, this));
}

}  // namespace kemora::stock_adjustments
