/*
 * Draws today's attendance as a pie of three slices with a legend below, from counts copied in at
 * construction. Painting, hit testing and the legend text all take their percentages from one
 * helper, so slice order and size agree between them. Mouse movement only records which slice is
 * under the pointer and asks for a repaint when that changes; the paint then enlarges that slice.
 */
#include "app/modules/hrm/hrm_landing/views/hrm_pie_chart.h"

#include "app/widgets/widget_style.h"

#include <QMouseEvent>
#include <QPainter>
#include <QtMath>

namespace kemora::hrm_landing {

namespace {

// Indexed by slice number, so the order must match shares() and strengthLegend(): present, absent,
// leave.
const QList<QColor> kColours{QColor::fromRgba(0xFF52C41A), QColor::fromRgba(0xFFEB6363), QColor::fromRgba(0xFFFAAD14)};

// Percentages, not fractions: 2 present and 3 absent of 5 give 40, 60 and 0. A total of zero or
// less gives three zeros, so callers can index 0 to 2 without a check.
QList<double> shares(const AttendanceStats& s) {
    if (s.totalCount <= 0) return {0, 0, 0};
    const double total = s.totalCount;
    return {s.presentCount * 100.0 / total, s.absentCount * 100.0 / total, s.leaveCount * 100.0 / total};
}

}  // namespace

QStringList strengthLegend(const AttendanceStats& stats) {
    const QList<double> p = shares(stats);
    const auto line = [](const char* name, double share) -> QString {
        return QString::fromLatin1(name) + QStringLiteral(" (") + QString::number(share, 'f', 1) + QStringLiteral("%)");
    };
    return {line("Present", p.at(0)), line("Absent", p.at(1)), line("Leave", p.at(2))};
}

PieChartHrm::PieChartHrm(const AttendanceStats& stats, QWidget* parent) : QWidget(parent), m_stats(stats) {
    setObjectName(QStringLiteral("strengthChart"));
    setMouseTracking(true);
    setMinimumSize(200, 260);
    setAccessibleDescription(strengthLegend(stats).join(QLatin1Char(' ')));
}

QRectF PieChartHrm::pieRect() const {
    // The 90 pixels kept free hold the legend: at 240 x 300 the pie is 210 wide and ends at 220,
    // and the last legend row ends at 296.
    const double side = qMin<double>(width() - 20, height() - 90);
    return QRectF((width() - side) / 2, 10, side, side);
}

int PieChartHrm::sliceAt(QPointF point) const {
    const QRectF r = pieRect();
    const QPointF d = point - r.center();
    // Tests against the full radius, although untouched slices are drawn at 85% of it, so the
    // pointer keeps its slice when that one grows.
    if (std::hypot(d.x(), d.y()) > r.width() / 2) return -1;
    // Qt's angles run anticlockwise from three o'clock; the slices start there, in order.
    double angle = qRadiansToDegrees(std::atan2(-d.y(), d.x()));
    if (angle < 0) angle += 360;
    double start = 0;
    const QList<double> p = shares(m_stats);
    for (int i = 0; i < p.size(); ++i) {
        // One percent is 3.6 degrees: shares of 40 and 60 cover 0 to 144 and 144 to 360, so
        // straight down, at 270, is slice 1.
        const double span = p.at(i) * 3.6;
        if (span > 0 && angle >= start && angle < start + span) return i;
        start += span;
    }
    return -1;
}

void PieChartHrm::mouseMoveEvent(QMouseEvent* event) {
    const int at = sliceAt(event->position());
    if (at != m_touched) {
        m_touched = at;
        update();
    }
}

void PieChartHrm::leaveEvent(QEvent*) {
    if (m_touched != -1) {
        m_touched = -1;
        update();
    }
}

void PieChartHrm::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF full = pieRect();
    const QList<double> share = shares(m_stats);
    double start = 0;
    for (int i = 0; i < share.size(); ++i) {
        const double span = share.at(i) * 3.6;
        if (span <= 0) continue;
        // The touched slice stands out: radius 100 instead of 85, in the chart's own scale.
        const double scale = i == m_touched ? 1.0 : 0.85;
        const QRectF r(full.center().x() - full.width() / 2 * scale, full.center().y() - full.height() / 2 * scale,
                       full.width() * scale, full.height() * scale);
        p.setPen(Qt::NoPen);
        p.setBrush(kColours.at(i));
        // drawPie counts in sixteenths of a degree, so 144 degrees becomes 2304.
        p.drawPie(r, int(start * 16), int(span * 16));
        const double middle = qDegreesToRadians(start + span / 2);
        // The sine is subtracted because y grows downwards on screen.
        const QPointF label(r.center().x() + std::cos(middle) * r.width() * 0.3,
                            r.center().y() - std::sin(middle) * r.height() * 0.3);
        p.setFont(appFont(i == m_touched ? 15 : 11, 600));
        const QString text = QString::number(share.at(i), 'f', 1) + QLatin1Char('%');
        const QRectF box(label.x() - 40, label.y() - 12, 80, 24);
        p.setPen(QColor(0, 0, 0, 160));
        p.drawText(box.translated(1, 1), Qt::AlignCenter, text);
        p.setPen(Qt::white);
        p.drawText(box, Qt::AlignCenter, text);
        start += span;
    }
    const QStringList legend = strengthLegend(m_stats);
    double y = full.bottom() + 14;
    p.setFont(appFont(11, 400));
    for (int i = 0; i < legend.size(); ++i) {
        p.setPen(Qt::NoPen);
        p.setBrush(kColours.at(i));
        p.drawRect(QRectF(full.left(), y + 3, 12, 12));
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(QRectF(full.left() + 18, y, width() - full.left() - 18, 18), Qt::AlignLeft | Qt::AlignVCenter,
                   legend.at(i));
        y += 22;
    }
}

}  // namespace kemora::hrm_landing
