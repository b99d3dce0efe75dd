// The expense report: a page above the shell (the reports menu opens it so) and the shell's own
// page of the same name; its filter side panel and the shared PDF export dialog.
#include "app/modules/purchases/expense_report/bindings/expense_report_binding.h"
#include "app/modules/purchases/expense_report/views/expense_report_view.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/page_scaffold.h"

#include <QVBoxLayout>

namespace kemora::expense_report {

void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/expense-report"), {.bind = &ExpenseReportBinding::dependencies, .page = [] {
                                                           PageScaffold frame = makePageScaffold(QString());
                                                           frame.body->addWidget(new ExpenseReportView(nullptr, true),
                                                                                 1);
                                                           return static_cast<QWidget*>(frame.page);
                                                       }});
    routes.addInShellPage(QStringLiteral("/expense-report"), {.open = [] { ExpenseReportBinding::dependencies(); },
                                                              .page = [] { return new ExpenseReportView; }});
}

}  // namespace kemora::expense_report
