// The columns of the HRM grids (staff, shifts, attendance, punches) start alike: key, title and width,
// the title centred.
#pragma once

#include "app/platform/grid/grid_types.h"

namespace kemora {

enum class HrmColumnNarrowing {
    none,        // the column never narrows below its width
    shareTo90px  // a share of the window narrows with it (beside the side menu) down to 90 px
};

GridColumn hrmGridColumn(const char* key, const char* title, GridWidth width,
                         HrmColumnNarrowing narrowing = HrmColumnNarrowing::none);

}  // namespace kemora
