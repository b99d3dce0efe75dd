// Bills of materials and production vouchers: JSON forms, required parts, and the production figures.
#include "app/data/models/production_voucher_model.h"
#include "app/data/models/record_fields.h"
#include "tests/app/data/models/record_checks.h"
#include "tests/support/test_main.h"

#include <cmath>

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_manufacturing {
using namespace kemora;
using namespace kemora::test;
using namespace kemora::production_voucher_model;

namespace {

// Reads the fixture again on each call and returns a value of its own, so a test may change
// quantities, drop variations or insert materials without touching what the next test gets.
BillOfMaterialModel bom() {
    return BillOfMaterialModel::fromJson(fixtureObject("manufacturing.json", "bom"));
}

}  // namespace

class TestManufacturing : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void generic() {
        checkEmptyRecord<BillOfMaterialModel>();
        checkEmptyRecord<ProductionVoucherModel>();
        checkStable<BillOfMaterialModel>(fixtureObject("manufacturing.json", "bom"));
        checkStable<ProductionVoucherModel>(fixtureObject("manufacturing.json", "voucher"));
    }

    void requiredParts() {
        QList<RecordIssue> issues;
        // A bill whose unit is missing still reads (tolerant), with the issue reported; no product is fine.
        const BillOfMaterialModel b = BillOfMaterialModel::fromJson(
            {{"name", "x"}, {"outUnit", QJsonValue::Null}, {"outProduct", QJsonValue::Null}, {"outQty", 10}}, &issues);
        // A null "outUnit" counts as missing and is reported. The equally null "outProduct" is
        // not, which makes the count 1 and not 2.
        QCOMPARE(issues.size(), 1);
        // Just the end of the path is compared, so this test does not depend on how the start of a
        // path is spelt.
        QVERIFY(issues[0].path.endsWith(QLatin1String("outUnit")));
        QVERIFY(!b.outProduct);
        // The JSON held the whole number 10. The quantity is a double, so it reads as 10.0 without
        // an issue.
        QCOMPARE(b.outQty, std::optional<double>(10.0));
        const QJsonObject out = b.toJson();
        QCOMPARE(out.value("rawMaterials"), QJsonValue(QJsonArray()));
        QCOMPARE(out.value("byproducts"), QJsonValue(QJsonArray()));

        // The list is used again, so the issue about "outUnit" has to go first or it would turn up
        // among the voucher's paths.
        issues.clear();
        const ProductionVoucherModel v = ProductionVoucherModel::fromJson({{"startDate", "not a date"}}, &issues);
        QStringList paths;
        // Keeps the part after the last dot, so "$.startDate" becomes "startDate".
        for (const RecordIssue& i : issues) paths << i.path.section(QLatin1Char('.'), -1);
        // Sorting makes the comparison one of names, free of the order in which the reader meets
        // the fields.
        paths.sort();
        // "startDate" was given but is no date. It appears once, beside the four keys that were
        // left out: an unreadable required value gives one issue, not a second one for being
        // missing.
        QCOMPARE(paths, (QStringList{"bom", "endDate", "sourceLocation", "startDate", "targetLocation"}));
        QVERIFY(!v.isCompleted);
        // True only when the key is present with null. A key that was left out would give an
        // undefined value, for which isNull() is false.
        QVERIFY(v.toJson().value("isCompleted").isNull());
        // In-memory marks never reach JSON.
        EdLine line;
        // Set to true on purpose, so that the key's absence cannot be put down to a default value
        // being skipped.
        line.batchesPending = true;
        QVERIFY(!line.toJson().contains("batchesPending"));
    }

    // Each expected quantity is the bill's quantity times toProduce / outQty, rounded to four
    // decimals. The first row doubles the bill to 10 and 0.4, so the bill holds 5 and 0.2. A third
    // of that gives 1.6667 and 0.0667. An output quantity of 0 yields 0 for each line instead of a
    // division by zero.
    void scaling_data() {
        QTest::addColumn<double>("outQty");
        QTest::addColumn<double>("toProduce");
        QTest::addColumn<QList<double>>("consumed");
        QTest::newRow("double batch") << 10.0 << 20.0 << QList<double>{10, 0.4};
        QTest::newRow("part batch") << 10.0 << 3.0 << QList<double>{1.5, 0.06};
        QTest::newRow("thirds") << 3.0 << 1.0 << QList<double>{1.6667, 0.0667};
        QTest::newRow("bill without output quantity") << 0.0 << 20.0 << QList<double>{0, 0};
        QTest::newRow("nothing to produce") << 10.0 << 0.0 << QList<double>{0, 0};
    }
    void scaling() {
        QFETCH(double, outQty);
        QFETCH(double, toProduce);
        QFETCH(QList<double>, consumed);
        BillOfMaterialModel b = bom();
        // Replaces the fixture's output quantity, so the expected figures rest on the row and on
        // the raw materials alone.
        b.outQty = outQty;
        const QList<EdLine> lines = consumedLinesFor(b, toProduce);
        QCOMPARE(lines.size(), consumed.size());
        for (int i = 0; i < lines.size(); ++i) {
            QCOMPARE(lines[i].quantity.value(), consumed[i]);
            // Fresh lines are marked as still waiting for their batches to be chosen.
            QVERIFY(lines[i].batchesPending);
            // The lines keep the order of the raw materials, which is what lets the expected
            // quantities be matched by index.
            QCOMPARE(lines[i].item->id, b.rawMaterials[i].item->id);
        }
    }

    // Total cost is the sum of quantity times rate, plus addExpenses, plus perUnit times produced.
    // For "bread" that is 10 × 40 + 0.4 × 500 + 50 + 2 × 20 = 690, and 690 / 20 = 34.5 per unit.
    // With nothing produced the total stays 5 × 8 + 10 = 50, while the cost per unit is 0 instead
    // of infinite.
    void cost_data() {
        QTest::addColumn<QList<double>>("quantities");
        QTest::addColumn<QList<double>>("rates");
        QTest::addColumn<double>("addExpenses");
        QTest::addColumn<double>("perUnit");
        QTest::addColumn<double>("produced");
        QTest::addColumn<double>("totalCost");
        QTest::addColumn<double>("costPerUnit");
        QTest::newRow("bread") << QList<double>{10, 0.4} << QList<double>{40, 500} << 50.0 << 2.0 << 20.0 << 690.0
                               << 34.5;
        QTest::newRow("no expenses") << QList<double>{3} << QList<double>{10} << 0.0 << 0.0 << 3.0 << 30.0 << 10.0;
        QTest::newRow("recurring") << QList<double>{1} << QList<double>{10} << 0.0 << 0.0 << 3.0 << 10.0 << 3.3333;
        QTest::newRow("nothing produced") << QList<double>{5} << QList<double>{8} << 10.0 << 2.0 << 0.0 << 50.0 << 0.0;
        QTest::newRow("no lines") << QList<double>{} << QList<double>{} << 0.0 << 0.0 << 0.0 << 0.0 << 0.0;
    }
    void cost() {
        QFETCH(QList<double>, quantities);
        QFETCH(QList<double>, rates);
        QFETCH(double, addExpenses);
        QFETCH(double, perUnit);
        QFETCH(double, produced);
        QFETCH(double, totalCost);
        QFETCH(double, costPerUnit);
        ProductionVoucherModel v;
        // The expense per unit is taken from the voucher's bill, so the bill has to be in place
        // before the figures are worked out.
        v.bom = bom();
        v.bom->expensesPerUnit = perUnit;
        v.addExpenses = addExpenses;
        v.totalQuantityProduced = produced;
        // Quantities and rates are paired by index, so both lists of a row must have the same
        // length.
        for (int i = 0; i < quantities.size(); ++i) {
            EdLine l;
            l.quantity = quantities[i];
            l.rate = rates[i];
            v.consumedLines.append(l);
        }
        // Fills the voucher in place: totals, expenses per unit and the generated lines. The
        // consumed lines and the produced quantity must be set before this call.
        computeProduction(v);
        QCOMPARE(v.totalCost.value(), totalCost);
        QCOMPARE(v.costPerUnit.value(), costPerUnit);
        QCOMPARE(v.expensesPerUnit.value(), perUnit);
        // Output first at the cost per unit, then the crumbs at the last variation's sale price.
        QCOMPARE(v.generatedLines.size(), 2);
        QCOMPARE(v.generatedLines[0].item->id, QStringLiteral("prd-bread"));
        QCOMPARE(v.generatedLines[0].quantity.value(), produced);
        QCOMPARE(v.generatedLines[0].rate.value(), costPerUnit);
        // The crumbs' rate is 25 in every row of the table, so it does not follow the production
        // cost.
        QCOMPARE(v.generatedLines[1].rate.value(), 25.0);
        // The byproduct grows with the output: 20 produced give 2, and 3 give 0.3.
        QCOMPARE(v.generatedLines[1].quantity.value(), produced / 10.0);
        QVERIFY(allFinite(v.toJson()));
    }

    void byproductWithoutVariations() {
        BillOfMaterialModel b = bom();
        // Without variations there is no sale price to take, so the byproduct's rate has to fall
        // back to 0.
        b.byproducts[0].item->variationLines.reset();
        // The byproduct's quantity is scaled by the output quantity like a raw material, so 0 here
        // must lead to quantity 0 and not to an infinite number.
        b.outQty = 0;  // and a bill without output quantity
        const QList<EdLine> lines = generatedLinesFor(b, 5, 0);
        QCOMPARE(lines[1].rate.value(), 0.0);
        QCOMPARE(lines[1].quantity.value(), 0.0);
        ProductionVoucherModel v;  // no bill at all: expenses per unit 0, figures finite
        v.totalQuantityProduced = 0;
        computeProduction(v);
        // value() throws on an empty optional, so this also demands that computeProduction sets
        // the figure when the voucher has no bill.
        QCOMPARE(v.expensesPerUnit.value(), 0.0);
        QVERIFY(allFinite(v.toJson()));
    }

    // What a line writes back: every key, "variations" an array even when it was never read, the
    // generated line's empty parts as null, and the batch's stock (screen-only) never.
    void lineJson_data() {
        QTest::addColumn<QJsonObject>("written");
        QTest::addColumn<QJsonObject>("expected");  // keys that must hold these values
        QTest::addColumn<QStringList>("absent");
        // Goes through the reader and back with just two keys, which leaves the variations unread.
        const QJsonObject read = EdLine::fromJson({{"quantity", 2}, {"rate", 5}}).toJson();
        QTest::newRow("read without variations")
            << read << QJsonObject{{"variations", QJsonArray()}, {"quantity", 2.0}, {"wastage", QJsonValue()}}
            << QStringList{"batchesPending"};
        BillOfMaterialModel b = bom();
        // The third argument is the cost per unit; it becomes the rate of the first line, the
        // product itself, and is expected as 3.0 below.
        const QJsonObject generated = generatedLinesFor(b, 20, 3).at(0).toJson();
        QTest::newRow("generated line") << generated
                                        << QJsonObject{{"variations", QJsonArray()},
                                                       {"wastage", QJsonValue()},
                                                       {"variation", QJsonValue()},
                                                       {"rate", 3.0}}
                                        << QStringList{"batchesPending"};
        // The stock is present twice: inside the product variation's own JSON and as the batch's
        // screen-only figure. Only the second must stay out of what is written.
        Variation batch;
        batch.variation = ProductVariationModel::fromJson({{"_id", "bt1"}, {"inStock", 40}});
        batch.quantity = 4.0;
        batch.inStock = 40.0;
        QTest::newRow("a batch") << batch.toJson() << QJsonObject{{"quantity", 4.0}}
                                 << QStringList{"inStock", "availableStock"};
        // Writes the same batch as part of a line, to show that the nested writing leaves the
        // screen-only keys out as well.
        EdLine consumed;
        consumed.variations = {batch};
        const QJsonObject withBatch = consumed.toJson();
        QTest::newRow("a consumed line's batch")
            << withBatch.value("variations").toArray().at(0).toObject() << QJsonObject{{"quantity", 4.0}}
            << QStringList{"inStock", "availableStock"};
    }
    void lineJson() {
        QFETCH(QJsonObject, written);
        QFETCH(QJsonObject, expected);
        QFETCH(QStringList, absent);
        for (auto it = expected.begin(); it != expected.end(); ++it) {
            // Comes before the comparison so that a missing key is reported by its name.
            QVERIFY2(written.contains(it.key()), qPrintable(it.key()));
            QCOMPARE(written.value(it.key()), it.value());
        }
        for (const QString& key : absent) QVERIFY2(!written.contains(key), qPrintable(key));
        // The batch itself goes whole, as the search gave it, with its stock at the time.
        if (written.contains("variation") && written.value("variation").isObject())
            QCOMPARE(written.value("variation").toObject().value("_id").toString(), QStringLiteral("bt1"));
    }

    // A raw material without a product is left out and its place told; the lines start at rate 0.
    void consumedSkipsLinesWithoutProduct() {
        BillOfMaterialModel b = bom();
        b.outQty = 10;
        // Taken before the insertion, so it is the number of lines expected once the added one has
        // been skipped.
        const int n = int(b.rawMaterials.size());
        // An empty line at index 1, between materials that do have a product.
        b.rawMaterials.insert(1, bill_of_material_model::BomProductLine{});
        QList<int> skipped;
        const QList<EdLine> lines = consumedLinesFor(b, 20, &skipped);
        // Places are counted from 1: the line inserted at index 1 is reported as 2.
        QCOMPARE(skipped, QList<int>{2});
        QCOMPARE(lines.size(), n);
        // The fallback -1 makes an empty rate fail, so the rate must really be set to 0.
        for (const EdLine& l : lines) QCOMPARE(l.rate.value_or(-1), 0.0);
    }
};

KEMORA_TEST_MAIN(TestManufacturing)
}  // namespace tst_manufacturing
#include "tst_manufacturing.moc"
