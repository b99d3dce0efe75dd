/*
 * Fills the stock transfer grid and runs the actions on its rows. A load replaces the held list in
 * one go, and each record then becomes a grid row whose values are matched to the columns by key.
 * Editing looks a record up by id in that same list and hands it to the form callback, so it works
 * on what was last loaded. A delete goes through the right and the removal guard to the service,
 * and the list is then loaded again rather than trimmed in place.
 */
#include "app/modules/stock/stock_transfer/controllers/stock_transfer_controller.h"

#include "app/data/api/services/master_services.h"
#include "app/modules/documents/kit/controllers/document_actions.h"
#include "app/modules/stock/kit/controllers/stock_voucher_list.h"
#include "app/platform/ui/screen_routes.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>

namespace kemora {

// A line without a quantity counts as 0, so lines of 2, none and 3.5 give 5.5, and a transfer
// without lines gives 0.
double transferQuantity(const StockTransferModel& t) {
    double sum = 0;
    for (const auto& line : t.itemLines) sum += line.quantity.value_or(0);
    return sum;
}

QList<GridColumn> stockTransferColumns() {
    using K = GridColumnKind;
    GridColumn date = stockListDateColumn(25);
    date.footer = GridFooter::text;
    date.footerText = QStringLiteral("Total");
    GridColumn from = percentColumn("from", "From", K::text, 25);
    from.titleAlignment = Qt::AlignCenter;
    GridColumn to = percentColumn("to", "To", K::text, 20);
    to.titleAlignment = Qt::AlignCenter;
    auto figure = [](const char* key, const char* title) {
        GridColumn c = percentColumn(key, title, GridColumnKind::number, 20);
        c.format = QStringLiteral("#,###.##");
        c.titleAlignment = Qt::AlignCenter;
        c.footer = GridFooter::sum;
        // An invalid or null value stays blank, while 1234.5 becomes "1234.50". This is why the
        // row passes an empty QVariant, not 0, for a figure it doesn't have.
        c.formatter = [](const QVariant& value, const GridRow&) {
            return value.isValid() && !value.isNull() ? QString::number(cellNumber(value), 'f', 2) : QString();
        };
        return c;
    };
    QList<GridColumn> columns{stockListIdColumn(),
                              stockListNumberColumn("S.No", 10),
                              date,
                              percentColumn("voucherNo", "Voucher No", K::text, 20),
                              from,
                              to,
                              figure("qty", "Qty"),
                              figure("amount", "Amount"),
                              stockListActionColumn(25)};
    // The shares kept, scaled so the whole grid fits the window.
    fitPercentWidths(columns, 92);
    return columns;
}

// The keys must match those of the columns. The quantity is blank only when the transfer has no
// lines; lines that all lack a quantity show 0.00. The date is turned to local time first, so
// 20:00 UTC on 31 March reads as 1 April at UTC+5:30.
GridRow stockTransferRow(const QList<GridColumn>& columns, const StockTransferModel& t, int position) {
    const QString id = t.id.value_or(QString());
    return makeRow(
        columns, id,
        {{QStringLiteral("id"), id},
         {QStringLiteral("sn"), position},
         {QStringLiteral("date"), t.date ? t.date->toLocalTime().toString(QStringLiteral("dd-MM-yyyy")) : QString()},
         {QStringLiteral("voucherNo"), t.voucherNo.value_or(QString())},
         {QStringLiteral("from"), t.location ? t.location->name.value_or(QString()) : QString()},
         {QStringLiteral("to"), t.toLocation ? t.toLocation->name.value_or(QString()) : QString()},
         {QStringLiteral("qty"), t.itemLines.isEmpty() ? QVariant() : QVariant(transferQuantity(t))},
         {QStringLiteral("amount"), t.finalTotal ? QVariant(*t.finalTotal) : QVariant()},
         {QStringLiteral("action"), QString()}});
}

StockTransferController::StockTransferController(QObject* parent) : Controller(parent) {}

void StockTransferController::onInit() {
    grid.heldRowCount = [this] { return stockTransfers.size(); };
    getTableHead();
    fire(getData());
}

// Builds the columns afresh, without a painter on "action"; the large view puts one there when it
// is built.
void StockTransferController::getTableHead() {
    grid.tableColumns = stockTransferColumns();
}

QCoro::Task<> StockTransferController::getData() {
    QPointer<StockTransferController> self(this);
    const quint64 load = ++m_load;
    tableLoading.set(true);
    const std::optional<QList<StockTransferModel>> list = co_await MasterServices::getStockTransfer();
    // The controller may be gone after the wait, or a newer load may have started. With loads 1
    // and 2 under way, load 1 returns here without touching the list or the loading flag, and load
    // 2 settles both. A failed latest load keeps the old rows but still ends the loading state.
    if (!self || load != m_load) co_return;
    if (list) stockTransfers.assign(*list);
    tableLoading.set(false);
}

// The pointer leads into the held list, so use it at once: the next load replaces the records. The
// first match wins, and an unknown id gives null.
const StockTransferModel* StockTransferController::transfer(const QString& id) const {
    for (const StockTransferModel& t : stockTransfers)
        if (t.id.value_or(QString()) == id) return &t;
    return nullptr;
}

void StockTransferController::edit(const QString& id) {
    const StockTransferModel* t = transfer(id);
    Q_ASSERT(openForm);
    // The callback takes its argument by value, so the form gets its own copy and a later reload
    // of the list doesn't change it.
    if (t && openForm) openForm(*t);
}

void StockTransferController::deleteHandler(const QString& id) {
    if (!documents_kit::document_actions::permitted(QStringLiteral("Delete Stock Transfer"))) return;
    documents_kit::document_actions::guardAndAskToRemove(
        this, [this, id] { return deleteNow(id); }, true);
}

// The id is taken by value because the coroutine goes on after its caller has returned. The result
// is a local too, so it can still be returned when the controller has gone during the wait.
QCoro::Task<bool> StockTransferController::deleteNow(QString id) {
    QPointer<StockTransferController> self(this);
    const bool deleted = co_await MasterServices::deleteStockTransfer(id);
    if (deleted && self) co_await self->getData();
    co_return deleted;
}

}  // namespace kemora
