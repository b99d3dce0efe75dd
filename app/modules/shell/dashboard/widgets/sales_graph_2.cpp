/*
 * Draws the daily sales as a curved area chart, or a placeholder label when there are no days. A
 * change of the report or of the Y maximum runs rebuild(), which empties the layout, fills a chart
 * spec and makes a new view from it. Day n of the list, counted from 1, has its label at x = n,
 * and the tooltip relies on the same rule. The height depends on the window, so applyHeight() runs
 * after a chart is built and again when the widget is shown.
 */
#include "app/modules/shell/dashboard/widgets/sales_graph_2.h"

#include "app/helpers/theme_helper.h"
#include "app/modules/shell/dashboard/controllers/dashboard_controller.h"
#include "app/modules/shell/dashboard/widgets/dashboard_widgets.h"
#include "app/platform/registry.h"
#include "app/platform/timing.h"
#include "app/widgets/chart_area.h"
#include "app/widgets/retire_widget.h"
#include "app/widgets/widget_style.h"

#include <QCursor>
#include <QLabel>
#include <QToolTip>
#include <QVBoxLayout>
#include <cmath>

namespace kemora::dashboard {

namespace {
// The line's two colours: taken once, the first time a chart is drawn in the run.
const QList<QColor>& gradientColors() {
    // A later change of the primary colour does not reach the line or its fill, while the grid
    // colour is read again at each rebuild.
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

QString SalesLineGraph::leftTitleWidgets(double value) {
    return QStringLiteral("₹") + QString::number(std::round(value), 'f', 0);
}

QString SalesLineGraph::bottomTitleWidgets(const QList<QJsonObject>& days, int v) {
    return sales_graph::dayLabel(days, v);
}

void SalesLineGraph::rebuild() {
    deleteLayoutRowsNow(layout());
    // Cleared before the early return below, because applyHeight() and the hover callback test it.
    m_view = nullptr;
    const QList<QJsonObject> days = m_controller ? m_controller->sevenDaysSalesReport.value() : QList<QJsonObject>{};
    if (days.isEmpty()) {
        auto* empty = new QLabel(QStringLiteral("No sales data available"));
        empty->setAlignment(Qt::AlignCenter);
        empty->setFont(appFont(13));
        // applyHeight() finds the label by this name, as no member points to it.
        empty->setObjectName(QStringLiteral("noSalesData"));
        empty->setAutoFillBackground(true);
        empty->setStyleSheet(
            QStringLiteral("QLabel{background:%1;border-radius:10px;}").arg(dashboardPanelColor().name()));
        layout()->addWidget(empty);
        return;
    }
    // The controller needs no test from here on: without one the list is empty and the method has
    // returned.
    const double maxY = m_controller->maxYAxisValue();
    const QColor primary = ThemeHelper::primaryColor();
    const QColor gridColor = withOpacity(primary, 0.1);

    plugins::AreaChartSpec spec;
    spec.objectName = QStringLiteral("salesChart");
    spec.background = dashboardPanelColor();
    spec.backgroundRoundness = 10;
    spec.margins = QMargins(10, 20, 30, 10);
    spec.tightLayout = true;
    spec.animationMs = timing::transition(150);
    // The curve through the days, sampled finely so that the line and the area under it agree.
    spec.points = sales_graph::curve(m_controller->getSpots());
    // In bounding-box coordinates 0 to 1 is the full width of the shape, so the colours run from
    // left to right at any size.
    QLinearGradient stroke(0, 0, 1, 0);
    stroke.setCoordinateMode(QGradient::ObjectBoundingMode);
    stroke.setColorAt(0, gradientColors().at(0));
    stroke.setColorAt(1, gradientColors().at(1));
    // The copy keeps the direction; setting the colours at 0 and 1 again replaces the two stops
    // with paler ones.
    QLinearGradient fill = stroke;
    fill.setColorAt(0, withOpacity(gradientColors().at(0), 0.3));
    fill.setColorAt(1, withOpacity(gradientColors().at(1), 0.3));
    spec.fill = fill;
    spec.linePen = QPen(QBrush(stroke), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    // Touching the line tells the day's figure.
    spec.lineHovered = [this, days](const QPointF& point, bool on) {
        if (!on || !m_view) return QToolTip::hideText();
        // Back from a point on the curve to the nearest day: x = 3.4 gives day 3, which is index 2
        // in the list. The lambda has its own copy of the days, so the figure belongs to the chart
        // drawn.
        const int day = int(std::lround(point.x()));
        QToolTip::showText(
            QCursor::pos(),
            bottomTitleWidgets(days, day) + QStringLiteral(": ") +
                dashboardFigure(DashboardController::_parseDouble(days.value(day - 1).value(QLatin1String("sales")))),
            m_view);
    };
    // One label every sixth of the maximum, both ends included.
    spec.y.max = maxY;
    // Seven labels: a maximum of 600 puts them at 0, 100, 200 and so on up to 600.
    for (int i = 0; i <= 6; ++i) spec.y.labels.append({leftTitleWidgets(maxY * i / 6.0), maxY * i / 6.0});
    spec.y.labelsFont = appFont(12, 700);
    spec.x.min = 1;
    // With a single day the axis would run from 1 to 1 and have no width, so it ends at 2 at the
    // least.
    spec.x.max = std::max<double>(2, double(days.size()));
    for (int i = 1; i <= days.size(); ++i) spec.x.labels.append({bottomTitleWidgets(days, i), double(i)});
    spec.x.labelsFont = appFont(12, 500);
    for (plugins::ChartAxisSpec* axis : {&spec.x, &spec.y}) {
        axis->gridColor = gridColor;
        axis->linePen = QPen(Qt::gray, 1);
    }
    m_view = makeAreaChart(spec);
    layout()->addWidget(m_view);
    applyHeight();
}

// A third of the window's height (half in the small form); the empty box a third in both. Known
// only once the graph stands in its window, so it is applied again when shown.
void SalesLineGraph::applyHeight() {
    const QWidget* top = window();
    // Until it has a parent the widget is its own window, and its own height must not decide that
    // of its content.
    if (!top || top == this) return;
    // In a window 900 high the chart gets 300, or 450 in the small form.
    if (m_view) m_view->setFixedHeight(top->height() / (m_small ? 2 : 3));
    if (auto* empty = findChild<QLabel*>(QStringLiteral("noSalesData"))) empty->setFixedHeight(top->height() / 3);
}

void SalesLineGraph::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    applyHeight();
}

}  // namespace kemora::dashboard
