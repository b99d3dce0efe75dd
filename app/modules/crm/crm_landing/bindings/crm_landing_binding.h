/*
 * Connects the CRM home's controller to the dialogs, the contacts list and the PDF export. The
 * controller gets these as callbacks, so the wiring is gathered here instead of in the controller.
 * Each dialog callback asks for a fresh controller, given the function that builds it, and then
 * calls the handler that opens the dialog.
 */
#pragma once

#include "app/modules/crm/crm_landing/views/lead_dialog.h"
#include "app/modules/crm/kit/bindings/add_contact_binding.h"
#include "app/modules/crm/kit/bindings/crm_contacts_binding.h"
#include "app/modules/crm/kit/bindings/pipeline_dialogs_binding.h"
#include "app/modules/crm/kit/controllers/add_stage_item_controller.h"
#include "app/modules/crm/kit/controllers/crm_landing_controller.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"
#include "app/widgets/export/pdf_export_view.h"

namespace kemora {

struct CrmLandingBinding {
    // The lead dialog's controller, fresh at each opening.
    static Controller* leadDialog() {
        // A new object at each call, so nothing entered in an earlier lead dialog carries over.
        // The caller receives it with its three hooks already set.
        auto* c = new AddStageItemController;
        c->openDialog = &crm_landing::showLeadDialog;
        // The navigator is looked up when the dialog closes, not when the hook is set; without one
        // the call does nothing.
        c->closeDialog = [] {
            if (Navigator* nav = Navigator::instance()) nav->back();
        };
        // Opens the contact form with no contact to start from and moves the callback on to it, so
        // the result goes straight to whoever asked.
        c->openContactDialog = [](std::function<void(std::optional<CrmContactModel>)> done) {
            AddContactBinding::openContactForm(false, std::nullopt, std::move(done));
        };
        return c;
    }
    static void dependencies() {
        Registry& r = Registry::instance();
        // The hooks are set inside the factory, so the controller leaves it complete. If the
        // controller is already registered, that one keeps its hooks.
        r.lazyPutIfMissing<CrmLandingController>([] {
            auto* c = new CrmLandingController;
            c->contactsList = &CrmContactsBinding::build;
            // The pipeline is optional and passed on as it came, empty or not. The handler takes
            // its arguments in the opposite order, the saved callback first.
            c->openPipelineDialog = [](std::optional<PipeLineModel> pipeline, std::function<void()> onSaved) {
                CreatePipelineController::fresh(&PipelineDialogsBinding::pipelineForm)
                    ->addPipeLineHandler(std::move(onSaved), std::move(pipeline));
            };
            // Here a pipeline is required, since the dialog manages the stages of one that exists.
            c->openStageManager = [](PipeLineModel pipeline, std::function<void()> onSaved) {
                PipelineStagesController::fresh(&PipelineDialogsBinding::stageManager)
                    ->addStageHandler(pipeline, std::move(onSaved));
            };
            c->exportPdf = [](QString title, GridSnapshot grid) {
                return plutoToPdf(std::move(title), std::move(grid));
            };
            // The last callback has no name because it is dropped: a caller must not rely on it
            // being run after a save.
            c->openLeadDialog = [](bool edit, std::optional<StageItemModel> lead, PipeLineModel pipeline,
                                   std::optional<StageModel> stage, std::function<void()>) {
                // The dialog reloads the stages itself after a save.
                AddStageItemController::fresh(&leadDialog)
                    ->createStageItemDialog(edit, std::move(lead), std::move(pipeline), std::move(stage));
            };
            return c;
        });
    }
};

}  // namespace kemora
