/*
 * Supplies the pieces that repair master forms are put together from: bound fields, error texts,
 * the Cancel/Save row, and the dialog, bottom sheet or side panel that holds them. Field edits go
 * into the caller's TextController, and errors come back through an Rx string that the labels
 * follow. Most callbacks hold the owner in a QPointer and do nothing with its state once it is
 * gone. Saving and cancelling go through saveAndClose and cancelForm, which also close the form.
 */
#include "app/modules/repairs/kit/widgets/master_form_parts.h"

#include "app/modules/repairs/kit/widgets/grid_master_page.h"
#include "app/platform/text_controller.h"
#include "app/widgets/buttons.h"
#include "app/widgets/dialogue.h"
#include "app/widgets/form_containers.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/session_helpers.h"
#include "app/widgets/text_binding.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QVBoxLayout>

namespace kemora::repairs_kit {

// Returns the bare line edit, while the column receives it wrapped with its title and error label.
// `text` and `error` are plain pointers, and showError reads `error` only while `owner` lives, so
// both should live as long as the owner.
QLineEdit* addRequiredName(QVBoxLayout* column, QWidget* parent, QObject* owner, TextController* text,
                           Rx<QString>* error, const QString& objectName, const QString& placeholder) {
    QPointer<QObject> self(owner);
    auto* name = new QLineEdit(parent);
    name->setObjectName(objectName);
    if (!placeholder.isEmpty()) name->setPlaceholderText(placeholder);
    name->setMinimumHeight(36);
    bindLineEdit(name, text);
    auto* nameError = new QLabel(parent);
    nameError->setObjectName(QStringLiteral("nameError"));
    nameError->setStyleSheet(QStringLiteral("color: #E5484D;"));
    const auto showError = [self, error, nameError] {
        if (!self) return;
        nameError->setText(error->value());
        nameError->setVisible(!error->value().isEmpty());
    };
    // Sets the first state by hand: an empty error hides the label, so it takes no room under the
    // field.
    showError();
    error->subscribe(nameError, showError);
    auto* nameBox = new QWidget(parent);
    auto* nameColumn = new QVBoxLayout(nameBox);
    nameColumn->setContentsMargins(0, 0, 0, 0);
    nameColumn->addWidget(name);
    nameColumn->addWidget(nameError);
    column->addWidget(new FormChildWithTitle(QStringLiteral("Name"), nameBox, {.isRequired = true}));
    return name;
}

// Keeps a reference to `error` with no owner guard, unlike addRequiredName, so the Rx has to
// outlive the label's subscription.
QLabel* errorLabel(Rx<QString>& error, QWidget* parent) {
    auto* l = new QLabel(parent);
    l->setStyleSheet(QStringLiteral("color: #E5484D;"));
    const auto show = [l, &error] {
        l->setText(error());
        l->setVisible(!error().isEmpty());
    };
    show();
    error.subscribe(l, show);
    return l;
}

QPlainTextEdit* descriptionBox(QWidget* parent, QObject* owner, TextController* text, const QString& objectName) {
    QPointer<QObject> self(owner);
    auto* description = new QPlainTextEdit(parent);
    description->setObjectName(objectName);
    description->setPlainText(text->text());
    description->setFixedHeight(description->fontMetrics().lineSpacing() * 3 + 16);
    // Connected after the first text is set, so filling the box does not write back to the
    // controller. The link runs one way: a later change made to `text` in code does not appear in
    // the box.
    QObject::connect(description, &QPlainTextEdit::textChanged, description, [self, text, description] {
        if (self) text->setText(description->toPlainText());
    });
    return description;
}

void addCancelSaveRow(QVBoxLayout* column, QWidget* body, bool small, QObject* owner, std::function<void()> reset,
                      std::function<QCoro::Task<bool>()> save) {
    QPointer<QObject> self(owner);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* cancel = new CancelButton(
        [self, reset] {
            // If the owner is gone the reset is skipped, but the form still closes.
            repairs_kit::cancelForm([self, reset] {
                if (self) reset();
            });
        },
        QStringLiteral("Cancel"), {.width = small ? 150 : 200, .height = 45}, body);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    auto* saveButton = new SaveButton(
        QStringLiteral("Save"),
        [self, save] {
            // The owner is checked again when the save starts. Returning false tells saveAndClose
            // to leave the dialog alone.
            repairs_kit::saveAndClose([self, save]() -> QCoro::Task<bool> {
                if (!self) co_return false;
                co_return co_await save();
            });
        },
        {.width = small ? 150 : 200, .height = 45}, nullptr, {}, body);
    saveButton->setObjectName(QStringLiteral("saveButton"));
    buttons->addWidget(cancel);
    buttons->addWidget(saveButton);
    // On a small window equal stretches centre the buttons; on a large one the right stretch is 0,
    // so the left one pushes them to the right edge.
    buttons->addStretch(small ? 1 : 0);
    column->addLayout(buttons);
}

// Narrow windows get a bottom sheet, for which `height` is not used. Otherwise a dialog takes half
// the window's width, 700 for a window of 1400, or 600 when there is no window. The builders must
// return a widget, so an empty one stands in if the owner has gone.
void showMasterForm(QObject* owner, std::function<QWidget*(bool small)> body, int height) {
    QPointer<QObject> self(owner);
    QWidget* window = currentWindow();
    if (window && window->width() < ResponsiveWidget::mediumFrom) {
        customBottomSheetMobile([self, body] { return QList<QWidget*>{self ? body(true) : new QWidget}; }, false);
        return;
    }
    CustomDialogue::showDialogue(
        window, [self, body] { return self ? body(false) : new QWidget; }, {}, window ? window->width() / 2 : 600,
        height, false);
}

void openMasterPanel(QObject* owner, MasterPanel parts) {
    QPointer<QObject> self(owner);
    openFilterSideDialogue(
        [self, parts]() -> QWidget* {
            if (!self) return new QWidget;
            // Title and body are made only when the panel is built. Cancel passes no reset,
            // because the state it would clear is deleted with the panel.
            auto* panel = new SideDialogueWrapper(parts.title(), parts.body(),
                                                  [self, save = parts.save] {
                                                      repairs_kit::saveAndClose([self, save]() -> QCoro::Task<bool> {
                                                          if (!self) co_return false;
                                                          co_return co_await save();
                                                      });
                                                  },
                                                  {.onCancel = [] { repairs_kit::cancelForm(); }});
            panel->setObjectName(parts.objectName);
            // This takes the owner away from any parent it had, so it must be an object made for
            // this one opening and not used after the panel closes.
            self->setParent(panel);  // one opening: the panel's controller goes with it
            return panel;
        },
        false);
}

}  // namespace kemora::repairs_kit
