/*
 * Fills the contact form from the page's arguments, sends the edited fields in one request and
 * hands the account the server returns to the close function. setArguments, run from onInit,
 * copies the account into the text controllers; updateCustomerHandler reads them back and takes
 * only the id from editedAccount. The caller's callback runs from onClose, whether or not anything
 * was saved.
 */
#include "app/modules/accounts/edit_contact/controllers/edit_contact_controller.h"

#include "app/data/api/services/customer_services.h"
#include "app/platform/save_in_flight.h"
#include "app/platform/toasts.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/page_watch.h"
#include "app/session/session_state.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>

namespace kemora {

void EditContactController::onInit() {
    if (Navigator* nav = Navigator::instance()) setArguments(nav->currentArguments());
}

void EditContactController::onClose() {
    if (callBack) callBack();
}

void EditContactController::setArguments(const QVariant& arguments) {
    const QVariantList list = arguments.toList();
    // A first entry of another type, or a ContactCallback with an empty function, leaves the
    // callback as it was.
    if (!list.isEmpty() && list.first().canConvert<ContactCallback>()) {
        const ContactCallback cb = list.first().value<ContactCallback>();
        if (cb.run) callBack = cb.run;
    }
    AccountModel a;
    a.type = QString();
    // The second entry is read even when the first held no callback. Without it the blank account
    // stays and the fields are cleared.
    if (list.size() > 1 && list.at(1).isValid()) a = AccountModel::fromJson(list.at(1).toJsonObject());
    editedAccount.set(a);
    const account_model::Address address = a.address ? *a.address : account_model::Address();
    contactNameController.setText(a.name.value_or(QString()));
    contactPhoneController.setText(a.phone.value_or(QString()));
    contactAddressController.setText(address.address.value_or(QString()));
    contactCountryController.setText(address.country.value_or(QString()));
    contactStateController.setText(address.state.value_or(QString()));
    contactStateCodeController.setText(address.stateCode.value_or(QString()));
    contactGstController.setText(a.gstin.value_or(QString()));
}

QCoro::Task<> EditContactController::updateCustomerHandler() {
    // The guard lives until the coroutine ends, so it covers the wait for the server as well as
    // each early return below.
    const SaveInFlight saving(this, isSaving);
    if (!saving) co_return;
    // A customer's record is changed only by a user who may edit accounts or customers.
    const SessionState* s = SessionState::current();
    if (!s || !s->handlePermissionCheck({QStringLiteral("Edit Account"), QStringLiteral("Edit Customer")})) {
        snackbarV2(AlertType::error, QStringLiteral("You Are Not Authorized For This"));
        co_return;
    }
    bool ok = false;
    // Outer spaces are allowed, but an empty text, inner spaces or letters fail: " 98765 " gives
    // 98765, "98 765" is refused.
    const qint64 phone = contactPhoneController.text().trimmed().toLongLong(&ok);
    if (!ok) {
        snackbarV2(AlertType::error, QStringLiteral("Please enter a valid number for Phone"));
        co_return;
    }
    // The body starts from a new model, not from editedAccount, so only the id and the form's
    // fields are set here.
    AccountModel a;
    a.id = editedAccount.value().id;
    a.name = contactNameController.text();
    a.gstin = contactGstController.text();
    account_model::Address address;
    address.address = contactAddressController.text();
    address.country = contactCountryController.text();
    address.state = contactStateController.text();
    address.stateCode = contactStateCodeController.text();
    a.address = address;
    QJsonObject body = QJsonDocument::fromJson(accountModelToJson(a)).object();
    // The phone is sent as a JSON number. A double holds whole numbers exactly up to 2^53, which
    // covers 15 digits.
    body[QStringLiteral("phone")] = double(phone);
    QPointer<EditContactController> self(this);
    const PageWatch page;  // the form closes only while it is still the page shown
    const std::optional<AccountModel> saved = co_await CustomerServices::patchCustomer(body);
    if (!saved) co_return;
    // The controller or its page may have gone during the wait, so closing is conditional; the
    // success message is shown either way because the update went through.
    if (self && page.stillShown() && close) close(*saved);
    snackbarV2(AlertType::success, QStringLiteral("Customer Updated Successfully"));
}

}  // namespace kemora
