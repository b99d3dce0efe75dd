// The dashboard pages' panel pieces, used by the shell's dashboard and the CRM's: the titled panel,
// the legend row, their panel colour, and the label and box styling they are drawn with.
#pragma once

#include "app/helpers/theme_helper.h"

#include <QFrame>

class QLabel;

namespace kemora {

// White in the light theme; the dark theme's colour 2 otherwise.
QColor dashboardPanelColor();

// A titled panel: the title and `trailing` (or nothing) in a header over `body`.
class DashboardWidgetWrapper : public QFrame {
    Q_OBJECT
public:
    // height < 0: as high as the content wants.
    DashboardWidgetWrapper(const QString& title, QWidget* trailing, QWidget* body, int height,
                           QWidget* parent = nullptr);
};

// A legend row: a square of `color` and the text.
class Indicator : public QWidget {
    Q_OBJECT
public:
    Indicator(const QColor& color, const QString& text, int textSize = 13, QWidget* parent = nullptr);
};

// A label in the app font at `size` and `weight`, in `color`.
QLabel* dashboardLabel(const QString& text, double size, int weight, const QColor& color = inkColor(),
                       QWidget* parent = nullptr);
// "rgba(r,g,b,a)" for a style sheet.
QString dashboardRgba(const QColor& c);
// Names `f` and gives it a background, a border and rounded corners.
void styleDashboardBox(QFrame* f, const QString& name, const QColor& bg, const QColor& border, double radius,
                       double borderWidth = 1);

}  // namespace kemora
