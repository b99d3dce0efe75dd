#include "app/modules/statements/add_cost_centre/controllers/add_cost_centre_controller.h"

#include "app/data/api/services/cost_centre_services.h"
#include "app/helpers/route_arguments_helper.h"
#include "app/platform/save_in_flight.h"
#include "app/platform/toasts.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/page_watch.h"

#include <QJsonDocument>
#include <QPointer>

namespace kemora {

void AddCostCentreController::onInit() {
    if (Navigator* nav = Navigator::instance()) setArguments(nav->currentArguments());
}

void AddCostCentreController::setArguments(const QVariant& arguments) {
    const QVariantList list = arguments.toList();
    if (!verifyArgumentsHandler(QStringLiteral("/add-cost-centre"), arguments) || list.size() <= 2) return;
    isEdit.set(list.value(1).toBool());
    const QVariant record = list.value(2);
    if (!record.isValid() || record.isNull()) return;
    const CostCentreModel c = CostCentreModel::fromJson(record.toJsonObject());
    costCentre.set(c);
    nameController.setText(c.name.value_or(QString()));
    descriptionController.setText(c.description.value_or(QString()));
    categoryController.setText(c.parentCategory ? c.parentCategory->name.value_or(QString()) : QString());
}

void AddCostCentreController::chooseCategory(const CostCategoryModel& category) {
    categoryController.setText(category.name.value_or(QString()));
    CostCentreModel c = costCentre.value();
    c.parentCategory = category;
    costCentre.set(c);
}

QCoro::Task<> AddCostCentreController::saveButtonHandler() {
    const SaveInFlight saving(this, isSaving);
    if (!saving) co_return;
    if (nameController.text().isEmpty()) {
        snackbarV2(AlertType::error, QStringLiteral("Please Enter Name Of Cost Centre"));
        co_return;
    }
    QPointer<AddCostCentreController> self(this);
    CostCentreModel copy = costCentre.value();
    copy.name = nameController.text();
    copy.description = descriptionController.text();
    const QJsonObject body = copy.toJson();
    const QString json = QString::fromUtf8(QJsonDocument(body).toJson(QJsonDocument::Compact));
    const bool edit = isEdit.value();
    const PageWatch page;  // the form closes only while it is still the page shown
    const bool saved = edit ? co_await CostCentreServices::updateCostCentre(json) : co_await CostCentreServices::createCostCentre(json);
    if (!saved) co_return;
    if (self) costCentre.set(copy);
    if (self && page.stillShown() && close) close(body);
    snackbarV2(AlertType::success, edit ? QStringLiteral("Cost Centre Updated") : QStringLiteral("Cost Centre Added"));
}

}  // namespace kemora
