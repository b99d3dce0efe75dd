/*
 * Checks on which side of a ledger an account stands, debit, credit or neither, for a transaction
 * and for an all-in-one entry. One table of kind, from, to and account feeds both helpers, and
 * each row carries an expected answer for each of them, since the two differ when the account is
 * on both sides. The kind goes into the type of the transaction but into the refType of the entry.
 * Empty texts in a row become unset fields.
 */
#include "app/data/models/ledger_aio_item_model.h"
#include "app/data/models/transaction_model.h"
#include "app/helpers/ledger_helper.h"
#include "tests/support/test_main.h"

#include <QTest>

// Lets the test table carry this type in its columns. The macro has to stand outside any namespace
// and before the first use.
Q_DECLARE_METATYPE(std::optional<bool>)

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_ledger_sides {
using namespace kemora;

namespace {
// "C" pays "P"; "X" stands on neither side.
const std::optional<bool> kDebit = false;
// The value is the side, not a yes or no: testing the optional itself tells only that there is a
// side, and a debit holds false.
const std::optional<bool> kCredit = true;
// An empty optional is not equal to one holding false, so "no side" and "debit" cannot pass for
// each other.
const std::optional<bool> kNone = std::nullopt;
}  // namespace

class TestLedgerSides : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void sides_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("account");
        QTest::addColumn<std::optional<bool>>("transaction");
        QTest::addColumn<std::optional<bool>>("allInOne");
        const struct {
            const char* kind;
            std::optional<bool> side;
        } fixed[] = {{"debit", kDebit},
                     {"expensePurchaseReturn", kDebit},
                     {"purchaseReturn", kDebit},
                     {"sale", kDebit},
                     {"journalDebit", kDebit},
                     {"credit", kCredit},
                     {"expensePurchase", kCredit},
                     {"saleReturn", kCredit},
                     {"purchase", kCredit},
                     {"journalCredit", kCredit}};
        // The fixed kinds have one side for every account: the to, the from and a third account.
        for (const auto& row : fixed) {
            // "X" is no party to the entry, yet "sale for X" still expects a debit: for these
            // kinds the account is not considered.
            for (const char* account : {"P", "C", "X"}) {
                QTest::addRow("%s for %s", row.kind, account) << row.kind << "C"
                                                              << "P" << account << row.side << row.side;
            }
        }
        // These two kinds depend on the account: with "C" paying "P", the row for "P" expects a
        // debit and the row for "C" a credit.
        for (const char* kind : {"payment", "receipt"}) {
            QTest::addRow("%s, to side", kind) << kind << "C"
                                               << "P"
                                               << "P" << kDebit << kDebit;
            QTest::addRow("%s, from side", kind) << kind << "C"
                                                 << "P"
                                                 << "C" << kCredit << kCredit;
            QTest::addRow("%s, third account", kind) << kind << "C"
                                                     << "P"
                                                     << "X" << kNone << kNone;
            // With "X" as both from and to, the transaction helper gives no side while the
            // all-in-one helper gives debit. Code shared between the two would have to keep this
            // difference.
            QTest::addRow("%s, both sides", kind) << kind << "X"
                                                  << "X"
                                                  << "X" << kNone << kDebit;
            // Both parties stay unset here, and an empty account must not count as matching a
            // missing one.
            QTest::addRow("%s, no account", kind) << kind << ""
                                                  << ""
                                                  << "" << kNone << kNone;
        }
        // "sale" is a debit for every account, but "Sale" is an unknown kind and gets no side.
        QTest::newRow("letter case counts") << "Sale"
                                            << "C"
                                            << "P"
                                            << "P" << kNone << kNone;
        QTest::newRow("unknown kind") << "stockjournal"
                                      << "C"
                                      << "P"
                                      << "P" << kNone << kNone;
        QTest::newRow("no kind") << ""
                                 << "C"
                                 << "P"
                                 << "P" << kNone << kNone;
    }
    void sides() {
        QFETCH(QString, kind);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, account);

        TransactionModel line;
        // An empty text leaves the field unset instead of storing an empty string, so the "no
        // kind" row tests a missing type.
        if (!kind.isEmpty()) line.type = kind;
        if (!from.isEmpty()) line.from.emplace().id = from;
        if (!to.isEmpty()) line.to.emplace().id = to;
        // Compares with the named column of the current row; a mismatch ends the row before the
        // entry is tried.
        QTEST(ledger_helpers::getTransactionTypeWithTransaction(line, account), "transaction");

        LedgerAioItemModel entry;
        if (!kind.isEmpty()) entry.refType = kind;
        // A credit kind, so reading it by mistake would show in the "sale" rows, which expect a
        // debit.
        entry.type = QStringLiteral("purchase");  // never read: the entry is judged by its refType
        if (!from.isEmpty()) entry.from.emplace().id = from;
        if (!to.isEmpty()) entry.to.emplace().id = to;
        QTEST(ledger_helpers::getTransactionTypeWithAio(entry, account), "allInOne");
    }
};

KEMORA_TEST_MAIN(TestLedgerSides)
}  // namespace tst_ledger_sides
#include "tst_ledger_sides.moc"
