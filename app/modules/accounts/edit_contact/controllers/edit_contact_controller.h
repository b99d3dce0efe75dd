// The contact editor of one customer: name, phone, address, country, state and code, GST number,
// sent in one PATCH "customer". It runs its caller's callback once when it closes. The save needs
// "Edit Account" or "Edit Customer", and a phone that reads as a whole number.
#pragma once

#include "app/data/models/account_model.h"
#include "app/platform/controller.h"
#include "app/platform/rx.h"
#include "app/platform/text_controller.h"

#include <QCoro/QCoroTask>
#include <QMetaType>
#include <QVariant>
#include <functional>

namespace kemora {

// What a screen passes first in the editor's arguments: the function to run when it closes.
struct ContactCallback {
    std::function<void()> run;
};

class EditContactController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;
    // Closes the page with the updated account; set by the editor's binding.
    std::function<void(const AccountModel& saved)> close;

    Rx<AccountModel> editedAccount;
    Rx<bool> isSaving{false};  // a save is on its way: another is refused, Save is off
    std::function<void()> callBack = [] {};
    TextController contactNameController, contactPhoneController, contactAddressController, contactCountryController,
        contactStateController, contactStateCodeController, contactGstController;

    void onInit() override;
    void onClose() override;
    // [ContactCallback, account]; anything else keeps an empty account and a callback that does nothing.
    void setArguments(const QVariant& arguments);
    QCoro::Task<> updateCustomerHandler();
};

}  // namespace kemora

Q_DECLARE_METATYPE(kemora::ContactCallback)
