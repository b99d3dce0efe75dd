// The landed cost voucher form in the program's window on the stand-in: the list's "New Voucher"
// opens it; a purchase is chosen and added, its items listed, a charge typed and spread by quantity,
// and Save keeps the voucher, which the reloaded list shows. Its row's edit button opens it again
// with what was kept, and the edit is saved. A saved voucher's row opens its own page, which shows
// what was kept. Below 768 the form is the desktop notice. PNGs at 1366 x 768 and 400 x 800.
#include "tests/app/modules/purchases/kit/purchase_screen_support.h"
#include "tests/app/modules/purchases/kit/wide_program.h"
#include "tests/support/auth_fixture.h"
#include "tests/support/sign_in_window.h"

#include "app/modules/documents/kit/widgets/line_data_widget.h"
#include "app/modules/purchases/add_landed_cost_voucher/controllers/add_landed_cost_voucher_controller.h"
#include "app/modules/purchases/add_landed_cost_voucher/views/add_landed_cost_voucher_view.h"
#include "app/modules/purchases/landed_cost_vouchers/controllers/landed_cost_vouchers_controller.h"
#include "app/platform/installation_settings.h"
#include "app/platform/registry.h"
#include "app/routes/my_app.h"
#include "app/widgets/data_grid/data_grid.h"
#include "app/widgets/data_grid/grid_model.h"
#include "app/widgets/data_grid/list_grid.h"
#include "app/widgets/drop_downs.h"
#include "app/widgets/search_picker/picker_core.h"
#include "tests/support/coro.h"
#include "tests/support/grid_texts.h"
#include "tests/support/settled_grab.h"
#include "tests/support/standin_process.h"
#include "tests/support/test_main.h"
#include "tests/support/toast_recorder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>

namespace tst_add_landed_cost_voucher_screen {

using namespace kemora;
using namespace kemora::test;
using kemora::add_landed_cost_voucher::AddLandedCostVoucherLargeView;

using purchase_screens::shownChild;

class TestAddLandedCostVoucherScreen : public QObject {
    Q_OBJECT

    test::StandinProcess m_standin;

    // The fixed prefix keeps this screen's pictures together: "list" is passed on with
    // "landed_cost_form_" as its prefix.
    static void savePng(QWidget* w, const QString& name) {
        purchase_screens::saveScreen(w, QStringLiteral("landed_cost_form_"), name);
    }
    static void resizeTo(QWidget* window, QSize size) { test::resizeWindow(window, size); }
    static void pick(PickerCore* picker, const QString& text) { purchase_screens::pickFirstOption(picker, text); }
    // The text of a shown field, or nothing while there is none.
    static QString fieldText(QWidget* window, const QString& name) {
        // A missing field reads as an empty string, so a QTRY_COMPARE on it simply tries again
        // while the row is being built, where a direct text() call would dereference null.
        QLineEdit* e = shownChild<QLineEdit>(window, name);
        return e ? e->text() : QString();
    }
    // The vouchers' list page pushed in the program, and its controller once the page has made one.
    static LandedCostVouchersController* openVoucherList(MyApp& app) {
        auto opened = app.navigator()->pushNamed(QStringLiteral("/landed-cost-vouchers"));
        Q_UNUSED(opened);
        LandedCostVouchersController* list = nullptr;
        // The controller appears only once the page is built, so the lookup is polled and the
        // lambda stores what it finds. If the wait ends without one the result is null, which both
        // tests check with QVERIFY; that macro returns without a value, so it has no place in a
        // function that returns a pointer.
        test::waitUntil([&list] {
            return (list = Registry::instance().findIfRegistered<LandedCostVouchersController>()) != nullptr;
        });
        return list;
    }
    static DataGrid* shownGrid(QWidget* window) { return shownListGrid(window, QStringLiteral("landedCostGrid")); }

private Q_SLOTS:
    // Qt Test runs this once before the first test; if the check fails, the tests are skipped
    // rather than run without a server.
    void initTestCase() { QVERIFY(m_standin.start()); }
    void cleanupTestCase() { m_standin.stop(); }

    void newVoucherSavedThenEdited() {
        purchase_screens::SignedInProgram program(m_standin.base(), true);
        // A check that fails while the program is being set up only leaves the function it stands
        // in, so the test has to ask for itself and stop before it uses a window that may not be
        // signed in.
        if (QTest::currentTestFailed()) return;
        MyApp& app = program.app;
        ToastRecorder& toasts = *program.toasts;
        QWidget* window = app.window();

        LandedCostVouchersController* list = openVoucherList(app);
        QVERIFY(list);
        // The size of the list alone could match while a load is still running, so every wait on
        // the list also asks for both flags to be down.
        auto idle = [list] { return !list->isLoading() && !list->isWaiting(); };
        QTRY_VERIFY_WITH_TIMEOUT(list->vouchers.size() == 3 && idle(), 10000);
        // At 1366 the ten columns fit: the texts whole in every row (Date, Narration, Added By above all).
        {
            DataGrid* grid = nullptr;
            // The assignment sits inside the condition, so each retry looks the grid up again. The
            // row count is checked apart from the controller's list because the grid may take the
            // rows later than the controller does.
            QTRY_VERIFY((grid = shownChild<DataGrid>(window)) != nullptr && grid->shown()->rowCount() == 3);
            // Widths are measured with the grid's own cell font; the metrics of another font would
            // give a different answer for the same text.
            const QFontMetrics fm(grid->style().cellFont);
            for (const char* key : {"date", "voucherNo", "amountDistributionMethod", "narration", "addedBy"}) {
                const int column = columnIndex(grid->shown()->columns(), QString::fromLatin1(key));
                for (int r = 0; r < grid->shown()->rowCount(); ++r) {
                    const QString text = grid->shown()->index(r, column).data(Qt::DisplayRole).toString();
                    // The room for text is the column less the padding on both sides: a column of
                    // 120 with a padding of 8 leaves 104, and a text of 105 would fail here. The
                    // message names the column, the text and the width.
                    QVERIFY2(fm.horizontalAdvance(text) <=
                                 grid->columnWidth(QString::fromLatin1(key)) - 2 * grid->style().cellPadding,
                             qPrintable(QStringLiteral("%1 cut: %2 in %3")
                                            .arg(key, text)
                                            .arg(grid->columnWidth(QString::fromLatin1(key)))));
                }
            }
            QVERIFY(grid->width() <= window->width());
            savePng(window, QStringLiteral("list"));
        }

        // "New Voucher": the empty form.
        QWidget* add = nullptr;
        QTRY_VERIFY((add = shownChild<QWidget>(window, QStringLiteral("newButton"))) != nullptr);
        QTest::mouseClick(add, Qt::LeftButton, {}, QPoint(add->width() / 2, add->height() / 2));
        QTRY_COMPARE(app.navigator()->currentName(), QStringLiteral("/add-landed-cost-voucher"));
        QTRY_VERIFY(shownChild<AddLandedCostVoucherLargeView>(window));
        // A QPointer turns null when the controller is destroyed, which is how the test later sees
        // that the form has really closed.
        QPointer<AddLandedCostVoucherController> c = Registry::instance().find<AddLandedCostVoucherController>();
        QCOMPARE(shownChild<QLabel>(window, "landedCostTitle")->text(), QStringLiteral("Add New Landed Cost Voucher"));
        // The form opens ready for typing, with the focus in the date field; it is retried because
        // focus arrives after the page is shown.
        QTRY_COMPARE(QApplication::focusWidget(), shownChild<QLineEdit>(window, "landedCostDate"));
        QCOMPARE(shownChild<QLabel>(window, "purchaseTotal")->text(), QStringLiteral("Total Volue: 0 From 0 Vouchers"));
        QCOMPARE(shownChild<QLabel>(window, "itemTotal")->text(), QStringLiteral("Total Items: 0 From 0 Items"));
        QCOMPARE(shownChild<QLabel>(window, "chargeTotal")->text(), QStringLiteral("Total Expense Amount: 0"));
        savePng(window, QStringLiteral("empty"));

        // A purchase, its items, a charge, spread by quantity.
        pick(shownChild<PickerCore>(window, "landedCostPurchase"), QStringLiteral("PV"));
        // The choice has to reach the controller before the add button is clicked, as the click
        // would otherwise come while no purchase is selected.
        QTRY_VERIFY(c->selectedPurchase.value().id.has_value());
        // Read while the purchase is still the selected one; the total label is compared with this
        // figure after the purchase has been added.
        const double purchaseTotal = c->selectedPurchase.value().finalTotal.value_or(0);
        QTest::mouseClick(shownChild<QAbstractButton>(window, "addPurchaseButton"), Qt::LeftButton);
        QTRY_COMPARE(c->voucher.value().voucherLines.size(), 1);
        // Adding a purchase puts the focus back in the purchase picker, so the next one can be
        // chosen without the mouse.
        QTRY_COMPARE(QApplication::focusWidget(), shownChild<PickerCore>(window, "landedCostPurchase")->lineEdit());
        QCOMPARE(shownChild<QLabel>(window, "purchaseTotal")->text(),
                 QStringLiteral("Total Volue: ") + add_landed_cost_voucher::shortDecimals(purchaseTotal) +
                     QStringLiteral(" From 1 Vouchers"));
        QTest::mouseClick(shownChild<QAbstractButton>(window, "getItemsButton"), Qt::LeftButton);
        // The first purchase that "PV" finds has two items, and the later steps rely on it: they
        // type into charge_0 and charge_1.
        QTRY_COMPARE(c->voucher.value().itemLines.size(), 2);
        pick(shownChild<PickerCore>(window, "chargeCr"), QStringLiteral("Bank Loan"));
        QTRY_VERIFY(c->crAccount.value().id.has_value());
        pick(shownChild<PickerCore>(window, "chargeDr"), QStringLiteral("Shop Rent"));
        QTRY_VERIFY(c->drAccount.value().id.has_value());
        // With both accounts chosen the focus moves to the amount by itself. The keys below go to
        // whichever widget has the focus, so without this wait they could land in a picker.
        QTRY_COMPARE(QApplication::focusWidget(), shownChild<QLineEdit>(window, "chargeAmount"));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("100"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_COMPARE(QApplication::focusWidget(), shownChild<QLineEdit>(window, "chargeNarration"));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Lorry"));
        // Return in the amount only moves on to the narration; Return in the narration adds the
        // charge as a line and sends the focus back to the credit picker, ready for another
        // charge.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_COMPARE(c->voucher.value().sundryLines.size(), 1);
        QTRY_COMPARE(QApplication::focusWidget(), shownChild<PickerCore>(window, "chargeCr")->lineEdit());
        QCOMPARE(shownChild<QLabel>(window, "chargeTotal")->text(), QStringLiteral("Total Expense Amount: 100"));
        // The charge cells are typed only by hand.
        QTRY_VERIFY(shownChild<QLineEdit>(window, "charge_0"));
        QVERIFY(shownChild<QLineEdit>(window, "charge_0")->isReadOnly());
        QTest::mouseClick(shownChild<QAbstractButton>(window, "calculateButton"), Qt::LeftButton);
        // A charge field holds the charge for one unit, not for the line. Spread by quantity, that
        // figure is the same for every unit: 100 over 8 units is 12.5 each, so a line of 3 units
        // carries 37.5.
        const double qty = c->totalItemQty();
        QTRY_COMPARE(fieldText(window, "charge_0"), add_landed_cost_voucher::shortDecimals(100 / qty));
        // The refusal is a text, and an empty one means the model accepts the voucher's charges as
        // they are now spread.
        QVERIFY(landed_cost_voucher_model::chargesRefusal(c->voucher.value()).isEmpty());
        savePng(window, QStringLiteral("filled"));

        // By hand: 10 a unit on the second line, the rest of the 100 on the first; each landed cost
        // shown follows as it is typed (its cost + its charge).
        {
            CustomDropDownList* method = shownChild<CustomDropDownList>(window, "distributionMethod");
            QVERIFY(method);
            QComboBox* box = method->comboBox();
            box->setCurrentIndex(box->findText(QStringLiteral("Manual")));
            // Setting the index in code does not emit activated, which Qt sends only for a choice
            // made by the user, so the signal is emitted by hand for the form to hear the change.
            Q_EMIT box->activated(box->currentIndex());
        }
        // The fields open for typing only after the form has taken the new method; keys sent to a
        // read-only field would be dropped.
        QTRY_VERIFY(!shownChild<QLineEdit>(window, "charge_0")->isReadOnly());
        const QList<landed_cost_voucher_model::ItemLine> lines = c->voucher.value().itemLines;
        const double q0 = lines.at(0).quantity.value_or(0), q1 = lines.at(1).quantity.value_or(0);
        // What the second line leaves of the 100, divided over the units of the first: with
        // quantities 4 and 2, the second takes 10 * 2 = 20 and each unit of the first gets 80 / 4
        // = 20.
        const double firstCharge = (100 - 10 * q1) / q0;
        // Fifteen significant digits keep a quotient that does not end close enough to add up
        // again. With quantities 3 and 2 the text is 26.6666666666667, and three times that still
        // rounds to 80.0000.
        const QString firstText = QString::number(firstCharge, 'g', 15);
        // Checks the typed text itself, before it is used: both lines are counted in whole
        // ten-thousandths, so 800000 + 200000 must give exactly 1000000, which is 100 with four
        // decimals.
        QVERIFY2(qRound64(firstText.toDouble() * q0 * 10000) + qRound64(10 * q1 * 10000) == 1000000,
                 qPrintable(firstText));
        // Clears the field and types as a user would. Key events make the line edit emit
        // textEdited, which setText does not, so the landed costs are seen to follow real typing.
        auto typeCharge = [window](const char* name, const QString& text) {
            QLineEdit* e = shownChild<QLineEdit>(window, QString::fromLatin1(name));
            QVERIFY(e);
            e->setFocus();
            e->selectAll();
            QTest::keyClick(e, Qt::Key_Backspace);
            QTest::keyClicks(e, text);
        };
        typeCharge("charge_1", QStringLiteral("10"));
        typeCharge("charge_0", firstText);
        // The expected landed cost of one unit, worked out here and not read from the screen: a
        // cost of 250 with a charge of 20 gives 270. The same two texts are used again for the
        // saved voucher and for the reopened form.
        const QString landed0 =
            add_landed_cost_voucher::twoDecimals(lines.at(0).purchasePriceExc.value_or(0) + firstCharge);
        const QString landed1 = add_landed_cost_voucher::twoDecimals(lines.at(1).purchasePriceExc.value_or(0) + 10);
        QTRY_COMPARE(shownChild<QLabel>(window, "landed_0")->text(), landed0);
        QCOMPARE(shownChild<QLabel>(window, "landed_1")->text(), landed1);
        savePng(window, QStringLiteral("manual"));

        // Save: the stand-in keeps it, the form closes and the list loads it.
        QTest::mouseClick(shownChild<QAbstractButton>(window, "saveButton"), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(toasts.messages().contains("Success"), 10000);
        QTRY_COMPARE(app.navigator()->currentName(), QStringLiteral("/landed-cost-vouchers"));
        // The controller goes away with the form's page. The list's controller stays alive under
        // it, so the pointer taken at the start is still the one to watch.
        QTRY_VERIFY(!c);
        QTRY_VERIFY_WITH_TIMEOUT(list->vouchers.size() == 4 && idle(), 10000);
        QString keptId;
        // The new voucher's id is not known to the test, so it is recognised by its total of 100
        // together with having item lines. If several matched, the last would be taken; if none
        // did, the id stays empty and the next check fails.
        for (const LandedCostVoucherModel& v : list->vouchers)
            if (v.finalTotal == std::optional<double>(100) && !v.itemLines.isEmpty()) keptId = v.id.value_or(QString());
        QVERIFY(!keptId.isEmpty());
        // What was kept is what the screen showed: each line's landed cost its cost + its charge.
        for (const LandedCostVoucherModel& v : list->vouchers)
            if (v.id == std::optional<QString>(keptId)) {
                QCOMPARE(v.amountDistributionMethod.value_or(QString()), QStringLiteral("Manual"));
                // Compared as two-decimal text because the first line's charge may be a quotient
                // that does not end; the second line's charge is a plain 10 and can be compared as
                // a number.
                QCOMPARE(add_landed_cost_voucher::twoDecimals(v.itemLines.at(0).landedCost.value_or(0)), landed0);
                QCOMPARE(add_landed_cost_voucher::twoDecimals(v.itemLines.at(1).landedCost.value_or(0)), landed1);
                QCOMPARE(v.itemLines.at(1).addCharges.value_or(0), 10.0);
            }

        // Its row's edit button: the form loads it.
        DataGrid* grid = nullptr;
        QTRY_VERIFY((grid = shownGrid(window)) != nullptr && grid->shown()->shownCount() == 4);
        // The grid has an order of its own, so the row is looked up by id among the shown rows and
        // not by the position in the controller's list.
        int row = -1;
        for (int r = 0; r < grid->shown()->rowCount(); ++r)
            if (grid->shown()->shownRow(r).id == keptId) row = r;
        QVERIFY(row >= 0);
        const int action = columnIndex(grid->shown()->columns(), QStringLiteral("action"));
        QTableView* actions = grid->view(DataGrid::middlePane);
        actions->scrollTo(actions->model()->index(row, action));
        QRect cell;
        // Scrolling settles later, so the cell's place is read again on each try until its centre
        // lies inside the viewport; a click outside would miss the button.
        QTRY_VERIFY((cell = actions->visualRect(actions->model()->index(row, action))).isValid() &&
                    actions->viewport()->rect().contains(cell.center()));
        // The action cell holds more than one target, and the edit button lies left of its middle,
        // hence the 20 pixels.
        QTest::mouseClick(actions->viewport(), Qt::LeftButton, {}, QPoint(cell.center().x() - 20, cell.center().y()));
        QTRY_COMPARE(app.navigator()->currentName(), QStringLiteral("/add-landed-cost-voucher"));
        // A new controller belongs to the reopened form; the pointer from the first visit has been
        // null since that form closed.
        c = Registry::instance().find<AddLandedCostVoucherController>();
        QTRY_VERIFY_WITH_TIMEOUT(c->isEdit.value() && !c->isLoading.value(), 10000);
        QTRY_COMPARE(shownChild<QLabel>(window, "landedCostTitle")->text(), QStringLiteral("Edit Landed Cost Voucher"));
        QCOMPARE(c->voucher.value().itemLines.size(), 2);
        QCOMPARE(c->voucher.value().sundryLines.size(), 1);
        // "Lorry" was the narration of the charge line. The voucher's own narration was left empty
        // on the first save and has to come back empty.
        QCOMPARE(c->narrationController.text.value(), QString());
        QTRY_COMPARE(fieldText(window, "charge_0"), add_landed_cost_voucher::shortDecimals(firstCharge));
        QCOMPARE(shownChild<QLabel>(window, "landed_0")->text(), landed0);
        QCOMPARE(shownChild<QLabel>(window, "landed_1")->text(), landed1);
        savePng(window, QStringLiteral("edit"));
        c->narrationController.setText(QStringLiteral("Edited"));
        QTest::mouseClick(shownChild<QAbstractButton>(window, "saveButton"), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(toasts.messages().contains("Updated Successfully"), 10000);
        QTRY_COMPARE(app.navigator()->currentName(), QStringLiteral("/landed-cost-vouchers"));
        // The list is still at four vouchers after an edit, so its size cannot show that the
        // reload is done. The wait looks for the new narration on the same id, and a voucher not
        // found counts as not yet.
        QTRY_VERIFY_WITH_TIMEOUT(
            idle() &&
                [&] {
                    for (const LandedCostVoucherModel& v : list->vouchers)
                        if (v.id == std::optional<QString>(keptId))
                            return v.narration == std::optional<QString>("Edited");
                    return false;
                }(),
            10000);

        // A narrow window: the notice with its way back.
        QTest::mouseClick(shownChild<QWidget>(window, QStringLiteral("newButton")), Qt::LeftButton);
        QTRY_COMPARE(app.navigator()->currentName(), QStringLiteral("/add-landed-cost-voucher"));
        resizeTo(window, {400, 800});
        QTRY_VERIFY(shownChild<QWidget>(window, "addLandedCostVoucherSmallView"));
        savePng(window, QStringLiteral("small"));
        // The window is made wide again before leaving, so the dialog and its button are looked up
        // in the wide layout.
        resizeTo(window, {1366, 768});
        // Leaving asks first, as every form does; "Yes" leaves.
        QVERIFY(app.navigator()->goBack());
        QTRY_VERIFY(app.navigator()->isDialogOnTop());
        QAbstractButton* yes = nullptr;
        QTRY_VERIFY((yes = shownChild<QAbstractButton>(window, QStringLiteral("yes"))) != nullptr);
        QTest::mouseClick(yes, Qt::LeftButton);
        QTRY_COMPARE(app.navigator()->currentName(), QStringLiteral("/landed-cost-vouchers"));
    }

    // The round trip through the voucher's own page: a voucher typed in the form and saved, its row
    // tapped in the list, and the page shows what was kept: the header, the purchase, the charge,
    // each item's cost, charge share and landed cost, and the sums. Its Edit opens the form on it;
    // the edit saved, the page shows it. At 1366 x 768 and 400 x 800.
    void savedVoucherInItsPage() {
        purchase_screens::SignedInProgram program(m_standin.base(), true);
        if (QTest::currentTestFailed()) return;
        MyApp& app = program.app;
        ToastRecorder& toasts = *program.toasts;
        QWidget* window = app.window();
        LandedCostVouchersController* list = openVoucherList(app);
        QVERIFY(list);
        auto idle = [list] { return !list->isLoading() && !list->isWaiting(); };
        QTRY_VERIFY_WITH_TIMEOUT(!list->vouchers.isEmpty() && idle(), 10000);
        // The expected count is relative, so the test does not depend on vouchers kept earlier:
        // with 4 here, the list must show 5 after the save.
        const qsizetype before = list->vouchers.size();

        // The form: one purchase, its items, two charges spread by amount, a narration.
        QTest::mouseClick(shownChild<QWidget>(window, QStringLiteral("newButton")), Qt::LeftButton);
        QTRY_VERIFY(shownChild<AddLandedCostVoucherLargeView>(window));
        QPointer<AddLandedCostVoucherController> c = Registry::instance().find<AddLandedCostVoucherController>();
        pick(shownChild<PickerCore>(window, "landedCostPurchase"), QStringLiteral("PV"));
        QTRY_VERIFY(c->selectedPurchase.value().id.has_value());
        // A copy, because the form's controller no longer exists when the voucher's page is
        // checked against this purchase's number and supplier.
        const PurchaseModel purchase = c->selectedPurchase.value();
        QTest::mouseClick(shownChild<QAbstractButton>(window, "addPurchaseButton"), Qt::LeftButton);
        QTRY_COMPARE(c->voucher.value().voucherLines.size(), 1);
        QTest::mouseClick(shownChild<QAbstractButton>(window, "getItemsButton"), Qt::LeftButton);
        QTRY_COMPARE(c->voucher.value().itemLines.size(), 2);
        // Enters one whole charge by keyboard, waiting for each account and each move of the
        // focus. The caller then waits for the line count to grow, so a second charge does not
        // start before the first is in the voucher.
        const auto charge = [&](const QString& amount, const QString& narration) {
            pick(shownChild<PickerCore>(window, "chargeCr"), QStringLiteral("Bank Loan"));
            QTRY_VERIFY(c->crAccount.value().id.has_value());
            pick(shownChild<PickerCore>(window, "chargeDr"), QStringLiteral("Shop Rent"));
            QTRY_VERIFY(c->drAccount.value().id.has_value());
            QTRY_COMPARE(QApplication::focusWidget(), shownChild<QLineEdit>(window, "chargeAmount"));
            QTest::keyClicks(QApplication::focusWidget(), amount);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QTRY_COMPARE(QApplication::focusWidget(), shownChild<QLineEdit>(window, "chargeNarration"));
            QTest::keyClicks(QApplication::focusWidget(), narration);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        };
        charge(QStringLiteral("70"), QStringLiteral("Lorry"));
        QTRY_COMPARE(c->voucher.value().sundryLines.size(), 1);
        charge(QStringLiteral("30.5"), QStringLiteral("Loading"));
        QTRY_COMPARE(c->voucher.value().sundryLines.size(), 2);
        {
            QComboBox* box = shownChild<CustomDropDownList>(window, "distributionMethod")->comboBox();
            box->setCurrentIndex(box->findText(QStringLiteral("Amount")));
            Q_EMIT box->activated(box->currentIndex());
        }
        // Calculate spreads by the method held in the voucher, so the click waits until the choice
        // has arrived there.
        QTRY_COMPARE(c->voucher.value().amountDistributionMethod.value_or(QString()), QStringLiteral("Amount"));
        QTest::mouseClick(shownChild<QAbstractButton>(window, "calculateButton"), Qt::LeftButton);
        QTRY_VERIFY(landed_cost_voucher_model::chargesRefusal(c->voucher.value()).isEmpty() &&
                    c->voucher.value().itemLines.at(0).addCharges.value_or(0) > 0);
        c->narrationController.setText(QStringLiteral("Freight and loading"));
        // Taken after Calculate and before Save: these lines are what the page's figures are
        // worked out from once the form is gone.
        const QList<landed_cost_voucher_model::ItemLine> typed = c->voucher.value().itemLines;
        QTest::mouseClick(shownChild<QAbstractButton>(window, "saveButton"), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(toasts.messages().contains("Success"), 10000);
        QTRY_COMPARE(app.navigator()->currentName(), QStringLiteral("/landed-cost-vouchers"));
        QTRY_VERIFY_WITH_TIMEOUT(list->vouchers.size() == before + 1 && idle(), 10000);
        LandedCostVoucherModel kept;
        for (const LandedCostVoucherModel& v : list->vouchers)
            if (v.narration == std::optional<QString>(QStringLiteral("Freight and loading"))) kept = v;
        // If no voucher has the narration, kept is still the empty model and fails here, before
        // its id and number are dereferenced below.
        QVERIFY(kept.id.has_value() && !kept.voucherNo.value_or(QString()).isEmpty());

        // Its row, tapped away from its buttons: the voucher's own page.
        DataGrid* grid = nullptr;
        QTRY_VERIFY((grid = shownGrid(window)) != nullptr && grid->shown()->shownCount() == before + 1);
        int row = -1;
        for (int r = 0; r < grid->shown()->rowCount(); ++r)
            if (grid->shown()->shownRow(r).id == *kept.id) row = r;
        QVERIFY(row >= 0);
        QTableView* rows = grid->view(DataGrid::middlePane);
        // The total's cell has no buttons, so a click on it counts as a tap on the row and opens
        // the voucher's page.
        const int total = columnIndex(grid->shown()->columns(), QStringLiteral("finalTotal"));
        rows->scrollTo(rows->model()->index(row, total));
        QRect cell;
        QTRY_VERIFY((cell = rows->visualRect(rows->model()->index(row, total))).isValid() &&
                    rows->viewport()->rect().contains(cell.center()));
        QTest::mouseClick(rows->viewport(), Qt::LeftButton, {}, cell.center());
        QTRY_COMPARE(app.navigator()->currentName(), QStringLiteral("/landed-cost-voucher-detail"));
        QCOMPARE(app.navigator()->currentArguments().toList(), QVariantList{*kept.id});
        auto value = [window](const QString& field) -> QString {
            for (QWidget* f : window->findChildren<QWidget*>(QStringLiteral("field:") + field))
                if (f->isVisible())
                    if (auto* v = f->findChild<QLabel*>(QStringLiteral("value"))) return v->text();
            return QStringLiteral("<none>");
        };
        QTRY_VERIFY_WITH_TIMEOUT(value(QStringLiteral("Voucher No")) == *kept.voucherNo, 10000);
        QCOMPARE(value(QStringLiteral("Date")), kept.date->toLocalTime().toString(QStringLiteral("dd-MM-yyyy h:mm a")));
        QCOMPARE(value(QStringLiteral("Distribution Method")), QStringLiteral("Amount"));
        QCOMPARE(value(QStringLiteral("Narration")), QStringLiteral("Freight and loading"));
        QCOMPARE(value(QStringLiteral("Added By")), QStringLiteral("Asha (Admin)"));
        QCOMPARE(value(QStringLiteral("Purchases")), purchase.voucherNo.value_or(QString()));
        QCOMPARE(value(QStringLiteral("Total Amount")), QStringLiteral("100.50"));
        auto tableOf = [window](const char* name) -> DataGrid* {
            for (DataGrid* g : window->findChildren<DataGrid*>(QString::fromLatin1(name)))
                if (g->isVisible()) return g;
            return nullptr;
        };
        // The column is found by its key, so the checks hold if the columns change places. The
        // text is what the grid displays, already formatted.
        auto cellOf = [](DataGrid* g, int r, const char* key) {
            return g->shown()
                ->index(r, columnIndex(g->shown()->columns(), QString::fromLatin1(key)))
                .data(Qt::DisplayRole)
                .toString();
        };
        DataGrid* purchases = tableOf("landedPurchases");
        QVERIFY(purchases);
        QCOMPARE(purchases->shown()->rowCount(), 1);
        QCOMPARE(cellOf(purchases, 0, "voucherNo"), purchase.voucherNo.value_or(QString()));
        QCOMPARE(cellOf(purchases, 0, "voucherType"), QStringLiteral("Purchase Invoice"));
        QCOMPARE(cellOf(purchases, 0, "supplier"),
                 purchase.supplier ? purchase.supplier->name.value_or(QString()) : QString());
        DataGrid* charges = tableOf("landedCharges");
        QCOMPARE(charges->shown()->rowCount(), 2);
        QCOMPARE(cellOf(charges, 0, "cr"), QStringLiteral("Bank Loan"));
        QCOMPARE(cellOf(charges, 0, "dr"), QStringLiteral("Shop Rent"));
        // The charges keep the order in which they were entered, so the 30.5 is in the second row,
        // and the footer adds the 70 to it.
        QCOMPARE(cellOf(charges, 1, "amount"), QStringLiteral("30.50"));
        QCOMPARE(cellOf(charges, 1, "narration"), QStringLiteral("Loading"));
        QCOMPARE(charges->footerText(QStringLiteral("amount")), QStringLiteral("100.50"));
        // Each item as the form spread it: its charge share in proportion to its value, its landed
        // cost its cost with that share; the shares add up to the charges.
        DataGrid* items = tableOf("landedItems");
        QCOMPARE(items->shown()->rowCount(), 2);
        double shares = 0;
        for (int r = 0; r < 2; ++r) {
            const landed_cost_voucher_model::ItemLine& l = typed.at(r);
            const double cost = l.quantity.value_or(0) * l.purchasePriceExc.value_or(0);
            // The line's share is the unit charge times the quantity, to four decimals. With items
            // worth 200 and 800, the first gets 100.5 * 200 / 1000 = 20.10: for 2 units that is
            // 10.05 each on a cost of 100, so 110.05 a unit and 220.10 for the line.
            const double share = std::round(l.addCharges.value_or(0) * l.quantity.value_or(0) * 10000) / 10000;
            shares += share;
            QCOMPARE(cellOf(items, r, "item"), l.product->name.value_or(QString()));
            QCOMPARE(cellOf(items, r, "cost"), QString::number(cost, 'f', 2));
            QCOMPARE(cellOf(items, r, "chargeShare"), QString::number(share, 'f', 2));
            QCOMPARE(cellOf(items, r, "landedUnit"), QString::number(l.landedCost.value_or(0), 'f', 2));
            QCOMPARE(cellOf(items, r, "landedTotal"), QString::number(cost + share, 'f', 2));
        }
        // Compared in whole hundredths, because sums of doubles such as 20.1 + 80.4 need not be
        // exact.
        QCOMPARE(qRound64(shares * 100), qint64(10050));
        QCOMPARE(items->footerText(QStringLiteral("chargeShare")), QStringLiteral("100.50"));
        QCOMPARE(shownChild<QLabel>(window, "totalCharges")->text(), QStringLiteral("100.50"));
        QCOMPARE(shownChild<QLabel>(window, "totalSpread")->text(), QStringLiteral("100.50"));
        const double itemsCost = typed.at(0).quantity.value_or(0) * typed.at(0).purchasePriceExc.value_or(0) +
                                 typed.at(1).quantity.value_or(0) * typed.at(1).purchasePriceExc.value_or(0);
        QCOMPARE(shownChild<QLabel>(window, "totalLanded")->text(), QString::number(itemsCost + 100.5, 'f', 2));
        savePng(window, QStringLiteral("detail"));
        // The page scrolled down to its items and sums.
        {
            QScrollArea* page = nullptr;
            // Takes the visible scroll area that contains the items grid, since the window may
            // hold others that do not.
            for (QScrollArea* a : window->findChildren<QScrollArea*>())
                if (a->isVisible() && a->isAncestorOf(items)) page = a;
            QVERIFY(page);
            page->verticalScrollBar()->setValue(page->verticalScrollBar()->maximum());
            // The label's top left corner is carried to window coordinates and from there into the
            // viewport's, which shows whether the sums are really in view at the bottom of the
            // scroll.
            QTRY_VERIFY(page->viewport()->rect().contains(page->viewport()->mapFrom(
                window, shownChild<QLabel>(window, "totalLanded")->mapTo(window, QPoint(0, 0)))));
            savePng(window, QStringLiteral("detail_end"));
        }

        // The small window: the same voucher in cards.
        resizeTo(window, {400, 800});
        QTRY_VERIFY(shownChild<QWidget>(window, "landedCostVoucherDetailMobile"));
        auto line = [window](const QString& label) -> QString {
            documents_kit::LineDataWidget* l =
                shownChild<documents_kit::LineDataWidget>(window, QStringLiteral("line:") + label);
            return l ? l->valueLabel()->text() : QStringLiteral("<none>");
        };
        // Only the first line is retried: once the number is there the cards are filled, and the
        // others can be compared at once.
        QTRY_COMPARE(line(QStringLiteral("Voucher No :")), *kept.voucherNo);
        QCOMPARE(line(QStringLiteral("Narration :")), QStringLiteral("Freight and loading"));
        QCOMPARE(line(QStringLiteral("Charges Spread :")), QStringLiteral("100.50"));
        savePng(window, QStringLiteral("detail"));
        resizeTo(window, {1366, 768});

        // Edit: the form on this voucher; saved, the page shows the change.
        QWidget* edit = nullptr;
        QTRY_VERIFY((edit = shownChild<QWidget>(window, QStringLiteral("editButton"))) != nullptr);
        QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(edit->width() / 2, edit->height() / 2));
        QTRY_COMPARE(app.navigator()->currentName(), QStringLiteral("/add-landed-cost-voucher"));
        c = Registry::instance().find<AddLandedCostVoucherController>();
        QTRY_VERIFY_WITH_TIMEOUT(c->isEdit.value() && !c->isLoading.value(), 10000);
        // The same id shows that the form holds this voucher for editing and has not started a new
        // one.
        QCOMPARE(c->voucher.value().id, kept.id);
        c->narrationController.setText(QStringLiteral("Freight, loading, checked"));
        QTest::mouseClick(shownChild<QAbstractButton>(window, "saveButton"), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(toasts.messages().contains("Updated Successfully"), 10000);
        // Saving returns to the page the form was opened from: here the voucher's own page, in the
        // first test the list. The narration is then awaited, as the page has to load the voucher
        // again.
        QTRY_COMPARE(app.navigator()->currentName(), QStringLiteral("/landed-cost-voucher-detail"));
        QTRY_COMPARE_WITH_TIMEOUT(value(QStringLiteral("Narration")), QStringLiteral("Freight, loading, checked"),
                                  10000);
        QCOMPARE(value(QStringLiteral("Added By")), QStringLiteral("Asha (Admin)"));
        // Only the narration was changed, so the spread charges must come through the edit with
        // the same sum.
        QCOMPARE(tableOf("landedItems")->footerText(QStringLiteral("chargeShare")), QStringLiteral("100.50"));
    }
};

// The class with Q_OBJECT is defined in this source file, so its generated moc code has to be
// included after it, at the end.
KEMORA_TEST_MAIN(TestAddLandedCostVoucherScreen)

}  // namespace tst_add_landed_cost_voucher_screen

#include "tst_add_landed_cost_voucher_screen.moc"
