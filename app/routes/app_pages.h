// The route table: every top-level page by name, in order, with its class names and subsystem. The
// binding and the screen of a page come from its screen family's registration (ScreenRoutes).
#pragma once

#include "app/platform/ui/route_table.h"

namespace kemora {

class ScreenRoutes;

// Fills `routes` with every screen family's registrations (a list generated at configure time from
// the modules' routes files; see app/CMakeLists.txt).
void registerScreenRoutes(ScreenRoutes& routes);

class AppPages {
public:
    static const RouteTable& table();  // built at first read, never changes
    static const QList<RouteEntry>& routes() { return table().entries(); }
    // What the screen families registered: the pages' screens, top-level and in-shell.
    static const ScreenRoutes& screens();
    // Names registered twice, or names that neither the table nor the in-shell names have.
    static QStringList registrationProblems();
    // Says each registration problem as a warning ("Routes: …"). A registration the tables cannot
    // show is a fault of the module that made it; the route tests fail on it, the program says so
    // once, after its first window is painted (the check is no part of showing it).
    static void warnOfRegistrationProblems();
};

}  // namespace kemora
