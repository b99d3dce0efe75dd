// The expense form in its side frame (`AddExpenseLargeScreenView`), the small window's placeholder
// and the placeholder page of "/add-expense" (the form opens over the expenses list).
#pragma once

#include <QWidget>
#include <functional>

namespace kemora::purchases_kit {

class AddExpenseLargeScreenView : public QWidget {
    Q_OBJECT
public:
    explicit AddExpenseLargeScreenView(bool isEdit = false, QWidget* parent = nullptr);
};

// A title bar (with the way back when `withBack`) and a line naming the page: the placeholders of
// the expense pages. layOutPlaceholder lays `page` out so, its line named `textName`.
QWidget* placeholderPage(const QString& name, bool withBack);
void layOutPlaceholder(QWidget* page, const QString& name, bool withBack, const QString& textName);

// Filled by the expenses list: its "Add Expense Category", run by the plus next to the category.
inline std::function<void()> addExpenseCategory;

}  // namespace kemora::purchases_kit
