// CRM pipelines, the stages of their boards and the leads in the stages.
#pragma once

#include "app/data/models/activity_log_model.h"
#include "app/data/models/crm_contact_model.h"
#include "app/data/models/custom_field_widget_model.h"
#include "app/data/models/record.h"
#include "app/data/models/user_model.h"
#include "app/data/models/user_role_model.h"

#include <QByteArray>
#include <QDateTime>
#include <QJsonArray>
#include <QStringList>

namespace kemora::crm_pipeline_model {

struct PipeLineModel;
struct StageModel;

// One lead, a card in a stage.
struct StageItemModel {
    std::optional<QString> id;
    std::optional<QString> name;
    std::optional<QString> parent;  // the stage's id; required, the empty text until the stage is known
    std::optional<qint64> sortIndex;
    QStringList tags;
    Box<CrmContactModel> contact;
    Box<UserModel> staff;
    Box<PipeLineModel> parentPipeLine;
    std::optional<QDateTime> createdAt;
    QList<custom_field_widget_model::DataLine> dataLines;
    QList<CrmNoteModel> notes;
    QList<CrmFollowUpLogModel> callLogs;
    QList<ActivityLogModel> activityLogs;
    QList<StageModel> pipeLineStages;
    QList<MeetingModel> meetings;
    Box<StageModel> parentStage;  // read only

    KEMORA_RECORD(StageItemModel);
};

// One stage, a column of the board.
struct StageModel {
    std::optional<QString> parent;  // the pipeline's id
    std::optional<QString> name;
    std::optional<QString> type;   // "Open", "Closed Won" or "Closed Lost"
    std::optional<QString> color;  // "0x" and AARRGGBB
    std::optional<qint64> sortIndex;
    std::optional<QString> id;
    QList<StageItemModel> stageItemLines;  // in board order

    KEMORA_RECORD(StageModel);
};

struct PipeLineModel {
    std::optional<QString> business;
    std::optional<QString> location;
    std::optional<QString> name;
    std::optional<QString> pluralName;
    std::optional<QString> singularName;
    std::optional<QString> icon;  // "folder", "coins" or "chartLine"
    std::optional<bool> isActive;
    std::optional<bool> isLeadSourceRequired;
    std::optional<QList<UserRoleModel>> allowedRoles;
    std::optional<QList<UserModel>> allowedUsers;
    QList<StageModel> stageLines;
    QList<CustomFieldWidgetModel> additionalFormLines;
    QList<CustomFieldWidgetModel> generalFormLines;
    std::optional<QString> id;
    std::optional<QDateTime> createdAt;
    std::optional<QDateTime> updatedAt;
    std::optional<qint64> v;

    KEMORA_RECORD(PipeLineModel);
};

QList<PipeLineModel> pipeLineModelsFromJson(const QByteArray& text, ReadContext context = {});
QList<StageModel> stageModelsFromJson(const QByteArray& text, ReadContext context = {});
StageItemModel stageItemModelFromJson(const QByteArray& text, ReadContext context = {});

// The stage editor's default colour.
inline constexpr QLatin1StringView kDefaultStageColor{"0xFF7c5ee9"};

// The body that moves a card to another stage: the lead's id and the new stage's id only.
QJsonObject moveLeadBody(const StageItemModel& lead, const QString& stageId);
// A lead as its create and update send it: every field but the stage it sits in (read only).
QJsonObject leadBody(StageItemModel lead);
// The whole stage list of a pipeline as its save sends it, in board order: each stage under
// `pipelineId`, without its leads (an empty "stageItemLines"), and every other key present, null
// where the stage has none (a new stage goes with a null "_id").
QJsonArray stagesBody(QList<StageModel> stages, const QString& pipelineId);
// The stage editor's rule: at least one stage of each type "Open", "Closed Won" and "Closed Lost".
bool hasEveryStageType(const QList<StageModel>& stages);

}  // namespace kemora::crm_pipeline_model

namespace kemora {
using crm_pipeline_model::PipeLineModel;
using crm_pipeline_model::pipeLineModelsFromJson;
using crm_pipeline_model::StageItemModel;
using crm_pipeline_model::stageItemModelFromJson;
}  // namespace kemora
