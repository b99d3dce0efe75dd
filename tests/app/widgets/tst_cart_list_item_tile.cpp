// The small-window cart line: one line between neighbours, the quantity field reporting only
// non-empty edits into the caller's input, and taps reaching the callback of what was tapped.
#include "app/platform/text_controller.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/list_item_tile_cart.h"
#include "tests/support/settled_grab.h"
#include "tests/support/test_main.h"

#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

namespace tst_cart_list_item_tile {

using namespace kemora;
using namespace kemora::test;

// Builds real tiles from one shared set of options and checks them from outside, by pixel colours
// in a grabbed picture and by simulated keys and clicks. Each callback only raises a counter in
// Calls, so a test can tell that the right one ran and that the others stayed still. The quantity
// text goes through a controller the test owns, which lets it compare what was typed with what was
// reported.
class TestCartListItemTile : public QObject {
    Q_OBJECT

    struct Calls {
        int increments = 0, decrements = 0, taps = 0, quantityChanges = 0;
    };

    // The callbacks keep the raw Calls pointer, so the counters must be alive whenever a tile
    // fires one.
    static CartListItemTileOptions options(int index, TextController* quantity, Calls* calls) {
        CartListItemTileOptions o;
        o.title = QStringLiteral(
            "Basmati Rice 5 kg with a name long enough to wrap over more than three lines "
            "of the tile on a narrow window");
        o.subtitle = QStringLiteral("₹ 450.00");
        o.index = index;
        o.quantityController = quantity;
        o.onIncrement = [calls] { ++calls->increments; };
        o.onDecrement = [calls] { ++calls->decrements; };
        o.onTap = [calls] { ++calls->taps; };
        o.onQuantityChanged = [calls] { ++calls->quantityChanges; };
        return o;
    }

private Q_SLOTS:
    // In a column of tiles only the first draws a top line, so neighbours show exactly one line.
    void oneLineBetweenNeighbours() {
        QWidget column;
        auto* layout = new QVBoxLayout(&column);
        layout->setContentsMargins(0, 0, 0, 0);
        // With no margins or spacing, the bottom pixel row of one tile lies directly above the top
        // row of the next; a gap would make the check between neighbours meaningless.
        layout->setSpacing(0);
        TextController quantities[3];
        Calls calls;
        QList<CartListItemTile*> tiles;
        for (int i = 0; i < 3; ++i) {
            quantities[i].setText(QString::number(i + 1));
            tiles << new CartListItemTile(options(i, &quantities[i], &calls));
            layout->addWidget(tiles.last());
        }
        layout->addStretch(1);
        column.resize(380, 400);
        column.show();
        QVERIFY(QTest::qWaitForWindowExposed(&column));
        const QImage image = grabSettled(&column);
        const QColor ground = column.palette().color(QPalette::Base);
        for (int i = 0; i < 3; ++i) {
            const QRect r = tiles[i]->geometry();
            const int x = r.left() + 4;
            // A pixel that differs from the Base colour counts as a line. Index 0 must differ at
            // its top row, while 1 and 2 must show plain ground there and rely on the bottom line
            // of the tile above.
            const bool topDrawn = image.pixelColor(x, r.top()) != ground;
            QCOMPARE(topDrawn, i == 0);
            QVERIFY2(image.pixelColor(x, r.bottom()) != ground, "every tile draws its bottom line");
        }
        image.save(screenshotDir() + QStringLiteral("/cart_list_item_tiles_380x400.png"));
    }

    // Typing reaches the caller's input; an emptied field is not reported as a new quantity.
    void quantityEditsAndTaps() {
        TextController quantity;
        quantity.setText(QStringLiteral("1"));
        Calls calls;
        CartListItemTile tile(options(0, &quantity, &calls));
        tile.resize(380, 80);
        tile.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tile));
        QLineEdit* edit = tile.quantityField()->lineEdit();
        // Selecting the old "1" makes the typed "3" replace it, so one key gives the text "3" and
        // exactly one report.
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("3"));
        QCOMPARE(quantity.text.value(), QStringLiteral("3"));
        QCOMPARE(calls.quantityChanges, 1);
        QTest::keyClick(edit, Qt::Key_Backspace);
        // The controller does follow the field to empty; only the callback is held back, so the
        // count stays at 1.
        QCOMPARE(quantity.text.value(), QString());
        QCOMPARE(calls.quantityChanges, 1);

        QTest::mouseClick(tile.plusButton(), Qt::LeftButton);
        QTest::mouseClick(tile.minusButton(), Qt::LeftButton);
        QTest::mouseClick(tile.minusButton(), Qt::LeftButton);
        QCOMPARE(calls.increments, 1);
        QCOMPARE(calls.decrements, 2);
        // Three button clicks have left the tile's own tap count at zero: a press on plus or minus
        // must not also count as a tap on the line.
        QCOMPARE(calls.taps, 0);
        QTest::mouseClick(tile.titleLabel(), Qt::LeftButton);
        QCOMPARE(calls.taps, 1);
    }
};

KEMORA_TEST_MAIN(TestCartListItemTile)
}  // namespace tst_cart_list_item_tile
#include "tst_cart_list_item_tile.moc"
