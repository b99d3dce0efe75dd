/*
 * Loads the accessories, turns each into a grid row, and runs the form that adds or edits one. The
 * form works on a copy held in `accessory`; each change takes the value out, alters it and sets it
 * back, so that subscribers hear of it. The name is typed into its own text controller and joins
 * the record only on saving. After a successful save the form looks for the list controller in the
 * registry and, if it is there, has it reload.
 */
#include "app/modules/repairs/repair_accessories/controllers/repair_accessories_controller.h"

#include "app/data/api/services/repair_services.h"
#include "app/platform/registry.h"
#include "app/platform/toasts.h"

#include <QPointer>

namespace kemora {

// Answers false when no list came back and also when the controller was destroyed during the wait;
// in the first case the items already held stay as they were.
QCoro::Task<bool> RepairAccessoriesController::loadList() {
    QPointer<RepairAccessoriesController> self(this);
    auto call = RepairServices::getAllAccessories();
    const auto list = co_await std::move(call);
    if (!self || !list) co_return false;
    items.assign(*list);
    co_return true;
}

// The keys must match those rowOf fills. The page also looks for "isSnRequired" and "isActive" to
// paint switches there; their cells hold no text, so sorting and filtering are off.
QList<GridColumn> RepairAccessoriesController::dataColumns() const {
    return {GridColumn{.key = QStringLiteral("name"),
                       .title = QStringLiteral("Name"),
                       .width = {20, true},
                       .minWidth = {15, true}},
            GridColumn{.key = QStringLiteral("devices"),
                       .title = QStringLiteral("Devices"),
                       .width = {26, true},
                       .minWidth = {15, true}},
            GridColumn{.key = QStringLiteral("isSnRequired"),
                       .title = QStringLiteral("SN Required"),
                       .width = {12, true},
                       .minWidth = {10, true},
                       .enableSorting = false,
                       .filterItem = false},
            GridColumn{.key = QStringLiteral("isActive"),
                       .title = QStringLiteral("Enable"),
                       .width = {12, true},
                       .minWidth = {10, true},
                       .enableSorting = false,
                       .filterItem = false}};
}

// Devices named A and B give the text "A,B". The two flags are left blank because their cells are
// painted from the record itself, found again by the row's id.
GridRow RepairAccessoriesController::rowOf(const QList<GridColumn>& columns, const RepairAccessoriesModel& a,
                                           int position) {
    const QString id = a.id.value_or(QString());
    QStringList names;
    for (const RepairDeviceModel& d : a.devices) names << d.name.value_or(QString());
    return makeRow(columns, id,
                   {{QStringLiteral("id"), id},
                    {QStringLiteral("sn"), position},
                    {QStringLiteral("name"), a.name.value_or(QString())},
                    {QStringLiteral("devices"), names.join(QLatin1Char(','))},
                    {QStringLiteral("isSnRequired"), QString()},
                    {QStringLiteral("isActive"), QString()},
                    {QStringLiteral("action"), QString()}});
}

// Not a coroutine: the service's task is passed straight to the caller.
QCoro::Task<bool> RepairAccessoriesController::deleteCall(QString id) {
    return RepairServices::deleteAccessories(id);
}

// Returns a copy, so a form can change it without touching the list. A record without an id is
// compared as if its id were empty.
std::optional<RepairAccessoriesModel> RepairAccessoriesController::itemOf(const QString& id) const {
    for (const RepairAccessoriesModel& a : items.value())
        if (a.id.value_or(QString()) == id) return a;
    return std::nullopt;
}

// Both flags get a definite value. The form offers no Enable switch for a new accessory, so the
// value set here is the one that is sent.
RepairAccessoriesModel AddRepairAccessoriesController::newAccessory() {
    RepairAccessoriesModel a;
    a.isSnRequired = false;
    a.isActive = true;
    return a;
}

// Everything is filled before openPanel runs, because the panel reads the switches' values and the
// edit flag just once, while it is built.
void AddRepairAccessoriesController::showAddRepairAccessoriesDialog(bool edit,
                                                                    const std::optional<RepairAccessoriesModel>& data) {
    isEdit.set(edit);
    accessory.set(edit && data ? *data : newAccessory());
    nameController.setText(accessory().name.value_or(QString()));
    deviceSearchController.clear();
    chosenDevice.set(RepairDeviceModel{});
    nameError.set(QString());
    // The starting point that hasEntries compares with.
    m_opened = accessory();
    // Whoever makes the controller must set the hook first. A debug build stops here without it;
    // with assertions off, nothing opens.
    Q_ASSERT(openPanel);
    if (openPanel) openPanel(this);
}

void AddRepairAccessoriesController::addDevice() {
    const RepairDeviceModel device = chosenDevice();
    if (!device.id) {
        snackbarV2(AlertType::warning, QStringLiteral("Please Select Device"));
        return;
    }
    RepairAccessoriesModel a = accessory();
    bool present = false;
    // Compared by id alone, so the same device under a changed name still counts as present.
    for (const RepairDeviceModel& d : a.devices) present = present || d.id == device.id;
    if (present) {
        snackbarV2(AlertType::warning, QStringLiteral("Device Already Added"));
    } else {
        a.devices.append(device);
        accessory.set(a);
    }
    // Reached after an added device and after a duplicate, but not when none was chosen: then the
    // typed search text stays.
    deviceSearchController.clear();
    chosenDevice.set(RepairDeviceModel{});
}

// The index is the device's place in the accessory's list; one outside it is ignored.
void AddRepairAccessoriesController::removeDevice(int index) {
    RepairAccessoriesModel a = accessory();
    if (index < 0 || index >= a.devices.size()) return;
    a.devices.removeAt(index);
    accessory.set(a);
}

void AddRepairAccessoriesController::setSnRequired(bool on) {
    RepairAccessoriesModel a = accessory();
    a.isSnRequired = on;
    accessory.set(a);
}

void AddRepairAccessoriesController::setActive(bool on) {
    RepairAccessoriesModel a = accessory();
    a.isActive = on;
    accessory.set(a);
}

// Tells whether the form differs from its starting point. Device ids are compared in order:
// opening with 1, 2, then removing 1 and adding it again gives 2, 1, which counts as a change. A
// flag that was unset also differs from one set to false.
bool AddRepairAccessoriesController::hasEntries() const {
    const RepairAccessoriesModel& a = accessory();
    QStringList now, then;
    for (const RepairDeviceModel& d : a.devices) now << d.id.value_or(QString());
    for (const RepairDeviceModel& d : m_opened.devices) then << d.id.value_or(QString());
    return nameController.text() != m_opened.name.value_or(QString()) || now != then ||
           a.isSnRequired != m_opened.isSnRequired || a.isActive != m_opened.isActive;
}

QCoro::Task<bool> AddRepairAccessoriesController::addRepairAccessoriesHandler() {
    // Refuses a second save while one is running, so the same record is not sent twice at once.
    if (isSaving()) co_return false;
    if (nameController.text().isEmpty()) {
        nameError.set(QStringLiteral("This field can't be empty"));
        co_return false;
    }
    nameError.set(QString());
    if (accessory().devices.isEmpty()) {
        snackbarV2(AlertType::error, QStringLiteral("Please Select At Least One Device"));
        co_return false;
    }
    QPointer<AddRepairAccessoriesController> self(this);
    RepairAccessoriesModel record = accessory();
    record.name = nameController.text();
    accessory.set(record);
    // Set only after the checks have passed, so the early returns above never leave the form
    // marked as saving.
    isSaving.set(true);
    const bool editing = isEdit();
    auto call = editing ? RepairServices::updateAccessories(record.id.value_or(QString()), record)
                        : RepairServices::addAccessories(record);
    const bool saved = co_await std::move(call);
    // The controller may be gone after the wait, and then its members must not be touched; the
    // result is still handed on.
    if (!self) co_return saved;
    if (saved) {
        snackbarV2(AlertType::success,
                   editing ? QStringLiteral("Accessories List Updated") : QStringLiteral("Accessories List Added"));
        // The saved record becomes the new starting point, so hasEntries is false again unless
        // something was changed during the wait.
        m_opened = record;
        if (auto* list = Registry::instance().findIfRegistered<RepairAccessoriesController>()) {
            // Not awaited: the save is reported without waiting for the list.
            auto reload = list->getData();
            Q_UNUSED(reload);
        }
    }
    isSaving.set(false);
    co_return saved;
}

}  // namespace kemora
