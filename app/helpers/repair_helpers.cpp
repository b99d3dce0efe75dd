/*
 * Maps status names to colours in two ways: job-sheet statuses through the records passed in,
 * spare-part statuses through a fixed table. Both match the name exactly, including case.
 */
#include "app/helpers/repair_helpers.h"

#include "app/data/theme/color_helper.h"
#include "app/helpers/theme_helper.h"

namespace kemora::repair_helpers {

QColor indicatorColorFor(const QString& statusName, const QList<RepairStatusModel>& statuses) {
    if (statusName.isEmpty()) return statusFallbackColor();
    for (const RepairStatusModel& s : statuses) {
        // The first record with the name decides; a later duplicate is not tried, even when this
        // one's colour is unusable.
        if (!s.name || *s.name != statusName) continue;
        if (!s.color || s.color->isEmpty()) return statusFallbackColor();
        return parseStatusColorText(*s.color).value_or(statusFallbackColor());
    }
    return statusFallbackColor();
}

QColor getSpareStatusColor(const QString& status) {
    static const QHash<QString, QRgb> fixed = {
        {QStringLiteral("Requested"), 0xFFF6761A}, {QStringLiteral("Returned By Technician"), 0xFFF6761A},
        {QStringLiteral("Approved"), 0xFF3BCF88},  {QStringLiteral("Allotted"), 0xFF3BCF88},
        {QStringLiteral("Used"), 0xFF3BCF88},      {QStringLiteral("Return Received"), 0xFF3BCF88},
        {QStringLiteral("Rejected"), 0xFFEB6363},
    };
    // Kept out of the static table, which is filled once and would hold on to the theme colour of
    // the first call.
    if (status == QLatin1String("Received By Technician")) return ThemeHelper::primaryColor();
    const auto it = fixed.constFind(status);
    return it == fixed.cend() ? QColor(Qt::transparent) : QColor::fromRgba(*it);
}

}  // namespace kemora::repair_helpers
