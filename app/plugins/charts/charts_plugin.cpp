// The charts plugin: Qt Charts views built from the screens' plain descriptions. Kept out of the
// program so that Qt Charts and the OpenGL libraries it links are mapped with the first chart.
#include "app/platform/plugins/chart_plugin.h"

#include <QAreaSeries>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QEasingCurve>
#include <QGraphicsLayout>
#include <QLineSeries>
#include <QObject>
#include <QPieSeries>
#include <QPieSlice>
#include <QSplineSeries>
#include <QValueAxis>

namespace kemora::plugins {

namespace {

// A pie's view remembers its fonts, for highlighting later.
class PieView : public QChartView {
public:
    PieView(QChart* chart, QPieSeries* series, QFont normal, QFont highlighted, QWidget* parent)
        : QChartView(chart, parent), series(series), normal(std::move(normal)), highlighted(std::move(highlighted)) {}
    QPieSeries* series;
    QFont normal;
    QFont highlighted;
};

void animate(QChart* chart, int ms) {
    chart->setAnimationOptions(ms > 0 ? QChart::SeriesAnimations : QChart::NoAnimation);
    if (ms <= 0) return;
    chart->setAnimationDuration(ms);
    chart->setAnimationEasingCurve(QEasingCurve::Linear);
}

QAbstractAxis* makeAxis(const ChartAxisSpec& spec) {
    QAbstractAxis* axis;
    if (!spec.labels.isEmpty()) {
        auto* categories = new QCategoryAxis;
        categories->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
        for (const auto& [label, value] : spec.labels) categories->append(label, value);
        categories->setRange(spec.min, spec.max);
        axis = categories;
    } else {
        auto* values = new QValueAxis;
        values->setRange(spec.min, spec.max);
        values->setTickType(QValueAxis::TicksDynamic);
        values->setTickAnchor(0);
        values->setTickInterval(spec.tickInterval);
        values->setLabelFormat(spec.labelFormat);
        axis = values;
    }
    axis->setLabelsFont(spec.labelsFont);
    if (spec.labelsColor.isValid()) axis->setLabelsColor(spec.labelsColor);
    axis->setGridLineColor(spec.gridColor);
    if (spec.linePen.style() != Qt::NoPen) axis->setLinePen(spec.linePen);
    return axis;
}

void prepareView(QChartView* view, const QString& objectName) {
    view->setObjectName(objectName);
    view->setRenderHint(QPainter::Antialiasing);
    view->setStyleSheet(QStringLiteral("background: transparent;"));
}

}  // namespace

class ChartsPlugin : public QObject, public ChartPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID KEMORA_CHART_PLUGIN_IID)
    Q_INTERFACES(kemora::plugins::ChartPlugin)
public:
    QWidget* createPieChart(const PieChartSpec& spec, QWidget* parent) override {
        auto* series = new QPieSeries;
        series->setObjectName(spec.seriesName);
        series->setPieSize(spec.pieSize);
        series->setHoleSize(spec.holeSize);
        for (const PieSection& section : spec.sections) {
            QPieSlice* slice = series->append(section.label, section.value);
            slice->setColor(section.color);
            if (spec.borderColor.isValid()) slice->setBorderColor(spec.borderColor);
            slice->setBorderWidth(spec.borderWidth);
            slice->setLabelVisible(section.labelVisible);
            slice->setLabelColor(spec.labelColor);
            slice->setLabelFont(spec.labelFont);
            slice->setLabelPosition(spec.labelsAlongRadius ? QPieSlice::LabelInsideNormal
                                                           : QPieSlice::LabelInsideHorizontal);
            slice->setExplodeDistanceFactor(spec.explodeDistance);
        }
        auto* chart = new QChart;
        chart->addSeries(series);
        chart->legend()->hide();
        chart->setBackgroundVisible(false);
        chart->setMargins(QMargins(0, 0, 0, 0));
        animate(chart, spec.animationMs);
        auto* view = new PieView(chart, series, spec.labelFont, spec.highlightedLabelFont, parent);
        prepareView(view, spec.objectName);
        if (spec.hovered) {
            const QList<QPieSlice*> slices = series->slices();
            for (int i = 0; i < slices.size(); ++i)
                QObject::connect(slices.at(i), &QPieSlice::hovered, view,
                                 [hovered = spec.hovered, i](bool on) { hovered(on ? i : -1); });
        }
        return view;
    }

    void highlightPieSection(QWidget* pie, int index) override {
        auto* view = dynamic_cast<PieView*>(pie);
        if (!view) return;
        const QList<QPieSlice*> slices = view->series->slices();
        for (int i = 0; i < slices.size(); ++i) {
            slices.at(i)->setExploded(i == index);
            slices.at(i)->setLabelFont(i == index ? view->highlighted : view->normal);
        }
    }

    QWidget* createAreaChart(const AreaChartSpec& spec, QWidget* parent) override {
        auto* chart = new QChart;
        chart->legend()->hide();
        if (spec.background.style() == Qt::NoBrush) {
            chart->setBackgroundVisible(false);
        } else {
            chart->setBackgroundBrush(spec.background);
            chart->setBackgroundRoundness(spec.backgroundRoundness);
        }
        chart->setMargins(spec.margins);
        animate(chart, spec.animationMs);

        QLineSeries* upper = spec.spline ? new QSplineSeries : new QLineSeries;
        auto* base = new QLineSeries;
        for (const QPointF& point : spec.points) {
            upper->append(point);
            base->append(point.x(), 0);
        }
        auto* area = new QAreaSeries(upper, base);
        // The area draws its two bounds but does not own them; it is their parent so they go with it.
        upper->setParent(area);
        base->setParent(area);
        area->setPen(spec.areaPen);
        area->setBrush(spec.fill);
        chart->addSeries(area);
        if (spec.linePen.style() != Qt::NoPen) {
            QLineSeries* line = spec.spline ? new QSplineSeries : new QLineSeries;
            line->append(spec.points);
            line->setPen(spec.linePen);
            line->setPointsVisible(false);
            chart->addSeries(line);
            if (spec.lineHovered) QObject::connect(line, &QLineSeries::hovered, chart, spec.lineHovered);
        }
        QAbstractAxis* x = makeAxis(spec.x);
        QAbstractAxis* y = makeAxis(spec.y);
        chart->addAxis(y, Qt::AlignLeft);
        chart->addAxis(x, Qt::AlignBottom);
        for (QAbstractSeries* s : chart->series()) {
            s->attachAxis(x);
            s->attachAxis(y);
        }
        chart->setPlotAreaBackgroundVisible(false);
        if (spec.tightLayout) chart->layout()->setContentsMargins(0, 0, 0, 0);
        auto* view = new QChartView(chart, parent);
        prepareView(view, spec.objectName);
        return view;
    }
};

}  // namespace kemora::plugins

#include "charts_plugin.moc"
