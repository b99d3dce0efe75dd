// The session's long-lived controllers, the start-up checklist's reloads and the shell's hooks, installed into the
// session's state (UserstateController::sessionControllers, StartupHelper::setReloader, ShellHooks) with the route
// table's first read.
#pragma once

namespace kemora {

class Controller;

void installSessionControllers();
// The run's session state (UserstateController), with the shell's session dialogs, the window-close
// guard and the business switch: what the program's start registers.
Controller* buildSessionState();

}  // namespace kemora
