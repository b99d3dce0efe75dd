/*
 * Adds "/task-details" to the screen routes, pairing the binding that supplies the controller with
 * a factory that makes a new view per call.
 */
#include "app/modules/projects/task_details/bindings/task_details_binding.h"
#include "app/modules/projects/task_details/views/task_details_view.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::task_details {

void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/task-details"),
                   {.bind = &TaskDetailsBinding::dependencies, .page = [] { return new TaskDetailsView; }});
}

}  // namespace kemora::task_details
