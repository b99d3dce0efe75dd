#pragma once

#include "app/modules/crm/kit/controllers/create_pipeline_controller.h"
#include "app/modules/crm/kit/controllers/manage_stage_controller.h"
#include "app/modules/crm/kit/views/pipeline_dialogs.h"

namespace kemora {

// The pipeline form and the stage manager of the pipelines' settings and the CRM home: how each
// opening's fresh controller is made, with its dialog and closing.
struct PipelineDialogsBinding {
    static Controller* pipelineForm() {
        auto* c = new CreatePipelineController;
        c->openDialog = &crm_kit::showPipelineDialog;
        c->closeDialog = &crm_kit::closePipelineDialog;
        return c;
    }
    static Controller* stageManager() {
        auto* c = new PipelineStagesController;
        c->openDialog = &crm_kit::showStageManager;
        c->closeDialog = &crm_kit::closePipelineDialog;
        return c;
    }
};

}  // namespace kemora
