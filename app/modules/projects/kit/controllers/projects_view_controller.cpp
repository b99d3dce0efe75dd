/*
 * Keeps one page of projects together with the counters, search text and filters that describe it.
 * A change of page or filter first writes that state and then calls getData, which builds its
 * request from it through query() and writes the server's counters back. Loads are numbered, so
 * the last one started wins. Deleting goes from the confirmation to deleteProject, which loads the
 * page again after a success.
 */
#include "app/modules/projects/kit/controllers/projects_view_controller.h"

#include "app/data/api/services/page_in_background.h"
#include "app/data/api/services/project_services.h"
#include "app/platform/toasts.h"

#include <QPointer>

namespace kemora {

// The shown widths come to 90 percent; the hidden ID column's 4 are not part of that. The keys
// have to match those projectRow fills.
QList<GridColumn> projectColumns() {
    auto column = [](const char* key, const char* title, GridColumnKind kind, double percent,
                     bool centredTitle = true) {
        GridColumn c;
        c.key = QString::fromLatin1(key);
        c.title = QString::fromUtf8(title);
        c.kind = kind;
        c.width = c.minWidth = {percent, true};
        if (centredTitle) c.titleAlignment = Qt::AlignCenter;
        return c;
    };
    GridColumn id = column("id", "ID", GridColumnKind::text, 4, false);
    id.hidden = true;
    GridColumn name = column("name", "Project Name", GridColumnKind::text, 17);
    GridColumn client = column("clientName", "Client Name", GridColumnKind::text, 13, false);
    GridColumn team = column("team", "Team", GridColumnKind::text, 11);
    GridColumn start = column("startDate", "Start Date", GridColumnKind::date, 10);
    GridColumn end = column("endDate", "Dead-End", GridColumnKind::date, 10);
    start.format = end.format = QStringLiteral("dd-MM-yyyy");
    GridColumn status = column("status", "Status", GridColumnKind::text, 9);
    GridColumn priority = column("priority", "Priority", GridColumnKind::text, 8);
    GridColumn action = column("action", "•••", GridColumnKind::text, 12);
    action.alignment = Qt::AlignCenter;
    action.enableSorting = false;
    return {id, name, client, team, start, end, status, priority, action};
}

GridRow projectRow(const QList<GridColumn>& columns, const ProjectModel& p) {
    const QString id = p.id.value_or(QString());
    const QString staff = p.assignedStaff ? p.assignedStaff->name.value_or(QString()) : QString();
    // The date is taken after the change to local time, since the day may differ: 23:30 UTC on 5
    // March is 6 March at UTC+6. A missing date gives an empty QVariant, so the cell holds no date
    // at all.
    auto date = [](const std::optional<QDateTime>& d) { return d ? QVariant(d->toLocalTime().date()) : QVariant(); };
    return makeRow(columns, id,
                   {{QStringLiteral("id"), id},
                    {QStringLiteral("name"), p.name.value_or(QString())},
                    {QStringLiteral("clientName"), p.customer ? p.customer->name.value_or(QString()) : QString()},
                    {QStringLiteral("team"), staff.isEmpty() ? QStringLiteral("N/A") : staff},
                    {QStringLiteral("startDate"), date(p.startDate)},
                    {QStringLiteral("endDate"), date(p.endDate)},
                    {QStringLiteral("status"), p.status.value_or(QString())},
                    {QStringLiteral("priority"), p.priority.value_or(QString())},
                    {QStringLiteral("action"), id}});
}

void ProjectsViewController::onInit() {
    grid.tableColumns = projectColumns();
    auto load = getData();
    Q_UNUSED(load);
}

// Read at the moment a load starts, so the state has to be set before getData is called.
QueryParams ProjectsViewController::query() const {
    QueryParams q;
    q.add(QStringLiteral("limit"), pageSize.value()).add(QStringLiteral("pageNo"), pageNumber.value());
    q.addIfSet(QStringLiteral("search"), searchText.text());
    q.addIfSet(QStringLiteral("status"), statusFilter.value());
    q.addIfSet(QStringLiteral("priority"), priorityFilter.value());
    return q;
}

QCoro::Task<> ProjectsViewController::getData() {
    QPointer<ProjectsViewController> self(this);
    // With two loads under way, numbers 1 and 2, the answer to 1 finds m_load at 2 and is dropped,
    // whichever arrives first.
    const quint64 number = ++m_load;
    loading.set(true);
    grid.tableLoading.set(true);
    auto call = ProjectServices::getAllProjects(query());
    std::optional<RecordPage<ProjectModel>> page = co_await std::move(call);
    // Both loading marks stay on here, because the newer load still needs them and turns them off.
    if (!self || number != m_load) co_return;
    if (page) {
        Page<ProjectModel>& typed = page->page;
        projects.assign(std::move(typed.docs));
        // The counters follow the answer, not the request, so the pager describes the rows that
        // are shown.
        pageNumber.set(typed.pageIndex());
        // An answer that does not tell its page size is taken as 25 rows a page.
        pageSize.set(int(page->fields.perPage.value_or(25)));
        firstRecord.set(typed.from);
        lastRecord.set(typed.to);
        totalRecords.set(typed.totalDocs);
        totalPages.set(typed.totalPages);
    }
    loading.set(false);
    grid.tableLoading.set(false);
}

QCoro::Task<> ProjectsViewController::getDataByPage(int page, int size) {
    pageNumber.set(page);
    pageSize.set(size);
    co_await getData();
}

QCoro::Task<> ProjectsViewController::filterHandler() {
    // Filters can leave fewer pages than the one now shown, so the list starts again at the first
    // page.
    co_await getDataByPage(0, 25);
}

QCoro::Task<> ProjectsViewController::resetFilterHandler() {
    // Search and filters are all cleared before the one load, which reads them through query().
    statusFilter.set(QString());
    priorityFilter.set(QString());
    searchText.clear();
    co_await getDataByPage(0, 25);
}

void ProjectsViewController::deleteProjectHandler(const QString& id, const QString& name) {
    Q_ASSERT(confirm);
    if (!confirm) return;
    // The question can stay open longer than this controller lives, so the answer checks the
    // pointer first.
    QPointer<ProjectsViewController> self(this);
    // `id` is captured by value: the reference passed in may be gone by the time the user answers.
    confirm(QStringLiteral("Are you sure you want to remove ") + name, [self, id] {
        if (!self) return;
        // Letting go of the task does not stop it; the coroutine runs on to its end.
        auto task = self->deleteProject(id);
        Q_UNUSED(task);
    });
}

// `id` is taken by value so that it lives in the coroutine for the whole wait.
QCoro::Task<bool> ProjectsViewController::deleteProject(QString id) {
    QPointer<ProjectsViewController> self(this);
    // The question closes even when the list went while the deletion ran.
    const std::function<void()> close = closeConfirm;
    const bool done = co_await ProjectServices::deleteProject(id);
    // The question closes after a failed deletion too; the list is then left as it is.
    if (close) close();
    if (!self) co_return done;
    if (done) {
        snackbarV2(AlertType::success, QStringLiteral("Project Deleted Successfully"));
        // Nothing of this controller is used after this wait, so the pointer need not be checked
        // again.
        co_await getData();
    }
    co_return done;
}

// The pointer leads into the held page and is good until the next applied load.
const ProjectModel* ProjectsViewController::project(const QString& id) const {
    for (const ProjectModel& p : projects.value())
        if (p.id.value_or(QString()) == id) return &p;
    return nullptr;
}

}  // namespace kemora
