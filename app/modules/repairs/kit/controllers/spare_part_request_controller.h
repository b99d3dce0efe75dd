// The spare status dialog of one spare line of a job sheet: the next states this user may choose,
// the line's history, the part taken out of the device, and the update or verification sent. It is
// made for one opening of the dialog and goes when the dialog closes.
#pragma once

#include "app/data/models/job_sheet_model.h"
#include "app/data/models/spare_part_model.h"
#include "app/platform/controller.h"
#include "app/platform/rx.h"
#include "app/platform/text_controller.h"

#include <QCoro/QCoroTask>
#include <functional>

namespace kemora {

using spare_part_model::OriginalSpareModel;
struct SpareStatusChange;
struct SpareVerification;

class SparePartRequestController : public Controller {
    Q_OBJECT
public:
    explicit SparePartRequestController(QObject* parent = nullptr);

    Rx<JobSheetModel> jobSheet;
    Rx<SparesUsedModel> spare;
    RxList<QString> nextStatusList;
    Rx<bool> isOriginalSpareEditable{false};
    const QStringList tabList{QStringLiteral("Control"), QStringLiteral("Logs")};
    RxList<job_sheet_model::RepairLogModel> spareLogs;
    Rx<QString> selectedStatus;
    TextController commentsController;
    TextController partNameController;
    TextController partNumberController;
    TextController partQtyController;
    TextController conditionController;
    TextController disposalStatusController;
    TextController noteController;
    std::function<void()> onUpdated;
    Rx<int> selectedTabIndex{0};
    Rx<bool> isSaving{false};

    static QStringList conditions();
    static QStringList disposalStatuses();

    // Who the signed-in user is for this job sheet: approver by the permission, servicer by id.
    static spare_part_model::SpareActor actorFor(const JobSheetModel& jobSheet);
    // Fills the dialog: the job sheet, the line, the callback, the next states, a preselected state
    // and the history; then the removed part's fields when the line has a record.
    void setDataOnInit(const JobSheetModel& sheet, const SparesUsedModel& line, std::function<void()> updated,
                       const QString& selectedAction = {});
    void setOGSpareData(const OriginalSpareModel& record);
    // A tick row tapped: the state, and whether the removed part's fields open (the servicer's "Used").
    void selectStatus(const QString& status);

    // The removed part's record states (none without a record or without "isVerified"); a record
    // rejected by someone but never dated is both rejected and awaiting.
    struct RecordState {
        bool verified = false;
        bool rejected = false;
        bool awaiting = false;
    };
    static RecordState recordState(const SparesUsedModel& line);

    // The update: the removed part's fields as typed ("Part Qty" as a number; empty or a lone "." is 0).
    SpareStatusChange statusChange() const;
    static SpareVerification verification(const SparesUsedModel& line, const QString& result);

    // "Save": the checks in order (each a toast, nothing sent), then the update; the dialog closes
    // only when the server took it (then `onUpdated` runs). Whether it was taken.
    QCoro::Task<bool> saveHandler();
    // "Verify"/"Reject" of the removed part; on success the dialog closes and `onUpdated` runs.
    QCoro::Task<bool> sparePartsVerifyHandler(QString result);
};

}  // namespace kemora
