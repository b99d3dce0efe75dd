// The settings screen itself, one per visit of "/settings": which menu entry is chosen and which is
// highlighted, and the passcode asked for when the screen opens with the lock on. Each page has a
// controller of its own beside this one; the menu's entries are a table of the views
// (settings/views/settings_menu.h).
#pragma once

#include "app/platform/controller.h"
#include "app/platform/rx.h"

#include <QList>

namespace kemora {

// The pages of the settings screen.
enum class SettingsPage { general, company, pos, printer, voucher, barcode, production, notification, import, about };

class SettingsMenuController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;

    void onReady() override;

    // The page of each menu entry, in the menu's order (set by the binding from the menu's table).
    QList<SettingsPage> pages;

    Rx<int> selectedIndex{0};
    Rx<int> pointedIndex{0};
    // Chooses a menu entry: the highlight, then what choosing its page does ("Company" fills its
    // fields from the session, again on every choice), then the selection.
    void selectItem(int index);
    SettingsPage selectedPage() const;
};

}  // namespace kemora
