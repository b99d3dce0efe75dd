#include "app/modules/repairs/repair_quality_check/controllers/repair_quality_check_controller.h"

#include "app/data/api/services/repair_services.h"
#include "app/platform/registry.h"
#include "app/platform/save_in_flight.h"
#include "app/platform/toasts.h"
#include "app/platform/ui/navigator.h"

#include <QPointer>

namespace kemora {

using job_sheet_model::CheckList;

RepairQualityCheckController::RepairQualityCheckController(QObject* parent) : Controller(parent) {}

void RepairQualityCheckController::setDataOnInit(const JobSheetModel& sheet, bool edit) {
    jobSheet = sheet;
    isEdit.set(edit);
    if (edit) {
        QList<CheckList> copies;
        for (const CheckList& c : sheet.qualityCheckList) copies.append({.title = c.title, .value = c.value});
        qualityCheckList.assign(copies);
    } else {
        qualityCheckListInit();
    }
}

void RepairQualityCheckController::qualityCheckListInit() {
    QList<CheckList> lines;
    if (hasCheckList())
        for (const QString& title : jobSheet.deviceModel->checkList->qualityCheckLines)
            lines.append({.title = title, .value = std::nullopt});
    qualityCheckList.assign(lines);
}

bool RepairQualityCheckController::hasCheckList() const {
    return jobSheet.deviceModel && jobSheet.deviceModel->checkList;
}

void RepairQualityCheckController::setAnswer(int index, std::optional<bool> value) {
    if (index < 0 || index >= qualityCheckList.size()) return;
    CheckList line = qualityCheckList.value().at(index);
    line.value = value;
    qualityCheckList.replace(index, line);
}

QCoro::Task<bool> RepairQualityCheckController::saveHandler() {
    const SaveInFlight saving(this, isLoading);
    if (!saving) co_return false;
    QPointer<RepairQualityCheckController> self(this);
    const bool ok =
        co_await RepairServices::updateQualityCheckList(jobSheet.id.value_or(QString()), qualityCheckList.value());
    if (!self || !ok) co_return false;  // refused: the screen and its answers stay
    snackbarV2(AlertType::success, QStringLiteral("Quality Check Updated"));
    const std::function<void()> close = closeSaved;
    Registry::instance().remove<RepairQualityCheckController>(true);
    if (close) close();
    co_return true;
}

void RepairQualityCheckController::cancel() {
    if (Navigator* nav = Navigator::instance()) nav->back();
    Registry::instance().remove<RepairQualityCheckController>(true);
}

}  // namespace kemora
