/*
 * Tracks the chosen menu entry, using pages to turn an index into a page, and asks for the
 * passcode once the screen is ready.
 */
#include "app/modules/administration/settings/controllers/settings_menu_controller.h"

#include "app/modules/administration/settings/controllers/company_settings_controller.h"
#include "app/platform/registry.h"
#include "app/session/ui/userstate_controller.h"

namespace kemora {

void SettingsMenuController::onReady() {
    if (UserstateController* u = Registry::instance().find<UserstateController>())
        if (u->isPasscodeAuthEnabled.value()) u->passcodeAuth([] {}, false);
}

void SettingsMenuController::selectItem(int index) {
    // An index outside the menu changes neither highlight nor selection.
    if (index < 0 || index >= pages.size()) return;
    pointedIndex.set(index);
    if (pages.at(index) == SettingsPage::company)
        if (auto* company = Registry::instance().find<CompanySettingsController>()) company->initBusinessData();
    selectedIndex.set(index);
}

SettingsPage SettingsMenuController::selectedPage() const {
    const int i = selectedIndex.value();
    // Falls back to the general page, for instance while pages is still empty.
    return i >= 0 && i < pages.size() ? pages.at(i) : SettingsPage::general;
}

}  // namespace kemora
