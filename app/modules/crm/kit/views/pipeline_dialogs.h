// The pipeline form and the stage manager, as side dialogs that only their own buttons close; the
// pipelines' settings and the CRM home open them.
#pragma once

namespace kemora {
class CreatePipelineController;
class PipelineStagesController;
}  // namespace kemora

namespace kemora::crm_kit {

void showPipelineDialog(CreatePipelineController* c);
void showStageManager(PipelineStagesController* c);
// Closes the dialog on top.
void closePipelineDialog();

}  // namespace kemora::crm_kit
