/*
 * Builds a scaffold with an empty title, lets a placeholder fill its body and hands the finished
 * page widget to the caller.
 */
#include "app/modules/purchases/add_expense/views/add_expense_page.h"

#include "app/modules/purchases/kit/views/add_expense_view.h"
#include "app/widgets/page_scaffold.h"

#include <QVBoxLayout>

namespace kemora::add_expense {

QWidget* addExpensePage() {
    PageScaffold frame = makePageScaffold(QString());
    frame.body->addWidget(purchases_kit::placeholderPage(QStringLiteral("AddExpenseView"), false), 1);
    return frame.page;
}

}  // namespace kemora::add_expense
