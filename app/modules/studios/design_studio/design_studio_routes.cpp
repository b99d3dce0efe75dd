// The designer of second-generation templates, and its dialogs.
#include "app/modules/studios/design_studio/bindings/design_studio_binding.h"
#include "app/modules/studios/design_studio/controllers/design_studio_controller.h"
#include "app/modules/studios/design_studio/helper/panels_v2.h"
#include "app/modules/studios/design_studio/views/design_studio_dialogs.h"
#include "app/modules/studios/design_studio/views/design_studio_view.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::design_studio {

void registerRoutes(ScreenRoutes& routes) {
    DesignStudioController::confirm = askQuestion;
    DesignStudioController::contextMenu = showRowMenu;
    DesignStudioController::addDialog = showLibraryDialog;
    DesignStudioController::settingsDialog = openDesignSettings;
    DesignStudioController::colorDialog = pickColour;
    DesignStudioController::headDialog = askHeadTitle;
    installPanels();
    routes.addPage(QStringLiteral("/design-studio"),
                   {.bind = &DesignStudioBinding::dependencies, .page = [] { return new DesignStudioView; }});
}

}  // namespace kemora::design_studio
