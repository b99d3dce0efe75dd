/*
 * Holds the fixed table from which the settings menu and its pages are drawn, and derives the list
 * of pages from it so that the two cannot drift apart.
 */
#include "app/modules/administration/settings/views/settings_menu.h"

#include "app/widgets/widget_style.h"

namespace kemora::settings {

const QList<SettingsMenuEntry>& settingsMenu() {
    static const QString modify = QStringLiteral("Modify Settings");
    // Built on the first call and shared by reference afterwards. A row's position is also its
    // index in buildSettingsPage and in the menu list: 1 is Company, with a permission. Reordering
    // rows therefore changes what a given index opens.
    static const QList<SettingsMenuEntry> rows{
        {QStringLiteral("General"), IconKind::settings, SettingsPage::general, {}},
        {QStringLiteral("Company"), IconKind::idCard, SettingsPage::company, modify},
        {QStringLiteral("POS"), IconKind::cart, SettingsPage::pos, {}},
        {QStringLiteral("Printer"), IconKind::document, SettingsPage::printer, {}},
        {QStringLiteral("Voucher"), IconKind::edit, SettingsPage::voucher, {}},
        {QStringLiteral("Barcode"), IconKind::qrCode, SettingsPage::barcode, {}},
        {QStringLiteral("Production"), IconKind::factory, SettingsPage::production, {}},
        {QStringLiteral("Notification"), IconKind::bell, SettingsPage::notification, {}},
        {QStringLiteral("Import"), IconKind::excel, SettingsPage::import, modify},
        {QStringLiteral("About"), IconKind::user, SettingsPage::about, {}},
    };
    return rows;
}

QList<SettingsPage> settingsMenuPages() {
    QList<SettingsPage> pages;
    for (const SettingsMenuEntry& e : settingsMenu()) pages << e.page;
    return pages;
}

}  // namespace kemora::settings
