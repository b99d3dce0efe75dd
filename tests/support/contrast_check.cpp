#include "tests/support/contrast_check.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace kemora::test::contrast_detail {

// Background and ink of `area` (root coordinates) in `shot`; false when too little of it is seen.
bool measure(const QImage& shot, QRect area, QRgb& ground, QRgb& ink, double& ratio) {
    const qreal dpr = shot.devicePixelRatio() > 0 ? shot.devicePixelRatio() : 1.0;
    QRect px(QPoint(int(area.left() * dpr), int(area.top() * dpr)), QSize(int(area.width() * dpr), int(area.height() * dpr)));
    px &= shot.rect();
    if (px.width() < 3 || px.height() < 3) return false;
    // A sample of at most some 20,000 pixels: the rectangles of text are small, a big one is
    // read on a grid.
    const int step = std::max(1, int(std::sqrt(double(px.width()) * px.height() / 20000.0)));
    // Sorted samples counted in runs.
    std::vector<QRgb> samples;
    samples.reserve(size_t((px.width() / step + 1) * (px.height() / step + 1)));
    for (int y = px.top(); y <= px.bottom(); y += step) {
        const QRgb* row = reinterpret_cast<const QRgb*>(shot.constScanLine(y));
        for (int x = px.left(); x <= px.right(); x += step) samples.push_back(row[x] | 0xFF000000u);
    }
    std::sort(samples.begin(), samples.end());
    struct Count {
        QRgb colour;
        int n;
    };
    std::vector<Count> counts;
    for (size_t i = 0; i < samples.size();) {
        size_t j = i + 1;
        while (j < samples.size() && samples[j] == samples[i]) ++j;
        counts.push_back({samples[i], int(j - i)});
        i = j;
    }
    int best = 0;
    for (const Count& c : counts)
        if (c.n > best) {
            best = c.n;
            ground = c.colour;
        }
    // The ink: the third highest contrast, so that a stray pixel or two (a corner of a border, a
    // focus mark) does not stand for the text.
    double top[3] = {1, 1, 1};
    QRgb topInk[3] = {ground, ground, ground};
    for (const Count& c : counts) {
        const double r = contrastRatio(c.colour, ground);
        for (int n = 0; n < c.n && n < 3; ++n) {
            if (r <= top[2]) break;
            int i = 2;
            while (i > 0 && r > top[i - 1]) {
                top[i] = top[i - 1];
                topInk[i] = topInk[i - 1];
                --i;
            }
            top[i] = r;
            topInk[i] = c.colour;
        }
    }
    ratio = top[2];
    ink = topInk[2];
    return true;
}

}  // namespace kemora::test::contrast_detail
