// The side form of one accessory handed in: its serial number (required when the accessory asks
// for one) and a note. Closed by "Save" with the entry, by "Cancel" with nothing.
#pragma once

#include "app/modules/repairs/kit/controllers/add_job_sheet_controller.h"

namespace kemora::add_job_sheet {

QCoro::Task<std::optional<AddJobSheetController::AccessoryEntry>> accessoryEntryDialog(
    RepairAccessoriesModel accessory, AddJobSheetController::AccessoryEntry entry);

}  // namespace kemora::add_job_sheet
