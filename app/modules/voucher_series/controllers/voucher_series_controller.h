// The numbering series of the current location, in the server's order; registered for the whole run.
// The list holds the series of the location that was current when it was last loaded.
#pragma once

#include "app/data/models/voucher_model.h"
#include "app/platform/controller.h"
#include "app/platform/rx.h"

#include <QCoro/QCoroTask>

namespace kemora {

class VoucherSeriesController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;
    RxList<VoucherSeriesModel> voucherSeriesList;

    void onInit() override;
    // Reloads the series of the current location; on failure the list stays as it was.
    QCoro::Task<> getData();
};

}  // namespace kemora
