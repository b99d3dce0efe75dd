/*
 * Sends the repair requests, from job sheets with their notes, statuses and spares to devices,
 * models and the lists they draw on, and reads the answers. No state is kept: a method builds its
 * path and body, awaits the request and gives the answer to a shared reader for a model, list,
 * page or flag. Wherever the path carries an id, an empty one returns at once, with no request and
 * no message. Records taken by const reference are read only while the body is built, before the
 * request is awaited; keep it so, as the caller's object may be gone afterwards.
 */
#include "app/data/api/services/repair_services.h"

#include "app/data/api/services/page_in_background.h"
#include "app/data/api/services/services_common.h"

namespace kemora {

using services::announceSuccess;
using services::Condition;
using services::flagAnswer;
using services::flagSuccess;
using services::jsonBody;
using services::modelFromData;
using services::pageFromData;
using services::rawData;
using services::showFailure;

namespace {

// Keeps a key in the body when its value is absent: no value becomes null, while a present but
// empty string stays "". The two are told apart on the wire, so do not merge them here.
QJsonValue orNull(const std::optional<QString>& v) {
    return v ? QJsonValue(*v) : QJsonValue(QJsonValue::Null);
}

// Shared by the create and the update of a note, so both send the same nine keys, absent values as
// null. Attachments are the exception: with none, the key holds an empty array. The date is turned
// to local time and written to the millisecond with no offset: 10:15:30.250 UTC on a machine two
// hours ahead goes as "…T12:15:30.250".
QByteArray noteBody(const CrmNoteModel& note) {
    QJsonArray attachments;
    for (const MediaModel& m : note.attachments) attachments.append(m.toJson());
    const QJsonObject body{
        {"_id", orNull(note.id)},
        {"title", orNull(note.title)},
        {"parent", orNull(note.parent)},
        {"parentJob", orNull(note.parentJob)},
        {"isPrivate", note.isPrivate ? QJsonValue(*note.isPrivate) : QJsonValue(QJsonValue::Null)},
        {"description", orNull(note.description)},
        {"addedBy", note.addedBy ? QJsonValue(note.addedBy->toJson()) : QJsonValue(QJsonValue::Null)},
        {"attachments", attachments},
        {"date", note.date ? QJsonValue(note.date->toLocalTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")))
                           : QJsonValue(QJsonValue::Null)}};
    return jsonBody(body);
}

// Used for both adding and editing, and "_id" is in the body either way. QJsonObject keeps its
// keys sorted, so the order of the entries here has no effect on what is sent.
QByteArray deviceBody(const DeviceEntry& device) {
    return jsonBody(QJsonObject{{QStringLiteral("name"), device.name},
                                {QStringLiteral("description"), device.description},
                                {QStringLiteral("type"), device.type},
                                {QStringLiteral("_id"), device.id}});
}

// Unlike deviceBody, a model without an id leaves "_id" out altogether instead of sending it as
// null. A missing device does go as null, so the key "device" is there in both cases.
QByteArray modelBody(const DeviceModelEntry& model) {
    QJsonObject o;
    if (model.id) o.insert(QStringLiteral("_id"), *model.id);
    o.insert(QStringLiteral("name"), model.name);
    o.insert(QStringLiteral("description"), model.description);
    o.insert(QStringLiteral("brand"), model.brandId);
    o.insert(QStringLiteral("checkList"), model.checkListId);
    o.insert(QStringLiteral("device"), orNull(model.deviceId));
    return jsonBody(o);
}

// Each row as a whole model record, its brand a whole brand record: the members the sheet does not
// give are null.
QByteArray importBody(const DeviceModelImport& import) {
    QJsonArray models;
    // One object per row, in the sheet's order and with no merging: two rows of the same brand
    // each carry their own brand object.
    for (const DeviceModelImport::Row& row : import.rows) {
        // The sheet knows a brand only by its name, so the name is the one member filled in and
        // "_id" is null.
        const QJsonObject brand{{"_id", QJsonValue::Null},       {"name", row.brand},
                                {"image", QJsonValue::Null},     {"business", QJsonValue::Null},
                                {"createdAt", QJsonValue::Null}, {"updatedAt", QJsonValue::Null}};
        // "device" and "checkList" stay null in each row because they are chosen once for the
        // whole import and added beside the rows below.
        models.append(QJsonObject{{"_id", QJsonValue::Null},
                                  {"name", row.name},
                                  {"description", orNull(row.description)},
                                  {"brand", brand},
                                  {"business", QJsonValue::Null},
                                  {"device", QJsonValue::Null},
                                  {"checkList", QJsonValue::Null},
                                  {"createdAt", QJsonValue::Null},
                                  {"updatedAt", QJsonValue::Null}});
    }
    // Three rows for device "d1" give "models" with three objects and a single "device": "d1" next
    // to it.
    return jsonBody(QJsonObject{{"models", models}, {"device", import.deviceId}, {"checkList", import.checkListId}});
}

}  // namespace

// The caller's filters go first, then the location and the paging keys. The page number and limit
// are passed on as text, with no check of their range here.
QCoro::Task<std::optional<RecordPage<JobSheetModel>>> RepairServices::getJobSheets(QueryParams query,
                                                                                   QString locationId, QString pageNo,
                                                                                   QString limit) {
    ApiPath path("repair/jobsheet");
    path.query(query).query("location", locationId).query("pageNo", pageNo).query("limit", limit);
    co_return co_await services::recordPage<JobSheetModel>(path, FailText::always("JobSheets fetching Failed"));
}

// The sheet is asked by "_id" and location together, both in the query instead of the path.
QCoro::Task<std::optional<JobSheetModel>> RepairServices::getJobSheet(QString jobSheetId, QString locationId) {
    if (jobSheetId.isEmpty()) co_return std::nullopt;
    ApiPath path("repair/jobsheet/detail");
    path.query("_id", jobSheetId).query("location", locationId);
    const ApiAnswer answer = co_await ApiReq::get(path);
    co_return modelFromData<JobSheetModel>(answer, FailText::always("JobSheet fetching Failed"));
}

// Gives back the sheet read from the answer, or none when it can't be read. The body comes from
// jobSheetModelToJson, not jsonBody; editJobSheet uses the same writer, so a change there reaches
// both.
QCoro::Task<std::optional<JobSheetModel>> RepairServices::addJobSheet(const JobSheetModel& jobSheet) {
    const ApiAnswer answer = co_await ApiReq::post("repair/jobsheet", jobSheetModelToJson(jobSheet));
    co_return modelFromData<JobSheetModel>(answer, FailText::always("JobSheet Adding Failed"));
}

// The path names no sheet, so the server can tell which one is meant only from the body.
QCoro::Task<std::optional<JobSheetModel>> RepairServices::editJobSheet(const JobSheetModel& jobSheet) {
    const ApiAnswer answer = co_await ApiReq::patch("repair/jobsheet", jobSheetModelToJson(jobSheet));
    co_return modelFromData<JobSheetModel>(answer, FailText::always("JobSheet Update Failed"));
}

// Judged by flagSuccess with a text for a missing answer, whereas the deletes further down use
// flagAnswer with FailText::always. Keep that in mind before copying one from the other.
QCoro::Task<bool> RepairServices::deletJobSheet(QString jobSheetId) {
    if (jobSheetId.isEmpty()) co_return false;
    const ApiAnswer answer = co_await ApiReq::del(ApiPath("repair/jobsheet/delete").segment(jobSheetId), QByteArray());
    co_return flagSuccess(answer, FailText::onNoAnswer("JobSheet Delete Failed"));
}

// Uploads under the kind "jobsheet" and reads the stored media from the answer. The condition is
// successNotFalse here, where the other single reads keep the default one.
QCoro::Task<std::optional<MediaModel>> RepairServices::repairImageUpload(const QString& filePath) {
    const ApiAnswer answer = co_await services::uploadFile(filePath, QStringLiteral("jobsheet"));
    co_return modelFromData<MediaModel>(answer, FailText::always("Update Failed"), Condition::successNotFalse);
}

// The location comes before the caller's keys, the reverse of getJobSheets. The data is handed
// over as raw JSON, so its shape is for the caller to check.
QCoro::Task<std::optional<QJsonValue>> RepairServices::getDashboardData(QString locationId, QueryParams query) {
    ApiPath path("repair/dashboard");
    path.query("location", locationId).query(query);
    const ApiAnswer answer = co_await ApiReq::get(path);
    co_return rawData(answer, FailText::always("Dashboard fetching Failed"));
}

// Two ids are at work: the job sheet's goes in the path, while "_id" in the body is the log
// entry's. With no log id the key is still sent, as null.
QCoro::Task<bool> RepairServices::changeStatus(QString jobSheetId, const JobSheetStatusChange& change) {
    if (jobSheetId.isEmpty()) co_return false;
    const QJsonObject body{{QStringLiteral("status"), change.status},
                           {QStringLiteral("comment"), change.comment},
                           {QStringLiteral("_id"), orNull(change.logId)}};
    const ApiAnswer answer =
        co_await ApiReq::patch(ApiPath("repair/jobsheet/status/update").segment(jobSheetId), jsonBody(body));
    co_return flagAnswer(answer, FailText::always("Status Update Failed"));
}

QCoro::Task<bool> RepairServices::technicianAssign(QString jobSheetId, const TechnicianAssignment& assignment) {
    if (jobSheetId.isEmpty()) co_return false;
    // No technician (or one without an id) goes as null, never as an empty id.
    const std::optional<QString>& technician = assignment.technicianId;
    // The technician is null both when there is none and when the id is an empty string; "t9" goes
    // as "t9". The default QJsonValue() is null, so this matches what orNull writes elsewhere. The
    // sheet's id is in the path and in the body.
    const QJsonObject body{
        {QStringLiteral("_id"), jobSheetId},
        {QStringLiteral("technician"), technician && !technician->isEmpty() ? QJsonValue(*technician) : QJsonValue()},
        {QStringLiteral("comment"), assignment.comment}};
    const ApiAnswer answer =
        co_await ApiReq::patch(ApiPath("repair/jobsheet/technician").segment(jobSheetId), jsonBody(body));
    co_return flagAnswer(answer, FailText::always("Technician Update Failed"));
}

// Passes no failure text, as does the update below; the other job sheet writes each name one.
QCoro::Task<bool> RepairServices::createJobSheetNote(const CrmNoteModel& note) {
    const ApiAnswer answer = co_await ApiReq::post("repair/jobsheet/notes/create", noteBody(note));
    co_return flagSuccess(answer);
}

// The path decides which note is addressed by `noteId`; the body's "_id" comes separately from the
// note itself, so the caller should keep the two equal.
QCoro::Task<bool> RepairServices::updateJobSheetNote(const CrmNoteModel& note, QString noteId) {
    if (noteId.isEmpty()) co_return false;
    const ApiAnswer answer =
        co_await ApiReq::patch(ApiPath("repair/jobsheet/notes/update").segment(noteId), noteBody(note));
    co_return flagSuccess(answer);
}

// Sends the whole list of answers in one go, by POST although it updates an existing sheet.
QCoro::Task<bool> RepairServices::updateQualityCheckList(QString jobSheetId,
                                                         const QList<job_sheet_model::CheckList>& answers) {
    if (jobSheetId.isEmpty()) co_return false;
    QJsonArray lines;
    // A line without a value is kept and sent with null, not skipped: five lines in give five out,
    // in the same order.
    for (const job_sheet_model::CheckList& c : answers)
        lines.append(
            QJsonObject{{QStringLiteral("title"), orNull(c.title)},
                        {QStringLiteral("value"), c.value ? QJsonValue(*c.value) : QJsonValue(QJsonValue::Null)}});
    const QJsonObject body{{QStringLiteral("_id"), jobSheetId}, {QStringLiteral("qualityCheckList"), lines}};
    const ApiAnswer answer =
        co_await ApiReq::post(ApiPath("repair/jobsheet/quality-check").segment(jobSheetId), jsonBody(body));
    co_return flagAnswer(answer, FailText::always("Quality Check Update Failed"));
}

// The answer is left non-const because it is moved into the list reader; do not read it after that
// call. The other list reads in this class follow the same two steps, getRecords and then the
// background reader.
QCoro::Task<std::optional<QList<SpareRequestModel>>> RepairServices::getSpareOrders(QueryParams query) {
    ApiAnswer answer = co_await ApiReq::getRecords(ApiPath("repair/jobsheet/spares/requests/get/all").query(query));
    co_return co_await services::listFromDataInBackground<SpareRequestModel>(
        std::move(answer), FailText::always("Spare Orders Fetching Failed"));
}

QCoro::Task<bool> RepairServices::requestSparesParts(QString jobSheetId, const QList<SparesUsedModel>& lines) {
    if (jobSheetId.isEmpty()) co_return false;
    QJsonArray array;
    for (const SparesUsedModel& line : lines) array.append(line.toJson());
    // The body is a bare JSON array, not an object with a key, which is why it is written through
    // QJsonDocument here. With no lines it is "[]", and the request is still sent.
    const QByteArray body = QJsonDocument(array).toJson(QJsonDocument::Compact);
    const ApiAnswer answer = co_await ApiReq::post(ApiPath("repair/jobsheet/spares/request").segment(jobSheetId), body);
    co_return flagAnswer(answer, FailText::always("JobSheet Spare Request Failed"));
}

// Carries three different ids: "_id" is the line, "spareId" the spare and "jobsheetId" the sheet,
// which is also in the path. The details of the original spare travel nested under
// "originalSpare".
QCoro::Task<bool> RepairServices::sparesPartsApprove(QString jobSheetId, const SpareStatusChange& change) {
    if (jobSheetId.isEmpty()) co_return false;
    // A reference into `change`, not a copy, so it must not be used after the await below.
    const SpareStatusChange::OriginalSpare& og = change.originalSpare;
    // The three verification members are always sent as null: approving a spare does not verify
    // the original, which has its own request in sparesPartsVerify.
    const QJsonObject body{
        {QStringLiteral("_id"), change.lineId},
        {QStringLiteral("jobsheetId"), jobSheetId},
        {QStringLiteral("spareId"), change.spareId},
        {QStringLiteral("currentStatus"), change.currentStatus},
        {QStringLiteral("comments"), change.comments},
        {QStringLiteral("originalSpare"), QJsonObject{{QStringLiteral("note"), og.note},
                                                      {QStringLiteral("partNumber"), og.partNumber},
                                                      {QStringLiteral("partName"), og.partName},
                                                      {QStringLiteral("quantity"), og.quantity},
                                                      {QStringLiteral("condition"), og.condition},
                                                      {QStringLiteral("disposalStatus"), og.disposalStatus},
                                                      {QStringLiteral("isVerified"), QJsonValue::Null},
                                                      {QStringLiteral("verifiedBy"), QJsonValue::Null},
                                                      {QStringLiteral("verifiedOn"), QJsonValue::Null}}}};
    const ApiAnswer answer =
        co_await ApiReq::post(ApiPath("repair/jobsheet/spares/approve").segment(jobSheetId), jsonBody(body));
    co_return flagAnswer(answer, FailText::always("Spare Request Status Update Failed"));
}

// Needs only the line, the spare and the current status in the body; the sheet's id is in the path
// alone, unlike in sparesPartsApprove.
QCoro::Task<bool> RepairServices::sparesPartsVerify(QString jobSheetId, const SpareVerification& verification) {
    if (jobSheetId.isEmpty()) co_return false;
    const QJsonObject body{{QStringLiteral("_id"), verification.lineId},
                           {QStringLiteral("spareId"), verification.spareId},
                           {QStringLiteral("currentStatus"), verification.currentStatus}};
    const ApiAnswer answer =
        co_await ApiReq::post(ApiPath("repair/jobsheet/spares/og-verify").segment(jobSheetId), jsonBody(body));
    co_return flagAnswer(answer, FailText::always("Spare Parts Verify Failed"));
}

QCoro::Task<std::optional<QList<RepairDeviceModel>>> RepairServices::getDevices() {
    ApiAnswer answer = co_await ApiReq::getRecords("repair/device");
    co_return co_await services::listFromDataInBackground<RepairDeviceModel>(
        std::move(answer), FailText::always("Device fetching Failed"));
}

// The text is passed on as typed, with no minimum length. A failure shows the same message as
// getDevices, so the two can't be told apart by it.
QCoro::Task<std::optional<QList<RepairDeviceModel>>> RepairServices::getDevicesSearch(QString search) {
    ApiAnswer answer = co_await ApiReq::getRecords(ApiPath("repair/device/search").query("search", search));
    co_return co_await services::listFromDataInBackground<RepairDeviceModel>(
        std::move(answer), FailText::always("Device fetching Failed"));
}

// Returns the new device as the answer holds it, while editDevice tells only whether the change
// went through.
QCoro::Task<std::optional<RepairDeviceModel>> RepairServices::addDevice(const DeviceEntry& device) {
    const ApiAnswer answer = co_await ApiReq::post("repair/device", deviceBody(device));
    co_return modelFromData<RepairDeviceModel>(answer, FailText::always("Device add Failed"));
}

QCoro::Task<bool> RepairServices::editDevice(const DeviceEntry& device) {
    const ApiAnswer answer = co_await ApiReq::patch("repair/device", deviceBody(device));
    co_return flagSuccess(answer, FailText::onNoAnswer("Device update Failed"));
}

QCoro::Task<std::optional<QList<RepairDeviceModelModel>>> RepairServices::getModels(QueryParams query) {
    ApiAnswer answer = co_await ApiReq::getRecords(ApiPath("repair/model").query(query));
    co_return co_await services::listFromDataInBackground<RepairDeviceModelModel>(
        std::move(answer), FailText::always("Device Model fetching Failed"));
}

// "search" goes first and the caller's extra keys after it, so `extra` should not bring a "search"
// of its own.
QCoro::Task<std::optional<QList<RepairDeviceModelModel>>> RepairServices::getModelsSearch(QString search,
                                                                                          QueryParams extra) {
    ApiPath path("repair/model/search");
    path.query("search", search).query(extra);
    ApiAnswer answer = co_await ApiReq::getRecords(path);
    co_return co_await services::listFromDataInBackground<RepairDeviceModelModel>(
        std::move(answer), FailText::always("Model fetching Failed"));
}

// Splits the outcome in two steps: a missing answer is reported here, and an answer that did
// arrive is judged by its "success".
QCoro::Task<bool> RepairServices::addModel(const DeviceModelEntry& model) {
    const ApiAnswer answer = co_await ApiReq::post("repair/model", modelBody(model));
    // Must come before announceSuccess, so that a missing answer gets the text about adding a
    // model.
    if (!answer) {
        showFailure(false, FailText::onNoAnswer("Device Model add Failed"));
        co_return false;
    }
    // A refusal told by "success" (or an answer without it) is not a stored model.
    co_return announceSuccess(answer, QString());
}

QCoro::Task<bool> RepairServices::editModel(const DeviceModelEntry& model) {
    const ApiAnswer answer = co_await ApiReq::patch("repair/model", modelBody(model));
    co_return flagSuccess(answer, FailText::onNoAnswer("Device Model Update Failed"));
}

// Gives one checklist and one device to all the listed models: ids "m1" and "m2" with checklist
// "c1" make a single request, not two. Both values are sent each time, so the caller has to fill
// in the one it does not mean to change.
QCoro::Task<bool> RepairServices::modelBatchUpdate(const DeviceModelBatch& batch) {
    const QJsonObject body{{QStringLiteral("ids"), QJsonArray::fromStringList(batch.ids)},
                           {QStringLiteral("checkList"), batch.checkListId},
                           {QStringLiteral("device"), batch.deviceId}};
    const ApiAnswer answer = co_await ApiReq::patch("repair/model/batch", jsonBody(body));
    co_return flagAnswer(answer, FailText::always("Device Model Batch Update Failed"));
}

// The whole sheet goes in one request and comes back as one flag, so the result does not tell
// which rows were taken.
QCoro::Task<bool> RepairServices::bulkImportDeviceModel(const DeviceModelImport& import) {
    const ApiAnswer answer = co_await ApiReq::post("repair/model/import", importBody(import));
    co_return flagAnswer(answer, FailText::always("Device Model Bulk Import Failed"));
}

// The device is an optional filter, hence queryIfSet instead of a guard that returns early: an
// empty id here does not stop the request.
QCoro::Task<std::optional<QList<RepairAccessoriesModel>>> RepairServices::getAllAccessories(QString deviceId) {
    ApiPath path("repair/accessories/get/all");
    path.queryIfSet("device", deviceId);
    ApiAnswer answer = co_await ApiReq::getRecords(path);
    co_return co_await services::listFromDataInBackground<RepairAccessoriesModel>(
        std::move(answer), FailText::always("Accessories fetching Failed"));
}

// The accessory is sent as its own record by jsonBody, and only a flag comes back; ask for the
// list again to see the stored entry.
QCoro::Task<bool> RepairServices::addAccessories(const RepairAccessoriesModel& accessory) {
    const ApiAnswer answer = co_await ApiReq::post("repair/accessories/create", jsonBody(accessory));
    co_return flagAnswer(answer, FailText::always("Accessories add Failed"));
}

// The id in the path picks the entry: "a1" goes to repair/accessories/update/a1. Checklists,
// suggestions and statuses below follow the same pattern of create, update and delete paths.
QCoro::Task<bool> RepairServices::updateAccessories(QString accessoryId, const RepairAccessoriesModel& accessory) {
    if (accessoryId.isEmpty()) co_return false;
    const ApiAnswer answer =
        co_await ApiReq::patch(ApiPath("repair/accessories/update").segment(accessoryId), jsonBody(accessory));
    co_return flagAnswer(answer, FailText::always("Accessories Update Failed"));
}

QCoro::Task<bool> RepairServices::deleteAccessories(QString accessoryId) {
    if (accessoryId.isEmpty()) co_return false;
    const ApiAnswer answer =
        co_await ApiReq::del(ApiPath("repair/accessories/delete").segment(accessoryId), QByteArray());
    co_return flagAnswer(answer, FailText::always("Accessories Delete Failed"));
}

// Takes no filter, so the caller gets whatever full list the answer holds and narrows it itself.
QCoro::Task<std::optional<QList<RepairCheckListModel>>> RepairServices::getCheckList() {
    ApiAnswer answer = co_await ApiReq::getRecords("repair/checklist/get/all");
    co_return co_await services::listFromDataInBackground<RepairCheckListModel>(
        std::move(answer), FailText::always("CheckList fetching Failed"));
}

QCoro::Task<bool> RepairServices::addCheckList(const RepairCheckListModel& checkList) {
    const ApiAnswer answer = co_await ApiReq::post("repair/checklist/create", jsonBody(checkList));
    co_return flagAnswer(answer, FailText::always("CheckList add Failed"));
}

// Sends the whole checklist record, not just the changed parts, so pass a complete one.
QCoro::Task<bool> RepairServices::updateCheckList(QString checkListId, const RepairCheckListModel& checkList) {
    if (checkListId.isEmpty()) co_return false;
    const ApiAnswer answer =
        co_await ApiReq::patch(ApiPath("repair/checklist/update").segment(checkListId), jsonBody(checkList));
    co_return flagAnswer(answer, FailText::always("CheckList Update Failed"));
}

QCoro::Task<bool> RepairServices::deleteCheckList(QString checkListId) {
    if (checkListId.isEmpty()) co_return false;
    const ApiAnswer answer =
        co_await ApiReq::del(ApiPath("repair/checklist/delete").segment(checkListId), QByteArray());
    co_return flagAnswer(answer, FailText::always("CheckList Delete Failed"));
}

// `kind` goes out under the key "type" and is not checked against any set of values here; an empty
// one is still sent as a request.
QCoro::Task<std::optional<QList<RepairSuggestionModel>>> RepairServices::getRepairSuggestion(QString kind) {
    ApiAnswer answer = co_await ApiReq::getRecords(ApiPath("repair/suggestion/get/all").query("type", kind));
    co_return co_await services::listFromDataInBackground<RepairSuggestionModel>(
        std::move(answer), FailText::always("Repair Suggestion fetching Failed"));
}

QCoro::Task<bool> RepairServices::addRepairSuggestion(const RepairSuggestionModel& suggestion) {
    const ApiAnswer answer = co_await ApiReq::post("repair/suggestion/create", jsonBody(suggestion));
    co_return flagAnswer(answer, FailText::always("Repair Suggestion Add Failed"));
}

// `suggestionId` is taken apart from the record, so the entry addressed does not depend on an id
// inside `suggestion`.
QCoro::Task<bool> RepairServices::updateRepairSuggestion(QString suggestionId,
                                                         const RepairSuggestionModel& suggestion) {
    if (suggestionId.isEmpty()) co_return false;
    const ApiAnswer answer =
        co_await ApiReq::patch(ApiPath("repair/suggestion/update").segment(suggestionId), jsonBody(suggestion));
    co_return flagAnswer(answer, FailText::always("Repair Suggestion Update Failed"));
}

QCoro::Task<bool> RepairServices::deleteRepairSuggestion(QString suggestionId) {
    if (suggestionId.isEmpty()) co_return false;
    const ApiAnswer answer =
        co_await ApiReq::del(ApiPath("repair/suggestion/delete").segment(suggestionId), QByteArray());
    co_return flagAnswer(answer, FailText::always("Repair Suggestion Delete Failed"));
}

// These are the status entries themselves; moving a job sheet from one to another is done by
// changeStatus.
QCoro::Task<std::optional<QList<RepairStatusModel>>> RepairServices::getRepairStatus() {
    ApiAnswer answer = co_await ApiReq::getRecords("repair/status/get/all");
    co_return co_await services::listFromDataInBackground<RepairStatusModel>(
        std::move(answer), FailText::always("Repair Status fetching Failed"));
}

QCoro::Task<bool> RepairServices::addRepairStatus(const RepairStatusModel& status) {
    const ApiAnswer answer = co_await ApiReq::post("repair/status/create", jsonBody(status));
    co_return flagAnswer(answer, FailText::always("Repair Status add Failed"));
}

// Changes the definition of a status by its id and touches no job sheet from here.
QCoro::Task<bool> RepairServices::updateRepairStatus(QString statusId, const RepairStatusModel& status) {
    if (statusId.isEmpty()) co_return false;
    const ApiAnswer answer =
        co_await ApiReq::patch(ApiPath("repair/status/update").segment(statusId), jsonBody(status));
    co_return flagAnswer(answer, FailText::always("Repair Status Update Failed"));
}

// As with the other deletes by path, the body is empty and the id is the only thing that names the
// entry.
QCoro::Task<bool> RepairServices::deleteRepairStatus(QString statusId) {
    if (statusId.isEmpty()) co_return false;
    const ApiAnswer answer = co_await ApiReq::del(ApiPath("repair/status/delete").segment(statusId), QByteArray());
    co_return flagAnswer(answer, FailText::always("Repair Status Delete Failed"));
}

}  // namespace kemora
