// The master records of the repair desk: devices, device models, check lists, job-sheet statuses,
// accessories and the ready-made complaint and condition texts.
#pragma once

#include "app/data/models/brand_model.h"
#include "app/data/models/record.h"

#include <QByteArray>
#include <QDateTime>
#include <QStringList>

namespace kemora::repair_master_model {

// A kind of device that the desk repairs.
struct RepairDeviceModel {
    std::optional<QString> id;
    std::optional<QString> name;
    std::optional<QString> description;
    std::optional<QString> type;  // one of deviceTypeList() when set by the form
    std::optional<QString> business;
    std::optional<QDateTime> createdAt;
    std::optional<QDateTime> updatedAt;

    KEMORA_RECORD(RepairDeviceModel);
};

// A named check list: the points checked at intake and those of the quality check (never null).
struct RepairCheckListModel {
    std::optional<QString> id;
    std::optional<QString> name;
    QStringList checkLines;
    QStringList qualityCheckLines;

    KEMORA_RECORD(RepairCheckListModel);
};

// A model of a device: its brand, its device and the check list used at intake.
struct RepairDeviceModelModel {
    std::optional<QString> id;
    std::optional<QString> name;
    std::optional<QString> description;
    Box<BrandModel> brand;
    std::optional<QString> business;
    Box<RepairDeviceModel> device;
    Box<RepairCheckListModel> checkList;
    std::optional<QDateTime> createdAt;
    std::optional<QDateTime> updatedAt;

    KEMORA_RECORD(RepairDeviceModelModel);
};

// The server-side message template of a status. The client models none of its keys; whatever came is
// kept and written back.
struct WhatsappTemplateApi {
    KEMORA_RECORD(WhatsappTemplateApi);
};

// One status that a job sheet can be in. Job sheets refer to it by "name".
struct RepairStatusModel {
    std::optional<QString> id;
    std::optional<QString> name;
    std::optional<QString> color;  // six hex digits RRGGBB, no prefix, drawn opaque
    std::optional<qint64> sortOrder;
    std::optional<QString> type;  // one of repairStatusTypes()
    std::optional<bool> isCompleted;
    std::optional<QString> whatsappTemplateLocal;
    Box<WhatsappTemplateApi> whatsappTemplateApi;
    std::optional<bool> isInvoicable;
    std::optional<bool> isAutoAssigedOnInvoicing;  // spelt so on the server

    KEMORA_RECORD(RepairStatusModel);
};

// An accessory that a customer may hand in, with the devices it applies to.
struct RepairAccessoriesModel {
    std::optional<QString> id;
    std::optional<QString> name;
    std::optional<bool> isSnRequired;
    std::optional<bool> isActive;
    QList<RepairDeviceModel> devices;

    KEMORA_RECORD(RepairAccessoriesModel);
};

// A ready-made text of the job sheet form: a complaint ("complaints") or a condition ("conditions").
struct RepairSuggestionModel {
    std::optional<QString> id;
    std::optional<QString> type;
    std::optional<QString> title;

    KEMORA_RECORD(RepairSuggestionModel);
};

QList<RepairDeviceModel> repairDeviceModelsFromJson(const QByteArray& text, ReadContext context = {});
QList<RepairDeviceModelModel> repairDeviceModelModelsFromJson(const QByteArray& text, ReadContext context = {});
QList<RepairCheckListModel> repairCheckListModelsFromJson(const QByteArray& text, ReadContext context = {});
QList<RepairStatusModel> repairStatusModelsFromJson(const QByteArray& text, ReadContext context = {});
QList<RepairAccessoriesModel> repairAccessoriesModelsFromJson(const QByteArray& text, ReadContext context = {});
QList<RepairSuggestionModel> repairSuggestionModelsFromJson(const QByteArray& text, ReadContext context = {});

// The device types that the device form offers, in order.
const QStringList& deviceTypeList();
// The status types that the status form offers, in order.
const QStringList& repairStatusTypes();

// One colour of the status palette: a name and six hex digits RRGGBB.
struct StatusColour {
    QString name;
    QString color;
};
const QList<StatusColour>& colorList();

// The icon name of a device type on the job sheet details: "mobile", "laptop", "tablet", "desktop",
// "printer", anything else "general".
QString deviceIconName(const std::optional<QString>& type);

}  // namespace kemora::repair_master_model

namespace kemora {
using repair_master_model::RepairAccessoriesModel;
using repair_master_model::repairAccessoriesModelsFromJson;
using repair_master_model::RepairCheckListModel;
using repair_master_model::repairCheckListModelsFromJson;
using repair_master_model::RepairDeviceModel;
using repair_master_model::RepairDeviceModelModel;
using repair_master_model::repairDeviceModelModelsFromJson;
using repair_master_model::repairDeviceModelsFromJson;
using repair_master_model::RepairStatusModel;
using repair_master_model::repairStatusModelsFromJson;
using repair_master_model::RepairSuggestionModel;
using repair_master_model::repairSuggestionModelsFromJson;
}  // namespace kemora
