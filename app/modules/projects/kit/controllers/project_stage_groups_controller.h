// The session's stage groups, sent whole and paged, filtered and sorted here: loaded when the
// projects area starts (right after sign-in) and on every refresh; the project form and the stage
// group pickers offer them.
#pragma once

#include "app/data/models/project_model.h"
#include "app/platform/controller.h"
#include "app/platform/grid/grid_types.h"
#include "app/platform/grid/list_grid_state.h"
#include "app/platform/rx.h"

#include <QCoro/QCoroTask>

namespace kemora {

QList<GridColumn> projectStageGroupColumns();
GridRow projectStageGroupRow(const QList<GridColumn>& columns, const ProjectStageGroupModel& group, int position);

class ProjectStageGroupsController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;

    RxList<ProjectStageGroupModel> stageGroups;
    ListGridState grid;

    void onInit() override;
    QCoro::Task<> getData();
    const ProjectStageGroupModel* stageGroup(const QString& id) const;

private:
    quint64 m_load = 0;
};

}  // namespace kemora
