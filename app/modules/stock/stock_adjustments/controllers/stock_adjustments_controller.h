// The physical stock vouchers of one location ("/stock-adjustments"), a server page at a time: the
// grid's columns and rows, the form opened for a new or a stored voucher, and the delete behind the
// question, after which the page is loaded again.
#pragma once

#include "app/data/models/physical_stock_voucher.h"
#include "app/platform/controller.h"
#include "app/platform/grid/list_grid_state.h"
#include "app/platform/grid/list_paging.h"
#include "app/platform/rx.h"

#include <QCoro/QCoroTask>

namespace kemora {

// ID (hidden), S/n, Date, Voucher No, Narration, Amount and the row's buttons.
QList<GridColumn> stockAdjustmentColumns();
GridRow stockAdjustmentRow(const QList<GridColumn>& columns, const PhysicalStockVoucher& v, int position);

class StockAdjustmentsController : public Controller, public ListPaging {
    Q_OBJECT
public:
    static inline const QString kFormRoute = QStringLiteral("/add-stock-adjustment");

    explicit StockAdjustmentsController(QObject* parent = nullptr);

    Rx<bool> isLoading{true};
    RxList<PhysicalStockVoucher> vouchers;
    // Fixed when the list opens: a location chosen elsewhere later does not change what it lists.
    QString locationId;
    ListGridState grid;  // the columns; the rows are `vouchers`, through the view's model

    void onInit() override;
    void getTableHead();
    QCoro::Task<> getData(int page, int size);
    // The form for a new voucher ("/add-stock-adjustment", false) or a stored one (true, its id).
    void openForm(const QString& id = {});
    // "Are You Sure Want To Delete? #<number>"; "Yes" deletes and, once the server took it, loads the
    // page again.
    void deleteHandler(const QString& id);

private:
    QCoro::Task<bool> deleteNow(QString id);
    quint64 m_load = 0;
};

}  // namespace kemora
