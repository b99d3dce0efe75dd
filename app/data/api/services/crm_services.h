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
    static QCoro::Task<bool> addPipeLine(QString json);
    static QCoro::Task<bool> updatePipeLine(QString json);
    static QCoro::Task<std::optional<QList<crm_pipeline_model::StageModel>>> getStages(QString pipelineId);
    // `json` is the pipeline's whole stage list; needs "success" true.
    static QCoro::Task<bool> addStages(QString json);
    static QCoro::Task<bool> updateFormField(QString json);
    static QCoro::Task<bool> addLEAD(QString json);
    static QCoro::Task<bool> updateLEAD(QString json);
    static QCoro::Task<std::optional<StageItemModel>> getStageItemData(QString leadId);
    // Notes and follow-up logs give the answer's "success" (false when absent).
    static QCoro::Task<bool> createCrmLeadNote(QString json);
    static QCoro::Task<bool> upateCrmLeadNote(QString json, QString noteId);
    static QCoro::Task<bool> createFollowUpLog(QString json);
    static QCoro::Task<bool> updateFollowUpLog(QString json, QString logId);

    // Contacts, meetings and reminders. The pages' "docs" are contacts / reminders.
    static QCoro::Task<std::optional<RecordPage<CrmContactModel>>> getCrmContacts(QueryParams query);
    static QCoro::Task<bool> createContact(QString json);
    // The create of a contact whose caller needs the stored record: `saved` as createContact tells,
    // `record` the answer's "data" when it is a contact with an "_id".
    struct CreatedContact {
        bool saved = false;
        std::optional<CrmContactModel> record;
    };
    static QCoro::Task<CreatedContact> createContactRecord(QString json);
    static QCoro::Task<bool> updateContact(QString json);
    static QCoro::Task<bool> addMeeting(QString json);
    static QCoro::Task<bool> updateMeeting(QString meetingId, QString json);
    static QCoro::Task<std::optional<RecordPage<ReminderModel>>> getAllReminders();
    static QCoro::Task<bool> addReminder(QString json);
    static QCoro::Task<bool> updateReminder(QString reminderId, QString json);
    static QCoro::Task<bool> deleteReminder(QString reminderId);

    // Settings, dashboard and roles.
    static QCoro::Task<std::optional<CrmSettingsModel>> getCrmSettingsData();
    static QCoro::Task<bool> updateSettingsFormField(QString json);
    static QCoro::Task<std::optional<QList<LeadSourceModel>>> getAllCrmLeadSources();
    static QCoro::Task<std::optional<CrmDashboardModel>> getCrmDashboardData();
    static QCoro::Task<std::optional<QList<UserRoleModel>>> getAllUserRoles();
};

}  // namespace kemora
