// The fields of the studio's settings dialog: which are offered for a template type, what each shows,
// and how typed text reaches the template (only the leading digits with one point are kept; a text
// that does not read as the field's kind stores nothing; a cleared field keeps the stored value).
#pragma once

#include "app/data/models/template_model.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace kemora::design_settings {

enum class FieldKind { text, decimal, whole };

struct SettingField {
    QString caption;
    FieldKind kind = FieldKind::text;
    QString key;        // the template's field
    QString unsetText;  // shown when the field is unset
    bool labelsOnly = false;  // offered for "Barcode" and "JobSheetLabel" only
};

// Every text field in dialog order.
const QList<SettingField>& textFields();
// The text fields a template of `type` shows.
QList<SettingField> fieldsFor(const QString& type);
bool showsLabelRows(const QString& type);

// The part of `typed` that the number filter keeps: leading digits with at most one point.
QString filterNumberText(const QString& typed);
// The field's text as shown ("15.0" for a stored fifteen).
QString fieldText(const TemplateModel& t, const SettingField& field);
// A change of the field's text: stored when it reads as the field's kind; false when nothing was stored.
bool applyFieldText(TemplateModel& t, const SettingField& field, const QString& text);

QStringList pageFormatsFor(const QString& type);
QStringList assignedToChoices();  // "", "Final", "Quotation", "Draft", "Credit Note", "Debit Note"

}  // namespace kemora::design_settings
