// The page of "/expense-report": the report's permission gate, then the grid with its title bar (the
// large layout from 768 up, else the small one with an export sheet), and its filter panel.
#pragma once

#include <QWidget>

namespace kemora {
class ExpenseReportController;
}

namespace kemora::expense_report {

class ExpenseReportView : public QWidget {
    Q_OBJECT
public:
    explicit ExpenseReportView(QWidget* parent = nullptr, bool topLevel = false);
};

// The filter panel: Group, then the date range; "Filter" asks for the range, "Reset" clears it.
void openExpenseReportFilter(ExpenseReportController* c);

}  // namespace kemora::expense_report
