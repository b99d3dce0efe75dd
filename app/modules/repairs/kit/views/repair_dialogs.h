// The repair desk's follow-up dialogs: the call-log panel, the status change and the servicer
// assignment of a job sheet.
#pragma once

#include "app/data/models/crm_contact_model.h"
#include "app/data/models/job_sheet_model.h"

#include <functional>
#include <optional>

namespace kemora::repairs_kit {

// The call-log side panel ("Add"/"Edit" " Follow Up Log #" + number); it stays open until Cancel
// or a successful save.
void showAddCallLogDialog(const JobSheetModel& jobSheet, const std::optional<CrmFollowUpLogModel>& editData = std::nullopt);
// "Change Status"; `onClose` runs whenever the dialog closes. A click outside does not close it.
void changeStatusDialog(const JobSheetModel& jobSheet, std::function<void()> onClose,
                        const std::optional<job_sheet_model::RepairLogModel>& editData = std::nullopt);
// "Change Servicer"; closes also on a click outside, and `onClose` runs then too.
void changeStaffAssign(const JobSheetModel& jobSheet, std::function<void()> onClose);

}  // namespace kemora::repairs_kit
