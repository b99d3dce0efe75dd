// The lead dialog as a side dialog a third of the window wide (the whole width below 768): the
// lead's name, staff, contact and stage, the pipeline's general fields, "Additional Information"
// with its additional fields, the "Customize Fields" link, "Cancel" and "Save". Only its own buttons
// leave it (a click beside it and Escape do nothing).
#pragma once

namespace kemora {
class AddStageItemController;
}

namespace kemora::crm_landing {

void showLeadDialog(AddStageItemController* c);

}  // namespace kemora::crm_landing
