// The stage board as its tests reach it (the CRM pipelines and the project tasks share the board): the
// columns shown on a page, a card's place in its column, and a card dragged as the mouse drags it.
#pragma once

#include "app/widgets/board/board_kit.h"
#include "tests/support/shown_widgets.h"

#include <QListView>
#include <QTest>

namespace kemora::test {

inline QList<BoardColumn*> boardColumns(QWidget* page) { return shownAll<BoardColumn>(page, QStringLiteral("boardColumn")); }

inline QRect boardCardRect(BoardColumn* col, int row) { return col->list()->visualRect(col->model()->index(row)); }

// Presses at `start` of the column's cards, drags past the start distance and releases at `end` of
// the target column's cards.
inline void dragBoardCard(BoardColumn* from, QPoint start, BoardColumn* to, QPoint end) {
    QWidget* vp = from->list()->viewport();
    QTest::mousePress(vp, Qt::LeftButton, {}, start);
    QTest::mouseMove(vp, start + QPoint(0, 15));
    const QPoint target = vp->mapFromGlobal(to->list()->viewport()->mapToGlobal(end));
    QTest::mouseMove(vp, target);
    QTest::mouseRelease(vp, Qt::LeftButton, {}, target);
}

}  // namespace kemora::test
