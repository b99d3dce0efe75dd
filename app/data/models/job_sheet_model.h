// The repair job sheet: the customer's device, its reported problems, condition, accessories and check
// list answers, and the repair's workflow (status, people, costs, dates, spare parts, notes, call logs,
// history) up to its invoice. With it: bundles of job sheets and the label-print request.
#pragma once

#include "app/data/models/account_model.h"
#include "app/data/models/crm_contact_model.h"
#include "app/data/models/custom_field_widget_model.h"
#include "app/data/models/record.h"
#include "app/data/models/repair_master_model.h"
#include "app/data/models/sale_model.h"
#include "app/data/models/spare_part_model.h"
#include "app/data/models/user_model.h"

#include <QByteArray>
#include <QDateTime>
#include <QJsonValue>
#include <QStringList>

namespace kemora::job_sheet_model {

using custom_field_widget_model::DataLine;
using repair_master_model::RepairDeviceModel;
using repair_master_model::RepairDeviceModelModel;
using spare_part_model::SparesUsedModel;

// One accessory handed in with the device.
struct Accessories {
    std::optional<QString> id;  // the accessory master's id
    std::optional<QString> name;
    std::optional<QString> sn;
    std::optional<QString> note;

    KEMORA_RECORD(Accessories);
};

// One answer of a check list: true yes, false no, empty not answered.
struct CheckList {
    std::optional<QString> title;
    std::optional<bool> value;

    KEMORA_RECORD(CheckList);
};

// One entry of a job sheet's history.
struct RepairLogModel {
    std::optional<QDateTime> date;
    Box<UserModel> user;
    std::optional<QString> title;
    std::optional<QString> description;
    std::optional<QString> status;
    std::optional<QString> type;  // "StatusChangeLog" for a status change
    std::optional<QString> subTitle;
    std::optional<QString> id;  // read only

    KEMORA_RECORD(RepairLogModel);
};

struct JobSheetModel {
    std::optional<QString> id;
    std::optional<QString> jobSheetNo;
    std::optional<QString> business;
    std::optional<QString> location;
    Box<AccountModel> customer;
    Box<UserModel> servicer;
    Box<UserModel> addedBy;
    Box<UserModel> advisor;
    QList<CrmNoteModel> notes;
    std::optional<QString> status;       // a repair status's name
    std::optional<QString> serviceType;  // "Carry in", "Pick up" or "On site"
    std::optional<QDateTime> deliveryDate;
    Box<RepairDeviceModel> device;
    std::optional<QString> voucherSeries;
    Box<RepairDeviceModelModel> deviceModel;
    std::optional<QString> serialNumber;
    std::optional<QString> password;  // the device's password as the customer gives it
    std::optional<QString> problemReportedByTheCustomer;
    std::optional<QString> conditionOfTheProduct;
    std::optional<QString> commentByTechnician;
    std::optional<double> estimatedCost;
    std::optional<QDateTime> expectedDeliveryDate;
    std::optional<bool> isInvoiced;
    Box<sale_model::SaleModel> invoice;  // an id text is kept raw and written back
    std::optional<QList<SparesUsedModel>> sparesUsed;
    // Read absent as empty lists; a job sheet made here without them writes null.
    std::optional<QList<CheckList>> checkList;
    QStringList attachments;  // the "path" texts of the uploaded images
    std::optional<QDateTime> createdAt;
    std::optional<QDateTime> updatedAt;
    std::optional<QList<CrmFollowUpLogModel>> followUpLogs;
    std::optional<QList<RepairLogModel>> logs;
    std::optional<QList<Accessories>> accessories;
    std::optional<QString> remarks;
    std::optional<bool> isInvoicable;
    std::optional<QList<DataLine>> dataLines;
    std::optional<QString> quotation;   // the estimate's id
    QList<CheckList> qualityCheckList;  // read only: saved by its own request

    KEMORA_RECORD(JobSheetModel);
};

// Several job sheets of one customer taken in together; only ever written.
struct JobSheetBundleModel {
    QJsonValue id;
    QJsonValue bundleId;
    std::optional<QString> serviceType = QStringLiteral("Carry in");
    std::optional<QString> bundleNo;
    Box<UserModel> addedBy;
    std::optional<QDateTime> createdAt;
    Box<AccountModel> customer;
    QList<JobSheetModel> itemLines;

    KEMORA_RECORD(JobSheetBundleModel);
};

// A job sheet and how many labels to print for it. No JSON form.
struct BarcodeJobSheetModel {
    qint64 copies = 1;
    JobSheetModel jobSheet;
};

JobSheetModel jobSheetModelFromJson(const QByteArray& text, ReadContext context = {});
QList<JobSheetModel> jobSheetModelsFromJson(const QByteArray& text, ReadContext context = {});
QByteArray jobSheetModelToJson(const JobSheetModel& jobSheet);

// A private copy made through the JSON form, as the spare-part form works on (no quality-check answers).
JobSheetModel privateCopy(const JobSheetModel& jobSheet);

// Whether `userId` is the job sheet's servicer.
bool isServicer(const JobSheetModel& jobSheet, const QString& userId);

// A new job sheet as the intake form starts it.
JobSheetModel newJobSheet();

}  // namespace kemora::job_sheet_model

namespace kemora {
using job_sheet_model::BarcodeJobSheetModel;
using job_sheet_model::JobSheetBundleModel;
using job_sheet_model::JobSheetModel;
using job_sheet_model::jobSheetModelFromJson;
using job_sheet_model::jobSheetModelsFromJson;
using job_sheet_model::jobSheetModelToJson;
}  // namespace kemora
