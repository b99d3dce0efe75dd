// The sign-up of a new business in two steps (personal, then business information) and the one
// request that registers the business, its first location and the user's own account.
#pragma once

#include "app/data/api/services/business_services.h"
#include "app/data/models/currency_model.h"
#include "app/platform/controller.h"
#include "app/platform/rx.h"
#include "app/platform/text_controller.h"

#include <QCoro/QCoroTask>
#include <array>
#include <functional>

namespace kemora {

class BusinessRegistrationController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;

    // 0 personal information, 1 business information; 2 once the registration succeeded. It stays at
    // 1 until then, so "Submit" after a refusal sends again on every layout.
    Rx<int> currentStep{0};
    Rx<bool> isLoading{false};  // the registration runs; the overlay takes every click
    Rx<QString> logo;           // sent as the business's "logo"; nothing here sets it
    RxList<CurrencyModel> currencies;

    // Personal information.
    TextController emailController;
    TextController fullNameController;
    TextController passwordController;
    TextController confirmPasswordController;
    // Business information.
    TextController businessNameController;
    TextController gstController;
    TextController currencyController;  // the chosen currency's "_id"
    TextController addressController;
    TextController landmarkController;
    TextController countryController;
    TextController stateController;
    TextController stateCodeController;
    TextController pincodeController;
    // The keyboard order of the business form: name, GST, currency, address, landmark, country,
    // state, pin code.
    std::array<FocusNode, 8> businessFocus;

    // The shown step form checks its fields and shows their messages; true when they pass. The
    // view sets it; without one the controller's own rules decide.
    std::function<bool(int step)> formValidator;

    void onInit() override;
    QCoro::Task<> getData();
    // Checks `step`; on the business step it also starts the registration. True when it passed.
    bool validationHandler(int step);
    // "Next" / "Submit": the personal step moves on when it passes; the business step registers.
    void nextHandler();
    void backHandler();
    QCoro::Task<bool> registerHandler();

    // What the registration sends: the business, its first location and its owner.
    BuisinessServices::Registration registrationBody() const;
    // The state picker's choice: the name into "State", its code into "State Code".
    void chooseState(const QString& code);
    // The pin code field's filter: digits only, at most 6.
    static QString pincodeInput(const QString& oldText, const QString& newText);

private:
    bool rulesPass(int step) const;
};

}  // namespace kemora
