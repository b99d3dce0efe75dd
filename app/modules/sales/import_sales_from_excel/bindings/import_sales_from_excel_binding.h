#pragma once

#include "app/modules/sales/import_sales_from_excel/controllers/import_sales_from_excel_controller.h"
#include "app/platform/registry.h"
#include "app/widgets/data_grid/select_variation.h"

namespace kemora {

// The import's controller lives with its page and is built when the screen first asks for it.
struct ImportSalesFromExcelBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        r.lazyPutIfMissing<ImportSalesFromExcelController>(&build, Scope::Session);
    }

    // The import with the variation picker and the day register's dialog installed with the routes.
    static ImportSalesFromExcelController* build() {
        auto* c = new ImportSalesFromExcelController;
        c->openDayRegister = ImportSalesFromExcelController::installed.openDayRegister;
        c->pickVariation = [](ProductModel product, QList<ProductVariationModel> lines) {
            return selectVariationHandlerView(std::move(product), std::move(lines));
        };
        return c;
    }
};

}  // namespace kemora
