// The pipeline's field editor as a side dialog half the window wide (the whole width below 768):
// the general group (its two fixed rows first), the additional group and the unused fields as three
// board columns; cards carry fields from the unused column to a group, handles reorder a group, "×"
// sends a field back.
#pragma once

namespace kemora {
class PipelineCustomizeFieldController;
}

namespace kemora::crm_kit {

void showPipelineFieldEditor(PipelineCustomizeFieldController* c);
// The editor's "Custom Field": the create dialog for a new field of the editor's reference; a field
// outside a pipeline (and any on a narrow window) reloads the editor's fields once saved.
void openCreateField(PipelineCustomizeFieldController* c, bool small);

}  // namespace kemora::crm_kit
