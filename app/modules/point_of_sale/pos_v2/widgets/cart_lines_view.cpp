/*
 * Shows the cart as a scrolling list of painted cards and turns taps on them into cart actions.
 * The model passes the notices of the controller's cart list on to the view and reads each value
 * from that list when asked. The view keeps a height and a top for each row, which painting, hit
 * testing and scrolling share, while the delegate measures and paints a card and finds the part
 * under a tap. A tap calls the controller, and what changes in its list returns through the model.
 * The quantity is typed in one field that is laid over the tapped row.
 */
#include "app/modules/point_of_sale/pos_v2/widgets/cart_lines_view.h"

#include "app/modules/point_of_sale/pos_v2/controllers/pos_v2_controller.h"
#include "app/modules/point_of_sale/pos_v2/widgets/price_edit_dialogue.h"
#include "app/session/session_state.h"
#include "app/widgets/banded_scroll_bar.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/widget_style.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <QStyleOptionToolButton>
#include <algorithm>

namespace kemora::pos_v2 {

// ---- the model -------------------------------------------------------------------------------

namespace {

QString v2Symbol() {
    const SessionState* s = SessionState::current();
    return s ? s->currency().symbol.value_or(QString()) : QString();
}

// The shortest decimal text that reads back as the value, with a digit after the point.
QString v2Plain(double value) {
    // Fifteen digits hide the noise of binary sums: 0.1 + 0.2 gives "0.3". A whole 45 becomes
    // "45.0", while a large value in exponent form, such as "1e+20", stays as it is because a ".0"
    // after the exponent would spoil it.
    QString text = QString::number(value, 'g', 15);
    if (!text.contains(QLatin1Char('.')) && !text.contains(QLatin1Char('e'))) text += QStringLiteral(".0");
    return text;
}

}  // namespace

// Keeps its own row count beside the cart's list. The list has already changed when a notice
// arrives, but Qt's begin and end calls need rowCount() to give the old count before the change
// and the new one after it, so m_rows moves only between the two.
V2CartLinesModel::V2CartLinesModel(PosV2Controller* c, QObject* parent) : QAbstractListModel(parent), m_c(c) {
    m_rows = int(c->cartLines.size());
    const RxNotifier* cart = c->cartLines.notifier();
    // The cart's notices come after its list changed: each is told to the views as it comes.
    connect(cart, &RxNotifier::inserted, this, [this](qsizetype first, qsizetype count) {
        // Qt takes the last row inclusively: 3 lines inserted at 2 are rows 2 to 4.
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
        // Qt names the row before which the moved one lands, counted while it is still in its old
        // place. Moving 1 to 3 therefore passes 4, and moving 3 to 1 passes 1.
        beginMoveRows({}, int(from), int(from), {}, int(to > from ? to + 1 : to));
        endMoveRows();
    });
    connect(cart, &RxNotifier::replaced, this,
            [this](qsizetype i) { Q_EMIT dataChanged(index(int(i)), index(int(i))); });
    connect(cart, &RxNotifier::reset, this, [this] {
        beginResetModel();
        // A reset carries no counts, so the number of rows is read afresh from the list.
        m_rows = int(m_c->cartLines.size());
        endResetModel();
    });
    // The purchase cost shows on every line: its switch changes every row.
    c->showPurchaseCost.subscribe(this, [this] {
        // An empty cart has no first or last row to name, so nothing is sent for it.
        if (m_rows > 0) Q_EMIT dataChanged(index(0), index(m_rows - 1), {PurchaseCostRole});
    });
}

int V2CartLinesModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_rows;
}

QVariant V2CartLinesModel::data(const QModelIndex& index, int role) const {
    // The bound is the live list and not m_rows, because the two differ while a notice is being
    // passed on; a row that is already gone gives an empty value instead of a read past the end.
    if (!index.isValid() || index.row() >= m_c->cartLines.size()) return {};
    const PosV2CartLine& entry = m_c->cartLines.at(index.row());
    switch (role) {
        case NameRole:
            return entry.inputs.productName;
        case QuantityRole:
            return entry.inputs.quantity;
        case UnitPriceRole:
            return entry.inputs.unitPrice;
        case PriceTextRole:
            return QString(v2Symbol() + entry.inputs.unitPrice);
        case SubTotalRole:
            return entry.inputs.subTotal;
        case PurchaseCostRole: {
            // An empty text means that costs are switched off, and the delegate then leaves out
            // the cost row. A cost of 0 still gives "0.0" after the symbol, so it is shown.
            if (!m_c->showPurchaseCost.value()) return QString();
            // The product's first variation: its cost before tax and the tax on it (a missing one counts 0).
            double cost = 0;
            if (entry.line.product && entry.line.product->variationLines &&
                !entry.line.product->variationLines->isEmpty()) {
                const ProductVariationModel& first = entry.line.product->variationLines->first();
                cost = first.purchasePriceExc.value_or(0) + first.purchasePriceTax.value_or(0);
            }
            return QString(v2Symbol() + v2Plain(cost));
        }
        default:
            return {};
    }
}

// ---- the delegate ----------------------------------------------------------------------------

namespace {

// The card's measures: its ground 10 from the sides and 5 (1 on smaller windows) from its
// neighbours, the quantity field 65 wide between the minus and the plus.
constexpr int kSide = 10, kPad = 8, kGap = 8, kButton = 28, kQuantity = 65, kIcon = 22, kRemove = 24;

QFont cartLineBold(QFont font) {
    font.setWeight(QFont::DemiBold);
    return font;
}

QFont cartLinePriceFont(QFont font, bool large) {
    font.setPixelSize(large ? 16 : 13);
    return font;
}

QString cartLineCostText(const QString& cost) {
    return QStringLiteral("Cost: ") + cost;
}

const QColor kCostGreen(0x2e, 0x7d, 0x32);

}  // namespace

// The places of one card's parts, in the same coordinates as the row's rectangle. A part that is
// not shown keeps an empty rectangle: the icon on smaller windows, the cost while it is switched
// off.
struct V2CartLineDelegate::Parts {
    QRect card, icon, name, price, cost, minus, quantity, plus, remove;
};

V2CartLineDelegate::V2CartLineDelegate(TapHandler onTap, QObject* parent)
    : QStyledItemDelegate(parent), m_onTap(std::move(onTap)) {}

// Sets the width that sizeHint() measures for, so it must be called before the rows are measured.
// The kept name heights are keyed by width; dropping them here stops old widths from piling up as
// the window is resized. An unchanged width keeps them.
void V2CartLineDelegate::setLineWidth(int width) {
    if (width == m_width) return;
    m_width = width;
    m_heights.clear();
}

void V2CartLineDelegate::setLarge(bool large) {
    if (large == m_large) return;
    m_large = large;
    m_heights.clear();
}

// Gives the height of a wrapped name, kept per name and width because wrapping text is costly and
// layout() asks for it at every paint and hit test. The kept heights hold for one font only, so
// another font empties them first. An empty name still takes one line.
int V2CartLineDelegate::nameHeight(const QFont& font, const QString& name, int width) const {
    if (font != m_heightsFont) {
        m_heights.clear();
        m_heightsFont = font;
    }
    const std::pair<QString, int> key{name, width};
    auto it = m_heights.constFind(key);
    if (it != m_heights.constEnd()) return *it;
    // Counts the names that were really measured, not those answered from the kept heights.
    ++m_measured;
    const QFontMetrics fm(cartLineBold(font));
    // At most three lines of the name.
    const int most = 3 * fm.lineSpacing();
    const int h =
        name.isEmpty()
            ? fm.height()
            : std::min(most, fm.boundingRect(QRect(0, 0, std::max(1, width), 100000), Qt::TextWordWrap, name).height());
    m_heights.insert(key, h);
    return h;
}

int V2CartLineDelegate::nameWidth(int lineWidth) const {
    // What is left of the row after the margins, the icon and the remove mark: a 400 wide row
    // leaves 302 on a large window and 332 on a smaller one, where there is no icon. layout() and
    // sizeHint() both use this, so a name wraps the same way when measured and when painted.
    return std::max(1, lineWidth - 2 * kSide - 2 * kPad - (m_large ? kIcon + kGap : 0) - kRemove - kGap);
}

int V2CartLineDelegate::lowerRowHeight(const QFont& font, bool cost) const {
    const QFontMetrics price(cartLinePriceFont(font, m_large));
    const int left = price.height() + (cost ? QFontMetrics(font).height() : 0);
    return std::max(kButton, left);
}

// Places every part of a card for painting and for hit testing alike, so a tap lands on what is
// seen. The vertical sums here must match those in sizeHint(): if one changes without the other,
// parts run out of the card or leave a hole in it.
V2CartLineDelegate::Parts V2CartLineDelegate::layout(const QRect& rect, const QStyleOptionViewItem& option,
                                                     const QModelIndex& index) const {
    Parts p;
    const int apart = m_large ? 5 : 1;
    // The gap is split between neighbours: 5 puts 3 above a card and 2 below it, and 1 puts the
    // whole pixel above, so two cards stand exactly that far apart.
    p.card = rect.adjusted(kSide, apart - apart / 2, -kSide, -(apart / 2));
    const QRect inner = p.card.adjusted(kPad, kPad, -kPad, -kPad);
    const bool cost = !index.data(V2CartLinesModel::PurchaseCostRole).toString().isEmpty();
    int left = inner.left();
    if (m_large) {
        p.icon = QRect(left, inner.top(), kIcon, kIcon);
        left += kIcon + kGap;
    }
    const int nameW = nameWidth(rect.width());
    const int nameH = nameHeight(option.font, index.data(V2CartLinesModel::NameRole).toString(), nameW);
    p.name = QRect(left, inner.top(), nameW, nameH);
    // QRect::right() is the last pixel inside the rectangle, hence the + 1 to end flush with the
    // card's inner edge.
    p.remove = QRect(inner.right() - kRemove + 1, inner.top(), kRemove, kRemove);
    // The lower row: the price (and cost) at the left, the stepper at the right.
    const int lowerTop = inner.top() + std::max(nameH, m_large ? kIcon : 0) + 4;
    const int lowerH = lowerRowHeight(option.font, cost);
    p.plus = QRect(inner.right() - kButton + 1, lowerTop + (lowerH - kButton) / 2, kButton, kButton);
    p.quantity = QRect(p.plus.left() - kGap / 2 - kQuantity, lowerTop + (lowerH - kButton) / 2, kQuantity, kButton);
    p.minus = QRect(p.quantity.left() - kGap / 2 - kButton, p.plus.top(), kButton, kButton);
    const QFontMetrics price(cartLinePriceFont(option.font, m_large));
    // The price and the cost end a gap before the minus. On a very narrow row the width is held at
    // 1 so that it never turns negative.
    const int textW = std::max(1, p.minus.left() - kGap - left);
    p.price = QRect(left, lowerTop, textW, price.height());
    if (cost) p.cost = QRect(left, p.price.bottom() + 1, textW, QFontMetrics(option.font).height());
    return p;
}

QSize V2CartLineDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const bool cost = !index.data(V2CartLinesModel::PurchaseCostRole).toString().isEmpty();
    const int nameH = nameHeight(option.font, index.data(V2CartLinesModel::NameRole).toString(), nameWidth(m_width));
    const int apart = m_large ? 5 : 1;
    // Only the height counts, since the view gives each row the viewport's full width. On a large
    // window a name 18 high, without a cost and with a price no higher than the stepper, gives 16
    // + 22 + 4 + 28 + 5 = 75; on a smaller one it gives 16 + 18 + 4 + 28 + 1 = 67.
    return {1, 2 * kPad + std::max(nameH, m_large ? kIcon : 0) + 4 + lowerRowHeight(option.font, cost) + apart};
}

void V2CartLineDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const Parts p = layout(option.rect, option, index);
    const QPalette& pal = option.palette;
    // One painter serves all rows of a paint event, so its pen, brush, font and hints are put back
    // at the end.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // The card on a light grey ground.
    const bool dark = pal.color(QPalette::Window).lightness() < 128;
    painter->setPen(Qt::NoPen);
    painter->setBrush(dark ? pal.color(QPalette::Window).lighter(130) : QColor(0xf1, 0xf3, 0xf5));
    painter->drawRoundedRect(QRectF(p.card), 8, 8);
    if (!p.icon.isEmpty()) {
        QColor dim = pal.color(QPalette::WindowText);
        dim.setAlpha(110);
        painter->drawPixmap(p.icon, makeIcon(IconKind::cart, dim, kIcon).pixmap(kIcon, kIcon));
    }
    painter->setPen(pal.color(QPalette::WindowText));
    painter->setFont(cartLineBold(option.font));
    const QString name = index.data(V2CartLinesModel::NameRole).toString();
    painter->drawText(p.name, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, name);
    painter->setFont(cartLinePriceFont(option.font, m_large));
    painter->drawText(p.price, Qt::AlignLeft | Qt::AlignVCenter,
                      index.data(V2CartLinesModel::PriceTextRole).toString());
    painter->setFont(option.font);
    const QString cost = index.data(V2CartLinesModel::PurchaseCostRole).toString();
    if (!cost.isEmpty()) {
        painter->setPen(kCostGreen);
        painter->drawText(p.cost, Qt::AlignLeft | Qt::AlignVCenter, cartLineCostText(cost));
    }

    // The quantity field: a bordered box holding the quantity text.
    painter->setPen(QPen(pal.color(QPalette::Mid), 1));
    painter->setBrush(pal.color(QPalette::Base));
    // Half a pixel inwards puts the middle of the 1 wide pen on pixel centres, which keeps the
    // antialiased border sharp.
    painter->drawRoundedRect(QRectF(p.quantity).adjusted(0.5, 0.5, -0.5, -0.5), 5, 5);
    painter->setPen(pal.color(QPalette::Text));
    painter->drawText(p.quantity, Qt::AlignCenter, index.data(V2CartLinesModel::QuantityRole).toString());

    // Minus (orange on pale orange), plus (the primary colour on pale primary), both bordered; the
    // remove mark; each sunken while held.
    const bool held = QGuiApplication::mouseButtons() & Qt::LeftButton;
    auto button = [&](const QRect& r, const QColor& ink, V2CartLinePart part, IconKind icon, bool ground) {
        const bool down = held && m_pressedPart == part && m_pressedIndex == index;
        if (ground) {
            QColor pale = ink;
            pale.setAlpha(down ? 90 : 40);
            painter->setBrush(pale);
            painter->setPen(QPen(ink, 1));
            painter->drawRoundedRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5), 5, 5);
        }
        const int size = 16;
        // QRect::center() rounds down for even sizes, and the + 1 makes up for it: in a 28 wide
        // button starting at 0 the centre is 13, so the icon starts at 6 and leaves 6 on both
        // sides.
        painter->drawPixmap(QRect(r.center().x() - size / 2 + 1, r.center().y() - size / 2 + 1, size, size),
                            makeIcon(icon, ink, size).pixmap(size, size));
    };
    const QColor orange(0xef, 0x6c, 0x00), primary(0x15, 0x65, 0xc0);
    button(p.minus, orange, V2CartLinePart::minus, IconKind::minusCircle, true);
    button(p.plus, primary, V2CartLinePart::plus, IconKind::add, true);
    button(p.remove, orange, V2CartLinePart::remove, IconKind::close, false);
    painter->restore();
}

QRect V2CartLineDelegate::partRect(const QRect& rect, const QFont& font, const QModelIndex& index,
                                   V2CartLinePart part) const {
    // layout() reads nothing but the font from the option, so a bare one is enough here. If
    // layout() comes to use more of it, this must be filled to match, or taps and painting drift
    // apart.
    QStyleOptionViewItem option;
    option.font = font;
    const Parts p = layout(rect, option, index);
    switch (part) {
        case V2CartLinePart::minus:
            return p.minus;
        case V2CartLinePart::plus:
            return p.plus;
        case V2CartLinePart::remove:
            return p.remove;
        case V2CartLinePart::quantity:
            return p.quantity;
        case V2CartLinePart::line:
            return rect;
        case V2CartLinePart::none:
            break;
    }
    return {};
}

V2CartLinePart V2CartLineDelegate::partAt(const QRect& rect, const QFont& font, const QModelIndex& index,
                                          const QPoint& point) const {
    // The small parts are tried first, and whatever lies outside them counts as the line itself,
    // including the margins around the card. Only a point outside the row gives none.
    if (!rect.contains(point)) return V2CartLinePart::none;
    for (V2CartLinePart part :
         {V2CartLinePart::minus, V2CartLinePart::plus, V2CartLinePart::remove, V2CartLinePart::quantity})
        if (partRect(rect, font, index, part).contains(point)) return part;
    return V2CartLinePart::line;
}

// A tap is a press and a release on the same part of the same line, as a button's click is.
bool V2CartLineDelegate::editorEvent(QEvent* event, QAbstractItemModel*, const QStyleOptionViewItem& option,
                                     const QModelIndex& index) {
    // Qt sends the second press of a quick double tap as a double click. It is handled as a press,
    // otherwise every second fast tap on plus or minus would be lost.
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonRelease &&
        event->type() != QEvent::MouseButtonDblClick)
        return false;
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::LeftButton) return false;
    auto* view = const_cast<QAbstractItemView*>(qobject_cast<const QAbstractItemView*>(option.widget));
    const V2CartLinePart part = partAt(option.rect, option.font, index, mouse->position().toPoint());
    if (event->type() != QEvent::MouseButtonRelease) {
        m_pressedIndex = index;
        m_pressedPart = part;
        // Only the line part skips the repaint, since a held line looks no different.
        if (view && part != V2CartLinePart::line) view->update(index);
        return true;
    }
    // The press is kept as a persistent index, which follows its row when lines come or go above
    // it and turns invalid when the row is removed. A release then cannot match another line that
    // has moved into the old row number.
    const bool same = m_pressedIndex == index && m_pressedPart == part;
    const QPersistentModelIndex pressed = m_pressedIndex;
    m_pressedIndex = QPersistentModelIndex();
    m_pressedPart = V2CartLinePart::none;
    if (view && pressed.isValid()) view->update(pressed);
    // The handler runs last, with the press already forgotten, because a tap may remove the line
    // and leave this index pointing at a row that has changed.
    if (same && part != V2CartLinePart::none && m_onTap) m_onTap(index.row(), part);
    return true;
}

// ---- the view --------------------------------------------------------------------------------

V2CartLinesView::V2CartLinesView(PosV2Controller* c, QWidget* parent) : QAbstractItemView(parent) {
    setObjectName(QStringLiteral("cartList"));
    m_model = new V2CartLinesModel(c, this);
    m_c = c;
    m_delegate = new V2CartLineDelegate(
        [this, c](int row, V2CartLinePart part) {
            switch (part) {
                case V2CartLinePart::minus:
                    c->cart.decrement(row);
                    break;
                case V2CartLinePart::plus:
                    c->cart.increment(row);
                    break;
                case V2CartLinePart::remove:
                    c->cart.removeProduct(row);
                    break;
                case V2CartLinePart::quantity:
                    editQuantity(row);
                    break;
                case V2CartLinePart::line: {
                    auto task = openPriceEditor(c, row);
                    Q_UNUSED(task);
                    break;
                }
                case V2CartLinePart::none:
                    break;
            }
        },
        this);
    setItemDelegate(m_delegate);
    setModel(m_model);
    // The quantity typed on a line: every change that leaves text works the line out again.
    m_quantity = new QLineEdit(viewport());
    m_quantity->setObjectName(QStringLiteral("cartQuantityField"));
    m_quantity->setAlignment(Qt::AlignCenter);
    // Accepts digits with at most one point, so "12", ".5" and "3." can be typed while "-1" and
    // "1.2.3" cannot. An empty text and a lone "." pass too.
    m_quantity->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("^\\d*\\.?\\d*$")), m_quantity));
    m_quantity->hide();
    // textEdited comes from typing only, so filling the field in editQuantity() does not work the
    // line out again. An emptied field leaves the line at its last quantity.
    connect(m_quantity, &QLineEdit::textEdited, this, [this](const QString& text) {
        const int row = m_editedRow;
        if (text.isEmpty() || row < 0 || row >= m_c->cartLines.size()) return;
        // The text must be stored first, as the line is then worked out by its row number alone.
        m_c->cart.setLineInput(row, &PosV2LineInputs::quantity, text);
        m_c->cart.subTotalAmountHandler(row);
    });
    connect(m_quantity, &QLineEdit::editingFinished, this, [this] { closeQuantity(); });
    // Lines that come or go move the one being typed in: the field is put away.
    connect(m_model, &QAbstractItemModel::rowsInserted, this, [this] { closeQuantity(); });
    connect(m_model, &QAbstractItemModel::rowsRemoved, this, [this] { closeQuantity(); });
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] { closeQuantity(); });
    // A removed line moves every line under it and renumbers them: those are placed and painted.
    connect(m_model, &QAbstractItemModel::rowsRemoved, this, [this](const QModelIndex&, int first, int last) {
        // The kept heights should still describe the rows before the removal: with 5 heights and
        // rows 1 to 2 removed, the model must now have 3. If the counts disagree, the heights
        // cannot be matched to rows and everything is laid out again.
        if (last >= m_heights.size() || m_heights.size() - (last - first + 1) != m_model->rowCount()) {
            doItemsLayout();
            return;
        }
        m_heights.remove(first, last - first + 1);
        m_tops.remove(first, last - first + 1);
        placeFrom(first);
    });
    // The cards stand on the panel's own ground, with no frame around the list.
    setFrameShape(QFrame::NoFrame);
    setSelectionMode(QAbstractItemView::NoSelection);
    // This stops Qt's own item editors only; mouse events still reach the delegate's
    // editorEvent().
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
    // At least 1 high, so the tops of measured rows keep rising and each point of the list belongs
    // to one row.
    return std::max(1, m_delegate->sizeHint(option, m_model->index(row)).height());
}

// Recomputes the tops from a row downwards as running sums, trusting those above it: heights 70,
// 90, 70 give tops 0, 70, 160. The heights must be set before the call.
void V2CartLinesView::placeFrom(int from) {
    from = std::max(0, from);
    for (int row = from; row < m_heights.size(); ++row)
        m_tops[row] = row == 0 ? 0 : m_tops[row - 1] + m_heights[row - 1];
    // The scroll range comes before the repaint area is worked out: a shorter list can pull the
    // scroll bar back, and that changes verticalOffset().
    updateGeometries();
    // When the last rows were removed there is no row at this place any more, so the repaint
    // starts where the content now ends.
    const int y = from < m_tops.size() ? m_tops[from] - verticalOffset() : contentHeight() - verticalOffset();
    viewport()->update(QRect(0, std::max(0, y), viewport()->width(), viewport()->height()));
}

// Lays the field exactly over the painted quantity box and fills it with the line's text. Moving
// straight from another line loses nothing, as each typed change was stored at once. A row that
// does not exist gives an empty rectangle and is ignored.
void V2CartLinesView::editQuantity(int row) {
    const QRect r = partRect(row, V2CartLinePart::quantity);
    if (r.isEmpty()) return;
    m_editedRow = row;
    m_quantity->setGeometry(r);
    m_quantity->setText(m_model->index(row).data(V2CartLinesModel::QuantityRole).toString());
    m_quantity->show();
    m_quantity->raise();
    m_quantity->setFocus(Qt::MouseFocusReason);
    m_quantity->selectAll();
}

void V2CartLinesView::closeQuantity() {
    // The row is let go before the field is hidden: hiding takes away its focus, which can emit
    // editingFinished and lead back here.
    m_editedRow = -1;
    if (m_quantity->isVisible()) m_quantity->hide();
}

// The full layout. The window class and the width go to the delegate first because each height
// depends on them, and the base class comes last, when the tops and the scroll range are already
// right.
void V2CartLinesView::doItemsLayout() {
    const QWidget* w = window();
    m_delegate->setLarge(w && w->width() >= ResponsiveWidget::largeFrom);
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

// Measures the new rows only and shifts those below. With 3 heights and 2 lines inserted at 1 the
// model must have 5 rows; any other count means the heights no longer match, and all is laid out
// again.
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
    // Held to the rows that have a height, since a notice may name rows that are not laid out.
    const int last = std::min(bottomRight.row(), int(m_heights.size()) - 1);
    bool moved = false;
    for (int row = first; row <= last; ++row) {
        const int h = measure(row);
        moved = moved || h != m_heights[row];
        m_heights[row] = h;
    }
    // A changed height shifts every row below it, so all from the first row on are placed again.
    // Otherwise only the named rows are repainted, which is the usual case for a new quantity.
    if (moved) {
        placeFrom(first);
        return;
    }
    for (int row = first; row <= last; ++row) viewport()->update(visualRect(m_model->index(row)));
}

int V2CartLinesView::verticalOffset() const {
    return verticalScrollBar()->value();
}

void V2CartLinesView::updateGeometries() {
    QScrollBar* bar = verticalScrollBar();
    bar->setSingleStep(20);
    bar->setPageStep(viewport()->height());
    // The bar counts pixels: 900 of content in a viewport of 400 scrolls from 0 to 500, and
    // content that fits gives 0 to 0.
    bar->setRange(0, std::max(0, contentHeight() - viewport()->height()));
    QAbstractItemView::updateGeometries();
}

QRect V2CartLinesView::visualRect(const QModelIndex& index) const {
    if (!index.isValid() || index.row() >= m_tops.size()) return {};
    // Not cut to the viewport: a row scrolled out of sight still gets a rectangle, above or below
    // what is shown.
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
    // The bar clamps what it is given, so the sums need no limits. A row from 500 to 580 in a
    // viewport of 400 is centred at 340; if the bar stands at 100, EnsureVisible moves it just to
    // 180.
    switch (hint) {
        case PositionAtTop:
            bar->setValue(top);
            break;
        case PositionAtBottom:
            bar->setValue(bottom - shown);
            break;
        case PositionAtCenter:
            bar->setValue(top - (shown - (bottom - top)) / 2);
            break;
        case EnsureVisible:
            if (top < bar->value())
                bar->setValue(top);
            else if (bottom > bar->value() + shown)
                bar->setValue(bottom - shown);
            break;
    }
}

// No key moves the current line; it stays where it is.
QModelIndex V2CartLinesView::moveCursor(CursorAction, Qt::KeyboardModifiers) {
    return currentIndex();
}

void V2CartLinesView::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const QRect area = event->rect();
    // The viewport is declared opaque, so Qt clears nothing beforehand: the whole area must be
    // filled here, or old pixels would stay between and below the cards.
    painter.fillRect(area, viewport()->palette().brush(viewport()->backgroundRole()));
    // Starts at the row under the top of the area and stops at the first one below it, so the cost
    // follows what is shown and not the length of the cart. Past the last row the model gives an
    // invalid index, which ends the loop.
    for (QModelIndex index = indexAt(QPoint(0, std::max(0, area.top()))); index.isValid();
         index = m_model->index(index.row() + 1)) {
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
void V2CartLinesView::scrollContentsBy(int dx, int dy) {
    viewport()->scroll(dx, dy);
    // The field is placed from the new offset, so it stays on its line's quantity box.
    if (m_editedRow >= 0) m_quantity->setGeometry(partRect(m_editedRow, V2CartLinePart::quantity));
}

// The viewport's resizes come here: at another width the lines are measured again.
void V2CartLinesView::resizeEvent(QResizeEvent* event) {
    QAbstractItemView::resizeEvent(event);
    const QWidget* w = window();
    const bool large = w && w->width() >= ResponsiveWidget::largeFrom;
    // A change in height alone leaves every card as it was, so only the scroll range is set again.
    // The window is checked as well as the viewport because it decides between the large and the
    // small card.
    if (viewport()->width() != m_delegate->lineWidth() || large != m_delegate->large())
        doItemsLayout();
    else
        updateGeometries();
}

}  // namespace kemora::pos_v2
