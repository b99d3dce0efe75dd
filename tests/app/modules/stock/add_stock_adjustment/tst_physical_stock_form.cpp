// The physical stock voucher form against a real HTTP server, without the program's window: the
// batch at the counted location, the count of a line added twice, the body sent and its total, and
// the edit that keeps every stored line.
#include "app/modules/stock/add_stock_adjustment/controllers/add_stock_adjustment_controller.h"
#include "app/platform/timing.h"
#include "tests/app/modules/stock/kit/physical_stock_fixture.h"
#include "tests/support/coro.h"
#include "tests/support/replies.h"
#include "tests/support/test_main.h"
#include "tests/support/test_server.h"
#include "tests/support/toast_recorder.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

namespace tst_physical_stock_form {

using namespace kemora;
using test::ScriptedAnswer;

namespace {

// Tax stays 0 unless a case needs to tell the cost with tax from the cost without it.
QJsonObject batchJson(const QString& id, const QString& location, double inStock, double cost, double tax = 0) {
    return test::physicalStockBatch(id, location, inStock, cost, tax);
}

ProductModel stockProduct(const QString& id, const QJsonArray& batches) {
    return test::physicalStockProduct(id, batches);
}

// Stands in for the batch picker and answers as a user taking the top entry would; an empty offer
// gives no choice. The parameters are taken by value because a coroutine's frame keeps its own
// copies, while a reference could outlive what the caller passed.
QCoro::Task<std::optional<ProductVariationModel>> pickFirst(ProductModel, QList<ProductVariationModel> offered) {
    co_return offered.isEmpty() ? std::nullopt : std::optional(offered.first());
}

}  // namespace

// Each test opens its own form with form(): an empty QVariant for a new voucher, a list of
// arguments for an edit. Selecting a product fills the entry row, confirming turns that row into a
// line, and saving sends the lines to the server, whose handlers are set per test. The checks read
// the texts of the entry row with entry() and those of an added line with line() and its index
// from 0.
class TestPhysicalStockForm : public test::PhysicalStockTest<AddStockAdjustmentController> {
    Q_OBJECT

private Q_SLOTS:
    // QtTest runs this before each test function and again before each data row, so no row sees
    // the batches offered in an earlier one. The hook is only stored here; it takes effect on a
    // controller that is handed to it.
    void init() {
        startAtKochi();
        wire = [this](AddStockAdjustmentController* c) {
            c->chooseBatch = [this](ProductModel p, QList<ProductVariationModel> list) {
                // Recorded before the list is moved into pickFirst; afterwards it could no longer
                // be relied on to hold the batches.
                recordOffered(list);
                return pickFirst(std::move(p), std::move(list));
            };
        };
    }
    void cleanup() { endFormTest(); }

    // The batches at the counted location decide: one is taken, several go to the picker (those at
    // the location only), none is refused by the location's name; the row's figures follow the batch.
    void batchAtTheLocation_data() {
        // An empty picker column means the picker must not be asked at all, and an empty toast
        // means the product is accepted. The test derives the remaining expectations from the
        // toast column alone.
        QTest::addColumn<QJsonArray>("batches");
        QTest::addColumn<QString>("book");
        QTest::addColumn<QString>("difference");
        QTest::addColumn<QString>("cost");
        QTest::addColumn<QStringList>("picker");
        QTest::addColumn<QString>("toast");
        // The count starts at 1, so the difference is 1 - 5 = -4.0. The cost on the entry row
        // includes the tax: 8 + 2 = 10.0. The nine in Calicut play no part.
        QTest::newRow("one at Kochi") << QJsonArray{batchJson("b1", "l-kochi", 5, 8, 2),
                                                    batchJson("b2", "l-calicut", 9, 8)}
                                      << "5.0"
                                      << "-4.0"
                                      << "10.0" << QStringList() << QString();
        // b1 and b3 are offered and pickFirst takes b1, giving 1 - 3 = -2.0. The half piece in b3
        // still counts as a batch to choose from.
        QTest::newRow("two at Kochi") << QJsonArray{batchJson("b1", "l-kochi", 3, 8),
                                                    batchJson("b2", "l-calicut", 9, 8),
                                                    batchJson("b3", "l-kochi", 0.5, 7)}
                                      << "3.0"
                                      << "-2.0"
                                      << "8.0" << QStringList{"b1", "b3"} << QString();
        // A refused product leaves the row at its resting texts, which are "0" and not "0.0".
        QTest::newRow("none at Kochi") << QJsonArray{batchJson("b2", "l-calicut", 9, 8)} << "0"
                                       << "0"
                                       << "0" << QStringList() << "This product is not available at Kochi Main Store";
        // A product without any batch has a message of its own, apart from the one for a product
        // stocked elsewhere.
        QTest::newRow("no batches") << QJsonArray{} << "0"
                                    << "0"
                                    << "0" << QStringList() << "This product is not having any variations";
    }
    void batchAtTheLocation() {
        QFETCH(QJsonArray, batches);
        AddStockAdjustmentController* c = form(QVariant());
        test::ToastRecorder toasts;
        test::await(c->selectProductHandler(stockProduct("p1", batches)));
        QFETCH(QString, toast);
        QCOMPARE(toasts.messages(), toast.isEmpty() ? QStringList() : QStringList{toast});
        QTEST(entry(c, "bookQuantityController"), "book");
        QTEST(entry(c, "diffQuantityController"), "difference");
        QTEST(entry(c, "unitPurchaseCostExcController"), "cost");
        QCOMPARE(entry(c, "physicalQuantityController"), toast.isEmpty() ? QString("1") : QString("0"));
        QFETCH(QStringList, picker);
        // offered holds one list of ids for each time the picker was asked, so this also proves
        // that it was asked once at most.
        QCOMPARE(offered, picker.isEmpty() ? QList<QStringList>() : QList<QStringList>{picker});
        // Confirming after a refusal must return false and add nothing, since the entry row then
        // has no batch.
        QCOMPARE(c->confirmAddProductHandler(), toast.isEmpty());
        QCOMPARE(c->adjustmentLines.size(), toast.isEmpty() ? 1 : 0);
        // The text fields of the lines are kept in lists beside adjustmentLines and found by the
        // same index, so they have to grow together.
        if (toast.isEmpty()) QCOMPARE(c->lineFields.listLengths().value("diffQuantityController"), 1);
    }

    // The same batch again adds no line: that line counts one more and the product field takes the
    // cursor 200 ms later; typing 7 with a book stock of 5.0 gives 2.0.
    void theSameBatchAgain() {
        AddStockAdjustmentController* c = form(QVariant());
        const ProductModel p = stockProduct("p1", {batchJson("b1", "l-kochi", 5, 10)});
        test::await(c->selectProductHandler(p));
        QVERIFY(c->confirmAddProductHandler());
        c->entryLine.set("productNameController", "Item p1");
        // focusRequests is a running counter, so the later checks compare with this reading and
        // not with a fixed number.
        const int asked = c->entryLine.focus("productFocusNode").focusRequests.value();
        test::ToastRecorder toasts;
        // No confirm follows this time: the handler itself finds b1 among the lines and raises its
        // count from 1 to 2, which makes the difference 2 - 5 = -3.0.
        test::await(c->selectProductHandler(p));
        QCOMPARE(toasts.messages(), QStringList{"This product is already added, Quantity Incremented"});
        QCOMPARE(c->adjustmentLines.size(), 1);
        QCOMPARE(line(c, "physicalQuantityController", 0), QString("2.0"));
        QCOMPARE(line(c, "diffQuantityController", 0), QString("-3.0"));
        QCOMPARE(entry(c, "productNameController"), QString());
        // Still unchanged directly after the handler returns: the cursor is asked for later, and
        // the next check waits for that single request.
        QCOMPARE(c->entryLine.focus("productFocusNode").focusRequests.value(), asked);
        QTRY_COMPARE(c->entryLine.focus("productFocusNode").focusRequests.value(), asked + 1);
        // The text is set from code, so the handler is called by hand to work out the difference.
        // Its false means an added line, here the one at index 0; true would mean the entry row.
        c->lineFields.text("physicalQuantityController", 0).setText("7");
        c->changeQuantityHandler(false, 0);
        QCOMPARE(line(c, "diffQuantityController", 0), QString("2.0"));
        // Another product on the line: one counted, the book stock of its batch, its cost without tax.
        test::await(c->changeProductHandler(0, stockProduct("p2", {batchJson("b9", "l-kochi", 5, 6, 1.5)})));
        // The count restarts at 1 and does not keep the typed 7, hence 1 - 5 = -4.0. The cost is
        // 6.0 and not 7.5, unlike the entry row, where the tax is added.
        QCOMPARE(line(c, "physicalQuantityController", 0), QString("1"));
        QCOMPARE(line(c, "bookQuantityController", 0), QString("5.0"));
        QCOMPARE(line(c, "diffQuantityController", 0), QString("-4.0"));
        QCOMPARE(line(c, "unitPurchaseCostExcController", 0), QString("6.0"));
        QCOMPARE(line(c, "productNameController", 0), QString("Item p2"));
    }

    // What is sent: the lines' texts as numbers and the total of difference times cost; nothing
    // without lines; a date that is no date ends the save with its message.
    void theBodySent() {
        // The handler fills both through references, so an empty sent means that no voucher has
        // reached the server. raw keeps the bytes to compare the written form, sent the parsed
        // values.
        QJsonObject sent;
        QByteArray raw;
        server->on("/inventory/physical-stock-voucher/create", [&](const test::RecordedRequest& r) {
            sent = r.json().toObject();
            raw = r.body;
            return ScriptedAnswer::json(QJsonObject{{"success", true}});
        });
        AddStockAdjustmentController* c = form(QVariant());
        test::ToastRecorder toasts;
        test::await(c->saveButtonHandler());
        QCOMPARE(toasts.messages(), QStringList{"Can't continue with empty cart"});
        test::await(c->selectProductHandler(stockProduct("p1", {batchJson("b1", "l-kochi", 5, 10)})));
        QVERIFY(c->confirmAddProductHandler());
        // The first line gives (1 - 5) * 10 = -40. This one is counted as 7, giving (7 - 5) * 3 =
        // 6, so the total must be -34.
        test::await(c->selectProductHandler(stockProduct("p2", {batchJson("b2", "l-kochi", 5, 3)})));
        c->entryLine.set("physicalQuantityController", "7");
        c->changeQuantityHandler(true);
        QVERIFY(c->confirmAddProductHandler());
        c->narrationController.setText("Year end");
        // Shaped like a date, but February has no 31st day. The toasts are cleared next so that
        // the list holds the message of this save alone.
        c->dateController.setText("31-02-2026");
        toasts.clear();
        test::await(c->saveButtonHandler());
        QCOMPARE(toasts.messages(), QStringList{"Something went wrong"});
        QVERIFY(sent.isEmpty());
        c->dateController.setText("05-03-2024");
        // 23:40 in Kolkata is 18:10 UTC: the text sent keeps the local hour and minute.
        timing::setNowOverride([] { return QDateTime(QDate(2026, 1, 9), QTime(23, 40, 17)); });
        test::await(c->saveButtonHandler());
        // Cleared before the next check: a failing check returns from the function at once and
        // would skip this line, leaving the clock fixed.
        timing::setNowOverride({});
        QTRY_VERIFY(!sent.isEmpty());
        // Product and variation are named to the helper and do not appear in the expected text.
        // The rest fixes the exact writing: keys in alphabetical order, whole numbers without
        // decimals, null for unset values, and the 17 seconds of the clock written as 00.
        QCOMPARE(
            test::formWritten(raw, "adjustmentLines", {"product", "variation"}),
            QByteArray(
                R"({"_id":null,"addedBy":null,"adjustmentLines":[{"bookQuantity":5,"diffQuantity":-4,"physicalQuantity":1,)"
                R"("unitPurchaseCostExc":10},{"bookQuantity":5,"diffQuantity":2,"physicalQuantity":7,"unitPurchaseCostExc":3}],)"
                R"("business":null,"date":"2024-03-05T23:40:00.000","finalTotal":-34,"location":"l-kochi",)"
                R"("narration":"Year end","voucherNo":"","voucherSeries":""})"));
        QCOMPARE(sent.value("finalTotal").toDouble(), -34.0);
        QCOMPARE(sent.value("location").toString(), QString("l-kochi"));
        QCOMPARE(sent.value("narration").toString(), QString("Year end"));
        QCOMPARE(sent.value("voucherSeries").toString(), QString());
        // The chosen day at the hour and minute of saving, local, without zone.
        QCOMPARE(sent.value("date").toString(), QString("2024-03-05T23:40:00.000"));
        const QJsonArray lines = sent.value("adjustmentLines").toArray();
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines.at(1).toObject().value("physicalQuantity").toDouble(), 7.0);
        QCOMPARE(lines.at(1).toObject().value("diffQuantity").toDouble(), 2.0);
        // The text compared above has no variation, so the batch of the line is checked here.
        QCOMPARE(lines.at(0).toObject().value("variation").toObject().value("_id").toString(), QString("b1"));
        QTRY_VERIFY(toasts.messages().contains("Physical Stock Voucher Saved Successfully"));
    }

    // An edit loads every stored line as stored, also one whose product lost its batches; a line
    // without a product is kept but blocks the save by its number; once removed, every other line
    // goes back with the PATCH.
    void anEditKeepsEveryLine() {
        const QJsonObject product1{
            {"_id", "p1"}, {"name", "Tea"}, {"variationLines", QJsonArray{batchJson("b1", "l-calicut", 5, 10)}}};
        // Its product has no batches left, while the stored line still carries a variation of its
        // own; loading must rely on the line and not look the batch up in the product.
        const QJsonObject product3{{"_id", "p3"}, {"name", "Jam"}, {"variationLines", QJsonArray{}}};
        // The difference follows from the two counts: 4 - 5 = -1, 1 - 1 = 0 and 2 - 1 = 1 for the
        // three lines below. An empty QJsonValue is null and makes the line without a product.
        auto storedLine = [](const QJsonValue& product, double physical, double book, double cost) {
            return QJsonObject{{"product", product},
                               {"variation", batchJson("b1", "l-calicut", book, cost)},
                               {"physicalQuantity", physical},
                               {"bookQuantity", book},
                               {"diffQuantity", physical - book},
                               {"unitPurchaseCostExc", cost}};
        };
        const QJsonObject stored{
            {"_id", "psv-1"},
            {"voucherNo", "PSV-0001"},
            {"location", "l-calicut"},
            {"date", "2024-03-05T09:05:00Z"},
            {"narration", "Count"},
            {"voucherSeries", "vs-1"},
            {"adjustmentLines", QJsonArray{storedLine(product1, 4, 5, 10), storedLine(QJsonValue(), 1, 1, 2),
                                           storedLine(product3, 2, 1, 3)}}};
        // Both answers are registered before the form is opened, because opening it for an edit
        // already asks for the voucher.
        server->on("/inventory/physical-stock-voucher/get/psv-1",
                   ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", stored}}));
        QJsonObject patched;
        server->on(
            "/inventory/physical-stock-voucher/update/psv-1",
            [&](const test::RecordedRequest& r) {
                patched = r.json().toObject();
                return ScriptedAnswer::json(QJsonObject{{"success", true}});
            },
            "PATCH");
        AddStockAdjustmentController* c = form(QVariantList{"/add-stock-adjustment", true, "psv-1"});
        QVERIFY(c->isEdit());
        QTRY_COMPARE(c->adjustmentLines.size(), 3);
        QVERIFY(!c->isLoading());
        QCOMPARE(c->locationId(), QString("l-calicut"));
        // The test began at Kochi; loading the voucher also moves the session to the voucher's
        // location.
        QCOMPARE(session->selectedLocation.value().id.value_or(QString()), QString("l-calicut"));
        QCOMPARE(c->voucherNoController.text(), QString("PSV-0001"));
        QCOMPARE(c->voucherSeries(), QString("vs-1"));
        QCOMPARE(line(c, "productNameController", 2), QString("Jam"));
        QCOMPARE(line(c, "diffQuantityController", 0), QString("-1.0"));
        test::ToastRecorder toasts;
        test::await(c->saveButtonHandler());
        QCOMPARE(toasts.messages(), QStringList{"Line 2 (without a product) has no batch to count: remove it to save"});
        QVERIFY(patched.isEmpty());
        c->removeProductHandler(1);
        test::await(c->saveButtonHandler());
        QTRY_VERIFY(!patched.isEmpty());
        const QJsonArray lines = patched.value("adjustmentLines").toArray();
        QCOMPARE(lines.size(), 2);
        // Jam has moved up from index 2 to 1 and keeps its product although that has no batches.
        QCOMPARE(lines.at(1).toObject().value("product").toObject().value("name").toString(), QString("Jam"));
        QCOMPARE(patched.value("voucherNo").toString(), QString("PSV-0001"));
        // Tea gives -1 * 10 and Jam 1 * 3, so the total is -7.
        QCOMPARE(patched.value("finalTotal").toDouble(), -10.0 + 3.0);
        QTRY_VERIFY(toasts.messages().contains("Physical Stock Voucher Updated Successfully"));
    }
};

KEMORA_TEST_MAIN(TestPhysicalStockForm)
}  // namespace tst_physical_stock_form

#include "tst_physical_stock_form.moc"
