/*
 * Builds the quick-add forms for a device and a device model over controllers that hold what is
 * entered. The new...Controller functions set a controller's openForm to the matching show
 * function, and the quickAdd... functions register such a controller when none is there. A show
 * function hands showMasterForm a builder, which lays out the fields for the small or large form
 * from the controller's present values. Text fields are bound to the controller, pickers write to
 * it on a choice, and the Cancel/Save row gets the controller's resetData and its add handler.
 */
#include "app/modules/repairs/kit/views/quick_add_forms.h"

#include "app/data/models/repair_master_model.h"
#include "app/modules/catalogue/kit/controllers/brands_controller.h"
#include "app/modules/repairs/kit/controllers/repair_check_list_controller.h"
#include "app/modules/repairs/kit/controllers/repair_device_models_controller.h"
#include "app/modules/repairs/kit/controllers/repair_devices_controller.h"
#include "app/modules/repairs/kit/widgets/master_form_parts.h"
#include "app/platform/registry.h"
#include "app/widgets/drop_downs.h"
#include "app/widgets/form_containers.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/search_picker/server_pickers.h"
#include "app/widgets/text_binding.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QVBoxLayout>

namespace kemora::repairs_kit {

// Uses the id as the entry's value and the name as its label. It reads what is loaded at the time
// of the call, so the list is empty when the controller isn't registered.
QList<DropDownItem> checkListItems() {
    QList<DropDownItem> items;
    if (auto* lists = Registry::instance().findIfRegistered<RepairCheckListController>())
        for (const RepairCheckListModel& c : lists->checkList.value())
            items.append({c.id.value_or(QString()), c.name.value_or(QString())});
    return items;
}

// Keeps an id as a drop-down's initial value only if the list really has it. With the ids "1" and
// "2", "2" gives "2", while "7" and an empty id give no selection. The test for empty matters
// because an entry without an id has an empty value and would match it.
std::optional<QString> chosen(const QString& id, const QList<DropDownItem>& items) {
    for (const DropDownItem& i : items)
        if (!id.isEmpty() && i.value == id) return id;
    return std::nullopt;
}

namespace {

QWidget* titled(const QString& title, QWidget* child) {
    return new FormChildWithTitle(title, child);
}

// The fields start from what the controller already holds, so a form opened over a filled
// controller shows those values. The small form has no margins of its own.
QWidget* formBody(AddDevicesController* c, bool small) {
    QPointer<AddDevicesController> self(c);
    auto* body = new QWidget;
    body->setObjectName(QStringLiteral("addDeviceForm"));
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(small ? 0 : 20, small ? 0 : 16, small ? 0 : 20, small ? 0 : 16);
    auto* title = new CustomText(QStringLiteral("Add New Device"), {.size = 16, .weight = 600});
    if (!small) title->setAlignment(Qt::AlignCenter);
    column->addWidget(title);
    auto* name = new QLineEdit(body);
    name->setObjectName(QStringLiteral("deviceNameField"));
    name->setMinimumHeight(36);
    // Ties the field to the controller's name, so the save needs no copying from the widgets.
    bindLineEdit(name, &c->nameController);
    column->addWidget(new FormChildWithTitle(QStringLiteral("Name"), name, {.isRequired = true}));
    QPlainTextEdit* description =
        descriptionBox(body, c, &c->descriptionController, QStringLiteral("deviceDescriptionField"));
    column->addWidget(new FormChildWithTitle(QStringLiteral("Description"), description));
    const QString type = c->typeController.text();
    // An empty type, the text "null" or a type outside the list starts the drop-down without a
    // selection. The controller's text itself stays as it is until the user chooses.
    const bool known =
        !type.isEmpty() && type != QLatin1String("null") && repair_master_model::deviceTypeList().contains(type);
    auto* typeList =
        new CustomDropDownList(QStringLiteral("Type"), dropDownItems(repair_master_model::deviceTypeList()),
                               [self](const QString& value, FocusNode*) {
                                   if (self) self->typeController.setText(value);
                               },
                               {.initialvalue = known ? std::optional<QString>(type) : std::nullopt});
    typeList->setObjectName(QStringLiteral("deviceTypeField"));
    column->addWidget(new FormChildWithTitle(QStringLiteral("Type"), typeList));
    column->addStretch(1);
    addCancelSaveRow(
        column, body, small, c, [self] { self->resetData(); },
        [self]() -> QCoro::Task<bool> { co_return co_await self->deviceAddHandler(); });
    name->setFocus();
    return body;
}

// The controller keeps the entries in different ways: the texts through bindings, the device and
// the brand as whole models, the check list as a plain id. A new field has to follow the kind its
// controller member has.
QWidget* modelFormBody(AddModelController* c, bool small) {
    QPointer<AddModelController> self(c);
    auto* body = new QWidget;
    body->setObjectName(QStringLiteral("addModelForm"));
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(small ? 0 : 20, small ? 0 : 16, small ? 0 : 20, small ? 0 : 16);
    auto* title = new CustomText(QStringLiteral("Add New Device Model"), {.size = 16, .weight = 600});
    if (!small) title->setAlignment(Qt::AlignCenter);
    column->addWidget(title);
    auto* name = new QLineEdit(body);
    name->setObjectName(QStringLiteral("modelNameField"));
    name->setMinimumHeight(36);
    bindLineEdit(name, &c->nameController);
    column->addWidget(new FormChildWithTitle(QStringLiteral("Name"), name, {.isRequired = true}));
    auto* pair = new QHBoxLayout;
    auto* device = DeviceDropDownSearch(
        {.controller = &c->deviceSearchController},
        [self](const RepairDeviceModel& d) {
            // Stores the whole device, not just its id; the text shown in the picker is kept
            // apart, in deviceSearchController.
            if (self) self->device.set(d);
        },
        false);
    device->setObjectName(QStringLiteral("modelDeviceField"));
    pair->addWidget(titled(QStringLiteral("Device"), device), 1);
    // Copied while the form is built, so brands loaded afterwards appear only when the form is
    // built again.
    QList<DropDownItem> brands;
    if (auto* b = Registry::instance().findIfRegistered<BrandsController>())
        for (const BrandModel& brand : b->brands.value())
            brands.append({brand.id.value_or(QString()), brand.name.value_or(QString())});
    auto* brand = new CustomDropDownList(QStringLiteral("Brand"), brands,
                                         [self](const QString& v, FocusNode*) {
                                             if (!self) return;
                                             // brand() is read into a local copy, and changing
                                             // that copy alone would leave the controller as it
                                             // was; set() is what puts the new id in place.
                                             BrandModel b = self->brand();
                                             b.id = v;
                                             self->brand.set(b);
                                         },
                                         {.initialvalue = chosen(c->brand().id.value_or(QString()), brands)});
    brand->setObjectName(QStringLiteral("modelBrandField"));
    pair->addWidget(titled(QStringLiteral("Brand"), brand), 1);
    column->addLayout(pair);
    QPlainTextEdit* description =
        descriptionBox(body, c, &c->descriptionController, QStringLiteral("modelDescriptionField"));
    column->addWidget(titled(QStringLiteral("Description"), description));
    // One list serves both the entries and the test of the initial value, so a preselected check
    // list is sure to be among those offered.
    const QList<DropDownItem> lists = checkListItems();
    auto* list = new CustomDropDownList(QString(), lists,
                                        [self](const QString& v, FocusNode*) {
                                            if (self) self->checkListId = v;
                                        },
                                        {.initialvalue = chosen(c->checkListId, lists)});
    list->setObjectName(QStringLiteral("modelCheckListField"));
    column->addWidget(titled(QStringLiteral("Check List"), list));
    column->addStretch(1);
    addCancelSaveRow(
        column, body, small, c, [self] { self->resetData(); },
        [self]() -> QCoro::Task<bool> { co_return co_await self->modelAddHandler(); });
    name->setFocus();
    return body;
}

}  // namespace

// The builder is handed over as a function because the layout depends on `small`, which
// showMasterForm passes in. It holds the controller through a guarded pointer, not a plain one.
void showAddDeviceForm(AddDevicesController* c) {
    QPointer<AddDevicesController> self(c);
    showMasterForm(
        c, [self](bool small) { return formBody(self, small); }, 400);
}

void showAddModelForm(AddModelController* c) {
    QPointer<AddModelController> self(c);
    showMasterForm(
        c, [self](bool small) { return modelFormBody(self, small); }, 500);
}

// Attaches the form to the controller. One made with plain `new` elsewhere doesn't get this
// openForm, so code that registers the controller should make it here.
AddDevicesController* newAddDevicesController() {
    auto* c = new AddDevicesController;
    c->openForm = showAddDeviceForm;
    return c;
}

// The counterpart for models: openForm has to be set before the controller is handed out, as
// openAddModel() calls it straight away.
AddModelController* newAddModelController() {
    auto* c = new AddModelController;
    c->openForm = showAddModelForm;
    return c;
}

// Registers the factory first, because find() needs something to hand out. A controller that is
// already registered is kept, so the forms that open the quick-add share it along with whatever it
// holds.
AddDevicesController* quickAddDevice() {
    Registry& r = Registry::instance();
    r.lazyPutIfMissing<AddDevicesController>(&newAddDevicesController);
    return r.find<AddDevicesController>();
}

// Works on its own registration, keyed by type, so the model form and the device form don't share
// a controller.
AddModelController* quickAddModel() {
    Registry& r = Registry::instance();
    r.lazyPutIfMissing<AddModelController>(&newAddModelController);
    return r.find<AddModelController>();
}

}  // namespace kemora::repairs_kit
