// "/add-spares", and the desk's spares form filled with the view; the form's batch chooser and
// out-of-stock question are set by its factory (newAddSparesController). The page opened by name
// carries no job sheet: its save is refused by the services.
#include "app/modules/repairs/add_spares/bindings/add_spares_binding.h"
#include "app/modules/repairs/add_spares/views/add_spares_view.h"
#include "app/modules/repairs/kit/controllers/repairs_controller.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/leave_guard.h"
#include "app/widgets/page_scaffold.h"

#include <QVBoxLayout>

namespace kemora::add_spares {

void registerRoutes(ScreenRoutes& routes) {
    RepairsController::openSparesForm = [](bool asBottomSheet, JobSheetModel copy) {
        return openAddSparesForm(asBottomSheet, std::move(copy));
    };
    routes.addPage(QStringLiteral("/add-spares"), {.bind = &AddSparesBinding::dependencies, .page = [] {
                                                       PageScaffold frame =
                                                           makePageScaffold(QStringLiteral("Add Spares"));
                                                       frame.page->setObjectName(QStringLiteral("addSparesPage"));
                                                       frame.body->setContentsMargins(0, 0, 0, 0);
                                                       frame.body->addWidget(addSparesView(), 1);
                                                       return askingBeforeLeaving(frame.page);
                                                   }});
}

}  // namespace kemora::add_spares
