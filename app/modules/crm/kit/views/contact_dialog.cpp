/*
 * Opens two side dialogs over controllers it does not own: the contact form and the batch update
 * form. An input hands its text to the controller as it changes, so the save button passes no form
 * data and only starts the controller's save coroutine. Inputs take their first values once, while
 * the dialog is built, and do not follow the controller afterwards. Callbacks can run after the
 * controller is gone, so they hold it through a QPointer and test it first.
 */
#include "app/modules/crm/kit/views/contact_dialog.h"

#include "app/helpers/theme_helper.h"
#include "app/modules/crm/kit/controllers/add_contact_controller.h"
#include "app/modules/crm/kit/controllers/crm_contacts_controller.h"
#include "app/modules/crm/kit/widgets/custom_field_helper.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/buttons.h"
#include "app/widgets/dialogue.h"
#include "app/widgets/form_containers.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/widget_style.h"

#include <QFrame>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

namespace kemora::crm_kit {

namespace {

// A custom field's input: text, or digits only for a number; other kinds show nothing (their line
// is still sent).
QWidget* fieldInput(QPointer<AddContactController> c, const CustomFieldWidgetModel& field, QWidget* parent) {
    // A field without a type becomes an empty string here and so takes the placeholder path. The
    // comparison is case-sensitive: "number" gives a digits input, "Number" a placeholder.
    const QString type = field.type.value_or(QString());
    const bool digits = type == QLatin1String("number") || type == QLatin1String("numerical");
    if (type != QLatin1String("text") && !digits) {
        // An empty widget rather than null, because the callers add the result to their layout
        // without testing it.
        auto* placeholder = new QWidget(parent);
        placeholder->setObjectName(QStringLiteral("customFieldPlaceholder"));
        return placeholder;
    }
    // Copied out of the field so the callback below owns its id and does not depend on the list
    // the field came from.
    const std::optional<QString> id = field.id;
    InputFieldOptions o;
    // The controller is used untested here, so it must be alive while the form is built; only the
    // later callback may find it gone.
    o.initialValue = c->getValue(id);
    o.textAlign = Qt::AlignLeft;
    o.required = field.isRequired.value_or(false);
    if (digits) o.keyboardType = InputKind::number;
    o.onChanged = [c, id](const QString& t) {
        if (c) c->onChangeCustomFormField(id, t);
    };
    auto* input = new CustomInputFormField(o, parent);
    input->setObjectName(QStringLiteral("contactCustomField"));
    // The titled wrapper is returned, while the object name sits on the input inside it.
    return new FormChildWithTitle(field.title.value_or(QString()), input, {}, parent);
}

// Builds the form from top to bottom: the fixed fields, the general lines, the additional lines,
// then the customize link. The body starts without a parent and is handed to the dialog frame by
// the caller. The controller must be alive during this call.
QWidget* contactForm(QPointer<AddContactController> c) {
    auto* body = new QWidget;
    body->setObjectName(QStringLiteral("contactForm"));
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 10, 0, 10);
    column->setSpacing(12);
    column->addWidget(new CustomText(QStringLiteral("Contact Information"), {.size = 15, .weight = 600}, body));
    // A copy taken once: it gives the fixed inputs their first values, which are empty strings
    // where the contact has none, as for a new contact.
    const CrmContactModel contact = c->contact.value();
    struct Fixed {
        const char* title;
        const char* name;
        QString value;
        bool required;
        InputKind kind;
        // The controller's setter for this input, kept as a member pointer so that one loop can
        // build inputs that store to different places.
        void (AddContactController::*store)(const QString&);
    };
    // Last name, phone and email are required, the first name is not.
    const Fixed fixed[] = {{"First Name", "contactFirstName", contact.firstName.value_or(QString()), false,
                            InputKind::text, &AddContactController::setFirstName},
                           {"Last Name", "contactLastName", contact.lastName.value_or(QString()), true, InputKind::text,
                            &AddContactController::setLastName},
                           {"Phone", "contactPhone", contact.phone.value_or(QString()), true, InputKind::number,
                            &AddContactController::setPhone},
                           {"Email", "contactEmail", contact.email.value_or(QString()), true, InputKind::email,
                            &AddContactController::setEmail}};
    for (const Fixed& f : fixed) {
        // Copied because the table is a local that is gone by the time the user types; a callback
        // holding a reference to the row would read dead memory.
        const auto store = f.store;
        InputFieldOptions o;
        o.initialValue = f.value;
        o.hintText = QString::fromLatin1(f.title);
        o.required = f.required;
        o.keyboardType = f.kind;
        o.textAlign = Qt::AlignLeft;
        o.onChanged = [c, store](const QString& t) {
            if (c) (c.data()->*store)(t);
        };
        auto* input = new CustomInputFormField(o, body);
        input->setObjectName(QString::fromLatin1(f.name));
        column->addWidget(new FormChildWithTitle(QString::fromLatin1(f.title), input, {}, body));
    }
    for (const CustomFieldWidgetModel& f : c->generalFormLines) column->addWidget(fieldInput(c, f, body));
    auto* additional = new CustomText(QStringLiteral("Additional Information"), {.size = 15, .weight = 600}, body);
    additional->setObjectName(QStringLiteral("contactAdditionalHeading"));
    column->addWidget(additional);
    for (const CustomFieldWidgetModel& f : c->additionalFormLines) column->addWidget(fieldInput(c, f, body));
    return crm_kit::endCustomFieldForm(
        column, body,
        [c] {
            // The lines are read at the click, so the editor gets the controller's present fields
            // and not those the form was built from. Without an editor set, the link does nothing.
            if (c && c->openFieldEditor)
                c->openFieldEditor(c->generalFormLines.value(), c->additionalFormLines.value());
        },
        QStringLiteral("contactCustomizeFields"));
}

}  // namespace

// The contact, the field lines and the edit mode are read when the builder runs, so they must be
// in place on the controller before this is called.
void showContactDialog(AddContactController* controller) {
    QPointer<AddContactController> c(controller);
    openFilterSideDialogue(
        [c]() -> QWidget* {
            // The builder has to return a widget, so a controller that is already gone gives an
            // empty one.
            if (!c) return new QWidget;
            QWidget* form = contactForm(c);
            // The save callback validates this form, which may be destroyed separately from the
            // controller, so it gets a guard of its own.
            QPointer<QWidget> formGuard(form);
            auto* frame = new SideDialogueWrapper(
                c->isEditMode.value() ? QStringLiteral("Edit Contact") : QStringLiteral("Create Contact"), form,
                [c, formGuard] {
                    // The two guards come before validateForm, which needs a living form; a form
                    // that fails validation never reaches the controller.
                    if (!c || !formGuard || !validateForm(formGuard)) return;
                    // Starts the save without waiting for it. Nothing here closes the dialog on
                    // success.
                    fire(c->saveContactHandler());
                },
                {.onCancel = [c] {
                    if (c) c->cancel();
                }});
            frame->setObjectName(QStringLiteral("contactDialog"));
            // The frame makes the save button itself, so it has to be looked up. Tying it to
            // isSaving keeps a second click from starting another save during the first.
            if (auto* save = frame->findChild<SaveButton*>()) disableWhile(save, c->isSaving);
            return static_cast<QWidget*>(frame);
        },
        false);
}

void showBatchUpdateDialog(CrmContactsController* controller) {
    QPointer<CrmContactsController> c(controller);
    openFilterSideDialogue(
        [c]() -> QWidget* {
            if (!c) return new QWidget;
            auto* body = new QWidget;
            body->setObjectName(QStringLiteral("batchForm"));
            auto* column = new QVBoxLayout(body);
            column->setContentsMargins(0, 10, 0, 10);
            column->setSpacing(12);
            // Counted once, when the dialog is built; the number does not follow later ticks.
            auto* count = new CustomText(QStringLiteral("Selected : %1").arg(c->selectedIds.value().size()),
                                         {.size = 13, .weight = 500}, body);
            count->setObjectName(QStringLiteral("batchCount"));
            column->addWidget(count);
            column->addWidget(new CustomText(QStringLiteral("Fields left empty stay as they are."),
                                             {.size = 12, .color = QColor(Qt::gray)}, body));
            for (const CustomFieldWidgetModel& field : c->batchFields()) {
                const QString id = field.id.value_or(QString());
                const QString type = field.type.value_or(QString());
                InputFieldOptions o;
                o.hintText = field.title.value_or(QString());
                o.textAlign = Qt::AlignLeft;
                // Overrides the field's own required flag, because an empty input here means
                // "leave unchanged".
                o.required = false;
                // Unlike the contact form there is no placeholder: whatever is not "text" gets a
                // number input, so batchFields must leave out other kinds.
                if (type != QLatin1String("text")) o.keyboardType = InputKind::number;
                o.onChanged = [c, id](const QString& t) {
                    if (c) c->setBatchValue(id, t);
                };
                auto* input = new CustomInputFormField(o, body);
                input->setObjectName(QStringLiteral("batchField"));
                column->addWidget(new FormChildWithTitle(field.title.value_or(QString()), input, {}, body));
            }
            column->addStretch(1);
            // The body must have its layout before it goes into the scroll area, which takes
            // ownership of it. Being resizable, the area stretches the body to the dialog's width.
            auto* scroll = new QScrollArea;
            scroll->setFrameShape(QFrame::NoFrame);
            scroll->setWidgetResizable(true);
            scroll->setWidget(body);
            auto* frame = new SideDialogueWrapper(QStringLiteral("Batch Update"), scroll, [c] {
                // No validation step, since no input is required, and therefore no guard for the
                // form.
                if (c) fire(c->batchUpdateHandler());
            });
            frame->setObjectName(QStringLiteral("batchUpdateDialog"));
            if (auto* save = frame->findChild<SaveButton*>()) disableWhile(save, c->isBatchSaving);
            return static_cast<QWidget*>(frame);
        },
        false);
}

}  // namespace kemora::crm_kit
