#include "app/data/api/services/expense_services.h"

#include "app/data/api/services/services_common.h"

namespace kemora {

QCoro::Task<bool> ExpenseService::createExpenseCategory(QString json) {
    const ApiAnswer answer = co_await ApiReq::post("expenseCategory", json.toUtf8());
    co_return services::flagAnswer(answer);
}

}  // namespace kemora
