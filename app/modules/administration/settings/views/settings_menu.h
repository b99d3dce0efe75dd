// The settings menu: one row per entry, in the menu's order, with its caption, its icon, the page it
// shows and the permission that guards that page (empty: none). The menu and its pages are drawn from
// this table only.
#pragma once

#include "app/modules/administration/settings/controllers/settings_menu_controller.h"

#include <QList>
#include <QString>

namespace kemora {
enum class IconKind;
}

namespace kemora::settings {

struct SettingsMenuEntry {
    QString caption;
    IconKind icon;
    SettingsPage page;
    QString permission;
};

const QList<SettingsMenuEntry>& settingsMenu();
// The pages of the table's rows, in order.
QList<SettingsPage> settingsMenuPages();

}  // namespace kemora::settings
