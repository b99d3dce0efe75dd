// The application's palette as one of the program's two themes for a scope, put back after: for
// tests that picture or compare a part in both themes without a whole themed window.
#pragma once

#include "app/data/theme/themedata.h"

#include <QApplication>
#include <QPalette>

namespace kemora::test {

class ThemePalette {
public:
    explicit ThemePalette(bool dark) : m_before(QApplication::palette()) {
        const ThemeConfig themes;
        QApplication::setPalette(dark ? themes.darkThemeData.palette : themes.lightThemeData.palette);
    }
    ~ThemePalette() { QApplication::setPalette(m_before); }
    ThemePalette(const ThemePalette&) = delete;
    ThemePalette& operator=(const ThemePalette&) = delete;

private:
    QPalette m_before;
};

}  // namespace kemora::test
