/*
 * Carries one opening of the contact dialog from the opener's record to the stored contact.
 * `fresh` replaces the registered controller, `createContactDialog` fills it and shows the dialog,
 * the setters edit a private copy, and `saveContactHandler` sends it. Names, phone and e-mail live
 * in `contact` while custom field values live in `dataLines`; `contactRecord` joins the two just
 * before sending. The controller can be destroyed while a request runs, so whatever the end of a
 * save needs is copied to locals first.
 */
#include "app/modules/crm/kit/controllers/add_contact_controller.h"

#include "app/data/api/services/crm_services.h"
#include "app/modules/crm/kit/controllers/crm_contacts_controller.h"
#include "app/platform/registry.h"
#include "app/platform/save_in_flight.h"
#include "app/platform/toasts.h"
#include "app/platform/ui/page_watch.h"

#include <QJsonDocument>
#include <QPointer>

namespace kemora {

using custom_field_widget_model::DataLineForm;
using custom_field_widget_model::FormLines;

// The old controller goes before the new builder is registered, so `find` returns one without the
// previous opening's values.
AddContactController* AddContactController::fresh(Registry::Builder builder) {
    Registry& r = Registry::instance();
    if (r.isRegistered<AddContactController>()) r.remove<AddContactController>(true);
    r.lazyPut<AddContactController>(std::move(builder));
    return r.find<AddContactController>();
}

void AddContactController::createContactDialog(bool edit, std::optional<CrmContactModel> record,
                                               QList<CustomFieldWidgetModel> general,
                                               QList<CustomFieldWidgetModel> additional,
                                               std::function<void(std::optional<CrmContactModel>)> callBack) {
    // An edit needs a record: `edit` true with none given leaves this false, and the save then
    // creates a contact.
    isEditMode.set(edit && record.has_value());
    if (callBack) onCallBack = std::move(callBack);
    generalFormLines.assign(general);
    additionalFormLines.assign(additional);
    if (record) {
        contact.set(*record);
        dataLines.assign(record->dataLines);
    }
    // Runs once both form lists and the record's own lines are in place, and before the dialog
    // opens, so the dialog finds a line for each field.
    generateDataLine();
    Q_ASSERT(openDialog);
    if (openDialog) openDialog(this);
}

void AddContactController::generateDataLine() {
    QList<DataLine> lines = dataLines.value();
    FormLines form;
    form.general = generalFormLines.value();
    form.additional = additionalFormLines.value();
    custom_field_widget_model::syncDataLines(lines, form, DataLineForm::Contact);
    dataLines.assign(lines);
}

QString AddContactController::getValue(const std::optional<QString>& fieldId) const {
    // An unset id counts as empty on both sides of the comparison. An unknown field and a line
    // without a value both read as "".
    const QString id = fieldId.value_or(QString());
    for (const DataLine& l : dataLines)
        if (l.customFieldId.value_or(QString()) == id) return l.value.value_or(QString());
    return {};
}

void AddContactController::onChangeCustomFormField(const std::optional<QString>& fieldId, const QString& text) {
    const QString id = fieldId.value_or(QString());
    for (qsizetype i = 0; i < dataLines.size(); ++i) {
        DataLine line = dataLines.at(i);
        // The first line with this id settles the call: if its type is none of the three below,
        // the loop still ends and the list stays unchanged.
        if (line.customFieldId.value_or(QString()) != id) continue;
        const QString type = line.customFieldType.value_or(QString());
        if (type == QLatin1String("text") || type == QLatin1String("number") || type == QLatin1String("numerical")) {
            line.value = text;
            dataLines.replace(i, line);
        }
        return;
    }
}

void AddContactController::setFirstName(const QString& text) {
    CrmContactModel c = contact.value();
    c.firstName = text;
    contact.set(c);
}

void AddContactController::setLastName(const QString& text) {
    CrmContactModel c = contact.value();
    c.lastName = text;
    contact.set(c);
}

void AddContactController::setEmail(const QString& text) {
    CrmContactModel c = contact.value();
    c.email = text;
    contact.set(c);
}

void AddContactController::setPhone(const QString& text) {
    QString digits;
    // `isDigit` also accepts digits of other scripts, so the limit of 128 keeps just 0 to 9: "+12
    // (34) 5" is stored as "12345".
    for (QChar ch : text)
        if (ch.isDigit() && ch.unicode() < 128) digits.append(ch);
    CrmContactModel c = contact.value();
    // Input without a digit, such as "abc", unsets the phone instead of storing an empty string.
    if (digits.isEmpty())
        c.phone = std::nullopt;
    else
        c.phone = digits;
    contact.set(c);
}

QString AddContactController::saveError() const {
    // `setPhone` does not cut long input, so the limit is enforced here: 15 characters pass, 16
    // are refused, and an unset phone counts as 0.
    if (contact.value().phone.value_or(QString()).size() > kMaxPhoneDigits)
        return QStringLiteral("Phone number can't have more than %1 digits").arg(kMaxPhoneDigits);
    return {};
}

CrmContactModel AddContactController::contactRecord() const {
    CrmContactModel c = contact.value();
    c.dataLines = dataLines.value();
    return c;
}

QCoro::Task<bool> AddContactController::saveContactHandler() {
    if (const QString error = saveError(); !error.isEmpty()) {
        snackbarV2(AlertType::error, error);
        co_return false;
    }
    // A local of the coroutine, so it lasts across the awaits below until the handler returns.
    const SaveInFlight saving(this, isSaving);
    if (!saving) {
        snackbarV2(AlertType::warning, QStringLiteral("Please Wait While We Save Changes"));
        co_return false;
    }
    // Becomes null if the controller is destroyed during the request, for example after `cancel`;
    // members may be read after the await only when it is still set.
    QPointer<AddContactController> self(this);
    const PageWatch dialog;  // the form: closed after the save only while it is still on top
    const bool edit = isEditMode.value();
    const auto callBack = onCallBack;  // the opener hears of the save even when the form was cancelled meanwhile
    // A snapshot: typing while the request runs changes neither what is sent nor what the opener
    // receives after an edit.
    const CrmContactModel sent = contactRecord();
    std::optional<CrmContactModel> stored;
    if (edit) {
        auto call = CrmServices::updateContact(sent);
        if (!co_await std::move(call)) co_return false;
        // The contact as sent, read back as the list reads one.
        stored = CrmContactModel::fromJson(QJsonObject(sent.toJson()));
    } else {
        auto call = CrmServices::createContactRecord(sent);
        const CrmServices::CreatedContact answer = co_await std::move(call);
        // `saved` and `record` are separate answers: a create that was saved but returned no
        // record still counts as a success and hands the opener nothing.
        if (!answer.saved) co_return false;
        stored = answer.record;
    }
    snackbarV2(AlertType::success,
               edit ? QStringLiteral("Update Contact Success") : QStringLiteral("Create Contact Success"));
    Registry& r = Registry::instance();
    if (self) {
        // Closing and removing are decided separately: with another page on top nothing is popped,
        // yet the controller still goes.
        if (closeDialog && dialog.stillShown()) closeDialog();
        // Compared first because a newer opening may have registered its own controller, which
        // must stay.
        if (r.findIfRegistered<AddContactController>() == self) r.remove<AddContactController>(true);
    }
    // The reload is started but not awaited, so the opener's callback may run before the list is
    // up to date.
    if (auto* contacts = r.findIfRegistered<CrmContactsController>()) {
        auto reload = contacts->getAllContact();
        Q_UNUSED(reload);
    }
    if (callBack) callBack(stored);
    co_return true;
}

// Closing comes first because `closeDialog` is a member and the removal may destroy this
// controller.
void AddContactController::cancel() {
    if (closeDialog) closeDialog();
    Registry::instance().remove<AddContactController>(true);
}

}  // namespace kemora
