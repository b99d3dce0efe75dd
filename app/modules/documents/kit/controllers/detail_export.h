// The exports of a document's detail screen (a sale, a purchase, an expense purchase): what its item
// grid writes and the Excel file it goes to.
#pragma once

#include "app/platform/grid/grid_snapshot.h"
#include "app/platform/grid/list_grid_state.h"

#include <QCoro/QCoroTask>
#include <functional>

namespace kemora {

// What a detail screen's item-grid exports write: the live grid's state, else (before a grid was
// built, as under the small layout's cards) the state's columns and the rows `rows` gives.
GridSnapshot detailExportSnapshot(const ListGridState& state, const std::function<QList<GridRow>()>& rows);
// The Excel export of a detail screen's item grid, under the business's name.
QCoro::Task<> exportDetailToExcel(QString title, GridSnapshot grid);

}  // namespace kemora
