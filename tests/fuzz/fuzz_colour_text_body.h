// The body shared by the colour text fuzzer and its corpus replay test: colours come as texts from the
// server (a theme, a repair status, a CRM or task stage) and from stored templates. The input is read
// as one colour text by every reader, and, when it is a JSON object, as a theme from the server
// whose every slot is looked up and made into both schemes.
//
// Beyond not crashing:
// - a theme, status or stage text reads exactly when it is an optional "0x" and 1 to 16 hexadecimal
//   digits (blanks around it aside), as the colour of its last eight digits (AARRGGBB), six digits
//   opaque for a status; a text that does not read gives the caller's fallback;
// - a template colour that reads is written back (as "0x" and eight digits, and as the signed number a
//   template stores) and reads as the same colour;
// - every colour a theme gives, whatever its texts, is a valid colour: the slot's own when its text
//   reads, else the preset's.
#pragma once

#include "app/data/constant/theme_list.h"
#include "app/data/theme/color_helper.h"
#include "app/data/theme/themedata.h"
#include "app/templates/first_generation/template_nodes.h"

#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>
#include <cstdlib>

namespace kemora::fuzz {

inline void colourFail(const char* what, const QString& text, const QString& detail = {}) {
    std::fprintf(stderr, "colour text: %s [%s] [%s]\n", what, qPrintable(text.left(200)), qPrintable(detail.left(200)));
    std::abort();
}

// What a theme colour text should read as, worked out apart from the reader.
inline std::optional<quint32> expectedThemeValue(const QString& text, qsizetype* digitCount) {
    QString t = text.trimmed();
    if (t.startsWith(QLatin1String("0x"))) t = t.mid(2);
    *digitCount = t.size();
    if (t.isEmpty() || t.size() > 16) return std::nullopt;
    for (QChar c : t)
        if (!((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F'))) return std::nullopt;
    bool ok = false;
    const quint32 value = t.right(8).toUInt(&ok, 16);
    if (!ok) colourFail("the check's own reading failed", text);
    return value;
}

inline void checkThemeColourText(const QString& text) {
    qsizetype digits = 0;
    const std::optional<quint32> expected = expectedThemeValue(text, &digits);
    const std::optional<QColor> read = parseColorText(text);
    if (bool(read) != bool(expected))
        colourFail(read ? "a colour read from a text that is none" : "a colour text not read", text);
    const QColor fallback = QColor::fromRgba(0x12345678u);
    if (getStringToColor(text, fallback) != read.value_or(fallback)) colourFail("the fallback not given", text);
    if (stageColor(text).rgba() != (read ? read->rgba() : 0xFF7C5EE9u))
        colourFail("a stage colour not its text's", text);
    const std::optional<QColor> status = parseStatusColorText(text);
    if (bool(status) != bool(expected)) colourFail("a status colour read differently", text);
    if (!expected) return;
    if (read->rgba() != *expected) colourFail("a colour read as another", text, read->name(QColor::HexArgb));
    const quint32 statusValue = digits == 6 ? (0xFF000000u | *expected) : *expected;
    if (status->rgba() != statusValue)
        colourFail("a status colour read as another", text, status->name(QColor::HexArgb));
    // Written as a theme keeps it and read again.
    const QString written = QStringLiteral("0x%1")
                                .arg(read->rgba(), 8, 16, QLatin1Char('0'))
                                .toUpper()
                                .replace(QLatin1String("0X"), QLatin1String("0x"));
    const std::optional<QColor> back = parseColorText(written);
    if (!back || back->rgba() != read->rgba()) colourFail("a colour written reads as another", text, written);
}

inline void checkTemplateColourText(const QString& text) {
    const std::optional<QColor> read = templates::first_generation::colorFromText(text);
    if (!read) return;
    if (!read->isValid()) colourFail("a template colour read as an invalid colour", text);
    const QRgb rgba = read->rgba();
    const QString hex = QStringLiteral("0x%1").arg(rgba, 8, 16, QLatin1Char('0'));
    const QString stored = QString::number(qint32(rgba));
    for (const QString& written : {hex, stored}) {
        const std::optional<QColor> back = templates::first_generation::colorFromText(written);
        if (!back || back->rgba() != rgba) colourFail("a template colour written reads as another", text, written);
    }
}

// The schemes load the bundled fonts: a GUI application (the replay tests already have one).
inline void ensureColourApplication() {
    if (QCoreApplication::instance()) return;
    static int argc = 1;
    static char name[] = "fuzz_colour_text";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    new QGuiApplication(argc, argv);  // never destroyed: a static one would outlive Qt's thread storage
}

inline void checkTheme(const QByteArray& data) {
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(data, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject()) return;
    QList<RecordIssue> issues;
    const ThemeModel theme = ThemeModel::fromJson(doc.object(), &issues);
    for (bool dark : {false, true}) {
        const theme_model::ThemeColorModel* set = dark ? theme.darkTheme.get() : theme.lightTheme.get();
        for (int s = 0; s < theme_model::kThemeColorSlotCount; ++s) {
            const auto slot = ThemeColorSlot(s);
            const QColor colour = themeColor(&theme, dark, slot);
            if (!colour.isValid()) colourFail("a theme colour not valid", QString::fromUtf8(data));
            const std::optional<QString>* text = theme_model::colorText(set, slot);
            const std::optional<QColor> own = text && text->has_value() ? parseColorText(**text) : std::nullopt;
            if (own && colour != *own) colourFail("a theme slot that reads not used", QString::fromUtf8(data));
            if (!own && colour != themeColor(&purplePresetTheme(), dark, slot))
                colourFail("a theme slot that does not read not the preset's", QString::fromUtf8(data));
        }
        const theme_model::NavBarTheme* nav = dark ? theme.navBarDarkTheme.get() : theme.navBarLightTheme.get();
        for (int s = 0; s < theme_model::kNavBarColorSlotCount; ++s) {
            const auto slot = NavBarColorSlot(s);
            const QColor colour = navBarColor(&theme, dark, slot);
            const std::optional<QString>* text = theme_model::colorText(nav, slot);
            const std::optional<QColor> own = text && text->has_value() ? parseColorText(**text) : std::nullopt;
            if (!colour.isValid() || (own && colour != *own))
                colourFail("a side menu colour not its slot's", QString::fromUtf8(data));
        }
    }
    ensureColourApplication();
    const ThemeConfig config(theme, theme);
    for (const ThemeData* scheme : {&config.lightThemeData, &config.darkThemeData})
        for (const QColor& c : {scheme->primaryColor, scheme->dividerColor, scheme->appBarBackground,
                                scheme->checkboxBorder, scheme->navSelectedLabel, scheme->navUnselectedLabel})
            if (!c.isValid()) colourFail("a scheme colour not valid", QString::fromUtf8(data));
}

inline void feedColourText(const QByteArray& data) {
    const QString text = QString::fromUtf8(data);
    checkThemeColourText(text);
    checkTemplateColourText(text);
    checkTheme(data);
}

}  // namespace kemora::fuzz
