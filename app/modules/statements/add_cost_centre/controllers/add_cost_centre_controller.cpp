#include "app/modules/statements/add_cost_centre/controllers/add_cost_centre_controller.h"

#include "app/data/api/services/cost_centre_services.h"
#include "app/modules/statements/kit/controllers/cost_master_form.h"
#include "app/platform/ui/navigator.h"

namespace kemora {

namespace {

CostMasterFields<CostCentreModel> fieldsOf(AddCostCentreController* c) {
    return {&c->isEdit, &c->costCentre, &c->nameController, &c->descriptionController};
}

}  // namespace

void AddCostCentreController::onInit() {
    if (Navigator* nav = Navigator::instance()) setArguments(nav->currentArguments());
}

void AddCostCentreController::setArguments(const QVariant& arguments) {
    const std::optional<CostCentreModel> c =
        readCostMasterArguments(QStringLiteral("/add-cost-centre"), arguments, fieldsOf(this));
    if (c) categoryController.setText(c->parentCategory ? c->parentCategory->name.value_or(QString()) : QString());
}

void AddCostCentreController::chooseCategory(const CostCategoryModel& category) {
    categoryController.setText(category.name.value_or(QString()));
    CostCentreModel c = costCentre.value();
    c.parentCategory = category;
    costCentre.set(c);
}

QCoro::Task<> AddCostCentreController::saveButtonHandler() {
    return saveCostMaster(this, isSaving, fieldsOf(this),
                          {QStringLiteral("Cost Centre"),
                           [](const CostCentreModel& centre, bool edit) {
                               return edit ? CostCentreServices::updateCostCentre(centre)
                                           : CostCentreServices::createCostCentre(centre);
                           },
                           &close});
}

}  // namespace kemora
