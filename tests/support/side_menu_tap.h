// Opening an area as a user does: a tap on the side menu's entry of its route.
#pragma once

#include "app/modules/shell/layout/views/main_menu.h"

#include <QString>

namespace kemora::test {

// Taps the side menu's entry that opens `route`: a top entry first, else a group's entry. False
// when the menu has none.
inline bool tapSideMenu(const QString& route) {
    const QList<layout::SideMenuEntry> entries = layout::SideMenu::entries();
    for (const layout::SideMenuEntry& e : entries)
        if (e.route == route) {
            layout::SideMenu::tap(e, false);
            return true;
        }
    for (const layout::SideMenuEntry& group : entries)
        for (const layout::SideMenuEntry& e : group.subItems)
            if (e.route == route) {
                layout::SideMenu::tap(e, true);
                return true;
            }
    return false;
}

}  // namespace kemora::test
