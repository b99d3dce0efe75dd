/*
 * Ties the theme records to their JSON keys and looks up single colours by slot. The records nest:
 * a theme holds light and dark colour sets and menu sets, a colour set may hold gradients, and
 * those may hold one colour pair; each level has its own table. The two colorText overloads turn
 * an enum value into a pointer to the matching member, so callers can pick a colour at run time
 * without copying text.
 */
#include "app/data/models/theme_model.h"

#include "app/data/models/record_fields.h"

namespace kemora::theme_model {

namespace {

const FieldList<GradientThemeModel>& gradientFields() {
    static const FieldList<GradientThemeModel> list{
        field("color1", &GradientThemeModel::color1),
        field("color2", &GradientThemeModel::color2),
    };
    return list;
}

// Only one gradient is mapped, and it sits one level deeper than the plain colours: the path from
// a colour set is gradients, gradient1, then color1 or color2.
const FieldList<Gradients>& gradientsFields() {
    static const FieldList<Gradients> list{
        field("gradient1", &Gradients::gradient1),
    };
    return list;
}

// The keys color1 and color2 also occur in the gradient table. They do not clash, since there they
// belong to a nested object.
const FieldList<ThemeColorModel>& colorSetFields() {
    using M = ThemeColorModel;
    static const FieldList<M> list{
        field("primaryColor", &M::primaryColor),
        field("appbarBgColor", &M::appbarBgColor),
        field("bgColor", &M::bgColor),
        field("borderColor", &M::borderColor),
        field("color1", &M::color1),
        field("color2", &M::color2),
        field("color3", &M::color3),
        field("color4", &M::color4),
        field("gradients", &M::gradients),
    };
    return list;
}

const FieldList<NavBarTheme>& navBarFields() {
    using M = NavBarTheme;
    static const FieldList<M> list{
        field("bgColor", &M::bgColor),
        field("selectedIconColor", &M::selectedIconColor),
        field("unSelectedIconColor", &M::unSelectedIconColor),
        field("selectedTitleColor", &M::selectedTitleColor),
        field("unSelectedTitleColor", &M::unSelectedTitleColor),
        field("hoverColor", &M::hoverColor),
        field("selectedIconBgColor", &M::selectedIconBgColor),
        field("unselectedIconBgColor", &M::unselectedIconBgColor),
        field("selectedTitleBgColor", &M::selectedTitleBgColor),
        field("unselectedTitleBgColor", &M::unselectedTitleBgColor),
        field("otherWidgetBgColor", &M::otherWidgetBgColor),
        field("subTitleColor", &M::subTitleColor),
    };
    return list;
}

// No field here is marked required or given a default, so a theme may lack its id or any of its
// four sets; the lookups below accept a null set for that reason.
const FieldList<ThemeModel>& themeFields() {
    using M = ThemeModel;
    static const FieldList<M> list{
        field("id", &M::id),
        field("name", &M::name),
        field("lightTheme", &M::lightTheme),
        field("darkTheme", &M::darkTheme),
        field("navBarLightTheme", &M::navBarLightTheme),
        field("navBarDarkTheme", &M::navBarDarkTheme),
    };
    return list;
}

}  // namespace

KEMORA_RECORD_IMPL(GradientThemeModel, gradientFields)
KEMORA_RECORD_IMPL(Gradients, gradientsFields)
KEMORA_RECORD_IMPL(ThemeColorModel, colorSetFields)
KEMORA_RECORD_IMPL(NavBarTheme, navBarFields)
KEMORA_RECORD_IMPL(ThemeModel, themeFields)

const std::optional<QString>* colorText(const ThemeColorModel* set, ThemeColorSlot slot) {
    // Lets a caller pass on the pointer of an absent light or dark set without testing it first.
    if (!set) return nullptr;
    // The result points into the set and is valid only while the set lives and is not replaced.
    // For a plain slot the address is returned even if the member holds no text, so callers need
    // two tests: the pointer, then the optional behind it.
    switch (slot) {
        case ThemeColorSlot::primaryColor:
            return &set->primaryColor;
        case ThemeColorSlot::appbarBgColor:
            return &set->appbarBgColor;
        case ThemeColorSlot::bgColor:
            return &set->bgColor;
        case ThemeColorSlot::borderColor:
            return &set->borderColor;
        case ThemeColorSlot::color1:
            return &set->color1;
        case ThemeColorSlot::color2:
            return &set->color2;
        case ThemeColorSlot::color3:
            return &set->color3;
        case ThemeColorSlot::color4:
            return &set->color4;
        case ThemeColorSlot::gradient1Color1:
        case ThemeColorSlot::gradient1Color2: {
            // The outer box must be tested before the inner one, because gradient1 can be reached
            // only through a present gradients object.
            if (!set->gradients || !set->gradients->gradient1) return nullptr;
            const GradientThemeModel& g = *set->gradients->gradient1;
            // The reference g names the boxed record itself, so the address outlives this block.
            // With slot gradient1Color2 the test is false and the address of color2 is returned.
            return slot == ThemeColorSlot::gradient1Color1 ? &g.color1 : &g.color2;
        }
    }
    // Reached only with a value outside the enum, such as 10 cast to ThemeColorSlot, whose named
    // values run from 0 to 9.
    return nullptr;
}

const std::optional<QString>* colorText(const NavBarTheme* set, NavBarColorSlot slot) {
    if (!set) return nullptr;
    // There is no default branch, so compilers that check enum switches can warn when a new slot
    // is not handled. A new slot also needs its member, its table entry and a higher slot count in
    // the header.
    switch (slot) {
        case NavBarColorSlot::bgColor:
            return &set->bgColor;
        case NavBarColorSlot::selectedIconColor:
            return &set->selectedIconColor;
        case NavBarColorSlot::unSelectedIconColor:
            return &set->unSelectedIconColor;
        case NavBarColorSlot::selectedTitleColor:
            return &set->selectedTitleColor;
        case NavBarColorSlot::unSelectedTitleColor:
            return &set->unSelectedTitleColor;
        case NavBarColorSlot::hoverColor:
            return &set->hoverColor;
        case NavBarColorSlot::selectedIconBgColor:
            return &set->selectedIconBgColor;
        case NavBarColorSlot::unselectedIconBgColor:
            return &set->unselectedIconBgColor;
        case NavBarColorSlot::selectedTitleBgColor:
            return &set->selectedTitleBgColor;
        case NavBarColorSlot::unselectedTitleBgColor:
            return &set->unselectedTitleBgColor;
        case NavBarColorSlot::otherWidgetBgColor:
            return &set->otherWidgetBgColor;
        case NavBarColorSlot::subTitleColor:
            return &set->subTitleColor;
    }
    return nullptr;
}

}  // namespace kemora::theme_model
