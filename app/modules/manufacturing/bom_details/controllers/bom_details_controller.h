// One bill of materials as its opener handed it over: nothing is requested, nothing changes.
#pragma once

#include "app/data/models/bill_of_material_model.h"
#include "app/platform/controller.h"
#include "app/platform/rx.h"

#include <QVariant>

namespace kemora {

class BomDetailsController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;

    Rx<BillOfMaterialModel> bom;

    void onInit() override;
    // Element 0 of the route's list, when it is a bill of materials.
    void setArguments(const QVariant& arguments);
};

// The sum of the lines' quantities, a line without one counting 0.
double totalQuantity(const QList<bill_of_material_model::BomProductLine>& lines);

}  // namespace kemora
