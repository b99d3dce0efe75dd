/*
 * Builds the two layouts of the voucher list and wires them to one LandedCostVouchersController.
 * The large layout reads the controller's columns and vouchers and sends refresh, sort, filter and
 * button taps back to it; the small one shows a notice in place of the grid. The action cell's
 * painter and its tap handler share one geometry function, so a button is hit where it is drawn.
 * The custom painters have to be on the columns before the grid is made from them.
 */
#include "app/modules/purchases/landed_cost_vouchers/views/landed_cost_vouchers_view.h"

#include "app/helpers/haptics.h"
#include "app/helpers/theme_helper.h"
#include "app/modules/documents/kit/controllers/document_actions.h"
#include "app/modules/purchases/landed_cost_vouchers/bindings/landed_cost_vouchers_binding.h"
#include "app/widgets/back_control.h"
#include "app/widgets/buttons.h"
#include "app/widgets/data_grid/data_grid.h"
#include "app/widgets/data_grid/grid_model.h"
#include "app/widgets/data_grid/grid_style.h"
#include "app/widgets/data_grid/list_grid.h"
#include "app/widgets/data_grid/pagination.h"
#include "app/widgets/data_grid/row_taps.h"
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

namespace kemora::landed_cost_vouchers {

namespace {

const QColor kGreen = QColor::fromRgba(0xFF3BCF88);
const QColor kOrange = QColor::fromRgba(0xFFF5A623);
// Side of a round button in pixels. The icon inside is kRound - 12 = 16, which matches the inset
// of 6 on both sides in paintActions; change them together.
constexpr int kRound = 28;

// Runs the binding before the lookup, so finding the controller does not depend on the route
// having done so.
LandedCostVouchersController* vouchersList() {
    LandedCostVouchersBinding::dependencies();
    return Registry::instance().find<LandedCostVouchersController>();
}

// The two round buttons of a row's action cell: edit at the left, delete at the right.
QRect roundButton(const QRect& cell, bool edit) {
    // In a cell 100 wide and 40 high at 0,0 the centre is 49,19, so left is 49 - 28 - 6 = 15 and
    // the top is 19 - 14 = 5: edit covers x 15 to 42, delete x 55 to 82.
    const int gap = 12;
    const int left = cell.center().x() - kRound - gap / 2;
    return QRect(edit ? left : left + kRound + gap, cell.center().y() - kRound / 2, kRound, kRound);
}

void paintActions(QPainter& p, const QRect& cell, const QVariant&, const GridRow& row) {
    // A row without an id has no voucher to edit or delete, so its cell stays empty.
    if (row.id.isEmpty()) return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    for (bool edit : {true, false}) {
        const QRect r = roundButton(cell, edit);
        const QColor tone = edit ? kGreen : kOrange;
        p.setPen(Qt::NoPen);
        p.setBrush(withOpacity(tone, 0.15));
        p.drawEllipse(r);
        p.drawPixmap(r.adjusted(6, 6, -6, -6), iconPixmap(edit ? IconKind::edit : IconKind::remove, tone, kRound - 12,
                                                          p.device()->devicePixelRatioF()));
    }
    p.restore();
}

void paintGreen(QPainter& p, const QRect& cell, const QVariant& value, const GridRow&) {
    // A missing total leaves the cell blank instead of drawing 0.00.
    if (!value.isValid() || value.isNull()) return;
    p.save();
    p.setFont(getPlutoTableStyle().cellFont);
    p.setPen(kGreen);
    p.drawText(cell, Qt::AlignCenter, QString::number(cellNumber(value), 'f', 2));
    p.restore();
}

// A tap in the action cell runs the button under it; a tap elsewhere on a row opens the detail.
void watchActionTaps(ListGrid* list, LandedCostVouchersController* c) {
    new RowTaps(
        list, c, [c] { return c->grid.tableColumns; }, {QStringLiteral("action")},
        [c](const RowTap& tap) {
            const QRect cell = tap.rect();
            // The hit area is the button's whole square, so a tap in a corner just outside the
            // painted circle still counts.
            if (roundButton(cell, true).contains(tap.pos())) {
                c->openForm(tap.row.id);
            } else if (roundButton(cell, false).contains(tap.pos())) {
                c->deleteHandler(tap.row.id);
                Haptics::vibrate();
            }
            return true;  // the row's own tap does not follow
        });
}

QWidget* largeView() {
    LandedCostVouchersController* c = vouchersList();
    // The callbacks below hold this guarded pointer: if the controller is destroyed before the
    // widgets, a late tap does nothing.
    QPointer<LandedCostVouchersController> self(c);
    auto* view = new QWidget;
    view->setObjectName(QStringLiteral("LandedCostVouchersLargeView"));
    auto* column = new QVBoxLayout(view);
    column->setContentsMargins(16, 12, 16, 12);
    column->setSpacing(10);
    auto* bar = new QHBoxLayout;
    bar->addWidget(backControl());
    auto* title = new CustomText(QStringLiteral("Landed Cost Vouchers"), {.size = 16, .weight = 500});
    title->setObjectName(QStringLiteral("listTitle"));
    bar->addWidget(title);
    bar->addStretch(1);
    auto* refresh = new RefreshButton(
        [self] {
            // Passes the page and size in use back in, so a refresh stays on the page shown.
            if (self) self->getData(self->pageNo(), self->limit());
        },
        false);
    refresh->setObjectName(QStringLiteral("refreshButton"));
    bar->addWidget(refresh);
    auto* add = new IconButtonV2({.bgColor = ThemeHelper::primaryColor(),
                                  .titleColor = QColor(Qt::white),
                                  .iconColor = QColor(Qt::white),
                                  .onTap =
                                      [self] {
                                          if (self) self->openForm();
                                      },
                                  .title = QStringLiteral("New Voucher"),
                                  .icon = IconKind::add,
                                  .gap = 6});
    add->setObjectName(QStringLiteral("newButton"));
    bar->addWidget(add);
    column->addLayout(bar);
    // Taken by reference, so the painters land in the controller's own columns. This has to come
    // before the copy below and before ListGrid receives c->grid; a copy made earlier would lack
    // them.
    for (GridColumn& col : c->grid.tableColumns) {
        if (col.key == u"action")
            col.painter = paintActions;
        else if (col.key == u"finalTotal")
            col.painter = paintGreen;
    }
    // The page's vouchers, shown through one model for the view's life; each row numbered by its place.
    const QList<GridColumn> columns = c->grid.tableColumns;
    // The row builder keeps its index within the page's vouchers: index 0 becomes position 1, and
    // the count starts again on another page.
    auto* rows = recordRows(
        columns, c->vouchers,
        [](const QList<GridColumn>& cols, const LandedCostVoucherModel& v, qsizetype i) {
            return landedCostVoucherRow(cols, v, int(i) + 1);
        },
        view);
    auto* list = new ListGrid(
        c->grid,
        {.variant = ListGridVariant::serverPaging,
         .grid = {.filterRow = true,
                  .onRowTap =
                      [](const GridRow& row) {
                          documents_kit::document_actions::openRoute(QStringLiteral("/landed-cost-voucher-detail"),
                                                                     QVariantList{row.id});
                      }},
         .rows = rows,
         .onServerStateChanged = [self](const QList<GridFilter>& filters, const std::optional<GridSort>& sort) {
             if (self) self->gridStateChanged(filters, sort);
         }});
    list->setObjectName(QStringLiteral("landedCostGrid"));
    watchActionTaps(list, c);
    // The stretch of 1 gives the grid the spare height and leaves the pager at its own height
    // below.
    column->addWidget(list, 1);
    column->addWidget(listPagerSlot(c, QStringLiteral("landedCostPager"), nullptr));
    return view;
}

QWidget* smallView() {
    // The result is not needed here, as this layout shows no vouchers.
    vouchersList();
    auto* view = new QWidget;
    view->setObjectName(QStringLiteral("LandedCostVouchersSmallView"));
    auto* column = new QVBoxLayout(view);
    column->setContentsMargins(12, 8, 12, 8);
    auto* bar = new QHBoxLayout;
    bar->addWidget(backControl());
    bar->addWidget(new CustomText(QStringLiteral("Landed Cost Vouchers"), {.size = 16, .weight = 500}), 1);
    column->addLayout(bar);
    column->addWidget(new SwitchToDesktopModView(true), 1);
    return view;
}

}  // namespace

LandedCostVouchersView::LandedCostVouchersView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("LandedCostVouchersView"));
    // The controller is looked up before either layout is built, so it is there whichever one the
    // window's width calls for.
    vouchersList();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(new ResponsiveWidget([] { return largeView(); }, {}, [] { return smallView(); }, this));
}

}  // namespace kemora::landed_cost_vouchers
