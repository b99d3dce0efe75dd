// The first-generation designer's settings fields: the same fields as the second generation's
// (design_studio/helper/settings_fields.h), stored by this designer's rule: only the leading digits
// with one point count; a cleared field, or text that is no number of the field's kind, stores
// nothing (the second generation unsets an unreadable margin instead).
#pragma once

#include "app/modules/studios/design_studio/helper/settings_fields.h"

namespace kemora::design_settings {

using design_studio::SettingField;
using design_studio::SettingKind;

// The text fields a template of `type` shows, in dialog order.
inline QList<SettingField> fieldsFor(const QString& type) { return design_studio::settingFields(type); }
inline bool showsLabelRows(const QString& type) {
    return type == QLatin1String("Barcode") || type == QLatin1String("JobSheetLabel");
}
// The field's text as shown ("15.0" for a stored fifteen; its unset text when unset).
inline QString fieldText(const TemplateModel& t, const SettingField& field) { return design_studio::settingText(t, field); }
inline QStringList pageFormatsFor(const QString& type) { return design_studio::pageFormatChoices(type); }
inline QStringList assignedToChoices() { return design_studio::subTypeChoices(); }

// The part of `typed` that the number filter keeps: leading digits with at most one point.
QString filterNumberText(const QString& typed);
// A change of the field's text; false when nothing was stored.
bool applyFieldText(TemplateModel& t, const SettingField& field, const QString& text);

}  // namespace kemora::design_settings
