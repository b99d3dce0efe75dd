// The quality check of one job sheet: a new report (the device model's quality check lines, all
// unanswered) or a revision of the saved answers, worked on a copy. It is released after a save
// the server took, or by "Cancel"; a refused save keeps it and the screen with the answers.
#pragma once

#include "app/data/models/job_sheet_model.h"
#include "app/platform/controller.h"
#include "app/platform/rx.h"

#include <QCoro/QCoroTask>
#include <functional>

namespace kemora {

class RepairQualityCheckController : public Controller {
    Q_OBJECT
public:
    explicit RepairQualityCheckController(QObject* parent = nullptr);

    Rx<bool> isLoading{false};
    Rx<bool> isEdit{false};
    JobSheetModel jobSheet;
    RxList<job_sheet_model::CheckList> qualityCheckList;

    void setDataOnInit(const JobSheetModel& sheet, bool edit);
    void qualityCheckListInit();
    // Whether the job sheet's device model has a check list (the lines are shown only then).
    bool hasCheckList() const;
    void setAnswer(int index, std::optional<bool> value);
    // On success: "Quality Check Updated", the screen closes with true, the controller goes.
    QCoro::Task<bool> saveHandler();
    // "Cancel": the screen closes without a result and the controller goes.
    static void cancel();

    // Closes the screen with true (filled by the view while it is shown).
    std::function<void()> closeSaved;
};

}  // namespace kemora
