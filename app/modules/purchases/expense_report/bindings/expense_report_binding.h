/*
 * Registers a factory for the report controller and wires its two hooks to the PDF export and the
 * filter panel, so the controller itself needs no view code.
 */
#pragma once

#include "app/modules/purchases/expense_report/controllers/expense_report_controller.h"
#include "app/modules/purchases/expense_report/views/expense_report_view.h"
#include "app/platform/registry.h"
#include "app/widgets/export/pdf_export_view.h"

namespace kemora {

// The report's controller lives with its route; the shell's page registers it itself.
struct ExpenseReportBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        // Skipped when already registered, so the view can call this again for each layout it
        // builds.
        r.lazyPutIfMissing<ExpenseReportController>([] {
            auto* c = new ExpenseReportController;
            c->exportPdf = [](QString title, GridSnapshot grid) {
                return plutoToPdf(std::move(title), std::move(grid));
            };
            c->openFilterPanel = [](auto* report) { expense_report::openExpenseReportFilter(report); };
            return c;
        });
    }
};

}  // namespace kemora
