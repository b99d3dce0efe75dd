// The task area.
#include "app/modules/projects/task/bindings/task_binding.h"
#include "app/modules/projects/task/views/task_view.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::task {

// Maps "/task" to a TaskView built by the lambda on each call, with TaskBinding::dependencies as
// the page's bind step.
void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/task"), {.bind = &TaskBinding::dependencies, .page = [] { return new TaskView; }});
}

}  // namespace kemora::task
