#include "app/modules/documents/kit/controllers/detail_export.h"

#include "app/helpers/export/export_helper.h"
#include "app/session/session_state.h"

namespace kemora {

GridSnapshot detailExportSnapshot(const ListGridState& state, const std::function<QList<GridRow>()>& rows) {
    GridSnapshot live = state.gridState();
    // Before a grid was built the state holds columns alone: the export is then made of the
    // state's columns and the records' rows.
    if (live.rows.isEmpty() && live.filters.isEmpty() && rows) live.rows = rows();
    return live;
}

QCoro::Task<> exportDetailToExcel(QString title, GridSnapshot grid) {
    const SessionState* s = SessionState::current();
    const QString business = s ? s->business.value().name.value_or(QString()) : QString();
    co_await ExportHelper().plutoToExcel(title, grid, {}, business);
}

}  // namespace kemora
