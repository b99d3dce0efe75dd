// The call log and note side dialogs of a lead.
#include "app/modules/crm/kit/widgets/create_meeting_dialog.h"
#include "app/modules/crm/lead_detail/controllers/crm_call_log_controller.h"
#include "app/modules/crm/lead_detail/controllers/crm_note_controller.h"
#include "app/modules/crm/lead_detail/views/lead_detail_view.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/buttons.h"
#include "app/widgets/date_fields.h"
#include "app/widgets/dialogue.h"
#include "app/widgets/drop_downs.h"
#include "app/widgets/form_containers.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/text_binding.h"
#include "app/widgets/widget_style.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

namespace kemora::lead_detail {

namespace {

// The scroll area takes ownership of the body and, being resizable, stretches it to the visible
// width. The area itself is returned without a parent; the dialog frame has to adopt it.
QScrollArea* dialogScroll(QWidget* body) {
    auto* scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(body);
    return scroll;
}

// Needs a live controller: the fields are given addresses of its members while the form is built,
// with no null check. Only the callbacks, which run later, test the pointer again.
QWidget* callLogForm(QPointer<CrmCallLogController> c) {
    auto* body = new QWidget;
    body->setObjectName(QStringLiteral("callLogForm"));
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 10, 0, 10);
    column->setSpacing(12);
    auto* customer = new CustomInputFormField(
        {.controller = &c->customerController, .isStatic = true, .required = false, .textAlign = Qt::AlignLeft}, body);
    customer->setObjectName(QStringLiteral("callLogCustomer"));
    column->addWidget(new FormChildWithTitle(QStringLiteral("Customer"), customer, {}, body));
    column->addWidget(dividerLine());
    auto* when = new QHBoxLayout;
    auto* date = new CustomInputDateFormField({.controller = &c->dateController, .required = false}, body);
    date->setObjectName(QStringLiteral("callLogDate"));
    auto* time = new CustomInputTimeFormField(&c->timeController, {}, false, body);
    time->setObjectName(QStringLiteral("callLogTime"));
    when->addWidget(new FormChildWithTitle(QStringLiteral("Date"), date, {}, body), 1);
    when->addWidget(new FormChildWithTitle(QStringLiteral("Time"), time, {}, body), 1);
    column->addLayout(when);
    column->addWidget(dividerLine());
    // The controller stores the call type as text and the control works with an index, so the two
    // are translated in both directions. Picking the second segment stores callTypes.at(1); a text
    // that is not in the list gives -1.
    auto* type = new SegmentedControlWithActions(
        c->callTypes, int(c->callTypes.indexOf(c->callType.value())),
        [c](int i) {
            // QList::at must not be given an index outside the list, hence the range test before
            // the lookup.
            if (c && i >= 0 && i < c->callTypes.size()) c->callType.set(c->callTypes.at(i));
        },
        {}, body);
    type->setObjectName(QStringLiteral("callLogType"));
    // Brings the control into line when the call type is changed from elsewhere, not by a click on
    // it.
    c->callType.subscribe(type, [c, type] {
        if (c) type->setSelectedIndex(int(c->callTypes.indexOf(c->callType.value())));
    });
    column->addWidget(new FormChildWithTitle(QStringLiteral("Call Type"), type, {}, body));
    auto* outcome = new CustomDropDownList(
        QString(), dropDownItems(c->callOutcomes),
        [c](const QString& v, FocusNode*) {
            if (c) c->callOutcome.set(v);
        },
        {.initialvalue =
             c->callOutcome.value().isEmpty() ? std::nullopt : std::optional<QString>(c->callOutcome.value())},
        body);
    outcome->setObjectName(QStringLiteral("callLogOutcome"));
    c->callOutcome.subscribe(outcome, [c, outcome] {
        if (c) outcome->setValue(c->callOutcome.value());
    });
    column->addWidget(new FormChildWithTitle(QStringLiteral("Call Outcome"), outcome, {}, body));
    auto* description = boundTextArea(&c->descriptionController, 15, body);
    description->setObjectName(QStringLiteral("callLogDescription"));
    column->addWidget(new FormChildWithTitle(QStringLiteral("Description"), description, {}, body));
    column->addStretch(1);
    return dialogScroll(body);
}

// Needs a live controller for the same reason as callLogForm. Of the two text fields only the
// description is marked as required; a note may go without a title.
QWidget* noteForm(QPointer<CrmNoteController> c) {
    auto* body = new QWidget;
    body->setObjectName(QStringLiteral("noteForm"));
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 10, 0, 10);
    column->setSpacing(12);
    auto* title = new CustomInputFormField(
        {.controller = &c->titleController, .required = false, .textAlign = Qt::AlignLeft}, body);
    title->setObjectName(QStringLiteral("noteTitleField"));
    column->addWidget(new FormChildWithTitle(QStringLiteral("Title"), title, {}, body));
    auto* description = boundTextArea(&c->descriptionController, 5, body);
    description->setObjectName(QStringLiteral("noteDescriptionField"));
    column->addWidget(new FormChildWithTitle(QStringLiteral("Description"), description, {.isRequired = true}, body));
    // Attaching takes two steps, each with its own callback: pickImage to choose a file and
    // uploadImage to send it. Both are asynchronous, and a plain callback cannot await them, so
    // they are handed to fire.
    column->addWidget(new FormChildWithTitle(QStringLiteral("Attachments"),
                                             crm_kit::uploadBox(
                                                 &c->selectedFilePath,
                                                 [c] {
                                                     if (c) fire(c->pickImage());
                                                 },
                                                 [c] {
                                                     if (c) fire(c->uploadImage());
                                                 },
                                                 body),
                                             {}, body));
    column->addWidget(crm_kit::attachmentCards(
        &c->attachments,
        [c](int i) {
            // The index is the card's position in the controller's attachments list, so cards and
            // list must keep the same order.
            if (c) c->removeAttachment(i);
        },
        body));
    column->addWidget(dividerLine());
    auto* privacy = new QHBoxLayout;
    privacy->addWidget(new CustomText(QStringLiteral("Private"), {.size = 14}, body), 1);
    // The switch takes its state from the note once, when the form is built, and a note with no
    // privacy value counts as not private. From then on each flip goes to the controller through
    // setPrivate.
    auto* toggle = new CustomToggleButtonV2(
        c->noteData.value().isPrivate.value_or(false),
        [c](bool on) {
            if (c) c->setPrivate(on);
        },
        {}, body);
    toggle->setObjectName(QStringLiteral("notePrivateSwitch"));
    privacy->addWidget(toggle);
    column->addLayout(privacy);
    column->addStretch(1);
    return dialogScroll(body);
}

}  // namespace

// The controller must be prepared before this call: editTitle decides between "Edit Follow Up Log"
// and "Add Follow Up Log" when the frame is built, and the form takes its starting values at the
// same moment. Later changes to editTitle do not alter the heading.
void showAddCallLogDialog(CrmCallLogController* controller) {
    QPointer<CrmCallLogController> c(controller);
    openFilterSideDialogue(
        [c]() -> QWidget* {
            // The builder has to return a widget in any case, so a controller that has gone in the
            // meantime gives an empty one.
            if (!c) return new QWidget;
            const bool edit = c->editTitle.value();
            auto* frame = new SideDialogueWrapper(
                (edit ? QStringLiteral("Edit") : QStringLiteral("Add")) + QStringLiteral(" Follow Up Log"),
                callLogForm(c),
                [c] {
                    if (c) fire(c->saveHandler());
                },
                {.onCancel = [c] {
                    if (c) c->cancel();
                }});
            frame->setObjectName(QStringLiteral("callLogDialog"));
            // Save stays disabled while isLoading is set, which keeps a second click from starting
            // another save during a running one. The button is made inside the wrapper, so it has
            // to be looked up by type.
            if (auto* save = frame->findChild<SaveButton*>()) disableWhile(save, c->isLoading);
            return static_cast<QWidget*>(frame);
        },
        false);
}

// Works like showAddCallLogDialog, with editTitle again read once for the heading, so it must be
// set beforehand.
void showAddNoteDialog(CrmNoteController* controller) {
    QPointer<CrmNoteController> c(controller);
    openFilterSideDialogue(
        [c]() -> QWidget* {
            if (!c) return new QWidget;
            auto* frame = new SideDialogueWrapper(
                (c->editTitle.value() ? QStringLiteral("Edit") : QStringLiteral("Add")) + QStringLiteral(" Note"),
                noteForm(c),
                [c] {
                    if (c) fire(c->saveHandler());
                },
                {.onCancel = [c] {
                    if (c) c->cancel();
                }});
            frame->setObjectName(QStringLiteral("noteDialog"));
            // The button follows isSaving here, where the call log dialog uses isLoading; the two
            // controllers report a running save through different flags.
            if (auto* save = frame->findChild<SaveButton*>()) disableWhile(save, c->isSaving);
            return static_cast<QWidget*>(frame);
        },
        false);
}

}  // namespace kemora::lead_detail
