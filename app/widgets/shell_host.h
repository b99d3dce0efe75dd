// What the shared top bars and menus need of the application shell that hosts them: its drawer
// (the side menu on windows without a fixed one) and its working area. The shell implements it.
#pragma once

#include <QString>

namespace kemora {

class ShellHost {
public:
    virtual ~ShellHost() = default;
    // Opens the drawer that holds the side menu.
    virtual void openDrawer() = 0;
    // Shows the page `name` ("/settings") in the shell's working area.
    virtual void navigateTo(const QString& name) = 0;

    // The shell of the running program, for the pages opened over it (the shell sets it when it is
    // built; none before).
    static ShellHost* app() { return appSlot(); }
    static void setApp(ShellHost* host) { appSlot() = host; }

private:
    static ShellHost*& appSlot() {
        static ShellHost* host = nullptr;
        return host;
    }
};

// The shell as a page standing over it reaches it (an area such as the CRM, the repair desk or the
// projects): the pages above the shell are closed first, then its drawer or page is shown.
ShellHost* shellBelowPages();

}  // namespace kemora
