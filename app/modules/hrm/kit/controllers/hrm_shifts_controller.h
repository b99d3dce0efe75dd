// The work shifts of a back-office session, loaded whole when the controller starts: the staff
// filter, the staff form and the shifts page offer them; the shift editor reloads them after a save.
#pragma once

#include "app/data/models/hrm_user_model.h"
#include "app/platform/controller.h"
#include "app/platform/grid/list_grid_state.h"
#include "app/platform/rx.h"

#include <QCoro/QCoroTask>

namespace kemora {

// The shifts grid: hidden "id", "S/n", "Name", "Locations", "In Time", "Out Time" and the edit button's "action".
QList<GridColumn> hrmShiftColumns();
// One row: the place from 1, the stored texts, the location names joined by ", " ("N/A" for an unknown id).
GridRow hrmShiftRow(const QList<GridColumn>& columns, const HrmShiftModel& shift, qsizetype index);
// The names of the shift's location ids joined by ", "; "N/A" when it has none.
QString shiftLocationNames(const HrmShiftModel& shift);

class HrmShiftsController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;

    Rx<bool> isLoading{false};
    RxList<HrmShiftModel> shifts;  // in the server's order
    ListGridState grid;            // the shifts page's grid

    void onInit() override;
    // Loads the list again; a failed load keeps the one held, and only the newest load applies.
    QCoro::Task<> getData();
    // The shift of the list with this id; nullptr when there is none.
    const HrmShiftModel* shiftById(const QString& id) const;

private:
    quint64 m_generation = 0;
};

}  // namespace kemora
