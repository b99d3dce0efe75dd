/*
 * Keeps the ticket type to valid choices and answers a create request with either the form or a
 * shake and a warning.
 */
#include "app/modules/shell/help_support/controllers/help_support_controller.h"

#include "app/platform/timing.h"
#include "app/platform/toasts.h"

namespace kemora {

std::function<void(int)>& HelpSupportController::openTicketForm() {
    // One hook for the whole program, empty until it is assigned.
    static std::function<void(int)> hook;
    return hook;
}

void HelpSupportController::chooseTicketType(int type) {
    if (type == 1 || type == 2) ticketType.set(type);
}

void HelpSupportController::createTicketHandler() {
    const int type = ticketType.value();
    if (type == 1 || type == 2) {
        if (openTicketForm()) openTicketForm()(type);
        return;
    }
    shakeTypeChooser.set(true);
    // Milliseconds in the stamp: two failures within one second still shake twice.
    shakeStamp.set(timing::now().toString(Qt::ISODateWithMs));
    // Comes after the flag and the stamp, since the chooser's listener reads both.
    shakeKeySuffix.refresh();
    snackbarV2(AlertType::warning, QStringLiteral("Please select ticket type"));
}

}  // namespace kemora
