// The product form: a page above the shell with its controller bound to the route. Other screens'
// "add product" buttons register the controller themselves and push AddProductView without the route.
// The controller's questions, the scanner and the opening-stock panel are filled in here.
#include "app/modules/catalogue/add_product/bindings/add_product_binding.h"
#include "app/modules/catalogue/add_product/views/add_product_view.h"
#include "app/modules/catalogue/add_product/widgets/product_form_parts.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/confirmation_helper.h"
#include "app/widgets/dialogue.h"
#include "app/widgets/picker_helpers.h"

#include <QPointer>

namespace kemora::add_product {

namespace {

void openOpeningStockPanel(AddProductController* c) {
    QPointer<AddProductController> self(c);
    // Not closed by a click outside: its lines are kept or dropped only by "Back" or "Save".
    openFilterSideDialogue([self]() -> QWidget* { return self ? new OpeningStockEntryView(self) : new QWidget; },
                           false);
}

}  // namespace

void registerRoutes(ScreenRoutes& routes) {
    AddProductController::confirm = ConfirmationHelper::askYesNo;
    AddProductController::scanBarcode = [] { return scanBarcodeHelper(); };
    AddProductController::openOpeningStock = openOpeningStockPanel;
    routes.addPage(QStringLiteral("/add-product"),
                   {.bind = &AddProductBinding::dependencies, .page = [] { return new AddProductView; }});
}

}  // namespace kemora::add_product
