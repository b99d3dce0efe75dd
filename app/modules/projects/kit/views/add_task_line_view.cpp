/*
 * Builds a page that lists task lines as cards and a side dialog that fills in one task, both
 * drawing on the same AddProjectTaskLineController. The widgets hold no task data of their own:
 * they read the controller's observable values, subscribe to them, and hand taps and typed text
 * back to it. Opening the page registers the controller and gives it two callbacks, through which
 * it opens and closes the dialog without knowing the views. Results travel as QVariant through the
 * Navigator: the dialog's task goes back to the controller, and the page's whole list to whoever
 * awaited the page.
 */
#include "app/modules/projects/kit/views/add_task_line_view.h"

#include "app/helpers/theme_helper.h"
#include "app/modules/projects/kit/controllers/add_project_task_line_controller.h"
#include "app/modules/projects/kit/widgets/project_task_widget.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/buttons.h"
#include "app/widgets/dialogue.h"
#include "app/widgets/drop_downs.h"
#include "app/widgets/form_containers.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/page_scaffold.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/retire_widget.h"
#include "app/widgets/scrolling_column.h"
#include "app/widgets/swap_body.h"
#include "app/widgets/text_binding.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

namespace kemora::projects_kit {

namespace {

// fromRgba reads the number as AARRGGBB and keeps the alpha byte, so the leading FF is needed:
// with 00 there the colour would be fully transparent.
const QColor kCancelOrange = QColor::fromRgba(0xFFF6761A);

// Ends the current route with a value for the code awaiting it. Cancel passes an invalid QVariant
// and Save the list, so the receiver has to test the value before unpacking it. Without a
// Navigator nothing happens.
void closeWith(const QVariant& value) {
    if (Navigator* nav = Navigator::instance()) nav->back(value);
}

// The cards of the task lines, rebuilt when the list changes; a card's button adds a sub-task.
QWidget* taskCards(AddProjectTaskLineController* controller, bool small) {
    // The lambdas below hold this guarded pointer instead of the raw one; it turns null when the
    // controller is destroyed, and each callback then does nothing.
    QPointer<AddProjectTaskLineController> c(controller);
    auto* holder = new QWidget;
    holder->setObjectName(QStringLiteral("taskLineCards"));
    auto* column = new QVBoxLayout(holder);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    auto fill = [c, column, holder, small] {
        if (!c) return;
        retireLayoutRows(column);
        // A local list, so the loop works on one state of the lines. Each button captures its
        // position i, which stays right because a change of the list rebuilds the cards with new
        // positions.
        const TaskLines lines = c->taskLines.value();
        for (int i = 0; i < lines.size(); ++i)
            column->addWidget(new ProjectTaskWidget(
                lines.at(i), false,
                [c, i] {
                    if (c) fire(c->addSubTaskHandler(i));
                },
                small, holder));
    };
    controller->taskLines.subscribe(holder, fill);
    // The first cards are built by hand here; the subscription is there for later changes.
    fill();
    return holder;
}

// A round "+" kept at the page's bottom-right corner.
QWidget* floatingAdd(QWidget* page, AddProjectTaskLineController* controller, int bottom) {
    QPointer<AddProjectTaskLineController> c(controller);
    auto* add = new RoundedIconButton(IconKind::add,
                                      {.circleColor = ThemeHelper::primaryColor(),
                                       .iconSize = 22,
                                       .padding = 14,
                                       .onTap =
                                           [c] {
                                               if (c) fire(c->addTaskHandler());
                                           }},
                                      page);
    add->setObjectName(QStringLiteral("addTaskLineButton"));
    // Event filter that keeps the button in place, since no layout manages it. As a child of the
    // button it is deleted with it, and Qt then drops the filter from the page by itself. With a
    // page of 400 x 700, a button of 50 x 50 and bottom 72, the button goes to x = 400 - 50 - 24 =
    // 326 and y = 700 - 50 - 72 = 578.
    struct Corner : QObject {
        QWidget* button;
        int bottom;
        Corner(QWidget* b, int bt) : QObject(b), button(b), bottom(bt) {}
        bool eventFilter(QObject* watched, QEvent* e) override {
            if (e->type() == QEvent::Resize || e->type() == QEvent::Show) {
                // The cast holds only because the filter is installed on the page, a QWidget;
                // installing it on another kind of QObject would break it.
                auto* w = static_cast<QWidget*>(watched);
                button->adjustSize();
                button->move(w->width() - button->width() - 24, w->height() - button->height() - bottom);
                // Widgets added to the page later are stacked above the button, so it is brought
                // to the front again each time.
                button->raise();
            }
            // False lets the page handle the event as well; true would swallow its resize and show
            // events.
            return false;
        }
    };
    page->installEventFilter(new Corner(add, bottom));
    return add;
}

// One builder for both layouts. The large one puts Cancel and Save at the end of the scrolled
// column, the small one in a bar under the scroll area. The buttons carry the same object names in
// both, so a lookup by name works in either.
QWidget* pageLayout(AddProjectTaskLineController* controller, bool small) {
    QPointer<AddProjectTaskLineController> c(controller);
    PageScaffold frame = makePageScaffold(small ? QStringLiteral("Add  Task Line") : QStringLiteral("Tasks Lines"));
    frame.page->setObjectName(small ? QStringLiteral("AddTaskLineViewSmallScreen")
                                    : QStringLiteral("AddTaskLineViewLargeScreen"));
    const ScrollingColumn pane = scrollingColumnToFill();
    auto* scroll = pane.scroll;
    auto* inner = pane.body;
    auto* column = pane.column;
    // The wide bottom margin leaves room to scroll the last row clear of the floating button,
    // which lies over the page.
    column->setContentsMargins(16, 12, 16, 80);
    column->addWidget(taskCards(controller, small));
    // The list is read when Save is tapped, not when the page is built, so it holds the tasks
    // added meanwhile. The receiver unpacks it as the type of taskLines' value.
    auto save = [c] {
        if (c) closeWith(QVariant::fromValue(c->taskLines.value()));
    };
    if (!small) {
        // Shown once a task is there: an empty list is left by the back arrow.
        auto* buttons = new QWidget;
        buttons->setObjectName(QStringLiteral("taskLineButtons"));
        auto* row = new QHBoxLayout(buttons);
        row->addStretch(1);
        auto* cancel = new IconButtonV2({.bgColor = kCancelOrange,
                                         .titleColor = QColor(Qt::white),
                                         .iconColor = QColor(Qt::white),
                                         .onTap = [] { closeWith(QVariant()); },
                                         .title = QStringLiteral("Cancel"),
                                         .icon = IconKind::close,
                                         .gap = 6,
                                         .horizontalPadding = 16,
                                         .verticalPadding = 9});
        cancel->setObjectName(QStringLiteral("taskLinesCancel"));
        auto* ok = new SaveButton(QStringLiteral("Save"), save, {.width = 140, .height = 42});
        ok->setObjectName(QStringLiteral("taskLinesSave"));
        row->addWidget(cancel);
        row->addWidget(ok);
        column->addWidget(buttons);
        auto show = [c, buttons] {
            if (c) buttons->setVisible(!c->taskLines.value().isEmpty());
        };
        controller->taskLines.subscribe(buttons, show);
        // Sets the first state, and comes after the row was put in the column: in Qt a widget made
        // visible without a parent opens as a window of its own.
        show();
    }
    column->addStretch(1);
    scroll->setWidget(inner);
    frame.body->addWidget(scroll, 1);
    // This bar stays in view while the cards scroll and, unlike the large layout's row, does not
    // depend on the list: Save can return an empty list here.
    if (small) {
        auto* bar = new QHBoxLayout;
        bar->setContentsMargins(12, 6, 12, 10);
        auto* cancel = new CancelButton([] { closeWith(QVariant()); }, QStringLiteral("Cancel"), {.expand = true});
        cancel->setObjectName(QStringLiteral("taskLinesCancel"));
        auto* ok = new SaveButton(QStringLiteral("Save"), save, {.expand = true});
        ok->setObjectName(QStringLiteral("taskLinesSave"));
        bar->addWidget(cancel, 1);
        bar->addWidget(ok, 1);
        frame.body->addLayout(bar);
    }
    // On the small layout the distance of 72 lifts the button over the bar with Cancel and Save;
    // the large one has no bar and needs only 24.
    floatingAdd(frame.page, controller, small ? 72 : 24);
    return frame.page;
}

// Ties a multi-line box to a TextController in both directions: typing writes the controller's
// text, and a change of that text from elsewhere refills the box.
QPlainTextEdit* descriptionBox(TextController* text) {
    auto* edit = new QPlainTextEdit(text->text.value());
    edit->setObjectName(QStringLiteral("taskDescription"));
    // Five lines of the box's font plus 14 pixels: a line spacing of 16 gives 16 * 5 + 14 = 94.
    edit->setFixedHeight(QFontMetrics(edit->font()).lineSpacing() * 5 + 14);
    QObject::connect(edit, &QPlainTextEdit::textChanged, edit, [edit, text] { text->text.set(edit->toPlainText()); });
    text->text.subscribe(edit, [edit, text] {
        // Typing comes back here through the controller. Without the comparison setPlainText would
        // run on every key, put the cursor back at the start, clear the undo history and emit
        // textChanged again.
        if (edit->toPlainText() != text->text.value()) edit->setPlainText(text->text.value());
    });
    return edit;
}

// The check items of the dialog's task, rebuilt when one is added or ticked, then the new item's row.
QWidget* checkListSection(AddProjectTaskLineController* controller) {
    QPointer<AddProjectTaskLineController> c(controller);
    auto* items = new QWidget;
    auto* column = new QVBoxLayout(items);
    column->setContentsMargins(0, 0, 0, 0);
    // Starts at -1, which no list size equals, so the first fill gets past the comparison even
    // with an empty list. Both this and the ticks are shared pointers because the lambda is copied
    // into the subscription, and the copies must agree on what is shown.
    auto shownCount = std::make_shared<qsizetype>(-1);
    auto shownTicks = std::make_shared<QList<bool>>();
    auto fill = [c, column, items, shownCount, shownTicks] {
        if (!c) return;
        const auto& list = c->task.value().checkLists;
        // The ticks in list order, with an absent isCompleted counted as unticked: items with no
        // value, true and false give false, true, false. Together with the count they decide
        // whether the rows are rebuilt, so anything else a row comes to draw from the task has to
        // join that comparison.
        QList<bool> ticks;
        for (const auto& item : list) ticks << item.isCompleted.value_or(false);
        // A typed title changes nothing drawn: the rows stay (and keep the typing focus).
        if (list.size() == *shownCount && ticks == *shownTicks) return;
        *shownCount = list.size();
        *shownTicks = ticks;
        retireLayoutRows(column);
        for (int i = 0; i < list.size(); ++i) {
            auto* row = new QWidget(items);
            row->setObjectName(QStringLiteral("checkListRow"));
            auto* h = new QHBoxLayout(row);
            h->setContentsMargins(0, 0, 0, 0);
            auto* tick = new CustomCheckboxMobile(QString(), ticks.at(i), [c, i](bool on) {
                if (c) c->setCheckListCompleted(i, on);
            });
            tick->setObjectName(QStringLiteral("checkListTick"));
            tick->setFixedWidth(36);
            h->addWidget(tick);
            auto* title = new CustomInputFormField(
                {.initialValue = list.at(i).title.value_or(QString()), .onChanged = [c, i](const QString& t) {
                     if (c) c->setCheckListTitle(i, t);
                 }});
            h->addWidget(title, 1);
            column->addWidget(row);
        }
    };
    // The subscription is to the whole task, so changes that have nothing to do with the check
    // list can arrive here too; the comparison in fill filters them out.
    controller->task.subscribe(items, fill);
    fill();
    auto* section = new QWidget;
    auto* v = new QVBoxLayout(section);
    v->setContentsMargins(0, 0, 0, 0);
    v->addWidget(items);
    auto* newRow = new QHBoxLayout;
    // A placeholder with a callback that does nothing; its width of 36 matches the ticks above, so
    // the new item's field lines up with the titles.
    auto* blank = new CustomCheckboxMobile(QString(), false, [](bool) {});
    blank->setFixedWidth(36);
    newRow->addWidget(blank);
    // Not required, because this field sits inside the form that the dialog's Save checks, and
    // leaving it empty must not count as a missing entry. Submitting the field does the same as
    // the "+" button.
    auto* text = new CustomInputFormField({.controller = &controller->checkListText,
                                           .hintText = QStringLiteral("Add Checklist"),
                                           .required = false,
                                           .onFieldSubmitted = [c](const QString&) {
                                               if (c) c->addCheckListHandler();
                                           }});
    text->setObjectName(QStringLiteral("newCheckListText"));
    newRow->addWidget(text, 1);
    auto* add = new RoundedIconButton(IconKind::add, {.circleColor = ThemeHelper::primaryColor(), .onTap = [c] {
                                                          if (c) c->addCheckListHandler();
                                                      }});
    add->setObjectName(QStringLiteral("addCheckListButton"));
    newRow->addWidget(add);
    v->addLayout(newRow);
    return section;
}

}  // namespace

// Builds the dialog's form around the controller's current task. Text fields work directly on the
// controller's text objects, while the priority and the check list go through its setters, so Save
// has nothing to collect from the widgets.
QWidget* taskDialogBody(AddProjectTaskLineController* controller) {
    QPointer<AddProjectTaskLineController> c(controller);
    const ScrollingColumn pane = scrollingColumnToFill();
    auto* scroll = pane.scroll;
    auto* form = pane.body;
    auto* column = pane.column;
    form->setObjectName(QStringLiteral("taskDialogForm"));
    column->setContentsMargins(0, 8, 0, 8);
    column->setSpacing(10);
    auto* name = new CustomInputFormField(
        {.controller = &controller->titleText, .hintText = QStringLiteral("Task Name"), .autofocus = true});
    name->setObjectName(QStringLiteral("taskName"));
    column->addWidget(new FormChildWithTitle(QStringLiteral("Task Name"), name, {.isRequired = true}));
    auto* completion = new CustomInputFormField({.controller = &controller->completionText,
                                                 .hintText = QStringLiteral("Completion %"),
                                                 .keyboardType = InputKind::decimal});
    completion->setObjectName(QStringLiteral("taskCompletion"));
    column->addWidget(new FormChildWithTitle(QStringLiteral("Completion %"), completion, {.isRequired = true}));
    // What the field's own check cannot see: a completion that is no number.
    auto* completionError = new CustomText(QString(), {.size = 11, .color = QColor(Qt::red)});
    completionError->setObjectName(QStringLiteral("taskCompletionError"));
    completionError->hide();
    column->addWidget(completionError);
    column->addWidget(
        new FormChildWithTitle(QStringLiteral("Description"), descriptionBox(&controller->descriptionText)));
    column->addWidget(new CustomExpansionTile(QStringLiteral("CheckList"), {checkListSection(controller)},
                                              {.initiallyExpanded = true}));
    auto* priority =
        new CustomDropDownList(QStringLiteral("Priority"), dropDownItems(AddProjectTaskLineController::priorities),
                               [c](const QString& v, FocusNode*) {
                                   if (c) c->setPriority(v);
                               },
                               {.isRequired = true});
    priority->setObjectName(QStringLiteral("taskPriority"));
    // An absent priority and an empty one both leave the drop-down unset. The dereference in the
    // next statement relies on this test, as value_or turns an absent value into the empty string.
    if (!controller->task.value().priority.value_or(QString()).isEmpty())
        priority->setValue(*controller->task.value().priority);
    column->addWidget(new FormChildWithTitle(QStringLiteral("Priority"), priority, {.isRequired = true}));
    column->addStretch(1);
    scroll->setWidget(form);
    // Save first makes the fields show their own messages, then fills the extra completion line,
    // and last hands over to the controller. The result of validateForm is not used here: whether
    // the task is kept is up to saveDialogHandler.
    auto* frame = new SideDialogueWrapper(QStringLiteral("Add Task"), scroll, [c, form, completionError] {
        if (!c) return;
        validateForm(form);
        const QString completionProblem = c->completionProblem();
        // Compared by its exact wording, so the controller's message and this literal must change
        // together. Any other problem text is dropped here and the line hidden, which also clears
        // a message left by an earlier attempt.
        completionError->setText(completionProblem == QLatin1String("Enter a number") ? completionProblem : QString());
        completionError->setVisible(!completionError->text().isEmpty());
        // The dialog closes itself with the task when every field holds.
        c->saveDialogHandler();
    });
    frame->setObjectName(QStringLiteral("taskDialog"));
    return frame;
}

// The first builder gives the large layout and the last the small one, with the middle one left
// empty. Each looks at the controller when it runs and gives a blank widget if it is gone.
QWidget* addTaskLineView(AddProjectTaskLineController* controller) {
    QPointer<AddProjectTaskLineController> c(controller);
    return new ResponsiveWidget([c]() -> QWidget* { return c ? pageLayout(c, false) : new QWidget; }, {},
                                [c]() -> QWidget* { return c ? pageLayout(c, true) : new QWidget; });
}

// Shows the page and waits until it is left. The result is nullopt when there is no Navigator;
// after Save it carries the list, after Cancel an invalid QVariant.
QCoro::Task<std::optional<QVariant>> openTaskLinePage() {
    Navigator* nav = Navigator::instance();
    if (!nav) co_return std::nullopt;
    // A fresh controller that goes with the page: every visit starts with no tasks.
    const NavResult result = co_await nav->push([] {
        // Registration happens inside the page's builder and before find, which needs the factory
        // to be there.
        Registry& r = Registry::instance();
        r.lazyPut<AddProjectTaskLineController>([] {
            auto* c = new AddProjectTaskLineController;
            c->openDialog = [](AddProjectTaskLineController* shown) { return openTaskDialog(shown); };
            c->closeDialog = [](const QVariant& task) {
                Navigator* nav = Navigator::instance();
                // Goes back only while a dialog is on top; otherwise the same call would close the
                // page of task lines beneath and end it with a single task as its result.
                if (nav && nav->isDialogOnTop()) nav->back(task);
            };
            return c;
        });
        return addTaskLineView(r.find<AddProjectTaskLineController>());
    });
    co_return result;
}

// Shows the form as a panel at the right edge and waits for it to close. The awaited value is what
// closeDialog passed to back, that is, the saved task.
QCoro::Task<std::optional<QVariant>> openTaskDialog(AddProjectTaskLineController* controller) {
    Navigator* nav = Navigator::instance();
    if (!nav || !controller) co_return std::nullopt;
    QPointer<AddProjectTaskLineController> c(controller);
    DialogOptions options;
    options.dismissible = false;  // a tap outside keeps what was typed
    options.closeOnEscape = true;
    options.alignment = Qt::AlignRight | Qt::AlignTop;
    options.margins = QMargins();
    const NavResult result = co_await nav->showDialog(
        [c]() -> QWidget* {
            // The builder must return a widget, so a controller that has gone gives an empty one.
            if (!c) return new QWidget;
            return makeDialogFrame(
                taskDialogBody(c), dialogBackground(),
                [](QSize window) {
                    // Full height in both cases; below 768 the panel takes the whole width, from
                    // there on a third: 767 stays 767, 768 gives 256 and 1200 gives 400.
                    return QSize(window.width() < 768 ? window.width() : window.width() / 3, window.height());
                },
                0);
        },
        options);
    co_return result;
}

}  // namespace kemora::projects_kit
