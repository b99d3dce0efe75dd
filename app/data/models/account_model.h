// Every account of the business's books: ledgers, customers, suppliers, cash and bank, staff.
#pragma once

#include "app/data/models/account_group_model.h"
#include "app/data/models/price_group_model.h"
#include "app/data/models/record.h"

#include <QByteArray>
#include <QDateTime>
#include <QJsonValue>
#include <QStringList>

namespace kemora::account_model {

// The account's postal address.
struct Address {
    std::optional<QString> address;
    std::optional<QString> address2;
    std::optional<QString> country;
    std::optional<QString> state;
    std::optional<QString> stateCode;
    std::optional<qint64> pinCode;

    KEMORA_RECORD(Address);
};

struct AccountModel {
    QStringList locations;          // ids of the locations where the account is available
    std::optional<double> balance;  // signed: positive is a debit balance
    std::optional<QString> uId;
    std::optional<double> openingBalance;  // signed: positive is a debit balance
    std::optional<QString> id;
    std::optional<QString> userName;
    std::optional<QString> pan;
    std::optional<QString> userHashKey;
    std::optional<qint64> level;
    std::optional<bool> admin;
    std::optional<bool> isFavourite;
    std::optional<QString> name;
    std::optional<bool> isBlocked;
    std::optional<bool> isLoginAllowed;
    std::optional<QString> phone;  // a phone: number or text as it came
    std::optional<QString> mailId;
    std::optional<double> salary;
    QJsonValue shift;  // as the server gives it
    std::optional<QDateTime> createdAt;
    std::optional<QDateTime> updatedAt;
    std::optional<qint64> v;
    std::optional<bool> isCustomer;
    std::optional<QString> business;
    std::optional<QString> gstin;
    std::optional<QString> type;  // one of accountTypes()
    QJsonValue image;             // kept as it came and written back
    Box<Address> address;
    Box<AccountGroupModel> group;
    Box<PriceGroupModel> inventoryPriceGroup;  // an id text is kept raw and written back
    std::optional<QString> customId;
    std::optional<qint64> sortIndex;
    std::optional<bool> isCostCentreEnabled;

    KEMORA_RECORD(AccountModel);
};

QList<AccountModel> accountModelsFromJson(const QByteArray& text, ReadContext context = {});
QByteArray accountModelToJson(const AccountModel& account);

// The seventeen account types that the account form and filters offer, in order.
const QStringList& accountTypes();
// The type as the account form shows it: customers and suppliers are named so.
QString accountTypeCaption(const QString& type);
bool isCustomerAccount(const AccountModel& account);  // type "sundry-debtors"
bool isSupplierAccount(const AccountModel& account);  // type "sundry-creditors"
bool isPaymentAccount(const AccountModel& account);   // cash or bank
// A balance is a debit when positive and a credit when negative.
enum class BalanceSide { Debit, Credit, None };
BalanceSide balanceSide(double balance);

}  // namespace kemora::account_model

namespace kemora {
using account_model::AccountModel;
using account_model::accountModelsFromJson;
using account_model::accountModelToJson;
}  // namespace kemora
