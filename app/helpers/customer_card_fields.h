// The texts of the customer card, read from the customer's account: missing values read "N/A"
// (code, phone, e-mail, GST number), "0.00" (balance) or empty (name, each part of the address).
#pragma once

#include "app/data/models/account_model.h"

#include <QString>

namespace kemora {

struct CustomerCardFields {
    QString name;
    QString code;           // "uId", else "customId"
    QString balance;        // two decimals
    bool positive = false;  // the balance is above 0 (green), else red
    QString phone;
    QString mail;
    QString gstin;
    QString address;  // address + ", " + state + ", " + pin code
};

CustomerCardFields customerCardFields(const AccountModel& account);

}  // namespace kemora
