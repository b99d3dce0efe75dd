#include "app/modules/projects/project_stages/views/project_stages_page.h"

#include "app/helpers/route_arguments_helper.h"
#include "app/modules/projects/kit/views/project_master_list.h"
#include "app/platform/ui/navigator.h"
#include "app/widgets/data_grid/grid_model.h"

#include <QPointer>

namespace kemora::project_stages {

namespace {

void openForm(ProjectStagesController* c, const ProjectStageModel* stage) {
    Navigator* nav = Navigator::instance();
    if (!nav || !c) return;
    QPointer<ProjectStagesController> self(c);
    const RouteCallback reload = [self] {
        if (!self) return;
        auto task = self->getData();
        Q_UNUSED(task);
    };
    const QString route = QStringLiteral("/add-project-stage");
    auto task =
        nav->pushNamed(route, QVariantList{route, stage != nullptr, stage ? QVariant::fromValue(*stage) : QVariant(),
                                           QVariant::fromValue(reload)});
    Q_UNUSED(task);
}

}  // namespace

QWidget* projectStagesPage() {
    auto* c = Registry::instance().find<ProjectStagesController>();
    QPointer<ProjectStagesController> self(c);
    return projects_kit::masterListView(c->grid, c,
                                        {.title = QStringLiteral("Project Stages"),
                                         .name = QStringLiteral("ProjectStagesView"),
                                         .onRefresh =
                                             [self] {
                                                 if (self) fire(self->getData());
                                             },
                                         .onNew = [self] { openForm(self, nullptr); },
                                         .onEdit =
                                             [self](const QString& id) {
                                                 if (self) openForm(self, self->stage(id));
                                             },
                                         .rows = [c](const QList<GridColumn>& columns, QObject* parent) -> GridModel* {
                                             // Numbered in the order of the answer.
                                             return recordRows(
                                                 columns, c->stages,
                                                 [](const QList<GridColumn>& cols, const ProjectStageModel& s,
                                                    qsizetype i) { return projectStageRow(cols, s, int(i) + 1); },
                                                 parent);
                                         }});
}

}  // namespace kemora::project_stages
