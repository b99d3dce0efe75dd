// The add-spares form ("Add Spares"): the entry row, the lines collected and their save; the
// large layout from 768 of its own width (inside a 90 % dialog), the small one below. The desk's job
// sheet cards and the detail page open it, and "/add-spares" shows it as a page.
#pragma once

#include "app/data/models/job_sheet_model.h"

#include <QCoro/QCoroTask>
#include <QWidget>

namespace kemora {
class AddSparesController;
}

namespace kemora::repairs_kit {

// The form's controller with its batch chooser and out-of-stock question: every place that registers
// one makes it here.
AddSparesController* newAddSparesController();

// The form over the registered controller (registered when none is).
QWidget* addSparesView();
// Opens the form for the copy `jobSheet` as a bottom sheet or a 90 % dialog; true when it closed
// after a save the server took. Every close empties the form.
QCoro::Task<bool> openAddSparesForm(bool asBottomSheet, JobSheetModel jobSheet);

}  // namespace kemora::repairs_kit
