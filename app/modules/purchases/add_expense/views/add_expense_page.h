// The page of "/add-expense": a placeholder, since the expense form (the purchases kit's) opens over
// the expenses list.
#pragma once

class QWidget;

namespace kemora::add_expense {

QWidget* addExpensePage();

}  // namespace kemora::add_expense
