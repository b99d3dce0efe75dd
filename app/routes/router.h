// The shell's in-shell pages: the page factory of the nested navigator and the navigator itself.
//
// generateRoute knows 30 names; each may register a controller that its screen needs (only when
// none is registered) and start a reload of the page's list (not awaited). Any other name, and no
// name, gives the dashboard screen without a reload.
#pragma once

#include <QString>
#include <QVariant>

class QWidget;

namespace kemora {

class NestedNavigator;

// The page for `name`; never nullptr. The page's "screen" property names the screen class it shows.
QWidget* generateRoute(const QString& name, const QVariant& arguments = {});
// Wraps `screen` in a page that fades in over 200 ms and carries the route's name and arguments.
QWidget* navigateToPageRoute(const QString& name, const QVariant& arguments, QWidget* screen, const QString& screenClass);
// The in-shell names, in table order.
QStringList inShellRouteNames();

// The shell's nested navigator: its first pages are "/" and "/dashboard", both from generateRoute.
NestedNavigator* localNavigator(QWidget* parent = nullptr);

}  // namespace kemora
