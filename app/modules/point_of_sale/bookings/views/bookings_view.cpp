/*
 * Builds the bookings screen in a large and a small layout over one shared controller. The large
 * one shows the records in a grid bound to the controller's list, with exports and a menu for each
 * row; the small one has the title bar, pager and add button. User actions call the controller,
 * and the results come back through its list, loading flag and paging figures. The pager holds a
 * fixed set of figures, so it is replaced whenever they change.
 */
#include "app/modules/point_of_sale/bookings/views/bookings_view.h"

#include "app/helpers/export/export_helper.h"
#include "app/helpers/theme_helper.h"
#include "app/modules/point_of_sale/bookings/controllers/bookings_controller.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/screen_routes.h"
#include "app/session/session_state.h"
#include "app/widgets/auth_widgets.h"
#include "app/widgets/back_control.h"
#include "app/widgets/buttons.h"
#include "app/widgets/data_grid/data_grid.h"
#include "app/widgets/data_grid/grid_model.h"
#include "app/widgets/data_grid/list_grid.h"
#include "app/widgets/data_grid/pagination.h"
#include "app/widgets/data_grid/row_taps.h"
#include "app/widgets/dialogue.h"
#include "app/widgets/export/pdf_export_view.h"
#include "app/widgets/form_containers.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/retire_widget.h"
#include "app/widgets/widget_style.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QPainter>
#include <QTableView>
#include <QVBoxLayout>

namespace kemora::bookings {

namespace {

// Registering first lets a layout be built even when the route's binding has not run. An existing
// registration is kept, so both layouts work on the same controller.
BookingsController* bookingsList() {
    Registry& r = Registry::instance();
    r.lazyPutIfMissing<BookingsController>();
    return r.find<BookingsController>();
}

// The snapshot is taken by value because the coroutine outlives the click that started it; its
// frame then owns the data until the export ends.
QCoro::Task<> bookingsToExcel(GridSnapshot grid) {
    const SessionState* s = SessionState::current();
    co_await ExportHelper().plutoToExcel(QStringLiteral("Bookings"), std::move(grid), {},
                                         s ? s->business.value().name.value_or(QString()) : QString());
}

QWidget* bookingsPager(BookingsController* controller, bool older) {
    QPointer<BookingsController> c(controller);
    // The figures are read once, here, so a pager never updates itself and has to be rebuilt.
    const PaginationFigures figures = pagingFigures(*controller);
    // The server takes no page: a choice loads the list again.
    auto reload = [c](int, int) {
        if (c) fire(c->getData());
    };
    // The two pagers are different classes, and the cast gives both branches of the choice one
    // common pointer type.
    QWidget* pager =
        older ? static_cast<QWidget*>(new PaginationWidget(figures, reload)) : new PaginationWidgetV2(figures, reload);
    pager->setObjectName(QStringLiteral("bookingsPager"));
    return pager;
}

// The old pager is retired before the new one goes in, so the slot never shows two.
void replacePager(QVBoxLayout* slot, QWidget* pager) {
    retireLayoutRows(slot);
    slot->addWidget(pager);
}

// Taps on a row's "•••" cell open its action menu.
void watchActionTaps(ListGrid* list, BookingsController* c) {
    new RowTaps(
        list, c, [c] { return c->grid.tableColumns; }, {QStringLiteral("action")},
        [c](const RowTap& tap) {
            // The tap position is relative to the table's viewport, while the menu is placed in
            // screen coordinates.
            openBookingActionMenu(c, tap.row.id, tap.cell.view->viewport()->mapToGlobal(tap.pos()));
            return true;
        });
}

// The bar's layout becomes responsible for the given widgets by making them children of the bar.
// They appear at the right end in the order of the list.
QWidget* bookingsTitleBar(QList<QWidget*> actions) {
    auto* bar = new QWidget;
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(backControl());
    auto* title = new CustomText(QStringLiteral("Bookings"), {.size = 18, .weight = 600});
    title->setObjectName(QStringLiteral("bookingsTitle"));
    row->addWidget(title);
    row->addStretch(1);
    for (QWidget* a : actions) row->addWidget(a);
    return bar;
}

}  // namespace

// The menu keeps the booking's id rather than the record, so the controller looks the booking up
// when an entry is chosen, and an id that a reload has removed does nothing.
void openBookingActionMenu(BookingsController* controller, const QString& id, const QPoint& globalPos) {
    QPointer<BookingsController> c(controller);
    auto* menu = new QMenu;
    menu->setObjectName(QStringLiteral("bookingActionMenu"));
    // The menu has no parent, and popup returns while it is still open, so it has to delete itself
    // on closing.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addAction(QStringLiteral("Invoice"), menu, [c, id] {
        if (c) c->createSaleHandler(id);
    });
    menu->addAction(QStringLiteral("Edit"), menu, [c, id] {
        if (c) c->openBookingForm(true, id);
    });
    menu->popup(globalPos);
}

// Only the large and small builders are given; the middle one is left empty.
BookingsView::BookingsView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("BookingsView"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(new ResponsiveWidget([] { return new BookingsLargeScreenView; }, {},
                                           [] { return new BookingsSmallScreenView; }));
}

// The painter goes onto the columns first, then the model and grid are built from them, and the
// pager slot is created before anything can call showPager.
BookingsLargeScreenView::BookingsLargeScreenView(QWidget* parent) : QWidget(parent), m_c(bookingsList()) {
    setObjectName(QStringLiteral("bookingsLarge"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 12, 16, 12);
    column->setSpacing(10);
    QPointer<BookingsController> c(m_c);
    auto* refresh = new RefreshButton(
        [c] {
            if (c) fire(c->getData());
        },
        true);
    refresh->setObjectName(QStringLiteral("refreshButton"));
    // The grid's state is read at the click, so the export follows the grid as it stands then, not
    // as it was when the screen was built.
    auto* pdf = new PdfButton([c] {
        if (c) fire(plutoToPdf(QStringLiteral("Bookings"), c->grid.gridState()));
    });
    pdf->setObjectName(QStringLiteral("pdfButton"));
    auto* excel = new ExcelButton([c] {
        if (c) fire(bookingsToExcel(c->grid.gridState()));
    });
    excel->setObjectName(QStringLiteral("excelButton"));
    auto* add = new IconButtonV2({.bgColor = ThemeHelper::primaryColor(),
                                  .titleColor = QColor(Qt::white),
                                  .iconColor = QColor(Qt::white),
                                  .onTap =
                                      [c] {
                                          if (c) c->openBookingForm(false);
                                      },
                                  .title = QStringLiteral("New"),
                                  .icon = IconKind::add,
                                  .gap = 6});
    add->setObjectName(QStringLiteral("newBookingButton"));
    column->addWidget(bookingsTitleBar({refresh, pdf, excel, add}));
    // The painter is set here and not in bookingColumns, which keeps drawing out of the
    // controller. It works on the controller's own columns, hence the loop by reference.
    for (GridColumn& col : m_c->grid.tableColumns)
        if (col.key == QLatin1String("action"))
            col.painter = [](QPainter& p, const QRect& cell, const QVariant&, const GridRow& row) {
                // A row without an id has no booking to act on, so it gets no button.
                if (row.id.isEmpty()) return;
                // The chip is always 80 by 24 around the middle of the cell: with the centre at
                // 200, 20 it starts at 160, 8. Taps are watched on the column, not on the chip
                // alone.
                const QRect chip(cell.center().x() - 40, cell.center().y() - 12, 80, 24);
                p.save();
                p.setRenderHint(QPainter::Antialiasing);
                p.setPen(Qt::NoPen);
                p.setBrush(withOpacity(ThemeHelper::primaryColor(), 0.12));
                p.drawRoundedRect(chip, 5, 5);
                p.setPen(ThemeHelper::primaryColor());
                p.setFont(appFont(12, 500));
                p.drawText(chip, Qt::AlignCenter, QStringLiteral("Action ▾"));
                p.restore();
            };
    // The bookings, shown through one model for the screen's life; each row numbered by its place.
    auto* rows = new RecordTableModel<BookingModel>(
        m_c->grid.tableColumns,
        [c](const BookingModel& b, qsizetype i) { return c ? c->rowOf(b, int(i) + 1) : GridRow(); }, this);
    // Binding ties the model to the controller's list, so a reload reaches the grid without
    // rebuilding the screen.
    rows->bind(m_c->bookings);
    auto* list =
        new ListGrid(m_c->grid, {.variant = ListGridVariant::allRows, .grid = {.filterRow = true}, .rows = rows});
    list->setObjectName(QStringLiteral("bookingsTable"));
    watchActionTaps(list, m_c);
    column->addWidget(list, 1);
    m_pagerSlot = new QVBoxLayout;
    column->addLayout(m_pagerSlot);
    onPagingChanged(*m_c, this, [this] { showPager(); });
    // The subscription above covers later changes; this call shows the figures already there.
    showPager();
    // Created last, so Qt stacks it above the widgets made before it.
    new kemora::LoadingOverlay(m_c->isLoading, this);
}

// With the controller gone, the pager already shown is left in place.
void BookingsLargeScreenView::showPager() {
    if (m_c) replacePager(m_pagerSlot, bookingsPager(m_c, false));
}

// This layout builds no grid and binds no model; it uses the same controller and the older pager.
BookingsSmallScreenView::BookingsSmallScreenView(QWidget* parent) : QWidget(parent), m_c(bookingsList()) {
    setObjectName(QStringLiteral("bookingsSmall"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(12, 10, 12, 10);
    QPointer<BookingsController> c(m_c);
    auto* refresh = new RefreshButtonMobile([c] {
        if (c) fire(c->getData());
    });
    refresh->setObjectName(QStringLiteral("refreshButton"));
    auto* filter = new FilterButtonMobile([] {
        customBottomSheetMobile([]() -> QList<QWidget*> {
            auto entry = [](const QString& title, IconKind icon) {
                auto* tile = new MobileBottomSheetOptionTile(title, icon, [] { navigatorBack(); });
                tile->setObjectName(QStringLiteral("sheetEntry"));
                return static_cast<QWidget*>(tile);
            };
            return {entry(QStringLiteral("Export to PDF"), IconKind::pdf),
                    entry(QStringLiteral("Export to Excel"), IconKind::excel)};
        });
    });
    filter->setObjectName(QStringLiteral("filterButton"));
    column->addWidget(bookingsTitleBar({refresh, filter}));
    // The stretch takes the free height and so pushes the pager and the add button to the bottom.
    column->addStretch(1);
    m_pagerSlot = new QVBoxLayout;
    column->addLayout(m_pagerSlot);
    auto* addRow = new QHBoxLayout;
    addRow->addStretch(1);
    auto* add = new RoundedIconButtonMobile(IconKind::add, ThemeHelper::primaryColor(), QColor(Qt::white), [c] {
        if (c) c->openBookingForm(false);
    });
    add->setObjectName(QStringLiteral("newBookingButton"));
    add->setFixedSize(52, 52);
    addRow->addWidget(add);
    column->addLayout(addRow);
    onPagingChanged(*m_c, this, [this] { showPager(); });
    showPager();
}

void BookingsSmallScreenView::showPager() {
    if (m_c) replacePager(m_pagerSlot, bookingsPager(m_c, true));
}

}  // namespace kemora::bookings
