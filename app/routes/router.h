// The shell's in-shell pages: the page factory of the nested navigator.
//
// generateRoute knows the names of inShellRouteNames(); what each page starts when it opens and the
// screen it shows are registered by its screen family (ScreenRoutes, app/platform/ui/screen_routes.h);
// a known name without a screen shows the placeholder. Any other name, and no name, gives the
// dashboard screen without a reload. The route table installs generateRoute as the shell's page
// factory (setShellPageFactory) at its first read.
#pragma once

#include <QString>
#include <QVariant>

class QWidget;

namespace kemora {

// The page for `name`; never nullptr. The page's "screen" property names the screen class it shows.
QWidget* generateRoute(const QString& name, const QVariant& arguments = {});
// Wraps `screen` in a page that fades in over 200 ms (timing::transition; none at 0) and carries the
// route's name and arguments.
QWidget* navigateToPageRoute(const QString& name, const QVariant& arguments, QWidget* screen,
                             const QString& screenClass);
// The in-shell names, in table order.
QStringList inShellRouteNames();

}  // namespace kemora
