/*
 * Fills in what the columns of the HRM grids have in common, so each grid adds only its own
 * settings.
 */
#include "app/modules/hrm/kit/controllers/hrm_grid_column.h"

namespace kemora {

GridColumn hrmGridColumn(const char* key, const char* title, GridWidth width, HrmColumnNarrowing narrowing) {
    GridColumn c;
    c.key = QString::fromLatin1(key);
    c.title = QString::fromLatin1(title);
    c.width = width;
    // A 15 percent column with shareTo90px may shrink to 90 px; a fixed 70 px column keeps 70 as
    // its minimum either way.
    c.minWidth = narrowing == HrmColumnNarrowing::shareTo90px && width.percent ? GridWidth{90, false} : width;
    c.titleAlignment = Qt::AlignCenter;
    return c;
}

}  // namespace kemora
