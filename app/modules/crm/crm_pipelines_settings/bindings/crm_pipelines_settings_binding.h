/*
 * Gives the registry a builder for the pipelines settings controller. The builder fills in both
 * dialog builders before it returns the controller, because runAction() passes them on when a row
 * action opens a dialog.
 */
#pragma once

#include "app/modules/crm/crm_pipelines_settings/controllers/crm_pipelines_settings_controller.h"
#include "app/modules/crm/kit/bindings/pipeline_dialogs_binding.h"
#include "app/platform/registry.h"

namespace kemora {

struct CrmPipelinesSettingsBinding {
    static Controller* build() {
        auto* c = new CrmPipelinesSettingsController;
        c->pipelineForm = &PipelineDialogsBinding::pipelineForm;
        c->stageManager = &PipelineDialogsBinding::stageManager;
        return c;
    }
    static void dependencies() {
        Registry& r = Registry::instance();
        r.lazyPutIfMissing<CrmPipelinesSettingsController>(&build);
    }
};

}  // namespace kemora
