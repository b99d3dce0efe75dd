/*
 * Passes drawer and navigation requests on to the registered NavigationController, looked up at
 * each call, and drops them when there is none.
 */
#include "app/session/ui/navigation_shell_host.h"

#include "app/platform/registry.h"
#include "app/session/ui/navigation_controller.h"
#include "app/widgets/page_frame.h"
#include "app/widgets/shell_host.h"

namespace kemora {

namespace {

class NavigationShellHost : public ShellHost {
public:
    void openDrawer() override {
        // The frame is a QPointer: once destroyed it reads null and the request does nothing.
        if (NavigationController* nav = Registry::instance().findIfRegistered<NavigationController>())
            if (nav->pageFrame) nav->pageFrame->openDrawer();
    }
    void navigateTo(const QString& name) override {
        if (NavigationController* nav = Registry::instance().findIfRegistered<NavigationController>())
            nav->navigateTo(name);
    }
};

}  // namespace

ShellHost* navigationShellHost() {
    static NavigationShellHost host;
    return &host;
}

}  // namespace kemora
