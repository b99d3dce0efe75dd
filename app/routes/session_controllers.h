// The session's long-lived controllers, the start-up checklist's reloads and the shell's hooks, installed into the
// session's state (UserstateController::sessionControllers, StartupHelper::setReloader, ShellHooks) with the route
// table's first read.
#pragma once

namespace kemora {

void installSessionControllers();

}  // namespace kemora
