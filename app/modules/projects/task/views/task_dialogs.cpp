/*
 * Builds three side forms through openStageSideForm(): the stage panel, the task editor and the
 * task-group panel. Each gets a function that builds its body, a save and a cancel callback, and a
 * pointer to the controller's saving flag. Edits go into the controller as they are made, so a
 * save works on the controller's state and not on the widgets. In the other direction,
 * subscriptions and list signals rebuild the rows, chips, check lines and error texts from that
 * state, and widgets that act on a list item hold its position and must be rebuilt when positions
 * shift.
 */
#include "app/modules/projects/task/views/task_dialogs.h"

#include "app/data/theme/color_helper.h"
#include "app/helpers/date_input_formatters.h"
#include "app/helpers/theme_helper.h"
#include "app/modules/projects/kit/controllers/task_controller.h"
#include "app/modules/projects/task/controllers/add_task_item_controller.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/screen_routes.h"
#include "app/session/ui/users_controller.h"
#include "app/widgets/alert_helper.h"
#include "app/widgets/board/stage_editor.h"
#include "app/widgets/buttons.h"
#include "app/widgets/confirmation_helper.h"
#include "app/widgets/dialogue.h"
#include "app/widgets/drop_downs.h"
#include "app/widgets/form_containers.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/retire_widget.h"
#include "app/widgets/search_picker/local_pickers.h"
#include "app/widgets/widget_style.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QVBoxLayout>

namespace kemora::task {

namespace {

// QColor needs no running application, so this constant can be initialised before QApplication
// exists.
const QColor kRed = QColor::fromRgba(0xFFEB6363u);

// ---- the stage panel ------------------------------------------------------------------------------

IconKind typeMark(const QString& type, QColor* color) {
    // The match is exact, case included: "hold" would fall through to the last return.
    if (type == QLatin1String("InProgress")) {
        *color = inkColor();
        return IconKind::refresh;
    }
    // Shares its icon with "InProgress"; the colour tells the two apart.
    if (type == QLatin1String("Hold")) {
        *color = QColor::fromRgba(0xFFF6761Au);
        return IconKind::refresh;
    }
    if (type == QLatin1String("Completed")) {
        *color = QColor::fromRgba(0xFF3BCF88u);
        return IconKind::check;
    }
    if (type == QLatin1String("Cancelled")) {
        *color = kRed;
        return IconKind::close;
    }
    // An unknown or empty type leaves *color untouched, so the caller's default, invalid QColor
    // goes with the "none" icon.
    return IconKind::none;
}

// `c` must not be null and `index` must be a valid position in workingStages. The callbacks keep
// that position and not the stage's id, so a row that outlived a move or removal would change the
// wrong stage; stagePanelBody() rebuilds the rows for that reason.
QWidget* stageRow(QPointer<TaskController> c, int index, QWidget* parent) {
    const TaskStageModel stage = c->workingStages.at(index);
    QColor markColor;
    const IconKind mark = typeMark(stage.type.value_or(QString()), &markColor);
    // A missing colour and an empty one both get the default. The optional is dereferenced in the
    // last branch alone, which is reached only when it holds a value, because a missing one was
    // read as an empty string.
    const QString color = stage.color.value_or(QString()).isEmpty()
                              ? QString::fromLatin1(TaskController::kDefaultStageColor)
                              : *stage.color;
    // The name's message is shown by a save that found the field empty.
    return stageEditorRow({.name = stage.name.value_or(QString()),
                           .color = color,
                           .mark = mark,
                           .markColor = markColor,
                           .removeIconColor = ThemeHelper::primaryColor(),
                           .removeCircleColor = withOpacity(ThemeHelper::primaryColor(), 0.12),
                           .onRename =
                               [c, index](const QString& text) {
                                   if (c) c->setWorkingName(index, text);
                               },
                           .onColor =
                               [c, index](const QString& chosen) {
                                   if (c) c->setWorkingColor(index, chosen);
                               },
                           .removeAsks = [c, index] { return c && c->deleteAsks(index); },
                           .onRemove =
                               [c, index] {
                                   if (c) c->removeWorkingStage(index);
                               },
                           .onMove =
                               [c, index](int gap) {
                                   if (c) c->moveWorkingStage(index, gap);
                               }},
                          parent);
}

QWidget* stagePanelBody(QPointer<TaskController> c) {
    // The form for a new stage works through pointers on the controller's own members, so the
    // controller must exist here; the builder in showStagePanel() checks that first. What is typed
    // for the new stage is therefore there when onAdd runs.
    const StageManagerBody manager = stageManagerBody({.owner = c.data(),
                                                       .name = &c->stageNameController,
                                                       .kinds = c->stageTypes,
                                                       .kind = &c->newStageType,
                                                       .color = &c->newStageColor,
                                                       .onColor =
                                                           [c](const QString& chosen) {
                                                               // An empty choice is dropped, so the colour picked
                                                               // before stays in force.
                                                               if (c && !chosen.isEmpty()) c->newStageColor.set(chosen);
                                                           },
                                                       .error = &c->addStageError,
                                                       .onAdd = [c] { return c && c->createStageHandler(); },
                                                       .colorBesideKind = true});
    QWidget* body = manager.body;
    QWidget* list = manager.list;
    QVBoxLayout* rows = manager.rows;
    // Clears the list before it looks at the controller: if that is gone, the rows go as well and
    // none are left with dead callbacks. Rows are added in list order, so a row's place on screen
    // equals the index its callbacks use.
    const auto fillRows = [c, rows, list] {
        retireLayoutContents(rows);
        if (!c) return;
        for (int i = 0; i < c->workingStages.size(); ++i) rows->addWidget(stageRow(c, i, list));
    };
    // The first fill is made by hand, because the signals connected below report later changes
    // alone.
    fillRows();
    // Rows are rebuilt when stages come or go or move; a renamed row keeps its field.
    QObject::connect(c->workingStages.notifier(), &RxNotifier::reset, body, fillRows);
    // `body` is the context object, so the connections end when it is deleted and the lambda's
    // plain pointers to the list and its layout are not used after that.
    QObject::connect(c->workingStages.notifier(), &RxNotifier::inserted, body, fillRows);
    QObject::connect(c->workingStages.notifier(), &RxNotifier::removed, body, fillRows);
    QObject::connect(c->workingStages.notifier(), &RxNotifier::moved, body, fillRows);
    return scrollingBody(body);
}

// ---- the task editor --------------------------------------------------------------------------

QWidget* chipOf(const QString& text, std::function<void()> onRemove, const QString& name, QWidget* parent) {
    auto* chip = new QFrame(parent);
    chip->setObjectName(name);
    // The #name selector limits the background to the frame; without a selector the label and the
    // button inside would take it too. HexArgb writes the alpha into the colour, which the default
    // form of name() leaves out, and the chip would turn solid.
    chip->setStyleSheet(QStringLiteral("#%1{background:%2;border-radius:12px;}")
                            .arg(name, withOpacity(ThemeHelper::primaryColor(), 0.2).name(QColor::HexArgb)));
    auto* row = new QHBoxLayout(chip);
    row->setContentsMargins(10, 3, 4, 3);
    row->setSpacing(4);
    row->addWidget(new CustomText(text, {.size = 12}, chip));
    auto* x = new RoundedIconButton(IconKind::close,
                                    {.iconColor = kRed,
                                     .circleColor = QColor(Qt::transparent),
                                     .iconSize = 12,
                                     .padding = 2,
                                     .onTap = std::move(onRemove),
                                     .tooltip = QStringLiteral("Remove")},
                                    chip);
    x->setObjectName(QStringLiteral("removeChip"));
    row->addWidget(x);
    return chip;
}

// A wrapping row would need a flow layout; chips sit in lines of four.
void fillChips(QGridLayout* grid, const QList<QWidget*>& chips) {
    // Row i / 4, column i % 4: the seventh chip has index 6 and lands in row 1, column 2. Left
    // alignment keeps a chip at its natural width instead of stretching it over the cell.
    for (int i = 0; i < chips.size(); ++i) grid->addWidget(chips.at(i), i / 4, i % 4, Qt::AlignLeft);
}

// `c` must not be null, as the task is read straight away. The fields are made once from the task
// as it is now; what can change through other controls (chips, deadline, check lines, error text)
// is filled by `refresh`, which runs again on each notice from the task or from showErrors.
QWidget* editorBody(QPointer<AddTaskItemController> c, bool small) {
    // No board controller may be registered; the group, priority, tag and stage pickers then get
    // empty lists and the editor still opens.
    TaskController* board = Registry::instance().findIfRegistered<TaskController>();
    QPointer<TaskController> b(board);
    auto* body = new QWidget;
    body->setObjectName(QStringLiteral("taskEditorBody"));
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 10, 0, 10);
    column->setSpacing(10);
    // A snapshot for the first values. `refresh` reads the task again and does not use this copy.
    const TaskModel t = c->task.value();
    // The title is put in once and not written back by `refresh`, so typing does not reset the
    // field or move its cursor.
    auto* name = new CustomInputFormField({.initialValue = t.title.value_or(QString()),
                                           .hintText = QStringLiteral("Task Name"),
                                           .textAlign = Qt::AlignLeft,
                                           .onChanged =
                                               [c](const QString& text) {
                                                   if (c) c->setTitle(text);
                                               }},
                                          body);
    name->setObjectName(QStringLiteral("taskName"));
    auto* staff = UserDropDownSearch(
        [] {
            // Looked up on each call, not when the form is built, so staff loaded after the editor
            // opened are offered too; with no users controller the list is empty.
            auto* users = Registry::instance().findIfRegistered<UsersController>();
            return users ? users->users.value() : QList<UserModel>();
        },
        {},
        [c](const UserModel& u) {
            if (c) c->addAssignedStaffHandler(u);
        },
        {.hintText = QStringLiteral("Select Staff")}, body);
    staff->setObjectName(QStringLiteral("taskStaffPicker"));
    auto* nameField = new FormChildWithTitle(QStringLiteral("Task Name *"), name, {}, body);
    auto* staffField = new FormChildWithTitle(QStringLiteral("Assigned Staff"), staff, {}, body);
    // Lays out two fields: one under the other in the small layout, otherwise side by side. `d`
    // may be null, and `a` then takes the full width.
    const auto pair = [column, small, body](QWidget* a, QWidget* d) {
        if (small) {
            column->addWidget(a);
            if (d) column->addWidget(d);
            return;
        }
        auto* row = new QHBoxLayout;
        row->setSpacing(12);
        // An equal stretch of 1 splits the row in halves whatever the fields' own widths are.
        row->addWidget(a, 1);
        if (d) row->addWidget(d, 1);
        column->addLayout(row);
        Q_UNUSED(body);
    };
    pair(nameField, staffField);
    // Stays empty here; `refresh` fills it from the assigned staff.
    auto* staffChips = new QGridLayout;
    staffChips->setSpacing(10);
    column->addLayout(staffChips);
    auto* description = new QPlainTextEdit(t.description.value_or(QString()), body);
    description->setObjectName(QStringLiteral("taskDescription"));
    description->setFixedHeight(small ? 70 : 110);
    // Connected after the text was set in the constructor, so showing the task does not count as
    // an edit. The signal carries no text, so it is read from the field.
    QObject::connect(description, &QPlainTextEdit::textChanged, description, [c, description] {
        if (c) c->setDescription(description->toPlainText());
    });
    column->addWidget(new FormChildWithTitle(QStringLiteral("Description"), description, {}, body));
    // The check list: one line per item, then the add line.
    column->addWidget(new CustomText(QStringLiteral("Check List"), {.size = 13, .weight = 600}, body));
    column->addWidget(
        new CustomText(QStringLiteral("Add Task Check List"), {.size = 11, .color = QColor(Qt::gray)}, body));
    // The check lines have a container of their own, so they can be cleared and rebuilt without
    // touching the add line below.
    auto* checkBox = new QWidget(body);
    auto* checks = new QVBoxLayout(checkBox);
    checks->setContentsMargins(0, 0, 0, 0);
    column->addWidget(checkBox);
    auto* addLine = new QHBoxLayout;
    auto* newDone = new QCheckBox(body);
    newDone->setObjectName(QStringLiteral("newCheckListDone"));
    QObject::connect(newDone, &QCheckBox::toggled, newDone, [c](bool on) {
        if (c) c->newCheckListDone.set(on);
    });
    // The way back for the same flag: a change made in the controller reaches the box. The
    // comparison ends the round trip, as a click has already brought box and flag to the same
    // value.
    c->newCheckListDone.subscribe(newDone, [c, newDone] {
        if (c && newDone->isChecked() != c->newCheckListDone.value()) newDone->setChecked(c->newCheckListDone.value());
    });
    addLine->addWidget(newDone);
    // Bound to the controller's text object and not through onChanged, so the handler behind the
    // "Add" button can read the text itself. It is not required, because an empty add line is
    // normal when the task is saved.
    auto* newItem = new CustomInputFormField({.controller = &c->newCheckListController,
                                              .hintText = QStringLiteral("Add Checklist"),
                                              .required = false,
                                              .textAlign = Qt::AlignLeft},
                                             body);
    newItem->setObjectName(QStringLiteral("newCheckList"));
    addLine->addWidget(newItem, 1);
    auto* addItem = new RoundedIconButton(IconKind::add,
                                          {.circleColor = ThemeHelper::primaryColor(),
                                           .iconSize = 14,
                                           .padding = 6,
                                           .onTap =
                                               [c] {
                                                   if (c) c->addCheckListHandler();
                                               },
                                           .tooltip = QStringLiteral("Add")},
                                          body);
    addItem->setObjectName(QStringLiteral("addCheckList"));
    addLine->addWidget(addItem);
    column->addLayout(addLine);
    // Deadline and percentage.
    auto* deadline =
        new CustomInputFormField({.hintText = QStringLiteral("Deadline"),
                                  .isStatic = true,
                                  .required = false,
                                  .textAlign = Qt::AlignLeft,
                                  .ontap =
                                      [c] {
                                          // The picker runs as a coroutine that outlives this tap.
                                          // The lambda captures nothing and takes the pointer as a
                                          // parameter, because parameters are copied into the
                                          // coroutine's frame, while captures belong to the lambda
                                          // object, which is gone when the tap handler returns.
                                          auto pick = [](QPointer<AddTaskItemController> c) -> QCoro::Task<> {
                                              if (!c) co_return;
                                              const std::optional<QString> text = co_await c->selectDateAndTime();
                                              // The pointer is tested again because the editor may
                                              // have been closed while the picker was open. No
                                              // text means the picker was cancelled, and the
                                              // deadline stays as it was; otherwise the field gets
                                              // its new text through `refresh`.
                                              if (c && text) c->setDeadlineText(*text);
                                          };
                                          fire(pick(c));
                                      }},
                                 body);
    deadline->setObjectName(QStringLiteral("taskDeadline"));
    // A stored percentage is shown with two decimals, so 12.5 reads "12.50"; a task without one
    // starts with an empty field and shows the hint.
    auto* percentage =
        new CustomInputFormField({.initialValue = t.percentage ? QString::number(*t.percentage, 'f', 2) : QString(),
                                  .hintText = QStringLiteral("Percentage %"),
                                  .required = false,
                                  .textAlign = Qt::AlignLeft,
                                  .onChanged =
                                      [c](const QString& text) {
                                          // An emptied field sends nothing, so the task keeps the
                                          // last number it was given.
                                          if (c && !text.isEmpty()) c->setPercentage(text);
                                      }},
                                 body);
    percentage->setObjectName(QStringLiteral("taskPercentage"));
    // Allows digits with at most one point: "12.5" and ".5" can be typed, "1.2.3" and "-5" cannot.
    // It sets no upper limit, and a lone "." gets through, so the text still has to be read as a
    // number afterwards.
    percentage->lineEdit()->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("^\\d*\\.?\\d*")), percentage));
    pair(new FormChildWithTitle(QStringLiteral("Deadline"), deadline, {}, body),
         new FormChildWithTitle(QStringLiteral("Percentage %"), percentage, {}, body));
    // Group and priority.
    auto* group = TaskGroupDropDownSearch([b] { return b ? b->taskGroups.value() : QList<TaskGroupModel>(); }, {},
                                          [c](const TaskGroupModel& g) {
                                              if (c) c->setGroup(g);
                                          },
                                          body);
    group->setObjectName(QStringLiteral("taskGroupPicker"));
    // The options are copied when the form is built, unlike the groups above, which are read from
    // the board controller each time the picker asks.
    auto* priority = new CustomDropDownList(
        QStringLiteral("Select Priority"), dropDownItems(board ? board->priorities : QStringList()),
        [c](const QString& v, FocusNode*) {
            if (c) c->setPriority(v);
        },
        {}, body);
    priority->setObjectName(QStringLiteral("taskPriority"));
    pair(new FormChildWithTitle(QStringLiteral("Group"), group, {}, body),
         new FormChildWithTitle(QStringLiteral("Priority"), priority, {}, body));
    // Tags and stage.
    auto* tags = new CustomDropDownList(
        QStringLiteral("Select Tags"), dropDownItems(board ? board->tagOptions : QStringList()),
        [c](const QString& v, FocusNode*) {
            // Choosing a tag only adds it; tags are taken away through their chips.
            if (c) c->addTagsHandler(v);
        },
        {}, body);
    tags->setObjectName(QStringLiteral("taskTags"));
    QList<DropDownItem> stageItems;
    // The item's value is the stage's id and its label the name, so two stages with the same name
    // stay distinct and setStage() gets an id.
    if (board)
        for (const TaskStageModel& s : board->stages)
            stageItems << DropDownItem{s.id.value_or(QString()), s.name.value_or(QString())};
    auto* stage = new CustomDropDownList(
        QStringLiteral("Select Stage"), stageItems,
        [c](const QString& v, FocusNode*) {
            if (c) c->setStage(v);
        },
        {}, body);
    stage->setObjectName(QStringLiteral("taskStage"));
    // Shows the stage the task already has. Without a stage, or with one that has no id, nothing
    // is selected.
    if (t.parentStage && t.parentStage->id) stage->setValue(*t.parentStage->id);
    pair(new FormChildWithTitle(QStringLiteral("Tags"), tags, {}, body),
         new FormChildWithTitle(QStringLiteral("Stage"), stage, {}, body));
    auto* tagChips = new QGridLayout;
    tagChips->setSpacing(10);
    column->addLayout(tagChips);
    auto* errors = new CustomText(QString(), {.size = 11, .color = kRed}, body);
    errors->setObjectName(QStringLiteral("taskEditorError"));
    column->addWidget(errors);
    column->addStretch(1);
    // No list has a size of -1, so the first `refresh` builds the check lines even for an empty
    // list. The counter is shared because the lambda is copied into both subscriptions, and the
    // copies must agree on what is shown.
    auto shownChecks = std::make_shared<int>(-1);
    const auto refresh = [c, body, staffChips, tagChips, checks, checkBox, deadline, shownChecks, errors] {
        if (!c) return;
        const TaskModel now = c->task.value();
        // The chips are replaced as a whole, since their remove callbacks hold positions: once the
        // first of three is removed, the chip that held 1 has to hold 0.
        retireLayoutContents(staffChips);
        QList<QWidget*> staffList;
        for (int i = 0; i < now.assignedStaffs.size(); ++i)
            staffList << chipOf(
                now.assignedStaffs.at(i).name.value_or(QString()),
                [c, i] {
                    if (c) c->removeAssignedStaffHandler(i);
                },
                QStringLiteral("staffChip"), body);
        fillChips(staffChips, staffList);
        retireLayoutContents(tagChips);
        QList<QWidget*> tagList;
        for (int i = 0; i < now.tags.size(); ++i)
            tagList << chipOf(
                now.tags.at(i),
                [c, i] {
                    if (c) c->removeTagsHandler(i);
                },
                QStringLiteral("tagChip"), body);
        fillChips(tagChips, tagList);
        // The field is static, so this is where its text comes from; a task without a deadline
        // clears it.
        deadline->lineEdit()->setText(now.deadline ? TaskController::momentText(*now.deadline) : QString());
        // The check lines are rebuilt when items come or go; a typed title keeps its field.
        if (*shownChecks != now.checkLists.size() || c->showErrors.value()) {
            *shownChecks = int(now.checkLists.size());
            // A title edit leaves the count alone, and the count by itself then keeps the fields.
            // With two lines shown, adding an item makes it 2 against 3, and all three lines are
            // made again with new positions in their callbacks.
            retireLayoutContents(checks);
            for (int i = 0; i < now.checkLists.size(); ++i) {
                const task_model::CheckList item = now.checkLists.at(i);
                auto* line = new QHBoxLayout;
                auto* done = new QCheckBox(checkBox);
                done->setObjectName(QStringLiteral("checkListDone"));
                done->setChecked(item.isCompleted.value_or(false));
                // Connected after setChecked(), so ticking the box while the line is being built
                // does not write back to the task and start another `refresh` from within this
                // one.
                QObject::connect(done, &QCheckBox::toggled, done, [c, i](bool on) {
                    if (c) c->setCheckListDone(i, on);
                });
                line->addWidget(done);
                auto* title = new CustomInputFormField({.initialValue = item.title.value_or(QString()),
                                                        .textAlign = Qt::AlignLeft,
                                                        .onChanged =
                                                            [c, i](const QString& text) {
                                                                if (c) c->setCheckListTitle(i, text);
                                                            }},
                                                       checkBox);
                title->setObjectName(QStringLiteral("checkListTitle"));
                line->addWidget(title, 1);
                checks->addLayout(line);
            }
        }
        // Both conditions are needed: the message waits for a save that was refused, and it goes
        // away once the name and the check items are filled, even if showErrors is still set.
        errors->setText(c->showErrors.value() && !c->isValid() ? QStringLiteral("This field can't be empty")
                                                               : QString());
    };
    // Fills the chips, deadline and check lines for the first time, before a change has been
    // reported.
    refresh();
    c->task.subscribe(body, refresh);
    c->showErrors.subscribe(body, refresh);
    return scrollingBody(body);
}

// ---- the task-group panel ---------------------------------------------------------------------

QWidget* taskGroupBody(QPointer<TaskController> c) {
    auto* body = new QWidget;
    body->setObjectName(QStringLiteral("taskGroupBody"));
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 10, 0, 10);
    column->setSpacing(12);
    // The group's values are kept in the controller as the text that was typed, so an unfinished
    // percentage such as "." can be held and judged there.
    auto* name = new CustomInputFormField({.initialValue = c->groupNameText.value(),
                                           .hintText = QStringLiteral("Name"),
                                           .textAlign = Qt::AlignLeft,
                                           .onChanged =
                                               [c](const QString& text) {
                                                   if (c) c->setGroupName(text);
                                               }},
                                          body);
    name->setObjectName(QStringLiteral("taskGroupName"));
    column->addWidget(new FormChildWithTitle(QStringLiteral("Name"), name, {}, body));
    auto* percentage = new CustomInputFormField({.initialValue = c->groupPercentageText.value(),
                                                 .hintText = QStringLiteral("Percentage %"),
                                                 .keyboardType = InputKind::decimal,
                                                 .textAlign = Qt::AlignLeft,
                                                 .inputformatter = {&decimalOnlyInput},
                                                 .onChanged =
                                                     [c](const QString& text) {
                                                         if (c) c->setGroupPercentage(text);
                                                     }},
                                                body);
    percentage->setObjectName(QStringLiteral("taskGroupPercentage"));
    column->addWidget(new FormChildWithTitle(QStringLiteral("Percentage %"), percentage, {}, body));
    // What the fields' own check does not say (a lone ".", a value above 100).
    auto* error = new CustomText(QString(), {.size = 11, .color = kRed}, body);
    error->setObjectName(QStringLiteral("taskGroupError"));
    column->addWidget(error);
    column->addStretch(1);
    // Shows the percentage's error once showGroupErrors is set. The empty-field text is left out,
    // because the field's own check already says it and the message would stand there twice.
    const auto refresh = [c, error] {
        if (!c) return;
        const QString p = c->groupPercentageError();
        error->setText(c->showGroupErrors.value() && p != emptyFieldText() ? p : QString());
    };
    c->showGroupErrors.subscribe(body, refresh);
    // Following the text as well as the flag lets the message change while the user corrects the
    // value, without waiting for another save.
    c->groupPercentageText.subscribe(body, refresh);
    refresh();
    return scrollingBody(body);
}

}  // namespace

void closeTopDialog() {
    // Without a Navigator there is nothing to close, and the call does nothing.
    if (Navigator* nav = Navigator::instance()) nav->back();
}

// `controller` must not be null, since the address of its saving flag is taken at once; the
// callbacks test their own QPointer because they run later.
void showStagePanel(TaskController* controller) {
    QPointer<TaskController> c(controller);
    // The body does not exist yet when the save callback is made, so both callbacks share this
    // slot: the builder fills it and the save reads it. The QPointer inside turns null when the
    // body is deleted, and no row is then looked at.
    auto shown = std::make_shared<QPointer<QWidget>>();
    openStageSideForm(
        QStringLiteral("Manage Stages"), QStringLiteral("taskStagePanel"),
        [c, shown] {
            // The form needs a widget in either case, so it gets an empty one if the controller is
            // gone.
            QWidget* body = c ? stagePanelBody(c) : new QWidget;
            *shown = body;
            return body;
        },
        [c, shown] {
            if (!c) return;
            // An emptied name field keeps the stage's name but holds the save back.
            bool named = true;
            // The rows and their parts are found by object name, so these names must match the
            // ones the stage editor sets. A name that no longer matched would find no rows, and
            // the save would go ahead unchecked.
            if (QWidget* body = shown->data())
                for (QWidget* row : body->findChildren<QWidget*>(QStringLiteral("stageRow"))) {
                    auto* edit = row->findChild<QLineEdit*>(QStringLiteral("stageName"));
                    // Spaces alone count as empty. A row in which no name field is found counts as
                    // named and does not hold the save back.
                    const bool empty = edit && edit->text().trimmed().isEmpty();
                    if (auto* error = row->findChild<QWidget*>(QStringLiteral("stageNameError")))
                        error->setVisible(empty);
                    // The loop goes on after the first empty name, so that the message of each row
                    // is shown or hidden in one pass. With the names "A", "" and "C", the second
                    // row's message appears and `named` ends false.
                    named = named && !empty;
                }
            // Set on a good save too, which clears the flag left by an earlier refused one.
            c->showNameErrors.set(!named);
            // The working list is passed as it stands, with the renames, colours and order already
            // in it. The save runs on its own, and the form follows it through isSavingStages.
            if (named) fire(c->createStageSaveHandler(c->workingStages.value()));
        },
        [c] {
            if (c) c->cancelStagePanel();
        },
        &controller->isSavingStages);
}

// `controller` must not be null: its isEdit flag is read for the title and the address of isSaving
// is taken before the form opens.
void showTaskEditor(AddTaskItemController* controller) {
    QPointer<AddTaskItemController> c(controller);
    Navigator* nav = Navigator::instance();
    // Decided once, when the editor opens: a host 767 wide gets the stacked layout, 768 the paired
    // one. Without a navigator or host the wide layout is used. A later resize does not rearrange
    // the fields.
    const bool small = nav && nav->host() && nav->host()->width() < 768;
    openStageSideForm(
        c->isEdit.value() ? QStringLiteral("Edit Task") : QStringLiteral("Add Task"), QStringLiteral("taskEditor"),
        [c, small] { return c ? editorBody(c, small) : new QWidget; },
        [c] {
            // The form checks nothing itself; the handler judges the task and `refresh` shows the
            // outcome through showErrors. Its bool result is not used here.
            if (c) fire(c->saveTaskHandler());
        },
        [c] {
            if (c) c->cancel();
        },
        &controller->isSaving);
}

// `controller` must not be null. isEditGroup has to be set before this call, as the title is
// chosen from it once and does not follow later changes.
void showTaskGroupPanel(TaskController* controller) {
    QPointer<TaskController> c(controller);
    auto shown = std::make_shared<QPointer<QWidget>>();
    openStageSideForm(
        controller->isEditGroup.value() ? QStringLiteral("Edit Task Group") : QStringLiteral("Add Task Group"),
        QStringLiteral("addTaskGroupDialog"),
        [c, shown] {
            QWidget* body = c ? taskGroupBody(c) : new QWidget;
            *shown = body;
            return body;
        },
        [c, shown] {
            if (!c) return;
            // Lets the fields show their own messages. The handler on the next line is called in
            // either case, so whether the group is saved is decided there and not by this check.
            if (QWidget* body = shown->data()) validateForm(body);
            fire(c->saveTaskGroupHandler());
        },
        [c] {
            if (c) c->cancelTaskGroupPanel();
        },
        &controller->isSavingGroup);
}

}  // namespace kemora::task
