// The sales-return form: its page, and the controller's hooks filled with this program's pickers
// and dialogs.
#include "app/modules/sales/add_sales_return/bindings/add_sales_return_binding.h"
#include "app/modules/sales/add_sales_return/controllers/add_sales_return_controller.h"
#include "app/modules/sales/add_sales_return/views/add_sales_return_view.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/data_grid/select_variation.h"
#include "app/widgets/picker_helpers.h"

namespace kemora::add_sales_return {

void registerRoutes(ScreenRoutes& routes) {
    AddSalesReturnController::chooseBatch = selectVariationHandlerView;
    AddSalesReturnController::pickDate = [] { return selectDateHandler(); };
    AddSalesReturnController::pickTime = selectTimeHandler;
    AddSalesReturnController::scanBarcode = scanBarcodeHelper;
    AddSalesReturnController::openNoteDialog = openReturnNoteDialog;
    routes.addPage(QStringLiteral("/add-sales-return"),
                   {.bind = &AddSalesReturnBinding::dependencies, .page = [] { return new AddSalesReturnView; }});
}

}  // namespace kemora::add_sales_return
