/*
 * Draws counts as a pie with percentage labels and one legend line per slice, or a short text when
 * the total is not positive. The constructor builds everything from the slices it is given;
 * hovering then goes through setTouched, which enlarges one slice and resets the others. The two
 * functions at the end supply the words, colours and counts for their kind of figures.
 */
#include "app/modules/crm_dashboard/widgets/pie_chart_stats.h"

#include "app/helpers/theme_helper.h"
#include "app/modules/dashboard/widgets/dashboard_widgets.h"
#include "app/platform/timing.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/widget_style.h"

#include <QChart>
#include <QChartView>
#include <QEasingCurve>
#include <QPieSeries>
#include <QPieSlice>
#include <QVBoxLayout>

namespace kemora::crm_dashboard {

PieChartStats::PieChartStats(QList<PieSliceSpec> slices, qint64 total, QWidget* parent)
    : QWidget(parent), m_slices(std::move(slices)), m_total(total) {
    setObjectName(QStringLiteral("PieChartStats"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(6, 6, 6, 6);
    // This path returns before a series is made, which is why sliceTitles and setTouched test
    // m_series first.
    if (m_total <= 0) {
        auto* empty = new CustomText(QStringLiteral("No data found"), {.size = 13, .color = QColor(Qt::gray), .align = Qt::AlignCenter}, this);
        empty->setObjectName(QStringLiteral("pieNoData"));
        column->addWidget(empty, 1);
        return;
    }
    m_series = new QPieSeries;
    m_series->setPieSize(0.85);  // radius 85 of 100 when touched
    m_series->setHoleSize(0);
    for (int i = 0; i < m_slices.size(); ++i) {
        const PieSliceSpec& s = m_slices.at(i);
        if (s.count <= 0) continue;  // a slice of 0 is not drawn
        QPieSlice* slice = m_series->append(percentText(s.count, m_total) + QLatin1Char('%'), double(s.count));
        slice->setColor(s.color);
        slice->setBorderColor(dashboard::dashboardPanelColor());
        slice->setBorderWidth(3);  // the gap between slices
        slice->setLabelVisible(true);
        slice->setLabelColor(Qt::white);
        slice->setLabelFont(appFont(16, 500));
        slice->setLabelPosition(QPieSlice::LabelInsideNormal);
        // The distance is a share of the pie's radius and shows only while setTouched has the
        // slice exploded.
        slice->setExplodeDistanceFactor(0.15);
        // Keeps the m_slices index of each drawn slice, since skipped zeros shift the positions:
        // counts 5, 0, 2 draw two slices and store 0 and 2.
        m_drawn << i;
    }
    const QList<QPieSlice*> drawn = m_series->slices();
    // Here i counts drawn slices, the numbering setTouched works with. Leaving a slice sends -1,
    // which matches none, so all return to normal size.
    for (int i = 0; i < drawn.size(); ++i)
        connect(drawn.at(i), &QPieSlice::hovered, this, [this, i](bool on) { setTouched(on ? i : -1); });
    auto* chart = new QChart;
    // The chart takes ownership of the series, and the view below takes ownership of the chart.
    chart->addSeries(m_series);
    chart->legend()->hide();
    chart->setBackgroundVisible(false);
    chart->setMargins(QMargins(0, 0, 0, 0));
    const int animation = timing::transition(150);
    chart->setAnimationOptions(animation > 0 ? QChart::SeriesAnimations : QChart::NoAnimation);
    chart->setAnimationDuration(animation);
    chart->setAnimationEasingCurve(QEasingCurve::Linear);
    auto* view = new QChartView(chart, this);
    view->setRenderHint(QPainter::Antialiasing);
    view->setStyleSheet(QStringLiteral("background:transparent;"));
    view->setMinimumSize(160, 160);
    column->addWidget(view, 1);
    const QStringList legend = legendTexts();
    // Runs over all of m_slices, unlike the pie, so a count of 0 still gets its legend line.
    for (int i = 0; i < legend.size(); ++i) {
        auto* row = new dashboard::Indicator(m_slices.at(i).color, legend.at(i), 13, this);
        row->setObjectName(QStringLiteral("pieLegend"));
        column->addWidget(row);
    }
}

QString PieChartStats::percentText(qint64 count, qint64 total) {
    if (total <= 0) return QStringLiteral("0.0");
    // The casts keep the fraction: 1 of 3 gives "33.3". Each share is rounded on its own, so three
    // such thirds add up to 99.9.
    return QString::number(double(count) / double(total) * 100.0, 'f', 1);
}

QStringList PieChartStats::sliceTitles() const {
    QStringList out;
    if (m_series)
        for (QPieSlice* s : m_series->slices()) out << s->label();
    return out;
}

QStringList PieChartStats::legendTexts() const {
    QStringList out;
    if (m_total <= 0) return out;
    // The word brings the opening bracket and this line the closing one: "Won (" with 1 of 4
    // becomes "Won (25.0%)".
    for (const PieSliceSpec& s : m_slices) out << s.word + percentText(s.count, m_total) + QStringLiteral("%)");
    return out;
}

void PieChartStats::setTouched(int index) {
    if (!m_series) return;
    m_touched = index;
    const QList<QPieSlice*> slices = m_series->slices();
    for (int i = 0; i < slices.size(); ++i) {
        slices.at(i)->setExploded(i == index);  // radius 85 → 100
        // Sets the font of every slice, so the one touched before shrinks back without having to
        // be looked up.
        slices.at(i)->setLabelFont(appFont(i == index ? 25 : 16, 500));
    }
}

// The shares are taken of stats.total, so they add up to about 100 only if it equals open + won +
// lost.
PieChartStats* PieChartCrm(const StageItemStats& stats, QWidget* parent) {
    return new PieChartStats({{QStringLiteral("Open ("), stats.open, ThemeHelper::primaryColor()},
                              {QStringLiteral("Won ("), stats.won, QColor::fromRgba(0xFF52C41Au)},
                              {QStringLiteral("Lost ("), stats.lost, QColor::fromRgba(0xFFEB6363u)}},
                             stats.total, parent);
}

// With 9 present, 3 absent and a total of 12 the pie labels read 75.0% and 25.0%.
PieChartStats* PieChartHrm(qint64 present, qint64 absent, qint64 total, QWidget* parent) {
    return new PieChartStats({{QStringLiteral("Present ("), present, QColor::fromRgba(0xFF52C41Au)},
                              {QStringLiteral("Absent ("), absent, QColor::fromRgba(0xFFEB6363u)},
                              {QStringLiteral("Leave ("), 0, QColor::fromRgba(0xFFFAAD14u)}},
                             total, parent);
}

}  // namespace kemora::crm_dashboard
