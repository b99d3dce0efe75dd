/*
 * Adds a printer to the running session's list, leaves the current page and reports the result.
 */
#include "app/modules/settings/controllers/settings_controller.h"

#include "app/modules/dashboard/controllers/userstate_controller.h"
#include "app/platform/registry.h"
#include "app/platform/toasts.h"
#include "app/platform/ui/navigator.h"

namespace kemora {

void SettingsController::addPrinterHandler(const PrinterModel& printer) {
    if (auto* session = Registry::instance().find<UserstateController>()) session->printers.append(printer);
    if (Navigator* nav = Navigator::instance()) nav->back();
    // Shown after going back, so the message appears over the page returned to; a printer without
    // a name adds empty text.
    snackbarV2(AlertType::success, QStringLiteral("Printer ") + printer.name.value_or(QString()) + QStringLiteral(" Added"));
}

}  // namespace kemora
