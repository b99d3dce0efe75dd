// The expenses page ("/expenses"): the grid's columns, the pager's figures, the date filter and the
// doors to the expense form and the expense category form, both side dialogs. No request lists
// expenses yet: the grid has no rows and a page choice is only kept.
#pragma once

#include "app/data/models/landed_cost_voucher_model.h"
#include "app/platform/controller.h"
#include "app/platform/grid/list_grid_state.h"
#include "app/platform/grid/list_paging.h"
#include "app/platform/rx.h"
#include "app/platform/text_controller.h"

#include <functional>

namespace kemora {

// ID (hidden), S/n, Date, Title, Note, Account, Amount and the row's icons.
QList<GridColumn> expensesColumns();

class ExpensesController : public Controller, public ListPaging {
    Q_OBJECT
public:
    using Controller::Controller;

    // Set by the list's binding: the side dialogs and the filter panel.
    std::function<void()> openExpenseForm;
    std::function<void()> openCategoryForm;
    std::function<void(ExpensesController*)> openFilterPanel;

    Rx<bool> isLoading{false};
    Rx<QString> dateLabel;
    RxList<ExpenseModel> expenses;
    ListGridState grid;
    TextController fromDateController;
    TextController toDateController;

    void onInit() override { getTableHead(); }
    void getTableHead() { grid.tableColumns = expensesColumns(); }
    // The pager's choice, kept; nothing is asked.
    void getData(int page, int pageSize);
    void addNewExpenseHandler();
    void addExpenseCategoryHandler();
    void openFilterMenuHandler();
};

}  // namespace kemora
