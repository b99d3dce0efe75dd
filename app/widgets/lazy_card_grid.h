// A scrolling grid of cards that builds only the cards in view (and a row either side), so a page of
// a thousand sales costs a screenful of widgets. Cards leaving the view are deleted; the scroll range
// is the whole list's. Cards are of one height, or (card height 0) each as high as its text needs:
// a row is measured when it is first built and keeps that height; rows not built yet count as the
// mean of those measured, so the scroll range settles as the list is scrolled.
#pragma once

#include <QHash>
#include <QPointer>
#include <QScrollArea>
#include <functional>

class QVBoxLayout;

namespace kemora {

class LazyCardGrid : public QScrollArea {
    Q_OBJECT
public:
    using Factory = std::function<QWidget*(int index)>;
    // A factory that builds the card on `canvas`, its parent in the grid: a card built without a
    // parent has its style and fonts resolved again for the whole card when it is moved there.
    using CanvasFactory = std::function<QWidget*(int index, QWidget* canvas)>;
    // `cardHeight` 0: the cards' own heights (heightForWidth), measured as they are built.
    LazyCardGrid(int columns, int cardHeight, int spacing, QWidget* parent = nullptr);
    // Another gap between columns than between rows.
    void setColumnSpacing(int spacing);

    // The cards to show (0 … count-1), built by `factory` when they come into view; a footer (the
    // pager) may stand under them.
    void setCards(int count, Factory factory);
    void setCards(int count, CanvasFactory factory);
    // The same, keeping each built card that `bind` gives the document at its index (true); the
    // others are deleted, and those to come are built by `factory`.
    using Binder = std::function<bool(QWidget* card, int index)>;
    void rebindCards(int count, Factory factory, const Binder& bind);
    void rebindCards(int count, CanvasFactory factory, const Binder& bind);
    void setFooter(QWidget* footer);
    // The cards of a new list (setCards) come into an empty view `perTurn` a turn, the first after
    // the grid's first paint and each few after the grid has painted the last (in the next turn
    // while it is out of sight): building and polishing a screenful at once held the window for the
    // page's whole opening. 0 (the default): built at once. Scrolled meanwhile, or later, the
    // cards in view are built at once as before.
    void setCardsPerTurn(int perTurn) { m_cardsPerTurn = std::max(0, perTurn); }
    // Cards in view still to come in turns.
    bool isBuildingCards() const { return m_inTurns; }
    int count() const { return m_count; }
    int columns() const { return m_columns; }
    // The cards built now, by index.
    QList<int> builtIndexes() const;
    QWidget* card(int index) const { return m_built.value(index); }

Q_SIGNALS:
    // The last card in view of a list built in turns is built.
    void cardsBuilt();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void relayout();
    void fill();
    // The next few cards of a list built in turns (`m_turnBudget` of them).
    void buildPiece();
    void waitForPiece(const QRect& builtNow);
    int rowsCount() const;
    int rowHeight(int row) const;
    int cardWidth() const;
    // The heights of the built cards of `row` measured at the current width; true when one of the
    // row's kept height changed.
    bool measureRow(int row);

    int m_columns;
    int m_cardHeight;
    int m_spacing;
    int m_columnSpacing;
    bool m_filling = false;
    int m_measuredWidth = -1;
    QList<int> m_rowHeights;      // measured mode: -1 until the row is built
    QHash<int, int> m_ownHeight;  // measured mode: a built card's own height
    qint64 m_measuredSum = 0;
    int m_measuredRows = 0;
    int m_count = 0;
    CanvasFactory m_factory;
    QWidget* m_canvas;
    QWidget* m_footer = nullptr;
    QHash<int, QWidget*> m_built;
    // Where each row starts (and, last, the end of the rows): kept while no row's height changes,
    // so a scroll step costs the rows in view, not a pass over the whole list.
    QList<int> m_tops;
    bool m_topsValid = false;
    int m_cardsPerTurn = 0;
    bool m_inTurns = false;          // cards in view still to come in turns
    int m_turnBudget = 0;            // cards the fill under way may build while in turns
    bool m_pieceArmed = false;       // the next piece's turn is on its way
    bool m_pieceAfterPaint = false;  // the next piece waits for the canvas's paint
};

// The body of a card list, put in `body` in place of the widget `shown` holds: the spinner while
// `loading`, else the grid `makeGrid` builds (returned; null while loading).
LazyCardGrid* showCardBody(QVBoxLayout* body, QPointer<QWidget>& shown, bool loading,
                           const std::function<LazyCardGrid*()>& makeGrid);

}  // namespace kemora
