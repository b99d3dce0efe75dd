/*
 * Shows the current template's nodes as a tree of nested entry lines and opens the dialogs that
 * add nodes. WindowAppBar redraws the whole tree from the controller's template and selected id,
 * and a change to either posts one redraw. Callbacks keep a node's id instead of a pointer and ask
 * the controller for the node when they run, because nodes may have moved or gone by then. A drag
 * starts on an entry's handle with its list and index, and only the NodeList of that same list
 * takes the drop. Structural changes go through the controller, while flex and title edits in an
 * "expand" block are written straight into the node without a redraw.
 */
#include "app/modules/studios/invoice_studio/widgets/tree_pane.h"

#include "app/helpers/theme_helper.h"
#include "app/modules/studios/invoice_studio/widgets/property_panels.h"
#include "app/modules/studios/kit/controllers/invoice_controller.h"
#include "app/modules/studios/kit/helper/studio_tree.h"
#include "app/modules/studios/kit/widgets/studio_controls.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"
#include "app/widgets/alert_helper.h"
#include "app/widgets/buttons.h"
#include "app/widgets/collapsible_section.h"
#include "app/widgets/dialogue.h"
#include "app/widgets/retire_widget.h"
#include "app/widgets/scrolling_column.h"
#include "app/widgets/widget_style.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace kemora::invoice_studio {

namespace {

constexpr const char* kMime = kNodeDragMime;

// A true `getThemeStatus()` is treated as the light theme. A selected line is the primary colour
// at 20% opacity in light and at its own opacity in dark.
QColor lineBackground(bool selected) {
    const bool light = getThemeStatus();
    if (selected) {
        QColor c = ThemeHelper::primaryColor();
        if (light) c.setAlphaF(0.2);
        return c;
    }
    return light ? QColor::fromRgba(0xFFEBECF1) : QColor::fromRgba(0xFF142438);
}

// One entry line: the kind's colour edge, its label and the drag handle.
class EntryLine : public QWidget {
public:
    // `listParent` and `index` are the line's place in its sibling list and become the drag data.
    // A negative index makes the line undraggable.
    EntryLine(const EntryKind& kind, bool selected, QString listParent, int index, QWidget* parent)
        : QWidget(parent), m_kind(kind), m_selected(selected), m_listParent(std::move(listParent)), m_index(index) {
        setFixedHeight(36);
        setMinimumWidth(120);
        setCursor(Qt::PointingHandCursor);
    }
    std::function<void()> onTap;
    std::function<void(QPoint global)> onMenu;

protected:
    // The rightmost 30 pixels over the full height. Painting, pressing and releasing share this
    // rectangle, so the drawn grip and the area that reacts stay the same.
    QRect handleRect() const { return QRect(width() - 30, 0, 30, height()); }
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath path;
        path.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
        // Both fills below are plain rectangles; the clip is what gives them the rounded corners.
        p.setClipPath(path);
        p.fillRect(rect(), lineBackground(m_selected));
        // The edge grows slightly with the line: 2% of the width plus 2, so 8 pixels on a
        // 300-pixel line.
        p.fillRect(QRectF(0, 0, width() * 0.02 + 2, height()), QColor::fromRgba(m_kind.color));
        QFont f = font();
        f.setBold(true);
        p.setFont(f);
        const QColor colour = QColor::fromRgba(m_kind.color);
        if (m_kind.icon != IconKind::none)
            p.drawPixmap(12, (height() - 18) / 2, iconPixmap(m_kind.icon, colour, 18, devicePixelRatioF()));
        p.setPen(colour);
        // The text starts at 36, clear of the 18-pixel icon drawn at 12, and ends at width - 34, 4
        // pixels before the handle. It starts at the same place when the kind has no icon.
        p.drawText(QRect(36, 0, width() - 70, height()), Qt::AlignVCenter | Qt::AlignLeft, m_kind.label);
        QColor grey(Qt::gray);
        grey.setAlphaF(0.5);
        p.setPen(grey);
        studios_kit::paintGrip(p, handleRect(), grey);
    }
    // The base handler is not called, so the event stays accepted and does not travel on to a
    // surrounding RuledBlock, which would otherwise handle the same press again.
    void mousePressEvent(QMouseEvent* e) override {
        if (e->button() == Qt::RightButton) {
            if (onMenu) onMenu(e->globalPosition().toPoint());
            return;
        }
        if (e->button() == Qt::LeftButton) {
            m_pressAt = e->position().toPoint();
            m_onHandle = handleRect().contains(m_pressAt);
        }
    }
    // A drag needs a left press that began on the handle and a move of at least Qt's start
    // distance, so a slight tremble while clicking does not start one.
    void mouseMoveEvent(QMouseEvent* e) override {
        if (!m_onHandle || !(e->buttons() & Qt::LeftButton) || m_index < 0) return;
        if ((e->position().toPoint() - m_pressAt).manhattanLength() < QApplication::startDragDistance()) return;
        // Cleared before `exec`, which runs its own event loop, so one press starts at most one
        // drag.
        m_onHandle = false;
        auto* drag = new QDrag(this);
        auto* mime = new QMimeData;
        mime->setData(QString::fromLatin1(kMime), studios_kit::rowDragData({m_listParent, m_index}));
        drag->setMimeData(mime);
        drag->setPixmap(grab());
        // The resulting action is ignored: the receiving NodeList asks for the move, and nothing
        // is removed here.
        drag->exec(Qt::MoveAction);
    }
    // A left release off the handle counts as a tap. One on the handle does not, so gripping a
    // line and letting go leaves the selection alone.
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton && !handleRect().contains(e->position().toPoint()) && onTap) onTap();
        m_onHandle = false;
    }

private:
    EntryKind m_kind;
    bool m_selected;
    QString m_listParent;
    int m_index;
    QPoint m_pressAt;
    // True from a left press on the handle until a drag starts or the button is released.
    bool m_onHandle = false;
};

// A reorderable list of sibling entries: a drop gives the old position and the gap it landed in.
class NodeList : public QWidget {
public:
    // An empty `parentId` stands for the top level. The layout must hold exactly one widget per
    // sibling node, in node order, because `dropEvent` uses layout positions as node positions.
    NodeList(InvoiceController* c, QString parentId, QWidget* parent)
        : QWidget(parent), m_c(c), m_parent(std::move(parentId)) {
        setObjectName(QStringLiteral("nodeList_") + m_parent);
        setAcceptDrops(true);
        m_layout = new QVBoxLayout(this);
        m_layout->setContentsMargins(0, 0, 0, 0);
        m_layout->setSpacing(6);
    }
    QVBoxLayout* layout() const { return m_layout; }

protected:
    // Accepts only entries dragged from this very list, so a drag reorders siblings and cannot
    // move a node to another parent. `index` is written only on success. Over a nested list that
    // refuses the entry, Qt offers the drag to the enclosing list, which can still accept it.
    bool ours(const QMimeData* m, int* index) const {
        if (!m->hasFormat(QString::fromLatin1(kMime))) return false;
        const std::optional<studios_kit::RowDrag> drag = studios_kit::readRowDrag(m->data(QString::fromLatin1(kMime)));
        if (!drag || drag->listParent != m_parent) return false;
        *index = drag->index;
        return true;
    }
    void dragEnterEvent(QDragEnterEvent* e) override {
        int i = 0;
        if (ours(e->mimeData(), &i)) e->acceptProposedAction();
    }
    void dragMoveEvent(QDragMoveEvent* e) override {
        int i = 0;
        if (ours(e->mimeData(), &i)) e->acceptProposedAction();
    }
    void dropEvent(QDropEvent* e) override {
        int old = 0;
        if (!ours(e->mimeData(), &old)) return;
        e->acceptProposedAction();
        // The gap is the position after the last entry whose centre lies above the drop point: 0
        // is before the first entry, `count()` after the last. With three plain lines of 36 pixels
        // and spacing 6, the centres are at 17, 59 and 101, so a drop at y = 70 gives gap 2. The
        // dragged entry is still in the layout and is counted too.
        int gap = 0;
        const int y = e->position().toPoint().y();
        for (int i = 0; i < m_layout->count(); ++i) {
            QWidget* w = m_layout->itemAt(i)->widget();
            if (w && w->geometry().center().y() < y) gap = i + 1;
        }
        // The posted call may run when this list no longer exists, so it takes a guarded
        // controller and a copy of the parent id instead of `this`.
        QPointer<InvoiceController> c(m_c);
        const QString parent = m_parent;
        // The list is redrawn by the move: leave the drop handler first.
        QTimer::singleShot(0, c, [c, parent, old, gap] {
            if (c) c->dragIndexHandler(parent, old, gap);
        });
    }

private:
    InvoiceController* m_c;
    QString m_parent;
    QVBoxLayout* m_layout;
};

// `color.name()` gives the colour without its alpha, so the text is opaque even for a translucent
// colour.
QPushButton* smallButton(const QString& text, IconKind icon, const QColor& color, QWidget* parent) {
    auto* b = new QPushButton(text, parent);
    b->setIcon(makeIcon(icon, color, 16));
    b->setFlat(true);
    b->setCursor(Qt::PointingHandCursor);
    b->setStyleSheet(
        QStringLiteral("QPushButton{color:%1;font-weight:600;border:none;padding:4px 8px;}").arg(color.name()));
    return b;
}

// The section under a parent's line, its rules in the kind's colour; its state is kept by node id.
CollapsibleSection* treeSection(const QString& title, const QColor& rule, bool open, std::function<void(bool)> onToggle,
                                QWidget* parent) {
    auto* s = new CollapsibleSection(title, open, parent);
    s->setRuleColor(rule);
    s->setTitleWeight(400);
    // `onToggle` is called without a check, so callers must pass a function that is set.
    QObject::connect(s, &CollapsibleSection::toggled, s, [onToggle = std::move(onToggle)](bool on) { onToggle(on); });
    return s;
}

// A block with rules in the kind's colour on the given sides.
class RuledBlock : public QWidget {
public:
    // `topBottom` adds the two horizontal rules, with 4 pixels of margin to keep the content off
    // them. The left rule is always drawn, and the 6-pixel left margin keeps it visible.
    RuledBlock(QColor color, bool topBottom, QWidget* parent)
        : QWidget(parent), m_color(color), m_topBottom(topBottom) {
        m_layout = new QVBoxLayout(this);
        m_layout->setContentsMargins(6, topBottom ? 4 : 0, 0, topBottom ? 4 : 0);
        m_layout->setSpacing(4);
    }
    QVBoxLayout* layout() const { return m_layout; }
    std::function<void()> onTap;
    std::function<void(QPoint global)> onMenu;  // a right-button press anywhere in the block

    // The controls inside (an embedded panel's fields, boxes and lists) take a right press for
    // themselves, so it never reaches the block: watch them, and those added later, so that a right
    // press on any of them opens the block's menu instead of a field's own.
    void watchRightPresses() {
        // Set before the walk; from then on `childEvent` also watches direct children added later.
        m_watching = true;
        watch(this);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setPen(m_color);
        p.drawLine(0, 0, 0, height() - 1);
        if (m_topBottom) {
            p.drawLine(0, 0, width() - 1, 0);
            p.drawLine(0, height() - 1, width() - 1, height() - 1);
        }
    }
    void mousePressEvent(QMouseEvent* e) override {
        if (e->button() == Qt::RightButton && onMenu) onMenu(e->globalPosition().toPoint());
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton && onTap) onTap();
    }
    // Reports direct children only. Widgets added deeper down are announced to their own parent,
    // where the event filter sees the ChildAdded event.
    void childEvent(QChildEvent* e) override {
        QWidget::childEvent(e);
        if (auto* child = qobject_cast<QWidget*>(e->child()); m_watching && e->added() && child) watch(child);
    }
    // Returning true ends the event before the control sees it. That happens only for a right
    // press or a context menu request while `onMenu` is set; left clicks, typing and the rest pass
    // through untouched.
    bool eventFilter(QObject*, QEvent* e) override {
        switch (e->type()) {
            case QEvent::ChildAdded:
                if (auto* child = qobject_cast<QWidget*>(static_cast<QChildEvent*>(e)->child())) watch(child);
                return false;
            case QEvent::MouseButtonPress: {
                auto* press = static_cast<QMouseEvent*>(e);
                if (press->button() != Qt::RightButton || !onMenu) return false;
                onMenu(press->globalPosition().toPoint());
                return true;
            }
            case QEvent::ContextMenu:
                return onMenu != nullptr;  // the block's menu stands for the field's own
            default:
                return false;
        }
    }

private:
    // `root` and its descendants, popups and other windows left out.
    void watch(QWidget* root) {
        // `findChildren` searches the whole subtree. A widget reached twice is no problem, since
        // Qt keeps a filter object installed only once per widget. The block itself is skipped
        // because its own mouse handler already opens the menu.
        QList<QWidget*> all{root};
        all += root->findChildren<QWidget*>();
        for (QWidget* w : all)
            if (w != this && !w->isWindow()) w->installEventFilter(this);
    }

    QColor m_color;
    bool m_watching = false;
    bool m_topBottom;
    QVBoxLayout* m_layout;
};

// A library tile: the kind's label in its colour; the chosen one framed in it.
class LibraryTileButton : public QAbstractButton {
public:
    static constexpr int kIconSize = 50;
    LibraryTileButton(const LibraryTile& tile, InvoiceController* c, QWidget* parent)
        : QAbstractButton(parent), m_tile(tile), m_c(c) {
        setFixedSize(100, 100);
        setObjectName(QStringLiteral("libraryTile_") + tile.label);
        setCursor(Qt::PointingHandCursor);
        // A click only hands the kind to the controller. The node is requested by the dialog's Add
        // button, through `addTopLevelNode` or `addChildNode`.
        connect(this, &QAbstractButton::clicked, this, [this] {
            if (m_c) m_c->addWidget(m_tile.kind);
        });
        // Each tile repaints on a new choice, so the previously chosen one loses its frame as the
        // new one gains it.
        if (c) c->selectedLibraryIndex.subscribe(this, [this] { update(); });
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QColor colour = QColor::fromRgba(m_tile.color);
        const bool chosen = m_c && m_c->selectedLibraryIndex.value() == m_tile.kind;
        p.setBrush(getThemeStatus() ? QColor(Qt::white) : QColor::fromRgba(0xFF142438));
        p.setPen(chosen ? QPen(colour, 2) : Qt::NoPen);
        // Pulled in by 1 pixel so that the 2-pixel frame is not cut off at the widget's edge.
        p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 10, 10);
        QFont f = font();
        f.setBold(true);
        p.setFont(f);
        const IconKind icon = entryKindOf(m_tile.type).icon;
        if (icon != IconKind::none)
            p.drawPixmap((width() - kIconSize) / 2, 8, iconPixmap(icon, colour, kIconSize, devicePixelRatioF()));
        p.setPen(colour);
        // The label starts at 8 + 50 + 2 = 60, below the icon's place, which leaves 38 of the
        // tile's 100 pixels for wrapped text. Tiles without an icon keep the same start, so labels
        // line up along a row.
        p.drawText(rect().adjusted(4, 8 + kIconSize + 2, -4, -2), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
                   m_tile.label);
    }

private:
    LibraryTile m_tile;
    QPointer<InvoiceController> m_c;
};

}  // namespace

// Maps a node's type string to its label, colour, shape and icon. The match is case-sensitive, and
// an unknown type gives a default EntryKind. The shape decides which branch of `nodeEntry` draws
// the node.
EntryKind entryKindOf(const QString& type) {
    using S = EntryKind::Shape;
    using I = IconKind;
    // Built once, on the first call. Colours are ARGB, so an entry such as QR Code with alpha 0xBA
    // is drawn at about 73% opacity. The colour 0 of "expand" is not used by the tree, which draws
    // that block in grey.
    static const QHash<QString, EntryKind> kinds{
        {"text", {"Text", 0xFF004DBE, S::leaf, true, I::textSize}},
        {"verticalSpace", {"Vertical Space", 0xFF08B3CC, S::leaf, true, I::heightArrows}},
        {"horizontalSpace", {"Horizontal Space", 0xFFC23E9C, S::leaf, true, I::widthArrows}},
        {"row", {"Row", 0xFF08CC87, S::listParent, true, I::menu}},
        {"column", {"Column", 0xFFCC5E2F, S::listParent, true, I::grid}},
        {"container", {"Container", 0xFF6236C2, S::singleParent, true, I::box}},
        {"flexible", {"Flexible", 0xFF93C236, S::singleParent, true, I::swap}},
        {"expand", {"Expanded", 0, S::expand, false, I::none}},
        {"table", {"Table", 0xFFC13434, S::leaf, true, I::table}},
        {"taxTable", {"Tax Table", 0xFFFF3C4B, S::leaf, false, I::chart}},
        {"gstPercentageBreakup", {"GST Breakup (%)", 0xFFFF3C4B, S::leaf, false, I::chart}},
        {"taxSummary", {"Tax Summary", 0xFF690A53, S::leaf, false, I::document}},
        {"qrcode", {"QR Code", 0xBA43423A, S::leaf, true, I::qrCode}},
        {"image", {"Image", 0xAB802974, S::leaf, true, I::image}},
        {"icon", {"Icon", 0xFFD8006F, S::leaf, true, I::clock}},
        {"barcode", {"Barcode", 0xFFD89B00, S::leaf, true, I::barcode}},
        {"horizontalLine", {"Horizontal Dash Line", 0xFF682906, S::leaf, true, I::minus}},
        {"priceCode", {"Price Code", 0xFF021938, S::leaf, true, I::cash}},
        {"posColumn", {"Flexible Text", 0xFFCC5E2F, S::leaf, true, I::swap}},
        {"rowV2", {"Row V2", 0xFF1E6901, S::leaf, true, I::menu}},
        {"rotation", {"Rotation", 0xFF047359, S::singleParent, true, I::refresh}},
    };
    return kinds.value(type, EntryKind{});
}

WindowAppBar::WindowAppBar(std::function<void()> onSave, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("widgetTreePane"));
    Registry& r = Registry::instance();
    // Must come before `find`, so that the pane also gets a controller when nothing has registered
    // one yet.
    r.lazyPutIfMissing<InvoiceController>();
    m_c = r.find<InvoiceController>();
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(10, 10, 10, 10);
    auto* heading = new QLabel(QStringLiteral("Widgets tree"), this);
    QFont hf = heading->font();
    hf.setBold(true);
    hf.setPointSizeF(hf.pointSizeF() + 2);
    heading->setFont(hf);
    v->addWidget(heading);

    const ScrollingColumn pane = scrollingColumn({.parent = this});
    auto* scroll = pane.scroll;
    m_holder = pane.body;
    m_list = pane.column;
    m_list->setContentsMargins(0, 0, 4, 0);
    m_list->setAlignment(Qt::AlignTop);
    v->addWidget(scroll, 1);

    auto* buttons = new QHBoxLayout;
    // The button's own callback is empty; the real action is connected to `clicked` further down,
    // and only if `onSave` is set.
    auto* save = new SaveButton(
        QStringLiteral("Save"), [] {}, {.expand = true}, nullptr, {}, this);
    save->setObjectName(QStringLiteral("studioSave"));
    auto* preview = new SaveButton(QStringLiteral("Preview"), {}, {.expand = true}, nullptr, {}, this);
    preview->setObjectName(QStringLiteral("studioPreview"));
    buttons->addWidget(save, 1);
    buttons->addWidget(preview, 1);
    v->addLayout(buttons);
    // Without a controller the pane keeps its heading and buttons but gets no tree. `rebuild` uses
    // `m_c` unchecked, so it must not be reached in that case.
    if (!m_c) return;
    QPointer<InvoiceController> c(m_c);
    connect(preview, &QAbstractButton::clicked, this, [c] {
        if (!c) return;
        // The task is not awaited, so the refresh below runs without waiting for its result.
        auto task = c->getData();
        Q_UNUSED(task);
        c->templ.refresh();
    });
    if (onSave) connect(save, &QAbstractButton::clicked, this, [onSave] { onSave(); });
    disableWhile(save, m_c->isSaving);
    // Both announcements often come together: one redraw for them.
    auto later = [this] {
        if (m_pending) return;
        m_pending = true;
        QTimer::singleShot(0, this, [this] {
            // Cleared before the redraw, so a change announced while rebuilding posts another
            // redraw instead of being lost. The redraw is posted because an announcement can come
            // from a handler of one of the very widgets that `rebuild` retires.
            m_pending = false;
            rebuild();
        });
    };
    m_c->templ.subscribe(this, later);
    m_c->selectedId.subscribe(this, later);
    rebuild();
}

// Finds the entry line by object name at any depth. The result is null for an unknown id and for
// nodes drawn without a line, such as "expand".
QWidget* WindowAppBar::entryOf(const QString& nodeId) const {
    return m_holder->findChild<QWidget*>(QStringLiteral("entry_") + nodeId);
}

// Replaces the whole content instead of patching it. Nothing in the old widgets survives except
// which sections are open, which `m_open` keeps by node id.
void WindowAppBar::rebuild() {
    retirePaneContent(m_list);
    auto* top = new NodeList(m_c, QString(), m_holder);
    // A copy, so the loop does not depend on the controller's own list. The node references passed
    // to `nodeEntry` are valid only during this call.
    const QList<TemplateWidgetModel> nodes = m_c->templ.value().widgetLines;
    for (int i = 0; i < nodes.size(); ++i) top->layout()->addWidget(nodeEntry(nodes[i], i, QString()));
    m_list->addWidget(top);
    auto* add = smallButton(QStringLiteral("ADD NEW"), IconKind::add, ThemeHelper::primaryColor(), m_holder);
    add->setObjectName(QStringLiteral("treeAddNew"));
    QPointer<InvoiceController> c(m_c);
    connect(add, &QPushButton::clicked, this, [c] {
        if (c) openAddDialog(c, QString());
    });
    m_list->addWidget(add, 0, Qt::AlignLeft);
}

// Builds the widget for one node and, by recursion, for its children. `index` and `listParent`
// give the place that the node's handle drags. Each call returns exactly one widget, and the
// callbacks keep the id because `node` does not outlive the redraw.
QWidget* WindowAppBar::nodeEntry(const TemplateWidgetModel& node, int index, const QString& listParent) {
    const QString id = node.id.value_or(QString());
    const EntryKind kind = entryKindOf(node.type.value_or(QString()));
    QPointer<InvoiceController> c(m_c);
    auto select = [c, id] {
        if (c) c->selectNode(id);
    };
    auto menu = [this, c, id](QPoint global) {
        if (!c) return;
        TemplateWidgetModel* n = c->findNode(id);
        if (!n) return;
        QMenu m(this);
        m.setObjectName(QStringLiteral("treeNodeMenu"));
        QAction* copy = m.addAction(QStringLiteral("Copy"));
        QAction* paste = c->pasteOptionActive(*n) ? m.addAction(QStringLiteral("Paste")) : nullptr;
        // `exec` runs an event loop in which the node or the controller may go away, so afterwards
        // the controller is checked again and only the id is used, not `n`. A dismissed menu
        // returns null and ends here, so a null `paste` cannot match `chosen`.
        QAction* chosen = m.exec(global);
        if (!c || !chosen) return;
        if (chosen == copy)
            c->copyNode(id);
        else if (chosen == paste)
            c->pasteInto(id);
    };
    auto removeButton = [this, c, id, type = node.type.value_or(QString()), kind](QWidget* parent) {
        auto* b = smallButton(QStringLiteral("Remove"), IconKind::close, QColor(Qt::red), parent);
        b->setObjectName(QStringLiteral("remove_") + id);
        connect(b, &QPushButton::clicked, this, [c, id, type, kind] {
            if (!c) return;
            // An "expand" node is deleted at once; other kinds ask first.
            if (kind.shape == EntryKind::expand) {
                c->deleteWidget(id);
                return;
            }
            // The values are passed as parameters, not captured: a coroutine copies its parameters
            // into its own frame, while captures would end with this temporary lambda at the first
            // suspension.
            [](QPointer<InvoiceController> c, QString id, QString type) -> QCoro::Task<> {
                const bool yes =
                    co_await alertBox(QStringLiteral("Do you really want to delete ") + type + QLatin1Char('?'));
                // The controller may have gone while the question was open, so it is checked
                // again.
                if (!yes || !c) co_return;
                c->deleteWidget(id);
                c->templ.refresh();
            }(c, id, type);
        });
        return b;
    };
    auto addButton = [this, c, id](QWidget* parent) {
        auto* b = smallButton(QStringLiteral("ADD NEW"), IconKind::add, QColor::fromRgba(0xFF1565C0), parent);
        b->setObjectName(QStringLiteral("addChild_") + id);
        connect(b, &QPushButton::clicked, this, [c, id] {
            if (c) openAddDialog(c, id);
        });
        return b;
    };
    // Adding the buttons to the layout moves them from the parent they were created with to this
    // row. The stretch pushes them to the right.
    auto buttonsRow = [](QWidget* parent, QList<QWidget*> buttons) {
        auto* row = new QWidget(parent);
        auto* h = new QHBoxLayout(row);
        h->setContentsMargins(0, 0, 0, 0);
        h->addStretch();
        for (QWidget* b : buttons) h->addWidget(b);
        return row;
    };
    // The empty-id test keeps a node without an id from being marked when nothing is selected.
    // Kinds that are not `highlighted` never show as selected.
    const bool selected = kind.highlighted && !id.isEmpty() && id == m_c->selectedId.value();

    // A node of unknown kind still gets a widget, of height 0, so that the positions in its
    // NodeList keep matching the node indexes. Without it, a drop below such a node would be off
    // by one.
    if (kind.shape == EntryKind::none) {
        auto* empty = new QWidget(m_holder);
        empty->setObjectName(QStringLiteral("node_") + id);
        empty->setFixedHeight(0);
        return empty;
    }
    // Captures by reference, so it may be used only within this call. The callbacks it hands to
    // the line are copies that hold their values themselves.
    auto makeLine = [&](QWidget* parent) {
        auto* line = new EntryLine(kind, selected, listParent, index, parent);
        line->setObjectName(QStringLiteral("entry_") + id);
        line->onTap = select;
        line->onMenu = menu;
        return line;
    };
    if (kind.shape == EntryKind::leaf) {
        QWidget* line = makeLine(m_holder);
        return line;
    }
    const QColor colour = QColor::fromRgba(kind.color);
    // The children get a NodeList of their own under this node's id, with indexes starting again
    // at 0. The block takes the tap as well, so a click on its bare parts selects the node.
    if (kind.shape == EntryKind::listParent) {
        auto* block = new RuledBlock(colour, false, m_holder);
        block->setObjectName(QStringLiteral("node_") + id);
        block->onTap = select;
        block->layout()->addWidget(makeLine(block));
        auto* section = treeSection(
            QStringLiteral("Childrens"), colour, m_open.contains(id),
            [this, id](bool open) {
                if (open)
                    m_open.insert(id);
                else
                    m_open.remove(id);
            },
            block);
        section->header()->setObjectName(QStringLiteral("section_") + id);
        auto* children = new NodeList(m_c, id, section);
        for (int i = 0; i < node.children.size(); ++i)
            children->layout()->addWidget(nodeEntry(node.children[i], i, id));
        section->body()->addWidget(children);
        section->body()->addWidget(buttonsRow(section, {removeButton(section), addButton(section)}));
        block->layout()->addWidget(section);
        return block;
    }
    // Only the first child is drawn, and ADD NEW is offered only while there is none. For a
    // container at index 2 of a row, the handle of the child's line also drags index 2 of that
    // row.
    if (kind.shape == EntryKind::singleParent) {
        auto* block = new RuledBlock(colour, true, m_holder);
        block->setObjectName(QStringLiteral("node_") + id);
        block->layout()->addWidget(makeLine(block));
        // The child is drawn with its parent's place: its handle moves the parent.
        if (!node.children.isEmpty()) block->layout()->addWidget(nodeEntry(node.children.first(), index, listParent));
        QList<QWidget*> buttons{removeButton(block)};
        if (node.children.isEmpty()) buttons.append(addButton(block));
        block->layout()->addWidget(buttonsRow(block, buttons));
        return block;
    }
    // "expand": the flex and the first child's panel; no handle, no selection.
    QColor rule(Qt::gray);
    rule.setAlphaF(0.5);
    auto* block = new RuledBlock(rule, false, m_holder);
    block->setObjectName(QStringLiteral("node_") + id);
    block->onMenu = menu;  // the block's menu is the "expand" node's own
    auto* section = treeSection(
        QStringLiteral("Expanded"), rule, m_open.contains(id),
        [this, id](bool open) {
            if (open)
                m_open.insert(id);
            else
                m_open.remove(id);
        },
        block);
    section->header()->setObjectName(QStringLiteral("section_") + id);
    auto* flexLabel = new QLabel(QStringLiteral("Flex"), section);
    // An unset flex is shown as 1, but nothing is stored until the user types.
    auto* flex = new QLineEdit(QString::number(node.flex.value_or(1)), section);
    flex->setObjectName(QStringLiteral("flex_") + id);
    // `textEdited` reports typing only, not text set by code. Empty or non-numeric text fails to
    // parse and leaves the stored value alone. Announcing the change would redraw the tree and
    // take this field away while the user is typing.
    connect(flex, &QLineEdit::textEdited, this, [c, id](const QString& text) {
        bool ok = false;
        const qint64 v = text.toLongLong(&ok);
        if (!c || !ok) return;
        if (TemplateWidgetModel* n = c->findNode(id)) n->flex = v;  // not announced
    });
    section->body()->addWidget(flexLabel);
    section->body()->addWidget(flex);
    // Looked up in the controller because the panel edits the live node, while `node` is part of a
    // copy. No child, or one that is not found, leads to the ADD NEW button instead.
    TemplateWidgetModel* child =
        node.children.isEmpty() ? nullptr : c->findNode(node.children.first().id.value_or(QString()));
    if (child) {
        // The first child's own panel: a receipt's only for "InvoicePos" templates; its title is
        // stored without a redraw.
        const QString childId = child->id.value_or(QString());
        const bool receipt = m_c->templ.value().type.value_or(QString()) == QLatin1String("InvoicePos");
        QWidget* panel = editorV1(
            m_c, child, receipt,
            [c, childId](const QString& text) {
                // The node is looked up for each new title because this callback outlives the
                // call, and `child` may no longer be valid by then.
                if (TemplateWidgetModel* n = c ? c->findNode(childId) : nullptr) n->title = text;
            },
            QStringLiteral("tree/") + id, section->bodyWidget());
        panel->setObjectName(QStringLiteral("expandPanel_") + id);
        section->body()->addWidget(panel);
    } else {
        section->body()->addWidget(buttonsRow(section, {addButton(section)}));
    }
    section->body()->addWidget(buttonsRow(section, {removeButton(section)}));
    block->layout()->addWidget(section);
    // Only this shape needs it: the others show an EntryLine, which opens the menu itself.
    block->watchRightPresses();
    return block;
}

// The short form of the add dialog, without tiles: Add calls `addChildNode` with whatever kind the
// controller currently holds as chosen.
void WindowAppBar::openAddItemDialog(InvoiceController* controller, const QString& parentId) {
    QPointer<InvoiceController> c(controller);
    if (!c) return;
    CustomDialogue::showDialogue(
        nullptr,
        [c, parentId]() -> QWidget* {
            auto* content = new QWidget;
            content->setObjectName(QStringLiteral("addItemDialog"));
            auto* v = new QVBoxLayout(content);
            v->setContentsMargins(20, 20, 20, 20);
            auto* caption = new QLabel(QStringLiteral("Add new item"), content);
            QFont f = caption->font();
            f.setBold(true);
            caption->setFont(f);
            v->addWidget(caption);
            auto* add = new SaveButton(
                QStringLiteral("Add"),
                [c, parentId] {
                    if (c) c->addChildNode(parentId);
                    if (Navigator* nav = Navigator::instance()) nav->back();
                },
                {}, nullptr, {}, content);
            add->setObjectName(QStringLiteral("addItemButton"));
            v->addWidget(add, 0, Qt::AlignRight);
            return content;
        },
        {}, 360, 160);
}

// An empty `parentId` offers the top-level library, otherwise the kinds the parent allows. If the
// parent no longer exists, no dialog opens.
void WindowAppBar::openAddDialog(InvoiceController* controller, const QString& parentId) {
    QPointer<InvoiceController> c(controller);
    if (!c) return;
    QList<LibraryTile> tiles;
    QString title = QStringLiteral("Add new item");
    if (parentId.isEmpty()) {
        tiles = c->topLevelLibrary();
    } else {
        // Used only before the dialog is shown. The dialog itself keeps the id and a copy of the
        // tiles, since the pointer could become stale while it is open.
        const TemplateWidgetModel* parent = c->findNode(parentId);
        if (!parent) return;
        tiles = c->childLibrary(*parent);
        if (parent->type == QStringLiteral("row")) title = QStringLiteral("Add New Item");
    }
    CustomDialogue::showDialogue(
        nullptr,
        [c, parentId, tiles, title]() -> QWidget* {
            auto* content = new QWidget;
            content->setObjectName(QStringLiteral("addNodeDialog"));
            // A node's own add dialog stands on light grey.
            if (!parentId.isEmpty()) {
                // Needed for the palette change to show: a plain child widget does not fill its
                // own background by default.
                content->setAutoFillBackground(true);
                QPalette grey = content->palette();
                grey.setColor(QPalette::Window, QColor::fromRgba(0xFFEEEEEE));
                content->setPalette(grey);
            }
            auto* v = new QVBoxLayout(content);
            v->setContentsMargins(20, 20, 20, 20);
            auto* caption = new QLabel(title, content);
            QFont f = caption->font();
            f.setBold(true);
            caption->setFont(f);
            v->addWidget(caption);
            auto* grid = new QGridLayout;
            grid->setSpacing(10);
            // Tiles fill row by row: index 7 goes to row 1, column 1. Six 100-pixel tiles with
            // 10-pixel gaps take 650 pixels.
            constexpr int kPerRow = 6;
            for (int i = 0; i < tiles.size(); ++i)
                grid->addWidget(new LibraryTileButton(tiles[i], c, content), i / kPerRow, i % kPerRow);
            v->addLayout(grid);
            v->addStretch();
            auto* add = new SaveButton(
                QStringLiteral("Add"),
                [c, parentId] {
                    if (!c) return;
                    // The same empty-id rule as for the tiles decides where the node goes. The
                    // node is added before going back, while the dialog is still in place.
                    if (parentId.isEmpty())
                        c->addTopLevelNode();
                    else
                        c->addChildNode(parentId);
                    if (Navigator* nav = Navigator::instance()) nav->back();
                },
                {}, nullptr, {}, content);
            add->setObjectName(QStringLiteral("addNodeButton"));
            v->addWidget(add, 0, Qt::AlignRight);
            return content;
        },
        {}, 720, 420);
}

}  // namespace kemora::invoice_studio
