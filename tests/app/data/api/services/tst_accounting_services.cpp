// Accounting calls (accounts, ledgers, vouchers, settlements, stock transfers, cost centres,
// landed cost vouchers) against the loopback server: each operation's request and, for every
// kind of answer, its result and the toasts in order.
#include "app/data/api/services/cost_centre_services.h"
#include "app/data/api/services/landed_cost_voucher_services.h"
#include "app/data/api/services/master_services.h"
#include "tests/app/data/api/services/services_table.h"
#include "tests/support/test_main.h"

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_accounting_services {
using namespace kemora;
using namespace kemora::test::services_table;

namespace {

// Every operation of the accounting area, class by class, named by hand.
const QMap<QString, QStringList> kOperations{
    {"MasterServices, accounts",
     {"MasterServices.searchAccounts", "MasterServices.getAccounts", "MasterServices.getAccountDetails",
      "MasterServices.createAccount", "MasterServices.updateAccount", "MasterServices.deleteAccount",
      "MasterServices.favouriteAccount", "MasterServices.accountBatchUpdate", "MasterServices.importAccounts",
      "MasterServices.getAccountGroup", "MasterServices.createAccountGroup", "MasterServices.updateAccountGroup"}},
    {"MasterServices, ledgers, vouchers, settlements and stock transfers",
     {"MasterServices.getLedgerData", "MasterServices.getLedgerAio", "MasterServices.getPaymentVouchersV2",
      "MasterServices.getVoucherDetails", "MasterServices.postPaymentVoucher", "MasterServices.patchPaymentVoucher",
      "MasterServices.postReceiptVoucher", "MasterServices.patchReceiptVoucher", "MasterServices.postJournalVoucher",
      "MasterServices.updateJournalVoucher", "MasterServices.deleteJournalVoucher",
      "MasterServices.deleteReceiptVoucher", "MasterServices.getVouchersForBbmSettlement",
      "MasterServices.postBbmSettlementVoucher", "MasterServices.getStockTransfer", "MasterServices.newStockTransfer",
      "MasterServices.updateStockTransfer", "MasterServices.deleteStockTransfer"}},
    {"CostCentreServices",
     {"CostCentreServices.getCostCategories", "CostCentreServices.getCostCenters",
      "CostCentreServices.createCostCategory", "CostCentreServices.updateCostCategory",
      "CostCentreServices.createCostCentre", "CostCentreServices.updateCostCentre"}},
    {"LandedCostVoucherServices",
     {"LandedCostVoucherServices.getVouchers", "LandedCostVoucherServices.getVoucherData",
      "LandedCostVoucherServices.postVoucher", "LandedCostVoucherServices.patchtVoucher",
      "LandedCostVoucherServices.deleteVoucher"}},
};

// The "data" answered to the rows of kind list, and the docs inside kPage. okResultOf() turns it
// into "[a,b]"; a name would stand in only where an "_id" is empty, so a result that lost its ids
// would read "[A,B]" and fail the comparison.
const QJsonArray kTwo{QJsonObject{{"_id", "a"}, {"name", "A"}}, QJsonObject{{"_id", "b"}, {"name", "B"}}};
// Answers the rows of kind model, whose expected text is "r1". The name differs from the id on
// purpose of the comparison: a record that came back without its id would read "One".
const QJsonObject kOne{{"_id", "r1"}, {"name", "One"}};
// Must stay below kTwo, since constants of one file are initialised in the order they are written.
// The expected text is "page[a,b]"; the two totals are sent but never enter that text, so a wrong
// total would go unnoticed here.
const QJsonObject kPage{{"totalDocs", 2}, {"totalPages", 1}, {"docs", kTwo}};
// Answered to a raw row, where the whole value is compared and not just ids: the result must read
// {"docs":[],"opening":0}. QJsonObject keeps its keys sorted, so the order written here does not
// matter.
const QJsonObject kLedger{{"docs", QJsonArray{}}, {"opening", 0}};

const QString kAccount = R"({"_id":"ac1","name":"Rahul","type":"sundry-debtors"})";
// The body of the deletes that carry the id in the body and not in the path. Its "x1" must match
// the id passed in those rows' calls.
const QString kIdBody = R"({"_id":"x1"})";
// Written by hand, not made by a writer, so the row pins the key names themselves: accountIds must
// arrive as "_id", locationIds as "locations" and groupId as "group".
const QString kBatch = R"({"_id":["ac1","ac2"],"locations":["l1"],"group":"g1"})";
// The hand-written body for groupRecord(). Keys are compared exactly, so "parant" has to stay
// spelled this way: it is the key under which parentId "g0" must arrive. The empty description
// must be sent as well, not left out.
const QString kGroup = R"({"_id":"g1","name":"Debtors","description":"","isChild":true,"parant":"g0"})";
// Input for the voucher rows only. The expected body is voucherSent(), which may hold more keys
// than this text.
const QString kVoucher = R"({"_id":"v1","voucherNo":"PV-1","amount":100})";
const QString kSettlement = R"({"account":"ac1","lines":[{"_id":"s1","amount":10}]})";
const QString kTransfer = R"({"_id":"t1","fromLocation":"l1","toLocation":"l2","lines":[]})";
// Read both as a cost category and as a cost centre, so it should hold only keys that suit the two
// models.
const QString kCost = R"({"_id":"cc1","name":"Marketing"})";
const QString kLandedCost = R"({"_id":"lc1","voucherNo":"LC-1","finalTotal":100})";

// The records the cost master and landed cost doors take, read from the texts above; each door
// sends what the record's writer makes of it (every key it knows).
LandedCostVoucherModel landedCost() {
    return recordOf<LandedCostVoucherModel>(kLandedCost);
}

// Gives the path of one small CSV file, written on the first call and reused by later ones. It
// does not depend on a Fixture, so the path outlives the test case that first asked for it.
QString sample() {
    // An empty path doubles as the mark that the file has not been written yet.
    static QString path;
    if (path.isEmpty()) {
        // Static, because QTemporaryDir deletes its directory when destroyed: a plain local would
        // take the file away at the end of this block and leave the stored path pointing at
        // nothing.
        static QTemporaryDir dir;
        path = dir.filePath("accounts.csv");
        // The file is closed, and its buffer written out, when f leaves this block, so the content
        // is on disk before the path is returned.
        QFile f(path);
        if (f.open(QIODevice::WriteOnly)) f.write("name,type\nRahul,sundry-debtors\n");
    }
    return path;
}

// Text that is not a JSON object gives an empty object without any error, so a typing slip in one
// of the constants above shows up only later, as a record with missing values.
QJsonObject object(const QString& text) {
    return QJsonDocument::fromJson(text.toUtf8()).object();
}
// Reads a record through the model's own fromJson, the same way as recordOf() does. T needs a
// static fromJson that takes a QJsonObject.
template <class T>
T rec(const QString& text) {
    return T::fromJson(object(text));
}
// The account form's write: the record with the phone as a number.
MasterServices::AccountWrite accountWrite() {
    // The phone travels beside the record, not in it. 9847012345 is above the 32-bit limit of
    // 2147483647, so it has to stay a 64-bit value all the way. Designated initialisers must
    // follow the order in which the struct declares its fields.
    return {.account = rec<AccountModel>(kAccount), .phone = 9847012345LL};
}
// Rebuilds the expected body from the model's writer and then sets the phone, so a key added to
// the writer needs no change here.
QString accountSent() {
    QJsonObject body = QJsonDocument::fromJson(accountModelToJson(rec<AccountModel>(kAccount))).object();
    // Replaces any "phone" the writer produced. The JSON type counts in the comparison: the number
    // 9847012345 and the string "9847012345" are not equal, so a door that sent text would fail.
    body["phone"] = 9847012345LL;
    return QString::fromUtf8(QJsonDocument(body).toJson(QJsonDocument::Compact));
}
// Uses the model's writer for the expected side too. The voucher rows therefore prove that the
// door sends the writer's output unchanged; they do not prove that the writer's key names are
// right.
QString voucherSent() {
    return QString::fromUtf8(voucherModelToJson(rec<VoucherModel>(kVoucher)));
}
QString transferSent() {
    return QString::fromUtf8(stockTransferModelToJson(rec<StockTransferModel>(kTransfer)));
}
// Builds the text from toJson() directly. The compact form is only a convenience, as check()
// parses both sides before comparing them.
QString settlementSent() {
    return QString::fromUtf8(
        QJsonDocument(QJsonObject(rec<BbmSettlementModel>(kSettlement).toJson())).toJson(QJsonDocument::Compact));
}
// The typed counterpart of kGroup. A value changed here must be changed there too, because nothing
// derives one from the other.
MasterServices::AccountGroupWrite groupRecord() {
    return {.id = "g1", .name = "Debtors", .description = "", .isChild = true, .parentId = "g0"};
}

// Parameters must reach the server in the order they are added. The search text holds a blank and
// an ampersand to exercise the encoding: "a b&c" must arrive as a%20b%26c, since a bare & would
// begin a new parameter.
QueryParams listQuery() {
    return QueryParams().add("pageNo", "1").add("limit", "10").add("search", "a b&c");
}

// A delete that tells its own success: only "success" true is done, anything else is the server's text.
Op announcedDelete(Op op) {
    // Overrides the kind the row was written with; some rows come in as flagAnswer. This also
    // decides which cases run, as addRows() adds the answer without "success" only for flagAnswer.
    op.result = Result::flagSuccess;
    // The failed outcome equals what expected() gives any flag; the ok one differs by its toast,
    // where the default is silence. Answers none and refused keep the default. on() returns a
    // reference to the local op, which is copied into the result before op goes away.
    return op.on(Answer::failed, {"false", {err(kNotDone)}}).on(Answer::ok, {"true", {ok("Voucher Has Been Deleted")}});
}

// Builds the whole table afresh at each call. The data functions store only a row's index, so the
// order must be the same every time. Expected bodies such as voucherSent() are computed while the
// list is built, whereas each call lambda runs later, inside check(), once a Fixture has installed
// its server and session.
QList<Op> operations() {
    using M = MasterServices;
    using C = CostCentreServices;
    using L = LandedCostVoucherServices;
    // No failure text of the operation's own: a refused answer then shows the server's text alone.
    const FailText none = FailText::none();
    // The account-group writes: true on any answer not refused, nothing (not false) otherwise.
    auto groupWrite = [](Op op) {
        // By default a flag fails as "false", while these calls come back empty, which describe()
        // writes as "-". Only the result changes: the toasts are the ones expected() would give.
        // Answers ok and bare are left to the default, "true".
        return op.on(Answer::none, {"-", {err(kClientFailed)}})
            .on(Answer::refused, {"-", {err(kServerRefused)}})
            .on(Answer::failed, {"-", {err(kNotDone)}});
    };
    // Each row reads name, call, method, path, query, body, result kind, failure text, data. A
    // closing {} is a null "data", so the ok answer is {"success":true,"data":null} and a flag
    // must not depend on data. The import row is spelled Op{...} because uploads() needs an object
    // to be called on; its arguments ask for two parts, the file as "theCsv" and an empty "data"
    // field.
    return {
        {"MasterServices.searchAccounts",
         [] {
             // The location list is a separate argument and must come first in the query. Commas
             // inside a value are encoded, so "l1,l2" arrives as l1%2Cl2, one value and not two.
             return text(M::searchAccounts(
                 "l1,l2", QueryParams().add("search", "ra").add("type", "sundry-debtors,sundry-creditors")));
         },
         "GET", "accounts/search/v2", "location=l1%2Cl2&search=ra&type=sundry-debtors%2Csundry-creditors", "",
         Result::page, none, kPage},
        {"MasterServices.getAccounts",
         [] { return text(M::getAccounts(QueryParams().add("payable", "1").add("location", "l1"))); }, "GET",
         "accounts", "payable=1&location=l1", "", Result::list, none, kTwo},
        {"MasterServices.getAccountDetails", [] { return text(M::getAccountDetails("ac 1")); }, "GET",
         "accounts/detail", "id=ac%201", "", Result::model, none, kOne},
        {"MasterServices.createAccount", [] { return text(M::createAccount(accountWrite())); }, "POST", "accounts", "",
         accountSent(), Result::model, none, kOne},
        {"MasterServices.updateAccount", [] { return text(M::updateAccount(accountWrite())); }, "PATCH", "accounts", "",
         accountSent(), Result::model, none, kOne},
        {"MasterServices.deleteAccount",
         [] { return text(M::deleteAccount("x1")); },
         "DELETE",
         "accounts",
         "",
         kIdBody,
         Result::flagSuccess,
         none,
         {}},
        {"MasterServices.favouriteAccount",
         [] { return text(M::favouriteAccount("ac1")); },
         "GET",
         "accounts/favourite/ac1",
         "",
         "",
         Result::flagSuccess,
         none,
         {}},
        {"MasterServices.accountBatchUpdate",
         [] {
             // This row has a failure text of its own, so a refused answer gives two toasts in
             // order: "error: Refused by the server", then "error: Accounts Batch Update Failed".
             // On none and failed, a single toast is expected, without the operation's text.
             return text(M::accountBatchUpdate({.accountIds = {"ac1", "ac2"}, .locationIds = {"l1"}, .groupId = "g1"}));
         },
         "PATCH",
         "accounts/batch/update",
         "",
         kBatch,
         Result::flagAnswer,
         FailText::always("Accounts Batch Update Failed"),
         {}},
        Op{"MasterServices.importAccounts",
           [] { return text(M::importAccounts(sample())); },
           "POST",
           "accounts/csv",
           "",
           "",
           Result::flagSuccess,
           none,
           {}}
            .uploads("theCsv", ""),
        {"MasterServices.getAccountGroup", [] { return text(M::getAccountGroup()); }, "GET", "accounts/group", "", "",
         Result::list, none, kTwo},
        groupWrite({"MasterServices.createAccountGroup",
                    [] { return text(M::createAccountGroup(groupRecord())); },
                    "POST",
                    "accounts/group",
                    "",
                    kGroup,
                    Result::flagAnswer,
                    none,
                    {}}),
        groupWrite({"MasterServices.updateAccountGroup",
                    [] { return text(M::updateAccountGroup(groupRecord())); },
                    "PATCH",
                    "accounts/group",
                    "",
                    kGroup,
                    Result::flagAnswer,
                    none,
                    {}}),

        {"MasterServices.getLedgerData",
         [] {
             // The account id goes into the path, the rest into the query in the order added. The
             // dates must pass through as the caller wrote them, day first.
             return text(M::getLedgerData("ac1", QueryParams()
                                                     .add("from", "01-04-2024")
                                                     .add("to", "31-03-2025")
                                                     .add("location", "l1")
                                                     .add("expanded", "true")));
         },
         "GET", "ledger/ac1", "from=01-04-2024&to=31-03-2025&location=l1&expanded=true", "", Result::raw, none,
         kLedger},
        {"MasterServices.getLedgerAio",
         [] { return text(M::getLedgerAio("ac1", QueryParams().add("from", "01-04-2024").add("to", "31-03-2025"))); },
         "GET", "ledger/aio/ac1", "from=01-04-2024&to=31-03-2025", "", Result::list, none, kTwo},
        {"MasterServices.getPaymentVouchersV2",
         [] {
             // The caller gives no location: the service must append the session's own after the
             // caller's parameters. FakeSession holds "loc 1", hence location=loc%201 at the end
             // of the expected query.
             return text(M::getPaymentVouchersV2(
                 QueryParams().add("voucherType", "receipt").add("pageNo", "1").add("limit", "10")));
         },
         "GET", "payment/search", "voucherType=receipt&pageNo=1&limit=10&location=loc%201", "", Result::page, none,
         kPage},
        {"MasterServices.getVoucherDetails", [] { return text(M::getVoucherDetails("v1")); }, "GET",
         "payment/detail/v1", "location=loc%201", "", Result::model, none, kOne},
        {"MasterServices.postPaymentVoucher",
         [] { return text(M::postPaymentVoucher(rec<VoucherModel>(kVoucher))); },
         "POST",
         "payment",
         "",
         voucherSent(),
         Result::flagAnswer,
         none,
         {}},
        {"MasterServices.patchPaymentVoucher",
         [] { return text(M::patchPaymentVoucher(rec<VoucherModel>(kVoucher))); },
         "PATCH",
         "payment",
         "",
         voucherSent(),
         Result::flagAnswer,
         none,
         {}},
        {"MasterServices.postReceiptVoucher",
         [] { return text(M::postReceiptVoucher(rec<VoucherModel>(kVoucher))); },
         "POST",
         "receipt",
         "",
         voucherSent(),
         Result::flagAnswer,
         none,
         {}},
        {"MasterServices.patchReceiptVoucher",
         [] { return text(M::patchReceiptVoucher(rec<VoucherModel>(kVoucher))); },
         "PATCH",
         "receipt",
         "",
         voucherSent(),
         Result::flagAnswer,
         none,
         {}},
        {"MasterServices.postJournalVoucher",
         [] { return text(M::postJournalVoucher(rec<VoucherModel>(kVoucher))); },
         "POST",
         "journal",
         "",
         voucherSent(),
         Result::flagAnswer,
         none,
         {}},
        {"MasterServices.updateJournalVoucher",
         [] { return text(M::updateJournalVoucher(rec<VoucherModel>(kVoucher))); },
         "PATCH",
         "journal",
         "",
         voucherSent(),
         Result::flagAnswer,
         none,
         {}},
        announcedDelete({"MasterServices.deleteJournalVoucher",
                         [] { return text(M::deleteJournalVoucher("x1")); },
                         "DELETE",
                         "journal",
                         "",
                         kIdBody,
                         Result::flagAnswer,
                         none,
                         {}}),
        announcedDelete({"MasterServices.deleteReceiptVoucher",
                         [] { return text(M::deleteReceiptVoucher("x1")); },
                         "DELETE",
                         "receipt",
                         "",
                         kIdBody,
                         Result::flagAnswer,
                         none,
                         {}}),
        // The kind label keeps its blank as one encoded value.
        {"MasterServices.getVouchersForBbmSettlement",
         [] { return text(M::getVouchersForBbmSettlement("ac1", "Expense Purchases")); }, "GET",
         "accounts/bbm/get-vouchers/ac1", "type=Expense%20Purchases", "", Result::list, none, kTwo},
        {"MasterServices.postBbmSettlementVoucher",
         [] { return text(M::postBbmSettlementVoucher(rec<BbmSettlementModel>(kSettlement))); },
         "POST",
         "accounts/bbm/create-voucher",
         "",
         settlementSent(),
         Result::flagSuccess,
         none,
         {}},
        {"MasterServices.getStockTransfer", [] { return text(M::getStockTransfer()); }, "GET", "stockTransfer", "", "",
         Result::list, none, kTwo},
        {"MasterServices.newStockTransfer",
         [] { return text(M::newStockTransfer(rec<StockTransferModel>(kTransfer))); },
         "POST",
         "stockTransfer",
         "",
         transferSent(),
         Result::flagSuccess,
         none,
         {}},
        {"MasterServices.updateStockTransfer",
         [] { return text(M::updateStockTransfer(rec<StockTransferModel>(kTransfer))); },
         "PATCH",
         "stockTransfer",
         "",
         transferSent(),
         Result::flagSuccess,
         none,
         {}},
        announcedDelete({"MasterServices.deleteStockTransfer",
                         [] { return text(M::deleteStockTransfer("x1")); },
                         "DELETE",
                         "stockTransfer",
                         "",
                         kIdBody,
                         Result::flagSuccess,
                         none,
                         {}}),

        {"CostCentreServices.getCostCategories", [] { return text(C::getCostCategories(listQuery())); }, "GET",
         "cost-centre/category/get/all", "pageNo=1&limit=10&search=a%20b%26c&location=loc%201", "", Result::page, none,
         kPage},
        {"CostCentreServices.getCostCenters",
         [] {
             // As with the other location-bound lists, the session's location must follow the
             // caller's filters, here after parentCategory.
             return text(
                 C::getCostCenters(QueryParams().add("pageNo", "1").add("limit", "10").add("parentCategory", "cat1")));
         },
         "GET", "cost-centre/get/all", "pageNo=1&limit=10&parentCategory=cat1&location=loc%201", "", Result::page, none,
         kPage},
        {"CostCentreServices.createCostCategory",
         [] { return text(C::createCostCategory(recordOf<CostCategoryModel>(kCost))); },
         "POST",
         "cost-centre/category/create",
         "",
         sentOf<CostCategoryModel>(kCost),
         Result::flagSuccess,
         none,
         {}},
        {"CostCentreServices.updateCostCategory",
         [] { return text(C::updateCostCategory(recordOf<CostCategoryModel>(kCost))); },
         "PATCH",
         "cost-centre/category/update",
         "",
         sentOf<CostCategoryModel>(kCost),
         Result::flagSuccess,
         none,
         {}},
        {"CostCentreServices.createCostCentre",
         [] { return text(C::createCostCentre(recordOf<CostCentreModel>(kCost))); },
         "POST",
         "cost-centre/create",
         "",
         sentOf<CostCentreModel>(kCost),
         Result::flagSuccess,
         none,
         {}},
        {"CostCentreServices.updateCostCentre",
         [] { return text(C::updateCostCentre(recordOf<CostCentreModel>(kCost))); },
         "PATCH",
         "cost-centre/update",
         "",
         sentOf<CostCentreModel>(kCost),
         Result::flagSuccess,
         none,
         {}},

        {"LandedCostVoucherServices.getVouchers", [] { return text(L::getVouchers(listQuery())); }, "GET",
         "landed-cost/get", "pageNo=1&limit=10&search=a%20b%26c&location=loc%201", "", Result::page, none, kPage},
        {"LandedCostVoucherServices.getVoucherData", [] { return text(L::getVoucherData("lc1")); }, "GET",
         "landed-cost/get/detail/lc1", "", "", Result::model, none, kOne},
        {"LandedCostVoucherServices.postVoucher",
         [] { return text(L::postVoucher(landedCost())); },
         "POST",
         "landed-cost/create",
         "",
         sentOf<LandedCostVoucherModel>(kLandedCost),
         Result::flagAnswer,
         none,
         {}},
        {"LandedCostVoucherServices.patchtVoucher",
         [] { return text(L::patchtVoucher(landedCost(), "lc1")); },
         "PATCH",
         "landed-cost/update/lc1",
         "",
         sentOf<LandedCostVoucherModel>(kLandedCost),
         Result::flagAnswer,
         none,
         {}},
        {"LandedCostVoucherServices.deleteVoucher",
         [] { return text(L::deleteVoucher("lc1")); },
         "DELETE",
         "landed-cost/delete/lc1",
         "",
         "",
         Result::flagAnswer,
         FailText::always("Voucher Delete Failed"),
         {}},
    };
}

// The operations that need an id, each called with an empty one. The expected text depends on the
// return type: "-" where a record, list or raw value would come back, "false" for a flag.
// checkEmptyId() also wants no request and no toast.
QList<EmptyIdCase> emptyIds() {
    using M = MasterServices;
    using L = LandedCostVoucherServices;
    // Arguments other than the id are valid, so only the id can stop the call. In the
    // patchtVoucher row the record itself carries "_id" lc1, which must not stand in for the empty
    // id argument.
    return {
        {"getAccountDetails", [] { return text(M::getAccountDetails("")); }, "-"},
        {"favouriteAccount", [] { return text(M::favouriteAccount("")); }, "false"},
        {"getLedgerData", [] { return text(M::getLedgerData("", {})); }, "-"},
        {"getLedgerAio", [] { return text(M::getLedgerAio("", {})); }, "-"},
        {"getVoucherDetails", [] { return text(M::getVoucherDetails("")); }, "-"},
        {"getVouchersForBbmSettlement", [] { return text(M::getVouchersForBbmSettlement("", "Sales")); }, "-"},
        {"getVoucherData", [] { return text(L::getVoucherData("")); }, "-"},
        {"patchtVoucher", [] { return text(L::patchtVoucher(landedCost(), "")); }, "false"},
        {"deleteVoucher", [] { return text(L::deleteVoucher("")); }, "false"},
    };
}

}  // namespace

// Qt Test runs each private slot as a test and calls the slot with the same name plus "_data"
// first to get its rows. As the class has Q_OBJECT and is defined in a .cpp, the moc output has to
// be included at the end of the file.
class TestAccountingServices : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Works both ways: an operation listed without a row and a row missing from the list each
    // leave a line in the gaps. A new operation therefore has to be added to kOperations and to
    // operations().
    void everyOperationHasARow() { QCOMPARE(coverageGaps(kOperations, operations()), QStringList{}); }

    // One case per row and answer: a flagAnswer row gives five cases, any other four. Row and
    // answer are stored as ints, and table() casts the answer back to the enum.
    void table_data() { addRows(operations()); }
    void table() {
        QFETCH(int, op);
        QFETCH(int, answer);
        // A new fixture for every case: check() expects exactly one request and compares the
        // complete list of toasts, so leftovers from an earlier case would fail it. It must also
        // exist before the call, which needs the server and the session.
        Fixture fx;
        // The temporary list lives until this full statement ends, so the reference that at()
        // hands to check() stays valid throughout the check.
        check(fx, operations().at(op), Answer(answer));
    }

    void emptyIdSendsNothing_data() {
        QTest::addColumn<int>("row");
        // The list is built again for each index, which works because its order is fixed. The
        // temporary name lasts until addRow() has formatted it into the row's title.
        for (int i = 0; i < emptyIds().size(); ++i) QTest::addRow("%s", qPrintable(emptyIds()[i].name)) << i;
    }
    void emptyIdSendsNothing() {
        QFETCH(int, row);
        Fixture fx;
        // The server is set to answer success here, so a request sent by mistake is caught by the
        // request count and not hidden behind a failure.
        checkEmptyId(fx, emptyIds().at(row));
    }

    // A session location without id: the location-bound lists end in "location=" with nothing after.
    void locationWithoutId_data() {
        // Selects the call in locationWithoutId(); the numbers must match the branches there,
        // where anything but 0 and 1 means the landed cost list.
        QTest::addColumn<int>("which");
        QTest::addColumn<QByteArray>("query");
        // The key must be sent even when its value is empty, and still after the caller's own
        // parameter.
        QTest::newRow("vouchers") << 0 << QByteArray("voucherType=payment&location=");
        // With no parameters from the caller, the location stands alone, with no leading
        // ampersand.
        QTest::newRow("cost categories, empty query") << 1 << QByteArray("location=");
        QTest::newRow("landed cost, empty query") << 2 << QByteArray("location=");
    }
    void locationWithoutId() {
        QFETCH(int, which);
        QFETCH(QByteArray, query);
        Fixture fx;
        // The fixture installed a pointer to this same session object, and sessionLocationId()
        // reads the field when asked, so clearing it now takes effect for the call below.
        fx.session.location.clear();
        // A well-formed page lets each of the three calls run its normal course; their results are
        // discarded because only the request matters in this test.
        fx.server.setFallback(test::ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", kPage}}));
        if (which == 0)
            (void)test::await(MasterServices::getPaymentVouchersV2(QueryParams().add("voucherType", "payment")));
        else if (which == 1)
            (void)test::await(CostCentreServices::getCostCategories({}));
        else
            (void)test::await(LandedCostVoucherServices::getVouchers({}));
        // Checked before first() is used: on a mismatch QCOMPARE leaves the function, so first()
        // is never called on an empty list.
        QCOMPARE(fx.server.requests.size(), 1);
        // Compares the raw query, still encoded, so an extra separator or a dropped "location="
        // would show.
        QCOMPARE(fx.server.requests.first().rawQuery, query);
    }

    // Answers without "success": deletes and favourites are not done, silently.
    void missingSuccess() {
        // One fixture serves all three calls, so their toasts collect in a single list that is
        // checked at the end.
        Fixture fx;
        // The table plays an answer without "success" only to flagAnswer rows, for which it counts
        // as done. The three operations below are flagSuccess, and for them the same answer must
        // count as not done.
        fx.server.setFallback(test::ScriptedAnswer::json(QJsonObject{{"data", QJsonObject{}}}));
        QVERIFY(!test::await(MasterServices::deleteAccount("x1")));
        QVERIFY(!test::await(MasterServices::favouriteAccount("ac1")));
        QVERIFY(!test::await(MasterServices::importAccounts(sample())));
        // Not done, and never in silence.
        QCOMPARE(toastTexts(fx.toasts), QStringList(3, err(kSomethingWrong)));
    }
};

KEMORA_TEST_MAIN(TestAccountingServices)
}  // namespace tst_accounting_services
#include "tst_accounting_services.moc"
