// Expense categories.
#pragma once

#include "app/data/models/landed_cost_voucher_model.h"

#include <QCoro/QCoroTask>

namespace kemora {

class ExpenseService {
public:
    ExpenseService() = delete;

    // The category as its record's writer makes it (every key it knows, sorted).
    static QCoro::Task<bool> createExpenseCategory(const ExpenseCategoryModel& category);
};

}  // namespace kemora
