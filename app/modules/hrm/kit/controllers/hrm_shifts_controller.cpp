#include "app/modules/hrm/kit/controllers/hrm_shifts_controller.h"

#include "app/data/api/services/hrm_services.h"
#include "app/data/models/hrm_user_model.h"
#include "app/helpers/lookup_helpers.h"
#include "app/modules/hrm/kit/controllers/hrm_grid_column.h"
#include "app/session/session_state.h"

#include <QPointer>

namespace kemora {

namespace {

GridColumn shiftColumn(const char* key, const char* title, GridWidth width) {
    return hrmGridColumn(key, title, width, HrmColumnNarrowing::shareTo90px);
}

}  // namespace

QList<GridColumn> hrmShiftColumns() {
    QList<GridColumn> out;
    GridColumn id = shiftColumn("id", "ID", {0, true});
    id.hidden = true;
    out << id;
    GridColumn sn = shiftColumn("sn", "S/n", {5, true});
    sn.kind = GridColumnKind::number;
    sn.format = QStringLiteral("#,###");
    sn.alignment = Qt::AlignCenter;
    out << sn;
    GridColumn name = shiftColumn("name", "Name", {10, true});
    name.alignment = Qt::AlignLeft | Qt::AlignVCenter;
    out << name << shiftColumn("locations", "Locations", {10, true}) << shiftColumn("inTime", "In Time", {5, true})
        << shiftColumn("outTime", "Out Time", {5, true});
    // Everything but the edit buttons stays in view while the grid scrolls sideways.
    for (GridColumn& col : out) col.frozen = GridFrozen::start;
    GridColumn action = shiftColumn("action", "", {10, true});
    action.title = QStringLiteral("\u2022\u2022\u2022");
    action.alignment = Qt::AlignCenter;
    action.enableSorting = false;
    action.columnMenu = false;  // no header menu, no filter box and no dragging for the edit buttons
    out << action;
    return out;
}

QString shiftLocationNames(const HrmShiftModel& shift) {
    if (shift.locations.isEmpty()) return QStringLiteral("N/A");
    QStringList names;
    SessionState* session = SessionState::current();
    const QList<LocationModel> all = session ? session->allLocations.value() : QList<LocationModel>();
    for (const QString& id : shift.locations) names << locationNameFromId(all, id);
    return names.join(QStringLiteral(", "));
}

GridRow hrmShiftRow(const QList<GridColumn>& columns, const HrmShiftModel& s, qsizetype index) {
    const QString id = s.id.value_or(QString());
    return makeRow(columns, id,
                   {{QStringLiteral("id"), id},
                    {QStringLiteral("sn"), qint64(index + 1)},
                    {QStringLiteral("name"), s.name.value_or(QString())},
                    {QStringLiteral("locations"), s.locations.isEmpty() ? QString() : shiftLocationNames(s)},
                    {QStringLiteral("inTime"), hrm_user_model::shownShiftTime(s.inTime)},
                    {QStringLiteral("outTime"), hrm_user_model::shownShiftTime(s.outTime)},
                    {QStringLiteral("action"), QString()}});
}

void HrmShiftsController::onInit() {
    grid.tableColumns = hrmShiftColumns();
    auto load = getData();
    Q_UNUSED(load);
}

QCoro::Task<> HrmShiftsController::getData() {
    QPointer<HrmShiftsController> self(this);
    const quint64 generation = ++m_generation;
    isLoading = true;
    std::optional<QList<HrmShiftModel>> answer = co_await HrmServices::getShifts();
    if (!self || generation != m_generation) co_return;
    if (answer) shifts.assign(std::move(*answer));
    isLoading = false;
}

const HrmShiftModel* HrmShiftsController::shiftById(const QString& id) const {
    for (const HrmShiftModel& s : shifts)
        if (s.id.value_or(QString()) == id) return &s;
    return nullptr;
}

}  // namespace kemora
