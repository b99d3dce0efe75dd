// "/reminders".
#include "app/modules/crm/kit/bindings/reminders_binding.h"
#include "app/modules/crm/reminders/views/reminders_view.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::reminders {

void registerRoutes(ScreenRoutes& routes) {
    // `bind` adds the controller only when it is missing, so the view's constructor can run the
    // same function again without harm.
    routes.addPage(QStringLiteral("/reminders"),
                   {.bind = &RemindersBinding::dependencies, .page = [] { return new RemindersView; }});
}

}  // namespace kemora::reminders
