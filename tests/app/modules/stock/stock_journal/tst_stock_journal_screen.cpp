// The stock journal in the program's own window, signed in against the stand-in service: "Stock
// Journal" in the side menu lists the demo's journal, "New Voucher" makes one that consumes tea and
// generates jam through the pickers, the stock moves, the list shows it after Refresh, and its
// delivery challan is previewed and printed copy after copy to two recording printers. Pictures at
// 1366 x 768 and 700 x 900.
#include "tests/support/auth_fixture.h"
#include "tests/support/print_fixtures.h"
#include "tests/support/sign_in_window.h"

#include "app/data/api/services/design_studio_service.h"
#include "app/data/api/services/product_services.h"
#include "app/modules/stock/add_stock_journal/controllers/add_stock_journal_controller.h"
#include "app/modules/stock/stock_journal/controllers/stock_journals_controller.h"
#include "app/routes/my_app.h"
#include "app/widgets/buttons.h"
#include "app/widgets/data_grid/data_grid.h"
#include "app/widgets/drop_downs.h"
#include "tests/app/modules/stock/kit/stock_window_fixture.h"
#include "tests/app/platform/pdf/pdf_probe.h"
#include "tests/support/coro.h"
#include "tests/support/settled_grab.h"
#include "tests/support/shown_widgets.h"
#include "tests/support/side_menu_tap.h"
#include "tests/support/standin_process.h"
#include "tests/support/standin_test.h"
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

namespace tst_stock_journal_screen {

using namespace kemora;
using namespace kemora::test;
using namespace kemora::test::stock_window;
namespace pdfprobe = kemora::test::pdfprobe;

namespace {

// Chooses the entry of a drop-down by its shown text, as a click in its list does.
void chooseIn(QWidget* window, const QString& name, const QString& text) {
    // Each retry looks the list up again, so the call may come before the screen has built it. A
    // failed check here returns only from this helper; the calling test runs on to its next line,
    // which is why later waits must notice a choice that was not made.
    CustomDropDownList* list = nullptr;
    QTRY_VERIFY((list = test::shown<CustomDropDownList>(window, name)) != nullptr);
    const int index = list->comboBox()->findText(text);
    // findText gives -1 for an entry that is not there, and the message then names both the
    // drop-down and the text sought.
    QVERIFY2(index >= 0, qPrintable(name + ": " + text));
    list->comboBox()->setCurrentIndex(index);
    // In Qt, setCurrentIndex announces a changed index but not activated, which is kept for a
    // user's choice. Without this signal, code listening for a real pick would not hear one.
    Q_EMIT list->comboBox()->activated(index);
}

// Asks the product service for the list on each call and returns the stock of one batch, found by
// product id and then batch id. A batch with no stock figure counts as 0; a failed request or an
// unknown id gives -1. That cannot pass for a good result in the later comparisons: -1 before and
// -1 after fails, since -3 or 2 is expected.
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

// Its one slot is a single chain in which every stage needs what the last one left: the voucher
// saved from the form is the one listed, previewed and printed. Stages cannot be reordered or run
// alone.
class TestStockJournalScreen : public kemora::test::StandinTest {
    Q_OBJECT

private Q_SLOTS:
    void aJournalSavedListedAndPrinted() {
        StandinAuthFixture f(m_standin.base());
        MyApp app;
        ToastRecorder toasts;
        QWidget* window = app.window();
        signIn(app, f, {1366, 768});
        // A failed check inside signIn leaves only signIn, so the test has to stop itself here.
        if (QTest::currentTestFailed()) return;

        QVERIFY(test::tapSideMenu(QStringLiteral("/stock-journal")));
        QTRY_COMPARE(app.navigator()->currentName(), QStringLiteral("/stock-journal"));
        auto* journals = Registry::instance().findIfRegistered<StockJournalsController>();
        QVERIFY(journals);
        // Both halves matter: loading must have ended, and the one journal is the baseline for the
        // count of 2 expected after the save.
        QTRY_VERIFY(!journals->isLoading() && journals->journals.size() == 1);
        save(window, "journals");

        // Read before the form is opened, so that the stock can be compared by difference, not
        // against fixed demo figures.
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
        // The price arrives some time after the product is picked. Waiting for it keeps the
        // quantity from being typed into an entry line that is still being filled.
        QTRY_COMPARE(form->entryLine.value("priceInputController"), QString("88.20"));
        QLineEdit* qty = test::shown<QLineEdit>(window, "entry_quantityInputController");
        QVERIFY(qty);
        qty->setFocus();
        QTest::keyClicks(qty, "2");
        // 2 x 88.20 = 176.40. There is no wait here, so the subtotal has to follow the keystroke
        // at once.
        QCOMPARE(form->entryLine.value("subTotalInputController"), QString("176.40"));
        QLineEdit* price = test::shown<QLineEdit>(window, "entry_priceInputController");
        price->setFocus();
        // Return in the price field adds the first line; the second is added with the button, so
        // both ways are exercised.
        QTest::keyClick(price, Qt::Key_Return);
        QTRY_COMPARE(form->itemLines.size(), 1);
        chooseIn(window, "entry_type", "Generated");
        pickProduct(window, "entry_product", "Mango");
        QTRY_COMPARE(form->entryLine.value("priceInputController"), QString("95.00"));
        // The field is looked up anew because the pointer from the first line may no longer be the
        // field on show once the entry has been reset.
        QTRY_VERIFY((qty = test::shown<QLineEdit>(window, "entry_quantityInputController")) != nullptr);
        qty->setFocus();
        QTest::keyClicks(qty, "3");
        // The row buttons and their column's head are icons, not glyphs typed as text.
        QVERIFY(!test::shown<QLabel>(window, "actionHead")->pixmap().isNull());
        for (const char* name : {"addLineButton", "remove_0"}) {
            auto* b = test::shown<QPushButton>(window, name);
            QVERIFY2(b->text().isEmpty() && !b->icon().isNull(), name);
        }
        press(test::shown<QWidget>(window, "addLineButton"));
        QTRY_COMPARE(form->itemLines.size(), 2);
        // The generated side is 3 x 95.00 = 285.00, with the quantity 3.00 in brackets.
        QTRY_VERIFY(test::shownText<QLabel>(window, "journalTotals").contains("285.00 (3.00)"));
        // The lines' head lies on the table-header band across the table.
        QVERIFY(test::shown<QWidget>(window, "linesHead")->width() >
                test::shown<QWidget>(window, "entry_quantityInputController")->width() * 5);
        save(window, "journal_form");
        // Alt+Return saves the voucher. The key goes to the widget with the focus, as a real one
        // would, or to the window when nothing has it.
        QTest::keyClick(window->focusWidget() ? window->focusWidget() : window, Qt::Key_Return, Qt::AltModifier);
        QTRY_COMPARE(app.navigator()->currentName(), QStringLiteral("/stock-journal"));
        QTRY_VERIFY(toasts.messages().contains("Stock Journal Voucher Saved Successfully"));
        // The 2 consumed leave the tea batch and the 3 generated enter the jam batch, as the
        // service itself now reports them.
        QCOMPARE(batchStock("p-tea", "p-tea-line"), teaBefore - 2);
        QCOMPARE(batchStock("p-jam", "p-jam-line"), jamBefore + 3);

        press(test::shown<QWidget>(window, "refreshButton"));
        QTRY_VERIFY(!journals->isLoading() && journals->journals.size() == 2);
        // The new voucher is expected at the head of the list, and row 0 of the grid is used for
        // it further down.
        const StockJournalVoucherModel saved = journals->journals.at(0);
        // A missing total becomes 0 and so fails the comparison.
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
        // The grid spreads its columns over three panes. The one wanted shows the action column,
        // neither hidden nor of zero width.
        for (auto pane : {DataGrid::startPane, DataGrid::middlePane, DataGrid::endPane})
            if (QTableView* v = grid->view(pane); v && !v->isColumnHidden(action) && v->columnWidth(action) > 0)
                view = v;
        QVERIFY(view);
        // Scrolling comes first because visualRect gives viewport coordinates, and a click on a
        // cell out of view would miss it.
        view->scrollTo(grid->shown()->index(0, action));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                          view->visualRect(grid->shown()->index(0, action)).center());
        QMenu* menu = nullptr;
        QTRY_VERIFY((menu = window->findChild<QMenu*>(QStringLiteral("journalActionMenu"))) != nullptr);
        // If no entry has this text nothing is triggered, and the wait for the preview below fails
        // instead.
        for (QAction* a : menu->actions())
            if (a->text() == QLatin1String("Print Delivery Challan")) a->trigger();
        // Triggering an action from code does not close its menu as a click would.
        menu->close();
        QTRY_VERIFY(test::shown<QWidget>(window, "PrintChallanView"));
        // The journal's own copy is there from the start; ticking the challan type adds the
        // second. Each gets 20 seconds, well over the usual retry time.
        QTRY_VERIFY_WITH_TIMEOUT(journals->challanPages.size() == 1, 20000);
        press(test::shown<QCheckBox>(window, "challanType_Delivery Challan"));
        QTRY_VERIFY_WITH_TIMEOUT(journals->challanPages.size() == 2, 20000);
        QTRY_VERIFY(test::shown<QWidget>(window, "challanDocument"));
        save(window, "challan_preview");

        // Two printers take the copies in the ticked order: the journal's own (with the tea consumed)
        // first, then the delivery challan (the jam only), each printed once the one before was.
        test::RecordingPrintService system;
        // The recorder, the printers and the settings must all be in place before Print is
        // pressed.
        f.state->printers.assign({test::printer("Front", "usb", "I", 1), test::printer("Back", "usb", "I", 1)});
        SettingsModel settings = f.state->settingsModel.value();
        // emplace puts a fresh printer section in place of any earlier one, so the next line can
        // use it without a check.
        settings.printer.emplace().isPosPrinterActive = false;
        settings.printer->isPdfPrinterActive = true;
        f.state->settingsModel.set(settings);
        press(test::shown<QWidget>(window, "challanPrint"));
        QTRY_VERIFY(!test::shown<QWidget>(window, "PrintChallanView"));
        // Two copies on two printers make 4 jobs. Waiting for at least 4 lets a surplus job reach
        // the exact comparison below, which then reports the count.
        QTRY_VERIFY_WITH_TIMEOUT(system.jobs.size() >= 4, 20000);
        QCOMPARE(system.jobs.size(), 4);
        pdfprobe::Probe probe;
        QStringList order;
        for (const test::RecordingPrintService::Job& job : system.jobs) {
            const QString text = pdfprobe::Probe::text(probe.write(job.pdf));
            QVERIFY2(text.contains(QLatin1String("Mango Jam")), qPrintable(text));
            // Jam is in both documents, so the tea tells them apart: only the journal's own copy
            // lists what was consumed.
            order << job.printer + (text.contains(QLatin1String("Masala Tea")) ? ": journal" : ": challan");
            // Each caption beside its value, never a value glued onto the next caption ("SJ-0001Bill No").
            QVERIFY2(QRegularExpression(QStringLiteral("Bill No: \\S+")).match(text).hasMatch(), qPrintable(text));
            QVERIFY2(!QRegularExpression(QStringLiteral("\\S(Bill No|Date|Customer)\\b")).match(text).hasMatch(),
                     qPrintable(text));
        }
        // A copy goes to both printers before the next copy begins, not both copies to one printer
        // first.
        QCOMPARE(order, (QStringList{"Front: journal", "Back: journal", "Front: challan", "Back: challan"}));
        // At 700 wide the list has to change to its small layout.
        window->resize(700, 900);
        QTRY_VERIFY(test::shown<QWidget>(window, "StockJournalsSmallView"));
        save(window, "journals_notice");
    }
};

KEMORA_TEST_MAIN(TestStockJournalScreen)
}  // namespace tst_stock_journal_screen

#include "tst_stock_journal_screen.moc"
