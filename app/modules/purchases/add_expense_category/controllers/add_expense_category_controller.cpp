/*
 * Holds what was typed and chosen in the category form and turns it into one create request.
 * getParentCategory() hides a category picked earlier once the switch is off, so categoryToSave()
 * sends no leftover choice. After a taken save the entries are cleared before close() runs, since
 * hasUnsavedEntries() is what makes leaving ask first.
 */
#include "app/modules/purchases/add_expense_category/controllers/add_expense_category_controller.h"

#include "app/data/api/services/expense_services.h"
#include "app/platform/save_in_flight.h"
#include "app/platform/toasts.h"
#include "app/platform/ui/page_watch.h"

#include <QPointer>

namespace kemora {

namespace {

// An id may be text or another JSON value: an empty string and null count as none, while a number
// counts as an id, even 0.
bool hasId(const QJsonValue& id) {
    return id.isString() ? !id.toString().isEmpty() : !(id.isNull() || id.isUndefined());
}

}  // namespace

std::optional<ExpenseCategoryModel> AddExpenseCategoryController::getParentCategory() const {
    if (!isParent.value()) return std::nullopt;
    return parentCategory.value();
}

ExpenseCategoryModel AddExpenseCategoryController::categoryToSave() const {
    ExpenseCategoryModel category;
    category.id = QJsonValue(QJsonValue::Null);
    category.title = nameController.text();
    category.description = descriptionController.text();
    category.isChild = !isParent.value();
    category.parentAccount = parentAccount.value();
    if (const auto parent = getParentCategory()) category.parentCategory = *parent;
    return category;
}

bool AddExpenseCategoryController::hasUnsavedEntries() const {
    // A chosen parent category counts even while the switch is off, because the choice is still
    // held.
    return !nameController.text().isEmpty() || !descriptionController.text().isEmpty() ||
           parentAccount.value().id.has_value() || hasId(parentCategory.value().id);
}

QCoro::Task<> AddExpenseCategoryController::onSaveHandler() {
    const SaveInFlight saving(this, isSaving);
    if (!saving) co_return;
    const bool fieldsValid =
        formKey ? formKey() : !nameController.text().isEmpty() && !descriptionController.text().isEmpty();
    if (!fieldsValid) co_return;
    if (!parentAccount.value().id || parentAccount.value().id->isEmpty()) {
        snackbarV2(AlertType::warning, QStringLiteral("Please select parent account"));
        co_return;
    }
    if (isParent.value() && !hasId(parentCategory.value().id)) {
        snackbarV2(AlertType::warning, QStringLiteral("Please select parent category"));
        co_return;
    }
    if (isEdit.value()) co_return;
    // The form can be deleted while the request runs, so members are touched afterwards only when
    // this pointer still holds.
    QPointer<AddExpenseCategoryController> self(this);
    const PageWatch page;  // the form closes only while it is still the page shown
    const bool saved = co_await ExpenseService::createExpenseCategory(categoryToSave());
    if (!saved) co_return;
    if (self) {
        // The taken category leaves nothing unsaved behind: the form closes without asking.
        nameController.clear();
        descriptionController.clear();
        parentAccount.set(AccountModel{});
        parentCategory.set(ExpenseCategoryModel{});
        if (page.stillShown() && close) close();
    }
    // Told also when the form has been left meanwhile.
    snackbarV2(AlertType::success, QStringLiteral("Expense Category Created Successfully"));
}

}  // namespace kemora
