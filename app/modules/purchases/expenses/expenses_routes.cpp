// The expenses page, above the shell and in it (no menu leads there); its side dialogs (the expense
// form, the category form) and its filter panel.
#include "app/modules/purchases/expenses/bindings/expenses_binding.h"
#include "app/modules/purchases/expenses/controllers/expenses_controller.h"
#include "app/modules/purchases/expenses/views/expenses_view.h"
#include "app/modules/purchases/kit/views/add_expense_view.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::expenses {

void registerRoutes(ScreenRoutes& routes) {
    purchases_kit::addExpenseCategory = [] {
        if (auto* c = Registry::instance().findIfRegistered<ExpensesController>())
            c->addExpenseCategoryHandler();
        else
            openCategoryDialog();
    };
    routes.addPage(QStringLiteral("/expenses"),
                   {.bind = &ExpensesBinding::dependencies, .page = [] { return new ExpensesView(nullptr, true); }});
    routes.addInShellPage(QStringLiteral("/expenses"),
                          {.open = [] { ExpensesBinding::dependencies(); }, .page = [] { return new ExpensesView; }});
}

}  // namespace kemora::expenses
