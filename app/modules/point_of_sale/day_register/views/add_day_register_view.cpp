/*
 * Builds the form that edits a register, in a two-column grid for large windows and a single
 * column for small ones. Both layouts get their widgets from registerFields, which ties them to
 * the text controllers and focus nodes of the same AddDayRegisterController. Save validates the
 * form under the view and then starts the controller's saveHandler, which reports the outcome and
 * leaves the page itself. The controller must be obtainable from the Registry before the view is
 * constructed.
 */
#include "app/modules/point_of_sale/day_register/views/add_day_register_view.h"

#include "app/modules/point_of_sale/day_register/controllers/add_day_register_controller.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"
#include "app/widgets/buttons.h"
#include "app/widgets/date_fields.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/leave_guard.h"
#include "app/widgets/page_scaffold.h"
#include "app/widgets/responsive_widget.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>
#include <memory>

namespace kemora::day_register {

namespace {

// Makes a date field that is filled from a picker. Its text pointer must refer to a member of c,
// because the check that c is alive is the only protection the pointer has once the picker is
// open.
QWidget* registerDateField(AddDayRegisterController* c, TextController* text, FocusNode* focus, const QString& hint,
                           const QString& name) {
    QPointer<AddDayRegisterController> alive(c);
    auto pick = [alive, text] {
        // The coroutine takes its values as parameters and captures nothing: parameters are copied
        // into the coroutine frame, whereas captures would live in this local lambda, which is
        // gone by the time the picker answers.
        auto run = [](QPointer<AddDayRegisterController> ctl, TextController* field) -> QCoro::Task<> {
            if (!ctl) co_return;
            const std::optional<QDate> day = co_await pickDate(ctl->pickerStartDate(*field));
            // The controller is checked again because the page may have closed while the picker
            // was open. A picker left without a day gives no value, and the field keeps its text.
            if (ctl && day) field->setText(day->toString(QStringLiteral("dd-MM-yyyy")));
        };
        // Dropping the task does not cancel it; a QCoro coroutine runs on to its end without its
        // Task object.
        auto task = run(alive, text);
        Q_UNUSED(task);
    };
    auto* field = new CustomInputFormField({.controller = text,
                                            .hintText = hint,
                                            .focusNode = focus,
                                            .isStatic = true,
                                            .keyboardType = InputKind::number,
                                            .ontap = pick});
    field->setObjectName(name);
    // Enter on a focused date field opens its picker too: the form stays usable without a mouse.
    QObject::connect(field->lineEdit(), &QLineEdit::returnPressed, field, pick);
    return field;
}

// Makes an amount field that undoes a disallowed edit as a whole: with "12.34" in the field,
// typing 5 would give "12.345", so the formatter hands back "12.34". A pasted text is accepted or
// refused in one piece in the same way.
QWidget* registerBalanceField(TextController* text, FocusNode* focus, const QString& hint, const QString& name) {
    auto* field = new CustomInputFormField({.controller = text,
                                            .hintText = hint,
                                            .focusNode = focus,
                                            .keyboardType = InputKind::decimal,
                                            .inputformatter = {[](const QString& before, const QString& after) {
                                                return AddDayRegisterController::isBalanceInput(after) ? after : before;
                                            }}});
    field->setObjectName(name);
    return field;
}

// The finished controls, handed over without a position so that each layout can arrange them. The
// struct owns nothing; the widgets get their parent when a layout takes them in.
struct RegisterFields {
    QWidget* startDate;
    QWidget* openingBalance;
    QWidget* endDate;
    QWidget* closingBalance;
    QWidget* cancel;
    QWidget* save;
};

// Creates a new set of controls on each call, bound to the same controller, so what was typed
// lives in the controller and not in a particular set of widgets. The pointers in f start
// uninitialised, so a member added to RegisterFields must be assigned here before the return.
RegisterFields registerFields(AddDayRegisterController* c) {
    QPointer<AddDayRegisterController> alive(c);
    RegisterFields f;
    f.startDate = new FormChildWithTitle(QStringLiteral("Opening Date"),
                                         registerDateField(c, &c->startDateController, &c->startDateFocusNode,
                                                           QStringLiteral("Opening Day"), "startDateField"));
    f.openingBalance =
        new FormChildWithTitle(QStringLiteral("Opening Balance"),
                               registerBalanceField(&c->openingBalanceController, &c->openingBalanceFocusNode,
                                                    QStringLiteral("Enter Opening Balance"), "openingBalanceField"));
    f.endDate = new FormChildWithTitle(QStringLiteral("Closing Date"),
                                       registerDateField(c, &c->endDateController, &c->endDateFocusNode,
                                                         QStringLiteral("Closing Day"), "endDateField"));
    f.closingBalance =
        new FormChildWithTitle(QStringLiteral("Closing Balance"),
                               registerBalanceField(&c->closingBalanceController, &c->closingBalanceFocusNode,
                                                    QStringLiteral("Enter Closing Balance"), "closingBalanceField"));
    // Cancel goes through guardedBack, while a successful save leaves through the controller's own
    // leave callback.
    f.cancel = new CancelButton(guardedBack);
    // The click handler needs the button, but the button exists only after the handler has been
    // passed to its constructor. The shared holder closes that gap: it is filled right after
    // construction, and its QPointer turns null when the button is deleted, so the handler never
    // keeps the button alive.
    auto button = std::make_shared<QPointer<QWidget>>();
    f.save = new SaveButton(
        QStringLiteral("Save"),
        [alive, button] {
            if (!alive || !*button) return;
            // Empty fields show their message under themselves and nothing is sent.
            QWidget* form = (*button)->parentWidget();
            while (form && !qobject_cast<AddDayRegisterView*>(form)) form = form->parentWidget();
            // The climb from the button ends at the enclosing AddDayRegisterView, so validation
            // covers the fields of the whole page. If no such ancestor is found, this check is
            // skipped and saveHandler's own parsing still stops incomplete input.
            if (form && !validateForm(form)) return;
            auto task = alive->saveHandler();
            Q_UNUSED(task);
        },
        {}, &c->saveFocusNode);
    *button = f.save;
    f.save->setObjectName("saveRegisterButton");
    disableWhile(f.save, c->isSaving);
    return f;
}

}  // namespace

AddDayRegisterView::AddDayRegisterView(QWidget* parent) : QWidget(parent) {
    setObjectName("addDayRegisterView");
    askBeforeLeaving(this);
    // The pointer is used at once, so the route's binding has to run before the page is built.
    auto* c = Registry::instance().find<AddDayRegisterController>();
    // Read once during construction: the title does not follow a later change of isEdit.
    const QString title = c->isEdit.value() ? QStringLiteral("Edit Day Register") : QStringLiteral("Add New Register");
    PageScaffold page = makePageScaffold(title);
    // The grid builder captures a guarded pointer because it hands the view to the line edits as
    // their event filter.
    QPointer<AddDayRegisterView> self(this);
    page.body->addWidget(new ResponsiveWidget(
                             [c, self] {
                                 auto* form = new QWidget;
                                 auto* grid = new QGridLayout(form);
                                 grid->setContentsMargins(24, 16, 24, 16);
                                 grid->setHorizontalSpacing(24);
                                 RegisterFields f = registerFields(c);
                                 grid->addWidget(f.startDate, 0, 0);
                                 grid->addWidget(f.openingBalance, 0, 1);
                                 grid->addWidget(f.endDate, 1, 0);
                                 grid->addWidget(f.closingBalance, 1, 1);
                                 auto* buttons = new QHBoxLayout;
                                 buttons->addStretch(1);
                                 buttons->addWidget(f.cancel);
                                 buttons->addWidget(f.save);
                                 // The button row spans both columns below the fields, with the
                                 // stretch pushing Cancel and Save to the right.
                                 grid->addLayout(buttons, 2, 0, 1, 2);
                                 // Row 3 is empty and takes the spare height, which keeps the
                                 // fields together at the top.
                                 grid->setRowStretch(3, 1);
                                 // Arrow keys walk the controls of the large form.
                                 for (QWidget* w : form->findChildren<QLineEdit*>()) w->installEventFilter(self);
                                 return form;
                             },
                             {},
                             [c] {
                                 auto* form = new QWidget;
                                 auto* column = new QVBoxLayout(form);
                                 column->setContentsMargins(16, 12, 16, 12);
                                 RegisterFields f = registerFields(c);
                                 // The pairs are unrolled in order, opening day and balance before
                                 // closing day and balance; the stretch after them pushes the
                                 // buttons to the bottom edge.
                                 for (QWidget* w : {f.startDate, f.openingBalance, f.endDate, f.closingBalance})
                                     column->addWidget(w);
                                 column->addStretch(1);
                                 auto* bar = new QHBoxLayout;
                                 bar->addWidget(f.cancel, 1);
                                 bar->addWidget(f.save, 1);
                                 column->addLayout(bar);
                                 return form;
                             }),
                         1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(page.page);
}

// Turns Down into a step to the next control and Up into a step to the previous one, like Tab and
// Shift+Tab. Returning true keeps the key from the line edit. The filter sits on the line edits of
// the grid layout only, so the buttons and the narrow form handle arrow keys in their usual way.
bool AddDayRegisterView::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            focusNextPrevChild(key == Qt::Key_Down);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace kemora::day_register
