// One production voucher as the list handed it over: nothing is requested, nothing changes.
#pragma once

#include "app/data/models/production_voucher_model.h"
#include "app/platform/controller.h"
#include "app/platform/rx.h"

#include <QVariant>

namespace kemora {

class ProductionVouchersDetailsController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;

    Rx<ProductionVoucherModel> voucher;

    void onInit() override;
    // Element 0 of the route's list, when it is a production voucher.
    void setArguments(const QVariant& arguments);
    // The consumed lines' quantity × rate, a missing figure 0.
    double totalRawMaterialsCost() const;
};

}  // namespace kemora
