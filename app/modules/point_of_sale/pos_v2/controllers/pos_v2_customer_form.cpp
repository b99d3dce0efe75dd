/*
 * Keeps the counter's customer in editable text fields and turns those fields back into records.
 * Choosing an account runs it through `show`, which fills the fields; from then on the fields may
 * be edited apart from `selectedCustomer`. `newCustomerAccount` and `shippingAddress` read only
 * the fields, so both reflect what stands on the screen, not the account chosen. Neither changes
 * the form.
 */
#include "app/modules/point_of_sale/pos_v2/controllers/pos_v2_customer_form.h"

#include "app/data/constant.h"
#include "app/session/session_state.h"

#include <QRegularExpression>

namespace kemora {

// An account without an id and one with an empty id both count as no customer, whatever name is
// typed.
bool PosV2CustomerForm::hasCustomer() const {
    return !selectedCustomer.value().id.value_or(QString()).isEmpty();
}

bool PosV2CustomerForm::hasDefaultCustomer() const {
    return !defaultCustomer.value().id.value_or(QString()).isEmpty();
}

void PosV2CustomerForm::show(const AccountModel& account) {
    // A new customer's address replaces the last one's: nothing of it may stay behind.
    for (TextController* t : {&address1Controller, &address2Controller, &cityController, &stateController,
                              &stateCodeController, &countryController, &pincodeController})
        t->clear();
    selectedCustomer.set(account);
    customerNameController.setText(account.name.value_or(QString()));
    phoneController.setText(account.phone.value_or(QString()));
    emailController.setText(account.mailId.value_or(QString()));
    // An account without an address leaves these fields blank from the loop above.
    if (account.address) {
        address1Controller.setText(account.address->address.value_or(QString()));
        address2Controller.setText(account.address->address2.value_or(QString()));
        stateController.setText(account.address->state.value_or(QString()));
        stateCodeController.setText(account.address->stateCode.value_or(QString()));
        countryController.setText(account.address->country.value_or(QString()));
        // The account holds the PIN as a number, so a missing one must be skipped rather than
        // shown as 0.
        if (account.address->pinCode) pincodeController.setText(QString::number(*account.address->pinCode));
    }
}

// Checks come first, so a refusal returns before anything is built. The phone is required, since
// an empty text fails the pattern, while the PIN may be left out. `problem` may be null.
std::optional<MasterServices::AccountWrite> PosV2CustomerForm::newCustomerAccount(QString* problem) const {
    // Phone and PIN become numbers on the account: only digits may get that far.
    static const QRegularExpression phoneDigits(QStringLiteral("^\\d{1,15}$"));
    // The length limits also keep `toLongLong` below from overflowing: 15 digits fit well within
    // 64 bits.
    static const QRegularExpression pinDigits(QStringLiteral("^\\d{1,9}$"));
    const QString phone = phoneController.text.value().trimmed();
    const QString pin = pincodeController.text.value().trimmed();
    if (!phoneDigits.match(phone).hasMatch()) {
        if (problem) *problem = QStringLiteral("Enter a valid phone number");
        return std::nullopt;
    }
    if (!pin.isEmpty() && !pinDigits.match(pin).hasMatch()) {
        if (problem) *problem = QStringLiteral("Enter a valid pincode");
        return std::nullopt;
    }
    const SessionState* s = SessionState::current();
    AccountModel a;
    a.type = QStringLiteral("sundry-debtors");
    a.name = customerNameController.text.value();
    a.locations = QStringList{s ? s->selectedLocation.value().id.value_or(QString()) : QString()};
    account_model::Address address;
    address.address = address1Controller.text.value();
    address.country = countryController.text.value();
    address.state = stateController.text.value();
    // A state chosen by name carries its GST code.
    const QString code = stateCodeController.text.value();
    address.stateCode = code.isEmpty() ? stateCodeOf(stateController.text.value()) : code;
    a.address = address;
    // An empty PIN is sent as a JSON null, not as 0.
    return MasterServices::AccountWrite{.account = a,
                                        .phone = phone.toLongLong(),
                                        .pinCode = pin.isEmpty() ? QJsonValue() : QJsonValue(pin.toLongLong())};
}

// The texts go over untrimmed and unchecked, and the PIN stays text here.
sale_model::ShippingAddress PosV2CustomerForm::shippingAddress() const {
    sale_model::ShippingAddress ship;
    ship.address1 = address1Controller.text.value();
    ship.address2 = address2Controller.text.value();
    ship.city = cityController.text.value();
    ship.state = stateController.text.value();
    ship.country = countryController.text.value();
    ship.pincode = pincodeController.text.value();
    ship.stateCode = stateCodeController.text.value();
    return ship;
}

}  // namespace kemora
