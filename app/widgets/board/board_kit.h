// A board of columns of cards (the CRM's stages of leads, a project's stages of tasks): each column
// a list view over a BoardItemModel, its cards drawn by the screen's delegate. The board runs the
// drag itself, with the mouse, so it behaves the same on every platform:
//   - a press on a card's handle (BoardCardDelegate::handleRect) and a drag inside the column
//     reorders: cardReordered(column, oldIndex, gap), the gap counted before the card is taken out
//     (one place down is oldIndex + 2), nothing when it is dropped where it was;
//   - a press elsewhere on the card and a drop on another column carries it there:
//     cardDropped(fromColumn, row, toColumn); a drop on its own column, outside every column or on a
//     busy column does nothing;
//   - a press and release without a drag is a tap: cardTapped(column, row, point in the card).
// While dragged, a picture of the card follows the pointer and its place is outlined; held near the
// board's left or right edge, the board scrolls that way, so a column out of sight can be reached.
//
//   auto* board = new BoardView;
//   auto* model = new BoardItemModel(board);
//   model->setCards({{id, payload}, …});
//   board->addColumn(new BoardColumn(header, model, delegate));
//   connect(board, &BoardView::cardDropped, …);
#pragma once

#include <QAbstractListModel>
#include <QFrame>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QVariant>

class QLabel;
class QListView;
class QHBoxLayout;
class QScrollArea;
class QTimer;

namespace kemora {

struct BoardCard {
    QString id;
    QVariant data;  // what the delegate draws
};

class BoardItemModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role { IdRole = Qt::UserRole + 1, CardRole };
    using QAbstractListModel::QAbstractListModel;

    void setCards(QList<BoardCard> cards);
    const QList<BoardCard>& cards() const { return m_cards; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool moveRows(const QModelIndex& sourceParent, int sourceRow, int count, const QModelIndex& destinationParent,
                  int destinationChild) override;
    bool removeRows(int row, int count, const QModelIndex& parent = {}) override;
    // Follows a new order of the cards' ids in place when it is the shown one with one card taken
    // out or one card moved (through removeRows or moveRows, so the view keeps its state); false
    // for anything else, and the caller builds the column again.
    bool followIds(const QStringList& ids);

private:
    QList<BoardCard> m_cards;
};

// The screen's card painter; says where a card's drag handle is (none: the card only travels to
// other columns).
class BoardCardDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    virtual QRect handleRect(const QRect& card, const QModelIndex& index = {}) const {
        Q_UNUSED(card);
        Q_UNUSED(index);
        return {};
    }
    // The card being dragged is drawn outlined.
    static bool isDragged(const QStyleOptionViewItem& option, const QModelIndex& index);
};

class BoardColumn : public QFrame {
    Q_OBJECT
public:
    BoardColumn(QWidget* header, BoardItemModel* model, BoardCardDelegate* delegate, QWidget* parent = nullptr);
    QListView* list() const { return m_list; }
    BoardItemModel* model() const { return m_model; }
    BoardCardDelegate* delegate() const { return m_delegate; }
    // A busy column shows a spinner instead of its cards and takes no drop.
    void setBusy(bool busy);
    bool isBusy() const { return m_busy; }
    // The gap (0 … rows) nearest to `point` of the list's viewport.
    int gapAt(const QPoint& point) const;

private:
    BoardItemModel* m_model;
    BoardCardDelegate* m_delegate;
    QListView* m_list;
    QWidget* m_spinner;
    bool m_busy = false;
};

class BoardView;
// Marks busy, while `busy`, the columns whose "stageId" property is one of `stageIds` (the two
// columns of a move in flight); the others stay usable.
void markColumnsBusy(BoardView* view, bool busy, const QStringList& stageIds);

class BoardView : public QWidget {
    Q_OBJECT
public:
    explicit BoardView(QWidget* parent = nullptr);
    void addColumn(BoardColumn* column);
    void clearColumns();
    const QList<QPointer<BoardColumn>>& columns() const { return m_columns; }
    // Columns take this share of the board's width (a fifth by default), at least `minWidth`.
    void setColumnShare(double share, int minWidth);

Q_SIGNALS:
    void cardReordered(int column, int oldIndex, int gap);
    void cardDropped(int fromColumn, int row, int toColumn);
    void cardTapped(int column, int row, QPoint pointInCard);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int columnOf(const QObject* viewport) const;
    int columnAt(const QPoint& globalPoint) const;
    void endDrag();
    void sizeColumns();

    QScrollArea* m_scroll;
    QWidget* m_strip;
    QHBoxLayout* m_row;
    QList<QPointer<BoardColumn>> m_columns;
    double m_share = 0.2;
    int m_minWidth = 220;
    struct Press {
        int column = -1;
        int row = -1;
        QPoint point;   // in the viewport
        QPoint offset;  // of the point in the card
        bool fromHandle = false;
    } m_press;
    bool m_dragging = false;
    QPointer<QLabel> m_ghost;
    QTimer* m_edgeScroll;
    int m_edgeStep = 0;  // pixels a tick while the pointer is held near an edge
};

}  // namespace kemora
