// The cost category form. It edits a copy of the list's record: the list changes only after the
// server has taken the save (Cancel or a refused save leave the list as it was).
#pragma once

#include "app/data/models/transaction_model.h"
#include "app/platform/controller.h"
#include "app/platform/rx.h"
#include "app/platform/text_controller.h"

#include <QCoro/QCoroTask>
#include <QVariant>
#include <functional>

namespace kemora {

class AddCostCategoryController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;
    // Closes the form with the saved record; the module's routes file fills it.
    std::function<void(const QJsonObject& saved)> close;

    Rx<bool> isEdit{false};
    Rx<bool> isSaving{false};  // a save is on its way: another is refused, Save is off
    Rx<CostCategoryModel> costCategory;
    TextController nameController;
    TextController descriptionController;

    void onInit() override;
    void setArguments(const QVariant& arguments);
    QCoro::Task<> saveButtonHandler();
};

}  // namespace kemora
