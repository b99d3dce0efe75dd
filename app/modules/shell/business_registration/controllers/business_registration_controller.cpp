/*
 * Holds the sign-up's typed values, checks them step by step and turns them into one registration
 * request. The "Next" / "Submit" path runs from nextHandler through validationHandler, which on
 * the business step starts registerHandler. The step number drives the page, so moving it is how
 * this code changes what the user sees. Both coroutines watch the controller with a QPointer,
 * because it may be destroyed while a request is under way.
 */
#include "app/modules/shell/business_registration/controllers/business_registration_controller.h"

#include "app/data/api/services/admin_services.h"
#include "app/data/api/services/business_services.h"
#include "app/data/constant.h"
#include "app/data/models/business_model.h"
#include "app/data/models/location_model.h"
#include "app/data/models/user_model.h"
#include "app/platform/toasts.h"
#include "app/platform/ui/navigator.h"
#include "app/session/session_state.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>

namespace kemora {

// A QCoro task starts at once and runs on after its Task object is dropped, so the page need not
// wait for the currencies.
void BusinessRegistrationController::onInit() {
    auto task = getData();
    Q_UNUSED(task);
}

QCoro::Task<> BusinessRegistrationController::getData() {
    QPointer<BusinessRegistrationController> self(this);
    std::optional<QList<CurrencyModel>> answer = co_await AdminServices::getAllCurrencies();
    // Nothing of this object may be touched after the wait until this test has passed.
    if (!self) co_return;
    if (!answer) {
        snackbarV2(AlertType::error, QStringLiteral("ERCRLF:400, Please contact support"));
        co_return;
    }
    currencies.assign(*answer);
}

// Every step other than 0 is judged by the business rules, which ask only for a name and a
// currency.
bool BusinessRegistrationController::rulesPass(int step) const {
    if (step == 0)
        return !emailController.text.value().isEmpty() && !fullNameController.text.value().isEmpty() &&
               !passwordController.text.value().isEmpty() && !confirmPasswordController.text.value().isEmpty();
    return !businessNameController.text.value().isEmpty() && !currencyController.text.value().isEmpty();
}

bool BusinessRegistrationController::validationHandler(int step) {
    // Step 2 passes without a second registration.
    if (step > 1) return true;
    // The shown form puts its messages under its fields; the rules hold without a window too.
    const bool shown = formValidator ? formValidator(step) : true;
    // The form has already run by now, so its messages appear even when these rules fail.
    const bool valid = rulesPass(step) && shown;
    if (step == 0) {
        if (passwordController.text.value() != confirmPasswordController.text.value()) {
            snackbarV2(AlertType::error, QStringLiteral("Both Passwords should be same"));
            return false;
        }
        return valid;
    }
    if (!valid) return false;
    // The true returned below means that the request was started, not that it was accepted.
    auto task = registerHandler();
    Q_UNUSED(task);
    return true;
}

void BusinessRegistrationController::nextHandler() {
    const int step = currentStep.value();
    if (validationHandler(step) && step == 0) currentStep.set(1);
}

void BusinessRegistrationController::backHandler() {
    if (currentStep.value() > 0) currentStep.set(currentStep.value() - 1);
}

BuisinessServices::Registration BusinessRegistrationController::registrationBody() const {
    SessionState* session = SessionState::current();
    // The sign-up form has no phone field, so the number comes from the session's user; without a
    // session it stays unset.
    const std::optional<QString> phone = session ? session->user.value().phone : std::nullopt;
    const QString name = businessNameController.text.value();
    const QString mail = emailController.text.value();
    const QString gst = gstController.text.value();

    BusinessModel business;
    business.name = name;
    business.contactNo = phone;
    business.mailId = mail;
    business.gstin = gst;
    business.logo = logo.value();

    LocationModel location;
    location.name = name;
    location.contactNo = phone;
    location.mailId = mail;
    location.taxNo = gst;
    CurrencyModel currency;
    currency.id = currencyController.text.value();
    location.currency = currency;
    location_model::Address address;
    address.address1 = addressController.text.value();
    address.address2 = QString();
    address.landmark = landmarkController.text.value();
    address.state = stateController.text.value();
    address.stateCode = stateCodeController.text.value();
    address.country = countryController.text.value();
    const QString pin = pincodeController.text.value().trimmed();
    // "560001" is sent as the number 560001, while an empty or unreadable text leaves the pin code
    // unset.
    bool ok = false;
    const qint64 pinNumber = pin.toLongLong(&ok);
    if (!pin.isEmpty() && ok) address.pincode = pinNumber;
    location.address = address;

    UserModel user;
    user.name = fullNameController.text.value();
    user.mailId = mail;
    user.password = passwordController.text.value();

    return {.business = business, .location = location, .user = user};
}

QCoro::Task<bool> BusinessRegistrationController::registerHandler() {
    // A second call during a running request ends here, so one submit cannot register twice.
    if (isLoading.value()) {
        snackbarV2(AlertType::warning, QStringLiteral("Please wait!"));
        co_return false;
    }
    QPointer<BusinessRegistrationController> self(this);
    isLoading.set(true);
    // The body is built before the wait, so later edits in the form do not reach this request.
    const bool registered = co_await BuisinessServices::registerBusiness(registrationBody());
    if (!self) co_return registered;
    // Cleared before the result is looked at, so a refusal also frees the form for another try.
    isLoading.set(false);
    if (!registered) co_return false;
    snackbarV2(AlertType::success, QStringLiteral("Your Registration Has Been Approved"));
    currentStep.set(2);
    if (Navigator* nav = Navigator::instance()) {
        auto task = nav->clearToNamed(QStringLiteral("/auth"));
        Q_UNUSED(task);
    }
    co_return true;
}

// An unknown code leaves both fields as they were.
void BusinessRegistrationController::chooseState(const QString& code) {
    for (const auto& [stateCode, name] : indianStateList())
        if (stateCode == code) {
            stateController.setText(name);
            stateCodeController.setText(stateCode);
            return;
        }
}

// A refused edit is dropped whole, not cut: "12345" to "123456" is taken, but a seventh digit or
// "12a" gives back the old text. Empty text passes, so the field can be cleared.
QString BusinessRegistrationController::pincodeInput(const QString& oldText, const QString& newText) {
    for (const QChar ch : newText)
        if (ch < QLatin1Char('0') || ch > QLatin1Char('9')) return oldText;
    return newText.size() > 6 ? oldText : newText;
}

}  // namespace kemora
