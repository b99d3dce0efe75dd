// The repair desk's follow-up dialogs: the call-log panel, the status change and the servicer
// assignment of a job sheet.
#pragma once

#include "app/data/models/crm_contact_model.h"
#include "app/data/models/job_sheet_model.h"

#include <QString>
#include <functional>
#include <optional>

class QWidget;

namespace kemora::repairs_kit {

// The call-log side panel ("Add"/"Edit" " Follow Up Log #" + number); it stays open until Cancel
// or a successful save, after which `onSaved` runs.
void showAddCallLogDialog(const JobSheetModel& jobSheet,
                          const std::optional<CrmFollowUpLogModel>& editData = std::nullopt,
                          std::function<void()> onSaved = {});
// "Change Status"; `onClose` runs whenever the dialog closes. A click outside does not close it.
void changeStatusDialog(const JobSheetModel& jobSheet, std::function<void()> onClose,
                        const std::optional<job_sheet_model::RepairLogModel>& editData = std::nullopt);
// "Change Servicer"; closes also on a click outside, and `onClose` runs then too.
void changeStaffAssign(const JobSheetModel& jobSheet, std::function<void()> onClose);

// The WhatsApp message placeholders, a row each with its "+" (over `parent`, a third of `window` and at
// least 300 × 260): a tap hands `append` the placeholder's token and closes the list.
void showPlaceholderPicker(QWidget* parent, QWidget* window, std::function<void(const QString& token)> append);

}  // namespace kemora::repairs_kit
