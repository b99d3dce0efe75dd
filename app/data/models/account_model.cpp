/*
 * Maps accounts and their addresses to JSON and holds the rules that depend on an account's type
 * or balance. The field tables drive reading and writing, while the type list supplies the exact
 * texts that the caption and the three type tests compare with. Changing the spelling of a type
 * therefore means changing it in those functions too.
 */
#include "app/data/models/account_model.h"

#include "app/data/models/record_fields.h"

namespace kemora::account_model {

namespace {

const FieldList<Address>& addressFields() {
    using M = Address;
    // clang-format off
    static const FieldList<M> list{
        field("address", &M::address),
        field("address2", &M::address2),
        field("country", &M::country),
        field("state", &M::state),
        field("stateCode", &M::stateCode),
        field("pinCode", &M::pinCode),
    };
    // clang-format on
    return list;
}

// One table describes the whole record, so a member that is missing here takes no part in the
// mapping. Marks such as phone() or dropIdText() adjust a single field: phone numbers may come as
// number or text, and a price group may come as a bare id.
const FieldList<AccountModel>& accountFields() {
    using M = AccountModel;
    // clang-format off
    static const FieldList<M> list{
        field("locations", &M::locations),
        field("balance", &M::balance),
        field("uId", &M::uId),
        field("openingBalance", &M::openingBalance),
        field("_id", &M::id),
        field("userName", &M::userName),
        field("pan", &M::pan),
        field("userHashKey", &M::userHashKey),
        field("level", &M::level),
        field("admin", &M::admin),
        field("isFavourite", &M::isFavourite),
        field("name", &M::name),
        field("isBlocked", &M::isBlocked),
        field("isLoginAllowed", &M::isLoginAllowed),
        field("phone", &M::phone).phone(),
        field("mailId", &M::mailId),
        field("salary", &M::salary),
        field("shift", &M::shift),
        field("createdAt", &M::createdAt),
        field("updatedAt", &M::updatedAt),
        field("__v", &M::v),
        field("isCustomer", &M::isCustomer),
        field("business", &M::business),
        field("gstin", &M::gstin),
        field("type", &M::type),
        // Read and kept, so that saving an account never wipes its picture.
        field("image", &M::image),
        field("address", &M::address),
        field("group", &M::group),
        field("inventoryPriceGroup", &M::inventoryPriceGroup).dropIdText(),
        field("customId", &M::customId),
        field("sortIndex", &M::sortIndex),
        field("isCostCentreEnabled", &M::isCostCentreEnabled).defaultOnRead(false),
    };
    // clang-format on
    return list;
}

}  // namespace

KEMORA_RECORD_IMPL(Address, addressFields)
KEMORA_RECORD_IMPL(AccountModel, accountFields)

QList<AccountModel> accountModelsFromJson(const QByteArray& text, ReadContext context) {
    return recordsFromJsonText<AccountModel>(text, context);
}

QByteArray accountModelToJson(const AccountModel& account) {
    return recordToJsonText(account);
}

const QStringList& accountTypes() {
    static const QStringList types{
        QStringLiteral("Bank Accounts"),
        QStringLiteral("Cash-in-hand"),
        QStringLiteral("Current Assets"),
        QStringLiteral("Current Liabilities"),
        QStringLiteral("Expenses (Direct/Mfg.)"),
        QStringLiteral("Expenses (Indirect/Admin.)"),
        QStringLiteral("sundry-debtors"),
        QStringLiteral("sundry-creditors"),
        QStringLiteral("Indirect Expenses"),
        QStringLiteral("Indirect Income"),
        QStringLiteral("Direct Expenses"),
        QStringLiteral("Direct Income"),
        QStringLiteral("Loans"),
        QStringLiteral("Misc. Expenses"),
        QStringLiteral("Fixed Assets"),
        QStringLiteral("Capital Accounts"),
        QStringLiteral("Duties & Taxes"),
    };
    return types;
}

// For display only: "sundry-debtors" becomes "sundry-debtors (Customer)", which no longer equals
// the type, so the caption must not be stored in its place. Other texts, the empty one included,
// come back unchanged.
QString accountTypeCaption(const QString& type) {
    if (type == QLatin1String("sundry-debtors")) return type + QStringLiteral(" (Customer)");
    if (type == QLatin1String("sundry-creditors")) return type + QStringLiteral(" (Supplier)");
    return type;
}

// Looks at the type alone; the record's isCustomer flag plays no part. An account without a type
// compares unequal and gives false, here and in the two tests below. The comparison is
// case-sensitive.
bool isCustomerAccount(const AccountModel& account) {
    return account.type == QStringLiteral("sundry-debtors");
}
bool isSupplierAccount(const AccountModel& account) {
    return account.type == QStringLiteral("sundry-creditors");
}
bool isPaymentAccount(const AccountModel& account) {
    return account.type == QStringLiteral("Cash-in-hand") || account.type == QStringLiteral("Bank Accounts");
}

// The sign alone decides, without rounding: 250.0 is Debit, -250.0 is Credit, and even 0.001 still
// counts as Debit. Only a balance of exactly zero gives None.
BalanceSide balanceSide(double balance) {
    if (balance > 0) return BalanceSide::Debit;
    if (balance < 0) return BalanceSide::Credit;
    return BalanceSide::None;
}

}  // namespace kemora::account_model
