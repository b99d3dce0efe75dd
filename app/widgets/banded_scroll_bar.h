// A scroll bar that paints a tall bar in bands of fewer rows than Qt's raster engine hands to its
// thread pool. A fill of 96 rows or more is cut into parts for pool threads, and the painting thread
// waits for them: for a bar a dozen pixels wide the waking and waiting cost more than the pixels (a
// long cart's bar, repainted at every added line, spent most of its paint so). Each band is the
// style's bar (its groove, and those of its parts that reach into the band) drawn into a band-sized
// image, which the style's own clips cannot leave, then put in place: the pixels are the plain bar's.
#pragma once

#include <QColor>
#include <QRect>
#include <QScrollBar>

class QPainter;
#include <QStyle>

namespace kemora {

class BandedScrollBar : public QScrollBar {
public:
    explicit BandedScrollBar(Qt::Orientation orientation, QWidget* parent = nullptr);

    // The device rows a band covers at most: below the engine's 96. Each band costs the style's whole draw
    // again, so the bands are as tall as that allows.
    static constexpr int kBandRows = 90;

    // Drawn by the application's style itself rather than the style the widget was given. Under a
    // widget with a style sheet every child is drawn through the sheet's style, which looks the
    // sheet's rules up again for the bar at each draw before handing it to the application's style;
    // where no sheet around the bar holds a rule for scroll bars (the grid's views: their ground and
    // ink only), that hand-over is all it does, so the pixels are the same. While held the bar is
    // drawn as a plain one.
    void setDrawnByApplicationStyle(bool on) { m_applicationStyle = on; }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // A press held (its part drawn pressed by the plain paint).
    bool m_pressed = false;
    bool m_applicationStyle = false;
    // The part the pointer was over at its last move, found as the plain bar finds the part it
    // shows hovered: a pointer resting on the bar leaves it in bands.
    QStyle::SubControl m_hovered = QStyle::SC_None;
};

// Fills `area` with `colour` in bands of at most BandedScrollBar::kBandRows device rows, so that a tall
// fill never waits on the raster engine's threads (a veil put up while records are read on every core).
void fillInBands(QPainter& painter, const QRect& area, const QColor& colour, qreal devicePixelRatio);

}  // namespace kemora
