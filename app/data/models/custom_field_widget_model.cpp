#include "app/data/models/custom_field_widget_model.h"

#include "app/data/models/record_fields.h"

namespace kemora::custom_field_widget_model {

namespace {

const FieldList<OptionModel>& optionFields() {
    using M = OptionModel;
    // clang-format off
    static const FieldList<M> list{
        field("label", &M::label),
        field("value", &M::value),
    };
    // clang-format on
    return list;
}

const FieldList<CustomFieldWidgetModel>& definitionFields() {
    using M = CustomFieldWidgetModel;
    // clang-format off
    static const FieldList<M> list{
        field("_id", &M::id),
        field("title", &M::title),
        field("sortIndex", &M::sortIndex),
        field("type", &M::type),
        field("ref", &M::ref),
        field("template", &M::template_),
        field("subType", &M::subType),
        field("isRequired", &M::isRequired).defaultAlways(false),
        field("isUnique", &M::isUnique).defaultAlways(false),
        field("isEncrypted", &M::isEncrypted).defaultAlways(false),
        field("defaultValue", &M::defaultValue),
        field("fixedLength", &M::fixedLength),
        field("options", &M::options),
    };
    // clang-format on
    return list;
}

const FieldList<FormLines>& formLinesFields() {
    using M = FormLines;
    // clang-format off
    static const FieldList<M> list{
        field("additional", &M::additional),
        field("general", &M::general),
    };
    // clang-format on
    return list;
}

const FieldList<DataLine>& dataLineFields() {
    using M = DataLine;
    // clang-format off
    static const FieldList<M> list{
        field("_id", &M::id),
        field("customFieldId", &M::customFieldId),
        field("customFieldType", &M::customFieldType),
        field("key", &M::key),
        field("value", &M::value),
        field("group", &M::group),
        field("sortIndex", &M::sortIndex),
        field("leadSource", &M::leadSource),
        field("template", &M::template_),
    };
    // clang-format on
    return list;
}

const QString kGeneral = QStringLiteral("general");
const QString kAdditional = QStringLiteral("additional");

}  // namespace

KEMORA_RECORD_IMPL(OptionModel, optionFields)
KEMORA_RECORD_IMPL(CustomFieldWidgetModel, definitionFields)
KEMORA_RECORD_IMPL(FormLines, formLinesFields)
KEMORA_RECORD_IMPL(DataLine, dataLineFields)

QList<CustomFieldWidgetModel> customFieldWidgetModelsFromJson(const QByteArray& text, ReadContext context) {
    return recordsFromJsonText<CustomFieldWidgetModel>(text, context);
}

QString definitionSaveError(const CustomFieldWidgetModel& definition) {
    if (definition.type == QStringLiteral("select") && definition.options.isEmpty() &&
        definition.template_ != QStringLiteral("Lead Sources")) {
        return QStringLiteral("Please Add Option");
    }
    return {};
}

void applyLeadSourceRequirement(CustomFieldWidgetModel& definition, bool pipelineRequiresLeadSource) {
    if (pipelineRequiresLeadSource && definition.type == QStringLiteral("select") &&
        definition.template_ == QStringLiteral("Lead Sources")) {
        definition.isRequired = true;
    }
}

void syncDataLines(QList<DataLine>& lines, const FormLines& definitions, DataLineForm form) {
    auto syncGroup = [&](const QList<CustomFieldWidgetModel>& list, const QString& group) {
        for (const CustomFieldWidgetModel& def : list) {
            DataLine* answer = nullptr;
            for (DataLine& line : lines) {
                if (def.id && line.customFieldId == def.id) {
                    answer = &line;
                    break;
                }
            }
            if (answer) {
                if (form != DataLineForm::Contact) {
                    answer->group = group;
                    answer->key = def.title;
                    answer->sortIndex = def.sortIndex;
                }
                continue;
            }
            DataLine line;
            line.customFieldId = def.id;
            line.customFieldType = def.type;
            line.key = def.title;
            line.sortIndex = def.sortIndex;
            line.group = group;
            line.value = (form == DataLineForm::JobSheet && def.defaultValue) ? *def.defaultValue : QString();
            lines.append(line);
        }
    };
    syncGroup(definitions.general, kGeneral);
    syncGroup(definitions.additional, kAdditional);
}

void fillLeadDefaults(QList<DataLine>& lines, const FormLines& pipelineDefinitions) {
    for (DataLine& line : lines) {
        if (line.value && !line.value->isEmpty()) continue;
        const QList<CustomFieldWidgetModel>* list = nullptr;
        if (line.group == kGeneral) list = &pipelineDefinitions.general;
        if (line.group == kAdditional) list = &pipelineDefinitions.additional;
        std::optional<QString> fallback;
        if (list) {
            for (const CustomFieldWidgetModel& def : *list) {
                if (def.id && def.id == line.customFieldId) {
                    fallback = def.defaultValue;
                    break;
                }
            }
        }
        line.value = fallback;
    }
}

}  // namespace kemora::custom_field_widget_model
