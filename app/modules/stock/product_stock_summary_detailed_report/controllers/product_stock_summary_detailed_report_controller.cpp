/*
 * Turns the chosen dates, product and locations into one report request and keeps the answer as
 * the movements the grid's rows are built from. onInit fills grid.tableColumns, so it has to run
 * before a view copies them. getReports reads the filter fields through getPayLoad when it is
 * called, so a later edit counts only from the next request. The counter m_load decides which
 * answer may still change movements and isLoading.
 */
#include "app/modules/stock/product_stock_summary_detailed_report/controllers/product_stock_summary_detailed_report_controller.h"

#include "app/data/api/services/reports_services.h"
#include "app/platform/timing.h"
#include "app/platform/toasts.h"
#include "app/session/session_state.h"

#include <QPointer>

namespace kemora {

namespace {

// Width and minimum width get the same share. A number column also gets a format and a summed
// footer, so a number that must not be totalled has to take the footer back, as S.No does below.
GridColumn movementColumn(const char* key, const char* title, GridColumnKind kind, double percent) {
    GridColumn c{.key = QString::fromLatin1(key), .title = QString::fromLatin1(title)};
    c.kind = kind;
    c.width = c.minWidth = {percent, true};
    if (kind == GridColumnKind::number) {
        c.format = QStringLiteral("#,###.##");
        c.titleAlignment = Qt::AlignCenter;
        c.footer = GridFooter::sum;
    }
    return c;
}

}  // namespace

QList<GridColumn> stockMovementColumns() {
    using K = GridColumnKind;
    GridColumn sn = movementColumn("sn", "S.No", K::number, 10);
    sn.format = QStringLiteral("#,###");
    sn.footer = GridFooter::none;
    GridColumn date = movementColumn("date", "Date", K::text, 25);
    date.footer = GridFooter::text;
    date.footerText = QStringLiteral("Total");
    for (GridColumn* c : {&sn, &date}) {
        c->frozen = GridFrozen::start;
        c->alignment = c->titleAlignment = Qt::AlignCenter;
    }
    QList<GridColumn> out{sn,
                          date,
                          movementColumn("voucherNo", "Voucher No", K::text, 20),
                          movementColumn("voucherType", "Type", K::text, 20),
                          movementColumn("accountName", "Account", K::text, 20),
                          movementColumn("debitQuantity", "Quantity Dr", K::number, 20),
                          movementColumn("creditQuantity", "Quantity Cr", K::number, 20),
                          movementColumn("unitPrice", "Unit Price", K::number, 25)};
    return out;
}

// The position doubles as the row's id: index 0 gives id "0" and S.No 1. The date is the local
// day, so a movement at 20:00 UTC shows the next day where local time is UTC+5:30.
GridRow stockMovementRow(const QList<GridColumn>& columns, const StockMovementLedgerItemModel& m, qsizetype index) {
    const auto orText = [](const std::optional<QString>& v, const char* none) {
        return v && !v->isEmpty() ? *v : QString::fromLatin1(none);
    };
    // A missing number stays an invalid QVariant, which keeps it apart from a recorded 0.
    const auto n = [](const std::optional<double>& v) { return v ? QVariant(*v) : QVariant(); };
    GridRow row = makeRow(
        columns, QString::number(index),
        {{QStringLiteral("sn"), double(index + 1)},
         {QStringLiteral("date"), m.date ? m.date->toLocalTime().toString(QStringLiteral("dd-MM-yyyy")) : QString()},
         {QStringLiteral("voucherNo"), orText(m.voucherNo, "-")},
         {QStringLiteral("voucherType"), orText(m.voucherType, "N/A")},
         {QStringLiteral("accountName"), orText(m.accountName, "-")},
         {QStringLiteral("debitQuantity"), n(m.debitQuantity)},
         {QStringLiteral("creditQuantity"), n(m.creditQuantity)},
         {QStringLiteral("unitPrice"), n(m.unitPrice)}});
    return row;
}

void ProductStockSummaryDetailedReportController::onInit() {
    created = timing::now();
    getTableHead();
    const QString today = created.date().toString(QStringLiteral("dd-MM-yyyy"));
    fromController.setText(today);
    toController.setText(today);
    // Without a session or a location id the list stays empty, and getReports then stops at its
    // location check.
    QList<MultiSelectItem> here;
    if (const SessionState* s = SessionState::current(); s && s->selectedLocation.value().id)
        here.append(MultiSelectItem{.key = s->selectedLocation.value().name.value_or(QString()),
                                    .value = *s->selectedLocation.value().id});
    selectedLocations.assign(here);
}

void ProductStockSummaryDetailedReportController::getTableHead() {
    grid.tableColumns = stockMovementColumns();
}

QueryParams ProductStockSummaryDetailedReportController::getPayLoad() const {
    QueryParams q;
    q.addIfSet(QStringLiteral("from"), fromController.text());
    q.addIfSet(QStringLiteral("to"), toController.text());
    if (selectedProduct().id) q.add(QStringLiteral("product"), *selectedProduct().id);
    QStringList ids;
    for (const MultiSelectItem& l : selectedLocations.value()) ids << l.value.toString();
    q.add(QStringLiteral("location"), ids.join(QLatin1Char(',')));
    return q;
}

QCoro::Task<> ProductStockSummaryDetailedReportController::getReports() {
    QPointer<ProductStockSummaryDetailedReportController> self(this);
    // Counted up before the location check, so a refused request also retires one still under way:
    // its late answer no longer matches m_load.
    const quint64 load = ++m_load;
    isLoading = true;
    if (selectedLocations.isEmpty()) {
        snackbarV2(AlertType::error, QStringLiteral("Please select at least one location"));
        isLoading = false;
        co_return;
    }
    std::optional<QList<StockMovementLedgerItemModel>> list =
        co_await ReportsServices::getProductStockMovementReport(getPayLoad());
    // The controller may be gone after the wait, so self is tested before the member m_load is
    // read. With requests 1 and 2 under way, answer 1 finds m_load at 2 and leaves without
    // clearing isLoading, which still belongs to request 2.
    if (!self || load != m_load) co_return;
    if (list) movements.assign(std::move(*list));
    isLoading = false;
}

void ProductStockSummaryDetailedReportController::openFilterMenuHandler() {
    Q_ASSERT(openFilterPanel);
    if (openFilterPanel) openFilterPanel(this);
}

}  // namespace kemora
