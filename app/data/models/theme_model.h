// A colour theme: the light and dark colour sets and the side-menu sets, every colour kept as the
// text it came as ("0xFF043B87"). The records never parse colours; color_helper does.
#pragma once

#include "app/data/models/record.h"

namespace kemora::theme_model {

struct GradientThemeModel {
    std::optional<QString> color1;
    std::optional<QString> color2;

    KEMORA_RECORD(GradientThemeModel);
};

struct Gradients {
    Box<GradientThemeModel> gradient1;

    KEMORA_RECORD(Gradients);
};

struct ThemeColorModel {
    std::optional<QString> primaryColor;
    std::optional<QString> appbarBgColor;
    std::optional<QString> bgColor;
    std::optional<QString> borderColor;
    std::optional<QString> color1;
    std::optional<QString> color2;
    std::optional<QString> color3;
    std::optional<QString> color4;
    Box<Gradients> gradients;

    KEMORA_RECORD(ThemeColorModel);
};

// The keys are spelt so: "unSelected…Color" with a capital S, "unselected…BgColor" with a small one.
struct NavBarTheme {
    std::optional<QString> bgColor;
    std::optional<QString> selectedIconColor;
    std::optional<QString> unSelectedIconColor;
    std::optional<QString> selectedTitleColor;
    std::optional<QString> unSelectedTitleColor;
    std::optional<QString> hoverColor;
    std::optional<QString> selectedIconBgColor;
    std::optional<QString> unselectedIconBgColor;
    std::optional<QString> selectedTitleBgColor;
    std::optional<QString> unselectedTitleBgColor;
    std::optional<QString> otherWidgetBgColor;
    std::optional<QString> subTitleColor;

    KEMORA_RECORD(NavBarTheme);
};

struct ThemeModel {
    std::optional<QString> id;  // "1.02", "2.0", "3.0", "4.0" for the presets
    std::optional<QString> name;
    Box<ThemeColorModel> lightTheme;
    Box<ThemeColorModel> darkTheme;
    Box<NavBarTheme> navBarLightTheme;
    Box<NavBarTheme> navBarDarkTheme;

    KEMORA_RECORD(ThemeModel);
};

// The colour slots of a colour set and of a side-menu set, for looking a colour up by name.
enum class ThemeColorSlot {
    primaryColor,
    appbarBgColor,
    bgColor,
    borderColor,
    color1,
    color2,
    color3,
    color4,
    gradient1Color1,
    gradient1Color2,
};
enum class NavBarColorSlot {
    bgColor,
    selectedIconColor,
    unSelectedIconColor,
    selectedTitleColor,
    unSelectedTitleColor,
    hoverColor,
    selectedIconBgColor,
    unselectedIconBgColor,
    selectedTitleBgColor,
    unselectedTitleBgColor,
    otherWidgetBgColor,
    subTitleColor,
};
inline constexpr int kThemeColorSlotCount = 10;
inline constexpr int kNavBarColorSlotCount = 12;

// The text held in a slot, or null when the set or the slot is empty.
const std::optional<QString>* colorText(const ThemeColorModel* set, ThemeColorSlot slot);
const std::optional<QString>* colorText(const NavBarTheme* set, NavBarColorSlot slot);

}  // namespace kemora::theme_model

namespace kemora {
using theme_model::NavBarColorSlot;
using theme_model::ThemeColorSlot;
using theme_model::ThemeModel;
}  // namespace kemora
