/*
 * Maps job sheets, their accessories, check lists and logs, and job sheet bundles to JSON through
 * one key table per type. Single sheets and lists are read from text through those tables, and a
 * sheet can be written back as text. Copying a sheet also goes through the same mapping, so the
 * job sheet table decides what a copy contains. The remaining helpers start a new sheet and test
 * who services it.
 */
#include "app/data/models/job_sheet_model.h"

#include "app/data/models/record_fields.h"

namespace kemora::job_sheet_model {

namespace {

// Built once, on the first call, and then shared. The id is an ordinary entry here, unlike that of
// a repair log, which is marked read-only.
const FieldList<Accessories>& accessoryFields() {
    using M = Accessories;
    static const FieldList<M> list{
        field("_id", &M::id),
        field("name", &M::name),
        field("sn", &M::sn),
        field("note", &M::note),
    };
    return list;
}

// Describes one entry of a check list; the job sheet table below handles the list as a whole and
// supplies its default.
const FieldList<CheckList>& checkListFields() {
    using M = CheckList;
    static const FieldList<M> list{
        field("title", &M::title),
        field("value", &M::value),
    };
    return list;
}

// The date is marked as local time. The id is the only entry marked read-only, so a log's id is
// not meant to be sent back with the sheet.
const FieldList<RepairLogModel>& logFields() {
    using M = RepairLogModel;
    static const FieldList<M> list{
        field("date", &M::date).localTime(),   field("user", &M::user),         field("title", &M::title),
        field("description", &M::description), field("status", &M::status),     field("type", &M::type),
        field("subTitle", &M::subTitle),       field("_id", &M::id).readOnly(),
    };
    return list;
}

// A field added to the job sheet has to be entered here as well, or it is neither read nor written
// and also gets lost in privateCopy.
const FieldList<JobSheetModel>& jobSheetFields() {
    using M = JobSheetModel;
    // An explicit empty array, since a default QJsonValue would be null. It is the read default of
    // the check list, both kinds of logs, the accessories and the data lines, so a document
    // without those keys gives empty lists. The other lists, such as the spares and attachments,
    // have no such default.
    const QJsonValue emptyList{QJsonArray()};
    static const FieldList<M> list{
        field("_id", &M::id),
        field("jobSheetNo", &M::jobSheetNo),
        field("business", &M::business),
        field("location", &M::location),
        field("customer", &M::customer),
        field("servicer", &M::servicer),
        field("addedBy", &M::addedBy),
        field("advisor", &M::advisor),
        field("notes", &M::notes),
        field("status", &M::status),
        field("serviceType", &M::serviceType),
        field("deliveryDate", &M::deliveryDate).localTime(),
        field("device", &M::device),
        field("voucherSeries", &M::voucherSeries),
        field("deviceModel", &M::deviceModel),
        field("serialNumber", &M::serialNumber),
        field("password", &M::password),
        field("problemReportedByTheCustomer", &M::problemReportedByTheCustomer),
        field("conditionOfTheProduct", &M::conditionOfTheProduct),
        field("commentByTechnician", &M::commentByTechnician),
        field("estimatedCost", &M::estimatedCost),
        field("expectedDeliveryDate", &M::expectedDeliveryDate).localTime(),
        field("isInvoiced", &M::isInvoiced),
        field("invoice", &M::invoice).dropIdText(),
        field("sparesUsed", &M::sparesUsed),
        field("checkList", &M::checkList).defaultOnRead(emptyList),
        field("attachments", &M::attachments),
        field("createdAt", &M::createdAt).localTime(),
        field("updatedAt", &M::updatedAt),
        field("followUpLogs", &M::followUpLogs).defaultOnRead(emptyList),
        field("logs", &M::logs).defaultOnRead(emptyList),
        field("accessories", &M::accessories).defaultOnRead(emptyList),
        field("remarks", &M::remarks),
        field("isInvoicable", &M::isInvoicable),
        field("dataLines", &M::dataLines).defaultOnRead(emptyList),
        field("quotation", &M::quotation),
        field("qualityCheckList", &M::qualityCheckList).readOnly(),
    };
    return list;
}

// Every entry is write-only: a bundle is filled in by code and sent out, not loaded from JSON. A
// new entry without that mark would break this one-way rule.
const FieldList<JobSheetBundleModel>& bundleFields() {
    using M = JobSheetBundleModel;
    static const FieldList<M> list{
        field("_id", &M::id).writeOnly(),
        field("bundleId", &M::bundleId).writeOnly(),
        field("serviceType", &M::serviceType).writeOnly(),
        field("bundleNo", &M::bundleNo).writeOnly(),
        field("addedBy", &M::addedBy).writeOnly(),
        field("createdAt", &M::createdAt).writeOnly(),
        field("customer", &M::customer).writeOnly(),
        field("itemLines", &M::itemLines).writeOnly(),
    };
    return list;
}

}  // namespace

// Ties each type to its table. The table functions are local to this file, so these lines have to
// stay below them.
KEMORA_RECORD_IMPL(Accessories, accessoryFields)
KEMORA_RECORD_IMPL(CheckList, checkListFields)
KEMORA_RECORD_IMPL(RepairLogModel, logFields)
KEMORA_RECORD_IMPL(JobSheetModel, jobSheetFields)
KEMORA_RECORD_IMPL(JobSheetBundleModel, bundleFields)

JobSheetModel jobSheetModelFromJson(const QByteArray& text, ReadContext context) {
    // For a text that holds one job sheet; a text with several goes to the plural reader below.
    return recordFromJsonText<JobSheetModel>(text, context);
}
QList<JobSheetModel> jobSheetModelsFromJson(const QByteArray& text, ReadContext context) {
    return recordsFromJsonText<JobSheetModel>(text, context);
}
QByteArray jobSheetModelToJson(const JobSheetModel& jobSheet) {
    return recordToJsonText(jobSheet);
}

JobSheetModel privateCopy(const JobSheetModel& jobSheet) {
    // Writes the sheet to JSON and reads it back, so nested records are built anew. The copy holds
    // only what the table both writes and reads, and the table's read defaults apply to it too.
    // This costs more than a plain copy, so it suits single sheets better than long lists.
    return JobSheetModel::fromJson(jobSheet.toJson());
}

bool isServicer(const JobSheetModel& jobSheet, const QString& userId) {
    // The empty id is ruled out first, so that a user without an id never matches a servicer whose
    // id is empty too. The servicer is tested before its id is read, which makes a sheet with no
    // servicer give false.
    return !userId.isEmpty() && jobSheet.servicer && jobSheet.servicer->id == userId;
}

// Presets only the service type; the id, number, customer and the rest are left for the caller.
// The text is stored data that goes out under "serviceType", so rewording it changes what new
// sheets save.
JobSheetModel newJobSheet() {
    JobSheetModel jobSheet;
    jobSheet.serviceType = QStringLiteral("Carry in");
    return jobSheet;
}

}  // namespace kemora::job_sheet_model
