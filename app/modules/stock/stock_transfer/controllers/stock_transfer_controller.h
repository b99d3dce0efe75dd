// The stock transfers ("/stock-transfer"): the whole list at once, paged in the grid on the client,
// the transfer form pushed for a new or a stored transfer, and the delete behind its right, the
// passcode and the question.
#pragma once

#include "app/data/models/stock_transfer_model.h"
#include "app/platform/controller.h"
#include "app/platform/grid/list_grid_state.h"
#include "app/platform/rx.h"

#include <QCoro/QCoroTask>
#include <functional>
#include <optional>

namespace kemora {

// ID (hidden), S.No, Date, Voucher No, From, To, Qty, Amount and the row's buttons.
QList<GridColumn> stockTransferColumns();
GridRow stockTransferRow(const QList<GridColumn>& columns, const StockTransferModel& t, int position);
// The sum of the lines' quantities.
double transferQuantity(const StockTransferModel& t);

class StockTransferController : public Controller {
    Q_OBJECT
public:
    explicit StockTransferController(QObject* parent = nullptr);

    Rx<bool>& tableLoading = grid.tableLoading;
    RxList<StockTransferModel> stockTransfers;
    ListGridState grid;  // the columns; the rows are `stockTransfers`, through the view's model

    // Pushes the form (set by the binding; tests record it): none for a new transfer.
    std::function<void(std::optional<StockTransferModel>)> openForm;

    void onInit() override;
    void getTableHead();
    QCoro::Task<> getData();
    const StockTransferModel* transfer(const QString& id) const;
    void edit(const QString& id);
    // Behind "Delete Stock Transfer", then the passcode, then "Are you sure you want to remove"; the
    // list is loaded again once the server took the delete.
    void deleteHandler(const QString& id);

private:
    QCoro::Task<bool> deleteNow(QString id);
    quint64 m_load = 0;
};

}  // namespace kemora
