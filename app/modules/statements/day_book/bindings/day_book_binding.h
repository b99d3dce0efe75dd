/*
 * Registers a lazy factory for the day book controller and plugs in its PDF export and filter
 * panel, which keeps the controller free of view includes.
 */
#pragma once

#include "app/modules/statements/day_book/controllers/day_book_controller.h"
#include "app/modules/statements/day_book/views/day_book_view.h"
#include "app/platform/registry.h"
#include "app/widgets/export/pdf_export_view.h"

namespace kemora {

struct DayBookBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        r.lazyPut<DayBookController>([] {
            // Both hooks are set before the controller is handed out, because its methods assert
            // that they exist.
            auto* c = new DayBookController;
            c->exportPdf = [](QString title, GridSnapshot grid) {
                return plutoToPdf(std::move(title), std::move(grid));
            };
            c->openFilterPanel = [](DayBookController* c) { day_book::openDayBookFilter(c); };
            return c;
        });
    }
};

}  // namespace kemora
