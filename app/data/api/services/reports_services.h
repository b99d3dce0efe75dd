// The read-only report calls: the home dashboard's summary, the sales document list that many
// reports compute from, purchase and expense lists, the accounting statements and the product
// and stock reports.
#pragma once

#include "app/data/api/api_path.h"
#include "app/data/models/bill_list_report_model.h"
#include "app/data/models/dsep_report_data_model.h"
#include "app/data/models/ledger_aio_item_model.h"
#include "app/data/models/profit_loss_model.h"
#include "app/data/models/purchase_model.h"
#include "app/data/models/sale_model.h"
#include "app/data/models/sales_profit_model.h"
#include "app/data/models/stock_movement_ledger_item_model.h"
#include "app/data/models/stock_summary_model.h"
#include "app/data/models/trial_balance_model.h"
#include "app/data/models/voucher_model.h"

#include <QCoro/QCoroTask>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <optional>

namespace kemora {

// The home dashboard's summary; dates as "dd-MM-yyyy".
struct DashboardSummaryQuery {
    QString from;
    QString to;
    QString locationId;
};

// The sales list of a date range, narrowed by the fields set.
struct SalesReportQuery {
    QString from;
    QString to;
    QString productId;                     // "item"; left out when empty
    QString customerId;                    // always sent
    QString staffId;                       // left out when empty
    QString type = QStringLiteral("All");  // "Sales" or "All"
    QString addedBy;                       // a user id; left out when empty
    QString categories;                    // category ids joined by ","; always sent
    QString locationIds;                   // ids joined by ","; empty: the session's current location
    QString paymentAccounts;               // account ids joined by ","; always sent
    QueryParams reportKeys;                // the report's own keys, after all others
    // Every key sent as it stands, also when empty: "staff", "addedBy", and "location" with no
    // location chosen (the daily sales report asks so).
    bool everyKey = false;
};

// The purchase list of a date range, for one product or all.
struct PurchaseReportQuery {
    QString from;
    QString to;
    QString productId;  // empty: every product
};

struct ExpenseReportQuery {
    QString from;
    QString to;
};

// The sales profit of a date range at the session's current location.
struct SalesProfitQuery {
    QString from;
    QString to;
    QString customerId;   // always sent
    QString staffId;      // left out when empty
    QString addedBy;      // left out when empty
    QString categoryIds;  // joined by ","; always sent
};

class ReportsServices {
public:
    ReportsServices() = delete;

    // The dashboard map.
    static QCoro::Task<std::optional<QJsonValue>> getDashboardSummary(DashboardSummaryQuery query);
    // The sale documents of a date range. The records are built on a worker thread so that a long
    // range never stalls the window.
    static QCoro::Task<std::optional<QList<SaleModel>>> getSalesReports(SalesReportQuery query);
    static QCoro::Task<std::optional<QList<PurchaseModel>>> getPurchases(PurchaseReportQuery query);
    static QCoro::Task<std::optional<QList<PurchaseModel>>> getPurchaseReports(QueryParams query);
    static QCoro::Task<std::optional<QList<VoucherModel>>> getExpenses(ExpenseReportQuery query);
    // `query` holds "location" (the selected locations).
    static QCoro::Task<std::optional<QList<TrialBalanceModel>>> getBalanceSheet(QueryParams query);
    // Without a query the path ends at its "?"; the query (the chosen locations) follows it when given.
    static QCoro::Task<std::optional<QList<TrialBalanceModel>>> getTrialBalance(QueryParams query = {});
    static QCoro::Task<std::optional<QList<LedgerAioItemModel>>> getDayBook(QueryParams query);
    // Nothing unless "success" is true.
    static QCoro::Task<std::optional<DsepReportDataModel>> getDSEPReport(QueryParams query);
    static QCoro::Task<std::optional<ProfitLossModel>> getProfiitAndLoss(QueryParams query);
    static QCoro::Task<std::optional<QList<BillListReportModel>>> getPayable();
    static QCoro::Task<std::optional<QList<BillListReportModel>>> getReceivable(QueryParams query);
    // At the session's current location, then the caller's keys.
    static QCoro::Task<std::optional<QList<LedgerAioItemModel>>> getProductReport(QueryParams query);
    static QCoro::Task<std::optional<QList<StockMovementLedgerItemModel>>> getProductStockMovementReport(
        QueryParams query);
    static QCoro::Task<std::optional<SalesProfitModel>> getSalesProfitAndLoss(SalesProfitQuery query);
    static QCoro::Task<std::optional<QList<StockSummaryModel>>> getStockSummaryReports(QueryParams query);
};

}  // namespace kemora
