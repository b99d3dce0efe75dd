/*
 * Loads the departments from the HRM service into the list that the views read, and turns a
 * department's icon key into the name of its picture.
 */
#include "app/modules/hrm/kit/controllers/hrm_departments_controller.h"

#include "app/data/api/services/hrm_services.h"

#include <QPointer>

namespace kemora {

void HrmDepartmentsController::onInit() {
    auto load = getData();
    Q_UNUSED(load);
}

QCoro::Task<> HrmDepartmentsController::getData() {
    QPointer<HrmDepartmentsController> self(this);
    // With loads 1 and 2 under way, the answer to 1 finds the counter at 2 and leaves without
    // touching the list or isLoading, which then belong to load 2.
    const quint64 generation = ++m_generation;
    isLoading = true;
    std::optional<QList<HrmDepartmentModel>> answer = co_await HrmServices::getDepartrments();
    if (!self || generation != m_generation) co_return;
    if (answer) departments.assign(std::move(*answer));
    isLoading = false;
}

// The key travels in a throwaway department so that departmentIconName's own rule decides it.
QString HrmDepartmentsController::getDepartmentIcon(const QString& icon) {
    HrmDepartmentModel department;
    department.icon = icon;
    const QString key = hrm_user_model::departmentIconName(department);  // an unknown key counts as "support"
    if (key == QLatin1String("dev")) return QStringLiteral("assets/svg/dev_icon.svg");
    if (key == QLatin1String("design")) return QStringLiteral("assets/svg/desinger.svg");
    if (key == QLatin1String("sale")) return QStringLiteral("assets/svg/sale_man_icon.svg");
    return QStringLiteral("assets/svg/agent_icon.svg");
}

}  // namespace kemora
