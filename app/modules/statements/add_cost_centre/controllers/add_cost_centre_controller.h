// The cost centre form. It edits a copy of the list's record, as the cost category form does; a
// parent category chosen in the picker goes into that copy at once.
#pragma once

#include "app/data/models/transaction_model.h"
#include "app/platform/controller.h"
#include "app/platform/rx.h"
#include "app/platform/text_controller.h"

#include <QCoro/QCoroTask>
#include <QVariant>
#include <functional>

namespace kemora {

class AddCostCentreController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;
    std::function<void(const QJsonObject& saved)> close;

    Rx<bool> isEdit{false};
    Rx<bool> isSaving{false};  // a save is on its way: another is refused, Save is off
    Rx<CostCentreModel> costCentre;
    TextController nameController;
    TextController descriptionController;
    TextController categoryController;
    FocusNode categoryFocusNode;

    void onInit() override;
    void setArguments(const QVariant& arguments);
    void chooseCategory(const CostCategoryModel& category);
    QCoro::Task<> saveButtonHandler();
};

}  // namespace kemora
