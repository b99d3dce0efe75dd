/*
 * Reads colour texts and picks theme colours without touching any stored state. All text goes
 * through digitsOf() and readHex(), and failure travels as an empty optional until a caller
 * supplies a fallback. The theme lookups try the given theme, then the preset, then the fixed
 * colour.
 */
#include "app/data/theme/color_helper.h"

#include "app/data/constant/theme_list.h"

#include <QList>
#include <utility>

namespace kemora {

namespace {

// Hexadecimal digits (at most 16, the width of the number the colour texts were read into) to the
// low 32 bits.
std::optional<quint32> readHex(QStringView digits) {
    // Sixteen digits of four bits fill the 64-bit value exactly, so the shifts below never push a
    // digit out.
    if (digits.isEmpty() || digits.size() > 16) return std::nullopt;
    quint64 value = 0;
    for (QChar ch : digits) {
        const char16_t u = ch.unicode();
        int d = -1;
        if (u >= u'0' && u <= u'9')
            d = u - u'0';
        else if (u >= u'a' && u <= u'f')
            d = u - u'a' + 10;
        else if (u >= u'A' && u <= u'F')
            d = u - u'A' + 10;
        // One foreign character, such as "#" or an inner blank, rejects the whole text rather than
        // ending the number there.
        if (d < 0) return std::nullopt;
        value = (value << 4) | static_cast<quint64>(d);
    }
    // Digits above the last eight are dropped: "1FF043B87" gives 0xFF043B87.
    return static_cast<quint32>(value & 0xFFFFFFFFu);
}

QStringView digitsOf(QStringView text) {
    text = text.trimmed();
    // Trimming comes first so that a prefix after blanks is still seen. Only a lower-case "0x" is
    // removed; with "0X" the X stays and readHex() refuses it.
    if (text.startsWith(u"0x")) text = text.mid(2);
    return text;
}

std::optional<QColor> fromText(const std::optional<QString>* text) {
    // A null pointer and an empty optional both mean an unset slot, which lets the caller move on
    // to its next source.
    if (!text || !text->has_value()) return std::nullopt;
    return parseColorText(**text);
}

}  // namespace

std::optional<QColor> parseColorText(QStringView text) {
    const auto value = readHex(digitsOf(text));
    if (!value) return std::nullopt;
    return QColor::fromRgba(*value);
}

std::optional<QColor> parseStatusColorText(QStringView text) {
    const QStringView digits = digitsOf(text);
    const auto value = readHex(digits);
    if (!value) return std::nullopt;
    // The length is counted without the prefix, so "0x043B87" becomes 0xFF043B87, while eight
    // digits keep the alpha they state.
    if (digits.size() == 6) return QColor::fromRgba(0xFF000000u | *value);
    return QColor::fromRgba(*value);
}

QColor getStringToColor(QStringView text, const QColor& fallback) {
    return parseColorText(text).value_or(fallback);
}

QColor stageColor(QStringView text) {
    return parseColorText(text).value_or(QColor::fromRgba(0xFF7C5EE9u));
}

QColor themeColor(const ThemeModel* theme, bool dark, ThemeColorSlot slot) {
    auto setOf = [dark](const ThemeModel* t) {
        return t ? (dark ? t->darkTheme.get() : t->lightTheme.get()) : nullptr;
    };
    // The fallback works per slot, so one unreadable colour leaves the theme's others in use. A
    // text that reads as transparent counts as found and does not reach the preset.
    if (auto c = fromText(theme_model::colorText(setOf(theme), slot))) return *c;
    if (auto c = fromText(theme_model::colorText(setOf(&purplePresetTheme()), slot))) return *c;
    return fixedFallbackColor();
}

QColor navBarColor(const ThemeModel* theme, bool dark, NavBarColorSlot slot) {
    auto setOf = [dark](const ThemeModel* t) {
        return t ? (dark ? t->navBarDarkTheme.get() : t->navBarLightTheme.get()) : nullptr;
    };
    if (auto c = fromText(theme_model::colorText(setOf(theme), slot))) return *c;
    if (auto c = fromText(theme_model::colorText(setOf(&purplePresetTheme()), slot))) return *c;
    return fixedFallbackColor();
}

}  // namespace kemora

namespace kemora {
QColor getCallLogTypeColor(const QString& outcome) {
    static const QList<std::pair<QString, QRgb>> colors{
        {QStringLiteral("Answered"), 0xFF3BCF88},       {QStringLiteral("No Answer"), 0xFFF6761A},
        {QStringLiteral("Busy"), 0xFFFFC107},           {QStringLiteral("Failed"), 0xFFEB6363},
        {QStringLiteral("Out Of Network"), 0xFF9E9E9E}, {QStringLiteral("Not Available"), 0xFF795548},
        {QStringLiteral("Wrong Number"), 0xFF9C27B0},
    };
    // "Out Of Network" shares its grey with the fallback below, so the colour alone does not tell
    // it from an unlisted outcome.
    for (const auto& [name, rgb] : colors)
        if (name == outcome) return QColor::fromRgba(rgb);
    return QColor::fromRgba(0xFF9E9E9E);
}
}  // namespace kemora
