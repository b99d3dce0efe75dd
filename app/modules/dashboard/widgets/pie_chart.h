// The day's payments per expense account as a pie (QtCharts) with a legend beside it; the section
// under the pointer grows. An empty list shows "No Expense Data Found".
#pragma once

#include <QWidget>

class QPieSeries;

namespace kemora {

class DashboardController;

}  // namespace kemora

namespace kemora::dashboard {

class PieChartDashboard : public QWidget {
    Q_OBJECT
public:
    explicit PieChartDashboard(bool small, QWidget* parent = nullptr);
    // The highlighted section, -1 for none.
    int touchedIndex() const { return m_touched; }
    QPieSeries* series() const { return m_series; }
    // The label of a section: two decimals and "%".
    static QString sectionLabel(double percentage);
    void setTouched(int index);

private:
    void rebuild();
    DashboardController* m_controller;
    QPieSeries* m_series = nullptr;
    int m_touched = -1;
    bool m_small;
};

}  // namespace kemora::dashboard
