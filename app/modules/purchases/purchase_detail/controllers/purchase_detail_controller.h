// One purchase or purchase return on screen: loaded by id from the route's arguments (a return's
// source purchase after it), its item lines and their batches as the item grid's records (a row
// each), the grid's exports, and the two deletes. Loads keep only the latest answer.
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

class PurchaseDetailController : public Controller {
    Q_OBJECT
public:
    static constexpr int kSwitchDelayMs = 500;

    explicit PurchaseDetailController(QObject* parent = nullptr);

    Rx<bool> isLoading{false};
    Rx<bool> showVariationsInfo{true};
    Rx<bool> showItemsAsTable{false};
    Rx<PurchaseModel> purchaseData;
    // Set when the purchase could not be loaded ("Purchase not found"): the screen says so and
    // shows no record; empty while a purchase is shown or loading.
    Rx<QString> loadFailure;
    Rx<PurchaseModel> ogPurchaseData;
    int decimals = 2;
    ListGridState stateManager;       // the item grid: columns and the live grid once one is built
    RxList<PurchaseItemEntry> items;  // the item grid's records: the lines, and their batches while shown
    Rx<bool> isDeleted{false};        // the shown document was deleted: the screen closes

    // Set by the binding: the grid's PDF export.
    std::function<QCoro::Task<>(QString title, GridSnapshot grid)> exportPdf;

    void onInit() override;
    // The route's first argument, a text, is the id; anything else: "Id is required".
    void setArguments(const QVariant& arguments);
    QCoro::Task<> getData(QString id);
    QCoro::Task<> getOgData(QString id);
    void getTableHead();
    // The records of the loaded document into `items` (one reset).
    void getTableRows();
    // The item grid's row of a record, and every record's row (what a grid over `items` shows).
    GridRow rowOf(const PurchaseItemEntry& entry) const { return purchaseItemRow(stateManager.tableColumns, entry); }
    QList<GridRow> itemRows() const;
    // The variations switch: the loading mark, the records again, the mark off 500 ms later.
    void setShowVariations(bool on);

    GridSnapshot exportSnapshot() const;
    QString exportTitle() const;
    QCoro::Task<> exportToCsv();
    QCoro::Task<> exportToPdf();

    // A purchase: the question first; the service checks "Delete Purchase" ("Access Denied") and the
    // question stays open on a refusal.
    void deleteHandler(const QString& id);
    // A return: "Delete Purchase Return", the passcode, then the question.
    void deleteReturnVoucherHandler(const QString& id);

    // The "Action" menu of the large layout and the sheet of the small one, by document kind.
    QStringList actionLabels() const;
    QStringList sheetLabels() const;

private:
    QCoro::Task<bool> deleteNow(QString id, bool isReturn);
    quint64 m_request = 0;
    quint64 m_ogRequest = 0;
};

}  // namespace kemora
