#include "app/data/api/services/repair_services.h"

#include "app/data/api/services/page_in_background.h"
#include "app/data/api/services/services_common.h"

namespace kemora {

using services::announceSuccess;
using services::Condition;
using services::flagAnswer;
using services::flagSuccess;
using services::modelFromData;
using services::pageFromData;
using services::rawData;
using services::showFailure;

QCoro::Task<std::optional<RecordPage<JobSheetModel>>> RepairServices::getJobSheets(QueryParams query,
                                                                                   QString locationId, QString pageNo,
                                                                                   QString limit) {
    ApiPath path("repair/jobsheet");
    path.query(query).query("location", locationId).query("pageNo", pageNo).query("limit", limit);
    co_return co_await services::recordPage<JobSheetModel>(path, FailText::always("JobSheets fetching Failed"));
}

QCoro::Task<std::optional<JobSheetModel>> RepairServices::getJobSheet(QString jobSheetId, QString locationId) {
    if (jobSheetId.isEmpty()) co_return std::nullopt;
    ApiPath path("repair/jobsheet/detail");
    path.query("_id", jobSheetId).query("location", locationId);
    const ApiAnswer answer = co_await ApiReq::get(path);
    co_return modelFromData<JobSheetModel>(answer, FailText::always("JobSheet fetching Failed"));
}

QCoro::Task<std::optional<JobSheetModel>> RepairServices::addJobSheet(QString json) {
    const ApiAnswer answer = co_await ApiReq::post("repair/jobsheet", json.toUtf8());
    co_return modelFromData<JobSheetModel>(answer, FailText::always("JobSheet Adding Failed"));
}

QCoro::Task<std::optional<JobSheetModel>> RepairServices::editJobSheet(QString json) {
    const ApiAnswer answer = co_await ApiReq::patch("repair/jobsheet", json.toUtf8());
    co_return modelFromData<JobSheetModel>(answer, FailText::always("JobSheet Update Failed"));
}

QCoro::Task<bool> RepairServices::deletJobSheet(QString jobSheetId) {
    if (jobSheetId.isEmpty()) co_return false;
    const ApiAnswer answer = co_await ApiReq::del(ApiPath("repair/jobsheet/delete").segment(jobSheetId), QByteArray());
    co_return flagSuccess(answer, FailText::onNoAnswer("JobSheet Delete Failed"));
}

QCoro::Task<std::optional<MediaModel>> RepairServices::repairImageUpload(QString data, QString filePath) {
    const ApiAnswer answer = co_await ApiReq::postFormData("files", "theFile", filePath, data);
    co_return modelFromData<MediaModel>(answer, FailText::always("Update Failed"), Condition::successNotFalse);
}

QCoro::Task<std::optional<QJsonValue>> RepairServices::getDashboardData(QString locationId, QueryParams query) {
    ApiPath path("repair/dashboard");
    path.query("location", locationId).query(query);
    const ApiAnswer answer = co_await ApiReq::get(path);
    co_return rawData(answer, FailText::always("Dashboard fetching Failed"));
}

QCoro::Task<bool> RepairServices::changeStatus(QString jobSheetId, QString json) {
    if (jobSheetId.isEmpty()) co_return false;
    const ApiAnswer answer =
        co_await ApiReq::patch(ApiPath("repair/jobsheet/status/update").segment(jobSheetId), json.toUtf8());
    co_return flagAnswer(answer, FailText::always("Status Update Failed"));
}

QCoro::Task<bool> RepairServices::technicianAssign(QString jobSheetId, QString json) {
    if (jobSheetId.isEmpty()) co_return false;
    const ApiAnswer answer = co_await ApiReq::patch(ApiPath("repair/jobsheet/technician").segment(jobSheetId), json.toUtf8());
    co_return flagAnswer(answer, FailText::always("Technician Update Failed"));
}

QCoro::Task<bool> RepairServices::createJobSheetNote(QString json) {
    const ApiAnswer answer = co_await ApiReq::post("repair/jobsheet/notes/create", json.toUtf8());
    co_return flagSuccess(answer);
}

QCoro::Task<bool> RepairServices::updateJobSheetNote(QString json, QString noteId) {
    if (noteId.isEmpty()) co_return false;
    const ApiAnswer answer = co_await ApiReq::patch(ApiPath("repair/jobsheet/notes/update").segment(noteId), json.toUtf8());
    co_return flagSuccess(answer);
}

QCoro::Task<bool> RepairServices::updateQualityCheckList(QString jobSheetId, QString json) {
    if (jobSheetId.isEmpty()) co_return false;
    const ApiAnswer answer =
        co_await ApiReq::post(ApiPath("repair/jobsheet/quality-check").segment(jobSheetId), json.toUtf8());
    co_return flagAnswer(answer, FailText::always("Quality Check Update Failed"));
}

QCoro::Task<std::optional<QList<SpareRequestModel>>> RepairServices::getSpareOrders(QueryParams query) {
    ApiAnswer answer = co_await ApiReq::getRecords(ApiPath("repair/jobsheet/spares/requests/get/all").query(query));
    co_return co_await services::listFromDataInBackground<SpareRequestModel>(
        std::move(answer), FailText::always("Spare Orders Fetching Failed"));
}

QCoro::Task<bool> RepairServices::requestSparesParts(QString jobSheetId, QString json) {
    if (jobSheetId.isEmpty()) co_return false;
    const ApiAnswer answer = co_await ApiReq::post(ApiPath("repair/jobsheet/spares/request").segment(jobSheetId), json.toUtf8());
    co_return flagAnswer(answer, FailText::always("JobSheet Spare Request Failed"));
}

QCoro::Task<bool> RepairServices::sparesPartsApprove(QString jobSheetId, QString json) {
    if (jobSheetId.isEmpty()) co_return false;
    const ApiAnswer answer = co_await ApiReq::post(ApiPath("repair/jobsheet/spares/approve").segment(jobSheetId), json.toUtf8());
    co_return flagAnswer(answer, FailText::always("Spare Request Status Update Failed"));
}

QCoro::Task<bool> RepairServices::sparesPartsVerify(QString jobSheetId, QString json) {
    if (jobSheetId.isEmpty()) co_return false;
    const ApiAnswer answer =
        co_await ApiReq::post(ApiPath("repair/jobsheet/spares/og-verify").segment(jobSheetId), json.toUtf8());
    co_return flagAnswer(answer, FailText::always("Spare Parts Verify Failed"));
}

QCoro::Task<std::optional<QList<RepairDeviceModel>>> RepairServices::getDevices() {
    ApiAnswer answer = co_await ApiReq::getRecords("repair/device");
    co_return co_await services::listFromDataInBackground<RepairDeviceModel>(
        std::move(answer), FailText::always("Device fetching Failed"));
}

QCoro::Task<std::optional<QList<RepairDeviceModel>>> RepairServices::getDevicesSearch(QString search) {
    ApiAnswer answer = co_await ApiReq::getRecords(ApiPath("repair/device/search").query("search", search));
    co_return co_await services::listFromDataInBackground<RepairDeviceModel>(
        std::move(answer), FailText::always("Device fetching Failed"));
}

QCoro::Task<std::optional<RepairDeviceModel>> RepairServices::addDevice(QString json) {
    const ApiAnswer answer = co_await ApiReq::post("repair/device", json.toUtf8());
    co_return modelFromData<RepairDeviceModel>(answer, FailText::always("Device add Failed"));
}

QCoro::Task<bool> RepairServices::editDevice(QString json) {
    const ApiAnswer answer = co_await ApiReq::patch("repair/device", json.toUtf8());
    co_return flagSuccess(answer, FailText::onNoAnswer("Device update Failed"));
}

QCoro::Task<std::optional<QList<RepairDeviceModelModel>>> RepairServices::getModels(QueryParams query) {
    ApiAnswer answer = co_await ApiReq::getRecords(ApiPath("repair/model").query(query));
    co_return co_await services::listFromDataInBackground<RepairDeviceModelModel>(
        std::move(answer), FailText::always("Device Model fetching Failed"));
}

QCoro::Task<std::optional<QList<RepairDeviceModelModel>>> RepairServices::getModelsSearch(QString search,
                                                                                          QueryParams extra) {
    ApiPath path("repair/model/search");
    path.query("search", search).query(extra);
    ApiAnswer answer = co_await ApiReq::getRecords(path);
    co_return co_await services::listFromDataInBackground<RepairDeviceModelModel>(
        std::move(answer), FailText::always("Model fetching Failed"));
}

QCoro::Task<bool> RepairServices::addModel(QString json) {
    const ApiAnswer answer = co_await ApiReq::post("repair/model", json.toUtf8());
    if (!answer) {
        showFailure(false, FailText::onNoAnswer("Device Model add Failed"));
        co_return false;
    }
    // A refusal told by "success" (or an answer without it) is not a stored model.
    co_return announceSuccess(answer, QString());
}

QCoro::Task<bool> RepairServices::editModel(QString json) {
    const ApiAnswer answer = co_await ApiReq::patch("repair/model", json.toUtf8());
    co_return flagSuccess(answer, FailText::onNoAnswer("Device Model Update Failed"));
}

QCoro::Task<bool> RepairServices::modelBatchUpdate(QString json) {
    const ApiAnswer answer = co_await ApiReq::patch("repair/model/batch", json.toUtf8());
    co_return flagAnswer(answer, FailText::always("Device Model Batch Update Failed"));
}

QCoro::Task<bool> RepairServices::bulkImportDeviceModel(QString json) {
    const ApiAnswer answer = co_await ApiReq::post("repair/model/import", json.toUtf8());
    co_return flagAnswer(answer, FailText::always("Device Model Bulk Import Failed"));
}

QCoro::Task<std::optional<QList<RepairAccessoriesModel>>> RepairServices::getAllAccessories(QString deviceId) {
    ApiPath path("repair/accessories/get/all");
    path.queryIfSet("device", deviceId);
    ApiAnswer answer = co_await ApiReq::getRecords(path);
    co_return co_await services::listFromDataInBackground<RepairAccessoriesModel>(
        std::move(answer), FailText::always("Accessories fetching Failed"));
}

QCoro::Task<bool> RepairServices::addAccessories(QString json) {
    const ApiAnswer answer = co_await ApiReq::post("repair/accessories/create", json.toUtf8());
    co_return flagAnswer(answer, FailText::always("Accessories add Failed"));
}

QCoro::Task<bool> RepairServices::updateAccessories(QString accessoryId, QString json) {
    if (accessoryId.isEmpty()) co_return false;
    const ApiAnswer answer = co_await ApiReq::patch(ApiPath("repair/accessories/update").segment(accessoryId), json.toUtf8());
    co_return flagAnswer(answer, FailText::always("Accessories Update Failed"));
}

QCoro::Task<bool> RepairServices::deleteAccessories(QString accessoryId) {
    if (accessoryId.isEmpty()) co_return false;
    const ApiAnswer answer =
        co_await ApiReq::del(ApiPath("repair/accessories/delete").segment(accessoryId), QByteArray());
    co_return flagAnswer(answer, FailText::always("Accessories Delete Failed"));
}

QCoro::Task<std::optional<QList<RepairCheckListModel>>> RepairServices::getCheckList() {
    ApiAnswer answer = co_await ApiReq::getRecords("repair/checklist/get/all");
    co_return co_await services::listFromDataInBackground<RepairCheckListModel>(
        std::move(answer), FailText::always("CheckList fetching Failed"));
}

QCoro::Task<bool> RepairServices::addCheckList(QString json) {
    const ApiAnswer answer = co_await ApiReq::post("repair/checklist/create", json.toUtf8());
    co_return flagAnswer(answer, FailText::always("CheckList add Failed"));
}

QCoro::Task<bool> RepairServices::updateCheckList(QString checkListId, QString json) {
    if (checkListId.isEmpty()) co_return false;
    const ApiAnswer answer = co_await ApiReq::patch(ApiPath("repair/checklist/update").segment(checkListId), json.toUtf8());
    co_return flagAnswer(answer, FailText::always("CheckList Update Failed"));
}

QCoro::Task<bool> RepairServices::deleteCheckList(QString checkListId) {
    if (checkListId.isEmpty()) co_return false;
    const ApiAnswer answer = co_await ApiReq::del(ApiPath("repair/checklist/delete").segment(checkListId), QByteArray());
    co_return flagAnswer(answer, FailText::always("CheckList Delete Failed"));
}

QCoro::Task<std::optional<QList<RepairSuggestionModel>>> RepairServices::getRepairSuggestion(QString kind) {
    ApiAnswer answer = co_await ApiReq::getRecords(ApiPath("repair/suggestion/get/all").query("type", kind));
    co_return co_await services::listFromDataInBackground<RepairSuggestionModel>(
        std::move(answer), FailText::always("Repair Suggestion fetching Failed"));
}

QCoro::Task<bool> RepairServices::addRepairSuggestion(QString json) {
    const ApiAnswer answer = co_await ApiReq::post("repair/suggestion/create", json.toUtf8());
    co_return flagAnswer(answer, FailText::always("Repair Suggestion Add Failed"));
}

QCoro::Task<bool> RepairServices::updateRepairSuggestion(QString suggestionId, QString json) {
    if (suggestionId.isEmpty()) co_return false;
    const ApiAnswer answer =
        co_await ApiReq::patch(ApiPath("repair/suggestion/update").segment(suggestionId), json.toUtf8());
    co_return flagAnswer(answer, FailText::always("Repair Suggestion Update Failed"));
}

QCoro::Task<bool> RepairServices::deleteRepairSuggestion(QString suggestionId) {
    if (suggestionId.isEmpty()) co_return false;
    const ApiAnswer answer =
        co_await ApiReq::del(ApiPath("repair/suggestion/delete").segment(suggestionId), QByteArray());
    co_return flagAnswer(answer, FailText::always("Repair Suggestion Delete Failed"));
}

QCoro::Task<std::optional<QList<RepairStatusModel>>> RepairServices::getRepairStatus() {
    ApiAnswer answer = co_await ApiReq::getRecords("repair/status/get/all");
    co_return co_await services::listFromDataInBackground<RepairStatusModel>(
        std::move(answer), FailText::always("Repair Status fetching Failed"));
}

QCoro::Task<bool> RepairServices::addRepairStatus(QString json) {
    const ApiAnswer answer = co_await ApiReq::post("repair/status/create", json.toUtf8());
    co_return flagAnswer(answer, FailText::always("Repair Status add Failed"));
}

QCoro::Task<bool> RepairServices::updateRepairStatus(QString statusId, QString json) {
    if (statusId.isEmpty()) co_return false;
    const ApiAnswer answer = co_await ApiReq::patch(ApiPath("repair/status/update").segment(statusId), json.toUtf8());
    co_return flagAnswer(answer, FailText::always("Repair Status Update Failed"));
}

QCoro::Task<bool> RepairServices::deleteRepairStatus(QString statusId) {
    if (statusId.isEmpty()) co_return false;
    const ApiAnswer answer = co_await ApiReq::del(ApiPath("repair/status/delete").segment(statusId), QByteArray());
    co_return flagAnswer(answer, FailText::always("Repair Status Delete Failed"));
}

}  // namespace kemora
