// The week's daily sales as one curved line over a grid (the charts plugin): money labels on the left every
// sixth of the Y maximum, "dd-MM" day labels below. Redrawn when the report or the scale changes.
#pragma once

#include <QJsonObject>
#include <QWidget>

namespace kemora {

class DashboardController;

}  // namespace kemora

namespace kemora::dashboard {

class SalesLineGraph : public QWidget {
    Q_OBJECT
public:
    explicit SalesLineGraph(bool small, QWidget* parent = nullptr);

    // The Y label of a value: "₹" and the value rounded half away from zero.
    static QString leftTitleWidgets(double value);
    // The X label of position v (1-based): that day's date as "dd-MM"; past the end, the last day's.
    static QString bottomTitleWidgets(const QList<QJsonObject>& days, int v);
    // The chart's view (the charts plugin's QChartView, or the label saying charts are not available).
    QWidget* chartView() const { return m_view; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void rebuild();
    void applyHeight();
    DashboardController* m_controller = nullptr;
    QWidget* m_view = nullptr;
    bool m_small;
};

}  // namespace kemora::dashboard
