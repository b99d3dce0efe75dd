// The voucher forms in the program's own window, signed in against the stand-in service: a payment of
// two lines, one split over two cost centres in the dialog, saved and read back from the service, then
// opened for editing with the same split; the layouts by width (typed state kept), Alt+Enter on the
// large layouts only, the amount filter, the permission gate of an edit. PNGs of the six layouts at
// 1366 x 768 and 400 x 800.
#include "tests/support/auth_fixture.h"
#include "tests/support/sign_in_window.h"
#include "tests/support/signed_in_program.h"

#include "app/data/api/base_api.h"
#include "app/data/api/services/master_services.h"
#include "app/modules/vouchers/add_journal/controllers/add_journal_controller.h"
#include "app/modules/vouchers/add_receipt_voucher/controllers/add_receipt_voucher_controller.h"
#include "app/modules/vouchers/kit/controllers/party_voucher_controller.h"
#include "app/modules/vouchers/kit/views/party_voucher_views.h"
#include "app/modules/vouchers/kit/widgets/voucher_dialogs.h"
#include "app/routes/my_app.h"
#include "app/widgets/drop_downs.h"
#include "app/widgets/permission_checker_view.h"
#include "app/widgets/search_picker/picker_core.h"
#include "tests/support/coro.h"
#include "tests/support/picker_choice.h"
#include "tests/support/settled_grab.h"
#include "tests/support/shown_widgets.h"
#include "tests/support/standin_process.h"
#include "tests/support/standin_test.h"
#include "tests/support/test_main.h"
#include "tests/support/toast_recorder.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tst_voucher_screens {

using namespace kemora;
using namespace kemora::test;
using kemora::vouchers_kit::BillWiseEntryView;
using kemora::vouchers_kit::CostCentreWiseEntryView;
using kemora::vouchers_kit::PartyVoucherLargeView;
using kemora::vouchers_kit::PartyVoucherSmallView;

namespace {

// The arguments the voucher routes take, in order: an editing flag, the voucher to edit, and a
// third slot that stays empty throughout these tests. An edit passes true and a VoucherModel
// wrapped in a QVariant in the first two, so the position of each entry matters.
QVariant newVoucher() {
    return QVariantList{false, QVariant(), QVariant()};
}

}  // namespace

// One slot drives the whole run under a single sign-in: paymentSplitRoundTrip saves and reopens a
// payment, then calls billByBill and layoutsKeysAndGate on the same window. The Qt Test macros
// return only from the function they stand in, so a failed check inside a helper does not stop its
// caller. That is why the slot asks currentTestFailed() between the large steps.
class TestVoucherScreens : public kemora::test::StandinTest {
    Q_OBJECT

    static void savePng(QWidget* w, const QString& name) { test::saveSettled(w, QStringLiteral("voucher_") + name); }
    // Returns once the window really has the wanted size, because the layouts are chosen by width
    // and the next lookup depends on it. If the content needs more room, say 420 for a wanted 400,
    // the sizes never match and the failure message gives the minimum width.
    static void resizeTo(QWidget* window, QSize size) {
        QTRY_VERIFY2(
            [&] {
                // The lambda runs again at each poll, so the resize is asked for anew until it
                // takes effect; a single call made while the old page still holds a wider minimum
                // would be lost.
                window->resize(size);
                return window->size() == size;
            }(),
            qPrintable(QStringLiteral("%1x%2 wanted, minimum %3")
                           .arg(size.width())
                           .arg(size.height())
                           .arg(window->minimumSizeHint().width())));
    }
    // Types into a picker (after emptying it) and chooses its first option.
    static void pick(QWidget* root, const QString& name, const QString& text) {
        test::pickFirstShown(root, name, text);
    }
    // Adds to what the field holds and does not empty it. A caller that wants to replace a value
    // selects it first, so that the first key overwrites it.
    static void typeInto(QWidget* field, const QString& text) {
        QVERIFY(field);
        field->setFocus();
        QTest::keyClicks(field, text);
    }
    // The text of the shown label `name` (a rebuilt row shows at the next turn of the event loop).
    static QString shownText(QWidget* window, const QString& name) {
        // A row being rebuilt may have no label for a moment. Giving back a marker text instead of
        // following a null pointer lets QTRY_COMPARE go on polling, and the marker shows up in the
        // message if the label never comes.
        QLabel* label = test::shown<QLabel>(window, name);
        return label ? label->text() : QStringLiteral("(none shown)");
    }
    // A small layout's line sheet: a tap on the tile opens it with the line's fields (a Cancel on the
    // payment form only, a side on the journal only); the amount typed anew is kept by "Update".
    static void editLineInSheet(QWidget* window, const QString& tile, const QString& amount, bool hasCancel,
                                bool hasSide) {
        // Each lookup assigns inside its wait, so the pointer used afterwards is the one the last
        // poll found. The sheet is shared by both forms, and the two flags say which of its
        // optional controls must be there.
        QWidget* t = nullptr;
        QTRY_VERIFY((t = test::shown<QWidget>(window, tile)));
        QTest::mouseClick(t, Qt::LeftButton, {}, QPoint(8, t->height() / 2));
        QLineEdit* field = nullptr;
        QTRY_VERIFY((field = test::shown<QLineEdit>(window, QStringLiteral("sheetAmount"))));
        QVERIFY(test::shown<PickerCore>(window, QStringLiteral("sheetAccount")));
        QVERIFY(test::shown<QLineEdit>(window, QStringLiteral("sheetNarration")));
        // Compares presence with the flag in both directions: a Cancel that is missing on the
        // payment form fails, and so does one that appears on the journal.
        QCOMPARE(test::shown<QWidget>(window, QStringLiteral("sheetCancel")) != nullptr, hasCancel);
        QCOMPARE(test::shown<CustomDropDownList>(window, QStringLiteral("sheetSide")) != nullptr, hasSide);
        // Without the selection, typing 80 over a line of 75 would join the two numbers instead of
        // replacing the old one.
        field->selectAll();
        typeInto(field, amount);
        QTest::mouseClick(test::shown<QPushButton>(window, QStringLiteral("sheetUpdate")), Qt::LeftButton);
        // Waits until the sheet has closed, so that the caller's next lookup meets the layout, or
        // the dialog that follows, and not the sheet's own fields.
        QTRY_VERIFY(!test::shown<QLineEdit>(window, QStringLiteral("sheetAmount")));
    }
    // The project split that follows an added line: left with Cancel.
    static void skipProjectSplit(QWidget* window) {
        // Which of the two views opens depends on the layout, so one wait tries both. The second
        // assignment runs only when the first found nothing, which leaves split pointing at
        // whichever view is shown.
        QWidget* split = nullptr;
        QTRY_VERIFY((split = test::shown<QWidget>(window, QStringLiteral("projectWiseEntryLargeView"))) ||
                    (split = test::shown<QWidget>(window, QStringLiteral("projectWiseEntryMobileView"))));
        // The button is searched for inside the split, since a Cancel of the same name elsewhere
        // in the window must not be the one clicked.
        QTest::mouseClick(split->findChild<QWidget*>(QStringLiteral("cancelButton")), Qt::LeftButton);
        // Both names must be gone before going on; checking just one would pass at once on the
        // layout that uses the other.
        QTRY_VERIFY(!test::shown<QWidget>(window, QStringLiteral("projectWiseEntryLargeView")) &&
                    !test::shown<QWidget>(window, QStringLiteral("projectWiseEntryMobileView")));
    }
    // A share of the open cost-centre dialog: category, centre, amount, Add.
    static void addShare(QWidget* dialog, const QString& category, const QString& centre, const QString& amount) {
        // Works only while a payment form is open, because the list of shares being edited is read
        // from the payment controller.
        auto* c = Registry::instance().find<AddPaymentVoucherController>();
        const qsizetype before = c->editedCostCentreLines.size();
        pick(dialog, QStringLiteral("costCategory"), category);
        pick(dialog, QStringLiteral("costCentre"), centre);
        // The cursor has to reach the amount by itself after the centre is chosen. The keys then
        // go to whatever has the focus, so the move between fields is tested along with the entry.
        QTRY_COMPARE(QApplication::focusWidget(), test::shown<QLineEdit>(dialog, QStringLiteral("costCentreAmount")));
        QTest::keyClicks(QApplication::focusWidget(), amount);
        QTest::mouseClick(test::shown<QWidget>(dialog, QStringLiteral("addCostCentreButton")), Qt::LeftButton);
        // The count is measured against the size before the click, so the helper serves for the
        // first share and for later ones: 0 to 1, then 1 to 2.
        QTRY_COMPARE(c->editedCostCentreLines.size(), before + 1);
    }

    // The receipt and journal pages at both sizes; Alt+Enter only on the large payment and receipt
    // layouts; the amount filter; a role with "Add Journals" only may add but not edit. (One sign-in
    // with the payment's round trip: the shell of a second sign-in in one process keeps a wider
    // minimum than 400.)
    void layoutsKeysAndGate(MyApp& app, AuthFixture& f, ToastRecorder& toasts, QWidget* window) {
        // Each route is opened twice, first large and then small, with an empty form each time. A
        // page is left with back() before the next is pushed, so nothing typed in one layout
        // reaches the other.
        for (const QString& route : {QStringLiteral("/add-receipt-voucher"), QStringLiteral("/add-payment-voucher")}) {
            resizeTo(window, QSize(1366, 768));
            auto open = app.navigator()->pushNamed(route, newVoucher());
            Q_UNUSED(open);
            QTRY_VERIFY(test::shown<PartyVoucherLargeView>(window));
            const QString kind =
                route.contains(QLatin1String("receipt")) ? QStringLiteral("receipt") : QStringLiteral("payment");
            // Pasted, the amount keeps its leading number; typed, each wrong key is dropped.
            QLineEdit* entryAmount = test::shown<QLineEdit>(window, QStringLiteral("entryAmount"));
            entryAmount->setFocus();
            QApplication::clipboard()->setText(QStringLiteral("12.5.3a"));
            QTest::keyClick(entryAmount, Qt::Key_V, Qt::ControlModifier);
            QCOMPARE(entryAmount->text(), QStringLiteral("12.5"));
            entryAmount->clear();
            // The same text gives another result by keys: 1, 2, dot and 5 make 12.5, the second
            // dot is refused, 3 is still a valid digit, and the letter is refused, which leaves
            // 12.53. The paste stopped at the second dot instead.
            QTest::keyClicks(entryAmount, QStringLiteral("12.5.3a"));
            QCOMPARE(entryAmount->text(), QStringLiteral("12.53"));
            entryAmount->clear();
            // The list is emptied first because the comparison below is with the whole list: a
            // toast left from an earlier step, or a second one from this key, would fail it.
            toasts.clear();
            QTest::keyClick(entryAmount, Qt::Key_Return, Qt::AltModifier);
            QTRY_COMPARE(toasts.messages(), QStringList{"Please select a payment account"});
            // "New Account" with its icon, and an icon over the lines' button column.
            QPushButton* newAccount = test::shown<QPushButton>(window, QStringLiteral("newAccountButton"));
            QCOMPARE(newAccount->text(), QStringLiteral("New Account"));
            QVERIFY(!newAccount->icon().isNull());
            QVERIFY(!test::shown<QLabel>(window, QStringLiteral("linesHeadIcon"))->pixmap().isNull());
            savePng(window, kind + QStringLiteral("_new"));
            app.navigator()->back();
            // The same route name is pushed again shortly, so the old page must have left the
            // navigator first; otherwise a lookup by widget name could still find the page that is
            // closing.
            QTRY_VERIFY(!app.navigator()->names().contains(route));
            // The small layout, opened on a small window.
            resizeTo(window, QSize(400, 800));
            auto small = app.navigator()->pushNamed(route, newVoucher());
            Q_UNUSED(small);
            QTRY_VERIFY(test::shown<PartyVoucherSmallView>(window));
            toasts.clear();
            QLineEdit* smallAmount = test::shown<QLineEdit>(window, QStringLiteral("entryAmount"));
            smallAmount->setFocus();
            QTest::keyClick(smallAmount, Qt::Key_Return, Qt::AltModifier);
            QTest::keyClick(smallAmount,
                            Qt::Key_Return);  // Enter adds (refused): the one toast shows Alt+Enter did nothing
            QTRY_COMPARE(toasts.messages(), QStringList{"Please select a account and amount"});
            savePng(window, kind + QStringLiteral("_new"));
            app.navigator()->back();
            QTRY_VERIFY(!app.navigator()->names().contains(route));
        }

        // A journal keyed on the large layout: a debit and a credit of 100, the side totals, saved.
        resizeTo(window, QSize(1366, 768));
        auto journal = app.navigator()->pushNamed(QStringLiteral("/add-journal"), newVoucher());
        Q_UNUSED(journal);
        QTRY_VERIFY(test::shown<QWidget>(window, QStringLiteral("journalLargeView")));
        // This controller belongs to the journal opened just above and is used up to its save. The
        // small journal further down is checked through its widgets alone.
        auto* j = Registry::instance().find<AddJournalController>();
        QCOMPARE(test::shown<QLabel>(window, QStringLiteral("totalCredit"))->text(),
                 QStringLiteral("Total Credit: 0.00"));
        // Keys one journal row without the mouse, from account to amount to narration, where Enter
        // adds the line. Each wait on the focus proves that the form moved the cursor itself, and
        // keys sent too early would land in the wrong field.
        const auto keyLine = [&](bool credit, const QString& account) {
            const qsizetype before = j->lines.size();
            if (credit) {
                CustomDropDownList* side = nullptr;
                QTRY_VERIFY((side = test::shown<CustomDropDownList>(window, QStringLiteral("side_entry"))));
                side->comboBox()->setFocus();
                // An entry row starts on the debit side, so one step down gives credit. The
                // controller's value is checked at once, because a row added on the wrong side
                // would show up only later in the totals. A debit line leaves the side alone.
                QTest::keyClick(side->comboBox(), Qt::Key_Down);
                QCOMPARE(voucherValue(j->staticInputs, VoucherLineText::type), AddJournalController::kCredit);
            }
            pick(window, QStringLiteral("account_entry"), account);
            QTRY_COMPARE(QApplication::focusWidget(), test::shown<QLineEdit>(window, QStringLiteral("amount_entry")));
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("100"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QTRY_COMPARE(QApplication::focusWidget(),
                         test::shown<QLineEdit>(window, QStringLiteral("narration_entry")));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QTRY_COMPARE(j->lines.size(), before + 1);
        };
        keyLine(false, QStringLiteral("Bank Loan"));
        keyLine(true, QStringLiteral("Cochin"));
        // The labels follow the controller a little later, hence the wait. Two lines of 100 on
        // opposite sides must show 100.00 in each total; had both landed on one side, the totals
        // would be 200.00 and 0.00.
        QTRY_COMPARE(test::shownText<QLabel>(window, QStringLiteral("totalCredit")),
                     QStringLiteral("Total Credit: 100.00"));
        QCOMPARE(test::shown<QLabel>(window, QStringLiteral("totalDebit"))->text(),
                 QStringLiteral("Total Debit: 100.00"));
        // The next row's side takes the cursor a moment after the line is added.
        QTRY_VERIFY(test::shown<CustomDropDownList>(window, QStringLiteral("side_entry")) &&
                    QApplication::focusWidget() ==
                        test::shown<CustomDropDownList>(window, QStringLiteral("side_entry"))->comboBox());
        savePng(window, QStringLiteral("journal"));
        toasts.clear();
        QTest::mouseClick(test::shown<QPushButton>(window, QStringLiteral("saveButton")), Qt::LeftButton);
        // The debit and the credit are equal here, and the success message must be the only toast.
        // The form then closes by itself, which the next wait relies on.
        QTRY_COMPARE(toasts.messages(), QStringList{"Journal Voucher has been saved"});
        QTRY_VERIFY(!app.navigator()->names().contains(QStringLiteral("/add-journal")));
        resizeTo(window, QSize(400, 800));
        auto smallJournal = app.navigator()->pushNamed(QStringLiteral("/add-journal"), newVoucher());
        Q_UNUSED(smallJournal);
        QTRY_VERIFY(test::shown<QWidget>(window, QStringLiteral("journalSmallView")));
        // "+" without an amount says so; Enter in the amount gives the form's own message.
        pick(window, QStringLiteral("account_entry"), QStringLiteral("Cochin"));
        toasts.clear();
        QPushButton* plus = test::shown<QPushButton>(window, QStringLiteral("addLineButton"));
        // On the small layout the button carries an icon and no text, unlike "New Account" on the
        // large one.
        QVERIFY(plus->text().isEmpty() && !plus->icon().isNull());
        QTest::mouseClick(plus, Qt::LeftButton);
        QTRY_COMPARE(toasts.messages(), QStringList{"Please enter account and amount"});
        // The refused click has kept the chosen account, so typing the amount is enough to
        // complete the line. The button is looked up again for the second click.
        typeInto(test::shown<QLineEdit>(window, QStringLiteral("amount_entry")), QStringLiteral("75"));
        QTest::mouseClick(test::shown<QPushButton>(window, QStringLiteral("addLineButton")), Qt::LeftButton);
        QTRY_VERIFY(test::shown<QWidget>(window, QStringLiteral("journalTile_0")));
        // The side was not touched, so the line is a debit and its tile shows the Dr prefix with
        // two decimals.
        QCOMPARE(test::shown<QLabel>(window, QStringLiteral("tileAmount_0"))->text(), QStringLiteral("Dr 75.00"));
        savePng(window, QStringLiteral("journal"));
        editLineInSheet(window, QStringLiteral("journalTile_0"), QStringLiteral("80"), false, true);
        QTRY_COMPARE(shownText(window, QStringLiteral("tileAmount_0")), QStringLiteral("Dr 80.00"));
        app.navigator()->back();
        QTRY_VERIFY(!app.navigator()->names().contains(QStringLiteral("/add-journal")));

        // A role that may add journals only.
        f.state->user.update([](UserModel& u) {
            u.admin = false;
            UserRoleModel role;
            role.permissions = {QStringLiteral("Add Journals")};
            u.role = role;
        });
        resizeTo(window, QSize(1366, 768));
        auto add = app.navigator()->pushNamed(QStringLiteral("/add-journal"), newVoucher());
        Q_UNUSED(add);
        // The view is looked up twice in one condition, the first time to guard against null while
        // the page is still being built.
        QTRY_VERIFY(test::shown<PermissionCheckerView>(window) &&
                    test::shown<PermissionCheckerView>(window)->isGranted());
        app.navigator()->back();
        QTRY_VERIFY(!app.navigator()->names().contains(QStringLiteral("/add-journal")));
        // An id is enough: the gate is expected to refuse before any form is shown, so the
        // voucher's other fields do not come into play.
        VoucherModel stored;
        stored.id = QStringLiteral("vo-x");
        auto editing = app.navigator()->pushNamed(QStringLiteral("/add-journal"),
                                                  QVariantList{true, QVariant::fromValue(stored), QVariant()});
        Q_UNUSED(editing);
        QTRY_VERIFY(test::shown<PermissionCheckerView>(window) &&
                    !test::shown<PermissionCheckerView>(window)->isGranted());
        // No wait is needed here, as the gate has already been seen refusing. A journal form
        // present beside it would mean that the refusal did not keep the page's content away.
        QVERIFY(!test::shown<QWidget>(window, QStringLiteral("journalLargeView")));
    }

    // With the bill-by-bill switch on, a payment line to a supplier is spread over the supplier's
    // open purchases in "Bill Wise Entry (BBM)", on a large window and in the small layout's sheet.
    void billByBill(MyApp& app, AuthFixture& f, ToastRecorder& toasts, QWidget* window) {
        // Two open purchases from the same supplier, 700 first and 500 second, both with the same
        // purchase date. Together they come to 1200, more than the 1000 paid below, so the payment
        // can be spread in a way that fits the total and still exceeds one bill.
        for (const double due : {700.0, 500.0}) {
            const QJsonObject purchase{
                {"location", "l-kochi"},
                {"supplier", QJsonObject{{"_id", "ac-cochin"}, {"name", "Cochin Textiles"}}},
                {"itemLines", QJsonArray{QJsonObject{{"product", QJsonObject{{"_id", "p-rice"}}}, {"qty", 1}}}},
                {"finalTotal", due},
                {"dueAmount", due},
                {"purchaseDate", "2026-12-10T04:30:00.000Z"}};
            // Each post is awaited before the next, which fixes the order in which the service
            // creates the purchases; the checks below depend on the second one being PV-0002.
            QVERIFY(test::await(ApiReq::post("purchase", QJsonDocument(purchase).toJson(QJsonDocument::Compact)))
                        .has_value());
        }
        f.state->billByBillManagement.set(true);
        // Neither pass saves its voucher, so the second one finds both purchases with their full
        // dues again.
        for (const QSize size : {QSize(1366, 768), QSize(400, 800)}) {
            resizeTo(window, size);
            auto open = app.navigator()->pushNamed(QStringLiteral("/add-payment-voucher"), newVoucher());
            Q_UNUSED(open);
            const bool small = size.width() < 768;
            // The two views are different pointer types, so one is cast to QWidget* to give the
            // conditional expression a common type.
            QTRY_VERIFY(small ? static_cast<QWidget*>(test::shown<PartyVoucherSmallView>(window))
                              : test::shown<PartyVoucherLargeView>(window));
            auto* c = Registry::instance().find<AddPaymentVoucherController>();
            // No payment account is chosen, since the voucher is not saved here; adding a line
            // does not ask for one.
            pick(window, QStringLiteral("entryAccount"), QStringLiteral("Cochin"));
            QLineEdit* amount = test::shown<QLineEdit>(window, QStringLiteral("entryAmount"));
            typeInto(amount, QStringLiteral("1000"));
            // On the small layout Enter in the amount adds the line at once. On the large one it
            // moves on to the narration, and only Enter there adds it.
            if (small) {
                QTest::keyClick(amount, Qt::Key_Return);
            } else {
                QTest::keyClick(amount, Qt::Key_Return);
                QTRY_COMPARE(QApplication::focusWidget(),
                             test::shown<QLineEdit>(window, QStringLiteral("entryNarration")));
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            }
            // The project split comes before the bill window, so it has to be dismissed before the
            // wait for the bills can succeed.
            skipProjectSplit(window);
            BillWiseEntryView* bills = nullptr;
            QTRY_VERIFY((bills = test::shown<BillWiseEntryView>(window)));
            // Waits for the second bill's field, because the rows may come after the window
            // itself. Once row 1 is there, row 0 can be read directly.
            QTRY_VERIFY(test::shown<QLineEdit>(bills, QStringLiteral("billPaying_1")));
            QCOMPARE(test::shown<QLabel>(bills, QStringLiteral("billRemaining"))->text(),
                     QStringLiteral("Remaining 1000.0 of 1000.00"));
            // The newer purchase (due 500) is listed first: 600 against it is refused by name, and
            // the window stays with what was typed.
            QLineEdit* first = test::shown<QLineEdit>(bills, QStringLiteral("billPaying_0"));
            first->selectAll();
            typeInto(first, QStringLiteral("600"));
            QLineEdit* second = test::shown<QLineEdit>(bills, QStringLiteral("billPaying_1"));
            second->selectAll();
            typeInto(second, QStringLiteral("400"));
            // 600 and 400 use up the 1000 exactly, so the total is in order and the refusal that
            // follows can come only from the first bill, where 600 is over its due of 500.
            QTRY_COMPARE(test::shownText<QLabel>(bills, QStringLiteral("billRemaining")),
                         QStringLiteral("Remaining 0.0 of 1000.00"));
            toasts.clear();
            QTest::mouseClick(test::shown<QWidget>(bills, QStringLiteral("billSave")), Qt::LeftButton);
            QTRY_COMPARE(toasts.messages(), QStringList{"The amount against PV-0002 is more than its due of 500.00"});
            QVERIFY(test::shown<BillWiseEntryView>(window));
            QCOMPARE(first->text(), QStringLiteral("600"));
            // Now 500 goes to each bill: the first is paid in full, the second has 200 of its 700
            // left, and the remainder is again 0. Both fields are selected first so that the old
            // figures are replaced.
            first->selectAll();
            typeInto(first, QStringLiteral("500"));
            second->selectAll();
            typeInto(second, QStringLiteral("500"));
            QTRY_COMPARE(test::shownText<QLabel>(bills, QStringLiteral("billRemaining")),
                         QStringLiteral("Remaining 0.0 of 1000.00"));
            savePng(window, QStringLiteral("bill_by_bill"));
            QTest::mouseClick(test::shown<QWidget>(bills, QStringLiteral("billSave")), Qt::LeftButton);
            QTRY_VERIFY(!test::shown<BillWiseEntryView>(window));
            QCOMPARE(c->lines.size(), 1);
            // The bill lines are optional on a line. An absent list counts as empty, so it fails
            // the comparison with 2 instead of being read while unset.
            QCOMPARE(c->lines.at(0).bbbmLines.value_or(QList<transaction_model::BbbmLine>{}).size(), 2);
            app.navigator()->back();
            QTRY_VERIFY(!app.navigator()->names().contains(QStringLiteral("/add-payment-voucher")));
        }
        // The switch lives in the shared state, and the forms opened after this must behave as
        // they do without bills.
        f.state->billByBillManagement.set(false);
    }

private Q_SLOTS:
    void paymentSplitRoundTrip() {
        SignedInProgram prog(m_standin.base(), Toasts::recorded);
        // The sign-in happens while the program object is being built. If a check failed there,
        // the window may not be usable, so the slot ends before touching it.
        if (QTest::currentTestFailed()) return;
        QWidget* window = prog.window;
        ToastRecorder& toasts = *prog.toasts;

        auto task = prog.nav->pushNamed(QStringLiteral("/add-payment-voucher"), newVoucher());
        Q_UNUSED(task);
        QTRY_VERIFY(test::shown<PartyVoucherLargeView>(window));
        auto* c = Registry::instance().find<AddPaymentVoucherController>();
        // A new voucher starts with the cursor in the date field, the first stop of the keyboard
        // path followed below.
        QTRY_COMPARE(QApplication::focusWidget(), test::shown<QLineEdit>(window, QStringLiteral("voucherDate")));
        QCOMPARE(test::shown<QLabel>(window, QStringLiteral("voucherTitle"))->text(),
                 QStringLiteral("Add New Payment"));
        QCOMPARE(test::shown<QLabel>(window, QStringLiteral("voucherTotal"))->text(), QStringLiteral("0.00"));
        savePng(window, QStringLiteral("payment_empty"));

        pick(window, QStringLiteral("paymentAccount"), QStringLiteral("Cash"));
        QCOMPARE(c->selectedPaymentAccount.value().name.value_or(QString()), QStringLiteral("Cash"));
        // Choosing the payment account moves on to the entry row's account.
        QTRY_VERIFY(test::readShown<PickerCore>(
            window, QStringLiteral("entryAccount"),
            [](PickerCore* p) { return QApplication::focusWidget() == p->lineEdit(); }, false));

        // Shop Rent is an indirect expense: Enter in its amount opens the split.
        pick(window, QStringLiteral("entryAccount"), QStringLiteral("Shop"));
        QTRY_COMPARE(QApplication::focusWidget(), test::shown<QLineEdit>(window, QStringLiteral("entryAmount")));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("100"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        CostCentreWiseEntryView* dialog = nullptr;
        QTRY_VERIFY((dialog = test::shown<CostCentreWiseEntryView>(window)));
        // 60 and 40 make up the line's 100, so the remainder reaches 0 before the split is saved.
        addShare(dialog, QStringLiteral("Rent"), QStringLiteral("Kochi"), QStringLiteral("60"));
        addShare(dialog, QStringLiteral("Travel"), QStringLiteral("Sales"), QStringLiteral("40"));
        QTRY_COMPARE(test::shownText<QLabel>(dialog, QStringLiteral("costCentreRemaining")),
                     QStringLiteral("Remaining 0.0 of 100.00"));
        savePng(window, QStringLiteral("cost_centre_dialog"));
        // Alt+Enter saves the split; the cursor goes on to the row's narration.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return, Qt::AltModifier);
        QTRY_VERIFY(!test::shown<CostCentreWiseEntryView>(window));
        // The dialog works on editedCostCentreLines, which addShare watches. Saving hands the
        // shares to entryCostCentreLines, the list of the row being entered, from where they must
        // reach the voucher line.
        QCOMPARE(c->entryCostCentreLines.size(), 2);
        QTRY_COMPARE(QApplication::focusWidget(), test::shown<QLineEdit>(window, QStringLiteral("entryNarration")));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("December rent"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        skipProjectSplit(window);
        // Cancel on the project split drops only that split: the line stays in the voucher.
        QCOMPARE(c->lines.size(), 1);

        // A supplier: no split, Enter in the amount goes to the narration.
        pick(window, QStringLiteral("entryAccount"), QStringLiteral("Cochin"));
        QTRY_COMPARE(QApplication::focusWidget(), test::shown<QLineEdit>(window, QStringLiteral("entryAmount")));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("250.5"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_COMPARE(QApplication::focusWidget(), test::shown<QLineEdit>(window, QStringLiteral("entryNarration")));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        skipProjectSplit(window);
        QTRY_COMPARE(c->lines.size(), 2);
        // 100 for the rent and 250.5 for the supplier give 350.50; the label pads to two decimals.
        QTRY_COMPARE(test::shownText<QLabel>(window, QStringLiteral("voucherTotal")), QStringLiteral("350.50"));
        typeInto(test::shown<QLineEdit>(window, QStringLiteral("voucherNarration")),
                 QStringLiteral("Rent and supplier"));
        savePng(window, QStringLiteral("payment"));

        // Narrower than 768: the small layout over the same lines; back at 768 the large one.
        resizeTo(window, QSize(767, 800));
        QTRY_VERIFY(test::shown<PartyVoucherSmallView>(window) && !test::shown<PartyVoucherLargeView>(window));
        QTRY_VERIFY(test::shown<QWidget>(window, QStringLiteral("voucherTile_1")));
        QCOMPARE(test::shown<QLabel>(window, QStringLiteral("voucherTotal"))->text(), QStringLiteral("350.50"));
        resizeTo(window, QSize(768, 800));
        QTRY_VERIFY(test::shown<PartyVoucherLargeView>(window) && !test::shown<PartyVoucherSmallView>(window));
        // The editable field shows 250.5, while labels such as the total and the small layout's
        // tiles use two decimals.
        QCOMPARE(test::shown<QLineEdit>(window, QStringLiteral("lineAmount_1"))->text(), QStringLiteral("250.5"));
        resizeTo(window, QSize(1366, 768));
        QTRY_VERIFY(test::shown<PartyVoucherLargeView>(window));

        QTest::mouseClick(test::shown<QPushButton>(window, QStringLiteral("saveButton")), Qt::LeftButton);
        // The save goes through the service, so it gets ten seconds. The check is for containing
        // the message, not for equality, since the recorder has not been cleared since sign-in.
        QTRY_VERIFY_WITH_TIMEOUT(toasts.messages().contains(QStringLiteral("Payment Voucher has been saved")), 10000);
        QTRY_VERIFY(!prog.nav->names().contains(QStringLiteral("/add-payment-voucher")));

        // Read back from the service, and opened for editing: the same lines, the same split.
        QueryParams query;
        query.add(QStringLiteral("voucherType"), QStringLiteral("payment"));
        const std::optional<RecordPage<VoucherModel>> page = test::await(MasterServices::getPaymentVouchersV2(query));
        QVERIFY(page && !page->page.docs.isEmpty());
        // The list serves only to find the id; the lines are read from the voucher's details. The
        // first payment listed is taken for the one just saved, and the total, narration and lines
        // compared below would expose a different one.
        const std::optional<VoucherModel> stored =
            test::await(MasterServices::getVoucherDetails(page->page.docs.first().id.value_or(QString())));
        // Both levels are checked before use: the call may give no voucher, and a voucher may come
        // without lines.
        QVERIFY(stored && stored->transactionLines);
        QCOMPARE(stored->finalTotal.value_or(0), 350.5);
        QCOMPARE(stored->description.value_or(QString()), QStringLiteral("Rent and supplier"));
        const QList<TransactionModel> lines = *stored->transactionLines;
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines.at(0).from->name.value_or(QString()), QStringLiteral("Cash"));
        QCOMPARE(lines.at(0).costCentreLines.size(), 2);
        QCOMPARE(lines.at(0).costCentreLines.at(1).amount.value_or(0), 40.0);

        // Opened for editing on a small window (the shell is narrowed first, as a phone shows it).
        resizeTo(window, QSize(400, 800));
        auto smallEdit = prog.nav->pushNamed(QStringLiteral("/add-payment-voucher"),
                                             QVariantList{true, QVariant::fromValue(*stored), QVariant()});
        Q_UNUSED(smallEdit);
        QTRY_VERIFY(test::shown<PartyVoucherSmallView>(window));
        QTRY_VERIFY(test::shown<QWidget>(window, QStringLiteral("voucherTile_1")));
        QCOMPARE(test::shown<QLabel>(window, QStringLiteral("voucherTitle"))->text(),
                 QStringLiteral("Edit Payment Voucher"));
        QCOMPARE(test::shown<QLabel>(window, QStringLiteral("tileAmount_1"))->text(), QStringLiteral("250.50"));
        savePng(window, QStringLiteral("payment_edit"));
        // The supplier's line goes from 250.5 to 300, so the total becomes 100 + 300 = 400.
        // Updating a line brings up the project split just as adding one does, and it has to be
        // dismissed before the tile is read.
        editLineInSheet(window, QStringLiteral("voucherTile_1"), QStringLiteral("300"), true, false);
        skipProjectSplit(window);
        QTRY_COMPARE(shownText(window, QStringLiteral("tileAmount_1")), QStringLiteral("300.00"));
        QTRY_COMPARE(shownText(window, QStringLiteral("voucherTotal")), QStringLiteral("400.00"));
        // Left without saving, so the change to 300 reaches neither the service nor the stored
        // copy, which is passed again for the large layout.
        prog.nav->back();
        QTRY_VERIFY(!prog.nav->names().contains(QStringLiteral("/add-payment-voucher")));
        resizeTo(window, QSize(1366, 768));
        auto edit = prog.nav->pushNamed(QStringLiteral("/add-payment-voucher"),
                                        QVariantList{true, QVariant::fromValue(*stored), QVariant()});
        Q_UNUSED(edit);
        QTRY_VERIFY(test::shown<PartyVoucherLargeView>(window));
        // The payment page has been closed and opened again since the first lookup, so the
        // controller is asked for anew and the old pointer is not used any more.
        c = Registry::instance().find<AddPaymentVoucherController>();
        QCOMPARE(test::shown<QLabel>(window, QStringLiteral("voucherTitle"))->text(), QStringLiteral("Edit Payment"));
        QCOMPARE(test::shown<QLineEdit>(window, QStringLiteral("lineAmount_0"))->text(), QStringLiteral("100.0"));
        QCOMPARE(test::shown<QLineEdit>(window, QStringLiteral("voucherNarration"))->text(),
                 QStringLiteral("Rent and supplier"));
        // Opening a voucher for editing must not bring up the project split, which belongs to
        // adding or updating a line.
        QVERIFY(!test::shown<QWidget>(window, QStringLiteral("projectWiseEntryLargeView")));
        QLineEdit* amount = test::shown<QLineEdit>(window, QStringLiteral("lineAmount_0"));
        amount->setFocus();
        // Enter in the amount of an existing line opens the same dialog as in the entry row, now
        // filled with the stored shares. The wait for share 1 makes sure that both are listed
        // before the remainder is read.
        QTest::keyClick(amount, Qt::Key_Return);
        QTRY_VERIFY((dialog = test::shown<CostCentreWiseEntryView>(window)));
        QTRY_VERIFY(test::shown<QWidget>(dialog, QStringLiteral("costCentreShare_1")));
        QCOMPARE(test::shown<QLabel>(dialog, QStringLiteral("costCentreRemaining"))->text(),
                 QStringLiteral("Remaining 0.0 of 100.00"));
        savePng(window, QStringLiteral("payment_edit_split"));
        // Escape leaves the dialog without saving, and the line must still have its two shares
        // afterwards.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!test::shown<CostCentreWiseEntryView>(window));
        QCOMPARE(c->lines.at(0).costCentreLines.size(), 2);
        prog.nav->back();
        QTRY_VERIFY(!prog.nav->names().contains(QStringLiteral("/add-payment-voucher")));
        // Runs before the layouts because it posts purchases and opens payment forms, while
        // layoutsKeysAndGate ends with a reduced role and an edit page still open.
        billByBill(prog.app, prog.f, toasts, window);
        if (QTest::currentTestFailed()) return;
        layoutsKeysAndGate(prog.app, prog.f, toasts, window);
    }
};

// The test class is declared in a .cpp, so its moc output is included at the end, after the class
// and outside the namespace.
KEMORA_TEST_MAIN(TestVoucherScreens)

}  // namespace tst_voucher_screens

#include "tst_voucher_screens.moc"
