// The session's projects: one server page of them, narrowed by a search text, a status and a
// priority. Loaded when the projects area starts (right after sign-in) and kept for the session; the
// project pickers of other screens offer the page it holds.
#pragma once

#include "app/data/api/api_path.h"
#include "app/data/models/project_model.h"
#include "app/platform/controller.h"
#include "app/platform/grid/grid_types.h"
#include "app/platform/grid/list_grid_state.h"
#include "app/platform/rx.h"
#include "app/platform/text_controller.h"

#include <QCoro/QCoroTask>
#include <functional>

class QWidget;

namespace kemora {

QList<GridColumn> projectColumns();
GridRow projectRow(const QList<GridColumn>& columns, const ProjectModel& project);

class ProjectsViewController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;

    static inline const QStringList statuses{QStringLiteral("Pending"), QStringLiteral("Processing"),
                                             QStringLiteral("Completed")};
    static inline const QStringList priorities{QStringLiteral("Low"), QStringLiteral("Normal"),
                                               QStringLiteral("Medium"), QStringLiteral("High")};

    // Set by the binding that makes this controller: asks before a deletion (the confirmation
    // dialog), and closes that dialog.
    std::function<void(QString message, std::function<void()> onYes)> confirm;
    std::function<void()> closeConfirm;

    RxList<ProjectModel> projects;
    Rx<bool> loading{false};
    Rx<int> pageNumber{0};
    Rx<int> pageSize{25};
    Rx<qint64> firstRecord{0};
    Rx<qint64> lastRecord{0};
    Rx<qint64> totalRecords{0};
    Rx<qint64> totalPages{0};
    ListGridState grid;
    TextController searchText;
    Rx<QString> statusFilter;    // empty: any
    Rx<QString> priorityFilter;  // empty: any

    void onInit() override;
    // The query of the page the counters, search and filters describe.
    QueryParams query() const;
    // Loads that page; only the newest answer is applied, a failed load keeps what is shown.
    QCoro::Task<> getData();
    QCoro::Task<> getDataByPage(int page, int size);
    // Page 0 with 25 rows, search and filters kept.
    QCoro::Task<> filterHandler();
    // Clears search and filters, then page 0 with 25 rows.
    QCoro::Task<> resetFilterHandler();
    // Asks, then deletes; the list reloads only when the server says it is done.
    void deleteProjectHandler(const QString& id, const QString& name);
    QCoro::Task<bool> deleteProject(QString id);
    // The loaded project with this id (first match), or null.
    const ProjectModel* project(const QString& id) const;

private:
    quint64 m_load = 0;
};

}  // namespace kemora
