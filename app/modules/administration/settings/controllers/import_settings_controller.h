// The settings screen's "Import" page: products and accounts from a workbook to the server, and
// sales through the import screen.
#pragma once

#include "app/modules/administration/settings/controllers/settings_page_controller.h"

#include <functional>

namespace kemora {

class ImportSettingsController : public SettingsPageController {
    Q_OBJECT
public:
    using SettingsPageController::SettingsPageController;

    // Asks before an import (set by the binding that creates the controller; none: no question).
    std::function<QCoro::Task<bool>(QString question)> confirmHook;

    Rx<bool> importBusy{false};

    QCoro::Task<> productExcelImport();
    QCoro::Task<> accountExcelImport();
    // Reads the picked workbook and opens "/import-sales-from-excel" with {"name", "bytes"}.
    QCoro::Task<> salesImport();
};

}  // namespace kemora
