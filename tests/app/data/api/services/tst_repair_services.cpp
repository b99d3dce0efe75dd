// Repair desk calls against the loopback server: each operation's request and, for every kind of
// answer, its result and the toasts in order.
#include "app/data/api/services/repair_services.h"
#include "tests/app/data/api/services/services_table.h"
#include "tests/support/test_main.h"

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_repair_services {
using namespace kemora;
using namespace kemora::test::services_table;

namespace {

// Every operation of the repair area, named by hand.
const QMap<QString, QStringList> kOperations{
    {"job sheets",
     {"RepairServices.getJobSheets", "RepairServices.getJobSheet", "RepairServices.addJobSheet",
      "RepairServices.editJobSheet", "RepairServices.deletJobSheet", "RepairServices.repairImageUpload",
      "RepairServices.getDashboardData"}},
    {"actions on one job sheet",
     {"RepairServices.changeStatus", "RepairServices.technicianAssign", "RepairServices.createJobSheetNote",
      "RepairServices.updateJobSheetNote", "RepairServices.updateQualityCheckList"}},
    {"spare parts",
     {"RepairServices.getSpareOrders", "RepairServices.requestSparesParts", "RepairServices.sparesPartsApprove",
      "RepairServices.sparesPartsVerify"}},
    {"devices and device models",
     {"RepairServices.getDevices", "RepairServices.getDevicesSearch", "RepairServices.addDevice",
      "RepairServices.editDevice", "RepairServices.getModels", "RepairServices.getModelsSearch",
      "RepairServices.addModel", "RepairServices.editModel", "RepairServices.modelBatchUpdate",
      "RepairServices.bulkImportDeviceModel"}},
    {"accessories, check lists, suggestions and statuses",
     {"RepairServices.getAllAccessories", "RepairServices.addAccessories", "RepairServices.updateAccessories",
      "RepairServices.deleteAccessories", "RepairServices.getCheckList", "RepairServices.addCheckList",
      "RepairServices.updateCheckList", "RepairServices.deleteCheckList", "RepairServices.getRepairSuggestion",
      "RepairServices.addRepairSuggestion", "RepairServices.updateRepairSuggestion",
      "RepairServices.deleteRepairSuggestion", "RepairServices.getRepairStatus", "RepairServices.addRepairStatus",
      "RepairServices.updateRepairStatus", "RepairServices.deleteRepairStatus"}},
};

// The stock "data" of the list rows, also nested in kPage as its "docs". Two records with
// different ids and names let a lost or swapped record show, which a single one could not.
const QJsonArray kTwo{QJsonObject{{"_id", "a"}, {"name", "A"}}, QJsonObject{{"_id", "b"}, {"name", "B"}}};
// The answer for calls that give back one model. It is unrelated to what the row sends:
// addJobSheet sends "j1" and is answered with "r1", so a call that merely echoed its argument
// would not match.
const QJsonObject kOne{{"_id", "r1"}, {"name", "One"}};
// A paged answer wraps the records in "docs" beside its totals. "totalDocs" is 2 because kTwo
// holds two records; keep the two in step when either changes.
const QJsonObject kPage{{"totalDocs", 2}, {"totalPages", 1}, {"docs", kTwo}};
// Used twice: as the upload row's answer and in answersWithoutSuccess, which compares the path
// with a literal "jobsheet/pic.png". A new path here needs the same change there.
const QJsonObject kMedia{{"_id", "m1"}, {"name", "pic.png"}, {"path", "jobsheet/pic.png"}};
// The dashboard row expects Result::raw, so these keys are handed through as plain JSON and need
// not match a record type.
const QJsonObject kDashboard{{"pending", 3}, {"delivered", 1}};

// Both sides of the add and edit rows start from this text: recordOf builds the argument and
// sentOf the expected body. Keys that JobSheetModel adds when it writes itself are therefore not
// spelled out here.
const QString kJobSheet = R"({"_id":"j1","customer":{"_id":"c1"},"deviceModel":{"_id":"dm1"}})";
// The field logId travels as "_id", as kStatus shows. The job sheet's own id is not part of this
// body; it stands only in the path, "repair/jobsheet/status/update/j1".
const JobSheetStatusChange kStatusChange{.logId = QStringLiteral("st1"), .status = "Repaired", .comment = "done"};
const QString kStatus = R"({"_id":"st1","status":"Repaired","comment":"done"})";
// The assignment holds no job sheet id, yet kTechnician expects "_id":"j1": the call puts its
// first argument into the body as well as into the path. The blank comment is sent as "" and not
// left out.
const TechnicianAssignment kAssignment{.technicianId = QStringLiteral("u1"), .comment = ""};
const QString kTechnician = R"({"_id":"j1","technician":"u1","comment":""})";
// A note as a record with just the keys that are set. Its sent form, kNote, is longer: parentJob,
// addedBy and date go out as null and attachments as an empty array, so an unset field still
// appears in the body.
const QString kNoteRecord = R"({"_id":"n1","title":"Call","description":"called","parent":"j1","isPrivate":false})";
const QString kNote = R"({"_id":"n1","title":"Call","description":"called","parent":"j1","parentJob":null,)"
                      R"("isPrivate":false,"addedBy":null,"attachments":[],"date":null})";
// The check list answers alone; the call wraps them in an object under "qualityCheckList" and adds
// the job sheet's id as "_id", which is why kQuality names "j1" though this list does not.
const QList<job_sheet_model::CheckList> kAnswers{{.title = QStringLiteral("Screen"), .value = true}};
const QString kQuality = R"({"_id":"j1","qualityCheckList":[{"title":"Screen","value":true}]})";
// Not compared with the request as it stands: spareLines reads it into models and sparesSent
// writes those back, so the expected body has the keys the model writes.
const QString kSpares = R"([{"qty":1,"lineNote":"front"}])";
const QString kApprove =
    R"({"_id":"rq1","jobsheetId":"j1","spareId":"s1","currentStatus":"Approved","comments":"","originalSpare":{"partName":"Glass",)"
    R"("note":"","partNumber":"","quantity":0,"condition":"","disposalStatus":"","isVerified":null,"verifiedBy":null,"verifiedOn":null}})";
// The expected body, kApprove, joins three sources: lineId becomes "_id", the call's "j1" becomes
// "jobsheetId", and originalSpare is written in full. With only partName given, its other texts go
// out as "", quantity as 0, and isVerified, verifiedBy and verifiedOn as null.
const SpareStatusChange kApproval{.lineId = "rq1",
                                  .spareId = "s1",
                                  .currentStatus = "Approved",
                                  .comments = "",
                                  .originalSpare = {.partName = "Glass"}};
// Unlike the approval, the verification body does not repeat the job sheet: kVerify has three
// keys, and "j1" is found only in the path.
const SpareVerification kVerification{.lineId = "rq1", .spareId = "s1", .currentStatus = "Verified"};
const QString kVerify = R"({"_id":"rq1","spareId":"s1","currentStatus":"Verified"})";
// One entry serves both addDevice and editDevice, and both rows expect kDevice. The "_id" is thus
// expected in the body of an add too.
const DeviceEntry kDeviceEntry{.id = "d1", .name = "Phone", .description = "", .type = "mobile"};
const QString kDevice = R"({"name":"Phone","description":"","type":"mobile","_id":"d1"})";
// In the body brandId, checkListId and deviceId become plain ids under "brand", "checkList" and
// "device". addModel and editModel share this pair, and kModel has no "_id" key.
const DeviceModelEntry kModelEntry{
    .name = "X1", .description = "", .brandId = "b1", .checkListId = "cl1", .deviceId = QStringLiteral("d1")};
const QString kModel = R"({"name":"X1","description":"","brand":"b1","checkList":"cl1","device":"d1"})";
// Two ids, so that the order and the array form of "ids" are checked; the check list and device
// are given once for the whole batch.
const DeviceModelBatch kBatchEntry{.ids = {"m1", "m2"}, .checkListId = "cl1", .deviceId = "d1"};
const QString kBatch = R"({"ids":["m1","m2"],"checkList":"cl1","device":"d1"})";
// The row's brand is a name, not an id: "Acme" turns into a brand object with a null "_id". Each
// field the row lacks is sent as null. The chosen device and check list stand once beside
// "models", while the row's own "device" and "checkList" remain null.
const DeviceModelImport kImportEntry{.rows = {{.name = "X2", .brand = "Acme"}}, .deviceId = "d1", .checkListId = "cl1"};
const QString kImport =
    R"({"models":[{"_id":null,"name":"X2","description":null,"brand":{"_id":null,"name":"Acme","image":null,)"
    R"("business":null,"createdAt":null,"updatedAt":null},"business":null,"device":null,"checkList":null,)"
    R"("createdAt":null,"updatedAt":null}],"device":"d1","checkList":"cl1"})";
// Shared by the accessories, check list, suggestion and status rows. Each row passes it through
// its own record type with recordOf and sentOf, so it may hold only keys that all four types can
// read.
const QString kMaster = R"({"_id":"x1","name":"Charger"})";
// The form field expected with the uploaded picture, whose file part is named "theFile" in the
// row.
const QString kFolder = R"({"folder":"jobsheet"})";

// Gives the argument for requestSparesParts and, through sparesSent, the body expected from it.
// Both sides hang on kSpares, so keep that text valid JSON with at least one line: text that does
// not parse yields an empty array, and the row would then compare nothing with nothing.
QList<SparesUsedModel> spareLines() {
    QList<SparesUsedModel> lines;
    for (const QJsonValue& v : QJsonDocument::fromJson(kSpares.toUtf8()).array())
        lines << SparesUsedModel::fromJson(v.toObject());
    return lines;
}
// The expected body is a bare array, with no object around it and no job sheet id. It is written
// by the model's own toJson, so the row checks which lines are sent and how they are wrapped, not
// the model's choice of keys.
QString sparesSent() {
    QJsonArray array;
    for (const SparesUsedModel& l : spareLines()) array.append(l.toJson());
    return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact));
}
// The record has the id "n1" itself, but updateJobSheetNote takes the id for the path as a
// separate argument. emptyIds relies on that: it passes this note with a blank id, and the id in
// the record must not stand in for it.
CrmNoteModel note() {
    return recordOf<CrmNoteModel>(kNoteRecord);
}

// Makes the file to upload on the first call and hands out the same path afterwards, so the upload
// row and answersWithoutSuccess share one file. The path is set before the file is opened; if
// opening fails, the path is still returned, without a file behind it.
QString sample() {
    static QString path;
    if (path.isEmpty()) {
        // Static because QTemporaryDir deletes its directory when destroyed: a plain local would
        // take the picture away before the caller could read it. Inside the branch, the directory
        // is made only once a test asks for the file.
        static QTemporaryDir dir;
        path = dir.filePath("front.png");
        QFile f(path);
        // The bytes are no image, so an upload that decoded the picture first would fail here. The
        // file is closed, and so written out, at the end of this block, before the path is
        // returned.
        if (f.open(QIODevice::WriteOnly)) f.write("not really a picture");
    }
    return path;
}

// Values that break a query unless they are escaped: "a&b" must arrive as "a%26b", or the server
// would see a second key "b", and the space in "In Progress" as "%20". The order of the adds is
// the order expected in the query.
QueryParams jobSheetFilter() {
    return QueryParams().add("search", "a&b").add("status", "In Progress");
}

// Each row reads: name, call, method, path, query, body, kind of result, failure text, and the
// answer's "data". The calls are lambdas, so building the list sends nothing. The list is built
// anew for every test row and picked by index, so its order must not vary between calls. Arguments
// such as "j 1" and "j1/2" are chosen to need escaping: the latter must stay one path segment,
// "j1%2F2".
QList<Op> operations() {
    using R = RepairServices;
    // For the two note calls, which bring no failure text of their own. That does not make them
    // silent: answersWithoutSuccess expects the general "Something is wrong" for a note that was
    // not confirmed.
    const FailText none = FailText::none();
    auto always = [](const char* t) { return FailText::always(t); };
    return {
        {"RepairServices.getJobSheets", [] { return text(R::getJobSheets(jobSheetFilter(), "loc 1", "2", "25")); },
         "GET", "repair/jobsheet", "search=a%26b&status=In%20Progress&location=loc%201&pageNo=2&limit=25", "",
         Result::page, always("JobSheets fetching Failed"), kPage},
        {"RepairServices.getJobSheet", [] { return text(R::getJobSheet("j 1", "l1")); }, "GET",
         "repair/jobsheet/detail", "_id=j%201&location=l1", "", Result::model, always("JobSheet fetching Failed"),
         kOne},
        {"RepairServices.addJobSheet", [] { return text(R::addJobSheet(recordOf<JobSheetModel>(kJobSheet))); }, "POST",
         "repair/jobsheet", "", sentOf<JobSheetModel>(kJobSheet), Result::model, always("JobSheet Adding Failed"),
         kOne},
        {"RepairServices.editJobSheet", [] { return text(R::editJobSheet(recordOf<JobSheetModel>(kJobSheet))); },
         "PATCH", "repair/jobsheet", "", sentOf<JobSheetModel>(kJobSheet), Result::model,
         always("JobSheet Update Failed"), kOne},
        {"RepairServices.deletJobSheet",
         [] { return text(R::deletJobSheet("j1/2")); },
         "DELETE",
         "repair/jobsheet/delete/j1%2F2",
         "",
         "",
         Result::flagSuccess,
         FailText::onNoAnswer("JobSheet Delete Failed"),
         {}},
        Op{"RepairServices.repairImageUpload", [] { return text(R::repairImageUpload(sample())); }, "POST", "files", "",
           "", Result::model, always("Update Failed"), kMedia}
            .uploads("theFile", kFolder),
        {"RepairServices.getDashboardData",
         [] {
             // The location is an argument of its own and comes first in the expected query, ahead
             // of the caller's pairs. From and to name the same day, and both must still be sent.
             return text(R::getDashboardData("l1", QueryParams().add("from", "01-02-2024").add("to", "01-02-2024")));
         },
         "GET", "repair/dashboard", "location=l1&from=01-02-2024&to=01-02-2024", "", Result::raw,
         always("Dashboard fetching Failed"), kDashboard},

        {"RepairServices.changeStatus",
         [] { return text(R::changeStatus("j1", kStatusChange)); },
         "PATCH",
         "repair/jobsheet/status/update/j1",
         "",
         kStatus,
         Result::flagAnswer,
         always("Status Update Failed"),
         {}},
        {"RepairServices.technicianAssign",
         [] { return text(R::technicianAssign("j1", kAssignment)); },
         "PATCH",
         "repair/jobsheet/technician/j1",
         "",
         kTechnician,
         Result::flagAnswer,
         always("Technician Update Failed"),
         {}},
        {"RepairServices.createJobSheetNote",
         [] { return text(R::createJobSheetNote(note())); },
         "POST",
         "repair/jobsheet/notes/create",
         "",
         kNote,
         Result::flagSuccess,
         none,
         {}},
        {"RepairServices.updateJobSheetNote",
         [] { return text(R::updateJobSheetNote(note(), "n1")); },
         "PATCH",
         "repair/jobsheet/notes/update/n1",
         "",
         kNote,
         Result::flagSuccess,
         none,
         {}},
        {"RepairServices.updateQualityCheckList",
         [] { return text(R::updateQualityCheckList("j1", kAnswers)); },
         "POST",
         "repair/jobsheet/quality-check/j1",
         "",
         kQuality,
         Result::flagAnswer,
         always("Quality Check Update Failed"),
         {}},

        {"RepairServices.getSpareOrders",
         [] { return text(R::getSpareOrders(QueryParams().add("status", "Pending").add("location", "l1"))); }, "GET",
         "repair/jobsheet/spares/requests/get/all", "status=Pending&location=l1", "", Result::list,
         always("Spare Orders Fetching Failed"), kTwo},
        {"RepairServices.requestSparesParts",
         [] { return text(R::requestSparesParts("j1", spareLines())); },
         "POST",
         "repair/jobsheet/spares/request/j1",
         "",
         sparesSent(),
         Result::flagAnswer,
         always("JobSheet Spare Request Failed"),
         {}},
        {"RepairServices.sparesPartsApprove",
         [] { return text(R::sparesPartsApprove("j1", kApproval)); },
         "POST",
         "repair/jobsheet/spares/approve/j1",
         "",
         kApprove,
         Result::flagAnswer,
         always("Spare Request Status Update Failed"),
         {}},
        {"RepairServices.sparesPartsVerify",
         [] { return text(R::sparesPartsVerify("j1", kVerification)); },
         "POST",
         "repair/jobsheet/spares/og-verify/j1",
         "",
         kVerify,
         Result::flagAnswer,
         always("Spare Parts Verify Failed"),
         {}},

        {"RepairServices.getDevices", [] { return text(R::getDevices()); }, "GET", "repair/device", "", "",
         Result::list, always("Device fetching Failed"), kTwo},
        {"RepairServices.getDevicesSearch", [] { return text(R::getDevicesSearch("lap top#1")); }, "GET",
         "repair/device/search", "search=lap%20top%231", "", Result::list, always("Device fetching Failed"), kTwo},
        {"RepairServices.addDevice", [] { return text(R::addDevice(kDeviceEntry)); }, "POST", "repair/device", "",
         kDevice, Result::model, always("Device add Failed"), kOne},
        {"RepairServices.editDevice",
         [] { return text(R::editDevice(kDeviceEntry)); },
         "PATCH",
         "repair/device",
         "",
         kDevice,
         Result::flagSuccess,
         FailText::onNoAnswer("Device update Failed"),
         {}},
        {"RepairServices.getModels",
         [] { return text(R::getModels(QueryParams().add("device", "d1").add("checkList", "cl1"))); }, "GET",
         "repair/model", "device=d1&checkList=cl1", "", Result::list, always("Device Model fetching Failed"), kTwo},
        {"RepairServices.getModelsSearch",
         [] { return text(R::getModelsSearch("x 1", QueryParams().add("device", "d1"))); }, "GET",
         "repair/model/search", "search=x%201&device=d1", "", Result::list, always("Model fetching Failed"), kTwo},
        // A "success" false is a refusal told by the server's own text, never a stored model.
        Op{"RepairServices.addModel",
           [] { return text(R::addModel(kModelEntry)); },
           "POST",
           "repair/model",
           "",
           kModel,
           Result::flagSuccess,
           FailText::onNoAnswer("Device Model add Failed"),
           {}}
            .on(Answer::failed, {"false", {err(kNotDone)}}),
        {"RepairServices.editModel",
         [] { return text(R::editModel(kModelEntry)); },
         "PATCH",
         "repair/model",
         "",
         kModel,
         Result::flagSuccess,
         FailText::onNoAnswer("Device Model Update Failed"),
         {}},
        {"RepairServices.modelBatchUpdate",
         [] { return text(R::modelBatchUpdate(kBatchEntry)); },
         "PATCH",
         "repair/model/batch",
         "",
         kBatch,
         Result::flagAnswer,
         always("Device Model Batch Update Failed"),
         {}},
        {"RepairServices.bulkImportDeviceModel",
         [] { return text(R::bulkImportDeviceModel(kImportEntry)); },
         "POST",
         "repair/model/import",
         "",
         kImport,
         Result::flagAnswer,
         always("Device Model Bulk Import Failed"),
         {}},

        {"RepairServices.getAllAccessories", [] { return text(R::getAllAccessories("d 1")); }, "GET",
         "repair/accessories/get/all", "device=d%201", "", Result::list, always("Accessories fetching Failed"), kTwo},
        {"RepairServices.addAccessories",
         [] { return text(R::addAccessories(recordOf<RepairAccessoriesModel>(kMaster))); },
         "POST",
         "repair/accessories/create",
         "",
         sentOf<RepairAccessoriesModel>(kMaster),
         Result::flagAnswer,
         always("Accessories add Failed"),
         {}},
        {"RepairServices.updateAccessories",
         [] { return text(R::updateAccessories("x1", recordOf<RepairAccessoriesModel>(kMaster))); },
         "PATCH",
         "repair/accessories/update/x1",
         "",
         sentOf<RepairAccessoriesModel>(kMaster),
         Result::flagAnswer,
         always("Accessories Update Failed"),
         {}},
        {"RepairServices.deleteAccessories",
         [] { return text(R::deleteAccessories("x1")); },
         "DELETE",
         "repair/accessories/delete/x1",
         "",
         "",
         Result::flagAnswer,
         always("Accessories Delete Failed"),
         {}},
        {"RepairServices.getCheckList", [] { return text(R::getCheckList()); }, "GET", "repair/checklist/get/all", "",
         "", Result::list, always("CheckList fetching Failed"), kTwo},
        {"RepairServices.addCheckList",
         [] { return text(R::addCheckList(recordOf<RepairCheckListModel>(kMaster))); },
         "POST",
         "repair/checklist/create",
         "",
         sentOf<RepairCheckListModel>(kMaster),
         Result::flagAnswer,
         always("CheckList add Failed"),
         {}},
        {"RepairServices.updateCheckList",
         [] { return text(R::updateCheckList("x1", recordOf<RepairCheckListModel>(kMaster))); },
         "PATCH",
         "repair/checklist/update/x1",
         "",
         sentOf<RepairCheckListModel>(kMaster),
         Result::flagAnswer,
         always("CheckList Update Failed"),
         {}},
        {"RepairServices.deleteCheckList",
         [] { return text(R::deleteCheckList("x1")); },
         "DELETE",
         "repair/checklist/delete/x1",
         "",
         "",
         Result::flagAnswer,
         always("CheckList Delete Failed"),
         {}},
        {"RepairServices.getRepairSuggestion", [] { return text(R::getRepairSuggestion("complaints")); }, "GET",
         "repair/suggestion/get/all", "type=complaints", "", Result::list, always("Repair Suggestion fetching Failed"),
         kTwo},
        {"RepairServices.addRepairSuggestion",
         [] { return text(R::addRepairSuggestion(recordOf<RepairSuggestionModel>(kMaster))); },
         "POST",
         "repair/suggestion/create",
         "",
         sentOf<RepairSuggestionModel>(kMaster),
         Result::flagAnswer,
         always("Repair Suggestion Add Failed"),
         {}},
        {"RepairServices.updateRepairSuggestion",
         [] { return text(R::updateRepairSuggestion("x1", recordOf<RepairSuggestionModel>(kMaster))); },
         "PATCH",
         "repair/suggestion/update/x1",
         "",
         sentOf<RepairSuggestionModel>(kMaster),
         Result::flagAnswer,
         always("Repair Suggestion Update Failed"),
         {}},
        {"RepairServices.deleteRepairSuggestion",
         [] { return text(R::deleteRepairSuggestion("x1")); },
         "DELETE",
         "repair/suggestion/delete/x1",
         "",
         "",
         Result::flagAnswer,
         always("Repair Suggestion Delete Failed"),
         {}},
        {"RepairServices.getRepairStatus", [] { return text(R::getRepairStatus()); }, "GET", "repair/status/get/all",
         "", "", Result::list, always("Repair Status fetching Failed"), kTwo},
        {"RepairServices.addRepairStatus",
         [] { return text(R::addRepairStatus(recordOf<RepairStatusModel>(kMaster))); },
         "POST",
         "repair/status/create",
         "",
         sentOf<RepairStatusModel>(kMaster),
         Result::flagAnswer,
         always("Repair Status add Failed"),
         {}},
        {"RepairServices.updateRepairStatus",
         [] { return text(R::updateRepairStatus("x1", recordOf<RepairStatusModel>(kMaster))); },
         "PATCH",
         "repair/status/update/x1",
         "",
         sentOf<RepairStatusModel>(kMaster),
         Result::flagAnswer,
         always("Repair Status Update Failed"),
         {}},
        {"RepairServices.deleteRepairStatus",
         [] { return text(R::deleteRepairStatus("x1")); },
         "DELETE",
         "repair/status/delete/x1",
         "",
         "",
         Result::flagAnswer,
         always("Repair Status Delete Failed"),
         {}},
    };
}

// The calls that take an id as an argument, each with that id blank and the other arguments as in
// operations(), so that only the blank id can stop the request. Without such a stop a delete would
// go to a path like "repair/checklist/delete/". Calls whose id travels inside the record, such as
// editJobSheet, have no row here.
QList<EmptyIdCase> emptyIds() {
    using R = RepairServices;
    // The last column is the result written as text: getJobSheet gives a model, so its missing
    // result is "-", while the other calls answer with a flag and must give "false".
    return {
        {"getJobSheet", [] { return text(R::getJobSheet("", "l1")); }, "-"},
        {"deletJobSheet", [] { return text(R::deletJobSheet("")); }, "false"},
        {"changeStatus", [] { return text(R::changeStatus("", kStatusChange)); }, "false"},
        {"technicianAssign", [] { return text(R::technicianAssign("", kAssignment)); }, "false"},
        {"updateJobSheetNote", [] { return text(R::updateJobSheetNote(note(), "")); }, "false"},
        {"updateQualityCheckList", [] { return text(R::updateQualityCheckList("", kAnswers)); }, "false"},
        {"requestSparesParts", [] { return text(R::requestSparesParts("", spareLines())); }, "false"},
        {"sparesPartsApprove", [] { return text(R::sparesPartsApprove("", kApproval)); }, "false"},
        {"sparesPartsVerify", [] { return text(R::sparesPartsVerify("", kVerification)); }, "false"},
        {"updateAccessories", [] { return text(R::updateAccessories("", recordOf<RepairAccessoriesModel>(kMaster))); },
         "false"},
        {"deleteAccessories", [] { return text(R::deleteAccessories("")); }, "false"},
        {"updateCheckList", [] { return text(R::updateCheckList("", recordOf<RepairCheckListModel>(kMaster))); },
         "false"},
        {"deleteCheckList", [] { return text(R::deleteCheckList("")); }, "false"},
        {"updateRepairSuggestion",
         [] { return text(R::updateRepairSuggestion("", recordOf<RepairSuggestionModel>(kMaster))); }, "false"},
        {"deleteRepairSuggestion", [] { return text(R::deleteRepairSuggestion("")); }, "false"},
        {"updateRepairStatus", [] { return text(R::updateRepairStatus("", recordOf<RepairStatusModel>(kMaster))); },
         "false"},
        {"deleteRepairStatus", [] { return text(R::deleteRepairStatus("")); }, "false"},
    };
}

}  // namespace

// Tables pass plain indexes from a _data slot to its test, which builds the same list again and
// picks its row. Every test that makes calls has its own Fixture, so requests and toasts do not
// carry over from one row to the next. As the class is declared in a .cpp file, its Q_OBJECT needs
// the .moc include at the end.
class TestRepairServices : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A new operation needs both its name in kOperations and a row in operations(). The names are
    // kept by hand, apart from the table, because a list derived from the rows could not reveal a
    // missing one.
    void everyOperationHasARow() { QCOMPARE(coverageGaps(kOperations, operations()), QStringList{}); }

    // The rows must supply the int columns "op" and "answer" that table() fetches: the index into
    // operations() and the kind of answer the server gives.
    void table_data() { addRows(operations()); }
    void table() {
        QFETCH(int, op);
        QFETCH(int, answer);
        Fixture fx;
        // The answer kind travels through the table as an int and is turned back into an Answer
        // here. at(op) holds only while operations() returns its rows in the order addRows saw.
        check(fx, operations().at(op), Answer(answer));
    }

    void emptyIdSendsNothing_data() {
        QTest::addColumn<int>("row");
        // The name goes through "%s" because addRow takes a printf format. Only the index is
        // stored; the test looks the case up again.
        for (int i = 0; i < emptyIds().size(); ++i) QTest::addRow("%s", qPrintable(emptyIds()[i].name)) << i;
    }
    void emptyIdSendsNothing() {
        QFETCH(int, row);
        Fixture fx;
        checkEmptyId(fx, emptyIds().at(row));
    }

    // The optional parts of the paths: no "?" without a device, "search" alone without an extra
    // query, and the empty model query.
    void optionalQueries_data() {
        // The number selects the call in optionalQueries: 0 for accessories, 1 for the model
        // search, anything else for the models. A new row needs a branch there, or it falls into
        // the last one.
        QTest::addColumn<int>("which");
        QTest::addColumn<QByteArray>("query");
        QTest::newRow("accessories of every device") << 0 << QByteArray();
        // The second argument is left to its default, and the query must end after "search=x",
        // with no stray "&" where the extra pairs would follow.
        QTest::newRow("model search without extra") << 1 << QByteArray("search=x");
        QTest::newRow("models, empty query") << 2 << QByteArray();
    }
    void optionalQueries() {
        QFETCH(int, which);
        QFETCH(QByteArray, query);
        Fixture fx;
        // All three calls read a list, so one confirmed answer with no records fits them. With a
        // good answer in place, the test turns on the request's query alone.
        fx.server.setFallback(test::ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", QJsonArray{}}}));
        QString got;
        if (which == 0)
            got = test::await(text(RepairServices::getAllAccessories()));
        else if (which == 1)
            got = test::await(text(RepairServices::getModelsSearch("x")));
        else
            got = test::await(text(RepairServices::getModels({})));
        QCOMPARE(got, QString("[]"));  // an empty array is an empty list, not a failure
        // Checked before first() is used: QCOMPARE leaves the test when it fails, so an empty
        // request list is not read from. It also shows that the call was not repeated.
        QCOMPARE(fx.server.requests.size(), 1);
        QCOMPARE(fx.server.requests.first().rawQuery, query);
    }

    // Answers without "success": the edits are not done, the picture is stored, the note is not
    // saved; a model without "success" is no stored model either. Each that is not done is told.
    void answersWithoutSuccess() {
        Fixture fx;
        // One answer for every call below. It has "data" but no "success" key, and the data is a
        // picture's record, so each call shows whether it goes by the flag or by the data.
        fx.server.setFallback(test::ScriptedAnswer::json(QJsonObject{{"data", kMedia}}));
        QVERIFY(!test::await(RepairServices::editDevice(kDeviceEntry)));
        QVERIFY(!test::await(RepairServices::createJobSheetNote(note())));
        // The upload is the one call here that succeeds: it is judged by the record in "data", and
        // its path must come through unchanged.
        const auto media = test::await(RepairServices::repairImageUpload(sample()));
        // Must precede the next line, which reads through the optional; a failed QVERIFY returns
        // from the test at once.
        QVERIFY(media.has_value());
        QCOMPARE(media->path.value_or(QString()), QString("jobsheet/pic.png"));
        // Three calls but two toasts: one for the device edit and one for the note. A third entry
        // would mean that the stored picture was reported as a failure.
        QCOMPARE(toastTexts(fx.toasts), QStringList(2, err("Something is wrong")));
        // Without this the two earlier toasts would still be in the list, and the comparison for
        // addModel, which expects exactly one, would fail.
        fx.toasts.clear();
        // addModel has its own text, "Device Model add Failed", but the row in operations() gives
        // it for no answer only. Here an answer did arrive, so the general text is expected
        // instead.
        QVERIFY(!test::await(RepairServices::addModel(kModelEntry)));
        QCOMPARE(toastTexts(fx.toasts), QStringList{err("Something is wrong")});
    }
};

KEMORA_TEST_MAIN(TestRepairServices)
}  // namespace tst_repair_services
#include "tst_repair_services.moc"
