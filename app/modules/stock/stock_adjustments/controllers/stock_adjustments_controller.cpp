#include "app/modules/stock/stock_adjustments/controllers/stock_adjustments_controller.h"

#include "app/data/api/services/inventory_services.h"
#include "app/data/api/services/page_in_background.h"
#include "app/data/models/pagination_model.h"
#include "app/modules/sales/kit/controllers/sale_actions.h"
#include "app/platform/ui/screen_routes.h"
#include "app/session/session_state.h"

#include <QPointer>

namespace kemora {

namespace {

GridColumn adjustmentColumn(const char* key, const char* title, GridColumnKind kind, double percent) {
    GridColumn c{.key = QString::fromLatin1(key), .title = QString::fromUtf8(title)};
    c.kind = kind;
    c.width = {percent, true};
    c.minWidth = {percent, true};
    return c;
}

}  // namespace

QList<GridColumn> stockAdjustmentColumns() {
    using K = GridColumnKind;
    GridColumn id = adjustmentColumn("id", "ID", K::text, 15);
    id.hidden = true;
    id.frozen = GridFrozen::start;
    GridColumn sn = adjustmentColumn("sn", "S/n", K::number, 5);
    sn.format = QStringLiteral("#,###");
    sn.alignment = sn.titleAlignment = Qt::AlignCenter;
    sn.frozen = GridFrozen::start;
    GridColumn date = adjustmentColumn("date", "Date", K::text, 10);
    date.alignment = date.titleAlignment = Qt::AlignCenter;
    date.frozen = GridFrozen::start;
    GridColumn narration = adjustmentColumn("narration", "Narration", K::text, 15);
    narration.titleAlignment = Qt::AlignCenter;
    GridColumn amount = adjustmentColumn("amount", "Amount", K::number, 10);
    amount.format = QStringLiteral("#,###.##");
    amount.titleAlignment = Qt::AlignCenter;
    GridColumn action = adjustmentColumn("action", "•••", K::number, 15);
    action.format = QStringLiteral("#,###.##");
    action.alignment = action.titleAlignment = Qt::AlignCenter;
    action.enableSorting = false;
    action.columnMenu = false;
    action.filterItem = false;
    return {id, sn, date, adjustmentColumn("voucherNo", "Voucher No", K::text, 10), narration, amount, action};
}

GridRow stockAdjustmentRow(const QList<GridColumn>& columns, const PhysicalStockVoucher& v, int position) {
    const QString id = v.id.value_or(QString());
    return makeRow(columns, id,
                   {{QStringLiteral("id"), id},
                    {QStringLiteral("sn"), position},
                    {QStringLiteral("date"), v.date ? v.date->toLocalTime().toString(QStringLiteral("dd-MM-yyyy")) : QString()},
                    {QStringLiteral("voucherNo"), v.voucherNo.value_or(QString())},
                    {QStringLiteral("narration"), v.narration ? *v.narration : QStringLiteral("N/A")},
                    {QStringLiteral("amount"), v.finalTotal ? QVariant(*v.finalTotal) : QVariant()},
                    {QStringLiteral("action"), QString()}});
}

StockAdjustmentsController::StockAdjustmentsController(QObject* parent) : Controller(parent) {
    if (const SessionState* s = SessionState::current()) locationId = s->selectedLocation.value().id.value_or(QString());
    isLoading.subscribe(this, [this] { grid.tableLoading.set(isLoading.value()); });
    grid.tableLoading.set(true);
}

void StockAdjustmentsController::onInit() {
    getTableHead();
    fire(getData(0, 25));
}

void StockAdjustmentsController::getTableHead() { grid.tableColumns = stockAdjustmentColumns(); }

QCoro::Task<> StockAdjustmentsController::getData(int page, int size) {
    QPointer<StockAdjustmentsController> self(this);
    const quint64 load = ++m_load;
    isLoading.set(true);
    std::optional<PaginationModel> answer =
        co_await InventoryServices::getStockAdjustmentVouchers(QString::number(size), locationId, QString::number(page));
    // Only the latest load counts: a page asked for earlier and answered late is set aside.
    if (!self || load != m_load) co_return;
    if (answer) {
        // The page's records are read off the window thread; its counts are kept 64-bit.
        const int perPage = int(answer->perPage.value_or(25));
        const Page<PhysicalStockVoucher> read = co_await services::pageInBackground<PhysicalStockVoucher>(std::move(*answer));
        if (!self || load != m_load) co_return;
        vouchers.assign(read.docs);
        limit.set(perPage);
        setPageCounts(*this, read);
    }
    isLoading.set(false);
}


void StockAdjustmentsController::openForm(const QString& id) {
    if (id.isEmpty()) SaleActions::openRoute(kFormRoute, QVariantList{kFormRoute, false});
    else SaleActions::openRoute(kFormRoute, QVariantList{kFormRoute, true, id});
}

void StockAdjustmentsController::deleteHandler(const QString& id) {
    if (id.isEmpty() || !SaleActions::confirm) return;
    QString number;
    for (const PhysicalStockVoucher& v : vouchers)
        if (v.id.value_or(QString()) == id) number = v.voucherNo.value_or(QString());
    SaleActions::askToRemove(
        this, QStringLiteral("Are You Sure Want To Delete? #") + number, [this, id] { return deleteNow(id); }, true);
}

QCoro::Task<bool> StockAdjustmentsController::deleteNow(QString id) {
    QPointer<StockAdjustmentsController> self(this);
    const bool deleted = co_await InventoryServices::deleteStockAdjustmentVoucher(id);
    // The page is asked again once the server took the delete, so the row goes.
    if (deleted && self) co_await self->getData(self->pageNo(), self->limit());
    co_return deleted;
}

}  // namespace kemora
