// The page of "/expenses": from 768 the grid (no rows yet) with its pager, refresh, "Filter",
// "Add Expense Category" and "Add Expense"; below, the small placeholder. And its side dialogs and
// filter panel.
#pragma once

#include <QWidget>

namespace kemora {
class ExpensesController;
}

namespace kemora::expenses {

class ExpensesView : public QWidget {
    Q_OBJECT
public:
    explicit ExpensesView(QWidget* parent = nullptr, bool topLevel = false);
};

// The expense form, or the category form, at the window's right edge, a third of its width.
void openExpenseDialog();
void openCategoryDialog();
void openExpensesFilter(ExpensesController* c);

}  // namespace kemora::expenses
