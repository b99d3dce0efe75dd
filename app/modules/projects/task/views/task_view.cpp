/*
 * Builds the task area: an app bar, section tabs and a stack of section pages, in a large and a
 * small arrangement that TaskView hands to a ResponsiveWidget as two builder functions. A tab
 * click only writes the section number to the TaskController; the subscription made in areaLayout
 * then builds or shows the matching page. The selected section, the board or table choice and the
 * loading flag live in the controller, and the widgets follow them. Each such handler is
 * subscribed and then also called once by hand, which sets the starting state. Closures hold the
 * controller through a QPointer and do nothing once it is gone.
 */
#include "app/modules/projects/task/views/task_view.h"

#include "app/helpers/theme_helper.h"
#include "app/modules/projects/kit/controllers/task_controller.h"
#include "app/modules/projects/task/bindings/task_binding.h"
#include "app/modules/projects/task/views/task_board.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/account_menu.h"
#include "app/widgets/area_tabs.h"
#include "app/widgets/buttons.h"
#include "app/widgets/coming_soon_view.h"
#include "app/widgets/data_grid/action_chip.h"
#include "app/widgets/data_grid/grid_model.h"
#include "app/widgets/data_grid/list_grid.h"
#include "app/widgets/data_grid/pagination.h"
#include "app/widgets/data_grid/row_taps.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/placeholders.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/shell_host.h"
#include "app/widgets/top_bars.h"
#include "app/widgets/widget_style.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QStackedLayout>
#include <QToolButton>
#include <QVBoxLayout>

namespace kemora::task {

namespace {

// The position in this list is the section number used by selectedSection, by the switch in
// sectionPage and by the icon list in areaLayout. A new section needs an entry in all three, at
// the same position.
const QStringList kSections{QStringLiteral("Dashboard"), QStringLiteral("Task"), QStringLiteral("Group"),
                            QStringLiteral("Settings")};

// The binding has to run before the lookup, which expects the controller in the registry. This
// happens again for each arrangement that is built, not once per program run.
TaskController* controller() {
    TaskBinding::dependencies();
    return Registry::instance().find<TaskController>();
}

QWidget* backButton(QWidget* parent) {
    auto* back = new IconButtonV2({.bgColor = Qt::transparent,
                                   .onTap =
                                       [] {
                                           // Without a navigator the click does nothing.
                                           if (Navigator* nav = Navigator::instance()) nav->goBack();
                                       },
                                   .icon = IconKind::chevronLeft},
                                  parent);
    back->setObjectName(QStringLiteral("back"));
    return back;
}

// The overlay over the section page while the controller loads: the application icon and a spinner
// on a veil of the primary colour.
class LoadingOverlay : public QWidget {
public:
    // The parent must not be null, as the filter is installed on it. The overlay belongs to no
    // layout, so it learns of size changes by watching the parent's events.
    explicit LoadingOverlay(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("taskLoadingOverlay"));
        // Qt then paints no background of its own, so the page stays visible through the veil that
        // paintEvent draws.
        setAttribute(Qt::WA_NoSystemBackground);
        auto* column = new QVBoxLayout(this);
        column->addStretch(1);
        auto* icon = new QLabel(this);
        icon->setPixmap(QPixmap(QStringLiteral(":/assets/icons/icon.png"))
                            .scaled(48, 48, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        column->addWidget(icon, 0, Qt::AlignHCenter);
        column->addWidget(new Spinner(36, 3, this), 0, Qt::AlignHCenter);
        column->addStretch(1);
        parent->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The parent already has its new size when the resize event arrives, so rect() is current
        // here. Returning false lets the parent go on to handle the event itself.
        if (watched == parentWidget() && event->type() == QEvent::Resize) setGeometry(parentWidget()->rect());
        return false;
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), withOpacity(ThemeHelper::primaryColor(), 0.12));
    }
};

QWidget* settingsPage() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("TaskSettingsView"));
    auto* column = new QVBoxLayout(page);
    column->addWidget(
        new CustomText(QStringLiteral("Settings is working"), {.size = 16, .align = Qt::AlignCenter}, page), 1);
    return page;
}

// The groups page: a heading, the grid of groups and a way to add one. The large form has the add
// button in the heading; the small form floats a round one over the corner. Both run the same
// addGroup closure.
QWidget* groupPage(TaskController* c, bool small) {
    QPointer<TaskController> self(c);
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("TaskGroupView"));
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(small ? 10 : 16, 12, small ? 10 : 16, 8);
    auto* head = new QHBoxLayout;
    head->addWidget(new CustomText(QStringLiteral("Task Group"), {.size = 17, .weight = 600}, page), 1);
    const auto addGroup = [self] {
        // False and an empty group ask for a new entry; the row tap below passes true and the
        // group to edit.
        if (self) self->addTaskGroupDialog(false, std::nullopt);
    };
    if (!small) {
        auto* add = new IconButtonV2({.bgColor = Qt::transparent,
                                      .onTap = addGroup,
                                      .title = QStringLiteral("Add Group"),
                                      .icon = IconKind::add,
                                      .gap = 6,
                                      .showBorder = true},
                                     page);
        add->setObjectName(QStringLiteral("addTaskGroup"));
        head->addWidget(add);
    }
    column->addLayout(head);
    // The widths and the painter go into the controller's own column list, not a copy. This has to
    // stay ahead of the model and the grid, which are both handed these columns.
    fitPercentWidths(c->groupGrid.tableColumns, 78);
    for (GridColumn& col : c->groupGrid.tableColumns)
        if (col.key == QLatin1String("action"))
            col.painter = [](QPainter& p, const QRect& cell, const QVariant&, const GridRow& row) {
                // A row without an id gets no edit icon, in step with the tap handler below, which
                // ignores such a row.
                if (!row.id.isEmpty()) paintCellEditIcon(p, cell, ThemeHelper::primaryColor());
            };
    auto* bodyBox = new QWidget(page);
    // Shows either the loading card or the grid, never both. The grid is built at once and merely
    // hidden, so a change of isLoading only switches the current widget.
    auto* body = new QStackedLayout(bodyBox);
    auto* loadingBox = new QWidget(bodyBox);
    auto* loadingColumn = new QVBoxLayout(loadingBox);
    loadingColumn->addStretch(1);
    auto* loadingCard = new CustomLoading(loadingBox);
    loadingCard->setObjectName(QStringLiteral("taskGroupLoading"));
    loadingColumn->addWidget(loadingCard, 0, Qt::AlignCenter);
    loadingColumn->addStretch(1);
    body->addWidget(loadingBox);
    auto* rows = new RecordTableModel<TaskGroupModel>(
        c->groupGrid.tableColumns,
        [self](const TaskGroupModel& g, qsizetype i) { return self ? self->taskGroupRow(g, i) : GridRow{}; }, bodyBox);
    rows->bind(c->taskGroups);
    auto* list = new ListGrid(
        c->groupGrid, {.variant = ListGridVariant::allRows, .grid = {.filterRow = true}, .rows = rows}, bodyBox);
    list->setObjectName(QStringLiteral("taskGroupGrid"));
    // The edit icon opens the group of the row.
    new RowTaps(
        list, nullptr, [self] { return self ? self->groupGrid.tableColumns : QList<GridColumn>(); },
        {QStringLiteral("action")},
        [self](const RowTap& tap) {
            if (!self || tap.row.id.isEmpty()) return true;
            // The group is looked up again by id at the time of the tap, so a group that has since
            // left the list opens nothing. The dialog gets a copy of the group, not the pointer.
            if (const TaskGroupModel* g = self->taskGroupById(tap.row.id)) self->addTaskGroupDialog(true, *g);
            return true;
        });
    body->addWidget(list);
    column->addWidget(bodyBox, 1);
    const auto loading = [self, body, loadingBox, list] {
        // The cast gives both branches of the conditional the common type QWidget*; without it the
        // grid's own type would not match.
        if (self) body->setCurrentWidget(self->isLoading.value() ? loadingBox : static_cast<QWidget*>(list));
    };
    c->isLoading.subscribe(page, loading);
    loading();
    if (small) {
        auto* add = new RoundedIconButton(IconKind::add,
                                          {.circleColor = ThemeHelper::primaryColor(),
                                           .iconSize = 22,
                                           .padding = 14,
                                           .onTap = addGroup,
                                           .tooltip = QStringLiteral("Add Group")},
                                          page);
        add->setObjectName(QStringLiteral("addTaskGroupFloating"));
        pinToCorner(page, add);
    }
    return page;
}

// Expects an index from 0 to 3, which areaLayout ensures by clamping, so the default branch stands
// for section 0, "Dashboard". Pages are returned without a parent, and the stack that receives
// them takes ownership.
QWidget* sectionPage(TaskController* c, int index, bool small) {
    switch (index) {
        case 1:
            return small ? taskHomeSmall(c, nullptr) : taskHomeLarge(c, nullptr);
        case 2:
            return groupPage(c, small);
        case 3:
            return settingsPage();
        default: {
            auto* soon = small ? makeComingSoonSmallScreenView() : makeComingSoonLargeScreenView();
            soon->setObjectName(QStringLiteral("taskComingSoon"));
            // The route itself is built: the mark of an unbuilt route's placeholder does not apply.
            if (QWidget* title = soon->findChild<QWidget*>(QStringLiteral("comingSoonTitle")))
                title->setObjectName(QStringLiteral("taskComingSoonTitle"));
            return soon;
        }
    }
}

// Created without a parent; adding it to the column in areaLayout gives it one. The name in the
// style sheet must match the object name, or the bottom line is not drawn.
QWidget* smallBar() {
    auto* bar = new QFrame;
    bar->setObjectName(QStringLiteral("taskAppBarSmallScreen"));
    bar->setFixedHeight(56);
    bar->setStyleSheet(QStringLiteral("#taskAppBarSmallScreen{border-bottom:1px solid %1;}")
                           .arg(appBarLineColor().name(QColor::HexArgb)));
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(8, 4, 12, 4);
    row->addWidget(backButton(bar));
    row->addWidget(new CustomText(QStringLiteral("Task"), {.size = 17, .weight = 600}, bar), 1);
    row->addWidget(new AccountButtonMobile(shellBelowPages(), AccountMenuActions::session(), bar));
    return bar;
}

// Puts together one arrangement. Large: bar on top, side menu left of the pages. Small: bar on
// top, pages, then the tabs at the bottom.
QWidget* areaLayout(bool small) {
    TaskController* c = controller();
    QPointer<TaskController> self(c);
    auto* page = new QWidget;
    page->setObjectName(small ? QStringLiteral("TaskSmallScreenView") : QStringLiteral("TaskLargeScreenView"));
    // An explicit minimum replaces the one Qt would derive from the contents, so the page can
    // shrink below what its children ask for.
    page->setMinimumSize(1, 1);
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    QWidget* bar = small ? smallBar() : taskAppBarLargeScreen(page);
    column->addWidget(bar);
    auto* middle = new QHBoxLayout;
    middle->setContentsMargins(0, 0, 0, 0);
    middle->setSpacing(0);
    column->addLayout(middle, 1);
    const AreaTabs tabs = areaTabs(page, small, kSections,
                                   {.bottomBarName = QStringLiteral("taskBottomBar"),
                                    .sideMenuName = QStringLiteral("taskSideMenu"),
                                    .sideMenuWidth = 190,
                                    .buttonMinWidth = 170,
                                    .buttonName = [](int i) { return QStringLiteral("taskSection%1").arg(i); },
                                    .clicked =
                                        [self](int i) {
                                            // Only the controller is told. The page and the tab
                                            // marks change in show, which runs when
                                            // selectedSection changes, so a selection made
                                            // elsewhere in the program has the same effect as a
                                            // click.
                                            if (self) self->selectSection(i);
                                        }});
    QFrame* tabsBox = tabs.frame;
    // One icon per entry of kSections, in the same order; at(i) below must not run past the end.
    const QList<IconKind> icons{IconKind::grid, IconKind::task, IconKind::folder, IconKind::settings};
    const QList<QToolButton*> buttons = tabs.buttons;
    auto* stackBox = new QWidget(page);
    auto* stack = new QStackedLayout(stackBox);
    if (!small) middle->addWidget(tabsBox);
    middle->addWidget(stackBox, 1);
    if (small) column->addWidget(tabsBox);
    // A child of the box around the stack but not a page in it, so it can lie over whichever page
    // is current. The tabs and the bar are outside that box and stay uncovered.
    auto* overlay = new LoadingOverlay(stackBox);
    // Pages already built, by section number. The map is shared because the subscription and the
    // direct call below use separate copies of show; with a map in each copy, the first page would
    // be built twice. The QPointer turns null if a page is destroyed, and the page is then built
    // anew.
    auto built = std::make_shared<QHash<int, QPointer<QWidget>>>();
    auto show = [self, stack, buttons, built, icons, small, bar, overlay] {
        if (!self) return;
        // Keeps a selection outside the list usable: with four sections, -1 becomes 0 and 7
        // becomes 3.
        const int index = qBound(0, self->selectedSection.value(), int(kSections.size()) - 1);
        QPointer<QWidget>& shown = (*built)[index];
        // A section is built on its first visit and kept, so coming back to it finds the same
        // widgets in the state they were left in.
        if (!shown) {
            shown = sectionPage(self, index, small);
            stack->addWidget(shown);
        }
        stack->setCurrentWidget(shown);
        // A page just added to the box lies above its older siblings, so the overlay has to be
        // lifted again after each change of page.
        overlay->raise();
        // The small task home brings its own bar.
        bar->setVisible(!(small && index == 1));
        for (int i = 0; i < buttons.size(); ++i) {
            const bool on = i == index;
            markAreaTab(buttons.at(i), on, [&icons, i, small, on](const QColor& ink) {
                return makeIcon(icons.at(i), ink, 18, small && on ? IconStyle::solid : IconStyle::outline);
            });
        }
    };
    const auto loading = [self, overlay] {
        if (!self) return;
        // The resize filter only reacts to later changes, so the size is also taken here, before
        // the overlay is shown.
        overlay->setGeometry(overlay->parentWidget()->rect());
        overlay->setVisible(self->isLoading.value());
        overlay->raise();
    };
    c->selectedSection.subscribe(page, show);
    c->isLoading.subscribe(page, loading);
    show();
    loading();
    return page;
}

}  // namespace

// The style rule is tied to the bar's object name, so the border does not spread to its child
// widgets. HexArgb keeps the line colour's alpha in the style text. The colour is read once, when
// the bar is built.
QWidget* taskAppBarLargeScreen(QWidget* context) {
    auto* bar = new QFrame(context);
    bar->setObjectName(QStringLiteral("taskAppBarLargeScreen"));
    bar->setFixedHeight(70);
    bar->setStyleSheet(QStringLiteral("#taskAppBarLargeScreen{border-bottom:1px solid %1;}")
                           .arg(appBarLineColor().name(QColor::HexArgb)));
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(8, 4, 16, 4);
    row->setSpacing(10);
    row->addWidget(backButton(bar));
    row->addWidget(new CustomText(QStringLiteral("Task"), {.size = 18, .weight = 600}, bar));
    auto* divider = new QFrame(bar);
    divider->setFrameShape(QFrame::VLine);
    divider->setStyleSheet(QStringLiteral("color:%1;").arg(appBarLineColor().name(QColor::HexArgb)));
    row->addWidget(divider);
    row->addWidget(new InactiveSearchBox(QStringLiteral("taskSearchBox"), bar));
    row->addStretch(1);
    auto* add = new AppBarButton(
        QStringLiteral("Add Task"), IconKind::add,
        [] {
            // The bar is given no controller, so it is looked up at click time; if none is
            // registered, the click does nothing.
            if (TaskController* c = Registry::instance().findIfRegistered<TaskController>())
                c->openEditor(false, std::nullopt, std::nullopt);
        },
        {}, bar);
    add->setObjectName(QStringLiteral("addTaskButton"));
    row->addWidget(add);
    row->addWidget(
        new AccountButtonLarge({.width = 32, .height = 32}, shellBelowPages(), AccountMenuActions::session(), bar));
    return bar;
}

QWidget* taskTableView(TaskController* c, QWidget* parent) {
    auto* view = new QWidget(parent);
    view->setObjectName(QStringLiteral("TaskTableView"));
    auto* column = new QVBoxLayout(view);
    column->setContentsMargins(0, 0, 0, 0);
    QPointer<TaskController> self(c);
    fitPercentWidths(c->grid.tableColumns, 78);
    // The two chip columns draw the row's task, found by its "id".
    const auto chip = [self](bool deadline) {
        return [self, deadline](QPainter& p, const QRect& cell, const QVariant&, const GridRow& row) {
            if (!self) return;
            const TaskModel* t = self->taskById(row.id);
            if (!t) return;
            const QString text = deadline ? TaskController::deadlineChipText(*t) : TaskController::startChipText(*t);
            if (text.isEmpty()) return;
            // True only in the deadline column, when the task has no deadline or an invalid one;
            // the chip is then gray with white text.
            const bool none = deadline && !(t->deadline && t->deadline->isValid());
            QFont f = p.font();
            f.setPixelSize(12);
            p.setFont(f);
            // The text width plus 10 pixels on each side, but at least 8 less than the cell. With
            // text 70 wide, a cell of 120 gives min(112, 90) = 90, and a cell of 80 gives min(72,
            // 90) = 72. The font is set first because the measurement depends on it.
            const int w = std::min(cell.width() - 8, p.fontMetrics().horizontalAdvance(text) + 20);
            const QRect r(cell.center().x() - w / 2, cell.center().y() - 12, w, 24);
            p.save();
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(Qt::NoPen);
            p.setBrush(none ? QColor(Qt::gray) : withOpacity(ThemeHelper::primaryColor(), 0.1));
            p.drawRoundedRect(r, 12, 12);
            p.setPen(none || !getThemeStatus() ? QColor(Qt::white) : ThemeHelper::primaryColor());
            p.drawText(r, Qt::AlignCenter, text);
            p.restore();
        };
    };
    // The painters have to be in place before the model and the grid below are built from these
    // columns.
    for (GridColumn& col : c->grid.tableColumns) {
        if (col.key == QLatin1String("active")) col.painter = chip(false);
        if (col.key == QLatin1String("deadline")) col.painter = chip(true);
    }
    auto* rows = new RecordTableModel<TaskModel>(
        c->grid.tableColumns,
        [self](const TaskModel& t, qsizetype i) { return self ? self->taskRow(t, i) : GridRow{}; }, view);
    rows->bind(c->tasks);
    auto* list =
        new ListGrid(c->grid, {.variant = ListGridVariant::allRows, .grid = {.filterRow = true}, .rows = rows}, view);
    list->setObjectName(QStringLiteral("taskGrid"));
    column->addWidget(list, 1);
    return view;
}

// The large task page: a heading with the view switch and "Manage Stages", over a stack holding
// the board and the table. Both views are built up front, so switching only changes which one is
// visible.
QWidget* taskHomeLarge(TaskController* c, QWidget* parent) {
    QPointer<TaskController> self(c);
    auto* page = new QWidget(parent);
    page->setObjectName(QStringLiteral("TaskHomeView"));
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(16, 12, 16, 8);
    auto* head = new QHBoxLayout;
    head->addWidget(new CustomText(QStringLiteral("Tasks"), {.size = 17, .weight = 600}, page));
    head->addStretch(1);
    auto* toggle = new QToolButton(page);
    toggle->setObjectName(QStringLiteral("taskViewSwitch"));
    toggle->setAutoRaise(true);
    toggle->setIconSize(QSize(20, 20));
    QObject::connect(toggle, &QToolButton::clicked, toggle, [self] {
        // Only flips the value in the controller; the show closure below reacts to it and updates
        // the stack and this button.
        if (self) self->setBoardView(!self->isBoardView.value());
    });
    head->addWidget(toggle);
    auto* manage = new IconButtonV2({.bgColor = Qt::transparent,
                                     .onTap =
                                         [self] {
                                             if (self) self->addStageHandler();
                                         },
                                     .title = QStringLiteral("Manage Stages"),
                                     .icon = IconKind::settings,
                                     .gap = 6,
                                     .showBorder = true},
                                    page);
    manage->setObjectName(QStringLiteral("manageStages"));
    head->addWidget(manage);
    column->addLayout(head);
    auto* stackBox = new QWidget(page);
    auto* stack = new QStackedLayout(stackBox);
    QWidget* board = taskBoard(c, stackBox);
    stack->addWidget(board);
    auto* tableBox = new QWidget(stackBox);
    auto* tableColumn = new QVBoxLayout(tableBox);
    tableColumn->setContentsMargins(0, 0, 0, 0);
    tableColumn->addWidget(taskTableView(c, tableBox), 1);
    // The pager sits in the table's box, so it disappears together with the table when the board
    // is shown.
    tableColumn->addWidget(listPagerSlot(c, QStringLiteral("taskPager"), tableBox));
    stack->addWidget(tableBox);
    column->addWidget(stackBox, 1);
    const auto show = [self, stack, board, tableBox, toggle] {
        if (!self) return;
        const bool onBoard = self->isBoardView.value();
        stack->setCurrentWidget(onBoard ? board : tableBox);
        // The button shows the view a click leads to, not the current one: on the board it has the
        // table icon and the tip "Table".
        toggle->setIcon(makeIcon(onBoard ? IconKind::table : IconKind::grid, ThemeHelper::primaryColor(), 20));
        toggle->setToolTip(onBoard ? QStringLiteral("Table") : QStringLiteral("Board"));
    };
    c->isBoardView.subscribe(page, show);
    show();
    return page;
}

TaskView::TaskView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("TaskView"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    // The builders are passed as functions, so an arrangement is made when the ResponsiveWidget
    // calls for it. The middle slot is left empty.
    column->addWidget(
        new ResponsiveWidget([] { return areaLayout(false); }, {}, [] { return areaLayout(true); }, this));
}

}  // namespace kemora::task
