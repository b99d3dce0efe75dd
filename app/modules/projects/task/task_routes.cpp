// The task area, and the hooks through which its controllers open the stage panel and the task
// editor.
#include "app/modules/projects/task/bindings/task_binding.h"
#include "app/modules/projects/task/controllers/add_task_item_controller.h"
#include "app/modules/projects/task/views/task_dialogs.h"
#include "app/modules/projects/task/views/task_view.h"
#include "app/platform/toasts.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/date_fields.h"

namespace kemora::task {

void registerRoutes(ScreenRoutes& routes) {
    AddTaskItemController::openDialog = &showTaskEditor;
    AddTaskItemController::closeDialog = &closeTopDialog;
    AddTaskItemController::pickDateAndTime = []() -> QCoro::Task<std::optional<QDateTime>> {
        const std::optional<QDate> day = co_await pickDate(QDate::currentDate());
        if (!day) co_return std::nullopt;
        const std::optional<QTime> time = co_await pickTime(QTime::currentTime());
        if (!time) {
            // The date alone makes no deadline: say so rather than drop the picked day in silence.
            snackbarV2(AlertType::error, QStringLiteral("Deadline not set: pick a time after the date"));
            co_return std::nullopt;
        }
        co_return QDateTime(*day, QTime(time->hour(), time->minute()));
    };
    routes.addPage(QStringLiteral("/task"), {.bind = &TaskBinding::dependencies, .page = [] { return new TaskView; }});
}

}  // namespace kemora::task
