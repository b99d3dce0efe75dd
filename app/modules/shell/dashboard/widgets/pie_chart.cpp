/*
 * Turns the controller's expense lines into a pie with a legend beside it, or into a single
 * placeholder label when there are none. The constructor ties rebuild() to the list, and a rebuild
 * empties the layout and makes its widgets anew. Hovering runs the other way: the chart calls
 * setTouched(), which stores the section and hands it back to the view for highlighting. So m_view
 * has to be null whenever no chart stands in the layout.
 */
#include "app/modules/shell/dashboard/widgets/pie_chart.h"

#include "app/helpers/theme_helper.h"
#include "app/modules/shell/dashboard/controllers/dashboard_controller.h"
#include "app/modules/shell/dashboard/widgets/dashboard_widgets.h"
#include "app/platform/registry.h"
#include "app/platform/timing.h"
#include "app/widgets/chart_area.h"
#include "app/widgets/widget_style.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace kemora::dashboard {

PieChartDashboard::PieChartDashboard(bool small, QWidget* parent)
    : QWidget(parent), m_controller(Registry::instance().find<DashboardController>()), m_small(small) {
    setObjectName(QStringLiteral("PieChartDashboard"));
    new QHBoxLayout(this);
    layout()->setContentsMargins(10, 10, 10, 10);
    if (m_controller) m_controller->expenseLines.subscribe(this, [this] { rebuild(); });
    // The first build is called by hand; without a controller it shows the placeholder.
    rebuild();
}

QString PieChartDashboard::sectionLabel(double percentage) {
    return QString::number(percentage, 'f', 2) + QLatin1Char('%');
}

void PieChartDashboard::setTouched(int index) {
    if (!m_view) return;
    m_touched = index;
    highlightPieSection(m_view, index);  // radius 100 → 120
}

namespace {
// A nested layout is its own layout item: deleting both freed it twice (the crash on every return
// to the dashboard), so its items go first and then the item once.
void dropPieLayoutItem(QLayoutItem* item) {
    if (QLayout* nested = item->layout())
        while (QLayoutItem* child = nested->takeAt(0)) dropPieLayoutItem(child);
    // widget() is null for a spacer or a nested layout, and deleting null does nothing, so one
    // line serves these items too.
    delete item->widget();
    delete item;
}
}  // namespace

void PieChartDashboard::rebuild() {
    while (QLayoutItem* item = layout()->takeAt(0)) dropPieLayoutItem(item);
    // The old view is gone by now, and the empty case returns early: it must not leave a pointer
    // to it.
    m_view = nullptr;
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
    plugins::PieChartSpec pie;
    pie.pieSize = 0.83;  // radius 100 of 120 when highlighted
    pie.borderColor = dashboardPanelColor();
    pie.borderWidth = 2;  // the gap between sections
    pie.labelFont = appFont(14, 500);
    pie.highlightedLabelFont = appFont(20, 500);
    pie.animationMs = timing::transition(150);
    for (const ExpenseLine& line : lines) {
        const double value = line.percentage.value_or(0);
        // Each line gives a section, even at 0, so a section's index is also its line's index in
        // the list. A value of 12.5 is labelled "12.50%".
        pie.sections.append(
            {sectionLabel(value), value, line.color.isValid() ? line.color : QColor(Qt::transparent), value > 0});
    }
    pie.hovered = [this](int section) { setTouched(section); };
    m_view = makePieChart(pie);
    m_view->setMinimumSize(m_small ? 200 : 220, m_small ? 200 : 220);
    layout()->addWidget(m_view);
    // Item 0 is the pie: it takes the spare width, and the legend added after it keeps its own.
    static_cast<QHBoxLayout*>(layout())->setStretch(0, 1);

    auto* legend = new QVBoxLayout;
    legend->setSpacing(5);
    legend->addStretch();
    for (const ExpenseLine& line : lines) {
        // With the name Rent and no total the entry reads "Rent ()".
        const QString text = line.toAccountName.value_or(QString()) + QStringLiteral(" (") +
                             (line.totalPayments ? dashboardFigure(*line.totalPayments) : QString()) + QLatin1Char(')');
        legend->addWidget(new Indicator(line.color, text));
    }
    static_cast<QHBoxLayout*>(layout())->addLayout(legend);
}

}  // namespace kemora::dashboard
