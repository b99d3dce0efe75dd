/*
 * Adds "/task-detail" to the screen routes, pairing the binding that supplies the controller with
 * a factory that makes a new view per call.
 */
#include "app/modules/projects/task_detail/bindings/task_detail_binding.h"
#include "app/modules/projects/task_detail/views/task_detail_view.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::task_detail {

void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/task-detail"),
                   {.bind = &TaskDetailBinding::dependencies, .page = [] { return new TaskDetailView; }});
}

}  // namespace kemora::task_detail
