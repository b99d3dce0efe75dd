// The expense category form: a name, a description, a parent account among the expense accounts
// and, with "Parent" on, a parent category. Save checks the fields, then the choices, and posts the
// category; a second Save is refused while one is on its way, and a taken save closes the form.
#pragma once

#include "app/data/models/landed_cost_voucher_model.h"
#include "app/platform/controller.h"
#include "app/platform/rx.h"
#include "app/platform/text_controller.h"

#include <QCoro/QCoroTask>
#include <functional>
#include <optional>

namespace kemora {

class AddExpenseCategoryController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;
    // Closes the form after a taken save; set by the binding, by a test on its instance.
    std::function<void()> close;

    Rx<bool> isEdit{false};                   // only the title follows it: an edit sends nothing
    Rx<bool> isParent{false};                 // the "Parent" switch
    Rx<bool> isSaving{false};                 // a save is on its way: another is refused, Save is off
    Rx<AccountModel> parentAccount;           // no "_id": none chosen
    Rx<ExpenseCategoryModel> parentCategory;  // no "_id": none chosen
    TextController nameController;
    TextController descriptionController;
    TextController parentAccountController;   // the account picker's search text
    TextController parentCategoryController;  // the category picker's search text
    FocusNode nameFocusNode;
    FocusNode descriptionFocusNode;
    FocusNode parentAccountFocusNode;
    // The form's own check of its fields (each shows its message); none: the name and the
    // description must not be empty.
    std::function<bool()> formKey;

    // The parent category while "Parent" is on, else none.
    std::optional<ExpenseCategoryModel> getParentCategory() const;
    // The body sent: "_id" null, the texts, "isChild" (the switch off), the account, the parent.
    ExpenseCategoryModel categoryToSave() const;
    // Something typed or chosen that a save has not taken.
    bool hasUnsavedEntries() const;
    // Fields, then "Please select parent account", then "Please select parent category"; posts the
    // category unless editing.
    QCoro::Task<> onSaveHandler();
};

}  // namespace kemora
