// The shell's navigation state: the nested navigator of the working pages and the route shown in it.
// Registered for the whole run; "/layout" finds it in place.
#pragma once

#include "app/platform/controller.h"
#include "app/platform/rx.h"

#include <QPointer>
#include <functional>

namespace kemora {

class NestedNavigator;
class PageFrame;

class NavigationController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;

    Rx<QString> currentRoute{QStringLiteral("/dashboard")};
    QPointer<NestedNavigator> navigator;  // the shell's working area while the shell is on screen
    QPointer<PageFrame> pageFrame;        // the frame whose drawer holds the side menu
    // Set by the shell's view: closes the side menu's drawer when the window is under 1366 wide.
    std::function<void()> closeNarrowDrawer;

    // Records `route` (listeners hear of it even when unchanged), closes the drawer on windows under
    // 1366, and shows the page as the only one of the nested navigator.
    void navigateTo(const QString& route);
};

}  // namespace kemora
