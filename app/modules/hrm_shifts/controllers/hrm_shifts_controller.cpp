/*
 * Loads the shift list at start and on request, numbering the loads so that an older reply cannot
 * replace a newer one.
 */
#include "app/modules/hrm_shifts/controllers/hrm_shifts_controller.h"

#include "app/data/api/services/hrm_services.h"

#include <QPointer>

namespace kemora {

void HrmShiftsController::onInit() {
    auto load = getData();
    Q_UNUSED(load);
}

QCoro::Task<> HrmShiftsController::getData() {
    QPointer<HrmShiftsController> self(this);
    const quint64 generation = ++m_generation;
    isLoading = true;
    std::optional<QList<HrmShiftModel>> answer = co_await HrmServices::getShifts();
    // A stale reply also leaves isLoading alone, because the newer load clears it.
    if (!self || generation != m_generation) co_return;
    if (answer) shifts.assign(std::move(*answer));
    isLoading = false;
}

}  // namespace kemora
