// The session's long-lived controllers and the start-up checklist's reloads, installed into the
// session's state (UserstateController::sessionControllers, StartupHelper::setReloader) with the route
// table's first read.
#pragma once

namespace kemora {

void installSessionControllers();

}  // namespace kemora
