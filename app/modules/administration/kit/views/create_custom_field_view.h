// The editor of one custom field: label, type, and what the type offers (ticks; for a choice field
// the template, the options and the default option).
#pragma once

namespace kemora {
class CreateCustomFieldController;
}

namespace kemora::administration_kit {

// The editor of one field in a side panel (dismissed by a click outside).
void showCreateCustomFieldDialog(CreateCustomFieldController* controller);

}  // namespace kemora::administration_kit
