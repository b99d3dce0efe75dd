/*
 * Turns the chosen status tab and filter fields into one query, loads the matching spare requests
 * and lays them out for two displays. The filter setters, tab changes, page changes and dialog
 * callbacks all end in getData, which reads the fields through getPayload, replaces
 * spareRequestList and then rebuilds the grid rows from it. The small layout cuts its page from
 * that same list, so both displays share one result. Fields have to be set before getData is
 * called, because the query is built at its start.
 */
#include "app/modules/repairs/spare_request_manage/controllers/spare_request_manage_controller.h"

#include "app/data/api/services/repair_services.h"
#include "app/data/models/job_sheet_model.h"
#include "app/modules/repairs/kit/controllers/spare_part_request_controller.h"
#include "app/session/session_state.h"

#include <QPointer>

namespace kemora {

using namespace spare_part_model;

// The columns are filled once, here, because getTableRows builds its rows against them and the
// large layout later adds its painter to the "action" column in place; assigning them again would
// drop that painter.
SpareRequestManageController::SpareRequestManageController(QObject* parent) : Controller(parent) {
    grid.tableColumns = tableHead();
}

void SpareRequestManageController::onInit() {
    auto task = getData();
    Q_UNUSED(task);
}

// The dates go out as a pair or not at all: a "from" without a "to" is left out. Servicer, advisor
// and spare are sent by id, while the name fields only serve the pickers.
QueryParams SpareRequestManageController::getPayload() const {
    QueryParams q;
    q.add(QStringLiteral("status"), statusList.value(selectedStatusIndex.value()));
    if (!fromDateController.text.value().isEmpty() && !toDateController.text.value().isEmpty())
        q.add(QStringLiteral("from"), fromDateController.text.value())
            .add(QStringLiteral("to"), toDateController.text.value());
    if (const SessionState* s = SessionState::current())
        q.addIfSet(QStringLiteral("location"), s->selectedLocation.value().id.value_or(QString()));
    q.addIfSet(QStringLiteral("servicer"), servicerIdController.text.value());
    q.addIfSet(QStringLiteral("advisor"), advisorIdController.text.value());
    q.addIfSet(QStringLiteral("item"), selectedSpare.value().id.value_or(QString()));
    return q;
}

// Loads can overlap, so each takes a number and only the newest may publish. If a second tab is
// tapped while load 1 waits, m_load becomes 2; the reply to load 1 then returns without touching
// list or flags, and load 2 clears them.
QCoro::Task<> SpareRequestManageController::getData() {
    QPointer<SpareRequestManageController> self(this);
    const quint64 load = ++m_load;
    isLoading.set(true);
    grid.tableLoading.set(true);
    const std::optional<QList<SpareRequestModel>> loaded = co_await RepairServices::getSpareOrders(getPayload());
    // `self` is tested first because m_load is a member and the controller may be gone after the
    // wait.
    if (!self || load != m_load) co_return;
    if (loaded) spareRequestList.assign(*loaded);
    // The rows are rebuilt before isLoading drops, since the small layout redraws on that flag and
    // must find the new list in place.
    getTableRows();
    isLoading.set(false);
    grid.tableLoading.set(false);
}

QList<GridColumn> SpareRequestManageController::tableHead() {
    // Titles are read as UTF-8 for the bullets of the last column; the keys are plain ASCII and
    // must match those in getTableRows.
    const auto col = [](const char* key, const char* title, double share) {
        GridColumn c;
        c.key = QString::fromLatin1(key);
        c.title = QString::fromUtf8(title);
        c.minWidth = {share, true};
        c.width = {share, true};
        c.alignment = Qt::AlignCenter;
        c.titleAlignment = Qt::AlignCenter;
        return c;
    };
    QList<GridColumn> cols;
    GridColumn id = col("id", "ID", 0);
    id.hidden = true;
    cols << id;
    GridColumn sn = col("sn", "S/n", 5);
    sn.kind = GridColumnKind::number;
    sn.format = QStringLiteral("#,###");
    cols << sn << col("spareName", "Name", 10) << col("jobNo", "Job No", 5) << col("date", "Date", 10)
         << col("currentStatus", "Current Status", 10) << col("techName", "Technician Name", 10)
         << col("advisorName", "Advisor Name", 10);
    GridColumn action = col("action", "•••", 16);
    action.enableSorting = false;
    action.filterItem = false;
    cols << action;
    return cols;
}

void SpareRequestManageController::getTableRows() {
    QList<GridRow> rows;
    const QList<SpareRequestModel> list = spareRequestList.value();
    rows.reserve(list.size());
    for (qsizetype i = 0; i < list.size(); ++i) {
        const SpareRequestModel& r = list[i];
        const QString name = r.item ? r.item->name.value_or(QString()) : QString();
        const QString date = r.date && r.date->isValid() ? r.date->toLocalTime().toString(QStringLiteral("dd-MM-yyyy"))
                                                         : QStringLiteral("N/A");
        const auto person = [](const Box<UserModel>& u) {
            return u && u->name && !u->name->isEmpty() ? *u->name : QStringLiteral("N/A");
        };
        // The row carries the request's id, by which painter and taps find the request again
        // through requestOf. "sn" counts from 1 over the whole list, and "action" stays empty
        // because its buttons are painted.
        rows << makeRow(grid.tableColumns, r.id.value_or(QString()),
                        {{QStringLiteral("id"), r.id.value_or(QString())},
                         {QStringLiteral("sn"), qint64(i + 1)},
                         {QStringLiteral("spareName"), name},
                         {QStringLiteral("jobNo"), r.jobSheetNo.value_or(QString())},
                         {QStringLiteral("date"), date},
                         {QStringLiteral("currentStatus"), r.status.value_or(QString())},
                         {QStringLiteral("techName"), person(r.servicer)},
                         {QStringLiteral("advisorName"), person(r.advisor)},
                         {QStringLiteral("action"), QString()}});
    }
    grid.tableRows.assign(rows);
}

// The index is set before the load because getPayload reads it. Dropping the task does not stop
// it: a QCoro task starts at once and runs on.
void SpareRequestManageController::selectStatusTab(int index) {
    selectedStatusIndex.set(index);
    auto task = getData();
    Q_UNUSED(task);
}

QList<SpareRequestManageController::Action> SpareRequestManageController::getActionButtons(
    const SpareRequestModel& request) {
    // actorFor takes a job sheet, so a temporary one carries the request's servicer.
    JobSheetModel sheet;
    sheet.servicer = request.servicer;
    const SpareActor actor = SparePartRequestController::actorFor(sheet);
    QList<Action> out;
    for (const QString& next : allowedSpareMoves(request.status.value_or(QString()), actor)) {
        static const QHash<QString, QString> labels = {
            {QStringLiteral("Approved"), QStringLiteral("Approve")},
            {QStringLiteral("Rejected"), QStringLiteral("Reject")},
            {QStringLiteral("Allotted"), QStringLiteral("Allot")},
            {QStringLiteral("Used"), QStringLiteral("Used")},
        };
        // A state without a label of its own shows its name, such as "Received By Technician".
        out.append({labels.value(next, next), next});
    }
    // Next states win over the two fallbacks, so the result has at least one entry. A "Used"
    // request with no moves left gives "Verify" to an approver while verifiedBy is unset, and
    // "View Logs" once it is set.
    if (!out.isEmpty()) return out;
    const bool unverified = !request.originalSpare || !request.originalSpare->verifiedBy;
    if (request.status == QLatin1String(status::kUsed) && unverified && actor.canApprove)
        return {{QStringLiteral("Verify"), {}}};
    return {{QStringLiteral("View Logs"), {}}};
}

void SpareRequestManageController::sparePartsStatusUpdateHandler(const SpareRequestModel& request,
                                                                 const QString& actionStatus) {
    Q_ASSERT(openSpareDialog);
    if (!openSpareDialog) return;
    JobSheetModel sheet;
    sheet.id = request.jobSheetId;
    sheet.servicer = request.servicer;
    // The dialog's callback can come after the route has released the controller, hence the
    // guarded pointer.
    QPointer<SpareRequestManageController> self(this);
    openSpareDialog(
        sheet, spareLineFromRequest(request),
        [self] {
            if (self) {
                auto task = self->getData();
                Q_UNUSED(task);
            }
        },
        actionStatus);
}

SpareRequestModel SpareRequestManageController::requestOf(const QString& id) const {
    for (const SpareRequestModel& r : spareRequestList.value())
        if (r.id.value_or(QString()) == id) return r;
    return {};
}

QList<SpareRequestModel> SpareRequestManageController::spareRequests() const {
    const QList<SpareRequestModel> all = spareRequestList.value();
    // Page 2 at 25 a page starts at 50; of 60 requests mid() then returns the last 10.
    const qsizetype first = qsizetype(pageIndex.value()) * pageLimit.value();
    if (first >= all.size() || pageLimit.value() <= 0) return {};
    return all.mid(first, pageLimit.value());
}

qint64 SpareRequestManageController::totalPageCount() const {
    const qint64 limit = pageLimit.value();
    if (limit <= 0) return 0;  // "All" over an empty list
    // Rounds up: 50 requests at 25 a page give 2 pages, 51 give 3.
    return (spareRequestList.size() + limit - 1) / limit;
}

qint64 SpareRequestManageController::itemStartCount() const {
    return qint64(pageIndex.value()) * pageLimit.value() + 1;
}

qint64 SpareRequestManageController::itemEndCount() const {
    return qMin<qint64>(qint64(pageIndex.value()) * pageLimit.value() + pageLimit.value(), spareRequestList.size());
}

// Page and limit are not part of the query; they are set first so that the redraw at the end of
// the load cuts the new page.
QCoro::Task<> SpareRequestManageController::getDataPagination(int page, int limit) {
    pageIndex.set(page);
    pageLimit.set(limit);
    co_await getData();
}

QCoro::Task<> SpareRequestManageController::resetHandler() {
    fromDateController.clear();
    toDateController.clear();
    servicerNameController.clear();
    servicerIdController.clear();
    advisorNameController.clear();
    advisorIdController.clear();
    spareSearchController.clear();
    selectedSpare.set(ProductModel{});
    co_await getData();
}

}  // namespace kemora
