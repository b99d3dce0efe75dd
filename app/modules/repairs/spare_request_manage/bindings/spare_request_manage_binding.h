#pragma once

#include "app/modules/repairs/kit/views/spare_request_dialog.h"
#include "app/modules/repairs/spare_request_manage/controllers/spare_request_manage_controller.h"
#include "app/platform/registry.h"

namespace kemora {

// Built, and its first load started, when the page is first built; released with the route. Its
// spare status dialog is the kit's.
struct SpareRequestManageBinding {
    static void dependencies() { Registry::instance().lazyPut<SpareRequestManageController>(&make); }
    static Controller* make() {
        auto* c = new SpareRequestManageController;
        c->openSpareDialog = [](const JobSheetModel& sheet, const SparesUsedModel& line, std::function<void()> updated,
                                QString selected) {
            repairs_kit::showSpareRequestDialog(sheet, line, std::move(updated), selected);
        };
        return c;
    }
};

}  // namespace kemora
