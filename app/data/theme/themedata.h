// ThemeConfig: the colour theme of the settings turned into the program's light and dark themes
// (a QPalette, the "Rubik" font and the few measures and colours the widgets draw with).
// Colours are read without side effects (color_helper): a missing or unreadable colour takes the
// same slot of the "Purple Theme" preset, then transparent; nothing is replaced, saved or shown.
#pragma once

#include "app/data/models/theme_model.h"

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QString>
#include <optional>

namespace kemora {

// The theme of one brightness.
struct ThemeData {
    bool dark = false;
    QPalette palette;
    QFont font;
    QString fontFamily;    // "Rubik" (the platform's default when the font is not bundled)
    QColor bodyTextColor;  // #FF071524 in both themes
    QColor primaryColor;   // also the focus colour
    QColor dividerColor;
    QColor iconColor;
    // Top bar.
    QColor appBarBackground;
    QColor appBarIconColor;
    int appBarElevation = 0;
    int toolbarHeight = 55;
    // Colour scheme.
    QColor onPrimary, secondary, onSecondary, error, onError, surface, onSurface, primaryContainer, surfaceTint,
        background, onBackground;
    // Check boxes: fill when ticked and not, corner radius 5, outline 0.5.
    QColor checkboxChecked, checkboxUnchecked, checkboxBorder;
    double checkboxRadius = 5, checkboxBorderWidth = 0.5;
    // Radio buttons.
    QColor radioSelected, radioUnselected;
    // Bottom navigation of the small layouts.
    int navLabelSize = 12;
    QColor navSelectedLabel, navUnselectedLabel, navSelectedIcon, navUnselectedIcon;
    // Back buttons of top bars: a 28 × 28 box, radius 5, with a back arrow of 16.
    int backButtonSize = 28, backButtonRadius = 5, backArrowSize = 16;
    QColor backButtonFill, backButtonBorder, backArrowColor;
};

class ThemeConfig {
public:
    // Builds both themes from `theme` (the theme the run started with) and `settingsTheme` (the
    // theme in the settings document now: check boxes, navigation labels, back buttons).
    ThemeConfig(const ThemeModel& theme, const ThemeModel& settingsTheme);
    // Both from ThemeConfig::themeModel().
    ThemeConfig();

    ThemeData darkThemeData;
    ThemeData lightThemeData;

    // The theme of the run: set once, at first use, to `settingsTheme` when there is one, else to
    // the first preset; later calls return the same.
    static const ThemeModel& themeModel(const ThemeModel* settingsTheme = nullptr);
    static void resetThemeModel();  // tests

    // Registers the bundled "Rubik" family's faces once; returns the family ("Rubik") or empty when
    // the font is not bundled in this build.
    static QString loadBundledFonts();
    // Registers the other bundled faces once (the families "Rubik Medium" and "Rubik SemiBold", which
    // no text draws unless it names them): the start does it once the first window is painted.
    static void loadOtherBundledFaces();
};

}  // namespace kemora
