// The production voucher form without a window, against a real HTTP server: the lines a bill
// generates, the costs, the batches and their dialog (1,000 batches), the batch order filled, the
// save and its bodies, the bills offered, 300 consumed lines, and the entry quantity's filter.
#include "tests/app/modules/manufacturing/kit/manufacturing_fixture.h"
#include "tests/support/test_main.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <cmath>

namespace tst_production_voucher_form {

using namespace kemora;
using namespace kemora::test::manufacturing;

// Drives AddProductionVoucherController as a user would: choose a bill and two locations, type a
// quantity, generate the lines, pick batches for the consumed ones, then save. Each private slot
// is one test, and a slot named with _data feeds its rows to the slot of the same name. The
// inherited server answers the routes a test scripts and records the requests, so a test can check
// both what the form shows and what it sent. Toasts are read through a ToastRecorder, which is
// created before the action whose messages matter. Most checks depend on the order generate, type,
// pick, save.
class TestProductionVoucherForm : public test::manufacturing::ManufacturingTest {
    Q_OBJECT

private Q_SLOTS:
    // "Generate", each case on a fresh form: the lines, their inputs and the toasts.
    void voucherGeneration_data() {
        // The values streamed in each row must match these column types in order, because Qt Test
        // asserts on a mismatch. That is why the quantities are written 2.0 and not 2, which would
        // be an int.
        QTest::addColumn<double>("outQty");    // the bill's; -1: no bill chosen
        QTest::addColumn<QStringList>("raw");  // product ids of the raw materials, "" for a line without one
        QTest::addColumn<bool>("locations");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QStringList>("toasts");
        // -1 is kept apart from 0 so that one column carries both the expected line count and the
        // expected return value of the handler.
        QTest::addColumn<int>("consumed");  // lines made; -1: nothing generated
        const QString oneUnit = QStringLiteral("Atleast One Unit Should be Generated");
        const QString required = QStringLiteral("Please fill all the required fields (*)");
        QTest::newRow("10 of a bill for 2") << 2.0 << QStringList{"r1"} << true << "10" << QStringList{} << 1;
        // This row and the next two share one message: an empty text and a text of letters both
        // count as a quantity of 0.
        QTest::newRow("quantity 0") << 2.0 << QStringList{"r1"} << true << "0" << QStringList{oneUnit} << -1;
        QTest::newRow("quantity emptied") << 2.0 << QStringList{"r1"} << true << "" << QStringList{oneUnit} << -1;
        QTest::newRow("quantity letters") << 2.0 << QStringList{"r1"} << true << "ab" << QStringList{oneUnit} << -1;
        // A bill without raw materials generates nothing and shows no toast, so only the return
        // value tells the caller.
        QTest::newRow("no raw material") << 2.0 << QStringList{} << true << "10" << QStringList{} << -1;
        // The line without a product is reported by its position counted from 1, and the others
        // are still made. The call therefore succeeds with a toast, leaving r1 and r3.
        QTest::newRow("2nd of 3 without product")
            << 2.0 << QStringList{"r1", "", "r3"} << true << "10" << QStringList{"Skiped, Item Not Found (2)"} << 2;
        QTest::newRow("no bill") << -1.0 << QStringList{"r1"} << true << "10" << QStringList{required} << -1;
        QTest::newRow("no locations") << 2.0 << QStringList{"r1"} << false << "10" << QStringList{required} << -1;
        QTest::newRow("bill of quantity 0")
            << 0.0 << QStringList{"r1"} << true << "10" << QStringList{"B.O.M Quantity Should be More Than 0"} << -1;
    }
    void voucherGeneration() {
        QFETCH(double, outQty);
        QFETCH(QStringList, raw);
        QFETCH(bool, locations);
        QFETCH(QString, quantity);
        QFETCH(QStringList, toasts);
        QFETCH(int, consumed);
        QJsonArray lines;
        // An empty id becomes a null pointer, which stands for a raw line without a product. The 3
        // is the amount the bill needs for its own output quantity, not for one unit.
        for (const QString& id : raw) lines.append(rawLine(id.isEmpty() ? nullptr : qPrintable(id), 3));
        ToastRecorder recorder;
        AddProductionVoucherController c;
        // A bill of quantity 0 is still selected, so it reaches its own check; just the -1 row
        // leaves the bill unchosen.
        if (outQty >= 0) c.selectBom(bill(outQty, lines));
        if (locations) {
            c.selectSourceLocation(location("l1"));
            c.selectTargetLocation(location("l2"));
        }
        c.outQtyController.setText(quantity);
        // The handler returns true when lines were made, even if some were skipped.
        QCOMPARE(c.generateButtonHandler(), consumed >= 0);
        QCOMPARE(recorder.messages(), toasts);
        const ProductionVoucherModel& v = c.voucher.value();
        if (consumed < 0) {
            // A refusal must leave both lists empty, not fill one of them.
            QVERIFY(v.consumedLines.isEmpty() && v.generatedLines.isEmpty());
            return;
        }
        QCOMPARE(v.consumedLines.size(), consumed);
        // The text inputs run parallel to the consumed lines and are reached by the same index, so
        // a skipped raw line must leave no input behind either.
        QCOMPARE(int(c.consumedLineInputs.usedQtyControllers.size()), consumed);
        for (int i = 0; i < consumed; ++i) {
            const EdLine& line = v.consumedLines.at(i);
            // 10 wanted from a bill for 2 is 5 times the bill, and 5 × 3 is 15. Reading with
            // value_or(-1) makes an unset value fail the comparison instead of passing as 0.
            QCOMPARE(line.quantity.value_or(-1), 15.0);
            // The rate has to be set and be 0, as the cost of a raw material is known only once
            // its batches are picked.
            QCOMPARE(line.rate.value_or(-1), 0.0);
            QVERIFY(line.batchesPending && line.variations.isEmpty() && !line.wastage);
            // Generated amounts are written with two decimals, while a voucher opened to edit
            // shows plain decimals such as 8.0.
            QCOMPARE(c.consumedLineInputs.usedQtyControllers.at(i)->text(), QStringLiteral("15.00"));
            QCOMPARE(c.consumedLineInputs.wastageQtyControllers.at(i)->text(), QStringLiteral("0"));
        }
        // In the row with the missing product this proves that r3 moved up into the second place
        // and was not cut off.
        QCOMPARE(v.consumedLines.last().item->id.value_or(QString()), raw.last());
        // The output at the quantity, then the by-product scaled, at its last variation's sale price.
        QCOMPARE(v.generatedLines.size(), 2);
        // The main output is always the first generated line; other tests use index 0 for it and
        // index 1 for the by-product.
        QCOMPARE(v.generatedLines.at(0).item->id.value_or(QString()), QStringLiteral("p-out"));
        QCOMPARE(v.generatedLines.at(0).quantity.value_or(-1), 10.0);
        // The by-product is scaled by the same factor as the raw material, 10 / 2 = 5.
        QCOMPARE(v.generatedLines.at(1).quantity.value_or(-1), 5.0);
        QCOMPARE(v.generatedLines.at(1).rate.value_or(-1), 7.5);
        QCOMPARE(c.producedLineInputs.qtyControllers.at(0)->text(), QStringLiteral("10.00"));
        QCOMPARE(c.producedLineInputs.qtyControllers.at(1)->text(), QStringLiteral("5.00"));
        // Every consumed line still has rate 0, so the raw materials cost nothing at this point.
        QCOMPARE(c.totalRawMaterialsCost(), 0.0);
    }

    // Costs: the output's rate from the chosen bill's expenses on every "Generate", blank expenses
    // adding 0, used + wastage costed at the rate, the main quantity's edit, and the edit fill.
    void voucherCosts() {
        // No batch is picked in this test, so it needs neither a window nor a scripted answer.
        AddProductionVoucherController c;
        prepare(c, bill(1, {rawLine("r1", 2)}, 5), QStringLiteral("4"));
        c.addExpensesController.setText(QStringLiteral("100"));
        QVERIFY(c.generateButtonHandler());
        // The bill's 5 a unit plus 100 added over 4 units: 5 + 100 / 4 = 30.
        QCOMPARE(c.voucher.value().generatedLines.at(0).rate.value_or(-1), 30.0);
        // A second press must start again from the bill's 5. Building on the rate of the first
        // press would give 30 + 25 = 55.
        QVERIFY(c.generateButtonHandler());
        QCOMPARE(c.voucher.value().generatedLines.at(0).rate.value_or(-1), 30.0);
        // Raw materials at 0, 100 added and 5 × 4 for the units make 120, which is 30 for each of
        // the 4 units.
        QCOMPARE(c.totalCost(), 120.0);
        QCOMPARE(c.costPerUnit(), 30.0);
        c.addExpensesController.setText(QString());
        QCOMPARE(c.addExpenses(), 0.0);
        // With the added expenses blank just the 5 × 4 is left.
        QCOMPARE(c.totalCost(), 20.0);

        // Used 8 and wastage 2: a line of 10, costed 10 × its rate.
        c.voucher.update([](ProductionVoucherModel& v) { v.consumedLines[0].rate = 12.0; });
        // Both texts are set before the handler runs, since it recomputes the line from the pair:
        // quantity 8 + 2 = 10, of which 2 is wastage.
        c.consumedLineInputs.usedQtyControllers.at(0)->setText(QStringLiteral("8"));
        c.consumedLineInputs.wastageQtyControllers.at(0)->setText(QStringLiteral("2"));
        c.handleConsumedProductQtyChange(0);
        QCOMPARE(c.voucher.value().consumedLines.at(0).quantity.value_or(-1), 10.0);
        QCOMPARE(c.voucher.value().consumedLines.at(0).wastage.value_or(-1), 2.0);
        // 10 × 12, so the wasted 2 are paid for as well.
        QCOMPARE(c.totalRawMaterialsCost(), 120.0);
        // Text that is no number leaves the line as it was.
        c.consumedLineInputs.wastageQtyControllers.at(0)->setText(QStringLiteral("."));
        // A lone point can stay in the field while a decimal is being typed. The handler must then
        // keep the last good quantity of 10 instead of reading the point as 0.
        c.handleConsumedProductQtyChange(0);
        QCOMPARE(c.voucher.value().consumedLines.at(0).quantity.value_or(-1), 10.0);
        // The same rule holds for a price: letters leave the by-product at its 7.5.
        c.handleOutProductPriceChange(1, QStringLiteral("x"));
        QCOMPARE(c.voucher.value().generatedLines.at(1).rate.value_or(-1), 7.5);

        // The main line's quantity is the form's quantity; the consumed lines stay.
        c.handleOutProductQtyChange(0, QStringLiteral("6"));
        QCOMPARE(c.outQtyController.text(), QStringLiteral("6"));
        QCOMPARE(c.outQuantity(), 6.0);
        QCOMPARE(c.expensesPerUnit(), 30.0);
        QCOMPARE(c.voucher.value().consumedLines.at(0).quantity.value_or(-1), 10.0);
        c.handleOutProductQtyChange(1, QStringLiteral("3"));
        QCOMPARE(c.voucher.value().generatedLines.at(1).quantity.value_or(-1), 3.0);
        QCOMPARE(c.outQtyController.text(), QStringLiteral("6"));

        // Opened to edit: used is quantity less wastage, as plain decimals.
        ProductionVoucherModel stored = c.voucher.value();
        stored.id = QStringLiteral("v9");
        // Differs on purpose from the 6 typed above, so the 4.0 expected in the edit form can come
        // only from this field.
        stored.totalQuantityProduced = 4.0;
        stored.addExpenses = 100.0;
        stored.status = QStringLiteral("Pending");
        stored.startDate = QDateTime(QDate(2026, 12, 1), QTime(0, 0));
        stored.endDate = QDateTime(QDate(2026, 12, 2), QTime(0, 0));
        AddProductionVoucherController edit;
        // The arguments go by position: whether this is an edit, the voucher, and the callback to
        // run for the opener.
        edit.setArguments(QVariantList{true, QVariant::fromValue(stored), QVariant::fromValue(RouteCallback([] {}))});
        // 10 less a wastage of 2. Showing the full 10 here would count the wastage twice at the
        // next recompute.
        QCOMPARE(edit.consumedLineInputs.usedQtyControllers.at(0)->text(), QStringLiteral("8.0"));
        QCOMPARE(edit.consumedLineInputs.wastageQtyControllers.at(0)->text(), QStringLiteral("2.0"));
        QCOMPARE(edit.producedLineInputs.qtyControllers.at(1)->text(), QStringLiteral("3.0"));
        QCOMPARE(edit.outQtyController.text(), QStringLiteral("4.0"));
        QCOMPARE(edit.startDateController.text(), QStringLiteral("01-12-2026"));
        QCOMPARE(edit.selectedStatus.value(), QStringLiteral("Pending"));
        QCOMPARE(edit.sourceLocationController.text(), QStringLiteral("Store l1"));
        // Filling the fields from the stored voucher must not count as an edit, or closing an
        // untouched form would look like losing work.
        QVERIFY(!edit.hasUnsavedEntries());
    }

    // Batches picked through the dialog's controller against the server's search: the rate from the
    // purchase prices before tax rounded up, sums compared in the records' units, zero rows dropped.
    void voucherBatches_data() {
        QTest::addColumn<QString>("used");
        QTest::addColumn<QString>("wastage");
        QTest::addColumn<QList<double>>("picks");  // per batch of the answer (12.5, 15)
        QTest::addColumn<QString>("mismatch");     // the toast, empty when the sums match
        QTest::addColumn<double>("rate");
        QTest::addColumn<int>("kept");
        // The rate is the weighted purchase price rounded up: (6 × 12.5 + 4 × 15) / 10 = 13.5,
        // which becomes 14.
        QTest::newRow("6 and 4 on 8 + 2") << "8"
                                          << "2" << QList<double>{6, 4} << "" << 14.0 << 2;
        // 6 + 4 = 10 against a line of 12: the pick is refused as a whole, so the rate stays 0 and
        // no batch is kept.
        QTest::newRow("6 and 4 on 12") << "12"
                                       << "0" << QList<double>{6, 4}
                                       << "Quantity Mismatch, Total Variations Quantity Should be 12.00" << 0.0 << 0;
        // In binary doubles 0.1 + 0.2 is not exactly 0.3, so a plain comparison would report a
        // mismatch here. The rate is 12.5 rounded up to 13.
        QTest::newRow("0.1 + 0.2 against 0.3") << "0.1"
                                               << "0.2" << QList<double>{0.3, 0} << "" << 13.0 << 1;
        // The second batch matches the sum with a 0 but must not be stored, so one of the two rows
        // is kept.
        QTest::newRow("a zero row dropped") << "10"
                                            << "0" << QList<double>{10, 0} << "" << 13.0 << 1;
    }
    void voucherBatches() {
        QFETCH(QString, used);
        QFETCH(QString, wastage);
        QFETCH(QList<double>, picks);
        QFETCH(QString, mismatch);
        QFETCH(double, rate);
        QFETCH(int, kept);
        // Picking batches is refused in a narrow window, so the tests that pick open a host window
        // first.
        test::HostWindow window;
        QVERIFY(window.open(QStringLiteral("form")));
        server->on("/product/variation/search",
                   ScriptedAnswer::json(QJsonObject{
                       {"success", true}, {"data", QJsonArray{batchJson("bt1", 20, 12.5), batchJson("bt2", 9, 15)}}}),
                   "GET");
        AddProductionVoucherController c;
        // This coroutine stands in for the user at the dialog. It reads picks through its closure,
        // not through its own frame, so openBatchDialog must hold the closure until the coroutine
        // has ended.
        c.openBatchDialog = [picks](BomVariationController* d) -> QCoro::Task<std::optional<QList<Variation>>> {
            // The batches arrive from the server after the dialog opens; a quantity set earlier
            // would have no row to go to.
            test::waitUntil([d] { return d->variations.size() == 2; });
            for (int i = 0; i < picks.size(); ++i) d->setQuantity(i, QString::number(picks.at(i)));
            co_return d->saveHandler();
        };
        ToastRecorder toasts;
        prepare(c, bill(1, {rawLine("r1", 1)}), QStringLiteral("1"));
        QVERIFY(c.generateButtonHandler());
        // The consumed table's "Batches" button: orange until the batches add up.
        std::unique_ptr<QWidget> table(add_production_voucher::itemsConsumedTable(&c));
        // The button is searched again at each call, so the helper does not depend on the table
        // keeping the same widget. isHidden is asked because the table is never shown, which would
        // make isVisible false for every button.
        auto pending = [&table] {
            for (QWidget* b : table->findChildren<QWidget*>(QStringLiteral("batchesButton")))
                if (!b->isHidden()) return b->property("pending").toBool();
            return false;
        };
        // Since the helper also returns false when it finds no button, this first check proves
        // that there is one to look at.
        QVERIFY(pending());
        c.consumedLineInputs.usedQtyControllers.at(0)->setText(used);
        c.consumedLineInputs.wastageQtyControllers.at(0)->setText(wastage);
        // The test does not call handleConsumedProductQtyChange after typing, so the pick itself
        // must go by the texts now in the two fields.
        test::await(c.selectVariationsConsumedHandler(0));
        QCOMPARE(pending(), !mismatch.isEmpty());
        QCOMPARE(toasts.messages(), mismatch.isEmpty() ? QStringList{} : QStringList{mismatch});
        const EdLine& line = c.voucher.value().consumedLines.at(0);
        QCOMPARE(line.batchesPending, !mismatch.isEmpty());
        QCOMPARE(line.variations.size(), kept);
        QCOMPARE(line.rate.value_or(-1), rate);
        // One pick asks the server once. Each data row counts on starting with an empty record of
        // requests.
        const QList<test::RecordedRequest> asked = server->requestsTo("/product/variation/search");
        QCOMPARE(asked.size(), 1);
        QVERIFY(asked.at(0).rawQuery.contains("productId=r1") && asked.at(0).rawQuery.contains("availablity=inStock"));
        // The dialog's controller must be gone from the registry once the pick is over, so it
        // cannot carry rows into the next one.
        QVERIFY(!Registry::instance().isRegistered<BomVariationController>());
        if (mismatch.isEmpty()) {
            // A later change of the used quantity breaks the sum: orange again.
            c.consumedLineInputs.usedQtyControllers.at(0)->setText(QStringLiteral("20"));
            c.handleConsumedProductQtyChange(0);
            QVERIFY(c.voucher.value().consumedLines.at(0).batchesPending);
            QVERIFY(pending());
        }
    }

    // The batch dialog of a product of 1,000 batches is built and painted within 200 ms.
    void thousandBatchDialog() {
        test::HostWindow window;
        QVERIFY(window.open(QStringLiteral("form")));
        BomVariationController d;
        QList<Variation> rows;
        for (int i = 0; i < 1000; ++i) {
            Variation v;
            v.variation =
                ProductVariationModel::fromJson(batchJson(qPrintable(QStringLiteral("bt%1").arg(i)), i, 10 + i % 9));
            // Quantity and stock are set by hand because the rows do not come through the server
            // search. The stock equals the row number, which makes the last row easy to recognise.
            v.quantity = 0.0;
            v.inStock = i;
            rows.append(v);
        }
        d.variations.assign(rows);
        // The clock starts after the rows are assigned, so building the widgets and painting them
        // is measured, not making the data.
        QElapsedTimer timer;
        timer.start();
        std::unique_ptr<QWidget> dialog(add_production_voucher::bomVariationView(&d));
        // Setting a parent hides a widget, so show has to come after it. The dialog is declared
        // after the window and the controller and is therefore destroyed before both, which also
        // takes it out of the host's children.
        dialog->setParent(window.host());
        dialog->show();
        // grab renders the dialog at once, which brings the painting inside the measured time.
        const QImage painted = dialog->grab().toImage();
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        QVERIFY(!painted.isNull());
        auto* table = dialog->findChild<QTableView*>(QStringLiteral("batchTable"));
        QVERIFY(table);
        QCOMPARE(table->model()->rowCount(), 1000);
        // Column 2 shows the stock and column 5 the editable consumption; both are read through
        // the model, so a changed column order shows up here.
        QCOMPARE(table->model()->index(999, 2).data().toString(), QStringLiteral("999.00"));
        QCOMPARE(table->model()->index(0, 5).data().toString(), QStringLiteral("0.0"));
        // A consumption typed in a cell reaches its row; letters leave it.
        QVERIFY(table->model()->setData(table->model()->index(3, 5), QStringLiteral("2.5")));
        // The result of this call is not checked; what counts is that the row still holds 2.5
        // afterwards.
        table->model()->setData(table->model()->index(3, 5), QStringLiteral("ab"));
        QCOMPARE(d.variations.at(3).quantity.value_or(-1), 2.5);
        KEMORA_BENCH_ROW("production_voucher_batch_dialog_1000_rows_open", ms, 200.0, "ms");
    }

    // The sparkle beside "FIFO"/"LIFO" fills the consumption for the line's used plus wasted
    // quantity, the oldest (or newest) batch first, undated batches last; a short stock leaves the
    // line's mismatch.
    void batchOrderFill_data() {
        QTest::addColumn<int>("order");
        QTest::addColumn<QString>("used");
        QTest::addColumn<QStringList>("kept");
        QTest::addColumn<QString>("mismatch");
        // 7 used and 1 wasted need 8. The January batch b2 gives its whole 4 and the March batch
        // b1 the other 4. The list follows the order of the rows, not the order of taking.
        QTest::newRow("fifo: oldest first") << 0 << "7" << QStringList{"b1:4", "b2:4"} << "";
        // Newest first: b1 gives all of its 5, then b2 the missing 3.
        QTest::newRow("lifo: newest first") << 1 << "7" << QStringList{"b1:5", "b2:3"} << "";
        // 12 are needed: 4 from b2, 5 from b1, and the last 3 from b3, which has no date.
        QTest::newRow("undated batch after the dated ones") << 0 << "11" << QStringList{"b1:5", "b2:4", "b3:3"} << "";
        // The three batches hold 5 + 4 + 10 = 19, so even a full fill stays below the 30 needed
        // and the line remains pending.
        QTest::newRow("stock short of the line") << 0 << "29" << QStringList{"b1", "b2", "b3"}
                                                 << "Quantity Mismatch, Total Variations Quantity Should be 30.00";
    }
    void batchOrderFill() {
        QFETCH(int, order);
        QFETCH(QString, used);
        QFETCH(QStringList, kept);
        QFETCH(QString, mismatch);
        test::HostWindow window;
        QVERIFY(window.open(QStringLiteral("form")));
        // The dates run against the order of the rows, b1 being newer than b2, so a fill that
        // simply went from top to bottom would fail the first case. b3 gets no date.
        QJsonObject b1 = batchJson("b1", 5, 10), b2 = batchJson("b2", 4, 12), b3 = batchJson("b3", 10, 14);
        b1.insert("createdAt", "2024-03-01T10:00:00");
        b2.insert("createdAt", "2024-01-01T10:00:00");
        server->on("/product/variation/search",
                   ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", QJsonArray{b1, b2, b3}}}), "GET");
        // Stays at -1 if the dialog is never opened, which makes the later comparison fail.
        double needed = -1;
        AddProductionVoucherController c;
        c.openBatchDialog = [&](BomVariationController* d) -> QCoro::Task<std::optional<QList<Variation>>> {
            test::waitUntil([d] { return d->variations.size() == 3; });
            needed = d->needed;
            std::unique_ptr<QWidget> dialog(add_production_voucher::bomVariationView(d));
            dialog->setParent(window.host());
            dialog->show();
            auto* choice = dialog->findChild<QComboBox*>(QStringLiteral("batchOrder"));
            auto* fill = dialog->findChild<QAbstractButton*>(QStringLiteral("batchFill"));
            // QVERIFY contains a plain return, which a coroutine may not have. A missing widget
            // therefore ends the dialog as dismissed, and the checks after the await fail.
            if (!choice || !fill) co_return std::nullopt;
            // The order has to be chosen before the click, because the fill uses the choice
            // standing at that moment.
            choice->setCurrentIndex(order);
            fill->click();
            co_return d->saveHandler();
        };
        ToastRecorder toasts;
        prepare(c, bill(1, {rawLine("r1", 1)}), QStringLiteral("1"));
        QVERIFY(c.generateButtonHandler());
        c.consumedLineInputs.usedQtyControllers.at(0)->setText(used);
        c.consumedLineInputs.wastageQtyControllers.at(0)->setText(QStringLiteral("1"));
        test::await(c.selectVariationsConsumedHandler(0));
        // The dialog is told used plus wasted, here with a wastage of 1, not the used quantity
        // alone.
        QCOMPARE(needed, used.toDouble() + 1);
        QCOMPARE(toasts.messages(), mismatch.isEmpty() ? QStringList{} : QStringList{mismatch});
        const EdLine& line = c.voucher.value().consumedLines.at(0);
        QCOMPARE(line.batchesPending, !mismatch.isEmpty());
        if (mismatch.isEmpty()) {
            QStringList picked;
            for (const Variation& v : line.variations)
                picked << v.variation->id.value_or(QString()) + QLatin1Char(':') +
                              QString::number(v.quantity.value_or(-1));
            QCOMPARE(picked, kept);
        }
    }

    // The dialog's rows: the line's earlier batches first (their stock from the answer), then the new
    // ones; "Cancel" hands back the rows it opened with; no batches, a small window, a late answer.
    void voucherBatchDialog() {
        test::HostWindow window;
        QVERIFY(window.open(QStringLiteral("form")));
        server->on("/product/variation/search",
                   ScriptedAnswer::json(QJsonObject{
                       {"success", true}, {"data", QJsonArray{batchJson("bt1", 20, 12.5), batchJson("bt2", 9, 15)}}}),
                   "GET");
        QStringList order;
        QList<double> stock;
        AddProductionVoucherController c;
        c.openBatchDialog = [&](BomVariationController* d) -> QCoro::Task<std::optional<QList<Variation>>> {
            // Two rows in total, although the line already has bt2 and the answer brings bt1 and
            // bt2: a batch found on both sides is merged into one row.
            test::waitUntil([d] { return d->variations.size() == 2; });
            order.clear();
            stock.clear();
            for (const Variation& v : d->variations.value()) {
                order << v.variation->id.value_or(QString());
                stock << v.inStock;
            }
            // Changes both rows before cancelling, so rows handed back with these values would
            // give a sum of 10 against the line's 4.
            d->setQuantity(0, QStringLiteral("9"));
            d->setQuantity(1, QStringLiteral("1"));
            co_return d->cancelButtonHandler();
        };
        ToastRecorder toasts;
        prepare(c, bill(1, {rawLine("r1", 4)}), QStringLiteral("1"));
        QVERIFY(c.generateButtonHandler());
        Variation earlier;
        // The stored copy of bt2 says 3 in stock and the server says 9. The 9 expected below shows
        // that the answer wins over the old figure.
        earlier.variation = ProductVariationModel::fromJson(batchJson("bt2", 3, 15));
        earlier.quantity = 4.0;
        c.voucher.update([&](ProductionVoucherModel& v) { v.consumedLines[0].variations = {earlier}; });
        test::await(c.selectVariationsConsumedHandler(0));
        QCOMPARE(order, (QStringList{"bt2", "bt1"}));
        QCOMPARE(stock, (QList<double>{9, 20}));
        // "Cancel": the earlier batch of 4 again, which matches the line of 4.
        QCOMPARE(toasts.messages(), QStringList{});
        QCOMPARE(c.voucher.value().consumedLines.at(0).variations.size(), 1);
        QCOMPARE(c.voucher.value().consumedLines.at(0).variations.at(0).quantity.value_or(-1), 4.0);
        QVERIFY(!c.voucher.value().consumedLines.at(0).batchesPending);
        // All 4 come from bt2, bought at 15, so the rate is 15 without rounding.
        QCOMPARE(c.voucher.value().consumedLines.at(0).rate.value_or(-1), 15.0);

        // No batch in stock: the dialog keeps the earlier rows and says so.
        server->on("/product/variation/search",
                   ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", QJsonArray{}}}), "GET");
        QList<BomVariationController::Variation> shown;
        c.openBatchDialog = [&](BomVariationController* d) -> QCoro::Task<std::optional<QList<Variation>>> {
            // An empty answer does not change the number of rows, so there is no row count to wait
            // for. The signal tells that loading has ended; the spy sees just what is emitted
            // after its creation.
            QSignalSpy loaded(d, &BomVariationController::batchesLoaded);
            loaded.wait(5000);
            shown = d->variations.value();
            co_return std::nullopt;
        };
        toasts.clear();
        test::await(c.selectVariationsConsumedHandler(0));
        QCOMPARE(shown.size(), 1);
        // Dismissed: no rows against a line of 4.
        QCOMPARE(toasts.messages(), (QStringList{"No Batches Available For This Product (SKU-r1)",
                                                 "Quantity Mismatch, Total Variations Quantity Should be 4.00"}));
        QVERIFY(c.voucher.value().consumedLines.at(0).batchesPending);

        // An answer after the dialog closed changes nothing and says nothing.
        server->on(
            "/product/variation/search",
            ScriptedAnswer::heldBack(ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", QJsonArray{}}})),
            "GET");
        // Closes at once with an empty list while the server still holds its answer back.
        c.openBatchDialog = [](BomVariationController*) -> QCoro::Task<std::optional<QList<Variation>>> {
            co_return QList<Variation>{};
        };
        toasts.clear();
        const int asked = int(server->requestsTo("/product/variation/search").size());
        test::await(c.selectVariationsConsumedHandler(0));
        // The held request must have reached the server before the route is changed below, or it
        // would receive the new answer instead of the empty one.
        QTRY_COMPARE(server->requestsTo("/product/variation/search").size(), asked + 1);
        server->on(
            "/product/variation/search",
            ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", QJsonArray{batchJson("bt1", 20, 12.5)}}}),
            "GET");
        // Released just before the next pick, so the empty answer of the closed dialog can arrive
        // while the new one is loading.
        server->releaseHeld();
        // A later pick whose answer comes after the held one: only its rows are seen.
        int rows = -1;
        c.openBatchDialog = [&](BomVariationController* d) -> QCoro::Task<std::optional<QList<Variation>>> {
            QSignalSpy loaded(d, &BomVariationController::batchesLoaded);
            loaded.wait(5000);
            rows = int(d->variations.size());
            co_return std::nullopt;
        };
        test::await(c.selectVariationsConsumedHandler(0));
        // The earlier bt2, which the dismissed and the empty pick both left on the line, plus bt1
        // from the new answer.
        QCOMPARE(rows, 2);
        // Only this message is ruled out, because the picks without a matching sum add mismatch
        // toasts of their own.
        QVERIFY(!toasts.messages().contains(QStringLiteral("No Batches Available For This Product (SKU-r1)")));

        // A line without a product, and a window under 768 wide.
        toasts.clear();
        c.voucher.update([](ProductionVoucherModel& v) { v.consumedLines[0].item = std::nullopt; });
        test::await(c.selectVariationsConsumedHandler(0));
        QCOMPARE(toasts.messages(), QStringList{QStringLiteral("Raw Material Data Not Found For The 0 Line")});
        // One pixel below the limit, so the edge itself is tested.
        QVERIFY(window.open(QStringLiteral("narrow"), QSize(767, 800)));
        AddProductionVoucherController narrow;
        prepare(narrow, bill(1, {rawLine("r1", 4)}), QStringLiteral("1"));
        QVERIFY(narrow.generateButtonHandler());
        toasts.clear();
        const int before = int(server->requestsTo("/product/variation/search").size());
        test::await(narrow.selectVariationsConsumedHandler(0));
        QCOMPARE(toasts.messages(), QStringList{QStringLiteral("Not Available, Please Use Desktop Version")});
        // The refusal comes before the search: the number of requests has not moved.
        QCOMPARE(server->requestsTo("/product/variation/search").size(), before);
    }

    // The save: its checks in order, the body (completed whatever the status, dates at local
    // midnight, the costs, every number finite), one save at a time, a refusal keeping the form,
    // and the edit round trip.
    void voucherSave_data() {
        QTest::addColumn<bool>("generate");
        QTest::addColumn<QString>("quantity");  // typed after generating
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("message");
        QTest::newRow("no lines") << false << "4"
                                  << "01-12-2026"
                                  << "Genrated and Consumed Lists Are Empty";
        QTest::newRow("quantity 0 after generating") << true << "0"
                                                     << "01-12-2026"
                                                     << "Atleast One Unit Should be Generated";
        // A two-digit year must not be taken for the year 20 or 2020; the text has to match the
        // whole pattern.
        QTest::newRow("a day half typed") << true << "4"
                                          << "01-12-20"
                                          << "Start Date must be a day as dd-MM-yyyy";
        // Well formed, but February has no 31st, so the pattern alone is not enough.
        QTest::newRow("no such day") << true << "4"
                                     << "31-02-2026"
                                     << "Start Date must be a day as dd-MM-yyyy";
        // The end (02-12-2026) before the start: refused, not saved (it used to be).
        QTest::newRow("ending before it starts") << true << "4"
                                                 << "03-12-2026"
                                                 << "End Date must not be before Start Date";
        // Raw materials not yet taken from their batches would go out at no cost.
        QTest::newRow("batches not chosen") << true << "4"
                                            << "01-12-2026"
                                            << "Select The Batches Of r1 - SKU-r1 (Line 1)";
    }
    void voucherSave() {
        QFETCH(bool, generate);
        QFETCH(QString, quantity);
        QFETCH(QString, start);
        QFETCH(QString, message);
        // The route would accept the voucher, so the count of 0 requests at the end shows that the
        // form itself refused.
        server->on("/manufacturing/voucher/create", ScriptedAnswer::json(QJsonObject{{"success", true}}), "POST");
        ToastRecorder toasts;
        AddProductionVoucherController c;
        prepare(c, bill(1, {rawLine("r1", 2)}), QStringLiteral("4"));
        if (generate) QVERIFY(c.generateButtonHandler());
        // Typed after generating, so the lines exist and the save has to check the quantity again
        // by itself.
        c.outQtyController.setText(quantity);
        c.startDateController.setText(start);
        c.endDateController.setText(QStringLiteral("02-12-2026"));
        QVERIFY(!test::await(c.saveHandler()));
        // Exactly one message is expected. The generated line also lacks its batches in the
        // quantity and date rows, so those checks must come before the batch check and stop the
        // save.
        QCOMPARE(toasts.messages(), QStringList{message});
        QCOMPARE(server->requestsTo("/manufacturing/voucher/create").size(), 0);
    }

    void voucherSaveBodies() {
        // Held back to keep the first save running while the second is tried; once released it is
        // a refusal, not a transport error.
        server->on("/manufacturing/voucher/create",
                   ScriptedAnswer::heldBack(
                       ScriptedAnswer::json(QJsonObject{{"success", false}, {"response", "Stock is short"}})),
                   "POST");
        ToastRecorder toasts;
        AddProductionVoucherController c;
        bool reloaded = false;
        c.setArguments(
            QVariantList{false, QVariant(), QVariant::fromValue(RouteCallback([&reloaded] { reloaded = true; }))});
        QCOMPARE(c.startDateController.text(), c.today.toString(QStringLiteral("dd-MM-yyyy")));
        prepare(c, bill(2, {rawLine("r1", 3)}, 5), QStringLiteral("4"));
        c.addExpensesController.setText(QStringLiteral("10"));
        QVERIFY(c.generateButtonHandler());
        takeFromOneBatch(c, 0, 3.0);
        c.setStatus(QStringLiteral("Pending"));
        c.startDateController.setText(QStringLiteral("01-12-2026"));
        c.endDateController.setText(QStringLiteral("03-12-2026"));
        c.narrationController.setText(QStringLiteral("night shift"));
        QVERIFY(c.hasUnsavedEntries());
        // A QCoro task starts running when called, so the request goes out although nothing awaits
        // the task yet.
        auto first = c.saveHandler();
        QTRY_COMPARE(server->requestsTo("/manufacturing/voucher/create").size(), 1);
        QVERIFY(c.isLoading.value());
        QVERIFY(!test::await(c.saveHandler()));  // a second save while one runs
        // The held answer is released only after the second save was turned away, otherwise the
        // two would not overlap.
        server->releaseHeld();
        QVERIFY(!test::await(std::move(first)));
        // Still one request, so the second save never reached the server.
        QCOMPARE(server->requestsTo("/manufacturing/voucher/create").size(), 1);
        QVERIFY(toasts.messages().contains(QStringLiteral("Stock is short")));
        QCOMPARE(c.voucher.value().consumedLines.size(), 1);
        // A refused save must keep the entries marked as unsaved, so the user can correct them and
        // try again.
        QVERIFY(c.hasUnsavedEntries());

        const QJsonObject sent = server->requestsTo("/manufacturing/voucher/create").at(0).json().toObject();
        QVERIFY(sent.value("isCompleted").toBool());
        QCOMPARE(sent.value("status").toString(), QStringLiteral("Pending"));
        // The typed days at local midnight.
        auto day = [&sent](const char* key) {
            return QDateTime::fromString(sent.value(key).toString(), Qt::ISODateWithMs).toLocalTime();
        };
        QCOMPARE(day("startDate"), QDateTime(QDate(2026, 12, 1), QTime(0, 0)));
        QCOMPARE(day("endDate"), QDateTime(QDate(2026, 12, 3), QTime(0, 0)));
        QCOMPARE(sent.value("narration").toString(), QStringLiteral("night shift"));
        // 6 × 3 of raw material, 10 added, 5 a unit for 4 units: 48, 12 a unit.
        QCOMPARE(sent.value("totalCost").toDouble(), 48.0);
        QCOMPARE(sent.value("costPerUnit").toDouble(), 12.0);
        QCOMPARE(sent.value("totalQuantityProduced").toDouble(), 4.0);
        QCOMPARE(sent.value("addExpenses").toDouble(), 10.0);
        QCOMPARE(sent.value("expensesPerUnit").toDouble(), 5.0);
        QCOMPARE(sent.value("sourceLocation").toObject().value("_id").toString(), QStringLiteral("l1"));
        QCOMPARE(sent.value("targetLocation").toObject().value("_id").toString(), QStringLiteral("l2"));
        QCOMPARE(sent.value("bom").toObject().value("_id").toString(), QStringLiteral("b1"));
        // isNull is false for a key that is absent, so a new voucher has to send both keys with an
        // explicit null.
        QVERIFY(sent.value("_id").isNull() && sent.value("voucherNo").isNull());
        const QJsonObject consumed = sent.value("consumedLines").toArray().at(0).toObject();
        // 4 wanted from a bill for 2 is twice the bill, and 2 × 3 is 6.
        QCOMPARE(consumed.value("quantity").toDouble(), 6.0);
        // The flag belongs to the form and is not part of what is stored.
        QVERIFY(!consumed.contains("batchesPending"));
        const QJsonObject generated = sent.value("generatedLines").toArray().at(0).toObject();
        // An empty array is expected here, not null and not an absent key.
        QCOMPARE(generated.value("variations"), QJsonValue(QJsonArray()));
        QVERIFY(generated.value("wastage").isNull() && generated.value("variation").isNull());
        // A std::function, since the lambda calls itself for nested arrays and objects and
        // captures its own name by reference.
        std::function<bool(const QJsonValue&)> finite = [&finite](const QJsonValue& v) {
            if (v.isDouble()) return std::isfinite(v.toDouble());
            if (v.isArray()) {
                for (const QJsonValue& e : v.toArray())
                    if (!finite(e)) return false;
            }
            if (v.isObject()) {
                for (const QJsonValue& e : v.toObject())
                    if (!finite(e)) return false;
            }
            return true;
        };
        QVERIFY(finite(sent));

        // Accepted: "Success", and the stored voucher opened to edit goes back to its id.
        server->on("/manufacturing/voucher/create", ScriptedAnswer::json(QJsonObject{{"success", true}}), "POST");
        toasts.clear();
        // The same form is saved again without re-entering anything, which shows that the refusal
        // left lines, batches and dates usable.
        QVERIFY(test::await(c.saveHandler()));
        QCOMPARE(toasts.messages(), QStringList{QStringLiteral("Success")});
        QVERIFY(!c.hasUnsavedEntries());
        c.onClose();
        // The opener's callback has run by the time the form closes, so the list behind it can
        // load the new voucher.
        QVERIFY(reloaded);
        // Built from the body just sent, so the edit below reads exactly what the save wrote; only
        // the id and the number are added, as the server would.
        QJsonObject storedJson = sent;
        storedJson.insert("_id", "pv-9");
        storedJson.insert("voucherNo", "PV-0009");
        const ProductionVoucherModel stored = ProductionVoucherModel::fromJson(storedJson);
        server->on("/manufacturing/voucher/update/pv-9", ScriptedAnswer::json(QJsonObject{{"success", true}}), "PATCH");
        AddProductionVoucherController edit;
        edit.setArguments(QVariantList{true, QVariant::fromValue(stored), QVariant::fromValue(RouteCallback([] {}))});
        QCOMPARE(edit.startDateController.text(), QStringLiteral("01-12-2026"));
        QCOMPARE(edit.outQtyController.text(), QStringLiteral("4.0"));
        QCOMPARE(edit.addExpensesController.text(), QStringLiteral("10.0"));
        QCOMPARE(edit.narrationController.text(), QStringLiteral("night shift"));
        QCOMPARE(edit.selectedStatus.value(), QStringLiteral("Pending"));
        QCOMPARE(edit.bomNameController.text(), QStringLiteral("Bread"));
        // The stored lines and expenses give the same sum again: 18 + 10 + 20.
        QCOMPARE(edit.totalCost(), 48.0);
        toasts.clear();
        // batchesPending was not stored, so a reopened line must count as having its batches;
        // otherwise this save would ask for them again.
        QVERIFY(test::await(edit.saveHandler()));
        QCOMPARE(toasts.messages(), QStringList{QStringLiteral("Update Success")});
        const QJsonObject patched = server->requestsTo("/manufacturing/voucher/update/pv-9").at(0).json().toObject();
        QCOMPARE(patched.value("voucherNo").toString(), QStringLiteral("PV-0009"));
        QCOMPARE(patched.value("totalCost").toDouble(), 48.0);
        QCOMPARE(patched.value("consumedLines").toArray().size(), 1);
    }

    // The bill picker offers the list's bills when the list is open, else loads them itself.
    void voucherBillChoices() {
        server->on("/manufacturing/bom/get/all",
                   pageOf({QJsonObject{{"_id", "b5"}, {"name", "Jam"}, {"outUnit", QJsonValue()}}}), "GET");
        {
            // Runs before a BomController is registered, so the form finds no list and has to ask
            // the server itself.
            AddProductionVoucherController alone;
            alone.onInit();
            QTRY_COMPARE(alone.bomOptions().size(), 1);
            QCOMPARE(alone.bomOptions().at(0).name.value_or(QString()), QStringLiteral("Jam"));
        }
        // Counted after the lone form's load, so that the last check sees just the requests made
        // from here on.
        const int loads = int(server->requestsTo("/manufacturing/bom/get/all").size());
        auto* list = Registry::instance().put<BomController>();
        // The list must have finished loading before the second form starts, as the form's options
        // are then compared without waiting.
        QTRY_COMPARE(list->boms.size(), 1);
        AddProductionVoucherController withList;
        withList.onInit();
        QCOMPARE(withList.bomOptions().size(), 1);
        // The one extra request is the list's own; the form beside it sent none.
        QCOMPARE(server->requestsTo("/manufacturing/bom/get/all").size(), loads + 1);
    }

    // A voucher of 300 consumed lines recomputes after a line edit within 20 ms.
    void threeHundredConsumedLines() {
        QJsonArray raw;
        // The amounts vary from 1 to 7, so the lines do not all carry the same quantity.
        for (int i = 0; i < 300; ++i) raw.append(rawLine(qPrintable(QStringLiteral("r%1").arg(i)), 1 + i % 7));
        AddProductionVoucherController c;
        prepare(c, bill(1, raw), QStringLiteral("2"));
        QVERIFY(c.generateButtonHandler());
        double best = 1e9;
        for (int round = 0; round < test::benchRounds(7); ++round) {
            // A new value in each round, so no round repeats an unchanged quantity. It is set
            // before the clock starts; the handler and the reading of the totals are what is
            // timed.
            c.consumedLineInputs.usedQtyControllers.at(150)->setText(QString::number(3 + round));
            QElapsedTimer timer;
            timer.start();
            c.handleConsumedProductQtyChange(150);
            // The totals and the summary are read inside the timed part, so work put off until
            // someone asks for them is counted too.
            const double total = c.totalCost() + c.totalRawMaterialsCost() + c.costPerUnit();
            const QList<SummaryRow> summary = c.consumedSummary();
            // Keeps the fastest round, which is the one least disturbed by other work on the
            // machine. It is taken before the check, so the check costs no measured time.
            best = std::min(best, double(timer.nsecsElapsed()) / 1e6);
            QVERIFY(std::isfinite(total) && summary.size() == 4);
        }
        // The last round typed 3 + rounds - 1, and with no wastage that is the whole line: 9 for 7
        // rounds.
        QCOMPARE(c.voucher.value().consumedLines.at(150).quantity.value_or(-1), 3.0 + test::benchRounds(7) - 1);
        KEMORA_BENCH_ROW("production_voucher_300_lines_line_edit", best, 20.0, "ms");
    }

    // The entry quantity keeps its longest leading decimal.
    void quantityFilter_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        // The second point ends the number, so the text is cut there and not refused as a whole.
        QTest::newRow("pasted 1.2.3") << "1.2.3"
                                      << "1.2";
        QTest::newRow("letters") << "ab"
                                 << "";
        // The 4 after the letter is dropped too; joining the digits to 124 would turn a typing
        // slip into another quantity.
        QTest::newRow("digits then letters") << "12x4"
                                             << "12";
        // Kept although it is no number yet, because otherwise .5 could not be typed from its
        // first character. The quantity handlers ignore such a text.
        QTest::newRow("a lone point") << "."
                                      << ".";
    }
    void quantityFilter() {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QCOMPARE(manufacturing_kit::leadingDecimal(QString(), typed), kept);
    }
};

// The class has Q_OBJECT in a .cpp, so its generated meta-object code has to be included after it.
// That include stands outside the namespace because moc writes out the qualified class name.
KEMORA_TEST_MAIN(TestProductionVoucherForm)
}  // namespace tst_production_voucher_form

#include "tst_production_voucher_form.moc"
