/*
 * Builds the four preset themes once and answers lookups on them by id. Small builders turn colour
 * texts into the optional fields of a theme, makeThemeList() puts the presets together from them,
 * and themeList() keeps the one copy that the lookups read. Both the order and the id texts
 * matter: the purple preset is fetched by its position, the others are found by comparing ids.
 */
#include "app/data/constant/theme_list.h"

namespace kemora {

namespace {

using theme_model::Gradients;
using theme_model::GradientThemeModel;
using theme_model::NavBarTheme;
using theme_model::ThemeColorModel;

// Turns a null pointer into a missing value, which is how a preset leaves a colour out. The text
// is kept as written and is not checked to be a colour, so a typing error in a preset passes
// through here unnoticed.
std::optional<QString> c(const char* text) {
    if (!text) return std::nullopt;
    return QString::fromLatin1(text);
}

// The start colour decides whether there is a gradient at all: when it is null the result is an
// empty Box, whatever the end colour is. Only gradient1 is ever filled.
Box<Gradients> gradient(const char* from, const char* to) {
    if (!from) return {};
    Gradients g;
    // emplace() creates the gradient inside g, so the two colours are written straight into the
    // result through the reference.
    GradientThemeModel& one = g.gradient1.emplace();
    one.color1 = c(from);
    one.color2 = c(to);
    return g;
}

// All ten arguments have the same type, so the compiler can't notice two that are swapped; keep to
// the order primary, app bar, background, border, colours 1 to 4, gradient start and end.
ThemeColorModel colorSet(const char* primary, const char* appbar, const char* bg, const char* border, const char* c1,
                         const char* c2, const char* c3, const char* c4, const char* gradientFrom,
                         const char* gradientTo) {
    ThemeColorModel s;
    s.primaryColor = c(primary);
    s.appbarBgColor = c(appbar);
    s.bgColor = c(bg);
    s.borderColor = c(border);
    s.color1 = c(c1);
    s.color2 = c(c2);
    s.color3 = c(c3);
    s.color4 = c(c4);
    s.gradients = gradient(gradientFrom, gradientTo);
    return s;
}

// hoverColor and unselectedTitleBgColor are left out by every preset.
NavBarTheme navBar(const char* bg, const char* selectedIcon, const char* unSelectedIcon, const char* selectedTitle,
                   const char* unSelectedTitle, const char* selectedIconBg, const char* unselectedIconBg,
                   const char* selectedTitleBg, const char* otherWidgetBg, const char* subTitle) {
    NavBarTheme n;
    n.bgColor = c(bg);
    n.selectedIconColor = c(selectedIcon);
    n.unSelectedIconColor = c(unSelectedIcon);
    n.selectedTitleColor = c(selectedTitle);
    n.unSelectedTitleColor = c(unSelectedTitle);
    n.selectedIconBgColor = c(selectedIconBg);
    n.unselectedIconBgColor = c(unselectedIconBg);
    n.selectedTitleBgColor = c(selectedTitleBg);
    n.otherWidgetBgColor = c(otherWidgetBg);
    n.subTitleColor = c(subTitle);
    return n;
}

ThemeModel theme(const char* id, const char* name, ThemeColorModel light, ThemeColorModel dark, NavBarTheme navLight,
                 NavBarTheme navDark) {
    ThemeModel t;
    t.id = c(id);
    t.name = c(name);
    // The four parts arrive by value and are moved on, so a caller that passes temporaries pays
    // for no extra copy.
    t.lightTheme = std::move(light);
    t.darkTheme = std::move(dark);
    t.navBarLightTheme = std::move(navLight);
    t.navBarDarkTheme = std::move(navDark);
    return t;
}

// The dark surfaces 1 to 4 are the same in every preset.
constexpr const char* kDark1 = "0xFF121212";
constexpr const char* kDark2 = "0xFF252525";
constexpr const char* kDark3 = "0xFF313131";
constexpr const char* kDark4 = "0xFF393D44";

// The order here is the order of themeList(). A preset added before the purple one would shift it
// away from index 1, where purplePresetTheme() looks for it.
QList<ThemeModel> makeThemeList() {
    QList<ThemeModel> list;
    // 1: Default Theme
    list.append(theme("1.02", "Default Theme",
                      colorSet("0xFF043B87", "0xffffffff", "0xFFEBECF1", "0xFFeaecec", nullptr, nullptr, nullptr,
                               nullptr, nullptr, nullptr),
                      colorSet("0xFF043B87", "0xFF252525", "0xFF121212", "0xFF313236", kDark1, kDark2, kDark3, kDark4,
                               nullptr, nullptr),
                      navBar("0xff051838", "0xffffffff", "0xffaaabac", "0xffffffff", "0xffaaabac", "0xFF043B87",
                             "0x00000000", "0x1AFFFFFF", "0xFF22304a", "0xffffffff"),
                      navBar("0xFF252525", "0xffffffff", "0xffaaabac", "0xffffffff", "0xffaaabac", "0xFF043B87",
                             "0x00043B87", "0x1AFFFFFF", "0xFF313131", "0xffffffff")));
    // 2: Purple Theme
    list.append(theme("2.0", "Purple Theme",
                      colorSet("0xFF6963B5", "0xffffffff", "0xFFEBECF1", "0x1A1F1D2C", nullptr, nullptr, nullptr,
                               nullptr, "0xFF7b53e0", "0xFF523797"),
                      colorSet("0xFF6963B5", "0xFF252525", "0xFF121212", "0xFF575859", kDark1, kDark2, kDark3, kDark4,
                               "0xFF7b53e0", "0xFF523797"),
                      navBar("0xffffffff", "0xffffffff", "0xff6963b5", "0xff3c3333", "0xff3c3333", "0xff6963b5",
                             "0x00043B87", "0xFFEBECF1", "0xFFEBECF1", "0xff3c3333"),
                      navBar("0xFF252525", "0xffffffff", "0xffaaabac", "0xffffffff", "0xffaaabac", "0xff6963b5",
                             "0x00043B87", "0x1AFFFFFF", "0xFF313131", "0xffffffff")));
    // 3: Green Theme, and 4: Black Theme, which is the green one with black for the green.
    auto greenLike = [](const char* id, const char* name, const char* accent, const char* lightFrom,
                        const char* lightTo, const char* darkFrom, const char* darkTo) {
        // The accent becomes the primary colour of both modes and the background of the selected
        // icon and title in both bars. It also colours the unselected icons, but only in the light
        // bar; the dark bar keeps its grey.
        return theme(id, name,
                     colorSet(accent, "0xffffffff", "0xFFEBECF1", "0x1A1F1D2C", nullptr, nullptr, nullptr, nullptr,
                              lightFrom, lightTo),
                     colorSet(accent, "0xFF252525", "0xFF121212", "0xFF313236", kDark1, kDark2, kDark3, kDark4,
                              darkFrom, darkTo),
                     navBar("0xffffffff", "0xffffffff", accent, "0xffffffff", "0xff3c3333", accent, "0x00043B87",
                            accent, "0xFFEBECF1", "0xff3c3333"),
                     navBar("0xFF252525", "0xffffffff", "0xffaaabac", "0xffffffff", "0xffaaabac", accent, "0x00043B87",
                            accent, "0xFF313131", "0xffffffff"));
    };
    // The two nulls leave the dark mode of this theme without a gradient, while the black theme
    // below has the same gradient in both modes.
    list.append(greenLike("3.0", "Green Theme", "0xFF287f71", "0xFF287d70", "0xFF16544a", nullptr, nullptr));
    list.append(greenLike("4.0", "Black Theme", "0xFF000000", "0xFF0c0c0e", "0xFF242432", "0xFF0c0c0e", "0xFF242432"));
    return list;
}

}  // namespace

const QList<ThemeModel>& themeList() {
    // Built on first use and constant from then on, so references and pointers to its elements
    // stay valid while the program runs.
    static const QList<ThemeModel> list = makeThemeList();
    return list;
}

const ThemeModel& purplePresetTheme() {
    return themeList().at(1);
}

// Ids are compared as exact text: "2.0" finds the purple preset, "2" finds nothing. The pointer
// leads into the shared list, so the caller must not delete it.
const ThemeModel* findPresetTheme(const std::optional<QString>& id) {
    if (!id) return nullptr;
    for (const ThemeModel& t : themeList()) {
        if (t.id == id) return &t;
    }
    return nullptr;
}

bool isThemeNullOrEmpty(const ThemeModel* theme) {
    // The null check must come first, because the lookup reads the id through the pointer. A
    // missing id needs no check of its own, since findPresetTheme() answers null for it.
    return !theme || !findPresetTheme(theme->id);
}

}  // namespace kemora
