#include "app/modules/point_of_sale/pos_v2/widgets/cart_lines_view.h"

#include "app/modules/point_of_sale/pos_v2/controllers/pos_v2_controller.h"
#include "app/modules/point_of_sale/pos_v2/widgets/price_edit_dialogue.h"
#include "app/widgets/banded_scroll_bar.h"

#include <QApplication>
#include <QPaintEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <QStyleOptionToolButton>

namespace kemora::pos_v2 {

// ---- the model -------------------------------------------------------------------------------

V2CartLinesModel::V2CartLinesModel(PosV2Controller* c, QObject* parent) : QAbstractListModel(parent), m_c(c) {
    m_rows = int(c->cartLines.size());
    const RxNotifier* cart = c->cartLines.notifier();
    // The cart's notices come after its list changed: each is told to the views as it comes.
    connect(cart, &RxNotifier::inserted, this, [this](qsizetype first, qsizetype count) {
        beginInsertRows({}, int(first), int(first + count - 1));
        m_rows += int(count);
        endInsertRows();
    });
    connect(cart, &RxNotifier::removed, this, [this](qsizetype first, qsizetype count) {
        beginRemoveRows({}, int(first), int(first + count - 1));
        m_rows -= int(count);
        endRemoveRows();
    });
    connect(cart, &RxNotifier::moved, this, [this](qsizetype from, qsizetype to) {
        beginMoveRows({}, int(from), int(from), {}, int(to > from ? to + 1 : to));
        endMoveRows();
    });
    connect(cart, &RxNotifier::replaced, this, [this](qsizetype i) { Q_EMIT dataChanged(index(int(i)), index(int(i))); });
    connect(cart, &RxNotifier::reset, this, [this] {
        beginResetModel();
        m_rows = int(m_c->cartLines.size());
        endResetModel();
    });
    // The purchase cost shows on every line: its switch changes every row.
    c->showPurchaseCost.subscribe(this, [this] {
        if (m_rows > 0) Q_EMIT dataChanged(index(0), index(m_rows - 1), {PurchaseCostRole});
    });
}

int V2CartLinesModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : m_rows; }

QVariant V2CartLinesModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_c->cartLines.size()) return {};
    const PosV2CartLine& entry = m_c->cartLines.at(index.row());
    switch (role) {
    case NameRole: return entry.inputs.productName;
    case QuantityRole: return entry.inputs.quantity;
    case UnitPriceRole: return entry.inputs.unitPrice;
    case SubTotalRole: return entry.inputs.subTotal;
    case PurchaseCostRole:
        return m_c->showPurchaseCost.value() ? m_c->fixed(entry.line.unitPurchasePrice.value_or(0)) : QString();
    default: return {};
    }
}

// ---- the delegate ----------------------------------------------------------------------------

namespace {

// The line's measures, as the tile's layout placed its parts.
constexpr int kMarginX = 8, kMarginY = 6, kGap = 8;
constexpr int kNumberWidth = 22, kButton = 28, kQuantityMin = 40, kPriceMin = 70, kTotalMin = 80;

QFont cartLineBold(QFont font) {
    font.setWeight(QFont::DemiBold);
    return font;
}

QString cartLineCostText(const QString& cost) { return QStringLiteral("Cost: ") + cost; }

struct CartLineColumns {
    int quantity = 0, name = 0, price = 0, total = 0;
};

// The widths the tile's row gave its parts: what is left after the fixed parts is shared three to
// the name, one each to the price and the total, a part whose least width is more than its share
// taking that width and leaving the rest to the others.
CartLineColumns cartLineColumns(int width, const QFontMetrics& fm, const QString& quantity) {
    CartLineColumns w;
    w.quantity = std::max(kQuantityMin, fm.horizontalAdvance(quantity));
    const int fixed = 2 * kMarginX + 7 * kGap + kNumberWidth + 3 * kButton + w.quantity;
    int space = std::max(0, width - fixed);
    int units = 5;
    bool priceFixed = false, totalFixed = false;
    for (bool changed = true; changed;) {
        changed = false;
        const double unit = double(space) / units;
        if (!totalFixed && unit < kTotalMin) {
            totalFixed = changed = true;
            space -= kTotalMin;
            units -= 1;
        } else if (!priceFixed && unit < kPriceMin) {
            priceFixed = changed = true;
            space -= kPriceMin;
            units -= 1;
        }
    }
    space = std::max(0, space);
    const double unit = double(space) / units;
    w.total = totalFixed ? kTotalMin : qRound(unit);
    w.price = priceFixed ? kPriceMin : qRound(unit);
    w.name = std::max(1, space - (totalFixed ? 0 : w.total) - (priceFixed ? 0 : w.price));
    return w;
}

}  // namespace

struct V2CartLineDelegate::Parts {
    QRect number, name, cost, minus, quantity, plus, price, total, remove;
};

V2CartLineDelegate::V2CartLineDelegate(TapHandler onTap, QObject* parent) : QStyledItemDelegate(parent), m_onTap(std::move(onTap)) {}

void V2CartLineDelegate::setLineWidth(int width) {
    if (width == m_width) return;
    m_width = width;
    m_heights.clear();
}

int V2CartLineDelegate::nameHeight(const QFont& font, const QString& name, int width) const {
    if (font != m_heightsFont) {
        m_heights.clear();
        m_heightsFont = font;
    }
    const std::pair<QString, int> key{name, width};
    auto it = m_heights.constFind(key);
    if (it != m_heights.constEnd()) return *it;
    ++m_measured;
    const QFontMetrics fm(cartLineBold(font));
    const int h = name.isEmpty() ? fm.height() : fm.boundingRect(QRect(0, 0, std::max(1, width), 100000), Qt::TextWordWrap, name).height();
    m_heights.insert(key, h);
    return h;
}

V2CartLineDelegate::Parts V2CartLineDelegate::layout(const QRect& rect, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    Parts p;
    const QFontMetrics fm(option.font);
    const CartLineColumns w = cartLineColumns(rect.width(), fm, index.data(V2CartLinesModel::QuantityRole).toString());
    const int top = rect.top() + kMarginY;
    const int height = rect.height() - 2 * kMarginY;  // the bottom border lies in the margin
    int x = rect.left() + kMarginX;
    auto next = [&](int width, int h) {
        QRect r(x, top + (height - h) / 2, width, h);
        x += width + kGap;
        return r;
    };
    p.number = next(kNumberWidth, height);
    p.name = next(w.name, height);
    p.minus = next(kButton, kButton);
    p.quantity = next(w.quantity, height);
    p.plus = next(kButton, kButton);
    p.price = next(w.price, height);
    p.total = next(w.total, height);
    p.remove = next(kButton, kButton);

    // The name and the cost stack in the name's column, the room left shared between them.
    const QString cost = index.data(V2CartLinesModel::PurchaseCostRole).toString();
    const int nameH = nameHeight(option.font, index.data(V2CartLinesModel::NameRole).toString(), w.name);
    const int costH = cost.isEmpty() ? 0 : fm.height();
    const int spare = std::max(0, height - nameH - costH) / (cost.isEmpty() ? 1 : 2);
    p.name.setHeight(nameH + spare);
    p.name.moveTop(top);
    if (!cost.isEmpty()) p.cost = QRect(p.name.left(), p.name.bottom() + 1, p.name.width(), costH + spare);
    return p;
}

QSize V2CartLineDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const QFontMetrics fm(option.font);
    const int name = cartLineColumns(m_width, fm, index.data(V2CartLinesModel::QuantityRole).toString()).name;
    const bool cost = !index.data(V2CartLinesModel::PurchaseCostRole).toString().isEmpty();
    const int content = std::max(kButton, nameHeight(option.font, index.data(V2CartLinesModel::NameRole).toString(), name) +
                                              (cost ? fm.height() : 0));
    return {1, content + 2 * kMarginY};
}

void V2CartLineDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const Parts p = layout(option.rect, option, index);
    const QPalette& pal = option.palette;
    const QWidget* view = option.widget;
    QStyle* style = view ? view->style() : QApplication::style();
    painter->save();
    painter->setPen(pal.color(QPalette::WindowText));
    painter->setFont(option.font);
    painter->drawText(p.number, Qt::AlignLeft | Qt::AlignVCenter, QString::number(index.row() + 1));
    painter->drawText(p.quantity, Qt::AlignCenter, index.data(V2CartLinesModel::QuantityRole).toString());
    painter->drawText(p.price, Qt::AlignRight | Qt::AlignVCenter, index.data(V2CartLinesModel::UnitPriceRole).toString());
    const QString cost = index.data(V2CartLinesModel::PurchaseCostRole).toString();
    if (!cost.isEmpty()) {
        painter->setPen(pal.color(QPalette::Dark));
        painter->drawText(p.cost, Qt::AlignLeft | Qt::AlignVCenter, cartLineCostText(cost));
        painter->setPen(pal.color(QPalette::WindowText));
    }
    painter->setFont(cartLineBold(option.font));
    painter->drawText(p.name, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, index.data(V2CartLinesModel::NameRole).toString());
    painter->drawText(p.total, Qt::AlignRight | Qt::AlignVCenter, index.data(V2CartLinesModel::SubTotalRole).toString());
    painter->setFont(option.font);

    // The three buttons, drawn as the style draws a tool button (sunken while held).
    const bool held = QGuiApplication::mouseButtons() & Qt::LeftButton;
    auto button = [&](const QRect& r, const QString& text, V2CartLinePart part) {
        QStyleOptionToolButton b;
        b.rect = r;
        b.palette = pal;
        b.font = option.font;
        b.fontMetrics = QFontMetrics(option.font);
        b.direction = option.direction;
        b.text = text;
        b.toolButtonStyle = Qt::ToolButtonTextOnly;
        b.subControls = QStyle::SC_ToolButton;
        b.state = QStyle::State_Enabled | QStyle::State_Raised;
        if (held && m_pressedPart == part && m_pressedIndex == index) b.state = (b.state & ~QStyle::State_Raised) | QStyle::State_Sunken | QStyle::State_On;
        b.activeSubControls = QStyle::SC_None;
        style->drawComplexControl(QStyle::CC_ToolButton, &b, painter, nullptr);
    };
    button(p.minus, QStringLiteral("−"), V2CartLinePart::minus);
    button(p.plus, QStringLiteral("+"), V2CartLinePart::plus);
    button(p.remove, QStringLiteral("✕"), V2CartLinePart::remove);

    painter->setPen(pal.color(QPalette::Mid));
    painter->drawLine(option.rect.left(), option.rect.bottom(), option.rect.right(), option.rect.bottom());
    painter->restore();
}

QRect V2CartLineDelegate::partRect(const QRect& rect, const QFont& font, const QModelIndex& index, V2CartLinePart part) const {
    QStyleOptionViewItem option;
    option.font = font;
    const Parts p = layout(rect, option, index);
    switch (part) {
    case V2CartLinePart::minus: return p.minus;
    case V2CartLinePart::plus: return p.plus;
    case V2CartLinePart::remove: return p.remove;
    case V2CartLinePart::line: return rect;
    case V2CartLinePart::none: break;
    }
    return {};
}

V2CartLinePart V2CartLineDelegate::partAt(const QRect& rect, const QFont& font, const QModelIndex& index, const QPoint& point) const {
    if (!rect.contains(point)) return V2CartLinePart::none;
    for (V2CartLinePart part : {V2CartLinePart::minus, V2CartLinePart::plus, V2CartLinePart::remove})
        if (partRect(rect, font, index, part).contains(point)) return part;
    return V2CartLinePart::line;
}

// A tap is a press and a release on the same part of the same line, as a button's click is.
bool V2CartLineDelegate::editorEvent(QEvent* event, QAbstractItemModel*, const QStyleOptionViewItem& option, const QModelIndex& index) {
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonRelease && event->type() != QEvent::MouseButtonDblClick)
        return false;
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::LeftButton) return false;
    auto* view = const_cast<QAbstractItemView*>(qobject_cast<const QAbstractItemView*>(option.widget));
    const V2CartLinePart part = partAt(option.rect, option.font, index, mouse->position().toPoint());
    if (event->type() != QEvent::MouseButtonRelease) {
        m_pressedIndex = index;
        m_pressedPart = part;
        if (view && part != V2CartLinePart::line) view->update(index);
        return true;
    }
    const bool same = m_pressedIndex == index && m_pressedPart == part;
    const QPersistentModelIndex pressed = m_pressedIndex;
    m_pressedIndex = QPersistentModelIndex();
    m_pressedPart = V2CartLinePart::none;
    if (view && pressed.isValid()) view->update(pressed);
    if (same && part != V2CartLinePart::none && m_onTap) m_onTap(index.row(), part);
    return true;
}

// ---- the view --------------------------------------------------------------------------------

V2CartLinesView::V2CartLinesView(PosV2Controller* c, QWidget* parent) : QAbstractItemView(parent) {
    setObjectName(QStringLiteral("cartList"));
    m_model = new V2CartLinesModel(c, this);
    m_delegate = new V2CartLineDelegate(
        [c](int row, V2CartLinePart part) {
            switch (part) {
            case V2CartLinePart::minus: c->decrement(row); break;
            case V2CartLinePart::plus: c->increment(row); break;
            case V2CartLinePart::remove: c->removeProduct(row); break;
            case V2CartLinePart::line: {
                auto task = openPriceEditor(c, row);
                Q_UNUSED(task);
                break;
            }
            case V2CartLinePart::none: break;
            }
        },
        this);
    setItemDelegate(m_delegate);
    setModel(m_model);
    // A removed line moves every line under it and renumbers them: those are placed and painted.
    connect(m_model, &QAbstractItemModel::rowsRemoved, this, [this](const QModelIndex&, int first, int last) {
        if (last >= m_heights.size() || m_heights.size() - (last - first + 1) != m_model->rowCount()) {
            doItemsLayout();
            return;
        }
        m_heights.remove(first, last - first + 1);
        m_tops.remove(first, last - first + 1);
        placeFrom(first);
    });
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setFocusPolicy(Qt::NoFocus);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A long cart's bar is repainted at every added line: painted in bands, it keeps its fills on
    // this thread instead of waiting for the raster engine's pool.
    setVerticalScrollBar(new BandedScrollBar(Qt::Vertical));
    // The lines lie on the window's ground, as the tiles did. The view paints that ground itself, so
    // the viewport is opaque and a scroll moves the pixels on show instead of painting them again.
    viewport()->setBackgroundRole(QPalette::Window);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    doItemsLayout();
}

int V2CartLinesView::measure(int row) const {
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    return std::max(1, m_delegate->sizeHint(option, m_model->index(row)).height());
}

void V2CartLinesView::placeFrom(int from) {
    from = std::max(0, from);
    for (int row = from; row < m_heights.size(); ++row) m_tops[row] = row == 0 ? 0 : m_tops[row - 1] + m_heights[row - 1];
    updateGeometries();
    const int y = from < m_tops.size() ? m_tops[from] - verticalOffset() : contentHeight() - verticalOffset();
    viewport()->update(QRect(0, std::max(0, y), viewport()->width(), viewport()->height()));
}

void V2CartLinesView::doItemsLayout() {
    m_delegate->setLineWidth(viewport()->width());
    const int rows = m_model->rowCount();
    m_heights.resize(rows);
    m_tops.resize(rows);
    for (int row = 0; row < rows; ++row) m_heights[row] = measure(row);
    placeFrom(0);
    QAbstractItemView::doItemsLayout();
}

// A cart read again (a new sale, an opened draft) is placed at once: the lines that follow it in the
// same turn are placed on the new list, not on the old one's heights.
void V2CartLinesView::reset() {
    QAbstractItemView::reset();
    doItemsLayout();
}

void V2CartLinesView::rowsInserted(const QModelIndex& parent, int first, int last) {
    QAbstractItemView::rowsInserted(parent, first, last);
    const int count = last - first + 1;
    if (first > m_heights.size() || m_heights.size() + count != m_model->rowCount()) {
        doItemsLayout();
        return;
    }
    m_heights.insert(first, count, 0);
    m_tops.insert(first, count, 0);
    for (int row = first; row <= last; ++row) m_heights[row] = measure(row);
    placeFrom(first);
}

void V2CartLinesView::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>&) {
    if (!topLeft.isValid() || !bottomRight.isValid()) return;
    const int first = topLeft.row();
    const int last = std::min(bottomRight.row(), int(m_heights.size()) - 1);
    bool moved = false;
    for (int row = first; row <= last; ++row) {
        const int h = measure(row);
        moved = moved || h != m_heights[row];
        m_heights[row] = h;
    }
    if (moved) {
        placeFrom(first);
        return;
    }
    for (int row = first; row <= last; ++row) viewport()->update(visualRect(m_model->index(row)));
}

int V2CartLinesView::verticalOffset() const { return verticalScrollBar()->value(); }

void V2CartLinesView::updateGeometries() {
    QScrollBar* bar = verticalScrollBar();
    bar->setSingleStep(20);
    bar->setPageStep(viewport()->height());
    bar->setRange(0, std::max(0, contentHeight() - viewport()->height()));
    QAbstractItemView::updateGeometries();
}

QRect V2CartLinesView::visualRect(const QModelIndex& index) const {
    if (!index.isValid() || index.row() >= m_tops.size()) return {};
    return QRect(0, m_tops[index.row()] - verticalOffset(), viewport()->width(), m_heights[index.row()]);
}

QModelIndex V2CartLinesView::indexAt(const QPoint& point) const {
    if (point.x() < 0 || point.x() >= viewport()->width()) return {};
    const int y = point.y() + verticalOffset();
    if (y < 0 || y >= contentHeight()) return {};
    // The last line whose top is at or above the point.
    const auto it = std::upper_bound(m_tops.cbegin(), m_tops.cend(), y);
    return m_model->index(int(it - m_tops.cbegin()) - 1);
}

void V2CartLinesView::scrollTo(const QModelIndex& index, ScrollHint hint) {
    if (!index.isValid() || index.row() >= m_tops.size()) return;
    const int top = m_tops[index.row()];
    const int bottom = top + m_heights[index.row()];
    const int shown = viewport()->height();
    QScrollBar* bar = verticalScrollBar();
    switch (hint) {
    case PositionAtTop: bar->setValue(top); break;
    case PositionAtBottom: bar->setValue(bottom - shown); break;
    case PositionAtCenter: bar->setValue(top - (shown - (bottom - top)) / 2); break;
    case EnsureVisible:
        if (top < bar->value()) bar->setValue(top);
        else if (bottom > bar->value() + shown) bar->setValue(bottom - shown);
        break;
    }
}

QModelIndex V2CartLinesView::moveCursor(CursorAction, Qt::KeyboardModifiers) { return currentIndex(); }

void V2CartLinesView::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const QRect area = event->rect();
    painter.fillRect(area, viewport()->palette().brush(viewport()->backgroundRole()));
    for (QModelIndex index = indexAt(QPoint(0, std::max(0, area.top()))); index.isValid(); index = m_model->index(index.row() + 1)) {
        option.rect = visualRect(index);
        if (option.rect.top() > area.bottom()) break;
        m_delegate->paint(&painter, option, index);
    }
}

QRect V2CartLinesView::partRect(int row, V2CartLinePart part) const {
    const QModelIndex index = m_model->index(row);
    const QRect rect = visualRect(index);
    if (!index.isValid() || rect.isEmpty()) return {};
    return m_delegate->partRect(rect, font(), index, part);
}

// A scroll moves the pixels on show; only the strip it uncovers is painted.
void V2CartLinesView::scrollContentsBy(int dx, int dy) { viewport()->scroll(dx, dy); }

// The viewport's resizes come here: at another width the lines are measured again.
void V2CartLinesView::resizeEvent(QResizeEvent* event) {
    QAbstractItemView::resizeEvent(event);
    if (viewport()->width() != m_delegate->lineWidth()) doItemsLayout();
    else updateGeometries();
}

}  // namespace kemora::pos_v2
