// The purchase form in a real window on the stand-in: two lines typed through the entry row, the
// back guard answered "No", Alt+Enter opening the payment sheet, a bank line and the save that the
// stand-in keeps; then the small layout with its line sheet and the payment page. PNGs of each.
#include "tests/support/auth_fixture.h"
#include "tests/support/sign_in_window.h"

#include "app/data/api/services/purchase_services.h"
#include "app/helpers/haptics.h"
#include "app/modules/purchases/add_purchase/controllers/add_purchase_controller.h"
#include "app/modules/purchases/add_purchase/views/add_purchase_view.h"
#include "app/modules/purchases/add_purchase/views/purchase_payment_views.h"
#include "app/modules/purchases/kit/controllers/purchase_batch_entry.h"
#include "app/modules/purchases/kit/views/add_purchase_search_product_view.h"
#include "app/modules/purchases/kit/views/add_variation_lines_view.h"
#include "app/modules/purchases/kit/views/select_variation_purchase_view.h"
#include "app/modules/purchases/kit/widgets/purchase_bottom_total_area.h"
#include "app/platform/registry.h"
#include "app/routes/app_pages.h"
#include "app/routes/my_app.h"
#include "app/session/ui/userstate_controller.h"
#include "app/widgets/buttons.h"
#include "app/widgets/drop_downs.h"
#include "app/widgets/export/excel_import.h"
#include "app/widgets/search_picker/picker_core.h"
#include "tests/app/modules/purchases/kit/purchase_screen_support.h"
#include "tests/app/modules/purchases/kit/wide_program.h"
#include "tests/support/bench.h"
#include "tests/support/coro.h"
#include "tests/support/file_write.h"
#include "tests/support/host_window.h"
#include "tests/support/settled_grab.h"
#include "tests/support/shown_sign_in.h"
#include "tests/support/standin_process.h"
#include "tests/support/temp_env.h"
#include "tests/support/test_main.h"
#include "tests/support/toast_recorder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QScopeGuard>
#include <QSet>
#include <QSignalSpy>
#include <QTimer>
#include <algorithm>

namespace tst_add_purchase_screen {

using namespace kemora;
using namespace kemora::test;
using purchase_screens::shownChild;

namespace {

// Searches every descendant of root and compares the whole caption, so "No" does not match "Not
// now". Hidden buttons are passed over, which keeps a button of a covered page from being taken.
// Null when nothing matches: callers poll on the result first and click only once it is there.
QAbstractButton* buttonTitled(QWidget* root, const QString& text) {
    for (QAbstractButton* b : root->findChildren<QAbstractButton*>())
        if (b->isVisible() && b->text() == text) return b;
    return nullptr;
}

}  // namespace

class TestAddPurchaseScreen : public QObject {
    Q_OBJECT

    test::StandinProcess m_standin;

    // Two screens are saved twice under one name, at two window sizes: "search_page" and
    // "batch_table".
    static void save(QWidget* w, const QString& name) {
        purchase_screens::saveScreen(w, QStringLiteral("purchase_"), name);
    }
    // Resized again until it holds: a form's minimum width drops once its small layout has taken over.
    static void resizeTo(QWidget* window, QSize size) { test::resizeUntilHeld(window, size); }
    // Whatever option comes first is taken, so the text has to be narrow enough to lead to one
    // product or account: "Masala" gives "Masala Tea 250g", "Federal" gives "Federal Bank".
    static void pick(PickerCore* picker, const QString& text) { purchase_screens::pickFirstOption(picker, text); }
    // One line through the entry row: the product, its quantity, then Enter along the cells.
    static void typeLine(QWidget* window, AddPurchaseController* c, const QString& search, const QString& qty) {
        // The count is taken beforehand so the check at the end is relative: the first call goes
        // from 0 to 1 lines, the second from 1 to 2. The QTRY macros return from this helper alone
        // on a failure; the calling slot goes on.
        const qsizetype before = c->productLines.size();
        auto* item = shownChild<PickerCore>(window, "entry_item");
        pick(item, search);
        // Choosing the product moves the cursor by itself. The keys below go to whatever has the
        // focus, so without this wait the digits could land in the picker's text.
        QTRY_COMPARE(QApplication::focusWidget(), shownChild<QLineEdit>(window, "entry_quantity"));
        QTest::keyClicks(QApplication::focusWidget(), qty);
        // Each name is the cell that Enter should lead to, not the one it is pressed in: the first
        // press is in the quantity, the fourth in the cell before the selling price.
        for (const char* next :
             {"entry_unitCostBeforeTax", "entry_unitCostIncTax", "entry_unitMrp", "entry_unitPrice"}) {
            // One press, then a wait for the next cell. Presses sent in a row without the wait
            // could reach the same cell twice.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QTRY_COMPARE(QApplication::focusWidget(), shownChild<QLineEdit>(window, QString::fromLatin1(next)));
        }
        // The fifth Enter, pressed in the selling price, is the one that adds the line.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_COMPARE(c->productLines.size(), before + 1);
        // The cursor comes back to the entry row's item, ready for the next product.
        QTRY_VERIFY(shownChild<PickerCore>(window, "entry_item") &&
                    QApplication::focusWidget() == shownChild<PickerCore>(window, "entry_item")->lineEdit());
    }

private Q_SLOTS:
    // A failure here keeps Qt Test from running the slots, so none of them has to check that the
    // server is up.
    void initTestCase() { QVERIFY(m_standin.start()); }
    void cleanupTestCase() { m_standin.stop(); }

    // One long run through the form in a signed-in program: each part starts from the state the
    // one before left. The two lines typed early are what the back guard must keep, what the
    // payment sheet pays for and what is read back at the end.
    void aPurchasePaidByBankThroughTheSheet() {
        purchase_screens::SignedInProgram program(m_standin.base());
        // A check that fails inside the constructor only returns from the constructor. The slot
        // has to ask for itself, or it would go on with a program that is not signed in.
        if (QTest::currentTestFailed()) return;
        MyApp& app = program.app;
        QWidget* window = app.window();

        // The task is held but not awaited. The slot has to go on using the page while it is open,
        // so it follows the navigation by polling for the view.
        auto task = app.navigator()->pushNamed(QStringLiteral("/add-purchase"));
        Q_UNUSED(task);
        QTRY_VERIFY(shownChild<add_purchase::AddPurchaseLargescreenView>(window));
        // A QPointer turns null when its object is destroyed; the last check of the slot relies on
        // that to see the controller go.
        QPointer<AddPurchaseController> c = Registry::instance().find<AddPurchaseController>();
        QTRY_COMPARE(QApplication::focusWidget(), shownChild<QLineEdit>(window, "purchaseDate"));
        // Day and month are padded to two digits: 5 March 2026 reads "05-03-2026".
        QCOMPARE(shownChild<QLineEdit>(window, "purchaseDate")->text(), QDate::currentDate().toString("dd-MM-yyyy"));
        // The import closes the adjustments row, right of "Round Off"; the rows' buttons stand under a
        // three-dot icon; new supplier and new product are icons, not captions.
        {
            // Both positions are mapped to the window, since positions relative to different
            // parents could not be compared. A point of the top right corner of "Round Off" is set
            // against the top left corner of the import button: with the first at 900,600 an
            // import at 920,610 passes and one at 920,650 counts as another row.
            QWidget* roundOff = shownChild<QLineEdit>(window, "roundOff");
            const QPoint roundOffEnd = roundOff->mapTo(window, QPoint(roundOff->width(), 0));
            const QPoint importAt =
                shownChild<QAbstractButton>(window, "importPurchaseLines")->mapTo(window, QPoint(0, 0));
            QVERIFY2(importAt.x() > roundOffEnd.x() && qAbs(importAt.y() - roundOffEnd.y()) < 40,
                     qPrintable(QStringLiteral("import at %1,%2").arg(importAt.x()).arg(importAt.y())));
            QVERIFY(!shownChild<QLabel>(window, "lineActionsTitle")->pixmap().isNull());
            for (const char* name : {"newSupplierButton", "newProductButton"}) {
                auto* b = shownChild<QPushButton>(window, name);
                // The object name is the failure message, as the loop's line number alone would
                // not tell which of the two buttons failed.
                QVERIFY2(b->text().isEmpty() && !b->icon().isNull(), name);
            }
        }
        // "+ Supplier" opens the accounts' own new-account form over the purchase, a creditor's.
        QTest::mouseClick(shownChild<QPushButton>(window, "newSupplierButton"), Qt::LeftButton);
        // The dialog and its field are waited for separately: the first says that something
        // opened, the second that it is the account form.
        QTRY_VERIFY(app.navigator()->isDialogOnTop());
        QTRY_VERIFY(shownChild<QWidget>(window, "typeField"));
        QVERIFY(app.navigator()->back());
        // Both the dialog and its field must be gone before the form is used again, or the next
        // click and keys could still meet the account form.
        QTRY_VERIFY(!app.navigator()->isDialogOnTop());
        QTRY_VERIFY(!shownChild<QWidget>(window, "typeField"));

        pick(shownChild<PickerCore>(window, "purchaseSupplier"), QStringLiteral("Cochin"));
        // The controller is polled for the account's id, as the picker's text alone would not show
        // that the choice reached the purchase.
        QTRY_COMPARE(c->selectedSupplier.value().id, std::optional<QString>("ac-cochin"));
        typeLine(window, c, QStringLiteral("Masala"), QStringLiteral("2"));
        typeLine(window, c, QStringLiteral("Cotton"), QStringLiteral("3"));
        // productDependencies gives a line's cells as text, by field name and line index from 0. A
        // typed quantity stays as typed, "3" and not "3.0".
        QCOMPARE(c->productDependencies.value("productName", 0), QStringLiteral("Masala Tea 250g"));
        QCOMPARE(c->productDependencies.value("quantity", 1), QStringLiteral("3"));
        // Taken from the controller instead of written out here, then used twice: the totals bar
        // must show it, and it is typed below as the amount paid, so the payment covers the whole
        // purchase.
        const QString total = c->amountText(c->grandTotal());
        QVERIFY(shownChild<purchases_kit::PurchaseBottomTotalArea>(window)->grandTotalText().contains(total));

        // Enter in a line's selling price goes to the next line's item; after the last, the entry row's.
        QLineEdit* price0 = shownChild<QLineEdit>(window, "0_unitPrice");
        // Cells carry their line's index in front, so "0_unitPrice" leads to "1_item". The focus
        // is set directly, as the cursor stands in the entry row after the last line typed.
        price0->setFocus();
        QTest::keyClick(price0, Qt::Key_Return);
        QTRY_VERIFY(QApplication::focusWidget() == shownChild<PickerCore>(window, "1_item")->lineEdit());
        QLineEdit* price1 = shownChild<QLineEdit>(window, "1_unitPrice");
        price1->setFocus();
        QTest::keyClick(price1, Qt::Key_Return);
        QTRY_VERIFY(QApplication::focusWidget() == shownChild<PickerCore>(window, "entry_item")->lineEdit());
        save(window, QStringLiteral("form"));

        // The back guard: "No" keeps everything.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        // The second half of the condition waits for the button itself, so the click below never
        // gets the null that buttonTitled gives while the dialog is still being built.
        QTRY_VERIFY(app.navigator()->isDialogOnTop() && buttonTitled(app.navigator()->currentWidget(), "No"));
        save(window, QStringLiteral("back_guard"));
        QTest::mouseClick(buttonTitled(app.navigator()->currentWidget(), "No"), Qt::LeftButton);
        QTRY_VERIFY(!app.navigator()->isDialogOnTop());
        // The route, the lines and the supplier are checked one by one: a page opened afresh would
        // have the same route but neither of the other two.
        QCOMPARE(app.navigator()->currentName(), QStringLiteral("/add-purchase"));
        QCOMPARE(c->productLines.size(), 2);
        QCOMPARE(c->selectedSupplier.value().id, std::optional<QString>("ac-cochin"));

        // Alt+Enter saves, as the button does: the payment sheet.
        QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : window;
        // keyClick needs a widget. When the closed dialog has left no focus widget, the window
        // itself takes the keys.
        QTest::keyClick(focus, Qt::Key_Return, Qt::AltModifier);
        add_purchase::PurchasePaymentLinesView* sheet = nullptr;
        // The assignment sits inside the polled condition, so the search runs again at each try
        // and the pointer is set by the try that succeeds.
        QTRY_VERIFY((sheet = shownChild<add_purchase::PurchasePaymentLinesView>(window)) != nullptr);
        auto* account = shownChild<PickerCore>(sheet, "paymentAccountPicker");
        // The sheet starts in the account, then goes on to the amount once one is chosen. Each
        // stop is waited for, since the typing below follows the focus.
        QTRY_COMPARE(QApplication::focusWidget(), account->lineEdit());
        pick(account, QStringLiteral("Federal"));
        QTRY_COMPARE(QApplication::focusWidget(), shownChild<QLineEdit>(sheet, "paymentAmount"));
        QTest::keyClicks(QApplication::focusWidget(), total);
        // Enter in the amount adds a payment line; it does not save the purchase. The button
        // further down does that.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_COMPARE(c->paymentLines.size(), 1);
        QTRY_VERIFY(shownChild<QWidget>(sheet, "paymentLineName_0"));
        // QString compares a null string equal to an empty one, so this asks for a cleared field.
        QCOMPARE(shownChild<QLineEdit>(sheet, "paymentAmount")->text(), QString());
        // The remove column: an orange icon over it, an icon button in each row.
        QVERIFY(!shownChild<QLabel>(sheet, "removePaymentHead")->pixmap().isNull());
        QVERIFY(shownChild<QAbstractButton>(sheet, "removePaymentLine_0")->text().isEmpty());
        QVERIFY(!shownChild<QAbstractButton>(sheet, "removePaymentLine_0")->icon().isNull());
        save(window, QStringLiteral("payment_sheet"));

        // Set up before the click, since a message shown before the recorder exists would not be
        // in its list.
        test::ToastRecorder toasts;
        QTest::mouseClick(shownChild<QAbstractButton>(sheet, "paymentSaveButton"), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(toasts.messages().contains("Purchase added successfully"), 10000);
        // The whole stack of routes is compared: a form or sheet left open under the layout would
        // add a name to it.
        QTRY_COMPARE(app.navigator()->names(), QStringList{QStringLiteral("/layout")});

        // What the stand-in keeps is what was typed.
        const auto kept = test::await(PurchaseServices::getPurchaseData(QueryParams().add("id", "pu-1")));
        QVERIFY(kept.has_value());
        QCOMPARE(kept->itemLines->size(), 2);
        QCOMPARE(kept->supplier->id, std::optional<QString>("ac-cochin"));
        QCOMPARE(kept->paymentLines->size(), 1);
        // The line carries the account's full name, though only "Federal" was typed.
        QCOMPARE(kept->paymentLines->first().name, std::optional<QString>("Federal Bank"));
        QTRY_VERIFY(!c);  // the form and its controller are gone
    }

    // Three lines from a CSV file, then the variable product's batches typed in the batch view.
    void importedLinesAndBatches() {
        StandinAuthFixture f(m_standin.base());
        // Declared ahead of the program, so the folder with the file goes only after the program
        // has been destroyed.
        TempEnv files;
        const QString csv = files.filePath("purchase.csv");
        // The second row leaves its MRP empty and must still become a line; it is also the
        // variable product that needs batches later in this slot.
        QVERIFY(test::writeFile(
            csv, "SKU,Qty,Unit Cost Exc,MRP\r\nSKU-1001,2,500,899\r\nSKU-2001,3,400,\r\nSKU-1002,4,80,130\r\n"));
        // The import asks this function for a path, so no system file dialog opens, which the test
        // could not answer.
        setSpreadsheetPicker([csv] { return csv; });
        // The picker is global. The guard clears it on an early return from a failed check too, so
        // later slots do not get this path.
        auto restore = qScopeGuard([] { setSpreadsheetPicker(nullptr); });
        MyApp app;
        sale_screens::signInWide(app, f);
        QWidget* window = app.window();
        resizeTo(window, QSize(1366, 768));
        auto task = app.navigator()->pushNamed(QStringLiteral("/add-purchase"));
        Q_UNUSED(task);
        QTRY_VERIFY(shownChild<add_purchase::AddPurchaseLargescreenView>(window));
        QPointer<AddPurchaseController> c = Registry::instance().find<AddPurchaseController>();

        QTest::mouseClick(shownChild<QAbstractButton>(window, "importPurchaseLines"), Qt::LeftButton);
        // Three lines alone are not enough: the last can be in the list while the import is still
        // running, and the checks below read its finished state.
        QTRY_VERIFY_WITH_TIMEOUT(c->productLines.size() == 3 && !c->isLoading.value(), 10000);
        QCOMPARE(c->productDependencies.value("productName", 1), QStringLiteral("Linen Kurta"));
        // The rows the import added, placed once it is done: each under the one before, the entry row last.
        QTRY_VERIFY(shownChild<QWidget>(window, "purchaseLine_2"));
        // Starts at 1, as each row is compared with the one above it. A row at y 0 with height 60
        // needs the next at 60 or lower; a gap is allowed, an overlap is not.
        for (int i = 1; i < 3; ++i) {
            QWidget* above = shownChild<QWidget>(window, QStringLiteral("purchaseLine_%1").arg(i - 1));
            QWidget* below = shownChild<QWidget>(window, QStringLiteral("purchaseLine_%1").arg(i));
            QVERIFY(above && below);
            QTRY_VERIFY(below->y() >= above->y() + above->height());
        }
        save(window, QStringLiteral("imported_lines"));
        // The fallback is a list with one default element, not an empty one. A line with no
        // variations at all therefore fails here: the import must have set a list, and that list
        // must be empty.
        QVERIFY(c->productLines.at(1).variations.value_or(QList<ProductVariationModel>{{}}).isEmpty());
        QString error;
        QVERIFY(!c->buildPurchase(&error));  // the kurta has no batches yet

        // Enter in the kurta's price opens its batch view; Enter runs along the row and adds it.
        QTRY_VERIFY(shownChild<QLineEdit>(window, "1_unitPrice"));
        QLineEdit* price = shownChild<QLineEdit>(window, "1_unitPrice");
        // Same key as for a plain product, other result: on a variable line Enter opens the
        // batches in place of going on to the next line's item.
        price->setFocus();
        QTest::keyClick(price, Qt::Key_Return);
        purchases_kit::SelectVariationPurchaseView* view = nullptr;
        QTRY_VERIFY((view = shownChild<purchases_kit::SelectVariationPurchaseView>(window)) != nullptr);
        QTRY_COMPARE(QApplication::focusWidget(), shownChild<QLineEdit>(view, "batchValue1"));
        // Size, colour, quantity, MRP and sale price, in the order of the row. No field is named:
        // each Enter must move the cursor to the next one, or the values end up in the wrong cells
        // and the checks at the end fail.
        for (const char* typed : {"M", "Blue", "2", "999", "899"}) {
            QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(typed));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        }
        // The sale price hands over to the add button; Enter there adds the batch.
        QTRY_COMPARE(QApplication::focusWidget(), shownChild<QWidget>(view, "addBatchLine"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // The batch is only pending in batchEntry here; the product line gets it when the view is
        // saved.
        QTRY_COMPARE(c->batchEntry.variationLines.size(), 1);
        // Waited for because the typing of the second batch starts at once and follows the focus.
        QTRY_COMPARE(QApplication::focusWidget(), shownChild<QLineEdit>(view, "batchValue1"));
        // The next batch starts from the last prices.
        QCOMPARE(shownChild<QLineEdit>(view, "batchMrp")->text(), QStringLiteral("999"));
        for (const char* typed : {"L", "Blue", "1"}) {
            QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(typed));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        }
        // These two presses pass the MRP and the sale price without typing, so the batch takes the
        // values left from the first one.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_COMPARE(QApplication::focusWidget(), shownChild<QWidget>(view, "addBatchLine"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_COMPARE(c->batchEntry.variationLines.size(), 2);
        save(window, QStringLiteral("batch_view"));

        QTest::mouseClick(shownChild<QAbstractButton>(view, "saveBatches"), Qt::LeftButton);
        QTRY_VERIFY(!shownChild<purchases_kit::SelectVariationPurchaseView>(window));
        // Saving moves the batches from the pending list to the line, so the line is polled for
        // both.
        QTRY_COMPARE(c->productLines.at(1).variations.value_or(QList<ProductVariationModel>{}).size(), 2);
        const QList<ProductVariationModel> batches =
            c->productLines.at(1).variations.value_or(QList<ProductVariationModel>{});
        QCOMPARE(batches.size(), 2);
        // The values stay in the slot they were typed in: the first slot is the size, the second
        // the colour.
        QCOMPARE(batches.at(0).variation2->value, std::optional<QString>("Blue"));
        QCOMPARE(batches.at(1).variation1->value, std::optional<QString>("L"));
        // 2 of the first batch and 1 of the second give 3. An absent quantity counts as 0 and
        // would show as a smaller sum.
        QCOMPARE(batches.at(0).purchaseQty.value_or(0) + batches.at(1).purchaseQty.value_or(0), 3.0);
        // 999 was typed for the first batch only; the second has it by carrying over.
        QCOMPARE(batches.at(1).mrpInc, std::optional<double>(999));
        // The pending list is emptied by the save, so the next product's view does not start with
        // the kurta's batches.
        QVERIFY(c->batchEntry.variationLines.isEmpty());
    }

    // On a window of its own: the shell below the form would keep the window wider than a phone's.
    void theSmallLayout() {
        installation::setApiBaseUrl(m_standin.base());
        // Guards and locals go in reverse order. This one is declared before the host window, so
        // the registry is reset after the window and its views are gone.
        const auto done = qScopeGuard([] { Registry::instance().reset(); });
        purchase_screens::kochiAdminSession();
        test::HostWindow host;
        // The route table goes in with the window, as the host has no program around it to resolve
        // "/add-purchase".
        QVERIFY(host.open(QStringLiteral("Purchases"), QSize(400, 800), &AppPages::table()));
        QWidget* window = host.host();
        Navigator* nav = host.nav();
        const QJsonObject shirt{
            {"_id", "p-shirt"}, {"name", "Cotton Shirt"}, {"sku", "SKU-1001"}, {"isStockManaged", true}};
        const QJsonObject tea{
            {"_id", "p-tea"}, {"name", "Masala Tea 250g"}, {"sku", "SKU-1002"}, {"isStockManaged", true}};
        // An existing purchase with two lines: 2 shirts at 520 make 1040, 4 teas at 84 make 336.
        // The steps below change the quantity of the second and the cost of the first, so the two
        // parts do not disturb each other.
        const QJsonObject purchase{
            {"_id", "pu-small"},
            {"voucherNo", "PV-9"},
            {"location", "l-kochi"},
            {"supplier", QJsonObject{{"_id", "ac-cochin"}, {"name", "Cochin Textiles"}}},
            {"purchaseDate", "2026-12-01T05:30:00.000Z"},
            {"itemLines", QJsonArray{QJsonObject{{"product", shirt}, {"qty", 2}, {"unit_price_exc_tax", 520}},
                                     QJsonObject{{"product", tea}, {"qty", 4}, {"unit_price_exc_tax", 84}}}}};
        // The arguments are the route's name, a flag and the purchase to open. The slots that
        // start from an empty form pass false and no purchase.
        auto task = nav->pushNamed(QStringLiteral("/add-purchase"), QVariantList{"/add-purchase", true, purchase});
        Q_UNUSED(task);
        QTRY_VERIFY(shownChild<add_purchase::AddPurchaseMobileV2View>(window));
        auto* c = Registry::instance().find<AddPurchaseController>();
        // Tiles count from 0, so this is the second line; once it is shown, both lines have been
        // read from the purchase.
        QTRY_VERIFY(shownChild<QWidget>(window, "purchaseTile_1"));
        save(window, QStringLiteral("small_form"));
        // The tile's plus and minus step the line, each with a pulse; the form draws no dead menu.
        QVERIFY(shownChild<QWidget>(window, "purchaseMobileBar"));
        // 0x22EE is the vertical three-dot character, looked for in every label of the bar, shown
        // or hidden.
        for (const QLabel* l : shownChild<QWidget>(window, "purchaseMobileBar")->findChildren<QLabel*>())
            QVERIFY(!l->text().contains(QChar(0x22EE)));
        int pulses = 0;
        // The recorder holds a reference to the local counter. The guard below is declared after
        // the counter and so clears the recorder before the counter goes.
        Haptics::setRecorder([&pulses] { ++pulses; });
        const auto noPulses = qScopeGuard([] { Haptics::setRecorder({}); });
        QTest::mouseClick(shownChild<QAbstractButton>(shownChild<QWidget>(window, "purchaseTile_1"), "cartTilePlus"),
                          Qt::LeftButton);
        // Stepping writes the number anew with one decimal, 4 to "5.0", where a typed quantity
        // keeps its own form.
        QTRY_COMPARE(c->productDependencies.value("quantity", 1), QStringLiteral("5.0"));
        // The tile is looked up again for the second click in place of keeping a pointer, as a
        // change of the line may replace the widget.
        QTRY_VERIFY(shownChild<QWidget>(window, "purchaseTile_1"));
        QTest::mouseClick(shownChild<QAbstractButton>(shownChild<QWidget>(window, "purchaseTile_1"), "cartTileMinus"),
                          Qt::LeftButton);
        QTRY_COMPARE(c->productDependencies.value("quantity", 1), QStringLiteral("4.0"));
        // One pulse for each step: plus and minus make two.
        QCOMPARE(pulses, 2);

        // The line sheet: Cancel keeps the typing without working it out; Save works it out.
        QWidget* tile = shownChild<QWidget>(window, "purchaseTile_0");
        QTest::mouseClick(tile, Qt::LeftButton, {}, QPoint(20, tile->height() / 2));
        QTRY_VERIFY(shownChild<QLineEdit>(window, "sheet_unitCostBeforeTax"));
        auto* cost = shownChild<QLineEdit>(window, "sheet_unitCostBeforeTax");
        // The field already holds the line's cost. Selecting it first makes the typing replace 520
        // instead of adding to it.
        cost->selectAll();
        QTest::keyClicks(cost, QStringLiteral("500"));
        save(window, QStringLiteral("small_line_sheet"));
        QTest::mouseClick(shownChild<QAbstractButton>(window, "sheetCancel"), Qt::LeftButton);
        QTRY_VERIFY(!nav->isDialogOnTop());
        // The cell says 500 while the total still stands at 2 x 520 = 1040: the typing is kept,
        // the sum is not yet done again.
        QCOMPARE(c->productDependencies.value("unitCostBeforeTax", 0), QStringLiteral("500"));
        QCOMPARE(c->productDependencies.value("lineTotal", 0), QStringLiteral("1040"));
        QTest::mouseClick(tile, Qt::LeftButton, {}, QPoint(20, tile->height() / 2));
        QTRY_VERIFY(shownChild<QAbstractButton>(window, "sheetSave"));
        // Nothing is typed this time. Save works with the 500 left from the cancelled opening, and
        // 2 x 500 gives 1000.
        QTest::mouseClick(shownChild<QAbstractButton>(window, "sheetSave"), Qt::LeftButton);
        QTRY_VERIFY(!nav->isDialogOnTop());
        QCOMPARE(c->productDependencies.value("lineTotal", 0), QStringLiteral("1000"));

        // The payment page keeps its tab between openings.
        QTest::mouseClick(shownChild<QAbstractButton>(window, "saveButton"), Qt::LeftButton);
        QTRY_VERIFY(shownChild<add_purchase::AddPurchasePaymentView>(window));
        // The first opening starts on quick pay. The tabs clicked below are 1 for multi pay and 2
        // for the extra view.
        QTRY_VERIFY(shownChild<QWidget>(window, "quickPayView"));
        save(window, QStringLiteral("small_quick_pay"));
        QTest::mouseClick(shownChild<QAbstractButton>(window, "paymentTab_1"), Qt::LeftButton);
        QTRY_VERIFY(shownChild<QWidget>(window, "multiPayView"));
        QTRY_VERIFY(shownChild<QAbstractButton>(window, "payFrom_Advance Balance"));
        QTest::mouseClick(shownChild<QAbstractButton>(window, "fillBalanceButton"), Qt::LeftButton);
        // Nothing has been paid yet, so the balance filled in is the whole grand total, in the
        // same text form as the controller gives it.
        QCOMPARE(c->multiPayAmountController.text.value(), c->amountText(c->grandTotal()));
        save(window, QStringLiteral("small_multi_pay"));
        QTest::mouseClick(shownChild<QAbstractButton>(window, "backButton"), Qt::LeftButton);
        QTRY_VERIFY(shownChild<add_purchase::AddPurchaseMobileV2View>(window));
        QTest::mouseClick(shownChild<QAbstractButton>(window, "saveButton"), Qt::LeftButton);
        QTRY_VERIFY(shownChild<add_purchase::AddPurchasePaymentView>(window));
        // No tab is clicked after the second opening, so the multi pay view can only come from the
        // tab left behind.
        QTRY_VERIFY(shownChild<QWidget>(window, "multiPayView"));
        QTest::mouseClick(shownChild<QAbstractButton>(window, "paymentTab_2"), Qt::LeftButton);
        QTRY_VERIFY(shownChild<QWidget>(window, "extraView"));
        save(window, QStringLiteral("small_extra"));
    }

    // A phone-sized window: the search page finds the kurta by name, its confirm sheet opens the
    // batch cards, two batches go in through the add sheet (one value from the camera), the system
    // back is refused, and Save puts the line into the purchase. PNGs of each at 400 x 800, the
    // search page also at 1366 x 768.
    void theSearchPageAndTheBatchCards() {
        installation::setApiBaseUrl(m_standin.base());
        const auto done = qScopeGuard([] { Registry::instance().reset(); });
        auto* state = purchase_screens::standinAdminSession(m_standin.base());
        // Without a token the searches below could not be made as a signed-in user. Stopping here
        // shows the cause instead of a later timeout.
        QVERIFY(!state->token.value().isEmpty());
        test::HostWindow host;
        QVERIFY(host.open(QStringLiteral("Purchases"), QSize(400, 800), &AppPages::table()));
        QWidget* window = host.host();
        Navigator* nav = host.nav();
        // The flag is false and no purchase follows, so the form starts with no lines; the later
        // counts start from that.
        auto task = nav->pushNamed(QStringLiteral("/add-purchase"), QVariantList{"/add-purchase", false});
        Q_UNUSED(task);
        QTRY_VERIFY(shownChild<add_purchase::AddPurchaseMobileV2View>(window));
        auto* c = Registry::instance().find<AddPurchaseController>();

        // The page opens on the catalogue's first results, the cursor in its search field.
        QTest::mouseClick(shownChild<QAbstractButton>(window, "purchaseSearchBar"), Qt::LeftButton);
        purchases_kit::AddPurchaseSearchProductView* page = nullptr;
        QTRY_VERIFY((page = shownChild<purchases_kit::AddPurchaseSearchProductView>(window)) != nullptr);
        // Tile and flag together: a tile may be shown while a search is still on its way, and the
        // results could then change under the checks.
        QTRY_VERIFY_WITH_TIMEOUT(shownChild<QWidget>(page, "productTile") && !c->productSearch.isSearching.value(),
                                 10000);
        QTRY_COMPARE(QApplication::focusWidget(), shownChild<QLineEdit>(page, "searchField"));
        // The bar belongs to a purchase with lines. It is checked again once the kurta has been
        // added.
        QVERIFY(!shownChild<QWidget>(page, "searchBottomBar"));  // no line yet
        save(window, QStringLiteral("search_page"));
        // The price head unfolds "PP" and "MRP" for every tile; its arrow turns up.
        {
            // Asks the labels on show for one that starts with "PP" and a line break. Hidden
            // labels are left out, so figures that exist but are folded away do not count.
            auto hasFigures = [page] {
                for (const QLabel* l : page->findChildren<QLabel*>())
                    if (l->isVisible() && l->text().startsWith(QStringLiteral("PP\n"))) return true;
                return false;
            };
            QVERIFY(!hasFigures());
            QAbstractButton* toggle = shownChild<QAbstractButton>(page, "priceToggle");
            // A property that was never set reads as false too, so this holds for an arrow that
            // has not been turned yet.
            QVERIFY(toggle && !shownChild<QLabel>(toggle, "priceArrow")->property("open").toBool());
            QTest::mouseClick(toggle, Qt::LeftButton);
            QTRY_VERIFY(c->productSearch.isSearchTileExpanded.value());
            QTRY_VERIFY(hasFigures());
            // The toggle is searched for again and not taken from the earlier pointer, since
            // unfolding may rebuild the tiles' head.
            QTRY_VERIFY(shownChild<QLabel>(shownChild<QAbstractButton>(page, "priceToggle"), "priceArrow")
                            ->property("open")
                            .toBool());
            save(window, QStringLiteral("search_page_unfolded"));
            // Folded again so the rest of the slot runs on the page as it opened.
            QTest::mouseClick(shownChild<QAbstractButton>(page, "priceToggle"), Qt::LeftButton);
            QTRY_VERIFY(!c->productSearch.isSearchTileExpanded.value());
        }

        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Kurta"));
        // The flag alone would also be false before the typing has started a search. The count of
        // one ties the wait to the result for "Kurta".
        QTRY_VERIFY_WITH_TIMEOUT(!c->productSearch.isSearching.value() && c->productSearch.searchedProducts.size() == 1,
                                 10000);
        QCOMPARE(c->productSearch.searchedProducts.at(0).name, std::optional<QString>("Linen Kurta"));
        QTRY_VERIFY(shownChild<QWidget>(page, "outOfStock"));  // no batches yet
        QTest::mouseClick(shownChild<QAbstractButton>(page, "addProduct"), Qt::LeftButton);
        QTRY_VERIFY(shownChild<QLineEdit>(window, "confirm_quantity"));
        QTRY_COMPARE(QApplication::focusWidget(), shownChild<QLineEdit>(window, "confirm_quantity"));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("3"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_COMPARE(QApplication::focusWidget(), shownChild<QLineEdit>(window, "confirm_unitCostBeforeTax"));
        // The cost is prefilled, so its text is selected and 400 replaces it.
        shownChild<QLineEdit>(window, "confirm_unitCostBeforeTax")->selectAll();
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("400"));
        save(window, QStringLiteral("confirm_sheet"));
        QTest::mouseClick(shownChild<QAbstractButton>(window, "confirmAdd"), Qt::LeftButton);

        // A variable product: the batch cards, a dialog as large as the window.
        purchases_kit::AddVariationLinesView* cards = nullptr;
        QTRY_VERIFY((cards = shownChild<purchases_kit::AddVariationLinesView>(window)) != nullptr);
        // The controller stays in its loading state for as long as the batch dialog is open, and
        // no line is in the purchase yet; both change after Save.
        QVERIFY(c->isLoading.value());  // the confirmation waits for the batches
        save(window, QStringLiteral("batch_lines_empty"));
        // Takes the camera's place: a coroutine that returns "XL" at once. It is set before the
        // first sheet opens and stays for both batches, though only the second one scans.
        c->batchEntry.scanCode = []() -> QCoro::Task<QString> { co_return QStringLiteral("XL"); };
        // Adds one batch through the sheet. size is the text to type or, with scanSize, the text
        // the scan must bring, so a scanned call has to pass the "XL" given above. A failed check
        // returns from this lambda only, not from the slot.
        auto addBatch = [&](const QString& size, bool scanSize, const QString& colour, const QString& qty) {
            QTest::mouseClick(shownChild<QAbstractButton>(cards, "addBatchFab"), Qt::LeftButton);
            QTRY_VERIFY(shownChild<QLineEdit>(window, "sheetValue1"));
            QTRY_COMPARE(QApplication::focusWidget(), shownChild<QLineEdit>(window, "sheetValue1"));
            if (scanSize) {
                // Text is put in first so the scan has something to replace: a scan that added to
                // it would leave "typedXL".
                QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("typed"));
                QTest::mouseClick(shownChild<QAbstractButton>(window, "sheetScan1"), Qt::LeftButton);
                QTRY_COMPARE(shownChild<QLineEdit>(window, "sheetValue1")->text(), size);
                // The click on the scan button can move the focus, and the Enter below has to be
                // pressed in the value.
                shownChild<QLineEdit>(window, "sheetValue1")->setFocus();
            } else {
                QTest::keyClicks(QApplication::focusWidget(), size);
            }
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QTRY_COMPARE(QApplication::focusWidget(), shownChild<QLineEdit>(window, "sheetValue2"));
            QTest::keyClicks(QApplication::focusWidget(), colour);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QTRY_COMPARE(QApplication::focusWidget(), shownChild<QLineEdit>(window, "sheetQuantity"));
            // The first batch starts from the confirmed quantity; the next ones from none.
            QCOMPARE(shownChild<QLineEdit>(window, "sheetQuantity")->text(),
                     size == QLatin1String("M") ? QStringLiteral("3") : QString());
            // For the first batch the field holds the confirmed 3, which 2 must replace and not
            // follow as "32".
            shownChild<QLineEdit>(window, "sheetQuantity")->selectAll();
            QTest::keyClicks(QApplication::focusWidget(), qty);
            // Saved for the first batch only, as the second would use the same name again.
            if (size == QLatin1String("M")) save(window, QStringLiteral("batch_add_sheet"));
            QTest::mouseClick(shownChild<QAbstractButton>(window, "sheetAdd"), Qt::LeftButton);
        };
        addBatch(QStringLiteral("M"), false, QStringLiteral("Blue"), QStringLiteral("2"));
        // The card is waited for before the next sheet, so the second click on the add button does
        // not come while the first sheet is still closing.
        QTRY_VERIFY(shownChild<QWidget>(cards, "batchCard_0"));
        addBatch(QStringLiteral("XL"), true, QStringLiteral("Blue"), QStringLiteral("1"));
        QTRY_VERIFY(shownChild<QWidget>(cards, "batchCard_1"));
        // A new batch has no SKU of its own yet, and the card says so with "N/A".
        QCOMPARE(shownChild<QLabel>(shownChild<QWidget>(cards, "batchCard_1"), "cardSku")->text(),
                 QStringLiteral("SKU:  N/A"));
        // The stock on the card is the quantity typed for this batch, 1, not the 3 of the whole
        // line.
        QCOMPARE(shownChild<QLabel>(shownChild<QWidget>(cards, "batchCard_1"), "cardStock")->text(),
                 QStringLiteral("1"));
        QVERIFY(shownChild<QWidget>(shownChild<QWidget>(cards, "batchCard_1"), "slot2"));
        // The system back leaves the batch entry open.
        nav->goBack();
        // Lets a close that was only queued take place before the check. A wait would not help, as
        // the thing looked for is that nothing happens.
        QCoreApplication::processEvents();
        QVERIFY(shownChild<purchases_kit::AddVariationLinesView>(window));
        save(window, QStringLiteral("batch_lines"));

        QTest::mouseClick(shownChild<QAbstractButton>(cards, "saveBatches"), Qt::LeftButton);
        QTRY_VERIFY(!shownChild<purchases_kit::AddVariationLinesView>(window));
        // The line enters the purchase only now, after the batches are saved, and the loading
        // state ends with it.
        QTRY_COMPARE(c->productLines.size(), 1);
        QVERIFY(!c->isLoading.value());
        const QList<ProductVariationModel> batches =
            c->productLines.at(0).variations.value_or(QList<ProductVariationModel>{});
        QCOMPARE(batches.size(), 2);
        QCOMPARE(batches.at(1).variation1->value, std::optional<QString>("XL"));
        QCOMPARE(batches.at(0).purchaseQty, std::optional<double>(2));
        // 2 of size M and 1 of size XL make the line's 3.
        QCOMPARE(c->productDependencies.value("quantity", 0), QStringLiteral("3"));
        // The cost comes from the confirm sheet, not from the batches.
        QCOMPARE(c->productDependencies.value("unitCostBeforeTax", 0), QStringLiteral("400"));
        // Back on the page: the kurta is in the purchase, its "Add" reopens its batches; the bar
        // shows the quantity.
        QTRY_VERIFY(shownChild<QAbstractButton>(page, "searchBottomBar"));
        // The bar writes the number with one decimal, while the line's own cell reads "3".
        QVERIFY(shownChild<QLabel>(page, "searchBottomQuantity")->text() == QStringLiteral("3.0 Qty"));
        // The quantity at the bar's left, the total at its right.
        QVERIFY(shownChild<QLabel>(page, "searchBottomTotal")->text().endsWith(c->amountText(c->grandTotal())));
        QVERIFY(shownChild<QLabel>(page, "searchBottomQuantity")->geometry().right() <
                shownChild<QLabel>(page, "searchBottomTotal")->geometry().left());
        QTRY_VERIFY(shownChild<QAbstractButton>(page, "addProduct"));
        save(window, QStringLiteral("search_page_with_line"));

        // Choosing "All" searches every category ("category=all") and clears the text.
        const qsizetype asked = c->productSearch.searchedProducts.size();
        // One result before the category is chosen is what gives the wait for more than one its
        // meaning: it can then only be met by a new search.
        QVERIFY(asked == 1);
        auto* category = page->findChild<CustomDropDownList*>(QStringLiteral("categoryDropDown"));
        QVERIFY(category);
        // activated stands for a choice made by the user, and changing the index from code does
        // not send it, so it is sent by hand. Entry 0 is "All".
        Q_EMIT category->comboBox()->activated(0);
        // Text and category are compared without waiting: both must be set by the time the signal
        // returns, and only the results come later.
        QCOMPARE(c->productSearch.searchController.text.value(), QString());
        QCOMPARE(c->productSearch.searchCategoryId.value(), QStringLiteral("all"));
        QTRY_VERIFY_WITH_TIMEOUT(!c->productSearch.isSearching.value() && c->productSearch.searchedProducts.size() > 1,
                                 10000);
        // Typing again searches by the text alone.
        shownChild<QLineEdit>(page, "searchField")->setFocus();
        // The keys go to the field by name here, as the category box was used in between.
        QTest::keyClicks(shownChild<QLineEdit>(page, "searchField"), QStringLiteral("Kurta"));
        QTRY_VERIFY_WITH_TIMEOUT(!c->productSearch.isSearching.value() && c->productSearch.searchedProducts.size() == 1,
                                 10000);

        // The page at a wide size, then leaving it: no text, every category, the search again.
        resizeTo(window, QSize(1366, 768));
        // The same page pointer is used after the resize, so the page must live on when the window
        // grows wide.
        QTRY_VERIFY(shownChild<QWidget>(page, "productTile"));
        save(window, QStringLiteral("search_page"));
        // The bar is the way out of the page. Leaving also resets the search, which is why the
        // text and the results are polled after the page is gone.
        QTest::mouseClick(shownChild<QAbstractButton>(page, "searchBottomBar"), Qt::LeftButton);
        QTRY_VERIFY(!shownChild<purchases_kit::AddPurchaseSearchProductView>(window));
        QTRY_COMPARE(c->productSearch.searchController.text.value(), QString());
        QTRY_VERIFY_WITH_TIMEOUT(!c->productSearch.isSearching.value() && c->productSearch.searchedProducts.size() > 1,
                                 10000);
    }

    // The batch views' keys and slots, without a server: a line whose only type is in its second slot
    // shows that slot; Escape cancels the wide view, Alt+Enter saves it; the small view ignores Escape.
    void batchViewsKeysAndSlots() {
        // Declared before both views, which are given its address, so it is destroyed after them.
        PurchaseBatchEntry e;
        ProductModel p = ProductModel::fromJson(QJsonObject{
            {"_id", "p-k"},
            {"name", "Kurta"},
            {"isVariable", true},
            {"variations", QJsonArray{QJsonObject{{"_id", "v-size"}, {"name", "Size"}, {"isFixed", false}},
                                      QJsonObject{{"_id", "v-colour"}, {"name", "Colour"}, {"isFixed", false}}}}});
        ProductVariationModel line;
        product_variation_model::Variation colour;
        // Only variation2 is set, with the second type of the product. The first slot stays unset
        // on this line.
        colour.id = p.variations->at(1);
        colour.value = QStringLiteral("Red");
        line.variation2 = colour;
        // Each line has its own set of fields in variationDependencies at the same index, so the
        // two lists are filled together. The card reads its stock "4" from here.
        auto fields = std::make_shared<BatchFields>();
        fields->quantityController.setText("4");
        e.variationDependencies << fields;
        e.variationLines.append(line);
        // Collects each answer of the views. The callback closes nothing, so a view stays open
        // after answering and can be sent another key.
        QList<QVariantList> closed;
        auto close = [&closed](const QVariantList& answer) { closed << answer; };
        {
            // The block ends the small view before the wide one opens, so the two are not on
            // screen together and do not compete for the focus.
            purchases_kit::AddVariationLinesView small(&e, p, close);
            small.resize(400, 800);
            small.show();
            QVERIFY(QTest::qWaitForWindowExposed(&small));
            QVERIFY(small.findChild<QWidget*>("slot2"));
            QVERIFY(!small.findChild<QWidget*>("slot1"));
            QCOMPARE(small.findChild<QLabel*>("cardSku")->text(), QStringLiteral("SKU:  N/A"));
            QCOMPARE(small.findChild<QLabel*>("cardStock")->text(), QStringLiteral("4"));
            QTest::keyClick(&small, Qt::Key_Escape);
            // Checked straight after the key, since the wide view below answers its keys at once
            // as well.
            QVERIFY(closed.isEmpty());
        }
        // Fills the entry row of the wide view before it is built. Its text is not a batch until
        // it is added, so it must not turn up in the saved answer.
        e.variationStaticLine->values[0].setText("M");
        e.variationStaticLine->values[1].setText("Blue");
        purchases_kit::SelectVariationPurchaseView wide(&e, p, close);
        wide.resize(1366, 768);
        wide.show();
        QVERIFY(QTest::qWaitForWindowExposed(&wide));
        QTRY_COMPARE(QApplication::focusWidget(), wide.findChild<QLineEdit*>("batchValue1"));
        QVERIFY(wide.findChild<QAbstractButton*>("batchScan1") && wide.findChild<QAbstractButton*>("batchScan2"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return, Qt::AltModifier);
        QCOMPARE(closed.size(), 1);
        // The first item of an answer tells whether the entry was cancelled: false for a save,
        // true for Escape. With a save the second item holds the batches.
        QCOMPARE(closed.at(0).at(0).toBool(), false);
        // One batch, the line from above; the "M" and "Blue" waiting in the entry row are not
        // counted in.
        QCOMPARE(closed.at(0).at(1).value<QList<ProductVariationModel>>().size(), 1);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QCOMPARE(closed.size(), 2);
        QCOMPARE(closed.at(1).at(0).toBool(), true);
    }

    // The wide batch table as the user meets it: the centred title and its back arrow, the header
    // with its icon, a line's labelled slots (only the slots it has), the entry row last with a
    // typed value, a drop-down of a fixed type's values and no input for a type that says neither,
    // the number fields' hints and filter, the orange remove and green add buttons.
    void batchTableShowsEveryElement() {
        // The three types cover the three kinds of slot: "Size" is not fixed and is typed,
        // "Colour" is fixed and brings its values, "Engraving" has no isFixed key at all.
        PurchaseBatchEntry e;
        ProductModel p = ProductModel::fromJson(
            QJsonObject{{"_id", "p-k"},
                        {"name", "Kurta"},
                        {"isVariable", true},
                        {"variations", QJsonArray{QJsonObject{{"_id", "v-size"}, {"name", "Size"}, {"isFixed", false}},
                                                  QJsonObject{{"_id", "v-colour"},
                                                              {"name", "Colour"},
                                                              {"isFixed", true},
                                                              {"itemLines", QJsonArray{"Blue", "Red"}}},
                                                  QJsonObject{{"_id", "v-mark"}, {"name", "Engraving"}}}}});
        ProductVariationModel line;
        product_variation_model::Variation colour;
        colour.id = p.variations->at(1);
        colour.value = QStringLiteral("Red");
        line.variation2 = colour;
        auto fields = std::make_shared<BatchFields>();
        // The values count from 0 and the widgets' names from 1, so values[1] is what
        // "batch0_value2" shows.
        fields->values[1].setText("Red");
        fields->quantityController.setText("4");
        e.variationDependencies << fields;
        e.variationLines.append(line);
        QList<QVariantList> closed;
        purchases_kit::SelectVariationPurchaseView wide(&e, p,
                                                        [&closed](const QVariantList& answer) { closed << answer; });
        wide.resize(1366, 768);
        wide.show();
        QVERIFY(QTest::qWaitForWindowExposed(&wide));
        auto* title = wide.findChild<QLabel*>("batchViewTitle");
        QVERIFY(title && title->isVisible());
        QCOMPARE(title->text(), QStringLiteral("Batch Wise Entry"));
        // Polled because the layout settles after the window is exposed. In a window 1366 wide the
        // middle is 683, and a title centred between 681 and 685 passes.
        QTRY_VERIFY(qAbs(title->mapTo(&wide, title->rect().center()).x() - wide.width() / 2) <= 2);
        QVERIFY(wide.findChild<QLabel*>("batchHeaderIcon") &&
                !wide.findChild<QLabel*>("batchHeaderIcon")->pixmap().isNull());
        QStringList heads;
        // Collects the visible labels that carry one of the five captions. A missing one or a
        // second one of the same text changes the count.
        for (QLabel* l : wide.findChildren<QLabel*>())
            if (l->isVisible() && QStringList{"S/n", "Variations", "Quantity", "MRP", "Sale Price"}.contains(l->text()))
                heads << l->text();
        QCOMPARE(heads.size(), 5);

        // The line: only its second slot, labelled "2: Colour", with the drop-down showing its value.
        QVERIFY(!wide.findChild<QWidget*>("batch0_slot1"));
        // The number in the label is the slot's own, so a line that has only its second slot still
        // starts with "2".
        QCOMPARE(wide.findChild<QLabel*>("batch0_slot2Label")->text(), QStringLiteral("2: Colour"));
        auto* lineColour = wide.findChild<CustomDropDownList*>("batch0_value2");
        QVERIFY(lineColour);
        QCOMPARE(lineColour->value(), QStringLiteral("Red"));
        QCOMPARE(wide.findChild<QLineEdit*>("batch0_quantity")->placeholderText(), QStringLiteral("Enter quantity"));
        // A tap on a field of the table selects its whole text.
        auto* lineQuantity = wide.findChild<QLineEdit*>("batch0_quantity");
        QTest::mouseClick(lineQuantity, Qt::LeftButton, {}, lineQuantity->rect().center());
        // Selected text and not just focus: the next key typed would replace the 4.
        QTRY_COMPARE(lineQuantity->selectedText(), QStringLiteral("4"));

        // The entry row: typed, fixed, neither.
        QCOMPARE(wide.findChild<QLabel*>("batchSlot1Label")->text(), QStringLiteral("1: Size"));
        QCOMPARE(wide.findChild<QLabel*>("batchSlot2Label")->text(), QStringLiteral("2: Colour"));
        QCOMPARE(wide.findChild<QLabel*>("batchSlot3Label")->text(), QStringLiteral("3: Engraving"));
        QCOMPARE(wide.findChild<QLineEdit*>("batchValue1")->placeholderText(), QStringLiteral("Enter value"));
        auto* choice = wide.findChild<CustomDropDownList*>("batchChoice2");
        QVERIFY(choice);
        QCOMPARE(choice->comboBox()->placeholderText(), QStringLiteral("Slect a value"));
        // Just the type's two values, with no empty entry; the placeholder stands for nothing
        // chosen.
        QCOMPARE(choice->comboBox()->count(), 2);
        // The third slot has its label but neither a field nor a drop-down.
        QVERIFY(!wide.findChild<QWidget*>("batchValue3") && !wide.findChild<QWidget*>("batchChoice3"));
        choice->comboBox()->setCurrentIndex(1);
        // The index is set first and the signal sent after it, as setting it from code does not
        // send activated. Entry 1 is "Red".
        Q_EMIT choice->comboBox()->activated(1);
        QTRY_COMPARE(e.variationStaticLine->values[1].text.value(), QStringLiteral("Red"));
        const QList<std::pair<const char*, const char*>> hints{
            {"batchQuantity", "Enter quantity"}, {"batchMrp", "MRP"}, {"batchSalePrice", "Sale Price"}};
        for (const auto& [name, hint] : hints)
            QCOMPARE(wide.findChild<QLineEdit*>(name)->placeholderText(), QString::fromLatin1(hint));
        // A letter or a second point is dropped.
        auto* quantity = wide.findChild<QLineEdit*>("batchQuantity");
        quantity->setFocus();
        // Traced: 1 and 2 stay, "a" is dropped, the first point stays, 5 stays, the second point
        // is dropped, 3 stays, which gives "12.53".
        QTest::keyClicks(quantity, QStringLiteral("12a.5.3"));
        QCOMPARE(quantity->text(), QStringLiteral("12.53"));
        // The entry row's own controller has the filtered text too, so what is added as a batch is
        // what the field shows.
        QCOMPARE(e.variationStaticLine->quantityController.text.value(), QStringLiteral("12.53"));
        // The buttons: orange remove on the line, green add on the entry row, which the sale price hands over to.
        auto* remove = wide.findChild<RoundedIconButton*>("removeBatch_0");
        auto* add = wide.findChild<IconButtonV2*>("addBatchLine");
        QVERIFY(remove && add);
        QCOMPARE(remove->iconKind(), IconKind::remove);
        QCOMPARE(add->options().icon, IconKind::add);
        QCOMPARE(add->options().bgColor, QColor(0x2E, 0x9D, 0x4D));
        auto* salePrice = wide.findChild<QLineEdit*>("batchSalePrice");
        salePrice->setFocus();
        QTest::keyClick(salePrice, Qt::Key_Return);
        // QCOMPARE needs both sides of one type, hence the cast of the button to QWidget.
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(add));
        save(&wide, QStringLiteral("batch_table"));
        // The size is waited for before the second picture, which shows the table in a narrower
        // window.
        wide.resize(800, 600);
        QTRY_COMPARE(wide.size(), QSize(800, 600));
        save(&wide, QStringLiteral("batch_table"));

        // Removing the line; then the back arrow cancels.
        QTest::mouseClick(remove, Qt::LeftButton);
        QTRY_COMPARE(e.variationLines.size(), 0);
        // The button may be gone or only hidden while its deletion is pending; either will do.
        QTRY_VERIFY(!wide.findChild<QWidget*>("removeBatch_0") ||
                    !wide.findChild<QWidget*>("removeBatch_0")->isVisible());
        QTest::mouseClick(wide.findChild<QAbstractButton*>("batchBackButton"), Qt::LeftButton);
        // First answer of the slot: adding a choice, resizing and removing a line have sent none.
        QCOMPARE(closed.size(), 1);
        QCOMPARE(closed.at(0).at(0).toBool(), true);
    }

    // A 1,000-row file imported against the stand-in: one product search per row, and the window
    // keeps answering throughout (its longest pause between two ticks of a 1 ms timer).
    void aThousandRowImportKeepsTheWindowAnswering() {
        installation::setApiBaseUrl(m_standin.base());
        // One guard for both pieces of global state, the file picker and the registry, so a failed
        // check in the middle leaves neither behind for the next slot.
        const auto done = qScopeGuard([] {
            setSpreadsheetPicker(nullptr);
            Registry::instance().reset();
        });
        auto* state = purchase_screens::standinAdminSession(m_standin.base());
        QVERIFY(!state->token.value().isEmpty());
        TempEnv files;
        const QString csv = files.filePath("thousand.csv");
        QFile out(csv);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write("SKU,Qty,Unit Cost Exc,MRP\r\n");
        // Even rows are the shirt, odd rows the tea. Row 999 is odd, so the last line must cost
        // 80, which is checked after the import.
        for (int i = 0; i < 1000; ++i) out.write(i % 2 ? "SKU-1002,4,80,130\r\n" : "SKU-1001,2,500,899\r\n");
        // Closing writes out what is still buffered; the import reads the file by its path and
        // would otherwise miss the last rows.
        out.close();
        setSpreadsheetPicker([csv] { return csv; });
        test::HostWindow host;
        QVERIFY(host.open(QStringLiteral("Purchases"), QSize(1366, 768), &AppPages::table()));
        QWidget* window = host.host();
        // Holds the smallest of the rounds' worst pauses, so it starts at the largest value there
        // is. Rounds of 40, 31 and 35 ms give 31: one disturbed round does not decide the figure.
        qint64 longest = std::numeric_limits<qint64>::max();
        for (int round = 0; round < benchRounds(3); ++round) {
            auto task = host.nav()->pushNamed(QStringLiteral("/add-purchase"), QVariantList{"/add-purchase", false});
            Q_UNUSED(task);
            QTRY_VERIFY(shownChild<add_purchase::AddPurchaseLargescreenView>(window));
            QPointer<AddPurchaseController> c = Registry::instance().find<AddPurchaseController>();
            // The form searches the catalogue when it opens. That has to be over before the clock
            // starts, or its work would count as part of the import.
            QTRY_VERIFY(!c->productSearch.isSearching.value());
            QElapsedTimer clock;
            qint64 last = 0, worst = 0;
            QTimer tick;
            tick.setInterval(1);
            // The timer fires only when the event loop gets its turn, so a gap between two ticks
            // shows how long the window was busy. Ticks at 10, 11 and 41 ms make a worst gap of
            // 30. Times are in nanoseconds.
            QObject::connect(&tick, &QTimer::timeout, &tick, [&] {
                const qint64 now = clock.nsecsElapsed();
                worst = std::max(worst, now - last);
                last = now;
            });
            // Started before the timer, so the first tick measures from 0, which is what last
            // holds.
            clock.start();
            tick.start();
            QTest::mouseClick(shownChild<QAbstractButton>(window, "importPurchaseLines"), Qt::LeftButton);
            // The exact count depends on a fresh form in each round. The long limit leaves room
            // for one search per row.
            QTRY_VERIFY_WITH_TIMEOUT(c->productLines.size() == 1000 && !c->isLoading.value(), 120000);
            // Stopped before the checks, so their time is not measured.
            tick.stop();
            QCOMPARE(c->productDependencies.value("unitCostBeforeTax", 999), QStringLiteral("80"));
            longest = std::min(longest, worst);
            // The form is closed and waited for, so the next round opens a new one with no lines;
            // lines left over would make the count pass 1,000.
            c->closeForm();
            QTRY_VERIFY(!shownChild<add_purchase::AddPurchaseLargescreenView>(window));
        }
        // Nanoseconds divided by a million: 31,000,000 becomes 31 ms, set against 50.
        KEMORA_BENCH_ROW("purchase form: longest pause of a 1,000-row import", double(longest) / 1e6, 50.0, "ms");
    }

    // A line added to a long table places its own row and moves the entry row below it: the rows
    // above are neither moved, resized nor painted again, while the totals bar shows the new line.
    void aLineAddedLeavesTheRowsAboveAlone() {
        installation::setApiBaseUrl(m_standin.base());
        const auto done = qScopeGuard([] { Registry::instance().reset(); });
        auto* state = purchase_screens::standinAdminSession(m_standin.base());
        QVERIFY(!state->token.value().isEmpty());
        test::HostWindow host;
        QVERIFY(host.open(QStringLiteral("Purchases"), QSize(1366, 768), &AppPages::table()));
        QWidget* window = host.host();
        auto task = host.nav()->pushNamed(QStringLiteral("/add-purchase"), QVariantList{"/add-purchase", false});
        Q_UNUSED(task);
        add_purchase::AddPurchaseLargescreenView* screen = nullptr;
        QTRY_VERIFY((screen = shownChild<add_purchase::AddPurchaseLargescreenView>(window)) != nullptr);
        QPointer<AddPurchaseController> c = Registry::instance().find<AddPurchaseController>();
        ProductModel p;
        p.id = "p-tea";
        p.name = "Masala Tea 250g";
        p.sku = "SKU-1002";
        const int before = 30;
        // The lines go in through the controller, with no typing and no search, as only the
        // table's reaction is of interest here. The product is the same each time, and each call
        // makes a line of its own.
        for (int i = 0; i < before; ++i) c->addProductHandlerForEdit(p, {}, 130, 120, 84, 1, 0);
        QTRY_VERIFY(shownChild<QWidget>(window, QStringLiteral("purchaseLine_%1").arg(before - 1)));
        auto* bar = shownChild<purchases_kit::PurchaseBottomTotalArea>(window);
        QVERIFY(bar);
        // The table as it stands once painted: the totals bar shows the thirty lines.
        QTRY_VERIFY(bar->grandTotalText().contains(c->amountText(c->grandTotal())));
        // Paint still due from the thirty lines would otherwise be counted as caused by the line
        // added below.
        QVERIFY(test::SettledPaint(window).wait(10000));

        // Counts events as a filter on the whole application, so it sees those of the rows and of
        // the cells inside them. It returns false throughout and so holds nothing back: the window
        // behaves as it would without it.
        struct Watch : QObject {
            QSet<QObject*> rows;  // the rows above and everything in them
            int moved = 0, resized = 0, painted = 0, barPainted = 0;
            QObject* bar = nullptr;
            bool eventFilter(QObject* o, QEvent* e) override {
                // The bar is looked at before the test for the rows, as it is not one of them and
                // would be left out by that return.
                if (o == bar && e->type() == QEvent::Paint) ++barPainted;
                if (!rows.contains(o)) return false;
                // The comparison is a bool, which adds 1 for a matching event and 0 for others.
                moved += e->type() == QEvent::Move;
                resized += e->type() == QEvent::Resize;
                painted += e->type() == QEvent::Paint;
                return false;
            }
        } watch;
        watch.bar = bar;
        QList<QRect> places;
        for (int i = 0; i < before; ++i) {
            QWidget* row = shownChild<QWidget>(window, QStringLiteral("purchaseLine_%1").arg(i));
            QVERIFY(row);
            places << row->geometry();
            watch.rows.insert(row);
            // A repaint of a cell arrives at the cell and not at its row, so the children are
            // watched too.
            for (QObject* o : row->findChildren<QObject*>()) watch.rows.insert(o);
        }
        // Some of the rows above are on show: a repaint of the view would reach them.
        QVERIFY(shownChild<QWidget>(window, "purchaseLine_0")->visibleRegion().isEmpty() == false);
        // Installed after the set is filled and the window is at rest, so counting starts with the
        // added line.
        qApp->installEventFilter(&watch);
        // Declared after the watch, so the filter is taken off before the watch is destroyed, on a
        // failed check as well.
        const auto unwatch = qScopeGuard([&watch] { qApp->removeEventFilter(&watch); });
        test::SettledPaint settled(window);
        c->addProductHandlerForEdit(p, {}, 130, 120, 84, 2, 0);
        QVERIFY(settled.wait(10000));
        // Zero repaints above would prove nothing if the window had not painted at all. The bar's
        // repaint shows that it did.
        QVERIFY(watch.barPainted > 0);
        // The table has two rows more than the purchase has lines: 31 lines make 33 rows.
        QCOMPARE(screen->rowCount(), before + 3);
        QWidget* added = shownChild<QWidget>(window, QStringLiteral("purchaseLine_%1").arg(before));
        QWidget* last = shownChild<QWidget>(window, QStringLiteral("purchaseLine_%1").arg(before - 1));
        QWidget* entry = shownChild<QWidget>(window, "entryRow");
        QVERIFY(added && last && entry);
        // QRect's bottom is the last pixel inside, so 1 leads to the first below it and 2 is the
        // gap between rows. A row at y 100 with height 40 has its bottom at 139, and the next one
        // starts at 142.
        QCOMPARE(added->y(), last->geometry().bottom() + 1 + 2);
        QCOMPARE(added->size(), last->size());
        QCOMPARE(entry->y(), added->geometry().bottom() + 1 + 2);
        for (int i = 0; i < before; ++i)
            QCOMPARE(shownChild<QWidget>(window, QStringLiteral("purchaseLine_%1").arg(i))->geometry(), places.at(i));
        // Equal places before and after do not rule out a row that was moved and put back. The
        // counters do.
        QCOMPARE(watch.moved, 0);
        QCOMPARE(watch.resized, 0);
        QCOMPARE(watch.painted, 0);
        QVERIFY(bar->grandTotalText().contains(c->amountText(c->grandTotal())));
        c->closeForm();
        QTRY_VERIFY(!shownChild<add_purchase::AddPurchaseLargescreenView>(window));
    }

    // Adding a line costs the same however many there are: the table adds the new row only.
    void theThreeHundredthLineCostsAsTheTenth() {
        purchase_screens::SignedInProgram program(m_standin.base());
        if (QTest::currentTestFailed()) return;
        MyApp& app = program.app;
        QWidget* window = app.window();
        auto task = app.navigator()->pushNamed(QStringLiteral("/add-purchase"));
        Q_UNUSED(task);
        add_purchase::AddPurchaseLargescreenView* screen = nullptr;
        QTRY_VERIFY((screen = shownChild<add_purchase::AddPurchaseLargescreenView>(window)) != nullptr);
        auto* c = Registry::instance().find<AddPurchaseController>();
        ProductModel p;
        p.id = "p-tea";
        p.name = "Masala Tea 250g";
        p.sku = "SKU-1002";
        p.isStockManaged = true;
        // Times one add together with the events it leaves behind, so layout and painting that are
        // only queued by the call are part of the figure. The result is in nanoseconds.
        auto addOne = [&] {
            QElapsedTimer t;
            t.start();
            c->addProductHandlerForEdit(p, {}, 130, 120, 84, 1, 0);
            QCoreApplication::processEvents();
            return t.nsecsElapsed();
        };
        // The median of five adds around the 10th and around the 300th line.
        auto medianOf = [&](int upTo) {
            while (c->productLines.size() < upTo - 3) addOne();
            // The lines have been filled up to three short of upTo, so the five timed adds lie
            // around it: 7 lines before, then the 8th to the 12th for 10, and the 298th to the
            // 302nd for 300.
            QList<qint64> runs;
            for (int i = 0; i < 5; ++i) runs << addOne();
            std::sort(runs.begin(), runs.end());
            // The middle one of five sorted runs; up to two runs slowed by something else leave it
            // as it is.
            return runs.at(2);
        };
        // The order matters: lines are only ever added, so the small table has to be measured
        // before the large one.
        const qint64 tenth = medianOf(10);
        const qint64 threeHundredth = medianOf(300);
        // After the second measurement there are 302 lines and so 304 rows. A table that did not
        // follow the adds would make the timing meaningless.
        QCOMPARE(screen->rowCount(), int(c->productLines.size()) + 2);
        // The ratio carries no unit of time: 1.0 means the same cost at both lengths, and 2.0 is
        // the figure it is set against.
        KEMORA_BENCH_ROW("purchase form: adding the 300th line against the 10th",
                         double(threeHundredth) / double(tenth), 2.0, "x");
    }
};

// The class is declared in a .cpp file with Q_OBJECT, so the generated moc code is included at the
// end, where the class is already known.
KEMORA_TEST_MAIN(TestAddPurchaseScreen)
}  // namespace tst_add_purchase_screen
#include "tst_add_purchase_screen.moc"
