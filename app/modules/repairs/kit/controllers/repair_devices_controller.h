// The kinds of device the repair desk takes in: the "/repair-devices" page's cards (route-scoped,
// loaded when the page opens and on refresh), and `AddDevicesController`, the quick-add device
// form that this page and the job sheet intake forms open.
//
// Quick-add API (one registered instance serves every opener):
//   auto* c = Registry::instance().findIfRegistered<AddDevicesController>();  // after lazyPut
//   c->setEditData(device);   // only to edit
//   c->addDevice();           // opens the form (its factory sets `openForm`)
// The form resets after a successful save or "Cancel"; a refused save keeps what was typed.
#pragma once

#include "app/data/models/repair_master_model.h"
#include "app/platform/controller.h"
#include "app/platform/rx.h"
#include "app/platform/text_controller.h"

#include <QCoro/QCoroTask>
#include <functional>

namespace kemora {

struct DeviceEntry;

class RepairDevicesController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;
    RxList<RepairDeviceModel> items;
    Rx<bool> isLoading{false};

    void onInit() override;
    // GET "repair/device"; a failure keeps the cards as they were.
    QCoro::Task<bool> getDevicesHandler();

private:
    int m_loads = 0;
};

class AddDevicesController : public Controller {
    Q_OBJECT
public:
    // Opens the form over the current page; set by its factory (repairs_kit::newAddDevicesController).
    std::function<void(AddDevicesController*)> openForm;

    explicit AddDevicesController(QObject* parent = nullptr);
    QString recordId;
    TextController nameController;
    TextController descriptionController;
    TextController typeController;  // "Mobile" on a fresh instance
    Rx<bool> isEdit{false};
    Rx<bool> isSaving{false};

    void setEditData(const RepairDeviceModel& device);
    void addDevice();
    void resetData();
    bool hasEntries() const;
    // The device as typed (its id empty for a new one).
    DeviceEntry entry() const;
    // "Please fill the required fields" for an empty name; else POST (add) or PATCH (edit)
    // "repair/device". True when saved (then the form is reset).
    QCoro::Task<bool> deviceAddHandler();

private:
    void noteOpened();
    QStringList m_opened;  // name, description and type as the form was filled
};

}  // namespace kemora
