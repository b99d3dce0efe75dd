// The purchase report ("/purchase-report"): the purchases and purchase returns of a period for the
// chosen locations, their totals, the payment-wise and item-wise summaries (built on a worker) and two
// grids, one row a document ("Vouchers") and one a line ("Item Wise"), each shown through its model
// while its tab is shown.
// Opening loads nothing; the filter panel's "Filter" and "Reset" load. Only the latest answer is
// applied, and only it puts the loading mark down.
#pragma once

#include "app/data/models/account_model.h"
#include "app/data/models/media_model.h"
#include "app/data/models/purchase_model.h"
#include "app/helpers/export/daily_report_a4.h"
#include "app/modules/reports/kit/controllers/dsr_summaries.h"
#include "app/platform/controller.h"
#include "app/platform/grid/list_grid_state.h"
#include "app/platform/rx.h"
#include "app/platform/text_controller.h"

#include <QCoro/QCoroTask>
#include <functional>

namespace kemora {

class QueryParams;

// An item line of a purchase or a return, as the item-wise grid lists it.
struct PurchaseReportItem {
    QString purchaseId;
    std::optional<QDateTime> date;
    QString voucherNo;
    QString supplier;
    bool isReturn = false;
    purchase_model::ItemLine line;
};

// A document's row at `index` among the documents; an item line's at `index` among the lines.
GridRow purchaseReportVoucherRow(const QList<GridColumn>& columns, const PurchaseModel& document, qsizetype index);
GridRow purchaseReportItemRow(const QList<GridColumn>& columns, const PurchaseReportItem& item, qsizetype index);

class PurchaseReportController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;

    // Set by the binding that makes this controller: the filter panel and the A4 print's options panel.
    std::function<void(PurchaseReportController*)> openFilterPanel;
    std::function<void(PurchaseReportController*)> openPrintOptions;

    Rx<bool> isLoading{false};
    TextController fromDateController;
    TextController toDateController;
    TextController searchController;
    TextController supplierController;  // typed into the filter's "Supplier" search
    FocusNode supplierFocusNode;
    Rx<AccountModel> selectedSupplier;
    TextController addedByController;  // typed into the filter's "Added By" search
    FocusNode addedByFocusNode;
    TextController addedByIdController;
    RxList<MultiSelectItem> selectedLocations;
    RxList<MultiSelectItem> selectedCategories;
    RxList<MultiSelectItem> selectedPaymentAccounts;
    Rx<int> selectedSegment{0};  // 0 "Summary", 1 "Vouchers", 2 "Item Wise"
    RxList<QString> selectedTableHeaders{dailyReportColumnOptions(DailyReportKind::purchases())};
    RxList<QString> selectedTables{dailyReportTableOptions(DailyReportKind::purchases())};
    TextController fontSizeController;
    RxList<PurchaseModel> purchaseList;  // purchases and returns, in the server's order
    Rx<QList<dsr::AccountAmount>> accountWiseReports;
    Rx<QList<dsr::ItemSummary>> itemWiseReports;
    // The item lines of `purchaseList`, in its order.
    RxList<PurchaseReportItem> itemLines;
    ListGridState vouchers;  // the document grid's columns (its rows are `purchaseList`)
    ListGridState itemwise;  // the line grid's columns (its rows are `itemLines`)

    static QStringList segments() {
        return {QStringLiteral("Summary"), QStringLiteral("Vouchers"), QStringLiteral("Item Wise")};
    }

    void onInit() override;
    void getTableHead();
    QueryParams getPayLoad() const;
    QCoro::Task<> getReports();
    QCoro::Task<> handlePurchasesData();
    QList<PurchaseModel> purchases() const;
    QList<PurchaseModel> purchaseReturns() const;
    // The same figures as the daily sales report's, over purchases and their returns.
    using Totals = dsr::DsrTotals;
    Totals totals() const;
    // Shows the tab chosen.
    void onSegmentChanged(int index);
    void openFilterMenuHandler() {
        Q_ASSERT(openFilterPanel);
        if (openFilterPanel) openFilterPanel(this);
    }
    // Clears supplier, search, added-by, categories and accounts (dates and locations stay), then loads.
    QCoro::Task<> resetFilters();
    void printPdfHandler() {
        Q_ASSERT(openPrintOptions);
        if (openPrintOptions) openPrintOptions(this);
    }
    // The A4 document's content; the size field is first set to the size the document uses.
    DailyReportA4Input a4Input();

private:
    quint64 m_load = 0;
};

}  // namespace kemora
