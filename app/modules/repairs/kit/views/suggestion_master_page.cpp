/*
 * Builds the page that lists a suggestion master's items and the dialog that adds or edits one,
 * both working on the same RepairSuggestionsController. Taps on the page go to the controller's
 * handlers, and its openDialog slot is filled with showSuggestionDialog when nothing is set there.
 * The dialog takes its texts and the current item from the controller, shows its fieldError under
 * the field and passes the typed text to saveHandler by way of saveAndClose. Callbacks reach the
 * controller through a QPointer and check it before use.
 */
#include "app/modules/repairs/kit/views/suggestion_master_page.h"

#include "app/helpers/theme_helper.h"
#include "app/modules/repairs/kit/controllers/repair_complaints_controller.h"
#include "app/modules/repairs/kit/widgets/grid_master_page.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"
#include "app/widgets/buttons.h"
#include "app/widgets/dialogue.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/session_helpers.h"
#include "app/widgets/widget_style.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>

namespace kemora::repairs_kit {

namespace {

// Builds the content that the sheet and the centred dialog share. `c` must be alive here, as it is
// read without a check. The field is filled from currentItem() when adding as well as when
// editing, so the controller has to set its current item before opening; `isEdit` only picks the
// title and is passed on to saveHandler.
QWidget* dialogBody(RepairSuggestionsController* c, bool isEdit, bool small) {
    QPointer<RepairSuggestionsController> self(c);
    // Use this reference only while the body is being built; anything that runs later has to go
    // through `self`.
    const SuggestionTexts& t = c->texts();
    auto* body = new QWidget;
    body->setObjectName(QStringLiteral("suggestionDialog"));
    auto* outer = new QVBoxLayout(body);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    const QString title = isEdit ? t.editTitle : t.addTitle;
    if (!small) {
        // The centred dialog opens with a header bar holding its title.
        auto* header = new QLabel(title, body);
        header->setObjectName(QStringLiteral("suggestionDialogHeader"));
        header->setFont(appFont(15, 600));
        header->setAlignment(Qt::AlignCenter);
        header->setFixedHeight(50);
        header->setStyleSheet(QStringLiteral("#suggestionDialogHeader { background: %1; color: white; "
                                             "border-top-left-radius: 10px; border-top-right-radius: 10px; }")
                                  .arg(ThemeHelper::primaryColor().name()));
        outer->addWidget(header);
    }
    auto* column = new QVBoxLayout;
    outer->addLayout(column, 1);
    column->setContentsMargins(small ? 0 : 20, small ? 0 : 16, small ? 0 : 20, small ? 0 : 16);
    column->setSpacing(12);
    // A sheet has no header bar, so its title becomes the first row of the column.
    if (small) column->addWidget(new CustomText(title, {.size = 16, .weight = 600}));
    auto* field = new QLineEdit(c->currentItem().title.value_or(QString()), body);
    field->setObjectName(QStringLiteral("suggestionField"));
    field->setPlaceholderText(t.fieldTitle);
    field->setMinimumHeight(38);
    auto* error = new QLabel(body);
    error->setObjectName(QStringLiteral("suggestionError"));
    error->setStyleSheet(QStringLiteral("color: #E5484D;"));
    // An empty error hides the label, and a hidden widget takes no room in the layout, so the
    // field closes up when the error is cleared.
    const auto showError = [error, self] {
        if (!self) return;
        error->setText(self->fieldError());
        error->setVisible(!self->fieldError().isEmpty());
    };
    // Run once by hand so that the label starts out matching the controller: hidden without an
    // error, filled if one is already set.
    showError();
    c->fieldError.subscribe(error, showError);
    auto* box = new QWidget(body);
    auto* boxColumn = new QVBoxLayout(box);
    boxColumn->setContentsMargins(0, 0, 0, 0);
    boxColumn->addWidget(field);
    boxColumn->addWidget(error);
    column->addWidget(new FormChildWithTitle(t.fieldTitle, box, {.isRequired = true}, body));
    column->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* cancel = new CancelButton([] { cancelForm(); }, QStringLiteral("Cancel"), {.width = 140}, body);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    auto* save = new SaveButton(
        QStringLiteral("Save"),
        [self, field, isEdit] {
            if (!self) return;
            // The text is copied at the tap, so the save works on this copy and does not go back
            // to the field.
            const QString text = field->text();
            saveAndClose([self, text, isEdit]() -> QCoro::Task<bool> {
                // With the controller gone nothing is saved, and false is the answer.
                if (!self) co_return false;
                co_return co_await self->saveHandler(isEdit, text);
            });
        },
        {.width = 140}, nullptr, {}, body);
    save->setObjectName(QStringLiteral("saveButton"));
    buttons->addWidget(cancel);
    buttons->addWidget(save);
    column->addLayout(buttons);
    field->setFocus();
    return body;
}

}  // namespace

// The shape is chosen once, from the window's width at opening; a later resize does not turn a
// sheet into a dialog. Both builders return an empty widget if the controller is gone by the time
// they run.
void showSuggestionDialog(RepairSuggestionsController* c, bool isEdit) {
    QWidget* window = currentWindow();
    QPointer<RepairSuggestionsController> self(c);
    if (window && window->width() < ResponsiveWidget::mediumFrom) {
        customBottomSheetMobile(
            [self, isEdit] { return QList<QWidget*>{self ? dialogBody(self, isEdit, true) : new QWidget}; });
        return;
    }
    // A third of the window, raised to 360 where that is less: a 1500 wide window gives 500.
    // Without a window the width is 420.
    const int width = window ? qMax(360, window->width() / 3) : 420;
    CustomDialogue::showDialogue(
        window, [self, isEdit] { return self ? dialogBody(self, isEdit, false) : new QWidget; }, {}, width, 260, false);
}

QWidget* suggestionMasterPage(RepairSuggestionsController* c, const QString& objectName) {
    // The page's own dialog, unless a test put a recorder in.
    if (!c->openDialog) c->openDialog = showSuggestionDialog;
    QPointer<RepairSuggestionsController> self(c);
    auto load = c->getData();  // every opening shows the server's list
    // Nothing here waits for the load or looks at its result.
    Q_UNUSED(load);
    return gridMasterPage(c, {.rows = masterRows(c->items, &RepairSuggestionsController::rowOf),
                              .title = c->texts().pageTitle,
                              .objectName = objectName,
                              .onAdd =
                                  [self] {
                                      if (self) self->addItemHandler(false);
                                  },
                              .onEdit =
                                  [self](const QString& id) {
                                      if (self) self->addItemHandler(true, self->itemOf(id));
                                  },
                              .onDelete =
                                  [self](const QString& id) {
                                      // The page asks no question of its own before this; the tap
                                      // goes straight to removeHandler.
                                      if (self) {
                                          auto t = self->removeHandler(id);
                                          Q_UNUSED(t);
                                      }
                                  },
                              .grid = {.filterRow = true}});
}

}  // namespace kemora::repairs_kit
