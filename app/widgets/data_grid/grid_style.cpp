/*
 * Fills a GridStyle with fixed fonts, the caller's options and colours picked by one light-or-dark
 * flag; the sizes it does not set keep the struct's defaults.
 */
#include "app/widgets/data_grid/grid_style.h"

#include "app/helpers/theme_helper.h"

namespace kemora {

GridStyle getPlutoTableStyle(GridStyleOptions options) {
    // True picks the light colours. It is read once, so the colours chosen by it agree within one
    // style.
    const bool light = getThemeStatus();
    GridStyle s;
    s.options = options;
    s.titleFont = QFont(QStringLiteral("Nunito Sans"));
    s.titleFont.setPointSizeF(13);
    s.titleFont.setWeight(QFont::Medium);
    s.cellFont = QFont(QStringLiteral("Nunito Sans"));
    s.cellFont.setPointSizeF(13);
    s.cellFont.setWeight(QFont::Normal);
    s.text = light ? QColor::fromRgba(palette::kInkLight) : QColor(Qt::white);
    s.background = light ? QColor(Qt::white) : ThemeHelper::getDarkThemeColor(2);
    s.selected = withOpacity(ThemeHelper::primaryColor(), 0.10);
    s.border = ThemeHelper::getCommenBorderColor();
    s.activeCellBorder = QColor(0xAD, 0xD8, 0xE6);
    // In the light theme this equals the background, so an inactive cell's border does not stand
    // out from it.
    s.inactiveCellBorder = light ? QColor(Qt::white) : QColor::fromRgba(0xFF142438);
    s.header = light ? QColor(Qt::white) : ThemeHelper::getDarkThemeColor(2);
    s.tint = light ? QColor::fromRgba(0xFFE7F3FB) : QColor::fromRgba(0xFF3B3D4D);
    s.footerSum = QColor::fromRgba(palette::kSuccess);
    return s;
}

}  // namespace kemora
