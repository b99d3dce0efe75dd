// A scroll bar that paints a tall bar in bands of fewer rows than Qt's raster engine hands to its
// thread pool. A fill of 96 rows or more is cut into parts for pool threads, and the painting thread
// waits for them: for a bar a dozen pixels wide the waking and waiting cost more than the pixels (a
// long cart's bar, repainted at every added line, spent most of its paint so). Each band is the
// style's whole bar drawn into a band-sized image, which the style's own clips cannot leave, then
// put in place: the pixels are the plain bar's.
#pragma once

#include <QScrollBar>

namespace kemora {

class BandedScrollBar : public QScrollBar {
public:
    explicit BandedScrollBar(Qt::Orientation orientation, QWidget* parent = nullptr);

    // The device rows a band covers at most: below the engine's 96. Each band costs the style's whole draw
    // again, so the bands are as tall as that allows.
    static constexpr int kBandRows = 90;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // A press held (its part drawn pressed by the plain paint).
    bool m_pressed = false;
};

}  // namespace kemora
