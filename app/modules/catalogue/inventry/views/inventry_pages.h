// What the product list and the category list pages share: the catalogue's list controller and
// the Excel export of what a grid shows.
#pragma once

#include "app/platform/grid/grid_snapshot.h"

#include <QCoro/QCoroTask>
#include <QString>

namespace kemora {
class InventryController;
}  // namespace kemora

namespace kemora::inventry {

// The registry's list controller, put there by the first page that asks.
InventryController* inventory();

// The list's controller with its questions on the shared confirmation and the category file picked
// in the system's dialog: what sign-in and the list's binding build. wireInventry gives the same to
// a controller another screen registered first.
InventryController* newInventryController();
void wireInventry(InventryController* controller);

// The workbook "<title>" of `grid`, under the session's business name.
QCoro::Task<> exportGridToExcel(QString title, GridSnapshot grid);

}  // namespace kemora::inventry
