// The fields of the designer's "Design Settings": which template key each edits, the text it starts
// with, how typed text is stored, and which template types show it.
#pragma once

#include "app/data/models/template_model.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace kemora::studios_kit {

enum class SettingKind { text, real, integer, margin };

// The settings a new design starts from, in either designer: an A4 invoice with a 15 margin and the
// label-sheet geometry the settings show for "Barcode" and "JobSheetLabel".
TemplateModel newDesignTemplate();

struct SettingField {
    QString caption;
    QString key;
    SettingKind kind = SettingKind::text;
    QString unsetText;  // shown while the key is unset
    int row = 0;        // fields of one row stand side by side
};

// The text fields shown for a template of `type`, in order ("Height" … "Vertical Padding" only for
// "Barcode" and "JobSheetLabel").
QList<SettingField> settingFields(const QString& type);
// The text a field starts with: the value in its usual form (15 shows as "15.0"), else its unset text.
QString settingText(const TemplateModel& t, const SettingField& field);
// Stores typed text: numbers keep their leading digits and one point; what does not read as the
// field's kind leaves the value as it was, except "Margin", which becomes unset.
void applySetting(TemplateModel& t, const SettingField& field, const QString& typed);

// "Page Format" choices: "Roll58"/"Roll80" for receipts, else "A4", "A5", "A6", "Roll57", "Roll80", "Custom".
QStringList pageFormatChoices(const std::optional<QString>& type);
// "Assigned To": "", "Final", "Quotation", "Draft", "Credit Note", "Debit Note".
const QStringList& subTypeChoices();

}  // namespace kemora::studios_kit
