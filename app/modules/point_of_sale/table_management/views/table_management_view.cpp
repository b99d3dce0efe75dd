/*
 * Builds the table management page, in a large and a small layout, and the form that adds or
 * renames a group. The lists, the selected tab and the typed group name live in the controller, so
 * a layout built later picks up where the last one stood. Taps go to the controller, and its
 * changes come back through subscriptions that move the tabs and the visible grid. The group form
 * is opened by showTableGroupForm, which remembers its navigator entry; closeTableGroupForm uses
 * that entry, both for Cancel and after a successful save.
 */
#include "app/modules/point_of_sale/table_management/views/table_management_view.h"

#include "app/helpers/theme_helper.h"
#include "app/modules/point_of_sale/table_management/bindings/table_management_binding.h"
#include "app/modules/point_of_sale/table_management/controllers/table_management_controller.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/buttons.h"
#include "app/widgets/data_grid/grid_model.h"
#include "app/widgets/data_grid/list_grid.h"
#include "app/widgets/data_grid/row_taps.h"
#include "app/widgets/dialogue.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/page_scaffold.h"
#include "app/widgets/permission_checker_view.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/widget_style.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QStackedLayout>
#include <QTableView>
#include <QVBoxLayout>
#include <optional>

namespace kemora::table_management {

namespace {

// The edit button drawn in the "•••" cell.
QRect editCircle(const QRect& cell) {
    // Used for painting and for the hit test alike, so the two agree on where the button is. The
    // diameter is 26, or less in a low row: a cell 24 high gives 18. A cell of 100 by 40 at the
    // origin has its centre at (49, 19), which puts the square at (36, 6).
    const int d = qMin(26, cell.height() - 6);
    return QRect(cell.center().x() - d / 2, cell.center().y() - d / 2, d, d);
}

void paintEditButton(QPainter& p, const QRect& cell) {
    // The painter goes on to other drawing, so pen, brush and antialiasing are put back at the
    // end.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QRect r = editCircle(cell);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFFF6761A));
    p.drawEllipse(r);
    p.setPen(QPen(Qt::white, 1.6));
    // The pencil is drawn inside a margin of 8 on each side: a circle of 26 leaves 10 by 10 for
    // the diagonal stroke and its short foot.
    const QRect in = r.adjusted(8, 8, -8, -8);
    p.drawLine(in.bottomLeft(), in.topRight());
    p.drawLine(in.bottomLeft(), in.bottomLeft() + QPoint(3, 0));
    p.restore();
}

// A tap on a row's edit button opens that row's form: on every grid the list builds, the first one
// too (a layout built while the rows are already there has it from the start).
void watchEditClicks(ListGrid* list, std::function<void(const QString& id)> onEdit) {
    new RowTaps(
        list, nullptr, [list] { return list->grid()->model()->columns(); }, {QStringLiteral("action")},
        [onEdit](const RowTap& tap) {
            // The hit area is the button's square grown by 4 on each side, so a button of 26 takes
            // taps over 34 by 34. A tap elsewhere in the cell returns false and opens nothing.
            if (!editCircle(tap.rect()).adjusted(-4, -4, 4, 4).contains(tap.pos())) return false;
            const QList<GridColumn>& columns = tap.grid->model()->columns();
            // The id comes from the hidden "id" column of the tapped row, looked up by key, so
            // neither the sort order nor the column's position matters.
            onEdit(tap.cell.index.siblingAtColumn(columnIndex(columns, QStringLiteral("id"))).data().toString());
            return true;
        });
}

// One grid of the body, built anew (at page 1) whenever its state's loading mark falls.
ListGrid* managementGrid(TableManagementController* c, int index) {
    ListGridState& state = index == 0 ? c->tablesGridManager : c->groupsGridManager;
    // The painter is put on the state's own columns before the row model and the grid are made
    // from them; the controller's column lists carry none.
    for (GridColumn& column : state.tableColumns)
        if (column.key == QStringLiteral("action"))
            column.painter = [](QPainter& p, const QRect& cell, const QVariant&, const GridRow&) {
                paintEditButton(p, cell);
            };
    GridModel* rows = nullptr;
    if (index == 0) {
        auto* tables = new RecordTableModel<TableModel>(state.tableColumns, &TableManagementController::tableRowOf);
        tables->bind(c->tables);
        rows = tables;
    } else {
        auto* groups =
            new RecordTableModel<TableGroupModel>(state.tableColumns, &TableManagementController::groupRowOf);
        groups->bind(c->groups);
        rows = groups;
    }
    auto* grid = new ListGrid(state, {.variant = ListGridVariant::localPaging, .rows = rows});
    // The grid needs the row model at construction, so the model is made first without a parent
    // and handed over here; it is then deleted with the grid.
    rows->setParent(grid);
    grid->setObjectName(index == 0 ? QStringLiteral("DineTablesTable") : QStringLiteral("DineTableGroupsTable"));
    QPointer<TableManagementController> controller(c);
    watchEditClicks(grid, [controller, index](const QString& id) {
        if (!controller) return;
        // The index decides which list the id belongs to, as table ids and group ids are looked up
        // separately.
        if (index == 0)
            controller->editTable(id);
        else
            controller->editGroup(id);
    });
    return grid;
}

// Builds one complete page. The small one has a compact refresh button and a single round add
// button below the grid; the large one puts "Add Group" and "Add Table" beside the refresh button.
// Callbacks hold the controller weakly and do nothing once it is gone.
QWidget* layoutFor(TableManagementController* c, bool small) {
    PageScaffold s = makePageScaffold(QStringLiteral("Management Options"));
    s.page->setObjectName(small ? QStringLiteral("SmallScreenTableManagementView")
                                : QStringLiteral("LargeScreenTableManagementView"));
    QPointer<TableManagementController> controller(c);
    auto refresh = [controller] {
        if (controller) controller->reload();
    };
    QWidget* refreshButton = small ? static_cast<QWidget*>(new RefreshButtonMobile(refresh, s.page))
                                   : static_cast<QWidget*>(new RefreshButton(refresh, true, s.page));
    refreshButton->setObjectName(QStringLiteral("tableManagementRefresh"));
    s.actions->addWidget(refreshButton);
    if (!small) {
        // Captures by reference, which holds because it is called only while layoutFor is still
        // running.
        auto add = [&](const QString& title, Action tap, const char* name) {
            auto* b = new IconButtonV2({.bgColor = ThemeHelper::primaryColor(),
                                        .titleColor = QColor(Qt::white),
                                        .iconColor = QColor(Qt::white),
                                        .onTap = std::move(tap),
                                        .title = title,
                                        .icon = IconKind::add,
                                        .gap = 6},
                                       s.page);
            b->setObjectName(QString::fromLatin1(name));
            s.actions->addWidget(b);
        };
        add(
            QStringLiteral("Add Group"),
            [controller] {
                if (controller) controller->addTableGroup();
            },
            "addTableGroup");
        add(
            QStringLiteral("Add Table"),
            [controller] {
                if (controller) controller->addTable();
            },
            "addTable");
    }
    // A tap only calls switchTab; that sets tabIndex, and the subscriptions below move both the
    // control and the stack. A tab changed from elsewhere therefore shows here as well.
    auto* tabs = new SegmentedControlWithActions(
        c->tabLabels, c->tabIndex(),
        [controller](int i) {
            if (controller) fire(controller->switchTab(i));
        },
        {}, s.page);
    tabs->setObjectName(QStringLiteral("tableManagementTabs"));
    c->tabIndex.subscribe(tabs, [tabs, controller] {
        if (controller) tabs->setSelectedIndex(controller->tabIndex());
    });
    auto* tabRow = new QHBoxLayout;
    tabRow->addWidget(tabs);
    tabRow->addStretch(1);
    s.body->addLayout(tabRow);
    s.body->addSpacing(8);

    auto* stack = new QStackedLayout;
    // The order of adding must match tabLabels, tables at 0 and groups at 1, since tabIndex is
    // used directly as the stack's index.
    stack->addWidget(managementGrid(c, 0));
    stack->addWidget(managementGrid(c, 1));
    stack->setCurrentIndex(c->tabIndex());
    c->tabIndex.subscribe(s.page, [stack, controller] {
        if (controller) stack->setCurrentIndex(controller->tabIndex());
    });
    s.body->addLayout(stack, 1);
    if (small) {
        // One add button: the table form on "Tables", the group form on "Groups".
        auto* fab = new RoundedIconButton(IconKind::add,
                                          {.circleColor = ThemeHelper::primaryColor(),
                                           .iconSize = 22,
                                           .padding = 14,
                                           .onTap =
                                               [controller] {
                                                   if (!controller) return;
                                                   // Read at the tap, not when the button is built, so
                                                   // it follows later tab changes.
                                                   if (controller->tabIndex() == 0)
                                                       controller->addTable();
                                                   else
                                                       controller->addTableGroup();
                                               },
                                           .tooltip = QStringLiteral("Add")},
                                          s.page);
        fab->setObjectName(QStringLiteral("tableManagementAdd"));
        auto* fabRow = new QHBoxLayout;
        fabRow->addStretch(1);
        fabRow->addWidget(fab);
        s.body->addLayout(fabRow);
    }
    return s.page;
}

// An empty id makes Save create a group, any other id makes it rename that one. The name is not
// passed in: the field edits groupNameController, which addTableGroup fills before opening the
// form. Without a registered controller the form still builds, but Save does nothing.
QWidget* groupFormContent(const QString& id, bool small) {
    auto* c = Registry::instance().findIfRegistered<TableManagementController>();
    QPointer<TableManagementController> controller(c);
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("tableGroupForm"));
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    auto* title = new QLabel(QStringLiteral("Add Table Group"), content);
    title->setObjectName(QStringLiteral("tableGroupFormTitle"));
    QFont f = title->font();
    f.setPixelSize(16);
    f.setWeight(QFont::DemiBold);
    title->setFont(f);
    if (small) {
        column->addWidget(title);
    } else {
        // The title on a bar in the table-header colour.
        auto* bar = new QWidget(content);
        // A plain child widget does not paint its palette background by default, so without this
        // the bar's colour would not show.
        bar->setAutoFillBackground(true);
        QPalette pal = bar->palette();
        pal.setColor(QPalette::Window, ThemeHelper::getTableHeaderColor());
        bar->setPalette(pal);
        auto* barRow = new QHBoxLayout(bar);
        barRow->setContentsMargins(16, 10, 16, 10);
        barRow->addWidget(title);
        column->addWidget(bar);
    }
    auto* fields = new QVBoxLayout;
    fields->setContentsMargins(small ? 0 : 16, 0, small ? 0 : 16, 0);
    auto* name = new CustomInputFormField({.controller = c ? &c->groupNameController : nullptr,
                                           .hintText = QStringLiteral("Group Name"),
                                           .autofocus = true,
                                           .required = false},
                                          content);
    name->setObjectName(QStringLiteral("tableGroupName"));
    fields->addWidget(new FormChildWithTitle(QStringLiteral("Name"), name, {}, content));
    column->addLayout(fields);
    column->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(small ? 0 : 16, 0, small ? 0 : 16, small ? 0 : 12);
    buttons->addStretch(1);
    // Cancel leaves the typed text in groupNameController; the next addTableGroup overwrites it.
    auto* cancel = new CancelButton([] { closeTableGroupForm(); }, QStringLiteral("Cancel"),
                                    {.width = 200, .height = 45}, content);
    cancel->setObjectName(QStringLiteral("cancelTableGroup"));
    auto* save = new SaveButton(
        QStringLiteral("Save"),
        [controller, id] {
            // The group is put together at the press, so it carries the name as typed by then.
            if (controller) fire(controller->saveTableGroup(controller->groupFromForm(id)));
        },
        {.width = 200, .height = 45}, nullptr, {}, content);
    save->setObjectName(QStringLiteral("saveTableGroup"));
    if (c) disableWhile(save, c->isSavingGroup);
    // 200 wide where the form has room; the dialog (30 % of the window) may have less.
    for (QWidget* b : {static_cast<QWidget*>(cancel), static_cast<QWidget*>(save)}) {
        // The zero minimum lets the buttons shrink below 200. In a window 1280 wide the dialog
        // asks for 384; less the margins of 16 on each side that is 352, at most 176 for each
        // button.
        b->setMinimumWidth(0);
        b->setMaximumWidth(200);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
    buttons->addWidget(cancel);
    buttons->addWidget(save);
    column->addLayout(buttons);
    return content;
}

// The open form's entry on the navigator, so that its close never takes another page.
std::optional<OwnerId> g_groupForm;

}  // namespace

TableManagementView::TableManagementView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("TableManagementView"));
    Registry& r = Registry::instance();
    // The route's binding normally registers the controller first; this covers a view created
    // without it and leaves an existing registration alone.
    r.lazyPutIfMissing<TableManagementController>(&TableManagementBinding::build);
    TableManagementController* c = r.find<TableManagementController>();
    // The first two sizes share the large layout and only the third gets the small one. The
    // builders keep a plain pointer, so the controller must outlive this view.
    auto* responsive = new ResponsiveWidget([c] { return layoutFor(c, false); }, [c] { return layoutFor(c, false); },
                                            [c] { return layoutFor(c, true); });
    // The gate wraps the whole responsive body, so tabs, grids and add buttons all sit behind the
    // same check.
    auto* gate = new PermissionCheckerView({}, responsive, true, this);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(gate);
}

void showTableGroupForm(const QString& id) {
    Navigator* nav = Navigator::instance();
    if (!nav) return;
    QWidget* host = nav->host();
    const bool small = ResponsiveWidget::isSmallScreen(host);
    if (small) {
        customBottomSheetMobile([id] { return QList<QWidget*>{groupFormContent(id, true)}; }, false);
    } else {
        // The id is captured by value, so the builder does not depend on this function's argument.
        // The width is 30 % of the window but at least 360: a window of 1600 gives 480, one of
        // 1000 would give 300 and gets 360.
        CustomDialogue::showDialogue(
            host, [id] { return groupFormContent(id, false); }, {}, qMax(360, int(host->window()->width() * 0.3)), 200,
            false);
    }
    // Taken right after opening, while the form is the top entry; read any later, it could name a
    // page opened above the form.
    g_groupForm = nav->topId();
}

void closeTableGroupForm() {
    Navigator* nav = Navigator::instance();
    // With no form recorded there is nothing to close, so a second call after the reset below has
    // no effect.
    if (!nav || !g_groupForm) return;
    nav->closeEntry(*g_groupForm);
    g_groupForm.reset();
}

}  // namespace kemora::table_management
