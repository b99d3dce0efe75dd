// A new job sheet with every required input filled, as a user would before saving it.
#pragma once

#include "app/modules/repairs/kit/controllers/add_job_sheet_controller.h"

#include <QString>

namespace kemora::test {

// The customer, the device and its model (each picked as its picker does), the serial and the
// complaint; the status is left as the form has it.
inline void fillJobSheet(AddJobSheetController* c) {
    c->phoneController.setText(QStringLiteral("9847012345"));
    c->nameController.setText(QStringLiteral("Asha"));
    RepairDeviceModel d;
    d.id = QStringLiteral("rd-1");
    d.name = QStringLiteral("Smartphone");
    c->deviceController.setText(QStringLiteral("Smartphone"));
    c->onDeviceSelected(d);
    RepairDeviceModelModel m;
    m.id = QStringLiteral("rm-1");
    m.name = QStringLiteral("iPhone 13");
    c->modelController.setText(QStringLiteral("iPhone 13"));
    c->onModelSelected(m);
    c->serialNumberController.setText(QStringLiteral("SN1"));
    c->complaintsController.setText(QStringLiteral("No sound"));
}

}  // namespace kemora::test
