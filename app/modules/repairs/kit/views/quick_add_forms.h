// The quick-add device and model forms that the devices and models pages and the job sheet forms
// open (a dialog; a sheet on small windows), and the one factory of each form's controller, which
// hands it its form: every place that registers or looks one up goes through these.
#pragma once

#include "app/widgets/drop_downs.h"

#include <QList>
#include <QString>
#include <optional>

namespace kemora {
class AddDevicesController;
class AddModelController;
}  // namespace kemora

namespace kemora::repairs_kit {

void showAddDeviceForm(AddDevicesController* c);
void showAddModelForm(AddModelController* c);

AddDevicesController* newAddDevicesController();
AddModelController* newAddModelController();
// The registered form (registered through its factory when none is).
AddDevicesController* quickAddDevice();
AddModelController* quickAddModel();

// The check lists the repair desk holds, as drop-down entries; `id` when it is one of `items`.
QList<DropDownItem> checkListItems();
std::optional<QString> chosen(const QString& id, const QList<DropDownItem>& items);

}  // namespace kemora::repairs_kit
