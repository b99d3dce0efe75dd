// The stock journal form and list against a real HTTP server, without the program's window: the
// batch of a consumed and of a generated line, the totals as lines change type, the figures as shown
// and as sent, the edit whose incomplete line stops the save, the list's rows and delete, and the
// delivery challan: the sale of each copy, its file name and the copies printed one after another.
#include "app/modules/documents/kit/controllers/document_actions.h"
#include "app/modules/stock/add_stock_journal/controllers/add_stock_journal_controller.h"
#include "app/modules/stock/stock_journal/controllers/stock_journals_controller.h"
#include "app/platform/http_overrides.h"
#include "app/platform/installation_settings.h"
#include "app/platform/registry.h"
#include "app/platform/timing.h"
#include "app/session/ui/userstate_controller.h"
#include "tests/app/modules/stock/kit/stock_form_test.h"
#include "tests/app/modules/stock/kit/voucher_list_columns.h"
#include "tests/support/bench.h"
#include "tests/support/coro.h"
#include "tests/support/replies.h"
#include "tests/support/test_main.h"
#include "tests/support/test_server.h"
#include "tests/support/toast_recorder.h"

#include <QCoro/QCoroTimer>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QNetworkReply>
#include <QTest>

namespace tst_stock_journal {

using namespace kemora;
using test::ScriptedAnswer;

namespace {

// Tests the journal's form controller, its list controller and the challan made from a journal,
// with a loopback server giving scripted answers. Small builders write batches, products and lines
// as JSON, which the models read as they would a server's answer. A form test chooses a product,
// which fills the entry row, adds it as a line, edits it and saves, while the handler captures the
// body. A list test scripts its records first, because the controller starts loading when the
// Registry creates it. The set-up supplies two locations, two decimals and a batch picker that
// answers by itself.
QJsonObject journalBatch(const QString& id, const QString& location, double inStock, double cost, double tax = 0) {
    return {{"_id", id},
            {"location", location},
            {"inStock", inStock},
            {"purchasePriceExc", cost},
            {"purchasePriceTax", tax},
            {"subSku", id.toUpper()},
            {"mrpInc", 99},
            {"salePriceInc", 80}};
}

// `method` becomes the product's stock management method. With "Batch" a generated line gets a new
// batch even where the location already has one; with "Normal" it takes an existing one if there
// is any.
ProductModel journalProduct(const QString& id, const QJsonArray& batches, const QString& method = "Normal") {
    return ProductModel::fromJson(QJsonObject{
        {"_id", id}, {"name", QString("Item " + id)}, {"stockManagementMethod", method}, {"variationLines", batches}});
}

// The subtotal is the plain product, not rounded: 2 at 10.004 gives 20.008, which lets a test see
// the form round stored figures. A null product or batch is passed as an empty QJsonValue.
QJsonObject journalLine(const char* type, const QJsonValue& product, const QJsonValue& batch, double quantity,
                        double price) {
    return {{"actionType", type},   {"product", product}, {"variation", batch},
            {"quantity", quantity}, {"unitPrice", price}, {"subTotal", quantity * price}};
}

}  // namespace

// Only the form is opened through the base class; the list controller comes from the Registry,
// which the base class resets after each test.
class TestStockJournal : public test::StockFormTest<AddStockJournalController> {
    Q_OBJECT

    AddStockJournalController* formAt(const QString& consumed, const QString& generated) {
        // The locations are set after the form has opened, so they replace whatever it chose for
        // itself. An empty string means that none is chosen.
        AddStockJournalController* c = form();
        c->consumedLocation.set(consumed);
        c->generatedLocation.set(generated);
        return c;
    }
    // Registers the controller once, so later calls in a test return the same one. The list's
    // answer must be scripted before the first call.
    StockJournalsController* list() {
        Registry& r = Registry::instance();
        if (!r.isRegistered<StockJournalsController>()) r.lazyPut<StockJournalsController>();
        return r.find<StockJournalsController>();
    }
    static PrintTypeModel type(const char* name) {
        for (const PrintTypeModel& t : challanTypes())
            if (t.name == QLatin1String(name)) return t;
        // An unknown name gives a default print type instead of failing here.
        return {};
    }

private Q_SLOTS:
    void init() {
        // Has to come first: it creates the server and the session that the following lines use.
        startAsAdmin();
        server->on("/inventory/stock-journal/get/all",
                   ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", QJsonObject{{"docs", QJsonArray{}}}}}));
        // Only Kochi gets an address and a tax number. Calicut stays bare so that the challan test
        // can see how a recipient without an address is written.
        const QJsonObject address{{"buildingNo", "12"},      {"address1", "MG Road"}, {"address2", "Ernakulam"},
                                  {"landmark", "Near Park"}, {"state", "Kerala"},     {"stateCode", "32"},
                                  {"country", "India"},      {"pincode", 682016}};
        session->allLocations.assign({LocationModel::fromJson({{"_id", "l-kochi"},
                                                               {"name", "Kochi Main Store"},
                                                               {"address", address},
                                                               {"contactNo", "9000000101"},
                                                               {"taxNo", "32ABCDE1234F1Z5"},
                                                               {"mailId", "kochi@demo.in"}}),
                                      LocationModel::fromJson({{"_id", "l-calicut"}, {"name", "Calicut Branch"}})});
        session->selectedLocation.set(session->allLocations.at(0));
        // The number of decimals the form rounds to; figures such as 1.26 and "10.00" in these
        // tests depend on it.
        session->decimal.set(2);
        // form() calls this before onInit, so the picker is in place before the form can need it.
        wire = [this](AddStockJournalController* c) {
            c->chooseBatch =
                [this](ProductModel,
                       QList<ProductVariationModel> shown) -> QCoro::Task<std::optional<ProductVariationModel>> {
                // Stands in for the user: notes the ids of the batches shown, then takes the last
                // one, or none from an empty list. Expected batches in the table below follow from
                // that choice.
                recordOffered(shown);
                co_return shown.isEmpty() ? std::nullopt : std::optional(shown.last());
            };
        };
    }
    void cleanup() { endFormTest(); }

    // The flag tells an edit from a new journal, and each asks for one right of its own.
    void permissions() {
        QCOMPARE(AddStockJournalController::getPermissions(false), QStringList{"Add Stock Journals"});
        QCOMPARE(AddStockJournalController::getPermissions(true), QStringList{"Edit Stock Journals"});
    }

    // A consumed line takes a batch with stock at the consumed location (the only one, or the
    // picker's choice among those), priced with its tax; a generated plain product its last batch at
    // the generated location before tax; a batch-managed one a new batch there, priced with tax.
    void theBatchOfALine_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QJsonArray>("batches");
        QTest::addColumn<QString>("batch");  // the entry row's batch id ("new" for one without id)
        QTest::addColumn<QString>("price");
        // The ids shown in the picker's single opening; an empty list means that it must not open
        // at all.
        QTest::addColumn<QStringList>("picker");
        QTest::addColumn<QString>("toast");
        // One batch that a consumed line at Kochi can take, one at the other location and one at
        // Kochi with nothing in stock.
        const QJsonArray spread{journalBatch("k1", "l-kochi", 4, 10, 1), journalBatch("c1", "l-calicut", 9, 11),
                                journalBatch("k0", "l-kochi", 0, 12)};
        // Only k1 is both at Kochi and in stock, so it is taken without asking. Its price is 10 +
        // 1 tax = 11.00.
        QTest::newRow("consumed: one in stock") << "Consumed"
                                                << "Normal" << spread << "k1"
                                                << "11.00" << QStringList() << QString();
        // Both Kochi batches are offered and c1 is left out for its location. The picker takes the
        // last, k2, at 7 + 0.5 = 7.50.
        QTest::newRow("consumed: two in stock")
            << "Consumed"
            << "Normal"
            << QJsonArray{journalBatch("k1", "l-kochi", 4, 10), journalBatch("k2", "l-kochi", 2, 7, 0.5),
                          journalBatch("c1", "l-calicut", 9, 11)}
            << "k2"
            << "7.50" << QStringList{"k1", "k2"} << QString();
        // k0 is at Kochi but empty and c1 has stock elsewhere. The message names the consumed
        // location, and the entry row gets no batch.
        QTest::newRow("consumed: none in stock")
            << "Consumed"
            << "Normal" << QJsonArray{journalBatch("k0", "l-kochi", 0, 12), journalBatch("c1", "l-calicut", 9, 11)}
            << ""
            << "" << QStringList() << "This product is not available at Kochi Main Store";
        // A product without any batch has its own message, apart from the one for stock that is
        // missing at the location.
        QTest::newRow("consumed: no batches") << "Consumed"
                                              << "Normal" << QJsonArray{} << ""
                                              << "" << QStringList() << "This product does not have any variations";
        // c2 is taken as the last batch at Calicut although its stock is 0, since a generated line
        // adds stock. The price is 21.00 without the tax of 2; k1 comes later in the list but is
        // at Kochi.
        QTest::newRow("generated: plain") << "Generated"
                                          << "Normal"
                                          << QJsonArray{journalBatch("c1", "l-calicut", 1, 20, 2),
                                                        journalBatch("c2", "l-calicut", 0, 21, 2), spread.at(0)}
                                          << "c2"
                                          << "21.00" << QStringList() << QString();
        // The batches of both locations are offered, as a pattern for the new one. The choice, k1,
        // gives its price with tax, 10 + 1 = 11.00, but the new batch has no id and belongs to
        // Calicut.
        QTest::newRow("generated: batch-managed")
            << "Generated"
            << "Batch" << QJsonArray{journalBatch("c1", "l-calicut", 1, 20, 2), journalBatch("k1", "l-kochi", 4, 10, 1)}
            << "new"
            << "11.00" << QStringList{"c1", "k1"} << QString();
        // A "Normal" product with no batch at Calicut goes the same way as a batch-managed one: it
        // is offered what exists elsewhere and gets a new batch.
        QTest::newRow("generated: none there yet")
            << "Generated"
            << "Normal" << QJsonArray{journalBatch("k1", "l-kochi", 4, 10, 1)} << "new"
            << "11.00" << QStringList{"k1"} << QString();
    }
    void theBatchOfALine() {
        QFETCH(QString, type);
        QFETCH(QString, method);
        QFETCH(QJsonArray, batches);
        AddStockJournalController* c = formAt("l-kochi", "l-calicut");
        // Set before the product is chosen, because the type decides which location and which
        // price the choice uses.
        c->entryType.set(type);
        test::ToastRecorder toasts;
        test::await(c->selectProductHandler(journalProduct("p1", batches, method)));
        QFETCH(QString, toast);
        QCOMPARE(toasts.messages(), toast.isEmpty() ? QStringList() : QStringList{toast});
        QFETCH(QStringList, picker);
        // One inner list per opening, so this also proves that the picker opened no more than
        // once.
        QCOMPARE(offered, picker.isEmpty() ? QList<QStringList>() : QList<QStringList>{picker});
        QFETCH(QString, batch);
        QCOMPARE(c->entryVariation.has_value(), !batch.isEmpty());
        if (batch.isEmpty()) return;
        QCOMPARE(c->entryVariation->id.value_or("new"), batch);
        // The pattern batch is at Kochi, so finding Calicut here shows that the location was
        // replaced and not copied along.
        if (batch == "new") QCOMPARE(c->entryVariation->location.value_or(QString()), QString("l-calicut"));
        QTEST(entry(c, "priceInputController"), "price");
    }

    // Without both locations nothing is chosen; the add refuses a row without product or batch.
    void refusals() {
        // Each refusal adds one message, in this order: choosing a product without a generated
        // location, adding an empty entry row, saving without that location, and saving without
        // lines.
        AddStockJournalController* c = formAt("l-kochi", "");
        test::ToastRecorder toasts;
        test::await(c->selectProductHandler(journalProduct("p1", {journalBatch("k1", "l-kochi", 4, 10)})));
        QVERIFY(!c->addNewLinetHandler());
        test::await(c->saveButtonHandler());
        // With both locations set, the save gets past its first check and stops at the next, the
        // missing lines. One place may serve as both locations.
        c->generatedLocation.set("l-kochi");
        test::await(c->saveButtonHandler());
        QCOMPARE(toasts.messages(),
                 (QStringList{"Please select Consumed and Generated Location", "Please select product",
                              "Please select Consumed and Generated Location", "Please add atleast one item"}));
    }

    // A line's figures as shown: 1.257 reads 1.26 on the line, in the totals and in what is sent; a
    // type change moves the line's quantity and value from one side of the totals to the other.
    void figuresAndTotals() {
        QJsonObject sent;
        // The raw bytes are kept beside the parsed body, since the comparison below also covers
        // key order and the way numbers are written.
        QByteArray raw;
        server->on("/inventory/stock-journal/create", [&](const test::RecordedRequest& r) {
            sent = r.json().toObject();
            raw = r.body;
            return ScriptedAnswer::json(QJsonObject{{"success", true}});
        });
        // Both sides are at Kochi, so the Kochi batches serve a generated line as well as a
        // consumed one.
        AddStockJournalController* c = formAt("l-kochi", "l-kochi");
        test::await(c->selectProductHandler(journalProduct("p1", {journalBatch("k1", "l-kochi", 4, 10)})));
        c->entryLine.set("quantityInputController", "1.257");
        // `true` recalculates the entry row, from the quantity as typed: 1.257 × 10 = 12.57.
        c->subTotalHandler(true);
        QCOMPARE(entry(c, "subTotalInputController"), QString("12.57"));
        QVERIFY(c->addNewLinetHandler());
        // Adding rounds the quantity first and multiplies afterwards, so the line reads 1.26 × 10
        // = 12.60 and not the 12.57 of the entry row.
        QCOMPARE(line(c, "quantityInputController", 0), QString("1.26"));
        QCOMPARE(line(c, "subTotalInputController", 0), QString("12.60"));
        // The entry row is emptied for the next product but keeps its type.
        QCOMPARE(entry(c, "quantityInputController"), QString());
        QCOMPARE(c->entryType(), QString("Generated"));
        QCOMPARE(c->totalGeneratedQuantity(), 1.26);
        QCOMPARE(c->totalGeneratedValue(), 12.6);
        // The second line is consumed, so its price includes tax: 4 + 1 = 5, and 3 × 5 = 15.
        c->entryType.set("Consumed");
        test::await(c->selectProductHandler(journalProduct("p2", {journalBatch("k2", "l-kochi", 8, 4, 1)})));
        c->entryLine.set("quantityInputController", "3");
        QVERIFY(c->addNewLinetHandler());
        QCOMPARE(c->totalConsumedValue(), 15.0);
        // The line keeps its own figures and only changes sides: consumed becomes 3 + 1.26 = 4.26
        // in quantity and 15 + 12.6 = 27.6 in value, and nothing is left as generated.
        c->changeLineType(0, "Consumed");
        QCOMPARE(c->totalGeneratedQuantity(), 0.0);
        QCOMPARE(c->totalConsumedQuantity(), 4.26);
        QCOMPARE(c->totalConsumedValue(), 27.6);
        // Changed back so that the journal sent has one line of each type.
        c->changeLineType(0, "Generated");
        c->lineFields.text("priceInputController", 1).setText("4");
        // `false` with an index recalculates that line and then the totals: 3 × 4 = 12, which
        // replaces the 15 in the consumed value.
        c->subTotalHandler(false, 1);
        QCOMPARE(line(c, "subTotalInputController", 1), QString("12.00"));
        QCOMPARE(c->totalConsumedValue(), 12.0);
        // The field gives only the day; the time of day comes from the clock. With the clock at
        // 00:15:42 the journal is sent as 5 March 2024, 00:15, with the seconds at zero.
        c->dateController.setText("05-03-2024");
        // 00:15 in Kolkata is still the day before in UTC: the local day and time are what is sent.
        timing::setNowOverride([] { return QDateTime(QDate(2026, 1, 9), QTime(0, 15, 42)); });
        test::await(c->saveButtonHandler());
        // Clears the fixed clock at once, so that it does not reach what runs after the save.
        timing::setNowOverride({});
        QTRY_VERIFY(!sent.isEmpty());
        // The product and batch records are taken out first because their own models write them.
        // If the body is not compact, ordered JSON, formWritten returns nothing and the comparison
        // fails.
        QCOMPARE(test::formWritten(raw, "itemLines", {"product", "variation"}),
                 QByteArray(R"({"_id":null,"addedBy":null,"business":null,"consumedLocation":"l-kochi",)"
                            R"("date":"2024-03-05T00:15:00.000","generatedLocation":"l-kochi","itemLines":[)"
                            R"({"actionType":"Generated","quantity":1.26,"subTotal":12.6,"unitPrice":10,)"
                            R"("unitPurchaseCostExc":null},{"actionType":"Consumed","quantity":3,"subTotal":12,)"
                            R"("unitPrice":4,"unitPurchaseCostExc":null}],"narration":"","totalConsumedQuantity":3,)"
                            R"("totalConsumedValue":12,"totalGeneratedQuantity":1.26,"totalGeneratedValue":12.6,)"
                            R"("voucherNo":"","voucherSeries":""})"));
        QCOMPARE(sent.value("date").toString(), QString("2024-03-05T00:15:00.000"));
        const QJsonArray lines = sent.value("itemLines").toArray();
        QCOMPARE(lines.at(0).toObject().value("quantity").toDouble(), 1.26);
        QCOMPARE(lines.at(0).toObject().value("subTotal").toDouble(), 12.6);
        QCOMPARE(lines.at(1).toObject().value("actionType").toString(), QString("Consumed"));
        QCOMPARE(sent.value("totalGeneratedQuantity").toDouble(), 1.26);
        QCOMPARE(sent.value("totalGeneratedValue").toDouble(), 12.6);
        QCOMPARE(sent.value("totalConsumedValue").toDouble(), 12.0);
        QCOMPARE(sent.value("consumedLocation").toString(), QString("l-kochi"));
        QVERIFY(sent.value("_id").isNull());
        // The batch was left out of the comparison above, so its id is checked here.
        QCOMPARE(lines.at(0).toObject().value("variation").toObject().value("_id").toString(), QString("k1"));
    }

    // An edit loads every stored line with its figures as shown; a line whose product change found
    // no batch, or a stored line without one, ends the save with its message and nothing is sent;
    // once it is mended, the PATCH goes with the journal's id and number.
    void anIncompleteJournalIsNotSaved() {
        // The first stored line is complete but has a price with more decimals than the form
        // shows; the second has a product and no batch, which is what must stop the save.
        const QJsonObject tea{{"_id", "p1"}, {"name", "Tea"}};
        const QJsonObject stored{
            {"_id", "sj-1"},
            {"voucherNo", "SJ-0001"},
            {"consumedLocation", "l-kochi"},
            {"generatedLocation", "l-calicut"},
            {"date", "2024-03-05T09:05:00Z"},
            {"narration", "Repack"},
            {"itemLines", QJsonArray{journalLine("Consumed", tea, journalBatch("k1", "l-kochi", 4, 10), 2, 10.004),
                                     journalLine("Generated", tea, QJsonValue(), 3, 5)}}};
        server->on("/inventory/stock-journal/get/sj-1",
                   ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", stored}}));
        // Counts the updates that reach the server, so the test can tell a save that was stopped
        // from one that was sent.
        int patches = 0;
        QJsonObject patched;
        server->on(
            "/inventory/stock-journal/update/sj-1",
            [&](const test::RecordedRequest& r) {
                ++patches;
                patched = r.json().toObject();
                return ScriptedAnswer::json(QJsonObject{{"success", true}});
            },
            "PATCH");
        // The arguments are read by position: the route, whether this is an edit, and the id of
        // the journal to load.
        AddStockJournalController* c = form(QVariantList{"/add-stock-journal", true, "sj-1"});
        QVERIFY(c->isEdit());
        // The journal arrives in a later turn of the event loop, so the lines are waited for
        // before any figure is read.
        QTRY_COMPARE(c->itemLines.size(), 2);
        QCOMPARE(c->generatedLocation(), QString("l-calicut"));
        // The stored 10.004 is shown as 10.00, and 2 × 10.00 gives 20.00 rather than the stored
        // 20.008.
        QCOMPARE(line(c, "priceInputController", 0), QString("10.00"));
        QCOMPARE(line(c, "subTotalInputController", 0), QString("20.00"));
        QCOMPARE(c->entryType(), QString("Generated"));
        test::ToastRecorder toasts;
        test::await(c->saveButtonHandler());
        QCOMPARE(toasts.messages(), QStringList{"Please add product and variation for line 1"});
        QCOMPARE(patches, 0);
        // A batch with no stock is enough for a generated line. The line takes its price before
        // tax, 6, and keeps its quantity: 3 × 6 = 18.00.
        test::await(c->changeProductHandler(1, journalProduct("p3", {journalBatch("c3", "l-calicut", 0, 6, 1)})));
        QCOMPARE(line(c, "priceInputController", 1), QString("6.00"));
        QCOMPARE(line(c, "subTotalInputController", 1), QString("18.00"));
        test::await(c->saveButtonHandler());
        QTRY_COMPARE(patches, 1);
        QCOMPARE(patched.value("_id").toString(), QString("sj-1"));
        // The number comes from the loaded journal, so an update must carry it along and not blank
        // it as for a new one.
        QCOMPARE(patched.value("voucherNo").toString(), QString("SJ-0001"));
        QCOMPARE(patched.value("itemLines").toArray().size(), 2);
        // The total follows the rounded figures, 2 × 10.00 = 20, not the 20.008 that was loaded.
        QCOMPARE(patched.value("totalConsumedValue").toDouble(), 20.0);
        QTRY_VERIFY(toasts.messages().contains("Stock Journal Voucher Updated Successfully"));
    }

    // The same shapes as the physical stock list, with the S/G column and a text amount.
    void theColumns() {
        // The extra "sgl" column does not disturb the helper, which finds the amount by its key
        // and the action as the last column.
        test::checkVoucherListColumns(stockJournalColumns(),
                                      {"id", "sn", "date", "voucherNo", "sgl", "narration", "amount", "action"},
                                      GridColumnKind::text);
    }

    // The list: page 0 of 25 at its location, the S/G names ("N/A" for a place the session does not
    // know), "N/A" without narration; a delete behind its right and question reloads the page.
    void theList() {
        // Set by the delete handler below; from then on the list answer leaves out sj-2, so the
        // reload has something to show.
        bool gone = false;
        server->on("/inventory/stock-journal/get/all", [&](const test::RecordedRequest&) {
            QJsonArray docs{QJsonObject{{"_id", "sj-2"},
                                        {"voucherNo", "SJ-0002"},
                                        {"consumedLocation", "l-kochi"},
                                        {"generatedLocation", "l-calicut"}},
                            QJsonObject{{"_id", "sj-3"},
                                        {"voucherNo", "SJ-0003"},
                                        {"consumedLocation", "l-gone"},
                                        {"generatedLocation", "l-kochi"},
                                        {"narration", "Mix"}}};
            if (gone) docs.removeAt(0);
            return ScriptedAnswer::json(
                QJsonObject{{"success", true}, {"data", QJsonObject{{"docs", docs}, {"totalDocs", docs.size()}}}});
        });
        server->on(
            "/inventory/stock-journal/delete/sj-2",
            [&](const test::RecordedRequest&) {
                gone = true;
                return ScriptedAnswer::json(QJsonObject{{"success", true}});
            },
            "DELETE");
        // Called only now, with both handlers in place, since the first load starts as the
        // controller is created.
        StockJournalsController* c = list();
        QTRY_COMPARE(c->journals.size(), 2);
        QCOMPARE(server->requestsTo("/inventory/stock-journal/get/all").first().query.toString(QUrl::FullyDecoded),
                 QString("pageNo=0&limit=25&location=l-kochi"));
        // Builds the row from the record as the grid does and picks the cell by its column key.
        auto cell = [&](int row, const char* key) {
            return stockJournalRow(c->grid.tableColumns, c->journals.at(row), row + 1)
                .cells.value(columnIndex(c->grid.tableColumns, QString::fromLatin1(key)));
        };
        QCOMPARE(cell(0, "sgl").toString(), QString("Kochi Main Store => Calicut Branch"));
        // "l-gone" is not among the session's locations, so that side reads "N/A" while the known
        // side keeps its name.
        QCOMPARE(cell(1, "sgl").toString(), QString("N/A => Kochi Main Store"));
        QCOMPARE(cell(0, "narration").toString(), QString("N/A"));
        QStringList asked;
        std::optional<QCoro::Task<bool>> yes;
        // Answers "Yes" at once and keeps the running delete, so that it can be awaited after the
        // handler returns.
        documents_kit::document_actions::confirm = [&](QString message,
                                                       documents_kit::document_actions::YesAction onYes, bool) {
            asked << message;
            yes.emplace(onYes());
        };
        // A user who is no administrator and has been given no rights.
        UserModel clerk;
        clerk.admin = false;
        session->user.set(clerk);
        test::ToastRecorder toasts;
        c->deleteHandler("sj-2");
        QCOMPARE(toasts.messages(), QStringList{"You Are Not Authorized For This"});
        // The right is checked before the question is put, so a refused user is never asked.
        QVERIFY(asked.isEmpty());
        UserModel admin;
        admin.admin = true;
        session->user.set(admin);
        c->deleteHandler("sj-2");
        QCOMPARE(asked, QStringList{"Are You Sure Want To Delete? #SJ-0002"});
        // Reading the task relies on the question having been asked, which the line above has just
        // established.
        QVERIFY(test::await(std::move(*yes)));
        QCOMPARE(c->journals.size(), 1);
    }

    // One copy of the challan as a sale: the consumed lines only on the journal's own copy, negated;
    // the amount by whether the journal stays at one place; the recipient's address.
    void theChallanSale_data() {
        // The name of the copy decides which lines go in; the generated location decides the
        // amount and the recipient.
        QTest::addColumn<QString>("copy");
        QTest::addColumn<QString>("generatedAt");
        QTest::addColumn<QList<double>>("quantities");
        QTest::addColumn<QList<double>>("prices");
        QTest::addColumn<double>("amount");
        // Between two places the amount is the consumed value, 12. The consumed line has both its
        // quantity and its price negated, so their product, -3 × -4, stays +12.
        QTest::newRow("as report, two places") << "As Report"
                                               << "l-calicut" << QList<double>{5, -3} << QList<double>{10, -4} << 12.0;
        // Any copy other than the journal's own leaves the consumed line out, yet the amount stays
        // the same as on that copy.
        QTest::newRow("delivery challan, two places") << "Delivery Challan"
                                                      << "l-calicut" << QList<double>{5} << QList<double>{10} << 12.0;
        // Within one place the amount is the difference between the two sides: 50 generated - 12
        // consumed = 38.
        QTest::newRow("as report, one place") << "As Report"
                                              << "l-kochi" << QList<double>{5, -3} << QList<double>{10, -4} << 38.0;
        QTest::newRow("customer copy, one place") << "Customer"
                                                  << "l-kochi" << QList<double>{5} << QList<double>{10} << 38.0;
    }
    void theChallanSale() {
        QFETCH(QString, copy);
        QFETCH(QString, generatedAt);
        // The totals agree with the lines, 5 × 10 = 50 and 3 × 4 = 12, so an amount can be traced
        // to either side.
        StockJournalVoucherModel j = StockJournalVoucherModel::fromJson(
            {{"_id", "sj-5"},
             {"voucherNo", "12"},
             {"consumedLocation", "l-kochi"},
             {"generatedLocation", generatedAt},
             {"totalConsumedValue", 12},
             {"totalGeneratedValue", 50},
             {"itemLines",
              QJsonArray{
                  journalLine("Generated", QJsonObject{{"_id", "p1"}}, journalBatch("b1", generatedAt, 0, 10), 5, 10),
                  journalLine("Consumed", QJsonObject{{"_id", "p2"}}, journalBatch("b2", "l-kochi", 9, 4), 3, 4)}}});
        const SaleModel sale = StockJournalsController::getSaleData(j, type(copy.toLatin1().constData()));
        QFETCH(QList<double>, quantities);
        QFETCH(QList<double>, prices);
        QList<double> q, p;
        for (const auto& l : sale.itemLines.value_or(QList<sale_model::ItemLine>())) {
            q << l.quantity.value_or(0);
            p << l.unitPrice.value_or(0);
            // The fallback of -1 makes a missing tax fail here, where a fallback of 0 would hide
            // it.
            QCOMPARE(l.itemTax.value_or(-1), 0.0);
        }
        QCOMPARE(q, quantities);
        QCOMPARE(p, prices);
        // The final total and the taxable value must both equal the amount, as no tax is charged
        // on the lines.
        QTEST(sale.finalTotal.value_or(0), "amount");
        QTEST(sale.taxableValue.value_or(0), "amount");
        QCOMPARE(sale.invoiceNo.value_or(QString()), QString("12"));
        // The sale is made from the consumed location, while its customer is the generated one.
        QCOMPARE(sale.location.value_or(QString()), QString("l-kochi"));
        QCOMPARE(sale.saleType.value_or(QString()), QString("Sales"));
        if (generatedAt == "l-kochi") {
            QCOMPARE(sale.customer->name.value_or(QString()), QString("Kochi Main Store"));
            QCOMPARE(sale.customer->address->address.value_or(QString()),
                     QString("12 - MG Road, Ernakulam, Near Park"));
            QCOMPARE(sale.customer->address->pinCode.value_or(0), 682016);
            QCOMPARE(sale.customer->gstin.value_or(QString()), QString("32ABCDE1234F1Z5"));
        } else {
            // Calicut has no address, so only the separators of the address line remain.
            QCOMPARE(sale.customer->address->address.value_or(QString()), QString(" - , , "));
        }
    }

    // Printing: nothing ticked warns after the dialog closed; otherwise each ticked copy in the ticked
    // order, the next only once the one before has been printed; "Open PDF" names the file by the
    // journal's number.
    void printingTheCopies() {
        server->on("/inventory/stock-journal/get/all",
                   ScriptedAnswer::json(QJsonObject{
                       {"success", true},
                       {"data", QJsonObject{{"docs", QJsonArray{QJsonObject{{"_id", "sj-5"},
                                                                            {"voucherNo", "12"},
                                                                            {"consumedLocation", "l-kochi"},
                                                                            {"generatedLocation", "l-calicut"}}}}}}}));
        StockJournalsController* c = list();
        QTRY_COMPARE(c->journals.size(), 1);
        // A fresh list has one copy ticked already, the journal's own.
        QCOMPARE(c->selectedPrintTypes.size(), 1);
        QCOMPARE(c->selectedPrintTypes.at(0).printType, QString("Stock Journal"));
        int closed = 0;
        c->closeChallanDialog = [&] { ++closed; };
        QStringList printed;
        QList<std::shared_ptr<bool>> gates;
        // Stands in for the printer: notes the copy, then waits until the test opens its gate. The
        // gate is shared between the waiting coroutine and the list, so either may hold it last.
        c->printCopy = [&](SaleModel, QString design, QString printType) -> QCoro::Task<> {
            printed << printType + "@" + design;
            auto open = std::make_shared<bool>(false);
            gates << open;
            while (!*open) co_await QCoro::sleepFor(std::chrono::milliseconds(5));
        };
        // Unticks the copy that was ticked from the start, which leaves none.
        c->togglePrintType(type("As Report"), false);
        test::ToastRecorder toasts;
        test::await(c->challanPrintHandler("sj-5"));
        // The dialog is closed even though nothing will be printed, so the warning is not shown
        // behind it.
        QCOMPARE(closed, 1);
        QCOMPARE(toasts.messages(), QStringList{"Please select atleast one print type"});
        QVERIFY(printed.isEmpty());
        for (const char* name : {"As Report", "Customer", "Transport"}) c->togglePrintType(type(name), true);
        c->selectedDesign.set("t-2");
        // Kept and not awaited here: the first copy waits for a gate that only the lines below
        // open, so awaiting would never end.
        auto run = c->challanPrintHandler("sj-5");
        QTRY_COMPARE(printed.size(), 1);
        // Lets queued events run, so that a second copy started too early would show up in the
        // next check.
        QVERIFY(test::queuedEventsHandled());
        QCOMPARE(printed.size(), 1);  // the second copy waits for the first
        *gates.at(0) = true;
        QTRY_COMPARE(printed.size(), 2);
        *gates.at(1) = true;
        QTRY_COMPARE(printed.size(), 3);
        *gates.at(2) = true;
        test::await(std::move(run));
        // What reaches the printer is each type's print title, not the name it is ticked by, and
        // the same chosen design goes with all three.
        QCOMPARE(printed, (QStringList{"Stock Journal@t-2", "Original for recipient@t-2", "Transport Copy@t-2"}));
        QString shared;
        c->sharePdf = [&](QByteArray, QString name) { shared = name; };
        c->openPdfHandler("12");
        QVERIFY(shared.isEmpty());  // nothing rendered yet
        // One rendered page is enough for the handler to share a file; before this it had none and
        // shared nothing.
        c->challanPages.append(QByteArray("%PDF-1.4"));
        c->openPdfHandler("12");
        QCOMPARE(shared, QString("Delivery Challan-12.pdf"));
    }

    // Editing one line of a 200-line journal recomputes its totals well within a frame.
    void aLineEditInALongJournal() {
        AddStockJournalController* c = formAt("l-kochi", "l-calicut");
        const ProductModel p = journalProduct("p1", {journalBatch("c1", "l-calicut", 1, 20)});
        // Adding a line empties the entry row, so the product has to be chosen again each time.
        // Each line is 2 × 20 = 40, the price before tax, making 8000 in all.
        for (int i = 0; i < 200; ++i) {
            test::await(c->selectProductHandler(p));
            c->entryLine.set("quantityInputController", "2");
            QVERIFY(c->addNewLinetHandler());
        }
        double best = 1e9;
        double total = 0;
        // The quantity alternates, 3 in even rounds and 2 in odd ones, so that each round really
        // changes the line.
        for (int round = 0; round < test::benchRounds(5); ++round) {
            QElapsedTimer t;
            t.start();
            c->lineFields.text("quantityInputController", 120).setText(round % 2 ? "2" : "3");
            c->subTotalHandler(false, 120);
            // Read within the timed part, so the measurement covers the total as well as the line.
            total = c->totalGeneratedValue();
            // Keeps the fastest round, the one least disturbed by other work on the machine,
            // converted from nanoseconds to milliseconds.
            best = std::min(best, t.nsecsElapsed() / 1e6);
        }
        // The last round leaves the line at 3: 199 × 40 + 3 × 20 = 8020. This holds when the last
        // round is an even one, counting from 0, as with five rounds.
        QCOMPARE(total, 8020.0);
        KEMORA_BENCH_ROW("stock journal: one line's edit in a 200-line journal", best, 16, "ms");
    }
};

KEMORA_TEST_MAIN(TestStockJournal)
}  // namespace tst_stock_journal

#include "tst_stock_journal.moc"
