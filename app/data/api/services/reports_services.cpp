/*
 * Each method here turns its query into a path, awaits one request through ApiReq and converts the
 * answer into models. List reports fetch with getRecords and move the answer into
 * listFromDataInBackground, while single-object reports use get and are converted in place by
 * modelFromData or rawData. Nothing is kept between calls; the one outside state is the session's
 * current location, which the sales, product and sales-profit calls read from SessionAccess while
 * building the path, before the request goes out.
 */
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
// Shared by getPayable and getReceivable, so both sides of the outstanding bills fail with the
// same words.
const QString kReportsFailed = QStringLiteral("Reports Fetching Failed");
}

QCoro::Task<std::optional<QJsonValue>> ReportsServices::getDashboardSummary(DashboardSummaryQuery query) {
    ApiPath path("app/dashboard/report");
    path.query("from", query.from).query("to", query.to).query("location", query.locationId);
    const ApiAnswer answer = co_await ApiReq::get(path);
    // rawData gives nullopt only when the answer fails its check; an accepted answer without
    // "data" comes back as a JSON null, so a caller must test for null as well as for an empty
    // optional. On a refusal the server's own reason is shown before this text.
    co_return rawData(answer, FailText::always("Dashboard Reports Fetching Failed"));
}

// The keys are appended in a fixed order, with reportKeys last. Taking the query by value keeps it
// alive in the coroutine frame while the request is awaited.
QCoro::Task<std::optional<QList<SaleModel>>> ReportsServices::getSalesReports(SalesReportQuery query) {
    ApiPath path("reports/sales");
    path.query("from", query.from).query("to", query.to).query("customer", query.customerId).query("type", query.type);
    // Left out when empty even with everyKey set: that flag governs only "staff", "addedBy" and
    // "location".
    path.queryIfSet("item", query.productId);
    // With an empty staffId, everyKey sends "staff" with an empty value, while otherwise the key
    // is missing from the path altogether. "addedBy" below follows the same rule.
    if (query.everyKey)
        path.query("staff", query.staffId);
    else
        path.queryIfSet("staff", query.staffId);
    path.query("categories", query.categories);
    // The && binds before the ?:, so the session's location stands in only when both tests hold.
    // Given "a,b", that list is sent; given nothing, the current location is sent; given nothing
    // with everyKey set, "location" goes out empty.
    path.query("location",
               query.locationIds.isEmpty() && !query.everyKey ? SessionAccess::currentLocationId() : query.locationIds);
    path.query("paymentAccounts", query.paymentAccounts);
    if (query.everyKey)
        path.query("addedBy", query.addedBy);
    else
        path.queryIfSet("addedBy", query.addedBy);
    path.query(query.reportKeys);
    // Not const, because the answer is moved into the background conversion on the next line; a
    // const one would be copied instead.
    ApiAnswer answer = co_await ApiReq::getRecords(path);
    co_return co_await listFromDataInBackground<SaleModel>(std::move(answer));
}

// The query has no supplier field, so "supplier" goes out with an empty value and the list is
// narrowed by date and product only.
QCoro::Task<std::optional<QList<PurchaseModel>>> ReportsServices::getPurchases(PurchaseReportQuery query) {
    ApiPath path("reports/purchase");
    // No product is sent as the word "null", as the server reads it.
    path.query("from", query.from)
        .query("to", query.to)
        .query("supplier", QString())
        .query("item", query.productId.isEmpty() ? QStringLiteral("null") : query.productId);
    ApiAnswer answer = co_await ApiReq::getRecords(path);
    co_return co_await services::listFromDataInBackground<PurchaseModel>(
        std::move(answer), FailText::always("Payments Reports Fetching Failed"));
}

QCoro::Task<std::optional<QList<PurchaseModel>>> ReportsServices::getPurchaseReports(QueryParams query) {
    ApiAnswer answer = co_await ApiReq::getRecords(ApiPath("reports/v2/purchase").query(query));
    co_return co_await services::listFromDataInBackground<PurchaseModel>(std::move(answer));
}

QCoro::Task<std::optional<QList<VoucherModel>>> ReportsServices::getExpenses(ExpenseReportQuery query) {
    ApiAnswer answer =
        co_await ApiReq::getRecords(ApiPath("reports/expenses").query("from", query.from).query("to", query.to));
    co_return co_await services::listFromDataInBackground<VoucherModel>(
        std::move(answer), FailText::always("Expenses Reports Fetching Failed"));
}

QCoro::Task<std::optional<QList<TrialBalanceModel>>> ReportsServices::getBalanceSheet(QueryParams query) {
    ApiAnswer answer = co_await ApiReq::getRecords(ApiPath("reports/v2/balance-sheet").query(query));
    co_return co_await services::listFromDataInBackground<TrialBalanceModel>(
        std::move(answer), FailText::always("Balance Sheet Fetching Failed"));
}

QCoro::Task<std::optional<QList<TrialBalanceModel>>> ReportsServices::getTrialBalance(QueryParams query) {
    // Only the chosen branch of the conditional is evaluated, so one request is sent either way.
    // The fixed path carries its own "?" because no ApiPath query is added to it.
    ApiAnswer answer = query.isEmpty() ? co_await ApiReq::getRecords("reports/v2/trial-balance?")
                                       : co_await ApiReq::getRecords(ApiPath("reports/v2/trial-balance").query(query));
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
    // successTrue asks for a boolean true: an answer whose "success" is missing, or is the text
    // "true", does not pass even if it carries "data".
    co_return modelFromData<DsepReportDataModel>(answer, FailText::none(), Condition::successTrue);
}

QCoro::Task<std::optional<ProfitLossModel>> ReportsServices::getProfiitAndLoss(QueryParams query) {
    const ApiAnswer answer = co_await ApiReq::get(ApiPath("reports/pl").query(query));
    co_return modelFromData<ProfitLossModel>(answer, FailText::always("P and L Reports Fetching Failed"));
}

QCoro::Task<std::optional<QList<BillListReportModel>>> ReportsServices::getPayable() {
    // Takes no query, unlike getReceivable, so the path is fixed and ends at its "?".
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
    // The session's "location" is put on the path first and the caller's keys follow it, so
    // callers have no need to pass a location themselves.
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

QCoro::Task<std::optional<SalesProfitModel>> ReportsServices::getSalesProfitAndLoss(SalesProfitQuery query) {
    ApiPath path("reports/v2/sales-profit-loss");
    // The server reads an "item" key on this path; the report never narrows to one product.
    path.query("from", query.from)
        .query("to", query.to)
        .query("item", "null")
        .query("customer", query.customerId)
        .query("type", "Sales");
    // An empty staffId drops its key, but an empty categoryIds still sends "categories".
    path.queryIfSet("staff", query.staffId).query("categories", query.categoryIds);
    // The location comes from the session alone, as SalesProfitQuery has no field for one. It is
    // read before the await, so switching location while the request runs does not change what was
    // asked. "paymentAccounts" goes out empty, as this report offers no choice of accounts.
    path.query("location", SessionAccess::currentLocationId()).query("paymentAccounts", QString());
    path.queryIfSet("addedBy", query.addedBy);
    const ApiAnswer answer = co_await ApiReq::get(path);
    co_return modelFromData<SalesProfitModel>(answer);
}

QCoro::Task<std::optional<QList<StockSummaryModel>>> ReportsServices::getStockSummaryReports(QueryParams query) {
    ApiAnswer answer = co_await ApiReq::getRecords(ApiPath("reports/stock-summary").query(query));
    co_return co_await services::listFromDataInBackground<StockSummaryModel>(
        std::move(answer), FailText::always("Stock Summary Reports Fetching Failed"));
}

}  // namespace kemora
