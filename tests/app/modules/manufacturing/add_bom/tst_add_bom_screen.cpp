// The bills of materials in the program's own window, signed in against the stand-in service:
// "Production" in the side menu opens the vouchers, the "B.O.M" tab lists the demo's bills, a row
// opens its details, "New BOM" makes a bill of two raw materials through the pickers and it is found
// in the list; the cards, the "+" and the small form on a narrow window. Pictures at 1366 x 768 and
// at the narrowest the window takes.
#include "app/modules/manufacturing/add_bom/controllers/add_bom_controller.h"
#include "tests/app/modules/manufacturing/kit/manufacturing_window_fixture.h"
#include "tests/support/test_main.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>
#include <QTimer>

namespace tst_add_bom_screen {

using namespace kemora;
using namespace kemora::test;
using namespace kemora::test::manufacturing_window;

class TestAddBomScreen : public test::manufacturing_window::ManufacturingWindowTest {
    Q_OBJECT

private Q_SLOTS:
    void billOfMaterialsEndToEnd() {
        SignedInProgram prog(m_standin.base(), Toasts::recorded);
        if (QTest::currentTestFailed()) return;
        QWidget* window = prog.window;
        ToastRecorder& toasts = *prog.toasts;

        // "Production": the area opens on the vouchers, both lists loaded.
        QVERIFY(test::tapSideMenu(QStringLiteral("/manufacturing-model")));
        QTRY_COMPARE(prog.nav->currentName(), QStringLiteral("/manufacturing-model"));
        auto* vouchers = Registry::instance().findIfRegistered<ProductionVouchersController>();
        auto* boms = Registry::instance().findIfRegistered<BomController>();
        QVERIFY(vouchers && boms);
        QTRY_VERIFY(!boms->isLoading.value() && boms->boms.size() == 2);
        DataGrid* grid = nullptr;
        QTRY_VERIFY((grid = shownGrid(window)) && grid->shown()->rowCount() == 1);
        QCOMPARE(test::gridTexts(grid, QStringLiteral("voucherNo")), QStringList{QStringLiteral("PV-0001")});
        save(window, "vouchers");

        // "B.O.M": the demo's two bills; a row opens its details, as it came.
        chooseTab(window, QStringLiteral("B.O.M"));
        QTRY_VERIFY((grid = shownGrid(window)) && grid->shown()->rowCount() == 2);
        QCOMPARE(test::gridTexts(grid, QStringLiteral("name")),
                 (QStringList{"Masala Tea Packing", "Breakfast Gift Box"}));
        save(window, "boms");
        QTableView* rows = grid->view(DataGrid::middlePane);
        QTest::mouseClick(
            rows->viewport(), Qt::LeftButton, {},
            rows->visualRect(rows->model()->index(0, columnIndex(grid->shown()->columns(), QStringLiteral("product"))))
                .center());
        QTRY_COMPARE(prog.nav->currentName(), QStringLiteral("/bom-details"));
        QWidget* quantity = nullptr;
        QTRY_VERIFY([&] {
            for (QWidget* w : window->findChildren<QWidget*>())
                if (w->isVisible() && w->property("figure").toString() == QLatin1String("Quantity:")) quantity = w;
            return quantity != nullptr;
        }());
        QCOMPARE(qobject_cast<QLabel*>(quantity)->text(), QStringLiteral("40.00"));
        QTRY_VERIFY(test::shown<QWidget>(window, QStringLiteral("bomLinesTable")));
        save(window, "details");
        QVERIFY(prog.nav->back());
        QTRY_COMPARE(prog.nav->currentName(), QStringLiteral("/manufacturing-model"));

        // "New BOM": name, output product, two raw materials entered in the table's entry row.
        pressMiddle(test::shown<QWidget>(window, QStringLiteral("newButton")));
        QTRY_COMPARE(prog.nav->currentName(), QStringLiteral("/add-bom"));
        auto* form = Registry::instance().find<AddBomController>();
        QWidget* name = nullptr;
        QTRY_VERIFY((name = test::shown<QWidget>(window, QStringLiteral("bomName"))));
        QTest::keyClicks(name->findChild<QLineEdit*>(), QStringLiteral("Jam Jar Packing"));
        pick(test::shown<PickerCore>(window, QStringLiteral("outProduct")), QStringLiteral("Mango"));
        QTRY_VERIFY(form->bom.value().outProduct);
        for (const QString& search : {QStringLiteral("Steel"), QStringLiteral("Basmati")}) {
            PickerCore* entry = nullptr;
            QTRY_VERIFY([&] {
                for (PickerCore* p : window->findChildren<PickerCore*>(QStringLiteral("entryProduct")))
                    if (p->isVisible() && p->parentWidget()->parentWidget()->parentWidget()->objectName() ==
                                              QLatin1String("RawMaterialsTable"))
                        entry = p;
                return entry != nullptr;
            }());
            pick(entry, search);
            // The choice moves to the quantity; Enter adds the line.
            QTRY_VERIFY(qobject_cast<QLineEdit*>(QApplication::focusWidget()) &&
                        form->staticRawMaterial.quantityFocusNode.hasFocus.value());
            QLineEdit* qty = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            qty->selectAll();
            QTest::keyClicks(qty, QStringLiteral("2.x5."));  // a letter and a second point are refused
            QCOMPARE(form->staticRawMaterial.quantityController.text(), QStringLiteral("2.5"));
            QTest::keyClick(qty, Qt::Key_Return);
            QTRY_COMPARE(form->bom.value().rawMaterials.size(), search == QLatin1String("Steel") ? 1 : 2);
        }
        // The raw materials' total, in the table laid out again after the second line.
        auto rawTotal = [window] {
            QWidget* table = test::shown<QWidget>(window, QStringLiteral("RawMaterialsTable"));
            QLabel* total = table ? test::shown<QLabel>(table, QStringLiteral("bomLinesTotal")) : nullptr;
            return total ? total->text() : QString();
        };
        QTRY_COMPARE(rawTotal(), QStringLiteral("5.0"));
        save(window, "form");
        pressMiddle(test::shown<QWidget>(window, QStringLiteral("saveButton")));
        QTRY_VERIFY(toasts.messages().contains(QStringLiteral("Success")));
        // The form closed and the list reloaded what the demo stored.
        QTRY_COMPARE(prog.nav->currentName(), QStringLiteral("/manufacturing-model"));
        QTRY_VERIFY(boms->boms.size() == 3 &&
                    boms->boms.value().at(0).name.value_or(QString()) == QLatin1String("Jam Jar Packing"));
        QCOMPARE(boms->boms.value().at(0).rawMaterials.size(), 2);
        QCOMPARE(boms->boms.value().at(0).uId.value_or(QString()), QStringLiteral("BOM-003"));
        // The demo keeps the output product whole, and costs the raw materials at their purchase price.
        QCOMPARE(boms->boms.value().at(0).outProduct->name.value_or(QString()), QStringLiteral("Mango Jam 500g"));
        QCOMPARE(boms->boms.value().at(0).totalCost.value_or(0), 2.5 * 110 + 2.5 * 480);

        // A narrow window: cards, and the "+" of the "B.O.M" tab opens the small form.
        window->resize(400, 800);
        QTRY_VERIFY(window->width() < 768);
        QTRY_VERIFY(test::shown<QWidget>(window, QStringLiteral("bomCard")));
        save(window, "boms_cards");
        pressMiddle(test::shown<QWidget>(window, QStringLiteral("manufacturingAdd")));
        QTRY_COMPARE(prog.nav->currentName(), QStringLiteral("/add-bom"));
        QTRY_VERIFY(test::shown<QWidget>(window, QStringLiteral("AddBomSmallScreenView")));
        save(window, "form_small");
        // Closing the form reloads the tab's list: the rows taken away here come back from the demo.
        boms->boms.assign({});
        QVERIFY(prog.nav->back());
        QTRY_COMPARE(prog.nav->currentName(), QStringLiteral("/manufacturing-model"));
        QTRY_COMPARE(boms->boms.size(), 3);
        // A card's "View": the details on a narrow window.
        QWidget* card = nullptr;
        QTRY_VERIFY((card = test::shown<QWidget>(window, QStringLiteral("bomCard"))));
        pressMiddle(card->findChild<QAbstractButton*>(QStringLiteral("cardActions")));
        QWidget* view = nullptr;
        QTRY_VERIFY((view = test::shown<QWidget>(window, QStringLiteral("sheetView"))));
        pressMiddle(view);
        QTRY_COMPARE(prog.nav->currentName(), QStringLiteral("/bom-details"));
        QTRY_VERIFY(test::shown<QWidget>(window, QStringLiteral("BomDetailsSmallScreenView")));
        save(window, "details");
        QVERIFY(prog.nav->back());
        QTRY_COMPARE(prog.nav->currentName(), QStringLiteral("/manufacturing-model"));
        chooseTab(window, QStringLiteral("Vouchers"));
        QTRY_VERIFY(test::shown<QWidget>(window, QStringLiteral("voucherCard")));
        save(window, "vouchers_cards");
        // The voucher card's start date under its calendar icon; the sheet's round icons act as their
        // entries do: "Edit" opens the voucher's form.
        QWidget* voucher = test::shown<QWidget>(window, QStringLiteral("voucherCard"));
        QVERIFY(voucher->findChild<QLabel*>(QStringLiteral("cardCalendar")));
        pressMiddle(voucher->findChild<QAbstractButton*>(QStringLiteral("cardActions")));
        QWidget* editIcon = nullptr;
        QTRY_VERIFY((editIcon = test::shown<QWidget>(window, QStringLiteral("sheetIconEdit"))));
        QVERIFY(test::shown<QWidget>(window, QStringLiteral("sheetIconView")));
        QVERIFY(test::shown<QWidget>(window, QStringLiteral("sheetIconDelete")));
        save(window, "vouchers_card_sheet");
        pressMiddle(editIcon);
        QTRY_COMPARE(prog.nav->currentName(), QStringLiteral("/add-production-voucher"));
        QVERIFY(prog.nav->back());
        QTRY_COMPARE(prog.nav->currentName(), QStringLiteral("/manufacturing-model"));
    }
};

KEMORA_TEST_MAIN(TestAddBomScreen)
}  // namespace tst_add_bom_screen

#include "tst_add_bom_screen.moc"
