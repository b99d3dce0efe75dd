#pragma once

#include "app/modules/purchases/expense_report/controllers/expense_report_controller.h"
#include "app/platform/registry.h"

namespace kemora {

// The report's controller lives with its route; the shell's page registers it itself.
struct ExpenseReportBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        r.lazyPutIfMissing<ExpenseReportController>();
    }
};

}  // namespace kemora
