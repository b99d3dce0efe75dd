// The quality check screen ("Quality Check"): each quality check line answered "Yes", "No" or
// "N/A"; a bottom sheet the size of the window on small screens, else a dialog of 90 % of it.
#pragma once

#include "app/data/models/job_sheet_model.h"

#include <QWidget>
#include <functional>

namespace kemora::repair_quality_check {

// The screen over the registered controller (its large layout from 768 of its own width).
QWidget* repairQualityCheckView();
// Registers the controller when none is, prepares it (new report or revision) and opens the
// screen; `onSaved` runs when it closes after a save the server took.
void addQualityCheckHandler(bool isSmallScreen, bool isEdit, const JobSheetModel& jobSheet,
                            std::function<void()> onSaved);

}  // namespace kemora::repair_quality_check
