/*
 * Builds the whole widget in the constructor: slices with a positive count become sections of the
 * chart, and a hover on the chart comes back through setTouched, which keeps the index and has
 * that section highlighted. The labels on the slices and the legend both take their figures from
 * percentText, so they agree. Two factory functions at the end fix the words and colours for the
 * CRM and HRM dashboards.
 */
#include "app/modules/crm/kit/widgets/pie_chart_stats.h"

#include "app/helpers/theme_helper.h"
#include "app/platform/timing.h"
#include "app/widgets/chart_area.h"
#include "app/widgets/dashboard_panel.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/widget_style.h"

#include <QVBoxLayout>

namespace kemora::crm_kit {

PieChartStats::PieChartStats(QList<PieSliceSpec> slices, qint64 total, QWidget* parent)
    : QWidget(parent), m_slices(std::move(slices)), m_total(total) {
    setObjectName(QStringLiteral("PieChartStats"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(6, 6, 6, 6);
    if (m_total <= 0) {
        auto* empty = new CustomText(QStringLiteral("No data found"),
                                     {.size = 13, .color = QColor(Qt::gray), .align = Qt::AlignCenter}, this);
        empty->setObjectName(QStringLiteral("pieNoData"));
        column->addWidget(empty, 1);
        // Leaves m_view null and m_titles empty; setTouched and legendTexts check for this state
        // themselves.
        return;
    }
    plugins::PieChartSpec pie;
    pie.pieSize = 0.85;  // radius 85 of 100 when touched
    pie.borderColor = dashboardPanelColor();
    pie.borderWidth = 3;  // the gap between slices
    pie.labelFont = appFont(16, 500);
    pie.highlightedLabelFont = appFont(25, 500);
    pie.labelsAlongRadius = true;
    pie.explodeDistance = 0.15;
    pie.animationMs = timing::transition(150);
    for (const PieSliceSpec& s : m_slices) {
        // Skipping makes section numbers differ from positions in m_slices: counts 5, 0, 3 give
        // sections 0 and 1, where section 1 is the third slice. The touched index is such a
        // section number.
        if (s.count <= 0) continue;  // a slice of 0 is not drawn
        m_titles << percentText(s.count, m_total) + QLatin1Char('%');
        pie.sections.append({m_titles.last(), double(s.count), s.color, true});
    }
    pie.hovered = [this](int section) { setTouched(section); };
    m_view = makePieChart(pie, this);
    m_view->setMinimumSize(160, 160);
    column->addWidget(m_view, 1);
    const QStringList legend = legendTexts();
    // The legend has one text per slice, zero counts included, so `i` fits m_slices here.
    for (int i = 0; i < legend.size(); ++i) {
        auto* row = new Indicator(m_slices.at(i).color, legend.at(i), 13, this);
        row->setObjectName(QStringLiteral("pieLegend"));
        column->addWidget(row);
    }
}

QString PieChartStats::percentText(qint64 count, qint64 total) {
    if (total <= 0) return QStringLiteral("0.0");
    // 1 of 3 gives "33.3". Each share is rounded by itself, so three equal thirds add up to 99.9.
    return QString::number(double(count) / double(total) * 100.0, 'f', 1);
}

QStringList PieChartStats::sliceTitles() const {
    return m_titles;
}

QStringList PieChartStats::legendTexts() const {
    QStringList out;
    if (m_total <= 0) return out;
    // The word brings the opening bracket: "Won (" with 1 of 4 becomes "Won (25.0%)".
    for (const PieSliceSpec& s : m_slices) out << s.word + percentText(s.count, m_total) + QStringLiteral("%)");
    return out;
}

void PieChartStats::setTouched(int index) {
    if (!m_view) return;
    m_touched = index;
    highlightPieSection(m_view, index);  // radius 85 → 100
}

PieChartStats* PieChartCrm(const StageItemStats& stats, QWidget* parent) {
    return new PieChartStats({{QStringLiteral("Open ("), stats.open, ThemeHelper::primaryColor()},
                              {QStringLiteral("Won ("), stats.won, QColor::fromRgba(0xFF52C41Au)},
                              {QStringLiteral("Lost ("), stats.lost, QColor::fromRgba(0xFFEB6363u)}},
                             stats.total, parent);
}

PieChartStats* PieChartHrm(qint64 present, qint64 absent, qint64 total, QWidget* parent) {
    return new PieChartStats({{QStringLiteral("Present ("), present, QColor::fromRgba(0xFF52C41Au)},
                              {QStringLiteral("Absent ("), absent, QColor::fromRgba(0xFFEB6363u)},
                              {QStringLiteral("Leave ("), 0, QColor::fromRgba(0xFFFAAD14u)}},
                             total, parent);
}

}  // namespace kemora::crm_kit
