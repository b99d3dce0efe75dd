// Colour texts to colours, with no side effects: a text that does not read gives nothing (or the
// caller's fallback), never a changed, saved or announced theme.
#pragma once

#include "app/data/models/theme_model.h"

#include <QColor>
#include <QStringView>
#include <optional>

namespace kemora {

// What a colour that reads nowhere becomes: fully transparent, as an unset colour always was.
inline QColor fixedFallbackColor() {
    return QColor::fromRgba(0x00000000u);
}
// The colour of a repair status that has none.
inline QColor statusFallbackColor() {
    return QColor::fromRgba(0xFF043B87u);
}

// A theme or template colour: an optional leading "0x", then hexadecimal digits whose low 32 bits
// are AARRGGBB ("0xFF043B87", "ffffffff"). Six digits therefore give alpha 0, as they always did for
// themes. Empty text, other characters or more than 16 digits give nothing.
std::optional<QColor> parseColorText(QStringView text);

// A repair status colour: six digits RRGGBB are opaque; other forms read as parseColorText.
std::optional<QColor> parseStatusColorText(QStringView text);

// parseColorText, or `fallback` when the text does not read.
QColor getStringToColor(QStringView text, const QColor& fallback = fixedFallbackColor());

// A colour users pick for a CRM or task stage: parseColorText, or 0xFF7C5EE9 when the text does not
// read. The text only ever names the stage's colour; it never changes the theme.
QColor stageColor(QStringView text);

// A colour of a theme: the slot of the light or dark set; when the theme, set or slot is missing or
// does not read, the same slot of the "Purple Theme" preset; then the fixed fallback.
QColor themeColor(const ThemeModel* theme, bool dark, ThemeColorSlot slot);
QColor navBarColor(const ThemeModel* theme, bool dark, NavBarColorSlot slot);

}  // namespace kemora

namespace kemora {
// The colour of a call's outcome ("Answered" green, "No Answer" orange, "Busy" amber, "Failed" red,
// "Not Available" brown, "Wrong Number" purple); any other text, letter case included, is grey.
QColor getCallLogTypeColor(const QString& outcome);
}  // namespace kemora
