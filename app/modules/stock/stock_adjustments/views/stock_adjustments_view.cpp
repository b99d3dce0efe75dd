#include "app/modules/stock/stock_adjustments/views/stock_adjustments_view.h"

#include "app/helpers/export/export_helper.h"
#include "app/helpers/theme_helper.h"
#include "app/modules/sales/sales/views/sales_view.h"
#include "app/modules/stock/stock_adjustments/bindings/stock_adjustments_binding.h"
#include "app/platform/ui/screen_routes.h"
#include "app/session/session_state.h"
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

const QColor kAdjustmentOrange = QColor::fromRgba(0xFFF5A623);
constexpr int kAdjustmentRound = 28;
const QString kAdjustmentsTitle = QStringLiteral("Physical Stock Vouchers");

StockAdjustmentsController* adjustmentsList() {
    StockAdjustmentsBinding::dependencies();
    return Registry::instance().find<StockAdjustmentsController>();
}

QRect adjustmentButton(const QRect& cell, bool edit) {
    const int gap = 12;
    const int left = cell.center().x() - kAdjustmentRound - gap / 2;
    return QRect(edit ? left : left + kAdjustmentRound + gap, cell.center().y() - kAdjustmentRound / 2, kAdjustmentRound, kAdjustmentRound);
}

void paintAdjustmentActions(QPainter& p, const QRect& cell, const QVariant&, const GridRow& row) {
    if (row.id.isEmpty()) return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    for (bool edit : {true, false}) {
        const QRect r = adjustmentButton(cell, edit);
        p.setPen(Qt::NoPen);
        p.setBrush(kAdjustmentOrange);
        p.drawEllipse(r);
        p.drawPixmap(r.adjusted(6, 6, -6, -6),
                     iconPixmap(edit ? IconKind::edit : IconKind::remove, Qt::white, kAdjustmentRound - 12, p.device()->devicePixelRatioF()));
    }
    p.restore();
}

// A tap in the action cell runs the button under it.
class AdjustmentActionTap : public QObject {
public:
    AdjustmentActionTap(ListGrid* list, StockAdjustmentsController* c) : QObject(list), m_c(c) {
        connect(list, &ListGrid::gridBuilt, this, [this](DataGrid* g) { attach(g); });
        attach(list->grid());
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::MouseButtonRelease || !m_grid || !m_c) return false;
        const std::optional<GridCellTap> tap = cellTapIn(watched, event, m_c->grid.tableColumns, QLatin1String("action"));
        if (!tap) return false;
        const QString id = m_grid->shown()->shownRow(tap->index.row()).id;
        const QRect cell = tap->view->visualRect(tap->index);
        if (adjustmentButton(cell, true).contains(tap->pos)) m_c->openForm(id);
        else if (adjustmentButton(cell, false).contains(tap->pos)) m_c->deleteHandler(id);
        return true;
    }

private:
    void attach(DataGrid* g) {
        m_grid = g;
        if (g) g->watchCellTaps(this);
    }
    QPointer<StockAdjustmentsController> m_c;
    QPointer<DataGrid> m_grid;
};

QWidget* adjustmentsLargeView() {
    StockAdjustmentsController* c = adjustmentsList();
    QPointer<StockAdjustmentsController> self(c);
    auto* view = new QWidget;
    view->setObjectName(QStringLiteral("StockAdjustmentsLargescreenView"));
    auto* column = new QVBoxLayout(view);
    column->setContentsMargins(16, 12, 16, 12);
    column->setSpacing(10);
    auto* bar = new QHBoxLayout;
    bar->addWidget(sales::backControl());
    auto* title = new CustomText(kAdjustmentsTitle, {.size = 16, .weight = 500});
    title->setObjectName(QStringLiteral("listTitle"));
    bar->addWidget(title);
    bar->addStretch(1);
    auto* refresh = new RefreshButton([self] { if (self) fire(self->getData(0, 25)); }, false);
    refresh->setObjectName(QStringLiteral("refreshButton"));
    bar->addWidget(refresh);
    auto* pdf = new PdfButton([self] { if (self) fire(plutoToPdf(kAdjustmentsTitle, self->grid.gridState())); });
    pdf->setObjectName(QStringLiteral("pdfButton"));
    bar->addWidget(pdf);
    auto* excel = new ExcelButton([self] {
        if (!self) return;
        const SessionState* s = SessionState::current();
        fire(ExportHelper().plutoToExcel(kAdjustmentsTitle, self->grid.gridState(), {}, s ? s->business.value().name.value_or(QString()) : QString()));
    });
    excel->setObjectName(QStringLiteral("excelButton"));
    bar->addWidget(excel);
    auto* add = new IconButtonV2({.bgColor = ThemeHelper::primaryColor(), .titleColor = QColor(Qt::white), .iconColor = QColor(Qt::white),
                                  .onTap = [self] { if (self) self->openForm(); }, .title = QStringLiteral("New Voucher"), .icon = IconKind::add, .gap = 6});
    add->setObjectName(QStringLiteral("newButton"));
    bar->addWidget(add);
    column->addLayout(bar);
    column->addSpacing(10);
    for (GridColumn& col : c->grid.tableColumns)
        if (col.key == u"action") col.painter = paintAdjustmentActions;
    // The records, shown through one model for the view's life; each row numbered by its place.
    const QList<GridColumn> columns = c->grid.tableColumns;
    auto* rows = recordRows(columns, c->vouchers, [](const QList<GridColumn>& cols, const PhysicalStockVoucher& r, qsizetype i) { return stockAdjustmentRow(cols, r, int(i) + 1); }, view);
    auto* list = new ListGrid(c->grid, {.variant = ListGridVariant::allRows, .grid = {.filterRow = true}, .rows = rows});
    list->setObjectName(QStringLiteral("stockAdjustmentsGrid"));
    new AdjustmentActionTap(list, c);
    column->addWidget(list, 1);
    column->addSpacing(20);
    column->addWidget(listPagerSlot(c, QStringLiteral("stockAdjustmentsPager"), nullptr));
    return view;
}

QWidget* adjustmentsSmallView() {
    auto* view = new QWidget;
    view->setObjectName(QStringLiteral("StockAdjustmentsSmallView"));
    auto* column = new QVBoxLayout(view);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(new SwitchToDesktopModView(false), 1);
    return view;
}

}  // namespace

StockAdjustmentsView::StockAdjustmentsView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("StockAdjustmentsView"));
    adjustmentsList();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(new ResponsiveWidget([] { return adjustmentsLargeView(); }, {}, [] { return adjustmentsSmallView(); }, this));
}

}  // namespace kemora::stock_adjustments
