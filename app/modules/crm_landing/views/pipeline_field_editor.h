// The pipeline's field editor as a side dialog half the window wide (the whole width below 768):
// the general group (its two fixed rows first), the additional group and the unused fields as three
// board columns; cards carry fields from the unused column to a group, handles reorder a group, "×"
// sends a field back.
#pragma once

namespace kemora {
class PipelineCustomizeFieldController;
}

namespace kemora::crm_landing {

void showPipelineFieldEditor(PipelineCustomizeFieldController* c);

}  // namespace kemora::crm_landing
