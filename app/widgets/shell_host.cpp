/*
 * Wraps the shell set with setApp so that a request from a page above it first closes those pages;
 * without a navigator or a shell the request is dropped.
 */
#include "app/widgets/shell_host.h"

#include "app/platform/ui/navigator.h"

namespace kemora {

namespace {

class ShellBelowPages : public ShellHost {
public:
    void openDrawer() override {
        if (backToShell()) ShellHost::app()->openDrawer();
    }
    void navigateTo(const QString& name) override {
        if (backToShell()) ShellHost::app()->navigateTo(name);
    }

private:
    static bool backToShell() {
        Navigator* nav = Navigator::instance();
        if (!nav || !ShellHost::app()) return false;
        // Also ends when back() returns false.
        while (nav->depth() > 1 && nav->back()) {
        }
        return true;
    }
};

}  // namespace

ShellHost* shellBelowPages() {
    static ShellBelowPages host;
    return &host;
}

}  // namespace kemora
