/*
 * Connects the task board's controller and the task editor's to their dialogs and pickers by
 * filling in function members, so a dialog can be exchanged here without touching the controllers.
 * The board's controller is registered if none is there; when it asks for an editor, one is made
 * and its dialog opened.
 */
#pragma once

#include "app/modules/projects/kit/controllers/task_controller.h"
#include "app/modules/projects/task/controllers/add_task_item_controller.h"
#include "app/modules/projects/task/views/task_dialogs.h"
#include "app/platform/registry.h"
#include "app/platform/toasts.h"
#include "app/widgets/date_fields.h"

namespace kemora {

struct TaskBinding {
    // A fresh task editor, with its dialog and pickers.
    static AddTaskItemController* freshTaskEditor() {
        return AddTaskItemController::fresh([] {
            auto* c = new AddTaskItemController;
            c->openDialog = &task::showTaskEditor;
            c->closeDialog = &task::closeTopDialog;
            c->pickDateAndTime = &pickDeadline;
            return c;
        });
    }
    // Asks for the day and then the time; backing out of either gives no value.
    static QCoro::Task<std::optional<QDateTime>> pickDeadline() {
        const std::optional<QDate> day = co_await pickDate(QDate::currentDate());
        if (!day) co_return std::nullopt;
        const std::optional<QTime> time = co_await pickTime(QTime::currentTime());
        if (!time) {
            // The date alone makes no deadline: say so rather than drop the picked day in silence.
            snackbarV2(AlertType::error, QStringLiteral("Deadline not set: pick a time after the date"));
            co_return std::nullopt;
        }
        // Seconds are dropped: 14:37:52 becomes 14:37:00, matching the dd-MM-yyyy HH:mm text the
        // editor turns it into.
        co_return QDateTime(*day, QTime(time->hour(), time->minute()));
    }
    static void dependencies() {
        Registry& r = Registry::instance();
        r.lazyPutIfMissing<TaskController>([] {
            auto* c = new TaskController;
            c->openStagePanel = &task::showStagePanel;
            c->closeStagePanel = &task::closeTopDialog;
            c->openTaskGroupPanel = &task::showTaskGroupPanel;
            c->closeTaskGroupPanel = &task::closeTopDialog;
            // Each opening gets a new editor, so nothing typed into an earlier one carries over.
            c->openTaskEditor = [](bool edit, std::optional<TaskModel> task, std::optional<TaskStageModel> stage) {
                freshTaskEditor()->createStageItemDialog(edit, std::move(task), std::move(stage));
            };
            return c;
        });
    }
};

}  // namespace kemora
