/*
 * Turns typed text into a stored template setting, rejecting what is empty or not a number of the
 * field's kind.
 */
#include "app/modules/studios/invoice_studio/controllers/design_settings.h"

#include <QRegularExpression>

namespace kemora::design_settings {

QString filterNumberText(const QString& typed) {
    // Every part is optional, so the match succeeds for any text: "12.5.3" gives "12.5" and "abc"
    // gives an empty string.
    static const QRegularExpression leading(QStringLiteral("^\\d*\\.?\\d*"));
    return leading.match(typed).captured(0);
}

bool applyFieldText(TemplateModel& t, const SettingField& field, const QString& text) {
    if (text.isEmpty()) return false;  // a cleared field keeps the stored value
    if (field.kind != SettingKind::text) {
        bool ok = false;
        const QString number = filterNumberText(text);
        if (field.kind == SettingKind::integer)
            number.toLongLong(&ok);
        else
            number.toDouble(&ok);
        // An integer field given "12.5" stops here, since toLongLong refuses the point.
        if (!ok) return false;
    }
    studios_kit::applySetting(t, field, text);
    return true;
}

}  // namespace kemora::design_settings
