/*
 * Loads the repair desk's device list and runs the form that adds or edits one device. Both
 * coroutines hold a QPointer to their controller across the wait, because the page or form can be
 * gone when the server answers. A successful save ties the two together: the form empties itself,
 * finds the list controller in the registry and starts its reload without waiting for it.
 */
#include "app/modules/repairs/kit/controllers/repair_devices_controller.h"

#include "app/data/api/services/repair_services.h"
#include "app/platform/toasts.h"

#include "app/platform/registry.h"

#include <QPointer>

namespace kemora {

void RepairDevicesController::onInit() {
    auto task = getDevicesHandler();
    Q_UNUSED(task);
}

QCoro::Task<bool> RepairDevicesController::getDevicesHandler() {
    QPointer<RepairDevicesController> self(this);
    // Counts loads that overlap, for instance a refresh while the reload after a save is still
    // out. With two running, the first answer brings the count from 2 to 1 and the flag stays on;
    // the second brings it to 0 and clears it.
    ++m_loads;
    isLoading.set(true);
    auto call = RepairServices::getDevices();
    const auto list = co_await std::move(call);
    if (!self) co_return false;
    if (list) items.assign(*list);
    if (--m_loads == 0) isLoading.set(false);
    co_return list.has_value();
}

AddDevicesController::AddDevicesController(QObject* parent) : Controller(parent) {
    typeController.setText(QStringLiteral("Mobile"));
    noteOpened();
}

// Takes the present texts as the untouched state that hasEntries compares with. It must run after
// every field is set, or a freshly filled form would count as edited.
void AddDevicesController::noteOpened() {
    m_opened = {nameController.text(), descriptionController.text(), typeController.text()};
}

void AddDevicesController::setEditData(const RepairDeviceModel& device) {
    recordId = device.id.value_or(QString());
    nameController.setText(device.name.value_or(QString()));
    descriptionController.setText(device.description.value_or(QString()));
    typeController.setText(device.type.value_or(QString()));
    isEdit.set(true);
    noteOpened();
}

void AddDevicesController::addDevice() {
    Q_ASSERT(openForm);
    if (openForm) openForm(this);
}

void AddDevicesController::resetData() {
    recordId.clear();
    nameController.clear();
    descriptionController.clear();
    typeController.clear();
    isEdit.set(false);
    noteOpened();
}

bool AddDevicesController::hasEntries() const {
    return QStringList{nameController.text(), descriptionController.text(), typeController.text()} != m_opened;
}

DeviceEntry AddDevicesController::entry() const {
    return {.id = recordId,
            .name = nameController.text(),
            .description = descriptionController.text(),
            .type = typeController.text()};
}

QCoro::Task<bool> AddDevicesController::deviceAddHandler() {
    if (isSaving()) co_return false;
    if (nameController.text().isEmpty()) {
        snackbarV2(AlertType::error, QStringLiteral("Please fill the required fields"));
        co_return false;
    }
    QPointer<AddDevicesController> self(this);
    isSaving.set(true);
    // Mode and texts are read before the wait, so a change to the form during the save alters
    // neither what is sent nor which message is shown.
    const bool editing = isEdit();
    const DeviceEntry device = entry();
    bool saved = false;
    if (editing) {
        auto call = RepairServices::editDevice(device);
        saved = co_await std::move(call);
    } else {
        auto call = RepairServices::addDevice(device);
        saved = (co_await std::move(call)).has_value();
    }
    if (!self) co_return saved;
    isSaving.set(false);
    if (saved) {
        snackbarV2(AlertType::success,
                   editing ? QStringLiteral("Successfully Updated") : QStringLiteral("Successfully added"));
        resetData();
        // The devices page, when open, shows the record as the server now holds it.
        if (auto* list = Registry::instance().findIfRegistered<RepairDevicesController>()) {
            auto reload = list->getDevicesHandler();
            Q_UNUSED(reload);
        }
    }
    co_return saved;
}

}  // namespace kemora
