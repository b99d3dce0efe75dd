// The expense form: title, date, amount, category, paying account, note and the split of the amount
// over projects. Nothing stores an expense yet: Save does nothing. The split keeps the lines' sum
// within the expense amount of the moment a line is added.
#pragma once

#include "app/data/models/landed_cost_voucher_model.h"
#include "app/data/models/transaction_model.h"
#include "app/platform/controller.h"
#include "app/platform/rx.h"
#include "app/platform/text_controller.h"

namespace kemora {

class AddExpenseController : public Controller {
    Q_OBJECT
public:
    explicit AddExpenseController(QObject* parent = nullptr);

    Rx<bool> isEdit{false};
    RxList<transaction_model::ProjectLine> projectLines;
    TextController titleController;
    TextController dateController;  // today, "dd-MM-yyyy"
    TextController amountController;
    TextController paymentAccountController;
    TextController noteController;
    TextController projectController;
    TextController projectAmountController;
    Rx<ExpenseCategoryModel> selectedCategory;
    Rx<AccountModel> paymentAccount;
    ProjectModel selectedProject;  // no "_id": none chosen
    FocusNode titleFocusNode, dateFocusNode, amountFocusNode, categoryFocusNode, paymentAccountFocusNode, noteFocusNode,
        projectFocusNode, projectAmountFocusNode;

    // Checks the entry row ("Expense Amount filed are required", "Project and amount fileds are
    // required", "Please enter a amount less than or equal to salary", "Amount fully used", in that
    // order) and appends the line; the entry row is emptied and the project picker takes the focus.
    void addProjectWiseLineHandler();
    // Proposes what the lines leave of the amount ("70.0" for 100 with 30 used).
    void projectAmountHandler();
    void removeProjectHandler(int index);
    void setDataOnInit(bool edit) { isEdit.set(edit); }
    // The sum of the lines' amounts.
    double usedAmount() const;
};

}  // namespace kemora
