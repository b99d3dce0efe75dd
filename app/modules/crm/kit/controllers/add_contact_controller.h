// The side dialog that creates or edits a CRM contact: first and last name, phone (digits only, at
// most 15), e-mail and the values of the contact form's custom fields (business-wide, handed in by
// the opener: general and additional). Every opening starts from a fresh controller; an edit works
// on a copy of the opener's record. A refused save keeps the dialog with everything entered; a
// successful one closes it, removes the controller, reloads the contacts list and hands the stored
// contact to the opener (the server's record after a create, none when its answer named none).
#pragma once

#include "app/data/models/crm_contact_model.h"
#include "app/platform/controller.h"
#include "app/platform/registry.h"
#include "app/platform/rx.h"

#include <QCoro/QCoroTask>
#include <QJsonObject>
#include <functional>
#include <optional>

namespace kemora {

using crm_contact_model::CrmContactModel;
using custom_field_widget_model::DataLine;

class AddContactController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;

    static constexpr int kMaxPhoneDigits = 15;

    RxList<DataLine> dataLines;
    RxList<CustomFieldWidgetModel> generalFormLines;
    RxList<CustomFieldWidgetModel> additionalFormLines;
    Rx<CrmContactModel> contact;
    Rx<bool> isEditMode{false};
    Rx<bool> isSaving{false};
    std::function<void(std::optional<CrmContactModel>)> onCallBack;

    // Set by the binding that makes this controller: the side dialog and its closing, and the
    // contact form's field editor over the two lists.
    std::function<void(AddContactController*)> openDialog;
    std::function<void()> closeDialog;
    std::function<void(QList<CustomFieldWidgetModel> general, QList<CustomFieldWidgetModel> additional)>
        openFieldEditor;

    // Removes a registered one and registers a new one, made by `builder`.
    static AddContactController* fresh(Registry::Builder builder);

    void createContactDialog(bool edit, std::optional<CrmContactModel> record, QList<CustomFieldWidgetModel> general,
                             QList<CustomFieldWidgetModel> additional,
                             std::function<void(std::optional<CrmContactModel>)> callBack = {});
    // A line for every field not yet holding one: general ones first, then additional.
    void generateDataLine();
    QString getValue(const std::optional<QString>& fieldId) const;
    // Stores `text` in the field's line when it is of a text or number field; a cleared input
    // stores "".
    void onChangeCustomFormField(const std::optional<QString>& fieldId, const QString& text);

    void setFirstName(const QString& text);
    void setLastName(const QString& text);
    void setEmail(const QString& text);
    // Digits only: anything else is dropped.
    void setPhone(const QString& text);
    // Why a save is refused before anything is sent (the phone's length); empty when it may go.
    QString saveError() const;

    CrmContactModel contactRecord() const;
    // Saves; one save at a time. True when the server kept it (the dialog is closed then).
    QCoro::Task<bool> saveContactHandler();
    void cancel();
};

}  // namespace kemora
