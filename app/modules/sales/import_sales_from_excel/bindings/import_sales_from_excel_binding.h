#pragma once

#include "app/modules/sales/import_sales_from_excel/controllers/import_sales_from_excel_controller.h"
#include "app/platform/registry.h"

namespace kemora {

// The import's controller lives with its page and is built when the screen first asks for it.
struct ImportSalesFromExcelBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        r.lazyPutIfMissing<ImportSalesFromExcelController>(Scope::Session);
    }
};

}  // namespace kemora
