// The expense category form: the page of "/add-expense-category" picks the large form from 768 up,
// else the small placeholder.
#pragma once

#include <QWidget>

namespace kemora::add_expense_category {

class AddExpenseCategoryView : public QWidget {
    Q_OBJECT
public:
    explicit AddExpenseCategoryView(QWidget* parent = nullptr);
};

// The form in its side frame: title, Name, Description, Parent Account, "Parent" and, while it is
// on, Parent Category; "Cancel" and "Save" below.
class AddExpenseCategoryLargeScreenView : public QWidget {
    Q_OBJECT
public:
    explicit AddExpenseCategoryLargeScreenView(QWidget* parent = nullptr);
};

// The small layout is not a form yet: its title and a line saying so. As a side dialog it carries
// its own way back (the form's page has one in its bar).
class AddExpenseCategorySmallScreenView : public QWidget {
    Q_OBJECT
public:
    explicit AddExpenseCategorySmallScreenView(bool withBack = false, QWidget* parent = nullptr);
};

}  // namespace kemora::add_expense_category
