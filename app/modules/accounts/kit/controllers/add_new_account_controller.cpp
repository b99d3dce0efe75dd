/*
 * Turns an account record into the editor's text fields and the fields back into a write request.
 * Route arguments either fill the form from a record or start it blank at the current location. A
 * save checks the required texts, lets requestBody() parse the numbers, and calls create or update
 * only with a complete body. What the form does not edit travels through accountModel, which must
 * therefore keep the loaded record until the save. The hooks then reload the lists and close the
 * form.
 */
#include "app/modules/accounts/kit/controllers/add_new_account_controller.h"

#include "app/data/api/services/master_services.h"
#include "app/helpers/route_arguments_helper.h"
#include "app/platform/registry.h"
#include "app/platform/save_in_flight.h"
#include "app/platform/session_access.h"
#include "app/platform/toasts.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/page_watch.h"
#include "app/session/session_state.h"

#include <QJsonDocument>
#include <QPointer>

namespace kemora {

namespace {

const QString kRoute = QStringLiteral("/add-new-account");

QString decimalText(double v) {
    QString t = QString::number(v, 'g', 17);
    if (!t.contains(QLatin1Char('.')) && !t.contains(QLatin1Char('e'))) t += QStringLiteral(".0");
    return t;
}

// An integer field: none for an empty (trimmed) text; `ok` false when the text does not read.
std::optional<qint64> readInt(const QString& text, bool& ok) {
    const QString t = text.trimmed();
    ok = true;
    if (t.isEmpty()) return std::nullopt;
    // Grouping, decimals and values beyond 64 bits do not read: "12 345" and "1.5" both set ok to
    // false.
    const qint64 v = t.toLongLong(&ok);
    return ok ? std::optional<qint64>(v) : std::nullopt;
}

}  // namespace

void AddNewAccountController::onInit() {
    if (Navigator* nav = Navigator::instance())
        setArguments(nav->currentArguments());
    else
        setArguments({});
}

void AddNewAccountController::setArguments(const QVariant& arguments) {
    if (verifyArgumentsHandler(kRoute, arguments)) {
        const QVariantList list = arguments.toList();
        // QList::value() gives an invalid QVariant past the end, so a list without the flag opens
        // as a new account instead of failing.
        isEdit.set(list.value(1).toBool());
        const QVariant record = list.value(2);
        // Without a record the fields and locations keep what they hold; the default location
        // below is only for arguments that do not pass the check.
        if (record.isValid() && !record.isNull()) setDataHandler(AccountModel::fromJson(record.toJsonObject()));
        return;
    }
    // The name can stay empty because requestBody() sends only the value, the location's id.
    selectedLocations.assign({MultiSelectItem{QJsonValue(QString()), QJsonValue(SessionAccess::currentLocationId())}});
}

void AddNewAccountController::setDataHandler(const AccountModel& a) {
    // Kept whole, because requestBody() later takes the id, group, price group and cost centre
    // flag from it.
    accountModel.set(a);
    nameController.setText(a.name.value_or(QString()));
    typeController.setText(a.type.value_or(QString()));
    phoneController.setText(a.phone.value_or(QString()));
    const account_model::Address address = a.address ? *a.address : account_model::Address();
    addressController.setText(address.address.value_or(QString()));
    address2Controller.setText(address.address2.value_or(QString()));
    countryController.setText(address.country.value_or(QString()));
    stateController.setText(address.state.value_or(QString()));
    stateCodeController.setText(address.stateCode.value_or(QString()));
    pinCodeController.setText(address.pinCode ? QString::number(*address.pinCode) : QString());
    gstinController.setText(a.gstin.value_or(QString()));
    openingBalanceController.setText(a.openingBalance ? decimalText(*a.openingBalance) : QString());
    customIdController.setText(a.customId.value_or(QString()));
    sortIndexController.setText(a.sortIndex ? QString::number(*a.sortIndex) : QString());
    panController.setText(a.pan.value_or(QString()));
    // A record without locations leaves the selection as it stood rather than emptying it.
    if (!a.locations.isEmpty()) {
        QList<MultiSelectItem> items;
        for (const QString& id : a.locations) items.append({QJsonValue(QString()), QJsonValue(id)});
        selectedLocations.assign(items);
    }
    priceGroupController.setText(a.inventoryPriceGroup ? a.inventoryPriceGroup->title.value_or(QString()) : QString());
}

// More than a getter: when the account permission is not held but the check of both names passes,
// typeList is narrowed to customers. Nothing here widens it again. Without a session both names
// come back and typeList is untouched.
QStringList AddNewAccountController::getPermissions(bool edit) {
    const QString first = edit ? QStringLiteral("Edit Account") : QStringLiteral("Add Account");
    const QString second = edit ? QStringLiteral("Edit Customer") : QStringLiteral("Add New Customer");
    const SessionState* s = SessionState::current();
    if (s && s->handlePermissionCheck({first})) return {first};
    const QStringList both{first, second};
    if (s && s->handlePermissionCheck(both)) typeList.set({QStringLiteral("sundry-debtors")});
    return both;
}

std::optional<MasterServices::AccountWrite> AddNewAccountController::requestBody() {
    // Every number is read before anything is sent; one that does not read is named to the user.
    auto refuse = [](const QString& field) {
        snackbarV2(AlertType::error, QStringLiteral("Please enter a valid number for ") + field);
        return std::nullopt;
    };
    // An empty opening balance is sent as 0, while an empty phone, sort index or pin code stays
    // without a value.
    double opening = 0;
    if (const QString t = openingBalanceController.text().trimmed(); !t.isEmpty()) {
        bool ok = false;
        opening = t.toDouble(&ok);
        if (!ok) return refuse(QStringLiteral("Opening Balance"));
    }
    bool ok = true;
    // readInt() sets ok afresh on each call, so each check must directly follow its own read; a
    // good field after a bad one would otherwise hide the failure.
    const std::optional<qint64> phone = readInt(phoneController.text(), ok);
    if (!ok) return refuse(QStringLiteral("Phone"));
    const std::optional<qint64> sortIndex = readInt(sortIndexController.text(), ok);
    if (!ok) return refuse(QStringLiteral("Sort Index"));
    const std::optional<qint64> pinCode = readInt(pinCodeController.text(), ok);
    if (!ok) return refuse(QStringLiteral("Pin Code"));

    AccountModel a;
    a.id = accountModel.value().id;
    a.name = nameController.text();
    a.type = typeController.text();
    a.openingBalance = opening;
    for (const MultiSelectItem& l : selectedLocations.value()) a.locations << l.value.toString();
    account_model::Address address;
    address.address = addressController.text();
    address.address2 = address2Controller.text();
    address.country = countryController.text();
    address.state = stateController.text();
    address.stateCode = stateCodeController.text();
    address.pinCode = pinCode;
    a.address = address;
    a.gstin = gstinController.text();
    a.pan = panController.text();
    // An empty custom id is left absent, unlike gstin and pan, which go as empty text.
    if (!customIdController.text().isEmpty()) a.customId = customIdController.text();
    a.sortIndex = sortIndex;
    // These come from the loaded record, not from the form. The text in priceGroupController is
    // not read here, so a new price group has to be set in accountModel to be saved.
    a.group = accountModel.value().group;
    a.inventoryPriceGroup = accountModel.value().inventoryPriceGroup;
    a.isCostCentreEnabled = accountModel.value().isCostCentreEnabled;
    // The phone goes as a number (the record keeps a phone as text).
    return MasterServices::AccountWrite{.account = a,
                                        .phone = phone ? QJsonValue(double(*phone)) : QJsonValue(QJsonValue::Null)};
}

QCoro::Task<> AddNewAccountController::saveHandler() {
    // Lives across the wait until the coroutine ends, and is tested first, so a refused save stops
    // before any check or toast.
    const SaveInFlight saving(this, isLoading);
    if (!saving) co_return;
    if (typeController.text().isEmpty() || nameController.text().isEmpty()) {
        snackbarV2(AlertType::error, QStringLiteral("Please enter the name and account type"));
        co_return;
    }
    const QString type = typeController.text();
    if ((type == QLatin1String("sundry-debtors") || type == QLatin1String("sundry-creditors")) &&
        phoneController.text().isEmpty()) {
        snackbarV2(AlertType::error, QStringLiteral("Please enter the phone number"));
        co_return;
    }
    const std::optional<MasterServices::AccountWrite> body = requestBody();
    // No toast is needed here, as requestBody() has already named the field that failed.
    if (!body) co_return;
    QPointer<AddNewAccountController> self(this);
    isLoading.set(true);
    // Copied because the success toast still needs it when the controller may be gone.
    const bool edit = isEdit.value();
    const PageWatch page;  // the form closes only while it is still the page shown
    // The lists reload after a save even when the editor was left meanwhile: the hook is kept
    // beyond the controller's life.
    const std::function<void()> reloadLists = this->saved;
    // From here the name means the server's answer and hides the hook of the same name, which is
    // why the hook was copied first.
    std::optional<AccountModel> saved =
        edit ? co_await MasterServices::updateAccount(*body) : co_await MasterServices::createAccount(*body);
    // Loading ends before the failure return, so a failed save leaves the form usable with its
    // texts.
    if (self) isLoading.set(false);
    if (!saved) co_return;
    if (reloadLists) reloadLists();
    // close is a member, so self must be tested before it. The toast below needs only locals and
    // shows even when the editor was left.
    if (self && page.stillShown() && close) close(*saved);
    snackbarV2(AlertType::success,
               edit ? QStringLiteral("Account Updated successfully") : QStringLiteral("Account created successfully"));
}

}  // namespace kemora
