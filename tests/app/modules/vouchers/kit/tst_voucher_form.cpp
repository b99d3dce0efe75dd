// The payment, receipt and journal voucher forms side by side, without a window, against a real
// HTTP server: the order of the save's checks, an entry row refused, an edit that keeps what is
// stored, the cost-centre dialog, one save at a time, the payment account picker's balances, the
// rights, and each kind's round trip from the form to its printed receipt.
#include "app/modules/accounts/kit/controllers/accounts_controller.h"
#include "app/modules/vouchers/add_journal/controllers/add_journal_controller.h"
#include "app/modules/vouchers/add_receipt_voucher/controllers/add_receipt_voucher_controller.h"
#include "app/modules/vouchers/kit/views/pdf_voucher_receipt.h"
#include "app/modules/vouchers/voucher_details/controllers/voucher_details_controller.h"
#include "tests/app/modules/vouchers/kit/voucher_form_fixture.h"
#include "tests/app/platform/pdf/pdf_probe.h"
#include "tests/support/coro.h"
#include "tests/support/test_main.h"
#include "tests/support/test_server.h"
#include "tests/support/toast_recorder.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTest>

namespace tst_voucher_form {

using namespace kemora;
using namespace kemora::test::voucher_forms;
using test::ScriptedAnswer;

// Runs the three voucher forms through the same steps and reads the result from what they leave
// behind. A test builds a form with journal() or party(kind), fills it with addJournalLine or
// addLine, sets the date, awaits saveHandler() and then inspects the requests the server recorded
// and the toasts shown. The kind string does double duty: it picks the controller, and with a
// slash before it, it is the path the save is sent to. The server, the toasts, the session and the
// counters for dialogs and closed forms come from the fixture and are shared by the forms within
// one test, so toasts and counters are reset before the step under test.
class TestVoucherFormKinds : public test::voucher_forms::VoucherFormTest {
    Q_OBJECT

private Q_SLOTS:
    // The save's checks, in their order; nothing is sent when one refuses.
    void checkOrder_data() {
        // Columns are fetched by name in checkOrder, so a name or type changed here has to change
        // there too. Some columns do not matter to some kinds: cash is not read for a journal, and
        // balanced is not read for a payment or receipt.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("cash");
        QTest::addColumn<int>("lineCount");
        QTest::addColumn<QString>("date");
        QTest::addColumn<bool>("balanced");
        QTest::addColumn<QString>("message");
        // The accepted shape is day-month-year, a space, then hours and minutes in two digits
        // each. The refused dates below each break one part of it.
        const QString good = QStringLiteral("15-12-2026 10:30");
        // The date is empty here as well, so getting the account's message proves that the account
        // is checked before the date.
        QTest::newRow("no payment account")
            << "payment" << false << 1 << "" << true << "Please select a payment account";
        // An account is chosen but there is no line, and the voucher is refused with the same
        // wording as for a missing account. The date is empty too, so this check also comes before
        // the date's.
        QTest::newRow("no lines") << "receipt" << true << 0 << "" << true << "Please select a payment account";
        // One digit short in the minutes: 10:3 must not be read as 10:03.
        QTest::newRow("short date") << "payment" << true << 1 << "15-12-2026 10:3" << true
                                    << "Please enter a date and time";
        // The text has the right length and shape, but February has no 31st day, so a check of the
        // pattern alone would let it through.
        QTest::newRow("no such day") << "receipt" << true << 1 << "31-02-2025 10:00" << true
                                     << "Please enter a date and time";
        QTest::newRow("empty date") << "payment" << true << 1 << "" << true << "Please enter a date and time";
        // Two faults at once, debit 100 against credit 90 and no date. The balance message must
        // win.
        QTest::newRow("journal: balance before date")
            << "journal" << true << 2 << "" << false << "Total Credit and Debit amounts should be equal";
        // The lines balance at 100 each, so the check gets as far as the date, which is refused
        // for having no time.
        QTest::newRow("journal: date") << "journal" << true << 2 << "15-12-2026" << true
                                       << "Please enter a date and time";
        // With no lines both totals are 0 and count as equal, so the journal is saved. This is the
        // one row that expects a request.
        QTest::newRow("journal without lines passes")
            << "journal" << true << 0 << good << true << "Journal Voucher has been saved";
    }
    void checkOrder() {
        QFETCH(QString, kind);
        QFETCH(bool, cash);
        QFETCH(int, lineCount);
        QFETCH(QString, date);
        QFETCH(bool, balanced);
        QFETCH(QString, message);
        VoucherForm* form = nullptr;
        if (kind == QLatin1String("journal")) {
            auto* f = journal();
            // A journal gets either its debit and credit pair or nothing; a lineCount other than 2
            // adds no lines.
            if (lineCount == 2) {
                addJournalLine(f, AddJournalController::kDebit, account("a", "Loans"), "100");
                addJournalLine(f, AddJournalController::kCredit, account("b", "Loans"), balanced ? "100" : "90");
            }
            form = f;
        } else {
            PartyVoucherController* f = party(kind);
            if (cash) f->choosePaymentAccount(account("cash", "Cash-in-hand"));
            for (int i = 0; i < lineCount; ++i) addLine(f, account("p", "Loans"), "5");
            form = f;
        }
        form->dateController.setText(date);
        // The comparison below is with the whole list of toasts, so anything shown while the form
        // was being filled has to go first.
        toasts->clear();
        test::await(form->saveHandler());
        QCOMPARE(toasts->messages(), QStringList{message});
        // The end of the expected message tells the two outcomes apart: a text ending in "saved"
        // means exactly one request, and any other text means none.
        QCOMPARE(server->requestsTo(QLatin1Char('/') + kind).size(), message.endsWith(QLatin1String("saved")) ? 1 : 0);
    }

    void entryRefused_data() {
        QTest::addColumn<bool>("withAccount");
        QTest::addColumn<QString>("amount");
        QTest::newRow("account, no amount") << true << "";
        QTest::newRow("amount, no account") << false << "5";
        // A single point can be typed on the way to a number such as .5, but it holds no amount,
        // so it must be refused like an empty field.
        QTest::newRow("a lone point") << true << ".";
    }
    void entryRefused() {
        QFETCH(bool, withAccount);
        QFETCH(QString, amount);
        // The party form and the journal each have their own add handler, so both are tried with
        // the same entry.
        for (const QString& kind : {QStringLiteral("payment"), QStringLiteral("journal")}) {
            VoucherForm* f = kind == QLatin1String("journal") ? static_cast<VoucherForm*>(journal()) : party(kind);
            if (withAccount) f->setEntryAccount(account("a", "Loans"));
            // staticInputs holds the entry row that is still being typed; dependencyInputs, used
            // in the edit test, holds the lines already added.
            f->staticInputs.set(kAmount, amount);
            toasts->clear();
            // The handler is called through the concrete type. The qobject_cast gives null for a
            // form that is not a journal, and that picks the other branch.
            if (auto* j = qobject_cast<AddJournalController*>(f))
                j->addNewLinetHandler();
            else
                static_cast<PartyVoucherController*>(f)->addNewLinetHandler();
            // A refusal must leave no half-filled line behind, besides showing its message.
            QCOMPARE(f->lines.size(), 0);
            QCOMPARE(toasts->messages(), QStringList{"Please select a account and amount"});
            // Both controllers are taken out of the registry at the end of each pass, whichever of
            // them the pass used, so that a typed entry is not carried over into a later form.
            Registry::instance().remove<AddJournalController>(true);
            Registry::instance().remove<AddPaymentVoucherController>(true);
        }
    }

    // A stored voucher opens with its exact amounts (only the display rounds), its splits and
    // allocations, and no window; saving it back sends what was stored.
    void editLoadKeepsStored_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("payment") << "payment";
        QTest::newRow("receipt") << "receipt";
        QTest::newRow("journal") << "journal";
    }
    void editLoadKeepsStored() {
        QFETCH(QString, kind);
        // Bill-by-bill is switched on because the first stored line carries an allocation. With it
        // on, the window counter checked below shows that loading such a line does not open the
        // bill window.
        session->billByBillManagement.set(true);
        const bool payment = kind == QLatin1String("payment");
        const QJsonObject cash{{"_id", "cash"}, {"name", "Cash"}, {"type", "Cash-in-hand"}};
        const QJsonObject party{{"_id", "sup"}, {"name", "Supplier"}, {"type", "sundry-creditors"}};
        const QJsonObject expense{{"_id", "rent"}, {"name", "Rent"}, {"type", "Indirect Expenses"}};
        // 10.126 has a third decimal on purpose: a form that stored its rounded display would send
        // back 10.13.
        QJsonObject first{{"amount", 10.126},
                          {"narration", "stored"},
                          {"isBbbmEnabled", true},
                          {"bbbmLines", QJsonArray{QJsonObject{{"voucher_Id", "pu1"},
                                                               {"voucher_No", "PV-1"},
                                                               {"amountDue", 50},
                                                               {"amountPaid", 10.126},
                                                               {"voucherType", "Purchases"}}}}};
        // The split covers the whole line, 40 of 40, under a single cost centre.
        QJsonObject second{
            {"amount", 40},
            {"costCentreLines",
             QJsonArray{QJsonObject{{"costCentre", QJsonObject{{"_id", "cc1"}, {"name", "Kochi"}}}, {"amount", 40}}}}};
        // insert replaces an existing key, so the first line's amount goes from 10.126 to 40. The
        // debit of 40 then matches the credit of 40; without that the balance check would refuse
        // the save. Each journal line carries the same account as both "to" and "from", and its
        // type gives the side.
        if (kind == QLatin1String("journal")) {
            first.insert("type", "journalDebit");
            first.insert("to", party);
            first.insert("from", party);
            first.insert("amount", 40);
            second.insert("type", "journalCredit");
            second.insert("to", expense);
            second.insert("from", expense);
        } else {
            // Money leaves the cash account in a payment and enters it in a receipt, so the cash
            // account sits under "from" for one and "to" for the other, with the other party
            // opposite.
            first.insert(payment ? "from" : "to", cash);
            first.insert(payment ? "to" : "from", party);
            second.insert(payment ? "from" : "to", cash);
            second.insert(payment ? "to" : "from", expense);
        }
        // A third line without an account still loads.
        const QJsonObject stored{{"_id", "v1"},
                                 {"voucherNo", "12"},
                                 {"description", "old"},
                                 {"date", "2026-12-15T05:00:00.000Z"},
                                 {"voucherSeries", "ser1"},
                                 {"transactionLines", QJsonArray{first, second, QJsonObject{{"amount", 0}}}}};
        // The casts give both arms of the conditional one common pointer type. party needs this->
        // because the local JSON object of the same name hides the fixture's method.
        VoucherForm* f = kind == QLatin1String("journal") ? static_cast<VoucherForm*>(journal())
                                                          : static_cast<VoucherForm*>(this->party(kind));
        // The arguments go by position: the edit flag, then the stored voucher, then an empty
        // value.
        f->loadArguments(QVariantList{true, stored, QVariant()});
        QVERIFY(f->isEdit.value());
        // The stored 05:00 UTC is shown as 10:30, so this expectation holds in a local time zone
        // of UTC+05:30.
        QCOMPARE(f->dateController.text.value(), QStringLiteral("15-12-2026 10:30"));
        QCOMPARE(f->voucherNoController.text.value(), QStringLiteral("12"));
        QCOMPARE(f->selectedSeries.value(), QStringLiteral("ser1"));
        QCOMPARE(f->lines.size(), 3);
        // A line's input keeps every stored decimal, 10.126, and a whole amount is written with
        // one decimal, 40.0.
        QCOMPARE(f->dependencyInputs.value(kAmount, 0),
                 kind == QLatin1String("journal") ? QStringLiteral("40.0") : QStringLiteral("10.126"));
        QCOMPARE(f->dependencyInputs.value(kAccount, 1), QStringLiteral("Rent"));
        QCOMPARE(f->lines.at(1).costCentreLines.size(), 1);
        // The three counters are added up, so a single window of whichever kind opened during the
        // load fails the test.
        QCOMPARE(projectSplits + billWindows + costDialogs, 0);
        if (auto* p = qobject_cast<PartyVoucherController*>(f)) {
            // The payment account is not a field of its own in the stored voucher; the form finds
            // it on the cash side of the lines, and the other side becomes the line's account.
            QCOMPARE(p->selectedPaymentAccount.value().id, std::optional<QString>(QStringLiteral("cash")));
            QCOMPARE(p->dependencyInputs.value(kAccount, 0), QStringLiteral("Supplier"));
            // Only the text is rounded, 10.126 to 10.13; the input checked above still holds the
            // exact amount.
            QCOMPARE(p->amountText(p->amountOf(0)), QStringLiteral("10.13"));
            // The line without an account is taken out before saving.
            p->removeHandler(2);
        } else {
            f->removeHandler(2);
        }
        test::await(f->saveHandler());
        const QJsonObject body = sentBody(QLatin1Char('/') + kind);
        // An empty body means that nothing was sent. The toasts are printed with the failure
        // because they name the check that refused.
        QVERIFY2(!body.isEmpty(), qPrintable(toasts->messages().join('|')));
        // An edit goes to the same path as a new voucher; the method and the _id in the body are
        // what mark it as an update.
        QCOMPARE(server->requestsTo(QLatin1Char('/') + kind).last().method, QByteArray("PATCH"));
        QCOMPARE(body.value("_id").toString(), QStringLiteral("v1"));
        const QJsonArray lines = body.value("transactionLines").toArray();
        // For the payment and receipt this is the proof that the exact amount survived loading,
        // display and saving.
        QCOMPARE(lines.at(0).toObject().value("amount").toDouble(), kind == QLatin1String("journal") ? 40.0 : 10.126);
        QCOMPARE(lines.at(0).toObject().value("bbbmLines").toArray().size(), 1);
        QCOMPARE(lines.at(0).toObject().value("isBbbmEnabled").toBool(), true);
        QCOMPARE(lines.at(1).toObject().value("costCentreLines").toArray().at(0).toObject().value("amount").toDouble(),
                 40.0);
        QCOMPARE(toasts->messages().last(), kind == QLatin1String("journal")
                                                ? QStringLiteral("Journal Voucher has been updated")
                                            : payment ? QStringLiteral("Payment Voucher has been updated")
                                                      : QStringLiteral("Receipt Voucher has been updated"));
    }

    // Enter in an amount: the split dialog for the seven expense and income types on a large window;
    // on a small one nothing happens; any other type moves the focus on.
    void costCentreOpens_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("small");
        QTest::addColumn<bool>("dialog");
        QTest::addColumn<bool>("focusMoves");
        // Each type gives two rows. On a large window the dialog opens and the focus still moves
        // on afterwards; on a small one neither happens, so the focus stays in the amount.
        for (const char* type : {"Expenses (Direct/Mfg.)", "Expenses (Indirect/Admin.)", "Indirect Expenses",
                                 "Indirect Income", "Direct Expenses", "Direct Income", "Misc. Expenses"}) {
            QTest::addRow("%s, large", type) << type << false << true << true;
            QTest::addRow("%s, small", type) << type << true << false << false;
        }
        // A type outside the seven opens no dialog, and the window's size makes no difference to
        // it.
        QTest::newRow("sundry-creditors, large") << "sundry-creditors" << false << false << true;
        QTest::newRow("sundry-creditors, small") << "sundry-creditors" << true << false << true;
    }
    void costCentreOpens() {
        QFETCH(QString, type);
        QFETCH(bool, small);
        QFETCH(bool, dialog);
        QFETCH(bool, focusMoves);
        smallWindow = small;
        // Passes 0, 1 and 2 are the payment, the receipt and the journal. The dialog counter is
        // shared by all three forms, so it is set back to 0 in each pass.
        for (int form = 0; form < 3; ++form) {
            VoucherForm* f =
                form == 2 ? static_cast<VoucherForm*>(journal()) : party(form == 0 ? "payment" : "receipt");
            costDialogs = 0;
            FocusNode& next = f->staticInputs.focus(VoucherForm::kNarrationFocus);
            // Focus is judged by whether the count of requests rises, since the node may already
            // have been asked for focus before this step.
            const int before = next.focusRequests.value();
            f->setEntryAccount(account("x", type));
            f->staticInputs.set(kAmount, QStringLiteral("100"));
            // The index -1 means the entry row, whose account and amount were set just above, and
            // not a line already added.
            test::await(f->handleCostCentreData(&next, -1));
            QCOMPARE(costDialogs, dialog ? 1 : 0);
            QCOMPARE(next.focusRequests.value() > before, focusMoves);
        }
    }

    // The payment account picker's balances, on every voucher form: those the server holds as the
    // form opens (another save moved them meanwhile), and those after the form's own save.
    void pickerBalancesAreTheLastLoad_data() {
        QTest::addColumn<QString>("kind");
        for (const char* kind : {"payment", "receipt", "journal"}) QTest::newRow(kind) << QString(kind);
    }
    void pickerBalancesAreTheLastLoad() {
        QFETCH(QString, kind);
        double cash = 18558.25;
        // The handler holds cash by reference, so each request is answered with the value of that
        // moment. Assigning to cash later in the test is how the balance on the server moves.
        server->on("/accounts/search/v2", [&cash](const test::RecordedRequest&) {
            const QJsonObject account{{"_id", "cash"}, {"name", "Cash"}, {"type", "Cash-in-hand"}, {"balance", cash}};
            return ScriptedAnswer::json(
                QJsonObject{{"success", true}, {"data", QJsonObject{{"docs", QJsonArray{account}}, {"totalDocs", 1}}}});
        });
        auto* accounts = Registry::instance().put<AccountsController>();
        // Gives -1 both for an empty list and for an account without a balance. None of the
        // expected balances is negative, so a wait cannot end early on either.
        const auto shown = [accounts] {
            const QList<AccountModel> list = accounts->paymentAccounts.value();
            return list.isEmpty() ? -1.0 : list.first().balance.value_or(-1);
        };
        // The picker must hold the old balance first. Otherwise the next wait could be met by this
        // first load instead of by the form's own.
        QVERIFY(test::waitUntil([&] { return shown() == 18558.25; }));
        // A sale elsewhere took 795 out of the till; the form opens on what is left.
        cash = 17763.25;
        VoucherForm* f = kind == QLatin1String("journal") ? static_cast<VoucherForm*>(journal()) : party(kind);
        // The picker still holds 18558.25 at this point, so it can only show the new figure if
        // opening the form asks the server again.
        f->onInit();
        QVERIFY(test::waitUntil([&] { return shown() == 17763.25; }));
        if (kind == QLatin1String("journal")) {
            auto* j = static_cast<AddJournalController*>(f);
            addJournalLine(j, AddJournalController::kDebit, account("rent", "Indirect Expenses"), "250");
            addJournalLine(j, AddJournalController::kCredit, account("cash", "Cash-in-hand"), "250");
        } else {
            auto* p = static_cast<PartyVoucherController*>(f);
            p->choosePaymentAccount(account("cash", "Cash-in-hand"));
            addLine(p, account("rent", "Indirect Expenses"), "250");
        }
        f->dateController.setText(QStringLiteral("15-12-2026 10:30"));
        // A receipt adds its 250 to the till, 17763.25 + 250 = 18013.25. A payment, or a journal
        // crediting cash, takes it out: 17763.25 - 250 = 17513.25. It is set before the save so
        // that the reload which follows the save reads it.
        cash = kind == QLatin1String("receipt") ? 18013.25 : 17513.25;
        test::await(f->saveHandler());
        QVERIFY2(!sentBody(QLatin1Char('/') + kind).isEmpty(), qPrintable(toasts->messages().join('|')));
        QVERIFY(test::waitUntil([&] { return shown() == cash; }));
    }

    // Each kind goes round with amounts past the fourth place: the total the form shows, the body
    // sent (each line and the total at 4 places), the details that read it back and the receipt
    // printed from them (poppler) agree, and the receipt's lines add up to its total.
    void roundTrip_data() {
        QTest::addColumn<QString>("kind");
        for (const char* kind : {"payment", "receipt", "journal"}) QTest::newRow(kind) << QString(kind);
    }
    void roundTrip() {
        QFETCH(QString, kind);
        const bool isJournal = kind == QLatin1String("journal");
        VoucherForm* f = nullptr;
        if (isJournal) {
            auto* j = journal();
            // The two debits come to 1234.56785 + 100.00004 = 1334.56789, which is exactly the
            // credit, so the journal balances before any rounding.
            addJournalLine(j, AddJournalController::kDebit, account("rent", "Indirect Expenses"), "1234.56785");
            addJournalLine(j, AddJournalController::kDebit, account("power", "Indirect Expenses"), "100.00004");
            addJournalLine(j, AddJournalController::kCredit, account("bank", "Bank Accounts"), "1334.56789");
            f = j;
        } else {
            auto* p = party(kind);
            p->choosePaymentAccount(account("cash", "Cash-in-hand"));
            addLine(p, account("rent", "Indirect Expenses"), "1234.56785");
            addLine(p, account("power", "Indirect Expenses"), "100.00004");
            f = p;
        }
        f->dateController.setText(QStringLiteral("15-12-2026 10:30"));
        // A journal is measured by its debit side alone, because its credit line repeats the same
        // money.
        const QString shown =
            f->amountText(isJournal ? static_cast<AddJournalController*>(f)->totalDebit() : f->grandTotal());
        QCOMPARE(shown, QStringLiteral("1334.57"));
        test::await(f->saveHandler());
        QJsonObject body = sentBody(QLatin1Char('/') + kind);
        QVERIFY2(!body.isEmpty(), qPrintable(toasts->messages().join('|')));
        // At four places the total 1334.56789 becomes 1334.5679. The lines become 1234.5679 and
        // 100.0000, which still add up to it.
        QCOMPARE(body.value("finalTotal").toDouble(), 1334.5679);
        QCOMPARE(body.value("transactionLines").toArray().at(0).toObject().value("amount").toDouble(), 1234.5679);
        QCOMPARE(body.value("transactionLines").toArray().at(1).toObject().value("amount").toDouble(), 100.0);

        // The sent body is turned into a stored voucher by adding an id, a number and a type, and
        // is then served back. What the details read is therefore exactly what the form sent.
        body.insert("_id", "v-round");
        body.insert("voucherNo", "VO-0042");
        body.insert("type", kind);
        // The details of all three kinds are read from the payment path, whatever the kind is.
        server->on("/payment/detail/v-round", ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", body}}));
        VoucherDetailsController details;
        test::await(details.getVoucherData(QStringLiteral("v-round")));
        const VoucherModel kept = details.voucher.value();
        QCOMPARE(kept.finalTotal.value_or(-1), 1334.5679);
        // The journal keeps its credit line as well, hence three lines against two.
        QCOMPARE(kept.transactionLines.value_or(QList<TransactionModel>{}).size(), isJournal ? 3 : 2);
        // For a journal the debits are added up again from the lines that were read back; for the
        // others the stored total is used. Either way it must print as the 1334.57 the form
        // showed.
        const double debits = isJournal ? details.getTotalDebitAmount() : kept.finalTotal.value_or(-1);
        QCOMPARE(QString::number(debits, 'f', 2), shown);

        vouchers_kit::VoucherReceiptSession session;
        session.businessName = QStringLiteral("Demo Traders");
        test::pdfprobe::Probe probe;
        const QString path = probe.write(vouchers_kit::buildVoucherReceipt(kept, session));
        // The -layout option keeps a table row on one line of text, which the patterns below rely
        // on to find a name followed by its amount.
        const QString text = test::pdfprobe::Probe::text(path, {"-layout"});
        // The printed amounts are 1234.57 and 100.00, which add up to the printed total of
        // 1334.57.
        QVERIFY2(text.contains(QRegularExpression("Account rent\\s+1234\\.57")), qPrintable(text));
        QVERIFY2(text.contains(QRegularExpression("Account power\\s+100\\.00")), qPrintable(text));
        QVERIFY2(text.contains("Total: INR " + shown), qPrintable(text));
        QVERIFY2(text.contains("VO-0042"), qPrintable(text));
    }

    // A second Save while the first is on its way sends nothing.
    void oneSaveAtATime_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("payment") << "payment";
        QTest::newRow("receipt") << "receipt";
        QTest::newRow("journal") << "journal";
    }
    void oneSaveAtATime() {
        QFETCH(QString, kind);
        // The server records the request but keeps its answer until releaseHeld(), so the first
        // save stays open for as long as the test needs.
        server->on(QLatin1Char('/') + kind, ScriptedAnswer::heldBack(saved()));
        VoucherForm* f = nullptr;
        if (kind == QLatin1String("journal")) {
            // No lines are needed here, because an empty journal passes the save's checks.
            f = journal();
        } else {
            PartyVoucherController* p = party(kind);
            p->choosePaymentAccount(account("cash", "Cash-in-hand"));
            addLine(p, account("a", "Loans"), "5");
            f = p;
        }
        f->dateController.setText(QStringLiteral("15-12-2026 10:30"));
        // The first save is started but not awaited. Awaiting it here would never finish, as its
        // answer is being held.
        auto first = f->saveHandler();
        // Once the server holds the request, the first save is certainly past its checks and on
        // its way when the second begins.
        QVERIFY(test::waitUntil([&] { return server->heldCount() == 1; }));
        QVERIFY(f->isSaving.value());
        // This one has to return while the first is still held; the request count below shows that
        // it sent nothing.
        test::await(f->saveHandler());
        server->releaseHeld();
        test::await(std::move(first));
        QCOMPARE(server->requestsTo(QLatin1Char('/') + kind).size(), 1);
        // The flag must drop again after the answer, or the form could not be saved a second time.
        // The form also closes once, not once for each call.
        QVERIFY(!f->isSaving.value());
        QCOMPARE(closedForms, 1);
    }

    // The flag chooses between the rights to add (false) and to edit (true). Each list has the
    // right over all vouchers first and then the kind's own; the journal's own right is named
    // "Journals", without the word "Vouchers".
    void permissions() {
        // The expected list has its own parentheses because the preprocessor would otherwise split
        // the macro's arguments at the comma inside the braces.
        QCOMPARE(party("payment")->getPermissions(false), (QStringList{"Add All Vouchers", "Add Payment Vouchers"}));
        QCOMPARE(party("payment")->getPermissions(true), (QStringList{"Edit All Vouchers", "Edit Payment Vouchers"}));
        QCOMPARE(party("receipt")->getPermissions(false), (QStringList{"Add All Vouchers", "Add Receipt Vouchers"}));
        auto* j = journal();
        QCOMPARE(j->getPermissions(true), (QStringList{"Edit All Vouchers", "Edit Journals"}));
    }
};

// The test class is declared in a .cpp file, so the moc output has to be included below, after the
// class is complete.
KEMORA_TEST_MAIN(TestVoucherFormKinds)
}  // namespace tst_voucher_form

#include "tst_voucher_form.moc"
