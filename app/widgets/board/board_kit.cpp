/*
 * Runs a board of card columns, from the list model up to the mouse drag. Mouse events of every
 * column's list viewport pass through BoardView::eventFilter, which notes the press in m_press,
 * turns it into a drag once the pointer has gone far enough, and ends it in at most one signal.
 * The board never changes a model on a drop, so the receiver of the signal has to, for instance
 * with followIds. endDrag clears the shared drag state, on release and before the columns are
 * cleared.
 */
#include "app/widgets/board/board_kit.h"

#include "app/helpers/theme_helper.h"
#include "app/widgets/widget_style.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

namespace kemora {

// ---- model -------------------------------------------------------------------------------------

void BoardItemModel::setCards(QList<BoardCard> cards) {
    beginResetModel();
    m_cards = std::move(cards);
    endResetModel();
}

int BoardItemModel::rowCount(const QModelIndex& parent) const {
    // The list is flat: a card has no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : int(m_cards.size());
}

QVariant BoardItemModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_cards.size()) return {};
    const BoardCard& card = m_cards.at(index.row());
    if (role == IdRole) return card.id;
    if (role == CardRole) return card.data;
    return {};
}

// Moves one card at a time. destinationChild is a gap from 0 to the number of cards, counted with
// the card still in place, while QList::move wants the final index. Going down is therefore one
// less: row 1 to gap 3 becomes move(1, 2). Going up, the two are equal.
bool BoardItemModel::moveRows(const QModelIndex& sourceParent, int sourceRow, int count,
                              const QModelIndex& destinationParent, int destinationChild) {
    if (sourceParent.isValid() || destinationParent.isValid() || count != 1) return false;
    if (sourceRow < 0 || sourceRow >= m_cards.size() || destinationChild < 0 || destinationChild > m_cards.size())
        return false;
    if (destinationChild == sourceRow || destinationChild == sourceRow + 1) return false;  // where it is
    if (!beginMoveRows({}, sourceRow, sourceRow, {}, destinationChild)) return false;
    m_cards.move(sourceRow, sourceRow < destinationChild ? destinationChild - 1 : destinationChild);
    endMoveRows();
    return true;
}

bool BoardItemModel::removeRows(int row, int count, const QModelIndex& parent) {
    if (parent.isValid() || row < 0 || count < 1 || row + count > m_cards.size()) return false;
    beginRemoveRows({}, row, row + count - 1);
    m_cards.remove(row, count);
    endRemoveRows();
    return true;
}

// Finds the change by trying each one on a copy of the shown ids: with a, b, c shown and a, c
// given, taking out row 1 matches. With distinct ids an unchanged order matches no move, so it
// returns false as well.
bool BoardItemModel::followIds(const QStringList& ids) {
    QStringList shown;
    for (const BoardCard& card : m_cards) shown << card.id;
    if (ids.size() + 1 == shown.size()) {
        for (int r = 0; r < shown.size(); ++r) {
            QStringList without = shown;
            without.removeAt(r);
            if (without == ids) return removeRows(r, 1);
        }
    } else if (ids.size() == shown.size()) {
        for (int from = 0; from < shown.size(); ++from)
            for (int to = 0; to < shown.size(); ++to) {
                QStringList moved = shown;
                moved.move(from, to);
                // `to` is the final index but moveRows takes a gap, hence the one added going
                // down: a, b, c, d to a, c, d, b is from 1, to 3, gap 4.
                if (from != to && moved == ids) return moveRows({}, from, 1, {}, from < to ? to + 1 : to);
            }
    }
    return false;
}

void markColumnsBusy(BoardView* view, bool busy, const QStringList& stageIds) {
    if (!view) return;
    for (const QPointer<BoardColumn>& col : view->columns())
        if (col) col->setBusy(busy && stageIds.contains(col->property("stageId").toString()));
}

// The board sets "draggedRow" on the list of the column the card came from, so the same row in
// another column does not match. It is unset before the first drag and -1 after one.
bool BoardCardDelegate::isDragged(const QStyleOptionViewItem& option, const QModelIndex& index) {
    const QVariant dragged = option.widget ? option.widget->property("draggedRow") : QVariant();
    return dragged.isValid() && dragged.toInt() >= 0 && dragged.toInt() == index.row();
}

// ---- column ------------------------------------------------------------------------------------

BoardColumn::BoardColumn(QWidget* header, BoardItemModel* model, BoardCardDelegate* delegate, QWidget* parent)
    : QFrame(parent),
      m_model(model),
      m_delegate(delegate),
      m_list(new QListView(this)),
      m_spinner(new Spinner(25, 2.5, this)) {
    setObjectName(QStringLiteral("boardColumn"));
    // The column adopts a model or delegate only when it has no parent; one that has stays with
    // its owner and must outlive the column's use of it.
    if (m_model && !m_model->parent()) m_model->setParent(this);
    if (m_delegate && !m_delegate->parent()) m_delegate->setParent(this);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    if (header) column->addWidget(header);
    m_list->setObjectName(QStringLiteral("boardCards"));
    m_list->setModel(m_model);
    m_list->setItemDelegate(m_delegate);
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setSpacing(5);
    m_list->setResizeMode(QListView::Adjust);  // cards follow the column's width
    m_list->setFocusPolicy(Qt::NoFocus);
    m_list->viewport()->setAutoFillBackground(false);
    m_list->setStyleSheet(QStringLiteral("QListView { background: transparent; }"));
    column->addWidget(m_list, 1);
    m_spinner->setObjectName(QStringLiteral("columnBusy"));
    m_spinner->hide();
    column->addWidget(m_spinner, 1, Qt::AlignCenter);
}

void BoardColumn::setBusy(bool busy) {
    m_busy = busy;
    m_list->setVisible(!busy);
    m_spinner->setVisible(busy);
}

// A point above a card's middle belongs to the gap before that card. With middles at y 40, 110 and
// 180, y 100 gives gap 1 and y 200 gives gap 3; an empty column gives 0.
int BoardColumn::gapAt(const QPoint& point) const {
    const int rows = m_model ? m_model->rowCount() : 0;
    for (int row = 0; row < rows; ++row) {
        const QRect r = m_list->visualRect(m_model->index(row));
        if (point.y() < r.center().y()) return row;
    }
    return rows;
}

// ---- board -------------------------------------------------------------------------------------

BoardView::BoardView(QWidget* parent)
    : QWidget(parent),
      m_scroll(new QScrollArea(this)),
      m_strip(new QWidget),
      m_row(new QHBoxLayout(m_strip)),
      m_edgeScroll(new QTimer(this)) {
    m_edgeScroll->setInterval(30);
    // Scrolling runs on a timer because a pointer held still sends no moves. Steps of 20 pixels
    // every 30 ms make about 670 pixels a second, and the timer stops itself once the pointer has
    // left the edge or the drag is over.
    connect(m_edgeScroll, &QTimer::timeout, this, [this] {
        QScrollBar* bar = m_scroll->horizontalScrollBar();
        if (!m_dragging || m_edgeStep == 0) {
            m_edgeScroll->stop();
            return;
        }
        bar->setValue(bar->value() + m_edgeStep);
    });
    setObjectName(QStringLiteral("boardView"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_row->setContentsMargins(0, 0, 10, 0);
    m_row->setSpacing(10);
    m_row->addStretch(1);
    m_scroll->setWidget(m_strip);
    column->addWidget(m_scroll);
}

void BoardView::addColumn(BoardColumn* column) {
    // The stretch stays the last item, keeping the columns packed to the left, so a new column
    // goes in just before it.
    m_row->insertWidget(m_row->count() - 1, column);
    // An item view gets its mouse events on its viewport, so the filter belongs there and not on
    // the list.
    column->list()->viewport()->installEventFilter(this);
    m_columns << column;
    sizeColumns();
}

void BoardView::clearColumns() {
    // Must come before the list is emptied: endDrag finds the column to reset through its index in
    // m_columns.
    endDrag();
    for (const QPointer<BoardColumn>& c : m_columns)
        if (c) {
            m_row->removeWidget(c);
            c->hide();
            // Deleted later, since this may be called while an event of the column is still being
            // handled.
            c->deleteLater();
        }
    m_columns.clear();
}

void BoardView::setColumnShare(double share, int minWidth) {
    m_share = share;
    m_minWidth = minWidth;
    sizeColumns();
}

void BoardView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    sizeColumns();
}

// With the defaults, a window 1400 wide gives columns of 280, and one 1000 wide gives 200, raised
// to the minimum of 220. A share of 1 in a viewport of 400 gives 390.
void BoardView::sizeColumns() {
    // A share of the window; a whole board's width for one column at a time (less the column's gap).
    const int w =
        std::max(m_minWidth, m_share >= 1.0 ? m_scroll->viewport()->width() - 10 : int(window()->width() * m_share));
    for (const QPointer<BoardColumn>& c : m_columns)
        if (c) c->setFixedWidth(w);
}

int BoardView::columnOf(const QObject* viewport) const {
    for (int i = 0; i < m_columns.size(); ++i)
        if (m_columns.at(i) && m_columns.at(i)->list()->viewport() == viewport) return i;
    return -1;
}

// Tests the whole column, header included, so a card need not be let go over the list itself.
int BoardView::columnAt(const QPoint& globalPoint) const {
    for (int i = 0; i < m_columns.size(); ++i) {
        BoardColumn* c = m_columns.at(i);
        if (c && c->isVisible() && c->rect().contains(c->mapFromGlobal(globalPoint))) return i;
    }
    return -1;
}

// Also works when no drag is on. m_press is cleared last because it tells which list still has its
// dragged row marked.
void BoardView::endDrag() {
    m_edgeScroll->stop();
    m_edgeStep = 0;
    if (m_ghost) m_ghost->deleteLater();
    if (m_press.column >= 0 && m_press.column < m_columns.size() && m_columns.at(m_press.column)) {
        QListView* list = m_columns.at(m_press.column)->list();
        list->setProperty("draggedRow", -1);
        list->viewport()->update();
    }
    m_dragging = false;
    m_press = {};
}

bool BoardView::eventFilter(QObject* watched, QEvent* event) {
    const int column = columnOf(watched);
    if (column < 0) return QWidget::eventFilter(watched, event);
    BoardColumn* c = m_columns.at(column);
    QListView* list = c->list();
    switch (event->type()) {
        case QEvent::MouseButtonPress: {
            auto* e = static_cast<QMouseEvent*>(event);
            if (e->button() != Qt::LeftButton) return false;
            const QPoint p = e->position().toPoint();
            const QModelIndex index = list->indexAt(p);
            if (!index.isValid()) return false;
            const QRect card = list->visualRect(index);
            // The offset keeps the picture under the pointer at the spot where the card was
            // gripped. Whether the handle was hit is settled here, at the press, and holds for the
            // whole drag.
            m_press = {column, index.row(), p, p - card.topLeft(),
                       c->delegate() && c->delegate()->handleRect(card, index).contains(p)};
            return true;
        }
        case QEvent::MouseMove: {
            // The pressed viewport keeps getting the mouse until release, so `column` is the one
            // the card came from even when the pointer is over another. Without a noted press,
            // m_press.column is -1 and the event goes on to the list.
            if (m_press.column != column) return false;
            auto* e = static_cast<QMouseEvent*>(event);
            const QPoint p = e->position().toPoint();
            if (!m_dragging) {
                if ((p - m_press.point).manhattanLength() < QApplication::startDragDistance()) return true;
                m_dragging = true;
                const QRect card = list->visualRect(c->model()->index(m_press.row));
                // A child of the window, not of the list, so that it can travel over the other
                // columns without being clipped.
                auto* ghost = new QLabel(window());
                ghost->setObjectName(QStringLiteral("boardDragImage"));
                ghost->setAttribute(Qt::WA_TransparentForMouseEvents);
                // Taken before "draggedRow" is set, otherwise the picture would show the card's
                // outlined place instead of the card.
                QPixmap picture = list->viewport()->grab(card);
                QPainter painter(&picture);
                painter.setPen(QPen(ThemeHelper::primaryColor(), 2));
                painter.drawRoundedRect(QRectF(picture.rect()).adjusted(1, 1, -1, -1), 6, 6);
                painter.end();
                ghost->setPixmap(picture);
                // The pixmap's size is in device pixels: 400 wide at a ratio of 2 makes a label
                // 200 wide.
                ghost->resize(picture.size() / picture.devicePixelRatio());
                m_ghost = ghost;
                list->setProperty("draggedRow", m_press.row);
                list->viewport()->update();
                ghost->show();
                ghost->raise();
            }
            if (m_ghost) m_ghost->move(window()->mapFromGlobal(list->viewport()->mapToGlobal(p)) - m_press.offset);
            // Near an edge of the board the columns scroll towards it.
            const int x = m_scroll->viewport()->mapFromGlobal(list->viewport()->mapToGlobal(p)).x();
            // In a viewport 1000 wide, x below 48 scrolls left, x above 952 scrolls right, and
            // between them the step is 0, which lets the timer stop at its next tick.
            const int edge = 48;
            m_edgeStep = x < edge ? -20 : x > m_scroll->viewport()->width() - edge ? 20 : 0;
            if (m_edgeStep != 0 && !m_edgeScroll->isActive()) m_edgeScroll->start();
            return true;
        }
        case QEvent::MouseButtonRelease: {
            if (m_press.column != column) return false;
            auto* e = static_cast<QMouseEvent*>(event);
            const QPoint p = e->position().toPoint();
            // Copied because endDrag clears both. The drag is ended before any signal goes out, so
            // a receiver may rebuild the columns from its slot.
            const Press press = m_press;
            const bool dragged = m_dragging;
            endDrag();
            if (!dragged) {
                const QRect card = list->visualRect(c->model()->index(press.row));
                Q_EMIT cardTapped(press.column, press.row, p - card.topLeft());
                return true;
            }
            const QPoint global = list->viewport()->mapToGlobal(p);
            const int target = columnAt(global);
            if (target < 0 || !m_columns.at(target) || m_columns.at(target)->isBusy()) return true;
            // A drag by the handle only reorders: let go over another column, it does nothing. A
            // drag by the rest of the card only changes column.
            if (press.fromHandle) {
                if (target != press.column) return true;
                const int gap = c->gapAt(list->viewport()->mapFromGlobal(global));
                if (gap == press.row || gap == press.row + 1) return true;  // dropped where it was
                Q_EMIT cardReordered(press.column, press.row, gap);
            } else if (target != press.column) {
                Q_EMIT cardDropped(press.column, press.row, target);
            }
            return true;
        }
        default:
            return false;
    }
}

}  // namespace kemora
