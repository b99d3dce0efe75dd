// The expense report ("/expense-report"): the expense vouchers of a date range, fetched whole by
// "Filter" and paged, filtered and sorted on the client, the amount totalled over the page shown.
// Opening asks for nothing: the range is today to today until the user filters. Only the latest
// request is applied; a failed one leaves the rows shown.
#pragma once

#include "app/data/models/account_group_model.h"
#include "app/data/models/voucher_model.h"
#include "app/platform/controller.h"
#include "app/platform/grid/list_grid_state.h"
#include "app/platform/rx.h"
#include "app/platform/text_controller.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <functional>

namespace kemora {

// The large layout's columns: S.No, Date, Voucher No, Narration, Amount (summed).
QList<GridColumn> expenseReportColumns();
// The small layout's: the same, each with a least width in pixels.
QList<GridColumn> expenseReportMobileColumns();
// A voucher's row at `index` in the fetched list (S.No runs on across pages).
GridRow expenseReportRow(const QList<GridColumn>& columns, const VoucherModel& voucher, qsizetype index);

class ExpenseReportController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;

    // Set by the binding: the PDF export dialog and the filter panel.
    std::function<QCoro::Task<>(QString title, GridSnapshot grid)> exportPdf;
    std::function<void(ExpenseReportController*)> openFilterPanel;

    QDateTime today;
    TextController fromDateController;
    TextController toDateController;
    Rx<QString> dateLabel;
    Rx<AccountGroupModel> group;  // chosen in the panel; the report does not narrow by it
    RxList<VoucherModel> expenses;
    ListGridState grid;  // the columns; tableLoading: the loading mark (the rows are `expenses`)
    QList<GridColumn> mobileColumns;

    // The columns, then both dates set to today; nothing is requested.
    void onInit() override;
    QCoro::Task<> getReports();
    void getTableHead();
    QList<GridColumn> getTableHeadMobile();
    // The panel's "Reset": both dates and the group cleared; nothing requested, the rows stay.
    void resetHandler();
    void openFilterMenuHandler();
    QCoro::Task<> exportToCsv();
    QCoro::Task<> exportToPdf();

private:
    quint64 m_load = 0;
};

}  // namespace kemora
