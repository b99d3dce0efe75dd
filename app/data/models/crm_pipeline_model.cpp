#include "app/data/models/crm_pipeline_model.h"

#include "app/data/models/record_fields.h"

namespace kemora::crm_pipeline_model {

namespace {

const FieldList<StageItemModel>& leadFields() {
    using M = StageItemModel;
    // clang-format off
    static const FieldList<M> list{
        field("_id", &M::id),
        field("name", &M::name),
        field("parent", &M::parent).required().defaultOnRead(QString()),
        field("sortIndex", &M::sortIndex),
        field("tags", &M::tags),
        field("contact", &M::contact),
        field("staff", &M::staff),
        field("parentPipeLine", &M::parentPipeLine),
        field("createdAt", &M::createdAt).localTime(),
        field("dataLines", &M::dataLines),
        field("notes", &M::notes),
        field("callLogs", &M::callLogs),
        field("activityLogs", &M::activityLogs),
        field("pipeLineStages", &M::pipeLineStages),
        field("meetings", &M::meetings),
        field("parentStage", &M::parentStage).readOnly(),
    };
    // clang-format on
    return list;
}

const FieldList<StageModel>& stageFields() {
    using M = StageModel;
    // clang-format off
    static const FieldList<M> list{
        field("parent", &M::parent),
        field("name", &M::name),
        field("type", &M::type),
        field("color", &M::color),
        field("sortIndex", &M::sortIndex),
        field("_id", &M::id),
        field("stageItemLines", &M::stageItemLines),
    };
    // clang-format on
    return list;
}

const FieldList<PipeLineModel>& pipelineFields() {
    using M = PipeLineModel;
    // clang-format off
    static const FieldList<M> list{
        field("business", &M::business),
        field("location", &M::location),
        field("name", &M::name),
        field("pluralName", &M::pluralName),
        field("singularName", &M::singularName),
        field("icon", &M::icon),
        field("isActive", &M::isActive),
        field("isLeadSourceRequired", &M::isLeadSourceRequired),
        field("allowedRoles", &M::allowedRoles).nullAsEmptyArray(),
        field("allowedUsers", &M::allowedUsers).nullAsEmptyArray(),
        field("stageLines", &M::stageLines),
        field("additionalFormLines", &M::additionalFormLines),
        field("generalFormLines", &M::generalFormLines),
        field("_id", &M::id),
        field("createdAt", &M::createdAt),
        field("updatedAt", &M::updatedAt),
        field("__v", &M::v),
    };
    // clang-format on
    return list;
}

}  // namespace

KEMORA_RECORD_IMPL(StageItemModel, leadFields)
KEMORA_RECORD_IMPL(StageModel, stageFields)
KEMORA_RECORD_IMPL(PipeLineModel, pipelineFields)

QList<PipeLineModel> pipeLineModelsFromJson(const QByteArray& text, ReadContext context) {
    return recordsFromJsonText<PipeLineModel>(text, context);
}
QList<StageModel> stageModelsFromJson(const QByteArray& text, ReadContext context) {
    return recordsFromJsonText<StageModel>(text, context);
}
StageItemModel stageItemModelFromJson(const QByteArray& text, ReadContext context) {
    return recordFromJsonText<StageItemModel>(text, context);
}

QJsonObject moveLeadBody(const StageItemModel& lead, const QString& stageId) {
    return QJsonObject{{QStringLiteral("_id"), lead.id ? QJsonValue(*lead.id) : QJsonValue(QJsonValue::Null)},
                       {QStringLiteral("parent"), stageId}};
}

QJsonObject leadBody(StageItemModel lead) {
    lead.parentStage = std::nullopt;
    QJsonObject body = lead.toJson();
    body.remove(QStringLiteral("parentStage"));
    return body;
}

QJsonArray stagesBody(QList<StageModel> stages, const QString& pipelineId) {
    QJsonArray out;
    for (StageModel& s : stages) {
        s.parent = pipelineId;
        s.stageItemLines.clear();
        QJsonObject o = s.toJson();
        for (const char* key : {"parent", "name", "type", "color", "sortIndex", "_id"})
            if (!o.contains(QLatin1String(key))) o.insert(QLatin1String(key), QJsonValue::Null);
        o.insert(QStringLiteral("stageItemLines"), QJsonArray());
        out.append(o);
    }
    return out;
}

bool hasEveryStageType(const QList<StageModel>& stages) {
    bool open = false, won = false, lost = false;
    for (const StageModel& s : stages) {
        const QString type = s.type.value_or(QString());
        open = open || type == QLatin1String("Open");
        won = won || type == QLatin1String("Closed Won");
        lost = lost || type == QLatin1String("Closed Lost");
    }
    return open && won && lost;
}

}  // namespace kemora::crm_pipeline_model
