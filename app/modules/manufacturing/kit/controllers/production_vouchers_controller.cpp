/*
 * Loads the production vouchers, shapes them for the grid and the export, and deletes one after a
 * question. Loading follows loadManufacturingPage, whose counter lets only the newest answer in.
 * Deletion runs in two steps: deleteVoucherHandler asks through the confirm hook, and its "Yes"
 * starts deleteVoucher, which closes the question and reloads the list once the server agrees.
 * Both hooks must be set before the first deletion.
 */
#include "app/modules/manufacturing/kit/controllers/production_vouchers_controller.h"

#include "app/data/api/services/manufacturing_services.h"
#include "app/modules/manufacturing/kit/controllers/bom_controller.h"
#include "app/modules/manufacturing/kit/controllers/manufacturing_page.h"
#include "app/platform/toasts.h"

#include <QPointer>

namespace kemora {

// The keys must match those in productionVoucherRow. Only S/n is set to the number kind; the cost,
// quantity and expense columns keep the default kind, and their values arrive as finished text.
QList<GridColumn> productionVoucherColumns() {
    auto column = [](const char* key, const char* title, double width) {
        GridColumn c;
        c.key = QString::fromLatin1(key);
        c.title = QString::fromUtf8(title);
        c.width = {width, true};
        c.minWidth = {90, false};
        return c;
    };
    GridColumn id = column("id", "ID", 6);
    id.hidden = true;
    id.frozen = GridFrozen::start;
    GridColumn sn = column("sn", "S/n", 5);
    sn.kind = GridColumnKind::number;
    sn.format = QStringLiteral("#,###");
    sn.frozen = GridFrozen::start;
    sn.alignment = sn.titleAlignment = Qt::AlignCenter;
    sn.minWidth = {60, false};
    GridColumn number = column("voucherNo", "Voucher No", 14);
    number.frozen = GridFrozen::start;
    number.alignment = number.titleAlignment = Qt::AlignCenter;
    GridColumn cost = column("totalCost", "Total Cost", 12);
    cost.frozen = GridFrozen::start;
    GridColumn produced = column("qtyProduced", "Qty Produced", 12);
    GridColumn narration = column("narration", "Narration", 20);
    GridColumn expenses = column("addExpenses", "Add. Expenses", 12);
    GridColumn action = column("action", "•••", 10);
    action.enableSorting = false;
    action.columnMenu = false;
    action.alignment = action.titleAlignment = Qt::AlignCenter;
    return {id, sn, number, cost, produced, narration, expenses, action};
}

// An absent figure gives empty text and a zero gives "0.0", so the two can be told apart in the
// grid. S/n is the zero-based position plus one.
GridRow productionVoucherRow(const QList<GridColumn>& columns, const ProductionVoucherModel& v, qsizetype position) {
    const QString id = v.id.value_or(QString());
    // The figures as plain decimal text, without grouping (40 as "40.0").
    const auto plain = plainQuantity;
    return makeRow(columns, id,
                   {{QStringLiteral("id"), id},
                    {QStringLiteral("sn"), qlonglong(position + 1)},
                    {QStringLiteral("voucherNo"), v.voucherNo.value_or(QString())},
                    {QStringLiteral("totalCost"), plain(v.totalCost)},
                    {QStringLiteral("qtyProduced"), plain(v.totalQuantityProduced)},
                    {QStringLiteral("narration"), v.narration.value_or(QString())},
                    {QStringLiteral("addExpenses"), plain(v.addExpenses)},
                    {QStringLiteral("action"), QString()}});
}

void ProductionVouchersController::onInit() {
    grid.tableColumns = productionVoucherColumns();
    // Reads the list each time it is called, so the count follows every load.
    grid.heldRowCount = [this] { return vouchers.size(); };
    auto load = getData();
    Q_UNUSED(load);
}

QCoro::Task<> ProductionVouchersController::getData() {
    co_await loadManufacturingPage(this, &ProductionVouchersController::vouchers, &ProductionVouchersController::m_load,
                                   ManufacturingServices::getVouchers());
}

// The request carries no page or size, so both arguments are ignored and the whole load is
// repeated.
QCoro::Task<> ProductionVouchersController::getData(int, int) {
    co_await getData();
}

// Points into the loaded list; the next load replaces the entries, so copy what must last longer.
const ProductionVoucherModel* ProductionVouchersController::voucher(const QString& id) const {
    for (const ProductionVoucherModel& v : vouchers.value())
        if (v.id.value_or(QString()) == id) return &v;
    return nullptr;
}

GridSnapshot ProductionVouchersController::exportSnapshot() const {
    GridSnapshot live = grid.gridState();
    // Falls back to the loaded records only when no filter is set, so a filter without matches
    // exports no rows instead of all of them.
    if (live.rows.isEmpty() && live.filters.isEmpty() && !vouchers.isEmpty())
        for (qsizetype i = 0; i < vouchers.size(); ++i)
            live.rows.append(productionVoucherRow(grid.tableColumns, vouchers.value().at(i), i));
    return live;
}

void ProductionVouchersController::deleteVoucherHandler(const QString& id) {
    const ProductionVoucherModel* v = voucher(id);
    Q_ASSERT(confirm);
    // An unknown id asks nothing. Where assertions are compiled out, an unset hook also ends here
    // instead of being called.
    if (!v || !confirm) return;
    QPointer<ProductionVouchersController> self(this);
    confirm(QLatin1Char('#') + v->voucherNo.value_or(QString()) + QStringLiteral(" Are You Sure Want To Delete?"),
            [self, id] {
                // The answer may come long after the question, so the callback holds the id and a
                // guarded pointer, not the record, which a reload could have replaced.
                if (!self) return;
                auto task = self->deleteVoucher(id);
                Q_UNUSED(task);
            });
}

// Returns true only when the server has deleted the voucher. The reload's outcome does not change
// that result.
QCoro::Task<bool> ProductionVouchersController::deleteVoucher(QString id) {
    // A second "Yes" during the request sends nothing and returns false; the flag is set before
    // the wait so that it covers the whole request.
    if (m_deleting) co_return false;
    m_deleting = true;
    QPointer<ProductionVouchersController> self(this);
    const bool done = co_await ManufacturingServices::deleteVoucher(id);
    // The controller can be destroyed during the request; the server's result is still returned,
    // but no member is touched.
    if (!self) co_return done;
    // Cleared before the result is looked at, so a refused deletion can be tried again from the
    // open question.
    m_deleting = false;
    // Refused: the question stays open, the services have told the server's reason.
    if (!done) co_return false;
    Q_ASSERT(closeConfirm);
    if (closeConfirm) closeConfirm();
    snackbarV2(AlertType::success, QStringLiteral("Deleted Succesfully"));
    // The list is fetched again rather than edited in place, so the paging figures are renewed
    // along with the rows.
    co_await getData();
    co_return true;
}

}  // namespace kemora
