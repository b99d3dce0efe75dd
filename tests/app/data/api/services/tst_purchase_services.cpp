// Purchase, expense purchase and expense category calls against the loopback server: each
// operation's request and, for every kind of answer, its result and the toasts in order.
#include "app/data/api/services/expense_purchase_services.h"
#include "app/data/api/services/expense_services.h"
#include "app/data/api/services/purchase_services.h"
#include "tests/app/data/api/services/services_table.h"
#include "tests/support/test_main.h"

#include <QJsonDocument>

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_purchase_services {
using namespace kemora;
using namespace kemora::test::services_table;

namespace {

// Every operation of the buying area, class by class, named by hand.
const QMap<QString, QStringList> kOperations{
    {"PurchaseServices",
     {"PurchaseServices.getPurchases", "PurchaseServices.getPurchasesV2", "PurchaseServices.getPurchaseListPage",
      "PurchaseServices.getPurchaseData", "PurchaseServices.postPurchase", "PurchaseServices.editPurchase",
      "PurchaseServices.deletePurchase", "PurchaseServices.postPurchaseReturn", "PurchaseServices.editPurchaseReturn",
      "PurchaseServices.deletePurchaseReturn"}},
    {"ExpensePurchaseServices",
     {"ExpensePurchaseServices.getPurchasesV2", "ExpensePurchaseServices.getPurchaseData",
      "ExpensePurchaseServices.postPurchase", "ExpensePurchaseServices.editPurchase",
      "ExpensePurchaseServices.deletePurchase", "ExpensePurchaseServices.postPurchaseReturn",
      "ExpensePurchaseServices.editPurchaseReturn", "ExpensePurchaseServices.deletePurchaseReturn"}},
    {"ExpenseService", {"ExpenseService.createExpenseCategory"}},
};

// Reaches the tests through kPage alone: the list reads of purchases all answer with a page, so no
// row here expects a bare list.
const QJsonArray kTwo{QJsonObject{{"_id", "a"}, {"name", "A"}}, QJsonObject{{"_id", "b"}, {"name", "B"}}};
// Answer of both getPurchaseData rows. The writes in this table return flags and are given empty
// data instead.
const QJsonObject kOne{{"_id", "pu1"}, {"billNo", "B-1"}};
const QJsonObject kPage{{"totalDocs", 2}, {"totalPages", 1}, {"docs", kTwo}};

// One purchase serves the post and edit rows of both classes, returns included. isPurchaseReturn
// stays false in the return rows too: they expect the record to go out as it was given, and the
// path (purchase/return) is what tells a return apart.
const QString kPurchase =
    R"({"_id":"pu1","voucherNo":"B-1","supplier":{"_id":"s1"},"isPurchaseReturn":false,"isPaid":false,"itemLines":[]})";
// A purchase return is deleted by an id in the body, with a path that is the same for any id.
// PurchaseServices.deletePurchase differs: it puts the id in the path and in the body.
const QString kReturnDelete = R"({"_id":"pr1"})";
// _id and parentCategory are null on purpose of coverage: the record is read from this text and
// the expected body comes from sentOf on the same text, so the row follows what the model's writer
// does with unset keys.
const QString kCategory =
    R"({"_id":null,"title":"Fuel","description":"","isChild":true,"parentAccount":{"_id":"a1"},"parentCategory":null})";

// The records the write doors take, read from the texts above; each door sends what the record's
// writer makes of it (every key it knows).
PurchaseModel purchase() {
    // Reads the text anew and returns by value, so each call gets a record of its own and a row
    // cannot disturb the next one.
    return recordOf<PurchaseModel>(kPurchase);
}

// The search text holds an ampersand to show the encoding: "B&1" is expected as B%261, that is %26
// for the "&" followed by the 1.
QueryParams listQuery() {
    return QueryParams().add("pageNo", "1").add("limit", "10").add("search", "B&1");
}
// A single purchase is asked for by query, purchase/single?id=pu1, and not by a path segment.
QueryParams byId() {
    return QueryParams().add("id", "pu1");
}

// The list rows expect location=loc%201 after the caller's own parameters, although listQuery()
// never adds it: the service appends the session's location. getPurchases takes just a supplier
// and builds the whole query itself. The id "pu/1" is chosen for its slash, which must become %2F
// to stay inside one path segment, while the JSON body keeps it as typed. Rows are found by
// position, so the order must not vary between calls.
QList<Op> operations() {
    using P = PurchaseServices;
    using E = ExpensePurchaseServices;
    // No text of the operation's own, which is not the same as silence:
    // listsWithNullDataAndNoLocation shows a failing list with this rule still raising the
    // kSomethingWrong toast.
    const FailText none = FailText::none();
    auto always = [](const char* t) { return FailText::always(t); };
    // Made once and copied into the post and edit rows of both classes, which are expected to send
    // the same body to different paths.
    const QString purchaseSent = sentOf<PurchaseModel>(kPurchase);
    return {
        {"PurchaseServices.getPurchases", [] { return text(P::getPurchases("s 1")); }, "GET", "purchase",
         "from=&to=&type=Purchase&supplier=s%201&due=1&location=loc%201", "", Result::page, none, kPage},
        {"PurchaseServices.getPurchasesV2", [] { return text(P::getPurchasesV2(listQuery())); }, "GET",
         "purchase/search", "pageNo=1&limit=10&search=B%261&location=loc%201", "", Result::page, none, kPage},
        {"PurchaseServices.getPurchaseListPage", [] { return text(P::getPurchaseListPage(listQuery())); }, "GET",
         "purchase/search", "pageNo=1&limit=10&search=B%261&location=loc%201", "", Result::page, none, kPage},
        {"PurchaseServices.getPurchaseData", [] { return text(P::getPurchaseData(byId())); }, "GET", "purchase/single",
         "id=pu1", "", Result::model, none, kOne},
        {"PurchaseServices.postPurchase",
         [] { return text(P::postPurchase(purchase())); },
         "POST",
         "purchase",
         "",
         purchaseSent,
         Result::flagAnswer,
         always("New Purchase Failed"),
         {}},
        {"PurchaseServices.editPurchase",
         [] { return text(P::editPurchase(purchase())); },
         "PATCH",
         "purchase",
         "",
         purchaseSent,
         Result::flagAnswer,
         none,
         {}},
        {"PurchaseServices.deletePurchase",
         [] { return text(P::deletePurchase("pu/1")); },
         "DELETE",
         "purchase/pu%2F1",
         "",
         R"({"id":"pu/1"})",
         Result::flagSuccess,
         FailText::onNoAnswer("Purchase Delete Failed"),
         {}},
        {"PurchaseServices.postPurchaseReturn",
         [] { return text(P::postPurchaseReturn(purchase())); },
         "POST",
         "purchase/return",
         "",
         purchaseSent,
         Result::flagAnswer,
         always("New Purchase Return Failed"),
         {}},
        {"PurchaseServices.editPurchaseReturn",
         [] { return text(P::editPurchaseReturn(purchase())); },
         "PATCH",
         "purchase/return",
         "",
         purchaseSent,
         Result::flagAnswer,
         always("Purchase Return Update Failed"),
         {}},
        {"PurchaseServices.deletePurchaseReturn",
         [] { return text(P::deletePurchaseReturn("pr1")); },
         "DELETE",
         "purchase/return",
         "",
         kReturnDelete,
         Result::flagAnswer,
         always("Purchase Return Delete Failed"),
         {}},

        {"ExpensePurchaseServices.getPurchasesV2", [] { return text(E::getPurchasesV2(listQuery())); }, "GET",
         "expense-purchase/search", "pageNo=1&limit=10&search=B%261&location=loc%201", "", Result::page, none, kPage},
        {"ExpensePurchaseServices.getPurchaseData", [] { return text(E::getPurchaseData(byId())); }, "GET",
         "expense-purchase/single", "id=pu1", "", Result::model, none, kOne},
        {"ExpensePurchaseServices.postPurchase",
         [] { return text(E::postPurchase(purchase())); },
         "POST",
         "expense-purchase",
         "",
         purchaseSent,
         Result::flagAnswer,
         always("New Purchase Failed"),
         {}},
        {"ExpensePurchaseServices.editPurchase",
         [] { return text(E::editPurchase(purchase())); },
         "PATCH",
         "expense-purchase",
         "",
         purchaseSent,
         Result::flagAnswer,
         none,
         {}},
        {"ExpensePurchaseServices.deletePurchase",
         [] { return text(E::deletePurchase("pu1")); },
         "DELETE",
         "expense-purchase/pu1",
         "",
         "",
         Result::flagAnswer,
         none,
         {}},
        {"ExpensePurchaseServices.postPurchaseReturn",
         [] { return text(E::postPurchaseReturn(purchase())); },
         "POST",
         "expense-purchase/return",
         "",
         purchaseSent,
         Result::flagAnswer,
         always("New Purchase Return Failed"),
         {}},
        {"ExpensePurchaseServices.editPurchaseReturn",
         [] { return text(E::editPurchaseReturn(purchase())); },
         "PATCH",
         "expense-purchase/return",
         "",
         purchaseSent,
         Result::flagAnswer,
         always("Purchase Return Update Failed"),
         {}},
        {"ExpensePurchaseServices.deletePurchaseReturn",
         [] { return text(E::deletePurchaseReturn("pr1")); },
         "DELETE",
         "expense-purchase/return",
         "",
         kReturnDelete,
         Result::flagAnswer,
         always("Purchase Return Delete Failed"),
         {}},

        {"ExpenseService.createExpenseCategory",
         [] { return text(ExpenseService::createExpenseCategory(recordOf<ExpenseCategoryModel>(kCategory))); },
         "POST",
         "expenseCategory",
         "",
         sentOf<ExpenseCategoryModel>(kCategory),
         Result::flagAnswer,
         none,
         {}},
    };
}

// The two getPurchaseData cases differ on purpose: one passes an id parameter that is empty, the
// other passes no id parameter at all, and both must give "-" without a request. The "expense"
// prefix keeps the row names of the two classes apart.
QList<EmptyIdCase> emptyIds() {
    using P = PurchaseServices;
    using E = ExpensePurchaseServices;
    return {
        {"getPurchases", [] { return text(P::getPurchases("")); }, "-"},
        {"getPurchaseData", [] { return text(P::getPurchaseData(QueryParams().add("id", ""))); }, "-"},
        {"deletePurchase", [] { return text(P::deletePurchase("")); }, "false"},
        {"expense getPurchaseData", [] { return text(E::getPurchaseData(QueryParams())); }, "-"},
        {"expense deletePurchase", [] { return text(E::deletePurchase("")); }, "false"},
    };
}

}  // namespace

class TestPurchaseServices : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Passes when no gap is listed between the names in kOperations and the rows, so an operation
    // listed by name cannot quietly lack its row.
    void everyOperationHasARow() { QCOMPARE(coverageGaps(kOperations, operations()), QStringList{}); }

    void table_data() { addRows(operations()); }
    // Runs once for each operation and answer pair added by table_data(), with a new Fixture each
    // time, so the toasts and requests that are checked belong to this pair.
    void table() {
        QFETCH(int, op);
        QFETCH(int, answer);
        Fixture fx;
        check(fx, operations().at(op), Answer(answer));
    }

    void emptyIdSendsNothing_data() {
        QTest::addColumn<int>("row");
        // The row number stored here is looked up in a second, freshly built emptyIds() by the
        // test function; the list has to come out in the same order both times.
        for (int i = 0; i < emptyIds().size(); ++i) QTest::addRow("%s", qPrintable(emptyIds()[i].name)) << i;
    }
    void emptyIdSendsNothing() {
        QFETCH(int, row);
        Fixture fx;
        checkEmptyId(fx, emptyIds().at(row));
    }

    // Either delete without its permission: nothing sent, "Access Denied", false; holding the
    // other class's (or the other kind's) permission does not unlock it. An expense purchase
    // return asks for its own permission, which the same path then deletes with.
    void deleteWithoutPermission_data() {
        QTest::addColumn<bool>("expense");
        QTest::addColumn<bool>("isReturn");
        // The one permission the session holds during the row.
        QTest::addColumn<QString>("held");
        // Serves twice: whether a request may go out, and what the delete must return.
        QTest::addColumn<bool>("sent");
        // Each refused row holds a right that is close to the needed one, such as the expense
        // right for a plain purchase. A check that mixed up the two classes or the two kinds would
        // let it through and fail the row.
        QTest::newRow("purchase") << false << false << "Delete Expense Purchase" << false;
        QTest::newRow("expense purchase") << true << false << "Delete Purchase" << false;
        QTest::newRow("expense purchase, the return's right")
            << true << false << "Delete Expense Purchase Return" << false;
        QTest::newRow("expense return, the purchase's right") << true << true << "Delete Expense Purchase" << false;
        QTest::newRow("expense return, its own right") << true << true << "Delete Expense Purchase Return" << true;
    }
    void deleteWithoutPermission() {
        QFETCH(bool, expense);
        QFETCH(bool, isReturn);
        QFETCH(QString, held);
        QFETCH(bool, sent);
        Fixture fx;
        // Switched off so that the single held permission decides. The table rows leave the
        // Fixture as it comes, and their deletes do go out.
        fx.session.grantAll = false;
        fx.session.permissions = {held};
        // The server would agree to the delete, so a false result can only come from the
        // permission check made before sending.
        fx.server.setFallback(test::ScriptedAnswer::json(QJsonObject{{"success", true}}));
        // isReturn is passed on for expense purchases alone. The plain purchase delete is called
        // without it, and its row has false in that column.
        const bool done = expense ? test::await(ExpensePurchaseServices::deletePurchase("pu1", isReturn))
                                  : test::await(PurchaseServices::deletePurchase("pu1"));
        QCOMPARE(done, sent);
        QCOMPARE(fx.server.requests.size(), sent ? 1 : 0);
        // The one row that sends is an expense return, and it goes to expense-purchase/pu1 like an
        // ordinary expense purchase. The flag changes which permission is asked for, not the path.
        if (sent)
            QCOMPARE(QString::fromUtf8(fx.server.requests.first().rawPath), QString("/api/v1/expense-purchase/pu1"));
        // The whole list is compared, so a refused row must show exactly one toast and a sent one
        // must show none.
        QCOMPARE(toastTexts(fx.toasts), sent ? QStringList{} : QStringList{err("Access Denied")});
    }

    // The purchase list's page keeps of each purchase what the list shows (and its id), nothing else:
    // no lines, payments or keys of no field, the supplier's id and name alone. The same read from
    // the answer's text and from its decoded tree; a supplier that is not an object is an issue.
    void listPageKeepsWhatTheListShows_data() {
        QTest::addColumn<bool>("fromText");
        QTest::newRow("from the text") << true;
        QTest::newRow("from the decoded page") << false;
    }
    void listPageKeepsWhatTheListShows() {
        QFETCH(bool, fromText);
        // Holds more than the list needs. phone, gstin and address are there to be dropped by the
        // list reading and found again in the full one.
        const QJsonObject supplier{{"_id", "s1"},
                                   {"name", "Malabar Traders"},
                                   {"phone", "9876543210"},
                                   {"gstin", "32ABC"},
                                   {"address", QJsonObject{{"city", "Kochi"}}}};
        // The amounts add up as on a real voucher: 800 + 144 - 10 + 14 + 0.5 = 948.5. serverOnly
        // is a key without a field, which the full reading keeps in extras and the list reading
        // must drop.
        const QJsonObject whole{
            {"_id", "pu1"},
            {"voucherNo", "PV-1"},
            {"location", "loc 1"},
            {"purchaseDate", "2026-12-10T10:30:00.000"},
            {"supplier", supplier},
            {"isPurchaseReturn", false},
            {"isPaid", true},
            {"type", "Purchase"},
            {"gstType", "lgst"},
            {"taxableValue", 800},
            {"taxValue", 144},
            {"discount", 10},
            {"freightCharges", 14},
            {"roundOffAmount", 0.5},
            {"finalTotal", 948.5},
            {"dueAmount", 0},
            {"purchaseReturnTotal", 20},
            {"staffNote", "checked"},
            {"itemLines",
             QJsonArray{QJsonObject{{"product", QJsonObject{{"_id", "p1"}, {"name", "Tea"}}}, {"qty", 2}}}},
            {"paymentLines", QJsonArray{QJsonObject{{"amount", 948.5}}}},
            {"serverOnly", 3}};
        // Its supplier is the bare string "s1" where an object is expected, which is the one fault
        // the reader should report.
        const QJsonObject badSupplier{
            {"_id", "pu2"}, {"supplier", "s1"}, {"isPurchaseReturn", false}, {"isPaid", false}};
        const QJsonObject page{{"docs", QJsonArray{whole, badSupplier}}, {"totalDocs", 2}};
        // Filled by whichever of the two readers the row selects; both must report the same issue
        // under the same path.
        QList<RecordIssue> issues;
        const Page<PurchaseListEntry> read =
            fromText ? Page<PurchaseListEntry>::fromJsonText(QJsonDocument(page).toJson(), &issues)
                     : Page<PurchaseListEntry>::fromJson(page, &issues);
        QCOMPARE(read.docs.size(), 2);
        const PurchaseModel& p = read.docs.at(0);
        // The full model read from the same object is the yardstick: the kept fields are compared
        // with it, so the test states that both readings agree and does not repeat how a date or
        // an amount is parsed.
        const PurchaseModel full = PurchaseModel::fromJson(whole);
        QCOMPARE(p.id, full.id);
        QCOMPARE(p.voucherNo, full.voucherNo);
        QCOMPARE(p.location, full.location);
        QCOMPARE(p.purchaseDate, full.purchaseDate);
        QCOMPARE(p.isPaid, full.isPaid);
        QCOMPARE(p.gstType, full.gstType);
        // Pointers to members let one loop compare the eight amounts. A failure prints the two
        // values but not the field, so look the value up in the object above: 144 means taxValue.
        for (auto amount : {&PurchaseModel::taxableValue, &PurchaseModel::taxValue, &PurchaseModel::discount,
                            &PurchaseModel::freightCharges, &PurchaseModel::roundOffAmount, &PurchaseModel::finalTotal,
                            &PurchaseModel::dueAmount, &PurchaseModel::purchaseReturnTotal})
            QCOMPARE(p.*amount, full.*amount);
        // Checked first because the lines below dereference it.
        QVERIFY(p.supplier);
        QCOMPARE(p.supplier->id, std::optional<QString>(QStringLiteral("s1")));
        QCOMPARE(p.supplier->name, std::optional<QString>(QStringLiteral("Malabar Traders")));
        QVERIFY(!p.supplier->phone && !p.supplier->gstin && !p.supplier->address && p.supplier->extras.isEmpty());
        // Shows that phone and address were there to be read, so their absence from p is the work
        // of the list reading and not of the test data.
        QVERIFY(full.supplier->phone && full.supplier->address);
        QVERIFY(!p.itemLines && !p.paymentLines && !p.staffNote);
        QVERIFY(p.extras.isEmpty());
        QVERIFY(full.itemLines && !full.extras.isEmpty());  // the whole reading keeps them
        // A supplier of the wrong type is left unset but does not cost the record its place: the
        // page still holds two docs.
        QVERIFY(!read.docs.at(1).supplier);
        // Just one issue for the whole page. Dropping the lines, the payments and serverOnly is
        // normal for the list and is not reported; only the supplier of the wrong type is.
        QCOMPARE(issues.size(), 1);
        QCOMPARE(issues.first().path, QStringLiteral("$.docs[1].supplier"));
    }

    // "data" null is a failure of both lists, told; a location without id leaves "location=" empty.
    void listsWithNullDataAndNoLocation() {
        Fixture fx;
        fx.session.location.clear();
        // QJsonValue() is JSON null, so "data" is present with no content, although "success" is
        // true.
        fx.server.setFallback(test::ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", QJsonValue()}}));
        QVERIFY(!test::await(PurchaseServices::getPurchasesV2({})).has_value());
        QVERIFY(!test::await(ExpensePurchaseServices::getPurchasesV2({})).has_value());
        (void)test::await(PurchaseServices::getPurchases("s1"));
        QCOMPARE(fx.server.requests.size(), 3);
        // With no parameters from the caller, the appended location is the entire query and keeps
        // its key with nothing after the "=".
        QCOMPARE(fx.server.requests[0].rawQuery, QByteArray("location="));
        QCOMPARE(fx.server.requests[2].rawQuery, QByteArray("from=&to=&type=Purchase&supplier=s1&due=1&location="));
        // One toast for each of the three calls, including getPurchases, whose result is discarded
        // above.
        QCOMPARE(toastTexts(fx.toasts), QStringList(3, err(kSomethingWrong)));
    }
};

KEMORA_TEST_MAIN(TestPurchaseServices)
}  // namespace tst_purchase_services
#include "tst_purchase_services.moc"
