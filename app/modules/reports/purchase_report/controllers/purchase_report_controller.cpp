/*
 * Loads the purchases and returns that match the chosen filters, and derives the totals,
 * summaries, grid rows and A4 input from that one list. getReports sends the query and stores the
 * answer, then awaits handlePurchasesData, which has the summaries built on a worker and flattens
 * the documents into item lines. The controller may be gone when an await resumes, so a QPointer
 * is checked before members are touched again; getReports also compares its load number with
 * m_load. The two row functions turn a record into cells under the column keys that getTableHead
 * sets.
 */
#include "app/modules/reports/purchase_report/controllers/purchase_report_controller.h"

#include "app/data/api/api_path.h"
#include "app/data/api/services/reports_services.h"
#include "app/modules/reports/kit/controllers/daily_report_print.h"
#include "app/modules/reports/kit/controllers/daily_report_summaries.h"
#include "app/platform/timing.h"
#include "app/platform/toasts.h"
#include "app/session/session_letterhead.h"
#include "app/session/session_state.h"

#include <QCoro/QCoroFuture>
#include <QPainter>
#include <QPointer>
#include <QtConcurrent/QtConcurrentRun>
#include <cmath>

namespace kemora {

namespace purchase_report {

// A missing date gives an empty text. A present one is converted to local time first, so a time
// near midnight can show under the neighbouring day.
QString dateText(const std::optional<QDateTime>& d) {
    return d ? d->toLocalTime().toString(QStringLiteral("dd-MM-yyyy h:mm AP")) : QString();
}

// Adds up the document's line quantities; a document without a line list gives 0, and a line
// without a quantity adds 0.
double lineQuantity(const PurchaseModel& p) {
    double qty = 0;
    if (p.itemLines)
        for (const purchase_model::ItemLine& line : *p.itemLines) qty += line.qty.value_or(0);
    return qty;
}

// A number as its plain decimal text, a whole number with ".0" ("1000.0", "-200.0").
QString plainDecimal(double v) {
    // Below 1e15 a double still holds every whole number exactly, so fixed notation shows true
    // digits. Fractions, larger values and non-finite ones take the 15-digit form, where 12.5
    // stays "12.5".
    if (std::isfinite(v) && v == std::floor(v) && std::abs(v) < 1e15) return QString::number(v, 'f', 1);
    return QString::number(v, 'g', 15);
}

// Stored with the alpha byte first (FF, opaque), which is why the painter reads them through
// fromRgba.
const QRgb kRed = 0xFFEB6363;
const QRgb kGreen = 0xFF3BCF88;

// "Total Amount": the plain value, red below zero and green otherwise; the footer sums with its sign.
GridColumn signedTotal(GridColumn c) {
    // Formatter and painter both go through plainDecimal, so the cell's text and the painted
    // figure agree.
    c.formatter = [](const QVariant& value, const GridRow&) { return plainDecimal(value.toDouble()); };
    c.painter = [](QPainter& p, const QRect& cell, const QVariant& value, const GridRow&) {
        const double v = value.toDouble();
        p.setPen(QColor::fromRgba(v < 0 ? kRed : kGreen));
        p.drawText(cell, Qt::AlignCenter, plainDecimal(v));
    };
    c.signedFooter = true;
    c.alignment = Qt::AlignCenter;
    return c;
}

}  // namespace purchase_report

void PurchaseReportController::onInit() {
    // The rows live in the controller's own lists, so each grid state gets a function that asks
    // for the current count. Capturing this works because the states are members of the same
    // controller.
    vouchers.heldRowCount = [this] { return purchaseList.size(); };
    itemwise.heldRowCount = [this] { return itemLines.size(); };
    getTableHead();
    fontSizeController.setText(QStringLiteral("7"));
    // The same text in both fields makes the starting period a single day. getPayLoad sends the
    // field texts on as they stand, so this format is also the one in the query.
    const QString today = timing::now().date().toString(QStringLiteral("dd-MM-yyyy"));
    fromDateController.setText(today);
    toDateController.setText(today);
    // Without a session, or with a selected location that has no id, the list stays empty;
    // getReports then asks for a location instead of loading.
    if (const SessionState* s = SessionState::current()) {
        const LocationModel here = s->selectedLocation.value();
        if (here.id) selectedLocations.append(MultiSelectItem{.key = here.name.value_or(QString()), .value = *here.id});
    }
}

// Builds the columns of both grids from small helpers, each starting from col and changing a few
// settings. The keys must match the ones that purchaseReportVoucherRow and purchaseReportItemRow
// use for their cells, so a key renamed here has to be renamed there.
void PurchaseReportController::getTableHead() {
    using namespace purchase_report;
    // Key and title pass through fromLatin1, so a title with characters outside Latin-1 would come
    // out garbled.
    const auto col = [](const char* key, const char* title, double percent) {
        GridColumn c;
        c.key = QString::fromLatin1(key);
        c.title = QString::fromLatin1(title);
        // The true flag marks the value as a percentage; the fixed-width columns further down pass
        // false.
        c.width = c.minWidth = {percent, true};
        c.titleAlignment = Qt::AlignCenter;
        return c;
    };
    // Every column made here gets a sum in its footer; perUnit takes it away again where adding up
    // makes no sense.
    const auto number = [&col](const char* key, const char* title, double percent) {
        GridColumn c = col(key, title, percent);
        c.kind = GridColumnKind::number;
        c.format = QStringLiteral("#,###.##");
        c.footer = GridFooter::sum;
        return c;
    };
    const auto plain = [&col](const char* key, const char* title, double percent) {
        GridColumn c = col(key, title, percent);
        c.titleAlignment = Qt::AlignLeft | Qt::AlignVCenter;
        return c;
    };
    // A figure a unit adds up to nothing: it has no footer.
    const auto perUnit = [](GridColumn c) {
        c.footer = GridFooter::none;
        return c;
    };
    GridColumn sn = col("sn", "S.No", 10);
    sn.kind = GridColumnKind::number;
    sn.format = QStringLiteral("#,###");
    sn.frozen = GridFrozen::start;
    sn.alignment = Qt::AlignCenter;
    GridColumn date = col("date", "Date", 25);
    date.frozen = GridFrozen::start;
    date.alignment = Qt::AlignCenter;
    // Dates have no sum, so this column's footer holds the label for the summed figures beside it.
    date.footer = GridFooter::text;
    date.footerText = QStringLiteral("Total");
    // The 0 given as percentage never takes effect, since the next line replaces both widths with
    // a fixed 150.
    GridColumn qty = number("qty", "Quantity", 0);
    qty.width = qty.minWidth = {150, false};
    qty.formatter = [](const QVariant& value, const GridRow&) { return plainDecimal(value.toDouble()); };
    GridColumn remarks1 = col("remarks1", "Remarks 1", 0);
    remarks1.width = remarks1.minWidth = {150, false};
    remarks1.hidden = true;
    // Copied after the width and the hidden flag are set, so the second remarks column takes over
    // both and differs in key and title alone.
    GridColumn remarks2 = remarks1;
    remarks2.key = QStringLiteral("remarks2");
    remarks2.title = QStringLiteral("Remarks 2");
    QList<GridColumn> voucherColumns{sn,
                                     date,
                                     plain("voucherNo", "Voucher No", 20),
                                     plain("supplier", "Supplier", 20),
                                     number("taxableAmount", "Taxable Amount", 25),
                                     number("taxAmount", "Tax Amount", 20),
                                     number("discountAmount", "Discount Amount", 20),
                                     signedTotal(number("totalAmount", "Total Amount", 20)),
                                     qty,
                                     remarks1,
                                     remarks2};
    // The percentages above add up to 160 (10 + 25 + 20 + 20 + 25 + 20 + 20 + 20), with three
    // fixed columns beside them, so the list is fitted before the grid state gets it. The item
    // columns below come to 220 and are fitted the same way.
    fitPercentWidths(voucherColumns);
    vouchers.tableColumns = voucherColumns;
    QList<GridColumn> itemColumns{sn,
                                  date,
                                  plain("voucherNo", "Voucher No", 20),
                                  plain("type", "Type", 20),
                                  plain("supplier", "Supplier", 20),
                                  plain("item", "Item", 20),
                                  perUnit(number("unitPrice", "Unit Price", 25)),
                                  perUnit(number("unitTax", "Unit Tax", 20)),
                                  number("qtyDr", "Quantity Dr", 20),
                                  number("qtyCr", "Quantity Cr", 20),
                                  signedTotal(number("totalAmount", "Total Amount", 20))};
    fitPercentWidths(itemColumns);
    itemwise.tableColumns = itemColumns;
}

QueryParams PurchaseReportController::getPayLoad() const {
    using namespace purchase_report;
    QueryParams q;
    q.add(QStringLiteral("limit"), QString());
    // The picked supplier's id is what counts: text typed into supplierController without a pick
    // does not narrow the report. Added-by works alike, through addedByIdController.
    q.addIfSet(QStringLiteral("supplier"), selectedSupplier.value().id.value_or(QString()));
    q.addIfSet(QStringLiteral("search"), searchController.text.value());
    q.addIfSet(QStringLiteral("from"), fromDateController.text.value());
    q.addIfSet(QStringLiteral("to"), toDateController.text.value());
    q.addIfSet(QStringLiteral("addedBy"), addedByIdController.text.value());
    // getReports refuses to run without a location, so this one goes through add, while the
    // optional lists below go through addIfSet.
    q.add(QStringLiteral("location"), dsr::joinedValues(selectedLocations.value()));
    q.addIfSet(QStringLiteral("category"), dsr::joinedValues(selectedCategories.value()));
    q.addIfSet(QStringLiteral("paymentAccount"), dsr::joinedValues(selectedPaymentAccounts.value()));
    return q;
}

QCoro::Task<> PurchaseReportController::getReports() {
    // The page can close while the request is under way. The pointer is a local of the coroutine,
    // so it can still be read after the controller is destroyed.
    QPointer<PurchaseReportController> self(this);
    // Takes this call's number before anything can wait. If call 1 is waiting when call 2 starts,
    // m_load becomes 2; when the answer to call 1 arrives, 1 != 2 and it is dropped.
    const quint64 load = ++m_load;
    if (selectedLocations.isEmpty()) {
        snackbarV2(AlertType::error, QStringLiteral("Please select at least one location"));
        // The new number has already made any running request stale, and a stale request leaves
        // the loading marks alone. They must therefore be put down here, or they would stay up.
        isLoading.set(false);
        vouchers.tableLoading.set(false);
        itemwise.tableLoading.set(false);
        co_return;
    }
    isLoading.set(true);
    vouchers.tableLoading.set(true);
    itemwise.tableLoading.set(true);
    std::optional<QList<PurchaseModel>> list = co_await ReportsServices::getPurchaseReports(getPayLoad());
    // An older answer that comes late is dropped: the latest request's answer alone is shown.
    if (!self || load != m_load) co_return;
    // Without a list the earlier documents and summaries stay as they are, and the marks below
    // still go down.
    if (list) {
        purchaseList.assign(std::move(*list));
        // Awaited before the marks go down, so the page is not rebuilt on new documents with old
        // summaries. The worker takes time as well, hence the second check after it.
        co_await handlePurchasesData();
        if (!self || load != m_load) co_return;
    }
    vouchers.tableLoading.set(false);
    itemwise.tableLoading.set(false);
    // Goes last because the large layout rebuilds its body on this change, and by then both grids
    // have left their loading state.
    isLoading.set(false);
}

QCoro::Task<> PurchaseReportController::handlePurchasesData() {
    using namespace purchase_report;
    QPointer<PurchaseReportController> self(this);
    // Purchases and returns apart: a returned line counts once, as returned; the payments are the
    // purchases' (what "Payment Wise (Purchases)" and its DUE row add up to).
    const dsr::Summaries built = co_await dsr::summariesOnWorker(
        purchases(), purchaseReturns(), &purchaseModelToJson, [](const QByteArray& bought, const QByteArray& returns) {
            // Runs on the worker and gets the documents as byte arrays. It must stay free of the
            // controller and its observable members, which belong to the main thread.
            return dsr::Summaries{dsr::purchaseAccountWiseReports(bought),
                                  dsr::purchaseItemWiseReports(bought, returns)};
        });
    // All that follows writes to members, and the controller may have gone while the worker was
    // busy.
    if (!self) co_return;
    dsr::showSummaries(*this, built);
    // One entry for each item line, with the document's data repeated: a voucher of three lines
    // gives three entries, one without lines gives none. A document without a return flag counts
    // as a purchase.
    QList<PurchaseReportItem> lines;
    for (const PurchaseModel& p : purchaseList.value())
        for (const purchase_model::ItemLine& line : p.itemLines.value_or(QList<purchase_model::ItemLine>()))
            lines.append({.purchaseId = p.id.value_or(QString()),
                          .date = p.purchaseDate,
                          .voucherNo = p.voucherNo.value_or(QString()),
                          .supplier = p.supplier ? p.supplier->name.value_or(QString()) : QString(),
                          .isReturn = p.isPurchaseReturn.value_or(false),
                          .line = line});
    // The list is filled locally and assigned once, so anything watching itemLines sees the
    // finished list and no partial one.
    itemLines.assign(std::move(lines));
}

// Filters purchaseList anew at each call and returns a separate list; purchaseReturns is its
// counterpart with the flag reversed.
QList<PurchaseModel> PurchaseReportController::purchases() const {
    return dsr::documentsWhereReturn(purchaseList.value(), &PurchaseModel::isPurchaseReturn, false);
}

QList<PurchaseModel> PurchaseReportController::purchaseReturns() const {
    return dsr::documentsWhereReturn(purchaseList.value(), &PurchaseModel::isPurchaseReturn, true);
}

// Computed from the current purchaseList at each call, with nothing cached. The lambda supplies
// the part that depends on this model, adding a document's line quantities to the running sum.
PurchaseReportController::Totals PurchaseReportController::totals() const {
    return dsr::documentTotals(
        purchaseList.value(), &PurchaseModel::isPurchaseReturn,
        [](double& quantity, const PurchaseModel& p) { quantity += purchase_report::lineQuantity(p); });
}

GridRow purchaseReportVoucherRow(const QList<GridColumn>& columns, const PurchaseModel& p, qsizetype index) {
    using namespace purchase_report;
    // A return's figures with its sign, all of them: each footer is then the sum of the rows it stands under.
    const double sign = p.isPurchaseReturn.value_or(false) ? -1 : 1;
    // index starts at 0, so the first row shows 1. A missing amount counts as 0. A return with a
    // final total of 200 and a quantity of 3 gives -200 and -3, which the footers then subtract.
    return makeRow(columns, p.id.value_or(QString()),
                   {{QStringLiteral("sn"), double(index + 1)},
                    {QStringLiteral("date"), dateText(p.purchaseDate)},
                    {QStringLiteral("voucherNo"), p.voucherNo.value_or(QString())},
                    {QStringLiteral("supplier"), p.supplier ? p.supplier->name.value_or(QString()) : QString()},
                    {QStringLiteral("taxableAmount"), sign * p.taxableValue.value_or(0)},
                    {QStringLiteral("taxAmount"), sign * p.taxValue.value_or(0)},
                    {QStringLiteral("discountAmount"), sign * p.discount.value_or(0)},
                    {QStringLiteral("totalAmount"), sign * p.finalTotal.value_or(0)},
                    {QStringLiteral("qty"), sign * lineQuantity(p)},
                    {QStringLiteral("remarks1"), QString()},
                    {QStringLiteral("remarks2"), QString()}});
}

// The quantity shows its direction by column and not by sign: a return of 3 has 0 under qtyDr and
// 3 under qtyCr, while its total is negative. Unit price and unit tax keep their sign in both
// cases.
GridRow purchaseReportItemRow(const QList<GridColumn>& columns, const PurchaseReportItem& item, qsizetype index) {
    using namespace purchase_report;
    const purchase_model::ItemLine& line = item.line;
    const double qty = line.qty.value_or(0);
    // At what was paid: the purchase price and tax a unit, and the line's total with its tax.
    const double amount = purchase_model::lineValue(line).total;
    // Lines of one purchase all pass the same purchase id, so here, unlike in the voucher grid,
    // the id does not single out a row.
    return makeRow(columns, item.purchaseId,
                   {{QStringLiteral("sn"), double(index + 1)},
                    {QStringLiteral("date"), dateText(item.date)},
                    {QStringLiteral("voucherNo"), item.voucherNo},
                    {QStringLiteral("type"), item.isReturn ? QStringLiteral("Return") : QStringLiteral("Purchase")},
                    {QStringLiteral("supplier"), item.supplier},
                    {QStringLiteral("item"), line.product ? line.product->name.value_or(QString()) : QString()},
                    {QStringLiteral("unitPrice"), line.unitPriceExcTax.value_or(0)},
                    {QStringLiteral("unitTax"), line.itemTax.value_or(0)},
                    {QStringLiteral("qtyDr"), item.isReturn ? 0.0 : qty},
                    {QStringLiteral("qtyCr"), item.isReturn ? qty : 0.0},
                    {QStringLiteral("totalAmount"), item.isReturn ? -amount : amount}});
}

// Stores the index and nothing more; the large layout is subscribed to selectedSegment and
// rebuilds its body from it.
void PurchaseReportController::onSegmentChanged(int index) {
    selectedSegment.set(index);
}

// Clears the picked values along with the typed texts. The query reads selectedSupplier and
// addedByIdController, so emptying just the visible fields would leave the old filters at work.
QCoro::Task<> PurchaseReportController::resetFilters() {
    supplierController.clear();
    selectedSupplier.set(AccountModel{});
    searchController.clear();
    addedByIdController.clear();
    addedByController.clear();
    selectedCategories.assign({});
    selectedPaymentAccounts.assign({});
    co_await getReports();
}

DailyReportA4Input PurchaseReportController::a4Input() {
    using namespace purchase_report;
    // Lists the purchases alone, so the figures need no sign. The totals passed along below are
    // taken over the whole purchaseList, returns included.
    QList<DailyReportDocument> documents;
    for (const PurchaseModel& p : purchases())
        documents.append({.date = p.purchaseDate,
                          .number = p.voucherNo.value_or(QString()),
                          .party = p.supplier ? p.supplier->name.value_or(QString()) : QString(),
                          .taxable = p.taxableValue.value_or(0),
                          .tax = p.taxValue.value_or(0),
                          .discount = p.discount.value_or(0),
                          .total = p.finalTotal.value_or(0),
                          .quantity = lineQuantity(p)});
    // Gets the controller itself because the font size field is written back, which is also why
    // this method is not const.
    return dsr::dailyReportA4Input(*this, DailyReportKind::purchases(), std::move(documents), totals());
}

}  // namespace kemora
