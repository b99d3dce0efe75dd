#include "app/modules/crm/kit/widgets/custom_field_helper.h"

#include "app/helpers/theme_helper.h"
#include "app/modules/crm/kit/controllers/crm_landing_controller.h"
#include "app/platform/registry.h"
#include "app/widgets/buttons.h"
#include "app/widgets/drop_downs.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/widget_style.h"

#include <QScrollArea>
#include <QVBoxLayout>

namespace kemora::crm_kit {

namespace {

QString str(const std::optional<QString>& v) {
    return v.value_or(QString());
}

qsizetype lineOf(const QList<DataLine>& lines, const std::optional<QString>& fieldId) {
    for (qsizetype i = 0; i < lines.size(); ++i)
        if (lines.at(i).customFieldId == fieldId) return i;
    return -1;
}

QList<DropDownItem> choicesOf(const CustomFieldWidgetModel& field) {
    QList<DropDownItem> items;
    if (field.template_ == QStringLiteral("Lead Sources")) {
        if (auto* crm = Registry::instance().find<CrmLandingController>())
            for (const LeadSourceModel& s : crm->leadSources()) items.append({str(s.id), str(s.title)});
        return items;
    }
    for (const OptionModel& o : field.options) items.append({str(o.value), str(o.label)});
    return items;
}

}  // namespace

std::optional<QString> getValue(const DataLine* line, const std::optional<QString>& defaultText) {
    if (line && line->value && !line->value->trimmed().isEmpty()) return *line->value;
    if (defaultText && !defaultText->trimmed().isEmpty()) return *defaultText;
    return std::nullopt;
}

bool onChangeCustomFormField(const QString& text, DataLine* line) {
    if (!line) return false;
    const QString type = str(line->customFieldType);
    if (type != QLatin1String("text") && type != QLatin1String("number") && type != QLatin1String("select"))
        return false;
    line->value = text;
    return true;
}

QWidget* getCustomFieldWidgetForm(const CustomFieldWidgetModel& field, RxList<DataLine>* lines, QWidget* parent) {
    const qsizetype found = lineOf(lines->value(), field.id);
    const std::optional<QString> start = getValue(found >= 0 ? &lines->at(found) : nullptr, field.defaultValue);
    const std::optional<QString> fieldId = field.id;
    // The line is looked up again at each change: the owner may have reordered its lines.
    auto store = [lines, fieldId](const QString& text) {
        const qsizetype i = lineOf(lines->value(), fieldId);
        if (i < 0) return;
        DataLine line = lines->at(i);
        if (onChangeCustomFormField(text, &line)) lines->replace(i, line);
    };
    const QString type = str(field.type);
    const bool required = field.isRequired.value_or(false);
    QWidget* input = nullptr;
    if (type == QLatin1String("text") || type == QLatin1String("number")) {
        InputFieldOptions o;
        o.initialValue = start.value_or(QString());
        o.textAlign = Qt::AlignLeft;
        o.required = required;
        if (type == QLatin1String("number")) o.keyboardType = InputKind::number;
        o.onChanged = store;
        input = new CustomInputFormField(o);
    } else if (type == QLatin1String("select")) {
        const QList<DropDownItem> items = choicesOf(field);
        DropDownOptions o;
        o.isRequired = required;
        for (const DropDownItem& item : items)
            if (start && item.value == *start) o.initialvalue = *start;
        input = new CustomDropDownList(
            str(field.title), items, [store](const QString& value, FocusNode*) { store(value); }, o);
    } else {
        auto* placeholder = new QWidget(parent);
        placeholder->setObjectName(QStringLiteral("customFieldPlaceholder"));
        return placeholder;
    }
    auto* titled = new FormChildWithTitle(str(field.title), input, {}, parent);
    titled->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    return titled;
}

QWidget* getCustomWidgetEdit(const CustomFieldWidgetModel& field, QWidget* parent) {
    const QString type = str(field.type);
    const QString title = str(field.title);
    if (type == QLatin1String("text") || type == QLatin1String("number")) {
        InputFieldOptions o;
        o.hintText = title + (field.isRequired.value_or(false) ? QStringLiteral(" *") : QString());
        o.isEnable = false;
        o.required = false;
        o.textAlign = Qt::AlignLeft;
        auto* input = new CustomInputFormField(o, parent);
        input->setObjectName(QStringLiteral("customFieldPreview"));
        return input;
    }
    if (type == QLatin1String("select")) {
        auto* list = new CustomDropDownList(
            title, {}, [](const QString&, FocusNode*) {}, {}, parent);
        list->setObjectName(QStringLiteral("customFieldPreview"));
        return list;
    }
    auto* empty = new QWidget(parent);
    empty->setObjectName(QStringLiteral("customFieldPreviewEmpty"));
    return empty;
}

QScrollArea* endCustomFieldForm(QVBoxLayout* column, QWidget* body, std::function<void()> onCustomize,
                                const QString& objectName) {
    auto* customize = new IconButtonV2({.bgColor = QColor(Qt::transparent),
                                        .titleColor = ThemeHelper::primaryColor(),
                                        .onTap = std::move(onCustomize),
                                        .title = QStringLiteral("Customize Fields"),
                                        .size = 13,
                                        .titleWeight = 500},
                                       body);
    customize->setObjectName(objectName);
    QFont font = customize->font();
    font.setUnderline(true);
    customize->setFont(font);
    column->addWidget(customize, 0, Qt::AlignLeft);
    column->addStretch(1);
    return plainScroll(body, nullptr);
}

}  // namespace kemora::crm_kit
