#include "app/modules/statements/add_cost_category/controllers/add_cost_category_controller.h"

#include "app/data/api/services/cost_centre_services.h"
#include "app/modules/statements/kit/controllers/cost_master_form.h"
#include "app/platform/ui/navigator.h"

namespace kemora {

namespace {

CostMasterFields<CostCategoryModel> fieldsOf(AddCostCategoryController* c) {
    return {&c->isEdit, &c->costCategory, &c->nameController, &c->descriptionController};
}

}  // namespace

void AddCostCategoryController::onInit() {
    if (Navigator* nav = Navigator::instance()) setArguments(nav->currentArguments());
}

void AddCostCategoryController::setArguments(const QVariant& arguments) {
    readCostMasterArguments(QStringLiteral("/add-cost-category"), arguments, fieldsOf(this));
}

QCoro::Task<> AddCostCategoryController::saveButtonHandler() {
    return saveCostMaster(this, isSaving, fieldsOf(this),
                          {QStringLiteral("Cost Category"),
                           [](const CostCategoryModel& category, bool edit) {
                               return edit ? CostCentreServices::updateCostCategory(category)
                                           : CostCentreServices::createCostCategory(category);
                           },
                           &close});
}

}  // namespace kemora
