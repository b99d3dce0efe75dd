#pragma once

#include "app/modules/crm/kit/controllers/add_stage_item_controller.h"
#include "app/modules/crm/kit/controllers/create_pipeline_controller.h"
#include "app/modules/crm/kit/controllers/crm_landing_controller.h"
#include "app/modules/crm/kit/controllers/manage_stage_controller.h"
#include "app/platform/registry.h"
#include "app/widgets/export/pdf_export_view.h"

namespace kemora {

struct CrmLandingBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        r.lazyPutIfMissing<CrmLandingController>([] {
            auto* c = new CrmLandingController;
            c->openPipelineDialog = [](std::optional<PipeLineModel> pipeline, std::function<void()> onSaved) {
                CreatePipelineController::fresh()->addPipeLineHandler(std::move(onSaved), std::move(pipeline));
            };
            c->openStageManager = [](PipeLineModel pipeline, std::function<void()> onSaved) {
                PipelineStagesController::fresh()->addStageHandler(pipeline, std::move(onSaved));
            };
            c->exportPdf = [](QString title, GridSnapshot grid) {
                return plutoToPdf(std::move(title), std::move(grid));
            };
            c->openLeadDialog = [](bool edit, std::optional<StageItemModel> lead, PipeLineModel pipeline,
                                   std::optional<StageModel> stage, std::function<void()>) {
                // The dialog reloads the stages itself after a save.
                AddStageItemController::fresh()->createStageItemDialog(edit, std::move(lead), std::move(pipeline),
                                                                       std::move(stage));
            };
            return c;
        });
    }
};

}  // namespace kemora
