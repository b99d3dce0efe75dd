#include "tests/support/contrast_check.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace kemora::test::contrast_detail {

// Background and ink of `area` (root coordinates) in `shot`; false when too little of it is seen.
bool measure(const QImage& shot, QRect area, QRgb& ground, QRgb& ink, double& ratio) {
    const qreal dpr = shot.devicePixelRatio() > 0 ? shot.devicePixelRatio() : 1.0;
    QRect px(QPoint(int(area.left() * dpr), int(area.top() * dpr)),
             QSize(int(area.width() * dpr), int(area.height() * dpr)));
    px &= shot.rect();
    if (px.width() < 3 || px.height() < 3) return false;
    // A sample of at most some 20,000 pixels: the rectangles of text are small, a big one is
    // read on a grid.
    const int step = std::max(1, int(std::sqrt(double(px.width()) * px.height() / 20000.0)));
    // The samples counted by colour in an open-addressed table, then the distinct colours in
    // ascending order: the same counts, in the same order, as sorting the samples and counting their
    // runs, which cost more than the rest of the check (a few hundred colours against up to 20,000
    // samples). Every key is opaque, so 0 marks a free slot; the table is kept between calls and
    // only its used slots are cleared.
    struct Count {
        QRgb colour;
        int n;
    };
    const size_t sampleCount = size_t((px.width() + step - 1) / step) * size_t((px.height() + step - 1) / step);
    int bits = 6;
    while ((size_t(1) << bits) < sampleCount * 2) ++bits;
    const size_t mask = (size_t(1) << bits) - 1;
    static std::vector<Count> table;
    static std::vector<size_t> used;
    if (table.size() < mask + 1) table.assign(mask + 1, Count{0, 0});
    used.clear();
    for (int y = px.top(); y <= px.bottom(); y += step) {
        const QRgb* row = reinterpret_cast<const QRgb*>(shot.constScanLine(y));
        for (int x = px.left(); x <= px.right(); x += step) {
            const QRgb colour = row[x] | 0xFF000000u;
            // Fibonacci hashing: the product's high bits mix all three channels.
            size_t at = size_t(quint32(colour * 0x9E3779B1u) >> (32 - bits));
            while (table[at].colour != 0 && table[at].colour != colour) at = (at + 1) & mask;
            if (table[at].colour == 0) {
                table[at].colour = colour;
                used.push_back(at);
            }
            ++table[at].n;
        }
    }
    std::vector<Count> counts;
    counts.reserve(used.size());
    for (const size_t at : used) {
        counts.push_back(table[at]);
        table[at] = Count{0, 0};
    }
    std::sort(counts.begin(), counts.end(), [](const Count& a, const Count& b) { return a.colour < b.colour; });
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
