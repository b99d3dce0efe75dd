// The journal voucher form without a window, against a real HTTP server: the body it sends, and a
// journal that must balance when it is saved.
#include "app/modules/vouchers/add_journal/controllers/add_journal_controller.h"
#include "tests/app/modules/vouchers/kit/voucher_form_fixture.h"
#include "tests/support/coro.h"
#include "tests/support/sent_slice.h"
#include "tests/support/test_main.h"
#include "tests/support/test_server.h"
#include "tests/support/toast_recorder.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTest>

namespace tst_journal_voucher_form {

using namespace kemora;
using namespace kemora::test::voucher_forms;
using test::ScriptedAnswer;

namespace {

// The vouchers of `journalBody` as sent.
const char kJournalEven[] =
    R"({"_id":null,"addedBy":null,"business":null,"createdAt":null,"date":"2026-12-15T10:30:00.000","description":"","finalTotal":100,"gstType":null,"location":"loc1","transactionLines":[{"_id":null,"addedBy":null,"amount":100,"balance":null,"bbbmLines":[],"business":null,"costCentreLines":[],"date":null,"description":null,"from":"~","isBbbmEnabled":false,"isChild":null,"isProjectWiseEnabled":null,"name":"Account rent","narration":"","projectLines":[],"refId":null,"refType":null,"to":"~","transactionNo":null,"type":"journalDebit"},{"_id":null,"addedBy":null,"amount":100,"balance":null,"bbbmLines":[],"business":null,"costCentreLines":[],"date":null,"description":null,"from":"~","isBbbmEnabled":false,"isChild":null,"isProjectWiseEnabled":null,"name":"Account bank","narration":"","projectLines":[],"refId":null,"refType":null,"to":"~","transactionNo":null,"type":"journalCredit"}],"type":null,"updatedAt":null,"voucherNo":null,"voucherSeries":""})";
// The typed credit of 100.00001 goes out as 100 at four places, so neither the credit line nor
// finalTotal shows the fraction. The "~" stands where sentMasked hides an account.
const char kJournalAlmostEven[] =
    R"({"_id":null,"addedBy":null,"business":null,"createdAt":null,"date":"2026-12-15T10:30:00.000","description":"","finalTotal":100,"gstType":null,"location":"loc1","transactionLines":[{"_id":null,"addedBy":null,"amount":100,"balance":null,"bbbmLines":[],"business":null,"costCentreLines":[],"date":null,"description":null,"from":"~","isBbbmEnabled":false,"isChild":null,"isProjectWiseEnabled":null,"name":"Account rent","narration":"","projectLines":[],"refId":null,"refType":null,"to":"~","transactionNo":null,"type":"journalDebit"},{"_id":null,"addedBy":null,"amount":100,"balance":null,"bbbmLines":[],"business":null,"costCentreLines":[],"date":null,"description":null,"from":"~","isBbbmEnabled":false,"isChild":null,"isProjectWiseEnabled":null,"name":"Account bank","narration":"","projectLines":[],"refId":null,"refType":null,"to":"~","transactionNo":null,"type":"journalCredit"}],"type":null,"updatedAt":null,"voucherNo":null,"voucherSeries":""})";

}  // namespace

// The form, its lines, the server and the toasts come through VoucherFormTest; the slots here add
// what is expected of a journal.
class TestJournalVoucherForm : public test::voucher_forms::VoucherFormTest {
    Q_OBJECT

private Q_SLOTS:
    // A balanced journal: half the sum as its total, each line its own account on both sides.
    void journalBody_data() {
        QTest::addColumn<QString>("credit");
        QTest::addColumn<double>("finalTotal");
        QTest::addColumn<QByteArray>("sent");
        QTest::newRow("100 against 100") << "100" << 100.0 << QByteArray(kJournalEven);
        // As typed the two sides differ by 0.00001, yet at four places both are 100. The save has
        // to accept that, with a total of (100 + 100) / 2 = 100.
        QTest::newRow("100.00001 against 100") << "100.00001" << 100.0 << QByteArray(kJournalAlmostEven);
    }
    void journalBody() {
        QFETCH(QString, credit);
        QFETCH(double, finalTotal);
        auto* f = journal();
        addJournalLine(f, AddJournalController::kDebit, account("rent", "Indirect Expenses"), "100");
        addJournalLine(f, AddJournalController::kCredit, account("bank", "Bank Accounts"), credit);
        // The date goes in before the save, which refuses a voucher without one.
        f->dateController.setText(QStringLiteral("15-12-2026 10:30"));
        test::await(f->saveHandler());
        const QJsonObject body = sentBody("/journal");
        // An empty body means that nothing was sent; the toasts are then printed, since they hold
        // the reason for the refusal.
        QVERIFY2(!body.isEmpty(), qPrintable(toasts->messages().join('|')));
        QCOMPARE(body.value("finalTotal").toDouble(), finalTotal);
        const QJsonArray lines = body.value("transactionLines").toArray();
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines.at(0).toObject().value("type").toString(), QStringLiteral("journalDebit"));
        QCOMPARE(lines.at(1).toObject().value("type").toString(), QStringLiteral("journalCredit"));
        for (const QJsonValue& v : lines) {
            const QJsonObject line = v.toObject();
            // A journal line has one account, sent as both from and to. The masked comparison at
            // the end cannot see this, so the ids are compared here.
            QCOMPARE(line.value("from").toObject().value("_id"), line.value("to").toObject().value("_id"));
            QCOMPARE(line.value("name").toString(), line.value("to").toObject().value("name").toString());
        }
        QCOMPARE(toasts->messages().last(), QStringLiteral("Journal Voucher has been saved"));
        // Byte for byte what the form wrote (the accounts on each side are their records' own).
        QTEST(test::sentMasked(server->requestsTo("/journal").last().body, {"from", "to"}), "sent");
    }

    // A side changed in the table without finishing the line: the save weighs the lines as they
    // stand, not the totals last shown.
    void journalBalancedAtSave() {
        auto* f = journal();
        addJournalLine(f, AddJournalController::kDebit, account("a", "Loans"), "100");
        addJournalLine(f, AddJournalController::kCredit, account("b", "Loans"), "100");
        // Adding a line brings the shown totals up to date, so both sides start at 100.
        QCOMPARE(f->totalDebit.value(), 100.0);
        QCOMPARE(f->totalCredit.value(), 100.0);
        // Index 1 is the second stored line, the credit. Turning it into a debit leaves 200
        // against 0.
        f->setLineType(1, AddJournalController::kDebit);
        QCOMPARE(f->totalCredit.value(), 100.0);  // not recomputed by the change itself
        // With a valid date the balance is the one thing wrong with this voucher.
        f->dateController.setText(QStringLiteral("15-12-2026 10:30"));
        test::await(f->saveHandler());
        // The whole list is compared, so a second message would fail the test too.
        QCOMPARE(toasts->messages(), QStringList{"Total Credit and Debit amounts should be equal"});
        QVERIFY(server->requestsTo("/journal").isEmpty());
        // The refused save has recomputed the totals on its way: 100 + 100 on the debit side and
        // nothing on the credit side.
        QCOMPARE(f->totalDebit.value(), 200.0);
        QCOMPARE(f->totalCredit.value(), 0.0);
    }
};

// Builds the program's entry point around the class; the .moc below completes the class, whose
// Q_OBJECT stands in this .cpp.
KEMORA_TEST_MAIN(TestJournalVoucherForm)
}  // namespace tst_journal_voucher_form

#include "tst_journal_voucher_form.moc"
