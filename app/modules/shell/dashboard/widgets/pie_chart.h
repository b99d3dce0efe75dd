// The day's payments per expense account as a pie (the charts plugin) with a legend beside it; the section
// under the pointer grows. An empty list shows "No Expense Data Found".
#pragma once

#include <QWidget>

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
    // The pie's view (the charts plugin's QChartView, or the label saying charts are not available);
    // nullptr without sections.
    QWidget* chartView() const { return m_view; }
    // The label of a section: two decimals and "%".
    static QString sectionLabel(double percentage);
    void setTouched(int index);

private:
    void rebuild();
    DashboardController* m_controller;
    QWidget* m_view = nullptr;
    int m_touched = -1;
    bool m_small;
};

}  // namespace kemora::dashboard
