/*
 * Publishes the route, closes the drawer, then swaps the page, skipping whatever the shell has not
 * set.
 */
#include "app/session/ui/navigation_controller.h"

#include "app/platform/ui/nested_navigator.h"

namespace kemora {

void NavigationController::navigateTo(const QString& route) {
    currentRoute.update([&route](QString& value) { value = route; });
    if (closeNarrowDrawer) closeNarrowDrawer();
    if (navigator) navigator->replaceAll(route);
}

}  // namespace kemora
