// price_groups0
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
    // Loads the list and reports the checklist item "Price Groups".
    QCoro::Task<> getData();
};

}  // namespace kemora
