// The repair desk: job sheets and their pictures, actions on one job sheet, spare-part requests,
// the repair dashboard and the repair masters (devices, models, accessories, check lists,
// complaint and condition suggestions, statuses).
#pragma once

#include "app/data/api/api_path.h"
#include "app/data/models/job_sheet_model.h"
#include "app/data/models/media_model.h"
#include "app/data/models/pagination_model.h"
#include "app/data/models/repair_master_model.h"
#include "app/data/models/spare_part_model.h"

#include <QCoro/QCoroTask>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace kemora {

// The bodies of the job sheet actions and of the repair masters' own forms. Each goes as one JSON
// object whose keys QJsonObject sorts, as the forms always sent them, unless a comment says otherwise.

// A job sheet's new status: {"_id": the status log edited (null for a new one), "comment", "status"}.
struct JobSheetStatusChange {
    std::optional<QString> logId;
    QString status;
    QString comment;
};

// The technician given a job sheet: {"_id": the job sheet, "comment", "technician": the user's id,
// null when none is chosen or it has no id}.
struct TechnicianAssignment {
    std::optional<QString> technicianId;
    QString comment;
};

// A spare line moved on: {"_id": the line, "comments", "currentStatus", "jobsheetId": the job sheet,
// "originalSpare": {"condition", "disposalStatus", "isVerified": null, "note", "partName",
// "partNumber", "quantity", "verifiedBy": null, "verifiedOn": null}, "spareId": the line's item}.
struct SpareStatusChange {
    struct OriginalSpare {
        QString note;
        QString partNumber;
        QString partName;
        double quantity = 0;
        QString condition;
        QString disposalStatus;
    };
    QString lineId;
    QString spareId;
    QString currentStatus;
    QString comments;
    OriginalSpare originalSpare;
};

// The replaced part of a spare line checked: {"_id": the line, "currentStatus", "spareId"}.
struct SpareVerification {
    QString lineId;
    QString spareId;
    QString currentStatus;
};

// A device as its form saves it: {"_id" (empty for a new one), "description", "name", "type"}.
struct DeviceEntry {
    QString id;
    QString name;
    QString description;
    QString type;
};

// A device model as its form saves it: {"_id" (only when editing), "brand", "checkList",
// "description", "device" (null without one), "name"}.
struct DeviceModelEntry {
    std::optional<QString> id;
    QString name;
    QString description;
    QString brandId;
    QString checkListId;
    std::optional<QString> deviceId;
};

// Models moved to one device and check list: {"checkList", "device", "ids"}.
struct DeviceModelBatch {
    QStringList ids;
    QString checkListId;
    QString deviceId;
};

// Models read from an import sheet, for one device and check list: {"checkList", "device",
// "models": [a model record per row, its brand a brand record of that name, every other member null]}.
struct DeviceModelImport {
    struct Row {
        QString name;
        QString brand;
        std::optional<QString> description;  // null when the sheet has none
    };
    QList<Row> rows;
    QString deviceId;
    QString checkListId;
};

class RepairServices {
public:
    RepairServices() = delete;

    // Job sheets. The page's "docs" are job sheets.
    static QCoro::Task<std::optional<RecordPage<JobSheetModel>>> getJobSheets(QueryParams query, QString locationId,
                                                                              QString pageNo, QString limit);
    static QCoro::Task<std::optional<JobSheetModel>> getJobSheet(QString jobSheetId, QString locationId);
    static QCoro::Task<std::optional<JobSheetModel>> addJobSheet(const JobSheetModel& jobSheet);
    static QCoro::Task<std::optional<JobSheetModel>> editJobSheet(const JobSheetModel& jobSheet);
    static QCoro::Task<bool> deletJobSheet(QString jobSheetId);
    // The picture goes to the job sheets' folder: the "data" field is {"folder":"jobsheet"}.
    static QCoro::Task<std::optional<MediaModel>> repairImageUpload(const QString& filePath);
    // The dashboard map; `query` holds "from" and "to".
    static QCoro::Task<std::optional<QJsonValue>> getDashboardData(QString locationId, QueryParams query);

    // Actions on one job sheet: its id goes in the path, the body's "_id" names the sub-record.
    static QCoro::Task<bool> changeStatus(QString jobSheetId, const JobSheetStatusChange& change);
    static QCoro::Task<bool> technicianAssign(QString jobSheetId, const TechnicianAssignment& assignment);
    // The notes give the answer's "success" (false when absent) and never a text of their own.
    // Sent as {"_id", "addedBy", "attachments", "date" (local time, "yyyy-MM-ddTHH:mm:ss.zzz"),
    // "description", "isPrivate", "parent", "parentJob", "title"}, a missing member as null.
    static QCoro::Task<bool> createJobSheetNote(const CrmNoteModel& note);
    static QCoro::Task<bool> updateJobSheetNote(const CrmNoteModel& note, QString noteId);
    // {"_id": the job sheet, "qualityCheckList": [{"title", "value"}, ...]}, an unanswered line's value null.
    static QCoro::Task<bool> updateQualityCheckList(QString jobSheetId,
                                                    const QList<job_sheet_model::CheckList>& answers);

    // Spare parts.
    static QCoro::Task<std::optional<QList<SpareRequestModel>>> getSpareOrders(QueryParams query);
    // The lines requested, sent as a JSON array of the line records.
    static QCoro::Task<bool> requestSparesParts(QString jobSheetId, const QList<SparesUsedModel>& lines);
    static QCoro::Task<bool> sparesPartsApprove(QString jobSheetId, const SpareStatusChange& change);
    static QCoro::Task<bool> sparesPartsVerify(QString jobSheetId, const SpareVerification& verification);

    // Devices and device models.
    static QCoro::Task<std::optional<QList<RepairDeviceModel>>> getDevices();
    static QCoro::Task<std::optional<QList<RepairDeviceModel>>> getDevicesSearch(QString search);
    static QCoro::Task<std::optional<RepairDeviceModel>> addDevice(const DeviceEntry& device);
    static QCoro::Task<bool> editDevice(const DeviceEntry& device);
    static QCoro::Task<std::optional<QList<RepairDeviceModelModel>>> getModels(QueryParams query);
    // `extra` ("device=" + id) follows "search" when given.
    static QCoro::Task<std::optional<QList<RepairDeviceModelModel>>> getModelsSearch(QString search,
                                                                                     QueryParams extra = {});
    // True only when the answer's "success" is true; any other answer is told by its "response".
    static QCoro::Task<bool> addModel(const DeviceModelEntry& model);
    static QCoro::Task<bool> editModel(const DeviceModelEntry& model);
    static QCoro::Task<bool> modelBatchUpdate(const DeviceModelBatch& batch);
    static QCoro::Task<bool> bulkImportDeviceModel(const DeviceModelImport& import);

    // Accessories (of one device when `deviceId` is set), check lists, suggestions and statuses.
    static QCoro::Task<std::optional<QList<RepairAccessoriesModel>>> getAllAccessories(QString deviceId = {});
    static QCoro::Task<bool> addAccessories(const RepairAccessoriesModel& accessory);
    static QCoro::Task<bool> updateAccessories(QString accessoryId, const RepairAccessoriesModel& accessory);
    static QCoro::Task<bool> deleteAccessories(QString accessoryId);
    static QCoro::Task<std::optional<QList<RepairCheckListModel>>> getCheckList();
    static QCoro::Task<bool> addCheckList(const RepairCheckListModel& checkList);
    static QCoro::Task<bool> updateCheckList(QString checkListId, const RepairCheckListModel& checkList);
    static QCoro::Task<bool> deleteCheckList(QString checkListId);
    // `kind` is "complaints" or "conditions".
    static QCoro::Task<std::optional<QList<RepairSuggestionModel>>> getRepairSuggestion(QString kind);
    static QCoro::Task<bool> addRepairSuggestion(const RepairSuggestionModel& suggestion);
    static QCoro::Task<bool> updateRepairSuggestion(QString suggestionId, const RepairSuggestionModel& suggestion);
    static QCoro::Task<bool> deleteRepairSuggestion(QString suggestionId);
    static QCoro::Task<std::optional<QList<RepairStatusModel>>> getRepairStatus();
    static QCoro::Task<bool> addRepairStatus(const RepairStatusModel& status);
    static QCoro::Task<bool> updateRepairStatus(QString statusId, const RepairStatusModel& status);
    static QCoro::Task<bool> deleteRepairStatus(QString statusId);
};

}  // namespace kemora
