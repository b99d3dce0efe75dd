// A column of tiles kept in step with a long list inside a scroll area: a change asks the signatures
// of the lines that have a tile only, builds again the tile of a changed line in view, and a line out
// of view, once scrolled to, shows what it holds then.
#include "app/widgets/tile_sync.h"
#include "tests/support/paint_counter.h"
#include "tests/support/test_main.h"

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>
#include <memory>

namespace tst_tile_sync {

using namespace kemora;

namespace {

// A tile that counts its paints.
class Tile : public QLabel {
public:
    Tile(const QString& text, int* paints) : QLabel(text), m_paints(paints) {}

protected:
    void paintEvent(QPaintEvent* e) override {
        ++*m_paints;
        QLabel::paintEvent(e);
    }

private:
    int* m_paints;
};

// 500 lines of text in a 300 × 400 scroll area, one fixed-height label a tile.
struct Column {
    QStringList lines;
    int signaturesAsked = 0;
    int tilePaints = 0;
    std::unique_ptr<QScrollArea> area{new QScrollArea};
    QVBoxLayout* box = nullptr;
    std::unique_ptr<TileSync> tiles;

    Column() {
        for (int i = 0; i < 500; ++i) lines << QStringLiteral("line %1").arg(i);
        area->setWidgetResizable(true);
        auto* holder = new QWidget;
        box = new QVBoxLayout(holder);
        box->setSpacing(4);
        area->setWidget(holder);
        area->resize(300, 400);
        tiles = std::make_unique<TileSync>(box);
    }
    int sync() {
        return tiles->sync(
            int(lines.size()),
            [this](int i) {
                ++signaturesAsked;
                return lines.value(i);
            },
            [this](int i) {
                auto* tile = new Tile(lines.value(i), &tilePaints);
                tile->setObjectName(QStringLiteral("tile"));
                tile->setFixedHeight(30);
                return tile;
            });
    }
    void settle() const {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
    // The texts of the tiles the viewport shows.
    QStringList onShow() const {
        QStringList out;
        for (QLabel* tile : area->findChildren<QLabel*>(QStringLiteral("tile"))) {
            if (!tile->isVisible()) continue;
            const QRect at(tile->mapTo(area->viewport(), QPoint(0, 0)), tile->size());
            if (area->viewport()->rect().intersects(at)) out << tile->text();
        }
        return out;
    }
};

}  // namespace

class TestTileSync : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A line added, or nothing changed, costs the signatures of the tiles alive, not of 500 lines.
    void asksOnlyTheTilesLines() {
        Column c;
        c.sync();
        c.area->show();
        QVERIFY(QTest::qWaitForWindowExposed(c.area.get()));
        c.settle();
        const int live = c.tiles->liveTiles();
        QVERIFY2(live > 0 && live < 40, qPrintable(QString::number(live)));
        c.signaturesAsked = 0;
        QCOMPARE(c.sync(), 0);
        QCOMPARE(c.signaturesAsked, c.tiles->liveTiles());
        c.signaturesAsked = 0;
        c.lines << QStringLiteral("line 500");
        QCOMPARE(c.sync(), 0);  // below the view: no tile for it yet
        c.settle();
        QVERIFY2(c.signaturesAsked <= c.tiles->liveTiles() + 1, qPrintable(QString::number(c.signaturesAsked)));
    }

    // A changed line in view gets its tile again at once; one out of view builds nothing until it is
    // scrolled to, and then shows its new text.
    void changedLineShowsItsNewText_data() {
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("builtAtOnce");
        QTest::newRow("in view") << 2 << 1;
        QTest::newRow("out of view") << 480 << 0;
    }
    void changedLineShowsItsNewText() {
        QFETCH(int, line);
        QFETCH(int, builtAtOnce);
        Column c;
        c.sync();
        c.area->show();
        QVERIFY(QTest::qWaitForWindowExposed(c.area.get()));
        c.settle();
        QVERIFY(c.onShow().contains(QStringLiteral("line 2")));
        c.lines[line] = QStringLiteral("changed");
        QCOMPARE(c.sync(), builtAtOnce);
        c.settle();
        // Scrolled a step at a time, as a user drags, until the line is on show.
        QScrollBar* bar = c.area->verticalScrollBar();
        for (int step = 0; step < 200 && !c.onShow().contains(QStringLiteral("changed")); ++step) {
            bar->setValue(bar->value() + 200);
            c.settle();
        }
        QVERIFY2(c.onShow().contains(QStringLiteral("changed")), qPrintable(c.onShow().join(QLatin1Char(','))));
        QVERIFY(!c.onShow().contains(QStringLiteral("line %1").arg(line)));
    }

    // A line added below the view repaints none of the tiles on show.
    void addingBelowTheViewRepaintsNothingOnShow() {
        Column c;
        c.sync();
        c.area->show();
        QVERIFY(QTest::qWaitForWindowExposed(c.area.get()));
        c.settle();
        c.area->repaint();  // nothing left to paint from the show
        test::PaintCounter bar;
        bar.watch(c.area->verticalScrollBar());
        c.tilePaints = 0;
        c.lines << QStringLiteral("line 500");
        c.sync();
        // The scroll bar's longer range is painted in the same pass as anything else the add dirtied.
        QTRY_VERIFY(bar.paints > 0);
        QCOMPARE(c.tilePaints, 0);
        // A tile that asks is painted, and counted.
        c.area->findChildren<QLabel*>(QStringLiteral("tile")).first()->update();
        QTRY_COMPARE(c.tilePaints, 1);
    }

    // A line removed above the others moves every later line up a place: the tiles on show follow.
    void removalMovesTheLinesUp() {
        Column c;
        c.sync();
        c.area->show();
        QVERIFY(QTest::qWaitForWindowExposed(c.area.get()));
        c.settle();
        c.lines.removeAt(0);
        c.sync();
        c.settle();
        const QStringList shown = c.onShow();
        QVERIFY(!shown.isEmpty());
        QVERIFY2(shown.contains(QStringLiteral("line 1")) && !shown.contains(QStringLiteral("line 0")),
                 qPrintable(shown.join(QLatin1Char(','))));
    }
};

KEMORA_TEST_MAIN(TestTileSync)

}  // namespace tst_tile_sync

#include "tst_tile_sync.moc"
