// The business's variation types, held for the whole signed-in session.
#pragma once

#include "app/data/models/variation_model.h"
#include "app/platform/controller.h"
#include "app/platform/rx.h"

#include <QCoro/QCoroTask>

namespace kemora {

class VariationsController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;
    RxList<VariationModel> variations;
    Rx<bool> isLoading{false};

    void onInit() override;
    // Loads the list and reports the checklist item "Variations".
    QCoro::Task<> getData();
};

}  // namespace kemora
