// The manufacturing area in the program's own window, signed in against the stand-in service:
// "Production" in the side menu opens the vouchers, the "B.O.M" tab lists the demo's bills, a row
// opens its details, "New BOM" makes a bill of two raw materials through the pickers and it is found
// in the list; the cards, the "+" and the small form on a narrow window. Pictures at 1366 x 768 and
// at the narrowest the window takes.
#include "../auth/auth_fixture.h"
#include "../auth/sign_in_window.h"

#include "app/modules/add_bom/controllers/add_bom_controller.h"
#include "app/modules/bom/controllers/bom_controller.h"
#include "app/modules/layout/views/side_menu.h"
#include "app/modules/production_vouchers/controllers/production_vouchers_controller.h"
#include "app/routes/my_app.h"
#include "app/widgets/data_grid/data_grid.h"
#include "app/widgets/data_grid/grid_model.h"
#include "app/widgets/search_picker/picker_core.h"
#include "tests/support/settled_grab.h"
#include "tests/support/standin_process.h"
#include "tests/support/test_main.h"
#include "tests/support/toast_recorder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>

namespace tst_manufacturing_screens {

using namespace kemora;
using namespace kemora::test;
using kemora::layout::SideMenu;
using kemora::layout::SideMenuEntry;

namespace {

template <class T>
T* shownChild(QWidget* root, const QString& name = {}) {
    for (T* w : root->findChildren<T*>(name))
        if (w->isVisible()) return w;
    return nullptr;
}

void click(QWidget* w) {
    QVERIFY(w);
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() / 2, w->height() / 2));
}

void chooseTab(QWidget* window, const QString& caption) {
    QAbstractButton* tab = nullptr;
    QTRY_VERIFY([&] {
        for (auto* b : window->findChildren<QAbstractButton*>(QStringLiteral("manufacturingTab")))
            if (b->isVisible() && b->text() == caption) tab = b;
        return tab != nullptr;
    }());
    QTest::mouseClick(tab, Qt::LeftButton);
}

// Types into a product picker and takes its first offer.
void pick(PickerCore* picker, const QString& text) {
    QVERIFY(picker);
    picker->lineEdit()->setFocus();
    QTest::keyClicks(picker->lineEdit(), text);
    QTRY_VERIFY_WITH_TIMEOUT(!picker->isLoading() && picker->optionCount() > 0, 10000);
    picker->choose(0);
}

DataGrid* shownGrid(QWidget* window) {
    for (DataGrid* g : window->findChildren<DataGrid*>())
        if (g->isVisible()) return g;
    return nullptr;
}

QStringList columnTexts(DataGrid* grid, const QString& key) {
    QStringList out;
    const int c = columnIndex(grid->shown()->columns(), key);
    for (int r = 0; r < grid->shown()->rowCount(); ++r) out << grid->shown()->index(r, c).data().toString();
    return out;
}

}  // namespace

class TestManufacturingScreens : public QObject {
    Q_OBJECT

    test::StandinProcess m_standin;

    static void save(QWidget* w, const QString& name) {
        const QString file = screenshotDir() + QStringLiteral("/manufacturing_") + name + QStringLiteral("_") + QString::number(w->width()) +
                             QLatin1Char('x') + QString::number(w->height()) + QStringLiteral(".png");
        QVERIFY2(grabSettled(w).save(file), qPrintable(file));
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_standin.start()); }
    void cleanupTestCase() { m_standin.stop(); }

    void billOfMaterialsEndToEnd() {
        AuthFixture f;
        f.nav.reset();
        installation::setApiBaseUrl(m_standin.base());
        MyApp app;
        ToastRecorder toasts;
        QWidget* window = app.window();
        window->resize(1366, 768);
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window));
        window->resize(1366, 768);
        QTRY_COMPARE(window->size(), QSize(1366, 768));
        signInThroughWindow(window, app.navigator(), f.state);
        if (QTest::currentTestFailed()) return;

        // "Production": the area opens on the vouchers, both lists loaded.
        for (const SideMenuEntry& e : SideMenu::entries())
            if (e.route == QLatin1String("/manufacturing-model")) SideMenu::tap(e, false);
        QTRY_COMPARE(app.navigator()->currentName(), QStringLiteral("/manufacturing-model"));
        auto* vouchers = Registry::instance().findIfRegistered<ProductionVouchersController>();
        auto* boms = Registry::instance().findIfRegistered<BomController>();
        QVERIFY(vouchers && boms);
        QTRY_VERIFY(!boms->isLoading.value() && boms->boms.size() == 2);
        DataGrid* grid = nullptr;
        QTRY_VERIFY((grid = shownGrid(window)) && grid->shown()->rowCount() == 1);
        QCOMPARE(columnTexts(grid, QStringLiteral("voucherNo")), QStringList{QStringLiteral("PV-0001")});
        save(window, "vouchers");

        // "B.O.M": the demo's two bills; a row opens its details, as it came.
        chooseTab(window, QStringLiteral("B.O.M"));
        QTRY_VERIFY((grid = shownGrid(window)) && grid->shown()->rowCount() == 2);
        QCOMPARE(columnTexts(grid, QStringLiteral("name")), (QStringList{"Masala Tea Packing", "Breakfast Gift Box"}));
        save(window, "boms");
        QTableView* rows = grid->view(DataGrid::middlePane);
        QTest::mouseClick(rows->viewport(), Qt::LeftButton, {},
                          rows->visualRect(rows->model()->index(0, columnIndex(grid->shown()->columns(), QStringLiteral("product")))).center());
        QTRY_COMPARE(app.navigator()->currentName(), QStringLiteral("/bom-details"));
        QWidget* quantity = nullptr;
        QTRY_VERIFY([&] {
            for (QWidget* w : window->findChildren<QWidget*>())
                if (w->isVisible() && w->property("figure").toString() == QLatin1String("Quantity:")) quantity = w;
            return quantity != nullptr;
        }());
        QCOMPARE(qobject_cast<QLabel*>(quantity)->text(), QStringLiteral("40.00"));
        QTRY_VERIFY(shownChild<QWidget>(window, QStringLiteral("bomLinesTable")));
        save(window, "details");
        QVERIFY(app.navigator()->back());
        QTRY_COMPARE(app.navigator()->currentName(), QStringLiteral("/manufacturing-model"));

        // "New BOM": name, output product, two raw materials entered in the table's entry row.
        click(shownChild<QWidget>(window, QStringLiteral("newButton")));
        QTRY_COMPARE(app.navigator()->currentName(), QStringLiteral("/add-bom"));
        auto* form = Registry::instance().find<AddBomController>();
        QWidget* name = nullptr;
        QTRY_VERIFY((name = shownChild<QWidget>(window, QStringLiteral("bomName"))));
        QTest::keyClicks(name->findChild<QLineEdit*>(), QStringLiteral("Jam Jar Packing"));
        pick(shownChild<PickerCore>(window, QStringLiteral("outProduct")), QStringLiteral("Mango"));
        QTRY_VERIFY(form->bom.value().outProduct);
        for (const QString& search : {QStringLiteral("Steel"), QStringLiteral("Basmati")}) {
            PickerCore* entry = nullptr;
            QTRY_VERIFY([&] {
                for (PickerCore* p : window->findChildren<PickerCore*>(QStringLiteral("entryProduct")))
                    if (p->isVisible() && p->parentWidget()->parentWidget()->parentWidget()->objectName() == QLatin1String("RawMaterialsTable")) entry = p;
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
            QWidget* table = shownChild<QWidget>(window, QStringLiteral("RawMaterialsTable"));
            QLabel* total = table ? shownChild<QLabel>(table, QStringLiteral("bomLinesTotal")) : nullptr;
            return total ? total->text() : QString();
        };
        QTRY_COMPARE(rawTotal(), QStringLiteral("5.0"));
        save(window, "form");
        click(shownChild<QWidget>(window, QStringLiteral("saveButton")));
        QTRY_VERIFY(toasts.messages().contains(QStringLiteral("Success")));
        // The form closed and the list reloaded what the demo stored.
        QTRY_COMPARE(app.navigator()->currentName(), QStringLiteral("/manufacturing-model"));
        QTRY_VERIFY(boms->boms.size() == 3 && boms->boms.value().at(0).name.value_or(QString()) == QLatin1String("Jam Jar Packing"));
        QCOMPARE(boms->boms.value().at(0).rawMaterials.size(), 2);
        QCOMPARE(boms->boms.value().at(0).uId.value_or(QString()), QStringLiteral("BOM-003"));
        // The demo keeps the output product whole, and costs the raw materials at their purchase price.
        QCOMPARE(boms->boms.value().at(0).outProduct->name.value_or(QString()), QStringLiteral("Mango Jam 500g"));
        QCOMPARE(boms->boms.value().at(0).totalCost.value_or(0), 2.5 * 110 + 2.5 * 480);

        // A narrow window: cards, and the "+" of the "B.O.M" tab opens the small form.
        window->resize(400, 800);
        QTRY_VERIFY(window->width() < 768);
        QTRY_VERIFY(shownChild<QWidget>(window, QStringLiteral("bomCard")));
        save(window, "boms_cards");
        click(shownChild<QWidget>(window, QStringLiteral("manufacturingAdd")));
        QTRY_COMPARE(app.navigator()->currentName(), QStringLiteral("/add-bom"));
        QTRY_VERIFY(shownChild<QWidget>(window, QStringLiteral("AddBomSmallScreenView")));
        save(window, "form_small");
        QVERIFY(app.navigator()->back());
        QTRY_COMPARE(app.navigator()->currentName(), QStringLiteral("/manufacturing-model"));
        chooseTab(window, QStringLiteral("Vouchers"));
        QTRY_VERIFY(shownChild<QWidget>(window, QStringLiteral("voucherCard")));
        save(window, "vouchers_cards");
    }
};

KEMORA_TEST_MAIN(TestManufacturingScreens)
}  // namespace tst_manufacturing_screens
#include "tst_manufacturing_screens.moc"
