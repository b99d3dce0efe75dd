/*
 * Loads the sales of a period under the chosen filters and prepares them for the grid, the
 * summaries, the workbook and the A4 print. getReports sends the filters and stores the answer in
 * salesList, then handleSalesData has the summaries computed on a worker and fills bills, the rows
 * of the grid. salesList holds sales and returns together; sales() and salesReturns() split it on
 * demand, and the workbook and A4 input read through sales(). m_load numbers the requests, so a
 * late answer can be recognised after each wait.
 */
#include "app/modules/reports/dsr/controllers/dsr_controller.h"

#include "app/data/api/services/reports_services.h"
#include "app/helpers/export/export_helper.h"
#include "app/helpers/filename_santizer.h"
#include "app/modules/reports/kit/controllers/daily_report_print.h"
#include "app/modules/reports/kit/controllers/daily_report_summaries.h"
#include "app/platform/grid/grid_snapshot.h"
#include "app/platform/timing.h"
#include "app/platform/toasts.h"
#include "app/session/session_letterhead.h"
#include "app/session/session_state.h"

#include <QCoro/QCoroFuture>
#include <QDir>
#include <QPointer>
#include <QtConcurrent/QtConcurrentRun>

namespace kemora {

void DsrController::onInit() {
    // The rows are held in bills, outside the grid state, so their number is supplied through this
    // callback.
    grid.heldRowCount = [this] { return bills.size(); };
    getTableHead();
    fontSizeController.setText(QStringLiteral("7"));
    const QString today = timing::now().date().toString(QStringLiteral("dd-MM-yyyy"));
    fromDateController.setText(today);
    toDateController.setText(today);
    // Starts with all of the user's locations selected, not just the current one. Without a
    // session, or with no location list, the selection stays empty.
    if (const SessionState* s = SessionState::current())
        for (const LocationModel& l : s->user.value().locations.value_or(QList<LocationModel>{}))
            selectedLocations.append(
                MultiSelectItem{.key = l.name.value_or(QString()), .value = l.id.value_or(QString())});
}

// Filters salesList anew on each call and returns a separate list, so a caller can keep the result
// while a later load replaces salesList.
QList<SaleModel> DsrController::sales() const {
    return dsr::documentsWhereReturn(salesList.value(), &SaleModel::isSaleReturn, false);
}

QList<SaleModel> DsrController::salesReturns() const {
    return dsr::documentsWhereReturn(salesList.value(), &SaleModel::isSaleReturn, true);
}

QCoro::Task<> DsrController::getReports() {
    // Guards against the controller being destroyed during either wait below. Each check tests
    // self before it reads m_load, which belongs to the controller.
    QPointer<DsrController> self(this);
    const quint64 load = ++m_load;
    isLoading.set(true);
    // The grid pages its rows itself: it takes the new rows when its loading mark goes down.
    grid.tableLoading.set(true);
    SalesReportQuery query;
    // The filters are read before the first wait, so edits made while the request is pending count
    // only for the next load.
    query.from = fromDateController.text.value();
    query.to = toDateController.text.value();
    query.customerId = selectedCustomer.value().id.value_or(QString());
    query.staffId = selectedStaff.value().id.value_or(QString());
    query.everyKey = true;
    query.locationIds = dsr::joinedValues(selectedLocations.value());
    query.categories = dsr::joinedValues(selectedCategories.value());
    query.paymentAccounts = dsr::joinedValues(selectedPaymentAccounts.value());
    query.addedBy = addedByIdController.text.value();
    std::optional<QList<SaleModel>> list = co_await ReportsServices::getSalesReports(std::move(query));
    // An older answer that comes late is dropped: the latest request's answer alone is shown.
    if (!self || load != m_load) co_return;
    // Without an answer the previous sales and summaries stay, and the loading marks still go
    // down.
    if (list) {
        // Stored before handleSalesData runs, because that method takes its input from salesList
        // through sales() and salesReturns().
        salesList.assign(std::move(*list));
        co_await handleSalesData();
        // Waiting for the worker gives a newer load time to start. If load 2 began meanwhile, load
        // 1 stops here and leaves the marks up for load 2 to lower.
        if (!self || load != m_load) co_return;
    }
    grid.tableLoading.set(false);
    isLoading.set(false);
}

QCoro::Task<> DsrController::handleSalesData() {
    // The worker's function captures nothing and works only on the two byte arrays it is handed,
    // so it never touches the controller from another thread. The pointer is checked once the
    // result is back, before any member is written.
    QPointer<DsrController> self(this);
    // Sales and returns apart: a returned line counts once, as returned; the payments are the sales'
    // (what "Payment Wise (Sales)" and its DUE row add up to).
    const dsr::Summaries built = co_await dsr::summariesOnWorker(
        sales(), salesReturns(), &saleModelToJson, [](const QByteArray& sold, const QByteArray& returns) {
            return dsr::Summaries{dsr::accountWiseReports(sold), dsr::itemWiseReports(sold, returns)};
        });
    if (!self) co_return;
    dsr::showSummaries(*this, built);
    // Only sales become grid rows; returns reach the screen through the item summary.
    bills.assign(sales());
}

void DsrController::getTableHead() {
    const auto col = [](const char* key, const char* title, double percent) {
        GridColumn c;
        c.key = QString::fromLatin1(key);
        c.title = QString::fromLatin1(title);
        c.width = {percent, true};
        c.minWidth = {percent, true};
        return c;
    };
    // Extends col for amounts: the number kind, a shared format and a summed footer. It holds col
    // by reference, which is fine as both are used only within this method.
    const auto money = [&col](const char* key, const char* title, double percent) {
        GridColumn c = col(key, title, percent);
        c.kind = GridColumnKind::number;
        c.format = QStringLiteral("#,###.##");
        c.titleAlignment = Qt::AlignCenter;
        c.footer = GridFooter::sum;
        return c;
    };
    GridColumn sn = col("sn", "S.No", 10);
    sn.kind = GridColumnKind::number;
    sn.format = QStringLiteral("#,###");
    sn.frozen = GridFrozen::start;
    sn.alignment = sn.titleAlignment = Qt::AlignCenter;
    GridColumn date = col("date", "Date", 25);
    date.frozen = GridFrozen::start;
    date.alignment = date.titleAlignment = Qt::AlignCenter;
    // The date column has nothing to sum, so its footer carries the "Total" label for the sums
    // beside it.
    date.footer = GridFooter::text;
    date.footerText = QStringLiteral("Total");
    GridColumn total = money("totalAmount", "Total Amount", 20);
    total.alignment = Qt::AlignCenter;
    total.footerColor = qRgb(0x2e, 0x7d, 0x32);
    // The 0 percent is only a placeholder; the next two lines replace it with a fixed width of
    // 150.
    GridColumn qty = money("qty", "Quantity", 0);
    qty.width = {150, false};
    qty.minWidth = {150, false};
    qty.alignment = Qt::AlignCenter;
    GridColumn remarks1 = col("remarks1", "Remarks 1", 0);
    remarks1.width = remarks1.minWidth = {150, false};
    remarks1.hidden = true;
    // Copied after the width and the hidden flag are set, so the second remarks column inherits
    // both and only its key and title change.
    GridColumn remarks2 = remarks1;
    remarks2.key = QStringLiteral("remarks2");
    remarks2.title = QStringLiteral("Remarks 2");
    QList<GridColumn> columns{sn,
                              date,
                              col("invoiceNo", "Invoice No", 20),
                              col("customer", "Customer", 20),
                              money("taxableAmount", "Taxable Amount", 25),
                              money("taxAmount", "Tax Amount", 20),
                              money("discountAmount", "Discount Amount", 20),
                              total,
                              qty,
                              remarks1,
                              remarks2};
    // The percent widths add up to 160 (10 + 25 + 20 + 20 + 25 + 20 + 20 + 20), so the list is
    // adjusted in place before the grid receives it.
    fitPercentWidths(columns);
    grid.tableColumns = columns;
}

// Replaces the whole column list with one for narrow windows. The widths are fixed instead of
// percentages, so no fitting step follows, and the remarks columns are absent. The keys are the
// same as in getTableHead, which lets dsrBillRow serve both lists.
void DsrController::getTableHeadMobile() {
    const auto col = [](const char* key, const char* title, double minWidth) {
        GridColumn c;
        c.key = QString::fromLatin1(key);
        c.title = QString::fromLatin1(title);
        c.width = c.minWidth = {minWidth, false};
        return c;
    };
    const auto money = [&col](const char* key, const char* title, double minWidth) {
        GridColumn c = col(key, title, minWidth);
        c.kind = GridColumnKind::number;
        c.format = QStringLiteral("#,###.##");
        c.titleAlignment = Qt::AlignCenter;
        c.footer = GridFooter::sum;
        return c;
    };
    GridColumn sn = col("sn", "S.No", 80);
    sn.kind = GridColumnKind::number;
    sn.format = QStringLiteral("#,###");
    sn.frozen = GridFrozen::start;
    sn.alignment = sn.titleAlignment = Qt::AlignCenter;
    // Number, invoice and customer are frozen here, 320 wide together, while the date scrolls with
    // the amounts.
    GridColumn invoice = col("invoiceNo", "Invoice No", 120);
    invoice.frozen = GridFrozen::start;
    invoice.alignment = invoice.titleAlignment = Qt::AlignCenter;
    GridColumn customer = col("customer", "Customer", 120);
    customer.frozen = GridFrozen::start;
    GridColumn date = col("date", "Date", 180);
    date.alignment = date.titleAlignment = Qt::AlignCenter;
    date.footer = GridFooter::text;
    date.footerText = QStringLiteral("Total");
    GridColumn total = money("totalAmount", "Total Amount", 150);
    total.alignment = Qt::AlignCenter;
    total.footerColor = qRgb(0x2e, 0x7d, 0x32);
    GridColumn qty = money("qty", "Quantity", 150);
    qty.alignment = Qt::AlignCenter;
    grid.tableColumns = {sn,
                         invoice,
                         customer,
                         date,
                         money("taxableAmount", "Taxable Amount", 180),
                         money("taxAmount", "Tax Amount", 150),
                         money("discountAmount", "Discount Amount", 180),
                         total,
                         qty};
}

// Builds one grid row from a sale. The index counts from zero, so the first bill is numbered 1.
// Amounts are passed as numbers, not text, which the summed footers need; a missing amount becomes
// 0.
GridRow dsrBillRow(const QList<GridColumn>& columns, const SaleModel& s, qsizetype index) {
    double qty = 0;
    // Lines with quantities 2, none and 3.5 add up to 5.5; a sale without lines shows 0.
    if (s.itemLines)
        for (const auto& line : *s.itemLines) qty += line.quantity.value_or(0);
    // Shown in local time on a 12-hour clock, so 14:05 reads "2:05 PM". A sale without a date gets
    // an empty cell.
    const QString date =
        s.saleDate ? s.saleDate->toLocalTime().toString(QStringLiteral("dd-MM-yyyy h:mm AP")) : QString();
    return makeRow(columns, s.id.value_or(QString()),
                   {{QStringLiteral("sn"), double(index + 1)},
                    {QStringLiteral("date"), date},
                    {QStringLiteral("invoiceNo"), s.invoiceNo.value_or(QString())},
                    {QStringLiteral("customer"), s.customer ? s.customer->name.value_or(QString()) : QString()},
                    {QStringLiteral("taxableAmount"), s.taxableValue.value_or(0)},
                    {QStringLiteral("taxAmount"), s.taxValue.value_or(0)},
                    {QStringLiteral("discountAmount"), s.discount.value_or(0)},
                    {QStringLiteral("totalAmount"), s.finalTotal.value_or(0)},
                    {QStringLiteral("qty"), qty},
                    {QStringLiteral("remarks1"), QString()},
                    {QStringLiteral("remarks2"), QString()}});
}

QCoro::Task<> DsrController::resetFilters() {
    // The chosen models are emptied along with the text fields, because getReports sends the ids
    // from the models and not the text. The dates and locations keep their values.
    selectedCustomer.set(AccountModel());
    selectedStaff.set(UserModel());
    customerController.clear();
    staffController.clear();
    addedByController.clear();
    selectedCategories.clear();
    selectedPaymentAccounts.clear();
    addedByIdController.clear();
    // Comes last, since getReports reads the filters as soon as it starts.
    co_await getReports();
}

QCoro::Task<> DsrController::exportToCsv() {
    const SessionState* s = SessionState::current();
    // Exports the grid's current state, unlike exportExcel, which builds its own sheet from the
    // sales. The temporary ExportHelper lives until the awaited export has finished.
    co_await ExportHelper().plutoToExcel(QStringLiteral("Sale Report"), grid.gridState(),
                                         {QStringLiteral("qty"), QStringLiteral("amount")},
                                         s ? s->business.value().name.value_or(QString()) : QString());
}

QString DsrController::workbookPath(const QString& businessName) {
    // The trimming only tests for a blank name; a name that passes is used as it stands. "Corner
    // Shop" leads to "Corner Shop-Reports.xlsx" before sanitizing.
    const QString name = businessName.trimmed().isEmpty() ? QStringLiteral("Kemora") : businessName;
    // Only the file name is sanitized, not the folder. The same business name gives the same path
    // each time, so a later export is aimed at the same file.
    return QDir(QDir::tempPath()).filePath(sanitizeFilename(name + QStringLiteral("-Reports.xlsx")));
}

// Writes the sales to a workbook with its own seven columns, independent of those the grid shows,
// and opens the file if writing succeeds. Returns are not included.
QCoro::Task<> DsrController::exportExcel() {
    const auto col = [](const char* key, const char* title, bool number) {
        GridColumn c;
        c.key = QString::fromLatin1(key);
        c.title = QString::fromLatin1(title);
        if (number) c.kind = GridColumnKind::number;
        return c;
    };
    const QList<GridColumn> columns{col("sn", "S/n", true),
                                    col("date", "Date", false),
                                    col("invoiceNo", "Invoice No", false),
                                    col("taxable", "Taxable Value", true),
                                    col("tax", "Tax Amount", true),
                                    col("discount", "Discount Amount", true),
                                    col("total", "Total Amount", true)};
    GridSnapshot sheet = GridSnapshot::fromColumns(columns);
    // Taken once, so the numbering and the rows come from the same list. The sheet is complete
    // before the worker starts, which therefore needs nothing from the controller.
    const QList<SaleModel> shown = sales();
    for (qsizetype i = 0; i < shown.size(); ++i) {
        const SaleModel& s = shown.at(i);
        sheet.rows << makeRow(
            columns, s.id.value_or(QString()),
            {{QStringLiteral("sn"), double(i + 1)},
             {QStringLiteral("date"),
              s.saleDate ? s.saleDate->toLocalTime().toString(QStringLiteral("dd-MM-yyyy")) : QString()},
             {QStringLiteral("invoiceNo"), s.invoiceNo.value_or(QString())},
             {QStringLiteral("taxable"), s.taxableValue.value_or(0)},
             {QStringLiteral("tax"), s.taxValue.value_or(0)},
             {QStringLiteral("discount"), s.discount.value_or(0)},
             {QStringLiteral("total"), s.finalTotal.value_or(0)}});
    }
    const SessionState* session = SessionState::current();
    const QString path = workbookPath(session ? session->business.value().name.value_or(QString()) : QString());
    // The totals row sums the same figures as the report's sales totals.
    const QStringList totals{QStringLiteral("taxable"), QStringLiteral("tax"), QStringLiteral("discount"),
                             QStringLiteral("total")};
    // The sheet is moved into the worker's function because it is not needed afterwards, while
    // path is copied because it is used again to open the file. An empty result means success and
    // a string is the error text. Nothing after the wait touches a member, so no guarded pointer
    // is needed.
    const std::optional<QString> problem = co_await QtConcurrent::run(
        [sheet = std::move(sheet), totals, path] { return writeGridXlsx(sheet, totals, path); });
    if (problem) {
        qWarning("Daily sales workbook: %s", qPrintable(*problem));
        snackbarV2(AlertType::error, *problem);
        co_return;
    }
    openExportedFile(path);
}

// Turns each sale into the general document record of the A4 daily report and hands over the list
// with the totals. Missing amounts become 0 and missing names empty, while the date is passed on
// without the local-time conversion done for the grid.
DailyReportA4Input DsrController::a4Input() {
    QList<DailyReportDocument> documents;
    for (const SaleModel& sale : sales()) {
        DailyReportDocument d{.date = sale.saleDate,
                              .number = sale.invoiceNo.value_or(QString()),
                              .party = sale.customer.get() ? sale.customer->name.value_or(QString()) : QString(),
                              .taxable = sale.taxableValue.value_or(0),
                              .tax = sale.taxValue.value_or(0),
                              .discount = sale.discount.value_or(0),
                              .total = sale.finalTotal.value_or(0)};
        // Adds the line quantities into one figure per document, as dsrBillRow does for the grid,
        // so paper and screen count alike.
        for (const auto& line : sale.itemLines.value_or(QList<sale_model::ItemLine>{}))
            d.quantity += line.quantity.value_or(0);
        documents.append(d);
    }
    return dsr::dailyReportA4Input(*this, DailyReportKind::sales(), std::move(documents), totals());
}

}  // namespace kemora
