/*
 * Splits an expense amount over projects: a share typed in the entry row is checked against the
 * amount and the shares already listed, then becomes a line. The figures are read from the form's
 * texts at the moment of the call, so a later change of the amount does not recheck the lines.
 * What is used is summed afresh from the lines each time.
 */
#include "app/modules/purchases/kit/controllers/add_expense_controller.h"

#include "app/helpers/form_helper.h"
#include "app/platform/timing.h"
#include "app/platform/toasts.h"

namespace kemora {

AddExpenseController::AddExpenseController(QObject* parent) : Controller(parent) {
    dateController.setText(timing::now().date().toString(QStringLiteral("dd-MM-yyyy")));
}

double AddExpenseController::usedAmount() const {
    double used = 0;
    for (const transaction_model::ProjectLine& line : projectLines) used += line.amount.value_or(0);
    return used;
}

void AddExpenseController::addProjectWiseLineHandler() {
    const double amount = getDoubleFromInputController(amountController);
    const double share = getDoubleFromInputController(projectAmountController);
    // The first failing check gives the message. With an amount of 100 and 70 listed, a share of
    // 40 is refused because 110 exceeds 100, while 30 is taken, since the sum may equal the
    // amount.
    QString refusal;
    if (amount == 0)
        refusal = QStringLiteral("Expense Amount filed are required");
    else if (!selectedProject.id || selectedProject.id->isEmpty() || share == 0)
        refusal = QStringLiteral("Project and amount fileds are required");
    else if (share > amount)
        refusal = QStringLiteral("Please enter a amount less than or equal to salary");
    else if (usedAmount() + share > amount)
        refusal = QStringLiteral("Amount fully used");
    if (!refusal.isEmpty()) {
        snackbarV2(AlertType::error, refusal);
        return;
    }
    transaction_model::ProjectLine line;
    line.project = selectedProject;
    line.amount = share;
    projectLines.append(line);
    // An empty project has no id, so the next line is refused until a project is picked again.
    selectedProject = ProjectModel{};
    projectController.clear();
    projectAmountController.clear();
    projectFocusNode.requestFocus();
}

void AddExpenseController::projectAmountHandler() {
    const double left = getDoubleFromInputController(amountController) - usedAmount();
    // A plain decimal: a whole number keeps its ".0".
    QString text = QString::number(left, 'g', 15);
    if (!text.contains(QLatin1Char('.')) && !text.contains(QLatin1Char('e'))) text += QStringLiteral(".0");
    projectAmountController.setText(text);
}

void AddExpenseController::removeProjectHandler(int index) {
    if (index < 0 || index >= projectLines.size()) return;
    projectLines.removeAt(index);
}

}  // namespace kemora
