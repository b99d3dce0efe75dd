// brands0
#pragma once

#include "app/data/models/brand_model.h"
#include "app/platform/controller.h"
#include "app/platform/rx.h"

#include <QCoro/QCoroTask>

namespace kemora {

class BrandsController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;
    RxList<BrandModel> brands;

    void onInit() override;
    // Loads the list and reports the checklist item "Brands".
    QCoro::Task<> getBarndsHandler();
};

}  // namespace kemora
