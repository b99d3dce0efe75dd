#include "app/data/theme/themedata.h"

#include "app/data/constant/theme_list.h"
#include "app/data/theme/color_helper.h"
#include "app/platform/font_configuration.h"

#include <QDirIterator>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>

namespace kemora {
namespace {

std::optional<ThemeModel>& runTheme() {
    static std::optional<ThemeModel> theme;
    return theme;
}

QColor fixed(quint32 argb) {
    return QColor::fromRgba(argb);
}

using Slot = ThemeColorSlot;
using Nav = NavBarColorSlot;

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
    // Readable at 4.5:1 on the fields' grounds of each theme, white and the grey pages, as drawn
    // at 12-13 px, where the glyphs' smoothing takes a fifth off (#9E9E9E on white is 2.7:1).
    p.setColor(QPalette::PlaceholderText, t.dark ? fixed(0xFF9E9E9E) : fixed(0xFF5E5E5E));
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

// What both schemes take alike: the theme's own colours for the scheme, and the fixed ones they share.
ThemeData schemeBase(const ThemeModel& theme, const ThemeModel& settingsTheme, const QString& family, bool dark) {
    ThemeData t;
    t.dark = dark;
    t.primaryColor = themeColor(&theme, dark, Slot::primaryColor);
    t.dividerColor = themeColor(&theme, dark, Slot::borderColor);
    t.appBarBackground = themeColor(&theme, dark, Slot::appbarBgColor);
    t.onPrimary = fixed(0xFFFFFFFF);
    t.secondary = fixed(0xFF4CAF50);
    t.onSecondary = fixed(0xFFFFFFFF);
    t.error = fixed(0xFFF6761A);
    t.onError = fixed(0xFFFFFFFF);
    t.primaryContainer = fixed(0xFFF6761A);
    t.surfaceTint = QColor(Qt::transparent);
    t.onBackground = fixed(0xFFFFFFFF);
    t.checkboxChecked = t.primaryColor;
    t.checkboxBorder = themeColor(&settingsTheme, dark, Slot::borderColor);
    t.radioSelected = t.primaryColor;
    t.radioUnselected = fixed(0xFF9E9E9E);
    t.navSelectedLabel = navBarColor(&settingsTheme, dark, Nav::selectedTitleColor);
    t.navUnselectedLabel = navBarColor(&settingsTheme, dark, Nav::unSelectedTitleColor);
    t.navSelectedIcon = fixed(0xFFFFFFFF);
    t.navUnselectedIcon = fixed(0xFF9E9E9E);
    t.backButtonBorder = themeColor(&settingsTheme, dark, Slot::borderColor);
    t.bodyTextColor = fixed(0xFF071524);
    t.fontFamily = family;
    t.font = themeFont(family);
    t.palette.setColor(QPalette::Window, themeColor(&theme, dark, Slot::bgColor));
    return t;
}

ThemeData buildDark(const ThemeModel& theme, const ThemeModel& settingsTheme, const QString& family) {
    ThemeData t = schemeBase(theme, settingsTheme, family, true);
    t.iconColor = fixed(0xFFFFFFFF);
    t.appBarIconColor = fixed(0xFFFFFFFF);
    t.appBarElevation = 0;
    t.surface = fixed(0xFF142438);
    t.onSurface = fixed(0xFFFFFFFF);
    t.background = fixed(0xFF2196F3);
    t.checkboxUnchecked = themeColor(&settingsTheme, true, Slot::color4);
    t.backButtonFill = themeColor(&settingsTheme, true, Slot::color3);
    t.backArrowColor = t.iconColor;
    // The page background is the dark set's bgColor. Widgets draw text on it, so the palette's
    // text is the scheme's on-surface white: #FF071524 on #FF121212 could not be read.
    fillPalette(t, t.onSurface, t.appBarBackground);
    return t;
}

ThemeData buildLight(const ThemeModel& theme, const ThemeModel& settingsTheme, const QString& family) {
    ThemeData t = schemeBase(theme, settingsTheme, family, false);
    t.iconColor = fixed(0xFF071524);
    t.appBarIconColor = fixed(0xFF142438);
    t.appBarElevation = 1;
    t.surface = fixed(0xFFFFFFFF);
    t.onSurface = t.primaryColor;
    t.background = fixed(0xFFF6761A);
    t.checkboxUnchecked = fixed(0xFFF0F5FF);
    t.backButtonFill = fixed(0x33FFFFFF);
    t.backArrowColor = fixed(0xFF071524);
    fillPalette(t, t.bodyTextColor, t.surface);
    return t;
}

}  // namespace

const ThemeModel& ThemeConfig::themeModel(const ThemeModel* settingsTheme) {
    auto& theme = runTheme();
    if (!theme) theme = settingsTheme ? *settingsTheme : themeList().first();
    return *theme;
}

void ThemeConfig::resetThemeModel() {
    runTheme().reset();
}

ThemeConfig::ThemeConfig(const ThemeModel& theme, const ThemeModel& settingsTheme) {
    const QString family = loadBundledFonts();
    darkThemeData = buildDark(theme, settingsTheme, family);
    lightThemeData = buildLight(theme, settingsTheme, family);
}

ThemeConfig::ThemeConfig() : ThemeConfig(themeModel(), themeModel()) {}

namespace {

// The faces of the "Rubik" family itself (regular and bold: every text the screens draw, weights
// between included, is drawn in one of them); the medium and semibold files register families of
// their own ("Rubik Medium", "Rubik SemiBold") that only a text naming them would use.
bool isFamilyFace(const QString& fileName) {
    return fileName.contains(QLatin1String("-400-")) || fileName.contains(QLatin1String("-700-"));
}

// Registers the bundled faces for which `wanted` holds; the family "Rubik" when among them, else the
// first family registered.
QString registerFaces(bool (*wanted)(const QString&)) {
    QString found;
    // The build unpacks the faces to plain TrueType, stored uncompressed: nothing is inflated here.
    QDirIterator it(QStringLiteral(":/fonts/rubik"), {QStringLiteral("*.ttf")}, QDir::Files);
    while (it.hasNext()) {
        const QString path = it.next();
        if (!wanted(path)) continue;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) continue;
        const int id = QFontDatabase::addApplicationFontFromData(file.readAll());
        // Each weight registers its own face; the regular one carries the plain family name.
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        if (families.contains(QStringLiteral("Rubik")))
            found = QStringLiteral("Rubik");
        else if (found.isEmpty() && !families.isEmpty())
            found = families.first();
    }
    return found;
}

}  // namespace

QString ThemeConfig::loadBundledFonts() {
    // The program's first use of the font set.
    waitForFontConfiguration();
    static const QString family = registerFaces(&isFamilyFace);
    return family;
}

void ThemeConfig::loadOtherBundledFaces() {
    static const bool done = [] {
        registerFaces([](const QString& path) { return !isFamilyFace(path); });
        return true;
    }();
    Q_UNUSED(done);
}

}  // namespace kemora
