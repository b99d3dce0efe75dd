// The stock transfer form and list against a real HTTP server: a line's tax and total, the body sent
// and its totals, the edit that keeps each line's receiving batch, the line of no quantity refused,
// the batches offered, the list's rows, cards, paged footers and the delete behind its right.
#include "app/modules/documents/kit/controllers/document_actions.h"
#include "app/modules/stock/stock_transfer/controllers/add_stock_transfer_controller.h"
#include "app/modules/stock/stock_transfer/controllers/stock_transfer_controller.h"
#include "app/modules/stock/stock_transfer/views/stock_transfer_view.h"
#include "app/platform/http_overrides.h"
#include "app/platform/installation_settings.h"
#include "app/platform/registry.h"
#include "app/platform/timing.h"
#include "app/session/ui/userstate_controller.h"
#include "app/widgets/data_grid/data_grid.h"
#include "app/widgets/data_grid/grid_model.h"
#include "app/widgets/data_grid/list_grid.h"
#include "tests/app/modules/stock/kit/stock_form_test.h"
#include "tests/support/coro.h"
#include "tests/support/host_window.h"
#include "tests/support/replies.h"
#include "tests/support/settled_grab.h"
#include "tests/support/test_main.h"
#include "tests/support/test_server.h"
#include "tests/support/toast_recorder.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QNetworkReply>
#include <QPushButton>
#include <QTest>
#include <QTimeZone>

namespace tst_stock_transfer {

using namespace kemora;
using test::ScriptedAnswer;

namespace {

// The keys "mrpInc" 150 and "salePriceInc" 130 are the same for every batch, which is where the
// 150 of the unit MRP and the 130 of "unit_price" in the tests below come from. Only stock, cost
// and place vary.
QJsonObject transferBatch(const QString& id, const QJsonValue& location, double inStock, double cost) {
    QJsonObject b{
        {"_id", id}, {"inStock", inStock}, {"purchasePriceExc", cost}, {"mrpInc", 150}, {"salePriceInc", 130}};
    // A null location leaves the key out altogether, so a batch "at none" has no "location" rather
    // than one holding null.
    if (!location.isNull()) b.insert("location", location);
    return b;
}

// The name and SKU are built from the id, so product "p2" is called "Item p2"; the message about a
// line of no quantity is compared with that name. The batches go in as they are, so an empty array
// gives a product that has none.
ProductModel transferProduct(const QString& id, const QJsonArray& batches, std::optional<double> rate,
                             bool variable = false) {
    QJsonObject p{{"_id", id},
                  {"name", QString("Item " + id)},
                  {"sku", QString("SKU-" + id)},
                  {"isVariable", variable},
                  {"variationLines", batches}};
    // Without a rate the product carries no tax scheme at all, which is a different input from a
    // scheme of 0 %.
    if (rate) p.insert("taxScheme", QJsonObject{{"_id", "tx"}, {"value", *rate}});
    return ProductModel::fromJson(p);
}

// One line is written per quantity, all of the same product and batch. The total is stored as
// given and not summed from the lines, so a caller that compares line totals must pass a fitting
// one: a quantity of 5 at a cost of 40 goes with 200.
QJsonObject storedTransfer(const QString& id, const QList<double>& quantities, double total) {
    QJsonArray lines;
    for (double q : quantities)
        lines << QJsonObject{{"product", QJsonObject{{"_id", "p1"}, {"name", "Tea"}}},
                             {"variation_id", transferBatch("b1", "l-kochi", 5, 40)},
                             {"toVariation_id", "b-to"},
                             {"quantity", q},
                             {"unitMrp", 60},
                             {"unit_price", 55},
                             {"unit_price_exc_tax", 40}};
    return {{"_id", id},
            {"voucherNo", QString("ST-" + id)},
            {"date", "2024-03-05T00:00:00Z"},
            {"staffNote", "Weekly"},
            {"finalTotal", total},
            {"location", QJsonObject{{"_id", "l-kochi"}, {"name", "Kochi Main Store"}}},
            {"toLocation", QJsonObject{{"_id", "l-calicut"}, {"name", "Calicut Branch"}}},
            {"itemLines", lines}};
}

}  // namespace

// The server, the session, form(), entry(), line() and the record of offered batches come from the
// base class; the set-up here adds the business, two locations and the hooks of the transfer form.
// One object runs all the tests, so whatever a test changes has to be put back in init() or
// cleanup().
class TestStockTransfer : public test::StockFormTest<AddStockTransferController> {
    Q_OBJECT

    decltype(documents_kit::document_actions::passcode) m_passcode;
    // Counts the calls of the form's close hook, so a test can tell a save that closes the form
    // from one that was refused.
    int closed = 0;

private Q_SLOTS:
    // Runs before each test and each data row. The passcode hook belongs to the whole program, so
    // its value is kept here before a test replaces it.
    void init() {
        startAsAdmin();
        m_passcode = documents_kit::document_actions::passcode;
        // The save copies both ids into the body: "biz-1" as the business and "fy-1" as the
        // financial year.
        session->business.set(
            BusinessModel::fromJson({{"_id", "biz-1"}, {"financialYear", QJsonObject{{"_id", "fy-1"}}}}));
        // The order matters: the tests take index 0 as the place sent from and index 1 as the
        // receiving one, and index 0 is also the session's location, against which the batches are
        // filtered.
        session->allLocations.assign({LocationModel::fromJson({{"_id", "l-kochi"}, {"name", "Kochi Main Store"}}),
                                      LocationModel::fromJson({{"_id", "l-calicut"}, {"name", "Calicut Branch"}})});
        session->selectedLocation.set(session->allLocations.at(0));
        closed = 0;
        // These hooks replace the batch picker and the closing of the form, so no dialog has to be
        // clicked. The picker notes what it was shown and answers with the first batch.
        wire = [this](AddStockTransferController* c) {
            c->chooseBatch =
                [this](ProductModel,
                       QList<ProductVariationModel> shown) -> QCoro::Task<std::optional<ProductVariationModel>> {
                recordOffered(shown);
                // An empty list is answered like a picker closed without a choice; calling first()
                // on an empty list is not allowed.
                co_return shown.isEmpty() ? std::nullopt : std::optional(shown.first());
            };
            c->closeForm = [this] { ++closed; };
        };
    }
    // The form test is ended first, then the passcode hook goes back to the value kept in init(),
    // so the next test does not call a lambda whose captured locals are gone.
    void cleanup() {
        endFormTest();
        documents_kit::document_actions::passcode = m_passcode;
    }

    // A line's tax and total per unit when chosen, for its quantity when worked out again.
    void aLinesFigures_data() {
        // The rate is optional so that a row can stand for a product with no tax scheme. The cost
        // is 100 in all rows: at 18 % one unit has 18 of tax and totals 118.
        QTest::addColumn<std::optional<double>>("rate");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QString>("tax");
        QTest::addColumn<QString>("total");
        QTest::newRow("18 %, one") << std::optional<double>(18) << "1"
                                   << "18.00"
                                   << "118.00";
        // Three units: 3 × 18 = 54 of tax, and 300 + 54 = 354.
        QTest::newRow("18 %, three") << std::optional<double>(18) << "3"
                                     << "54.00"
                                     << "354.00";
        QTest::newRow("18 %, two") << std::optional<double>(18) << "2"
                                   << "36.00"
                                   << "236.00";
        // With no scheme the tax is shown as "0.00", not left blank, and the total is the plain 3
        // × 100.
        QTest::newRow("no tax scheme, three") << std::optional<double>() << "3"
                                              << "0.00"
                                              << "300.00";
    }
    // Follows one line through the form: a product fills the entry line, a quantity is typed and
    // worked out, and confirming moves the line to the list and clears the entry.
    void aLinesFigures() {
        QFETCH(std::optional<double>, rate);
        QFETCH(QString, quantity);
        AddStockTransferController* c = form();
        QCOMPARE(entry(c, "quantity"), QString("1"));
        // The only batch has no stock and lies in Calicut while the session is in Kochi. It is
        // taken without the picker, so the entry is filled by the time the next line reads it.
        c->selectProductHandler(transferProduct("p1", {transferBatch("b1", "l-calicut", 0, 100)}, rate));
        QCOMPARE(entry(c, "unitCostBeforeTax"), QString("100.00"));
        QCOMPARE(entry(c, "unitMrp"), QString("150.00"));
        // Setting the text is followed by the handler that works the figures out. In these tests
        // true goes with the entry line, and false with the index of a line already added.
        c->entryLine.set("quantity", quantity);
        c->subTotalAmountHandler(true, 0);
        QTEST(entry(c, "itemTax"), "tax");
        QTEST(entry(c, "lineTotal"), "total");
        // Confirming answers true when the line was added. The added line must show the same total
        // as the entry did.
        QVERIFY(c->confirmAddProductHandler());
        QTEST(line(c, "lineTotal", 0), "total");
        // A cleared entry shows "0", while a newly opened form shows "1"; choosing the next
        // product brings the quantity back to 1, which theBodySent() relies on for its second
        // line.
        QCOMPARE(entry(c, "quantity"), QString("0"));
        // A new line has no receiving batch yet, so the field is unset and goes out as null.
        QVERIFY(!c->itemLines.at(0).toVariationId.has_value());
    }

    // The batches: none refuses, one of a plain product is taken whatever its stock and place, else
    // the picker shows those with stock at the session's location or at none.
    void theBatchesOffered() {
        AddStockTransferController* c = form();
        test::ToastRecorder toasts;
        c->selectProductHandler(transferProduct("p0", {}, 18));
        // The refusal comes before the picker: nothing was offered.
        QCOMPARE(toasts.messages(), QStringList{"This product is not available for sale"});
        QVERIFY(offered.isEmpty());
        // Each batch tests one part of the rule: k1 is in Kochi with 3, k0 is there with none, c1
        // has 9 but lies in Calicut, and n1 has 2 and no location. Only k1 and n1 may be shown.
        const QJsonArray batches{transferBatch("k1", "l-kochi", 3, 10), transferBatch("k0", "l-kochi", 0, 10),
                                 transferBatch("c1", "l-calicut", 9, 10), transferBatch("n1", QJsonValue(), 2, 10)};
        c->selectProductHandler(transferProduct("p2", batches, 18));
        // Each opening of the picker adds one list of ids, so a single inner list means it opened
        // once.
        QTRY_COMPARE(offered, (QList<QStringList>{{"k1", "n1"}}));
        QCOMPARE(c->entryVariation->id.value_or(QString()), QString("k1"));
        c->resetStaticProductLine();
        c->selectProductHandler(transferProduct("p3", {transferBatch("c0", "l-calicut", 0, 10)}, 18));
        QCOMPARE(c->entryVariation->id.value_or(QString()), QString("c0"));
        // Still one opening: c0 was taken directly although it has neither stock nor the session's
        // location.
        QCOMPARE(offered.size(), 1);
    }

    // What is sent: the totals of the lines shown and each line's figures per unit; a line of no
    // quantity stops the save by its name.
    void theBodySent() {
        // Stays empty until a POST arrives, so it also tells whether anything was sent at all.
        QJsonObject sent;
        // The bytes are kept beside the parsed object, because the comparison below is with the
        // exact text written, including how numbers and nulls are spelled.
        QByteArray raw;
        server->on(
            "/stockTransfer",
            [&](const test::RecordedRequest& r) {
                sent = r.json().toObject();
                raw = r.body;
                return ScriptedAnswer::json(QJsonObject{{"success", true}});
            },
            "POST");
        AddStockTransferController* c = form();
        c->setFrom(session->allLocations.at(0));
        c->setTo(session->allLocations.at(1));
        c->selectProductHandler(transferProduct("p1", {transferBatch("b1", "l-kochi", 5, 100)}, 18));
        c->entryLine.set("quantity", "3");
        c->subTotalAmountHandler(true, 0);
        QVERIFY(c->confirmAddProductHandler());
        // No quantity is typed for this product, so the line is added with 1: 100 without tax.
        c->selectProductHandler(transferProduct("p2", {transferBatch("b2", "l-kochi", 5, 100)}, std::nullopt));
        QVERIFY(c->confirmAddProductHandler());
        // The first line gives 3 × 118 = 354 and the second 100, together 454. Of this 3 × 18 = 54
        // is tax.
        QCOMPARE(c->grandTotal(), 454.0);
        QCOMPARE(c->totalTax(), 54.0);
        c->lineFields.text("quantity", 1).setText("0");
        c->subTotalAmountHandler(false, 1);
        test::ToastRecorder toasts;
        test::await(c->saveHandler());
        QCOMPARE(toasts.messages(), QStringList{"Line 2 (Item p2) has no quantity: enter one or remove the line"});
        // The refusal happens before any request leaves, not through an answer of the server.
        QVERIFY(sent.isEmpty());
        c->lineFields.text("quantity", 1).setText("1");
        c->subTotalAmountHandler(false, 1);
        // Typed day first; the body carries it as 2024-03-05 at midnight.
        c->dateController.setText("05-03-2024");
        test::await(c->saveHandler());
        QTRY_VERIFY(!sent.isEmpty());
        // The named product, batch and location fields are absent from the expected text. In the
        // rest, "item_tax" is per unit (18, not 54) while the totals count the quantity: 3 × 100 +
        // 100 = 400 taxable, plus 54 of tax, is 454.
        QCOMPARE(test::formWritten(raw, "itemLines", {"product", "variation_id"}, {"location", "toLocation"}),
                 QByteArray(R"({"_id":null,"addedBy":null,"business":"biz-1","date":"2024-03-05T00:00:00.000",)"
                            R"("finalTotal":454,"financialYear":"fy-1","gstType":null,"itemLines":[{"item_tax":18,)"
                            R"("quantity":3,"toVariation_id":null,"unitMrp":150,"unit_price":130,)"
                            R"("unit_price_exc_tax":100,"unit_price_inc_tax":118},{"item_tax":0,"quantity":1,)"
                            R"("toVariation_id":null,"unitMrp":150,"unit_price":130,"unit_price_exc_tax":100,)"
                            R"("unit_price_inc_tax":100}],"staffNote":"","sundryLines":[],"taxValue":54,)"
                            R"("taxableValue":400,"voucherNo":null})"));
        QCOMPARE(sent.value("finalTotal").toDouble(), 454.0);
        QCOMPARE(sent.value("taxValue").toDouble(), 54.0);
        QCOMPARE(sent.value("taxableValue").toDouble(), 400.0);
        QCOMPARE(sent.value("business").toString(), QString("biz-1"));
        QCOMPARE(sent.value("financialYear").toString(), QString("fy-1"));
        // The two locations are left out of the text comparison above, so they are checked here:
        // they go out as objects with id and name, not as bare ids.
        QCOMPARE(sent.value("location").toObject().value("_id").toString(), QString("l-kochi"));
        QCOMPARE(sent.value("toLocation").toObject().value("name").toString(), QString("Calicut Branch"));
        QVERIFY(sent.value("voucherNo").isNull());
        const QJsonObject first = sent.value("itemLines").toArray().at(0).toObject();
        QCOMPARE(first.value("quantity").toDouble(), 3.0);
        QCOMPARE(first.value("item_tax").toDouble(), 18.0);
        QCOMPARE(first.value("unit_price_exc_tax").toDouble(), 100.0);
        QCOMPARE(first.value("unit_price_inc_tax").toDouble(), 118.0);
        QVERIFY(first.value("toVariation_id").isNull());
        // Two saves were tried and the form closed once, so the refused one left it open.
        QCOMPARE(closed, 1);
        QVERIFY(toasts.messages().contains("Stock Transfer Added successfully"));
    }

    // An edit shows the stored lines as stored and sends each back with its receiving batch.
    void anEditKeepsTheReceivingBatch() {
        QJsonObject patched;
        server->on(
            "/stockTransfer",
            [&](const test::RecordedRequest& r) {
                patched = r.json().toObject();
                return ScriptedAnswer::json(QJsonObject{{"success", true}});
            },
            "PATCH");
        // A quantity of 5 at 40 without tax makes 200, which matches the stored total.
        const StockTransferModel stored = StockTransferModel::fromJson(storedTransfer("st-4", {5}, 200));
        // The form takes its arguments as a list: the edit flag first, then the stored transfer
        // wrapped in a QVariant.
        AddStockTransferController* c = form(QVariantList{true, QVariant::fromValue(stored)});
        QVERIFY(c->isEdit());
        QCOMPARE(c->fromLocationController.text(), QString("Kochi Main Store"));
        QCOMPARE(c->voucherNoController.text(), QString("ST-st-4"));
        QCOMPARE(c->itemLines.size(), 1);
        // A stored quantity is a number and is shown as "5.0", unlike the "1" of a new line.
        QCOMPARE(line(c, "quantity", 0), QString("5.0"));
        QCOMPARE(line(c, "unitCostBeforeTax", 0), QString("40.00"));
        QCOMPARE(line(c, "lineTotal", 0), QString("200.00"));
        test::ToastRecorder toasts;
        // Saved with no field touched, so what arrives is what the form kept from the stored
        // transfer.
        test::await(c->saveHandler());
        QTRY_VERIFY(!patched.isEmpty());
        // The id travels in the body; the path is the same as for a new transfer and only the
        // method differs.
        QCOMPARE(patched.value("_id").toString(), QString("st-4"));
        QCOMPARE(patched.value("itemLines").toArray().at(0).toObject().value("toVariation_id").toString(),
                 QString("b-to"));
        QCOMPARE(patched.value("staffNote").toString(), QString("Weekly"));
        QVERIFY(toasts.messages().contains("Stock Transfer Updated successfully"));
    }

    // The list's rows and cards: the quantities summed (2 + 3.5 shows 5.50 in the grid, 5.5 on the
    // card); the footers of page 2 of 30 transfers cover its 5 rows.
    void theListAndItsPages() {
        // Transfer i has a quantity of i and an amount of 10 × i, so page totals can be worked out
        // by hand. Only the first has two lines, to show that quantities are summed.
        QJsonArray thirty;
        for (int i = 1; i <= 30; ++i)
            thirty << storedTransfer(QString("t%1").arg(i), i == 1 ? QList<double>{2, 3.5} : QList<double>{double(i)},
                                     i * 10.0);
        server->on("/stockTransfer", ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", thirty}}), "GET");
        test::HostWindow host;
        QVERIFY(host.open(QStringLiteral("Transfers"), QSize(1366, 768)));
        host.nav()->push([] { return new stock_transfer::StockTransferView; });
        // The test registers no controller itself; it is looked up after the view has been pushed.
        auto* c = Registry::instance().findIfRegistered<StockTransferController>();
        QVERIFY(c);
        // Both conditions are needed: the rows may be in place while the table still counts as
        // loading.
        QTRY_VERIFY(c->stockTransfers.size() == 30 && !c->tableLoading());
        const QList<GridColumn>& columns = c->grid.tableColumns;
        const GridRow first = stockTransferRow(columns, c->stockTransfers.at(0), 1);
        QCOMPARE(cellDisplayText(columns.at(columnIndex(columns, "qty")), first.cells.at(columnIndex(columns, "qty")),
                                 first),
                 QString("5.50"));
        QCOMPARE(first.cells.at(columnIndex(columns, "from")).toString(), QString("Kochi Main Store"));
        // The stored date is midnight UTC, which is still 4 March in zones west of it. Working the
        // expected text out in local time lets the test pass in any zone.
        QCOMPARE(first.cells.at(columnIndex(columns, "date")).toString(),
                 QDateTime(QDate(2024, 3, 5), QTime(0, 0), QTimeZone::utc()).toLocalTime().toString("dd-MM-yyyy"));
        QCOMPARE(stock_transfer::transferCardLines("ST-1", "A", "B", "05-03-2024", 5.5, "₹", 10).at(4),
                 QString("Qty:5.5"));
        ListGrid* list = nullptr;
        // The lookup is repeated inside the wait, since neither the list nor its grid need exist
        // at once; the && keeps grid() from being called on a null pointer.
        QTRY_VERIFY((list = host.host()->findChild<ListGrid*>(QStringLiteral("StockTransferTable"))) && list->grid());
        DataGrid* grid = list->grid();
        // The server sent all 30 at once, and the grid shows 25 of them on a page. Pages count
        // from 1, so page 2 has the last 5.
        QTRY_COMPARE(grid->shown()->rowCount(), 25);
        grid->requestPage(2);
        QTRY_COMPARE(grid->shown()->rowCount(), 5);
        // Page 2 holds transfers 26 to 30: 26 + … + 30 and their amounts.
        QCOMPARE(grid->footerText("qty"), QString("140.00"));
        // 260 + 270 + 280 + 290 + 300 = 1400: the footer covers the page shown, not all 30
        // transfers.
        QCOMPARE(grid->footerText("amount"), QString("1400.00"));
        QVERIFY(test::grabSettled(host.host())
                    .save(test::screenshotDir() + QStringLiteral("/stock_transfers_page2_1366x768.png")));
        // The page follows the controller's transfers through the same model: a changed one is
        // redrawn in its row, a removed one leaves the page and the totals.
        GridModel* model = grid->model();
        // Index 27 is the third transfer of page 2 (27 − 25 = 2), hence row 2 below. The copy is
        // changed and then put back with replace(), which is what the grid follows.
        StockTransferModel changed = c->stockTransfers.at(27);
        changed.voucherNo = QStringLiteral("ST-CHANGED");
        c->stockTransfers.replace(27, changed);
        const int number = columnIndex(grid->shown()->columns(), QStringLiteral("voucherNo"));
        QTRY_COMPARE(grid->shown()->index(2, number).data().toString(), QStringLiteral("ST-CHANGED"));
        // Index 29 is transfer 30, the last one, with a quantity of 30: 140 − 30 leaves 110 over 4
        // rows.
        c->stockTransfers.removeAt(29);
        QTRY_COMPARE(grid->shown()->rowCount(), 4);
        QTRY_COMPARE(grid->footerText("qty"), QString("110.00"));
        // The same pointers as before show that the grid was updated in place and not built anew,
        // which also kept it on page 2.
        QCOMPARE(grid->model(), model);
        QCOMPARE(list->grid(), grid);
    }

    // A narrow window: the cards' edit and delete and the floating add are icons; the add opens an
    // empty form whose save is the large "Save" box with its play icon.
    void theSmallPages() {
        server->on("/stockTransfer",
                   ScriptedAnswer::json(
                       QJsonObject{{"success", true}, {"data", QJsonArray{storedTransfer("t1", {2, 3.5}, 10.0)}}}),
                   "GET");
        test::HostWindow host;
        QVERIFY(host.open(QStringLiteral("Transfers"), QSize(400, 800)));
        bool opened = false;
        // The controller is registered before the view is pushed, so that its openForm hook can be
        // replaced in time.
        Registry::instance().lazyPutIfMissing<StockTransferController>();
        Registry::instance().find<StockTransferController>()->openForm =
            [&](std::optional<StockTransferModel> transfer) {
                // The add button passes no transfer; an edit would pass one, and the flag would
                // stay false.
                opened = !transfer.has_value();
                host.nav()->push([] { return new stock_transfer::AddStockTransferView; });
            };
        host.nav()->push([] { return new stock_transfer::StockTransferView; });
        QPushButton* edit = nullptr;
        // Visibility is awaited as well as existence, because the icons are judged and clicked
        // next.
        QTRY_VERIFY((edit = host.host()->findChild<QPushButton*>(QStringLiteral("transferEdit"))) && edit->isVisible());
        // The name is given as the failure message, so a failed check tells which of the three
        // buttons it was.
        for (const char* name : {"transferEdit", "transferDelete", "newStockTransfer"}) {
            auto* b = host.host()->findChild<QPushButton*>(QString::fromLatin1(name));
            QVERIFY2(b && b->text().isEmpty() && !b->icon().isNull(), name);
        }
        QTest::mouseClick(host.host()->findChild<QPushButton*>(QStringLiteral("newStockTransfer")), Qt::LeftButton);
        QVERIFY(opened);
        QPushButton* save = nullptr;
        QTRY_VERIFY((save = host.host()->findChild<QPushButton*>(QStringLiteral("saveButton"))) && save->isVisible());
        QCOMPARE(save->text(), QStringLiteral("Save"));
        QVERIFY(!save->icon().isNull());
        QCOMPARE(save->size(), QSize(150, 70));
        QVERIFY(test::grabSettled(host.host())
                    .save(test::screenshotDir() + QStringLiteral("/stock_transfer_form_400x800.png")));
    }

    // The delete asks for its right first, then the passcode, then the question; "Yes" deletes by the
    // id in the body and reloads once the server took it.
    void deleteBehindItsRight() {
        // Counts the list requests: one when the controller starts, one more after the delete.
        int loads = 0;
        server->on(
            "/stockTransfer",
            [&](const test::RecordedRequest&) {
                ++loads;
                return ScriptedAnswer::json(
                    QJsonObject{{"success", true}, {"data", QJsonArray{storedTransfer("st-9", {1}, 10)}}});
            },
            "GET");
        QJsonObject deleted;
        server->on(
            "/stockTransfer",
            [&](const test::RecordedRequest& r) {
                deleted = r.json().toObject();
                return ScriptedAnswer::json(QJsonObject{{"success", true}});
            },
            "DELETE");
        Registry::instance().lazyPut<StockTransferController>();
        auto* c = Registry::instance().find<StockTransferController>();
        // The first load is awaited here, so the second one counted at the end can only belong to
        // the delete.
        QTRY_COMPARE(loads, 1);
        QStringList steps;
        // Holds the running delete between the confirm hook, which starts it, and the await below.
        // It is optional because no task exists until "Yes" is answered.
        std::optional<QCoro::Task<bool>> yes;
        // Behaves like a passcode entered correctly: it notes the step and runs the action at
        // once.
        documents_kit::document_actions::passcode = [&](std::function<void()> action) {
            steps << "passcode";
            action();
        };
        // Answers "Yes" at once. The task must be kept, or the test could not wait for the delete
        // to end.
        documents_kit::document_actions::confirm = [&](QString message,
                                                       documents_kit::document_actions::YesAction onYes, bool) {
            steps << message;
            yes.emplace(onYes());
        };
        session->user.set(UserModel::fromJson({{"_id", "u-2"}, {"admin", false}}));
        test::ToastRecorder toasts;
        c->deleteHandler("st-9");
        QCOMPARE(toasts.messages(), QStringList{"You Are Not Authorized For This"});
        // Without the right neither the passcode nor the question is reached.
        QVERIFY(steps.isEmpty());
        UserModel admin;
        admin.admin = true;
        session->user.set(admin);
        c->deleteHandler("st-9");
        QCOMPARE(steps, (QStringList{"passcode", "Are you sure you want to remove"}));
        // A task can only be moved, so it is taken out of the optional to be awaited; true means
        // the delete went through.
        QVERIFY(test::await(std::move(*yes)));
        QCOMPARE(deleted.value("_id").toString(), QString("st-9"));
        // Compared without waiting: the awaited task includes the reload.
        QCOMPARE(loads, 2);
    }
};

KEMORA_TEST_MAIN(TestStockTransfer)
}  // namespace tst_stock_transfer

#include "tst_stock_transfer.moc"
