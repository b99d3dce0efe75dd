// The screens' charts, drawn by the charts plugin (app/platform/plugins/chart_plugin.h). Where the
// installation has no such plugin, a chart's place says so and the rest of the screen works.
#pragma once

#include "app/platform/plugins/chart_plugin.h"

class QWidget;

namespace kemora {

// The loaded charts plugin, or nullptr.
plugins::ChartPlugin* chartPlugin();

// The text in a chart's place without the plugin.
QString chartUnavailableText();

// A pie or an area chart from `spec`; without the plugin a label (object name "chartUnavailable")
// saying that the chart is not available.
QWidget* makePieChart(const plugins::PieChartSpec& spec, QWidget* parent = nullptr);
QWidget* makeAreaChart(const plugins::AreaChartSpec& spec, QWidget* parent = nullptr);
// Highlights section `index` of a pie made by makePieChart (-1: none); nothing on the label.
void highlightPieSection(QWidget* pie, int index);

}  // namespace kemora
