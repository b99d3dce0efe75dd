// The session's project stages, sent whole and paged, filtered and sorted here: loaded when the
// projects area starts (right after sign-in), on every refresh and whenever the stage form closes;
// the stage pickers and the stage-group form offer them.
#pragma once

#include "app/data/models/project_model.h"
#include "app/platform/controller.h"
#include "app/platform/grid/grid_types.h"
#include "app/platform/grid/list_grid_state.h"
#include "app/platform/rx.h"

#include <QCoro/QCoroTask>

namespace kemora {

// ID, S/n, the given columns, then the action column ("•••"): the stage and stage-group lists.
QList<GridColumn> masterColumns(QList<GridColumn> own);
QList<GridColumn> projectStageColumns();
GridRow projectStageRow(const QList<GridColumn>& columns, const ProjectStageModel& stage, int position);

class ProjectStagesController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;

    RxList<ProjectStageModel> stages;
    ListGridState grid;  // the columns; the rows are `stages`, through the view's model

    void onInit() override;
    // Only the newest answer is applied; a failed load keeps the list and its rows.
    QCoro::Task<> getData();
    const ProjectStageModel* stage(const QString& id) const;

private:
    quint64 m_load = 0;
};

}  // namespace kemora
