#include "app/data/api/services/reports_services.h"

#include "app/data/api/services/services_common.h"
#include "app/platform/session_access.h"

namespace kemora {

using services::Condition;
using services::listFromDataInBackground;
using services::modelFromData;
using services::rawData;
using services::withSessionLocation;

namespace {
const QString kReportsFailed = QStringLiteral("Reports Fetching Failed");
}

QCoro::Task<std::optional<QJsonValue>> ReportsServices::getDashboardSummary(QString from, QString locationId,
                                                                            QString to) {
    ApiPath path("app/dashboard/report");
    path.query("from", from).query("to", to).query("location", locationId);
    const ApiAnswer answer = co_await ApiReq::get(path);
    co_return rawData(answer, FailText::always("Dashboard Reports Fetching Failed"));
}

QCoro::Task<std::optional<QList<SaleModel>>> ReportsServices::getSalesReports(QString from, QString to,
                                                                             QString productId, QString customerId,
                                                                             QString staffId, QString type,
                                                                             SalesReportOptions options) {
    ApiPath path("reports/sales");
    path.query("from", from).query("to", to).query("customer", customerId).query("type", type);
    path.queryIfSet("item", productId);
    if (options.everyKey) path.query("staff", staffId);
    else path.queryIfSet("staff", staffId);
    path.query("categories", options.categories);
    path.query("location", options.locationIds.isEmpty() && !options.everyKey ? SessionAccess::currentLocationId() : options.locationIds);
    path.query("paymentAccounts", options.paymentAccounts);
    if (options.everyKey) path.query("addedBy", options.addedBy);
    else path.queryIfSet("addedBy", options.addedBy);
    path.query(options.query);
    ApiAnswer answer = co_await ApiReq::getRecords(path);
    co_return co_await listFromDataInBackground<SaleModel>(std::move(answer));
}

QCoro::Task<std::optional<QList<PurchaseModel>>> ReportsServices::getPurchases(QString from, QString to,
                                                                              QString productId) {
    ApiPath path("reports/purchase");
    // No product is sent as the word "null", as the server reads it.
    path.query("from", from).query("to", to).query("supplier", QString()).query("item", productId.isEmpty() ? QStringLiteral("null") : productId);
    ApiAnswer answer = co_await ApiReq::getRecords(path);
    co_return co_await services::listFromDataInBackground<PurchaseModel>(
        std::move(answer), FailText::always("Payments Reports Fetching Failed"));
}

QCoro::Task<std::optional<QList<PurchaseModel>>> ReportsServices::getPurchaseReports(QueryParams query) {
    ApiAnswer answer = co_await ApiReq::getRecords(ApiPath("reports/v2/purchase").query(query));
    co_return co_await services::listFromDataInBackground<PurchaseModel>(std::move(answer));
}

QCoro::Task<std::optional<QList<VoucherModel>>> ReportsServices::getExpenses(QString from, QString to) {
    ApiAnswer answer = co_await ApiReq::getRecords(ApiPath("reports/expenses").query("from", from).query("to", to));
    co_return co_await services::listFromDataInBackground<VoucherModel>(
        std::move(answer), FailText::always("Expenses Reports Fetching Failed"));
}

QCoro::Task<std::optional<QList<TrialBalanceModel>>> ReportsServices::getBalanceSheet(QueryParams query) {
    ApiAnswer answer = co_await ApiReq::getRecords(ApiPath("reports/v2/balance-sheet").query(query));
    co_return co_await services::listFromDataInBackground<TrialBalanceModel>(
        std::move(answer), FailText::always("Balance Sheet Fetching Failed"));
}

QCoro::Task<std::optional<QList<TrialBalanceModel>>> ReportsServices::getTrialBalance() {
    ApiAnswer answer = co_await ApiReq::getRecords("reports/v2/trial-balance?");
    co_return co_await services::listFromDataInBackground<TrialBalanceModel>(
        std::move(answer), FailText::always("Trail Balance Fetching Failed"));
}

QCoro::Task<std::optional<QList<LedgerAioItemModel>>> ReportsServices::getDayBook(QueryParams query) {
    ApiAnswer answer = co_await ApiReq::getRecords(ApiPath("reports/v2/day-book").query(query));
    co_return co_await services::listFromDataInBackground<LedgerAioItemModel>(
        std::move(answer), FailText::always("Day Book Fetching Failed"));
}

QCoro::Task<std::optional<DsepReportDataModel>> ReportsServices::getDSEPReport(QueryParams query) {
    const ApiAnswer answer = co_await ApiReq::get(ApiPath("reports/v2/dsep").query(query));
    co_return modelFromData<DsepReportDataModel>(answer, FailText::none(), Condition::successTrue);
}

QCoro::Task<std::optional<ProfitLossModel>> ReportsServices::getProfiitAndLoss(QueryParams query) {
    const ApiAnswer answer = co_await ApiReq::get(ApiPath("reports/pl").query(query));
    co_return modelFromData<ProfitLossModel>(answer, FailText::always("P and L Reports Fetching Failed"));
}

QCoro::Task<std::optional<QList<BillListReportModel>>> ReportsServices::getPayable() {
    ApiAnswer answer = co_await ApiReq::getRecords("reports/payable?");
    co_return co_await services::listFromDataInBackground<BillListReportModel>(std::move(answer),
                                                                               FailText::always(kReportsFailed));
}

QCoro::Task<std::optional<QList<BillListReportModel>>> ReportsServices::getReceivable(QueryParams query) {
    ApiAnswer answer = co_await ApiReq::getRecords(ApiPath("reports/receivable").query(query));
    co_return co_await services::listFromDataInBackground<BillListReportModel>(std::move(answer),
                                                                               FailText::always(kReportsFailed));
}

QCoro::Task<std::optional<QList<LedgerAioItemModel>>> ReportsServices::getProductReport(QueryParams query) {
    ApiPath path = withSessionLocation("reports/product");
    path.query(query);
    ApiAnswer answer = co_await ApiReq::getRecords(path);
    co_return co_await services::listFromDataInBackground<LedgerAioItemModel>(std::move(answer));
}

QCoro::Task<std::optional<QList<StockMovementLedgerItemModel>>> ReportsServices::getProductStockMovementReport(
    QueryParams query) {
    ApiAnswer answer = co_await ApiReq::getRecords(ApiPath("reports/v2/product/stock-movement").query(query));
    co_return co_await services::listFromDataInBackground<StockMovementLedgerItemModel>(std::move(answer));
}

QCoro::Task<std::optional<SalesProfitModel>> ReportsServices::getSalesProfitAndLoss(QString from, QString to,
                                                                                   QString customerId,
                                                                                   QString staffId, QString addedBy,
                                                                                   QString categoryIds) {
    ApiPath path("reports/v2/sales-profit-loss");
    // The server reads an "item" key on this path; the report never narrows to one product.
    path.query("from", from).query("to", to).query("item", "null").query("customer", customerId).query("type", "Sales");
    path.queryIfSet("staff", staffId).query("categories", categoryIds);
    path.query("location", SessionAccess::currentLocationId()).query("paymentAccounts", QString());
    path.queryIfSet("addedBy", addedBy);
    const ApiAnswer answer = co_await ApiReq::get(path);
    co_return modelFromData<SalesProfitModel>(answer);
}

QCoro::Task<std::optional<QList<StockSummaryModel>>> ReportsServices::getStockSummaryReports(QueryParams query) {
    ApiAnswer answer = co_await ApiReq::getRecords(ApiPath("reports/stock-summary").query(query));
    co_return co_await services::listFromDataInBackground<StockSummaryModel>(
        std::move(answer), FailText::always("Stock Summary Reports Fetching Failed"));
}

}  // namespace kemora
