#pragma once

#include "app/modules/crm/kit/controllers/customize_field_controller.h"
#include "app/modules/crm/kit/controllers/pipeline_customize_field_controller.h"
#include "app/modules/crm/kit/views/pipeline_dialogs.h"
#include "app/modules/crm/kit/views/pipeline_field_editor.h"

namespace kemora {

// The field editors of a pipeline (the lead dialog's "Customize Fields") and of the contact form:
// how each is made, with the editor's dialog.
struct PipelineFieldEditorBinding {
    static Controller* pipelineFields() {
        auto* c = new PipelineCustomizeFieldController;
        c->openDialog = &crm_kit::showPipelineFieldEditor;
        c->closeDialog = &crm_kit::closePipelineDialog;
        return c;
    }
    static Controller* contactFields() {
        auto* c = new CustomizeFieldController;
        c->openDialog = &crm_kit::showPipelineFieldEditor;
        c->closeDialog = &crm_kit::closePipelineDialog;
        return c;
    }
};

}  // namespace kemora
