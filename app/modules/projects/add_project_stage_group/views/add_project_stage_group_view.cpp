/*
 * Builds the stage-group page and connects its widgets to the controller. ResponsiveWidget chooses
 * between a large layout, where the entry row sits inside the stage table, and a small one, where
 * the entry fields sit in the form card above it. Both bind to the same text controllers, so typed
 * text lives outside the layouts. Ticking or submitting the percentage starts addTaskLineDialog,
 * and the resulting change to stageGroup makes linesTable rebuild its rows. The page's back guard
 * asks before leaving when the controller reports unsaved entries.
 */
#include "app/modules/projects/add_project_stage_group/views/add_project_stage_group_view.h"

#include "app/modules/projects/add_project_stage_group/controllers/add_project_stage_group_controller.h"
#include "app/modules/projects/kit/controllers/project_stages_controller.h"
#include "app/modules/projects/kit/widgets/stage_table.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/buttons.h"
#include "app/widgets/form_containers.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/leave_guard.h"
#include "app/widgets/page_scaffold.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/retire_widget.h"
#include "app/widgets/search_picker/local_pickers.h"
#include "app/widgets/widget_style.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QRegularExpression>
#include <QScrollArea>
#include <QVBoxLayout>

namespace kemora::add_project_stage_group {

namespace {

using projects_kit::percentageText;
using projects_kit::stageTable;
using projects_kit::stageTableRow;
using projects_kit::StageTableSpec;

const QColor kTickGreen = QColor::fromRgba(0xFF3BCF88);

// Reads the stages from ProjectStagesController only if it has already been built, so opening the
// picker does not create that controller. Otherwise the list is empty.
QList<ProjectStageModel> masterStages() {
    Registry& r = Registry::instance();
    return r.isBuilt<ProjectStagesController>() ? r.find<ProjectStagesController>()->stages.value()
                                                : QList<ProjectStageModel>();
}

// Keeps the longest start of the text that reads as digits with at most one point: "12.5.3"
// becomes "12.5", "7%" becomes "7" and "a5" becomes empty. A lone "." passes, and percentValue in
// the controller turns it down later.
QString leadingShare(const QString&, const QString& newText) {
    static const QRegularExpression leading(QStringLiteral("^\\d*\\.?\\d*"));
    return leading.match(newText).captured(0);
}

// Shared by the tick button and the percentage field, so both ways of adding a line go through the
// same checks in addTaskLineDialog. The call starts the coroutine and does not wait for the
// task-line page.
void addLine(AddProjectStageGroupController* c) {
    if (c) fire(c->addTaskLineDialog());
}

QWidget* stagePicker(AddProjectStageGroupController* controller) {
    QPointer<AddProjectStageGroupController> c(controller);
    // The list is handed over as a function rather than a value, so the picker can read the stages
    // when it needs them. The shared text controller lets selectStage write the chosen name into
    // this field and lets the controller notice when it is typed over.
    auto* picker = ProjectStageDropDownSearch(&masterStages,
                                              {.controller = &controller->entryStageText,
                                               .focusNode = &controller->stageFocus,
                                               .nextFocusNode = &controller->percentageFocus},
                                              [c](const ProjectStageModel& s) {
                                                  if (c) c->selectStage(s);
                                              });
    picker->setObjectName(QStringLiteral("entryStage"));
    return picker;
}

// The field is limited to decimal text by leadingShare, while the ceiling of 100 is enforced by
// the controller's own subscription. Only the hint differs between layouts: empty in the table
// row, where the column title explains it.
QWidget* percentageField(AddProjectStageGroupController* controller, const QString& hint) {
    QPointer<AddProjectStageGroupController> c(controller);
    auto* field = new CustomInputFormField({.controller = &controller->entryPercentageText,
                                            .hintText = hint,
                                            .focusNode = &controller->percentageFocus,
                                            .required = false,
                                            .keyboardType = InputKind::decimal,
                                            .inputformatter = {&leadingShare},
                                            .onFieldSubmitted = [c](const QString&) {
                                                if (!c) return;
                                                // Focus leaves the field for the tick button before
                                                // the line is added, so the same entry can be
                                                // confirmed again from there if the task-line page
                                                // gives nothing back.
                                                c->addButtonFocus.requestFocus();
                                                addLine(c);
                                            }});
    field->setObjectName(QStringLiteral("entryPercentage"));
    return field;
}

QWidget* tickButton(AddProjectStageGroupController* controller) {
    // The tap handler can outlive the controller, so it holds a QPointer that turns null instead
    // of dangling.
    QPointer<AddProjectStageGroupController> c(controller);
    auto* tick = new RoundedIconButton(IconKind::check, {.circleColor = kTickGreen,
                                                         .iconSize = 14,
                                                         .padding = 7,
                                                         .focusNode = &controller->addButtonFocus,
                                                         .onTap = [c] { addLine(c); }});
    tick->setObjectName(QStringLiteral("addStageLine"));
    return tick;
}

// The stage table, built anew on every change of the group; the entry row moves along.
QWidget* linesTable(AddProjectStageGroupController* controller, QWidget* entry, const QStringList& titles,
                    const QList<int>& stretch) {
    QPointer<AddProjectStageGroupController> c(controller);
    auto* holder = new QWidget;
    holder->setObjectName(QStringLiteral("stageGroupLines"));
    auto* column = new QVBoxLayout(holder);
    column->setContentsMargins(0, 0, 0, 0);
    // The fill lambda exists as two copies, one held by the subscription and one called below.
    // Sharing this pointer lets both know which table is on screen; a plain captured pointer would
    // leave each copy with its own idea of it.
    auto shown = std::make_shared<QPointer<QWidget>>();
    auto fill = [c, column, entry, shown, titles, stretch] {
        if (!c) return;
        if (QWidget* old = *shown) {
            // The entry row is a child of the old table and would be destroyed with it. Taking it
            // out first keeps the same widgets, with their text bindings, for the next table.
            if (entry) entry->setParent(nullptr);
            // Removing a line starts from a button inside this old table, so the rebuild can run
            // while that button's handler is still active. Deleting the table outright here would
            // pull the button from under it.
            retireFromLayout(column, old);
        }
        StageTableSpec spec{.titles = titles,
                            .stretch = stretch,
                            .onRemove =
                                [c](int i) {
                                    // The row position is used directly as an index into
                                    // stageLines, which holds because the loop below adds the rows
                                    // in list order. Sorting or filtering the rows would remove
                                    // the wrong line.
                                    if (c) c->stageRemoveHandler(i);
                                },
                            .entryRow = entry,
                            .lastTitleIcon = IconKind::more};
        const auto& lines = c->stageGroup.value().stageLines;
        for (int i = 0; i < lines.size(); ++i) {
            const auto& l = lines.at(i);
            // Numbers shown start at 1 while indexes start at 0, so the line at index 2 is shown
            // as 3. A line without a stage gets an empty name but keeps its row, so positions
            // still match.
            spec.rows << QStringList{QString::number(i + 1), l.stage ? l.stage->name.value_or(QString()) : QString(),
                                     percentageText(l.percentage)};
        }
        *shown = stageTable(spec);
        column->addWidget(*shown);
    };
    controller->stageGroup.subscribe(holder, fill);
    // Draws the table for the group as it stands now; the subscription above covers later changes.
    fill();
    return holder;
}

QWidget* nameField(AddProjectStageGroupController* controller) {
    auto* name = new CustomInputFormField({.controller = &controller->nameText,
                                           .hintText = QStringLiteral("Name"),
                                           .autofocus = true,
                                           .required = false});
    name->setObjectName(QStringLiteral("stageGroupName"));
    return new FormChildWithTitle(QStringLiteral("Name"), name, {.isRequired = true});
}

QWidget* scrolling(QWidget* inner) {
    auto* scroll = new QScrollArea;
    // Lets the content grow to the width and height of the view; without it the inner widget keeps
    // its own size and the stretch at the end of each layout has no room to fill.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(inner);
    return scroll;
}

QWidget* saveButton(AddProjectStageGroupController* controller, ActionButtonSize size) {
    QPointer<AddProjectStageGroupController> c(controller);
    auto* save = new SaveButton(
        QStringLiteral("Save"),
        [c] {
            if (c) fire(c->saveHandler());
        },
        size);
    save->setObjectName(QStringLiteral("saveButton"));
    // Greys out the button for as long as isSaving is set. The controller refuses a second save by
    // itself as well, so this is the visible half of that rule.
    disableWhile(save, controller->isSaving);
    return save;
}

// Stacks the name and the stage table in one card, with cancel and save below it, all inside the
// scroll area.
QWidget* largeLayout(AddProjectStageGroupController* controller) {
    auto* inner = new QWidget;
    inner->setObjectName(QStringLiteral("AddProjectStageGroupLargeScreenView"));
    auto* column = new QVBoxLayout(inner);
    column->setContentsMargins(20, 12, 20, 16);
    column->setSpacing(12);
    auto* body = new QWidget;
    auto* v = new QVBoxLayout(body);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(10);
    v->addWidget(nameField(controller));
    v->addWidget(new CustomText(QStringLiteral("Stages"), {.size = 14, .weight = 600}));
    // The same shares go to the entry row and to the table, so their columns line up: of six
    // parts, Name and Percentage take two each. Changing one list alone would shift the entry
    // fields away from their titles.
    const QList<int> stretch{1, 2, 2, 1};
    auto* hash = new CustomText(QStringLiteral("#"), {.size = 13});
    QWidget* entry = stageTableRow(
        {hash, stagePicker(controller), percentageField(controller, QString()), tickButton(controller)}, stretch);
    entry->setObjectName(QStringLiteral("stageEntryRow"));
    // The entry row must be complete before this call, because the first table is built at once
    // and takes the row in as its last line.
    v->addWidget(linesTable(controller, entry,
                            {QStringLiteral("S/n"), QStringLiteral("Name"), QStringLiteral("Percentage"), QString()},
                            stretch));
    column->addWidget(
        new ContainerWrapper(body, {.title = QStringLiteral("Project Stage Group Information"),
                                    .subtitle = QStringLiteral("Please fill in the information below, Required *"),
                                    .outerBorder = true}));
    column->addLayout(cancelAndSaveRow(saveButton(controller, {.width = 140, .height = 42})));
    column->addStretch(1);
    return scrolling(inner);
}

QWidget* smallLayout(AddProjectStageGroupController* controller) {
    auto* page = new QWidget;
    // addProjectStageGroupView recognises the small layout by this name when it picks the title,
    // so the two strings must change together.
    page->setObjectName(QStringLiteral("AddProjectStageGroupSmallScreenView"));
    auto* outer = new QVBoxLayout(page);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* inner = new QWidget;
    auto* column = new QVBoxLayout(inner);
    column->setContentsMargins(12, 10, 12, 10);
    column->setSpacing(10);
    auto* body = new QWidget;
    auto* v = new QVBoxLayout(body);
    v->setContentsMargins(0, 0, 0, 0);
    v->addWidget(nameField(controller));
    v->addWidget(new FormChildWithTitle(QStringLiteral("Select Project Stage"), stagePicker(controller)));
    auto* row = new QHBoxLayout;
    row->addWidget(percentageField(controller, QStringLiteral("Percentage %")), 1);
    row->addWidget(tickButton(controller));
    v->addLayout(row);
    column->addWidget(
        new ContainerWrapper(body, {.title = QStringLiteral("Project Stage Group Information"),
                                    .subtitle = QStringLiteral("Please fill in the information below, Required *"),
                                    .outerBorder = true}));
    // With no entry row passed, the table holds only the group's lines, since the picker,
    // percentage and tick already stand in the card above. Name gets five of eleven parts here to
    // fit narrow widths.
    column->addWidget(linesTable(controller, nullptr,
                                 {QStringLiteral("#"), QStringLiteral("Name"), QStringLiteral("Percentage"), QString()},
                                 {1, 5, 3, 2}));
    column->addStretch(1);
    // Only this part scrolls; the button bar is added to the outer layout afterwards and stays in
    // view below it.
    outer->addWidget(scrolling(inner), 1);
    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(12, 6, 12, 10);
    auto* cancel = new CancelButton([] { guardedBack(); }, QStringLiteral("Cancel"), {.expand = true});
    cancel->setObjectName(QStringLiteral("cancelButton"));
    bar->addWidget(cancel, 1);
    bar->addWidget(saveButton(controller, {.expand = true}), 1);
    outer->addLayout(bar);
    return page;
}

}  // namespace

QWidget* addProjectStageGroupView(AddProjectStageGroupController* controller) {
    QPointer<AddProjectStageGroupController> c(controller);
    PageScaffold frame = makePageScaffold(QString());
    frame.page->setObjectName(QStringLiteral("AddProjectStageGroupView"));
    // Layouts are made by builders that may run after the controller has gone, so each falls back
    // to an empty widget instead of using a null pointer.
    auto* switcher = new ResponsiveWidget([c]() -> QWidget* { return c ? largeLayout(c) : new QWidget; }, {},
                                          [c]() -> QWidget* { return c ? smallLayout(c) : new QWidget; });
    if (auto* title = frame.page->findChild<QLabel*>(QStringLiteral("pageTitle"))) {
        auto retitle = [c, title, switcher] {
            if (!c) return;
            // Before a layout exists currentView is null, which counts as not small and gives the
            // longer title until layoutChanged corrects it.
            const bool small = switcher->currentView() && switcher->currentView()->objectName() ==
                                                              QLatin1String("AddProjectStageGroupSmallScreenView");
            title->setText(c->isEditMode() ? QStringLiteral("Edit Project Stage Group")
                                           : (small ? QStringLiteral("Add  Project Stage Group")
                                                    : QStringLiteral("Add New Project Stage Group")));
        };
        // The title depends on both the edit flag and the layout, so either change refreshes it.
        // Both connections use the label as their context, because the lambda writes to it.
        c->isEditMode.subscribe(title, retitle);
        QObject::connect(switcher, &ResponsiveWidget::layoutChanged, title, retitle);
        retitle();
    }
    frame.body->addWidget(switcher, 1);
    // Going back asks first only while the controller exists and has unsaved entries, which
    // includes a half-filled entry row. If the controller is already gone there is nothing to
    // lose, and the page simply goes back.
    Navigator::setBackGuard(frame.page, [c] {
        if (c && c->hasUnsavedEntries())
            askToLeavePage();
        else if (Navigator* nav = Navigator::instance())
            nav->back();
    });
    return frame.page;
}

}  // namespace kemora::add_project_stage_group
