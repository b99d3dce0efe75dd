// The daily sales report ("/dsr"): the sales and sale returns of a period, their totals, the
// payment-wise and item-wise summaries (built on a worker) and the bill rows, one per sale. Opening
// loads nothing; "Filter", reset and refresh load. Only the latest answer is applied, and only it
// puts the loading mark down.
#pragma once

#include "app/data/models/account_model.h"
#include "app/data/models/media_model.h"
#include "app/data/models/sale_model.h"
#include "app/data/models/user_model.h"
#include "app/helpers/export/daily_report_a4.h"
#include "app/modules/reports/kit/controllers/dsr_summaries.h"
#include "app/platform/controller.h"
#include "app/platform/grid/list_grid_state.h"
#include "app/platform/rx.h"
#include "app/platform/text_controller.h"

#include <QCoro/QCoroTask>
#include <functional>

namespace kemora {

// A bill's row at `index` among the bills (S.No from 1).
GridRow dsrBillRow(const QList<GridColumn>& columns, const SaleModel& sale, qsizetype index);

class DsrController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;

    // Set by the binding that makes this controller: the filter panel, and the A4 print's options panel.
    std::function<void(DsrController*)> openFilterPanel;
    std::function<void(DsrController*)> openPrintOptions;

    Rx<bool> isLoading{false};
    Rx<bool> isScrolledPastHalf{false};  // the page is scrolled at least half way: the scroll button points up
    TextController fromDateController;
    TextController toDateController;
    RxList<SaleModel> salesList;  // sales and returns of the last answer
    Rx<AccountModel> selectedCustomer;
    Rx<UserModel> selectedStaff;
    TextController addedByIdController;
    // The filter panel's search fields.
    TextController customerController, staffController, addedByController;
    FocusNode customerFocusNode, staffFocusNode, addedByFocusNode;
    RxList<MultiSelectItem> selectedLocations;
    RxList<MultiSelectItem> selectedCategories;
    RxList<MultiSelectItem> selectedPaymentAccounts;
    Rx<QList<dsr::AccountAmount>> accountWiseReports;
    Rx<QList<dsr::ItemSummary>> itemWiseReports;
    // The bills of the last answer (its sales, returns left out), as the bill grid lists them.
    RxList<SaleModel> bills;
    ListGridState grid;  // the bill grid's columns (its rows are `bills`, through the view's model)
    // The A4 print's options: every column and section ticked, size "7"; kept for the screen's life.
    RxList<QString> selectedTableHeaders{dailyReportColumnOptions(DailyReportKind::sales())};
    RxList<QString> selectedTables{dailyReportTableOptions(DailyReportKind::sales())};
    TextController fontSizeController;

    void onInit() override;
    QCoro::Task<> getReports();
    QCoro::Task<> handleSalesData();
    QList<SaleModel> sales() const;
    QList<SaleModel> salesReturns() const;
    dsr::DsrTotals totals() const { return dsr::dsrTotals(salesList.value()); }
    void getTableHead();
    // The narrow layout's nine columns, in pixels (invoice and customer frozen with the number).
    void getTableHeadMobile();
    void openFilterMenuHandler() {
        Q_ASSERT(openFilterPanel);
        if (openFilterPanel) openFilterPanel(this);
    }
    // Clears customer, staff, added-by, categories and accounts (dates and locations stay), then loads.
    QCoro::Task<> resetFilters();
    // The bill grid as shown, to an Excel workbook titled "Sale Report" (its totals row sums "qty").
    QCoro::Task<> exportToCsv();
    // The sales (returns left out) as a workbook of fixed columns with the four totals under them,
    // "<business>-Reports.xlsx" in the temporary folder, then opened. A failure is an error toast.
    QCoro::Task<> exportExcel();
    // Opens the A4 print's options panel.
    void printPdfHandler() {
        Q_ASSERT(openPrintOptions);
        if (openPrintOptions) openPrintOptions(this);
    }
    // The A4 document's content as the report stands, with the session's letterhead. The size field
    // is first set to the size the document uses, so that what it shows is what is printed.
    DailyReportA4Input a4Input();
    // Where that workbook goes: the business name made safe as a file name ("Kemora" without one).
    static QString workbookPath(const QString& businessName);

private:
    quint64 m_load = 0;
};

}  // namespace kemora
