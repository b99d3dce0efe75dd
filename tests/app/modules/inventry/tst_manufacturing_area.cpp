// The manufacturing area's controllers against a real HTTP server: both lists' loads and rows, the
// voucher deletion, the bill-of-materials form (its checks in order, its lines, the body it sends and
// the refusals it keeps) and the bill details' figures.
#include "app/helpers/route_arguments_helper.h"
#include "app/modules/add_bom/controllers/add_bom_controller.h"
#include "app/modules/add_bom/views/add_bom_view.h"
#include "app/modules/bom/controllers/bom_controller.h"
#include "app/modules/bom_details/controllers/bom_details_controller.h"
#include "app/modules/manufacturing_model/controllers/manufacturing_model_controller.h"
#include "app/modules/production_vouchers/controllers/production_vouchers_controller.h"
#include "app/platform/installation_settings.h"
#include "app/platform/registry.h"
#include "app/widgets/data_grid/pagination.h"
#include "tests/support/coro.h"
#include "tests/support/test_main.h"
#include "tests/support/test_server.h"
#include "tests/support/toast_recorder.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

namespace tst_manufacturing_area {

using namespace kemora;
using test::ScriptedAnswer;
using test::ToastRecorder;

namespace {

// `figures` is a copy, so the rows can be put beside the paging figures in the same "data" object.
// With `pageOf({})` the answer has an empty list and no figures at all.
ScriptedAnswer pageOf(const QJsonArray& docs, QJsonObject figures = {}) {
    figures.insert("docs", docs);
    return ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", figures}});
}

// The sku is built from the id, so "p1" carries "SKU-p1", the text `formLines` expects in the
// entry line. The unit matters too: it is where the "Kg" in the form and in the sent bill comes
// from.
QJsonObject product(const char* id, const char* name, bool combo = false) {
    return {{"_id", id}, {"name", name}, {"sku", QStringLiteral("SKU-%1").arg(QLatin1String(id))}, {"isCombo", combo},
            {"isStockManaged", true}, {"isEnabled", true}, {"isVariable", false}, {"isPriceFixed", false},
            {"stockManagementMethod", "Normal"}, {"unit", QJsonObject{{"_id", "u1"}, {"name", "Kg"}}}, {"mrp", 99}};
}

// A voucher with what every voucher carries (its locations, dates and bill) and `more`.
QJsonObject voucher(const char* id, const char* number, QJsonObject more = {}) {
    const QJsonObject location{{"_id", "l1"}, {"name", "Main"}, {"financialYear", QJsonObject{{"startDate", "01-04-2026"}, {"endDate", "31-03-2027"}}}};
    // `insert` replaces a key that is already there, so what the caller passes in `more` for the
    // id, number, locations, end date or bill is overwritten. The start date is the exception: the
    // caller's own value is kept.
    more.insert("_id", id);
    more.insert("voucherNo", number);
    more.insert("sourceLocation", location);
    more.insert("targetLocation", location);
    more.insert("endDate", "2026-12-14T13:00:00.000Z");
    if (!more.contains("startDate")) more.insert("startDate", "2026-12-14T09:30:00.000Z");
    more.insert("bom", QJsonObject{{"_id", "b1"}, {"name", "Tea"}, {"outUnit", QJsonObject{{"_id", "u1"}, {"name", "Pcs"}}}});
    return more;
}

// Goes through `fromJson`, so the form is given models parsed from the same JSON that
// `listAnswers` nests in its bills.
ProductModel productModel(const char* id, const char* name, bool combo = false) { return ProductModel::fromJson(product(id, name, combo)); }

// Finds cells by column key rather than by position, so the expected lists hold when columns are
// moved. A cell without a value reads as an empty string here, the same as an empty text.
QStringList cellsOf(const GridRow& row, const QList<GridColumn>& columns, const QStringList& keys) {
    QStringList out;
    for (const QString& key : keys) out << row.cells.value(columnIndex(columns, key)).toString();
    return out;
}

}  // namespace

// Qt Test runs the private slots as tests; a slot ending in `_data` supplies the rows for the slot
// of the same name. `init` and `cleanup` go round every row, not just every function, so no row
// sees the requests or controllers of the one before.
class TestManufacturingArea : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestServer> server;

private Q_SLOTS:
    void init() {
        server = std::make_unique<test::TestServer>();
        // Must be set before a list controller is made, because those controllers send their first
        // request without being told to.
        installation::setApiBaseUrl(server->baseUrl().toString());
        // Both lists answer empty by default. A test that needs rows calls `on` again for the same
        // path before it creates the controller, and that later answer is the one served.
        server->on("/manufacturing/bom/get/all", pageOf({}), "GET");
        server->on("/manufacturing/voucher/get/all", pageOf({}), "GET");
    }
    void cleanup() {
        // The hooks are static and outlive a test, while the lambdas `voucherDeletion` puts in
        // them refer to its local variables. They are cleared here because `cleanup` also runs
        // after a test that failed half way.
        ProductionVouchersController::confirm = nullptr;
        ProductionVouchersController::closeConfirm = nullptr;
        // The registry is emptied while the server is still there; the server goes last, so that
        // registered controllers do not outlast the address they talk to.
        Registry::instance().reset();
        installation::reset();
        server.reset();
    }

    // Opening the area loads both lists at once, whichever tab shows; a fresh opening is on the vouchers.
    void areaLoadsBothLists() {
        Registry& r = Registry::instance();
        {
            // Bindings made inside this block belong to owner 5, which is the number
            // `releaseOwner` is given at the end. The block ends before the first `find`.
            Registry::BindingScope page(5);
            r.lazyPut<ManufacturingModelController>();
            r.lazyPut<ProductionVouchersController>();
            r.lazyPut<BomController>();
        }
        // The bindings are lazy and only the area's controller is looked up, so the two requests
        // below show that bringing it up brings up both list controllers as well.
        auto* area = r.find<ManufacturingModelController>();
        QCOMPARE(area->tabIndex.value(), int(ManufacturingModelController::vouchers));
        QTRY_COMPARE(server->requestsTo("/manufacturing/voucher/get/all").size(), 1);
        QTRY_COMPARE(server->requestsTo("/manufacturing/bom/get/all").size(), 1);
        // Leaving the area releases all three.
        r.releaseOwner(5);
        QVERIFY(!r.isRegistered<BomController>() && !r.isRegistered<ProductionVouchersController>());
    }

    // The answer's figures, missing ones defaulted; rows numbered in the answer's order; missing
    // product and unit empty; a pager choice asks for the same list again.
    void listAnswers_data() {
        QTest::addColumn<QJsonObject>("figures");
        QTest::addColumn<QList<qint64>>("expected");  // pageNo, limit, from, to, totalDocs, totalPages
        // The figures are deliberately out of step with the two bills in the answer: 21 to 23 of
        // 23 are expected as sent, which a controller counting its own rows would not give.
        QTest::newRow("every figure") << QJsonObject{{"pageNo", 2}, {"limit", 10}, {"from", 21}, {"to", 23}, {"totalDocs", 23}, {"totalPages", 3}}
                                      << QList<qint64>{2, 10, 21, 23, 23, 3};
        QTest::newRow("no figures: 25 rows, the rest 0") << QJsonObject{} << QList<qint64>{0, 25, 0, 0, 0, 0};
        // Counts past 32 bits are kept whole; a negative one refuses the counts; text counts as absent.
        const qint64 past32 = (qint64(1) << 31) + 5;
        // 9007199254740992. Up to this value a double represents each whole number exactly, so it
        // is the edge of what can be compared exactly after a trip as a JSON number.
        const qint64 top53 = qint64(1) << 53;
        // Both counts vary while limit 10, from 1 and to 2 stay fixed, so a change in those three
        // in the expected list is caused by the counts alone.
        const auto totals = [](const QJsonValue& docs, const QJsonValue& pages) {
            return QJsonObject{{"pageNo", 0}, {"limit", 10}, {"from", 1}, {"to", 2}, {"totalDocs", docs}, {"totalPages", pages}};
        };
        QTest::newRow("totals 0") << totals(0, 0) << QList<qint64>{0, 10, 1, 2, 0, 0};
        QTest::newRow("totals 25") << totals(25, 3) << QList<qint64>{0, 10, 1, 2, 25, 3};
        QTest::newRow("totals 2^31 + 5") << totals(double(past32), double(past32)) << QList<qint64>{0, 10, 1, 2, past32, past32};
        QTest::newRow("totals 2^53") << totals(double(top53), double(top53)) << QList<qint64>{0, 10, 1, 2, top53, top53};
        // The refusal takes from and to along: the answer says 1 and 2, yet 0 and 0 are expected,
        // and the limit stays 10. Compare the next row, where text in the same two places leaves
        // from and to at 1 and 2.
        QTest::newRow("totals -1: refused") << totals(-1, -1) << QList<qint64>{0, 10, 0, 0, 0, 0};
        QTest::newRow("totals abc: absent") << totals("abc", "abc") << QList<qint64>{0, 10, 1, 2, 0, 0};
    }
    void listAnswers() {
        QFETCH(QJsonObject, figures);
        QFETCH(QList<qint64>, expected);
        QJsonObject withUnit{{"_id", "b1"}, {"name", "Tea Packing"}, {"uId", "BOM-001"}, {"outQty", 40},
                             {"outProduct", product("p1", "Masala Tea")}, {"outUnit", QJsonObject{{"_id", "u1"}, {"name", "Pcs"}}}};
        // No output product; its unit comes as null (the server's record always has the key).
        QJsonObject bare{{"_id", "b2"}, {"name", "Gift Box"}, {"uId", "BOM-002"}, {"outQty", 1.5}, {"outUnit", QJsonValue()}};
        // Replaces the empty default before the controller exists, because `put` is enough to
        // start the load.
        server->on("/manufacturing/bom/get/all", pageOf({withUnit, bare}, figures), "GET");
        auto* c = Registry::instance().put<BomController>();
        QTRY_COMPARE(c->boms.size(), 2);
        // Rows and loading flag are waited for separately; the figures are read once the load is
        // over.
        QTRY_VERIFY(!c->isLoading.value());
        QCOMPARE((QList<qint64>{c->pageNo(), c->limit(), c->from(), c->to(), c->totalDocs(), c->totalPages()}), expected);
        // The pager under the list takes the counts as they came.
        const PaginationFigures shown = pagingFigures(*c);
        // The pager's figures are compared without the limit, hence the jump from `expected[0]` to
        // `expected[2]`.
        QCOMPARE((QList<qint64>{shown.pageNo, shown.from, shown.to, shown.totalDocs, shown.totalPages}),
                 (QList<qint64>{expected[0], expected[2], expected[3], expected[4], expected[5]}));
        // This holds for the -1 row too: by the time the pager is given the counts, the controller
        // has already turned them into 0.
        QVERIFY(!shown.refused());
        const QStringList keys{"sn", "name", "uId", "product", "quantity", "unit"};
        // The last argument of `bomRow` is the position from 0, and "sn" shows it plus one. A
        // whole quantity appears without decimals, 40 as "40", while 1.5 keeps its fraction.
        QCOMPARE(cellsOf(bomRow(c->grid.tableColumns, c->boms.value().at(0), 0), c->grid.tableColumns, keys),
                 (QStringList{"1", "Tea Packing", "BOM-001", "Masala Tea", "40", "Pcs"}));
        QCOMPARE(cellsOf(bomRow(c->grid.tableColumns, c->boms.value().at(1), 1), c->grid.tableColumns, keys),
                 (QStringList{"2", "Gift Box", "BOM-002", "", "1.5", ""}));
        // The first request came from creating the controller, so this makes two. The chosen 3 and
        // 100 must leave no trace in the address: the query has to stay empty.
        test::await(c->getData(3, 100));
        QCOMPARE(server->requestsTo("/manufacturing/bom/get/all").size(), 2);
        QCOMPARE(server->requestsTo("/manufacturing/bom/get/all").last().rawQuery, QByteArray());
        // An empty page: no rows, the answer's own figures.
        server->on("/manufacturing/bom/get/all", pageOf({}, {{"totalDocs", 0}, {"limit", 50}}), "GET");
        test::await(c->getData());
        QCOMPARE(c->boms.size(), 0);
        // The limit follows the answer even when there are no rows; 25 is used when the answer
        // leaves it out.
        QCOMPARE(c->limit(), 50);
    }

    // The voucher grid shows its figures as the plain text of the numbers.
    void voucherRows() {
        // The first voucher has three figures and the second none, to tell an absent figure from a
        // zero: its cells must be empty, not "0".
        const QJsonObject v = voucher("v1", "PV-0001", {{"totalCost", 3440.5}, {"totalQuantityProduced", 40}, {"addExpenses", 120}});
        server->on("/manufacturing/voucher/get/all", pageOf({v, voucher("v2", "PV-0002")}), "GET");
        auto* c = Registry::instance().put<ProductionVouchersController>();
        QTRY_COMPARE(c->vouchers.size(), 2);
        const QStringList keys{"sn", "voucherNo", "totalCost", "qtyProduced", "narration", "addExpenses"};
        QCOMPARE(cellsOf(productionVoucherRow(c->grid.tableColumns, c->vouchers.value().at(0), 0), c->grid.tableColumns, keys),
                 (QStringList{"1", "PV-0001", "3440.5", "40", "", "120"}));
        QCOMPARE(cellsOf(productionVoucherRow(c->grid.tableColumns, c->vouchers.value().at(1), 1), c->grid.tableColumns, keys),
                 (QStringList{"2", "PV-0002", "", "", "", ""}));
    }

    // "#<no> Are You Sure Want To Delete?"; "No" sends nothing; a refusal keeps the question with the
    // server's reason; a deletion closes it, says so and loads the list again.
    void voucherDeletion() {
        server->on("/manufacturing/voucher/get/all", pageOf({voucher("v1", "PV-7")}), "GET");
        // The handler below holds this flag by reference and reads it on each request, so one
        // registration serves both the refusal and the later success.
        bool refuse = true;
        server->on("/manufacturing/voucher/delete/v1", [&refuse](const test::RecordedRequest&) {
            return refuse ? ScriptedAnswer::json(QJsonObject{{"success", false}, {"response", "Voucher is in use"}})
                          : ScriptedAnswer::json(QJsonObject{{"success", true}, {"response", "Deleted"}});
        }, "DELETE");
        QString asked;
        std::function<void()> yes;
        int closed = 0;
        // Stands in for the dialog: it keeps the question and the callback and answers nothing, so
        // the deletion stays unconfirmed.
        ProductionVouchersController::confirm = [&](QString message, std::function<void()> onYes) {
            asked = message;
            yes = std::move(onYes);
        };
        ProductionVouchersController::closeConfirm = [&closed] { ++closed; };
        ToastRecorder toasts;
        auto* c = Registry::instance().put<ProductionVouchersController>();
        QTRY_COMPARE(c->vouchers.size(), 1);
        // The handler gets only the id, while the question names PV-7. The wait for the loaded
        // list above is therefore needed first.
        c->deleteVoucherHandler(QStringLiteral("v1"));
        QCOMPARE(asked, QStringLiteral("#PV-7 Are You Sure Want To Delete?"));
        // "No" is the dialog's own: nothing was sent.
        QCOMPARE(server->requestsTo("/manufacturing/voucher/delete/v1").size(), 0);
        // Calls the deletion itself, past the question. A refusal comes back as false, and
        // `closed` staying 0 means the question is still open.
        QVERIFY(!test::await(c->deleteVoucher(QStringLiteral("v1"))));
        QCOMPARE(closed, 0);
        QVERIFY(toasts.messages().contains(QStringLiteral("Voucher is in use")));
        // Taken after the refusal and just before the deletion that succeeds, so the check at the
        // end measures the effect of that deletion alone.
        const int loads = int(server->requestsTo("/manufacturing/voucher/get/all").size());
        refuse = false;
        QVERIFY(test::await(c->deleteVoucher(QStringLiteral("v1"))));
        QCOMPARE(closed, 1);
        // `contains` on the list matches a whole message. The wording is the controller's own; the
        // server's answer was just "Deleted".
        QVERIFY(toasts.messages().contains(QStringLiteral("Deleted Succesfully")));
        // Compared without polling: the new load must already have reached the server when
        // `deleteVoucher` finishes, and exactly once.
        QCOMPARE(server->requestsTo("/manufacturing/voucher/get/all").size(), loads + 1);
    }

    // The form's checks, each the first that fails, in the order they are made.
    void formChecks_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QString>("expenses");
        QTest::addColumn<bool>("rawMaterial");
        QTest::addColumn<bool>("output");
        QTest::addColumn<QString>("message");
        const QString required = QStringLiteral("Please Fill All Required Fileds Marked With *");
        // Most rows break a single rule, so the message names the check that caught it.
        QTest::newRow("no name") << "" << "1" << "0" << true << true << required;
        QTest::newRow("no quantity") << "Tea" << "" << "0" << true << true << required;
        // A point is not empty, so it gets past the required-field check and is caught by the
        // number check instead.
        QTest::newRow("a lone point") << "Tea" << "." << "0" << true << true << "Quantity must be a number";
        QTest::newRow("quantity 0") << "Tea" << "0" << "0" << true << true << "Quantity must be more than 0";
        QTest::newRow("expenses that are letters") << "Tea" << "2" << "ab" << true << true << "Expenses/Unit must be a number";
        // Two things are missing at once, which pins the order: raw materials are checked before
        // the output product.
        QTest::newRow("no raw material, no output") << "Tea" << "2" << "0" << false << false
                                                    << "A minimum of 1 raw material should be added to continue";
        QTest::newRow("no output product") << "Tea" << "2" << "0" << true << false << "Please Select Out Product";
    }
    void formChecks() {
        QFETCH(QString, name);
        QFETCH(QString, quantity);
        QFETCH(QString, expenses);
        QFETCH(bool, rawMaterial);
        QFETCH(bool, output);
        QFETCH(QString, message);
        // The server would accept a bill, so if a check let one through, the save would succeed
        // and the request count would show it.
        server->on("/manufacturing/bom/create", ScriptedAnswer::json(QJsonObject{{"success", true}}), "POST");
        ToastRecorder toasts;
        AddBomController c;
        c.nameController.setText(name);
        c.outQtyController.setText(quantity);
        c.expensesPerUnitController.setText(expenses);
        if (rawMaterial) {
            // Adding a line takes two steps: selecting fills the entry line, confirming moves it
            // into the bill. The quantity is left as filled in, which is 1.
            c.selectProductHandler(AddBomController::rawMaterials, productModel("p1", "Loose Tea"));
            QVERIFY(c.confirmAddProductHandler(AddBomController::rawMaterials));
        }
        if (output) c.selectOutProduct(productModel("p9", "Masala Tea"));
        QVERIFY(!test::await(c.saveHandler()));
        // The whole list is compared, so a second message after the first failing check would fail
        // the row.
        QCOMPARE(toasts.messages(), QStringList{message});
        QCOMPARE(server->requestsTo("/manufacturing/bom/create").size(), 0);
    }

    // Lines: a combo is refused for a line but taken as the output; an emptied quantity adds 1; the
    // same product twice is two lines; a quantity that is no number adds nothing; removal renumbers.
    void formLines() {
        ToastRecorder toasts;
        AddBomController c;
        const QString raw = AddBomController::rawMaterials;
        c.selectProductHandler(raw, productModel("c1", "Combo Pack", true));
        QCOMPARE(toasts.messages(), QStringList{QStringLiteral("Combo Item Are Not Allowed For This")});
        QVERIFY(!c.staticRawMaterial.product);
        // The refused combo never got into the entry line, so there is nothing to confirm.
        QVERIFY(!c.confirmAddProductHandler(raw));
        c.selectOutProduct(productModel("c1", "Combo Pack", true));
        QCOMPARE(c.bom.value().outProduct->id.value_or(QString()), QStringLiteral("c1"));
        c.selectProductHandler(raw, productModel("p1", "Loose Tea"));
        // Selecting a product fills the entry line's three texts: sku and unit from the product,
        // quantity with a starting "1".
        QCOMPARE(c.staticRawMaterial.skuController.text(), QStringLiteral("SKU-p1"));
        QCOMPARE(c.staticRawMaterial.quantityController.text(), QStringLiteral("1"));
        QCOMPARE(c.staticRawMaterial.unitController.text(), QStringLiteral("Kg"));
        c.staticRawMaterial.quantityController.setText(QString());
        QVERIFY(c.confirmAddProductHandler(raw));
        // A successful confirm empties the entry line, ready for the next product.
        QVERIFY(!c.staticRawMaterial.product && c.staticRawMaterial.skuController.text().isEmpty());
        c.selectProductHandler(raw, productModel("p1", "Loose Tea"));
        c.staticRawMaterial.quantityController.setText(QStringLiteral("."));
        // A failed confirm leaves the product in the entry line, which is why correcting the
        // quantity to 2.5 and confirming again works without selecting anew.
        QVERIFY(!c.confirmAddProductHandler(raw));
        c.staticRawMaterial.quantityController.setText(QStringLiteral("2.5"));
        QVERIFY(c.confirmAddProductHandler(raw));
        c.selectProductHandler(raw, productModel("p2", "Pouch"));
        QVERIFY(c.confirmAddProductHandler(raw));
        // The lines are now p1 with 1, p1 with 2.5 and p2 with 1.
        QCOMPARE(c.bom.value().rawMaterials.size(), 3);
        QCOMPARE(c.bom.value().rawMaterials.at(0).quantity.value_or(0), 1.0);
        QCOMPARE(c.bom.value().rawMaterials.at(1).item->id.value_or(QString()), QStringLiteral("p1"));
        // Removing a line leaves a product chosen in the entry line as it was.
        c.selectProductHandler(raw, productModel("p3", "Label"));
        // Removal goes by position, since p1 stands in two lines. Taking out position 1 drops the
        // line with 2.5, and p2 moves from position 2 to 1.
        c.removeProductHandler(raw, 1);
        QCOMPARE(c.bom.value().rawMaterials.size(), 2);
        QCOMPARE(c.bom.value().rawMaterials.at(1).item->id.value_or(QString()), QStringLiteral("p2"));
        QCOMPARE(c.staticRawMaterial.product->id.value_or(QString()), QStringLiteral("p3"));
        // Another kind text does nothing.
        c.removeProductHandler(QStringLiteral("others"), 0);
        QCOMPARE(c.bom.value().rawMaterials.size(), 2);
    }

    // The entry quantity keeps its longest leading decimal.
    void quantityFilter_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("pasted 1.2.3") << "1.2.3" << "1.2";
        QTest::newRow("letters") << "ab" << "";
        // Reading stops at the first character that does not fit: the 4 after the letter is
        // dropped, not joined on to make 124.
        QTest::newRow("digits then letters") << "12x4" << "12";
        // The filter lets a lone point stand; it is confirming the line that turns it down, as
        // `formLines` shows.
        QTest::newRow("a lone point") << "." << ".";
    }
    void quantityFilter() {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QCOMPARE(add_bom::leadingDecimal(QString(), typed), kept);
    }

    // A new bill: untouched quantity and expenses go as 1 and 0, the output product reduced to what
    // the server keeps, lines whole; "Success". An edit goes by PATCH to its id with "Update Success",
    // and reads back into the form as it was stored.
    void saveBodies() {
        server->on("/manufacturing/bom/create", ScriptedAnswer::json(QJsonObject{{"success", true}}), "POST");
        server->on("/manufacturing/bom/update/b7", ScriptedAnswer::json(QJsonObject{{"success", true}}), "PATCH");
        ToastRecorder toasts;
        AddBomController c;
        c.nameController.setText(QStringLiteral("Tea Packing"));
        // Also sets the unit of the bill: the "Kg" checked in the sent `outUnit` is this product's
        // own.
        c.selectOutProduct(productModel("p9", "Masala Tea"));
        QCOMPARE(c.outProductController.text(), QStringLiteral("Masala Tea"));
        c.selectProductHandler(AddBomController::rawMaterials, productModel("p1", "Loose Tea"));
        c.staticRawMaterial.quantityController.setText(QStringLiteral("10"));
        QVERIFY(c.confirmAddProductHandler(AddBomController::rawMaterials));
        QVERIFY(test::await(c.saveHandler()));
        QCOMPARE(toasts.messages(), QStringList{QStringLiteral("Success")});
        const QJsonObject sent = server->requestsTo("/manufacturing/bom/create").at(0).json().toObject();
        QCOMPARE(sent.value("name").toString(), QStringLiteral("Tea Packing"));
        QCOMPARE(sent.value("outQty").toDouble(), 1.0);
        QCOMPARE(sent.value("expensesPerUnit").toDouble(), 0.0);
        QCOMPARE(sent.value("outUnit").toObject().value("name").toString(), QStringLiteral("Kg"));
        const QJsonObject out = sent.value("outProduct").toObject();
        QCOMPARE(out.value("_id").toString(), QStringLiteral("p9"));
        QVERIFY(out.value("isStockManaged").toBool() && out.value("isEnabled").toBool());
        // The name may be sent as null or left out; both count as dropped.
        QVERIFY(out.value("name").isNull() || out.value("name").isUndefined());
        const QJsonArray lines = sent.value("rawMaterials").toArray();
        QCOMPARE(lines.size(), 1);
        QCOMPARE(lines.at(0).toObject().value("quantity").toDouble(), 10.0);
        // Unlike the output product, the item in a line keeps its name.
        QCOMPARE(lines.at(0).toObject().value("item").toObject().value("name").toString(), QStringLiteral("Loose Tea"));

        // The stored bill, opened to edit: its texts read back, an edit goes to its id.
        BillOfMaterialModel stored = BillOfMaterialModel::fromJson(sent);
        // The body sent for a new bill was stored under no id here, so one is given by hand. It
        // becomes the last part of the address the edit is sent to.
        stored.id = QStringLiteral("b7");
        stored.outQty = 2.0;
        stored.expensesPerUnit = 3.5;
        AddBomController edit;
        bool reloaded = false;
        // The arguments go by position: the edit flag, the bill, and the callback that `onClose`
        // runs.
        edit.setArguments(QVariantList{true, QVariant::fromValue(stored), QVariant::fromValue(RouteCallback([&reloaded] { reloaded = true; }))});
        QCOMPARE(edit.nameController.text(), QStringLiteral("Tea Packing"));
        // A whole number reads back with one decimal, 2 as "2.0", unlike the grid's plain "40".
        QCOMPARE(edit.outQtyController.text(), QStringLiteral("2.0"));
        QCOMPARE(edit.expensesPerUnitController.text(), QStringLiteral("3.5"));
        QCOMPARE(edit.bom.value().rawMaterials.size(), 1);
        // Filling the form from the stored bill must not count as a change; typing a narration
        // afterwards must.
        QVERIFY(!edit.hasUnsavedEntries());
        edit.narrationController.setText(QStringLiteral("second batch"));
        QVERIFY(edit.hasUnsavedEntries());
        // Drops the "Success" of the first save, so the comparison below sees the edit's message
        // alone.
        toasts.clear();
        QVERIFY(test::await(edit.saveHandler()));
        QCOMPARE(toasts.messages(), QStringList{QStringLiteral("Update Success")});
        const QJsonObject patched = server->requestsTo("/manufacturing/bom/update/b7").at(0).json().toObject();
        QCOMPARE(patched.value("narration").toString(), QStringLiteral("second batch"));
        QCOMPARE(patched.value("outQty").toDouble(), 2.0);
        edit.onClose();
        QVERIFY(reloaded);
    }

    // A refusal keeps the form with its reason; a second save while one runs sends nothing.
    void refusalAndOneSaveAtATime() {
        // The answer is held until `releaseHeld`, which keeps the first save running for as long
        // as the test needs.
        server->on("/manufacturing/bom/create",
                   ScriptedAnswer::heldBack(ScriptedAnswer::json(QJsonObject{{"success", false}, {"response", "Name already used"}})), "POST");
        ToastRecorder toasts;
        AddBomController c;
        c.nameController.setText(QStringLiteral("Tea"));
        c.selectOutProduct(productModel("p9", "Masala Tea"));
        c.selectProductHandler(AddBomController::rawMaterials, productModel("p1", "Loose Tea"));
        QVERIFY(c.confirmAddProductHandler(AddBomController::rawMaterials));
        // Kept rather than awaited: awaiting it here would never end, as its answer is still held.
        auto first = c.saveHandler();
        QTRY_COMPARE(server->requestsTo("/manufacturing/bom/create").size(), 1);
        QVERIFY(c.isLoading.value());
        // This finishes while the server is still holding its answer, so the second save is turned
        // away without waiting for the first.
        QVERIFY(!test::await(c.saveHandler()));
        server->releaseHeld();
        // The task is moved into `await`, so `first` must not be used after this.
        QVERIFY(!test::await(std::move(first)));
        QCOMPARE(server->requestsTo("/manufacturing/bom/create").size(), 1);
        QVERIFY(toasts.messages().contains(QStringLiteral("Name already used")));
        QVERIFY(!c.isLoading.value());
        QCOMPARE(c.nameController.text(), QStringLiteral("Tea"));
        QCOMPARE(c.bom.value().rawMaterials.size(), 1);
    }

    // The details show the record as handed over.
    void detailsFigures() {
        BillOfMaterialModel b;
        b.outQty = 2.5;
        bill_of_material_model::BomProductLine line;
        // A line with a quantity and no item is enough, as only the figures are looked at.
        line.quantity = 3.0;
        b.rawMaterials = {line};
        BomDetailsController c;
        c.setArguments(QVariantList{QVariant::fromValue(b)});
        QCOMPARE(QString::number(*c.bom.value().outQty, 'f', 2), QStringLiteral("2.50"));
        QCOMPARE(plainQuantity(c.bom.value().rawMaterials.at(0).quantity), QStringLiteral("3.0"));
        // No byproducts were set, so this is the sum of an empty list: it shows as "0.0". An
        // absent quantity, two lines down, shows as an empty text instead.
        QCOMPARE(plainQuantity(totalQuantity(c.bom.value().byproducts)), QStringLiteral("0.0"));
        QCOMPARE(plainQuantity(0.5), QStringLiteral("0.5"));
        QCOMPARE(plainQuantity(std::nullopt), QString());
    }
};

// The class with `Q_OBJECT` is declared in a source file, not a header, so the moc output has to
// be included after it, at the end of this file.
KEMORA_TEST_MAIN(TestManufacturingArea)
}  // namespace tst_manufacturing_area
#include "tst_manufacturing_area.moc"
