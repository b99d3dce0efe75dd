// The list of cash-register days and the form that corrects one; each controller lives with its page.
#include "app/modules/point_of_sale/day_register/bindings/add_day_register_binding.h"
#include "app/modules/point_of_sale/day_register/bindings/day_register_binding.h"
#include "app/modules/point_of_sale/day_register/views/add_day_register_view.h"
#include "app/modules/point_of_sale/day_register/views/day_register_view.h"
#include "app/modules/point_of_sale/kit/controllers/day_register_controller.h"
#include "app/platform/registry.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/page_scaffold.h"

#include <QVBoxLayout>

namespace kemora::day_register {

void registerRoutes(ScreenRoutes& routes) {
    // Opened over the window (from the reports menu): the bar gives it its way back.
    routes.addPage(QStringLiteral("/day-register"), {.bind = &DayRegisterBinding::dependencies, .page = [] {
                                                         PageScaffold frame = makePageScaffold(QString());
                                                         frame.body->addWidget(new DayRegisterView, 1);
                                                         return static_cast<QWidget*>(frame.page);
                                                     }});
    routes.addPage(QStringLiteral("/add-day-register"),
                   {.bind = &AddDayRegisterBinding::dependencies, .page = [] { return new AddDayRegisterView; }});
}

}  // namespace kemora::day_register
