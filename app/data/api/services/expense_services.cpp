/*
 * Creates an expense category by posting its record as JSON; an answer counts as done unless its
 * "success" is false.
 */
#include "app/data/api/services/expense_services.h"

#include "app/data/api/services/services_common.h"

namespace kemora {

QCoro::Task<bool> ExpenseService::createExpenseCategory(const ExpenseCategoryModel& category) {
    const ApiAnswer answer = co_await ApiReq::post("expenseCategory", services::jsonBody(category));
    co_return services::flagAnswer(answer);
}

}  // namespace kemora
