/*
 * Shows the price groups in a grid and edits them in a side dialog. The view takes
 * PriceGroupsController from the registry and builds a large or a small layout, whose grid model
 * is bound to the controller's priceGroups and whose stack follows isLoading. The switch painter
 * and the edit click start from a row's id and look the group up again in the controller. The row
 * buttons are painted, not widgets, so drawing and hit testing share actionCircle. The dialog has
 * its own AddPriceGroupController, which holds the form's state until Save.
 */
#include "app/modules/catalogue/price_groups/views/price_groups_view.h"

#include "app/helpers/theme_helper.h"
#include "app/modules/catalogue/kit/controllers/price_groups_controller.h"
#include "app/platform/grid/grid_types.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"
#include "app/widgets/buttons.h"
#include "app/widgets/confirmation_helper.h"
#include "app/widgets/data_grid/cell_switch.h"
#include "app/widgets/data_grid/data_grid.h"
#include "app/widgets/data_grid/grid_model.h"
#include "app/widgets/data_grid/row_taps.h"
#include "app/widgets/dialogue.h"
#include "app/widgets/drop_downs.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/page_scaffold.h"
#include "app/widgets/permission_checker_view.h"
#include "app/widgets/placeholders.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/text_binding.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QStackedLayout>
#include <QTableView>
#include <QVBoxLayout>

namespace kemora::price_groups {

namespace {

const QColor kEditColour = QColor(0xFFF6761A);
const QColor kDeleteColour = QColor(0xFFE5484D);

// Linear search that returns null when no group matches; a group without an id compares as the
// empty string. The result points at an element of the controller's list, so use or copy it at
// once and do not keep it across a reload.
const PriceGroupModel* groupOf(const PriceGroupsController* c, const QString& id) {
    for (const PriceGroupModel& g : c->priceGroups.value())
        if (g.id.value_or(QString()) == id) return &g;
    return nullptr;
}

// The two round buttons of the action cell: edit in the left half, delete in the right.
QRect actionCircle(const QRect& cell, bool left) {
    // The diameter is 26 pixels, or less in a low row so that 6 pixels of height stay free: a 28
    // pixel cell gives 22.
    const int d = qMin(26, cell.height() - 6);
    const int gap = 10;
    // The pair is centred on the cell. With the centre at x = 100 and d = 26, x0 is 69, the left
    // circle covers 69 to 94 and the right one starts at 105, which leaves the gap of 10.
    const int x0 = cell.center().x() - d - gap / 2;
    return QRect(left ? x0 : x0 + d + gap, cell.center().y() - d / 2, d, d);
}

// The column definitions serve both the grid model and the click handler, which builds them again
// to find a column's index. Keys and their order must therefore come out the same at each call.
QList<GridColumn> tableHead(const PriceGroupsController* c) {
    QList<GridColumn> columns;
    // Hidden, but needed: the click handler reads the group's id from this column of the tapped
    // row.
    columns << GridColumn{.key = QStringLiteral("id"),
                          .title = QStringLiteral("ID"),
                          .hidden = true,
                          .frozen = GridFrozen::start,
                          .width = {0, true},
                          .minWidth = {0, true}};
    columns << GridColumn{.key = QStringLiteral("sn"),
                          .title = QStringLiteral("S.No"),
                          .kind = GridColumnKind::number,
                          .format = QStringLiteral("#,###"),
                          .width = {10, true},
                          .minWidth = {10, true}};
    columns << GridColumn{
        .key = QStringLiteral("name"), .title = QStringLiteral("Name"), .width = {25, true}, .minWidth = {25, true}};
    columns << GridColumn{.key = QStringLiteral("description"),
                          .title = QStringLiteral("Description"),
                          .width = {30, true},
                          .minWidth = {30, true}};
    GridColumn enable{.key = QStringLiteral("isActive"),
                      .title = QStringLiteral("Enable"),
                      .width = {15, true},
                      .minWidth = {15, true},
                      .enableSorting = false};
    // The painter is stored in the column and can be called after the controller is gone; the
    // guarded pointer then reads null and the switch is drawn as off.
    QPointer<const PriceGroupsController> controller(c);
    // The cell's own value is ignored, since groupRow leaves it empty. The state comes from the
    // controller's current group, and a missing group or an absent isActive is drawn as off.
    enable.painter = [controller](QPainter& p, const QRect& cell, const QVariant&, const GridRow& row) {
        const PriceGroupModel* g = controller ? groupOf(controller, row.id) : nullptr;
        const bool on = g && g->isActive.value_or(false);
        paintCellSwitch(p, QRect(cell.left() + 10, cell.center().y() - 9, 36, 18), on);
    };
    columns << enable;
    GridColumn action{.key = QStringLiteral("action"),
                      .title = QStringLiteral("•••"),
                      .kind = GridColumnKind::number,
                      .format = QStringLiteral("#,###.##"),
                      .width = {20, true},
                      .minWidth = {20, true},
                      .alignment = Qt::AlignCenter,
                      .titleAlignment = Qt::AlignCenter,
                      .enableSorting = false};
    action.painter = [](QPainter& p, const QRect& cell, const QVariant&, const GridRow&) {
        // The painter belongs to the caller, so the pen, brush and antialiasing set here are
        // undone by the restore at the end and do not leak into cells painted later.
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        for (bool left : {true, false}) {
            const QRect r = actionCircle(cell, left);
            p.setPen(Qt::NoPen);
            p.setBrush(left ? kEditColour : kDeleteColour);
            p.drawEllipse(r);
            p.setPen(QPen(Qt::white, 1.6));
            // The inset of 8 pixels per side leaves a 10 pixel square for the glyph inside a 26
            // pixel circle.
            const QRect in = r.adjusted(8, 8, -8, -8);
            if (left) {  // a pencil
                p.drawLine(in.bottomLeft(), in.topRight());
                p.drawLine(in.bottomLeft(), in.bottomLeft() + QPoint(3, 0));
            } else {  // a cross
                p.drawLine(in.topLeft(), in.bottomRight());
                p.drawLine(in.topRight(), in.bottomLeft());
            }
        }
        p.restore();
    };
    columns << action;
    return columns;
}

// A group's row, numbered by its place in the list.
GridRow groupRow(const QList<GridColumn>& columns, const PriceGroupModel& g, qsizetype index) {
    const QString id = g.id.value_or(QString());
    // The serial number is the list index plus one, so removing a group renumbers those after it.
    // "N/A" stands in for an absent description only; an empty one stays empty. The last two cells
    // hold empty text because their columns have painters.
    return makeRow(columns, id,
                   {{QStringLiteral("id"), id},
                    {QStringLiteral("sn"), int(index) + 1},
                    {QStringLiteral("name"), g.title.value_or(QString())},
                    {QStringLiteral("description"), g.description.value_or(QStringLiteral("N/A"))},
                    {QStringLiteral("isActive"), QString()},
                    {QStringLiteral("action"), QString()}});
}

// Asks first and deletes on the confirming answer. Both answers close the popup through the
// navigator, and the delete starts after that, provided the controller still exists. The id is
// captured by value because the answer comes after this function has returned.
void askAndDelete(QPointer<PriceGroupsController> c, const QString& id) {
    auto ask = ConfirmationHelper::confirmationPopup(
        QStringLiteral("Are you sure you want to delete this item?"),
        [c, id] {
            if (Navigator* nav = Navigator::instance()) nav->back(true);
            if (c) {
                auto t = c->deleteHandler(id);
                Q_UNUSED(t);
            }
        },
        [] {
            if (Navigator* nav = Navigator::instance()) nav->back(false);
        });
    Q_UNUSED(ask);
}

// Clicks on the action cell's buttons.
void watchActionClicks(DataGrid* grid, QPointer<PriceGroupsController> c) {
    new RowTaps(
        grid, c, [c] { return tableHead(c); }, {QStringLiteral("action")},
        [c](const RowTap& tap) {
            // The id is read from the tapped row itself rather than derived from the row's
            // position in the controller's list, so sorting or filtering the grid cannot point the
            // click at another group.
            const QString id =
                tap.cell.index.siblingAtColumn(columnIndex(tableHead(c), QStringLiteral("id"))).data().toString();
            const QRect cell = tap.rect();
            // The hit area is the circle's bounding square grown by 4 pixels on each side. With
            // the gap of 10 between the circles, 2 pixels remain between the two areas, so no
            // click falls into both. A click outside both returns false.
            if (actionCircle(cell, true).adjusted(-4, -4, 4, 4).contains(tap.pos())) {
                // The group is copied into the dialog's argument, so a reload of the list while
                // the dialog is open does not disturb the form. If the group has left the list,
                // nothing opens.
                if (const PriceGroupModel* g = groupOf(c, id)) showAddPriceGroupDialog(true, *g);
                return true;
            }
            if (actionCircle(cell, false).adjusted(-4, -4, 4, 4).contains(tap.pos())) {
                askAndDelete(c, id);
                return true;
            }
            return false;
        });
}

// Builds one complete page for the large or the small window, with its own model and grid over the
// same controller. The controller must not be null here; the callbacks that run later hold a
// guarded pointer instead.
QWidget* layoutFor(PriceGroupsController* c, bool small) {
    PageScaffold s = makePageScaffold(QStringLiteral("Price Groups"), nullptr, false, false);
    QPointer<PriceGroupsController> controller(c);
    auto refresh = [controller] {
        if (controller) {
            auto t = controller->getPriceGroups();
            Q_UNUSED(t);
        }
    };
    if (small) {
        s.actions->addWidget(new RefreshButtonMobile(refresh, s.page));
    } else {
        s.actions->addWidget(new RefreshButton(refresh, true, s.page));
        auto* add = new IconButtonV2({.bgColor = ThemeHelper::primaryColor(),
                                      .titleColor = QColor(Qt::white),
                                      .iconColor = QColor(Qt::white),
                                      .onTap = [] { showAddPriceGroupDialog(false); },
                                      .title = QStringLiteral("New Price Group"),
                                      .icon = IconKind::add,
                                      .gap = 6},
                                     s.page);
        add->setObjectName(QStringLiteral("newPriceGroup"));
        s.actions->addWidget(add);
    }
    const QList<GridColumn> columns = tableHead(c);
    // The list path: the controller's groups, one model bound to them for the grid's life.
    auto* rows = new RecordTableModel<PriceGroupModel>(
        columns, [columns](const PriceGroupModel& g, qsizetype index) { return groupRow(columns, g, index); }, s.page);
    rows->bind(c->priceGroups);
    auto* grid = new DataGrid(rows, {.filterRow = true}, s.page);
    rows->setParent(grid);  // the model outlives the grid's own teardown
    grid->setObjectName(QStringLiteral("priceGroupTable"));
    watchActionClicks(grid, controller);
    auto* loadingHost = new QWidget(s.page);
    auto* loadingColumn = new QVBoxLayout(loadingHost);
    loadingColumn->addWidget(new CustomLoading(loadingHost), 0, Qt::AlignCenter);
    // Both pages stay alive and the stack shows one at a time, so a reload hides the grid without
    // rebuilding it.
    auto* stack = new QStackedLayout;
    stack->addWidget(grid);
    stack->addWidget(loadingHost);
    auto show = [stack, grid, loadingHost, controller] {
        if (controller)
            stack->setCurrentWidget(controller->isLoading.value() ? loadingHost : static_cast<QWidget*>(grid));
    };
    // Called once by hand so that a load already under way shows the indicator at once, without
    // waiting for the next change of isLoading.
    show();
    c->isLoading.subscribe(loadingHost, show);
    s.body->addLayout(stack, 1);
    if (small) {
        auto* fab = new RoundedIconButton(IconKind::add,
                                          {.circleColor = ThemeHelper::primaryColor(),
                                           .iconSize = 22,
                                           .padding = 14,
                                           .onTap = [] { showAddPriceGroupDialog(false); },
                                           .tooltip = QStringLiteral("New Price Group")},
                                          s.page);
        fab->setObjectName(QStringLiteral("addPriceGroupFab"));
        // The button gets a row of its own below the stack, pushed to the right by the stretch, so
        // it does not cover the grid's last rows.
        auto* fabRow = new QHBoxLayout;
        fabRow->addStretch(1);
        fabRow->addWidget(fab);
        s.body->addLayout(fabRow);
    }
    return s.page;
}

// Builds the form around a fresh controller. The controller is a child of the content widget, so
// each dialog starts with its own state and takes it along when it closes.
QWidget* dialogContent(bool isEdit, const std::optional<PriceGroupModel>& data) {
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("priceGroupDialog"));
    auto* c = new AddPriceGroupController(content);  // dies with the dialog
    // Has to run before the widgets are made: the description text and the Enable switch read
    // their starting values from the controller once, below.
    c->open(isEdit, data);
    QPointer<AddPriceGroupController> controller(c);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(12);
    auto* header = new QLabel(isEdit ? QStringLiteral("Edit Price Group") : QStringLiteral("Add Price Group"), content);
    header->setObjectName(QStringLiteral("priceGroupDialogTitle"));
    header->setStyleSheet(QStringLiteral("font-size: 17px; font-weight: 600;"));
    column->addWidget(header);

    auto* name = new QLineEdit(content);
    name->setObjectName(QStringLiteral("priceGroupName"));
    name->setPlaceholderText(QStringLiteral("Name"));
    bindLineEdit(name, &c->titleController);
    auto* nameError = new QLabel(content);
    nameError->setObjectName(QStringLiteral("nameError"));
    nameError->setStyleSheet(QStringLiteral("color: #E5484D;"));
    nameError->hide();
    auto* nameBox = new QWidget(content);
    auto* nameColumn = new QVBoxLayout(nameBox);
    nameColumn->setContentsMargins(0, 0, 0, 0);
    nameColumn->addWidget(name);
    nameColumn->addWidget(nameError);
    column->addWidget(new FormChildWithTitle(QStringLiteral("Name"), nameBox, {.isRequired = true}, content));

    auto* description = new QPlainTextEdit(content);
    description->setObjectName(QStringLiteral("priceGroupDescription"));
    // Set before textChanged is connected, so the first fill is not written back. From then on
    // text flows from the editor to the controller only; a later change in the controller would
    // not appear here.
    description->setPlainText(c->descriptionController.text.value());
    // Room for five lines plus 16 pixels: a line spacing of 18 gives a height of 106.
    description->setFixedHeight(description->fontMetrics().lineSpacing() * 5 + 16);
    QObject::connect(description, &QPlainTextEdit::textChanged, content, [description, controller] {
        if (controller) controller->descriptionController.setText(description->toPlainText());
    });
    column->addWidget(new FormChildWithTitle(QStringLiteral("Description"), description, {}, content));

    // The switch is offered for existing groups only. It changes the dialog's own copy of the
    // group, so the grid keeps showing the old state while the form is open.
    if (isEdit) {
        auto* enable = new CustomToggleButton(
            QStringLiteral("Enable"), c->priceGroup.isActive.value_or(false),
            [controller](bool on) {
                if (controller) controller->priceGroup.isActive = on;
            },
            12, content);
        enable->setObjectName(QStringLiteral("priceGroupEnable"));
        column->addWidget(enable);
    }
    column->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* cancel = new CancelButton({}, QStringLiteral("Cancel"), {.width = 120}, content);
    auto* save = new SaveButton(
        QStringLiteral("Save"),
        [controller, nameError] {
            if (!controller) return;
            // The message is refreshed on each attempt, so a corrected name also clears the error
            // left by the previous one. With an error, the handler stops before anything is sent.
            const QString error = controller->titleError();
            nameError->setText(error);
            nameError->setVisible(!error.isEmpty());
            if (!error.isEmpty()) return;
            // The pointer is passed as a parameter on purpose: parameters are copied into the
            // coroutine's frame, whereas a capture would live in the lambda object, which is gone
            // once this handler returns during the wait.
            auto run = [](QPointer<AddPriceGroupController> c) -> QCoro::Task<> {
                const bool saved = co_await c->addPriceGroupHandler();
                // The dialog may have been closed during the wait, so the pointer is tested again
                // before going back; otherwise another page could be closed. A failed save leaves
                // the dialog open with its input.
                if (saved && c && Navigator::instance()) Navigator::instance()->back(true);
            };
            // A QCoro task starts at the call and runs on after its Task object is dropped, so the
            // save continues when this handler returns.
            auto t = run(controller);
            Q_UNUSED(t);
        },
        {.width = 120}, nullptr, {}, content);
    save->setObjectName(QStringLiteral("savePriceGroup"));
    buttons->addWidget(cancel);
    buttons->addWidget(save);
    column->addLayout(buttons);
    name->setFocus();
    return content;
}

}  // namespace

PriceGroupsView::PriceGroupsView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("PriceGroupsView"));
    Registry& r = Registry::instance();
    // A controller that is already registered is left in place; the registration makes sure that
    // the find on the next line has something to return.
    r.lazyPutIfMissing<PriceGroupsController>(Scope::Session);
    PriceGroupsController* c = r.find<PriceGroupsController>();
    // The layouts are passed as builder functions, which hold a plain pointer. The controller must
    // therefore live for as long as this view can build a layout.
    auto* responsive =
        new ResponsiveWidget([c] { return layoutFor(c, false); }, {}, [c] { return layoutFor(c, true); });
    auto* gate = new PermissionCheckerView({QStringLiteral("Inventory Management")}, responsive, false, this);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(gate);
}

void showAddPriceGroupDialog(bool isEdit, const std::optional<PriceGroupModel>& data) {
    // Both arguments are captured by value, because data may refer to a temporary of the caller,
    // as it does for the edit button of a row.
    openFilterSideDialogue([isEdit, data] { return dialogContent(isEdit, data); }, false);
}

}  // namespace kemora::price_groups
