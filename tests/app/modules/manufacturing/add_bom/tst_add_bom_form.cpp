// The bill of materials form without a window, against a real HTTP server: its checks, its lines,
// the bodies it saves, a refusal and one save at a time, and a bill of 500 lines.
#include "app/modules/manufacturing/add_bom/controllers/add_bom_controller.h"
#include "app/modules/manufacturing/bom_details/controllers/bom_details_controller.h"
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

namespace tst_add_bom_form {

using namespace kemora;
using namespace kemora::test::manufacturing;

// The tests drive AddBomController directly, with no widgets: they set its text controllers,
// choose products into the entry line, confirm them into bom and await saveHandler(). What went
// out is read from the requests the server of the base class recorded, what the user was told from
// a ToastRecorder.
class TestAddBomForm : public test::manufacturing::ManufacturingTest {
    Q_OBJECT

private Q_SLOTS:
    // The form's checks, each the first that fails, in the order they are made.
    void formChecks_data() {
        // A row is right in all that is checked before its fault, so its message shows which check
        // stopped the save. The columns are the three texts, whether a raw material line and an
        // output product are added, and the one message expected.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QString>("expenses");
        QTest::addColumn<bool>("rawMaterial");
        QTest::addColumn<bool>("output");
        QTest::addColumn<QString>("message");
        const QString required = QStringLiteral("Please Fill All Required Fileds Marked With *");
        QTest::newRow("no name") << ""
                                 << "1"
                                 << "0" << true << true << required;
        QTest::newRow("no quantity") << "Tea"
                                     << ""
                                     << "0" << true << true << required;
        // A lone point is not empty, so it gets past the check for required fields and is caught
        // by the one for numbers.
        QTest::newRow("a lone point") << "Tea"
                                      << "."
                                      << "0" << true << true << "Quantity must be a number";
        QTest::newRow("quantity 0") << "Tea"
                                    << "0"
                                    << "0" << true << true << "Quantity must be more than 0";
        QTest::newRow("expenses that are letters") << "Tea"
                                                   << "2"
                                                   << "ab" << true << true << "Expenses/Unit must be a number";
        // Both parts are missing here, yet only the raw material is complained about, which fixes
        // the order: raw materials are checked before the output product.
        QTest::newRow("no raw material, no output")
            << "Tea"
            << "2"
            << "0" << false << false << "A minimum of 1 raw material should be added to continue";
        QTest::newRow("no output product") << "Tea"
                                           << "2"
                                           << "0" << true << false << "Please Select Out Product";
    }
    void formChecks() {
        QFETCH(QString, name);
        QFETCH(QString, quantity);
        QFETCH(QString, expenses);
        QFETCH(bool, rawMaterial);
        QFETCH(bool, output);
        QFETCH(QString, message);
        // The server would accept the bill, so a form that got past its checks would show up as a
        // save that returns true and as a recorded request.
        server->on("/manufacturing/bom/create", ScriptedAnswer::json(QJsonObject{{"success", true}}), "POST");
        ToastRecorder toasts;
        AddBomController c;
        c.nameController.setText(name);
        c.outQtyController.setText(quantity);
        c.expensesPerUnitController.setText(expenses);
        if (rawMaterial) {
            // A line takes two steps: selecting puts the product into the entry line with quantity
            // 1, confirming moves it into the bill.
            c.selectProductHandler(AddBomController::rawMaterials, productModel("p1", "Loose Tea"));
            QVERIFY(c.confirmAddProductHandler(AddBomController::rawMaterials));
        }
        if (output) c.selectOutProduct(productModel("p9", "Masala Tea"));
        QVERIFY(!test::await(c.saveHandler()));
        // The whole list is compared, so a second message from a later check would fail the row
        // too.
        QCOMPARE(toasts.messages(), QStringList{message});
        QCOMPARE(server->requestsTo("/manufacturing/bom/create").size(), 0);
    }

    // Lines: a combo is refused for a line but taken as the output; an emptied quantity adds 1; the
    // same product twice is two lines; a quantity that is no number adds nothing; removal renumbers.
    void formLines() {
        ToastRecorder toasts;
        AddBomController c;
        const QString raw = AddBomController::rawMaterials;
        // The third argument makes the product a combo. The refusal leaves the entry line without
        // a product, so the confirm that follows has nothing to add and returns false.
        c.selectProductHandler(raw, productModel("c1", "Combo Pack", true));
        QCOMPARE(toasts.messages(), QStringList{QStringLiteral("Combo Item Are Not Allowed For This")});
        QVERIFY(!c.staticRawMaterial.product);
        QVERIFY(!c.confirmAddProductHandler(raw));
        c.selectOutProduct(productModel("c1", "Combo Pack", true));
        QCOMPARE(c.bom.value().outProduct->id.value_or(QString()), QStringLiteral("c1"));
        c.selectProductHandler(raw, productModel("p1", "Loose Tea"));
        // Choosing a product fills the entry line's texts, quantity 1 included, which is why a
        // line can be confirmed without typing anything.
        QCOMPARE(c.staticRawMaterial.skuController.text(), QStringLiteral("SKU-p1"));
        QCOMPARE(c.staticRawMaterial.quantityController.text(), QStringLiteral("1"));
        QCOMPARE(c.staticRawMaterial.unitController.text(), QStringLiteral("Kg"));
        c.staticRawMaterial.quantityController.setText(QString());
        QVERIFY(c.confirmAddProductHandler(raw));
        // A successful confirm empties the entry line, so a product must be selected again before
        // the next line, even if it is the same one.
        QVERIFY(!c.staticRawMaterial.product && c.staticRawMaterial.skuController.text().isEmpty());
        c.selectProductHandler(raw, productModel("p1", "Loose Tea"));
        c.staticRawMaterial.quantityController.setText(QStringLiteral("."));
        QVERIFY(!c.confirmAddProductHandler(raw));
        // The refused confirm kept p1 in the entry line, so correcting the quantity is enough and
        // the product is not selected anew.
        c.staticRawMaterial.quantityController.setText(QStringLiteral("2.5"));
        QVERIFY(c.confirmAddProductHandler(raw));
        c.selectProductHandler(raw, productModel("p2", "Pouch"));
        QVERIFY(c.confirmAddProductHandler(raw));
        // The bill now holds p1 with 1, p1 with 2.5 and p2 with 1. The second p1 was not merged
        // into the first, whose quantity is still 1.
        QCOMPARE(c.bom.value().rawMaterials.size(), 3);
        QCOMPARE(c.bom.value().rawMaterials.at(0).quantity.value_or(0), 1.0);
        QCOMPARE(c.bom.value().rawMaterials.at(1).item->id.value_or(QString()), QStringLiteral("p1"));
        // Removing a line leaves a product chosen in the entry line as it was.
        c.selectProductHandler(raw, productModel("p3", "Label"));
        // Index 1 is the second p1. After it goes, p2 moves up from index 2 to index 1; lines are
        // addressed by place, not by product id, as the same id may occur twice.
        c.removeProductHandler(raw, 1);
        QCOMPARE(c.bom.value().rawMaterials.size(), 2);
        QCOMPARE(c.bom.value().rawMaterials.at(1).item->id.value_or(QString()), QStringLiteral("p2"));
        QCOMPARE(c.staticRawMaterial.product->id.value_or(QString()), QStringLiteral("p3"));
        // Another kind text does nothing.
        c.removeProductHandler(QStringLiteral("others"), 0);
        QCOMPARE(c.bom.value().rawMaterials.size(), 2);
    }

    // A new bill: untouched quantity and expenses go as 1 and 0, the output product reduced to what
    // the server keeps, lines whole; "Success". An edit goes by PATCH to its id with "Update Success",
    // and reads back into the form as it was stored.
    void saveBodies() {
        server->on("/manufacturing/bom/create", ScriptedAnswer::json(QJsonObject{{"success", true}}), "POST");
        server->on("/manufacturing/bom/update/b7", ScriptedAnswer::json(QJsonObject{{"success", true}}), "PATCH");
        ToastRecorder toasts;
        AddBomController c;
        // Quantity and expenses are left alone on purpose: the body checked below must carry the
        // form's starting values, 1 and 0, as numbers.
        c.nameController.setText(QStringLiteral("Tea Packing"));
        c.selectOutProduct(productModel("p9", "Masala Tea"));
        QCOMPARE(c.outProductController.text(), QStringLiteral("Masala Tea"));
        c.selectProductHandler(AddBomController::rawMaterials, productModel("p1", "Loose Tea"));
        c.staticRawMaterial.quantityController.setText(QStringLiteral("10"));
        QVERIFY(c.confirmAddProductHandler(AddBomController::rawMaterials));
        QVERIFY(test::await(c.saveHandler()));
        QCOMPARE(toasts.messages(), QStringList{QStringLiteral("Success")});
        // The body is read as the server received it, so the checks cover the JSON names and types
        // and not just the model.
        const QJsonObject sent = server->requestsTo("/manufacturing/bom/create").at(0).json().toObject();
        QCOMPARE(sent.value("name").toString(), QStringLiteral("Tea Packing"));
        QCOMPARE(sent.value("outQty").toDouble(), 1.0);
        QCOMPARE(sent.value("expensesPerUnit").toDouble(), 0.0);
        QCOMPARE(sent.value("outUnit").toObject().value("name").toString(), QStringLiteral("Kg"));
        const QJsonObject out = sent.value("outProduct").toObject();
        QCOMPARE(out.value("_id").toString(), QStringLiteral("p9"));
        QVERIFY(out.value("isStockManaged").toBool() && out.value("isEnabled").toBool());
        // The output product's name may be null or left out; either counts as not sent. The item
        // in a raw material line, checked below, does keep its name.
        QVERIFY(out.value("name").isNull() || out.value("name").isUndefined());
        const QJsonArray lines = sent.value("rawMaterials").toArray();
        QCOMPARE(lines.size(), 1);
        QCOMPARE(lines.at(0).toObject().value("quantity").toDouble(), 10.0);
        QCOMPARE(lines.at(0).toObject().value("item").toObject().value("name").toString(), QStringLiteral("Loose Tea"));

        // The stored bill, opened to edit: its texts read back, an edit goes to its id.
        BillOfMaterialModel stored = BillOfMaterialModel::fromJson(sent);
        stored.id = QStringLiteral("b7");
        stored.outQty = 2.0;
        stored.expensesPerUnit = 3.5;
        AddBomController edit;
        bool reloaded = false;
        // The arguments go by position: whether this is an edit, the bill, and the callback for
        // the page that opened the form.
        edit.setArguments(QVariantList{true, QVariant::fromValue(stored),
                                       QVariant::fromValue(RouteCallback([&reloaded] { reloaded = true; }))});
        QCOMPARE(edit.nameController.text(), QStringLiteral("Tea Packing"));
        // The stored 2.0 is shown with its decimal, not as 2.
        QCOMPARE(edit.outQtyController.text(), QStringLiteral("2.0"));
        QCOMPARE(edit.expensesPerUnitController.text(), QStringLiteral("3.5"));
        QCOMPARE(edit.bom.value().rawMaterials.size(), 1);
        // Filling the form from a stored bill does not count as a change; text typed afterwards
        // does. Were the filled texts compared with an empty form, closing an untouched edit would
        // look like losing work.
        QVERIFY(!edit.hasUnsavedEntries());
        edit.narrationController.setText(QStringLiteral("second batch"));
        QVERIFY(edit.hasUnsavedEntries());
        // The recorder heard the first save as well, so it is emptied to leave only the edit's
        // message for the comparison.
        toasts.clear();
        QVERIFY(test::await(edit.saveHandler()));
        QCOMPARE(toasts.messages(), QStringList{QStringLiteral("Update Success")});
        const QJsonObject patched = server->requestsTo("/manufacturing/bom/update/b7").at(0).json().toObject();
        QCOMPARE(patched.value("narration").toString(), QStringLiteral("second batch"));
        QCOMPARE(patched.value("outQty").toDouble(), 2.0);
        // The opening page's callback must have run by the time onClose() returns.
        edit.onClose();
        QVERIFY(reloaded);
    }

    // A refusal keeps the form with its reason; a second save while one runs sends nothing.
    void refusalAndOneSaveAtATime() {
        // The answer is held back until releaseHeld(), which keeps the first save running for as
        // long as the test needs to try a second one.
        server->on("/manufacturing/bom/create",
                   ScriptedAnswer::heldBack(
                       ScriptedAnswer::json(QJsonObject{{"success", false}, {"response", "Name already used"}})),
                   "POST");
        ToastRecorder toasts;
        AddBomController c;
        c.nameController.setText(QStringLiteral("Tea"));
        c.selectOutProduct(productModel("p9", "Masala Tea"));
        c.selectProductHandler(AddBomController::rawMaterials, productModel("p1", "Loose Tea"));
        QVERIFY(c.confirmAddProductHandler(AddBomController::rawMaterials));
        // The first save is started but not awaited; awaiting it here would wait for an answer
        // that is only released further down.
        auto first = c.saveHandler();
        // Only once the request has reached the server is the first save surely under way, and
        // only then does the second call test the lock.
        QTRY_COMPARE(server->requestsTo("/manufacturing/bom/create").size(), 1);
        QVERIFY(c.isLoading.value());
        // The second call gives false at once, without waiting for the held answer. The request
        // count, still 1 after the first save ends, shows that it sent nothing.
        QVERIFY(!test::await(c.saveHandler()));
        server->releaseHeld();
        QVERIFY(!test::await(std::move(first)));
        QCOMPARE(server->requestsTo("/manufacturing/bom/create").size(), 1);
        QVERIFY(toasts.messages().contains(QStringLiteral("Name already used")));
        // The loading flag must fall after a refusal too, or the corrected form could not be saved
        // again.
        QVERIFY(!c.isLoading.value());
        QCOMPARE(c.nameController.text(), QStringLiteral("Tea"));
        QCOMPARE(c.bom.value().rawMaterials.size(), 1);
    }

    // A bill of 500 lines: adding a line and recomputing the total within 20 ms.
    void fiveHundredLineBill() {
        AddBomController c;
        for (int i = 0; i < 500; ++i) {
            c.selectProductHandler(AddBomController::rawMaterials, productModel("p1", "Loose Tea"));
            // Quantities run 1, 2, 3, 1 and so on. Over 500 lines, 1 and 2 occur 167 times and 3
            // occurs 166 times.
            c.staticRawMaterial.quantityController.setText(QString::number(1 + i % 3));
            QVERIFY(c.confirmAddProductHandler(AddBomController::rawMaterials));
        }
        // The product and its quantity are set before the timer starts, so only the confirm and
        // the sum are measured.
        c.selectProductHandler(AddBomController::rawMaterials, productModel("p2", "Pouch"));
        c.staticRawMaterial.quantityController.setText(QStringLiteral("4"));
        QElapsedTimer timer;
        timer.start();
        QVERIFY(c.confirmAddProductHandler(AddBomController::rawMaterials));
        const double total = totalQuantity(c.bom.value().rawMaterials);
        // Read before the comparisons, so their cost is not in the time; nanoseconds divided by
        // 1e6 give milliseconds.
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        QCOMPARE(c.bom.value().rawMaterials.size(), 501);
        // 167 + 334 + 498 + 4 makes 1003. These are whole numbers, which a double holds exactly,
        // so the sum has no rounding error.
        QCOMPARE(total, 167 * 1 + 167 * 2 + 166 * 3 + 4.0);
        KEMORA_BENCH_ROW("bom_500_lines_add_and_total", ms, 20.0, "ms");
    }
};

KEMORA_TEST_MAIN(TestAddBomForm)
}  // namespace tst_add_bom_form

#include "tst_add_bom_form.moc"
