#include "app/helpers/theme_helper.h"

#include "app/data/constant/theme_list.h"
#include "app/data/models/settings_model.h"
#include "app/data/theme/color_helper.h"
#include "app/platform/session_access.h"

#include <QGuiApplication>
#include <QPalette>

namespace kemora {

namespace {

QColor slot(bool dark, ThemeColorSlot s) {
    return themeColor(ThemeHelper::currentTheme(), dark, s);
}
QColor nav(bool dark, NavBarColorSlot s) {
    return navBarColor(ThemeHelper::currentTheme(), dark, s);
}
QColor navNow(NavBarColorSlot s) {
    return nav(!getThemeStatus(), s);
}

}  // namespace

bool getThemeStatus() {
    return QGuiApplication::palette().color(QPalette::Window).lightness() >= 128;
}

QColor withOpacity(const QColor& color, double opacity) {
    QColor c = color;
    c.setAlphaF(qBound(0.0, color.alphaF() * opacity, 1.0));
    return c;
}

QColor inkColor() {
    return getThemeStatus() ? QColor::fromRgba(palette::kInkLight) : QColor(Qt::white);
}

QColor getBorderColor(bool isLight, bool transparentWhenDark) {
    if (isLight) return slot(false, ThemeColorSlot::borderColor);
    if (transparentWhenDark) return QColor(Qt::transparent);
    return slot(true, ThemeColorSlot::borderColor);
}

const ThemeModel* ThemeHelper::currentTheme() {
    const SessionAccess* session = SessionAccess::current();
    Rx<SettingsModel>* settings = session ? session->sessionSettings() : nullptr;
    return settings ? settings->value().theme.get() : nullptr;
}

bool ThemeHelper::isObjectNullOrEmpty(const ThemeModel* theme) {
    return isThemeNullOrEmpty(theme);
}

QColor ThemeHelper::primaryColor() {
    return slot(!getThemeStatus(), ThemeColorSlot::primaryColor);
}

QColor ThemeHelper::getDarkThemeColor(int n) {
    static const ThemeColorSlot slots[] = {ThemeColorSlot::color1, ThemeColorSlot::color2, ThemeColorSlot::color3,
                                           ThemeColorSlot::color4};
    return slot(true, (n >= 1 && n <= 4) ? slots[n - 1] : ThemeColorSlot::color1);
}

QList<QColor> ThemeHelper::getDashBoardGradientColors() {
    const bool dark = !getThemeStatus();
    return {slot(dark, ThemeColorSlot::gradient1Color1), slot(dark, ThemeColorSlot::gradient1Color2)};
}

QColor ThemeHelper::getNavBarLightBgColor() { return nav(false, NavBarColorSlot::bgColor); }
QColor ThemeHelper::getNavBarDarkBgColor() { return nav(true, NavBarColorSlot::bgColor); }
QColor ThemeHelper::getNavBarBgColor() { return navNow(NavBarColorSlot::bgColor); }
QColor ThemeHelper::getSelectedIconColor() { return navNow(NavBarColorSlot::selectedIconColor); }
QColor ThemeHelper::getUnSelectedIconColor() { return navNow(NavBarColorSlot::unSelectedIconColor); }
QColor ThemeHelper::getSelectedTitleColor() { return navNow(NavBarColorSlot::selectedTitleColor); }
QColor ThemeHelper::getUnSelectedTitleColor() { return navNow(NavBarColorSlot::unSelectedTitleColor); }
QColor ThemeHelper::getSelectedIconBgColor() { return navNow(NavBarColorSlot::selectedIconBgColor); }
QColor ThemeHelper::getUnSelectedIconBgColor() { return navNow(NavBarColorSlot::unselectedIconBgColor); }
QColor ThemeHelper::getSelectedTitleBgColor() { return navNow(NavBarColorSlot::selectedTitleBgColor); }

QColor ThemeHelper::getTableHeaderColor() { return withOpacity(primaryColor(), 0.2); }

QColor ThemeHelper::getCommenBorderColor() { return getBorderColor(getThemeStatus(), false); }

QMargins ThemeHelper::getAppPadding(bool smallScreen) {
    const int p = smallScreen ? 10 : 15;
    return {p, p, p, p};
}

QMargins ThemeHelper::getAppPaddingV2(bool smallScreen) {
    const int p = smallScreen ? 10 : 12;
    return {p, p, p, p};
}

}  // namespace kemora
