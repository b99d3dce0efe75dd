/*
 * Opens the side panel for adding or editing a job sheet note and ties its fields to
 * JobsheetNoteController. The last argument of openFilterSideDialogue registers the controller
 * lazily and the first builds the panel around it, so registration has to come first. Edits go
 * straight into the controller, and the panel's save action only calls its saveHandler.
 */
#include "app/modules/repairs/repair_details/views/jobsheet_note_dialog.h"

#include "app/modules/repairs/repair_details/controllers/jobsheet_note_controller.h"
#include "app/platform/registry.h"
#include "app/widgets/custom_switch.h"
#include "app/widgets/dialogue.h"
#include "app/widgets/form_containers.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/widget_style.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QVBoxLayout>

namespace kemora::repair_details {

void showJobsheetNoteDialog(bool isEdit, std::function<void()> onSaved, const CrmNoteModel& note) {
    const QString title = (isEdit ? QStringLiteral("Edit") : QStringLiteral("Add")) + QStringLiteral(" Note");
    openFilterSideDialogue(
        [isEdit, onSaved, note, title]() -> QWidget* {
            auto* c = Registry::instance().find<JobsheetNoteController>();
            if (!c) return new QWidget;
            // Must run before the fields are built: the description text and the switch position
            // below are read from the controller once, at construction.
            c->setData(isEdit, onSaved, note);
            // The callbacks hold this guard instead of the raw pointer, so a signal that arrives
            // after the controller is destroyed does nothing.
            QPointer<JobsheetNoteController> guard(c);
            auto* body = new QWidget;
            auto* column = new QVBoxLayout(body);
            auto* titleField = new CustomInputFormField({.controller = &c->titleController, .required = false});
            titleField->setObjectName(QStringLiteral("noteTitleField"));
            column->addWidget(new FormChildWithTitle(QStringLiteral("Title"), titleField));
            auto* description = new QPlainTextEdit(c->descriptionController.text.value());
            description->setObjectName(QStringLiteral("noteDescriptionField"));
            // Five text lines plus 12 pixels for the frame and margins: a line spacing of 16 gives
            // 92.
            description->setFixedHeight(QFontMetrics(description->font()).lineSpacing() * 5 + 12);
            QObject::connect(description, &QPlainTextEdit::textChanged, description, [description, guard] {
                if (guard) guard->descriptionController.text.set(description->toPlainText());
            });
            column->addWidget(new FormChildWithTitle(QStringLiteral("Description"), description, {.isRequired = true}));
            column->addWidget(dividerLine());
            auto* privateRow = new QHBoxLayout;
            auto* label = new QLabel(QStringLiteral("Private"));
            label->setFont(appFont(13, 500));
            privateRow->addWidget(label, 1);
            // A note without a private flag starts with the switch off.
            auto* toggle = new CustomSwitch(c->currentNote.value().isPrivate.value_or(false), [guard](bool on) {
                if (guard) guard->setPrivate(on);
            });
            toggle->setObjectName(QStringLiteral("privateSwitch"));
            privateRow->addWidget(toggle);
            column->addLayout(privateRow);
            column->addStretch(1);
            auto* panel = new SideDialogueWrapper(title, body, [guard] {
                if (guard) guard->saveHandler();
            });
            panel->setObjectName(QStringLiteral("noteDialog"));
            return panel;
        },
        false, [] { Registry::instance().lazyPut<JobsheetNoteController>(); });
}

}  // namespace kemora::repair_details
