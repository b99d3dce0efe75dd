/*
 * Draws the template's nodes as a tree of rows and turns clicks and drags on them into controller
 * calls. WidgetTree::rebuild makes the whole content anew from the controller's design, with rowOf
 * calling itself for nested nodes, while a change of selection just recolours the headers in
 * place. What must survive a rebuild, namely the open sections and the scroll position, is kept by
 * WidgetTree itself. A drag starts in a TreeDragHandle, carries its list's parent id and its
 * index, and is taken by the TreeList with that same parent id. Rows are never moved on screen:
 * the controller changes the design and the tree is built again.
 */
#include "app/modules/studios/design_studio/widgets/element_tree.h"

#include "app/helpers/theme_helper.h"
#include "app/modules/studios/design_studio/controllers/design_studio_controller.h"
#include "app/modules/studios/design_studio/utils/widget_library.h"
#include "app/modules/studios/kit/helper/studio_tree.h"
#include "app/modules/studios/kit/widgets/studio_controls.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/buttons.h"
#include "app/widgets/widget_style.h"

#include <QApplication>
#include <QDrag>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace kemora::design_studio {

namespace {

// The private format lets a list turn away text, files and other foreign drags before it reads
// their data.
const QString kRowMime = QStringLiteral("application/x-kemora-designer-row");

QColor neutralColour() {
    return !getThemeStatus() ? ThemeHelper::getDarkThemeColor(3) : QColor(0xFFEBECF1);
}
QColor plainLabelColour() {
    return !getThemeStatus() ? QColor(Qt::white) : QColor(0xFF071524);
}

// The auto-fill flag is what makes a plain QWidget paint its Window colour; the palette alone
// would not show.
void paintBackground(QWidget* w, const QColor& colour) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, colour);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

// Icons drawn once per kind and colour: a large tree holds hundreds of these buttons.
QIcon cachedIcon(IconKind icon, const QColor& colour, int size) {
    static QHash<QString, QIcon> cache;
    // Kind, colour with alpha, and size together form the key, so icons that differ in one of them
    // stay apart. Kind 3 in opaque white at size 14 gives "3/4294967295/14". Entries are not
    // removed, so keep to a limited set of colours and sizes.
    const QString key = QStringLiteral("%1/%2/%3").arg(int(icon)).arg(colour.rgba()).arg(size);
    auto it = cache.find(key);
    if (it == cache.end()) it = cache.insert(key, makeIcon(icon, colour, size));
    return *it;
}

// The kind's letter on a rounded badge in its colour.
// The icon a node's kind shows in its row, as the element library's tiles show it.
IconKind kindIcon(const QString& type) {
    static const QHash<QString, IconKind> icons{
        {QStringLiteral("text"), IconKind::edit},
        {QStringLiteral("verticalSpace"), IconKind::chevronDown},
        {QStringLiteral("horizontalSpace"), IconKind::arrowRight},
        {QStringLiteral("row"), IconKind::grid},
        {QStringLiteral("column"), IconKind::grid},
        {QStringLiteral("container"), IconKind::box},
        {QStringLiteral("flexible"), IconKind::swap},
        {QStringLiteral("table"), IconKind::table},
        {QStringLiteral("taxTable"), IconKind::chart},
        {QStringLiteral("gstPercentageBreakup"), IconKind::chart},
        {QStringLiteral("taxSummary"), IconKind::document},
        {QStringLiteral("qrcode"), IconKind::qrCode},
        {QStringLiteral("image"), IconKind::eye},
        {QStringLiteral("icon"), IconKind::clock},
        {QStringLiteral("barcode"), IconKind::barcode},
        {QStringLiteral("horizontalLine"), IconKind::minus},
        {QStringLiteral("priceCode"), IconKind::cash},
        {QStringLiteral("posColumn"), IconKind::edit},
        {QStringLiteral("rowV2"), IconKind::menu},
        {QStringLiteral("rotation"), IconKind::refresh},
        {QStringLiteral("stack"), IconKind::addBox},
        {QStringLiteral("positioned"), IconKind::location},
        {QStringLiteral("opacity"), IconKind::eyeOff},
    };
    // A type without an entry gives IconKind::none, and KindBadge then stays blank but keeps its
    // width, so the labels still line up.
    return icons.value(type, IconKind::none);
}

// The kind's icon, 20 large, in the kind's colour.
class KindBadge : public QLabel {
public:
    KindBadge(IconKind icon, const QColor& colour, QWidget* parent) : QLabel(parent) {
        setObjectName(QStringLiteral("treeKindIcon"));
        setFixedSize(20, 20);
        setAlignment(Qt::AlignCenter);
        // The pixmap is made for the screen's pixel ratio, which keeps it sharp on high-density
        // displays.
        if (icon != IconKind::none) setPixmap(iconPixmap(icon, colour, 20, devicePixelRatioF()));
        // A pixmap cannot tell which icon it shows, so the number is kept as a property that can
        // be read from outside.
        setProperty("kindIcon", int(icon));
    }
};

// A frame with 1-wide lines on some of its sides.
class OutlineFrame : public QFrame {
public:
    // The sides are bits to be joined with |, so left and bottom together are 1 + 4 = 5.
    enum Side { left = 1, top = 2, bottom = 4 };
    OutlineFrame(QColor colour, int sides, QWidget* parent) : QFrame(parent), m_colour(colour), m_sides(sides) {}

protected:
    // The base class is not called, so the frame shows these lines and none of QFrame's own
    // border.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setPen(m_colour);
        const QRect r = rect().adjusted(0, 0, -1, -1);
        if (m_sides & left) p.drawLine(r.topLeft(), r.bottomLeft());
        if (m_sides & top) p.drawLine(r.topLeft(), r.topRight());
        if (m_sides & bottom) p.drawLine(r.bottomLeft(), r.bottomRight());
    }

private:
    QColor m_colour;
    int m_sides;
};

QPushButton* smallButton(const QString& text, IconKind icon, const QColor& iconColour, QWidget* parent) {
    auto* b = new QPushButton(cachedIcon(icon, iconColour, 14), text, parent);
    b->setFlat(true);
    b->setCursor(Qt::PointingHandCursor);
    b->setFont(appFont(12, 500));
    return b;
}

}  // namespace

// ---- TreeDragHandle ---------------------------------------------------------------------------------

TreeDragHandle::TreeDragHandle(QString listParent, int index, QWidget* parent)
    : QLabel(parent), m_listParent(std::move(listParent)), m_index(index) {
    setObjectName(QStringLiteral("dragHandle"));
    setCursor(Qt::OpenHandCursor);
    setFixedWidth(18);
    setAlignment(Qt::AlignCenter);
}

// Takes its colour from the palette's WindowText, which TreeHeader::setSelected changes with the
// selection.
void TreeDragHandle::paintEvent(QPaintEvent*) {
    // The drag indicator: two columns of three dots in the handle's ink (white on a selected row).
    QPainter p(this);
    studios_kit::paintGrip(p, rect(), palette().color(QPalette::WindowText));
}

void TreeDragHandle::mousePressEvent(QMouseEvent* event) {
    // Kept as the starting point from which mouseMoveEvent measures the distance.
    m_pressAt = event->position().toPoint();
    event->accept();  // a press on the handle neither selects nor opens the menu
}

void TreeDragHandle::mouseMoveEvent(QMouseEvent* event) {
    if (!(event->buttons() & Qt::LeftButton)) return;
    // The distance is the sum of both axes. A move of (1, 0) counts 1 and is ignored, while (1, 1)
    // counts 2 and starts the drag, so a plain click with a slight tremble does not.
    if ((event->position().toPoint() - m_pressAt).manhattanLength() < 2) return;
    auto* mime = new QMimeData;
    // The data names a place, not a node: the parent id of the list and the index in it. It holds
    // good as long as the tree is not rebuilt during the drag.
    mime->setData(kRowMime, studios_kit::rowDragData({m_listParent, m_index}));
    auto* drag = new QDrag(this);
    drag->setMimeData(mime);
    // The parent is the header's label area, so the picture under the pointer shows the label and
    // handle without the badge and stripe.
    if (QWidget* row = parentWidget()) drag->setPixmap(row->grab());
    // exec returns after the drop has been handled, so this handle must still exist then. That is
    // why TreeList::dropRow puts off the move.
    drag->exec(Qt::MoveAction);
}

// ---- TreeList -------------------------------------------------------------------------------------------

TreeList::TreeList(DesignStudioController* c, QString parentId, QWidget* parent)
    : QWidget(parent), m_c(c), m_parentId(std::move(parentId)), m_column(new QVBoxLayout(this)) {
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(2);
    setAcceptDrops(true);
}

// Rows must be added in the order of the design's nodes, one for each node, because gapAt counts
// them to find an index.
void TreeList::addRow(QWidget* row) {
    m_rows << row;
    m_column->addWidget(row);
}

// Returns the gap nearest to y, from 0 before the first row to the row count after the last. With
// three rows 30 high and 2 apart, the middles lie at 15, 47 and 79, so y = 40 gives gap 1 and y =
// 90 gives gap 3. An empty list gives 0.
int TreeList::gapAt(int y) const {
    int gap = 0;
    for (QWidget* row : m_rows) {
        if (y < row->y() + row->height() / 2) return gap;
        ++gap;
    }
    return gap;
}

// A drag fits when it has the private format, can be read, and comes from a list with the same
// parent id. This keeps rows among their siblings.
bool TreeList::accepts(const QMimeData* mime) const {
    if (!mime->hasFormat(kRowMime)) return false;
    const std::optional<studios_kit::RowDrag> drag = studios_kit::readRowDrag(mime->data(kRowMime));
    return drag && drag->listParent == m_parentId;
}

// An ignored drag is offered to the parent widgets in turn, so an outer row dragged across an open
// inner section can still reach its own list.
void TreeList::dragEnterEvent(QDragEnterEvent* event) {
    if (accepts(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void TreeList::dragMoveEvent(QDragMoveEvent* event) {
    if (accepts(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void TreeList::dropEvent(QDropEvent* event) {
    if (dropRow(event->mimeData(), event->position().toPoint().y()))
        event->acceptProposedAction();
    else
        event->ignore();  // a row never moves into another list
}

// Returns true once the move has been queued, which says nothing yet about its result.
bool TreeList::dropRow(const QMimeData* mime, int y) {
    if (!mime || !accepts(mime)) return false;
    // accepts has already read this data with success, so the optional holds a value here.
    const int from = studios_kit::readRowDrag(mime->data(kRowMime))->index;
    // The gap is counted with the dragged row still in its place. Dragging row 0 to just below row
    // 1 passes from 0 and gap 2, not 1.
    const int gap = gapAt(y);
    // The queued call uses copies and no member of this list, since a rebuild may have removed the
    // list by the time it runs.
    QPointer<DesignStudioController> c(m_c);
    const QString parentId = m_parentId;
    // The rows are rebuilt by the move: leave the drop first.
    QMetaObject::invokeMethod(
        qApp,
        [c, parentId, from, gap] {
            if (c) c->dragIndexHandler(parentId, from, gap);
        },
        Qt::QueuedConnection);
    return true;
}

// ---- TreeHeader ---------------------------------------------------------------------------------------

TreeHeader::TreeHeader(DesignStudioController* c, const TemplateWidgetModelV2& node, QString listParent, int index,
                       QWidget* parent)
    : QFrame(parent), m_c(c), m_id(node.id.value_or(QString())) {
    setObjectName(QStringLiteral("treeHeader"));
    const KindLook look = kindLook(node.type.value_or(QString()));
    m_kindColor = look.color;
    // The fixed height matches the stripe's 30, so the stripe fills the row from top to bottom.
    setFixedHeight(30);
    paintBackground(this, neutralColour());
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    auto* badge = new KindBadge(kindIcon(node.type.value_or(QString())), m_kindColor, this);
    row->addSpacing(5);
    row->addWidget(badge);
    row->addSpacing(5);
    m_stripe = new QWidget(this);
    m_stripe->setFixedSize(3, 30);
    paintBackground(m_stripe, m_kindColor);
    row->addWidget(m_stripe);
    m_area = new QWidget(this);
    auto* inner = new QHBoxLayout(m_area);
    inner->setContentsMargins(5, 0, 4, 0);
    m_label = new QLabel(look.label, m_area);
    m_label->setObjectName(QStringLiteral("treeLabel"));
    m_label->setFont(appFont(13, 500));
    inner->addWidget(m_label);
    inner->addStretch(1);
    m_handle = new TreeDragHandle(std::move(listParent), index, m_area);
    inner->addWidget(m_handle);
    row->addWidget(m_area, 1);
    // Must come after the stripe, area, label and handle exist, as it sets the colours of them
    // all.
    setSelected(false);
    setCursor(Qt::PointingHandCursor);
}

// Restyles the row in place, without a rebuild. A selected row hides its stripe, and the layout
// gives those 3 pixels to the coloured area.
void TreeHeader::setSelected(bool selected) {
    m_selected = selected;
    m_stripe->setVisible(!selected);
    // The node's id is passed just for the selected row; an unselected one passes an empty id with
    // its kind's colour.
    paintBackground(m_area, m_c->getWidgetTreeItemColor(selected ? m_id : QString(), m_kindColor));
    QPalette p = m_label->palette();
    p.setColor(QPalette::WindowText, selected ? QColor(Qt::white) : plainLabelColour());
    m_label->setPalette(p);
    QColor handle = selected ? QColor(Qt::white) : QColor(0xFF9E9E9E);
    if (!selected) handle.setAlphaF(0.5);
    QPalette hp = m_handle->palette();
    hp.setColor(QPalette::WindowText, handle);
    m_handle->setPalette(hp);
}

// The controller hears of each press, with a flag for the right button and the global position at
// which a menu can open. A left press also selects the node; a right press does not do so here.
void TreeHeader::mousePressEvent(QMouseEvent* event) {
    const bool secondary = event->button() == Qt::RightButton;
    fire(m_c->onPointerDown(secondary, event->globalPosition().toPoint(), m_id));
    if (event->button() == Qt::LeftButton) m_c->selectWidget(m_id);
    event->accept();
}

// ---- WidgetTree ------------------------------------------------------------------------------------------

WidgetTree::WidgetTree(DesignStudioController* c, QWidget* parent) : QWidget(parent), m_c(c) {
    setObjectName(QStringLiteral("widgetTree"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(10, 10, 10, 10);
    column->setSpacing(0);
    auto* heading = new QHBoxLayout;
    auto* icon = new QLabel(this);
    icon->setPixmap(iconPixmap(IconKind::menu, QColor(0xFF9E9E9E), 18));
    heading->addWidget(icon);
    heading->addSpacing(10);
    auto* title = new QLabel(QStringLiteral("Widgets tree"), this);
    title->setFont(appFont(14, 500));
    heading->addWidget(title);
    heading->addStretch(1);
    column->addLayout(heading);
    column->addSpacing(10);
    m_scroll = new QScrollArea(this);
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    column->addWidget(m_scroll, 1);
    column->addSpacing(5);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(10);
    auto* save = new SaveButton(QStringLiteral("Save"), [c] { c->openSettings(); });
    save->setObjectName(QStringLiteral("designSave"));
    save->setFixedHeight(60);
    save->setMinimumWidth(60);
    // The width limit is lifted on both buttons so that their equal stretch can share the full
    // row.
    save->setMaximumWidth(QWIDGETSIZE_MAX);
    auto* preview = new CancelButton(
        [c] {
            fire(c->getData());
            c->notifyTemplate();
        },
        QStringLiteral("Preview"));
    preview->setObjectName(QStringLiteral("designPreview"));
    preview->setFixedHeight(60);
    preview->setMinimumWidth(60);
    preview->setMaximumWidth(QWIDGETSIZE_MAX);
    buttons->addWidget(save, 1);
    buttons->addWidget(preview, 1);
    column->addLayout(buttons);

    // A change to the template rebuilds all rows, while a change of selection just recolours them.
    // Keeping the two apart makes a click cheap in a large tree.
    c->templateTick.subscribe(this, [this] { rebuild(); });
    c->selectedWidgetId.subscribe(this, [this] { recolour(); });
    rebuild();
}

// Open sections are remembered by node id and not in the widgets, so they stay open when an edit
// rebuilds the tree.
void WidgetTree::setSectionOpen(const QString& id, bool open) {
    // If the section is already in the wanted state, this returns without a rebuild.
    if (open == m_open.contains(id)) return;
    if (open)
        m_open.insert(id);
    else
        m_open.remove(id);
    rebuild();
}

// Touches just the headers whose state changes: when the selection goes from one visible row to
// another, two are restyled and the rest are left alone.
void WidgetTree::recolour() {
    const QString selected = m_c->selectedWidgetId.value();
    for (auto it = m_headers.cbegin(); it != m_headers.cend(); ++it) {
        // Nodes without an id are stored under an empty key. The first test keeps such a row from
        // lighting up when nothing is selected.
        const bool now = !selected.isEmpty() && it.key() == selected;
        if (it.value()->isSelected() != now) it.value()->setSelected(now);
    }
}

void WidgetTree::rebuild() {
    // The stored headers belong to the content about to be dropped. They are cleared first, and
    // rowOf enters the new ones as it builds.
    m_headers.clear();
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_root = new TreeList(m_c, QString(), content);
    m_root->setObjectName(QStringLiteral("rootList"));
    const QList<TemplateWidgetModelV2>& roots = m_c->design.widgetLinesV2;
    for (int i = 0; i < roots.size(); ++i) m_root->addRow(rowOf(roots.at(i), QString(), i, m_root));
    column->addWidget(m_root);
    column->addSpacing(10);
    auto* addRow = new QHBoxLayout;
    auto* add = smallButton(QStringLiteral("ADD NEW"), IconKind::add, palette().text().color(), content);
    add->setObjectName(QStringLiteral("rootAddNew"));
    add->setFlat(false);
    QPointer<DesignStudioController> c(m_c);
    // The new content is the connection's context, so the connection ends when that content is
    // deleted.
    connect(add, &QPushButton::clicked, content, [c] {
        if (c) fire(c->showAddWidgetDialog(QString(), true));
    });
    addRow->addWidget(add);
    addRow->addStretch(1);
    column->addLayout(addRow);
    column->addSpacing(10);
    column->addStretch(1);
    // A rebuild can be set off from within the old content, for example by one of its buttons, so
    // deletion waits for the event loop.
    if (m_content) m_content->deleteLater();
    m_content = content;
    // The position is read before the old content is taken out, because the scroll range changes
    // with the widget.
    const int scrolled = m_scroll->verticalScrollBar()->value();
    // setWidget deletes the widget it replaces at once. Taking the old one out first leaves it to
    // the deleteLater above.
    m_scroll->takeWidget();
    m_scroll->setWidget(content);
    m_scroll->verticalScrollBar()->setValue(scrolled);  // an edit keeps the rows where they were
    // New headers start out unselected, so the current selection has to be applied again.
    recolour();
}

QWidget* WidgetTree::sectionButtons(const TemplateWidgetModelV2& node, bool offerAdd, QWidget* parent) {
    auto* bar = new QWidget(parent);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 2, 0, 2);
    row->addStretch(1);
    // The handlers keep a copy of the id, because the node is a reference into the design and may
    // be gone when a button is clicked.
    const QString id = node.id.value_or(QString());
    const bool isRow = node.type == QLatin1String("row");
    QPointer<DesignStudioController> c(m_c);
    auto* remove = smallButton(QStringLiteral("Remove"), IconKind::close, QColor(0xFFE53935), bar);
    remove->setObjectName(QStringLiteral("sectionRemove"));
    connect(remove, &QPushButton::clicked, bar, [c, id] {
        if (c) fire(c->confirmRemove(id));
    });
    row->addWidget(remove);
    if (offerAdd) {
        auto* add = smallButton(QStringLiteral("ADD NEW"), IconKind::add, palette().text().color(), bar);
        add->setObjectName(QStringLiteral("sectionAddNew"));
        connect(add, &QPushButton::clicked, bar, [c, id, isRow]() -> void {
            if (!c) return;
            if (!isRow) {
                fire(c->showAddWidgetDialog(id));
                return;
            }
            // A row's own dialog: for receipts only "Flexible Text".
            if (!c->addDialog) return;
            // The controller and id are parameters, so the coroutine's frame owns copies of them
            // after this temporary lambda is gone.
            fire([](QPointer<DesignStudioController> c, QString id) -> QCoro::Task<> {
                const bool add = co_await c->addDialog(c, true);
                // The controller is tested again because it may have gone while the dialog was
                // open. A dialog closed without a choice adds nothing.
                if (c && add) c->addNewWidget(id, false);
            }(c, id));
        });
        row->addWidget(add);
    }
    return bar;
}

// Builds the widget for one node and, through itself, for the nodes below it. A node without
// children of its own becomes a bare header, a multi-child kind gets a section that opens and
// closes, and a single-child kind gets its child set inside it. The listParent and index arguments
// are the place that the row's handle will carry in a drag.
QWidget* WidgetTree::rowOf(const TemplateWidgetModelV2& node, const QString& listParent, int index, QWidget* parent) {
    const QString type = node.type.value_or(QString());
    const KindLook look = kindLook(type);
    if (look.label.isEmpty()) {  // an unknown kind keeps its place and shows nothing
        // Leaving the row out would shift the ones after it. With kinds known, unknown, known, the
        // third must still count as index 2 in gapAt.
        auto* none = new QWidget(parent);
        none->setFixedSize(0, 0);
        return none;
    }
    const QString id = node.id.value_or(QString());
    const bool multi = isMultiChildKind(type);
    const bool single = isSingleChildKind(type);
    if (!multi && !single) {
        auto* header = new TreeHeader(m_c, node, listParent, index, parent);
        m_headers.insert(id, header);
        return header;
    }
    // A stack has a line on the left, a single-child kind other than "flexible" has one on the
    // left and bottom, and the rest have none, as a multi-child section draws its own lines.
    const int blockSides = type == QLatin1String("stack")                  ? OutlineFrame::left
                           : (single && type != QLatin1String("flexible")) ? (OutlineFrame::left | OutlineFrame::bottom)
                                                                           : 0;
    auto* block = new OutlineFrame(look.color, blockSides, parent);
    block->setObjectName(QStringLiteral("treeBlock"));
    auto* column = new QVBoxLayout(block);
    column->setContentsMargins(0, single ? 5 : 0, 0, single ? 5 : 0);
    column->setSpacing(0);
    auto* header = new TreeHeader(m_c, node, listParent, index, block);
    m_headers.insert(id, header);
    column->addWidget(header);
    if (multi) {
        // Children of a closed section are not built at all, which keeps large trees light. They
        // have no header either, so a selected node inside one shows no mark until the section is
        // opened.
        const bool open = m_open.contains(id);
        QColor half = look.color;
        // Halves the alpha it finds instead of setting 0.5, so a colour that is already
        // translucent gets fainter too: 1.0 becomes 0.5 and 0.6 becomes 0.3.
        half.setAlphaF(half.alphaF() * 0.5);
        auto* section = new OutlineFrame(
            open ? look.color : half,
            open ? (OutlineFrame::left | OutlineFrame::top | OutlineFrame::bottom) : OutlineFrame::left, block);
        section->setObjectName(QStringLiteral("treeSection"));
        auto* inner = new QVBoxLayout(section);
        inner->setContentsMargins(5, 0, 0, 0);
        inner->setSpacing(0);
        auto* title = new QPushButton(QStringLiteral("Childrens"), section);
        title->setObjectName(QStringLiteral("sectionTitle"));
        title->setFlat(true);
        title->setCheckable(true);
        title->setChecked(open);
        title->setFont(appFont(12));
        title->setIcon(cachedIcon(open ? IconKind::chevronDown : IconKind::arrowRight, palette().text().color(), 12));
        // Opening or closing rebuilds the tree, this button included, so the call is queued until
        // the click has been fully handled. The button is checkable, so the signal brings the new
        // state.
        connect(title, &QPushButton::clicked, this, [this, id](bool on) {
            QMetaObject::invokeMethod(
                this, [this, id, on] { setSectionOpen(id, on); }, Qt::QueuedConnection);
        });
        inner->addWidget(title);
        if (open) {
            auto* list = new TreeList(m_c, id, section);
            // Unset children count as an empty list, so the open section still shows its buttons
            // and a first child can be added.
            const QList<TemplateWidgetModelV2> children = node.children.value_or(QList<TemplateWidgetModelV2>{});
            // Each child gets this node's id as its list parent and its own position as index,
            // matching the TreeList that holds it.
            for (int i = 0; i < children.size(); ++i) list->addRow(rowOf(children.at(i), id, i, list));
            inner->addWidget(list);
            inner->addWidget(sectionButtons(node, true, section));
        }
        column->addWidget(section);
        return block;
    }
    // Unset and empty children are treated alike: no holder is made, and the buttons offer to add
    // a child.
    const bool empty = !node.children || node.children->isEmpty();
    if (!empty) {
        auto* holder = new QWidget(block);
        auto* inner = new QVBoxLayout(holder);
        const int inset = (type == QLatin1String("container") || type == QLatin1String("rotation")) ? 5 : 8;
        // Just the first child is drawn. For a container at index 2 of the root list, the child's
        // handle carries the root list and 2 as well, and a further single-child kind inside
        // passes the same place on.
        inner->setContentsMargins(inset, inset, inset, inset);
        // The child's handle carries this node's place: it moves the container, not the child.
        inner->addWidget(rowOf(node.children->first(), listParent, index, holder));
        column->addWidget(holder);
    }
    // "ADD NEW" shows just while the node is empty, since these kinds take one child. "Remove" is
    // there in both cases.
    column->addWidget(sectionButtons(node, empty, block));
    return block;
}

}  // namespace kemora::design_studio
