// The charts plugin (kemora_charts, Qt Charts): pies and area curves drawn from plain data. The
// program's screens decide every colour, text and font; the plugin only draws them, so that Qt
// Charts (and the OpenGL libraries it brings) is loaded with the first chart, not with the program.
#pragma once

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QList>
#include <QMargins>
#include <QPen>
#include <QPointF>
#include <QString>
#include <QtPlugin>
#include <functional>
#include <utility>

class QWidget;

namespace kemora::plugins {

inline constexpr char kChartsPlugin[] = "charts";

struct PieSection {
    QString label;
    double value = 0;
    QColor color;
    bool labelVisible = true;
};

struct PieChartSpec {
    QList<PieSection> sections;
    QString objectName;     // of the chart view
    QString seriesName;     // of the pie series
    double pieSize = 0.83;  // of the view's smaller side
    double holeSize = 0;
    QColor borderColor;   // invalid: the chart's own
    int borderWidth = 0;  // the gap between sections
    QColor labelColor = Qt::white;
    QFont labelFont;
    QFont highlightedLabelFont;
    bool labelsAlongRadius = false;  // else horizontal
    double explodeDistance = 0.2;    // of the radius, for a highlighted section
    int animationMs = 0;             // 0: no animation
    // The section under the pointer, or -1 when it leaves (the view does not highlight by itself).
    std::function<void(int section)> hovered;
};

struct ChartAxisSpec {
    double min = 0;
    double max = 1;
    // Labels at the values given; empty for a numbered axis with a tick every `tickInterval` from 0.
    QList<std::pair<QString, double>> labels;
    double tickInterval = 1;
    QString labelFormat = QStringLiteral("%.0f");
    QFont labelsFont;
    QColor labelsColor;  // invalid: the chart's own
    QColor gridColor;
    QPen linePen = QPen(Qt::NoPen);  // NoPen: the chart's own
};

// One filled curve through the points, from 0 up; optionally a line drawn over it.
struct AreaChartSpec {
    QList<QPointF> points;
    QString objectName;   // of the chart view
    bool spline = false;  // a spline through the points; else straight segments
    QBrush fill;
    QPen areaPen = QPen(Qt::NoPen);
    QPen linePen = QPen(Qt::NoPen);           // NoPen: no line over the area
    QBrush background = QBrush(Qt::NoBrush);  // NoBrush: none drawn
    double backgroundRoundness = 0;
    QMargins margins;
    bool tightLayout = false;  // no margin around the chart inside its view
    int animationMs = 0;
    ChartAxisSpec x;
    ChartAxisSpec y;
    // The point of the line under the pointer, and whether the pointer is on it.
    std::function<void(const QPointF& point, bool on)> lineHovered;
};

class ChartPlugin {
public:
    virtual ~ChartPlugin() = default;
    virtual QWidget* createPieChart(const PieChartSpec& spec, QWidget* parent) = 0;
    // Grows section `index` of a pie made here and shows its label in the highlighted font; -1 for none.
    virtual void highlightPieSection(QWidget* pie, int index) = 0;
    virtual QWidget* createAreaChart(const AreaChartSpec& spec, QWidget* parent) = 0;
};

}  // namespace kemora::plugins

#define KEMORA_CHART_PLUGIN_IID "com.kemora.ChartPlugin/1"
Q_DECLARE_INTERFACE(kemora::plugins::ChartPlugin, KEMORA_CHART_PLUGIN_IID)
