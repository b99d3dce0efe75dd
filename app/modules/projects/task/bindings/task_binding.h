#pragma once

#include "app/modules/projects/kit/controllers/task_controller.h"
#include "app/modules/projects/task/controllers/add_task_item_controller.h"
#include "app/modules/projects/task/views/task_dialogs.h"
#include "app/platform/registry.h"

namespace kemora {

struct TaskBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        r.lazyPutIfMissing<TaskController>([] {
            auto* c = new TaskController;
            c->openStagePanel = &task::showStagePanel;
            c->closeStagePanel = &task::closeTopDialog;
            c->openTaskGroupPanel = &task::showTaskGroupPanel;
            c->closeTaskGroupPanel = &task::closeTopDialog;
            c->openTaskEditor = [](bool edit, std::optional<TaskModel> task, std::optional<TaskStageModel> stage) {
                AddTaskItemController::fresh()->createStageItemDialog(edit, std::move(task), std::move(stage));
            };
            return c;
        });
    }
};

}  // namespace kemora
