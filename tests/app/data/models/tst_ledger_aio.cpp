// The all-in-one ledger row: its JSON form and the running balance over reference types and sides.
#include "app/data/models/ledger_aio_item_model.h"
#include "app/data/models/record_fields.h"
#include "tests/app/data/models/record_checks.h"
#include "tests/support/test_main.h"

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_ledger_aio {
using namespace kemora;
using namespace kemora::test;
using namespace kemora::ledger_aio_item_model;

namespace {

// Builds a row with just the parts that decide its side: the kind, the amount and the ids of both
// ends. Its balance and isCredit stay empty until applyRunningBalance fills them in.
LedgerAioItemModel row(const QString& refType, double amount, const QString& fromId = {}, const QString& toId = {}) {
    LedgerAioItemModel r;
    r.refType = refType;
    r.amount = amount;
    // An empty id leaves the end absent instead of present with an empty id, so the "" entries of
    // side_data stand for rows with no from and no to at all.
    if (!fromId.isEmpty()) r.from.emplace().id = fromId;
    if (!toId.isEmpty()) r.to.emplace().id = toId;
    return r;
}

}  // namespace

class TestLedgerAio : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void generic() {
        checkEmptyRecord<LedgerAioItemModel>();
        checkEmptyRecord<ItemLine>();
        checkStable<LedgerAioItemModel>(fixtureObject("ledger_aio.json", "data.0"));
    }

    void listsAndNarration() {
        QList<RecordIssue> issues;
        const LedgerAioItemModel bare = LedgerAioItemModel::fromJson(QJsonObject{{"_id", "x"}}, &issues);
        // Everything but "_id" is left out here, so an empty issue list means that no other key of
        // the row is required.
        QVERIFY(issues.isEmpty());
        const QJsonObject out = bare.toJson();
        QCOMPARE(out.value("itemLines"), QJsonValue(QJsonArray()));
        QCOMPARE(out.value("projectLines"), QJsonValue(QJsonArray()));
        // isNull() is false for a missing key, whose value is undefined, so this also proves that
        // "isCredit" is written, as null, when no side has been worked out.
        QVERIFY(out.value("isCredit").isNull());  // before the running balance

        const QList<LedgerAioItemModel> rows =
            recordsFromJsonArray<LedgerAioItemModel>(fixtureValue("ledger_aio.json", "data").toArray());
        QCOMPARE(rows.size(), 1);
        // The narration is held as a raw JSON value. The number 42 must stay a number when read
        // and when written, not turn into the text "42".
        QCOMPARE(rows[0].projectLines[0].narration, QJsonValue(42));
        QCOMPARE(rows[0].toJson().value("projectLines").toArray()[0].toObject().value("narration"), QJsonValue(42));
        QCOMPARE(rows[0].itemLines[0].variationData[0].value, QStringLiteral("M"));
        // "isCredit" that a server might send is not read.
        const LedgerAioItemModel sent = LedgerAioItemModel::fromJson(QJsonObject{{"isCredit", true}});
        // This asks whether the optional is empty, not whether it is false. A value of false here
        // would mean that the key had been looked at.
        QVERIFY(!sent.isCredit);
    }

    // Rows with blank ids have a kind that fixes the side alone. The payment and receipt rows need
    // the ids as well, since there the side follows from which end is "me". The side column is int
    // and side() casts its result to int, so the two must change together.
    void side_data() {
        QTest::addColumn<QString>("refType");
        QTest::addColumn<QString>("fromId");
        QTest::addColumn<QString>("toId");
        QTest::addColumn<int>("side");
        const int dr = int(EntrySide::Debit), cr = int(EntrySide::Credit), un = int(EntrySide::Unknown);
        QTest::newRow("debit") << "debit"
                               << ""
                               << "" << dr;
        QTest::newRow("sale") << "sale"
                              << ""
                              << "" << dr;
        QTest::newRow("purchaseReturn") << "purchaseReturn"
                                        << ""
                                        << "" << dr;
        QTest::newRow("expensePurchaseReturn") << "expensePurchaseReturn"
                                               << ""
                                               << "" << dr;
        QTest::newRow("journalDebit") << "journalDebit"
                                      << ""
                                      << "" << dr;
        QTest::newRow("credit") << "credit"
                                << ""
                                << "" << cr;
        QTest::newRow("purchase") << "purchase"
                                  << ""
                                  << "" << cr;
        QTest::newRow("saleReturn") << "saleReturn"
                                    << ""
                                    << "" << cr;
        QTest::newRow("expensePurchase") << "expensePurchase"
                                         << ""
                                         << "" << cr;
        QTest::newRow("journalCredit") << "journalCredit"
                                       << ""
                                       << "" << cr;
        // Money that ends at "me" is a debit, for a payment as well as for a receipt. The word
        // payment or receipt alone does not tell the direction.
        QTest::newRow("payment to me") << "payment"
                                       << "cash"
                                       << "me" << dr;
        // Money that leaves "me" is a credit, whoever receives it.
        QTest::newRow("payment from me") << "payment"
                                         << "me"
                                         << "supplier" << cr;
        QTest::newRow("receipt to me") << "receipt"
                                       << "customer"
                                       << "me" << dr;
        QTest::newRow("receipt from me") << "receipt"
                                         << "me"
                                         << "bank" << cr;
        // Neither end is "me", so no side can be chosen and the row stays Unknown instead of
        // falling back to one of the two.
        QTest::newRow("payment elsewhere") << "payment"
                                           << "a"
                                           << "b" << un;
        // Both ends are "me" here, yet the result is Unknown: the ids count only for kinds that
        // use them.
        QTest::newRow("unknown kind") << "stockjournal"
                                      << "me"
                                      << "me" << un;
        // The kind is matched letter for letter, so "Sale" is not "sale". isOpenableInDayBook,
        // tested further down, does ignore case.
        QTest::newRow("case matters") << "Sale"
                                      << ""
                                      << "" << un;
    }
    void side() {
        QFETCH(QString, refType);
        QFETCH(QString, fromId);
        QFETCH(QString, toId);
        QFETCH(int, side);
        // The amount 1 only fills the argument, as this table varies the kind and the ids alone.
        QCOMPARE(int(entrySide(row(refType, 1, fromId, toId), QStringLiteral("me"))), side);
    }

    void runningBalance() {
        // opening 100: +50 sale, -20.5 purchase, +0.1 ×3 receipts to me, -75 payment from me, unknown row.
        QList<LedgerAioItemModel> rows{row("sale", 50),
                                       row("purchase", 20.5),
                                       row("receipt", 0.1, "c", "me"),
                                       row("receipt", 0.1, "c", "me"),
                                       row("receipt", 0.1, "c", "me"),
                                       row("payment", 75, "me", "s"),
                                       row("opening", 999)};
        // Works in place and in list order: each row gets the balance after itself, so sorting the
        // rows differently would change every balance between the first and the last.
        applyRunningBalance(rows, 100, QStringLiteral("me"));
        // 100 + 50 = 150, - 20.5 = 129.5, then 129.6, 129.7 and 129.8 after the three receipts,
        // and - 75 = 54.8. The "opening" row has no known side, so its 999 is left out and it
        // repeats 54.8.
        const QList<double> balances{150, 129.5, 129.6, 129.7, 129.8, 54.8, 54.8};
        // A debit raises the balance and gives false, a credit lowers it and gives true. The row
        // of unknown side is written as null.
        const QList<QJsonValue> credit{false, true, false, false, false, true, QJsonValue::Null};
        for (int i = 0; i < rows.size(); ++i) {
            // Exact: the sum is kept in 1/10,000 units, so 0.1 three times is 0.3, not 0.30000000000000004.
            QCOMPARE(rows[i].balance.value(), balances[i]);
            QCOMPARE(rows[i].toJson().value("isCredit"), credit[i]);
        }
        // A row without an amount counts 0.
        QList<LedgerAioItemModel> empty{LedgerAioItemModel{}};
        // A sale has a side by its kind alone, so the missing amount is the one thing that differs
        // from a usual row.
        empty[0].refType = QStringLiteral("sale");
        // The opening balance is rounded to four decimals too: -12.34567 is -123456.7 units of
        // 1/10,000, which becomes -123457 and so -12.3457. The own id may be empty because a sale
        // does not need it.
        applyRunningBalance(empty, -12.34567, {});
        QCOMPARE(empty[0].balance.value(), -12.3457);
        // Comparing with a filled optional demands that the side is set even though the amount is
        // absent.
        QCOMPARE(empty[0].isCredit, std::optional<bool>(false));
    }

    // The two questions treat case differently: "SALE" can be opened but not settled, because
    // isOpenableInDayBook ignores case and isSettleable does not. "saleReturn" shows that a kind
    // with a known side can still be neither.
    void kinds_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("openable");
        QTest::addColumn<bool>("settleable");
        QTest::newRow("sale") << "sale" << true << true;
        QTest::newRow("SALE") << "SALE" << true << false;
        QTest::newRow("expensePurchase") << "expensePurchase" << true << true;
        QTest::newRow("StockJournal") << "StockJournal" << true << false;
        QTest::newRow("journal") << "journal" << true << false;
        QTest::newRow("saleReturn") << "saleReturn" << false << false;
    }
    void kinds() {
        QFETCH(QString, type);
        QFETCH(bool, openable);
        QFETCH(bool, settleable);
        QCOMPARE(isOpenableInDayBook(type), openable);
        QCOMPARE(isSettleable(type), settleable);
    }
};

KEMORA_TEST_MAIN(TestLedgerAio)
}  // namespace tst_ledger_aio
#include "tst_ledger_aio.moc"
