/*
 * Draws the restaurant floor and the dialog with one table's orders. TablesView takes the
 * session's TablesController from TablesBinding and gives ResponsiveWidget one builder per window
 * size; each goes through floorLayout, which joins the bar buttons, legend, group chooser and
 * table area. Chooser and table area do not know each other: a tap sets selectedGroupIndex on the
 * controller, and both redraw through their subscriptions to it and to tablesByGroup.
 * showOrdersDialog is reached through the controller's dialogHook and hands a chosen order back to
 * openOrder. Handlers for taps and changes hold the controller in a QPointer, since it may go
 * before the widgets do.
 */
#include "app/modules/point_of_sale/tables/views/tables_view.h"

#include "app/helpers/haptics.h"
#include "app/helpers/theme_helper.h"
#include "app/modules/point_of_sale/kit/controllers/orders_controller.h"
#include "app/modules/point_of_sale/kit/controllers/tables_controller.h"
#include "app/modules/point_of_sale/kit/widgets/table_drawing.h"
#include "app/modules/point_of_sale/tables/bindings/tables_binding.h"
#include "app/modules/point_of_sale/tables/views/tables_large_screen_view.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"
#include "app/widgets/auth_widgets.h"
#include "app/widgets/buttons.h"
#include "app/widgets/dialogue.h"
#include "app/widgets/page_scaffold.h"
#include "app/widgets/permission_checker_view.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/retire_widget.h"
#include "app/widgets/scrolling_column.h"
#include "app/widgets/widget_style.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <memory>

namespace kemora::tables {

namespace {

// Tables wrapped into rows, `spacing` between tables and between rows.
class FloorFlow : public QLayout {
public:
    // The margins are zero because arrange and minimumSize work on the bare rectangle and do not
    // take margins into account.
    explicit FloorFlow(QWidget* parent, int spacing) : QLayout(parent), m_spacing(spacing) {
        setContentsMargins(0, 0, 0, 0);
    }
    // takeAt returns null once the list is empty, which ends the loop. Only the layout items are
    // deleted here; the table widgets belong to their parent widget.
    ~FloorFlow() override {
        while (QLayoutItem* item = takeAt(0)) delete item;
    }
    void addItem(QLayoutItem* item) override { m_items.append(item); }
    int count() const override { return int(m_items.size()); }
    // QLayout walks the items by index until it gets null, and value gives null for an index out
    // of range instead of asserting.
    QLayoutItem* itemAt(int index) const override { return m_items.value(index); }
    // The range check is needed because QList::takeAt requires a valid index, while callers of a
    // layout expect null past the end.
    QLayoutItem* takeAt(int index) override {
        return index >= 0 && index < m_items.size() ? m_items.takeAt(index) : nullptr;
    }
    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    // A dry run of the placement with the given width. It shares arrange with setGeometry, so the
    // height promised to the scroll area matches the rows really laid out.
    int heightForWidth(int width) const override { return arrange(QRect(0, 0, width, 0), false); }
    void setGeometry(const QRect& rect) override {
        QLayout::setGeometry(rect);
        arrange(rect, true);
    }
    QSize sizeHint() const override { return minimumSize(); }
    // The largest hint in each direction, so that the widest and the tallest table fit. The number
    // of tables does not count here; their total height comes from heightForWidth.
    QSize minimumSize() const override {
        QSize size;
        for (QLayoutItem* item : m_items) size = size.expandedTo(item->sizeHint());
        return size;
    }

private:
    // Places the items from left to right and returns the height used; with `place` false nothing
    // is moved. For three tables of 100 x 80, spacing 20 and a width of 220, the second ends
    // exactly at 220 and stays in the row, the third would end at 340 and starts a new row at y =
    // 100, and the result is 180.
    int arrange(const QRect& rect, bool place) const {
        int x = rect.x();
        int y = rect.y();
        int rowHeight = 0;
        for (QLayoutItem* item : m_items) {
            const QSize hint = item->sizeHint();
            // A hidden widget reports an empty hint. It is skipped before the position advances,
            // so it leaves no gap of `m_spacing` in the row.
            if (hint.isEmpty()) {
                if (place) item->setGeometry(QRect(x, y, 0, 0));
                continue;
            }
            // QRect::right() is x + width - 1, hence the + 1 to get the real edge. The first test
            // keeps a table wider than the whole row at the row's start; without it such a table
            // would leave an empty row above itself.
            if (x > rect.x() && x + hint.width() > rect.right() + 1) {
                x = rect.x();
                y += rowHeight + m_spacing;
                rowHeight = 0;
            }
            if (place) item->setGeometry(QRect(QPoint(x, y), hint));
            x += hint.width() + m_spacing;
            rowHeight = qMax(rowHeight, hint.height());
        }
        // The last row's height is added without spacing after it, and the rectangle's own offset
        // is taken off, so that the result is a height and not a position.
        return y + rowHeight - rect.y();
    }
    QList<QLayoutItem*> m_items;
    int m_spacing;
};

// getThemeStatus is true for the light theme, here as in groupBar.
QColor surfaceColour() {
    return getThemeStatus() ? QColor(Qt::white) : ThemeHelper::getDarkThemeColor(3);
}

// The tables of the selected group, redrawn whenever the groups, their orders or the choice change.
QWidget* tableArea(TablesController* c, bool small, bool medium) {
    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("floorArea"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    if (small) scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPointer<TablesController> controller(c);
    // The drawings shown; when the same tables come again (new orders, a live order), each drawing
    // takes its table in place and only those whose look changed paint again.
    auto shown = std::make_shared<QList<QPointer<point_of_sale_kit::TableDrawing>>>();
    // Runs once at the start and again on each change. A controller that is gone counts as having
    // no tables, which clears the area.
    auto rebuild = [scroll, controller, small, medium, shown] {
        const QList<TableModel> tables = controller ? controller->selectedGroupTables() : QList<TableModel>();
        bool same = tables.size() == shown->size();
        // The same ids in the same order are required, because drawings are matched to tables by
        // position. With 1, 2, 3 shown, a new 1, 2, 3 is updated in place, while 1, 3, 2 is built
        // anew. A drawing deleted meanwhile reads as null and also forces a new build.
        for (qsizetype i = 0; same && i < tables.size(); ++i)
            same = shown->at(i) && shown->at(i)->table().id == tables.at(i).id;
        if (same) {
            for (qsizetype i = 0; i < tables.size(); ++i) shown->at(i)->setTable(tables.at(i));
            return;
        }
        // The new drawings are collected under a fresh widget while the old content is still in
        // the scroll area, and swapScrollContent then exchanges the two.
        auto* content = new QWidget;
        content->setObjectName(QStringLiteral("floorTables"));
        auto* flow = new FloorFlow(content, 20);
        shown->clear();
        for (const TableModel& t : tables) {
            // getTableWidget has to return a TableDrawing, as the static cast does not check it;
            // the in-place path above relies on its table() and setTable().
            auto* drawing = static_cast<point_of_sale_kit::TableDrawing*>(
                point_of_sale_kit::getTableWidget(t, small, medium, controller, content));
            flow->addWidget(drawing);
            shown->append(drawing);
        }
        // Read before the swap, so that a floor scrolled down does not jump to the top when its
        // tables are rebuilt. setValue clamps the position if the new group is shorter.
        const int position = scroll->verticalScrollBar()->value();
        swapScrollContent(scroll, content);
        scroll->verticalScrollBar()->setValue(position);
    };
    // Filled once by hand, then kept up to date by the two subscriptions. They use `c` directly,
    // so it must not be null here; the guarded pointer only covers its deletion later.
    rebuild();
    c->tablesByGroup.subscribe(scroll, rebuild);
    c->selectedGroupIndex.subscribe(scroll, rebuild);
    return scroll;
}

// One legend entry: a coloured square and its text, centred by the stretches on both sides. A
// width of 0 leaves the entry as wide as its text needs.
QWidget* categoryLabel(const QString& text, const QColor& mark, int width, bool bordered) {
    auto* box = new QFrame;
    box->setObjectName(QStringLiteral("tableCategory"));
    if (width > 0) box->setFixedWidth(width);
    // The selector by object name keeps the border on the box itself; the labels inside are
    // QFrames too and would otherwise each get one.
    if (bordered)
        box->setStyleSheet(
            QStringLiteral("QFrame#tableCategory { border: 1px solid %1; border-radius: 5px; background: %2; }")
                .arg(getBorderColor(getThemeStatus(), false).name(QColor::HexArgb), surfaceColour().name()));
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(5, 6, 5, 6);
    row->setSpacing(5);
    row->addStretch(1);
    auto* square = new QLabel(box);
    square->setFixedSize(12, 12);
    // HexArgb keeps the alpha. A plain name() would drop it, and the blank table's mark, the
    // primary colour at 0.2, would look the same as that of a running table.
    square->setStyleSheet(
        QStringLiteral("background: %1; border-radius: 3px; border: none;").arg(mark.name(QColor::HexArgb)));
    auto* label = new QLabel(text, box);
    QFont f = label->font();
    f.setPixelSize(12);
    label->setFont(f);
    label->setStyleSheet(QStringLiteral("border: none; background: transparent;"));
    row->addWidget(square);
    row->addWidget(label);
    row->addStretch(1);
    return box;
}

// The five fixed entries and their gaps need 4 * 120 + 150 + 4 * 8 = 662 pixels; the leading
// stretch pushes them to the right. The wider entry is for the longest text.
QWidget* largeLegend() {
    auto* legend = new QWidget;
    legend->setObjectName(QStringLiteral("tableLegend"));
    // The legend never holds the window wider than the small layout's threshold.
    legend->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    auto* row = new QHBoxLayout(legend);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    row->addStretch(1);
    const QColor primary = ThemeHelper::primaryColor();
    row->addWidget(categoryLabel(QStringLiteral("Running Table"), primary, 120, true));
    row->addWidget(categoryLabel(QStringLiteral("Blank Table"), withOpacity(primary, 0.2), 120, true));
    row->addWidget(categoryLabel(QStringLiteral("Paid Table"), QColor(0xFF3BCF88), 120, true));
    row->addWidget(categoryLabel(QStringLiteral("Not Available Table"), QColor(0xFFEB6363), 150, true));
    row->addWidget(categoryLabel(QStringLiteral("Reserved Table"), QColor(0xFFF9A825), 120, true));
    return legend;
}

// The entries keep their natural width and scroll sideways without a visible bar when the window
// is too narrow. Texts and colours are listed separately from largeLegend, so a change to one
// legend does not carry over to the other.
QWidget* smallLegend() {
    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("tableLegend"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* content = new QWidget;
    auto* row = new QHBoxLayout(content);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    row->addWidget(categoryLabel(QStringLiteral("Blank Table"), QColor(0xFF9E9E9E), 0, false));
    row->addWidget(categoryLabel(QStringLiteral("Running Table"), QColor(0xFF6C63FF), 0, false));
    row->addWidget(categoryLabel(QStringLiteral("Paid Table"), QColor(0xFF3BCF88), 0, false));
    row->addWidget(categoryLabel(QStringLiteral("N/A Table"), QColor(0xFFF6761A), 0, false));
    row->addWidget(categoryLabel(QStringLiteral("Reserved Table"), QColor(0xFFF9A825), 0, false));
    scroll->setWidget(content);
    // A scroll area does not take its height from the content's hint alone, so it is fixed to that
    // of one row of entries.
    scroll->setFixedHeight(content->sizeHint().height());
    return scroll;
}

// Large and medium: the segmented bar of the group names.
QWidget* groupBar(TablesController* c) {
    auto* holder = new QWidget;
    holder->setObjectName(QStringLiteral("tableGroupBar"));
    auto* column = new QVBoxLayout(holder);
    column->setContentsMargins(0, 0, 0, 0);
    QPointer<TablesController> controller(c);
    // Builds a new bar each time, as both the names and the selected index are passed to its
    // constructor. If the controller is gone, the old bar is removed and none follows.
    auto rebuild = [holder, column, controller] {
        // The old bar must outlive this call: its own tap handler sets selectedGroupIndex, which
        // can lead straight back here while the bar is still on the call stack.
        deleteLayoutRowsLater(column);
        if (!controller) return;
        const bool light = getThemeStatus();
        auto* bar = new SegmentedControlWithActions(
            controller->getTableGroups(), controller->selectedGroupIndex(),
            [controller](int index) {
                if (controller) controller->selectedGroupIndex.set(index);
            },
            {.bgColor = light ? QColor(Qt::white) : ThemeHelper::getDarkThemeColor(3),
             .selectedColor = light ? QColor(0xFFEBECF1) : ThemeHelper::getDarkThemeColor(2)},
            holder);
        bar->setObjectName(QStringLiteral("tableGroups"));
        column->addWidget(bar, 0, Qt::AlignLeft);
    };
    rebuild();
    c->tablesByGroup.subscribe(holder, rebuild);
    c->selectedGroupIndex.subscribe(holder, rebuild);
    return holder;
}

// Small: the strip of group chips; the chosen one filled with the primary colour.
QWidget* groupStrip(TablesController* c) {
    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("tableGroupStrip"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setFixedHeight(40);
    QPointer<TablesController> controller(c);
    // Makes the whole strip anew, since the chosen chip differs by its style sheet. Without a
    // controller an empty strip replaces the old chips.
    auto rebuild = [scroll, controller] {
        auto* content = new QWidget;
        auto* row = new QHBoxLayout(content);
        row->setContentsMargins(0, 4, 0, 4);
        row->setSpacing(10);
        if (controller) {
            const QStringList names = controller->getTableGroups();
            const QString primary = ThemeHelper::primaryColor().name();
            // The chip's position is the group's index, so the order of getTableGroups must be the
            // one selectedGroupIndex counts in.
            for (int i = 0; i < names.size(); ++i) {
                auto* chip = new QPushButton(names.at(i), content);
                chip->setObjectName(QStringLiteral("tableGroupChip"));
                chip->setFocusPolicy(Qt::NoFocus);
                const bool selected = i == controller->selectedGroupIndex();
                chip->setStyleSheet(
                    selected
                        ? QStringLiteral("QPushButton { background: %1; color: white; font-weight: 600; border: none; "
                                         "border-radius: 14px; padding: 4px 14px; }")
                              .arg(primary)
                        : QStringLiteral("QPushButton { border: 1px solid palette(mid); border-radius: 14px; "
                                         "padding: 4px 14px; }"));
                // The index is captured by value because the loop variable is gone by the time of
                // a click. Setting it does not restyle the chip directly; the subscription below
                // rebuilds the strip and the table area follows in the same way.
                QObject::connect(chip, &QPushButton::clicked, chip, [controller, i] {
                    if (controller) controller->selectedGroupIndex.set(i);
                });
                row->addWidget(chip);
            }
        }
        row->addStretch(1);
        swapScrollContent(scroll, content);
    };
    rebuild();
    c->tablesByGroup.subscribe(scroll, rebuild);
    c->selectedGroupIndex.subscribe(scroll, rebuild);
    return scroll;
}

// Goes only to the order list and does not reload the tables' own controller. If no order list is
// registered, nothing happens.
void reloadOrders() {
    if (OrdersController* orders = Registry::instance().findIfRegistered<OrdersController>()) orders->filterHandle(0);
}

// The same four actions as TablesLargeScreenView::topButtons, as icons without titles. The object
// names match too, so a lookup by name works in either layout; a new action has to be added in
// both places.
QWidget* smallActions(TablesController* controller, QWidget* parent) {
    QPointer<TablesController> c(controller);
    auto go = [c](const QString& route, const QVariant& arguments = {}) {
        if (c) c->navigate(route, arguments);
    };
    auto* box = new QWidget(parent);
    box->setObjectName(QStringLiteral("tablesTopButtons"));
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(10);
    const QColor fill = withOpacity(ThemeHelper::primaryColor(), 0.1);
    // The helper captures by reference, which holds because it is used only inside this function.
    // The taps passed to it run later and therefore copy `go`.
    auto add = [&](IconKind icon, Action tap, const char* name) {
        auto* b = new IconButtonTo(fill, inkColor(), ThemeHelper::primaryColor(), std::move(tap),
                                   {.icon = icon, .showBorder = true}, box);
        b->setObjectName(QString::fromLatin1(name));
        row->addWidget(b);
    };
    add(
        IconKind::cartCheckout, [go] { go(QStringLiteral("/pos-v2"), OrdersController::newOrderPosArguments()); },
        "tablesPos");
    add(
        IconKind::document, [go] { go(QStringLiteral("/orders")); }, "tablesAllOrders");
    add(
        IconKind::settings, [go] { go(QStringLiteral("/table-management")); }, "tablesSettings");
    add(
        IconKind::refresh, [] { reloadOrders(); }, "tablesRefresh");
    return box;
}

// Builds a complete page for one window size. TablesView never sets `small` and `medium` together;
// with both false the page is the large one. Medium shares the large arrangement and differs only
// in the flag passed on to the table drawings and in the page's property.
QWidget* floorLayout(TablesController* c, bool small, bool medium, bool withBack) {
    PageScaffold s = makePageScaffold(QStringLiteral("Tables"), nullptr, false, withBack);
    s.page->setObjectName(small ? QStringLiteral("TableMobileView") : QStringLiteral("TablesLargeScreenView"));
    s.page->setProperty("isMedium", medium);
    s.actions->addWidget(small ? smallActions(c, s.page) : TablesLargeScreenView::topButtons(c, s.page));
    auto* body = new QWidget(s.page);
    auto* column = new QVBoxLayout(body);
    if (small) {
        column->setContentsMargins(20, 5, 20, 5);
        column->setSpacing(0);
        column->addWidget(groupStrip(c));
        column->addSpacing(10);
        column->addWidget(smallLegend());
        column->addSpacing(15);
    } else {
        column->setContentsMargins(15, 10, 15, 10);
        column->setSpacing(0);
        column->addWidget(largeLegend());
        column->addSpacing(8);
        column->addWidget(groupBar(c));
        column->addSpacing(20);
    }
    // The only part with a stretch factor, so the tables get all the height left by legend and
    // groups.
    column->addWidget(tableArea(c, small, medium), 1);
    s.body->addWidget(body, 1);
    // The overlay is given `body` and not the page, so the bar with its buttons is not part of
    // what it is attached to.
    new kemora::LoadingOverlay(c->isLoading, body);
    return s.page;
}

QLabel* cardText(const QString& text, QWidget* parent, int size = 13, bool bold = false) {
    auto* label = new QLabel(text, parent);
    QFont f = label->font();
    f.setPixelSize(size);
    if (bold) f.setWeight(QFont::DemiBold);
    label->setFont(f);
    return label;
}

// One card of the orders dialog. Optional fields that are missing become empty text, so each card
// keeps the same rows. `close` is taken by value because it is moved into the View button's
// handler.
QWidget* orderCard(QPointer<TablesController> floor, const OrderModel& order, std::function<void()> close) {
    auto* card = new QFrame;
    card->setObjectName(QStringLiteral("tableOrderCard"));
    card->setFixedWidth(500);
    card->setStyleSheet(QStringLiteral("QFrame#tableOrderCard { border: 1px solid %1; border-radius: 8px; }")
                            .arg(getBorderColor(getThemeStatus(), false).name(QColor::HexArgb)));
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(14, 12, 14, 12);
    column->setSpacing(8);
    column->addWidget(cardText(QStringLiteral("Order No: ") + order.orderNo.value_or(QString()), card, 15, true));
    auto pair = [&](const QString& left, const QString& right) {
        auto* row = new QHBoxLayout;
        row->addWidget(cardText(left, card));
        row->addStretch(1);
        row->addWidget(cardText(right, card));
        column->addLayout(row);
    };
    // Shown in local time on a twelve-hour clock with a leading zero: an order of 19:05 reads
    // "07:05 PM".
    const QString time = order.date ? order.date->toLocalTime().toString(QStringLiteral("hh:mm AP")) : QString();
    pair(QStringLiteral("Kots:  %1").arg(order.kotNos.size()), QStringLiteral("Time: ") + time);
    pair(QStringLiteral("Customer:  ") + (order.customer ? order.customer->name.value_or(QString()) : QString()),
         QStringLiteral("Staff: ") + (order.staff ? order.staff->name.value_or(QString()) : QString()));
    auto* dashes = new QFrame(card);
    dashes->setFixedHeight(1);
    dashes->setStyleSheet(QStringLiteral("border-top: 1px dashed %1;")
                              .arg(getBorderColor(getThemeStatus(), false).name(QColor::HexArgb)));
    column->addWidget(dashes);
    auto* totalRow = new QHBoxLayout;
    totalRow->addStretch(1);
    totalRow->addWidget(cardText(QStringLiteral("Total Amount: "), card));
    // Two decimals without digit grouping, so 1234.5 reads "1234.50". An order without a total
    // shows nothing rather than 0.00, which would look like a real amount.
    auto* amount = cardText(order.finalTotal ? QString::number(*order.finalTotal, 'f', 2) : QString(), card, 13, true);
    amount->setObjectName(QStringLiteral("tableOrderTotal"));
    amount->setStyleSheet(QStringLiteral("color: #2e7d32;"));
    totalRow->addWidget(amount);
    column->addLayout(totalRow);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(10);
    const QColor fill = withOpacity(ThemeHelper::primaryColor(), 0.1);
    auto* print = new IconButtonTo(
        fill, inkColor(), ThemeHelper::primaryColor(), [] { Haptics::vibrate(); },
        {.title = QStringLiteral("Print"), .icon = IconKind::document, .gap = 6, .showBorder = true}, card);
    print->setObjectName(QStringLiteral("printTableOrder"));
    auto* view = new IconButtonTo(
        ThemeHelper::primaryColor(), QColor(Qt::white), QColor(Qt::white),
        [floor, order, close = std::move(close)] {
            // The dialog is closed first, even if the controller is gone by then. The handler has
            // its own copy of the order, as the reference passed to orderCard need not last until
            // the tap.
            close();
            if (floor) floor->openOrder(order);
        },
        {.title = QStringLiteral("View"), .icon = IconKind::arrowRight, .gap = 6, .showBorder = false}, card);
    view->setObjectName(QStringLiteral("viewTableOrder"));
    buttons->addWidget(print, 1);
    buttons->addWidget(view, 1);
    column->addLayout(buttons);
    return card;
}

}  // namespace

// `small` wins if both flags are set. The value serves both the dialog's margins and its width,
// which have to agree.
int ordersDialogInset(bool small, bool medium) {
    return small ? 20 : medium ? 50 : 400;
}

void showOrdersDialog(TablesController* controller, const QList<OrderModel>& orders, bool small, bool medium) {
    QPointer<TablesController> floor(controller);
    Navigator* nav = Navigator::instance();
    if (!nav) return;
    const int inset = ordersDialogInset(small, medium);
    DialogOptions options;
    options.margins = QMargins(inset, 0, inset, 0);
    // The dialog's id is known only after showDialog has returned, but the cards' handlers need
    // it, so they share this box. It is filled from topId() right after the call; nothing else may
    // be pushed in between, or View would close the wrong entry.
    auto owner = std::make_shared<OwnerId>(0);
    auto task = nav->showDialog(
        [floor, orders, inset, owner] {
            const ScrollingColumn pane = scrollingColumnToFill();
            auto* scroll = pane.scroll;
            auto* content = pane.body;
            auto* column = pane.column;
            scroll->setObjectName(QStringLiteral("tableOrdersDialog"));
            column->setContentsMargins(16, 16, 16, 16);
            column->setSpacing(12);
            // Closes by id rather than closing whatever is on top, so an entry opened above this
            // dialog is not taken for it. The navigator is looked up again because the tap comes
            // later.
            const auto close = [owner] {
                if (Navigator* n = Navigator::instance()) n->closeEntry(*owner);
            };
            // The list was captured by value, so the dialog shows the orders as they were when it
            // opened.
            for (const OrderModel& order : orders)
                column->addWidget(orderCard(floor, order, close), 0, Qt::AlignHCenter);
            // Takes the spare height, so that a few cards stay together at the top.
            column->addStretch(1);
            scroll->setWidget(content);
            // The width follows from the window: 1400 wide with an inset of 400 gives 600. Below
            // 800 that inset would turn the width negative, so it is held at 0.
            return makeDialogFrame(
                scroll, dialogBackground(),
                [inset](QSize window) { return QSize(qMax(0, window.width() - 2 * inset), window.height()); }, 10);
        },
        options);
    *owner = nav->topId();
    Q_UNUSED(task);
}

TablesView::TablesView(bool withBack, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("TablesView"));
    // Registers the controller if it is missing and wires its dialog and routes, so the view does
    // not depend on the route's binding having run first.
    TablesController* c = TablesBinding::floor();
    // The builders come in the order large, medium, small. They all read the same controller, so
    // the chosen group is kept when the window changes from one layout to another.
    auto* responsive = new ResponsiveWidget([c, withBack] { return floorLayout(c, false, false, withBack); },
                                            [c, withBack] { return floorLayout(c, false, true, withBack); },
                                            [c, withBack] { return floorLayout(c, true, false, withBack); });
    auto* gate = new PermissionCheckerView({QStringLiteral("View Tables")}, responsive, true, this);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(gate);
}

}  // namespace kemora::tables
