/*
 * Holds the project stages, loads them and describes their table, and supplies masterColumns, the
 * column frame that the stage-group table uses as well. A row is built by key, so the keys in
 * projectStageRow have to match those of projectStageColumns and masterColumns.
 */
#include "app/modules/projects/kit/controllers/project_stages_controller.h"

#include "app/data/api/services/project_services.h"

#include <QPointer>

namespace kemora {

namespace {

GridColumn stageColumn(const char* key, const char* title, GridColumnKind kind, double percent) {
    GridColumn c;
    c.key = QString::fromLatin1(key);
    c.title = QString::fromUtf8(title);
    c.kind = kind;
    c.width = c.minWidth = {percent, true};
    return c;
}

}  // namespace

QList<GridColumn> masterColumns(QList<GridColumn> own) {
    GridColumn id = stageColumn("id", "ID", GridColumnKind::text, 10);
    // The ID column is hidden but stays in the table, and each row fills its cell with the id.
    id.hidden = true;
    id.frozen = GridFrozen::start;
    GridColumn sn = stageColumn("sn", "S/n", GridColumnKind::number, 8);
    sn.format = QStringLiteral("#,###");
    sn.frozen = GridFrozen::start;
    sn.alignment = sn.titleAlignment = Qt::AlignCenter;
    GridColumn action = stageColumn("action", "•••", GridColumnKind::text, 10);
    action.alignment = action.titleAlignment = Qt::AlignCenter;
    // The action cells hold an empty text, so there is nothing to sort by.
    action.enableSorting = false;
    // S/n goes in front first and ID in front of it, which gives ID, S/n, the own columns, then
    // the action.
    own.prepend(sn);
    own.prepend(id);
    own.append(action);
    return own;
}

// With S/n at 8 and the action at 10, the shown widths come to 98 percent.
QList<GridColumn> projectStageColumns() {
    return masterColumns({stageColumn("name", "Name", GridColumnKind::text, 35),
                          stageColumn("description", "Description", GridColumnKind::text, 45)});
}

GridRow projectStageRow(const QList<GridColumn>& columns, const ProjectStageModel& s, int position) {
    const QString id = s.id.value_or(QString());
    return makeRow(columns, id,
                   {{QStringLiteral("id"), id},
                    {QStringLiteral("sn"), position},
                    {QStringLiteral("name"), s.name.value_or(QString())},
                    {QStringLiteral("description"), s.description.value_or(QString())},
                    {QStringLiteral("action"), QString()}});
}

void ProjectStagesController::onInit() {
    // Read through a callback so that the count follows `stages` after each load.
    grid.heldRowCount = [this] { return stages.size(); };
    grid.tableColumns = projectStageColumns();
    auto load = getData();
    Q_UNUSED(load);
}

QCoro::Task<> ProjectStagesController::getData() {
    QPointer<ProjectStagesController> self(this);
    const quint64 number = ++m_load;
    grid.tableLoading.set(true);
    auto call = ProjectServices::getStages();
    std::optional<QList<ProjectStageModel>> list = co_await std::move(call);
    // A load that was overtaken leaves the loading mark alone, since the newer load is still
    // running and clears it itself.
    if (!self || number != m_load) co_return;
    if (list) {
        stages.assign(std::move(*list));
    }
    grid.tableLoading.set(false);
}

// The pointer leads into the held list and is good until the next applied load; null when no stage
// has the id.
const ProjectStageModel* ProjectStagesController::stage(const QString& id) const {
    for (const ProjectStageModel& s : stages.value())
        if (s.id.value_or(QString()) == id) return &s;
    return nullptr;
}

}  // namespace kemora
