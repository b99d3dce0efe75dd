/*
 * Draws the design as nested rows of clickable cells and opens the two dialogs that change it. A
 * click on a cell sends its path to the controller, whose callback opens the library; a tile there
 * calls a handler of the controller, the design changes, and the subscription makes the view build
 * its rows again. Widgets keep paths and not pointers to cells, because an edit can replace the
 * cells. Click handlers hold the controller in a QPointer and do nothing to it once it is gone.
 */
#include "app/modules/studios/dashboard_design/views/dashboard_design_view.h"

#include "app/modules/studios/dashboard_design/controllers/dashboard_design_controller.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"
#include "app/widgets/buttons.h"
#include "app/widgets/dialogue.h"
#include "app/widgets/flow_layout.h"
#include "app/widgets/page_scaffold.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/retire_widget.h"
#include "app/widgets/scrolling_column.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

namespace kemora::dashboard_design {

namespace {

// A key other than these two gives an invalid QColor.
QColor elementColor(const QString& key) {
    if (key == QLatin1String("1")) return QColor::fromRgba(0xFFFFC107);
    if (key == QLatin1String("2")) return QColor::fromRgba(0xFFE53935);
    return {};
}

// A box with a dotted outline around a grey plus sign.
class DottedSlot : public QAbstractButton {
public:
    DottedSlot(QColor outline, QWidget* parent) : QAbstractButton(parent), m_outline(outline) {
        setCursor(Qt::PointingHandCursor);
        setMinimumSize(40, 40);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QPen pen(m_outline, 1.5, Qt::DotLine);
        p.setPen(pen);
        // The pen is 1.5 wide and centred on the outline, so the rectangle is pulled in by 1 on
        // each side to keep the dots from being cut off at the widget's edge.
        p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 8, 8);
        p.setPen(QPen(Qt::gray, 3));
        const QPointF c = QRectF(rect()).center();
        p.drawLine(c - QPointF(12, 0), c + QPointF(12, 0));
        p.drawLine(c - QPointF(0, 12), c + QPointF(0, 12));
    }

private:
    QColor m_outline;
};

// A tile that shows a layout's cells as green boxes in their shares.
class LayoutTile : public QAbstractButton {
public:
    LayoutTile(const QString& key, QWidget* parent)
        : QAbstractButton(parent), m_cells(dashboard_design_model::rowLayoutCells(key)) {
        setFixedSize(200, 80);
        setObjectName(QStringLiteral("layoutTile_") + key);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        qint64 total = 0;
        for (const DashboardWidgetModel& c : m_cells) total += c.flex;
        // What the gaps of 5 leave is shared out by flex. With flex 1 and 3 in a tile 200 wide,
        // 195 is left: the boxes are 48.75 and 146.25 wide, and the second starts at 53.75.
        const double free = width() - 5.0 * (m_cells.size() - 1);
        double x = 0;
        for (const DashboardWidgetModel& c : m_cells) {
            // Cells whose flex adds up to 0 get boxes of no width instead of a division by zero.
            const double w = total ? free * c.flex / total : 0;
            p.setBrush(QColor::fromRgba(0xFF3BCF88));
            p.setPen(Qt::NoPen);
            p.drawRoundedRect(QRectF(x, 0, w, height()), 6, 6);
            x += w + 5;
        }
    }

private:
    QList<DashboardWidgetModel> m_cells;
};

class ElementTile : public QAbstractButton {
public:
    ElementTile(const QString& key, QSize size, QWidget* parent) : QAbstractButton(parent), m_color(elementColor(key)) {
        setObjectName(QStringLiteral("elementTile_") + key);
        // cellView passes {}, which is an invalid QSize, to let the tile fill its cell; the
        // library passes 200 by 80.
        if (size.isValid())
            setFixedSize(size);
        else
            setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        setMinimumSize(20, 20);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(m_color);
        p.setPen(Qt::NoPen);
        p.drawRoundedRect(QRectF(rect()), 8, 8);
    }

private:
    QColor m_color;
};

void closeTop() {
    Navigator::closeTopDialog();
}

// Tiles left-aligned and wrapped over as many lines as the width needs, `gap` apart both ways.
QWidget* tileGrid(const QList<QWidget*>& tiles, int gap, QWidget* parent) {
    auto* w = new QWidget(parent);
    auto* flow = new FlowLayout(w, gap);
    flow->setContentsMargins(0, 0, 0, 0);
    for (QWidget* tile : tiles) flow->addWidget(tile);
    return w;
}

// Declared ahead because cellsView and cellView call each other, once for each level of nesting.
QWidget* cellView(DashboardDesignController* c, const DashboardWidgetModel& cell, const DashboardCellPath& path,
                  QWidget* parent);

// The cells of a row or of a laid-out cell, side by side in their shares, 10 apart.
QWidget* cellsView(DashboardDesignController* c, const QList<DashboardWidgetModel>& cells,
                   const DashboardCellPath& path, QWidget* parent) {
    auto* w = new QWidget(parent);
    w->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto* h = new QHBoxLayout(w);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(10);
    // A child's path is its parent's path with its own index added, so the path a click reports
    // leads cellIn back to the same cell. The flex serves as the stretch factor and is raised to
    // at least 1, since a stretch of 0 would leave the cell without a share beside its siblings.
    for (int i = 0; i < cells.size(); ++i)
        h->addWidget(cellView(c, cells[i], path + QList<int>{i}, w), int(qMax<qint64>(1, cells[i].flex)));
    return w;
}

// Chooses the widget by what the cell holds: no children give a dotted slot, a panel as first
// child gives a coloured tile, and anything else counts as a split and is drawn by cellsView one
// level down. The object name spells out the path, so {0, 2, 1} becomes cell_0_2_1.
QWidget* cellView(DashboardDesignController* c, const DashboardWidgetModel& cell, const DashboardCellPath& path,
                  QWidget* parent) {
    const QString name = QStringLiteral("cell_") + [&] {
        QStringList parts;
        for (int i : path) parts << QString::number(i);
        return parts.join(QLatin1Char('_'));
    }();
    QPointer<DashboardDesignController> ctl(c);
    if (DashboardDesignController::isEmptyCell(cell)) {
        auto* slot = new DottedSlot(QColor::fromRgba(0xFFE53935), parent);
        slot->setObjectName(name);
        // The path is captured by value: the cell and path references belong to the build in
        // progress and are gone by the time a click arrives.
        QObject::connect(slot, &QAbstractButton::clicked, slot, [ctl, path] {
            if (ctl) ctl->showDashboardWidgetLibrary(path);
        });
        return slot;
    }
    // first() needs a list that is not empty, which the check above has made sure of.
    const DashboardWidgetModel& first = cell.children.first();
    if (first.type == QString::fromLatin1(dashboard_design_model::kPanelType)) {
        auto* element = new ElementTile(first.id.value_or(QString()), {}, parent);
        element->setObjectName(name);
        QObject::connect(element, &QAbstractButton::clicked, element, [ctl, path] {
            if (ctl) ctl->showDashboardWidgetLibrary(path);
        });
        return element;
    }
    QWidget* sub = cellsView(c, cell.children, path, parent);
    // Set here because cellsView leaves its widget unnamed; rebuild names the outermost ones
    // itself.
    sub->setObjectName(name);
    return sub;
}

}  // namespace

DashboardDesignView::DashboardDesignView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("dashboardDesignView"));
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->addWidget(new ResponsiveWidget([] { return new DashboardDesignLargeScreenView; }, {},
                                      [] { return new DashboardDesignSmallScreenView; }, this));
}

DashboardDesignLargeScreenView::DashboardDesignLargeScreenView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("dashboardDesignLarge"));
    m_c = Registry::instance().find<DashboardDesignController>();
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    PageScaffold s = makePageScaffold(QStringLiteral("Dashboard Design"), this, true);
    outer->addWidget(s.page);
    const ScrollingColumn pane = scrollingColumn({.parent = s.page});
    auto* scroll = pane.scroll;
    m_rows = pane.column;
    m_rows->setContentsMargins(15, 15, 15, 15);
    m_rows->setSpacing(15);
    m_rows->setAlignment(Qt::AlignTop);
    s.body->addWidget(scroll, 1);
    auto* add = new DottedSlot(Qt::gray, s.page);
    add->setObjectName(QStringLiteral("dashboardAddRow"));
    add->setFixedHeight(150);
    s.body->addWidget(add);
    // With no controller the page keeps its frame and a slot that does nothing when clicked.
    // Beyond this point m_c is set, which rebuild relies on, as it does not test it.
    if (!m_c) return;
    QPointer<DashboardDesignController> c(m_c);
    connect(add, &QAbstractButton::clicked, this, [c] {
        if (c) c->showAddParentRowDialog();
    });
    m_c->design.subscribe(this, [this] { rebuild(); });
    // Draws the rows the design holds already, without waiting for the first change.
    rebuild();
}

// Makes the rows anew from the design, so no widget has to be matched with a changed cell.
void DashboardDesignLargeScreenView::rebuild() {
    // The former rows have to leave first, or each change would add another full set below them.
    retirePaneContent(m_rows);
    // A list of its own, cheap through Qt's implicit sharing, keeps the cells alive that cellsView
    // reads by reference during the loop.
    const QList<DashboardWidgetModel> rows = m_c->design.value().rows;
    for (int i = 0; i < rows.size(); ++i) {
        QWidget* row = cellsView(m_c, rows[i].children, {i}, m_rows->parentWidget());
        row->setObjectName(QStringLiteral("dashboardRow_%1").arg(i));
        const QWidget* w = window();
        // A row takes 30% of the window's height but at least 80: a window 800 high gives 240, one
        // 200 high would give 60 and so gets 80. The height is worked out only here, when the row
        // is made.
        row->setFixedHeight(qMax(80, int((w ? w->height() : 768) * 0.3)));
        m_rows->addWidget(row);
    }
}

DashboardDesignSmallScreenView::DashboardDesignSmallScreenView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("dashboardDesignSmall"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    PageScaffold s = makePageScaffold(QStringLiteral("DashboardDesignView"), this, true);
    outer->addWidget(s.page);
    auto* text = new QLabel(QStringLiteral("DashboardDesignView is working"), s.page);
    text->setAlignment(Qt::AlignCenter);
    s.body->addWidget(text, 1);
}

// Offers every layout as a tile, and a click appends that layout as a new row. The dialog takes
// half the active window each way, or 683 by 384 when no window is active.
void showAddLayoutDialog(DashboardDesignController* controller) {
    QPointer<DashboardDesignController> c(controller);
    QWidget* w = QApplication::activeWindow();
    const QSize size = w ? w->size() / 2 : QSize(683, 384);
    CustomDialogue::showDialogue(
        nullptr,
        [c]() -> QWidget* {
            const ScrollingColumn pane = scrollingColumnToFill({.bodyUnderScroll = true});
            auto* scroll = pane.scroll;
            auto* content = pane.body;
            auto* v = pane.column;
            scroll->setObjectName(QStringLiteral("addLayoutDialog"));
            v->setContentsMargins(20, 20, 20, 20);
            v->addWidget(new QLabel(QStringLiteral("Add Layout"), content));
            QList<QWidget*> tiles;
            // The conditional yields a QStringList of its own that lives as long as the loop. If
            // the controller has gone before the dialog is built, the list is empty and the dialog
            // shows no tiles.
            for (const QString& key : c ? c->layoutOptions : QStringList()) {
                auto* tile = new LayoutTile(key, content);
                QObject::connect(tile, &QAbstractButton::clicked, tile, [c, key] {
                    // The second argument asks for a new row, so no cell path is needed.
                    if (c) c->addLayoutHandler(key, true);
                    // Comes last because it closes the dialog that holds this very tile, and with
                    // the tile goes the lambda that owns the captured key.
                    closeTop();
                });
                tiles.append(tile);
            }
            v->addWidget(tileGrid(tiles, 50, content));
            // Takes up the spare height, so the title and the tiles stay at the top.
            v->addStretch();
            scroll->setWidget(content);
            return scroll;
        },
        {}, size.width(), size.height());
}

// Lets the user fill one cell with an element or split it by a layout. The path is copied into the
// handler of each tile, so the choice lands in the cell the library was opened for. The dialog
// takes 80% of the active window's width and 70% of its height, so 1000 by 600 gives 800 by 420.
void showWidgetLibrary(DashboardDesignController* controller, QList<int> cell) {
    QPointer<DashboardDesignController> c(controller);
    QWidget* w = QApplication::activeWindow();
    const QSize size = w ? QSize(int(w->width() * 0.8), int(w->height() * 0.7)) : QSize(1000, 500);
    CustomDialogue::showDialogue(
        nullptr,
        [c, cell]() -> QWidget* {
            const ScrollingColumn pane = scrollingColumnToFill({.bodyUnderScroll = true});
            auto* scroll = pane.scroll;
            auto* content = pane.body;
            auto* v = pane.column;
            scroll->setObjectName(QStringLiteral("widgetLibraryDialog"));
            v->setContentsMargins(20, 20, 20, 20);
            v->setSpacing(20);
            auto* tabs = new QHBoxLayout;
            tabs->setSpacing(0);
            const int tab = c ? c->libraryTab.value() : 0;
            auto* widgets = new MainTabButton(tab == 0, QStringLiteral("Widgets"),
                                              {.height = 36, .width = 100, .titleSize = 13, .isFirst = true}, content);
            widgets->setObjectName(QStringLiteral("libraryTabWidgets"));
            auto* layouts = new MainTabButton(tab == 1, QStringLiteral("Layout"),
                                              {.height = 36, .width = 100, .titleSize = 13, .isLast = true}, content);
            layouts->setObjectName(QStringLiteral("libraryTabLayout"));
            tabs->addWidget(widgets);
            tabs->addWidget(layouts);
            tabs->addStretch();
            v->addLayout(tabs);
            // The tiles of both tabs are built up front; switching tabs only shows one grid and
            // hides the other.
            QList<QWidget*> elementTiles, layoutTiles;
            for (const QString& key : c ? c->elementOptions : QStringList()) {
                auto* tile = new ElementTile(key, QSize(200, 80), content);
                QObject::connect(tile, &QAbstractButton::clicked, tile, [c, key, cell] {
                    if (c) c->addWidgetHandler(key, cell);
                    closeTop();
                });
                elementTiles.append(tile);
            }
            for (const QString& key : c ? c->layoutOptions : QStringList()) {
                auto* tile = new LayoutTile(key, content);
                QObject::connect(tile, &QAbstractButton::clicked, tile, [c, key, cell] {
                    // With newRow false the layout replaces what the cell held, where the other
                    // dialog would append a row.
                    if (c) c->addLayoutHandler(key, false, cell);
                    closeTop();
                });
                layoutTiles.append(tile);
            }
            QWidget* elementGrid = tileGrid(elementTiles, 50, content);
            QWidget* layoutGrid = tileGrid(layoutTiles, 50, content);
            v->addWidget(elementGrid);
            v->addWidget(layoutGrid);
            v->addStretch();
            // The one place that keeps the stored tab, the two buttons and the visible grid in
            // step: 0 stands for the elements, 1 for the layouts. It captures by value because the
            // click handlers keep copies of it and run after this builder has returned.
            auto show = [=](int index) {
                if (c) c->libraryTab.set(index);
                widgets->setSelected(index == 0);
                layouts->setSelected(index == 1);
                elementGrid->setVisible(index == 0);
                layoutGrid->setVisible(index == 1);
            };
            // Needed once at the start as well, since otherwise neither grid would be hidden and
            // both would show.
            show(tab);
            QObject::connect(widgets, &QAbstractButton::clicked, widgets, [show] { show(0); });
            QObject::connect(layouts, &QAbstractButton::clicked, layouts, [show] { show(1); });
            scroll->setWidget(content);
            return scroll;
        },
        {}, size.width(), size.height());
}

}  // namespace kemora::dashboard_design
