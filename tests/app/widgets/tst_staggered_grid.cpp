// The staggered grid's made tiles in a scroll area: every tile is where the rule puts it (under the
// shortest column so far), the tiles in view are the ones built, and a scroll or a page added asks
// no tile's height again beyond the new tiles'.
#include "app/widgets/staggered_grid.h"
#include "tests/support/test_main.h"

#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <memory>

namespace tst_staggered_grid {

using namespace kemora;

namespace {

constexpr int kColumns = 3, kMainSpacing = 6, kCrossSpacing = 4;

// Heights that vary, with a few tiles much taller than the rest: a tall tile that starts above the
// view reaches into it.
int tileHeight(int i) {
    return i % 17 == 0 ? 420 : 20 + (i * 37) % 90;
}

// The places the rule gives, worked out here the plain way.
QList<QRect> expectedPlaces(int count, int width) {
    const int columnWidth = (width - kCrossSpacing * (kColumns - 1)) / kColumns;
    QList<int> heights(kColumns, 0);
    QList<QRect> places;
    for (int i = 0; i < count; ++i) {
        int column = 0;
        for (int c = 1; c < kColumns; ++c)
            if (heights[c] < heights[column]) column = c;
        const int top = heights[column] == 0 ? 0 : heights[column] + kMainSpacing;
        places << QRect(column * (columnWidth + kCrossSpacing), top, columnWidth, tileHeight(i));
        heights[column] = top + tileHeight(i);
    }
    return places;
}

struct Grid {
    std::unique_ptr<QScrollArea> area{new QScrollArea};
    QPointer<StaggeredGrid> grid = new StaggeredGrid(kColumns, kMainSpacing, kCrossSpacing);
    int heightsAsked = 0;

    explicit Grid(int count) {
        area->setWidgetResizable(true);
        area->setWidget(grid);
        area->resize(320, 400);
        grid->setTileFactory(
            count,
            [](int i) {
                auto* w = new QWidget;
                w->setProperty("tile", i);
                return w;
            },
            [this](int i) {
                ++heightsAsked;
                return tileHeight(i);
            });
    }
    // Every tile that should be built at the scroll bar's place is, at its place, and no other.
    void checkView(const QList<QRect>& places) const {
        QRect view(-grid->pos(), area->viewport()->size());
        view.adjust(0, -view.height() / 2, 0, view.height() / 2);
        int inView = 0;
        for (int i = 0; i < places.size(); ++i) {
            if (!view.intersects(places[i])) continue;
            ++inView;
            QWidget* tile = grid->builtTile(i);
            QVERIFY2(tile, qPrintable(QStringLiteral("tile %1 in view is not built").arg(i)));
            QCOMPARE(tile->geometry(), places[i]);
            QCOMPARE(tile->property("tile").toInt(), i);
        }
        QCOMPARE(grid->builtTileCount(), inView);
    }
};

}  // namespace

class TestStaggeredGrid : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void builtTilesFollowTheScroll_data() {
        QTest::addColumn<double>("at");  // where the scroll bar goes, of its range
        QTest::newRow("top") << 0.0;
        QTest::newRow("a third") << 0.33;
        QTest::newRow("middle") << 0.5;
        QTest::newRow("end") << 1.0;
    }
    void builtTilesFollowTheScroll() {
        QFETCH(double, at);
        Grid g(3000);
        g.area->show();
        QVERIFY(QTest::qWaitForWindowExposed(g.area.get()));
        const QList<QRect> places = expectedPlaces(3000, g.grid->width());
        int height = 0;
        for (const QRect& r : places) height = std::max(height, r.bottom() + 1);
        QCOMPARE(g.grid->heightForWidth(g.grid->width()), height);
        QTRY_COMPARE(g.grid->height(), height);
        QScrollBar* bar = g.area->verticalScrollBar();
        bar->setValue(int(bar->maximum() * at));
        QTRY_COMPARE(g.grid->pos().y(), -bar->value());
        g.checkView(places);
    }

    void aScrollAsksNoHeightAgain() {
        Grid g(5000);
        g.area->show();
        QVERIFY(QTest::qWaitForWindowExposed(g.area.get()));
        const int asked = g.heightsAsked;
        QVERIFY2(asked >= 5000, qPrintable(QString::number(asked)));
        QScrollBar* bar = g.area->verticalScrollBar();
        for (int step = 1; step <= 20; ++step) bar->setValue(bar->maximum() * step / 20);
        QCOMPARE(g.heightsAsked, asked);
        g.checkView(expectedPlaces(5000, g.grid->width()));

        // A page added at the end asks the new tiles' heights only, and they take their places.
        g.grid->setTileCount(5100);
        QCOMPARE(g.heightsAsked, asked + 100);
        bar->setValue(bar->maximum());
        QTRY_COMPARE(g.grid->pos().y(), -bar->value());
        g.checkView(expectedPlaces(5100, g.grid->width()));

        // Other columns place every tile again.
        g.grid->setColumns(2);
        QVERIFY(g.heightsAsked >= asked + 100 + 5100);
    }
};

KEMORA_TEST_MAIN(TestStaggeredGrid)

}  // namespace tst_staggered_grid

#include "tst_staggered_grid.moc"
