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
    Rx<bool> isLoading{false};
    RxList<VoucherSeriesModel> voucherSeriesList;

    // Loads now, and again whenever the session's location is switched.
    void onInit() override;
    // Reloads the series of the current location; on failure the list stays as it was. Only the
    // latest load is applied.
    QCoro::Task<> getData();
    // Makes the series the default of its type, then reloads (also after a failure).
    QCoro::Task<> applyDefault(QString id);

private:
    quint64 m_load = 0;
};

}  // namespace kemora
