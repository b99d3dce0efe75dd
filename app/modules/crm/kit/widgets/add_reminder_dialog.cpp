/*
 * Opens the side dialog for adding or editing a reminder. showAddReminderDialog puts the form from
 * reminderForm into a frame with a loading overlay and passes Save and Cancel on to the
 * controller. The inputs work on the controller's own text controllers, type and selected users,
 * so an edit starts from what the controller holds when the form is built. The chips under the
 * user picker are rebuilt whenever the selected users change.
 */
#include "app/modules/crm/kit/widgets/add_reminder_dialog.h"

#include "app/modules/crm/kit/controllers/add_reminder_controller.h"
#include "app/platform/registry.h"
#include "app/platform/ui/screen_routes.h"
#include "app/session/ui/users_controller.h"
#include "app/widgets/auth_widgets.h"
#include "app/widgets/avathar_widgets.h"
#include "app/widgets/buttons.h"
#include "app/widgets/date_fields.h"
#include "app/widgets/dialogue.h"
#include "app/widgets/drop_downs.h"
#include "app/widgets/form_containers.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/retire_widget.h"
#include "app/widgets/search_picker/local_pickers.h"
#include "app/widgets/text_binding.h"
#include "app/widgets/widget_style.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QVBoxLayout>

namespace kemora::crm_kit {

namespace {

// Needs a live controller, as the inputs are given the addresses of its members right here. The
// mandatory mark comes from the surrounding FormChildWithTitle; the title and date inputs
// themselves have required switched off.
QWidget* reminderForm(QPointer<AddReminderController> c) {
    auto* body = new QWidget;
    body->setObjectName(QStringLiteral("reminderForm"));
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 10, 0, 10);
    column->setSpacing(12);
    auto* title = new CustomInputFormField(
        {.controller = &c->titleController, .required = false, .textAlign = Qt::AlignLeft}, body);
    title->setObjectName(QStringLiteral("reminderTitle"));
    column->addWidget(new FormChildWithTitle(QStringLiteral("Title"), title, {.isRequired = true}, body));
    auto* note = boundTextArea(&c->noteController, 5, body);
    note->setObjectName(QStringLiteral("reminderNote"));
    column->addWidget(new FormChildWithTitle(QStringLiteral("Note"), note, {}, body));
    // The stored type is preselected only if it is one of reminderTypes. With any other value
    // nothing is preselected, and the controller's value stays as it is until the user chooses.
    auto* type = new CustomDropDownList(
        QStringLiteral("Select Reminder Type"), dropDownItems(c->reminderTypes),
        [c](const QString& v, FocusNode*) {
            if (c) c->reminderType.set(v);
        },
        {.initialvalue = c->reminderTypes.contains(c->reminderType.value())
                             ? std::optional<QString>(c->reminderType.value())
                             : std::nullopt},
        body);
    type->setObjectName(QStringLiteral("reminderType"));
    column->addWidget(new FormChildWithTitle(QStringLiteral("Type"), type, {.isRequired = true}, body));
    auto* when = new QHBoxLayout;
    auto* date = new CustomInputDateFormField({.controller = &c->dateController, .required = false}, body);
    date->setObjectName(QStringLiteral("reminderDate"));
    auto* time = new CustomInputTimeFormField(&c->timeController, {}, false, body);
    time->setObjectName(QStringLiteral("reminderTime"));
    when->addWidget(new FormChildWithTitle(QStringLiteral("Date"), date, {.isRequired = true}, body), 1);
    when->addWidget(new FormChildWithTitle(QStringLiteral("Time"), time, {.isRequired = true}, body), 1);
    column->addLayout(when);
    auto* notify = new CustomInputFormField({.controller = &c->notifyBeforeController,
                                             .required = false,
                                             .keyboardType = InputKind::number,
                                             .textAlign = Qt::AlignLeft},
                                            body);
    notify->setObjectName(QStringLiteral("reminderNotify"));
    // Allows digits with at most one dot: "15", "7.5" and ".5" pass, "-5" and "1.2.3" don't. An
    // empty text and a lone "." pass as well, so the text is not certain to be a number.
    notify->lineEdit()->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("^\\d*\\.?\\d*$")), notify));
    column->addWidget(new FormChildWithTitle(QStringLiteral("Notify Before (Minutes)"), notify, {}, body));
    // Offers only users known not to be blocked: one whose isBlocked is unset is left out like a
    // blocked one. Without a registered UsersController the list is empty.
    auto* users = UserMultiSelectDropdownSearch(
        [] {
            QList<UserModel> out;
            if (auto* all = Registry::instance().findIfRegistered<UsersController>())
                for (const UserModel& u : all->users)
                    if (u.isBlocked.has_value() && !*u.isBlocked) out << u;
            return out;
        },
        {.controller = &c->userSearchController}, &c->selectedUsers, body);
    users->setObjectName(QStringLiteral("reminderUsers"));
    column->addWidget(new FormChildWithTitle(QStringLiteral("Add Users"), users, {}, body));
    auto* chips = new QWidget(body);
    chips->setObjectName(QStringLiteral("reminderUserChips"));
    auto* row = new QHBoxLayout(chips);
    row->setContentsMargins(0, 0, 0, 0);
    // Empties the row, the closing stretch included, and builds it again from selectedUsers. A
    // click on a cross can lead here through the subscription while that click is still being
    // handled, so the old chips must not be destroyed on the spot. The row is cleared before the
    // controller is tested, so no chips remain once it is gone.
    const auto fill = [c, row, chips] {
        retireLayoutContents(row);
        if (!c) return;
        for (int i = 0; i < c->selectedUsers.size(); ++i) {
            const QString name = c->selectedUsers.at(i).name.value_or(QString());
            auto* chip = new QFrame(chips);
            auto* cr = new QHBoxLayout(chip);
            cr->setContentsMargins(4, 2, 4, 2);
            cr->addWidget(getAvatharCustomSize(name, 20, 8, chip));
            cr->addWidget(new CustomText(name, {.size = 12}, chip));
            // The cross removes by position, which holds because each change of the list rebuilds
            // the chips: after removing index 0 of three users, the former second gets a new chip
            // with index 0. The bounds test covers a click on a chip that is out of date.
            auto* cross = new RoundedIconButton(IconKind::close,
                                                {.iconColor = QColor::fromRgba(0xFFEB6363u),
                                                 .circleColor = Qt::transparent,
                                                 .iconSize = 12,
                                                 .padding = 2,
                                                 .onTap =
                                                     [c, i] {
                                                         if (c && i < c->selectedUsers.size())
                                                             c->selectedUsers.removeAt(i);
                                                     }},
                                                chip);
            cross->setObjectName(QStringLiteral("removeUser"));
            cr->addWidget(cross);
            row->addWidget(chip);
        }
        row->addStretch(1);
    };
    fill();
    c->selectedUsers.subscribe(chips, fill);
    column->addWidget(chips);
    column->addStretch(1);
    return plainScroll(body, nullptr);
}

}  // namespace

// The builder returns a bare widget if the controller has gone by the time it runs. Whether the
// title says "Edit" or "Add" is decided once, at that moment, so isEditMode has to be set before
// the dialog opens.
void showAddReminderDialog(AddReminderController* controller) {
    QPointer<AddReminderController> c(controller);
    openFilterSideDialogue(
        [c]() -> QWidget* {
            if (!c) return new QWidget;
            QWidget* form = reminderForm(c);
            // A save or an upload under way: the program's icon over the form.
            auto* loading = new LoadingOverlay(c->isLoading, form);
            loading->setObjectName(QStringLiteral("reminderLoading"));
            auto* frame = new SideDialogueWrapper(
                (c->isEditMode.value() ? QStringLiteral("Edit") : QStringLiteral("Add")) + QStringLiteral(" Reminder"),
                form,
                [c] {
                    if (c) fire(c->saveHandler());
                },
                {.onCancel = [c] {
                    if (c) c->cancel();
                }});
            frame->setObjectName(QStringLiteral("reminderDialog"));
            // The overlay lies over the form only, and Save is outside it in the frame. It is
            // therefore disabled separately while loading, or a second click could start another
            // save. The button is looked up after the frame is built, because the wrapper creates
            // it.
            if (auto* save = frame->findChild<SaveButton*>()) disableWhile(save, c->isLoading);
            return static_cast<QWidget*>(frame);
        },
        false);
}

}  // namespace kemora::crm_kit
