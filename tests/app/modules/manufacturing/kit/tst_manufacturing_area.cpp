// The manufacturing area's controllers against a real HTTP server: both lists' loads and rows, the
// voucher deletion, the bill-of-materials form (its checks in order, its lines, the body it sends and
// the refusals it keeps) and the bill details' figures.
#include "app/helpers/route_arguments_helper.h"
#include "app/modules/manufacturing/add_bom/controllers/add_bom_controller.h"
#include "app/modules/manufacturing/add_bom/views/add_bom_view.h"
#include "app/modules/manufacturing/add_production_voucher/views/add_production_voucher_view.h"
#include "app/modules/manufacturing/add_production_voucher/widgets/items_tables.h"
#include "app/modules/manufacturing/bom_details/controllers/bom_details_controller.h"
#include "app/modules/manufacturing/kit/controllers/add_production_voucher_controller.h"
#include "app/modules/manufacturing/kit/controllers/bom_controller.h"
#include "app/modules/manufacturing/kit/controllers/bom_variation_controller.h"
#include "app/modules/manufacturing/kit/controllers/production_vouchers_controller.h"
#include "app/modules/manufacturing/kit/widgets/bom_lines.h"
#include "app/modules/manufacturing/manufacturing_model/controllers/manufacturing_model_controller.h"
#include "app/modules/manufacturing/production_vouchers_details/controllers/production_vouchers_details_controller.h"
#include "app/modules/manufacturing/production_vouchers_details/views/production_vouchers_details_view.h"
#include "app/platform/installation_settings.h"
#include "app/platform/registry.h"
#include "app/widgets/data_grid/pagination.h"
#include "app/widgets/form_fields.h"
#include "tests/support/bench.h"
#include "tests/support/coro.h"
#include "tests/support/host_window.h"
#include "tests/support/test_main.h"
#include "tests/support/test_server.h"
#include "tests/support/toast_recorder.h"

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

namespace tst_manufacturing_area {

using namespace kemora;
using test::ScriptedAnswer;
using test::ToastRecorder;

namespace {

// The counts and the rows share the "data" object. figures is a copy, so adding "docs" leaves the
// caller's object as it was, and a count left out here is missing from the answer, not 0;
// listAnswers relies on that.
ScriptedAnswer pageOf(const QJsonArray& docs, QJsonObject figures = {}) {
    figures.insert("docs", docs);
    return ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", figures}});
}

// The id decides the sku ("SKU-p1" for p1) and the unit is Kg for each product; formLines and
// saveBodies read both back from the form. Only the combo flag can be varied.
QJsonObject product(const char* id, const char* name, bool combo = false) {
    return {{"_id", id},
            {"name", name},
            {"sku", QStringLiteral("SKU-%1").arg(QLatin1String(id))},
            {"isCombo", combo},
            {"isStockManaged", true},
            {"isEnabled", true},
            {"isVariable", false},
            {"isPriceFixed", false},
            {"stockManagementMethod", "Normal"},
            {"unit", QJsonObject{{"_id", "u1"}, {"name", "Kg"}}},
            {"mrp", 99}};
}

// A voucher with what every voucher carries (its locations, dates and bill) and `more`.
QJsonObject voucher(const char* id, const char* number, QJsonObject more = {}) {
    const QJsonObject location{{"_id", "l1"},
                               {"name", "Main"},
                               {"financialYear", QJsonObject{{"startDate", "01-04-2026"}, {"endDate", "31-03-2027"}}}};
    // Inserting after the caller's `more` makes these values win over equal keys in it. startDate
    // below is the exception: it is set only when `more` has none, so a test can choose its own
    // start.
    more.insert("_id", id);
    more.insert("voucherNo", number);
    more.insert("sourceLocation", location);
    more.insert("targetLocation", location);
    more.insert("endDate", "2026-12-14T13:00:00.000Z");
    if (!more.contains("startDate")) more.insert("startDate", "2026-12-14T09:30:00.000Z");
    more.insert("bom",
                QJsonObject{{"_id", "b1"}, {"name", "Tea"}, {"outUnit", QJsonObject{{"_id", "u1"}, {"name", "Pcs"}}}});
    return more;
}

ProductModel productModel(const char* id, const char* name, bool combo = false) {
    return ProductModel::fromJson(product(id, name, combo));
}

using production_voucher_model::EdLine;
using production_voucher_model::Variation;

// A null id makes a line without a product, which voucherGeneration uses for its skipped line. The
// id is passed as the name as well, which is why voucherSave expects "r1 - SKU-r1" in its message.
QJsonObject rawLine(const char* id, double quantity) {
    QJsonObject line{{"quantity", quantity}};
    if (id) line.insert("item", product(id, id));
    return line;
}

// A bill for `outQty` units of p-out of the given raw materials, with a by-product whose last
// variation line sells at 7.5.
BillOfMaterialModel bill(double outQty, QJsonArray raw, double expensesPerUnit = 0, bool byProduct = true) {
    // Two variation lines at different sale prices show which of them sets the by-product's rate:
    // voucherGeneration expects 7.5, the last, and not 4.
    QJsonObject crumbs = product("p-crumbs", "Crumbs");
    crumbs.insert("variationLines", QJsonArray{QJsonObject{{"_id", "c1"}, {"salePriceInc", 4}},
                                               QJsonObject{{"_id", "c2"}, {"salePriceInc", 7.5}}});
    QJsonObject b{{"_id", "b1"},
                  {"name", "Bread"},
                  {"outQty", outQty},
                  {"outProduct", product("p-out", "Bread Loaf")},
                  {"outUnit", QJsonObject{{"_id", "u1"}, {"name", "Pcs"}}},
                  {"expensesPerUnit", expensesPerUnit},
                  {"rawMaterials", raw}};
    // One by-product unit for outQty units of output. Generating 10 from a bill for 2 therefore
    // gives 1 × 10 ÷ 2 = 5 of it.
    if (byProduct) b.insert("byproducts", QJsonArray{QJsonObject{{"item", crumbs}, {"quantity", 1}}});
    return BillOfMaterialModel::fromJson(b);
}

LocationModel location(const char* id) {
    return LocationModel::fromJson({{"_id", id}, {"name", QStringLiteral("Store %1").arg(QLatin1String(id))}});
}

// A form with the bill and both locations chosen and `quantity` typed.
void prepare(AddProductionVoucherController& c, const BillOfMaterialModel& b, const QString& quantity) {
    // This stops one step before the lines: until generateButtonHandler runs, the voucher has
    // neither consumed nor generated lines, and a save is refused for that. The quantity goes in
    // as text, as the form's field holds it.
    c.selectBom(b);
    c.selectSourceLocation(location("l1"));
    c.selectTargetLocation(location("l2"));
    c.outQtyController.setText(quantity);
}

QJsonObject batchJson(const char* id, double stock, double purchase) {
    // The sale price is twice the purchase price and the tax is a figure of its own, so the rates
    // the batch tests expect (13 for a batch at 12.5) can only come from the price before tax; the
    // sale price would give 25.
    return {{"_id", id},
            {"subSku", QStringLiteral("S-%1").arg(QLatin1String(id))},
            {"batchId", id},
            {"inStock", stock},
            {"purchasePriceExc", purchase},
            {"purchasePriceTax", 1},
            {"salePriceInc", purchase * 2}};
}

// Line `index` taken whole from one batch bought at `rate`, as the batch dialog leaves it.
void takeFromOneBatch(AddProductionVoucherController& c, int index, double rate) {
    // Requires a generated line at `index`, since the list is indexed directly. The batch carries
    // the line's whole quantity, so the line and its batches add up to the same figure.
    c.voucher.update([&](ProductionVoucherModel& v) {
        EdLine& line = v.consumedLines[index];
        Variation row;
        row.variation = ProductVariationModel::fromJson(batchJson("bt9", 100, rate));
        row.quantity = line.quantity;
        line.variations = {row};
        // saveHandler refuses a voucher whose line still waits for its batches, so a test that
        // wants the save to reach the server has to clear this flag.
        line.batchesPending = false;
        line.rate = rate;
    });
}

// Looking cells up by column key keeps the expected texts valid when columns are moved. An index
// outside the row gives an empty text through QList::value instead of a failed assertion.
QStringList cellsOf(const GridRow& row, const QList<GridColumn>& columns, const QStringList& keys) {
    QStringList out;
    for (const QString& key : keys) out << row.cells.value(columnIndex(columns, key)).toString();
    return out;
}

}  // namespace

// The tests drive the controllers directly and look at three things: the controller's own values,
// the toasts it raised and the requests the server recorded. Qt Test runs init and cleanup around
// each function and around each data row, so no request count carries over from one row to the
// next.
class TestManufacturingArea : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestServer> server;

private Q_SLOTS:
    // The address is known only once the server stands, so the server is made first. The list
    // controllers load as soon as they are put in the registry, so both paths need an answer even
    // in tests that never look at a list; a later on() for the same path takes the place of the
    // empty page.
    void init() {
        server = std::make_unique<test::TestServer>();
        installation::setApiBaseUrl(server->baseUrl().toString());
        server->on("/manufacturing/bom/get/all", pageOf({}), "GET");
        server->on("/manufacturing/voucher/get/all", pageOf({}), "GET");
    }
    // The reverse of init: the registry is reset while the server is still there, then the address
    // goes back, then the server is destroyed. Qt Test calls this after a failed check too, so a
    // failing test does not leave its controllers to the next one.
    void cleanup() {
        Registry::instance().reset();
        installation::reset();
        server.reset();
    }

    // Opening the area loads both lists at once, whichever tab shows; a fresh opening is on the vouchers.
    void areaLoadsBothLists() {
        Registry& r = Registry::instance();
        {
            // What is bound while this scope lives belongs to owner 5. The inner braces end the
            // scope before anything is looked up, and releaseOwner(5) later takes the bindings
            // away together.
            Registry::BindingScope page(5);
            r.lazyPut<ManufacturingModelController>();
            r.lazyPut<ProductionVouchersController>();
            r.lazyPut<BomController>();
        }
        // Only the area's controller is asked for. lazyPut creates nothing by itself, so the two
        // requests below show that finding this one brings both list controllers to life.
        auto* area = r.find<ManufacturingModelController>();
        QCOMPARE(area->tabIndex.value(), int(ManufacturingModelController::vouchers));
        // The requests cross a real socket, so the count is not there at once: QTRY_COMPARE keeps
        // the event loop running until it is 1 or its time is up.
        QTRY_COMPARE(server->requestsTo("/manufacturing/voucher/get/all").size(), 1);
        QTRY_COMPARE(server->requestsTo("/manufacturing/bom/get/all").size(), 1);
        // Leaving the area releases all three.
        r.releaseOwner(5);
        QVERIFY(!r.isRegistered<BomController>() && !r.isRegistered<ProductionVouchersController>());
    }

    // The answer's figures, missing ones defaulted; rows numbered in the answer's order; missing
    // product and unit empty; a pager choice asks for the same list again.
    void listAnswers_data() {
        // Both columns feed listAnswers: `figures` is laid into the answer beside two fixed rows,
        // and `expected` is read in the order named beside it, with its places used by number
        // further down.
        QTest::addColumn<QJsonObject>("figures");
        QTest::addColumn<QList<qint64>>("expected");  // pageNo, limit, from, to, totalDocs, totalPages
        QTest::newRow("every figure") << QJsonObject{{"pageNo", 2}, {"limit", 10},     {"from", 21},
                                                     {"to", 23},    {"totalDocs", 23}, {"totalPages", 3}}
                                      << QList<qint64>{2, 10, 21, 23, 23, 3};
        // An answer without counts still has two rows. The limit alone falls back to a figure
        // other than 0, so a pager has a page size to work with.
        QTest::newRow("no figures: 25 rows, the rest 0") << QJsonObject{} << QList<qint64>{0, 25, 0, 0, 0, 0};
        // Counts past 32 bits are kept whole; a negative one refuses the counts; text counts as absent.
        const qint64 past32 = (qint64(1) << 31) + 5;
        // JSON numbers travel here as doubles, and up to 2^53 = 9,007,199,254,740,992 a double
        // holds every whole number exactly, so this is the largest count that can be compared
        // without doubt about rounding.
        const qint64 top53 = qint64(1) << 53;
        // Page, limit and range stay the same for these rows, so a difference in the outcome comes
        // from the two totals alone.
        const auto totals = [](const QJsonValue& docs, const QJsonValue& pages) {
            return QJsonObject{{"pageNo", 0}, {"limit", 10},       {"from", 1},
                               {"to", 2},     {"totalDocs", docs}, {"totalPages", pages}};
        };
        QTest::newRow("totals 0") << totals(0, 0) << QList<qint64>{0, 10, 1, 2, 0, 0};
        QTest::newRow("totals 25") << totals(25, 3) << QList<qint64>{0, 10, 1, 2, 25, 3};
        QTest::newRow("totals 2^31 + 5") << totals(double(past32), double(past32))
                                         << QList<qint64>{0, 10, 1, 2, past32, past32};
        QTest::newRow("totals 2^53") << totals(double(top53), double(top53))
                                     << QList<qint64>{0, 10, 1, 2, top53, top53};
        // A negative total takes the range with it: from and to become 0 although the answer gave
        // 1 and 2. The limit of 10 is kept.
        QTest::newRow("totals -1: refused") << totals(-1, -1) << QList<qint64>{0, 10, 0, 0, 0, 0};
        // Unlike the negative total above, text in place of a number leaves the range at 1 to 2;
        // only the two totals fall back to 0.
        QTest::newRow("totals abc: absent") << totals("abc", "abc") << QList<qint64>{0, 10, 1, 2, 0, 0};
    }
    void listAnswers() {
        QFETCH(QJsonObject, figures);
        QFETCH(QList<qint64>, expected);
        QJsonObject withUnit{{"_id", "b1"},
                             {"name", "Tea Packing"},
                             {"uId", "BOM-001"},
                             {"outQty", 40},
                             {"outProduct", product("p1", "Masala Tea")},
                             {"outUnit", QJsonObject{{"_id", "u1"}, {"name", "Pcs"}}}};
        // No output product; its unit comes as null (the server's record always has the key).
        QJsonObject bare{
            {"_id", "b2"}, {"name", "Gift Box"}, {"uId", "BOM-002"}, {"outQty", 1.5}, {"outUnit", QJsonValue()}};
        // This replaces the empty page from init and has to come before the put below, which
        // starts the load.
        server->on("/manufacturing/bom/get/all", pageOf({withUnit, bare}, figures), "GET");
        auto* c = Registry::instance().put<BomController>();
        QTRY_COMPARE(c->boms.size(), 2);
        // The rows can be there before the load is marked as finished, so both are waited for
        // before the counts are read.
        QTRY_VERIFY(!c->isLoading.value());
        QCOMPARE((QList<qint64>{c->pageNo(), c->limit(), c->from(), c->to(), c->totalDocs(), c->totalPages()}),
                 expected);
        // The pager under the list takes the counts as they came.
        const PaginationFigures shown = pagingFigures(*c);
        // expected[1], the limit, is skipped: the five pager figures compared here are the page,
        // the range and the totals.
        QCOMPARE((QList<qint64>{shown.pageNo, shown.from, shown.to, shown.totalDocs, shown.totalPages}),
                 (QList<qint64>{expected[0], expected[2], expected[3], expected[4], expected[5]}));
        // This holds in the row with totals of -1 too: the controller has already turned them into
        // zeros, so the pager is handed figures it accepts.
        QVERIFY(!shown.refused());
        // The serial number is the row's index plus one. The quantity is written as short as it
        // can be, 40 without a decimal and 1.5 with one, and a missing product or unit leaves its
        // cell empty.
        const QStringList keys{"sn", "name", "uId", "product", "quantity", "unit"};
        QCOMPARE(cellsOf(bomRow(c->grid.tableColumns, c->boms.value().at(0), 0), c->grid.tableColumns, keys),
                 (QStringList{"1", "Tea Packing", "BOM-001", "Masala Tea", "40", "Pcs"}));
        QCOMPARE(cellsOf(bomRow(c->grid.tableColumns, c->boms.value().at(1), 1), c->grid.tableColumns, keys),
                 (QStringList{"2", "Gift Box", "BOM-002", "", "1.5", ""}));
        // Page 3 and limit 100 are passed, yet the request carries no query at all: the server is
        // asked for the same list again. The count of 2 is the load made by put and this one.
        test::await(c->getData(3, 100));
        QCOMPARE(server->requestsTo("/manufacturing/bom/get/all").size(), 2);
        QCOMPARE(server->requestsTo("/manufacturing/bom/get/all").last().rawQuery, QByteArray());
        // An empty page: no rows, the answer's own figures.
        server->on("/manufacturing/bom/get/all", pageOf({}, {{"totalDocs", 0}, {"limit", 50}}), "GET");
        // The limit of 50 comes from this answer and replaces the figure of the load before, even
        // though no rows came with it.
        test::await(c->getData());
        QCOMPARE(c->boms.size(), 0);
        QCOMPARE(c->limit(), 50);
    }

    // The voucher grid shows its figures as plain decimal text.
    void voucherRows() {
        // Only the first voucher is given cost, quantity and expenses. The second shows that
        // absent figures become empty cells and not 0.0, while a whole number such as 40 is
        // written 40.0 in this grid.
        const QJsonObject v =
            voucher("v1", "PV-0001", {{"totalCost", 3440.5}, {"totalQuantityProduced", 40}, {"addExpenses", 120}});
        server->on("/manufacturing/voucher/get/all", pageOf({v, voucher("v2", "PV-0002")}), "GET");
        auto* c = Registry::instance().put<ProductionVouchersController>();
        QTRY_COMPARE(c->vouchers.size(), 2);
        const QStringList keys{"sn", "voucherNo", "totalCost", "qtyProduced", "narration", "addExpenses"};
        QCOMPARE(cellsOf(productionVoucherRow(c->grid.tableColumns, c->vouchers.value().at(0), 0), c->grid.tableColumns,
                         keys),
                 (QStringList{"1", "PV-0001", "3440.5", "40.0", "", "120.0"}));
        QCOMPARE(cellsOf(productionVoucherRow(c->grid.tableColumns, c->vouchers.value().at(1), 1), c->grid.tableColumns,
                         keys),
                 (QStringList{"2", "PV-0002", "", "", "", ""}));
    }

    // "#<no> Are You Sure Want To Delete?"; "No" sends nothing; a refusal keeps the question with the
    // server's reason; a deletion closes it, says so and loads the list again.
    void voucherDeletion() {
        server->on("/manufacturing/voucher/get/all", pageOf({voucher("v1", "PV-7")}), "GET");
        // The handler holds this by reference and looks at it for each request, so setting it to
        // false later turns the refusal into an acceptance without registering the path again.
        bool refuse = true;
        server->on(
            "/manufacturing/voucher/delete/v1",
            [&refuse](const test::RecordedRequest&) {
                return refuse ? ScriptedAnswer::json(QJsonObject{{"success", false}, {"response", "Voucher is in use"}})
                              : ScriptedAnswer::json(QJsonObject{{"success", true}, {"response", "Deleted"}});
            },
            "DELETE");
        QString asked;
        std::function<void()> yes;
        int closed = 0;
        auto* c = Registry::instance().put<ProductionVouchersController>();
        // The question is caught here in place of a dialog, so the test can read its text. The
        // deletion is then started by calling deleteVoucher directly.
        c->confirm = [&](QString message, std::function<void()> onYes) {
            asked = message;
            yes = std::move(onYes);
        };
        // Counts how often the controller asks for the question to be closed: still 0 after the
        // refusal, 1 after the deletion.
        c->closeConfirm = [&closed] { ++closed; };
        ToastRecorder toasts;
        // The handler is given the id v1 but asks about PV-7, a number it can only take from the
        // loaded rows, so the list has to be in before the question is asked.
        QTRY_COMPARE(c->vouchers.size(), 1);
        c->deleteVoucherHandler(QStringLiteral("v1"));
        QCOMPARE(asked, QStringLiteral("#PV-7 Are You Sure Want To Delete?"));
        // "No" is the dialog's own: nothing was sent.
        QCOMPARE(server->requestsTo("/manufacturing/voucher/delete/v1").size(), 0);
        QVERIFY(!test::await(c->deleteVoucher(QStringLiteral("v1"))));
        QCOMPARE(closed, 0);
        QVERIFY(toasts.messages().contains(QStringLiteral("Voucher is in use")));
        // The count is taken after the refusal and before the accepted deletion, so the one
        // request more at the end is the reload. It is compared at once, without waiting: the
        // reload has reached the server by the time deleteVoucher has finished.
        const int loads = int(server->requestsTo("/manufacturing/voucher/get/all").size());
        refuse = false;
        QVERIFY(test::await(c->deleteVoucher(QStringLiteral("v1"))));
        QCOMPARE(closed, 1);
        QVERIFY(toasts.messages().contains(QStringLiteral("Deleted Succesfully")));
        QCOMPARE(server->requestsTo("/manufacturing/voucher/get/all").size(), loads + 1);
    }

    // The form's checks, each the first that fails, in the order they are made.
    void formChecks_data() {
        // The first five columns fill the form and the last is the one toast expected. Each row
        // breaks one rule or more; where it breaks two, the message tells which check runs first.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QString>("expenses");
        QTest::addColumn<bool>("rawMaterial");
        QTest::addColumn<bool>("output");
        QTest::addColumn<QString>("message");
        // Toasts are compared letter for letter, so this text has to stay identical to the
        // controller's.
        const QString required = QStringLiteral("Please Fill All Required Fileds Marked With *");
        QTest::newRow("no name") << ""
                                 << "1"
                                 << "0" << true << true << required;
        QTest::newRow("no quantity") << "Tea"
                                     << ""
                                     << "0" << true << true << required;
        // A lone point is not empty, so it passes the check for required fields and is stopped by
        // the one for numbers, with another message.
        QTest::newRow("a lone point") << "Tea"
                                      << "."
                                      << "0" << true << true << "Quantity must be a number";
        QTest::newRow("quantity 0") << "Tea"
                                    << "0"
                                    << "0" << true << true << "Quantity must be more than 0";
        QTest::newRow("expenses that are letters") << "Tea"
                                                   << "2"
                                                   << "ab" << true << true << "Expenses/Unit must be a number";
        // Raw material and output are both missing and only the raw material is reported, which
        // puts that check before the one for the output product.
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
        // The server would accept the bill. If a check let it through, saveHandler would return
        // true and the request would be counted, so the test cannot pass merely because an answer
        // was missing.
        server->on("/manufacturing/bom/create", ScriptedAnswer::json(QJsonObject{{"success", true}}), "POST");
        ToastRecorder toasts;
        AddBomController c;
        c.nameController.setText(name);
        c.outQtyController.setText(quantity);
        c.expensesPerUnitController.setText(expenses);
        // A line takes two steps: choosing a product fills the entry row, confirming moves it to
        // the list. The entry's quantity starts at 1, so it needs no typing here.
        if (rawMaterial) {
            c.selectProductHandler(AddBomController::rawMaterials, productModel("p1", "Loose Tea"));
            QVERIFY(c.confirmAddProductHandler(AddBomController::rawMaterials));
        }
        if (output) c.selectOutProduct(productModel("p9", "Masala Tea"));
        QVERIFY(!test::await(c.saveHandler()));
        // Exactly one message: the first failing check ends the save, and the checks after it add
        // no toast of their own.
        QCOMPARE(toasts.messages(), QStringList{message});
        QCOMPARE(server->requestsTo("/manufacturing/bom/create").size(), 0);
    }

    // Lines: a combo is refused for a line but taken as the output; an emptied quantity adds 1; the
    // same product twice is two lines; a quantity that is no number adds nothing; removal renumbers.
    void formLines() {
        ToastRecorder toasts;
        AddBomController c;
        const QString raw = AddBomController::rawMaterials;
        // The refused combo never reaches the entry row, so there is no product to confirm and
        // confirmAddProductHandler returns false two checks further on.
        c.selectProductHandler(raw, productModel("c1", "Combo Pack", true));
        QCOMPARE(toasts.messages(), QStringList{QStringLiteral("Combo Item Are Not Allowed For This")});
        QVERIFY(!c.staticRawMaterial.product);
        QVERIFY(!c.confirmAddProductHandler(raw));
        // The same combo is accepted here, since the rule is for lines and not for what the bill
        // makes.
        c.selectOutProduct(productModel("c1", "Combo Pack", true));
        QCOMPARE(c.bom.value().outProduct->id.value_or(QString()), QStringLiteral("c1"));
        c.selectProductHandler(raw, productModel("p1", "Loose Tea"));
        // Choosing a product fills three fields of the entry row from the record: its sku, a
        // quantity of 1 and the name of its unit.
        QCOMPARE(c.staticRawMaterial.skuController.text(), QStringLiteral("SKU-p1"));
        QCOMPARE(c.staticRawMaterial.quantityController.text(), QStringLiteral("1"));
        QCOMPARE(c.staticRawMaterial.unitController.text(), QStringLiteral("Kg"));
        c.staticRawMaterial.quantityController.setText(QString());
        QVERIFY(c.confirmAddProductHandler(raw));
        // A confirmed line empties the entry row, so the next product has to be chosen anew.
        // Without that a second confirm would add the same line again.
        QVERIFY(!c.staticRawMaterial.product && c.staticRawMaterial.skuController.text().isEmpty());
        c.selectProductHandler(raw, productModel("p1", "Loose Tea"));
        // A lone point is refused and the product stays chosen: the next confirm succeeds after
        // nothing but the quantity has been corrected to 2.5.
        c.staticRawMaterial.quantityController.setText(QStringLiteral("."));
        QVERIFY(!c.confirmAddProductHandler(raw));
        c.staticRawMaterial.quantityController.setText(QStringLiteral("2.5"));
        QVERIFY(c.confirmAddProductHandler(raw));
        c.selectProductHandler(raw, productModel("p2", "Pouch"));
        QVERIFY(c.confirmAddProductHandler(raw));
        // The list now holds p1 × 1, p1 × 2.5 and p2 × 1. Equal products are not merged, and the
        // emptied quantity of the first went in as 1.
        QCOMPARE(c.bom.value().rawMaterials.size(), 3);
        QCOMPARE(c.bom.value().rawMaterials.at(0).quantity.value_or(0), 1.0);
        QCOMPARE(c.bom.value().rawMaterials.at(1).item->id.value_or(QString()), QStringLiteral("p1"));
        // Removing a line leaves a product chosen in the entry line as it was.
        c.selectProductHandler(raw, productModel("p3", "Label"));
        // Index 1 is the second p1. With it gone p2 moves from place 2 to place 1, while p3 in the
        // entry row is not part of the list and is left alone.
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
        // `typed` is the text offered and `kept` what the filter leaves of it; the filter's first
        // argument is an empty text in each row.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("pasted 1.2.3") << "1.2.3"
                                      << "1.2";
        QTest::newRow("letters") << "ab"
                                 << "";
        // The text is cut at the first character that does not fit: 12x4 gives 12, not 124 with
        // the letter taken out of the middle.
        QTest::newRow("digits then letters") << "12x4"
                                             << "12";
        // The point alone is kept, so .5 can be typed from its first character. A point with
        // nothing after it is refused later, when the line is added or the bill is saved.
        QTest::newRow("a lone point") << "."
                                      << ".";
    }
    void quantityFilter() {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QCOMPARE(manufacturing_kit::leadingDecimal(QString(), typed), kept);
    }

    // A new bill: untouched quantity and expenses go as 1 and 0, the output product reduced to what
    // the server keeps, lines whole; "Success". An edit goes by PATCH to its id with "Update Success",
    // and reads back into the form as it was stored.
    void saveBodies() {
        // Creating and updating have their own path and method, so each body is looked up under
        // the path it should have gone to.
        server->on("/manufacturing/bom/create", ScriptedAnswer::json(QJsonObject{{"success", true}}), "POST");
        server->on("/manufacturing/bom/update/b7", ScriptedAnswer::json(QJsonObject{{"success", true}}), "PATCH");
        ToastRecorder toasts;
        AddBomController c;
        c.nameController.setText(QStringLiteral("Tea Packing"));
        // Choosing the output also settles its unit: the Kg checked in the body below was never
        // set by the test itself.
        c.selectOutProduct(productModel("p9", "Masala Tea"));
        QCOMPARE(c.outProductController.text(), QStringLiteral("Masala Tea"));
        c.selectProductHandler(AddBomController::rawMaterials, productModel("p1", "Loose Tea"));
        c.staticRawMaterial.quantityController.setText(QStringLiteral("10"));
        QVERIFY(c.confirmAddProductHandler(AddBomController::rawMaterials));
        QVERIFY(test::await(c.saveHandler()));
        QCOMPARE(toasts.messages(), QStringList{QStringLiteral("Success")});
        // The body is read as the server received it, so the checks cover the way through JSON and
        // not only the controller's own record.
        const QJsonObject sent = server->requestsTo("/manufacturing/bom/create").at(0).json().toObject();
        QCOMPARE(sent.value("name").toString(), QStringLiteral("Tea Packing"));
        QCOMPARE(sent.value("outQty").toDouble(), 1.0);
        QCOMPARE(sent.value("expensesPerUnit").toDouble(), 0.0);
        QCOMPARE(sent.value("outUnit").toObject().value("name").toString(), QStringLiteral("Kg"));
        // Of the output product the id and the two flags are checked as sent, and the name has to
        // be gone or null. A line's item, further down, keeps its name: the two are not written
        // alike.
        const QJsonObject out = sent.value("outProduct").toObject();
        QCOMPARE(out.value("_id").toString(), QStringLiteral("p9"));
        QVERIFY(out.value("isStockManaged").toBool() && out.value("isEnabled").toBool());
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
        // The three arguments are, in this order, the edit flag, the record and the callback for
        // closing. The callback is wrapped as a RouteCallback so that it can travel inside a
        // QVariant.
        edit.setArguments(QVariantList{true, QVariant::fromValue(stored),
                                       QVariant::fromValue(RouteCallback([&reloaded] { reloaded = true; }))});
        QCOMPARE(edit.nameController.text(), QStringLiteral("Tea Packing"));
        QCOMPARE(edit.outQtyController.text(), QStringLiteral("2.0"));
        QCOMPARE(edit.expensesPerUnitController.text(), QStringLiteral("3.5"));
        QCOMPARE(edit.bom.value().rawMaterials.size(), 1);
        // Filling the form from a record is not an edit. Only the narration typed after it makes
        // the form count as changed.
        QVERIFY(!edit.hasUnsavedEntries());
        edit.narrationController.setText(QStringLiteral("second batch"));
        QVERIFY(edit.hasUnsavedEntries());
        toasts.clear();
        QVERIFY(test::await(edit.saveHandler()));
        QCOMPARE(toasts.messages(), QStringList{QStringLiteral("Update Success")});
        const QJsonObject patched = server->requestsTo("/manufacturing/bom/update/b7").at(0).json().toObject();
        QCOMPARE(patched.value("narration").toString(), QStringLiteral("second batch"));
        QCOMPARE(patched.value("outQty").toDouble(), 2.0);
        // onClose runs the callback handed over as the third argument. It writes to `reloaded`, so
        // that variable has to outlive the controller's use of it.
        edit.onClose();
        QVERIFY(reloaded);
    }

    // A refusal keeps the form with its reason; a second save while one runs sends nothing.
    void refusalAndOneSaveAtATime() {
        // The answer is held until releaseHeld, which keeps the first save running for as long as
        // the test needs to look at the form in between.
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
        // The save is already under way when the call returns: the request reaches the server
        // although the task has not been awaited. The task is kept, since its result is wanted
        // after the release.
        auto first = c.saveHandler();
        QTRY_COMPARE(server->requestsTo("/manufacturing/bom/create").size(), 1);
        QVERIFY(c.isLoading.value());
        // This returns while the first answer is still held, so the second save gives up at once
        // and does not queue behind the first.
        QVERIFY(!test::await(c.saveHandler()));
        server->releaseHeld();
        // A QCoro task can be moved but not copied, hence the std::move into await. The false
        // result is the server's refusal.
        QVERIFY(!test::await(std::move(first)));
        QCOMPARE(server->requestsTo("/manufacturing/bom/create").size(), 1);
        QVERIFY(toasts.messages().contains(QStringLiteral("Name already used")));
        QVERIFY(!c.isLoading.value());
        // After a refusal the name and the line are still in the form and loading is off again, so
        // the user can correct the entry and save once more.
        QCOMPARE(c.nameController.text(), QStringLiteral("Tea"));
        QCOMPARE(c.bom.value().rawMaterials.size(), 1);
    }

    // The details show the record as handed over.
    void detailsFigures() {
        BillOfMaterialModel b;
        b.outQty = 2.5;
        bill_of_material_model::BomProductLine line;
        line.quantity = 3.0;
        b.rawMaterials = {line};
        BomDetailsController c;
        // The list's single entry is the record itself, with no edit flag and no callback, unlike
        // the arguments the form takes.
        c.setArguments(QVariantList{QVariant::fromValue(b)});
        QCOMPARE(QString::number(*c.bom.value().outQty, 'f', 2), QStringLiteral("2.50"));
        QCOMPARE(plainQuantity(c.bom.value().rawMaterials.at(0).quantity), QStringLiteral("3.0"));
        // The record has no by-products, so this is the total of an empty list: 0, written 0.0.
        // Only a quantity that is absent, two lines below, gives empty text.
        QCOMPARE(plainQuantity(totalQuantity(c.bom.value().byproducts)), QStringLiteral("0.0"));
        QCOMPARE(plainQuantity(0.5), QStringLiteral("0.5"));
        QCOMPARE(plainQuantity(std::nullopt), QString());
    }

    // "Generate", each case on a fresh form: the lines, their inputs and the toasts.
    void voucherGeneration_data() {
        QTest::addColumn<double>("outQty");    // the bill's; -1: no bill chosen
        QTest::addColumn<QStringList>("raw");  // product ids of the raw materials, "" for a line without one
        QTest::addColumn<bool>("locations");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QStringList>("toasts");
        QTest::addColumn<int>("consumed");  // lines made; -1: nothing generated
        const QString oneUnit = QStringLiteral("Atleast One Unit Should be Generated");
        const QString required = QStringLiteral("Please fill all the required fields (*)");
        // The bill makes 2 units from 3 of r1, so 10 units need 3 × 10 ÷ 2 = 15.
        QTest::newRow("10 of a bill for 2") << 2.0 << QStringList{"r1"} << true << "10" << QStringList{} << 1;
        QTest::newRow("quantity 0") << 2.0 << QStringList{"r1"} << true << "0" << QStringList{oneUnit} << -1;
        QTest::newRow("quantity emptied") << 2.0 << QStringList{"r1"} << true << "" << QStringList{oneUnit} << -1;
        QTest::newRow("quantity letters") << 2.0 << QStringList{"r1"} << true << "ab" << QStringList{oneUnit} << -1;
        // A bill without raw materials makes "Generate" return false and leave the voucher without
        // lines, here without a toast.
        QTest::newRow("no raw material") << 2.0 << QStringList{} << true << "10" << QStringList{} << -1;
        // The number in the message is the line's place counted from 1. The other two lines are
        // still made, so generating succeeds in spite of the toast.
        QTest::newRow("2nd of 3 without product")
            << 2.0 << QStringList{"r1", "", "r3"} << true << "10" << QStringList{"Skiped, Item Not Found (2)"} << 2;
        QTest::newRow("no bill") << -1.0 << QStringList{"r1"} << true << "10" << QStringList{required} << -1;
        QTest::newRow("no locations") << 2.0 << QStringList{"r1"} << false << "10" << QStringList{required} << -1;
        // The needed amounts are scaled by typed quantity ÷ bill quantity, so a bill for 0 has to
        // be refused before that division.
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
        // qPrintable points into a temporary that lives until the end of the whole statement, long
        // enough for rawLine to copy the text. Stored in a variable of its own the pointer would
        // dangle.
        for (const QString& id : raw) lines.append(rawLine(id.isEmpty() ? nullptr : qPrintable(id), 3));
        ToastRecorder recorder;
        AddProductionVoucherController c;
        if (outQty >= 0) c.selectBom(bill(outQty, lines));
        if (locations) {
            c.selectSourceLocation(location("l1"));
            c.selectTargetLocation(location("l2"));
        }
        c.outQtyController.setText(quantity);
        // The handler's result has to agree with the row: true when lines are expected, even if
        // one was skipped, and false when nothing is generated.
        QCOMPARE(c.generateButtonHandler(), consumed >= 0);
        QCOMPARE(recorder.messages(), toasts);
        const ProductionVoucherModel& v = c.voucher.value();
        if (consumed < 0) {
            QVERIFY(v.consumedLines.isEmpty() && v.generatedLines.isEmpty());
            return;
        }
        QCOMPARE(v.consumedLines.size(), consumed);
        // The input controllers run parallel to the lines, one for each, and are reached by the
        // same index; a skipped raw material must therefore get neither a line nor an input.
        QCOMPARE(int(c.consumedLineInputs.usedQtyControllers.size()), consumed);
        for (int i = 0; i < consumed; ++i) {
            const EdLine& line = v.consumedLines.at(i);
            // value_or(-1) makes an absent figure fail the comparison: -1 is no expected value,
            // while a fallback of 0 would hide a missing rate on the next line.
            QCOMPARE(line.quantity.value_or(-1), 15.0);
            QCOMPARE(line.rate.value_or(-1), 0.0);
            QVERIFY(line.batchesPending && line.variations.isEmpty() && !line.wastage);
            QCOMPARE(c.consumedLineInputs.usedQtyControllers.at(i)->text(), QStringLiteral("15.00"));
            QCOMPARE(c.consumedLineInputs.wastageQtyControllers.at(i)->text(), QStringLiteral("0"));
        }
        // After a skipped second line the last line still has to be r3: the remaining raw
        // materials close up and keep their order.
        QCOMPARE(v.consumedLines.last().item->id.value_or(QString()), raw.last());
        // The output at the quantity, then the by-product scaled, at its last variation's sale price.
        QCOMPARE(v.generatedLines.size(), 2);
        QCOMPARE(v.generatedLines.at(0).item->id.value_or(QString()), QStringLiteral("p-out"));
        QCOMPARE(v.generatedLines.at(0).quantity.value_or(-1), 10.0);
        QCOMPARE(v.generatedLines.at(1).quantity.value_or(-1), 5.0);
        QCOMPARE(v.generatedLines.at(1).rate.value_or(-1), 7.5);
        QCOMPARE(c.producedLineInputs.qtyControllers.at(0)->text(), QStringLiteral("10.00"));
        QCOMPARE(c.producedLineInputs.qtyControllers.at(1)->text(), QStringLiteral("5.00"));
        // The cost is 0 despite 15 units of each material, because a consumed line has no rate
        // until its batches are chosen.
        QCOMPARE(c.totalRawMaterialsCost(), 0.0);
    }

    // Costs: the output's rate from the chosen bill's expenses on every "Generate", blank expenses
    // adding 0, used + wastage costed at the rate, the main quantity's edit, and the edit fill.
    void voucherCosts() {
        AddProductionVoucherController c;
        // The bill is for 1 unit with 5 of expenses a unit, and 4 units are made.
        prepare(c, bill(1, {rawLine("r1", 2)}, 5), QStringLiteral("4"));
        c.addExpensesController.setText(QStringLiteral("100"));
        QVERIFY(c.generateButtonHandler());
        // Nothing consumed has a rate yet, so the output carries expenses alone: (100 + 5 × 4) ÷ 4
        // = 30.
        QCOMPARE(c.voucher.value().generatedLines.at(0).rate.value_or(-1), 30.0);
        // A second "Generate" starts from the bill's own 5 again. Built on the rate of the first
        // run, the figure would grow with each press.
        QVERIFY(c.generateButtonHandler());
        QCOMPARE(c.voucher.value().generatedLines.at(0).rate.value_or(-1), 30.0);
        QCOMPARE(c.totalCost(), 120.0);
        QCOMPARE(c.costPerUnit(), 30.0);
        c.addExpensesController.setText(QString());
        QCOMPARE(c.addExpenses(), 0.0);
        // With the added 100 gone what is left is 5 × 4 = 20: a blank field counts as 0 and does
        // not stop the sum.
        QCOMPARE(c.totalCost(), 20.0);

        // Used 8 and wastage 2: a line of 10, costed 10 × its rate.
        c.voucher.update([](ProductionVoucherModel& v) { v.consumedLines[0].rate = 12.0; });
        c.consumedLineInputs.usedQtyControllers.at(0)->setText(QStringLiteral("8"));
        c.consumedLineInputs.wastageQtyControllers.at(0)->setText(QStringLiteral("2"));
        // The handler reads both fields of the line anew, so it is called after the texts are set.
        // The line's quantity becomes used plus wastage, 8 + 2 = 10, and at a rate of 12 it costs
        // 120.
        c.handleConsumedProductQtyChange(0);
        QCOMPARE(c.voucher.value().consumedLines.at(0).quantity.value_or(-1), 10.0);
        QCOMPARE(c.voucher.value().consumedLines.at(0).wastage.value_or(-1), 2.0);
        QCOMPARE(c.totalRawMaterialsCost(), 120.0);
        // Text that is no number leaves the line as it was.
        c.consumedLineInputs.wastageQtyControllers.at(0)->setText(QStringLiteral("."));
        c.handleConsumedProductQtyChange(0);
        QCOMPARE(c.voucher.value().consumedLines.at(0).quantity.value_or(-1), 10.0);
        // Index 1 is the by-product. Its price field follows the same rule as the quantities: text
        // that is no number leaves the 7.5 in place.
        c.handleOutProductPriceChange(1, QStringLiteral("x"));
        QCOMPARE(c.voucher.value().generatedLines.at(1).rate.value_or(-1), 7.5);

        // The main line's quantity is the form's quantity; the consumed lines stay.
        c.handleOutProductQtyChange(0, QStringLiteral("6"));
        QCOMPARE(c.outQtyController.text(), QStringLiteral("6"));
        QCOMPARE(c.outQuantity(), 6.0);
        // In spite of its name this gives the expenses for the whole quantity, 5 × 6 = 30; the
        // bill's figure for one unit is still 5.
        QCOMPARE(c.expensesPerUnit(), 30.0);
        QCOMPARE(c.voucher.value().consumedLines.at(0).quantity.value_or(-1), 10.0);
        c.handleOutProductQtyChange(1, QStringLiteral("3"));
        QCOMPARE(c.voucher.value().generatedLines.at(1).quantity.value_or(-1), 3.0);
        QCOMPARE(c.outQtyController.text(), QStringLiteral("6"));

        // Opened to edit: used is quantity less wastage, as plain decimals.
        ProductionVoucherModel stored = c.voucher.value();
        stored.id = QStringLiteral("v9");
        // The produced total is set to 4 while the main line still has 6. The field then reads
        // 4.0, which shows that an edited voucher's quantity comes from this figure and not from
        // the line.
        stored.totalQuantityProduced = 4.0;
        stored.addExpenses = 100.0;
        stored.status = QStringLiteral("Pending");
        stored.startDate = QDateTime(QDate(2026, 12, 1), QTime(0, 0));
        stored.endDate = QDateTime(QDate(2026, 12, 2), QTime(0, 0));
        AddProductionVoucherController edit;
        edit.setArguments(QVariantList{true, QVariant::fromValue(stored), QVariant::fromValue(RouteCallback([] {}))});
        // The record holds 10 with a wastage of 2, so the used field is filled with 10 − 2 = 8.
        // Saved quantities include the wastage, and reading 10 into this field would count it
        // twice.
        QCOMPARE(edit.consumedLineInputs.usedQtyControllers.at(0)->text(), QStringLiteral("8.0"));
        QCOMPARE(edit.consumedLineInputs.wastageQtyControllers.at(0)->text(), QStringLiteral("2.0"));
        QCOMPARE(edit.producedLineInputs.qtyControllers.at(1)->text(), QStringLiteral("3.0"));
        QCOMPARE(edit.outQtyController.text(), QStringLiteral("4.0"));
        QCOMPARE(edit.startDateController.text(), QStringLiteral("01-12-2026"));
        QCOMPARE(edit.selectedStatus.value(), QStringLiteral("Pending"));
        QCOMPARE(edit.sourceLocationController.text(), QStringLiteral("Store l1"));
        QVERIFY(!edit.hasUnsavedEntries());
    }

    // The tables' figures: the consumed summary, the produced totals and the details' display.
    void voucherTableFigures() {
        AddProductionVoucherController c;
        // A voucher without lines still has its summary rows, with 0.00 in them, so they can be
        // read by index at any time.
        QCOMPARE(c.consumedSummary().at(0).quantity, QStringLiteral("0.00"));
        ProductionVoucherModel v;
        // Two lines, 2 at 10 and 3 at 20: the quantities add up to 5, the rates to 30 and the
        // amounts to 20 + 60 = 80.
        for (const auto& [q, r] : {std::pair{2.0, 10.0}, std::pair{3.0, 20.0}}) {
            EdLine line;
            line.quantity = q;
            line.rate = r;
            v.consumedLines.append(line);
        }
        EdLine out;
        out.rate = 12.5;
        out.quantity = 2;
        // The second line is entirely empty. The produced totals below are those of the first
        // alone, 2 at 12.50 = 25.00, so absent figures add nothing.
        v.generatedLines = {out, EdLine{}};
        v.expensesPerUnit = 1.5;
        c.voucher.update([&](ProductionVoucherModel& record) { record = v; });
        c.outQtyController.setText(QStringLiteral("2"));
        c.addExpensesController.setText(QStringLiteral("4"));
        const QList<SummaryRow> s = c.consumedSummary();
        QCOMPARE((QStringList{s[0].label, s[0].quantity, s[0].rate, s[0].amount}),
                 (QStringList{"Sub Total", "5.00", "30.00", "80.00"}));
        // The rate column shows the figure for one unit and the amount column that figure for the
        // quantity made, 1.5 × 2 = 3.00.
        QCOMPARE((QStringList{s[1].label, s[1].quantity, s[1].rate, s[1].amount}),
                 (QStringList{"Expenses / Unit", "", "1.5", "3.00"}));
        QCOMPARE((QStringList{s[2].label, s[2].rate, s[2].amount}), (QStringList{"Add.Expenses", "4.0", "4.00"}));
        // The last row adds up the column above it: 30 + 1.5 + 4 = 35.50 as rate and 80 + 3 + 4 =
        // 87.00 as amount.
        QCOMPARE((QStringList{s[3].label, s[3].rate, s[3].amount}), (QStringList{"Final", "35.50", "87.00"}));
        const SummaryRow produced = c.producedTotals();
        QCOMPARE((QStringList{produced.quantity, produced.rate, produced.amount}),
                 (QStringList{"2.00", "12.50", "25.00"}));
        // Nothing produced: the final rate is a dash, never a division by 0.
        c.outQtyController.setText(QStringLiteral("0"));
        QCOMPARE(c.consumedSummary().at(3).rate, QStringLiteral("–"));
        // A line without product: " - " and "-"; its amount 0.
        QCOMPARE(voucherLineItem(EdLine{}), QStringLiteral(" - "));
        QCOMPARE(voucherLineUnit(EdLine{}), QStringLiteral("-"));
        QCOMPARE(voucherLineAmount(EdLine{}), 0.0);
        // The details' display table: plain totals, the raw materials' cost as the total rate.
        test::HostWindow window;
        QVERIFY(window.open());
        // The view is built without a controller passed to it, so the controller has to be in the
        // registry, with its record, before the view is made.
        auto* details = Registry::instance().put<ProductionVouchersDetailsController>();
        details->setArguments(QVariantList{QVariant::fromValue(v)});
        QCOMPARE(details->totalRawMaterialsCost(), 80.0);
        // The page belongs both to this pointer and to the window as its parent. It is declared
        // after the window and so is destroyed first, which takes it off the window's list of
        // children; in the other order it would be deleted twice.
        std::unique_ptr<QWidget> page(production_vouchers_details::productionVouchersDetailsView());
        page->setParent(window.host());
        page->resize(1366, 768);
        page->show();
        QTRY_VERIFY(page->findChild<QWidget*>(QStringLiteral("ItemsConsumedTable")));
        auto total = [&page](const char* table, const char* key) {
            for (QLabel* l : page->findChild<QWidget*>(QString::fromLatin1(table))->findChildren<QLabel*>())
                if (l->property("figure").toString() == QLatin1String(key)) return l->text();
            return QStringLiteral("<none>");
        };
        QCOMPARE(total("ItemsConsumedTable", "totalQty"), QStringLiteral("5.0"));
        QCOMPARE(total("ItemsConsumedTable", "totalAmount"), QStringLiteral("80.0"));
        // The consumed table's total rate on this page is the raw materials' cost of 80, not the
        // sum of the rates, which the form's summary gives as 30.00.
        QCOMPARE(total("ItemsConsumedTable", "totalRate"), QStringLiteral("80.00"));
        QCOMPARE(total("ItemsProducedTable", "totalRate"), QStringLiteral("12.50"));
        QCOMPARE(total("ItemsProducedTable", "totalAmount"), QStringLiteral("25.0"));
    }

    // Batches picked through the dialog's controller against the server's search: the rate from the
    // purchase prices before tax rounded up, sums compared in the records' units, zero rows dropped.
    void voucherBatches_data() {
        // Used and wastage are typed in the form, the picks in the dialog. The two sums have to
        // meet, and `rate` and `kept` describe the line afterwards.
        QTest::addColumn<QString>("used");
        QTest::addColumn<QString>("wastage");
        QTest::addColumn<QList<double>>("picks");  // per batch of the answer (12.5, 15)
        QTest::addColumn<QString>("mismatch");     // the toast, empty when the sums match
        QTest::addColumn<double>("rate");
        QTest::addColumn<int>("kept");
        // (6 × 12.5 + 4 × 15) ÷ 10 = 13.5, rounded up to 14.
        QTest::newRow("6 and 4 on 8 + 2") << "8"
                                          << "2" << QList<double>{6, 4} << "" << 14.0 << 2;
        // 10 are picked for a line of 12, so nothing is taken over: no batches on the line and a
        // rate of 0, as generated.
        QTest::newRow("6 and 4 on 12") << "12"
                                       << "0" << QList<double>{6, 4}
                                       << "Quantity Mismatch, Total Variations Quantity Should be 12.00" << 0.0 << 0;
        // As doubles 0.1 + 0.2 is 0.30000000000000004, not 0.3, so comparing the bare sums would
        // report a mismatch here.
        QTest::newRow("0.1 + 0.2 against 0.3") << "0.1"
                                               << "0.2" << QList<double>{0.3, 0} << "" << 13.0 << 1;
        // Both batches are in the dialog, but the one with a consumption of 0 is not kept on the
        // line. The rate is that of the first batch alone, 12.5 rounded up to 13.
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
        test::HostWindow window;
        // The window has to be open before batches are chosen: under a width of 768 the handler
        // refuses, as voucherBatchDialog checks.
        QVERIFY(window.open(QStringLiteral("form")));
        server->on("/product/variation/search",
                   ScriptedAnswer::json(QJsonObject{
                       {"success", true}, {"data", QJsonArray{batchJson("bt1", 20, 12.5), batchJson("bt2", 9, 15)}}}),
                   "GET");
        AddProductionVoucherController c;
        // This stands in for the dialog and works on its controller. The captured picks live in
        // the lambda and not in the coroutine, so the lambda must stay in openBatchDialog until
        // the task has ended.
        c.openBatchDialog = [picks](BomVariationController* d) -> QCoro::Task<std::optional<QList<Variation>>> {
            // Quantities are set by row index, so both batches have to have arrived first.
            test::waitUntil([d] { return d->variations.size() == 2; });
            for (int i = 0; i < picks.size(); ++i) d->setQuantity(i, QString::number(picks.at(i)));
            co_return d->saveHandler();
        };
        ToastRecorder toasts;
        prepare(c, bill(1, {rawLine("r1", 1)}), QStringLiteral("1"));
        QVERIFY(c.generateButtonHandler());
        // The consumed table's "Batches" button: orange until the batches add up.
        std::unique_ptr<QWidget> table(add_production_voucher::itemsConsumedTable(&c));
        auto pending = [&table] {
            // The table is never shown, so isVisible() would be false for each of its buttons.
            // isHidden() is true only for a button that was hidden itself, which leaves the one
            // that counts.
            for (QWidget* b : table->findChildren<QWidget*>(QStringLiteral("batchesButton")))
                if (!b->isHidden()) return b->property("pending").toBool();
            return false;
        };
        QVERIFY(pending());
        c.consumedLineInputs.usedQtyControllers.at(0)->setText(used);
        c.consumedLineInputs.wastageQtyControllers.at(0)->setText(wastage);
        // The line's sum is taken from the two fields just set, without a change handler having
        // run for them: 8 and 2 make the 10 that the picks have to reach.
        test::await(c.selectVariationsConsumedHandler(0));
        QCOMPARE(pending(), !mismatch.isEmpty());
        QCOMPARE(toasts.messages(), mismatch.isEmpty() ? QStringList{} : QStringList{mismatch});
        const EdLine& line = c.voucher.value().consumedLines.at(0);
        QCOMPARE(line.batchesPending, !mismatch.isEmpty());
        QCOMPARE(line.variations.size(), kept);
        QCOMPARE(line.rate.value_or(-1), rate);
        const QList<test::RecordedRequest> asked = server->requestsTo("/product/variation/search");
        QCOMPARE(asked.size(), 1);
        QVERIFY(asked.at(0).rawQuery.contains("productId=r1") && asked.at(0).rawQuery.contains("availablity=inStock"));
        // The dialog's controller is registered for the time of the dialog only. Left behind, it
        // would hand its rows to the next line's dialog.
        QVERIFY(!Registry::instance().isRegistered<BomVariationController>());
        if (mismatch.isEmpty()) {
            // A later change of the used quantity breaks the sum: orange again.
            c.consumedLineInputs.usedQtyControllers.at(0)->setText(QStringLiteral("20"));
            c.handleConsumedProductQtyChange(0);
            QVERIFY(c.voucher.value().consumedLines.at(0).batchesPending);
            QVERIFY(pending());
        }
    }

    // The output is valued at the whole cost per unit: 6 made of 12 raw at 444 with 30 added and 5 a
    // unit of the bill's expenses is 5,388, 898 a unit; the rate follows each change of a consumed
    // line, an expense or the quantity, its field shows it, the body carries it and the details'
    // produced total agrees with the form's.
    void outputRateFollowsCost() {
        test::HostWindow window;
        QVERIFY(window.open(QStringLiteral("form")));
        // A single batch of 40 at 444 covers the 12 units needed, so the rate of the consumed line
        // is exactly 444 without rounding.
        server->on(
            "/product/variation/search",
            ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", QJsonArray{batchJson("bt1", 40, 444)}}}),
            "GET");
        server->on("/manufacturing/voucher/create", ScriptedAnswer::json(QJsonObject{{"success", true}}), "POST");
        AddProductionVoucherController c;
        // The 12 is what the form needs: 2 of r1 for a unit × 6 units. Any other figure would
        // leave the line waiting for its batches.
        c.openBatchDialog = [](BomVariationController* d) -> QCoro::Task<std::optional<QList<Variation>>> {
            test::waitUntil([d] { return d->variations.size() == 1; });
            d->setQuantity(0, QStringLiteral("12"));
            co_return d->saveHandler();
        };
        prepare(c, bill(1, {rawLine("r1", 2)}, 5), QStringLiteral("6"));
        c.addExpensesController.setText(QStringLiteral("30"));
        QVERIFY(c.generateButtonHandler());
        auto outputRate = [&c] { return c.voucher.value().generatedLines.at(0).rate.value_or(-1); };
        // (0 + 30 added + 5 × 6) ÷ 6 = 10.
        QCOMPARE(outputRate(), 10.0);  // nothing consumed has a rate yet
        std::unique_ptr<QWidget> table(add_production_voucher::itemsProducedTable(&c));
        // The field is looked up anew at each call, so no pointer is held to one that the table
        // may have replaced. The first one found is the output's, ahead of the by-product's.
        auto rateField = [&table] {
            const QList<CustomInputFormField*> fields =
                table->findChildren<CustomInputFormField*>(QStringLiteral("producedRate"));
            return fields.isEmpty() ? QStringLiteral("<none>") : fields.first()->text();
        };
        QCOMPARE(rateField(), QStringLiteral("10.00"));

        test::await(c.selectVariationsConsumedHandler(0));
        QCOMPARE(c.voucher.value().consumedLines.at(0).rate.value_or(-1), 444.0);
        // 12 × 444 = 5,328, with 30 added and 5 × 6 = 30 from the bill.
        QCOMPARE(c.totalCost(), 5388.0);
        QCOMPARE(outputRate(), 898.0);
        QCOMPARE(rateField(), QStringLiteral("898.00"));

        // An expense typed: (5,328 + 36 + 30) ÷ 6.
        c.addExpensesController.setText(QStringLiteral("36"));
        // The text was set from code, so the change is reported by hand. 5,328 + 36 + 30 = 5,394,
        // and a sixth of it is 899.
        c.handleCostInputChange();
        QCOMPARE(outputRate(), 899.0);
        // A rate typed over it holds until the next change of a consumed line.
        c.handleOutProductPriceChange(0, QStringLiteral("950"));
        QCOMPARE(outputRate(), 950.0);
        c.consumedLineInputs.wastageQtyControllers.at(0)->setText(QStringLiteral("1.5"));
        c.handleConsumedProductQtyChange(0);  // 13.5 × 444 + 36 + 30 = 6,060 for 6
        QCOMPARE(outputRate(), 1010.0);
        QCOMPARE(rateField(), QStringLiteral("1010.00"));
        c.consumedLineInputs.wastageQtyControllers.at(0)->setText(QStringLiteral("0"));
        c.handleConsumedProductQtyChange(0);
        // The main line's quantity: 5,328 + 36 + 5 × 8 over 8.
        c.handleOutProductQtyChange(0, QStringLiteral("8"));
        // 5,328 + 36 + 40 = 5,404, and an eighth of it is 675.5. The raw materials are not scaled
        // with the quantity here, so their cost is shared among more units.
        QCOMPARE(outputRate(), 675.5);
        c.handleOutProductQtyChange(0, QStringLiteral("6"));
        QCOMPARE(outputRate(), 899.0);
        // The by-product kept its 6 units while the main quantity went to 8 and back. The rates
        // are added up too: 899 + 7.5 = 906.50, and the amounts are 5,394 + 45 = 5,439.
        const SummaryRow formTotals = c.producedTotals();
        // 6 × 899 and the by-product's 6 × 7.5.
        QCOMPARE((QStringList{formTotals.quantity, formTotals.rate, formTotals.amount}),
                 (QStringList{"12.00", "906.50", "5439.00"}));

        // Start and end on the same day are accepted; a save is refused only when the end comes
        // before the start.
        c.startDateController.setText(QStringLiteral("01-12-2026"));
        c.endDateController.setText(QStringLiteral("01-12-2026"));
        QVERIFY(test::await(c.saveHandler()));
        const QJsonObject sent = server->requestsTo("/manufacturing/voucher/create").at(0).json().toObject();
        QCOMPARE(sent.value("totalCost").toDouble(), 5394.0);
        QCOMPARE(sent.value("costPerUnit").toDouble(), 899.0);
        QCOMPARE(sent.value("generatedLines").toArray().at(0).toObject().value("rate").toDouble(), 899.0);

        // The details of what was sent: the produced table totals as the form did.
        auto* details = Registry::instance().put<ProductionVouchersDetailsController>();
        // The page is given the record read back from the sent body, so a rate that was right in
        // the form but lost on the way to the server would show here.
        details->setArguments(QVariantList{QVariant::fromValue(ProductionVoucherModel::fromJson(sent))});
        std::unique_ptr<QWidget> page(production_vouchers_details::productionVouchersDetailsView());
        page->setParent(window.host());
        page->resize(1366, 768);
        page->show();
        QTRY_VERIFY(page->findChild<QWidget*>(QStringLiteral("ItemsProducedTable")));
        auto total = [&page](const char* key) {
            for (QLabel* l : page->findChild<QWidget*>(QStringLiteral("ItemsProducedTable"))->findChildren<QLabel*>())
                if (l->property("figure").toString() == QLatin1String(key)) return l->text();
            return QStringLiteral("<none>");
        };
        QCOMPARE(total("totalRate"), formTotals.rate);
        // Amount and quantity are compared as numbers because the page and the form write them
        // with different decimals, as 25.0 and 25.00 in voucherTableFigures. The rate has two
        // decimals in both and is compared as text.
        QCOMPARE(total("totalAmount").toDouble(), formTotals.amount.toDouble());
        QCOMPARE(total("totalQty").toDouble(), formTotals.quantity.toDouble());
    }

    // The batch dialog of a product of 1,000 batches is built and painted within 200 ms.
    void thousandBatchDialog() {
        test::HostWindow window;
        QVERIFY(window.open(QStringLiteral("form")));
        BomVariationController d;
        // The rows are put into the controller directly, without a search, so the time measured
        // holds no network. Batch i has a stock of i, which lets a cell be checked by its row
        // number.
        QList<Variation> rows;
        for (int i = 0; i < 1000; ++i) {
            Variation v;
            v.variation =
                ProductVariationModel::fromJson(batchJson(qPrintable(QStringLiteral("bt%1").arg(i)), i, 10 + i % 9));
            v.quantity = 0.0;
            v.inStock = i;
            rows.append(v);
        }
        d.variations.assign(rows);
        // The clock starts once the 1,000 records are made: only building, showing and painting
        // the dialog count.
        QElapsedTimer timer;
        timer.start();
        std::unique_ptr<QWidget> dialog(add_production_voucher::bomVariationView(&d));
        dialog->setParent(window.host());
        dialog->show();
        // grab() paints the dialog into an image on the spot. show() alone would leave the
        // painting to the event loop, outside the measured time.
        const QImage painted = dialog->grab().toImage();
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        QVERIFY(!painted.isNull());
        auto* table = dialog->findChild<QTableView*>(QStringLiteral("batchTable"));
        QVERIFY(table);
        QCOMPARE(table->model()->rowCount(), 1000);
        // Column 2 shows the stock with two decimals and column 5 the consumption as a plain
        // decimal. Row 999 is the last, so the model has to reach to its end.
        QCOMPARE(table->model()->index(999, 2).data().toString(), QStringLiteral("999.00"));
        QCOMPARE(table->model()->index(0, 5).data().toString(), QStringLiteral("0.0"));
        // A consumption typed in a cell reaches its row; letters leave it.
        QVERIFY(table->model()->setData(table->model()->index(3, 5), QStringLiteral("2.5")));
        table->model()->setData(table->model()->index(3, 5), QStringLiteral("ab"));
        // Row 3 still has 2.5 after the letters: the bad text neither clears the figure nor sets
        // it to 0.
        QCOMPARE(d.variations.at(3).quantity.value_or(-1), 2.5);
        KEMORA_BENCH_ROW("production_voucher_batch_dialog_1000_rows_open", ms, 200.0, "ms");
    }

    // The sparkle beside "FIFO"/"LIFO" fills the consumption for the line's used plus wasted
    // quantity, the oldest (or newest) batch first, undated batches last; a short stock leaves the
    // line's mismatch.
    void batchOrderFill_data() {
        // 0 and 1 are the positions in the dialog's order choice. `kept` lists id and quantity in
        // the order of the line's batches.
        QTest::addColumn<int>("order");
        QTest::addColumn<QString>("used");
        QTest::addColumn<QStringList>("kept");
        QTest::addColumn<QString>("mismatch");
        // The wastage is 1, so 8 are needed. b2 is the oldest and gives its whole stock of 4, then
        // b1 gives 4 of its 5. The result still lists b1 first: the order of taking does not move
        // the rows.
        QTest::newRow("fifo: oldest first") << 0 << "7" << QStringList{"b1:4", "b2:4"} << "";
        // Newest first: b1 gives its 5 and b2 the remaining 3. b3 has no date and is not reached.
        QTest::newRow("lifo: newest first") << 1 << "7" << QStringList{"b1:5", "b2:3"} << "";
        // 12 are needed and the dated batches have 9 between them, so the undated b3 gives the
        // last 3.
        QTest::newRow("undated batch after the dated ones") << 0 << "11" << QStringList{"b1:5", "b2:4", "b3:3"} << "";
        // 30 are needed and the stock is 5 + 4 + 10 = 19. On a mismatch the kept batches are not
        // compared, so the ids in this row carry no quantities.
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
        // b2 is older than b1 although the server lists it second, so the filling has to go by
        // date and not by the order of the answer. b3 gets no date at all.
        QJsonObject b1 = batchJson("b1", 5, 10), b2 = batchJson("b2", 4, 12), b3 = batchJson("b3", 10, 14);
        b1.insert("createdAt", "2024-03-01T10:00:00");
        b2.insert("createdAt", "2024-01-01T10:00:00");
        server->on("/product/variation/search",
                   ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", QJsonArray{b1, b2, b3}}}), "GET");
        double needed = -1;
        AddProductionVoucherController c;
        c.openBatchDialog = [&](BomVariationController* d) -> QCoro::Task<std::optional<QList<Variation>>> {
            test::waitUntil([d] { return d->variations.size() == 3; });
            needed = d->needed;
            // The real dialog is built here on the controller it is given. It belongs to the
            // coroutine and goes away when that returns, before the controller is used further.
            std::unique_ptr<QWidget> dialog(add_production_voucher::bomVariationView(d));
            dialog->setParent(window.host());
            dialog->show();
            auto* choice = dialog->findChild<QComboBox*>(QStringLiteral("batchOrder"));
            auto* fill = dialog->findChild<QAbstractButton*>(QStringLiteral("batchFill"));
            // QVERIFY leaves with a plain return, which a coroutine may not contain, so a missing
            // widget ends the dialog as dismissed and the checks after the await fail.
            if (!choice || !fill) co_return std::nullopt;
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
        // The dialog is told the used quantity and the wastage together, 7 + 1 = 8 in the first
        // row. The start value of -1 would show that it was never opened.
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
            // Two rows and not three: the line's earlier bt2 is matched with the bt2 of the
            // answer, and only bt1 is added.
            test::waitUntil([d] { return d->variations.size() == 2; });
            order.clear();
            stock.clear();
            for (const Variation& v : d->variations.value()) {
                order << v.variation->id.value_or(QString());
                stock << v.inStock;
            }
            // These quantities are meant to be lost. Had "Cancel" kept them, the line would be
            // offered 10 against its 4.
            d->setQuantity(0, QStringLiteral("9"));
            d->setQuantity(1, QStringLiteral("1"));
            co_return d->cancelButtonHandler();
        };
        ToastRecorder toasts;
        prepare(c, bill(1, {rawLine("r1", 4)}), QStringLiteral("1"));
        QVERIFY(c.generateButtonHandler());
        // The earlier batch was stored with a stock of 3 while the answer says 9, so the stock
        // check below tells which of the two the dialog shows.
        Variation earlier;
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
        QCOMPARE(c.voucher.value().consumedLines.at(0).rate.value_or(-1), 15.0);

        // No batch in stock: the dialog keeps the earlier rows and says so.
        server->on("/product/variation/search",
                   ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", QJsonArray{}}}), "GET");
        QList<BomVariationController::Variation> shown;
        c.openBatchDialog = [&](BomVariationController* d) -> QCoro::Task<std::optional<QList<Variation>>> {
            // A spy records only what is emitted after it was made, so it has to exist before the
            // answer arrives; wait() then runs the event loop until the signal or for 5 seconds.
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
        // A dismissed dialog gives no list at all, which is measured like an empty one: 0 against
        // 4, so the line waits for its batches.
        QVERIFY(c.voucher.value().consumedLines.at(0).batchesPending);

        // An answer after the dialog closed changes nothing and says nothing.
        server->on(
            "/product/variation/search",
            ScriptedAnswer::heldBack(ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", QJsonArray{}}})),
            "GET");
        // The dialog ends at once, before its search is answered. The empty list it gives back
        // causes a mismatch toast, which is why the check at the end looks for one message and not
        // for an empty list.
        c.openBatchDialog = [](BomVariationController*) -> QCoro::Task<std::optional<QList<Variation>>> {
            co_return QList<Variation>{};
        };
        toasts.clear();
        const int asked = int(server->requestsTo("/product/variation/search").size());
        test::await(c.selectVariationsConsumedHandler(0));
        // The held search has to have reached the server before the next answer is set; otherwise
        // it would be given the new answer and not the held one.
        QTRY_COMPARE(server->requestsTo("/product/variation/search").size(), asked + 1);
        server->on(
            "/product/variation/search",
            ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", QJsonArray{batchJson("bt1", 20, 12.5)}}}),
            "GET");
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
        // One row is bt1 from the answer, the other is bt2, which the line must still have: the
        // dismissed dialog and the empty list before it were mismatches and left its batches as
        // they were.
        QCOMPARE(rows, 2);
        QVERIFY(!toasts.messages().contains(QStringLiteral("No Batches Available For This Product (SKU-r1)")));

        // A line without a product, and a window under 768 wide.
        toasts.clear();
        // Without a product there is nothing to search for. The number in this message is the
        // line's index, 0 for the first line.
        c.voucher.update([](ProductionVoucherModel& v) { v.consumedLines[0].item = std::nullopt; });
        test::await(c.selectVariationsConsumedHandler(0));
        QCOMPARE(toasts.messages(), QStringList{QStringLiteral("Raw Material Data Not Found For The 0 Line")});
        // 767 is the widest window that is still refused, one short of 768.
        QVERIFY(window.open(QStringLiteral("narrow"), QSize(767, 800)));
        AddProductionVoucherController narrow;
        prepare(narrow, bill(1, {rawLine("r1", 4)}), QStringLiteral("1"));
        QVERIFY(narrow.generateButtonHandler());
        toasts.clear();
        const int before = int(server->requestsTo("/product/variation/search").size());
        test::await(narrow.selectVariationsConsumedHandler(0));
        QCOMPARE(toasts.messages(), QStringList{QStringLiteral("Not Available, Please Use Desktop Version")});
        // The width is checked before anything is asked of the server, so the number of searches
        // stays the same.
        QCOMPARE(server->requestsTo("/product/variation/search").size(), before);
    }

    // The save: its checks in order, the body (completed whatever the status, dates at local
    // midnight, the costs, every number finite), one save at a time, a refusal keeping the form,
    // and the edit round trip.
    void voucherSave_data() {
        // Each row is refused with exactly one toast and nothing is sent. The dates are typed
        // after generating, and the end is 02-12-2026 in each row.
        QTest::addColumn<bool>("generate");
        QTest::addColumn<QString>("quantity");  // typed after generating
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("message");
        QTest::newRow("no lines") << false << "4"
                                  << "01-12-2026"
                                  << "Genrated and Consumed Lists Are Empty";
        // The lines were generated for 4 units and the quantity was set to 0 afterwards, so the
        // save has to check it again and cannot rely on "Generate" having done so.
        QTest::newRow("quantity 0 after generating") << true << "0"
                                                     << "01-12-2026"
                                                     << "Atleast One Unit Should be Generated";
        // The batches of this voucher are not chosen either, yet the date is what is reported: the
        // dates are checked before the batches.
        QTest::newRow("a day half typed") << true << "4"
                                          << "01-12-20"
                                          << "Start Date must be a day as dd-MM-yyyy";
        // The text has the right form but February has no 31st, so the day has to exist and is not
        // moved on into March.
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
        server->on("/manufacturing/voucher/create", ScriptedAnswer::json(QJsonObject{{"success", true}}), "POST");
        ToastRecorder toasts;
        AddProductionVoucherController c;
        prepare(c, bill(1, {rawLine("r1", 2)}), QStringLiteral("4"));
        if (generate) QVERIFY(c.generateButtonHandler());
        // Set after generating, so the lines keep the quantities made for 4 units while the form's
        // field may say otherwise.
        c.outQtyController.setText(quantity);
        c.startDateController.setText(start);
        c.endDateController.setText(QStringLiteral("02-12-2026"));
        QVERIFY(!test::await(c.saveHandler()));
        QCOMPARE(toasts.messages(), QStringList{message});
        QCOMPARE(server->requestsTo("/manufacturing/voucher/create").size(), 0);
    }

    void voucherSaveBodies() {
        server->on("/manufacturing/voucher/create",
                   ScriptedAnswer::heldBack(
                       ScriptedAnswer::json(QJsonObject{{"success", false}, {"response", "Stock is short"}})),
                   "POST");
        ToastRecorder toasts;
        AddProductionVoucherController c;
        bool reloaded = false;
        // A new voucher: the edit flag is false and an empty QVariant holds the record's place, so
        // that the callback stays the third argument.
        c.setArguments(
            QVariantList{false, QVariant(), QVariant::fromValue(RouteCallback([&reloaded] { reloaded = true; }))});
        QCOMPARE(c.startDateController.text(), c.today.toString(QStringLiteral("dd-MM-yyyy")));
        // The bill makes 2 units from 3 of r1, so 4 units take 6. The bill's expenses are 5 a
        // unit.
        prepare(c, bill(2, {rawLine("r1", 3)}, 5), QStringLiteral("4"));
        c.addExpensesController.setText(QStringLiteral("10"));
        QVERIFY(c.generateButtonHandler());
        // Without its batches the line would stop the save before any request, and neither the
        // refusal nor the body could be looked at.
        takeFromOneBatch(c, 0, 3.0);
        c.setStatus(QStringLiteral("Pending"));
        c.startDateController.setText(QStringLiteral("01-12-2026"));
        c.endDateController.setText(QStringLiteral("03-12-2026"));
        c.narrationController.setText(QStringLiteral("night shift"));
        QVERIFY(c.hasUnsavedEntries());
        auto first = c.saveHandler();
        QTRY_COMPARE(server->requestsTo("/manufacturing/voucher/create").size(), 1);
        QVERIFY(c.isLoading.value());
        QVERIFY(!test::await(c.saveHandler()));  // a second save while one runs
        server->releaseHeld();
        QVERIFY(!test::await(std::move(first)));
        QCOMPARE(server->requestsTo("/manufacturing/voucher/create").size(), 1);
        QVERIFY(toasts.messages().contains(QStringLiteral("Stock is short")));
        QCOMPARE(c.voucher.value().consumedLines.size(), 1);
        // The refused voucher still counts as unsaved, so its entries are not taken for stored
        // ones.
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
        // isNull() is false for a key that is missing, so id and number have to be in the body of
        // a new voucher, with null as their value.
        QVERIFY(sent.value("_id").isNull() && sent.value("voucherNo").isNull());
        const QJsonObject consumed = sent.value("consumedLines").toArray().at(0).toObject();
        QCOMPARE(consumed.value("quantity").toDouble(), 6.0);
        // The flag belongs to the form alone: it says whether the batches add up and is not part
        // of what the server gets.
        QVERIFY(!consumed.contains("batchesPending"));
        const QJsonObject generated = sent.value("generatedLines").toArray().at(0).toObject();
        // A generated line has no batches and says so with an empty list, while its wastage and
        // its variation go as null.
        QCOMPARE(generated.value("variations"), QJsonValue(QJsonArray()));
        QVERIFY(generated.value("wastage").isNull() && generated.value("variation").isNull());
        // It calls itself for nested lists and objects, which a lambda held in a plain `auto`
        // variable could not do by name; hence the std::function captured by reference. Texts,
        // flags and nulls count as fine.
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
        // The same form is saved again with nothing typed in between, so the refusal has not used
        // up or changed its entries.
        QVERIFY(test::await(c.saveHandler()));
        QCOMPARE(toasts.messages(), QStringList{QStringLiteral("Success")});
        QVERIFY(!c.hasUnsavedEntries());
        c.onClose();
        QVERIFY(reloaded);
        // The stored voucher is the body sent earlier with the id and number a server would add,
        // so whatever the body lost would be missing from the edit form too.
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
        // The cost is worked out again from the record that was read back: 6 × 3 + 10 + 5 × 4 =
        // 48, equal to the total that was sent.
        QCOMPARE(edit.totalCost(), 48.0);
        toasts.clear();
        QVERIFY(test::await(edit.saveHandler()));
        QCOMPARE(toasts.messages(), QStringList{QStringLiteral("Update Success")});
        const QJsonObject patched = server->requestsTo("/manufacturing/voucher/update/pv-9").at(0).json().toObject();
        // The number is not a field the test touches; it has to be carried along from the record
        // into the update.
        QCOMPARE(patched.value("voucherNo").toString(), QStringLiteral("PV-0009"));
        QCOMPARE(patched.value("totalCost").toDouble(), 48.0);
        QCOMPARE(patched.value("consumedLines").toArray().size(), 1);
    }

    // The bill picker offers the list's bills when the list is open, else loads them itself.
    void voucherBillChoices() {
        server->on("/manufacturing/bom/get/all",
                   pageOf({QJsonObject{{"_id", "b5"}, {"name", "Jam"}, {"outUnit", QJsonValue()}}}), "GET");
        {
            AddProductionVoucherController alone;
            // A controller made on the stack is not started by the registry, so onInit is called
            // by hand. The registry holds no bill list at this point, so it has to load the bills
            // for itself.
            alone.onInit();
            QTRY_COMPARE(alone.bomOptions().size(), 1);
            QCOMPARE(alone.bomOptions().at(0).name.value_or(QString()), QStringLiteral("Jam"));
        }
        const int loads = int(server->requestsTo("/manufacturing/bom/get/all").size());
        auto* list = Registry::instance().put<BomController>();
        QTRY_COMPARE(list->boms.size(), 1);
        AddProductionVoucherController withList;
        withList.onInit();
        QCOMPARE(withList.bomOptions().size(), 1);
        // The one request more belongs to the list controller. The form made none of its own and
        // had its choices right after onInit, without waiting.
        QCOMPARE(server->requestsTo("/manufacturing/bom/get/all").size(), loads + 1);
    }

    // A voucher of 300 consumed lines recomputes after a line edit within 20 ms.
    void threeHundredConsumedLines() {
        QJsonArray raw;
        // The quantities run from 1 to 7 in turn, so the lines are not all alike.
        for (int i = 0; i < 300; ++i) raw.append(rawLine(qPrintable(QStringLiteral("r%1").arg(i)), 1 + i % 7));
        AddProductionVoucherController c;
        prepare(c, bill(1, raw), QStringLiteral("2"));
        QVERIFY(c.generateButtonHandler());
        // The best round is the one compared with the limit, so a single round slowed down by
        // other work on the machine does not fail the test.
        double best = 1e9;
        for (int round = 0; round < test::benchRounds(7); ++round) {
            // The quantity differs in each round, 3, 4, 5 and so on, so each call has a real
            // change to work through. The text is set before the clock starts.
            c.consumedLineInputs.usedQtyControllers.at(150)->setText(QString::number(3 + round));
            QElapsedTimer timer;
            timer.start();
            c.handleConsumedProductQtyChange(150);
            // The totals are added up and checked below, so their results are used and the work of
            // reading them is part of the time.
            const double total = c.totalCost() + c.totalRawMaterialsCost() + c.costPerUnit();
            const QList<SummaryRow> summary = c.consumedSummary();
            best = std::min(best, double(timer.nsecsElapsed()) / 1e6);
            QVERIFY(std::isfinite(total) && summary.size() == 4);
        }
        // The wastage field still says 0, so the line's quantity is the used quantity of the last
        // round alone; with 7 rounds that would be 9.
        QCOMPARE(c.voucher.value().consumedLines.at(150).quantity.value_or(-1), 3.0 + test::benchRounds(7) - 1);
        KEMORA_BENCH_ROW("production_voucher_300_lines_line_edit", best, 20.0, "ms");
    }

    // A bill of 500 lines: adding a line and recomputing the total within 20 ms.
    void fiveHundredLineBill() {
        AddBomController c;
        // The same product is added 500 times and gives 500 lines, as lines with equal products
        // are not merged. The quantities repeat 1, 2, 3.
        for (int i = 0; i < 500; ++i) {
            c.selectProductHandler(AddBomController::rawMaterials, productModel("p1", "Loose Tea"));
            c.staticRawMaterial.quantityController.setText(QString::number(1 + i % 3));
            QVERIFY(c.confirmAddProductHandler(AddBomController::rawMaterials));
        }
        c.selectProductHandler(AddBomController::rawMaterials, productModel("p2", "Pouch"));
        // The entry row is filled before the clock starts, so only adding the line and summing up
        // the 501 quantities is measured.
        c.staticRawMaterial.quantityController.setText(QStringLiteral("4"));
        QElapsedTimer timer;
        timer.start();
        QVERIFY(c.confirmAddProductHandler(AddBomController::rawMaterials));
        const double total = totalQuantity(c.bom.value().rawMaterials);
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        QCOMPARE(c.bom.value().rawMaterials.size(), 501);
        // Of the numbers 0 to 499, 167 leave a remainder of 0, 167 of 1 and 166 of 2, which gives
        // 167 + 334 + 498; with the last line's 4 the total is 1,003.
        QCOMPARE(total, 167 * 1 + 167 * 2 + 166 * 3 + 4.0);
        KEMORA_BENCH_ROW("bom_500_lines_add_and_total", ms, 20.0, "ms");
    }
};

KEMORA_TEST_MAIN(TestManufacturingArea)
}  // namespace tst_manufacturing_area
#include "tst_manufacturing_area.moc"
