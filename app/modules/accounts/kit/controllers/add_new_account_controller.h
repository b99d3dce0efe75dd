// The account editor: a new account or an edit, on the page "/add-new-account" or in the dialog of
// other forms. It checks the name, the type and (for customers and suppliers) the phone, reads
// every number field before anything is sent, and POSTs or PATCHes "accounts".
#pragma once

#include "app/data/api/services/master_services.h"
#include "app/data/models/account_model.h"
#include "app/data/models/media_model.h"
#include "app/platform/controller.h"
#include "app/platform/rx.h"
#include "app/platform/text_controller.h"

#include <QCoro/QCoroTask>
#include <QJsonObject>
#include <QVariant>
#include <functional>
#include <optional>

namespace kemora {

class AddNewAccountController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;

    // Set by whoever builds the editor (accounts_kit::newAddNewAccountController).
    // Closes the page or dialog with the saved account.
    std::function<void(const AccountModel& saved)> close;
    // After every save: the account lists that show it reload (the editor knows no list).
    std::function<void()> saved;

    Rx<bool> isEdit{false};
    Rx<bool> isLoading{false};
    Rx<bool> isIndia{false};
    Rx<AccountModel> accountModel;
    RxList<MultiSelectItem> selectedLocations;
    Rx<QStringList> typeList{account_model::accountTypes()};
    TextController nameController, typeController, phoneController, addressController, address2Controller,
        countryController, stateController, stateCodeController, pinCodeController, gstinController,
        openingBalanceController, customIdController, sortIndexController, priceGroupController, panController;

    void onInit() override;
    // Reads route arguments: ["/add-new-account", edit flag, account]; anything else opens a new
    // account in the current location.
    void setArguments(const QVariant& arguments);
    void setDataHandler(const AccountModel& account);
    // The permission names that gate the editor; a customer-only user gets the one customer type.
    QStringList getPermissions(bool edit);
    // The request body, or none (with an error toast naming the field) when a number does not read.
    std::optional<MasterServices::AccountWrite> requestBody();
    QCoro::Task<> saveHandler();
};

}  // namespace kemora
