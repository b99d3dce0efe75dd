// The first-generation designer's settings fields: the same fields as the second generation's
// (design_studio/helper/settings_fields.h), stored by this designer's rule: only the leading digits
// with one point count; a cleared field, or text that is no number of the field's kind, stores
// nothing (the second generation unsets an unreadable margin instead).
#pragma once

#include "app/modules/studios/kit/helper/settings_fields.h"

namespace kemora::design_settings {

using studios_kit::SettingField;
using studios_kit::SettingKind;

// The text fields a template of `type` shows, in dialog order.
inline QList<SettingField> fieldsFor(const QString& type) {
    return studios_kit::settingFields(type);
}
inline bool showsLabelRows(const QString& type) {
    return type == QLatin1String("Barcode") || type == QLatin1String("JobSheetLabel");
}
// The field's text as shown ("15.0" for a stored fifteen; its unset text when unset).
inline QString fieldText(const TemplateModel& t, const SettingField& field) {
    return studios_kit::settingText(t, field);
}
inline QStringList pageFormatsFor(const QString& type) {
    return studios_kit::pageFormatChoices(type);
}
inline QStringList assignedToChoices() {
    return studios_kit::subTypeChoices();
}

// The part of `typed` that the number filter keeps: leading digits with at most one point.
QString filterNumberText(const QString& typed);
// A change of the field's text; false when nothing was stored.
bool applyFieldText(TemplateModel& t, const SettingField& field, const QString& text);

}  // namespace kemora::design_settings
