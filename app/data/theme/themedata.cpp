#include "app/data/theme/themedata.h"

#include "app/data/constant.h"

#include <QDirIterator>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QJsonArray>

namespace kemora {
namespace {

std::optional<QJsonObject>& runTheme() {
    static std::optional<QJsonObject> theme;
    return theme;
}

QColor fixed(quint32 argb) { return QColor::fromRgba(argb); }

// The colour of `slot` in the set `set` of `theme`, else of the Purple preset, else transparent.
QColor slotColor(const QJsonObject& theme, const char* set, const char* slot) {
    const QString key = QString::fromLatin1(slot);
    const QString setKey = QString::fromLatin1(set);
    if (auto c = parseThemeColor(theme.value(setKey).toObject().value(key).toString())) return *c;
    const QJsonObject purple = themePresetsJson().at(1).toObject();
    if (auto c = parseThemeColor(purple.value(setKey).toObject().value(key).toString())) return *c;
    return QColor(Qt::transparent);
}

// The widgets' palette from the theme's colours; the page background is already in
// t.palette's Window role.
void fillPalette(ThemeData& t, const QColor& text, const QColor& base) {
    QPalette p;
    p.setColor(QPalette::Window, t.palette.color(QPalette::Window));
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, t.dark ? t.appBarBackground : t.palette.color(QPalette::Window));
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, t.appBarBackground);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::BrightText, t.error);
    p.setColor(QPalette::Highlight, t.primaryColor);
    p.setColor(QPalette::HighlightedText, t.onPrimary);
    p.setColor(QPalette::Link, t.primaryColor);
    p.setColor(QPalette::PlaceholderText, fixed(0xFF9E9E9E));
    p.setColor(QPalette::ToolTipBase, t.surface);
    p.setColor(QPalette::ToolTipText, t.dark ? t.onSurface : text);
    p.setColor(QPalette::Mid, t.dividerColor);
    p.setColor(QPalette::Light, t.dark ? t.appBarBackground : fixed(0xFFFFFFFF));
    p.setColor(QPalette::Dark, t.dividerColor);
    p.setColor(QPalette::Disabled, QPalette::Text, fixed(0xFF9E9E9E));
    p.setColor(QPalette::Disabled, QPalette::WindowText, fixed(0xFF9E9E9E));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, fixed(0xFF9E9E9E));
    t.palette = p;
}

QFont themeFont(const QString& family) {
    QFont font = QGuiApplication::font();
    if (!family.isEmpty()) font.setFamily(family);
    return font;
}

ThemeData buildDark(const QJsonObject& theme, const QJsonObject& settingsTheme, const QString& family) {
    ThemeData t;
    t.dark = true;
    t.primaryColor = slotColor(theme, "darkTheme", "primaryColor");
    t.dividerColor = slotColor(theme, "darkTheme", "borderColor");
    t.iconColor = fixed(0xFFFFFFFF);
    t.appBarBackground = slotColor(theme, "darkTheme", "appbarBgColor");
    t.appBarIconColor = fixed(0xFFFFFFFF);
    t.appBarElevation = 0;
    t.onPrimary = fixed(0xFFFFFFFF);
    t.secondary = fixed(0xFF4CAF50);
    t.onSecondary = fixed(0xFFFFFFFF);
    t.error = fixed(0xFFF6761A);
    t.onError = fixed(0xFFFFFFFF);
    t.surface = fixed(0xFF142438);
    t.onSurface = fixed(0xFFFFFFFF);
    t.primaryContainer = fixed(0xFFF6761A);
    t.surfaceTint = QColor(Qt::transparent);
    t.background = fixed(0xFF2196F3);
    t.onBackground = fixed(0xFFFFFFFF);
    t.checkboxChecked = t.primaryColor;
    t.checkboxUnchecked = slotColor(settingsTheme, "darkTheme", "color4");
    t.checkboxBorder = slotColor(settingsTheme, "darkTheme", "borderColor");
    t.radioSelected = t.primaryColor;
    t.radioUnselected = fixed(0xFF9E9E9E);
    t.navSelectedLabel = slotColor(settingsTheme, "navBarDarkTheme", "selectedTitleColor");
    t.navUnselectedLabel = slotColor(settingsTheme, "navBarDarkTheme", "unSelectedTitleColor");
    t.navSelectedIcon = fixed(0xFFFFFFFF);
    t.navUnselectedIcon = fixed(0xFF9E9E9E);
    t.backButtonFill = slotColor(settingsTheme, "darkTheme", "color3");
    t.backButtonBorder = slotColor(settingsTheme, "darkTheme", "borderColor");
    t.backArrowColor = t.iconColor;
    t.bodyTextColor = fixed(0xFF071524);
    t.fontFamily = family;
    t.font = themeFont(family);
    // The page background is the dark set's bgColor. Widgets draw text on it, so the palette's
    // text is the scheme's on-surface white: #FF071524 on #FF121212 could not be read.
    t.palette.setColor(QPalette::Window, slotColor(theme, "darkTheme", "bgColor"));
    fillPalette(t, t.onSurface, t.appBarBackground);
    return t;
}

ThemeData buildLight(const QJsonObject& theme, const QJsonObject& settingsTheme, const QString& family) {
    ThemeData t;
    t.dark = false;
    t.primaryColor = slotColor(theme, "lightTheme", "primaryColor");
    t.dividerColor = slotColor(theme, "lightTheme", "borderColor");
    t.iconColor = fixed(0xFF071524);
    t.appBarBackground = slotColor(theme, "lightTheme", "appbarBgColor");
    t.appBarIconColor = fixed(0xFF142438);
    t.appBarElevation = 1;
    t.onPrimary = fixed(0xFFFFFFFF);
    t.secondary = fixed(0xFF4CAF50);
    t.onSecondary = fixed(0xFFFFFFFF);
    t.error = fixed(0xFFF6761A);
    t.onError = fixed(0xFFFFFFFF);
    t.surface = fixed(0xFFFFFFFF);
    t.onSurface = t.primaryColor;
    t.primaryContainer = fixed(0xFFF6761A);
    t.surfaceTint = QColor(Qt::transparent);
    t.background = fixed(0xFFF6761A);
    t.onBackground = fixed(0xFFFFFFFF);
    t.checkboxChecked = t.primaryColor;
    t.checkboxUnchecked = fixed(0xFFF0F5FF);
    t.checkboxBorder = slotColor(settingsTheme, "lightTheme", "borderColor");
    t.radioSelected = t.primaryColor;
    t.radioUnselected = fixed(0xFF9E9E9E);
    t.navSelectedLabel = slotColor(settingsTheme, "navBarLightTheme", "selectedTitleColor");
    t.navUnselectedLabel = slotColor(settingsTheme, "navBarLightTheme", "unSelectedTitleColor");
    t.navSelectedIcon = fixed(0xFFFFFFFF);
    t.navUnselectedIcon = fixed(0xFF9E9E9E);
    t.backButtonFill = fixed(0x33FFFFFF);
    t.backButtonBorder = slotColor(settingsTheme, "lightTheme", "borderColor");
    t.backArrowColor = fixed(0xFF071524);
    t.bodyTextColor = fixed(0xFF071524);
    t.fontFamily = family;
    t.font = themeFont(family);
    t.palette.setColor(QPalette::Window, slotColor(theme, "lightTheme", "bgColor"));
    fillPalette(t, t.bodyTextColor, t.surface);
    return t;
}

}  // namespace

std::optional<QColor> parseThemeColor(const QString& text) {
    QString digits = text.trimmed();
    if (digits.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) digits = digits.mid(2);
    if (digits.isEmpty() || digits.size() > 16) return std::nullopt;
    bool ok = false;
    const qulonglong value = digits.toULongLong(&ok, 16);
    if (!ok) return std::nullopt;
    return QColor::fromRgba(static_cast<QRgb>(value & 0xFFFFFFFFu));
}

const QJsonObject& ThemeConfig::themeModel(const QJsonObject& settingsTheme) {
    auto& theme = runTheme();
    if (!theme) {
        const bool usable = !settingsTheme.isEmpty() && settingsTheme.value(QStringLiteral("lightTheme")).isObject();
        theme = usable ? settingsTheme : themePresetsJson().at(0).toObject();
    }
    return *theme;
}

void ThemeConfig::resetThemeModel() { runTheme().reset(); }

ThemeConfig::ThemeConfig(const QJsonObject& theme, const QJsonObject& settingsTheme) {
    const QString family = loadBundledFonts();
    darkThemeData = buildDark(theme, settingsTheme, family);
    lightThemeData = buildLight(theme, settingsTheme, family);
}

ThemeConfig::ThemeConfig() : ThemeConfig(themeModel(), themeModel()) {}

QString ThemeConfig::loadBundledFonts() {
    static const QString family = [] {
        QString found;
        QDirIterator it(QStringLiteral(":/fonts/rubik"), {QStringLiteral("*.woff2"), QStringLiteral("*.woff")},
                        QDir::Files);
        while (it.hasNext()) {
            QFile file(it.next());
            if (!file.open(QIODevice::ReadOnly)) continue;
            const int id = QFontDatabase::addApplicationFontFromData(file.readAll());
            // Each weight registers its own face; the regular one carries the plain family name.
            const QStringList families = QFontDatabase::applicationFontFamilies(id);
            if (families.contains(QStringLiteral("Rubik"))) found = QStringLiteral("Rubik");
            else if (found.isEmpty() && !families.isEmpty()) found = families.first();
        }
        return found;
    }();
    return family;
}

}  // namespace kemora
