/*
 * Loads the project groups and numbers each load, so that an answer overtaken by a newer load is
 * dropped.
 */
#include "app/modules/projects/kit/controllers/project_groups_controller.h"

#include "app/data/api/services/project_services.h"

#include <QPointer>

namespace kemora {

void ProjectGroupsController::onInit() {
    auto load = getData();
    Q_UNUSED(load);
}

QCoro::Task<> ProjectGroupsController::getData() {
    QPointer<ProjectGroupsController> self(this);
    const quint64 number = ++m_load;
    loading.set(true);
    auto call = ProjectServices::getAllProjectGroups();
    std::optional<QList<ProjectGroupModel>> list = co_await std::move(call);
    // An overtaken load leaves `loading` on; the newest one turns it off.
    if (!self || number != m_load) co_return;
    if (list) groups.assign(std::move(*list));
    loading.set(false);
}

}  // namespace kemora
