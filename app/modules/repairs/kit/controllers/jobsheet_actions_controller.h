// The status and servicer changes of one job sheet: the form's state and the saving behind the
// "Change Status" and "Change Servicer" dialogs.
#pragma once

#include "app/data/models/job_sheet_model.h"
#include "app/platform/controller.h"
#include "app/platform/rx.h"
#include "app/platform/text_controller.h"

#include <QCoro/QCoroTask>

namespace kemora {

using job_sheet_model::RepairLogModel;

class JobsheetActionsController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;

    Rx<JobSheetModel> jobSheet;
    RepairLogModel editData;  // the status change being edited (none: a new one)
    Rx<bool> isLoading{false};
    TextController statusController;
    TextController noteController;
    TextController servicerSearchController;
    FocusNode servicerFocusNode;

    // The job sheet's status and servicer; an edited "StatusChangeLog" entry brings its own status
    // and note.
    void setData(const JobSheetModel& sheet, const std::optional<RepairLogModel>& edit = std::nullopt);
    void setServicer(const UserModel& user);
    // Each closes the dialog on success (true) and keeps it open otherwise.
    QCoro::Task<bool> changeStatusHandler();
    QCoro::Task<bool> chnageTechnicianHandler();
    void resetData();
};

}  // namespace kemora
