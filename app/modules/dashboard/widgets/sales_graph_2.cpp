/*
 * Draws the sales of the reported days as a smooth line over a shaded area, with rupee amounts on
 * the left and dates below. A change of either the report or the axis maximum runs rebuild(),
 * which discards the old chart and makes a new one. The points come from the controller's
 * getSpots(), while the date labels come from the report itself, placed at x = 1 for the first
 * day, 2 for the second and so on. Both series share the same two axes.
 */
#include "app/modules/dashboard/widgets/sales_graph_2.h"

#include "app/helpers/theme_helper.h"
#include "app/modules/dashboard/controllers/dashboard_controller.h"
#include "app/modules/dashboard/widgets/dashboard_widgets.h"
#include "app/platform/registry.h"
#include "app/widgets/widget_style.h"

#include <QAreaSeries>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QEasingCurve>
#include <QDate>
#include <QLabel>
#include <QLineSeries>
#include <QSplineSeries>
#include <QVBoxLayout>
#include <QValueAxis>
#include <cmath>

namespace kemora {

namespace {
// The line's two colours: taken once, the first time a chart is drawn in the run.
const QList<QColor>& gradientColors() {
    static const QList<QColor> colors{ThemeHelper::primaryColor(), QColor(0xFF3BCF88)};
    return colors;
}
}  // namespace

SalesLineGraph::SalesLineGraph(bool small, QWidget* parent) : QWidget(parent), m_small(small) {
    setObjectName(QStringLiteral("SalesLineGraph"));
    m_controller = Registry::instance().find<DashboardController>();
    new QVBoxLayout(this);
    layout()->setContentsMargins(0, 0, 0, 0);
    if (m_controller) {
        m_controller->sevenDaysSalesReport.subscribe(this, [this] { rebuild(); });
        m_controller->maxYAxisValue.subscribe(this, [this] { rebuild(); });
    }
    rebuild();
}

// Rounds to whole rupees: 1249.6 becomes "₹1250".
QString SalesLineGraph::leftTitleWidgets(double value) {
    return QStringLiteral("₹") + QString::number(std::round(value), 'f', 0);
}

QString SalesLineGraph::bottomTitleWidgets(const QList<QJsonObject>& days, int v) {
    // Must come before the clamp, whose upper bound would be -1 for an empty list, below its lower
    // bound of 0.
    if (days.isEmpty()) return {};
    // Axis positions count from 1 and list indexes from 0. With seven days, 1 gives index 0, 7
    // gives 6, and 9 is held at 6.
    const int i = std::clamp(v - 1, 0, int(days.size()) - 1);
    const QDate d = QDate::fromString(days.at(i).value(QLatin1String("date")).toString(), QStringLiteral("yyyy-MM-dd"));
    // Day before month; a date that cannot be parsed gives an empty label.
    return d.isValid() ? d.toString(QStringLiteral("dd-MM")) : QString();
}

void SalesLineGraph::rebuild() {
    while (QLayoutItem* item = layout()->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    // The old view was deleted with its layout item, so the pointer is cleared before the empty
    // case can return.
    m_view = nullptr;
    const QWidget* window = this->window();
    // Read at each rebuild, and the heights derived from it are fixed, so they follow a resized
    // window only at the next rebuild.
    const int windowHeight = window ? window->height() : 768;
    const QList<QJsonObject> days = m_controller ? m_controller->sevenDaysSalesReport.value() : QList<QJsonObject>{};
    if (days.isEmpty()) {
        auto* empty = new QLabel(QStringLiteral("No sales data available"));
        empty->setAlignment(Qt::AlignCenter);
        empty->setFont(appFont(13));
        empty->setFixedHeight(windowHeight / 3);
        empty->setAutoFillBackground(true);
        empty->setStyleSheet(QStringLiteral("QLabel{background:%1;border-radius:10px;}").arg(dashboardPanelColor().name()));
        layout()->addWidget(empty);
        return;
    }
    // Days can be non-empty only when there is a controller, hence no null check from here on.
    const double maxY = m_controller->maxYAxisValue();
    const QColor primary = ThemeHelper::primaryColor();
    const QColor gridColor = withOpacity(primary, 0.1);

    auto* chart = new QChart;
    chart->legend()->hide();
    chart->setBackgroundBrush(dashboardPanelColor());
    chart->setBackgroundRoundness(10);
    chart->setMargins(QMargins(10, 20, 30, 10));
    chart->setAnimationOptions(QChart::SeriesAnimations);
    chart->setAnimationDuration(150);
    chart->setAnimationEasingCurve(QEasingCurve::Linear);

    auto* line = new QSplineSeries;
    auto* base = new QLineSeries;
    for (const QPointF& spot : m_controller->getSpots()) {
        line->append(spot);
        // The base has the same x values at height 0, which closes the area beneath the line.
        base->append(spot.x(), 0);
    }
    QLinearGradient stroke(0, 0, 1, 0);
    // Coordinates run from 0 to 1 across the painted shape, so the colours go from its left edge
    // to its right whatever its size.
    stroke.setCoordinateMode(QGradient::ObjectBoundingMode);
    stroke.setColorAt(0, gradientColors().at(0));
    stroke.setColorAt(1, gradientColors().at(1));
    // The fill starts as a copy of the stroke's gradient; setting the stops at 0 and 1 again
    // replaces them with colours at 0.3 opacity.
    QLinearGradient fill = stroke;
    fill.setColorAt(0, withOpacity(gradientColors().at(0), 0.3));
    fill.setColorAt(1, withOpacity(gradientColors().at(1), 0.3));
    auto* area = new QAreaSeries(line, base);
    area->setPen(Qt::NoPen);
    area->setBrush(fill);
    chart->addSeries(area);
    // The line itself, drawn over the area so that its 4-pixel stroke keeps round ends.
    auto* curve = new QSplineSeries;
    curve->append(line->points());
    QPen pen(QBrush(stroke), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    curve->setPen(pen);
    curve->setPointsVisible(false);
    chart->addSeries(curve);

    auto* y = new QCategoryAxis;
    y->setRange(0, maxY);
    y->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    // Seven evenly spaced labels, both ends included: a maximum of 6000 gives 0, 1000 and so on up
    // to 6000.
    for (int i = 0; i <= 6; ++i) y->append(leftTitleWidgets(maxY * i / 6.0), maxY * i / 6.0);
    QFont yFont = appFont(12, 700);
    y->setLabelsFont(yFont);
    y->setGridLinePen(QPen(gridColor, 1));
    y->setLinePen(QPen(Qt::gray, 1));
    auto* x = new QCategoryAxis;
    // The upper end is at least 2, since a single day would otherwise give a range of no width,
    // from 1 to 1.
    x->setRange(1, std::max<double>(2, double(days.size())));
    x->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    for (int i = 1; i <= days.size(); ++i) x->append(bottomTitleWidgets(days, i), i);
    x->setLabelsFont(appFont(12, 500));
    x->setGridLinePen(QPen(gridColor, 1));
    x->setLinePen(QPen(Qt::gray, 1));
    chart->addAxis(y, Qt::AlignLeft);
    chart->addAxis(x, Qt::AlignBottom);
    // Series and axes must already belong to the chart before they can be attached. Sharing both
    // axes keeps the line exactly on the area's upper edge.
    for (QAbstractSeries* s : chart->series()) {
        s->attachAxis(x);
        s->attachAxis(y);
    }
    chart->setPlotAreaBackgroundVisible(false);

    m_view = new QChartView(chart);
    m_view->setRenderHint(QPainter::Antialiasing);
    m_view->setObjectName(QStringLiteral("salesChart"));
    // The small variant takes the larger share of the window: at a height of 900 it is 450 high,
    // the other 300.
    m_view->setFixedHeight(windowHeight / (m_small ? 2 : 3));
    m_view->setStyleSheet(QStringLiteral("background:transparent;"));
    layout()->addWidget(m_view);
}

}  // namespace kemora
