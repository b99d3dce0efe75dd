// Expense categories.
#pragma once

#include <QCoro/QCoroTask>
#include <QString>

namespace kemora {

class ExpenseService {
public:
    ExpenseService() = delete;

    static QCoro::Task<bool> createExpenseCategory(QString json);
};

}  // namespace kemora
