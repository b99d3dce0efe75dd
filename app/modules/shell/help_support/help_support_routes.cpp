// The help-and-support screen and its ticket forms.
#include "app/modules/shell/help_support/bindings/help_support_binding.h"
#include "app/modules/shell/help_support/views/help_support_view.h"
#include "app/modules/shell/help_support/views/ticket_views.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/dialogue.h"

namespace kemora::help_support {

void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/help-support"),
                   {.bind = &HelpSupportBinding::dependencies, .page = [] { return new HelpSupportView; }});
    // A third of the window at its right edge (all of a small one); only "Cancel" closes it.
    HelpSupportController::openTicketForm() = [](int type) {
        openFilterSideDialogue(
            [type]() -> QWidget* {
                if (type == 2) return new CreateServiceTicketView;
                return new CreateSupportTicketView;
            },
            false);
    };
}

}  // namespace kemora::help_support
