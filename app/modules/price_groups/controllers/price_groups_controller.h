// The business's price groups, active and inactive, as the server lists them; registered for the
// whole run after sign-in. Pickers and look-ups read the list and never change it.
#pragma once

#include "app/data/models/price_group_model.h"
#include "app/platform/controller.h"
#include "app/platform/rx.h"

#include <QCoro/QCoroTask>

namespace kemora {

class PriceGroupsController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;
    RxList<PriceGroupModel> priceGroups;

    void onInit() override;
    // Reloads the list; on failure it stays as it was.
    QCoro::Task<> getPriceGroups();
};

}  // namespace kemora
