/*
 * Loads the bills of materials from the server and shapes them into grid columns, rows and an
 * export snapshot. onInit puts the columns and the row counter in place before it starts the first
 * load; every load then goes through loadManufacturingPage, which replaces the records only for
 * the newest request. bomRow fills the same keys that bomColumns declares, so a column added in
 * one needs its counterpart in the other. Lookups and exports read whatever list the last
 * successful load left.
 */
#include "app/modules/manufacturing/kit/controllers/bom_controller.h"

#include "app/data/api/services/manufacturing_services.h"
#include "app/modules/manufacturing/kit/controllers/manufacturing_page.h"

#include <QPointer>

namespace kemora {

QString plainQuantity(std::optional<double> value) {
    if (!value) return {};
    // Fifteen significant digits hide binary rounding: a sum of 0.1 and 0.2 reads "0.3".
    QString text = QString::number(*value, 'g', 15);
    // Text in exponent form, such as "1e+15", stays as it is, since ".0" after an exponent would
    // not be a number.
    if (!text.contains(QLatin1Char('.')) && !text.contains(QLatin1Char('e'))) text += QStringLiteral(".0");
    return text;
}

QList<GridColumn> bomColumns() {
    auto column = [](const char* key, const char* title, GridColumnKind kind, double width) {
        GridColumn c;
        c.key = QString::fromLatin1(key);
        // Titles are read as UTF-8 because the action column's bullets lie outside Latin-1; the
        // keys are plain ASCII.
        c.title = QString::fromUtf8(title);
        c.kind = kind;
        c.width = {width, true};
        c.minWidth = {90, false};
        return c;
    };
    GridColumn id = column("id", "ID", GridColumnKind::text, 6);
    id.hidden = true;
    id.frozen = GridFrozen::start;
    GridColumn sn = column("sn", "S/n", GridColumnKind::number, 5);
    sn.format = QStringLiteral("#,###");
    sn.frozen = GridFrozen::start;
    sn.alignment = sn.titleAlignment = Qt::AlignCenter;
    sn.minWidth = {60, false};
    GridColumn name = column("name", "Name", GridColumnKind::text, 16);
    name.frozen = GridFrozen::start;
    name.alignment = name.titleAlignment = Qt::AlignCenter;
    GridColumn uId = column("uId", "Id", GridColumnKind::text, 10);
    uId.frozen = GridFrozen::start;
    GridColumn product = column("product", "Product", GridColumnKind::text, 18);
    GridColumn quantity = column("quantity", "Quantity", GridColumnKind::number, 10);
    quantity.format = QStringLiteral("#,###.##");
    GridColumn unit = column("unit", "Unit", GridColumnKind::text, 10);
    GridColumn action = column("action", "•••", GridColumnKind::text, 10);
    action.enableSorting = false;
    action.columnMenu = false;
    action.alignment = action.titleAlignment = Qt::AlignCenter;
    return {id, sn, name, uId, product, quantity, unit, action};
}

// `position` counts from 0, so the first record shows S/n 1. Absent texts become empty strings,
// while an absent quantity stays an invalid QVariant and so differs from a real 0.
GridRow bomRow(const QList<GridColumn>& columns, const BillOfMaterialModel& b, qsizetype position) {
    const QString id = b.id.value_or(QString());
    return makeRow(columns, id,
                   {{QStringLiteral("id"), id},
                    {QStringLiteral("sn"), qlonglong(position + 1)},
                    {QStringLiteral("name"), b.name.value_or(QString())},
                    {QStringLiteral("uId"), b.uId.value_or(QString())},
                    {QStringLiteral("product"), b.outProduct ? b.outProduct->name.value_or(QString()) : QString()},
                    {QStringLiteral("quantity"), b.outQty ? QVariant(*b.outQty) : QVariant()},
                    {QStringLiteral("unit"), b.outUnit ? b.outUnit->name.value_or(QString()) : QString()},
                    {QStringLiteral("action"), QString()}});
}

void BomController::onInit() {
    grid.tableColumns = bomColumns();
    grid.heldRowCount = [this] { return boms.size(); };
    // The load carries on by itself after the task handle goes out of scope, so onInit returns
    // before the records are there.
    auto load = getData();
    Q_UNUSED(load);
}

QCoro::Task<> BomController::getData() {
    co_await loadManufacturingPage(this, &BomController::boms, &BomController::m_load,
                                   ManufacturingServices::getBoms());
}

QCoro::Task<> BomController::getData(int, int) {
    co_await getData();
}

// The result refers to an entry of the list, so use it before the next load replaces the records;
// nullptr when no id matches.
const BillOfMaterialModel* BomController::bom(const QString& id) const {
    for (const BillOfMaterialModel& b : boms.value())
        if (b.id.value_or(QString()) == id) return &b;
    return nullptr;
}

GridSnapshot BomController::exportSnapshot() const {
    GridSnapshot live = grid.gridState();
    // An empty grid with a filter set is a real result and is exported empty: with three bills and
    // a filter that matches none, no rows go out. Only without filters do the loaded records stand
    // in, numbered in list order.
    if (live.rows.isEmpty() && live.filters.isEmpty() && !boms.isEmpty())
        for (qsizetype i = 0; i < boms.size(); ++i) live.rows.append(bomRow(grid.tableColumns, boms.value().at(i), i));
    return live;
}

}  // namespace kemora
