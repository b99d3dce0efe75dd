// What the business owes ("/total-payable"): the accounts the server lists as payable with their
// balances, and the payable bills with their totals and dues, in two grids filtered, sorted and
// totalled on the client. Loaded once when the page opens. The receivables share the grids' columns
// and rows (total_receivable).
#pragma once

#include "app/data/api/api_path.h"
#include "app/data/models/account_model.h"
#include "app/data/models/bill_list_report_model.h"
#include "app/platform/controller.h"
#include "app/platform/grid/list_grid_state.h"
#include "app/platform/rx.h"

#include <QCoro/QCoroTask>
#include <functional>

namespace kemora {

namespace bill_reports {
// `mobile`: the small-window account columns of the receivables.
QList<GridColumn> accountColumns(bool mobile = false);
QList<GridColumn> billColumns();
GridRow accountRow(const QList<GridColumn>& columns, const AccountModel& account, qsizetype index);
GridRow billRow(const QList<GridColumn>& columns, const BillListReportModel& bill, qsizetype index);
}  // namespace bill_reports

class TotalPayableController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;

    // Set by the binding that makes this controller: the PDF export dialog.
    std::function<QCoro::Task<>(QString title, GridSnapshot grid)> exportPdf;

    Rx<int> selectedView{0};
    Rx<bool> isLoading{false};
    RxList<AccountModel> accountList;
    RxList<BillListReportModel> billList;
    const QStringList viewTypes{QStringLiteral("Account Wise View"), QStringLiteral("Bill Wise View")};
    ListGridState accountGrid;
    ListGridState billGrid;

    void onInit() override;
    QCoro::Task<> getData();
    QueryParams accountQuery() const;
    void getTableHead();
    // Shows view `index` built anew (the loading card for 500 ms on large windows).
    void selectView(int index, bool withLoading);
    QCoro::Task<> exportToPdf(int viewIndex);
    // The CSV of the view in the downloads folder; its path, or empty.
    QString exportToCsv(int viewIndex);
    // "/ledger" of the account whose id the row carries.
    void openLedger(const QString& accountId);
    void viewBill(const QString& billId);

private:
    void setLoading(bool on);
};

}  // namespace kemora
