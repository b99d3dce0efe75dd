// The bookings list and the booking form against a real HTTP server, without a window: the grid's
// cells and paging figures, a booking turned into a sale, the form's checks in order, its lines and
// the bodies it sends for a new and an edited booking, and the reload it runs when it closes.
#include "app/modules/point_of_sale/add_bookings/controllers/add_bookings_controller.h"
#include "app/modules/point_of_sale/bookings/controllers/bookings_controller.h"
#include "app/platform/installation_settings.h"
#include "app/platform/registry.h"
#include "app/session/ui/userstate_controller.h"
#include "tests/support/coro.h"
#include "tests/support/test_main.h"
#include "tests/support/test_server.h"
#include "tests/support/toast_recorder.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

namespace tst_bookings {

using namespace kemora;
using test::ScriptedAnswer;

namespace {

// Builds one product as the booking JSON carries it. The sku is derived from the id, so "p1" gives
// "SKU-p1", which createBody() reads back from the sent body. An empty name leaves the key out
// instead of writing an empty string.
QJsonObject bookedProduct(const QString& id, const QString& name, const QJsonArray& lines) {
    QJsonObject p{{"_id", id}, {"sku", QString("SKU-" + id)}, {"variationLines", lines}};
    if (!name.isEmpty()) p.insert("name", name);
    return p;
}

// The sale price goes in as salePriceInc and the list price as mrpInc. They differ in every row,
// so a sale built from the wrong one shows up as a wrong unit price. An empty location leaves the
// key out, which the "v-any" row depends on.
QJsonObject bookedVariation(const QString& id, const QString& location, double price, double mrp) {
    QJsonObject v{{"_id", id}, {"salePriceInc", price}, {"mrpInc", mrp}};
    if (!location.isEmpty()) v.insert("location", location);
    return v;
}

// A location with nothing but its id, enough for the session's selected location and for matching
// variations by place.
LocationModel bookingPlace(const QString& id) {
    LocationModel l;
    l.id = id;
    return l;
}

}  // namespace

// Each test function and each data row gets its own server, registry and session from init() and
// cleanup(), so nothing registered or scripted in one run reaches the next. The tests talk to the
// controllers directly and read the result from their values, from the recorded messages and from
// the requests the server kept.
class TestBookingsControllers : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestServer> server;
    // Set anew by init(). It comes out of the registry, which cleanup() resets, so the pointer is
    // good for the length of one test.
    UserstateController* session = nullptr;
    // Counts calls of the form's goBack: 0 means the form stayed open, 1 means it left after a
    // save.
    int backs = 0;

    // A booking form whose way out is counted.
    AddBookingsController* bookingForm() {
        // goBack is replaced before anything is saved, so leaving the form is a counted call and
        // needs no navigator. Tests that open the form with arguments set openingArguments on the
        // returned controller and then call onInit() themselves.
        auto* c = Registry::instance().put<AddBookingsController>();
        c->goBack = [this] { ++backs; };
        return c;
    }

private Q_SLOTS:
    // The order matters: the server must be listening before its address can become the API base
    // URL, and both the address and the selected location "l1" must be in place before a test
    // registers a controller that uses them.
    void init() {
        server = std::make_unique<test::TestServer>();
        installation::setApiBaseUrl(server->baseUrl().toString());
        session = Registry::instance().putPermanent<UserstateController>();
        session->selectedLocation.set(bookingPlace("l1"));
        backs = 0;
    }
    // Runs the other way round from init(): the controllers go first, while the server they talk
    // to is still there, then the server, then the installation settings with its address.
    void cleanup() {
        Registry::instance().reset();
        server.reset();
        installation::reset();
    }

    // The list's cells: the services joined without blanks, "N/A" for a line without product, the
    // customer's name or nothing, the date as text; and the paging figures, defaults where absent.
    void listCells() {
        const QJsonObject shirt = bookedProduct("p1", "Shirt", {bookedVariation("v1", "l1", 100, 120)});
        // The first booking has every field the cells read, and one of its lines has no product.
        // The second has no customer, lines or date, which brings out what a cell shows for an
        // absent value.
        const QJsonArray docs{QJsonObject{{"_id", "b1"},
                                          {"bookingId", "BK-1"},
                                          {"customer", QJsonObject{{"_id", "c1"}, {"name", "Asha"}}},
                                          {"itemLines", QJsonArray{QJsonObject{{"item", shirt}, {"quantity", 2}},
                                                                   QJsonObject{{"quantity", 1}}}},
                                          {"bookingDate", "2026-12-18T10:30:00.000"},
                                          {"status", "Requested"}},
                              QJsonObject{{"_id", "b2"}, {"bookingId", "BK-2"}, {"status", "Confirmed"}}};
        // The answer gives totalDocs, to and from but no limit, page number or page count, so the
        // figures checked further down for those three are the controller's defaults.
        server->on(
            "/booking/get/all",
            ScriptedAnswer::json(QJsonObject{
                {"success", true}, {"data", QJsonObject{{"docs", docs}, {"totalDocs", 2}, {"to", 2}, {"from", 1}}}}),
            "GET");
        // Registering the controller is enough to start the first load; the test calls no
        // getData() here. The wait covers the loading flag as well as the two bookings, so the
        // checks below do not run in the middle of a load.
        auto* c = Registry::instance().put<BookingsController>();
        QVERIFY(test::waitUntil([&] { return c->bookings.size() == 2 && !c->isLoading.value(); }));
        // The first load asks for the list without a query string.
        QCOMPARE(server->requestsTo("/booking/get/all").first().rawQuery, QByteArray());
        QCOMPARE(c->grid.tableColumns.size(), 8);
        QStringList keys, titles;
        // Keys and titles are gathered in column order, so the two comparisons pin the order as
        // well as the names.
        for (const GridColumn& col : c->grid.tableColumns) keys << col.key, titles << col.title;
        QCOMPARE(keys, (QStringList{"id", "sn", "customer", "no", "date", "services", "status", "action"}));
        QCOMPARE(titles, (QStringList{"ID", "S/n", "Customer", "Id", "Date", "Services", "Status", "•••"}));
        // The id column is hidden but keeps its place in the column list, so positions count it:
        // "sn" is column 1, not 0.
        QVERIFY(c->grid.tableColumns.first().hidden);
        const QList<GridRow> rows = c->pageRows();
        QCOMPARE(rows.size(), 2);
        // Finds the column by key and reads the cell at the same position in the row, so a row's
        // cells must be in the order of tableColumns. The text goes through cellDisplayText(), so
        // the comparisons are made on displayed text and not on raw cell values.
        auto cell = [&](int row, const char* key) {
            const int i = columnIndex(c->grid.tableColumns, QString::fromLatin1(key));
            return cellDisplayText(c->grid.tableColumns.at(i), rows.at(row).cells.at(i), rows.at(row));
        };
        QCOMPARE(cell(0, "services"), QStringLiteral("Shirt,N/A"));
        QCOMPARE(cell(0, "customer"), QStringLiteral("Asha"));
        QCOMPARE(cell(0, "sn"), QStringLiteral("1"));
        QCOMPARE(cell(0, "no"), QStringLiteral("BK-1"));
        QCOMPARE(cell(0, "date"), QStringLiteral("18-12-2026 10:30 AM"));
        // The absent values differ: a booking without a date reads "N/A", while one without a
        // customer or without lines gives an empty cell.
        QCOMPARE(cell(1, "date"), QStringLiteral("N/A"));
        QCOMPARE(cell(1, "customer"), QString());
        QCOMPARE(cell(1, "services"), QString());
        QCOMPARE(c->totalDocs.value(), 2);
        QCOMPARE(c->limit.value(), 25);
        QCOMPARE(c->pageNo.value(), 0);
        QCOMPARE(c->totalPages.value(), 0);

        // A failed reload keeps what was there.
        server->on("/booking/get/all", ScriptedAnswer::json(QJsonObject{{"success", false}}, 500), "GET");
        // Takes the messages of the failed load; this test checks none of them.
        test::ToastRecorder quiet;
        // Awaiting the load means the checks below see its end. After the 500 answer the two
        // bookings and their rows are still there, and the loading flag must have fallen on this
        // path too.
        test::await(c->getData());
        QCOMPARE(c->bookings.size(), 2);
        QCOMPARE(c->pageRows().size(), 2);
        QVERIFY(!c->isLoading.value());
    }

    // A booking turned into a sale, line by line.
    void saleFromBooking_data() {
        // built tells whether a sale comes out at all. The three lists run in step with the
        // booking's lines, one entry per line, and stay empty in the rows where built is false,
        // since the test returns before reading them.
        QTest::addColumn<QJsonArray>("lines");
        QTest::addColumn<bool>("built");
        QTest::addColumn<QList<double>>("quantities");
        QTest::addColumn<QList<double>>("prices");
        QTest::addColumn<QStringList>("variations");
        // Three variations, the first at another location and two at "l1". The expected "v-here"
        // at 100 shows that the first one at the asked location is taken: neither the first of the
        // list (90) nor the last match (110).
        const QJsonObject shirt =
            bookedProduct("p1", "Shirt",
                          {bookedVariation("v-other", "l2", 90, 95), bookedVariation("v-here", "l1", 100, 120),
                           bookedVariation("v-here2", "l1", 110, 130)});
        QTest::newRow("quantity absent: 1") << QJsonArray{QJsonObject{{"item", shirt}}} << true << QList<double>{1}
                                            << QList<double>{100} << QStringList{"v-here"};
        QTest::newRow("one product twice stays two")
            << QJsonArray{QJsonObject{{"item", shirt}, {"quantity", 2}},
                          QJsonObject{{"item", shirt}, {"quantity", 3.5}}}
            << true << QList<double>{2, 3.5} << QList<double>{100, 100} << QStringList{"v-here", "v-here"};
        // The product has a variation, but at "l2". The line is kept, with price 0 and an empty
        // variation id. This differs from a product with no variations at all, for which no sale
        // is built.
        const QJsonObject elsewhere = bookedProduct("p2", "Tea", {bookedVariation("v-other", "l2", 90, 95)});
        QTest::newRow("no variation here: empty at 0")
            << QJsonArray{QJsonObject{{"item", elsewhere}, {"quantity", 1}}} << true << QList<double>{1}
            << QList<double>{0} << QStringList{""};
        // A variation that names no location counts as fitting the asked one, so the line gets
        // "v-any" at 50 and not the empty variation.
        const QJsonObject anywhere = bookedProduct("p3", "Mug", {bookedVariation("v-any", "", 50, 60)});
        QTest::newRow("a variation without location") << QJsonArray{QJsonObject{{"item", anywhere}}} << true
                                                      << QList<double>{1} << QList<double>{50} << QStringList{"v-any"};
        QTest::newRow("a line without product")
            << QJsonArray{QJsonObject{{"item", shirt}}, QJsonObject{{"quantity", 1}}} << false << QList<double>{}
            << QList<double>{} << QStringList{};
        QTest::newRow("a product without variations")
            << QJsonArray{QJsonObject{{"item", bookedProduct("p4", "Bare", {})}}} << false << QList<double>{}
            << QList<double>{} << QStringList{};
        // A booking without lines still gives a sale, with an empty list. A refusal comes from a
        // line that cannot be turned into a sale line, not from the lack of lines.
        QTest::newRow("no lines") << QJsonArray{} << true << QList<double>{} << QList<double>{} << QStringList{};
    }
    void saleFromBooking() {
        QFETCH(QJsonArray, lines);
        QFETCH(bool, built);
        QFETCH(QList<double>, quantities);
        QFETCH(QList<double>, prices);
        QFETCH(QStringList, variations);
        // The booking is read from JSON, as the list gets it, so a row that leaves out the
        // quantity or the product tests a truly absent field.
        const BookingModel booking =
            BookingModel::fromJson(QJsonObject{{"_id", "b1"},
                                               {"customer", QJsonObject{{"_id", "c1"}, {"name", "Asha"}}},
                                               {"itemLines", lines},
                                               {"status", "Requested"}});
        // Called on the class, without a controller or a request. An empty optional stands for a
        // booking that cannot become a sale.
        const std::optional<SaleModel> sale = BookingsController::saleFromBooking(booking, QStringLiteral("l1"));
        QCOMPARE(sale.has_value(), built);
        // Everything below reads the sale, so rows that expect none end here.
        if (!sale) return;
        QCOMPARE(sale->status.value_or(QString()), QStringLiteral("final"));
        QCOMPARE(sale->paymentStatus.value_or(QString()), QStringLiteral("due"));
        QCOMPARE(sale->isPaid, std::optional<bool>(false));
        QCOMPARE(sale->customer->id.value_or(QString()), QStringLiteral("c1"));
        // The fallback is a value that cannot be the expected one: an unset amount would read -1
        // and fail against 0.0 instead of passing as zero. The line checks below use -1 in the
        // same way.
        QCOMPARE(sale->amoundPaid.value_or(-1), 0.0);
        const QList<sale_model::ItemLine> out = sale->itemLines.value_or(QList<sale_model::ItemLine>{});
        QCOMPARE(out.size(), quantities.size());
        for (int i = 0; i < out.size(); ++i) {
            QCOMPARE(out[i].quantity.value_or(-1), quantities[i]);
            // The three unit prices carry the same figure and the tax is 0. For "v-here" each
            // reads 100, its sale price, not 120.
            QCOMPARE(out[i].unitPrice.value_or(-1), prices[i]);
            QCOMPARE(out[i].unitPriceIncTax.value_or(-1), prices[i]);
            QCOMPARE(out[i].unitPriceExcTax.value_or(-1), prices[i]);
            QCOMPARE(out[i].itemTax.value_or(-1), 0.0);
            QCOMPARE(out[i].lineDiscountType.value_or(QString()), QStringLiteral("fixed"));
            // The variation entry is read without a check, so a line must have one even when
            // nothing matched; then its id is empty or unset.
            QCOMPARE(out[i].variationId->id.value_or(QString()), variations[i]);
            // The purchase price and the line's own id stay unset in a sale made from a booking.
            QVERIFY(!out[i].unitPurchasePrice && !out[i].id);
        }
        // The booking keeps no customer: neither does the sale.
        BookingModel noCustomer = booking;
        noCustomer.customer = std::nullopt;
        const auto bare = BookingsController::saleFromBooking(noCustomer, QStringLiteral("l1"));
        QVERIFY(bare && !bare->customer);
    }

    // The form's checks, in order; each stops before anything is sent.
    void formChecks_data() {
        // Each of the first three rows fills in one thing more than the row before. With two
        // things absent, the message shows which check comes first: the second row has neither
        // customer nor lines and must name the customer.
        QTest::addColumn<QString>("date");
        QTest::addColumn<bool>("customer");
        QTest::addColumn<bool>("line");
        QTest::addColumn<QString>("message");
        QTest::newRow("date empty first") << "" << false << false << "Date is empty";
        QTest::newRow("then the customer") << "18-12-2026" << false << false << "Please Select A Customer";
        QTest::newRow("then the lines") << "18-12-2026" << true << false << "Items List Is Empty";
        // "18-1" is not empty, so it passes the first check. The customer and the line are
        // present, which leaves the format of the date as the one reason to stop.
        QTest::newRow("a partial date") << "18-1" << true << true << "Please enter a valid date (dd-MM-yyyy)";
    }
    void formChecks() {
        QFETCH(QString, date);
        QFETCH(bool, customer);
        QFETCH(bool, line);
        QFETCH(QString, message);
        auto* c = bookingForm();
        // A new form already has the status "Requested" before onInit() is called or anything is
        // typed.
        QCOMPARE(c->booking.value().status.value_or(QString()), QStringLiteral("Requested"));
        c->dateController.setText(date);
        if (customer) {
            AccountModel a;
            a.id = QStringLiteral("c1");
            c->selectCustomer(a);
        }
        if (line) {
            // No quantity is typed, so confirming adds the product with quantity 1, which is
            // enough for the list not to be empty.
            c->selectProductHandler(ProductModel::fromJson(bookedProduct("p1", "Shirt", {})));
            c->confirmAddProductHandler();
        }
        test::ToastRecorder recorder;
        test::await(c->saveHandler());
        // The whole list of messages is compared, so a second check that also spoke up would fail
        // the row. Nothing may have reached the server, and the form must still be open.
        QCOMPARE(recorder.messages(), QStringList{message});
        QVERIFY(server->requestsTo("/booking/create").isEmpty());
        QCOMPARE(backs, 0);
    }

    // The entry line: an empty quantity adds 1, "2.5" adds 2.5, "." is refused; without a product a warning.
    void entryLine() {
        auto* c = bookingForm();
        test::ToastRecorder recorder;
        c->confirmAddProductHandler();
        QCOMPARE(recorder.messages(), QStringList{"Please Select Item First"});
        const ProductModel shirt = ProductModel::fromJson(bookedProduct("p1", "Shirt", {}));
        // Three rounds with the same product: the empty text gives a line of 1, " 2.5 " gives 2.5
        // in spite of the blanks around it, and "." gives no line. That makes two lines, 1 + 2.5 =
        // 3.5 in total.
        for (const QString& typed : {QString(), QStringLiteral(" 2.5 "), QStringLiteral(".")}) {
            c->selectProductHandler(shirt);
            c->staticLine.qtyController.setText(typed);
            c->staticLine.skuController.setText(QStringLiteral("kept"));
            c->staticLine.nameController.setText(QStringLiteral("Shirt"));
            c->confirmAddProductHandler();
        }
        QCOMPARE(c->booking.value().itemLines.size(), 2);
        QCOMPARE(c->booking.value().itemLines.at(0).quantity.value_or(0), 1.0);
        QCOMPARE(c->booking.value().itemLines.at(1).quantity.value_or(0), 2.5);
        QCOMPARE(recorder.messages().last(), QStringLiteral("Please enter a valid quantity"));
        QCOMPARE(c->totalQuantity(), 3.5);
        // The text form of a quantity keeps one decimal for whole numbers, so 2 reads "2.0"; no
        // quantity gives an empty text.
        QCOMPARE(AddBookingsController::quantityText(2.0), QStringLiteral("2.0"));
        QCOMPARE(AddBookingsController::quantityText(std::nullopt), QString());
        // After a line is added the entry is empty again, the SKU box excepted.
        QCOMPARE(c->staticLine.nameController.text.value(), QStringLiteral("Shirt"));  // the refused one stays
        // The refused entry still holds its product, so emptying the quantity is enough to confirm
        // it. The lines are now 1, 2.5 and 1.
        c->staticLine.qtyController.setText(QString());
        c->confirmAddProductHandler();
        QVERIFY(!c->staticLine.item);
        QCOMPARE(c->staticLine.nameController.text.value(), QString());
        QCOMPARE(c->staticLine.skuController.text.value(), QStringLiteral("kept"));
        // The argument is the position in the list: taking out position 1 removes the 2.5 and
        // leaves 1 + 1 = 2.
        c->removeProductHandler(1);
        QCOMPARE(c->booking.value().itemLines.size(), 2);
        QCOMPARE(c->totalQuantity(), 2.0);
    }

    // A new booking: today proposed, the body sent whole with the date at 00:00 and this location;
    // the form leaves and says so; closing runs the list's reload once.
    void createBody() {
        server->on("/booking/create", ScriptedAnswer::json(QJsonObject{{"success", true}}), "POST");
        auto* c = bookingForm();
        int reloads = 0;
        // The arguments go by position: the edit flag, the booking to edit (empty for a new one)
        // and the callback run on closing. They must be set before onInit(), which reads them.
        c->openingArguments =
            QVariant(QVariantList{false, QVariant(), QVariant::fromValue(RouteCallback([&reloads] { ++reloads; }))});
        c->onInit();
        QCOMPARE(c->dateController.text.value(), QDate::currentDate().toString("dd-MM-yyyy"));
        // A fixed day replaces the proposed one, so the expected body does not depend on when the
        // test runs.
        c->dateController.setText(QStringLiteral("18-12-2026"));
        AccountModel a;
        a.id = QStringLiteral("c1");
        a.name = QStringLiteral("Asha");
        c->selectCustomer(a);
        c->selectProductHandler(ProductModel::fromJson(bookedProduct("p1", "Shirt", {})));
        c->confirmAddProductHandler();
        test::ToastRecorder recorder;
        test::await(c->saveHandler());
        QCOMPARE(recorder.messages(), QStringList{"Booking Added"});
        QCOMPARE(backs, 1);
        const QJsonObject body = server->requestsTo("/booking/create").first().json().toObject();
        // That day at 00:00 local time, written as the records write every time (UTC).
        QCOMPARE(QDateTime::fromString(body.value("bookingDate").toString(), Qt::ISODateWithMs).toLocalTime(),
                 QDateTime(QDate(2026, 12, 18), QTime(0, 0), Qt::LocalTime));
        // The location was not entered in the form; "l1" is the session's selected location from
        // init().
        QCOMPARE(body.value("location").toString(), QStringLiteral("l1"));
        QCOMPARE(body.value("status").toString(), QStringLiteral("Requested"));
        QCOMPARE(body.value("customer").toObject().value("name").toString(), QStringLiteral("Asha"));
        QCOMPARE(body.value("itemLines").toArray().first().toObject().value("quantity").toDouble(), 1.0);
        QCOMPARE(body.value("itemLines").toArray().first().toObject().value("item").toObject().value("sku").toString(),
                 QStringLiteral("SKU-p1"));
        // Fields a new booking has no value for are still written, as null. The test asks for the
        // key as well as the null, so a body that drops them fails.
        for (const char* key : {"business", "_id", "bookingId", "addedBy", "bookingCreatedOn", "finalTotal", "discount",
                                "paymentStatus", "additionalNotes"})
            QVERIFY2(body.contains(QLatin1String(key)) && body.value(QLatin1String(key)).isNull(), key);
        // Closing twice must still run the callback once, so a repeated onClose() does not load
        // the list again.
        c->onClose();
        c->onClose();
        QCOMPARE(reloads, 1);
    }

    // An edited booking goes back whole: untouched fields as they came, the location replaced; a
    // refused update keeps the form open.
    void updateBody() {
        // The values are chosen to make changes visible: the location differs from the session's
        // "l1", and the booking is at 15:00 while the form edits a day only and sends it at 00:00.
        const QJsonObject edited{
            {"_id", "b7"},
            {"bookingId", "BK-7"},
            {"business", "biz"},
            {"location", "l-old"},
            {"addedBy", "u1"},
            {"bookingCreatedOn", "2026-12-01T09:15:00.000"},
            {"finalTotal", 450},
            {"discount", 5},
            {"paymentStatus", "due"},
            {"additionalNotes", "Bring the blue one"},
            {"status", "Confirmed"},
            {"customer", QJsonObject{{"_id", "c1"}, {"name", "Asha"}, {"phone", "98460"}}},
            {"itemLines", QJsonArray{QJsonObject{{"item", bookedProduct("p1", "Shirt", {})}, {"quantity", 2}}}},
            {"bookingDate", "2026-12-18T15:00:00.000"}};
        // The id in the path comes from the edited booking's _id. This first answer refuses the
        // update in its body.
        server->on("/booking/update/b7", ScriptedAnswer::json(QJsonObject{{"success", false}}), "PATCH");
        auto* c = bookingForm();
        // The flag is true and the booking is handed over as JSON. The callback does nothing,
        // since the reload is covered by createBody().
        c->openingArguments = QVariant(QVariantList{true, QVariant(edited), QVariant::fromValue(RouteCallback([] {}))});
        c->onInit();
        QVERIFY(c->isEdit.value());
        QCOMPARE(c->dateController.text.value(), QStringLiteral("18-12-2026"));
        QCOMPARE(c->customerController.text.value(), QStringLiteral("Asha"));
        test::ToastRecorder recorder;
        test::await(c->saveHandler());
        QCOMPARE(backs, 0);
        // Other messages may appear after the refusal, but not one that contains "Booking", as the
        // success message does.
        QVERIFY(recorder.messages().filter("Booking").isEmpty());
        // The same path now answers with success, and the same form is saved again: a refusal must
        // leave its content ready for a second try.
        server->on("/booking/update/b7", ScriptedAnswer::json(QJsonObject{{"success", true}}), "PATCH");
        test::await(c->saveHandler());
        QCOMPARE(backs, 1);
        QCOMPARE(recorder.messages().last(), QStringLiteral("Booking Updated"));
        // Two requests have gone to this path by now, so the body is taken from the last one, the
        // accepted update.
        const QJsonObject body = server->requestsTo("/booking/update/b7").last().json().toObject();
        QCOMPARE(body.value("location").toString(), QStringLiteral("l1"));
        // That day at 00:00 local time, written as the records write every time (UTC).
        QCOMPARE(QDateTime::fromString(body.value("bookingDate").toString(), Qt::ISODateWithMs).toLocalTime(),
                 QDateTime(QDate(2026, 12, 18), QTime(0, 0), Qt::LocalTime));
        // The values are compared as JSON, so the type counts too: finalTotal must come back as
        // the number 450, not as a text.
        for (const char* key : {"bookingId", "business", "addedBy", "finalTotal", "discount", "paymentStatus",
                                "additionalNotes", "status", "_id"})
            QVERIFY2(body.value(QLatin1String(key)) == edited.value(QLatin1String(key)), key);
        // Compared as points in time rather than as text, because the body may write the same
        // moment in another form than the zoneless text that came in.
        QCOMPARE(QDateTime::fromString(body.value("bookingCreatedOn").toString(), Qt::ISODateWithMs),
                 QDateTime::fromString("2026-12-01T09:15:00.000", Qt::ISODateWithMs));
        QCOMPARE(body.value("customer").toObject().value("name").toString(), QStringLiteral("Asha"));
        // Read through a variant, so the phone may come back as a number or as a text, as long as
        // its digits are the same.
        QCOMPARE(body.value("customer").toObject().value("phone").toVariant().toString(), QStringLiteral("98460"));
    }
};

KEMORA_TEST_MAIN(TestBookingsControllers)
}  // namespace tst_bookings

#include "tst_bookings.moc"
