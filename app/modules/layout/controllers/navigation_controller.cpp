/*
 * Records the chosen route, closes the page frame's drawer when the window is narrower than
 * largeFrom, then hands the route to the navigator through replaceAll.
 */
#include "app/modules/layout/controllers/navigation_controller.h"

#include "app/modules/layout/views/page_frame.h"
#include "app/platform/ui/nested_navigator.h"
#include "app/widgets/responsive_widget.h"

namespace kemora {

void NavigationController::navigateTo(const QString& route) {
    currentRoute.update([&route](QString& value) { value = route; });
    if (pageFrame && pageFrame->window()->width() < ResponsiveWidget::largeFrom) pageFrame->closeDrawer();
    if (navigator) navigator->replaceAll(route);
}

}  // namespace kemora
