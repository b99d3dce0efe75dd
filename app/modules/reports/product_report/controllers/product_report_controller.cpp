/*
 * Turns the chosen product, search text and dates into a query, loads the matching records and
 * shapes their item lines into grid rows. getReport reads the filter fields at the moment it is
 * called and publishes through isLoading and reportItems, which the view listens to. The columns
 * built in onInit are shared by all rows, so getRowData relies on getTableHead having run.
 */
#include "app/modules/reports/product_report/controllers/product_report_controller.h"

#include "app/data/api/services/reports_services.h"

#include <QPointer>

namespace kemora {

QList<GridColumn> productReportColumns() {
    using K = GridColumnKind;
    // Number columns start with a format of up to two decimals; the loop further down replaces it
    // for the columns that hold whole numbers.
    const auto col = [](const char* key, const char* title, K kind, GridWidth width, GridWidth least) {
        GridColumn c{.key = QString::fromLatin1(key), .title = QString::fromLatin1(title)};
        c.kind = kind;
        c.width = width;
        c.minWidth = least;
        if (kind == K::number) c.format = QStringLiteral("#,###.##");
        return c;
    };
    GridColumn id = col("id", "ID", K::number, {20, true}, {10, true});
    GridColumn pid = col("pid", "PID", K::number, {20, true}, {10, true});
    GridColumn sn = col("sn", "S.No", K::number, {20, true}, {10, true});
    for (GridColumn* c : {&id, &pid, &sn}) {
        c->format = QStringLiteral("#,###");
        c->frozen = GridFrozen::start;
    }
    id.hidden = pid.hidden = true;
    // The ids are texts although the columns are numbers.
    id.kind = pid.kind = K::text;
    GridColumn item = col("item", "Item", K::text, {40, true}, {40, true});
    item.alignment = item.titleAlignment = Qt::AlignCenter;
    // getRowData fills its cells by these same keys, so a key renamed here must be renamed there
    // too.
    return {id,
            pid,
            sn,
            col("sku", "SKU", K::text, {20, true}, {20, true}),
            item,
            col("qty", "Qty", K::number, {100, false}, {100, false}),
            col("price", "Price", K::number, {120, false}, {120, false}),
            col("tax", "Tax", K::number, {120, false}, {120, false}),
            col("amount", "Amount", K::number, {120, false}, {120, false})};
}

QString productReportItemText(const ledger_aio_item_model::ItemLine& line) {
    const auto attribute = [](const VariationDatum& v) -> QString {
        return v.name.value_or(QString()) + QStringLiteral(": ") + v.value.value_or(QString());
    };
    // With the name "Shirt" and the attributes Size M and Color Red, the result is "Shirt ", a
    // line break, then "Size: M , Color: Red". Without attributes only the name and two spaces
    // remain.
    QString text = line.name.value_or(QString()) + QLatin1Char(' ');
    if (!line.variationData.isEmpty()) text += QLatin1Char('\n') + attribute(line.variationData.first());
    text += QLatin1Char(' ');
    if (line.variationData.size() == 2) text += QStringLiteral(", ") + attribute(line.variationData.at(1));
    return text;
}

QueryParams productReportQuery(const QString& productId, const QString& search, const QString& from,
                               const QString& to) {
    QueryParams q;
    q.addIfSet(QStringLiteral("id"), productId);
    q.addIfSet(QStringLiteral("search"), search);
    // A period needs both ends: with only one date filled in, neither key is sent and the request
    // runs without a period.
    if (!from.isEmpty() && !to.isEmpty()) q.add(QStringLiteral("from"), from).add(QStringLiteral("to"), to);
    return q;
}

void ProductReportController::onInit() {
    getTableHead();
}

void ProductReportController::getTableHead() {
    tableColumns = productReportColumns();
}

QCoro::Task<> ProductReportController::getReport() {
    // The controller may be destroyed while the request is awaited, so the code after the wait
    // needs a pointer that turns null with it.
    QPointer<ProductReportController> self(this);
    // Each call takes the next number. If Filter is pressed twice, the calls hold 1 and 2; when
    // the answer to call 1 arrives, m_load is already 2 and that answer is dropped, whichever
    // order the answers come in.
    const quint64 load = ++m_load;
    isLoading = true;
    std::optional<QList<LedgerAioItemModel>> list = co_await ReportsServices::getProductReport(
        productReportQuery(selectedProduct().id.value_or(QString()), searchController.text(), fromDateController.text(),
                           toDateController.text()));
    // self is tested first because m_load belongs to the controller and can't be read once it is
    // gone. An outdated call leaves isLoading set, since the newer call still runs and will clear
    // it.
    if (!self || load != m_load) co_return;
    if (list)
        reportItems.assign(std::move(*list));
    else
        reportItems.clear();
    // Cleared after the list is filled: the view rebuilds on both changes, so the list arrives
    // while the loading mark still shows and the cards are built from complete data.
    isLoading = false;
}

QList<GridRow> ProductReportController::getRowData(const LedgerAioItemModel& record) const {
    QList<GridRow> rows;
    for (qsizetype i = 0; i < record.itemLines.size(); ++i) {
        const ledger_aio_item_model::ItemLine& line = record.itemLines.at(i);
        // A missing number becomes an empty cell, not a 0. The amount below differs: it counts a
        // missing price or quantity as 0, so price 12.5 and quantity 4 give 50, and no price gives
        // 0. Tax is not part of it.
        const auto n = [](const std::optional<double>& v) { return v ? QVariant(*v) : QVariant(); };
        // The row's key is the line's index, which stays unique within a record even when the same
        // product appears on two lines.
        rows.append(makeRow(tableColumns, QString::number(i),
                            {{QStringLiteral("id"), record.id.value_or(QString())},
                             {QStringLiteral("pid"), line.productId.value_or(QString())},
                             {QStringLiteral("sn"), double(i + 1)},
                             {QStringLiteral("sku"), line.sku.value_or(QString())},
                             {QStringLiteral("item"), productReportItemText(line)},
                             {QStringLiteral("qty"), n(line.quantity)},
                             {QStringLiteral("price"), n(line.price)},
                             {QStringLiteral("tax"), n(line.tax)},
                             {QStringLiteral("amount"), line.price.value_or(0) * line.quantity.value_or(0)}}));
    }
    return rows;
}

QCoro::Task<> ProductReportController::resetHandler() {
    fromDateController.clear();
    toDateController.clear();
    selectedProduct.set(ProductModel{});
    productController.clear();
    searchController.clear();
    // Comes after both date fields are emptied, so whatever redraws on this signal reads the
    // cleared dates.
    dateRangeLabel.refresh();
    co_return;
}

void ProductReportController::openFilterMenuHandler() {
    // The binding sets this function when it creates the controller. A controller made elsewhere
    // without it stops here in debug builds and ignores the call in release builds.
    Q_ASSERT(openFilterPanel);
    if (openFilterPanel) openFilterPanel(this);
}

}  // namespace kemora
