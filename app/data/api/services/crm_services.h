// The CRM: pipelines with their stages and lead fields, leads with notes and follow-up call logs
// (the call logs of job sheets too), contacts, meetings, reminders, the CRM settings, the CRM
// dashboard and the user roles that pipelines are shared with.
#pragma once

#include "app/data/api/api_path.h"
#include "app/data/models/crm_contact_model.h"
#include "app/data/models/crm_pipeline_model.h"
#include "app/data/models/crm_settings_model.h"
#include "app/data/models/lead_source_model.h"
#include "app/data/models/pagination_model.h"
#include "app/data/models/reminder_model.h"
#include "app/data/models/user_role_model.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <optional>

namespace kemora {

class CrmServices {
public:
    CrmServices() = delete;

    // Pipelines, stages and leads. Most writes count an answer without "success" as done.
    static QCoro::Task<std::optional<QList<PipeLineModel>>> getAllPipelines(bool activeOnly = false);
    static QCoro::Task<bool> addPipeLine(const PipeLineModel& pipeline);
    static QCoro::Task<bool> updatePipeLine(const PipeLineModel& pipeline);
    static QCoro::Task<std::optional<QList<crm_pipeline_model::StageModel>>> getStages(QString pipelineId);
    // Sends the pipeline's whole stage list, as crm_pipeline_model::stagesBody writes it; needs
    // "success" true.
    static QCoro::Task<bool> addStages(const QString& pipelineId, const QList<crm_pipeline_model::StageModel>& stages);
    // A pipeline's lead form: {"additionalFormLines", "generalFormLines", "parentId": the pipeline's id}.
    struct PipelineFormFields {
        QString pipelineId;
        QList<CustomFieldWidgetModel> general;
        QList<CustomFieldWidgetModel> additional;
    };
    static QCoro::Task<bool> updateFormField(const PipelineFormFields& fields);
    // A lead goes as crm_pipeline_model::leadBody writes it (without its stage).
    static QCoro::Task<bool> addLEAD(const StageItemModel& lead);
    static QCoro::Task<bool> updateLEAD(const StageItemModel& lead);
    // A lead moved to another stage: {"_id": the lead, "parent": the stage} only.
    struct LeadMove {
        QString leadId;
        QString stageId;
    };
    static QCoro::Task<bool> updateLEAD(const LeadMove& move);
    static QCoro::Task<std::optional<StageItemModel>> getStageItemData(QString leadId);
    // Notes and follow-up logs give the answer's "success" (false when absent).
    static QCoro::Task<bool> createCrmLeadNote(const CrmNoteModel& note);
    static QCoro::Task<bool> upateCrmLeadNote(const CrmNoteModel& note, QString noteId);
    static QCoro::Task<bool> createFollowUpLog(const CrmFollowUpLogModel& log);
    static QCoro::Task<bool> updateFollowUpLog(const CrmFollowUpLogModel& log, QString logId);

    // Contacts, meetings and reminders. The pages' "docs" are contacts / reminders.
    static QCoro::Task<std::optional<RecordPage<CrmContactModel>>> getCrmContacts(QueryParams query);
    static QCoro::Task<bool> createContact(const CrmContactModel& contact);
    // The create of a contact whose caller needs the stored record: `saved` as createContact tells,
    // `record` the answer's "data" when it is a contact with an "_id".
    struct CreatedContact {
        bool saved = false;
        std::optional<CrmContactModel> record;
    };
    static QCoro::Task<CreatedContact> createContactRecord(const CrmContactModel& contact);
    static QCoro::Task<bool> updateContact(const CrmContactModel& contact);
    static QCoro::Task<bool> addMeeting(const MeetingModel& meeting);
    static QCoro::Task<bool> updateMeeting(QString meetingId, const MeetingModel& meeting);
    static QCoro::Task<std::optional<RecordPage<ReminderModel>>> getAllReminders();
    static QCoro::Task<bool> addReminder(const ReminderModel& reminder);
    static QCoro::Task<bool> updateReminder(QString reminderId, const ReminderModel& reminder);
    static QCoro::Task<bool> deleteReminder(QString reminderId);

    // Settings, dashboard and roles.
    static QCoro::Task<std::optional<CrmSettingsModel>> getCrmSettingsData();
    // One form of the CRM settings: {"additionalFormLines", "generalFormLines", "type": the form's
    // reference, such as "crmContact"}.
    struct SettingsFormFields {
        QString type;
        QList<CustomFieldWidgetModel> general;
        QList<CustomFieldWidgetModel> additional;
    };
    static QCoro::Task<bool> updateSettingsFormField(const SettingsFormFields& fields);
    // The CRM's lead sources: {"leadSources": the list, "type": "leadSources"}.
    static QCoro::Task<bool> updateSettingsFormField(const QList<LeadSourceModel>& leadSources);
    static QCoro::Task<std::optional<QList<LeadSourceModel>>> getAllCrmLeadSources();
    static QCoro::Task<std::optional<CrmDashboardModel>> getCrmDashboardData();
    static QCoro::Task<std::optional<QList<UserRoleModel>>> getAllUserRoles();
};

}  // namespace kemora
