// One expense purchase or expense purchase return on screen: loaded by id from the route's
// arguments, its item lines as the item grid's records (a row each), the grid's exports, the delete by document
// kind and the pages the document's actions open. Loads keep only the latest answer.
#pragma once

#include "app/data/models/purchase_model.h"
#include "app/modules/purchases/kit/controllers/purchase_item_rows.h"
#include "app/platform/controller.h"
#include "app/platform/grid/grid_snapshot.h"
#include "app/platform/grid/list_grid_state.h"
#include "app/platform/rx.h"

#include <QCoro/QCoroTask>
#include <QVariant>
#include <functional>

namespace kemora {

// The item grid's eleven columns: the purchase detail's, with "qty" a text column and "mrp" always shown.
QList<GridColumn> expensePurchaseItemColumns();
// The row of one item line: the purchase detail's, the quantity as its shortest decimal text ("2.0").
GridRow expensePurchaseItemRow(const QList<GridColumn>& columns, const PurchaseItemEntry& entry);
// One row per item line (no batch rows).
QList<GridRow> expensePurchaseItemRows(const QList<GridColumn>& columns, const PurchaseModel& purchase);
// The shortest decimal text that reads back as `value`, always with a fractional part (3 → "3.0").
QString expenseQuantityText(double value);

class ExpensePurchaseDetailController : public Controller {
    Q_OBJECT
public:
    explicit ExpensePurchaseDetailController(QObject* parent = nullptr);

    Rx<bool> isLoading{false};
    Rx<int> itemViewMode{0};  // small layout: 0 the item cards, 1 the item grid
    Rx<PurchaseModel> purchase;
    // Set when the expense purchase could not be loaded: the screen says so and shows no record.
    Rx<QString> loadFailure;
    int decimalPoints = 2;
    ListGridState gridStateManager;   // the item grid: columns and the live grid once one is built
    RxList<PurchaseItemEntry> items;  // the item grid's records: the shown document's lines
    Rx<bool> isDeleted{false};        // the shown document was deleted: the page closes

    // Set by the binding: the grid's PDF export (the options dialog and the file).
    std::function<QCoro::Task<>(QString title, GridSnapshot grid)> exportPdf;

    void onInit() override;
    // The route's first argument, a text, is the id; anything else: "Id is required".
    void setArguments(const QVariant& arguments);
    QCoro::Task<> getData(QString id);
    void getTableHead();
    // The lines of the loaded document into `items` (one reset).
    void getTableRows();
    // The item grid's row of a record, and every record's row (what a grid over `items` shows).
    GridRow rowOf(const PurchaseItemEntry& entry) const {
        return expensePurchaseItemRow(gridStateManager.tableColumns, entry);
    }
    QList<GridRow> itemRows() const;
    // The shown document's id, "" when none is loaded.
    QString shownId() const;
    bool isReturn() const;

    GridSnapshot exportSnapshot() const;
    QString exportTitle() const;
    QCoro::Task<> exportToCsv();
    QCoro::Task<> exportToPdf();

    // Nothing without a loaded document or with an empty id; then the permission of the document's
    // kind, then the question; a deleted document's page closes.
    void deleteHandler(const QString& id);

    // The "Action" menu of the large layout and the entries of the small layout's sheet.
    QStringList actionLabels() const;
    QStringList sheetLabels() const;

    // The pages the document's actions open.
    void editHandler();
    void purchaseReturnHandler();
    void printLineLabels(const QString& lineId);
    void reload();

private:
    QCoro::Task<bool> deleteNow(QString id, bool asReturn);
    quint64 m_request = 0;
};

}  // namespace kemora
