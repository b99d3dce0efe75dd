// The day book: a page above the shell, its filter side panel and the shared PDF export dialog.
#include "app/modules/statements/day_book/bindings/day_book_binding.h"
#include "app/modules/statements/day_book/controllers/day_book_controller.h"
#include "app/modules/statements/day_book/views/day_book_view.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/page_scaffold.h"

#include <QVBoxLayout>

namespace kemora::day_book {

void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/day-book"), {.bind = &DayBookBinding::dependencies, .page = [] {
                                                     PageScaffold frame = makePageScaffold(QString());
                                                     frame.body->addWidget(new DayBookView, 1);
                                                     return static_cast<QWidget*>(frame.page);
                                                 }});
}

}  // namespace kemora::day_book
