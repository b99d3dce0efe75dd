// The payment, receipt and journal voucher forms without a window, against a real HTTP server: the
// body each sends (read back as JSON), the order of the save's checks, the lines and their texts kept
// in step, the cost-centre split, the bill-by-bill allocation and its queries, one save at a time, the
// payment account picker's balances, and each kind's round trip from the form to its printed receipt.
#include "app/modules/accounts/kit/controllers/accounts_controller.h"
#include "app/modules/vouchers/add_journal/controllers/add_journal_controller.h"
#include "app/modules/vouchers/add_receipt_voucher/controllers/add_receipt_voucher_controller.h"
#include "app/modules/vouchers/kit/controllers/party_voucher_controller.h"
#include "app/modules/vouchers/kit/views/pdf_voucher_receipt.h"
#include "app/modules/vouchers/voucher_details/controllers/voucher_details_controller.h"
#include "app/platform/installation_settings.h"
#include "app/platform/registry.h"
#include "app/session/ui/userstate_controller.h"
#include "tests/app/platform/pdf/pdf_probe.h"
#include "tests/support/coro.h"
#include "tests/support/sent_slice.h"
#include "tests/support/session_at.h"
#include "tests/support/test_main.h"
#include "tests/support/test_server.h"
#include "tests/support/toast_recorder.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTest>

namespace tst_voucher_forms {

using namespace kemora;
using test::ScriptedAnswer;

namespace {

// The entry row (staticInputs) and the stored lines (dependencyInputs) hold their texts under
// these keys, and the bill window (dueAmountInputs) uses the amount's. They are filled before main
// runs, so voucherLineKey must not rely on anything set up later.
const QString kAccount = voucherLineKey(VoucherLineText::account);
const QString kAmount = voucherLineKey(VoucherLineText::amount);
const QString kNarration = voucherLineKey(VoucherLineText::narration);

// The name is built from the id, so a test that makes account("rent", ...) can expect "Account
// rent" in the body and on the receipt. The type decides which windows a line opens.
AccountModel account(const QString& id, const QString& type) {
    AccountModel a;
    a.id = id;
    a.name = QStringLiteral("Account ") + id;
    a.type = type;
    return a;
}

// The id is what tells one centre from another in the tests: a second centre("c1") counts as a
// duplicate.
CostCentreModel centre(const QString& id) {
    CostCentreModel c;
    c.id = id;
    c.name = QStringLiteral("Centre ") + id;
    return c;
}

// A success with an empty data object is all a form needs to report its voucher as saved and
// close.
ScriptedAnswer saved() {
    return ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", QJsonObject{}}});
}

// The open documents come as one page, the list under docs and its length under totalDocs. An
// empty array answers that nothing is open.
ScriptedAnswer dues(const QJsonArray& docs) {
    return ScriptedAnswer::json(
        QJsonObject{{"success", true}, {"data", QJsonObject{{"docs", docs}, {"totalDocs", docs.size()}}}});
}

// The vouchers of `partyBody` and `journalBody` as sent.
const char kPaymentTwoLines[] =
    R"({"_id":null,"addedBy":null,"business":null,"createdAt":null,"date":"2026-12-15T10:30:00.000","description":"","finalTotal":0.3,"gstType":null,"location":"loc1","transactionLines":[{"_id":null,"addedBy":null,"amount":0.1,"balance":null,"bbbmLines":[],"business":null,"costCentreLines":[],"date":null,"description":null,"from":"~","isBbbmEnabled":false,"isChild":null,"isProjectWiseEnabled":false,"name":"Account cash","narration":"n0","projectLines":[],"refId":null,"refType":null,"to":"~","transactionNo":null,"type":null},{"_id":null,"addedBy":null,"amount":0.2,"balance":null,"bbbmLines":[],"business":null,"costCentreLines":[],"date":null,"description":null,"from":"~","isBbbmEnabled":false,"isChild":null,"isProjectWiseEnabled":false,"name":"Account cash","narration":"n1","projectLines":[],"refId":null,"refType":null,"to":"~","transactionNo":null,"type":null}],"type":null,"updatedAt":null,"voucherNo":null,"voucherSeries":""})";
// With both sides masked, a receipt reads like the payment above: the name is the cash account's
// in either kind. Which side holds the cash is therefore checked in partyBody and not by these
// bytes.
const char kReceiptTwoLines[] =
    R"({"_id":null,"addedBy":null,"business":null,"createdAt":null,"date":"2026-12-15T10:30:00.000","description":"","finalTotal":0.3,"gstType":null,"location":"loc1","transactionLines":[{"_id":null,"addedBy":null,"amount":0.1,"balance":null,"bbbmLines":[],"business":null,"costCentreLines":[],"date":null,"description":null,"from":"~","isBbbmEnabled":false,"isChild":null,"isProjectWiseEnabled":false,"name":"Account cash","narration":"n0","projectLines":[],"refId":null,"refType":null,"to":"~","transactionNo":null,"type":null},{"_id":null,"addedBy":null,"amount":0.2,"balance":null,"bbbmLines":[],"business":null,"costCentreLines":[],"date":null,"description":null,"from":"~","isBbbmEnabled":false,"isChild":null,"isProjectWiseEnabled":false,"name":"Account cash","narration":"n1","projectLines":[],"refId":null,"refType":null,"to":"~","transactionNo":null,"type":null}],"type":null,"updatedAt":null,"voucherNo":null,"voucherSeries":""})";
// The typed 10.123456 appears as 10.1235 in the line and in the total, so no digit past the fourth
// place is sent.
const char kPaymentRounded[] =
    R"({"_id":null,"addedBy":null,"business":null,"createdAt":null,"date":"2026-12-15T10:30:00.000","description":"","finalTotal":10.1235,"gstType":null,"location":"loc1","transactionLines":[{"_id":null,"addedBy":null,"amount":10.1235,"balance":null,"bbbmLines":[],"business":null,"costCentreLines":[],"date":null,"description":null,"from":"~","isBbbmEnabled":false,"isChild":null,"isProjectWiseEnabled":false,"name":"Account cash","narration":"n0","projectLines":[],"refId":null,"refType":null,"to":"~","transactionNo":null,"type":null}],"type":null,"updatedAt":null,"voucherNo":null,"voucherSeries":""})";
// The spaces typed around 250 are gone and the amount is a plain JSON number, without a trailing
// ".0".
const char kReceiptPadded[] =
    R"({"_id":null,"addedBy":null,"business":null,"createdAt":null,"date":"2026-12-15T10:30:00.000","description":"","finalTotal":250,"gstType":null,"location":"loc1","transactionLines":[{"_id":null,"addedBy":null,"amount":250,"balance":null,"bbbmLines":[],"business":null,"costCentreLines":[],"date":null,"description":null,"from":"~","isBbbmEnabled":false,"isChild":null,"isProjectWiseEnabled":false,"name":"Account cash","narration":"n0","projectLines":[],"refId":null,"refType":null,"to":"~","transactionNo":null,"type":null}],"type":null,"updatedAt":null,"voucherNo":null,"voucherSeries":""})";
// A journal line differs from a payment's in three ways here: it has a type, its name is its own
// account's, and isProjectWiseEnabled stays null where a payment sends false.
const char kJournalEven[] =
    R"({"_id":null,"addedBy":null,"business":null,"createdAt":null,"date":"2026-12-15T10:30:00.000","description":"","finalTotal":100,"gstType":null,"location":"loc1","transactionLines":[{"_id":null,"addedBy":null,"amount":100,"balance":null,"bbbmLines":[],"business":null,"costCentreLines":[],"date":null,"description":null,"from":"~","isBbbmEnabled":false,"isChild":null,"isProjectWiseEnabled":null,"name":"Account rent","narration":"","projectLines":[],"refId":null,"refType":null,"to":"~","transactionNo":null,"type":"journalDebit"},{"_id":null,"addedBy":null,"amount":100,"balance":null,"bbbmLines":[],"business":null,"costCentreLines":[],"date":null,"description":null,"from":"~","isBbbmEnabled":false,"isChild":null,"isProjectWiseEnabled":null,"name":"Account bank","narration":"","projectLines":[],"refId":null,"refType":null,"to":"~","transactionNo":null,"type":"journalCredit"}],"type":null,"updatedAt":null,"voucherNo":null,"voucherSeries":""})";
// The credit typed as 100.00001 is sent as 100, and so is the total.
const char kJournalAlmostEven[] =
    R"({"_id":null,"addedBy":null,"business":null,"createdAt":null,"date":"2026-12-15T10:30:00.000","description":"","finalTotal":100,"gstType":null,"location":"loc1","transactionLines":[{"_id":null,"addedBy":null,"amount":100,"balance":null,"bbbmLines":[],"business":null,"costCentreLines":[],"date":null,"description":null,"from":"~","isBbbmEnabled":false,"isChild":null,"isProjectWiseEnabled":null,"name":"Account rent","narration":"","projectLines":[],"refId":null,"refType":null,"to":"~","transactionNo":null,"type":"journalDebit"},{"_id":null,"addedBy":null,"amount":100,"balance":null,"bbbmLines":[],"business":null,"costCentreLines":[],"date":null,"description":null,"from":"~","isBbbmEnabled":false,"isChild":null,"isProjectWiseEnabled":null,"name":"Account bank","narration":"","projectLines":[],"refId":null,"refType":null,"to":"~","transactionNo":null,"type":"journalCredit"}],"type":null,"updatedAt":null,"voucherNo":null,"voucherSeries":""})";
}  // namespace

// Each test runs a real form from the registry against a local server. The form's windows are
// replaced by counters, so a test calls the handlers a dialog would call and then reads the sent
// request, the toasts and the counts. Everything shared is made anew in init and taken down in
// cleanup, for each data row as well.
class TestVoucherForms : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestServer> server;
    // Collects the messages the forms show. Several tests clear it after their setup, so that they
    // can compare the whole list with what one step said.
    std::unique_ptr<test::ToastRecorder> toasts;
    // Borrowed and set anew by init. Tests change its switches before they build a form or add a
    // line.
    UserstateController* session = nullptr;
    // How often each window hook ran. Tests that repeat a step set a counter back to 0 in between,
    // to count that step alone.
    int costDialogs = 0, projectSplits = 0, billWindows = 0, closedDialogs = 0, closedForms = 0;
    // Read by the hook at the moment a form asks, so a test may change it after the form is made.
    bool smallWindow = false;
    // The line amounts handed to the bill window, in the order in which it opened.
    QList<double> billAmounts;

    // The recorders in the form's window hooks, as its binding puts the dialogs in.
    void record(VoucherForm* f) {
        // The hooks capture this test object and count in its fields, so they must not run after
        // it is gone; cleanup empties the registry while the object still lives.
        f->isSmallWindow = [this] { return smallWindow; };
        // Returns at once, as a dialog closed straight away would. The handler that awaits it goes
        // on, and the test plays the user's part through the form's own functions.
        f->openCostCentreDialog = [this](VoucherForm*, int, double) -> QCoro::Task<> {
            ++costDialogs;
            co_return;
        };
        f->closeDialog = [this] { ++closedDialogs; };
        f->closeForm = [this](VoucherForm*) { ++closedForms; };
    }
    // Makes a form of the asked type in the registry and puts the recorders in before any test
    // touches it. The pointer is borrowed: it must not be used once the form is removed or the
    // registry reset.
    template <class Form>
    Form* recorded() {
        auto* f = Registry::instance().put<Form>();
        record(f);
        return f;
    }
    AddJournalController* journal() { return recorded<AddJournalController>(); }
    // A form of `kind` with the session's location and decimals.
    PartyVoucherController* party(const QString& kind) {
        // The two forms are different classes, so one branch is cast to their common base to give
        // the conditional a single type. A kind other than "receipt" gets the payment form.
        PartyVoucherController* f = kind == QLatin1String("receipt")
                                        ? static_cast<PartyVoucherController*>(recorded<AddReceiptVoucherController>())
                                        : recorded<AddPaymentVoucherController>();
        // Comes back without a split, so a line is added or edited with no project lines while the
        // count still shows that the form asked.
        f->openProjectSplit = [this](PartyVoucherController*, ProjectLines,
                                     double) -> QCoro::Task<std::optional<ProjectLines>> {
            ++projectSplits;
            co_return std::nullopt;
        };
        // Notes the amount and closes at once without allocating. Tests of the allocation fill
        // dueAmountInputs and call saveDueBillsAmountHandler themselves.
        f->openBillWindow = [this](PartyVoucherController*, int, QString, double amount) -> QCoro::Task<> {
            ++billWindows;
            billAmounts << amount;
            co_return;
        };
        return f;
    }
    // Types a line into the entry row and adds it.
    static void typeLine(VoucherForm* f, const AccountModel& a, const QString& amount, const QString& narration = {}) {
        // Fills the entry row without adding it. The narration is set even when it is empty, so no
        // text of an earlier line can remain.
        f->setEntryAccount(a);
        voucherText(f->staticInputs, VoucherLineText::amount).setText(amount);
        voucherText(f->staticInputs, VoucherLineText::narration).setText(narration);
    }
    // The handler's answer is dropped here, so a refused line shows in the form's line count and
    // in the toasts. Tests of a refusal call the handler directly.
    static void addLine(PartyVoucherController* f, const AccountModel& a, const QString& amount,
                        const QString& narration = {}) {
        typeLine(f, a, amount, narration);
        f->addNewLinetHandler();
    }
    static void addJournalLine(AddJournalController* f, const QString& type, const AccountModel& a,
                               const QString& amount) {
        // The index -1 means the entry row, as it does in the cost-centre functions. The type is
        // set before the line is added, so that the new line carries it.
        f->setLineType(-1, type);
        typeLine(f, a, amount);
        f->addNewLinetHandler();
    }
    // Gives the last body sent to a path, or an empty object when nothing was sent or the body is
    // no JSON object. Tests check for the empty one first, since each later value would read as
    // missing.
    QJsonObject sentBody(const QString& path) {
        const auto sent = server->requestsTo(path);
        return sent.isEmpty() ? QJsonObject() : sent.last().json().toObject();
    }

private Q_SLOTS:
    // Runs before each test and each data row. The server has to stand before its address can be
    // set, and the address is set before the session and the forms exist, so that their requests
    // reach this server.
    void init() {
        server = std::make_unique<test::TestServer>();
        toasts = std::make_unique<test::ToastRecorder>();
        installation::setApiBaseUrl(server->baseUrl().toString());
        session = test::sessionAtMainLocation();
        // Two decimals concern what is shown. The bodies still go out at four places, which is why
        // 10.123456 is expected as 10.1235 and not as 10.12.
        session->decimal.set(2);
        // Off unless a test switches it on, so that adding a line asks for no open documents and
        // opens no bill window.
        session->billByBillManagement.set(false);
        costDialogs = projectSplits = billWindows = closedDialogs = closedForms = 0;
        smallWindow = false;
        billAmounts.clear();
        // Each save route accepts by default. A test that needs another answer sets its own for
        // the route later.
        for (const char* path : {"/payment", "/receipt", "/journal"}) server->on(QString::fromLatin1(path), saved());
    }
    void cleanup() {
        // The forms go first, while the toasts, the counters and the server that their closing may
        // still reach are there. The server goes last.
        Registry::instance().reset();
        installation::reset();
        toasts.reset();
        server.reset();
    }

    // What a payment and a receipt send: the sides of each line, its name, the amounts rounded to
    // 4 places and the total of the rounded lines, the date typed as local time.
    void partyBody_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("amounts");
        QTest::addColumn<QList<double>>("sentAmounts");
        QTest::addColumn<double>("finalTotal");
        QTest::addColumn<QByteArray>("sent");
        // In binary floating point 0.1 + 0.2 is 0.30000000000000004. Rounding the total to four
        // places gives the 0.3 that the bytes show.
        QTest::newRow("payment 0.1 + 0.2")
            << "payment" << QStringList{"0.1", "0.2"} << QList<double>{0.1, 0.2} << 0.3 << QByteArray(kPaymentTwoLines);
        QTest::newRow("receipt 0.1 + 0.2")
            << "receipt" << QStringList{"0.1", "0.2"} << QList<double>{0.1, 0.2} << 0.3 << QByteArray(kReceiptTwoLines);
        // At four places 10.123456 becomes 10.1235, in the line and in the total summed from it.
        QTest::newRow("payment 10.123456") << "payment" << QStringList{"10.123456"} << QList<double>{10.1235} << 10.1235
                                           << QByteArray(kPaymentRounded);
        // Spaces around a number do not make it invalid: " 250 " is read as 250.
        QTest::newRow("receipt padded") << "receipt" << QStringList{" 250 "} << QList<double>{250} << 250.0
                                        << QByteArray(kReceiptPadded);
    }
    void partyBody() {
        QFETCH(QString, kind);
        QFETCH(QStringList, amounts);
        QFETCH(QList<double>, sentAmounts);
        QFETCH(double, finalTotal);
        PartyVoucherController* f = party(kind);
        // One cash account serves the whole voucher. It ends up on one side of each line and gives
        // each line its name.
        f->choosePaymentAccount(account("cash", "Cash-in-hand"));
        for (int i = 0; i < amounts.size(); ++i)
            addLine(f, account(QString::number(i), "Direct Expenses"), amounts.at(i), QStringLiteral("n%1").arg(i));
        // The date is typed as day, month, year and time. It is set last, since the save reads it
        // when it runs.
        f->dateController.setText(QStringLiteral("15-12-2026 10:30"));
        test::await(f->saveHandler());
        const QJsonObject body = sentBody(QLatin1Char('/') + kind);
        // Nothing sent means the save was refused, and the toasts printed here say why.
        QVERIFY2(!body.isEmpty(), qPrintable(toasts->messages().join('|')));
        QCOMPARE(server->requestsTo(QLatin1Char('/') + kind).last().method, QByteArray("POST"));
        QCOMPARE(body.value("finalTotal").toDouble(), finalTotal);
        QCOMPARE(body.value("location").toString(), QStringLiteral("loc1"));
        // The sent text has no zone, so Qt reads it as local time. Comparing it with a local 10:30
        // makes the check hold in whatever zone the test runs.
        QCOMPARE(QDateTime::fromString(body.value("date").toString(), Qt::ISODateWithMs),
                 QDateTime(QDate(2026, 12, 15), QTime(10, 30)));
        const QJsonArray lines = body.value("transactionLines").toArray();
        QCOMPARE(lines.size(), sentAmounts.size());
        for (int i = 0; i < lines.size(); ++i) {
            const QJsonObject line = lines.at(i).toObject();
            QCOMPARE(line.value("amount").toDouble(), sentAmounts.at(i));
            QCOMPARE(line.value("name").toString(), QStringLiteral("Account cash"));
            QCOMPARE(line.value("narration").toString(), QStringLiteral("n%1").arg(i));
            // Money leaves the cash account in a payment and enters it in a receipt, so cash is
            // "from" in the first and "to" in the second, with the party opposite.
            const QString cashSide = kind == QLatin1String("payment") ? "from" : "to";
            const QString partySide = kind == QLatin1String("payment") ? "to" : "from";
            QCOMPARE(line.value(cashSide).toObject().value("_id").toString(), QStringLiteral("cash"));
            QCOMPARE(line.value(partySide).toObject().value("_id").toString(), QString::number(i));
        }
        // The form closes once after the accepted save. A second call of the hook would fail here.
        QCOMPARE(closedForms, 1);
        QCOMPARE(
            toasts->messages().last(),
            kind == QLatin1String("payment")
                ? QStringLiteral("Payment Voucher has been saved")
                : QStringLiteral("Receipt Voucher has been saved"));  // Byte for byte what the form wrote (the accounts
                                                                      // on each side are their records' own).
        QTEST(test::sentMasked(server->requestsTo(QLatin1Char('/') + kind).last().body, {"from", "to"}), "sent");
    }

    // A balanced journal: half the sum as its total, each line its own account on both sides.
    void journalBody_data() {
        QTest::addColumn<QString>("credit");
        QTest::addColumn<double>("finalTotal");
        QTest::addColumn<QByteArray>("sent");
        QTest::newRow("100 against 100") << "100" << 100.0 << QByteArray(kJournalEven);
        // The fraction is lost at four places, so the sides count as equal and the total is (100 +
        // 100) / 2 = 100.
        QTest::newRow("100.00001 against 100") << "100.00001" << 100.0 << QByteArray(kJournalAlmostEven);
    }
    void journalBody() {
        QFETCH(QString, credit);
        QFETCH(double, finalTotal);
        auto* f = journal();
        addJournalLine(f, AddJournalController::kDebit, account("rent", "Indirect Expenses"), "100");
        addJournalLine(f, AddJournalController::kCredit, account("bank", "Bank Accounts"), credit);
        f->dateController.setText(QStringLiteral("15-12-2026 10:30"));
        test::await(f->saveHandler());
        const QJsonObject body = sentBody("/journal");
        // An unbalanced or undated journal sends nothing; its toast then explains the failure.
        QVERIFY2(!body.isEmpty(), qPrintable(toasts->messages().join('|')));
        QCOMPARE(body.value("finalTotal").toDouble(), finalTotal);
        const QJsonArray lines = body.value("transactionLines").toArray();
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines.at(0).toObject().value("type").toString(), QStringLiteral("journalDebit"));
        QCOMPARE(lines.at(1).toObject().value("type").toString(), QStringLiteral("journalCredit"));
        for (const QJsonValue& v : lines) {
            const QJsonObject line = v.toObject();
            // One account fills both sides of a journal line. The masked comparison below hides
            // the sides, so their ids are matched here.
            QCOMPARE(line.value("from").toObject().value("_id"), line.value("to").toObject().value("_id"));
            QCOMPARE(line.value("name").toString(), line.value("to").toObject().value("name").toString());
        }
        QCOMPARE(toasts->messages().last(),
                 QStringLiteral("Journal Voucher has been saved"));  // Byte for byte what the form wrote (the accounts
                                                                     // on each side are their records' own).
        QTEST(test::sentMasked(server->requestsTo("/journal").last().body, {"from", "to"}), "sent");
    }

    // The save's checks, in their order; nothing is sent when one refuses.
    void checkOrder_data() {
        // The rows leave more than one thing wrong where they can, and the message tells which
        // check came first. The column balanced matters to journals with two lines alone.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("cash");
        QTest::addColumn<int>("lineCount");
        QTest::addColumn<QString>("date");
        QTest::addColumn<bool>("balanced");
        QTest::addColumn<QString>("message");
        const QString good = QStringLiteral("15-12-2026 10:30");
        // Both the account and the date are missing, and the account is the one named.
        QTest::newRow("no payment account")
            << "payment" << false << 1 << "" << true << "Please select a payment account";
        // A cash account without a single line gets the same message as a missing account, again
        // ahead of the empty date.
        QTest::newRow("no lines") << "receipt" << true << 0 << "" << true << "Please select a payment account";
        // The last digit of the minutes is missing, so a half-typed time is refused and not
        // completed.
        QTest::newRow("short date") << "payment" << true << 1 << "15-12-2026 10:3" << true
                                    << "Please enter a date and time";
        // The text has the right shape, but February has no 31st day; it is refused and not moved
        // into March.
        QTest::newRow("no such day") << "receipt" << true << 1 << "31-02-2025 10:00" << true
                                     << "Please enter a date and time";
        QTest::newRow("empty date") << "payment" << true << 1 << "" << true << "Please enter a date and time";
        // The sides are 100 and 90 and the date is empty. The balance is named, so a journal
        // weighs its sides before it looks at the date.
        QTest::newRow("journal: balance before date")
            << "journal" << true << 2 << "" << false << "Total Credit and Debit amounts should be equal";
        QTest::newRow("journal: date") << "journal" << true << 2 << "15-12-2026" << true
                                       << "Please enter a date and time";
        // Without lines both sides are 0 and therefore equal. A journal has no check for lines, so
        // this one is sent.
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
            if (lineCount == 2) {
                addJournalLine(f, AddJournalController::kDebit, account("a", "Loans"), "100");
                // The credit of 90 leaves the journal 10 short.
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
        // Drops what the setup may have said, so the list below holds the save's messages alone.
        toasts->clear();
        test::await(form->saveHandler());
        // Comparing the whole list proves that the save stops at its first refusal.
        QCOMPARE(toasts->messages(), QStringList{message});
        // The expected number of requests follows from the message: 1 when it ends in "saved",
        // else 0.
        QCOMPARE(server->requestsTo(QLatin1Char('/') + kind).size(), message.endsWith(QLatin1String("saved")) ? 1 : 0);
    }

    // A side changed in the table without finishing the line: the save weighs the lines as they
    // stand, not the totals last shown.
    void journalBalancedAtSave() {
        auto* f = journal();
        addJournalLine(f, AddJournalController::kDebit, account("a", "Loans"), "100");
        addJournalLine(f, AddJournalController::kCredit, account("b", "Loans"), "100");
        // Both totals are current after the lines are added, which gives the change below
        // something to leave behind.
        QCOMPARE(f->totalDebit.value(), 100.0);
        QCOMPARE(f->totalCredit.value(), 100.0);
        // Index 1 is the stored credit line and not the entry row. As a debit it makes the sides
        // 200 and 0.
        f->setLineType(1, AddJournalController::kDebit);
        QCOMPARE(f->totalCredit.value(), 100.0);  // not recomputed by the change itself
        // A valid date leaves the balance as the one reason to refuse.
        f->dateController.setText(QStringLiteral("15-12-2026 10:30"));
        test::await(f->saveHandler());
        QCOMPARE(toasts->messages(), QStringList{"Total Credit and Debit amounts should be equal"});
        QVERIFY(server->requestsTo("/journal").isEmpty());
        // The save has recomputed the totals from the lines, and the form keeps showing the new
        // values after the refusal.
        QCOMPARE(f->totalDebit.value(), 200.0);
        QCOMPARE(f->totalCredit.value(), 0.0);
    }

    // Removing a line keeps every list of texts in step; the entry row starts afresh, account and all.
    void linesStayAligned() {
        PartyVoucherController* f = party("payment");
        addLine(f, account("a", "Loans"), "1", "first");
        addLine(f, account("b", "Loans"), "2", "second");
        addLine(f, account("c", "Loans"), "3", "third");
        // Adding the third line has emptied the entry row. An account kept here would be given to
        // the next amount typed.
        QVERIFY(!f->entryAccount);
        QCOMPARE(f->staticInputs.value(kAccount), QString());
        QCOMPARE(f->staticInputs.value(kAmount), QString());
        // The middle line goes, so the one after it has to move up in each list: "third" passes
        // from index 2 to index 1.
        f->removeHandler(1);
        QCOMPARE(f->lines.size(), 2);
        // Each list of texts must be as long as the lines. A list left at 3 would pair later texts
        // with the wrong line.
        for (int length : f->dependencyInputs.listLengths()) QCOMPARE(length, 2);
        QCOMPARE(f->dependencyInputs.value(kNarration, 0), QStringLiteral("first"));
        QCOMPARE(f->dependencyInputs.value(kNarration, 1), QStringLiteral("third"));
        QCOMPARE(f->dependencyInputs.value(kAmount, 1), QStringLiteral("3"));
        // The line itself has moved up with its texts: index 1 now holds account c.
        QCOMPARE(f->lines.at(1).to->id, std::optional<QString>(QStringLiteral("c")));
        // The lines of 1 and 3 are left; the removed 2 no longer counts.
        QCOMPARE(f->grandTotal(), 4.0);
        // An amount typed now has no account to land on.
        f->staticInputs.set(kAmount, QStringLiteral("9"));
        // The refusal answers false and adds no line, so the caller can tell it from an added one.
        QVERIFY(!f->addNewLinetHandler());
        QCOMPARE(f->lines.size(), 2);
        QCOMPARE(toasts->messages().last(), QStringLiteral("Please select a account and amount"));
    }

    void entryRefused_data() {
        QTest::addColumn<bool>("withAccount");
        QTest::addColumn<QString>("amount");
        QTest::newRow("account, no amount") << true << "";
        QTest::newRow("amount, no account") << false << "5";
        // A point is a text but no number, so a check for an empty field would let it through.
        QTest::newRow("a lone point") << true << ".";
    }
    void entryRefused() {
        QFETCH(bool, withAccount);
        QFETCH(QString, amount);
        for (const QString& kind : {QStringLiteral("payment"), QStringLiteral("journal")}) {
            // The two forms meet in VoucherForm here, which holds the entry account, the texts and
            // the lines that both kinds share.
            VoucherForm* f = kind == QLatin1String("journal") ? static_cast<VoucherForm*>(journal()) : party(kind);
            if (withAccount) f->setEntryAccount(account("a", "Loans"));
            f->staticInputs.set(kAmount, amount);
            toasts->clear();
            // Each kind's handler is called through its own class, so the base pointer is taken
            // back to the kind it was made as.
            if (auto* j = qobject_cast<AddJournalController*>(f))
                j->addNewLinetHandler();
            else
                static_cast<PartyVoucherController*>(f)->addNewLinetHandler();
            QCOMPARE(f->lines.size(), 0);
            QCOMPARE(toasts->messages(), QStringList{"Please select a account and amount"});
            // Both kinds are tried in one test, so the form is taken out before the next turn. One
            // form was made and both types are removed: the call for the other type has to find
            // nothing to do.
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
        // With the switch on, a load that opens no bill window says something; with it off none
        // would open anyway.
        session->billByBillManagement.set(true);
        const bool payment = kind == QLatin1String("payment");
        const QJsonObject cash{{"_id", "cash"}, {"name", "Cash"}, {"type", "Cash-in-hand"}};
        const QJsonObject party{{"_id", "sup"}, {"name", "Supplier"}, {"type", "sundry-creditors"}};
        const QJsonObject expense{{"_id", "rent"}, {"name", "Rent"}, {"type", "Indirect Expenses"}};
        // The amount has three decimals while two are shown. If the display's rounding reached the
        // stored value, the body would have 10.13 instead of 10.126.
        QJsonObject first{{"amount", 10.126},
                          {"narration", "stored"},
                          {"isBbbmEnabled", true},
                          {"bbbmLines", QJsonArray{QJsonObject{{"voucher_Id", "pu1"},
                                                               {"voucher_No", "PV-1"},
                                                               {"amountDue", 50},
                                                               {"amountPaid", 10.126},
                                                               {"voucherType", "Purchases"}}}}};
        // The split covers the whole 40, so the check of the splits at the save lets the line
        // pass.
        QJsonObject second{
            {"amount", 40},
            {"costCentreLines",
             QJsonArray{QJsonObject{{"costCentre", QJsonObject{{"_id", "cc1"}, {"name", "Kochi"}}}, {"amount", 40}}}}};
        // The journal's sides must balance, so the first line is raised to 40 against the second's
        // 40. Its stored allocation of 10.126 stays as it is and is sent back all the same.
        if (kind == QLatin1String("journal")) {
            first.insert("type", "journalDebit");
            first.insert("to", party);
            first.insert("from", party);
            first.insert("amount", 40);
            second.insert("type", "journalCredit");
            second.insert("to", expense);
            second.insert("from", expense);
        } else {
            // The cash account stands on the side the kind gives it, so the form can find the
            // voucher's payment account among its lines.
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
        VoucherForm* f = kind == QLatin1String("journal") ? static_cast<VoucherForm*>(journal())
                                                          : static_cast<VoucherForm*>(this->party(kind));
        // The list holds the edit flag, the stored voucher and the function to run on closing,
        // which is absent here.
        f->loadArguments(QVariantList{true, stored, QVariant()});
        QVERIFY(f->isEdit.value());
        // 05:00 UTC is shown as 10:30 local time, so the expected text belongs to a zone 5 hours
        // 30 minutes ahead of UTC.
        QCOMPARE(f->dateController.text.value(), QStringLiteral("15-12-2026 10:30"));
        QCOMPARE(f->voucherNoController.text.value(), QStringLiteral("12"));
        QCOMPARE(f->selectedSeries.value(), QStringLiteral("ser1"));
        QCOMPARE(f->lines.size(), 3);
        // The text is the exact amount: a whole number gets ".0", and 10.126 keeps its third
        // decimal.
        QCOMPARE(f->dependencyInputs.value(kAmount, 0),
                 kind == QLatin1String("journal") ? QStringLiteral("40.0") : QStringLiteral("10.126"));
        QCOMPARE(f->dependencyInputs.value(kAccount, 1), QStringLiteral("Rent"));
        QCOMPARE(f->lines.at(1).costCentreLines.size(), 1);
        // The line has an allocation and a split, yet loading it opens none of the three windows.
        QCOMPARE(projectSplits + billWindows + costDialogs, 0);
        if (auto* p = qobject_cast<PartyVoucherController*>(f)) {
            QCOMPARE(p->selectedPaymentAccount.value().id, std::optional<QString>(QStringLiteral("cash")));
            QCOMPARE(p->dependencyInputs.value(kAccount, 0), QStringLiteral("Supplier"));
            // Here the display rounds 10.126 to 10.13, while the text checked above still holds
            // the exact value.
            QCOMPARE(p->amountText(p->amountOf(0)), QStringLiteral("10.13"));
            // The line without an account is taken out before saving.
            p->removeHandler(2);
        } else {
            f->removeHandler(2);
        }
        test::await(f->saveHandler());
        const QJsonObject body = sentBody(QLatin1Char('/') + kind);
        QVERIFY2(!body.isEmpty(), qPrintable(toasts->messages().join('|')));
        // An edited voucher goes to the same route with PATCH and its own _id, where a new one is
        // sent with POST.
        QCOMPARE(server->requestsTo(QLatin1Char('/') + kind).last().method, QByteArray("PATCH"));
        QCOMPARE(body.value("_id").toString(), QStringLiteral("v1"));
        const QJsonArray lines = body.value("transactionLines").toArray();
        // The exact stored amount comes back, which shows that the form did not save what it
        // displayed.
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
        // Each of the seven types is tried on a large and on a small window, which gives 14 rows.
        for (const char* type : {"Expenses (Direct/Mfg.)", "Expenses (Indirect/Admin.)", "Indirect Expenses",
                                 "Indirect Income", "Direct Expenses", "Direct Income", "Misc. Expenses"}) {
            // Both are expected on a large window: the dialog opens, and once it is closed the
            // focus goes on to the next field.
            QTest::addRow("%s, large", type) << type << false << true << true;
            // On a small window neither happens, so the focus stays in the amount.
            QTest::addRow("%s, small", type) << type << true << false << false;
        }
        // For a type without cost centres the size of the window makes no difference: no dialog,
        // and the focus moves.
        QTest::newRow("sundry-creditors, large") << "sundry-creditors" << false << false << true;
        QTest::newRow("sundry-creditors, small") << "sundry-creditors" << true << false << true;
    }
    void costCentreOpens() {
        QFETCH(QString, type);
        QFETCH(bool, small);
        QFETCH(bool, dialog);
        QFETCH(bool, focusMoves);
        smallWindow = small;
        // The turns 0, 1 and 2 stand for payment, receipt and journal; the rule has to be the same
        // in all three.
        for (int form = 0; form < 3; ++form) {
            VoucherForm* f =
                form == 2 ? static_cast<VoucherForm*>(journal()) : party(form == 0 ? "payment" : "receipt");
            // The count starts again for each form, since one test row runs three of them.
            costDialogs = 0;
            FocusNode& next = f->staticInputs.focus(VoucherForm::kNarrationFocus);
            // Focus requests add up, so the value before the call is kept and the test looks for
            // an increase.
            const int before = next.focusRequests.value();
            f->setEntryAccount(account("x", type));
            f->staticInputs.set(kAmount, QStringLiteral("100"));
            // The index -1 asks about the entry row, whose account and amount were just set.
            test::await(f->handleCostCentreData(&next, -1));
            QCOMPARE(costDialogs, dialog ? 1 : 0);
            QCOMPARE(next.focusRequests.value() > before, focusMoves);
        }
    }

    void costCentreNeedsAccount() {
        PartyVoucherController* f = party("payment");
        f->staticInputs.set(kAmount, QStringLiteral("100"));
        FocusNode& next = f->staticInputs.focus(VoucherForm::kNarrationFocus);
        // An amount alone is not enough, since the account's type decides about the dialog. The
        // form says so and neither opens it nor moves the focus.
        test::await(f->handleCostCentreData(&next, -1));
        QCOMPARE(toasts->messages(), QStringList{"Please select a account first"});
        QCOMPARE(costDialogs, 0);
        QCOMPARE(next.focusRequests.value(), 0);
    }

    // The dialog's Add refusals, the remaining text, a split that adds up at 4 places, and Save
    // and Cancel over a copy of the row's split.
    void costCentreShares() {
        PartyVoucherController* f = party("payment");
        f->setEntryAccount(account("rent", "Indirect Expenses"));
        f->staticInputs.set(kAmount, QStringLiteral("100"));
        // No next field is given, so the handler has no focus to move and just starts a split for
        // the entry row.
        test::await(f->handleCostCentreData(nullptr, -1));
        // The remainder is written as a plain number and the whole with the session's two
        // decimals, hence 100.0 beside 100.00.
        QCOMPARE(f->costCentreRemainingText(100), QStringLiteral("Remaining 100.0 of 100.00"));
        f->costCentreAmountController.setText(QStringLiteral("60"));
        // An amount of 60 without a centre is refused; the centre is asked for before the amount
        // matters.
        QVERIFY(!f->addCostCentreButtonHandler());
        QCOMPARE(toasts->messages().last(), QStringLiteral("Cost centre is not selected"));
        // An empty text, zero, a negative number and letters are all refused, although a centre is
        // chosen each time.
        for (const char* bad : {"", "0", "-5", "abc"}) {
            f->selectedCostCentre.set(centre("c1"));
            f->costCentreAmountController.setText(QString::fromLatin1(bad));
            QVERIFY(!f->addCostCentreButtonHandler());
            QCOMPARE(toasts->messages().last(), QStringLiteral("Amount is not valid"));
        }
        // The centre c1 is still chosen from the last refused turn of the loop, so this 60 goes to
        // c1.
        f->costCentreAmountController.setText(QStringLiteral("60"));
        QVERIFY(f->addCostCentreButtonHandler());
        // An accepted share empties the centre's text and choice, so the next share needs a choice
        // of its own.
        QCOMPARE(f->costCentreController.text.value(), QString());
        QVERIFY(!f->selectedCostCentre.value().id);
        f->selectedCostCentre.set(centre("c1"));
        f->costCentreAmountController.setText(QStringLiteral("40"));
        // The 40 would complete the 100, but c1 already has a share; a centre may occur once in a
        // split.
        QVERIFY(!f->addCostCentreButtonHandler());
        QCOMPARE(toasts->messages().last(), QStringLiteral("Cost centre already added"));
        // Save with a share short: refused, the dialog stays; Cancel discards the copy.
        QVERIFY(!f->saveCostCentreButtonHandler(false, -1));
        // 60 of 100 is used, so Save answers false and the dialog is to stay open.
        QCOMPARE(toasts->messages().last(), QStringLiteral("Amount paying is not fully used / Over used"));
        // The first argument true means Cancel. It answers true, so the dialog may close, and the
        // row's own split remains empty.
        QVERIFY(f->saveCostCentreButtonHandler(true, -1));
        QVERIFY(f->entryCostCentreLines.isEmpty());
        // Again: 60 + 40 uses the whole amount.
        test::await(f->handleCostCentreData(nullptr, -1));
        // The cancelled 60 is gone: the dialog starts from the row's split, which has nothing in
        // it.
        QVERIFY(f->editedCostCentreLines.isEmpty());
        for (const auto& [id, amount] : QList<std::pair<QString, QString>>{{"c1", "60"}, {"c2", "40"}}) {
            f->selectedCostCentre.set(centre(id));
            f->costCentreAmountController.setText(amount);
            QVERIFY(f->addCostCentreButtonHandler());
        }
        QCOMPARE(f->costCentreRemainingText(100), QStringLiteral("Remaining 0.0 of 100.00"));
        QVERIFY(f->saveCostCentreButtonHandler(false, -1));
        // The saved split belongs to the entry row until the row is added as a line.
        QCOMPARE(f->entryCostCentreLines.size(), 2);
        // Adding the line hands both shares over to it and empties the row's split, so the next
        // line does not inherit them.
        QVERIFY(f->addNewLinetHandler());
        QCOMPARE(f->lines.at(0).costCentreLines.size(), 2);
        QVERIFY(f->entryCostCentreLines.isEmpty());
        // Reopened on the line: its split, as a copy; a cancelled removal leaves it whole.
        test::await(f->handleCostCentreData(nullptr, 0));
        QCOMPARE(f->editedCostCentreLines.size(), 2);
        // The share is taken out of the copy, so after Cancel the line still has both.
        f->removeCostCentreLineHandler(0);
        QVERIFY(f->saveCostCentreButtonHandler(true, 0));
        QCOMPARE(f->lines.at(0).costCentreLines.size(), 2);
        // Thirds of 100 add up at 4 places.
        f->dependencyInputs.text(kAmount, 0).setText(QStringLiteral("100"));
        test::await(f->handleCostCentreData(nullptr, 0));
        // Empties the copy to begin another split. The line keeps its two shares until Save
        // replaces them.
        f->editedCostCentreLines.assign({});
        // 33.33 + 33.33 + 33.34 is 100 on paper, while the sum of the doubles need not be exact.
        // The comparison at four places accepts it.
        for (const auto& [id, amount] :
             QList<std::pair<QString, QString>>{{"t1", "33.33"}, {"t2", "33.33"}, {"t3", "33.34"}}) {
            f->selectedCostCentre.set(centre(id));
            f->costCentreAmountController.setText(amount);
            QVERIFY(f->addCostCentreButtonHandler());
        }
        QVERIFY(f->saveCostCentreButtonHandler(false, 0));
        QCOMPARE(f->lines.at(0).costCentreLines.size(), 3);
        // The line's amount changed after its split: the voucher is refused.
        f->choosePaymentAccount(account("cash", "Cash-in-hand"));
        f->dateController.setText(QStringLiteral("15-12-2026 10:30"));
        // The split still adds up to 100 while the line now says 120. Nothing adjusts the split,
        // so the save has to catch the difference.
        f->dependencyInputs.text(kAmount, 0).setText(QStringLiteral("120"));
        toasts->clear();
        test::await(f->saveHandler());
        // This message alone shows that the account, the lines and the date were in order and the
        // split was the reason.
        QCOMPARE(toasts->messages(), QStringList{"Amount paying is not fully used / Over used"});
        QVERIFY(server->requestsTo("/payment").isEmpty());
        // Back at 100 the line matches its split again and the same voucher goes out, so the
        // refusal has left the form usable.
        f->dependencyInputs.text(kAmount, 0).setText(QStringLiteral("100"));
        test::await(f->saveHandler());
        QCOMPARE(server->requestsTo("/payment").size(), 1);
    }

    // When the bill-by-bill window opens: the switch, the form, the account's type, and whether the
    // line is added, edited or loaded.
    void billWindowOpens_data() {
        QTest::addColumn<bool>("on");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("occasion");
        QTest::addColumn<bool>("opens");
        // Two switch positions, two forms, three account types and three occasions give 36 rows.
        for (const bool on : {true, false})
            for (const char* kind : {"payment", "receipt"})
                for (const char* type : {"sundry-creditors", "sundry-debtors", "Indirect Expenses"})
                    for (const char* occasion : {"add", "edit", "load"}) {
                        // A payment opens the window for the two sundry types, a receipt for each
                        // type tried here. So "on receipt Indirect Expenses add" opens it and "on
                        // payment Indirect Expenses add" does not.
                        const bool typed = QByteArray(type).startsWith("sundry") || QByteArray(kind) == "receipt";
                        QTest::addRow("%s %s %s %s", on ? "on" : "off", kind, type, occasion)
                            << on << kind << type << occasion << (on && typed && QByteArray(occasion) != "load");
                    }
    }
    void billWindowOpens() {
        QFETCH(bool, on);
        QFETCH(QString, kind);
        QFETCH(QString, type);
        QFETCH(QString, occasion);
        QFETCH(bool, opens);
        // Both routes answer with no open documents. The window's opening therefore does not
        // depend on there being any bills.
        server->on("/purchase", dues({}));
        server->on("/sale", dues({}));
        session->billByBillManagement.set(on);
        PartyVoucherController* f = party(kind);
        const AccountModel a = account("acc", type);
        if (occasion == QLatin1String("load")) {
            // The account stands on both sides, so the same line serves a payment and a receipt.
            const QJsonObject line{{"amount", 5}, {"to", a.toJson()}, {"from", a.toJson()}};
            f->loadArguments(
                QVariantList{true, QJsonObject{{"_id", "v"}, {"transactionLines", QJsonArray{line}}}, QVariant()});
        } else {
            addLine(f, a, "5");
            if (occasion == QLatin1String("edit")) {
                // Sets aside what the adding counted, so that the numbers below are the edit's
                // own.
                billWindows = projectSplits = 0;
                test::await(f->editLinetHandler(0));
            }
        }
        // Waits where a window is expected. In the other rows the condition holds at once and the
        // counts are compared straight away.
        QVERIFY(test::waitUntil([&] { return billWindows > 0 || !opens; }));
        QCOMPARE(billWindows, opens ? 1 : 0);
        // The project split is asked for once on adding and once on editing, whatever the switch
        // or the account's type says. A load does not ask.
        QCOMPARE(projectSplits, occasion == QLatin1String("load") ? 0 : 1);
        // An added line loads the account's documents; an edit starts from the line's allocation and
        // loads nothing more (the one load is its add's).
        const QString path = kind == QLatin1String("payment") ? "/purchase" : "/sale";
        // The load of the documents goes with the window: one request in the rows that open it and
        // none in the rest. For an edit that one came from adding the line.
        const int loads = opens ? 1 : 0;
        // The number of requests can be right while an answer is still on its way, so the wait
        // also covers the form's loading flag.
        QVERIFY(test::waitUntil([&] { return server->requestsTo(path).size() == loads && !f->isLoading.value(); }));
        QCOMPARE(server->requestsTo(path).size(), loads);
    }

    // The queries of the open documents, as the server is asked.
    void billQueries() {
        session->billByBillManagement.set(true);
        server->on("/purchase", dues({}));
        server->on("/sale", dues({}));
        PartyVoucherController* pay = party("payment");
        // The account's id goes in as it would come from the line, and the await ends when the
        // answer has been taken in.
        test::await(pay->getPendingDuesList(QStringLiteral("SUP1"), -1));
        // The raw text is compared, so the order of the parameters counts, and so do the empty
        // from and to.
        QCOMPARE(server->requestsTo("/purchase").last().rawQuery,
                 QByteArray("from=&to=&type=Purchase&supplier=SUP1&due=1&location=loc1"));
        PartyVoucherController* rec = party("receipt");
        test::await(rec->getPendingDuesList(QStringLiteral("CUS1"), -1));
        // A receipt asks the sales route in other words: payment=Due instead of due=1, customer
        // instead of supplier, and no dates.
        QCOMPARE(server->requestsTo("/sale").last().rawQuery,
                 QByteArray("payment=Due&customer=CUS1&type=Sales&location=loc1"));
    }

    // The allocation of a line of 1000: a total that agrees at 4 places, one that does not (and the
    // long press that stores it anyway), the remaining text, Cancel and a reload over the stored one.
    void billAllocation() {
        session->billByBillManagement.set(true);
        // Three bills with 700, 500 and 90 due. The last has no date and has to be listed all the
        // same.
        server->on("/purchase", dues({QJsonObject{{"_id", "pu1"},
                                                  {"voucherNo", "PV-1"},
                                                  {"purchaseDate", "2026-12-01T05:00:00.000Z"},
                                                  {"dueAmount", 700}},
                                      QJsonObject{{"_id", "pu2"},
                                                  {"voucherNo", "PV-2"},
                                                  {"purchaseDate", "2026-12-02T05:00:00.000Z"},
                                                  {"dueAmount", 500}},
                                      QJsonObject{{"_id", "pu3"}, {"voucherNo", "PV-3"}, {"dueAmount", 90}}}));
        PartyVoucherController* f = party("payment");
        addLine(f, account("sup", "sundry-creditors"), "1000");
        // Adding the line starts the load without waiting for it, so the test waits for the three
        // bills before it types against them.
        QVERIFY(test::waitUntil([&] { return f->pendingDues.size() == 3 && !f->isLoading.value(); }));
        // The window was opened once, with the line's whole amount to allocate.
        QCOMPARE(billAmounts, QList<double>{1000});
        // A bill with nothing allocated starts at "0.0" and not empty.
        QCOMPARE(f->dueAmountInputs.value(kAmount, 0), QStringLiteral("0.0"));
        QCOMPARE(f->billRemainingText(1000), QStringLiteral("Remaining 1000.0 of 1000.00"));
        f->dueAmountInputs.text(kAmount, 0).setText(QStringLiteral("600"));
        f->dueAmountInputs.text(kAmount, 1).setText(QStringLiteral("300"));
        // 600 + 300 is 900 of the line's 1000, so the handler answers false.
        QVERIFY(!f->saveDueBillsAmountHandler(0, 1000));
        QCOMPARE(toasts->messages().last(), QStringLiteral("Amount paying is not fully used / Over used"));
        // The refusal has left the line unmarked, with no allocation on it.
        QVERIFY(!f->lines.at(0).isBbbmEnabled.value_or(false));
        QVERIFY(f->saveDueBillsAmountHandler(0, 1000, true));  // the long press
        // Two of the three bills are stored: PV-3 was left at 0 and takes no part.
        QCOMPARE(f->lines.at(0).bbbmLines->size(), 2);
        QCOMPARE(
            f->lines.at(0).bbbmLines->at(0).amountPaid.value() + f->lines.at(0).bbbmLines->at(1).amountPaid.value(),
            900.0);
        // Storing empties the list of open bills, so the next line does not start with these.
        QVERIFY(f->pendingDues.isEmpty());
        // Edited: the stored allocation comes back first; 600 + 400.00004 agrees at 4 places.
        f->rebuildDues(0);
        // Rebuilt from the line alone, the list has the two stored bills; PV-3 is absent until the
        // server is asked again.
        QCOMPARE(f->pendingDues.size(), 2);
        QCOMPARE(f->dueAmountInputs.value(kAmount, 1), QStringLiteral("300.0"));
        test::await(f->getPendingDuesList(QStringLiteral("sup"), 0));
        QCOMPARE(f->pendingDues.size(), 3);  // nothing stored is gone from the answer
        QCOMPARE(f->dueAmountInputs.value(kAmount, 2), QStringLiteral("0.0"));
        // 600 + 400.00004 is 1000.00004, which is 1000 at four places, so the total agrees without
        // the long press.
        f->dueAmountInputs.text(kAmount, 1).setText(QStringLiteral("400.00004"));
        QVERIFY(f->saveDueBillsAmountHandler(0, 1000));
        // Taken as a value, so the later steps on the form cannot change what is compared here.
        const QList<transaction_model::BbbmLine> stored = *f->lines.at(0).bbbmLines;
        QCOMPARE(stored.size(), 2);
        QCOMPARE(stored.at(0).amountPaid.value(), 600.0);
        // The typed 400.00004 is stored as 400: the rounding applies to what is kept and not just
        // to the comparison.
        QCOMPARE(stored.at(1).amountPaid.value(), 400.0);
        QCOMPARE(stored.at(1).voucherNo.value(), QStringLiteral("PV-2"));
        // The bill's due of 500 is stored beside the amount paid, so a later edit can show it
        // without asking the server.
        QCOMPARE(stored.at(1).amountDue.value(), 500.0);
        QCOMPARE(stored.at(1).voucherType.value(), QStringLiteral("Purchases"));
        // Cancel keeps it.
        f->rebuildDues(0);
        f->dueAmountInputs.text(kAmount, 0).setText(QStringLiteral("1000"));
        // The 1000 was typed into the window's texts and not into the line, so Cancel has nothing
        // to undo there.
        f->cancelHandler();
        // The line still has its 600 for PV-1, and the list of open bills is empty again.
        QCOMPARE(f->lines.at(0).bbbmLines->at(0).amountPaid.value(), 600.0);
        QVERIFY(f->pendingDues.isEmpty());
    }

    // The rules of an allocation, on a line of 100 over PV-1 (due 120) and PV-2 (due 80), payment and
    // receipt alike: each amount a number, none below 0, none above its due, and together the line's
    // amount (the long press: no more than it). The form names the rule broken and stores nothing
    // then; else it stores the amounts above 0 as typed.
    void billAllocationRules_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<bool>("longPress");
        QTest::addColumn<QString>("refusal");  // empty: stored
        QTest::addColumn<QString>("stored");
        const QString overUsed = QStringLiteral("Amount paying is not fully used / Over used");
        for (const char* kind : {"payment", "receipt"}) {
            // Names the row after the kind and fills the first column, so each entry below
            // supplies the other four. The kind is captured by value for each turn.
            auto row = [kind](const char* name) -> QTestData& {
                return QTest::addRow("%s: %s", kind, name) << QString(kind);
            };
            // 150 - 50 is 100, so a check of the total alone would accept this. Each bill has to
            // be checked on its own first.
            row("150 and -50: above the due of PV-1")
                << QStringList{"150", "-50"} << false << "The amount against PV-1 is more than its due of 120.00"
                << "";
            // PV-1 takes exactly its due of 120 and passes; the refusal comes from the -20 on
            // PV-2.
            row("120 and -20: below 0 on PV-2")
                << QStringList{"120", "-20"} << false << "The amount against PV-2 cannot be below 0"
                << "";
            // Both bills break a rule here, since 120 is above PV-2's 80 as well. The bills are
            // checked in order and the first one is named.
            row("-20 and 120: below 0 first")
                << QStringList{"-20", "120"} << false << "The amount against PV-1 cannot be below 0"
                << "";
            // The sum of 110 is wrong too, but a bill over its due is reported before the total is
            // weighed.
            row("20 and 90: above the due of PV-2")
                << QStringList{"20", "90"} << false << "The amount against PV-2 is more than its due of 80.00"
                << "";
            // The middle character is the letter O. The message quotes the text, so the user can
            // find the field.
            row("a text that is no number") << QStringList{"1O0", "0"} << false << "Amount \"1O0\" is not a number"
                                            << "";
            // The 0 on PV-2 is allowed but not stored, so one bill remains.
            row("100 and 0") << QStringList{"100", "0"} << false << ""
                             << "PV-1:100";
            // An amount equal to the due is accepted; the limit itself is allowed.
            row("20 and 80, the whole due of PV-2") << QStringList{"20", "80"} << false << ""
                                                    << "PV-1:20|PV-2:80";
            row("20.00004 and 79.99996 at 4 places") << QStringList{"20.00004", "79.99996"} << false << ""
                                                     << "PV-1:20|PV-2:80";
            // 80.00004 is above 80 as typed and equal to it at four places, so the due is compared
            // after rounding.
            row("80.00004 on PV-2 is its due at 4 places") << QStringList{"19.99996", "80.00004"} << false << ""
                                                           << "PV-1:20|PV-2:80";
            // The empty field is read as 0 and is no error. The refusal comes from the 100 on
            // PV-2, of which 80 is due.
            row("empty counts 0") << QStringList{"", "100"} << false
                                  << "The amount against PV-2 is more than its due of 80.00"
                                  << "";
            // 120 is within PV-1's due, so each bill passes and the total of 120 against the
            // line's 100 is what fails.
            row("120 and 0: more than the line") << QStringList{"120", "0"} << false << overUsed << "";
            row("50 and 30: less than the line") << QStringList{"50", "30"} << false << overUsed << "";
            // The long press lets a total of 80 stand for a line of 100.
            row("50 and 30, the long press") << QStringList{"50", "30"} << true << ""
                                             << "PV-1:50|PV-2:30";
            // 70 + 50 is 120 and each bill is within its due. The long press excuses too little,
            // not too much.
            row("70 and 50, the long press: still more than the line")
                << QStringList{"70", "50"} << true << overUsed << "";
            // The long press does not lift the limits of the single bills.
            row("150 and -50, the long press")
                << QStringList{"150", "-50"} << true << "The amount against PV-1 is more than its due of 120.00"
                << "";
        }
    }
    void billAllocationRules() {
        QFETCH(QString, kind);
        QFETCH(QStringList, typed);
        QFETCH(bool, longPress);
        QFETCH(QString, refusal);
        QFETCH(QString, stored);
        session->billByBillManagement.set(true);
        const bool payment = kind == QLatin1String("payment");
        // A purchase carries its number as voucherNo and a sale as invoiceNo. Both are to end up
        // as the same names in the messages and in the stored lines.
        const char* number = payment ? "voucherNo" : "invoiceNo";
        const QJsonArray docs{QJsonObject{{"_id", "d1"}, {number, "PV-1"}, {"dueAmount", 120}},
                              QJsonObject{{"_id", "d2"}, {number, "PV-2"}, {"dueAmount", 80}}};
        server->on(payment ? "/purchase" : "/sale", dues(docs));
        PartyVoucherController* f = party(kind);
        // The type sundry-creditors opens the window on both forms, so one account serves both
        // kinds.
        addLine(f, account("party", "sundry-creditors"), "100");
        QVERIFY(test::waitUntil([&] { return f->pendingDues.size() == 2 && !f->isLoading.value(); }));
        for (int i = 0; i < typed.size(); ++i) f->dueAmountInputs.text(kAmount, i).setText(typed.at(i));
        toasts->clear();
        // True tells the window to close, which must happen exactly when nothing was refused.
        const bool closed = f->saveDueBillsAmountHandler(0, 100, longPress);
        QCOMPARE(closed, refusal.isEmpty());
        QCOMPARE(toasts->messages(), refusal.isEmpty() ? QStringList{} : QStringList{refusal});
        QStringList kept;
        // Joins what the line holds into a text such as "PV-1:20|PV-2:80". A line without an
        // allocation gives an empty text, which is what the refused rows expect.
        for (const auto& b : f->lines.at(0).bbbmLines.value_or(QList<transaction_model::BbbmLine>{}))
            kept << b.voucherNo.value_or(QString()) + ':' + QString::number(b.amountPaid.value_or(0));
        QCOMPARE(kept.join('|'), stored);
        // The line is marked as allocated together with the storing, so a refused line stays
        // unmarked.
        QCOMPARE(f->lines.at(0).isBbbmEnabled.value_or(false), !refusal.isEmpty() ? false : true);
        // A refusal keeps the dialog and what was typed.
        if (!refusal.isEmpty()) QCOMPARE(f->dueAmountInputs.value(kAmount, 0), typed.at(0));
    }

    // An edited payment that paid 100 of PV-1's 120: the server's due is now 20, and the edit may
    // allocate up to the 120 it had again, no more.
    void billAllocationWhileEditing() {
        session->billByBillManagement.set(true);
        // The server counts the payment under edit as paid: of 120 it reports 20 as still due.
        server->on("/purchase", dues({QJsonObject{{"_id", "d1"}, {"voucherNo", "PV-1"}, {"dueAmount", 20}}}));
        PartyVoucherController* f = party("payment");
        const AccountModel a = account("party", "sundry-creditors");
        // The stored bill remembers the due of 120 from before this payment, and the 100 it paid.
        const QJsonObject bill{{"voucher_Id", "d1"},
                               {"voucher_No", "PV-1"},
                               {"voucherType", "Purchases"},
                               {"amountDue", 120},
                               {"amountPaid", 100}};
        const QJsonObject line{{"amount", 100},
                               {"to", a.toJson()},
                               {"from", a.toJson()},
                               {"isBbbmEnabled", true},
                               {"bbbmLines", QJsonArray{bill}}};
        f->loadArguments(
            QVariantList{true, QJsonObject{{"_id", "v"}, {"transactionLines", QJsonArray{line}}}, QVariant()});
        // The load puts the 100 of this voucher back on the server's 20, which makes 120 the limit
        // for the edit.
        test::await(f->getPendingDuesList(QStringLiteral("party"), 0));
        QCOMPARE(f->pendingDues.size(), 1);
        // The field starts from what the voucher had paid and not from 0.
        QCOMPARE(f->dueAmountInputs.value(kAmount, 0), QStringLiteral("100.0"));
        f->dueAmountInputs.text(kAmount, 0).setText(QStringLiteral("121"));
        // The line's amount is given as 121 too, so the total agrees and the due is the one rule
        // left to refuse.
        QVERIFY(!f->saveDueBillsAmountHandler(0, 121));
        QCOMPARE(toasts->messages().last(), QStringLiteral("The amount against PV-1 is more than its due of 120.00"));
        f->dueAmountInputs.text(kAmount, 0).setText(QStringLiteral("120"));
        // The full 120 is accepted although the server reports 20.
        QVERIFY(f->saveDueBillsAmountHandler(0, 120));
        QCOMPARE(f->lines.at(0).bbbmLines->at(0).amountPaid.value(), 120.0);
    }

    // The payment account picker's balances, on every voucher form: those the server holds as the
    // form opens (another save moved them meanwhile), and those after the form's own save.
    void pickerBalancesAreTheLastLoad_data() {
        QTest::addColumn<QString>("kind");
        for (const char* kind : {"payment", "receipt", "journal"}) QTest::newRow(kind) << QString(kind);
    }
    void pickerBalancesAreTheLastLoad() {
        QFETCH(QString, kind);
        // The server's answer below reads this variable by reference on each request, so changing
        // it is how the test moves the balance between two loads.
        double cash = 18558.25;
        server->on("/accounts/search/v2", [&cash](const test::RecordedRequest&) {
            const QJsonObject account{{"_id", "cash"}, {"name", "Cash"}, {"type", "Cash-in-hand"}, {"balance", cash}};
            return ScriptedAnswer::json(
                QJsonObject{{"success", true}, {"data", QJsonObject{{"docs", QJsonArray{account}}, {"totalDocs", 1}}}});
        });
        auto* accounts = Registry::instance().put<AccountsController>();
        // Gives the first account's balance, or -1 while the list is empty or has no balance. No
        // expected balance is negative, so the waits cannot end too early.
        const auto shown = [accounts] {
            const QList<AccountModel> list = accounts->paymentAccounts.value();
            return list.isEmpty() ? -1.0 : list.first().balance.value_or(-1);
        };
        // The first load has to be in before the balance changes; else the wait after opening
        // could be met by this one.
        QVERIFY(test::waitUntil([&] { return shown() == 18558.25; }));
        // A sale elsewhere took 795 out of the till; the form opens on what is left.
        cash = 17763.25;
        VoucherForm* f = kind == QLatin1String("journal") ? static_cast<VoucherForm*>(journal()) : party(kind);
        // Opening the form has to load the accounts again. Without that the picker would stay at
        // 18558.25 and the wait below would run out.
        f->onInit();
        QVERIFY(test::waitUntil([&] { return shown() == 17763.25; }));
        if (kind == QLatin1String("journal")) {
            auto* j = static_cast<AddJournalController*>(f);
            addJournalLine(j, AddJournalController::kDebit, account("rent", "Indirect Expenses"), "250");
            // A journal has no payment account to choose, so the cash account is the credit line
            // itself, which takes 250 out of it.
            addJournalLine(j, AddJournalController::kCredit, account("cash", "Cash-in-hand"), "250");
        } else {
            auto* p = static_cast<PartyVoucherController*>(f);
            p->choosePaymentAccount(account("cash", "Cash-in-hand"));
            addLine(p, account("rent", "Indirect Expenses"), "250");
        }
        f->dateController.setText(QStringLiteral("15-12-2026 10:30"));
        // From 17763.25 a receipt adds 250 and gives 18013.25; the others take 250 out and give
        // 17513.25. It is set before the save, because the load after the save has to find it.
        cash = kind == QLatin1String("receipt") ? 18013.25 : 17513.25;
        test::await(f->saveHandler());
        QVERIFY2(!sentBody(QLatin1Char('/') + kind).isEmpty(), qPrintable(toasts->messages().join('|')));
        // The save ends before the accounts are back, so the new balance is waited for.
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
            // 1234.56785 and 100.00004 add up to the credit of 1334.56789. At four places the
            // debits are 1234.5679 and 100, together 1334.5679, which is also the rounded credit,
            // so the journal balances.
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
        // The journal shows its debit total and the others their grand total; both have to read
        // 1334.57 at the session's two decimals.
        const QString shown =
            f->amountText(isJournal ? static_cast<AddJournalController*>(f)->totalDebit() : f->grandTotal());
        QCOMPARE(shown, QStringLiteral("1334.57"));
        test::await(f->saveHandler());
        QJsonObject body = sentBody(QLatin1Char('/') + kind);
        QVERIFY2(!body.isEmpty(), qPrintable(toasts->messages().join('|')));
        // The total is the sum of the rounded lines: 1234.5679 + 100 = 1334.5679.
        QCOMPARE(body.value("finalTotal").toDouble(), 1334.5679);
        QCOMPARE(body.value("transactionLines").toArray().at(0).toObject().value("amount").toDouble(), 1234.5679);
        // 100.00004 loses its last digit, so the sent lines add up exactly to the sent total.
        QCOMPARE(body.value("transactionLines").toArray().at(1).toObject().value("amount").toDouble(), 100.0);

        // Adds what a stored voucher has and the sent body lacks: an id, a number and a kind. The
        // form's own output then serves as the server's answer.
        body.insert("_id", "v-round");
        body.insert("voucherNo", "VO-0042");
        body.insert("type", kind);
        // The details of all three kinds are read from the payment route.
        server->on("/payment/detail/v-round", ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", body}}));
        VoucherDetailsController details;
        test::await(details.getVoucherData(QStringLiteral("v-round")));
        const VoucherModel kept = details.voucher.value();
        QCOMPARE(kept.finalTotal.value_or(-1), 1334.5679);
        // The journal has its two debits and one credit, the others their two lines.
        QCOMPARE(kept.transactionLines.value_or(QList<TransactionModel>{}).size(), isJournal ? 3 : 2);
        // A journal's total is taken from the details' own sum of the debit side, so that sum is
        // tested against the form's as well.
        const double debits = isJournal ? details.getTotalDebitAmount() : kept.finalTotal.value_or(-1);
        QCOMPARE(QString::number(debits, 'f', 2), shown);

        // This local name hides the test's session member: the receipt is built from these values
        // and not from the user's state.
        vouchers_kit::VoucherReceiptSession session;
        session.businessName = QStringLiteral("Demo Traders");
        test::pdfprobe::Probe probe;
        const QString path = probe.write(vouchers_kit::buildVoucherReceipt(kept, session));
        // The layout option keeps a row's columns on one line of text. The patterns below need
        // that, since they allow nothing but space between name and amount.
        const QString text = test::pdfprobe::Probe::text(path, {"-layout"});
        // The printed 1234.57 and 100.00 add up to the printed total of 1334.57, so rounding the
        // rows for print opens no gap of a paisa.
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
        // The answer is kept back until the test lets it go, which holds the first save in the
        // middle for as long as needed.
        server->on(QLatin1Char('/') + kind, ScriptedAnswer::heldBack(saved()));
        VoucherForm* f = nullptr;
        if (kind == QLatin1String("journal")) {
            // A journal without lines balances at 0 and may be saved, so it needs no setup here.
            f = journal();
        } else {
            PartyVoucherController* p = party(kind);
            p->choosePaymentAccount(account("cash", "Cash-in-hand"));
            addLine(p, account("a", "Loans"), "5");
            f = p;
        }
        f->dateController.setText(QStringLiteral("15-12-2026 10:30"));
        // The task is kept and not awaited: it runs up to its request and stays there while the
        // second save is tried.
        auto first = f->saveHandler();
        // The flag is read after the request has reached the server, so it shows the state during
        // a save and not before one.
        QVERIFY(test::waitUntil([&] { return server->heldCount() == 1; }));
        QVERIFY(f->isSaving.value());
        // This has to return while the answer is still held. A second save that waited for the
        // server could not finish here.
        test::await(f->saveHandler());
        server->releaseHeld();
        // The first save is awaited to its end, so the flag and the counts are read when
        // everything it does is done.
        test::await(std::move(first));
        QCOMPARE(server->requestsTo(QLatin1Char('/') + kind).size(), 1);
        // The flag is down again, so the form is not locked after a save.
        QVERIFY(!f->isSaving.value());
        QCOMPARE(closedForms, 1);
    }

    void permissions() {
        // The first name covers all vouchers and the second the form's own kind; the argument
        // chooses between adding and editing.
        QCOMPARE(party("payment")->getPermissions(false), (QStringList{"Add All Vouchers", "Add Payment Vouchers"}));
        QCOMPARE(party("payment")->getPermissions(true), (QStringList{"Edit All Vouchers", "Edit Payment Vouchers"}));
        QCOMPARE(party("receipt")->getPermissions(false), (QStringList{"Add All Vouchers", "Add Receipt Vouchers"}));
        auto* j = journal();
        // The journal's own permission is "Edit Journals", without the "Vouchers" that ends the
        // other two.
        QCOMPARE(j->getPermissions(true), (QStringList{"Edit All Vouchers", "Edit Journals"}));
    }

    // The form runs its opener's function once when it closes, saved or not.
    void callbackOnClose() {
        int called = 0;
        PartyVoucherController* f = party("payment");
        // The function is the third argument. It holds a reference to the local counter, so the
        // form has to go before this test returns.
        f->loadArguments(QVariantList{false, QVariant(), QVariant::fromValue(RouteCallback([&called] { ++called; }))});
        // Taking the form out of the registry stands for closing it. Nothing was saved, so the
        // call must come from the closing itself.
        Registry::instance().remove<AddPaymentVoucherController>(true);
        // Counted here, before cleanup resets the registry, so the call belongs to the removal
        // above.
        QCOMPARE(called, 1);
    }
};

// Makes the program's entry point for the class. The .moc has to be included after it, because the
// class has its Q_OBJECT in this .cpp.
KEMORA_TEST_MAIN(TestVoucherForms)

}  // namespace tst_voucher_forms

#include "tst_voucher_forms.moc"
