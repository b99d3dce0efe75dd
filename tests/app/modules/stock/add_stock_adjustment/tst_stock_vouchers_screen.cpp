// The stock vouchers in the program's own window, signed in against the stand-in service: "Stock
// Journal" in the side menu lists the demo's journal, "New Voucher" makes one that consumes tea and
// generates jam through the pickers, the stock moves, the list shows it after Refresh, and its
// delivery challan is previewed and printed copy after copy to two recording printers. The physical
// stock form keeps only a leading number in its count. Pictures at 1366 x 768 and 700 x 900.
#include "tests/support/auth_fixture.h"
#include "tests/support/print_fixtures.h"
#include "tests/support/sign_in_window.h"

#include "app/data/api/services/design_studio_service.h"
#include "app/data/api/services/product_services.h"
#include "app/modules/stock/add_stock_adjustment/controllers/add_stock_adjustment_controller.h"
#include "app/modules/stock/add_stock_journal/controllers/add_stock_journal_controller.h"
#include "app/modules/stock/stock_adjustments/controllers/stock_adjustments_controller.h"
#include "app/modules/stock/stock_journal/controllers/stock_journals_controller.h"
#include "app/routes/my_app.h"
#include "app/widgets/buttons.h"
#include "app/widgets/data_grid/data_grid.h"
#include "app/widgets/data_grid/grid_model.h"
#include "app/widgets/drop_downs.h"
#include "app/widgets/search_picker/picker_core.h"
#include "tests/app/platform/pdf/pdf_probe.h"
#include "tests/support/coro.h"
#include "tests/support/settled_grab.h"
#include "tests/support/shown_widgets.h"
#include "tests/support/side_menu_tap.h"
#include "tests/support/standin_process.h"
#include "tests/support/test_main.h"
#include "tests/support/toast_recorder.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>

namespace tst_stock_vouchers_screen {

using namespace kemora;
using namespace kemora::test;
namespace pdfprobe = kemora::test::pdfprobe;

namespace {

// The grid follows its controller's records through the same model: the first record given a new
// voucher number is redrawn in its row; the record is then put back as it was.
template <class T>
void followsTheRecords(DataGrid* grid, RxList<T>& records) {
    GridModel* model = grid->model();
    // A copy, because the record in the list is about to be replaced and has to be restored from
    // here.
    const T kept = records.at(0);
    T changed = kept;
    changed.voucherNo = QStringLiteral("RENUMBERED-1");
    records.replace(0, changed);
    const int number = columnIndex(grid->shown()->columns(), QStringLiteral("voucherNo"));
    // The row is looked up by the record's id, so the check does not depend on the grid showing
    // its rows in the order of the list.
    QCOMPARE(grid->shown()->index(grid->shown()->rowOfId(kept.id.value_or(QString())), number).data().toString(),
             QStringLiteral("RENUMBERED-1"));
    records.replace(0, kept);
    QCOMPARE(grid->shown()->index(grid->shown()->rowOfId(kept.id.value_or(QString())), number).data().toString(),
             kept.voucherNo.value_or(QString()));
    // The same pointer as at the start shows that the grid updated its model in place and did not
    // build a new one for the change.
    QCOMPARE(grid->model(), model);
}

// The click lands in the middle of the widget, in its own coordinates. The null check comes first
// because the size is read from the widget.
void press(QWidget* w) {
    QVERIFY(w);
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() / 2, w->height() / 2));
}

// Chooses the entry of a drop-down by its shown text, as a click in its list does.
void chooseIn(QWidget* window, const QString& name, const QString& text) {
    CustomDropDownList* list = nullptr;
    QTRY_VERIFY((list = test::shown<CustomDropDownList>(window, name)) != nullptr);
    // findText gives -1 for an unknown text; the message then names the drop-down and the text
    // that was looked for.
    const int index = list->comboBox()->findText(text);
    QVERIFY2(index >= 0, qPrintable(name + ": " + text));
    list->comboBox()->setCurrentIndex(index);
    // setCurrentIndex called from code does not emit activated, which QComboBox sends only for a
    // user's choice, so it is emitted here for the handlers that listen to it.
    Q_EMIT list->comboBox()->activated(index);
}

// Types into a product picker and takes its first option, so the text must bring the wanted
// product to the top. It first waits until just one picker has this name: findChildren also
// returns a replaced one that is still waiting to be deleted, and keys sent there would be lost.
void pickProduct(QWidget* window, const QString& name, const QString& text) {
    PickerCore* picker = nullptr;
    // A rebuilt table's old row goes at the next turn of the event loop.
    QTRY_COMPARE(window->findChildren<PickerCore*>(name).size(), 1);
    QTRY_VERIFY((picker = test::shown<PickerCore>(window, name)) != nullptr);
    picker->lineEdit()->setFocus();
    QTest::keyClicks(picker->lineEdit(), text);
    // Both conditions are needed: options may still be those of an earlier search while loading
    // goes on, and choose(0) needs at least one option. The longer limit leaves time for the
    // search.
    QTRY_VERIFY_WITH_TIMEOUT(!picker->isLoading() && picker->optionCount() > 0, 10000);
    picker->choose(0);
}

// Asks the service and not the open form, so it shows what was really stored. It gives -1 when the
// service does not answer or the batch is not found, and 0 for a batch without a stock figure. Two
// failed reads cannot pass for a movement, as -1 is not equal to -1 - 2.
double batchStock(const QString& product, const QString& batch) {
    const std::optional<QList<ProductModel>> products = test::await(ProductServices::getProducts());
    if (!products) return -1;
    for (const ProductModel& p : *products)
        if (p.id == product)
            for (const ProductVariationModel& v : p.variationLines.value_or(QList<ProductVariationModel>()))
                if (v.id == batch) return v.inStock.value_or(0);
    return -1;
}

}  // namespace

class TestStockVouchersScreen : public QObject {
    Q_OBJECT

    test::StandinProcess m_standin;

    static void save(QWidget* w, const QString& name) { test::saveSettled(w, QStringLiteral("stock_") + name); }

    // Shows the window, waits until it is active so that it can take keys, and signs in through
    // it. The size is set a second time because a window manager may change it on showing, and the
    // pictures need the exact size.
    static void signIn(MyApp& app, AuthFixture& f, QSize size) {
        QWidget* window = app.window();
        window->resize(size);
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window));
        window->resize(size);
        QTRY_COMPARE(window->size(), size);
        signInThroughWindow(window, app.navigator(), f.state);
    }

private Q_SLOTS:
    // When this check fails, QtTest runs none of the test functions, so they can count on a
    // running service.
    void initTestCase() { QVERIFY(m_standin.start()); }
    void cleanupTestCase() { m_standin.stop(); }

    void aJournalSavedListedAndPrinted() {
        // Declared before the program so that it is destroyed after it: the window uses the
        // fixture's state until it is gone.
        StandinAuthFixture f(m_standin.base());
        MyApp app;
        ToastRecorder toasts;
        QWidget* window = app.window();
        signIn(app, f, {1366, 768});
        // A failed check inside signIn leaves only signIn. Without this question the test would go
        // on in a window that is not signed in.
        if (QTest::currentTestFailed()) return;

        QVERIFY(test::tapSideMenu(QStringLiteral("/stock-journal")));
        QTRY_COMPARE(app.navigator()->currentName(), QStringLiteral("/stock-journal"));
        auto* journals = Registry::instance().findIfRegistered<StockJournalsController>();
        QVERIFY(journals);
        // The demo data holds one journal; the count of 2 after saving builds on this.
        QTRY_VERIFY(!journals->isLoading() && journals->journals.size() == 1);
        save(window, "journals");

        // Both stocks are read before the journal is made, so that the later checks compare
        // movements and not fixed demo figures.
        const double teaBefore = batchStock("p-tea", "p-tea-line");
        const double jamBefore = batchStock("p-jam", "p-jam-line");
        // "New Voucher" with its plus-in-circle icon.
        QCOMPARE(test::shown<IconButtonV2>(window, "newButton")->options().icon, IconKind::addCircle);
        QCOMPARE(test::shown<IconButtonV2>(window, "newButton")->options().title, QStringLiteral("New Voucher"));
        press(test::shown<QWidget>(window, "newButton"));
        QTRY_COMPARE(app.navigator()->currentName(), QStringLiteral("/add-stock-journal"));
        auto* form = Registry::instance().findIfRegistered<AddStockJournalController>();
        QVERIFY(form);
        chooseIn(window, "consumedLocation", "Kochi Main Store");
        chooseIn(window, "generatedLocation", "Kochi Main Store");
        chooseIn(window, "entry_type", "Consumed");
        pickProduct(window, "entry_product", "Masala");
        // The price arrives with the chosen batch. Waiting for it makes sure that the quantity
        // typed next is multiplied by it: 2 * 88.20 = 176.40.
        QTRY_COMPARE(form->entryLine.value("priceInputController"), QString("88.20"));
        QLineEdit* qty = test::shown<QLineEdit>(window, "entry_quantityInputController");
        QVERIFY(qty);
        qty->setFocus();
        QTest::keyClicks(qty, "2");
        QCOMPARE(form->entryLine.value("subTotalInputController"), QString("176.40"));
        QLineEdit* price = test::shown<QLineEdit>(window, "entry_priceInputController");
        price->setFocus();
        // Return in the price field adds the consumed line; the generated line is added with the
        // button further down, so both ways are covered.
        QTest::keyClick(price, Qt::Key_Return);
        QTRY_COMPARE(form->itemLines.size(), 1);
        chooseIn(window, "entry_type", "Generated");
        pickProduct(window, "entry_product", "Mango");
        QTRY_COMPARE(form->entryLine.value("priceInputController"), QString("95.00"));
        // The field is looked up again because adding a line may have rebuilt the entry row, and
        // the earlier pointer would then refer to a deleted widget.
        QTRY_VERIFY((qty = test::shown<QLineEdit>(window, "entry_quantityInputController")) != nullptr);
        qty->setFocus();
        QTest::keyClicks(qty, "3");
        // The row buttons and their column's head are icons, not glyphs typed as text.
        QVERIFY(!test::shown<QLabel>(window, "actionHead")->pixmap().isNull());
        // The first name belongs to the entry row, the second to the line already added at index
        // 0.
        for (const char* name : {"addLineButton", "remove_0"}) {
            auto* b = test::shown<QPushButton>(window, name);
            QVERIFY2(b->text().isEmpty() && !b->icon().isNull(), name);
        }
        press(test::shown<QWidget>(window, "addLineButton"));
        QTRY_COMPARE(form->itemLines.size(), 2);
        // 3 * 95.00 = 285.00, with the quantity in brackets behind the value.
        QTRY_VERIFY(test::shownText<QLabel>(window, "journalTotals").contains("285.00 (3.00)"));
        // The lines' head lies on the table-header band across the table.
        QVERIFY(test::shown<QWidget>(window, "linesHead")->width() >
                test::shown<QWidget>(window, "entry_quantityInputController")->width() * 5);
        save(window, "journal_form");
        // Alt+Return saves the form. The key goes to the widget that has the focus, as from a
        // keyboard, or to the window when none has it.
        QTest::keyClick(window->focusWidget() ? window->focusWidget() : window, Qt::Key_Return, Qt::AltModifier);
        QTRY_COMPARE(app.navigator()->currentName(), QStringLiteral("/stock-journal"));
        QTRY_VERIFY(toasts.messages().contains("Stock Journal Voucher Saved Successfully"));
        // Read from the service again: the 2 consumed are gone from the tea and the 3 generated
        // are added to the jam.
        QCOMPARE(batchStock("p-tea", "p-tea-line"), teaBefore - 2);
        QCOMPARE(batchStock("p-jam", "p-jam-line"), jamBefore + 3);

        press(test::shown<QWidget>(window, "refreshButton"));
        QTRY_VERIFY(!journals->isLoading() && journals->journals.size() == 2);
        // The new journal is expected at the top of the list, before the demo's own.
        const StockJournalVoucherModel saved = journals->journals.at(0);
        QCOMPARE(saved.totalConsumedValue.value_or(0), 176.4);
        QCOMPARE(saved.totalGeneratedValue.value_or(0), 285.0);

        // The business's invoice templates, as the gallery's sync leaves them on this machine.
        QueryParams kind;
        kind.add(QStringLiteral("type"), QStringLiteral("Invoice"));
        kind.add(QStringLiteral("version"), QStringLiteral("1"));
        const std::optional<QList<TemplateModel>> own = test::await(DesignStudioServices::getOwnTemplate(kind));
        QVERIFY(own && !own->isEmpty());
        f.state->invoiceTemplateList.assign(*own);

        // The row's "Action" menu: "Print Delivery Challan" opens the preview of the journal's copy.
        DataGrid* grid = nullptr;
        QTRY_VERIFY((grid = test::shown<DataGrid>(window, QString())) && grid->shown()->rowCount() == 2);
        followsTheRecords(grid, Registry::instance().find<StockJournalsController>()->journals);
        if (QTest::currentTestFailed()) return;
        const int action = columnIndex(grid->shown()->columns(), QStringLiteral("action"));
        QTableView* view = nullptr;
        // The grid is split into up to three views that share the column numbers, and a column is
        // visible only in the one it belongs to. The pane that really shows the action column is
        // the one to click.
        for (auto pane : {DataGrid::startPane, DataGrid::middlePane, DataGrid::endPane})
            if (QTableView* v = grid->view(pane); v && !v->isColumnHidden(action) && v->columnWidth(action) > 0)
                view = v;
        QVERIFY(view);
        // The cell has to be scrolled into view first: visualRect is relative to the viewport, and
        // a point outside it would not hit the cell.
        view->scrollTo(grid->shown()->index(0, action));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                          view->visualRect(grid->shown()->index(0, action)).center());
        QMenu* menu = nullptr;
        QTRY_VERIFY((menu = window->findChild<QMenu*>(QStringLiteral("journalActionMenu"))) != nullptr);
        // The entry is triggered directly and not clicked, which leaves the menu open, so it is
        // closed by hand afterwards.
        for (QAction* a : menu->actions())
            if (a->text() == QLatin1String("Print Delivery Challan")) a->trigger();
        menu->close();
        QTRY_VERIFY(test::shown<QWidget>(window, "PrintChallanView"));
        // One page for the journal's copy alone; ticking the challan type must add a second page
        // and keep the first. Both waits are long because the pages are rendered.
        QTRY_VERIFY_WITH_TIMEOUT(journals->challanPages.size() == 1, 20000);
        press(test::shown<QCheckBox>(window, "challanType_Delivery Challan"));
        QTRY_VERIFY_WITH_TIMEOUT(journals->challanPages.size() == 2, 20000);
        QTRY_VERIFY(test::shown<QWidget>(window, "challanDocument"));
        save(window, "challan_preview");

        // Two printers take the copies in the ticked order: the journal's own (with the tea consumed)
        // first, then the delivery challan (the jam only), each printed once the one before was.
        test::RecordingPrintService system;
        // Two printers and two ticked copies must give four jobs.
        f.state->printers.assign({test::printer("Front", "usb", "I", 1), test::printer("Back", "usb", "I", 1)});
        SettingsModel settings = f.state->settingsModel.value();
        // emplace replaces the printer settings with fresh ones, so no earlier choice remains;
        // only the PDF way of printing is then switched on. The changed copy takes effect with the
        // set below.
        settings.printer.emplace().isPosPrinterActive = false;
        settings.printer->isPdfPrinterActive = true;
        f.state->settingsModel.set(settings);
        press(test::shown<QWidget>(window, "challanPrint"));
        QTRY_VERIFY(!test::shown<QWidget>(window, "PrintChallanView"));
        // Waits for at least four jobs and then asks for exactly four, so that a surplus job
        // already recorded fails the test instead of letting the wait run out.
        QTRY_VERIFY_WITH_TIMEOUT(system.jobs.size() >= 4, 20000);
        QCOMPARE(system.jobs.size(), 4);
        pdfprobe::Probe probe;
        QStringList order;
        for (const test::RecordingPrintService::Job& job : system.jobs) {
            const QString text = pdfprobe::Probe::text(probe.write(job.pdf));
            QVERIFY2(text.contains(QLatin1String("Mango Jam")), qPrintable(text));
            // Mango Jam is on both kinds of copy, so only Masala Tea, the consumed product, tells
            // the journal from the challan.
            order << job.printer + (text.contains(QLatin1String("Masala Tea")) ? ": journal" : ": challan");
            // Each caption beside its value, never a value glued onto the next caption ("SJ-0001Bill No").
            QVERIFY2(QRegularExpression(QStringLiteral("Bill No: \\S+")).match(text).hasMatch(), qPrintable(text));
            QVERIFY2(!QRegularExpression(QStringLiteral("\\S(Bill No|Date|Customer)\\b")).match(text).hasMatch(),
                     qPrintable(text));
        }
        // The copies are the outer order and the printers the inner one: both printers finish the
        // journal before either gets the challan.
        QCOMPARE(order, (QStringList{"Front: journal", "Back: journal", "Front: challan", "Back: challan"}));
        window->resize(700, 900);
        QTRY_VERIFY(test::shown<QWidget>(window, "StockJournalsSmallView"));
        save(window, "journals_notice");
    }

    // The physical stock form on a narrow window is the desktop notice; from 768 up its count keeps a
    // leading number only ("1.2.3" pasted reads 1.2).
    void thePhysicalStockForm() {
        StandinAuthFixture f(m_standin.base());
        MyApp app;
        QWidget* window = app.window();
        signIn(app, f, {1366, 768});
        if (QTest::currentTestFailed()) return;
        QVERIFY(test::tapSideMenu(QStringLiteral("/stock-adjustments")));
        QTRY_COMPARE(app.navigator()->currentName(), QStringLiteral("/stock-adjustments"));
        QTRY_VERIFY(test::shown<DataGrid>(window, QString()) &&
                    test::shown<DataGrid>(window, QString())->shown()->rowCount() == 1);
        followsTheRecords(test::shown<DataGrid>(window, QString()),
                          Registry::instance().find<StockAdjustmentsController>()->vouchers);
        if (QTest::currentTestFailed()) return;
        save(window, "physical_vouchers");
        QCOMPARE(test::shown<IconButtonV2>(window, "newButton")->options().icon, IconKind::addCircle);
        press(test::shown<QWidget>(window, "newButton"));
        QTRY_COMPARE(app.navigator()->currentName(), QStringLiteral("/add-stock-adjustment"));
        auto* form = Registry::instance().findIfRegistered<AddStockAdjustmentController>();
        QVERIFY(form);
        pickProduct(window, "entry_productName", "Sports");
        // The book stock shows that the batch has been taken over; before that there is nothing to
        // work the difference out from.
        QTRY_COMPARE(form->entryLine.value("bookQuantityController"), QString("50.0"));
        QLineEdit* physical = test::shown<QLineEdit>(window, "entry_physicalQuantityController");
        QVERIFY(physical);
        physical->setFocus();
        // The selected text is replaced by the insert, which puts in all the characters at once,
        // as pasting does. Without the selection they would join the count already there.
        physical->selectAll();
        physical->insert("1.2.3");
        QCOMPARE(physical->text(), QString("1.2"));
        // The difference follows the shortened text at once: 1.2 - 50 = -48.8.
        QCOMPARE(form->entryLine.value("diffQuantityController"), QString("-48.8"));
        // A letter typed by key must be refused too, not only one that comes with pasted text.
        QTest::keyClicks(physical, "x");
        QCOMPARE(physical->text(), QString("1.2"));
        // Return in the count field adds the entry row as a line.
        QTest::keyClick(physical, Qt::Key_Return);
        QTRY_COMPARE(form->adjustmentLines.size(), 1);
        save(window, "physical_form");
        // 700 lies below the limit of 768, so the open form gives way to the notice.
        window->resize(700, 900);
        QTRY_VERIFY(test::shown<QWidget>(window, "adjustmentNotice"));
        save(window, "physical_form_notice");
    }
};

KEMORA_TEST_MAIN(TestStockVouchersScreen)
}  // namespace tst_stock_vouchers_screen

#include "tst_stock_vouchers_screen.moc"
