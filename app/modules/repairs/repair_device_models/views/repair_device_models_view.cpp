/*
 * Builds the device models page and its three side panels: batch update, import and filter. The
 * widgets write what the user chooses into fields of one shared RepairDeviceModelsController, and
 * a panel's action then calls a handler on it. The controller in turn holds hooks to two of the
 * panels and the file picker, which models() fills before the page is built. Callbacks that can
 * run later hold the controller through a QPointer and test it first, since QPointer becomes null
 * when the controller is destroyed.
 */
#include "app/modules/repairs/repair_device_models/views/repair_device_models_view.h"

#include "app/helpers/theme_helper.h"
#include "app/modules/catalogue/kit/controllers/brands_controller.h"
#include "app/modules/repairs/kit/controllers/repair_check_list_controller.h"
#include "app/modules/repairs/kit/controllers/repair_device_models_controller.h"
#include "app/modules/repairs/kit/views/quick_add_forms.h"
#include "app/modules/repairs/kit/widgets/grid_master_page.h"
#include "app/modules/repairs/kit/widgets/master_form_parts.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"
#include "app/widgets/buttons.h"
#include "app/widgets/data_grid/grid_model.h"
#include "app/widgets/dialogue.h"
#include "app/widgets/drop_downs.h"
#include "app/widgets/export/excel_import.h"
#include "app/widgets/form_containers.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/permission_checker_view.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/scrolling_column.h"
#include "app/widgets/search_picker/server_pickers.h"
#include "app/widgets/session_helpers.h"
#include "app/widgets/text_binding.h"
#include "app/widgets/widget_style.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

namespace kemora::repair_device_models {

namespace {

using repairs_kit::checkListItems;
using repairs_kit::chosen;

// The models page's controller with the page's panels and file picker (unless a test put its own in).
RepairDeviceModelsController* models() {
    Registry& r = Registry::instance();
    // The route's binding registers the same type; doing it here too lets the view be built
    // without that route having run.
    r.lazyPutIfMissing<RepairDeviceModelsController>();
    RepairDeviceModelsController* c = r.find<RepairDeviceModelsController>();
    // Only an empty hook is filled, so building a second view on the same controller leaves its
    // hooks as they are. The panel functions take the controller as an argument, so the hooks hold
    // no pointer to it.
    if (!c->openBatchPanel) c->openBatchPanel = showBatchPanel;
    if (!c->openImportPanel) c->openImportPanel = showImportPanel;
    if (!c->pickImportFile) c->pickImportFile = [] { return pickSpreadsheetPath(); };
    return c;
}

// Looked up again at each use, so the page's callbacks never hold a pointer to the form's
// controller.
AddModelController* modelForm() {
    return repairs_kit::quickAddModel();
}

QWidget* titled(const QString& title, QWidget* child) {
    return new FormChildWithTitle(title, child);
}

// A bar button; on small windows its icon alone, with the caption as its tip.
QWidget* barButton(const QString& title, IconKind icon, std::function<void()> onTap, const QString& objectName,
                   bool iconOnly = false) {
    // Without a caption there is nothing for the gap to separate, so it drops to 0, and the
    // padding grows from 7 by 5 to 9 by 7 around the lone icon.
    auto* b = new IconButtonV2({.bgColor = withOpacity(ThemeHelper::primaryColor(), 0.12),
                                .onTap = std::move(onTap),
                                .title = iconOnly ? QString() : title,
                                .icon = icon,
                                .gap = iconOnly ? 0 : 4,
                                .horizontalPadding = iconOnly ? 9.0 : 7.0,
                                .verticalPadding = iconOnly ? 7.0 : 5.0});
    b->setObjectName(objectName);
    // Set in both forms; in the icon form it is the only place where the caption can still be
    // read.
    b->setToolTip(title);
    return b;
}

// ---- the panels ---------------------------------------------------------------------------------

QWidget* batchBody(RepairDeviceModelsController* c) {
    // The drop-down callbacks run long after this function has returned, so they capture the
    // guarded pointer and not c. A choice made once the controller is gone is simply dropped.
    QPointer<RepairDeviceModelsController> self(c);
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    // Read once per build. The same list supplies the options and goes to chosen(), so the stored
    // value is looked up among exactly the options on show.
    const QList<DropDownItem> lists = checkListItems();
    auto* list = new CustomDropDownList(QStringLiteral("Select Check List"), lists,
                                        [self](const QString& v, FocusNode*) {
                                            if (self) self->batchCheckList.set(v);
                                        },
                                        {.initialvalue = chosen(c->batchCheckList(), lists)});
    list->setObjectName(QStringLiteral("batchCheckList"));
    column->addWidget(titled(QStringLiteral("Select Check List"), list));
    // A device without an id stores an empty string, so the field never goes on holding the id of
    // the device chosen before it.
    auto* device = DeviceDropDownSearch({.controller = &c->batchDeviceSearch}, [self](const RepairDeviceModel& d) {
        if (self) self->batchDevice.set(d.id.value_or(QString()));
    });
    device->setObjectName(QStringLiteral("batchDevice"));
    // The picker and its error label share one box, so the required title covers both and the
    // message stands directly under the field it belongs to.
    auto* box = new QWidget(body);
    auto* v = new QVBoxLayout(box);
    v->setContentsMargins(0, 0, 0, 0);
    v->addWidget(device);
    v->addWidget(repairs_kit::errorLabel(c->batchDeviceError, box));
    column->addWidget(new FormChildWithTitle(QStringLiteral("Select Device"), box, {.isRequired = true}));
    // The stretch takes the spare height, which keeps the fields together at the top of the panel.
    column->addStretch(1);
    return body;
}

// Lays out the check list, the device, the file area and the column choices. The last two are
// redrawn by showFile and showColumns whenever the controller's file or column letters change, so
// code that changes those values need not touch the widgets.
QWidget* importBody(RepairDeviceModelsController* c) {
    QPointer<RepairDeviceModelsController> self(c);
    const ScrollingColumn pane = scrollingColumnToFill();
    auto* scroll = pane.scroll;
    auto* body = pane.body;
    auto* column = pane.column;
    const QList<DropDownItem> lists = checkListItems();
    auto* list = new CustomDropDownList(QStringLiteral("Select Check List"), lists,
                                        [self](const QString& v, FocusNode*) {
                                            if (self) self->importCheckList.set(v);
                                        },
                                        {.initialvalue = chosen(c->importCheckList(), lists)});
    list->setObjectName(QStringLiteral("importCheckList"));
    column->addWidget(titled(QStringLiteral("Select Check List"), list));
    auto* device = DeviceDropDownSearch(
        {.controller = &c->importDeviceSearch},
        [self](const RepairDeviceModel& d) {
            if (self) self->importDevice.set(d.id.value_or(QString()));
        },
        false);
    device->setObjectName(QStringLiteral("importDevice"));
    column->addWidget(titled(QStringLiteral("Select Device"), device));
    auto* fileArea = new QFrame(body);
    fileArea->setObjectName(QStringLiteral("importFileArea"));
    // The #importFileArea selector limits the dashed border to this frame; a bare border rule
    // would also be applied to the labels and buttons inside it.
    fileArea->setStyleSheet(
        QStringLiteral("#importFileArea{border:2px dashed rgba(128,128,128,120);border-radius:10px;}"));
    auto* fileColumn = new QVBoxLayout(fileArea);
    // A layout of its own keeps the place above the "Supported files" line, so a redrawn file row
    // lands there and not at the end of the area.
    auto* fileHost = new QVBoxLayout;
    fileColumn->addLayout(fileHost);
    auto* supported =
        new CustomText(QStringLiteral("Supported files: xlsx, xls, csv"), {.size = 11, .color = QColor(Qt::gray)});
    supported->setAlignment(Qt::AlignCenter);
    fileColumn->addWidget(supported);
    column->addWidget(fileArea);
    // The lambda below is copied: one copy is called here and another is kept by the subscription.
    // The shared pointer lets all copies see the same current widget, and the inner QPointer reads
    // as null if that widget has already been deleted.
    auto fileShown = std::make_shared<QPointer<QWidget>>();
    const auto showFile = [self, fileHost, fileShown] {
        if (!self) return;
        // The Clear and "Select a file" buttons sit inside the widget being replaced, so a redraw
        // may start within their own click. deleteLater() leaves the old widget alive until
        // control is back in the event loop.
        if (QWidget* old = *fileShown) old->deleteLater();
        auto* w = new QWidget;
        auto* row = new QHBoxLayout(w);
        if (self->importFile()) {
            auto* picture = new QLabel(w);
            picture->setPixmap(iconPixmap(IconKind::excel, QColor::fromRgba(0xFF1D6F42), 28, w->devicePixelRatioF()));
            row->addWidget(picture);
            auto* name = new CustomText(self->importFile()->name, {.size = 13, .weight = 500});
            name->setObjectName(QStringLiteral("importFileName"));
            row->addWidget(name, 1);
            // Clearing only empties importFile; the subscription to that field does the redraw and
            // brings back the picker button.
            auto* clear = barButton(
                QStringLiteral("Clear"), IconKind::clear,
                [self] {
                    if (self) self->importFile.set(std::nullopt);
                },
                QStringLiteral("clearImportFile"));
            row->addWidget(clear);
        } else {
            // No file yet: an icon above the button that picks one.
            row->setDirection(QBoxLayout::TopToBottom);
            auto* picture = new QLabel(w);
            picture->setObjectName(QStringLiteral("importFileIcon"));
            picture->setAlignment(Qt::AlignCenter);
            picture->setPixmap(iconPixmap(IconKind::folder, QColor(Qt::gray), 36, w->devicePixelRatioF()));
            row->addWidget(picture, 0, Qt::AlignHCenter);
            auto* pick = barButton(
                QStringLiteral("Select a file"), IconKind::folder,
                [self] {
                    if (self) {
                        // Nothing here waits for the handler's result. The file name appears
                        // through the importFile subscription once a file has been set.
                        auto t = self->importStep2Handler();
                        Q_UNUSED(t);
                    }
                },
                QStringLiteral("selectImportFile"));
            row->addWidget(pick, 0, Qt::AlignHCenter);
        }
        *fileShown = w;
        // The new widget has no parent until this call; adding it to the installed layout makes
        // fileArea its parent and so its owner.
        fileHost->addWidget(w);
    };
    // The first draw shows whatever file the controller holds at this moment; the subscription
    // takes care of later changes.
    showFile();
    // showFile reaches fileHost through a plain pointer, so it must not run once fileArea, which
    // owns that layout, is gone. That is why fileArea is the object given to the subscription.
    c->importFile.subscribe(fileArea, showFile);
    column->addWidget(dividerLine());
    auto* columnsHost = new QVBoxLayout;
    column->addLayout(columnsHost);
    auto columnsShown = std::make_shared<QPointer<QWidget>>();
    // The drop-downs get their options when they are constructed, so a new set of letters means
    // building all three again. The old set is replaced in the same way as the file row, through a
    // shared guarded pointer.
    const auto showColumns = [self, columnsHost, columnsShown] {
        if (!self) return;
        if (QWidget* old = *columnsShown) old->deleteLater();
        auto* w = new QWidget;
        auto* v = new QVBoxLayout(w);
        v->setContentsMargins(0, 0, 0, 0);
        const QList<DropDownItem> letters = dropDownItems(self->columnLetters.value());
        // Capturing by reference works because choice is called only while showColumns is still
        // running. It must not be stored or handed to a callback, as v and letters are locals.
        const auto choice = [&](const QString& title, Rx<QString>& target, const QString& objectName) {
            Rx<QString>* t = &target;
            auto* d = new CustomDropDownList(QStringLiteral("Select Column"), letters,
                                             [t](const QString& value, FocusNode*) { t->set(value); },
                                             {.initialvalue = chosen(target(), letters)});
            d->setObjectName(objectName);
            v->addWidget(titled(title, d));
        };
        choice(QStringLiteral("Name Column"), self->nameColumn, QStringLiteral("nameColumn"));
        choice(QStringLiteral("Brand Column"), self->brandColumn, QStringLiteral("brandColumn"));
        choice(QStringLiteral("Description Column"), self->descriptionColumn, QStringLiteral("descriptionColumn"));
        *columnsShown = w;
        columnsHost->addWidget(w);
    };
    showColumns();
    // The same rule as for the file area: columnsHost belongs to body, so body is the object given
    // to this subscription.
    c->columnLetters.subscribe(body, showColumns);
    column->addStretch(1);
    // The body goes in last, when its layout and content are complete. The scroll area then owns
    // it, so the caller has only the returned widget to look after.
    scroll->setWidget(body);
    return scroll;
}

// Describes the page to the shared grid master page: how items become rows, what add and edit do,
// the extra bar buttons, and how the grid's ticks stay in step with the controller's selection.
QWidget* page(RepairDeviceModelsController* c) {
    QPointer<RepairDeviceModelsController> self(c);
    return repairs_kit::gridMasterPage(c,
                                       {.rows = repairs_kit::masterRows(c->items, &RepairDeviceModelsController::rowOf),
                                        .title = QStringLiteral("Models"),
                                        .objectName = QStringLiteral("RepairDeviceModelsLargeView"),
                                        .addLabel = QStringLiteral("Add New Models"),
                                        .onAdd = [] { modelForm()->addNewModel(); },
                                        .onEdit =
                                            [self](const QString& id) {
                                                if (!self) return;
                                                // The row gives only an id, so the model is looked
                                                // up at the moment of the edit. If the controller no
                                                // longer has it, no form opens.
                                                const std::optional<RepairDeviceModelModel> m = self->itemOf(id);
                                                if (!m) return;
                                                AddModelController* f = modelForm();
                                                // Add and edit both end in addNewModel(), so the
                                                // row's data must be put into the form's controller
                                                // before that call.
                                                f->setEditData(*m);
                                                f->addNewModel();
                                            },
                                        .editFirst = true,
                                        .moreActions =
                                            [self](QHBoxLayout* bar, bool small) {
                                                // The small flag goes on to barButton as iconOnly,
                                                // so on a small bar these three actions keep only
                                                // their icons.
                                                bar->addWidget(barButton(
                                                    QStringLiteral("Batch Update"), IconKind::swap,
                                                    [self] {
                                                        if (self) self->showBatchUpdateDialogue();
                                                    },
                                                    QStringLiteral("batchUpdateButton"), small));
                                                bar->addWidget(barButton(
                                                    QStringLiteral("Filter"), IconKind::filter,
                                                    [self] {
                                                        // Filter opens its panel directly, whereas Batch
                                                        // Update and Import call the controller.
                                                        if (self) showFilterPanel(self);
                                                    },
                                                    QStringLiteral("filterButton"), small));
                                                bar->addWidget(barButton(
                                                    QStringLiteral("Import"), IconKind::excel,
                                                    [self] {
                                                        // The import takes three controller steps: the first
                                                        // from this button, the second from "Select a file"
                                                        // in the panel, and the third from the panel's save.
                                                        if (self) self->importStep1Handler();
                                                    },
                                                    QStringLiteral("importButton"), small));
                                            },
                                        .grid = {.filterRow = true, .checkable = true},
                                        .onGridBuilt =
                                            [self](DataGrid* g) {
                                                GridModel* rows = g->model();
                                                // The grid is the connection's context, so the
                                                // connection ends with the grid although the model
                                                // lives on. With the model as context, each rebuilt
                                                // grid would leave one more live connection behind.
                                                QObject::connect(rows, &GridModel::checkedChanged, g, [self, rows] {
                                                    if (self) self->setSelection(rows->checkedIds());
                                                });
                                                // The model outlives a grid rebuilt after a load; the load clears the
                                                // selection, and the ticks go with it, also where it was cleared while
                                                // no grid stood.
                                                const auto untick = [self, rows] {
                                                    if (!self) return;
                                                    // This works in one direction only: it can remove a
                                                    // tick, but an id that is selected and not ticked
                                                    // gets no tick here.
                                                    for (const QString& id : rows->checkedIds())
                                                        if (!self->selectedIds.value().contains(id))
                                                            rows->setChecked(id, false);
                                                };
                                                untick();
                                                // Tied to the grid for the same reason as the
                                                // connection above, since each new grid subscribes
                                                // again.
                                                if (self) self->selectedIds.subscribe(g, untick);
                                            },
                                        .spinnerWhileLoading = true});
}

}  // namespace

// Passes a builder, not a finished panel, so the body is made from the controller's values at the
// time the builder runs.
void showBatchPanel(RepairDeviceModelsController* c) {
    QPointer<RepairDeviceModelsController> self(c);
    openFilterSideDialogue(
        [self]() -> QWidget* {
            // The builder has to return a widget, so with the controller gone it gives an empty
            // one.
            if (!self) return new QWidget;
            auto* panel = new SideDialogueWrapper(QStringLiteral("Batch Update"), batchBody(self), [self] {
                // The save is a coroutine whose bool carries the handler's result; a controller
                // that has gone counts as false.
                repairs_kit::saveAndClose([self]() -> QCoro::Task<bool> {
                    if (!self) co_return false;
                    // Use self only before the co_await. A lambda's captures live in the lambda
                    // object and not in the coroutine's frame, so they may be gone when the
                    // coroutine resumes.
                    co_return co_await self->batchUpdateHandler();
                });
            });
            panel->setObjectName(QStringLiteral("batchUpdatePanel"));
            return panel;
        },
        false);
}

// Built like the batch panel, but its save runs the last import step, after the file and the
// columns have been chosen in the body.
void showImportPanel(RepairDeviceModelsController* c) {
    QPointer<RepairDeviceModelsController> self(c);
    openFilterSideDialogue(
        [self]() -> QWidget* {
            if (!self) return new QWidget;
            auto* panel = new SideDialogueWrapper(QStringLiteral("Import Models"), importBody(self), [self] {
                repairs_kit::saveAndClose([self]() -> QCoro::Task<bool> {
                    if (!self) co_return false;
                    // As in the batch panel, self is not touched after the wait.
                    co_return co_await self->importStep3Handler();
                });
            });
            panel->setObjectName(QStringLiteral("importPanel"));
            return panel;
        },
        false);
}

// Choosing a device or a check list here only stores the value on the controller. The list is
// asked for by the two callbacks that follow the body, which call the same handler and differ only
// in its flag.
void showFilterPanel(RepairDeviceModelsController* c) {
    QPointer<RepairDeviceModelsController> self(c);
    openFilterSideDialogue([self]() -> QWidget* {
        if (!self) return new QWidget;
        auto* panel = listFilterPanel(
            [self](QVBoxLayout* column) {
                auto* device = DeviceDropDownSearch(
                    {.controller = &self->filterDeviceSearch},
                    [self](const RepairDeviceModel& d) {
                        if (self) self->filterDevice.set(d.id.value_or(QString()));
                    },
                    false);
                device->setObjectName(QStringLiteral("filterDevice"));
                column->addWidget(titled(QStringLiteral("Device"), device));
                column->addWidget(dividerLine());
                const QList<DropDownItem> lists = checkListItems();
                // The initial value comes from the controller, so a panel opened again starts from
                // the check list stored there.
                auto* list = new CustomDropDownList(QString(), lists,
                                                    [self](const QString& v, FocusNode*) {
                                                        if (self) self->filterCheckList.set(v);
                                                    },
                                                    {.initialvalue = chosen(self->filterCheckList(), lists)});
                list->setObjectName(QStringLiteral("filterCheckList"));
                column->addWidget(titled(QStringLiteral("Check List"), list));
            },
            [self] {
                if (self) {
                    // The load is started and not waited for, so the callback returns without its
                    // result.
                    auto t = self->getModelsHandler(true);
                    Q_UNUSED(t);
                }
            },
            [self] {
                if (self) {
                    auto t = self->getModelsHandler(false);
                    Q_UNUSED(t);
                }
            });
        panel->setObjectName(QStringLiteral("modelFilterPanel"));
        return panel;
    });
}

RepairDeviceModelsView::RepairDeviceModelsView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("RepairDeviceModelsView"));
    // This has to come before page(c): it makes sure that the controller exists and that its panel
    // and file hooks are filled before a button can use them.
    RepairDeviceModelsController* c = models();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    // page(c) is evaluated as an argument, so the whole page is built before the permission
    // checker is constructed, whatever the checker then decides to show.
    column->addWidget(new PermissionCheckerView({QStringLiteral("Repair Settings")}, page(c), true, this));
}

}  // namespace kemora::repair_device_models
