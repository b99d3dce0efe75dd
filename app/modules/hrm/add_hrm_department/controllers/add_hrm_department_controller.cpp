/*
 * Fills the editor's fields from the navigator's arguments, then turns them back into a request
 * when the user saves. Without valid edit arguments isEdit stays false, and that flag alone
 * decides between create and update in saveHandler. What the save needs from the controller is
 * copied to locals before the wait.
 */
#include "app/modules/hrm/add_hrm_department/controllers/add_hrm_department_controller.h"

#include "app/data/api/services/hrm_services.h"
#include "app/helpers/route_arguments_helper.h"
#include "app/modules/hrm/kit/controllers/hrm_departments_controller.h"
#include "app/platform/registry.h"
#include "app/platform/save_in_flight.h"
#include "app/platform/toasts.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/page_watch.h"

#include <QPointer>

namespace kemora {

void AddHrmDepartmentController::onInit() {
    if (Navigator* nav = Navigator::instance()) setArguments(nav->currentArguments());
}

void AddHrmDepartmentController::setArguments(const QVariant& arguments) {
    if (!verifyArgumentsHandler(QStringLiteral("/add-hrm-department"), arguments)) return;
    const QVariantList list = arguments.toList();
    // A list such as [route, false, ...] or one with two entries leaves the blank new-department
    // state untouched.
    if (list.size() < 3 || !list.at(1).toBool()) return;
    const HrmDepartmentModel d = HrmDepartmentModel::fromJson(list.at(2).toJsonObject());
    isEdit.set(true);
    department.set(d);
    nameController.setText(d.name.value_or(QString()));
    descriptionController.setText(d.description.value_or(QString()));
    selectedIconIndex.set(getIconIndex(d.icon.value_or(QString())));
}

int AddHrmDepartmentController::getIconIndex(const QString& icon) const {
    const qsizetype at = icons.indexOf(icon);
    // "design" gives 2; a department without an icon arrives as an empty string and gives 0, so
    // the first tile is selected.
    return at < 0 ? 0 : int(at);
}

HrmDepartmentSave AddHrmDepartmentController::body() const {
    // Keeps the index inside the list for at(): with four icons, 7 becomes 3 and -1 becomes 0.
    const int index = qBound(0, selectedIconIndex(), int(icons.size()) - 1);
    return {.name = nameController.text(), .description = descriptionController.text(), .icon = icons.at(index)};
}

QCoro::Task<bool> AddHrmDepartmentController::saveHandler() {
    if (nameController.text().isEmpty()) {
        snackbarV2(AlertType::error, QStringLiteral("Please Enter Department Name"));
        co_return false;
    }
    const SaveInFlight saving(this, isSaving);
    if (!saving) co_return false;
    // The page may close and take the controller with it during the request, so self is checked
    // before navigating.
    QPointer<AddHrmDepartmentController> self(this);
    const HrmDepartmentSave sent = body();
    const bool edit = isEdit();
    const PageWatch page;
    const bool saved = edit ? co_await HrmServices::updateDepartrment(sent, department().id.value_or(QString()))
                            : co_await HrmServices::createDepartrment(sent);
    if (!saved) co_return false;  // the editor stays with everything entered
    snackbarV2(AlertType::success, edit ? QStringLiteral("Department Updated Successfully")
                                        : QStringLiteral("Department Created Successfully"));
    // The list shows the change when the user is back on it.
    if (auto* list = Registry::instance().findIfRegistered<HrmDepartmentsController>()) {
        // The reload isn't awaited; a QCoro task runs on after its handle is dropped.
        auto reload = list->getData();
        Q_UNUSED(reload);
    }
    if (self && page.stillShown())
        if (Navigator* nav = Navigator::instance()) nav->back();
    co_return true;
}

}  // namespace kemora
