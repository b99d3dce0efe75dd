// Sale, draft, return, day register, order, kitchen ticket, table, booking, quotation and customer
// calls against the loopback server: each operation's request and, for every kind of answer, its
// result and the toasts in order.
#include "app/data/api/services/booking_services.h"
#include "app/data/api/services/customer_services.h"
#include "app/data/api/services/order_services.h"
#include "app/data/api/services/pos_services.h"
#include "app/data/api/services/quotation_services.h"
#include "app/data/api/services/table_services.h"
#include "tests/app/data/api/services/services_table.h"
#include "tests/support/test_main.h"

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_sales_services {
using namespace kemora;
using namespace kemora::test::services_table;

namespace {

// Every operation of the selling area, class by class, named by hand.
const QMap<QString, QStringList> kOperations{
    {"PosServices",
     {"PosServices.postSale", "PosServices.editSale", "PosServices.draftSale", "PosServices.getSales",
      "PosServices.getSalesDraft", "PosServices.getSaleData", "PosServices.deleteSale", "PosServices.deleteSaleDraft",
      "PosServices.postSaleReturn", "PosServices.editSaleReturn", "PosServices.deleteSaleReturn",
      "PosServices.getDayRegister", "PosServices.getDayRegisters", "PosServices.openDayRegister",
      "PosServices.closeDayRegister", "PosServices.updateDayRegister"}},
    {"OrderServices",
     {"OrderServices.getOrders", "OrderServices.getAllKot", "OrderServices.createOrder", "OrderServices.updateOrder",
      "OrderServices.orderStatusUpdate", "OrderServices.kotStatusUpdate"}},
    {"TableServices",
     {"TableServices.getTables", "TableServices.createTable", "TableServices.updateTable",
      "TableServices.getTableGroups", "TableServices.createTableGroup", "TableServices.updateTableGroup"}},
    {"BookingServices",
     {"BookingServices.getBoookings", "BookingServices.createBoooking", "BookingServices.updateBoooking"}},
    {"QuotationServices",
     {"QuotationServices.getQuotations", "QuotationServices.createQuotation", "QuotationServices.updateQuotation",
      "QuotationServices.deleteQuotation"}},
    {"CustomerServices", {"CustomerServices.patchCustomer"}},
};

// Answer data for the rows that expect a list, and the documents inside `kPage`. Constants of one
// file are initialised in the order they are written, so this one must stay above `kPage`, which
// copies it.
const QJsonArray kTwo{QJsonObject{{"_id", "a"}, {"name", "A"}}, QJsonObject{{"_id", "b"}, {"name", "B"}}};
const QJsonObject kOne{{"_id", "r1"}, {"name", "One"}};
// The totals agree with the content: two documents in `docs`, `totalDocs` 2, one page. Change
// `kTwo` and `totalDocs` has to follow.
const QJsonObject kPage{{"totalDocs", 2}, {"totalPages", 1}, {"docs", kTwo}};

// Read into a SaleModel before it is sent, so the body expected in the rows is `saleSent()`, not
// this text.
const QString kSale = R"({"_id":"s1","invoiceNo":"INV-1","itemLines":[],"customer":null})";
// Expected body where a deletion carries its id in the body: the calls get the bare "s1" and the
// request must hold it under `_id`.
const QString kIdBody = R"({"_id":"s1"})";
// The day register calls take a plain JSON object, so this text serves both as their argument and
// as the body expected back, with no model in between.
const QString kDay = R"({"_id":"d1","location":"loc 1","openingBalance":500})";
const QString kOrder = R"({"_id":"o1","orderNo":7,"itemLines":[]})";
// Written out by hand because the status calls take a small struct, not a record with a writer:
// `orderId` "o1" has to leave under the key `_id`.
const QString kOrderStatus = R"({"isCancelled":false,"isCompleted":true,"_id":"o1"})";
// The orders list sends the ticket number as text.
const QString kKotStatus = R"({"isCancelled":false,"isCompleted":true,"kotNo":"3","_id":"o1"})";
// Feeds both TableModel and TableGroupModel. Each is read and written by its own type through
// `sent`, so the two expected bodies may differ though the source text is one.
const QString kTable = R"({"_id":"t1","name":"T1","seats":4})";
const QString kBooking = R"({"_id":"bk1","name":"Asha","date":"01-04-2024"})";
const QString kQuotation = R"({"_id":"q1","quotationNo":"Q-1","itemLines":[]})";
// Passed as a plain object and expected back whole, so the null `gstin` and `address` must be sent
// as nulls and not dropped.
const QString kCustomer = R"({"_id":"c1","name":"Asha","phone":"99","gstin":null,"address":null})";

// Text that is not valid JSON gives an empty object here, with no error. A typing mistake in one
// of the constants therefore shows up as an empty record or body, not as a parse failure.
QJsonObject object(const QString& text) {
    return QJsonDocument::fromJson(text.toUtf8()).object();
}
SaleModel sale(const QString& text) {
    return SaleModel::fromJson(object(text));
}
// A record door sends what the record's writer makes of it (every key it knows).
template <class T>
T rec(const QString& text) {
    return T::fromJson(object(text));
}
// What a record door sends for the record read from `text`.
template <class T>
QString sent(const QString& text) {
    // The record goes through `fromJson` and `toJson`, the same route as the argument built by
    // `rec`. The rows thus check that a call sends the writer's output under the right verb and
    // path; they do not pin the writer's keys, since a change in the writer moves both sides
    // together.
    return QString::fromUtf8(QJsonDocument(rec<T>(text).toJson()).toJson(QJsonDocument::Compact));
}
// Sales have a writer of their own that already returns JSON bytes, so no QJsonDocument step is
// needed as in `sent`.
QString saleSent() {
    return QString::fromUtf8(saleModelToJson(sale(kSale)));
}

// Adds the pairs in the order given, which matters because the rows expect the query as one
// ordered string. Values are written unescaped: "a&b" goes in here and `a%26b` is expected on the
// wire.
QueryParams params(std::initializer_list<std::pair<const char*, const char*>> pairs) {
    QueryParams p;
    for (const auto& [k, v] : pairs) p.add(k, v);
    return p;
}

// Builds the table anew on each call. A test row remembers an operation by its index, so the order
// must be the same at every call; it is, because nothing here depends on changing state. The
// expected bodies are computed while the list is built, but the service calls sit in lambdas and
// run only when a row is checked, after its fixture exists.
QList<Op> operations() {
    using P = PosServices;
    using O = OrderServices;
    using T = TableServices;
    using B = BookingServices;
    using Q = QuotationServices;
    // Shared by the rows whose operation brings no failure text of its own; the order and table
    // rows name theirs.
    const FailText none = FailText::none();
    // The search text holds an `&` on purpose: left unescaped, it would end the value at "a" and
    // start a new key "b". The lambda that uses these parameters captures them by copy, because it
    // runs after this function has returned.
    const QueryParams sales = params({{"type", "Sales"}, {"pageNo", "1"}, {"limit", "10"}, {"search", "a&b"}});
    // Each row reads: name, call, verb, path, expected query, expected body, kind of result,
    // failure text, and the data the server answers with. The data fits the kind: `kOne` for a
    // model, `kPage` for a page, `kTwo` for a list, and `{}` for the flags. `.on` replaces the
    // expected outcome for one kind of answer, giving the result's text and then the toasts.
    return {
        {"PosServices.postSale", [] { return text(P::postSale(sale(kSale))); }, "POST", "sale", "", saleSent(),
         Result::model, none, kOne},
        {"PosServices.editSale", [] { return text(P::editSale(sale(kSale))); }, "PATCH", "sale", "", saleSent(),
         Result::model, none, kOne},
        {"PosServices.draftSale", [] { return text(P::draftSale(sale(kSale))); }, "POST", "draft/sale", "", saleSent(),
         Result::model, none, kOne},
        {"PosServices.getSales", [sales] { return text(P::getSales("l 2", sales)); }, "GET", "sale",
         "type=Sales&pageNo=1&limit=10&search=a%26b&location=l%202", "", Result::page, none, kPage},
        {"PosServices.getSalesDraft",
         [] {
             // The caller gives the page number alone, yet `location=loc%201` is expected after
             // it: the call appends the location held by the session. `getSales` differs in taking
             // its location as an argument.
             return text(P::getSalesDraft(params({{"pageNo", "1"}})));
         },
         "GET", "draft/sale", "pageNo=1&location=loc%201", "", Result::page, none, kPage},
        {"PosServices.getSaleData",
         [] {
             // The id is the whole query; unlike the two list calls above, no location is
             // appended.
             return text(P::getSaleData(params({{"id", "s1"}})));
         },
         "GET", "sale/detail", "id=s1", "", Result::model, none, kOne},
        // A deletion the server did not confirm is no deletion: its text is shown as an error.
        Op{"PosServices.deleteSale",
           [] { return text(P::deleteSale("s1")); },
           "DELETE",
           "sale",
           "",
           kIdBody,
           Result::flagSuccess,
           none,
           {}}
            .on(Answer::failed, {"false", {err(kNotDone)}}),
        {"PosServices.deleteSaleDraft",
         [] { return text(P::deleteSaleDraft("s1")); },
         "DELETE",
         "draft/sale",
         "",
         kIdBody,
         Result::flagAnswer,
         none,
         {}},
        // A refused return tells the server's reason.
        Op{"PosServices.postSaleReturn",
           [] { return text(P::postSaleReturn(sale(kSale))); },
           "POST",
           "sale/return",
           "",
           saleSent(),
           Result::flagSuccess,
           none,
           {}}
            .on(Answer::failed, {"false", {err(kNotDone)}}),
        Op{"PosServices.editSaleReturn",
           [] { return text(P::editSaleReturn(sale(kSale))); },
           "PATCH",
           "sale/return",
           "",
           saleSent(),
           Result::flagSuccess,
           none,
           {}}
            .on(Answer::failed, {"false", {err(kNotDone)}}),
        Op{"PosServices.deleteSaleReturn",
           [] { return text(P::deleteSaleReturn("s1")); },
           "DELETE",
           "sale/return",
           "",
           kIdBody,
           Result::flagSuccess,
           FailText::onNoAnswer("Failed"),
           {}}
            .on(Answer::failed, {"false", {err(kNotDone)}})
            .on(Answer::ok, {"true", {ok("Success")}}),
        {"PosServices.getDayRegister", [] { return text(P::getDayRegister()); }, "GET", "dayRegister/get", "", "",
         Result::model, none, kOne},
        {"PosServices.getDayRegisters", [] { return text(P::getDayRegisters()); }, "GET", "dayRegister", "", "",
         Result::list, none, kTwo},
        {"PosServices.openDayRegister", [] { return text(P::openDayRegister(object(kDay))); }, "POST",
         "dayRegister/open", "", kDay, Result::model, none, kOne},
        {"PosServices.closeDayRegister",
         [] { return text(P::closeDayRegister(object(kDay))); },
         "POST",
         "dayRegister/close",
         "",
         kDay,
         Result::flagAnswer,
         none,
         {}},
        {"PosServices.updateDayRegister",
         [] { return text(P::updateDayRegister(object(kDay))); },
         "PATCH",
         "dayRegister",
         "",
         kDay,
         Result::flagAnswer,
         none,
         {}},

        {"OrderServices.getOrders",
         [] {
             // The word "all" travels as the limit unchanged; it is not turned into a number or
             // left out.
             return text(O::getOrders(params({{"pageNo", "1"}, {"limit", "all"}})));
         },
         "GET", "order", "pageNo=1&limit=all", "", Result::page, FailText::always("Order Fetch Failed"), kPage},
        {"OrderServices.getAllKot",
         [] {
             return text(O::getAllKot(params({{"status", "Pending"}})));
         },
         "GET", "order/kot", "status=Pending", "", Result::page, FailText::always("KOT Fetch Failed"), kPage},
        {"OrderServices.createOrder", [] { return text(O::createOrder(rec<OrderModel>(kOrder))); }, "POST", "order", "",
         sent<OrderModel>(kOrder), Result::model, FailText::always("Order Creating Failed"), kOne},
        {"OrderServices.updateOrder", [] { return text(O::updateOrder(rec<OrderModel>(kOrder))); }, "PATCH", "order",
         "", sent<OrderModel>(kOrder), Result::model, FailText::always("Order Update Failed"), kOne},
        {"OrderServices.orderStatusUpdate",
         [] { return text(O::orderStatusUpdate({.orderId = "o1", .isCancelled = false, .isCompleted = true})); },
         "PATCH",
         "order/status",
         "",
         kOrderStatus,
         Result::flagSuccess,
         FailText::onNoAnswer("Order Update Failed"),
         {}},
        {"OrderServices.kotStatusUpdate",
         [] {
             // `kotNo` is text and must stay quoted in the body, "3" and not 3. Note the verb as
             // well: a ticket's status is sent with POST, an order's with PATCH.
             return text(
                 O::kotStatusUpdate({.orderId = "o1", .kotNo = "3", .isCancelled = false, .isCompleted = true}));
         },
         "POST",
         "order/kot/status",
         "",
         kKotStatus,
         Result::flagSuccess,
         FailText::onNoAnswer("KOT Update Failed"),
         {}},

        {"TableServices.getTables", [] { return text(T::getTables()); }, "GET", "table", "", "", Result::list,
         FailText::always("Table Get Failed"), kTwo},
        {"TableServices.createTable",
         [] { return text(T::createTable(rec<TableModel>(kTable))); },
         "POST",
         "table",
         "",
         sent<TableModel>(kTable),
         Result::flagSuccess,
         FailText::onNoAnswer("Table Creating Failed"),
         {}},
        {"TableServices.updateTable",
         [] { return text(T::updateTable(rec<TableModel>(kTable))); },
         "PATCH",
         "table",
         "",
         sent<TableModel>(kTable),
         Result::flagSuccess,
         FailText::onNoAnswer("Table Update Failed"),
         {}},
        {"TableServices.getTableGroups", [] { return text(T::getTableGroups()); }, "GET", "table/group", "", "",
         Result::list, FailText::always("Table Group Get Failed"), kTwo},
        {"TableServices.createTableGroup",
         [] { return text(T::createTableGroup(rec<TableGroupModel>(kTable))); },
         "POST",
         "table/group",
         "",
         sent<TableGroupModel>(kTable),
         Result::flagSuccess,
         FailText::onNoAnswer("Table Group Creating Failed"),
         {}},
        {"TableServices.updateTableGroup",
         [] { return text(T::updateTableGroup(rec<TableGroupModel>(kTable))); },
         "PATCH",
         "table/group",
         "",
         sent<TableGroupModel>(kTable),
         Result::flagSuccess,
         FailText::onNoAnswer("Table Group Update Failed"),
         {}},

        {"BookingServices.getBoookings", [] { return text(B::getBoookings()); }, "GET", "booking/get/all", "", "",
         Result::page, none, kPage},
        {"BookingServices.createBoooking",
         [] { return text(B::createBoooking(rec<BookingModel>(kBooking))); },
         "POST",
         "booking/create",
         "",
         sent<BookingModel>(kBooking),
         Result::flagSuccess,
         none,
         {}},
        {"BookingServices.updateBoooking",
         [] { return text(B::updateBoooking(rec<BookingModel>(kBooking), "bk1")); },
         "PATCH",
         "booking/update/bk1",
         "",
         sent<BookingModel>(kBooking),
         Result::flagSuccess,
         none,
         {}},

        {"QuotationServices.getQuotations",
         [] {
             // Here the location comes first, before the caller's parameters, whereas `getSales`
             // puts it last. The expected strings fix both orders.
             return text(Q::getQuotations("l1", params({{"pageNo", "2"}, {"limit", "10"}})));
         },
         "GET", "quotation/get/all", "location=l1&pageNo=2&limit=10", "", Result::page, none, kPage},
        {"QuotationServices.createQuotation", [] { return text(Q::createQuotation(rec<QuotationModel>(kQuotation))); },
         "POST", "quotation/create", "", sent<QuotationModel>(kQuotation), Result::model, none, kOne},
        {"QuotationServices.updateQuotation",
         [] { return text(Q::updateQuotation("q1", rec<QuotationModel>(kQuotation))); }, "PATCH", "quotation/update/q1",
         "", sent<QuotationModel>(kQuotation), Result::model, none, kOne},
        {"QuotationServices.deleteQuotation",
         [] { return text(Q::deleteQuotation("q1")); },
         "DELETE",
         "quotation/delete/q1",
         "",
         "",
         Result::flagAnswer,
         none,
         {}},

        {"CustomerServices.patchCustomer", [] { return text(CustomerServices::patchCustomer(object(kCustomer))); },
         "PATCH", "customer", "", kCustomer, Result::model, none, kOne},
    };
}

// The operations that put an id in the path, where an empty one would leave a path such as
// `quotation/update/` with no record named. The last field is the result as text: "false" for the
// two that return a flag, "-" for `updateQuotation`, which returns a record.
QList<EmptyIdCase> emptyIds() {
    return {
        {"updateBoooking", [] { return text(BookingServices::updateBoooking(rec<BookingModel>(kBooking), "")); },
         "false"},
        {"updateQuotation",
         [] { return text(QuotationServices::updateQuotation("", rec<QuotationModel>(kQuotation))); }, "-"},
        {"deleteQuotation", [] { return text(QuotationServices::deleteQuotation("")); }, "false"},
    };
}

}  // namespace

// Qt Test runs each private slot as a test and takes the slot named with `_data` as the source of
// its rows. Every test makes its own Fixture, so session changes, recorded requests and toasts do
// not carry over from one row to the next.
class TestSalesServices : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Holds `kOperations` and the first field of the rows in step: a new operation needs its name
    // in the one and a row in the other, spelled alike.
    void everyOperationHasARow() { QCOMPARE(coverageGaps(kOperations, operations()), QStringList{}); }

    void table_data() { addRows(operations()); }
    void table() {
        // The column names and types must match those that `addRows` declares. `op` is an index
        // into `operations()`, and `answer` is an Answer carried as a plain int.
        QFETCH(int, op);
        QFETCH(int, answer);
        Fixture fx;
        check(fx, operations().at(op), Answer(answer));
    }

    void emptyIdSendsNothing_data() {
        // The column has to be declared before the first row is added. Only the index is stored,
        // since the case itself holds a callable; the name becomes the row's tag.
        QTest::addColumn<int>("row");
        for (int i = 0; i < emptyIds().size(); ++i) QTest::addRow("%s", qPrintable(emptyIds()[i].name)) << i;
    }
    void emptyIdSendsNothing() {
        QFETCH(int, row);
        Fixture fx;
        checkEmptyId(fx, emptyIds().at(row));
    }

    void deleteSaleNeedsThePermission() {
        Fixture fx;
        // Turned off so that the permission list decides; the one permission given next has
        // nothing to do with sales.
        fx.session.grantAll = false;
        fx.session.permissions = {"View Dashboard"};
        // The server would answer with success, so the `false` below can come only from the check
        // made before sending, and the empty request list confirms it.
        fx.server.setFallback(test::ScriptedAnswer::json(QJsonObject{{"success", true}}));
        QVERIFY(!test::await(PosServices::deleteSale(kIdBody)));
        QCOMPARE(fx.server.requests.size(), 0);
        QCOMPARE(toastTexts(fx.toasts), QStringList{err("You Are Not Authorized For This")});
        // Emptied so that the last comparison sees the second call's toasts alone.
        fx.toasts.clear();
        // The same session object gains the permission and the next call goes through, so
        // permissions must be read at each call and not remembered from the first. A confirmed
        // deletion raises no toast.
        fx.session.permissions << "Delete Sales";
        QVERIFY(test::await(PosServices::deleteSale(kIdBody)));
        QCOMPARE(fx.server.requests.size(), 1);
        QCOMPARE(toastTexts(fx.toasts), QStringList{});
    }

    // No open register ("data" null) is nothing, silently; a list of registers whose "data" is null
    // is no list, and told; a draft list without a location id sends the key with nothing after "=".
    void dayRegisterAndDraftEdges() {
        Fixture fx;
        // A default QJsonValue is null, so the key `data` is present with a null value rather than
        // absent. The same answer serves all three calls below.
        fx.server.setFallback(test::ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", QJsonValue()}}));
        QVERIFY(!test::await(PosServices::getDayRegister()).has_value());
        QCOMPARE(toastTexts(fx.toasts), QStringList{});
        QVERIFY(!test::await(PosServices::getDayRegisters()).has_value());
        QCOMPARE(toastTexts(fx.toasts), QStringList{err(kSomethingWrong)});
        fx.toasts.clear();
        fx.session.location.clear();
        // The two register calls have already been recorded; without this, `first()` would return
        // the request of `getDayRegister`.
        fx.server.requests.clear();
        // Called for its request alone, so the result is dropped. With no parameters from the
        // caller, the location is the entire query.
        test::await(PosServices::getSalesDraft({}));
        QCOMPARE(fx.server.requests.first().rawQuery, QByteArray("location="));
    }
};

// Stands inside the namespace so the class can be named without a prefix. The moc output included
// last defines what Q_OBJECT declares, and it belongs outside the namespace because it spells out
// the qualified class name itself.
KEMORA_TEST_MAIN(TestSalesServices)
}  // namespace tst_sales_services
#include "tst_sales_services.moc"
