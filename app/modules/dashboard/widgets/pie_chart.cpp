/*
 * Draws the dashboard controller's expense lines as a pie with a legend, and draws them anew when
 * the list changes. rebuild() makes the widgets: it empties the layout, then adds either the empty
 * text or a chart with one slice per line. The slices' hover signals lead to setTouched(), which
 * restyles the existing slices without a rebuild. Slices are appended in line order, so an index
 * means the same line in both.
 */
#include "app/modules/dashboard/widgets/pie_chart.h"

#include "app/helpers/theme_helper.h"
#include "app/modules/dashboard/controllers/dashboard_controller.h"
#include "app/modules/dashboard/widgets/dashboard_widgets.h"
#include "app/platform/registry.h"
#include "app/widgets/widget_style.h"

#include <QChart>
#include <QChartView>
#include <QEasingCurve>
#include <QHBoxLayout>
#include <QLabel>
#include <QPieSeries>
#include <QPieSlice>
#include <QVBoxLayout>

namespace kemora::dashboard {

PieChartDashboard::PieChartDashboard(bool small, QWidget* parent)
    : QWidget(parent), m_controller(Registry::instance().find<DashboardController>()), m_small(small) {
    setObjectName(QStringLiteral("PieChartDashboard"));
    new QHBoxLayout(this);
    layout()->setContentsMargins(10, 10, 10, 10);
    // Without a controller there is nothing to subscribe to, and rebuild() then shows the empty
    // text.
    if (m_controller) m_controller->expenseLines.subscribe(this, [this] { rebuild(); });
    rebuild();
}

QString PieChartDashboard::sectionLabel(double percentage) { return QString::number(percentage, 'f', 2) + QLatin1Char('%'); }

// Restyles every slice, not just the new one, so the section highlighted before shrinks back. With
// -1 no index matches and all return to 14 points. While the empty text is shown there is no
// series, and the call changes nothing.
void PieChartDashboard::setTouched(int index) {
    if (!m_series) return;
    m_touched = index;
    const QList<QPieSlice*> slices = m_series->slices();
    for (int i = 0; i < slices.size(); ++i) {
        const bool on = i == index;
        slices.at(i)->setExploded(on);  // radius 100 → 120
        slices.at(i)->setLabelFont(appFont(on ? 20 : 14, 500));
    }
}

namespace {
// A nested layout is its own layout item: deleting both freed it twice (the crash on every return
// to the dashboard), so its items go first and then the item once.
void dropPieLayoutItem(QLayoutItem* item) {
    if (QLayout* nested = item->layout())
        while (QLayoutItem* child = nested->takeAt(0)) dropPieLayoutItem(child);
    // For a nested layout or a stretch widget() is null, and this delete does nothing.
    delete item->widget();
    delete item;
}
}  // namespace

void PieChartDashboard::rebuild() {
    while (QLayoutItem* item = layout()->takeAt(0)) dropPieLayoutItem(item);
    // The old series was deleted along with its chart view above, so the pointer must be cleared
    // before the empty case returns.
    m_series = nullptr;
    m_touched = -1;
    const QList<ExpenseLine> lines = m_controller ? m_controller->expenseLines.value() : QList<ExpenseLine>{};
    if (lines.isEmpty()) {
        auto* empty = new QLabel(QStringLiteral("No Expense Data Found"));
        empty->setAlignment(Qt::AlignCenter);
        empty->setFont(appFont(13));
        const QColor bg = getThemeStatus() ? QColor(Qt::white) : ThemeHelper::getDarkThemeColor(3);
        empty->setStyleSheet(QStringLiteral("QLabel{background:%1;border-radius:10px;}").arg(bg.name()));
        layout()->addWidget(empty);
        return;
    }
    m_series = new QPieSeries;
    m_series->setPieSize(0.83);  // radius 100 of 120 when highlighted
    m_series->setHoleSize(0);
    for (const ExpenseLine& line : lines) {
        const double value = line.percentage.value_or(0);
        QPieSlice* slice = m_series->append(sectionLabel(value), value);
        slice->setColor(line.color.isValid() ? line.color : QColor(Qt::transparent));
        slice->setBorderColor(dashboardPanelColor());
        slice->setBorderWidth(2);  // the gap between sections
        // A missing percentage counts as 0: the slice stays in the series, keeping the indexes
        // aligned, but shows no "0.00%" label.
        slice->setLabelVisible(value > 0);
        slice->setLabelColor(Qt::white);
        slice->setLabelFont(appFont(14, 500));
        slice->setLabelPosition(QPieSlice::LabelInsideHorizontal);
        slice->setExplodeDistanceFactor(0.2);
    }
    const QList<QPieSlice*> slices = m_series->slices();
    // Each connection keeps its own index; when the pointer leaves the slice, -1 clears the
    // highlight.
    for (int i = 0; i < slices.size(); ++i)
        connect(slices.at(i), &QPieSlice::hovered, this, [this, i](bool on) { setTouched(on ? i : -1); });

    auto* chart = new QChart;
    chart->addSeries(m_series);
    chart->legend()->hide();
    chart->setBackgroundVisible(false);
    chart->setMargins(QMargins(0, 0, 0, 0));
    chart->setAnimationOptions(QChart::SeriesAnimations);
    chart->setAnimationDuration(150);
    chart->setAnimationEasingCurve(QEasingCurve::Linear);
    auto* view = new QChartView(chart);
    view->setRenderHint(QPainter::Antialiasing);
    view->setStyleSheet(QStringLiteral("background:transparent;"));
    view->setMinimumSize(m_small ? 200 : 220, m_small ? 200 : 220);
    layout()->addWidget(view);
    // Item 0 is the chart, which takes the spare width; the legend added below has no stretch.
    static_cast<QHBoxLayout*>(layout())->setStretch(0, 1);

    auto* legend = new QVBoxLayout;
    legend->setSpacing(5);
    legend->addStretch();
    for (const ExpenseLine& line : lines) {
        // A line named "Rent" without a total reads "Rent ()".
        const QString text = line.toAccountName.value_or(QString()) + QStringLiteral(" (") +
                             (line.totalPayments ? dashboardFigure(*line.totalPayments) : QString()) + QLatin1Char(')');
        legend->addWidget(new Indicator(line.color, text));
    }
    static_cast<QHBoxLayout*>(layout())->addLayout(legend);
}

}  // namespace kemora::dashboard
