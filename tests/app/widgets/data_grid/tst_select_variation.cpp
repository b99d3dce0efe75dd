// The variation choice: a tap on a grid row returns that variation; the small page's search finds
// a size value and part of a sub-SKU without regard to case; no variations show the no-stock note;
// the chooser in a real window is left without a choice by Escape or a click outside.
#include "app/platform/registry.h"
#include "app/widgets/data_grid/data_grid.h"
#include "app/widgets/data_grid/grid_model.h"
#include "app/widgets/data_grid/select_variation.h"
#include "app/widgets/form_fields.h"
#include "tests/support/host_window.h"
#include "tests/support/test_main.h"

#include <QApplication>
#include <QCoro/QCoroTask>
#include <QDir>
#include <QLineEdit>
#include <QTableView>

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_select_variation {
using namespace kemora;

namespace {

// Drives the variation choosers with simulated clicks and keys, then compares what they hand back.
// variation() builds one record and offer() a fixed list of four, whose order and values the tests
// rely on by row number and id. The grid view and the small page are built directly with a
// callback that stores the chosen id; the dialog is opened through selectVariationHandlerView on a
// host window's navigator and answers with an optional. The search state sits in a controller
// found through the Registry, so cleanup() takes it out between runs.
ProductVariationModel variation(const char* id, const char* sku, const char* size, const char* colour, double stock) {
    ProductVariationModel v;
    v.id = QString::fromLatin1(id);
    v.subSku = QString::fromLatin1(sku);
    auto axis = [](const char* typeId, const char* name, const char* value) {
        product_variation_model::Variation a;
        VariationModel t;
        t.id = QString::fromLatin1(typeId);
        t.name = QString::fromLatin1(name);
        a.id = t;
        a.value = QString::fromLatin1(value);
        return a;
    };
    // A null size or colour leaves that axis untouched rather than giving it an empty value; v4
    // uses this to have a colour only.
    if (size) v.variation1 = axis("t1", "Size", size);
    if (colour) v.variation2 = axis("t2", "Colour", colour);
    // Every variation has the same prices; the fraction lets the grid test check that 449.5 is
    // shown unrounded and without an added zero.
    v.mrpInc = 499;
    v.salePriceInc = 449.5;
    v.inStock = stock;
    return v;
}

// The texts are chosen so that a search singles out one entry: "blu" occurs only in TS-BLU-XL and
// "grn" only in TS-GRN-S. Changing a value or the order here changes the expected ids and row
// numbers in the tests.
QList<ProductVariationModel> offer() {
    return {variation("v1", "TS-RED-M", "M", "Red", 4), variation("v2", "TS-BLU-XL", "XL", "Blue", 2),
            variation("v3", "TS-GRN-S", "S", "Green", 7), variation("v4", "AB-9000", nullptr, "Black", 1)};
}

}  // namespace

class TestSelectVariation : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this after each test function and each data row, even when a check failed, so
    // a search typed in one row cannot narrow the list of the next.
    void cleanup() { Registry::instance().remove<SelectVariationController>(true); }

    void tapOnARowReturnsThatVariation() {
        QString chosen;
        SelectVariationView view(ProductModel{}, offer(),
                                 [&](const ProductModel&, const ProductVariationModel& v) { chosen = *v.id; });
        view.resize(1000, 600);
        view.show();
        // The clicks are aimed at cell rectangles, so the window has to be on screen and laid out
        // first.
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        DataGrid* grid = view.grid();
        QVERIFY(grid);
        QVERIFY(grid->isFilterRowVisible());
        QVERIFY(grid->isColumnHidden("id"));
        QCOMPARE(grid->shown()->rowCount(), 4);
        const GridSnapshot s = grid->snapshot();
        QCOMPARE(s.visibleTitles(), (QStringList{"S/n", "SKU", "Variation", "Batch", "MRP", "Sale Price", "Stock"}));
        // The expected text ends with a space after the second axis, and the comparison is exact.
        QCOMPARE(s.displayText(s.rows[1], *s.column("variation")), QStringLiteral("Size XL Colour Blue "));
        // Only the second axis set: the text starts with a space.
        QCOMPARE(s.displayText(s.rows[3], *s.column("variation")), QStringLiteral(" Colour Black "));
        // variation() sets no batch, so the cell falls back to this text.
        QCOMPARE(s.displayText(s.rows[3], *s.column("batch")), QStringLiteral("N/A"));
        QCOMPARE(s.displayText(s.rows[0], *s.column("salePrice")), QStringLiteral("449.5"));
        QTableView* middle = grid->view(DataGrid::middlePane);
        // visualRect() gives viewport coordinates, hence the click on the viewport. Row 2 counts
        // from zero and is the third variation, v3.
        QTest::mouseClick(middle->viewport(), Qt::LeftButton, {},
                          middle->visualRect(grid->shown()->index(2, 2)).center());
        QCOMPARE(chosen, QStringLiteral("v3"));
        // Filtering the grid keeps the tap on the right variation.
        grid->setFilter("sku", "blu");
        QCOMPARE(grid->shown()->rowCount(), 1);
        // The filter leaves v2 as shown row 0, while row 0 of the full list is v1. Getting v2
        // proves that the shown row is mapped back to its own variation.
        QTest::mouseClick(middle->viewport(), Qt::LeftButton, {},
                          middle->visualRect(grid->shown()->index(0, 2)).center());
        QCOMPARE(chosen, QStringLiteral("v2"));
    }

    void noVariationsShowTheNoStockNote() {
        SelectVariationView view(ProductModel{}, {}, [](const ProductModel&, const ProductVariationModel&) {});
        QVERIFY(!view.grid());
        auto* note = view.findChild<CustomText*>("noStock");
        QVERIFY(note);
        // Only the two ends are compared, because the words between them are not set by this test.
        QVERIFY(note->text().startsWith(QStringLiteral("There is no stock available at ")));
        QVERIFY(note->text().endsWith(QStringLiteral(" for this product")));
    }

    void escapeOrClickOutsideLeavesWithoutAChoice_data() {
        QTest::addColumn<bool>("escape");
        QTest::addColumn<bool>("stock");
        QTest::newRow("Escape, batches") << true << true;
        QTest::newRow("click outside, batches") << false << true;
        QTest::newRow("Escape, no stock") << true << false;
        QTest::newRow("click outside, no stock") << false << false;
    }
    void escapeOrClickOutsideLeavesWithoutAChoice() {
        QFETCH(bool, escape);
        QFETCH(bool, stock);
        test::HostWindow window;
        QVERIFY(window.open(QStringLiteral("Sale")));
        Navigator* nav = window.nav();
        // Taken before the dialog opens, to be compared once it has closed.
        const int depth = nav->depth();
        bool finished = false;
        // Starts with a value on purpose: an optional that began empty would pass the last check
        // even if the answer never arrived.
        std::optional<ProductVariationModel> result = variation("none", "", nullptr, nullptr, 0);
        // The answer comes only when the dialog closes, so it is received in a callback while the
        // test goes on to operate the dialog.
        QCoro::connect(selectVariationHandlerView(ProductModel{}, stock ? offer() : QList<ProductVariationModel>{}),
                       nav, [&](std::optional<ProductVariationModel> v) {
                           result = v;
                           finished = true;
                       });
        QTRY_VERIFY(nav->isDialogOnTop());
        auto* view = window.host()->findChild<SelectVariationView*>();
        QVERIFY(view);
        QTRY_VERIFY(view->isVisible());
        if (stock) QVERIFY(view->grid());
        QCoreApplication::processEvents();
        // The picture is only saved, not compared. Both ways of leaving write the same file name,
        // so the later row replaces the earlier one's picture.
        QVERIFY(window.host()->grab().save(
            QDir(test::screenshotDir())
                .filePath(QStringLiteral("select_variation_%1_1366x768.png")
                              .arg(stock ? QStringLiteral("batches") : QStringLiteral("no_stock")))));
        if (escape) {
            // Escape where the keyboard is, as the user presses it.
            QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : view;
            // When no widget has the focus, the key goes to the chooser itself.
            QTest::keyClick(target, Qt::Key_Escape);
        } else {
            // The scrim's top-left corner lies outside the chooser.
            QWidget* overlay = view->parentWidget();
            QVERIFY(overlay);
            // Confirms that the point is outside before clicking it. geometry() is relative to the
            // parent, the same coordinates the click on the overlay uses.
            QVERIFY(!view->geometry().contains(QPoint(3, 3)));
            QTest::mouseClick(overlay, Qt::LeftButton, {}, QPoint(3, 3));
        }
        QTRY_VERIFY(finished);
        QVERIFY(!result.has_value());
        QVERIFY(!nav->isDialogOnTop());
        QCOMPARE(nav->depth(), depth);
    }

    void smallPageSearch_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("size value, other case") << "xl" << QStringList{"v2"};
        QTest::newRow("part of a sub-SKU") << "grn" << QStringList{"v3"};
        QTest::newRow("sub-SKU upper case") << "AB-9" << QStringList{"v4"};
        QTest::newRow("colour value") << "BLACK" << QStringList{"v4"};
        // Three of the variations have an axis named Size, but no value or sub-SKU contains the
        // word, so a hit could only come from the name.
        QTest::newRow("axis name is not searched") << "size" << QStringList{};
        QTest::newRow("cleared") << "" << QStringList{"v1", "v2", "v3", "v4"};
    }
    void smallPageSearch() {
        QFETCH(QString, text);
        QFETCH(QStringList, expected);
        QString chosen;
        SelectVariationMobileView view(ProductModel{}, offer(),
                                       [&](const ProductModel&, const ProductVariationModel& v) { chosen = *v.id; });
        view.resize(400, 800);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        auto* field = view.findChild<CustomInputFormField*>("search");
        QVERIFY(field);
        // setText() does not count as typing in Qt, but the Backspace does. It leaves the field
        // empty after a real edit, so the "cleared" row, which types nothing more, still checks
        // that all four variations come back.
        field->lineEdit()->setText(QStringLiteral("x"));
        QTest::keyClick(field->lineEdit(), Qt::Key_Backspace);
        QTest::keyClicks(field->lineEdit(), text);
        auto* c = Registry::instance().find<SelectVariationController>();
        QStringList shown;
        for (const auto& v : c->shownVariations) shown << *v.id;
        QCOMPARE(shown, expected);
        QCOMPARE(view.cards().size(), expected.size());
        // With nothing found there is no card to click, and first() must not be called on an empty
        // list.
        if (!expected.isEmpty()) {
            QTest::mouseClick(view.cards().first(), Qt::LeftButton);
            QCOMPARE(chosen, expected.first());
        }
    }
};

KEMORA_TEST_MAIN(TestSelectVariation)
}  // namespace tst_select_variation
#include "tst_select_variation.moc"
