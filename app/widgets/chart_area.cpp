/*
 * Creates the charts through the charts plugin. Each call asks chartPlugin() anew, and the two
 * make functions fall back to a plain text label when it returns null, so callers get a widget to
 * lay out either way.
 */
#include "app/widgets/chart_area.h"

#include "app/platform/plugins/optional_plugins.h"
#include "app/widgets/widget_style.h"

#include <QLabel>

namespace kemora {

namespace {

QWidget* unavailable(QWidget* parent) {
    auto* label = new QLabel(chartUnavailableText(), parent);
    label->setObjectName(QStringLiteral("chartUnavailable"));
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setFont(appFont(13));
    label->setStyleSheet(QStringLiteral("color: gray; background: transparent;"));
    return label;
}

}  // namespace

plugins::ChartPlugin* chartPlugin() {
    return plugins::load<plugins::ChartPlugin>(plugins::kChartsPlugin);
}

QString chartUnavailableText() {
    return QStringLiteral("Chart not available in this installation");
}

QWidget* makePieChart(const plugins::PieChartSpec& spec, QWidget* parent) {
    if (plugins::ChartPlugin* charts = chartPlugin()) return charts->createPieChart(spec, parent);
    return unavailable(parent);
}

QWidget* makeAreaChart(const plugins::AreaChartSpec& spec, QWidget* parent) {
    if (plugins::ChartPlugin* charts = chartPlugin()) return charts->createAreaChart(spec, parent);
    return unavailable(parent);
}

void highlightPieSection(QWidget* pie, int index) {
    // Without the plugin `pie` is the fallback label, and the first test keeps it from being
    // treated as a chart. A null `pie` is ignored too.
    if (plugins::ChartPlugin* charts = chartPlugin(); charts && pie) charts->highlightPieSection(pie, index);
}

}  // namespace kemora
