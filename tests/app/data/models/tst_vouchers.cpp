// Vouchers, settlements, numbering series and landed cost vouchers: JSON forms, totals and the
// balanced checks (compared as whole 1/10,000 units).
#include "app/data/models/landed_cost_voucher_model.h"
#include "app/data/models/record_fields.h"
#include "app/data/models/voucher_model.h"
#include "tests/app/data/models/record_checks.h"
#include "tests/support/test_main.h"

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_vouchers {
using namespace kemora;
using namespace kemora::test;

namespace {

// Builds voucher, settlement, series, landed cost and expense records from literals or small JSON
// objects and compares what the model functions return with worked figures. A slot whose name has
// a matching _data function runs once per row that function adds, and fetches the row's columns by
// name; the other slots run once. The line() helper supplies the transaction lines behind the
// journal and payment totals as well as the expense line of the landed cost rows. The class has no
// fields, so a slot depends on nothing an earlier one did.
TransactionModel line(const char* type, double amount) {
    TransactionModel t;
    t.type = QString::fromLatin1(type);
    t.amount = amount;
    return t;
}

}  // namespace

// Qt Test finds the tests through the meta-object, so a new one has to be declared under private
// Q_SLOTS. Because the class lives in a .cpp file, the moc output is included at the end of it.
class TestVouchers : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Pins the difference between a voucher whose line list is empty and one whose list never
    // came.
    void voucherRecord() {
        checkEmptyRecord<VoucherModel>();
        checkEmptyRecord<VoucherSeriesModel>();
        const QJsonObject json{{"_id", "v1"},
                               {"type", "journal"},
                               {"date", "2024-04-05T10:20:00.000Z"},
                               {"finalTotal", 100},
                               {"addedBy", QJsonObject{{"_id", "u1"}, {"name", "Anu"}}},
                               {"transactionLines", QJsonArray{}},
                               {"createdAt", "2024-04-05T10:20:30.000Z"},
                               {"voucherSeries", "ser1"}};
        checkStable<VoucherModel>(json);
        const VoucherModel empty = VoucherModel::fromJson(json);
        // An empty array reads as a list that is present with no entries, while a missing key
        // leaves the optional unset.
        QVERIFY(empty.transactionLines && empty.transactionLines->isEmpty());
        const VoucherModel none = VoucherModel::fromJson({{"_id", "v2"}});
        QVERIFY(!none.transactionLines);
        // QJsonObject::value gives Undefined for an absent key, and isNull is false for that, so
        // this passes only when the key is written with an explicit null.
        QVERIFY(none.toJson().value("transactionLines").isNull());

        const VoucherSeriesModel series = VoucherSeriesModel::fromJson({{"currentNumber", 41}, {"prefix", "INV"}});
        // The comparison includes the JSON type: the text "41" would fail here.
        QCOMPARE(series.toJson().value("currentNumber"), QJsonValue(41));
    }

    // Expected figures follow from whole units of 1/10,000. The final total in these rows is half
    // of debits and credits together: (100 + 60 + 40) / 2 = 100.
    void journalBalance_data() {
        QTest::addColumn<QList<double>>("debits");
        QTest::addColumn<QList<double>>("credits");
        QTest::addColumn<bool>("balanced");
        QTest::addColumn<double>("finalTotal");
        QTest::newRow("simple") << QList<double>{100} << QList<double>{60, 40} << true << 100.0;
        // As doubles 0.1 + 0.2 is slightly more than 0.3; as units it is 1000 + 2000 = 3000 on
        // both sides.
        QTest::newRow("tenths that doubles disagree on")
            << QList<double>{0.1, 0.2} << QList<double>{0.3} << true << 0.3;
        // 10.00004 is 100000.4 units and rounds to 100000, the same as the credit.
        QTest::newRow("beyond 4 places") << QList<double>{10.00004} << QList<double>{10} << true << 10.0;
        // 100001 against 100000 units is the smallest difference that unbalances a journal. Half
        // of both sides is 100000.5 units, which rounds up to 10.0001.
        QTest::newRow("one unit apart") << QList<double>{10.0001} << QList<double>{10} << false << 10.0001;
        // Nothing on either side counts as balanced, so the journal check does not refuse a
        // voucher without lines.
        QTest::newRow("empty") << QList<double>{} << QList<double>{} << true << 0.0;
        // The final total is worked out for an unbalanced journal too: (5 + 0) / 2 = 2.5.
        QTest::newRow("only debits") << QList<double>{5} << QList<double>{} << false << 2.5;
    }
    void journalBalance() {
        QFETCH(QList<double>, debits);
        QFETCH(QList<double>, credits);
        QFETCH(bool, balanced);
        QFETCH(double, finalTotal);
        QList<TransactionModel> lines;
        // The type text alone puts a line on the debit or credit side; the amounts stay positive
        // on both.
        for (double d : debits) lines << line("journalDebit", d);
        for (double c : credits) lines << line("journalCredit", c);
        QCOMPARE(voucher_model::journalTotals(lines).balanced(), balanced);
        // A refusal function answers with the message to show, and an empty string means the
        // voucher is accepted. QString compares null and empty as equal, so either passes.
        QCOMPARE(voucher_model::journalRefusal(lines),
                 balanced ? QString() : QStringLiteral("Total Credit and Debit amounts should be equal"));
        QCOMPARE(voucher_model::voucherFinalTotal(QStringLiteral("journal"), lines), finalTotal);
    }

    void paymentTotal_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QList<double>>("amounts");
        QTest::addColumn<double>("finalTotal");
        QTest::newRow("payment") << "payment" << QList<double>{100, 20.5} << 120.5;
        QTest::newRow("receipt tenths") << "receipt" << QList<double>{0.1, 0.2} << 0.3;
        // Each line is rounded before adding: 1.00005 becomes 1.0001, twice that is 2.0002. Adding
        // first would give 2.0001.
        QTest::newRow("receipt rounded lines") << "receipt" << QList<double>{1.00005, 1.00005} << 2.0002;
        QTest::newRow("none") << "payment" << QList<double>{} << 0.0;
    }
    // The lines carry the type "payment" in the receipt rows as well, so those rows also show that
    // a receipt's total counts such lines.
    void paymentTotal() {
        QFETCH(QString, type);
        QFETCH(QList<double>, amounts);
        QFETCH(double, finalTotal);
        QList<TransactionModel> lines;
        for (double a : amounts) lines << line("payment", a);
        QCOMPARE(voucher_model::voucherFinalTotal(type, lines), finalTotal);
    }

    void lineAmount() {
        // 12.34565 is 123456.5 units; the half goes up to 123457.
        QCOMPARE(voucher_model::lineAmount(12.34565), 12.3457);
        // QCOMPARE on doubles is relative to the smaller value, so an expected 0.0 leaves no
        // tolerance: the 0.4 unit has to vanish entirely.
        QCOMPARE(voucher_model::lineAmount(-0.00004), 0.0);
    }

    // Takes one settlement from refused to accepted by adding a single line, and checks its JSON
    // in both states.
    void settlement() {
        BbmSettlementModel s;
        s.location = QStringLiteral("loc1");
        // A location alone is not enough; without voucher lines the settlement is refused.
        QCOMPARE(voucher_model::settlementRefusal(s), QStringLiteral("No vouchers selected"));
        const QJsonObject empty = s.toJson();
        QCOMPARE(empty.value("voucherLines"), QJsonValue(QJsonArray()));
        // Fields that are not set are still written, as null, whereas the line list above is
        // written as an empty array.
        QVERIFY(empty.contains("business") && empty.value("business").isNull());
        QVERIFY(empty.value("account").isNull());
        LedgerAioItemModel doc;
        doc.type = QStringLiteral("purchase");
        doc.id = QStringLiteral("pur1");
        doc.voucherNo = QStringLiteral("P-9");
        doc.amount = 250.5;
        // The ledger document's id becomes the line's voucherId and its type the voucherType;
        // number and amount carry over under their own names.
        s.voucherLines << voucher_model::settlementLineFor(doc);
        QCOMPARE(voucher_model::settlementRefusal(s), QString());
        const QJsonObject lineJson = s.toJson().value("voucherLines").toArray().at(0).toObject();
        // Comparing whole objects makes an additional key fail too. The outer parentheses keep the
        // preprocessor from splitting the braced list at its commas.
        QCOMPARE(
            lineJson,
            (QJsonObject{{"voucherType", "purchase"}, {"voucherId", "pur1"}, {"voucherNo", "P-9"}, {"amount", 250.5}}));
    }

    // Placement and format matter only when the date is embedded; then both must be filled.
    void series_data() {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<bool>("refused");
        QTest::newRow("no date") << QJsonObject{{"isEmbedDateEnabled", false}} << false;
        QTest::newRow("date complete") << QJsonObject{{"isEmbedDateEnabled", true},
                                                      {"embedDatePlacement", "prefix"},
                                                      {"embedDateFormat", "YYYY"}}
                                       << false;
        QTest::newRow("no format") << QJsonObject{{"isEmbedDateEnabled", true}, {"embedDatePlacement", "suffix"}}
                                   << true;
        // An empty text counts as missing, just like the absent format in the row above.
        QTest::newRow("empty placement") << QJsonObject{{"isEmbedDateEnabled", true},
                                                        {"embedDatePlacement", ""},
                                                        {"embedDateFormat", "YYYY"}}
                                         << true;
    }
    void series() {
        QFETCH(QJsonObject, json);
        QFETCH(bool, refused);
        // Only whether there is a refusal is compared, so the wording can change without touching
        // these rows.
        QCOMPARE(!voucher_model::voucherSeriesRefusal(VoucherSeriesModel::fromJson(json)).isEmpty(), refused);
        // These checks do not use the row and simply repeat for each one.
        const VoucherSeriesModel fresh = voucher_model::newVoucherSeries();
        QCOMPARE(fresh.type, QStringLiteral("Sale Voucher"));
        QCOMPARE(fresh.isDefault, std::optional<bool>(true));
        // Count and last entry are pinned, so adding a kind to the list means updating this test.
        QCOMPARE(voucher_model::voucherSeriesKinds().size(), 13);
        QCOMPARE(voucher_model::voucherSeriesKinds().last(), QStringLiteral("Master Account"));
    }

    // Covers defaults for missing lists and a full voucher whose nested purchase must survive
    // reading and writing.
    void landedCostRecord() {
        checkEmptyRecord<LandedCostVoucherModel>();
        const QJsonObject bare = LandedCostVoucherModel::fromJson({{"totalQty", 12}}).toJson();
        // Unlike a voucher's transactionLines, which are written as null when missing, these three
        // lists are written as empty arrays.
        for (const char* key : {"voucherLines", "itemLines", "sundryLines"}) {
            QCOMPARE(bare.value(QLatin1String(key)), QJsonValue(QJsonArray()));
        }
        QCOMPARE(bare.value("totalQty").toDouble(), 12.0);
        const QJsonObject purchase{{"_id", "pur1"}, {"invoiceNo", "P-1"}, {"supplierNote", "kept"}};
        const QJsonObject voucher{{"_id", "lc1"},
                                  {"amountDistributionMethod", "Quantity"},
                                  {"voucherLines", QJsonArray{QJsonObject{{"voucherId", "pur1"},
                                                                          {"voucherType", "Purchase Invoice"},
                                                                          {"purchaseVoucherId", purchase},
                                                                          {"amount", 1180}}}},
                                  {"itemLines", QJsonArray{QJsonObject{{"product", QJsonValue::Null},
                                                                       {"variations", QJsonArray{"b1", "b2"}},
                                                                       {"quantity", 4},
                                                                       {"purchasePriceExc", 100},
                                                                       {"addCharges", 0},
                                                                       {"landedCost", 100}}}}};
        const LandedCostVoucherModel v = LandedCostVoucherModel::fromJson(voucher);
        // Despite its name, purchaseVoucherId can hold a whole nested purchase record, whose own
        // id is read from "_id".
        QCOMPARE(v.voucherLines[0].purchaseVoucherId->id, QStringLiteral("pur1"));
        const QJsonObject written =
            v.toJson().value("voucherLines").toArray()[0].toObject().value("purchaseVoucherId").toObject();
        QCOMPARE(written.value("supplierNote"), QJsonValue("kept"));  // the whole purchase goes back
        QCOMPARE(v.itemLines[0].variations, (QStringList{"b1", "b2"}));
    }

    // The shares column is the charge per unit, not per line; multiplied by the quantities it must
    // give back the charges.
    void distribution_data() {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QList<double>>("quantities");
        QTest::addColumn<QList<double>>("prices");
        QTest::addColumn<double>("charges");
        QTest::addColumn<QList<double>>("shares");
        QTest::addColumn<bool>("agrees");
        // 50 spread over 4 + 6 units is 5 for each unit, whatever the prices.
        QTest::newRow("by quantity") << "Quantity" << QList<double>{4, 6} << QList<double>{100, 50} << 50.0
                                     << QList<double>{5, 5} << true;
        // The lines are worth 4 * 100 = 400 and 6 * 50 = 300. Of 70 they take 40 and 30, which per
        // unit is 40 / 4 = 10 and 30 / 6 = 5.
        QTest::newRow("by amount") << "Amount" << QList<double>{4, 6} << QList<double>{100, 50} << 70.0
                                   << QList<double>{10, 5} << true;
        // Shares are kept whole: a third each still adds up to the charges.
        QTest::newRow("thirds add up") << "Quantity" << QList<double>{3} << QList<double>{10} << 10.0
                                       << QList<double>{10.0 / 3} << true;
        QTest::newRow("100 by quantity over 1 and 3 units")
            << "Quantity" << QList<double>{1, 3} << QList<double>{10, 20} << 100.0 << QList<double>{25, 25} << true;
        // Line values are 10 and 60. The line shares are rounded to 4 places, 14.2857 and 85.7143,
        // and still add up to 100; the division by quantity afterwards is not rounded.
        QTest::newRow("100 by amount over 1 and 3 units") << "Amount" << QList<double>{1, 3} << QList<double>{10, 20}
                                                          << 100.0 << QList<double>{14.2857, 85.7143 / 3} << true;
        // With a total quantity of 0 no division is possible: the share becomes 0, the 10 stays
        // unspread and the voucher is refused.
        QTest::newRow("nothing to spread over")
            << "Quantity" << QList<double>{0} << QList<double>{10} << 10.0 << QList<double>{0} << false;
        // The same outcome when the line values, not the quantities, add up to 0.
        QTest::newRow("zero prices by amount")
            << "Amount" << QList<double>{2} << QList<double>{0} << 10.0 << QList<double>{0} << false;
        // The entered 1.5 on 2 units makes 3, which matches the charges.
        QTest::newRow("manual keeps the entry")
            << "Manual" << QList<double>{2} << QList<double>{10} << 3.0 << QList<double>{1.5} << true;
    }
    void distribution() {
        QFETCH(QString, method);
        QFETCH(QList<double>, quantities);
        QFETCH(QList<double>, prices);
        QFETCH(double, charges);
        QFETCH(QList<double>, shares);
        QFETCH(bool, agrees);
        LandedCostVoucherModel v;
        for (int i = 0; i < quantities.size(); ++i) {
            landed_cost_voucher_model::ItemLine l;
            l.quantity = quantities[i];
            l.purchasePriceExc = prices[i];
            l.addCharges = 1.5;  // what a manual entry left
            v.itemLines << l;
        }
        // chargesRefusal gets its expenses from the voucher, while distributeCharges takes them as
        // an argument, so both need the same figure.
        v.sundryLines << line("expensePurchase", charges);
        // Every line starts at 1.5, so a method other than "Manual" has to overwrite it, even with
        // 0 when nothing can be spread.
        landed_cost_voucher_model::distributeCharges(v.itemLines, method, charges);
        for (int i = 0; i < shares.size(); ++i) {
            QCOMPARE(v.itemLines[i].addCharges.value(), shares[i]);
            // Landed cost is per unit as well: price 100 plus share 5 gives 105.
            QCOMPARE(v.itemLines[i].landedCost.value(), prices[i] + shares[i]);
        }
        QCOMPARE(landed_cost_voucher_model::chargesRefusal(v).isEmpty(), agrees);
        if (!agrees) {
            QCOMPARE(landed_cost_voucher_model::chargesRefusal(v),
                     QStringLiteral("Oops! The Total Additional Cost is not equal to Total Expenses"));
        }
    }

    // Builds a chain of three categories, Travel, Local and Taxi, and checks that the leaf's JSON
    // nests the whole chain.
    void expenseCategory() {
        ExpenseCategoryModel root;
        root.title = QStringLiteral("Travel");
        root.parentAccount = AccountModel::fromJson({{"_id", "acc1"}, {"name", "Expenses"}});
        ExpenseCategoryModel mid;
        mid.title = QStringLiteral("Local");
        mid.isChild = true;
        mid.parentCategory = root;
        mid.parentAccount = root.parentAccount;
        ExpenseCategoryModel leaf;
        leaf.title = QStringLiteral("Taxi");
        leaf.isChild = true;
        leaf.parentCategory = mid;
        const QJsonObject json = QJsonDocument::fromJson(expenseCategoryModelToJson(leaf)).object();
        // A category not stored yet still writes its "_id" key, as null.
        QVERIFY(json.contains("_id") && json.value("_id").isNull());
        const QJsonObject parent = json.value("parentCategory").toObject();
        QCOMPARE(parent.value("title"), QJsonValue("Local"));
        QCOMPARE(parent.value("parentAccount").toObject().value("_id"), QJsonValue("acc1"));
        QCOMPARE(parent.value("parentCategory").toObject().value("title"), QJsonValue("Travel"));
        // The root closes the chain with an explicit null; an absent key would fail isNull.
        QVERIFY(parent.value("parentCategory").toObject().value("parentCategory").isNull());
        // An expense keeps whatever came.
        const QJsonObject expense{{"_id", "e1"}, {"amount", 5}};
        // Exact equality also means that no null keys are added for fields that did not come,
        // unlike the category above.
        QCOMPARE(ExpenseModel::fromJson(expense).toJson(), expense);
    }
};

KEMORA_TEST_MAIN(TestVouchers)
}  // namespace tst_vouchers
#include "tst_vouchers.moc"
