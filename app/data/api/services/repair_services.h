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
#include <optional>

namespace kemora {

class RepairServices {
public:
    RepairServices() = delete;

    // Job sheets. The page's "docs" are job sheets.
    static QCoro::Task<std::optional<RecordPage<JobSheetModel>>> getJobSheets(QueryParams query, QString locationId,
                                                                              QString pageNo, QString limit);
    static QCoro::Task<std::optional<JobSheetModel>> getJobSheet(QString jobSheetId, QString locationId);
    static QCoro::Task<std::optional<JobSheetModel>> addJobSheet(QString json);
    static QCoro::Task<std::optional<JobSheetModel>> editJobSheet(QString json);
    static QCoro::Task<bool> deletJobSheet(QString jobSheetId);
    // `data` is the "data" field's JSON text ({"folder":"jobsheet"}).
    static QCoro::Task<std::optional<MediaModel>> repairImageUpload(QString data, QString filePath);
    // The dashboard map; `query` holds "from" and "to".
    static QCoro::Task<std::optional<QJsonValue>> getDashboardData(QString locationId, QueryParams query);

    // Actions on one job sheet: its id goes in the path, the body's "_id" names the sub-record.
    static QCoro::Task<bool> changeStatus(QString jobSheetId, QString json);
    static QCoro::Task<bool> technicianAssign(QString jobSheetId, QString json);
    // The notes give the answer's "success" (false when absent) and never a text of their own.
    static QCoro::Task<bool> createJobSheetNote(QString json);
    static QCoro::Task<bool> updateJobSheetNote(QString json, QString noteId);
    static QCoro::Task<bool> updateQualityCheckList(QString jobSheetId, QString json);

    // Spare parts.
    static QCoro::Task<std::optional<QList<SpareRequestModel>>> getSpareOrders(QueryParams query);
    static QCoro::Task<bool> requestSparesParts(QString jobSheetId, QString json);
    static QCoro::Task<bool> sparesPartsApprove(QString jobSheetId, QString json);
    static QCoro::Task<bool> sparesPartsVerify(QString jobSheetId, QString json);

    // Devices and device models.
    static QCoro::Task<std::optional<QList<RepairDeviceModel>>> getDevices();
    static QCoro::Task<std::optional<QList<RepairDeviceModel>>> getDevicesSearch(QString search);
    static QCoro::Task<std::optional<RepairDeviceModel>> addDevice(QString json);
    static QCoro::Task<bool> editDevice(QString json);
    static QCoro::Task<std::optional<QList<RepairDeviceModelModel>>> getModels(QueryParams query);
    // `extra` ("device=" + id) follows "search" when given.
    static QCoro::Task<std::optional<QList<RepairDeviceModelModel>>> getModelsSearch(QString search,
                                                                                     QueryParams extra = {});
    // True only when the answer's "success" is true; any other answer is told by its "response".
    static QCoro::Task<bool> addModel(QString json);
    static QCoro::Task<bool> editModel(QString json);
    static QCoro::Task<bool> modelBatchUpdate(QString json);
    static QCoro::Task<bool> bulkImportDeviceModel(QString json);

    // Accessories (of one device when `deviceId` is set), check lists, suggestions and statuses.
    static QCoro::Task<std::optional<QList<RepairAccessoriesModel>>> getAllAccessories(QString deviceId = {});
    static QCoro::Task<bool> addAccessories(QString json);
    static QCoro::Task<bool> updateAccessories(QString accessoryId, QString json);
    static QCoro::Task<bool> deleteAccessories(QString accessoryId);
    static QCoro::Task<std::optional<QList<RepairCheckListModel>>> getCheckList();
    static QCoro::Task<bool> addCheckList(QString json);
    static QCoro::Task<bool> updateCheckList(QString checkListId, QString json);
    static QCoro::Task<bool> deleteCheckList(QString checkListId);
    // `kind` is "complaints" or "conditions".
    static QCoro::Task<std::optional<QList<RepairSuggestionModel>>> getRepairSuggestion(QString kind);
    static QCoro::Task<bool> addRepairSuggestion(QString json);
    static QCoro::Task<bool> updateRepairSuggestion(QString suggestionId, QString json);
    static QCoro::Task<bool> deleteRepairSuggestion(QString suggestionId);
    static QCoro::Task<std::optional<QList<RepairStatusModel>>> getRepairStatus();
    static QCoro::Task<bool> addRepairStatus(QString json);
    static QCoro::Task<bool> updateRepairStatus(QString statusId, QString json);
    static QCoro::Task<bool> deleteRepairStatus(QString statusId);
};

}  // namespace kemora
