#pragma once
// What one repair family opens of another's screens without naming it: each hook is filled by the
// family that owns the screen, from its routes file; a hook not filled does nothing.
#include "app/data/models/job_sheet_model.h"

#include <functional>

namespace kemora {

struct RepairHooks {
    // The quality check of a job sheet (a new report or its revision, a sheet on small screens);
    // `onSaved` runs when it closes after a save the server took.
    std::function<void(bool isSmallScreen, bool isEdit, const JobSheetModel& jobSheet, std::function<void()> onSaved)>
        addQualityCheck;

    static RepairHooks installed;
};

inline RepairHooks RepairHooks::installed;

}  // namespace kemora
