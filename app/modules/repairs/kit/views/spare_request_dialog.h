// The spare status dialog of one spare line ("Control" and "Logs"), at the right edge of wide
// windows, a sheet on small ones. Its controller is made for the opening and goes when it closes.
#pragma once

#include "app/data/models/job_sheet_model.h"

#include <QString>
#include <functional>

namespace kemora::repairs_kit {

// `onUpdated` runs after an update or verification the server took; `selectedAction` preselects a
// next state (the Spare Orders row buttons).
void showSpareRequestDialog(const JobSheetModel& jobSheet, const SparesUsedModel& spare,
                            std::function<void()> onUpdated, const QString& selectedAction = {});

}  // namespace kemora::repairs_kit
