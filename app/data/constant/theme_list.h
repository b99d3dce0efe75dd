// The four built-in colour themes, in the order the theme pickers offer them.
#pragma once

#include "app/data/models/theme_model.h"

#include <QList>

namespace kemora {

const QList<ThemeModel>& themeList();

// The preset that a settings document without a usable theme gets: the second, "Purple Theme".
const ThemeModel& purplePresetTheme();

// The preset whose "id" is `id`, or null.
const ThemeModel* findPresetTheme(const std::optional<QString>& id);

// True when the theme is missing, has no "id" or an "id" that no preset has: the settings loader
// then stores the "Purple Theme".
bool isThemeNullOrEmpty(const ThemeModel* theme);

}  // namespace kemora
