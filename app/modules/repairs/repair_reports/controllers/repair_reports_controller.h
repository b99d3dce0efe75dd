// The repair report: the job sheets of the current location one server page at a time in a grid of
// 22 visible columns (invoice, device, people, dates, costs, check list), narrowed by a side panel of
// filters and exported as shown to Excel or PDF. Only the newest page's answer fills the grid and
// ends the loading.
#pragma once

#include "app/data/api/api_path.h"
#include "app/data/models/job_sheet_model.h"
#include "app/platform/controller.h"
#include "app/platform/grid/grid_snapshot.h"
#include "app/platform/grid/list_grid_state.h"
#include "app/platform/grid/list_paging.h"
#include "app/platform/rx.h"
#include "app/platform/text_controller.h"

#include <QCoro/QCoroTask>
#include <functional>

namespace kemora {

// The report's columns, in order: "ID" (hidden), "S/n" and "Job No" frozen at the left.
QList<GridColumn> repairReportColumns();
// The grid row of a job sheet at `position` on its page (from 1).
GridRow repairReportRow(const QList<GridColumn>& columns, const JobSheetModel& jobSheet, int position);
// "Screen * 2.0 => 3000.0" per line of the invoice, joined by " || ".
QString repairInvoiceItemsText(const sale_model::SaleModel& invoice);
// "Title: true" per check item ("null" unanswered), joined by " || ".
QString repairCheckListText(const QList<job_sheet_model::CheckList>& items);

class RepairReportsController : public Controller, public ListPaging {
    Q_OBJECT
public:
    using Controller::Controller;

    Rx<bool> isLoading{false};
    RxList<JobSheetModel> jobSheetsList;  // the page's job sheets, in the server's order
    ListGridState stateManager;           // the columns, and the live grid's state for the exports

    // The filter values ("" = not set), each sent under its query key.
    TextController searchController;       // "search": the job sheet number, as typed
    TextController servicerController;     // "servicer": a user's _id
    TextController statusController;       // "status": a status name
    TextController customerController;     // "customer": an account's _id
    TextController deviceModelController;  // "deviceModel"
    TextController deviceController;       // "device"
    TextController fromDateController;     // "from" / "to": the status dates, "dd-MM-yyyy"
    TextController toDateController;
    TextController addedByController;      // "addedBy"
    TextController createdFromController;  // "createdFrom" / "createdTo": the added-on dates
    TextController createdToController;
    TextController advisorController;  // "advisor"
    TextController typeController;     // "type": a kind of status
    // What the pickers show, kept so the panel shows the previous choices.
    TextController customerNameController, deviceNameController, deviceModelNameController;
    TextController servicerNameController, addedByNameController, advisorNameController;

    // Set by the binding: the filter panel and the grid's PDF export.
    std::function<void(RepairReportsController*)> openFilterMenu;
    std::function<QCoro::Task<>(QString title, GridSnapshot grid)> exportPdf;

    // The first load, then the columns.
    void onInit() override;
    // The set filters in their order; "from"/"to" and "createdFrom"/"createdTo" only in pairs.
    QueryParams getPayload() const;
    QCoro::Task<> getJobsheetsHandler();
    void getTableHead();
    // The pager's callback.
    QCoro::Task<> getData(int page, int size);
    void openFilterMenuHandler();
    // Reset: every filter value and picker text cleared, nothing loaded. Else: a load.
    QCoro::Task<> filterHandler(bool reset);
    const JobSheetModel* jobSheetOf(const QString& id) const;
    // The grid as shown, else its columns and the page's rows.
    GridSnapshot exportSnapshot() const;
    QCoro::Task<> exportToCsv();
    QCoro::Task<> exportToPdf();
    // The newest load so far (a test waits for it).
    quint64 loadCount() const { return m_load; }

private:
    quint64 m_load = 0;
};

}  // namespace kemora
