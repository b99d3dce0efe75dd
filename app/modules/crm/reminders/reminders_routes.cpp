// "/reminders" and the hooks of the reminder list and dialog: the dialog itself, the delete
// question and the PDF export.
#include "app/modules/crm/kit/controllers/add_reminder_controller.h"
#include "app/modules/crm/reminders/bindings/reminders_binding.h"
#include "app/modules/crm/reminders/views/reminders_view.h"
#include "app/modules/crm/reminders/widgets/add_reminder_dialog.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/confirmation_helper.h"
#include "app/widgets/export/pdf_export_view.h"

namespace kemora::reminders {

void registerRoutes(ScreenRoutes& routes) {
    const auto back = [] {
        if (Navigator* nav = Navigator::instance()) nav->back();
    };
    AddReminderController::openDialog = [](AddReminderController* c) { showAddReminderDialog(c); };
    AddReminderController::closeDialog = back;
    RemindersController::exportPdf = [](QString title, GridSnapshot grid) {
        return plutoToPdf(std::move(title), std::move(grid));
    };
    RemindersController::confirm = [](QString question, std::function<void()> onYes) {
        // "Yes" leaves the question open until the delete is done; "No" closes it.
        fire(ConfirmationHelper::confirmationPopup(std::move(question), std::move(onYes), [] {
            if (Navigator* nav = Navigator::instance()) nav->back();
        }));
    };
    RemindersController::closeConfirmation = back;
    routes.addPage(QStringLiteral("/reminders"),
                   {.bind = &RemindersBinding::dependencies, .page = [] { return new RemindersView; }});
}

}  // namespace kemora::reminders
