// The one look of every data grid, read from the theme and the settings at the moment it is made:
// build a grid again after the theme changes and it follows.
#pragma once

#include <QColor>
#include <QFont>

namespace kemora {

struct GridStyleOptions {
    double borderRadius = 10;
    bool isScaleMode = true;  // columns scaled to fill the grid's width
    int rowHeight = 50;
};

struct GridStyle {
    GridStyleOptions options;
    int titleHeight = 45;
    int filterHeight = 45;
    int iconSize = 18;
    int cellPadding = 10;   // left and right in titles and cells
    int filterPadding = 5;  // all round in filter cells
    QFont titleFont;
    QFont cellFont;
    QColor text;
    QColor background;
    QColor selected;
    QColor border;
    QColor activeCellBorder;
    QColor inactiveCellBorder;
    QColor header;     // the title row's fill
    QColor tint;       // rows a list marks (a light blue, or a dark grey-blue)
    QColor footerSum;  // the green of footer totals
};

GridStyle getPlutoTableStyle(GridStyleOptions options = {});

}  // namespace kemora
