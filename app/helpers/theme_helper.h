// The colours every screen takes from the user's theme (the settings document's `theme`), and the
// shared looks built from them. The getters only read: a colour that is missing or does not read
// takes the same slot of the default theme ("Purple Theme"), then transparent. Nothing is saved and
// nothing is shown; the stored theme is checked once, when the settings load.
#pragma once

#include "app/data/models/theme_model.h"

#include <QColor>
#include <QList>
#include <QMargins>

namespace kemora {

// Fixed colours shared by every control.
namespace palette {
inline constexpr QRgb kInkLight = 0xFF071524;      // text and cursors in the light theme
inline constexpr QRgb kSuccess = 0xFF3BCF88;       // success green, focus mark of buttons
inline constexpr QRgb kError = 0xFFEB6363;         // error red
inline constexpr QRgb kAccent = 0xFFF6761A;        // required marks, error outlines, warnings
inline constexpr QRgb kFaintOutline = 0x1A1F1D2C;  // light theme outline of small-screen fields
}  // namespace palette

// True when the program shows its light theme (the window palette is light).
bool getThemeStatus();

// `color` at `opacity` (0..1) of its own alpha.
QColor withOpacity(const QColor& color, double opacity);

// The ink colour: #071524 in the light theme, white in the dark one.
QColor inkColor();

// The contrast ratio of two colours (their opaque parts), 1 to 21, as WCAG measures it.
double contrastRatio(const QColor& a, const QColor& b);

// The least ratios the program keeps: text, and icons and other marks that carry meaning.
inline constexpr double kReadableText = 4.5;
inline constexpr double kReadableIcon = 3.0;

// `color` as ink (text, icons) that reads at `ratio` on the theme's grounds: the light theme's page
// and the dark theme's cards. An opaque colour that does not is darkened (light theme) or lightened
// (dark theme), its hue kept, until it does. Left as they are: colours made faint on purpose
// (alpha under 1) and inks of the other kind (white in the light theme, near black in the dark one),
// which belong to the fill they are drawn on. The themes' accent colours (a dark blue or purple
// primary, status greens and oranges, greys) are chosen as fills; as ink they often do not read.
QColor readableInk(const QColor& color, double ratio);

// The border colour of the theme: the light set's when `isLight`; else transparent when
// `transparentWhenDark`, else the dark set's.
QColor getBorderColor(bool isLight, bool transparentWhenDark);

class ThemeHelper {
public:
    // The theme of the session's settings (nullptr when there is no session or no theme).
    static const ThemeModel* currentTheme();

    // True when the theme has no id or an id that no built-in theme has.
    static bool isObjectNullOrEmpty(const ThemeModel* theme);

    // The theme's primary colour of the current brightness.
    static QColor primaryColor();
    // color1..color4 of the dark set for n = 1..4; color1 for any other n.
    static QColor getDarkThemeColor(int n);
    // [gradient1.color1, gradient1.color2] of the current brightness.
    static QList<QColor> getDashBoardGradientColors();
    static QColor getNavBarLightBgColor();
    static QColor getNavBarDarkBgColor();

    // The side-menu colours of the current brightness.
    static QColor getNavBarBgColor();
    static QColor getSelectedIconColor();
    static QColor getUnSelectedIconColor();
    static QColor getSelectedTitleColor();
    static QColor getUnSelectedTitleColor();
    static QColor getSelectedIconBgColor();
    static QColor getUnSelectedIconBgColor();
    static QColor getSelectedTitleBgColor();

    // The primary colour at 20 %: table header rows and dialog title bars.
    static QColor getTableHeaderColor();
    // The one-pixel border colour of getCommenBorder (the current brightness, never transparent).
    static QColor getCommenBorderColor();
    // Page paddings: 10 on small screens, else 15 (V2: 12).
    static QMargins getAppPadding(bool smallScreen);
    static QMargins getAppPaddingV2(bool smallScreen);
};

}  // namespace kemora
