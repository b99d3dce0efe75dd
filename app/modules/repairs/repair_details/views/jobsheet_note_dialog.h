// The note dialog of a job sheet ("Add Note" / "Edit Note"), a side panel that only its buttons close.
#pragma once

#include "app/data/models/crm_contact_model.h"

#include <functional>

namespace kemora::repair_details {

// `onSaved` runs after a save the server took.
void showJobsheetNoteDialog(bool isEdit, std::function<void()> onSaved, const CrmNoteModel& note);

}  // namespace kemora::repair_details
