// The expense form's own route is a placeholder page: the form opens over the expenses list.
#include "app/modules/purchases/kit/bindings/add_expense_binding.h"
#include "app/modules/purchases/kit/views/add_expense_view.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/page_scaffold.h"

#include <QVBoxLayout>

namespace kemora::add_expense {

void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/add-expense"), {.bind = &AddExpenseBinding::dependencies, .page = [] {
                                                        PageScaffold frame = makePageScaffold(QString());
                                                        frame.body->addWidget(purchases_kit::placeholderPage(QStringLiteral("AddExpenseView"), false), 1);
                                                        return static_cast<QWidget*>(frame.page);
                                                    }});
}

}  // namespace kemora::add_expense
