// "/meeting".
#include "app/modules/crm/kit/bindings/meeting_binding.h"
#include "app/modules/crm/meeting/views/meeting_view.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::meeting {

void registerRoutes(ScreenRoutes& routes) {
    // Hands over functions, not objects: each call of `page` makes a new MeetingView that has no
    // parent yet.
    routes.addPage(QStringLiteral("/meeting"),
                   {.bind = &MeetingBinding::dependencies, .page = [] { return new MeetingView; }});
}

}  // namespace kemora::meeting
