// The older expense page ("/expense"): a title bar with "Add Expense" and "Refresh", a From/To row
// with "Search", and fixed sample rows with their totals. Its form, `AddExpenseView`, opens as a page
// on top and stores nothing.
#pragma once

#include <QWidget>

namespace kemora::expense {

class ExpenseView : public QWidget {
    Q_OBJECT
public:
    explicit ExpenseView(QWidget* parent = nullptr, bool topLevel = false);
};

class AddExpenseView : public QWidget {
    Q_OBJECT
public:
    explicit AddExpenseView(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace kemora::expense
