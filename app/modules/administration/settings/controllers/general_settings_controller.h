// The settings screen's "General" page: the language, bill-by-bill, dashboard lock and private mode
// preferences, the switches of the settings document and the theme. The passcode lock is a
// controller of its own (passcode_settings_controller.h).
#pragma once

#include "app/modules/administration/settings/controllers/settings_page_controller.h"

namespace kemora {

class GeneralSettingsController : public SettingsPageController {
    Q_OBJECT
public:
    using SettingsPageController::SettingsPageController;

    bool isArabicEnabled() const;
    bool billByBillManagement() const;
    bool isDashboardLoacked() const;
    bool isPrivateModeEnabled() const;
    bool isMrpDisabled() const;
    bool isTaxFirst() const;
    bool enableProductImage() const;
    bool isStrictBatchWiseInventoryEnabled() const;
    bool enableGst() const;
    bool enableVat() const;
    bool enablePriceGroup() const;
    QString currentThemeId() const;

    QCoro::Task<> handleArabic(bool value);
    QCoro::Task<> setbillByBillManagement(bool value);
    QCoro::Task<> setDashboardPasscode(bool value);
    QCoro::Task<> setPrivateMode(bool value);
    void setMrp(bool value);
    void setTaxFirst(bool value);
    void enableProductImageHandler(bool value);
    void enableStrictBatchWiseInventory(bool value);
    void enableGstHandler(bool value);
    void enableVatHandler(bool value);
    void enablePriceGroupHandler(bool value);
    // An unknown id takes the first preset.
    void setTheme(const QString& id);
};

}  // namespace kemora
