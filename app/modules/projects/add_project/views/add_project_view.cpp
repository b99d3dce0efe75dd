/*
 * Builds the project form page in a large and a small layout over one AddProjectController. Texts
 * and choices are written to the controller by callbacks, so the widgets hold no project data of
 * their own and either layout can be built from its state. Stages, task lines and the active
 * switch of the large layout come back by subscriptions to the controller's Rx values, while the
 * drop-downs read the project once as they are built. Save marks the faulty fields and then starts
 * the controller's save, which decides by itself whether to go on. Callbacks hold the controller
 * through QPointer and do nothing once it is gone.
 */
#include "app/modules/projects/add_project/views/add_project_view.h"

#include "app/helpers/theme_helper.h"
#include "app/modules/accounts/kit/views/add_new_account_view.h"
#include "app/modules/projects/add_project/controllers/add_project_controller.h"
#include "app/modules/projects/kit/controllers/project_groups_controller.h"
#include "app/modules/projects/kit/controllers/project_stage_groups_controller.h"
#include "app/modules/projects/kit/controllers/project_stages_controller.h"
#include "app/modules/projects/kit/widgets/stage_table.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/screen_routes.h"
#include "app/session/ui/users_controller.h"
#include "app/widgets/buttons.h"
#include "app/widgets/custom_switch.h"
#include "app/widgets/date_fields.h"
#include "app/widgets/drop_downs.h"
#include "app/widgets/form_containers.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/leave_guard.h"
#include "app/widgets/page_scaffold.h"
#include "app/widgets/placeholders.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/retire_widget.h"
#include "app/widgets/scrolling_column.h"
#include "app/widgets/search_picker/local_pickers.h"
#include "app/widgets/search_picker/server_pickers.h"
#include "app/widgets/widget_style.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QJsonDocument>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QScrollArea>
#include <QVBoxLayout>

namespace kemora::add_project {

namespace {

using projects_kit::percentageText;
using projects_kit::StageTableSpec;

// fromRgba reads 0xAARRGGBB, so the leading FF is the alpha and both colours are opaque.
const QColor kOrange = QColor::fromRgba(0xFFF6761A);
const QColor kGreen = QColor::fromRgba(0xFF3BCF88);

// Asks isBuilt before find, so the form only uses list controllers that already exist. The helpers
// below turn the null into an empty list, which leaves a picker without choices instead of
// stopping the form.
template <class C>
C* builtOrNull() {
    Registry& r = Registry::instance();
    return r.isBuilt<C>() ? r.find<C>() : nullptr;
}

// Passed to the stage picker by address, as stageGroups and users are to theirs, so the picker can
// call it for the list of that moment rather than keep one from when the form was built. Each call
// returns its own QList, which the caller may hold while the controller's list changes.
QList<ProjectStageModel> masterStages() {
    auto* c = builtOrNull<ProjectStagesController>();
    return c ? c->stages.value() : QList<ProjectStageModel>();
}
QList<ProjectStageGroupModel> stageGroups() {
    auto* c = builtOrNull<ProjectStageGroupsController>();
    return c ? c->stageGroups.value() : QList<ProjectStageGroupModel>();
}
QList<UserModel> users() {
    auto* c = builtOrNull<UsersController>();
    return c ? c->users.value() : QList<UserModel>();
}
// Unlike the three list functions above, this runs once, while the group drop-down is being built,
// so the items are those loaded at that moment.
QList<DropDownItem> groupItems() {
    QList<DropDownItem> items;
    // A group without an id is left out because the id is the value handed to selectGroup. One
    // without a name stays, with an empty label.
    if (auto* c = builtOrNull<ProjectGroupsController>())
        for (const ProjectGroupModel& g : c->groups.value())
            if (g.id && !g.id->isEmpty()) items << DropDownItem{*g.id, g.name.value_or(QString())};
    return items;
}

// Formatter for the share field: keeps the longest start of the text that reads as a decimal and
// ignores the old text. "12.5%" becomes "12.5", "1.2.3" becomes "1.2" and "abc" becomes empty.
// Each part of the pattern is optional, so it always matches, if only the empty text. It sets no
// upper limit on the number.
QString leadingShare(const QString&, const QString& newText) {
    static const QRegularExpression leading(QStringLiteral("^\\d*\\.?\\d*"));
    return leading.match(newText).captured(0);
}

// A required text of five lines, bound to the controller both ways.
class MultiLineField : public FormFieldBase {
public:
    // The text controller is kept as a plain pointer by both connections below, so it has to live
    // as long as the field can be edited.
    MultiLineField(TextController* text, const QString& hint, bool required) : m_required(required) {
        m_edit = new QPlainTextEdit(text->text.value(), this);
        m_edit->setObjectName(QStringLiteral("projectDescription"));
        m_edit->setPlaceholderText(hint);
        // Five line heights of the editor's font plus 14 pixels for frame and margins; a longer
        // text scrolls inside the field.
        m_edit->setFixedHeight(QFontMetrics(m_edit->font()).lineSpacing() * 5 + 14);
        QObject::connect(m_edit, &QPlainTextEdit::textChanged, m_edit,
                         [this, text] { text->text.set(m_edit->toPlainText()); });
        // The comparison keeps the two directions from feeding each other. Typing sets the
        // controller, which can notify this subscriber; without the check setPlainText would then
        // run on each key, putting the cursor back at the start and clearing the undo history.
        text->text.subscribe(m_edit, [this, text] {
            if (m_edit->toPlainText() != text->text.value()) m_edit->setPlainText(text->text.value());
        });
        setBody(m_edit);
    }

protected:
    // The text is trimmed first, so spaces and line breaks alone count as empty. The check reads
    // the editor itself, which the connections above keep equal to the controller.
    QString validationError() const override {
        return m_required && m_edit->toPlainText().trimmed().isEmpty() ? emptyFieldText() : QString();
    }
    // Deliberately empty override: the editor's own look does not change when the field is in
    // error.
    void showErrorState(bool) override {}

private:
    QPlainTextEdit* m_edit;
    bool m_required;
};

// The required flag goes to the title wrapper only. Whether the child itself refuses an empty
// value is its own option, so the two have to be set to agree, as the description field does by
// passing true to both.
QWidget* titled(const QString& title, QWidget* child, bool required = false) {
    return new FormChildWithTitle(title, child, {.isRequired = required});
}

// The options come by value and have controller and hintText overwritten here, so a caller sets
// only the others, such as required or inputformatter.
QWidget* textField(TextController* text, const QString& hint, const char* name, InputFieldOptions more = {}) {
    more.controller = text;
    more.hintText = hint;
    auto* f = new CustomInputFormField(more);
    f->setObjectName(QString::fromLatin1(name));
    return f;
}

// Shared by group, status, priority and team. The small form uses the mobile class and repeats the
// hint as a label, since it is placed in the column without a title around it.
QWidget* dropDown(const QString& hint, const QList<DropDownItem>& items, const QString& value,
                  std::function<void(const QString&)> onChanged, const char* name, bool required, bool small) {
    // The list also reports a focus node, which this form does not need. An empty onChanged is
    // allowed and is tested here, because calling an empty std::function throws.
    DropDownChanged changed = [onChanged](const QString& v, FocusNode*) {
        if (onChanged) onChanged(v);
    };
    DropDownOptions options{.isRequired = required};
    if (small) options.labelText = hint;
    CustomDropDownList* list = small ? new CustomDropDownListMobile(hint, items, changed, options)
                                     : new CustomDropDownList(hint, items, changed, options);
    list->setObjectName(QString::fromLatin1(name));
    // An empty value means nothing has been chosen yet, so the list is left as built, showing its
    // hint.
    if (!value.isEmpty()) list->setValue(value);
    return list;
}

// Only the callback is guarded by QPointer. The text controller and focus node are members of the
// controller and go to the picker as plain pointers, so the picker must not use them after the
// controller is gone.
QWidget* clientPicker(AddProjectController* controller) {
    QPointer<AddProjectController> c(controller);
    auto* picker =
        CustomerDropDownSearch({.controller = &controller->clientText, .focusNode = &controller->clientFocus},
                               [c](const AccountModel& a) {
                                   if (c) c->selectClient(a);
                               },
                               {QStringLiteral("sundry-debtors"), QStringLiteral("sundry-creditors")});
    picker->setObjectName(QStringLiteral("projectClient"));
    return picker;
}

// The picker gets the address of users, not a list. The choice goes through selectStaff, while the
// typed text lives in the controller's staffText.
QWidget* staffPicker(AddProjectController* controller) {
    QPointer<AddProjectController> c(controller);
    auto* picker = UserDropDownSearch(
        &users, {.controller = &controller->staffText, .focusNode = &controller->staffFocus}, [c](const UserModel& u) {
            if (c) c->selectStaff(u);
        });
    picker->setObjectName(QStringLiteral("projectStaff"));
    return picker;
}

// A project without a group and a group without an id both give an empty text, which dropDown
// takes as no choice.
QString groupIdOf(const AddProjectController* c) {
    const ProjectModel& p = c->project.value();
    return p.group ? p.group->id.value_or(QString()) : QString();
}

// Required only in the large layout. This has to agree with groupRequired, which each layout sets
// for the controller's own check; changing one without the other would let the field and the save
// disagree.
QWidget* groupDropDown(AddProjectController* controller, bool small) {
    QPointer<AddProjectController> c(controller);
    return dropDown(
        QStringLiteral("Select group"), groupItems(), groupIdOf(controller),
        [c](const QString& id) {
            if (c) c->selectGroup(id);
        },
        "projectGroup", !small, small);
}

// The current status is read once, when the list is built; no subscription follows later changes
// of the project. An absent status leaves the list unchosen, and as the field is required the form
// then shows its message.
QWidget* statusDropDown(AddProjectController* controller, bool small) {
    QPointer<AddProjectController> c(controller);
    return dropDown(
        QStringLiteral("Select status"), dropDownItems(AddProjectController::statuses),
        controller->project.value().status.value_or(QString()),
        [c](const QString& v) {
            if (c) c->selectStatus(v);
        },
        "projectStatus", true, small);
}

// Built the same way as the status list: read once from the project, required in both layouts, and
// written back through selectPriority.
QWidget* priorityDropDown(AddProjectController* controller, bool small) {
    QPointer<AddProjectController> c(controller);
    return dropDown(
        QStringLiteral("Select Priority"), dropDownItems(AddProjectController::priorities),
        controller->project.value().priority.value_or(QString()),
        [c](const QString& v) {
            if (c) c->selectPriority(v);
        },
        "projectPriority", true, small);
}

// A single item and no callback: choosing it changes nothing in the project, and the field is not
// required, so it cannot hold up a save.
QWidget* teamDropDown(bool small) {
    return dropDown(QStringLiteral("Select Team"), {DropDownItem{QStringLiteral("Soon"), {}}}, {}, {}, "projectTeam",
                    false, small);
}

// Always required, so both dates must be filled in either layout. The title's own flag is given
// separately by the callers.
QWidget* dateField(TextController* text, const QString& hint, const char* name) {
    auto* f = new CustomInputDateFormField({.controller = text, .hintText = hint, .required = true});
    f->setObjectName(QString::fromLatin1(name));
    return f;
}

// The table's last row: the stage picker, its share, its task lines and the tick that adds it.
QWidget* entryRow(AddProjectController* controller, const QList<int>& stretch) {
    // The entry fields are bound to the controller's entry members, so handleStageAdd can read the
    // row without knowing these widgets.
    QPointer<AddProjectController> c(controller);
    auto* picker = ProjectStageDropDownSearch(&masterStages,
                                              {.controller = &controller->entryStageText,
                                               .focusNode = &controller->entryStageFocus,
                                               .nextFocusNode = &controller->entryPercentageFocus},
                                              [c](const ProjectStageModel& s) {
                                                  // Index -1 fits no row of the table, whose stages
                                                  // count from 0, and so marks the choice as made in
                                                  // the entry row.
                                                  if (c) c->handleStageSlect(s, -1);
                                              });
    picker->setObjectName(QStringLiteral("entryStage"));
    // Not required, because the row lies inside the form that save validates and is blank whenever
    // no stage is being entered. A required field here would then show an error on an otherwise
    // complete form.
    auto* percent = new CustomInputFormField({.controller = &controller->entryPercentageText,
                                              .hintText = QStringLiteral("1"),
                                              .focusNode = &controller->entryPercentageFocus,
                                              .required = false,
                                              .keyboardType = InputKind::decimal,
                                              .inputformatter = {&leadingShare}});
    percent->setObjectName(QStringLiteral("entryPercentage"));
    auto* tasks = new RoundedIconButton(IconKind::add, {.circleColor = ThemeHelper::primaryColor(),
                                                        .iconSize = 14,
                                                        .padding = 7,
                                                        .onTap =
                                                            [c] {
                                                                // The handler is a coroutine and a tap callback
                                                                // cannot await it, so fire starts it and the tap
                                                                // returns at once.
                                                                if (c) fire(c->handleStaticLineTaskAdd());
                                                            },
                                                        .tooltip = QStringLiteral("Tasks")});
    tasks->setObjectName(QStringLiteral("entryTasksButton"));
    auto* taskCount = new CustomText(QString(), {.size = 12});
    taskCount->setObjectName(QStringLiteral("entryTaskTitles"));
    // Lists the titles of the chosen tasks, joined by commas; a task without a title still takes
    // its place as an empty text. The label is used without a guard, so it is also given as the
    // subscription's owner: the two have to end together.
    auto showTasks = [c, taskCount] {
        if (!c) return;
        QStringList titles;
        for (const auto& t : c->entryTasks.value()) titles << t.title.value_or(QString());
        taskCount->setText(titles.join(QStringLiteral(", ")));
    };
    controller->entryTasks.subscribe(taskCount, showTasks);
    // Fills the label at once, without waiting for a change, as the controller may already hold
    // tasks when the row is built.
    showTasks();
    auto* taskCell = new QWidget;
    auto* h = new QHBoxLayout(taskCell);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(tasks);
    h->addWidget(taskCount, 1);
    auto* tick =
        new RoundedIconButton(IconKind::check, {.circleColor = kGreen, .iconSize = 14, .padding = 7, .onTap = [c] {
                                                    // The result is dropped on purpose: when the stage
                                                    // is refused, the controller has already told the
                                                    // user why.
                                                    if (c) c->handleStageAdd();
                                                }});
    tick->setObjectName(QStringLiteral("addStageButton"));
    auto* tickCell = new QWidget;
    auto* t = new QHBoxLayout(tickCell);
    t->setContentsMargins(0, 0, 0, 0);
    t->addWidget(tick);
    t->addStretch(1);
    // The cells must match the table's headings and the stretch list in number and order: number,
    // stage, share, tasks, button.
    QWidget* row = projects_kit::stageTableRow(
        {new CustomText(QStringLiteral("#"), {.size = 13}), picker, percent, taskCell, tickCell}, stretch);
    row->setObjectName(QStringLiteral("stageEntryRow"));
    return row;
}

// Redraws by replacing the whole table, while one entry row is carried over from each table to the
// next. That keeps its widgets, and so what is being typed in them, alive across the change.
QWidget* stagesTable(AddProjectController* controller) {
    QPointer<AddProjectController> c(controller);
    // One weight for each of the five columns, used for the entry row and the table alike so that
    // their columns line up. Of 11 parts the stage name takes 4 and the number 1.
    const QList<int> stretch{1, 4, 2, 2, 2};
    auto* holder = new QWidget;
    holder->setObjectName(QStringLiteral("projectStages"));
    auto* column = new QVBoxLayout(holder);
    column->setContentsMargins(0, 0, 0, 0);
    QWidget* entry = entryRow(controller, stretch);
    // Held by shared_ptr because fill is copied into the subscription and also called here: both
    // copies must see the same table and the same last drawn stages. The inner QPointer turns null
    // if the table is deleted elsewhere.
    auto shown = std::make_shared<QPointer<QWidget>>();
    auto shownStages = std::make_shared<QByteArray>();
    auto fill = [c, column, entry, shown, stretch, shownStages] {
        if (!c) return;
        // Only a change of the stages redraws the table (a typed choice elsewhere does not).
        QByteArray stages;
        // The stages' compact JSON, put end to end, serves as a fingerprint, so a change in a
        // stage field that toJson writes counts as a change, as does a new order.
        for (const project_model::Stage& s : c->project.value().stages)
            stages += QJsonDocument(s.toJson()).toJson(QJsonDocument::Compact);
        // The test of shown matters on the first run: a project without stages gives an empty
        // text, equal to the initial shownStages, and without that test the table and its entry
        // row would not appear.
        if (*shown && stages == *shownStages) return;
        *shownStages = stages;
        // The entry row is a child of the old table. It has to be detached before that table is
        // retired, or it would be deleted along with it and the new table would get a dangling
        // pointer.
        if (QWidget* old = *shown) {
            entry->setParent(nullptr);
            retireFromLayout(column, old);
        }
        StageTableSpec spec{.titles = {QStringLiteral("S/n"), QStringLiteral("Stage Name"),
                                       QStringLiteral("Percenatge"), QStringLiteral("Tasks"), QString()},
                            .stretch = stretch,
                            .onRemove =
                                [c](int i) {
                                    // The rows are built below in the order of the project's
                                    // stages, so a row's index is also the index of its stage.
                                    if (c) c->handleRemoveStage(i);
                                },
                            .entryRow = entry};
        const auto& list = c->project.value().stages;
        for (int i = 0; i < list.size(); ++i) {
            const project_model::Stage& s = list.at(i);
            QStringList titles;
            for (const auto& t : s.tasks.value_or(QList<project_model::StageGroupTask>()))
                titles << t.title.value_or(QString());
            // The visible number starts at 1 while the list index starts at 0: the stage at index
            // 0 is shown as "1". A missing stage or name leaves its cell empty, so the row still
            // has a text for each heading.
            spec.rows << QStringList{QString::number(i + 1), s.stage ? s.stage->name.value_or(QString()) : QString(),
                                     percentageText(s.percentage), titles.join(QStringLiteral(", "))};
        }
        *shown = projects_kit::stageTable(spec);
        column->addWidget(*shown);
    };
    controller->project.subscribe(holder, fill);
    // Draws the first table; the subscription is there for the later changes.
    fill();
    return holder;
}

// The outcome of validateForm does not stop the save here. It is run for the messages at the
// fields, and saveHandler is started in either case.
void save(AddProjectController* c, QWidget* form) {
    if (!c) return;
    validateForm(form);  // every field shows its own message; the save tells the first problem
    fire(c->saveHandler());
}

// The form is the widget whose fields are to be validated, not the button's parent: in the small
// layout the button stands outside it. Both pointers are guarded because the button's callback may
// outlive them.
QWidget* saveButton(AddProjectController* controller, QWidget* form, ActionButtonSize size) {
    QPointer<AddProjectController> c(controller);
    QPointer<QWidget> f(form);
    auto* button = new SaveButton(
        QStringLiteral("Save"), [c, f] { save(c, f); }, size);
    button->setObjectName(QStringLiteral("saveButton"));
    // Blocks a second press while a save is running, which could otherwise send the same project
    // twice.
    disableWhile(button, controller->isSaving);
    return button;
}

QWidget* largeLayout(AddProjectController* controller) {
    QPointer<AddProjectController> c(controller);
    // Set on each build, because the small layout sets it to false on the same controller and the
    // last layout built decides.
    controller->groupRequired = true;
    const ScrollingColumn pane = scrollingColumnToFill();
    auto* scroll = pane.scroll;
    auto* inner = pane.body;
    auto* column = pane.column;
    scroll->setObjectName(QStringLiteral("AddProjectLargeScreenView"));
    column->setContentsMargins(20, 12, 20, 16);
    column->setSpacing(12);

    auto* info = new QWidget;
    auto* grid = new QGridLayout(info);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(14);
    grid->setVerticalSpacing(10);
    // Three columns of equal weight; the cells below are placed by row and column, and the
    // description spans all three.
    for (int col = 0; col < 3; ++col) grid->setColumnStretch(col, 1);
    grid->addWidget(titled(QStringLiteral("Project Name"),
                           textField(&controller->nameText, QStringLiteral("Enter Project Name"), "projectName",
                                     {.autofocus = true}),
                           true),
                    0, 0);
    auto* clientCell = new QWidget;
    auto* clientRow = new QHBoxLayout(clientCell);
    clientRow->setContentsMargins(0, 0, 0, 0);
    clientRow->addWidget(clientPicker(controller), 1);
    auto* addClient =
        new RoundedIconButton(IconKind::add, {.circleColor = ThemeHelper::primaryColor(),
                                              .iconSize = 14,
                                              .padding = 7,
                                              .onTap =
                                                  [c] {
                                                      // A newly made account takes the same path as a
                                                      // picked one, through selectClient. The controller
                                                      // is tested again inside, since the dialog may be
                                                      // answered after the form has gone. The client
                                                      // picker is given two account kinds, this dialog
                                                      // only the first of them.
                                                      accounts_kit::addAccountDialog(QStringLiteral("sundry-debtors"),
                                                                                     [c](const AccountModel& a) {
                                                                                         if (c) c->selectClient(a);
                                                                                     });
                                                  },
                                              .tooltip = QStringLiteral("Add Client")});
    addClient->setObjectName(QStringLiteral("addClientButton"));
    clientRow->addWidget(addClient);
    grid->addWidget(titled(QStringLiteral("Client"), clientCell, true), 0, 1);
    grid->addWidget(titled(QStringLiteral("Project Group"), groupDropDown(controller, false), true), 0, 2);
    grid->addWidget(titled(QStringLiteral("Description"),
                           new MultiLineField(&controller->descriptionText, QStringLiteral("...."), true), true),
                    1, 0, 1, 3);
    // The one text field in this grid marked as not required: an empty ID is accepted, as the hint
    // suggests.
    grid->addWidget(titled(QStringLiteral("ID"), textField(&controller->projectIdText, QStringLiteral("(auto)"),
                                                           "projectIdField", {.required = false})),
                    2, 0);
    grid->addWidget(titled(QStringLiteral("Assign To Team"), teamDropDown(false)), 2, 1);
    grid->addWidget(titled(QStringLiteral("Assign To Staff"), staffPicker(controller)), 2, 2);
    grid->addWidget(titled(QStringLiteral("Status"), statusDropDown(controller, false), true), 3, 0);
    grid->addWidget(titled(QStringLiteral("Priority"), priorityDropDown(controller, false), true), 3, 1);
    grid->addWidget(
        titled(
            QStringLiteral("Agreed/Quoted Amount"),
            textField(&controller->agreedAmountText, QStringLiteral("Enter Agreed Fee/Quote Amount For The Project"),
                      "projectAgreedFee", {.keyboardType = InputKind::decimal, .inputformatter = {&decimalOnlyInput}}),
            true),
        3, 2);
    grid->addWidget(
        titled(QStringLiteral("Start Date"),
               dateField(&controller->startDateText, QStringLiteral("Select Start Date"), "projectStartDate"), true),
        4, 0);
    grid->addWidget(
        titled(QStringLiteral("End Date"),
               dateField(&controller->endDateText, QStringLiteral("Select End Date"), "projectEndDate"), true),
        4, 1);
    auto* activeCell = new QWidget;
    auto* activeRow = new QHBoxLayout(activeCell);
    activeRow->setContentsMargins(0, 20, 0, 0);
    activeRow->addWidget(new CustomText(QStringLiteral("Active"), {.size = 13}));
    // An absent active flag is shown as off, here and in the subscription below, without being
    // written to the project.
    auto* active = new CustomSwitch(controller->project.value().isActive.value_or(false), [c](bool on) {
        if (c) c->setActive(on);
    });
    active->setObjectName(QStringLiteral("projectActive"));
    // Brings changes of the project back to the switch, so it follows the flag when that is set by
    // something other than a tap.
    controller->project.subscribe(active, [c, active] {
        if (c) active->setValue(c->project.value().isActive.value_or(false));
    });
    activeRow->addWidget(active);
    activeRow->addStretch(1);
    grid->addWidget(activeCell, 4, 2);
    column->addWidget(
        new ContainerWrapper(info, {.title = QStringLiteral("Project Information"),
                                    .subtitle = QStringLiteral("Please Fill Project Information, Required *"),
                                    .outerBorder = true}));

    auto* stages = new QWidget;
    auto* sv = new QVBoxLayout(stages);
    sv->setContentsMargins(0, 0, 0, 0);
    sv->setSpacing(10);
    auto* groupRow = new QHBoxLayout;
    groupRow->addWidget(new CustomText(QStringLiteral("Stage Group"), {.size = 13, .weight = 500}));
    // A chosen group is handed to handleStageGroupSelect; the stages it adds reach the table
    // through the project's subscription, so nothing here has to refresh it.
    auto* groupPicker = ProjectStageGroupDropDownSearch(
        &stageGroups, {.controller = &controller->stageGroupText, .focusNode = &controller->stageGroupFocus},
        [c](const ProjectStageGroupModel& g) {
            if (c) c->handleStageGroupSelect(g);
        });
    groupPicker->setObjectName(QStringLiteral("stageGroupPicker"));
    groupRow->addWidget(groupPicker, 1);
    auto* reset = new IconButtonV2({.bgColor = kOrange,
                                    .titleColor = QColor(Qt::white),
                                    .onTap =
                                        [c] {
                                            if (c) c->handleResetStageGroup();
                                        },
                                    .title = QStringLiteral("Reset"),
                                    .horizontalPadding = 16,
                                    .verticalPadding = 8});
    reset->setObjectName(QStringLiteral("resetStagesButton"));
    groupRow->addWidget(reset);
    sv->addLayout(groupRow);
    sv->addWidget(stagesTable(controller));
    column->addWidget(new ContainerWrapper(
        stages, {.title = QStringLiteral("Stages"),
                 .subtitle = QStringLiteral("Track and maintain a good practice by adding each stage of the project "
                                            "along with its respective percentage of the project value"),
                 .outerBorder = true}));

    // The fields were all placed under inner, which is why it is passed as the form to validate. A
    // field put outside it would not belong to the form that save checks.
    column->addLayout(cancelAndSaveRow(saveButton(controller, inner, {.width = 140, .height = 42})));
    // Takes up the spare height, so that on a tall window the containers stay together at the top.
    column->addStretch(1);
    // The scroll area takes ownership of inner. Qt wants the widget's layout in place before this
    // call, so it comes after the column is filled.
    scroll->setWidget(inner);
    // The program's icon covers the page while a save is on its way.
    busyCover(scroll, QStringLiteral("projectSavingCover"), controller->isSaving);
    return scroll;
}

// Holds the same project fields in one column, but neither the stage group nor the stage table.
// Stages the project already has are not touched by this layout and stay in the controller's
// project.
QWidget* smallLayout(AddProjectController* controller) {
    QPointer<AddProjectController> c(controller);
    // Pairs with groupDropDown, which makes the field optional when small is true. Without this
    // line the controller would still ask for a group that the layout treats as optional.
    controller->groupRequired = false;
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("AddProjectMobileView"));
    auto* outer = new QVBoxLayout(page);
    outer->setContentsMargins(0, 0, 0, 0);
    const ScrollingColumn pane = scrollingColumnToFill();
    auto* scroll = pane.scroll;
    auto* inner = pane.body;
    auto* column = pane.column;
    column->setContentsMargins(12, 10, 12, 10);
    column->setSpacing(10);
    // Counterpart of textField for this layout: the name goes into labelText instead of hintText,
    // so these fields need no title around them.
    auto mobile = [](TextController* t, const QString& label, const char* name, InputFieldOptions more = {}) {
        more.controller = t;
        more.labelText = label;
        auto* f = new CustomInputFormFieldMobile(more);
        f->setObjectName(QString::fromLatin1(name));
        return f;
    };
    column->addWidget(mobile(&controller->nameText, QStringLiteral("Project Name"), "projectName"));
    column->addWidget(clientPicker(controller));
    column->addWidget(groupDropDown(controller, true));
    column->addWidget(titled(QStringLiteral("Description"),
                             new MultiLineField(&controller->descriptionText, QStringLiteral("...."), true), true));
    column->addWidget(
        mobile(&controller->projectIdText, QStringLiteral("(auto)"), "projectIdField", {.required = false}));
    column->addWidget(teamDropDown(true));
    column->addWidget(staffPicker(controller));
    column->addWidget(statusDropDown(controller, true));
    column->addWidget(priorityDropDown(controller, true));
    column->addWidget(mobile(&controller->agreedAmountText, QStringLiteral("Agreed Fee For The Task"),
                             "projectAgreedFee",
                             {.keyboardType = InputKind::decimal, .inputformatter = {&decimalOnlyInput}}));
    column->addWidget(
        titled(QStringLiteral("Start Date"),
               dateField(&controller->startDateText, QStringLiteral("Select Start Date"), "projectStartDate"), true));
    column->addWidget(titled(QStringLiteral("End Date"),
                             dateField(&controller->endDateText, QStringLiteral("Select End Date"), "projectEndDate"),
                             true));
    // The flag is read once as the checkbox is built; later ticks go to the project through
    // setActive.
    auto* active = new CustomCheckboxMobile(QStringLiteral("Active"),
                                            controller->project.value().isActive.value_or(false), [c](bool on) {
                                                if (c) c->setActive(on);
                                            });
    active->setObjectName(QStringLiteral("projectActive"));
    column->addWidget(active);
    column->addStretch(1);
    scroll->setWidget(inner);
    // With stretch 1 the scrolling part takes the free height, and the bar added below stays
    // outside it, so Cancel and Save remain in view however long the form is.
    outer->addWidget(scroll, 1);
    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(12, 6, 12, 10);
    auto* cancel = new CancelButton([] { guardedBack(); }, QStringLiteral("Cancel"), {.expand = true});
    cancel->setObjectName(QStringLiteral("cancelButton"));
    bar->addWidget(cancel, 1);
    bar->addWidget(saveButton(controller, inner, {.expand = true}), 1);
    outer->addLayout(bar);
    return page;
}

}  // namespace

// The title is read here once, so the controller must already know whether it is editing;
// setArguments has to come before this call. The same holds for the values that the drop-downs
// read while being built.
QWidget* addProjectView(AddProjectController* controller) {
    QPointer<AddProjectController> c(controller);
    PageScaffold frame =
        makePageScaffold(controller->isEditMode() ? QStringLiteral("Edit Project") : QStringLiteral("Add Project"));
    frame.page->setObjectName(QStringLiteral("AddProjectView"));
    // Each builder has to return a widget, so an empty one stands in when the controller is
    // already gone.
    frame.body->addWidget(new ResponsiveWidget([c]() -> QWidget* { return c ? largeLayout(c) : new QWidget; }, {},
                                               [c]() -> QWidget* { return c ? smallLayout(c) : new QWidget; }),
                          1);
    // Decides what going back does: with unsaved entries the user is asked first, otherwise the
    // page is left at once. A controller that is gone has nothing to lose, so that case also
    // leaves without a question; with no Navigator nothing happens.
    Navigator::setBackGuard(frame.page, [c] {
        if (c && c->hasUnsavedEntries())
            askToLeavePage();
        else if (Navigator* nav = Navigator::instance())
            nav->back();
    });
    return frame.page;
}

}  // namespace kemora::add_project
