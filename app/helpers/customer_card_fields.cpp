/*
 * Flattens an account's optional fields into display strings in one pass, so the card needs no
 * null checks of its own; the account is only read.
 */
#include "app/helpers/customer_card_fields.h"

#include "app/data/models/money.h"

namespace kemora {

namespace {
QString orNa(const std::optional<QString>& v) {
    return v ? *v : QStringLiteral("N/A");
}
}  // namespace

CustomerCardFields customerCardFields(const AccountModel& account) {
    CustomerCardFields f;
    f.name = account.name.value_or(QString());
    f.code = account.uId ? *account.uId : orNa(account.customId);
    const double balance = money::finiteOrZero(account.balance.value_or(0));
    f.balance = QString::number(money::rounded(balance, 2), 'f', 2);
    // A tiny negative balance such as -0.001 formats as "-0.00", so the sign is dropped here.
    if (f.balance == QLatin1String("-0.00")) f.balance = QStringLiteral("0.00");
    f.positive = balance > 0;
    f.phone = orNa(account.phone);
    f.mail = orNa(account.mailId);
    f.gstin = orNa(account.gstin);
    QString street, state, pin;
    if (account.address) {
        street = account.address->address.value_or(QString());
        state = account.address->state.value_or(QString());
        if (account.address->pinCode) pin = QString::number(*account.address->pinCode);
    }
    // Both separators stay when a part is missing: without a state the text reads "Main St, ,
    // 560001".
    f.address = street + QStringLiteral(", ") + state + QStringLiteral(", ") + pin;
    return f;
}

}  // namespace kemora
