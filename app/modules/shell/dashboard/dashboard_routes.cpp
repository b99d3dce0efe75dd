// The dashboard, as a page of its own and as the shell's first page; opening the shell's page reloads
// the figures (its controller is the session's, registered by the initial services).
#include "app/modules/shell/dashboard/bindings/dashboard_binding.h"
#include "app/modules/shell/dashboard/controllers/dashboard_controller.h"
#include "app/modules/shell/dashboard/views/dashboard_view.h"
#include "app/modules/shell/kit/views/session_dialogs.h"
#include "app/platform/registry.h"
#include "app/platform/ui/screen_routes.h"
#include "app/session/ui/userstate_controller.h"

namespace kemora::dashboard {

void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/dashboard"),
                   {.bind = &DashboardBinding::dependencies, .page = [] { return new DashboardView; }});
    routes.addInShellPage(
        QStringLiteral("/dashboard"),
        {.open = [] { lookUpAndStart<DashboardController>([](auto* c) { fire(c->getDashboardData()); }); },
         .page = [] { return new DashboardView; }});

    // The session's dialogs and the window-close guard, which the session state opens.
    UserstateController::loadingView = [] { return shell_kit::loadingDialog(); };
    UserstateController::passcodeView = [](UserstateController* session, bool isClosable) {
        return shell_kit::passcodeDialog(session, isClosable);
    };
    UserstateController::closeGuard = [](UserstateController* session) -> QObject* {
        return new shell_kit::WindowCloseGuard(session);
    };
    UserstateController::logoutQuestionView = [](UserstateController* session) {
        return shell_kit::logoutQuestionDialog(session);
    };
}

}  // namespace kemora::dashboard
