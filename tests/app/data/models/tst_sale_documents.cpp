// The documents of the main road and the records they nest: every type reads {} and real-looking
// answers stably; a point-of-sale sale with its lines, payments, tax block, order, project and job sheet
// round-trips; required keys, ids that came in place of records, the nested chain's depth and the date
// policy under two time zones.
#include "app/data/models/booking_model.h"
#include "app/data/models/crm_contact_model.h"
#include "app/data/models/job_sheet_model.h"
#include "app/data/models/order_model.h"
#include "app/data/models/project_model.h"
#include "app/data/models/purchase_model.h"
#include "app/data/models/quotation_model.h"
#include "app/data/models/reminder_model.h"
#include "app/data/models/repair_master_model.h"
#include "app/data/models/sale_model.h"
#include "app/data/models/spare_part_model.h"
#include "app/data/models/transaction_model.h"
#include "tests/app/data/models/record_checks.h"
#include "tests/support/test_main.h"

#include <functional>

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_sale_documents {
using namespace kemora;
using namespace kemora::test;

namespace {

// One fixture object holds a sample document per type. Its keys are the same names that types()
// and generic_data() use.
const QString kDocs = QStringLiteral("documents.json");

QJsonObject doc(const char* name) {
    return fixtureObject(kDocs, QString::fromLatin1(name));
}

// Hides the C++ type behind plain functions, so that a test can pick the type by a name from its
// data table. A default-made entry has empty functions, which is what a lookup of an unknown name
// gives.
struct TypeChecks {
    std::function<void()> empty;
    // The second argument lists keys that are read but not written back, such as uId of a sale, so
    // that their absence from the output does not count as a change.
    std::function<void(const QJsonObject&, const QStringList&)> stable;
    // Reads an object as the type and writes it again.
    std::function<QJsonObject(const QJsonObject&, QList<RecordIssue>*)> trip;
};

// Binds the three checks to T at compile time. T needs a static fromJson taking an object and an
// issue list, and a toJson. The lambdas capture nothing, so the entries can be kept for the whole
// run.
template <class T>
TypeChecks checksOf() {
    return {[] { checkEmptyRecord<T>(); },
            [](const QJsonObject& json, const QStringList& readOnly) { checkStable<T>(json, readOnly); },
            [](const QJsonObject& json, QList<RecordIssue>* issues) { return T::fromJson(json, issues).toJson(); }};
}

// Built on the first call and shared by generic() and wrongKinds(). A new type needs an entry
// here, a row in generic_data() and a document of the same name in the fixture; a row without an
// entry here fails at the check for empty functions.
const QHash<QString, TypeChecks>& types() {
    static const QHash<QString, TypeChecks> map{
        {QStringLiteral("sale"), checksOf<SaleModel>()},
        {QStringLiteral("quotation"), checksOf<QuotationModel>()},
        {QStringLiteral("purchase"), checksOf<PurchaseModel>()},
        {QStringLiteral("order"), checksOf<OrderModel>()},
        {QStringLiteral("kot"), checksOf<KotModel>()},
        {QStringLiteral("booking"), checksOf<BookingModel>()},
        {QStringLiteral("table"), checksOf<TableModel>()},
        {QStringLiteral("jobSheet"), checksOf<JobSheetModel>()},
        {QStringLiteral("spareLine"), checksOf<SparesUsedModel>()},
        {QStringLiteral("spareRequest"), checksOf<SpareRequestModel>()},
        {QStringLiteral("transaction"), checksOf<TransactionModel>()},
        {QStringLiteral("dayRegister"), checksOf<DayRegisterModel>()},
        {QStringLiteral("costCentre"), checksOf<CostCentreModel>()},
        {QStringLiteral("repairDevice"), checksOf<RepairDeviceModel>()},
        {QStringLiteral("repairDeviceModel"), checksOf<RepairDeviceModelModel>()},
        {QStringLiteral("repairCheckList"), checksOf<RepairCheckListModel>()},
        {QStringLiteral("repairStatus"), checksOf<RepairStatusModel>()},
        {QStringLiteral("repairAccessory"), checksOf<RepairAccessoriesModel>()},
        {QStringLiteral("repairSuggestion"), checksOf<RepairSuggestionModel>()},
        {QStringLiteral("crmContact"), checksOf<CrmContactModel>()},
        {QStringLiteral("crmNote"), checksOf<CrmNoteModel>()},
        {QStringLiteral("crmFollowUp"), checksOf<CrmFollowUpLogModel>()},
        {QStringLiteral("meeting"), checksOf<MeetingModel>()},
        {QStringLiteral("reminder"), checksOf<ReminderModel>()},
        {QStringLiteral("project"), checksOf<ProjectModel>()},
        {QStringLiteral("projectGroup"), checksOf<ProjectGroupModel>()},
        {QStringLiteral("projectStage"), checksOf<ProjectStageModel>()},
        {QStringLiteral("stageGroup"), checksOf<ProjectStageGroupModel>()},
    };
    return map;
}

// Text that is not a valid JSON object gives an empty object without any error, so a slip in a
// literal would read like {}.
QJsonObject parse(const char* text) {
    return QJsonDocument::fromJson(QByteArray(text)).object();
}

// The path must match exactly, while the problem text need only contain the given part. That
// leaves the wording of the messages free to change around it.
bool hasIssue(const QList<RecordIssue>& issues, const QString& path, const char* problemPart) {
    for (const RecordIssue& i : issues) {
        if (i.path == path && i.problem.contains(QLatin1StringView(problemPart))) return true;
    }
    return false;
}

// A sale whose job sheet's invoice is a sale whose job sheet's invoice is... `levels` deep.
SaleModel saleChain(int levels) {
    // Built from the inside out, while the ids count from the outside. For 2 levels: s2 is made
    // first, js1 takes it as invoice and s1 takes js1, then js0 takes s1 and s0 takes js0. The
    // result is s0, and levels 0 gives a lone s0.
    SaleModel innermost;
    innermost.id = QStringLiteral("s%1").arg(levels);
    SaleModel current = innermost;
    for (int i = levels - 1; i >= 0; --i) {
        JobSheetModel jobSheet;
        jobSheet.id = QStringLiteral("js%1").arg(i);
        // current is moved from here and gets its new value at the end of the same pass, so it is
        // not read in between.
        jobSheet.invoice = std::move(current);
        SaleModel outer;
        outer.id = QStringLiteral("s%1").arg(i);
        outer.jobSheetData = std::move(jobSheet);
        current = std::move(outer);
    }
    return current;
}

// The same shape as saleChain(), put together directly as JSON. It cannot come from toJson(),
// which cuts a chain at the depth cap, and then reading would not be tested on a chain that is too
// deep.
QJsonObject rawSaleChain(int levels) {
    QJsonObject sale{{QStringLiteral("_id"), QStringLiteral("s%1").arg(levels)}};
    for (int i = levels - 1; i >= 0; --i) {
        const QJsonObject jobSheet{{QStringLiteral("_id"), QStringLiteral("js%1").arg(i)},
                                   {QStringLiteral("invoice"), sale}};
        sale = QJsonObject{{QStringLiteral("_id"), QStringLiteral("s%1").arg(i)},
                           {QStringLiteral("jobSheetData"), jobSheet}};
    }
    return sale;
}

// A row of the list rules: the document of `type` read from `input` writes the keys of `expected`.
void listRow(const char* name, const char* type, const char* input, const char* expected) {
    // Qt Test turns a C string into a QString when it is streamed into a row, so the three columns
    // must be QString and must be added in this order before the first call.
    QTest::newRow(name) << type << input << expected;
}

// A document of kind `Model` read from JSON and written back.
template <class Model>
QJsonObject writtenBack(const QJsonObject& o) {
    // Drops the issues: its callers look at the written form alone.
    return Model::fromJson(o).toJson();
}

// Counts the job sheets on the way down. An invoice that is null, absent or an id becomes an empty
// object, which ends the loop after its job sheet was counted. A sale without a job sheet object
// has depth 0.
int saleDepth(const QJsonObject& sale) {
    int depth = 0;
    QJsonObject s = sale;
    while (s.value(QLatin1StringView("jobSheetData")).isObject()) {
        s = s.value(QLatin1StringView("jobSheetData")).toObject().value(QLatin1StringView("invoice")).toObject();
        ++depth;
    }
    return depth;
}

}  // namespace

// The time zone of the process is the one state these tests change. Everything else is read anew
// from the fixture or from literals in each test.
class TestSaleDocuments : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this after each test and each data row, failed ones too. Without it, the zone
    // set by datePolicy() or localEntry() would leak into the tests that follow.
    void cleanup() { setTimeZone("Asia/Kolkata"); }

    void generic_data();
    void generic();
    void posSale();
    void requiredKeys();
    void idsInPlaceOfRecords();
    void listRules_data();
    void listRules();
    void keptAsItCame();
    void nestedChain();
    void datePolicy_data();
    void datePolicy();
    void localEntry_data();
    void localEntry();
    void fileFunctions();
    // Shares the rows of generic(). wrongKinds() fetches the type and leaves the readOnly column
    // alone.
    void wrongKinds_data() { generic_data(); }
    void wrongKinds();
};

void TestSaleDocuments::generic_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<QStringList>("readOnly");
    const QStringList none;
    // Each name serves three times: as row name, as key of types() and as key of the fixture. The
    // types in this list write back every key of their document, so their readOnly list is empty.
    for (const char* name : {"purchase",        "order",        "booking",         "table",
                             "jobSheet",        "spareLine",    "spareRequest",    "transaction",
                             "dayRegister",     "costCentre",   "repairDevice",    "repairDeviceModel",
                             "repairCheckList", "repairStatus", "repairAccessory", "repairSuggestion",
                             "crmContact",      "crmNote",      "crmFollowUp",     "meeting",
                             "reminder",        "project",      "projectGroup",    "projectStage",
                             "stageGroup"}) {
        QTest::newRow(name) << QString::fromLatin1(name) << none;
    }
    // These three documents hold a key that is read but not written, and the stability check must
    // be told which.
    QTest::newRow("sale") << QStringLiteral("sale") << QStringList{QStringLiteral("uId")};
    QTest::newRow("quotation") << QStringLiteral("quotation") << QStringList{QStringLiteral("uId")};
    QTest::newRow("kot") << QStringLiteral("kot") << QStringList{QStringLiteral("createdAt")};
}

void TestSaleDocuments::generic() {
    QFETCH(QString, type);
    QFETCH(QStringList, readOnly);
    // value() returns a temporary, and binding it to a const reference keeps it alive to the end
    // of the function.
    const TypeChecks& checks = types().value(type);
    // An unknown name gives an empty std::function, and calling that would throw. The check turns
    // it into a plain test failure.
    QVERIFY(checks.empty);
    checks.empty();
    // A failed check inside a helper returns from the helper and not from this test, so the test
    // has to stop itself.
    if (QTest::currentTestFailed()) return;
    checks.stable(fixtureObject(kDocs, type), readOnly);
}

void TestSaleDocuments::posSale() {
    QList<RecordIssue> issues;
    const SaleModel sale = SaleModel::fromJson(doc("sale"), &issues);
    QVERIFY2(issues.isEmpty(), qPrintable(issuesText(issues)));

    // The checks from here on dereference optionals, so the fixture must go on holding each of
    // these records.
    QCOMPARE(sale.itemLines->size(), 2);
    const sale_model::ItemLine& phone = sale.itemLines->at(0);
    QCOMPARE(*phone.product->taxScheme->value, 18.0);
    QCOMPARE(*phone.variationId->batchId, QStringLiteral("B-0424"));  // "variation_id" holds the whole variation
    QCOMPARE(*phone.sellLineNote, QStringLiteral("IMEI 356789104512345"));
    QCOMPARE(sale.paymentLines->size(), 2);
    QCOMPARE(*sale.paymentLines->at(1).to->id, QStringLiteral("acc-bank"));
    QCOMPARE(sale.taxData->taxLines.size(), 4);
    QCOMPARE(*sale.taxData->taxLines.at(2).percentage, 2.5);
    QCOMPARE(sale.order->kotNos.constFirst(), QStringLiteral("K-12"));
    // QCOMPARE wants both sides of the same type, hence the cast to the 64-bit type of chairs.
    QCOMPARE(*sale.order->table->at(0).chairs, qint64(4));
    QCOMPARE(*sale.projectId->stages.at(0).tasks->at(0).childTasks.at(0).completionPercentage, 100.0);
    // A stage without tasks stays an empty optional, which is different from a stage with an empty
    // list.
    QVERIFY(!sale.projectId->stages.at(1).tasks.has_value());
    QCOMPARE(*sale.jobSheetData->sparesUsed->at(0).originalSpare->partName, QStringLiteral("Display"));
    QCOMPARE(*sale.uId, QStringLiteral("S-42"));
    // The member and the JSON key share this spelling. Changing it in the key would lose the paid
    // amount on reading and writing.
    QCOMPARE(*sale.amoundPaid, 14790.0);

    const QJsonObject out = sale.toJson();
    QVERIFY(!out.contains(QLatin1StringView("uId")));
    QCOMPARE(out.value(QLatin1StringView("amoundPaid")).toDouble(), 14790.0);
    // The job sheet's invoice and the order's invoice came as ids and go back as ids.
    QCOMPARE(out.value(QLatin1StringView("jobSheetData")).toObject().value(QLatin1StringView("invoice")),
             QJsonValue(QStringLiteral("sale1")));
    QCOMPARE(out.value(QLatin1StringView("order")).toObject().value(QLatin1StringView("invoiceId")),
             QJsonValue(QStringLiteral("sale1")));
    // A log entry's id is read, never written; the quality check is saved by its own request.
    const QJsonObject jobSheet = out.value(QLatin1StringView("jobSheetData")).toObject();
    QVERIFY(!jobSheet.value(QLatin1StringView("logs")).toArray().at(0).toObject().contains(QLatin1StringView("_id")));
    QVERIFY(!jobSheet.contains(QLatin1StringView("qualityCheckList")));
    // Every key of the sale is written, in full: 51 of the table plus nothing dropped.
    QCOMPARE(out.size(), 51);
    // Compared with the first output and not with the fixture, since uId and the log ids are
    // already gone from it. From there on, reading and writing must change nothing.
    QCOMPARE(SaleModel::fromJson(out).toJson(), out);
}

void TestSaleDocuments::requiredKeys() {
    QJsonObject json = doc("sale");
    json.remove(QStringLiteral("saleDate"));
    json.insert(QStringLiteral("dueAmount"), QStringLiteral("5"));  // numeric text: read, with an issue
    // Qt's JSON arrays and objects are values: toArray() and toObject() give copies. The changed
    // line therefore has to be put back into the array, and the array back into the sale, or the
    // removal would be lost.
    QJsonArray lines = json.value(QLatin1StringView("itemLines")).toArray();
    QJsonObject first = lines.at(0).toObject();
    first.remove(QStringLiteral("sell_line_note"));
    lines.replace(0, first);
    json.insert(QStringLiteral("itemLines"), lines);

    QList<RecordIssue> issues;
    const SaleModel sale = SaleModel::fromJson(json, &issues);
    QVERIFY(hasIssue(issues, QStringLiteral("$.saleDate"), "required"));
    QVERIFY(hasIssue(issues, QStringLiteral("$.itemLines[0].sell_line_note"), "required"));
    QVERIFY(hasIssue(issues, QStringLiteral("$.dueAmount"), ""));
    // Exactly the three spoiled keys are reported, so the checks above leave no further issue
    // unseen.
    QCOMPARE(issues.size(), 3);
    // The rest of the sale is there: nothing else is lost because of those keys.
    QVERIFY(!sale.saleDate);
    QCOMPARE(sale.itemLines->size(), 2);
    // A required text or date that is missing stays empty; nothing is made up for it. The due
    // amount sent as text is still read as 5.
    QVERIFY(!sale.itemLines->at(0).sellLineNote);
    QCOMPARE(*sale.dueAmount, 5.0);
    QCOMPARE(*sale.finalTotal, 14790.0);

    // A quotation holding only its two required keys reads with everything else empty.
    issues.clear();
    const QuotationModel q =
        QuotationModel::fromJson(parse(R"({"dueAmount": 0, "date": "2024-05-01T00:00:00Z"})"), &issues);
    QVERIFY(issues.isEmpty());
    QCOMPARE(*q.dueAmount, 0.0);
    // All 36 keys are written even when just two were read. The next check shows what an empty one
    // looks like: an explicit null, since isNull() is false for an absent key.
    QCOMPARE(q.toJson().size(), 36);
    QVERIFY(q.toJson().value(QLatin1StringView("customer")).isNull());

    // A bill-by-bill line without its required keys is still a line, with amounts of 0.
    issues.clear();
    const auto bill = transaction_model::BbbmLine::fromJson(parse(R"({"_id": "b"})"), &issues);
    // The exact count pins the number of required keys of such a line that this input lacks.
    // Making another key required changes it.
    QCOMPARE(issues.size(), 5);
    QCOMPARE(*bill.amountPaid, 0.0);
    QCOMPARE(*bill.amountDue, 0.0);

    // A purchase without its two flags reads, with two issues.
    issues.clear();
    const PurchaseModel p = PurchaseModel::fromJson(parse(R"({"finalTotal": 1180})"), &issues);
    // The two issues belong to the flags, so the many other keys left out of this purchase are
    // optional.
    QCOMPARE(issues.size(), 2);
    QCOMPARE(*p.finalTotal, 1180.0);
}

void TestSaleDocuments::idsInPlaceOfRecords() {
    // Ways of a reference: an id where a record is expected is an issue unless the key drops ids; a
    // dropped id is kept and written back as it came, and a record put in the member later wins.
    QList<RecordIssue> issues;
    JobSheetModel js = JobSheetModel::fromJson(parse(R"({"invoice": "sale9", "customer": "acc1"})"), &issues);
    // Both keys came as ids, but just the customer is reported. The invoice belongs to the keys
    // that accept an id in place of the record.
    QCOMPARE(issues.size(), 1);
    QCOMPARE(issues.at(0).path, QStringLiteral("$.customer"));
    QVERIFY(!js.customer);
    // The member stays empty, so code that needs the invoice cannot take the id for a record. The
    // id comes back in the JSON alone.
    QVERIFY(!js.invoice);
    QCOMPARE(js.toJson().value(QLatin1StringView("invoice")), QJsonValue(QStringLiteral("sale9")));
    SaleModel invoice;
    invoice.id = QStringLiteral("sale10");
    // From now on the member holds a record, and toJson() writes that record in place of the kept
    // id sale9.
    js.invoice = invoice;
    QCOMPARE(js.toJson().value(QLatin1StringView("invoice")).toObject().value(QLatin1StringView("_id")),
             QJsonValue(QStringLiteral("sale10")));

    issues.clear();
    const OrderModel order = OrderModel::fromJson(parse(R"({"invoiceId": "sale7"})"), &issues);
    QVERIFY(issues.isEmpty());
    // In spite of its name the member holds a record, so a plain id leaves it empty.
    QVERIFY(!order.invoiceId);
    QCOMPARE(order.toJson().value(QLatin1StringView("invoiceId")), QJsonValue(QStringLiteral("sale7")));

    issues.clear();
    const auto log =
        spare_part_model::SpareLogModel::fromJson(parse(R"({"performedBy": "u2", "quantity": 1})"), &issues);
    QVERIFY(issues.isEmpty());
    QVERIFY(!log.performedBy);
    QCOMPARE(*log.quantity, 1.0);
    QCOMPARE(log.toJson().value(QLatin1StringView("performedBy")), QJsonValue(QStringLiteral("u2")));

    // A private copy of a job sheet keeps the kept id and leaves the quality check out.
    JobSheetModel withCheck = JobSheetModel::fromJson(
        parse(R"({"invoice": "sale9", "qualityCheckList": [{"title": "Calls", "value": true}]})"));
    // The list is checked on the member, because toJson() leaves it out and the JSON could not
    // show whether it was read.
    QCOMPARE(withCheck.qualityCheckList.size(), 1);
    const JobSheetModel copy = job_sheet_model::privateCopy(withCheck);
    QVERIFY(copy.qualityCheckList.isEmpty());
    // The kept id is not visible in the invoice member, so the written JSON is the way to see that
    // the copy took it along.
    QCOMPARE(copy.toJson().value(QLatin1StringView("invoice")), QJsonValue(QStringLiteral("sale9")));
}

// Each row pins what a missing or empty list is written as. Some lists keep the difference between
// absent and empty and write null for absent; others write [] in both cases. The same key can
// differ by type: itemLines left out gives null for a sale and [] for an order.
void TestSaleDocuments::listRules_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");  // the written keys that matter, as a JSON object

    listRow("sale lists absent", "sale", "{}", R"({"itemLines": null, "paymentLines": null, "saleReturnLines": null})");
    // The counterpart of the row above: an empty list stays [] and does not turn into null.
    listRow("sale lists empty", "sale", R"({"itemLines": [], "paymentLines": [], "saleReturnLines": []})",
            R"({"itemLines": [], "paymentLines": [], "saleReturnLines": []})");
    listRow("tax block lists absent", "taxData", "{}", R"({"taxIdSummary": [], "taxLines": []})");
    listRow("quotation lines absent", "quotation", "{}", R"({"itemLines": null})");
    listRow("order lists absent", "order", "{}", R"({"kotNos": [], "itemLines": [], "table": null})");
    listRow("order tables empty", "order", R"({"table": []})", R"({"table": []})");
    listRow("kot lists absent", "kot", "{}", R"({"notes": [], "orderItems": []})");
    listRow("booking lines absent", "booking", "{}", R"({"itemLines": []})");
    listRow("purchase lists absent", "purchase", "{}",
            R"({"projectLines": [], "itemLines": null, "paymentLines": null})");
    listRow("transaction lists absent", "transaction", "{}",
            R"({"projectLines": [], "costCentreLines": [], "bbbmLines": null})");
    listRow("job sheet lists absent", "jobSheet", "{}",
            R"({"notes": [], "checkList": [], "attachments": [], "followUpLogs": [], "logs": [], "accessories": [],
               "dataLines": [], "sparesUsed": null})");
    listRow("spare line logs absent", "spareLine", "{}", R"({"logs": []})");
    listRow("check list lines absent", "repairCheckList", "{}", R"({"checkLines": [], "qualityCheckLines": []})");
    listRow("accessory devices absent", "repairAccessory", "{}", R"({"devices": []})");
    listRow("status template absent", "repairStatus", "{}", R"({"whatsappTemplateApi": null})");
    // A missing flag is written as false, while a missing fee stays null, so an unknown fee is not
    // taken for a fee of 0.
    listRow("project absent", "project", "{}", R"({"isActive": false, "agreedFee": null, "stages": []})");
    listRow("project stage tasks absent", "stage", "{}", R"({"tasks": null})");
    listRow("task lists absent", "task", "{}", R"({"checkLists": [], "childTasks": []})");
    listRow("stage group lines absent", "stageGroup", "{}", R"({"stageLines": []})");
    listRow("note attachments absent", "crmNote", "{}", R"({"attachments": []})");
    listRow("reminder absent", "reminder", "{}", R"({"toUsers": [], "recurrence": null})");
    listRow("participant", "participant", R"({"type": "user", "user": {"_id": "u1"}})",
            R"({"status": null, "crmContact": null, "customer": null})");
}

void TestSaleDocuments::listRules() {
    QFETCH(QString, type);
    QFETCH(QString, input);
    QFETCH(QString, expected);
    using RoundTrip = std::function<QJsonObject(const QJsonObject&)>;
    // A table of its own, since it also covers records that occur just inside others, such as the
    // tax block, a task or a participant. Here stage means the stage nested in a project, not the
    // projectStage of types(). It is static, so the rows share one copy.
    static const QHash<QString, RoundTrip> trips{
        {QStringLiteral("sale"), writtenBack<SaleModel>},
        {QStringLiteral("taxData"), writtenBack<sale_model::TaxData>},
        {QStringLiteral("quotation"), writtenBack<QuotationModel>},
        {QStringLiteral("order"), writtenBack<OrderModel>},
        {QStringLiteral("kot"), writtenBack<KotModel>},
        {QStringLiteral("booking"), writtenBack<BookingModel>},
        {QStringLiteral("purchase"), writtenBack<PurchaseModel>},
        {QStringLiteral("transaction"), writtenBack<TransactionModel>},
        {QStringLiteral("jobSheet"), writtenBack<JobSheetModel>},
        {QStringLiteral("spareLine"), writtenBack<SparesUsedModel>},
        {QStringLiteral("repairCheckList"), writtenBack<RepairCheckListModel>},
        {QStringLiteral("repairAccessory"), writtenBack<RepairAccessoriesModel>},
        {QStringLiteral("repairStatus"), writtenBack<RepairStatusModel>},
        {QStringLiteral("project"), writtenBack<ProjectModel>},
        {QStringLiteral("stage"), writtenBack<project_model::Stage>},
        {QStringLiteral("task"), writtenBack<project_model::StageGroupTask>},
        {QStringLiteral("stageGroup"), writtenBack<ProjectStageGroupModel>},
        {QStringLiteral("crmNote"), writtenBack<CrmNoteModel>},
        {QStringLiteral("reminder"), writtenBack<ReminderModel>},
        {QStringLiteral("participant"), writtenBack<crm_contact_model::Participants>},
        {QStringLiteral("meeting"), writtenBack<MeetingModel>},
    };
    // For a name without an entry value() gives an empty function, and calling it would throw.
    QVERIFY(trips.contains(type));
    const QJsonObject out = trips.value(type)(QJsonDocument::fromJson(input.toUtf8()).object());
    const QJsonObject want = QJsonDocument::fromJson(expected.toUtf8()).object();
    // A typing error in the expected text would parse to an empty object, and the loop below would
    // then pass without checking anything.
    QVERIFY(!want.isEmpty());
    for (auto it = want.begin(); it != want.end(); ++it) {
        // Tells a key that is not written from one written as null, and names the key in the
        // message, which the comparison below would not.
        QVERIFY2(out.contains(it.key()), qPrintable(it.key()));
        // Walks the expected keys and not the written ones, so a row may leave out the keys it is
        // not about.
        QCOMPARE(out.value(it.key()), it.value());
    }
}

void TestSaleDocuments::keptAsItCame() {
    // The server's template of a status is not modelled; it goes back as it came, never emptied.
    const RepairStatusModel status = RepairStatusModel::fromJson(doc("repairStatus"));
    // Compared as whole objects with the fixture, so a key lost or changed anywhere inside the
    // template shows up.
    QCOMPARE(status.toJson().value(QLatin1StringView("whatsappTemplateApi")).toObject(),
             doc("repairStatus").value(QLatin1StringView("whatsappTemplateApi")).toObject());
    QCOMPARE(*status.color, QStringLiteral("08d966"));

    // A sale return line's date is the server's text, whatever its form.
    const auto ret = sale_model::SaleReturnLines::fromJson(parse(R"({"date": "02/05/2024 x"})"));
    QCOMPARE(ret.toJson().value(QLatin1StringView("date")), QJsonValue(QStringLiteral("02/05/2024 x")));

    // A contact phone may come as text: kept as it came, with its leading zero.
    QList<RecordIssue> issues;
    const CrmContactModel contact = CrmContactModel::fromJson(parse(R"({"phone": "09847022222"})"), &issues);
    QVERIFY(issues.isEmpty());
    QCOMPARE(contact.toJson().value(QLatin1StringView("phone")), QJsonValue(QStringLiteral("09847022222")));

    // A spare quantity may be a fraction (metres of cable).
    const SparesUsedModel cable = SparesUsedModel::fromJson(parse(R"({"qty": 2.5, "cost": 120})"), &issues);
    // The list was empty before and is not cleared, so this covers the spare line alone: the
    // fraction is accepted without an issue.
    QVERIFY(issues.isEmpty());
    QCOMPARE(*cable.qty, 2.5);
    QCOMPARE(*cable.cost, 120.0);

    // A table's open orders are not part of its JSON.
    TableModel table = TableModel::fromJson(doc("table"));
    QVERIFY(table.orders.isEmpty());
    // Orders are put in first, because an empty list could be left out of the JSON for that reason
    // alone.
    table.orders.append(OrderModel());
    QVERIFY(!table.toJson().contains(QLatin1StringView("orders")));
}

void TestSaleDocuments::nestedChain() {
    // Writing a chain deeper than the cap stops at the cap with an issue, never recursing without end.
    const SaleModel deep = saleChain(200);
    QList<RecordIssue> issues;
    const QJsonObject out = deep.toJson(&issues);
    QVERIFY(!issues.isEmpty());
    QVERIFY(issues.constFirst().problem.contains(QLatin1StringView("nested deeper")));
    const int written = saleDepth(out);
    // One level of the chain takes two records, a sale and its job sheet, so at most half of
    // kMaxRecordDepth levels can be written. The lower bound of 10 catches a writer that stops
    // much too early.
    QVERIFY2(written > 10 && written <= kMaxRecordDepth / 2, qPrintable(QString::number(written)));

    // Reading the same shape from JSON stops there too; the levels above are intact.
    issues.clear();
    const SaleModel back = SaleModel::fromJson(rawSaleChain(200), &issues);
    QVERIFY(!issues.isEmpty());
    // Goes from s0 through js0 to s1 and its job sheet js1, so the levels near the top survive the
    // cut further down.
    QCOMPARE(*back.jobSheetData->invoice->jobSheetData->id, QStringLiteral("js1"));

    // A short chain is complete and stable.
    issues.clear();
    const QJsonObject shortOut = saleChain(5).toJson(&issues);
    QVERIFY(issues.isEmpty());
    QCOMPARE(saleDepth(shortOut), 5);
    // The first trip may bring the JSON into its final form. The check below then asks that a
    // further trip leaves it unchanged.
    const QJsonObject reread = SaleModel::fromJson(shortOut).toJson();
    QCOMPARE(saleDepth(reread), 5);
    QCOMPARE(SaleModel::fromJson(reread).toJson(), reread);
}

void TestSaleDocuments::datePolicy_data() {
    QTest::addColumn<QByteArray>("tz");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("instant");     // the same instant as local wall-clock time, no zone
    QTest::addColumn<QString>("localShown");  // as the screens show it

    // Each kind of document is tested through one date key, and the loop gives it five rows.
    const struct {
        const char* type;
        const char* key;
    } dated[] = {{"sale", "saleDate"},
                 {"quotation", "date"},
                 {"purchase", "purchaseDate"},
                 {"jobSheet", "expectedDeliveryDate"}};
    for (const auto& d : dated) {
        const QString type = QString::fromLatin1(d.type);
        const QString key = QString::fromLatin1(d.key);
        // 10:00 UTC is 15:30 in Kolkata, 5:30 ahead, and 06:00 in New York in May, 4 hours behind.
        // The zone needs an explicit QByteArray to match its column; the bare literals become
        // QString.
        QTest::addRow("%s Z Kolkata", d.type) << QByteArray("Asia/Kolkata") << type << key << "2024-05-01T10:00:00.000Z"
                                              << "2024-05-01T15:30:00.000"
                                              << "01-05-2024 15:30";
        QTest::addRow("%s Z New York", d.type)
            << QByteArray("America/New_York") << type << key << "2024-05-01T10:00:00.000Z"
            << "2024-05-01T06:00:00.000"
            << "01-05-2024 06:00";
        // 15:30 at +05:30 is again 10:00 UTC, so New York must show 06:00. The offset in the text
        // counts for the instant and is not kept in what is written.
        QTest::addRow("%s offset New York", d.type)
            << QByteArray("America/New_York") << type << key << "2024-05-01T15:30:00+05:30"
            << "2024-05-01T06:00:00.000"
            << "01-05-2024 06:00";
        // Text without a zone is taken as wall-clock time of the machine, so the hour stays the
        // same in whichever zone the test runs.
        QTest::addRow("%s no zone Kolkata", d.type)
            << QByteArray("Asia/Kolkata") << type << key << "2024-05-01T15:30:00"
            << "2024-05-01T15:30:00.000"
            << "01-05-2024 15:30";
        QTest::addRow("%s no zone New York", d.type)
            << QByteArray("America/New_York") << type << key << "2024-01-15T09:00:00"
            << "2024-01-15T09:00:00.000"
            << "15-01-2024 09:00";
    }
}

void TestSaleDocuments::datePolicy() {
    QFETCH(QByteArray, tz);
    QFETCH(QString, type);
    QFETCH(QString, key);
    QFETCH(QString, text);
    QFETCH(QString, instant);
    QFETCH(QString, localShown);
    // Must come before the first read, because text without a zone is given its meaning while it
    // is being read.
    setTimeZone(tz.constData());

    QJsonObject json = fixtureObject(kDocs, type);
    json.insert(key, text);
    using Trip = std::function<QJsonObject(const QJsonObject&)>;
    using Get = std::function<std::optional<QDateTime>(const QJsonObject&)>;
    // Pairs the round trip of a type with a getter for its date, since the date member has a
    // different name in each type. The keys must cover the types listed in datePolicy_data().
    static const QHash<QString, std::pair<Trip, Get>> access{
        {QStringLiteral("sale"),
         {writtenBack<SaleModel>, [](const QJsonObject& o) { return SaleModel::fromJson(o).saleDate; }}},
        {QStringLiteral("quotation"),
         {writtenBack<QuotationModel>, [](const QJsonObject& o) { return QuotationModel::fromJson(o).date; }}},
        {QStringLiteral("purchase"),
         {writtenBack<PurchaseModel>, [](const QJsonObject& o) { return PurchaseModel::fromJson(o).purchaseDate; }}},
        {QStringLiteral("jobSheet"),
         {writtenBack<JobSheetModel>,
          [](const QJsonObject& o) { return JobSheetModel::fromJson(o).expectedDeliveryDate; }}},
    };
    const auto& [trip, get] = access.value(type);

    const std::optional<QDateTime> read = get(json);
    QVERIFY(read && read->isValid());
    QCOMPARE(read->toLocalTime().toString(QStringLiteral("dd-MM-yyyy HH:mm")), localShown);
    const QJsonObject written = trip(json);
    // The output has no zone, so it names the right instant just for a reader in the same zone.
    // The whole row therefore runs under one zone.
    QCOMPARE(written.value(key).toString(), instant);
    const std::optional<QDateTime> again = get(written);
    // Compared in milliseconds since the epoch, so it is the instant that counts and not how the
    // date object holds it.
    QCOMPARE(again->toMSecsSinceEpoch(), read->toMSecsSinceEpoch());
    // A second trip must not shift the hour again, which would happen if reading and writing
    // disagreed about the zone.
    QCOMPARE(trip(written).value(key).toString(), instant);
}

void TestSaleDocuments::localEntry_data() {
    QTest::addColumn<QByteArray>("tz");
    QTest::addColumn<QString>("entered");  // "dd-MM-yyyy HH:mm" as the entry screens take it
    QTest::addColumn<QString>("written");
    // The written text repeats the entered digits and adds zero seconds and milliseconds. Nothing
    // is converted to UTC, in summer or in winter.
    QTest::newRow("Kolkata") << QByteArray("Asia/Kolkata") << "01-05-2024 15:30"
                             << "2024-05-01T15:30:00.000";
    QTest::newRow("New York summer") << QByteArray("America/New_York") << "01-05-2024 06:00"
                                     << "2024-05-01T06:00:00.000";
    QTest::newRow("New York winter") << QByteArray("America/New_York") << "15-01-2024 09:00"
                                     << "2024-01-15T09:00:00.000";
}

void TestSaleDocuments::localEntry() {
    // A date entered on the machine is local wall-clock time; it is sent as that wall-clock time,
    // without zone, and comes back showing the same.
    QFETCH(QByteArray, tz);
    QFETCH(QString, entered);
    QFETCH(QString, written);
    // Set before the entry is parsed, so that the date is made in the zone under test.
    setTimeZone(tz.constData());
    SaleModel sale;
    // fromString() with a format that has no zone gives a local time, just as an entry on the
    // screen would.
    sale.saleDate = QDateTime::fromString(entered, QStringLiteral("dd-MM-yyyy HH:mm"));
    QVERIFY(sale.saleDate->isValid());
    const QJsonObject out = sale.toJson();
    QCOMPARE(out.value(QLatin1StringView("saleDate")).toString(), written);
    const SaleModel back = SaleModel::fromJson(out);
    QCOMPARE(back.saleDate->toLocalTime().toString(QStringLiteral("dd-MM-yyyy HH:mm")), entered);
}

void TestSaleDocuments::fileFunctions() {
    const QJsonArray sales{doc("sale"), doc("sale")};
    QList<RecordIssue> issues;
    const QList<SaleModel> list = saleModelsFromJson(QJsonDocument(sales).toJson(QJsonDocument::Compact), &issues);
    QVERIFY(issues.isEmpty());
    QCOMPARE(list.size(), 2);
    const QByteArray text = saleModelToJson(list.at(0));
    // Both sides are compared as objects, so spacing in the text does not matter.
    QCOMPARE(QJsonDocument::fromJson(text).object(), list.at(0).toJson());

    // One bad element is skipped with an issue; the others are kept.
    issues.clear();
    // The middle element is a bare id where an object is expected. A list has no place to keep
    // such an id, so two records come back and the path $[1] tells the position in the input.
    const QList<JobSheetModel> sheets = jobSheetModelsFromJson(R"([{"_id": "a"}, "js-2", {"_id": "c"}])", &issues);
    QCOMPARE(sheets.size(), 2);
    QCOMPARE(issues.size(), 1);
    QCOMPARE(issues.at(0).path, QStringLiteral("$[1]"));
    // These functions read lists, even those with a singular name, and an empty array is a valid
    // answer with no records.
    QVERIFY(sparesUsedModelFromJson("[]").isEmpty());
    QVERIFY(repairSuggestionModelsFromJson("[]").isEmpty());
    QVERIFY(projectStageModelFromJson("[]").isEmpty());

    // Text that is not JSON gives no records and one issue.
    issues.clear();
    QVERIFY(orderModelsFromJson("not json", &issues).isEmpty());
    QCOMPARE(issues.size(), 1);
}

void TestSaleDocuments::wrongKinds() {
    // Every key of a real answer given a value of another kind, at every level: the record is still
    // made, each bad value is reported, and what is written reads again without surprises.
    QFETCH(QString, type);
    // A std::function, because the lambda calls itself and needs a name to do so; it captures
    // itself by reference and is used within this function alone. The return type is spelled out
    // since the branches return different types.
    std::function<QJsonValue(const QJsonValue&, int)> spoil = [&spoil](const QJsonValue& v, int depth) -> QJsonValue {
        switch (v.type()) {
            case QJsonValue::String:
                return 42;
            case QJsonValue::Double:
                return QStringLiteral("x");
            case QJsonValue::Bool:
                return QStringLiteral("yes");
            case QJsonValue::Array:
                // The replacement depends on the depth, so both kinds of wrong value occur: a list
                // directly in the document, at depth 1, becomes a list of a text and a number, and
                // one at depth 2 becomes an object. The old elements are not visited.
                return depth % 2 ? QJsonValue(QJsonArray{QStringLiteral("id"), 7}) : QJsonValue(QJsonObject());
            case QJsonValue::Object: {
                // Depth 0 is the document and stays an object, or nothing would be left to read.
                // An object at depth 1 is kept and its values are spoiled; one at depth 2 becomes
                // a text, as if an id had come in place of the record, and the descent ends there.
                if (depth % 3 == 2) return QStringLiteral("an-id");
                QJsonObject o = v.toObject();
                for (auto it = o.begin(); it != o.end(); ++it) it.value() = spoil(it.value(), depth + 1);
                return o;
            }
            default:
                // Reached for null, which a list replaces, so empty values of the document are
                // spoiled too.
                return QJsonArray{1};
        }
    };
    const QJsonObject bad = spoil(fixtureObject(kDocs, type), 0).toObject();
    QVERIFY(!bad.isEmpty());
    const auto& trip = types().value(type).trip;
    QVERIFY(trip);
    QList<RecordIssue> issues;
    const QJsonObject out = trip(bad, &issues);
    // A lower bound, as some keys may accept the changed value. bad.size() counts the keys of the
    // top level alone, and the division rounds down: 5 keys ask for at least 2 issues.
    QVERIFY2(issues.size() >= bad.size() / 2,
             qPrintable(QStringLiteral("%1 issues for %2 keys").arg(issues.size()).arg(bad.size())));
    QVERIFY(!out.isEmpty());
    QList<RecordIssue> rereadIssues;  // collected, not logged: only the round trip counts here
    const QJsonObject again = trip(out, &rereadIssues);
    // The second output is compared with the third. The first one comes from spoiled input and may
    // still settle when read again, but after that nothing may change.
    QCOMPARE(trip(again, &rereadIssues), again);
}

KEMORA_TEST_MAIN(TestSaleDocuments)
}  // namespace tst_sale_documents
#include "tst_sale_documents.moc"
