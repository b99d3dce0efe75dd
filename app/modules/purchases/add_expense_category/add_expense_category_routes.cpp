// The expense category form as a page of its own (no menu leads there): a taken save closes it,
// leaving it with typed entries asks first.
#include "app/modules/purchases/add_expense_category/bindings/add_expense_category_binding.h"
#include "app/modules/purchases/add_expense_category/views/add_expense_category_view.h"
#include "app/modules/purchases/kit/views/expense_category_side_form.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/leave_guard.h"
#include "app/widgets/page_scaffold.h"

#include <QVBoxLayout>

#include <QPointer>

namespace kemora::add_expense_category {

void registerRoutes(ScreenRoutes& routes) {
    purchases_kit::expenseCategorySideForm = [](bool narrow) -> QWidget* {
        if (narrow) return new AddExpenseCategorySmallScreenView(true);
        return new AddExpenseCategoryLargeScreenView;
    };
    routes.addPage(
        QStringLiteral("/add-expense-category"),
        {.bind = &AddExpenseCategoryBinding::dependencies, .page = [] {
             // The page's bar holds the way back above the form.
             PageScaffold frame = makePageScaffold(QString());
             frame.body->addWidget(new AddExpenseCategoryView, 1);
             QWidget* page = frame.page;
             QPointer<AddExpenseCategoryController> c(Registry::instance().find<AddExpenseCategoryController>());
             Navigator::setBackGuard(page, [c] {
                 if (c && c->hasUnsavedEntries())
                     askToLeavePage();
                 else if (Navigator* nav = Navigator::instance())
                     nav->back();
             });
             return page;
         }});
}

}  // namespace kemora::add_expense_category
