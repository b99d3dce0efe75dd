/*
 * Holds the stage groups and describes their table: the columns, one row per group, and the
 * loading state. onInit sets up the grid before it starts the first load, and each getData takes a
 * new number so that an older answer cannot replace a newer one.
 */
#include "app/modules/projects/kit/controllers/project_stage_groups_controller.h"

#include "app/data/api/services/project_services.h"
#include "app/modules/projects/kit/controllers/project_stages_controller.h"

#include <QPointer>

namespace kemora {

QList<GridColumn> projectStageGroupColumns() {
    auto column = [](const char* key, const char* title, double percent) {
        GridColumn c;
        c.key = QString::fromLatin1(key);
        c.title = QString::fromUtf8(title);
        c.kind = GridColumnKind::text;
        c.width = c.minWidth = {percent, true};
        return c;
    };
    // The shown widths come to 98 percent: S/n 8, Name 30, Total Stage 50 and the action column
    // 10.
    return masterColumns({column("name", "Name", 30), column("stageLines", "Total Stage", 50)});
}

GridRow projectStageGroupRow(const QList<GridColumn>& columns, const ProjectStageGroupModel& g, int position) {
    const QString id = g.id.value_or(QString());
    // The names of the stages, in line order (not a count).
    QStringList names;
    // A line without a stage keeps its place as an empty name.
    for (const auto& line : g.stageLines) names.append(line.stage ? line.stage->name.value_or(QString()) : QString());
    return makeRow(columns, id,
                   {{QStringLiteral("id"), id},
                    {QStringLiteral("sn"), position},
                    {QStringLiteral("name"), g.name.value_or(QString())},
                    {QStringLiteral("stageLines"), names.join(QStringLiteral(", "))},
                    {QStringLiteral("action"), QString()}});
}

void ProjectStageGroupsController::onInit() {
    // The count is asked for through a callback, so it follows `stageGroups` after each load.
    grid.heldRowCount = [this] { return stageGroups.size(); };
    grid.tableColumns = projectStageGroupColumns();
    auto load = getData();
    Q_UNUSED(load);
}

QCoro::Task<> ProjectStageGroupsController::getData() {
    QPointer<ProjectStageGroupsController> self(this);
    const quint64 number = ++m_load;
    grid.tableLoading.set(true);
    auto call = ProjectServices::getStageGroups();
    std::optional<QList<ProjectStageGroupModel>> list = co_await std::move(call);
    if (!self || number != m_load) co_return;
    // A failed load keeps the groups already held.
    if (list) {
        stageGroups.assign(std::move(*list));
    }
    grid.tableLoading.set(false);
}

// The pointer leads into the held list, so use it at once: the next applied load replaces the
// list.
const ProjectStageGroupModel* ProjectStageGroupsController::stageGroup(const QString& id) const {
    for (const ProjectStageGroupModel& g : stageGroups.value())
        if (g.id.value_or(QString()) == id) return &g;
    return nullptr;
}

}  // namespace kemora
