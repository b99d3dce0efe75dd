// One sale or sale return on screen: loaded by id from the route's arguments, its item lines (the
// item grid's records, a row each through `rowOf`), the grid's exports, and the two deletes. Loads keep only the latest
// answer; an older one arriving late is set aside and does not end the loading state.
#pragma once

#include "app/data/models/sale_model.h"
#include "app/platform/controller.h"
#include "app/platform/grid/grid_snapshot.h"
#include "app/platform/grid/list_grid_state.h"
#include "app/platform/rx.h"

#include <QCoro/QCoroTask>
#include <QVariant>
#include <functional>

namespace kemora {

// The item grid's nine columns ("mrp" hidden when `mrpDisabled`).
QList<GridColumn> saleItemColumns(bool mrpDisabled);
// The "item" cell of a line: name, variations and note, as the grid shows it.
QString saleItemText(const sale_model::ItemLine& line);
// The row of item line `index` (numbered from 1 in the list).
GridRow saleItemRow(const QList<GridColumn>& columns, const sale_model::ItemLine& line, qsizetype index);
// One row per item line, numbered from 1.
QList<GridRow> saleItemRows(const QList<GridColumn>& columns, const SaleModel& sale);

class SaleDetailController : public Controller {
    Q_OBJECT
public:
    explicit SaleDetailController(QObject* parent = nullptr);

    Rx<bool> isLoading{false};
    Rx<int> viewMode{0};  // small layout: 0 cards, 1 grid
    int decimals = 2;
    ListGridState stateManager;  // the item grid: columns and the live grid once one is built
    Rx<SaleModel> sale;
    // Set when the sale could not be loaded ("Sale not found"): the screen says so and shows no
    // record; empty while a sale is shown or loading.
    Rx<QString> loadFailure;
    RxList<sale_model::ItemLine> itemLines;  // the shown sale's lines: the item grid's records
    Rx<bool> isDeleted{false};               // the shown record was deleted: the screen closes

    // The PDF export of a grid (the options dialog and the file); set by the binding that makes this
    // controller.
    std::function<QCoro::Task<>(QString title, GridSnapshot grid)> exportPdf;

    void onInit() override;
    // The route's first argument, a text, is the id; anything else: "Id is required".
    void setArguments(const QVariant& arguments);
    QCoro::Task<> getData(QString id);
    // The item lines of the loaded sale into `itemLines` (one reset).
    void getTableRows();
    // The item grid's row of line `index`, and every line's row (what a grid over `itemLines` shows).
    GridRow rowOf(const sale_model::ItemLine& line, qsizetype index) const {
        return saleItemRow(stateManager.tableColumns, line, index);
    }
    QList<GridRow> itemRows() const;
    // What the exports write: the live grid's state, else the columns and rows themselves.
    GridSnapshot exportSnapshot() const;
    QString exportTitle() const;
    QCoro::Task<> exportToCsv();
    QCoro::Task<> exportToPdf();

    void deleteSaleHandler(const SaleModel& sale);
    void deleteSaleReturnHandler(const SaleModel& saleReturn);

private:
    QCoro::Task<bool> deleteNow(QString id, bool isReturn);
    quint64 m_request = 0;
};

}  // namespace kemora
