// User-defined form fields (their definitions, grouped in general and additional lists) and the
// values entered for them (data lines).
#pragma once

#include "app/data/models/lead_source_model.h"
#include "app/data/models/record.h"

#include <QByteArray>

namespace kemora::custom_field_widget_model {

// One choice of a "select" field.
struct OptionModel {
    std::optional<QString> label;
    std::optional<QString> value;

    KEMORA_RECORD(OptionModel);
};

// The definition of one form field.
struct CustomFieldWidgetModel {
    std::optional<QString> id;
    std::optional<QString> title;
    std::optional<qint64> sortIndex;
    std::optional<QString> type;       // "text", "textarea", "number" or "select"
    std::optional<QString> ref;        // "crmPipeline", "crmContact" or "jobSheet"
    std::optional<QString> template_;  // "template": "Custom" or "Lead Sources"
    std::optional<QString> subType;
    std::optional<bool> isRequired;
    std::optional<bool> isUnique;
    std::optional<bool> isEncrypted;
    std::optional<QString> defaultValue;
    std::optional<qint64> fixedLength;
    QList<OptionModel> options;

    KEMORA_RECORD(CustomFieldWidgetModel);
};

// A general and an additional list of definitions; both always held.
struct FormLines {
    QList<CustomFieldWidgetModel> additional;
    QList<CustomFieldWidgetModel> general;

    KEMORA_RECORD(FormLines);
};

// The value of one custom field, always text.
struct DataLine {
    std::optional<QString> id;
    std::optional<QString> customFieldId;
    std::optional<QString> customFieldType;
    std::optional<QString> key;
    std::optional<QString> value;
    std::optional<QString> group;  // "general" or "additional"
    std::optional<qint64> sortIndex;
    Box<LeadSourceModel> leadSource;
    std::optional<QString> template_;  // "template"

    KEMORA_RECORD(DataLine);
};

QList<CustomFieldWidgetModel> customFieldWidgetModelsFromJson(const QByteArray& text, ReadContext context = {});

// Why the definition editor refuses to send a definition; empty when it may be sent.
QString definitionSaveError(const CustomFieldWidgetModel& definition);
// A lead-source select field of a pipeline that requires a lead source is itself required.
void applyLeadSourceRequirement(CustomFieldWidgetModel& definition, bool pipelineRequiresLeadSource);

// Which form makes the lines: they differ in the starting value of a new line and in whether an
// existing line is refreshed from its definition.
enum class DataLineForm { Lead, Contact, JobSheet };
// Gives every definition (general list first, then additional) a line: new lines go to the end.
void syncDataLines(QList<DataLine>& lines, const FormLines& definitions, DataLineForm form);
// Before a lead is saved: an empty value takes its definition's default, else becomes empty.
void fillLeadDefaults(QList<DataLine>& lines, const FormLines& pipelineDefinitions);

}  // namespace kemora::custom_field_widget_model

namespace kemora {
using custom_field_widget_model::CustomFieldWidgetModel;
using custom_field_widget_model::customFieldWidgetModelsFromJson;
}  // namespace kemora
