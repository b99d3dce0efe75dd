/*
 * Turns the session's theme and the application palette into the colours the screens ask for. The
 * getters that follow the brightness share one path: getThemeStatus decides light or dark,
 * currentTheme fetches the theme, and themeColor or navBarColor looks up the slot. No colour is
 * cached here, so a changed palette or theme shows at the next call, while a colour kept by a
 * caller does not follow it.
 */
#include "app/helpers/theme_helper.h"

#include "app/data/constant/theme_list.h"
#include "app/data/models/settings_model.h"
#include "app/data/theme/color_helper.h"
#include "app/platform/session_access.h"

#include <QGuiApplication>
#include <QPalette>
#include <algorithm>
#include <cmath>

namespace kemora {

namespace {

QColor slot(bool dark, ThemeColorSlot s) {
    return themeColor(ThemeHelper::currentTheme(), dark, s);
}
QColor nav(bool dark, NavBarColorSlot s) {
    return navBarColor(ThemeHelper::currentTheme(), dark, s);
}
// getThemeStatus is true for light while the slot lookups take a dark flag, hence the negation.
QColor navNow(NavBarColorSlot s) {
    return nav(!getThemeStatus(), s);
}

}  // namespace

// Lightness runs from 0 to 255, so the two themes split at the middle: a window colour of 127
// counts as dark, 128 as light.
bool getThemeStatus() {
    return QGuiApplication::palette().color(QPalette::Window).lightness() >= 128;
}

// The opacity multiplies the alpha the colour already has: alpha 0.5 at opacity 0.2 gives 0.1. The
// bound keeps the product in the range setAlphaF accepts.
QColor withOpacity(const QColor& color, double opacity) {
    QColor c = color;
    c.setAlphaF(qBound(0.0, color.alphaF() * opacity, 1.0));
    return c;
}

QColor inkColor() {
    return getThemeStatus() ? QColor::fromRgba(palette::kInkLight) : QColor(Qt::white);
}

double contrastRatio(const QColor& a, const QColor& b) {
    const auto luminance = [](const QColor& c) {
        const auto channel = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    // The lighter colour goes on top, so the argument order does not matter. The 0.05 keeps black
    // from dividing by zero: white on black is 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor readableInk(const QColor& color, double ratio) {
    if (!color.isValid() || color.alpha() < 255) return color;
    const bool light = getThemeStatus();
    // Light: the tinted chips and grey page grounds (#E6E6EE, darker than the white cards);
    // dark: the cards' ground (color3).
    QColor ground = light ? QColor::fromRgba(0xFFE6E6EE) : ThemeHelper::getDarkThemeColor(3);
    // A transparent or invalid ground gives no meaningful contrast, so a dark grey stands in for
    // it.
    if (!ground.isValid() || ground.alpha() == 0) ground = QColor::fromRgba(0xFF313131);
    // An ink of the other kind (white in the light theme, near black in the dark one) is the ink of
    // a fill it sits on, and is left to it.
    const double own = contrastRatio(color, QColor(Qt::black));
    // Contrast with black is luminance / 0.05 + 1, so above 15 means a luminance over 0.7, and
    // below 1.3 one under 0.015.
    if (light ? own > 15.0 : own < 1.3) return color;
    if (contrastRatio(color, ground) >= ratio) return color;
    // Toward white (dark theme) or black (light theme) in small steps: the first mix that reads is
    // the closest to the theme's colour.
    const double to = light ? 0.0 : 1.0;
    // Each step moves 5 % of the way. Grey #808080 in the light theme has a ratio of about 3.2 to
    // the ground; asked for 4.5 it stops at step 4, near #666666, with about 4.6.
    for (int step = 1; step <= 20; ++step) {
        const double t = step / 20.0;
        const QColor mixed = QColor::fromRgbF(float(color.redF() + (to - color.redF()) * t),
                                              float(color.greenF() + (to - color.greenF()) * t),
                                              float(color.blueF() + (to - color.blueF()) * t));
        if (contrastRatio(mixed, ground) >= ratio) return mixed;
    }
    // Reached only when even step 20, pure black or white, misses the ratio on this ground.
    return light ? QColor(Qt::black) : QColor(Qt::white);
}

QColor getBorderColor(bool isLight, bool transparentWhenDark) {
    if (isLight) return slot(false, ThemeColorSlot::borderColor);
    if (transparentWhenDark) return QColor(Qt::transparent);
    return slot(true, ThemeColorSlot::borderColor);
}

// The pointer is borrowed from the settings: use it at once and do not keep it across a settings
// change.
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

// Reads the dark set even while the light theme shows.
QColor ThemeHelper::getDarkThemeColor(int n) {
    static const ThemeColorSlot slots[] = {ThemeColorSlot::color1, ThemeColorSlot::color2, ThemeColorSlot::color3,
                                           ThemeColorSlot::color4};
    return slot(true, (n >= 1 && n <= 4) ? slots[n - 1] : ThemeColorSlot::color1);
}

QList<QColor> ThemeHelper::getDashBoardGradientColors() {
    const bool dark = !getThemeStatus();
    return {slot(dark, ThemeColorSlot::gradient1Color1), slot(dark, ThemeColorSlot::gradient1Color2)};
}

QColor ThemeHelper::getNavBarLightBgColor() {
    return nav(false, NavBarColorSlot::bgColor);
}
QColor ThemeHelper::getNavBarDarkBgColor() {
    return nav(true, NavBarColorSlot::bgColor);
}
QColor ThemeHelper::getNavBarBgColor() {
    return navNow(NavBarColorSlot::bgColor);
}
QColor ThemeHelper::getSelectedIconColor() {
    return navNow(NavBarColorSlot::selectedIconColor);
}
QColor ThemeHelper::getUnSelectedIconColor() {
    return navNow(NavBarColorSlot::unSelectedIconColor);
}
QColor ThemeHelper::getSelectedTitleColor() {
    return navNow(NavBarColorSlot::selectedTitleColor);
}
QColor ThemeHelper::getUnSelectedTitleColor() {
    return navNow(NavBarColorSlot::unSelectedTitleColor);
}
QColor ThemeHelper::getSelectedIconBgColor() {
    return navNow(NavBarColorSlot::selectedIconBgColor);
}
QColor ThemeHelper::getUnSelectedIconBgColor() {
    return navNow(NavBarColorSlot::unselectedIconBgColor);
}
QColor ThemeHelper::getSelectedTitleBgColor() {
    return navNow(NavBarColorSlot::selectedTitleBgColor);
}

QColor ThemeHelper::getTableHeaderColor() {
    return withOpacity(primaryColor(), 0.2);
}

QColor ThemeHelper::getCommenBorderColor() {
    return getBorderColor(getThemeStatus(), false);
}

QMargins ThemeHelper::getAppPadding(bool smallScreen) {
    const int p = smallScreen ? 10 : 15;
    return {p, p, p, p};
}

QMargins ThemeHelper::getAppPaddingV2(bool smallScreen) {
    const int p = smallScreen ? 10 : 12;
    return {p, p, p, p};
}

}  // namespace kemora
