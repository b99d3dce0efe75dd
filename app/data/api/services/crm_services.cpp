#include "app/data/api/services/crm_services.h"

#include "app/data/api/services/page_in_background.h"
#include "app/data/api/services/services_common.h"

namespace kemora {

using services::Condition;
using services::flagAnswer;
using services::flagNotRefused;
using services::flagSuccess;
using services::modelFromData;
using services::pageFromData;

namespace {

QJsonArray fieldLines(const QList<CustomFieldWidgetModel>& fields) {
    QJsonArray out;
    for (const CustomFieldWidgetModel& f : fields) out.append(f.toJson());
    return out;
}

}  // namespace

QCoro::Task<std::optional<QList<PipeLineModel>>> CrmServices::getAllPipelines(bool activeOnly) {
    ApiPath path("crm/pipeline/get");
    if (activeOnly) path.query("isActive", "true");
    ApiAnswer answer = co_await ApiReq::getRecords(path);
    co_return co_await services::listFromDataInBackground<PipeLineModel>(
        std::move(answer), FailText::always("PipeLine Fetching Failed"), Condition::successNotFalse);
}

QCoro::Task<bool> CrmServices::addPipeLine(const PipeLineModel& pipeline) {
    const ApiAnswer answer = co_await ApiReq::post("crm/pipeline/create", services::jsonBody(pipeline));
    co_return flagNotRefused(answer, FailText::always("PipeLine Adding Failed"));
}

QCoro::Task<bool> CrmServices::updatePipeLine(const PipeLineModel& pipeline) {
    const ApiAnswer answer = co_await ApiReq::patch("crm/pipeline/update", services::jsonBody(pipeline));
    co_return flagNotRefused(answer, FailText::always("PipeLine Update Failed"));
}

QCoro::Task<std::optional<QList<crm_pipeline_model::StageModel>>> CrmServices::getStages(QString pipelineId) {
    if (pipelineId.isEmpty()) co_return std::nullopt;
    ApiAnswer answer = co_await ApiReq::getRecords(ApiPath("crm/pipeline/stages/get").query("parent", pipelineId));
    co_return co_await services::listFromDataInBackground<crm_pipeline_model::StageModel>(
        std::move(answer), FailText::always("Stages Fetching Failed"), Condition::successNotFalse);
}

QCoro::Task<bool> CrmServices::addStages(const QString& pipelineId,
                                         const QList<crm_pipeline_model::StageModel>& stages) {
    const QByteArray body =
        QJsonDocument(crm_pipeline_model::stagesBody(stages, pipelineId)).toJson(QJsonDocument::Compact);
    const ApiAnswer answer = co_await ApiReq::post("crm/pipeline/stages/create", body);
    co_return flagSuccess(answer, FailText::always("STAGES Adding Failed"));
}

QCoro::Task<bool> CrmServices::updateFormField(const PipelineFormFields& fields) {
    const QJsonObject body{{QStringLiteral("parentId"), fields.pipelineId},
                           {QStringLiteral("generalFormLines"), fieldLines(fields.general)},
                           {QStringLiteral("additionalFormLines"), fieldLines(fields.additional)}};
    const ApiAnswer answer = co_await ApiReq::patch("crm/pipeline/field/update", services::jsonBody(body));
    co_return flagNotRefused(answer, FailText::always("PipeLine Field Update Failed"));
}

QCoro::Task<bool> CrmServices::addLEAD(const StageItemModel& lead) {
    const ApiAnswer answer =
        co_await ApiReq::post("crm/lead/create", services::jsonBody(crm_pipeline_model::leadBody(lead)));
    co_return flagNotRefused(answer, FailText::always("Lead Adding Failed"));
}

QCoro::Task<bool> CrmServices::updateLEAD(const StageItemModel& lead) {
    const ApiAnswer answer =
        co_await ApiReq::patch("crm/lead/update", services::jsonBody(crm_pipeline_model::leadBody(lead)));
    co_return flagNotRefused(answer, FailText::always("Lead Update Failed"));
}

QCoro::Task<bool> CrmServices::updateLEAD(const LeadMove& move) {
    StageItemModel lead;
    lead.id = move.leadId;
    const QByteArray body = services::jsonBody(crm_pipeline_model::moveLeadBody(lead, move.stageId));
    const ApiAnswer answer = co_await ApiReq::patch("crm/lead/update", body);
    co_return flagNotRefused(answer, FailText::always("Lead Update Failed"));
}

QCoro::Task<std::optional<StageItemModel>> CrmServices::getStageItemData(QString leadId) {
    if (leadId.isEmpty()) co_return std::nullopt;
    // The lead's data is a customer's: it is read, never written to a log.
    const ApiAnswer answer = co_await ApiReq::get(ApiPath("crm/lead/details").segment(leadId));
    co_return modelFromData<StageItemModel>(answer);
}

QCoro::Task<bool> CrmServices::createCrmLeadNote(const CrmNoteModel& note) {
    const ApiAnswer answer = co_await ApiReq::post("crm/lead/notes/create", services::jsonBody(note));
    co_return flagSuccess(answer);
}

QCoro::Task<bool> CrmServices::upateCrmLeadNote(const CrmNoteModel& note, QString noteId) {
    if (noteId.isEmpty()) co_return false;
    const ApiAnswer answer =
        co_await ApiReq::patch(ApiPath("crm/lead/notes/update").segment(noteId), services::jsonBody(note));
    co_return flagSuccess(answer);
}

QCoro::Task<bool> CrmServices::createFollowUpLog(const CrmFollowUpLogModel& log) {
    const ApiAnswer answer = co_await ApiReq::post("crm/followups/logs/create", services::jsonBody(log));
    co_return flagSuccess(answer);
}

QCoro::Task<bool> CrmServices::updateFollowUpLog(const CrmFollowUpLogModel& log, QString logId) {
    if (logId.isEmpty()) co_return false;
    const ApiAnswer answer =
        co_await ApiReq::patch(ApiPath("crm/followups/logs/update").segment(logId), services::jsonBody(log));
    co_return flagSuccess(answer);
}

QCoro::Task<std::optional<RecordPage<CrmContactModel>>> CrmServices::getCrmContacts(QueryParams query) {
    co_return co_await services::recordPage<CrmContactModel>(ApiPath("crm/contact/get").query(query),
                                                             FailText::always("Contacts Fetching Failed"));
}

QCoro::Task<bool> CrmServices::createContact(const CrmContactModel& contact) {
    const ApiAnswer answer = co_await ApiReq::post("crm/contact/create", services::jsonBody(contact));
    co_return flagNotRefused(answer, FailText::always("Contact Create Failed"));
}

QCoro::Task<CrmServices::CreatedContact> CrmServices::createContactRecord(const CrmContactModel& contact) {
    const ApiAnswer answer = co_await ApiReq::post("crm/contact/create", services::jsonBody(contact));
    CreatedContact out;
    out.saved = flagNotRefused(answer, FailText::always("Contact Create Failed"));
    if (!out.saved) co_return out;
    const std::optional<QJsonValue> data = services::rawData(answer);
    if (data && data->isObject()) {
        CrmContactModel c = CrmContactModel::fromJson(data->toObject());
        if (c.id && !c.id->isEmpty()) out.record = std::move(c);
    }
    co_return out;
}

QCoro::Task<bool> CrmServices::updateContact(const CrmContactModel& contact) {
    const ApiAnswer answer = co_await ApiReq::patch("crm/contact/update", services::jsonBody(contact));
    co_return flagNotRefused(answer, FailText::always("Contact Update Failed"));
}

QCoro::Task<bool> CrmServices::addMeeting(const MeetingModel& meeting) {
    const ApiAnswer answer = co_await ApiReq::post("crm/meeting/create", services::jsonBody(meeting));
    co_return flagAnswer(answer);
}

QCoro::Task<bool> CrmServices::updateMeeting(QString meetingId, const MeetingModel& meeting) {
    if (meetingId.isEmpty()) co_return false;
    const ApiAnswer answer =
        co_await ApiReq::patch(ApiPath("crm/meeting/update").segment(meetingId), services::jsonBody(meeting));
    co_return flagAnswer(answer);
}

QCoro::Task<std::optional<RecordPage<ReminderModel>>> CrmServices::getAllReminders() {
    co_return co_await services::recordPage<ReminderModel>(ApiPath("crm/reminder/get/all"),
                                                           FailText::always("Reminders Fetching Failed"));
}

QCoro::Task<bool> CrmServices::addReminder(const ReminderModel& reminder) {
    const ApiAnswer answer = co_await ApiReq::post("crm/reminder/create", services::jsonBody(reminder));
    co_return flagAnswer(answer);
}

QCoro::Task<bool> CrmServices::updateReminder(QString reminderId, const ReminderModel& reminder) {
    if (reminderId.isEmpty()) co_return false;
    const ApiAnswer answer =
        co_await ApiReq::patch(ApiPath("crm/reminder/update").segment(reminderId), services::jsonBody(reminder));
    co_return flagAnswer(answer);
}

QCoro::Task<bool> CrmServices::deleteReminder(QString reminderId) {
    if (reminderId.isEmpty()) co_return false;
    const ApiAnswer answer = co_await ApiReq::del(ApiPath("crm/reminder/delete").segment(reminderId), QByteArray());
    co_return flagAnswer(answer);
}

QCoro::Task<std::optional<CrmSettingsModel>> CrmServices::getCrmSettingsData() {
    const ApiAnswer answer = co_await ApiReq::get("crm/settings/get");
    // "data" null: the business has no CRM settings yet, which is no failure.
    co_return modelFromData<CrmSettingsModel>(answer, FailText::emptyMeansNone(), Condition::dataNotNull);
}

QCoro::Task<bool> CrmServices::updateSettingsFormField(const SettingsFormFields& fields) {
    const QJsonObject body{{QStringLiteral("type"), fields.type},
                           {QStringLiteral("generalFormLines"), fieldLines(fields.general)},
                           {QStringLiteral("additionalFormLines"), fieldLines(fields.additional)}};
    const ApiAnswer answer = co_await ApiReq::patch("crm/settings/update", services::jsonBody(body));
    co_return flagNotRefused(answer, FailText::always("Settings Field Update Failed"));
}

QCoro::Task<bool> CrmServices::updateSettingsFormField(const QList<LeadSourceModel>& leadSources) {
    QJsonArray sources;
    for (const LeadSourceModel& s : leadSources) sources.append(s.toJson());
    const QJsonObject body{{QStringLiteral("type"), QStringLiteral("leadSources")},
                           {QStringLiteral("leadSources"), sources}};
    const ApiAnswer answer = co_await ApiReq::patch("crm/settings/update", services::jsonBody(body));
    co_return flagNotRefused(answer, FailText::always("Settings Field Update Failed"));
}

QCoro::Task<std::optional<QList<LeadSourceModel>>> CrmServices::getAllCrmLeadSources() {
    ApiAnswer answer = co_await ApiReq::getRecords("crm/settings/lead-sources");
    co_return co_await services::listFromDataInBackground<LeadSourceModel>(std::move(answer));
}

QCoro::Task<std::optional<CrmDashboardModel>> CrmServices::getCrmDashboardData() {
    const ApiAnswer answer = co_await ApiReq::get("crm/dashboard/get");
    co_return modelFromData<CrmDashboardModel>(answer);
}

QCoro::Task<std::optional<QList<UserRoleModel>>> CrmServices::getAllUserRoles() {
    ApiAnswer answer = co_await ApiReq::getRecords("user-role/all");
    co_return co_await services::listFromDataInBackground<UserRoleModel>(std::move(answer),
                                                                         FailText::always("User Role Get Failed"));
}

}  // namespace kemora
