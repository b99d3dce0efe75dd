// The accessories a device may come with (route-scoped): the repair masters' grid over
// "repair/accessories/get/all", loaded when the page opens. `AddRepairAccessoriesController` is
// one opening of the add / edit panel; it edits a copy, and a successful save reloads the list.
#pragma once

#include "app/data/models/repair_master_model.h"
#include "app/modules/repairs/kit/controllers/grid_master_controller.h"
#include "app/platform/rx.h"
#include "app/platform/text_controller.h"

#include <QCoro/QCoroTask>
#include <functional>

namespace kemora {

class RepairAccessoriesController : public GridMasterController {
    Q_OBJECT
public:
    using GridMasterController::GridMasterController;
    RxList<RepairAccessoriesModel> items;

    std::optional<RepairAccessoriesModel> itemOf(const QString& id) const;
    // A record's row at its place in the list (S/n from 1).
    static GridRow rowOf(const QList<GridColumn>& columns, const RepairAccessoriesModel& item, int position);

protected:
    QCoro::Task<bool> loadList() override;
    QList<GridColumn> dataColumns() const override;
    qsizetype heldCount() const override { return items.size(); }
    QCoro::Task<bool> deleteCall(QString id) override;
    bool loadsOnInit() const override { return true; }
};

class AddRepairAccessoriesController : public Controller {
    Q_OBJECT
public:
    // Opens the side panel; set by the accessories page that makes the form.
    std::function<void(AddRepairAccessoriesController*)> openPanel;

    using Controller::Controller;
    Rx<bool> isEdit{false};
    Rx<bool> isSaving{false};
    TextController nameController;
    TextController deviceSearchController;
    Rx<RepairDeviceModel> chosenDevice;
    Rx<RepairAccessoriesModel> accessory{newAccessory()};
    Rx<QString> nameError;

    static RepairAccessoriesModel newAccessory();
    // Fills the panel from a copy of `data` (edit) or a new accessory, then opens it.
    void showAddRepairAccessoriesDialog(bool isEdit, const std::optional<RepairAccessoriesModel>& data = std::nullopt);
    // The chosen device into the list: "Please Select Device" without one, "Device Already Added"
    // for one of the same id; the search is cleared either way.
    void addDevice();
    void removeDevice(int index);
    void setSnRequired(bool on);
    void setActive(bool on);
    bool hasEntries() const;
    // Checks the name and the devices ("Please Select At Least One Device"), then sends the
    // accessory with its whole device records. True when saved; the list reloads then.
    QCoro::Task<bool> addRepairAccessoriesHandler();

private:
    RepairAccessoriesModel m_opened = newAccessory();
};

}  // namespace kemora
