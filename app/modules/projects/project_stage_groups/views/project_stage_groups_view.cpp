#include "app/modules/projects/project_stage_groups/views/project_stage_groups_view.h"

#include "app/helpers/route_arguments_helper.h"
#include "app/modules/projects/kit/controllers/project_stage_groups_controller.h"
#include "app/modules/projects/kit/views/project_master_list.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/data_grid/grid_model.h"

#include <QPointer>

namespace kemora::project_stage_groups {

namespace {

void openForm(ProjectStageGroupsController* c, const ProjectStageGroupModel* group) {
    Navigator* nav = Navigator::instance();
    if (!nav || !c) return;
    QPointer<ProjectStageGroupsController> self(c);
    const RouteCallback reload = [self] {
        if (!self) return;
        auto task = self->getData();
        Q_UNUSED(task);
    };
    const QString route = QStringLiteral("/add-project-stage-group");
    auto task =
        nav->pushNamed(route, QVariantList{route, group != nullptr, group ? QVariant::fromValue(*group) : QVariant(),
                                           QVariant::fromValue(reload)});
    Q_UNUSED(task);
}

}  // namespace

QWidget* projectStageGroupsView() {
    auto* c = Registry::instance().find<ProjectStageGroupsController>();
    QPointer<ProjectStageGroupsController> self(c);
    return projects_kit::masterListView(c->grid, c,
                                          {.title = QStringLiteral("Stage Groups"),
                                           .name = QStringLiteral("ProjectStageGroupsView"),
                                           .onRefresh =
                                               [self] {
                                                   if (self) fire(self->getData());
                                               },
                                           .onNew = [self] { openForm(self, nullptr); },
                                           .onEdit =
                                               [self](const QString& id) {
                                                   if (self) openForm(self, self->stageGroup(id));
                                               },
                                           .rows = [c](const QList<GridColumn>& columns, QObject* parent) -> GridModel* {
                                               // Numbered in the order of the answer.
                                               return recordRows(
                                                   columns, c->stageGroups,
                                                   [](const QList<GridColumn>& cols, const ProjectStageGroupModel& g, qsizetype i) {
                                                       return projectStageGroupRow(cols, g, int(i) + 1);
                                                   },
                                                   parent);
                                           }});
}

}  // namespace kemora::project_stage_groups
