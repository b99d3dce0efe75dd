// The lazy card grid scrolled from top to bottom a screen at a time: every card built is where the
// rows above it put it (each row as high as its tallest card, once measured), the rows in view are
// the ones built, and the scroll range ends at the last row. A new list of another length, or cards
// of new heights, moves the rows again.
#include "app/widgets/lazy_card_grid.h"
#include "tests/support/test_main.h"

#include <QLabel>
#include <QScrollBar>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <functional>

namespace tst_lazy_card_grid {

using namespace kemora;

namespace {

constexpr int kSpacing = 6;

// Cards of fixed heights that vary, so a row's height is its tallest card's.
QWidget* card(int i, int height) {
    auto* c = new QLabel(QString::number(i));
    c->setFixedHeight(height);
    return c;
}

int variedHeight(int i) {
    return 20 + (i * 37) % 90;
}

}  // namespace

class TestLazyCardGrid : public QObject {
    Q_OBJECT

    // Scrolls `grid` from the top to the end, a viewport at a time, checking at every step that the
    // built cards stand in their rows and are the ones in view; returns the indexes seen.
    static QSet<int> scrollThrough(LazyCardGrid* grid, const std::function<int(int)>& heightOf, int fixedHeight) {
        QSet<int> seen;
        QScrollBar* bar = grid->verticalScrollBar();
        bar->setValue(0);
        for (int step = 0;; ++step) {
            const QList<int> built = grid->builtIndexes();
            [&] {
                QVERIFY(!built.isEmpty());
                // The built rows follow each other: a row starts under the tallest card of the row above.
                int rowTop = -1, rowBottom = -1, lastRow = -1;
                for (int i : built) {
                    QWidget* c = grid->card(i);
                    QVERIFY(c && c->isVisible());
                    const int row = i / grid->columns();
                    const int h = fixedHeight > 0 ? fixedHeight : heightOf(i);
                    QCOMPARE(c->height(), h);
                    if (row != lastRow) {
                        if (lastRow >= 0) {
                            QCOMPARE(row, lastRow + 1);
                            QCOMPARE(c->y(), rowBottom + kSpacing);
                        }
                        rowTop = c->y();
                        rowBottom = rowTop;
                        lastRow = row;
                    }
                    QCOMPARE(c->y(), rowTop);
                    rowBottom = std::max(rowBottom, rowTop + h);
                    if (fixedHeight > 0) QCOMPARE(c->y(), row * (fixedHeight + kSpacing));
                }
                // The view shows built rows from its top to its bottom.
                const int top = bar->value(), bottom = top + grid->viewport()->height();
                QVERIFY2(grid->card(built.first())->y() <= top, qPrintable(QStringLiteral("step %1").arg(step)));
                QVERIFY2(rowBottom >= bottom || built.last() == grid->count() - 1,
                         qPrintable(QStringLiteral("step %1").arg(step)));
            }();
            if (QTest::currentTestFailed()) return seen;
            for (int i : built) seen.insert(i);
            if (bar->value() >= bar->maximum()) break;
            bar->setValue(bar->value() + grid->viewport()->height());
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        // At the end the last card is in view, in the last row.
        QWidget* last = grid->card(grid->count() - 1);
        if (!last) return seen;
        const QRect inView(last->mapTo(grid->viewport(), QPoint(0, 0)), last->size());
        if (!grid->viewport()->rect().contains(inView)) seen.remove(grid->count() - 1);
        return seen;
    }

private Q_SLOTS:
    void scrolledRowsStandInPlace_data() {
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("cardHeight");  // 0: each card's own
        QTest::addColumn<int>("count");
        QTest::newRow("one column, fixed") << 1 << 34 << 3000;
        QTest::newRow("three columns, fixed") << 3 << 60 << 1001;
        QTest::newRow("one column, measured") << 1 << 0 << 1500;
        QTest::newRow("four columns, measured") << 4 << 0 << 1003;
    }
    void scrolledRowsStandInPlace() {
        QFETCH(int, columns);
        QFETCH(int, cardHeight);
        QFETCH(int, count);
        QWidget window;
        window.resize(600, 500);
        auto* grid = new LazyCardGrid(columns, cardHeight, kSpacing, &window);
        grid->setGeometry(window.rect());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const auto heightOf = [cardHeight](int i) { return cardHeight > 0 ? cardHeight : variedHeight(i); };
        grid->setCards(count, [&heightOf](int i) { return card(i, heightOf(i)); });
        QSet<int> seen = scrollThrough(grid, heightOf, cardHeight);
        if (QTest::currentTestFailed()) return;
        QCOMPARE(seen.size(), count);

        // A shorter list of other heights: its rows stand where its own cards put them.
        const int shorter = count / 3;
        const auto tallerOf = [cardHeight](int i) { return cardHeight > 0 ? cardHeight : 30 + (i * 53) % 70; };
        grid->setCards(shorter, [&tallerOf](int i) { return card(i, tallerOf(i)); });
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        seen = scrollThrough(grid, tallerOf, cardHeight);
        if (QTest::currentTestFailed()) return;
        QCOMPARE(seen.size(), shorter);
        if (cardHeight > 0) {
            const int rows = (shorter + columns - 1) / columns;
            QCOMPARE(grid->widget()->height(), rows * (cardHeight + kSpacing));
        }
    }

    // Both kinds of factory put their cards on the grid's canvas; a card the canvas factory builds
    // there is never moved (no parent change, so its style is not resolved again), one built without
    // a parent is moved there as before.
    void cardsStandOnTheCanvas_data() {
        QTest::addColumn<bool>("onCanvas");
        QTest::newRow("built on the canvas") << true;
        QTest::newRow("built without a parent") << false;
    }
    void cardsStandOnTheCanvas() {
        QFETCH(bool, onCanvas);
        QWidget window;
        window.resize(600, 500);
        auto* grid = new LazyCardGrid(2, 0, kSpacing, &window);
        grid->setGeometry(window.rect());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        struct Moves : QObject {
            int count = 0;
            bool eventFilter(QObject*, QEvent* e) override {
                count += e->type() == QEvent::ParentChange ? 1 : 0;
                return false;
            }
        } moves;
        QList<QWidget*> givenParents;
        const auto make = [&](int i, QWidget* parent) {
            givenParents << parent;
            auto* c = new QLabel(QString::number(i), parent);
            c->setFixedHeight(variedHeight(i));
            c->installEventFilter(&moves);
            return c;
        };
        if (onCanvas)
            grid->setCards(200, LazyCardGrid::CanvasFactory(make));
        else
            grid->setCards(200, [&](int i) { return make(i, nullptr); });
        const QSet<int> seen = scrollThrough(grid, variedHeight, 0);
        if (QTest::currentTestFailed()) return;
        QCOMPARE(seen.size(), 200);
        QVERIFY(!givenParents.isEmpty());
        for (QWidget* p : std::as_const(givenParents)) QCOMPARE(p, onCanvas ? grid->widget() : nullptr);
        for (int i : grid->builtIndexes()) QCOMPARE(grid->card(i)->parentWidget(), grid->widget());
        QCOMPARE(moves.count == 0, onCanvas);
    }

    // A new list built in turns: no card in the turn that sets it, one card a turn after each paint
    // of the canvas (the first after its first paint), out of sight one a turn without a paint; at
    // the end the same cards in the same places as a grid that built them at once, and word of it once.
    void newListComesInTurns_data() {
        QTest::addColumn<bool>("shown");
        QTest::addColumn<int>("columns");
        QTest::newRow("shown, one column") << true << 1;
        QTest::newRow("shown, three columns") << true << 3;
        QTest::newRow("out of sight") << false << 2;
    }
    void newListComesInTurns() {
        QFETCH(bool, shown);
        QFETCH(int, columns);
        // The grid built in turns and one built at once, each alone in a window of the same size.
        QWidget window, other;
        auto* grid = new LazyCardGrid(columns, 60, kSpacing, &window);
        auto* atOnce = new LazyCardGrid(columns, 60, kSpacing, &other);
        atOnce->setCards(100, [](int i) { return card(i, 60); });
        for (QWidget* w : {&window, &other}) {
            w->resize(600, 500);
            w->findChild<LazyCardGrid*>()->setGeometry(w->rect());
            if (!shown) continue;
            w->show();
            QVERIFY(QTest::qWaitForWindowExposed(w));
        }
        // The cards built at each paint of the canvas.
        struct Paints : QObject {
            LazyCardGrid* grid = nullptr;
            QList<qsizetype> builtAtPaint;
            bool eventFilter(QObject*, QEvent* e) override {
                if (e->type() == QEvent::Paint) builtAtPaint << grid->builtIndexes().size();
                return false;
            }
        } paints;
        paints.grid = grid;
        grid->widget()->installEventFilter(&paints);
        QSignalSpy built(grid, &LazyCardGrid::cardsBuilt);
        grid->setCardsPerTurn(1);
        grid->setCards(100, [](int i) { return card(i, 60); });
        QVERIFY(grid->builtIndexes().isEmpty());
        QVERIFY(grid->isBuildingCards());
        QVERIFY2(built.wait(), qPrintable(QString::number(grid->builtIndexes().size())));
        QCOMPARE(built.count(), 1);
        QVERIFY(!grid->isBuildingCards());
        QVERIFY(!atOnce->builtIndexes().isEmpty());
        QCOMPARE(grid->builtIndexes(), atOnce->builtIndexes());
        for (int i : grid->builtIndexes()) QCOMPARE(grid->card(i)->geometry(), atOnce->card(i)->geometry());
        if (!shown) {
            QVERIFY(paints.builtAtPaint.isEmpty());
            return;
        }
        // Each card came after a paint of the one before: the canvas painted with none first, then
        // with at most one more card each time.
        QVERIFY(!paints.builtAtPaint.isEmpty());
        QCOMPARE(paints.builtAtPaint.first(), 0);
        for (qsizetype p = 1; p < paints.builtAtPaint.size(); ++p)
            QVERIFY2(paints.builtAtPaint.at(p) - paints.builtAtPaint.at(p - 1) <= 1 &&
                         paints.builtAtPaint.at(p) >= paints.builtAtPaint.at(p - 1),
                     qPrintable(QStringLiteral("paint %1").arg(p)));
        // Scrolled later, the cards come into view at once, as without turns.
        grid->verticalScrollBar()->setValue(grid->verticalScrollBar()->maximum());
        QVERIFY(grid->card(99));
        QCOMPARE(built.count(), 1);
    }

    // Scrolled while a new list still comes in turns, the grid builds the cards in view at once.
    void scrolledWhileInTurns() {
        QWidget window;
        window.resize(600, 500);
        auto* grid = new LazyCardGrid(1, 60, kSpacing, &window);
        grid->setGeometry(window.rect());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QSignalSpy built(grid, &LazyCardGrid::cardsBuilt);
        grid->setCardsPerTurn(1);
        grid->setCards(100, [](int i) { return card(i, 60); });
        QVERIFY(grid->isBuildingCards());
        grid->verticalScrollBar()->setValue(50 * (60 + kSpacing));
        QVERIFY(!grid->isBuildingCards());
        QCOMPARE(built.count(), 1);
        QVERIFY(grid->card(50) && grid->card(56));
    }
};

KEMORA_TEST_MAIN(TestLazyCardGrid)
}  // namespace tst_lazy_card_grid
#include "tst_lazy_card_grid.moc"
