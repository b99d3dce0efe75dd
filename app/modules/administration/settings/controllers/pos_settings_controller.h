// The settings screen's "POS" page: the point of sale's preference switches and document switches,
// the layout and tax treatment, the decimals, the UPI id and country code, and the default customer
// and accounts every point of sale looks up.
#pragma once

#include "app/modules/administration/settings/controllers/settings_page_controller.h"
#include "app/platform/text_controller.h"

namespace kemora {

class PosSettingsController : public SettingsPageController {
    Q_OBJECT
public:
    using SettingsPageController::SettingsPageController;

    // Fills the UPI id and country code from the settings document.
    void onInit() override;

    TextController decimalController;
    TextController upiIdController;
    TextController countryCodeController;
    TextController defaultCustomerController, defaultCashController, defaultBankController;
    FocusNode defaultCustomerFocus, defaultCashFocus, defaultBankFocus;

    bool mrpAsMainPrice() const;
    bool isPOSSalesPersonEnabled() const;
    bool showPosImage() const;
    bool isCustomerDataDialogueActive() const;
    int posLayout() const;
    QString defaultProductTaxTreatment() const;
    QCoro::Task<> setMrpAsMainPrice(bool value);
    QCoro::Task<> setSalesPerson(bool value);
    void setShowPosImage(bool value);
    void setCustomerDialogue(bool value);
    void setPosLayout(const QString& value);
    void setTaxTreatment(const QString& value);
    void saveDecimalHandler();
    void upiIdHandler();
    void countryCodeHandler();
    void setDefaultCustomer(const QString& id);
    void setDefaultPaymentAccount(const QString& id);
    void setDefaultBankAccount(const QString& id);
};

}  // namespace kemora
