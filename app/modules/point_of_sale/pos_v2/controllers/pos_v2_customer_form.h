// The touch till's customer and shipping form: the customer chosen (or the default one), and the
// name, phone, mail and address typed or shown at the counter, which the sale ships to.
#pragma once

#include "app/data/api/services/master_services.h"
#include "app/data/models/account_model.h"
#include "app/data/models/sale_model.h"
#include "app/platform/rx.h"
#include "app/platform/text_controller.h"

#include <QString>
#include <optional>

namespace kemora {

class PosV2CustomerForm {
public:
    Rx<AccountModel> selectedCustomer;
    Rx<AccountModel> defaultCustomer;
    TextController customerNameController;
    FocusNode customerFocusNode;
    FocusNode paymentCustomerFocusNode;  // the customer picker of the quick-pay and extra tabs
    TextController phoneController;
    TextController emailController;
    TextController address1Controller;
    TextController address2Controller;
    TextController cityController;
    TextController stateController;
    TextController stateCodeController;
    TextController countryController;
    TextController pincodeController;

    bool hasCustomer() const;
    bool hasDefaultCustomer() const;
    // `account` becomes the customer, its name, phone, mail and address shown; nothing of the last
    // one's address stays behind.
    void show(const AccountModel& account);
    // The account of a customer typed at the counter; nothing (and why) when the phone or PIN is not digits.
    std::optional<MasterServices::AccountWrite> newCustomerAccount(QString* problem = nullptr) const;
    // Where the sale ships to, as typed.
    sale_model::ShippingAddress shippingAddress() const;
};

}  // namespace kemora
