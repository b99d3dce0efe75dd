#include "app/modules/statements/add_cost_category/controllers/add_cost_category_controller.h"

#include "app/data/api/services/cost_centre_services.h"
#include "app/helpers/route_arguments_helper.h"
#include "app/platform/save_in_flight.h"
#include "app/platform/toasts.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/page_watch.h"

#include <QJsonDocument>
#include <QPointer>

namespace kemora {

void AddCostCategoryController::onInit() {
    if (Navigator* nav = Navigator::instance()) setArguments(nav->currentArguments());
}

void AddCostCategoryController::setArguments(const QVariant& arguments) {
    const QVariantList list = arguments.toList();
    if (!verifyArgumentsHandler(QStringLiteral("/add-cost-category"), arguments) || list.size() <= 2) return;
    isEdit.set(list.value(1).toBool());
    const QVariant record = list.value(2);
    if (!record.isValid() || record.isNull()) return;
    const CostCategoryModel c = CostCategoryModel::fromJson(record.toJsonObject());
    costCategory.set(c);
    nameController.setText(c.name.value_or(QString()));
    descriptionController.setText(c.description.value_or(QString()));
}

QCoro::Task<> AddCostCategoryController::saveButtonHandler() {
    const SaveInFlight saving(this, isSaving);
    if (!saving) co_return;
    if (nameController.text().isEmpty()) {
        snackbarV2(AlertType::error, QStringLiteral("Please Enter Name Of Cost Category"));
        co_return;
    }
    QPointer<AddCostCategoryController> self(this);
    CostCategoryModel copy = costCategory.value();
    copy.name = nameController.text();
    copy.description = descriptionController.text();
    const QJsonObject body = copy.toJson();
    const QString json = QString::fromUtf8(QJsonDocument(body).toJson(QJsonDocument::Compact));
    const bool edit = isEdit.value();
    const PageWatch page;  // the form closes only while it is still the page shown
    const bool saved = edit ? co_await CostCentreServices::updateCostCategory(json) : co_await CostCentreServices::createCostCategory(json);
    if (!saved) co_return;
    if (self) costCategory.set(copy);
    if (self && page.stillShown() && close) close(body);
    snackbarV2(AlertType::success, edit ? QStringLiteral("Cost Category Updated") : QStringLiteral("Cost Category Added"));
}

}  // namespace kemora
