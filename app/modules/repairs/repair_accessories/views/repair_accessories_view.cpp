/*
 * Shows the accessories as a grid page and builds the side panel that adds or edits one. The page
 * takes the list controller from the registry, puts painters on its two flag columns and passes
 * its add, edit and delete callbacks to the shared grid page. Add and edit each make a new form
 * controller, which fills itself and then comes back to showAccessoriesPanel through its openPanel
 * hook. In the panel the widgets write to that controller, and the device chips are rebuilt when
 * its record changes.
 */
#include "app/modules/repairs/repair_accessories/views/repair_accessories_view.h"

#include "app/helpers/theme_helper.h"
#include "app/modules/repairs/kit/widgets/chips.h"
#include "app/modules/repairs/kit/widgets/grid_master_page.h"
#include "app/modules/repairs/kit/widgets/master_form_parts.h"
#include "app/modules/repairs/repair_accessories/controllers/repair_accessories_controller.h"
#include "app/platform/registry.h"
#include "app/widgets/buttons.h"
#include "app/widgets/custom_switch.h"
#include "app/widgets/data_grid/cell_switch.h"
#include "app/widgets/dialogue.h"
#include "app/widgets/form_containers.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/scrolling_column.h"
#include "app/widgets/search_picker/server_pickers.h"
#include "app/widgets/text_binding.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

namespace kemora::repair_accessories {

namespace {

// Registers the controller if the route's binding has not done so, so that find has something to
// return.
RepairAccessoriesController* accessories() {
    Registry& r = Registry::instance();
    r.lazyPutIfMissing<RepairAccessoriesController>();
    return r.find<RepairAccessoriesController>();
}

// Whether there is data decides between the edit form and the add form.
void openPanel(const std::optional<RepairAccessoriesModel>& data) {
    // Made without an owner here: openMasterPanel ties it to the panel, so each opening has its
    // own state and leaves none behind.
    auto* add = new AddRepairAccessoriesController;
    // Must be set before the next call, which ends by running it.
    add->openPanel = showAccessoriesPanel;
    add->showAddRepairAccessoriesDialog(data.has_value(), data);
}

// The two switch columns show the accessory's flags; the grid never changes them.
void paintSwitches(RepairAccessoriesController* c) {
    // The painters are kept in the grid's columns and run later, so they check on each call that
    // the controller is still there.
    QPointer<RepairAccessoriesController> self(c);
    for (GridColumn& col : c->grid.tableColumns) {
        const bool sn = col.key == QLatin1String("isSnRequired");
        // The other columns keep the painter they have.
        if (!sn && col.key != QLatin1String("isActive")) continue;
        col.painter = [self, sn](QPainter& p, const QRect& cell, const QVariant&, const GridRow& row) {
            // Looked up at each paint, so the switch shows the list's current flag although the
            // row's own cell is blank. A record that is not found, or whose flag is unset, is
            // drawn as off.
            const std::optional<RepairAccessoriesModel> a = self ? self->itemOf(row.id) : std::nullopt;
            const bool on = a && (sn ? a->isSnRequired : a->isActive).value_or(false);
            // A switch 36 by 18 centred in the cell, hence half of each is taken off: with the
            // centre at (100, 20) it starts at (82, 11).
            paintCellSwitch(p, QRect(cell.center().x() - 18, cell.center().y() - 9, 36, 18), on);
        };
    }
}

// Builds the form from top to bottom. The controller must exist and be filled already, since the
// edit flag and the switches' values are read once, here.
QWidget* panelBody(AddRepairAccessoriesController* c) {
    QPointer<AddRepairAccessoriesController> self(c);
    const ScrollingColumn pane = scrollingColumnToFill();
    auto* scroll = pane.scroll;
    auto* inner = pane.body;
    auto* column = pane.column;
    QLineEdit* name = repairs_kit::addRequiredName(column, inner, c, &c->nameController, &c->nameError,
                                                   QStringLiteral("accessoryName"));
    auto* deviceRow = new QHBoxLayout;
    auto* picker = DeviceDropDownSearch(
        {.controller = &c->deviceSearchController},
        [self](const RepairDeviceModel& d) {
            // Picking a device only remembers it; it joins the accessory when the add button calls
            // addDevice.
            if (self) self->chosenDevice.set(d);
        },
        false);
    picker->setObjectName(QStringLiteral("accessoryDevice"));
    deviceRow->addWidget(picker, 1);
    auto* add = new RoundedIconButton(IconKind::add, {.circleColor = ThemeHelper::primaryColor(),
                                                      .iconSize = 16,
                                                      .padding = 8,
                                                      .onTap =
                                                          [self] {
                                                              if (self) self->addDevice();
                                                          },
                                                      .tooltip = QStringLiteral("Add Device")});
    add->setObjectName(QStringLiteral("addDeviceButton"));
    deviceRow->addWidget(add);
    auto* deviceBox = new QWidget(inner);
    deviceBox->setLayout(deviceRow);
    column->addWidget(new FormChildWithTitle(QStringLiteral("Device"), deviceBox));
    // A layout of their own keeps the chips' place between the picker and the divider each time
    // they are rebuilt.
    auto* chips = new QVBoxLayout;
    column->addLayout(chips);
    column->addWidget(dividerLine());
    // A row: the caption at the left, its switch at the right.
    const auto switchRow = [inner, column](const QString& caption, bool value, std::function<void(bool)> onChanged,
                                           const QString& name) {
        auto* row = new QWidget(inner);
        // The row and its switch get separate names: "snRequired" is the switch, "snRequiredRow"
        // the row around it.
        row->setObjectName(name + QStringLiteral("Row"));
        auto* h = new QHBoxLayout(row);
        h->setContentsMargins(0, 4, 0, 4);
        h->addWidget(new CustomText(caption, {.size = 13, .weight = 500}), 1);
        auto* toggle = new CustomSwitch(value, std::move(onChanged), row);
        toggle->setObjectName(name);
        toggle->setAccessibleName(caption);
        h->addWidget(toggle);
        column->addWidget(row);
    };
    // The switch is given its value once. After that, changes go one way, from the switch to the
    // controller.
    switchRow(
        QStringLiteral("SN Required"), c->accessory().isSnRequired.value_or(false),
        [self](bool on) {
            if (self) self->setSnRequired(on);
        },
        QStringLiteral("snRequired"));
    column->addWidget(dividerLine());
    // A new accessory starts enabled, so this row is needed only for an existing one.
    if (c->isEdit())
        switchRow(
            QStringLiteral("Enable"), c->accessory().isActive.value_or(false),
            [self](bool on) {
                if (self) self->setActive(on);
            },
            QStringLiteral("accessoryEnable"));
    // Takes up the spare height, so the fields stay together at the top.
    column->addStretch(1);
    // Shared because the subscription gets its own copy of the lambda: the row made by the first
    // call below must be known to later calls, or it would stay beside the new one.
    auto current = std::make_shared<QPointer<QWidget>>();
    const auto rebuild = [self, chips, current] {
        if (!self) return;
        // A rebuild can start from a chip in this very row, through removeDevice and the
        // subscription. Deleting the row at once would destroy it while its own callback is still
        // running.
        if (QWidget* old = *current) old->deleteLater();
        QStringList names;
        // One name for each device, in list order and even when it is empty, so that a chip's
        // index is the index removeDevice expects.
        for (const RepairDeviceModel& d : self->accessory().devices) names << d.name.value_or(QString());
        *current = repairs_kit::chipRow(
            names,
            [self](int i) {
                if (self) self->removeDevice(i);
            },
            QStringLiteral("deviceChips"));
        chips->addWidget(*current);
    };
    // The first call shows the devices an edited accessory already has; the subscription takes
    // care of later changes.
    rebuild();
    // The switches set the same record, so flipping one rebuilds the chips as well.
    c->accessory.subscribe(inner, rebuild);
    scroll->setWidget(inner);
    name->setFocus();
    return scroll;
}

}  // namespace

// Makes the controller the panel's owner and gives the panel functions that reach back to it. The
// answer of the save handler decides whether the panel closes, so a failed check or request leaves
// the form open.
void showAccessoriesPanel(AddRepairAccessoriesController* c) {
    QPointer<AddRepairAccessoriesController> self(c);
    repairs_kit::openMasterPanel(
        c, {.title =
                [self] {
                    // Read when the panel asks for its title; if the controller is gone by then,
                    // the add title is used.
                    return self && self->isEdit() ? QStringLiteral("Edit Accessories")
                                                  : QStringLiteral("Add Accessories");
                },
            .objectName = QStringLiteral("accessoriesPanel"),
            .body = [self] { return panelBody(self); },
            .save = [self]() -> QCoro::Task<bool> { co_return co_await self->addRepairAccessoriesHandler(); }});
}

RepairAccessoriesView::RepairAccessoriesView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("RepairAccessoriesView"));
    RepairAccessoriesController* c = accessories();
    QPointer<RepairAccessoriesController> self(c);
    // The painters go in before the grid page is built from the same controller.
    paintSwitches(c);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(
        repairs_kit::gridMasterPage(c, {.rows = repairs_kit::masterRows(c->items, &RepairAccessoriesController::rowOf),
                                        .title = QStringLiteral("Accessories"),
                                        .objectName = QStringLiteral("RepairAccessoriesLargeView"),
                                        .refresh = true,
                                        .onAdd = [] { openPanel(std::nullopt); },
                                        .onEdit =
                                            [self](const QString& id) {
                                                // itemOf hands over a copy, so edits stay in the
                                                // panel, and the list changes only when it is
                                                // reloaded after a save.
                                                if (self) openPanel(self->itemOf(id));
                                            },
                                        .onDelete =
                                            [self](const QString& id) {
                                                if (self) {
                                                    // Not awaited: the removal goes on by itself after
                                                    // the click has been handled.
                                                    auto t = self->removeHandler(id);
                                                    Q_UNUSED(t);
                                                }
                                            },
                                        .grid = {.filterRow = true}}));
}

}  // namespace kemora::repair_accessories
