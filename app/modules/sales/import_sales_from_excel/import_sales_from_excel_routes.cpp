// The sale import page and its variation picker (the day register it opens first is installed with
// the session's controllers: the register is the point of sale's).
#include "app/modules/sales/import_sales_from_excel/bindings/import_sales_from_excel_binding.h"
#include "app/modules/sales/import_sales_from_excel/controllers/import_sales_from_excel_controller.h"
#include "app/modules/sales/import_sales_from_excel/views/import_sales_from_excel_view.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/data_grid/select_variation.h"
#include "app/widgets/leave_guard.h"

namespace kemora::import_sales_from_excel {

void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/import-sales-from-excel"),
                   {.bind = &ImportSalesFromExcelBinding::dependencies,
                    .page = [] { return askingBeforeLeaving(new ImportSalesFromExcelView); }});
}

}  // namespace kemora::import_sales_from_excel
