// The business's production vouchers: one server page, shown as a grid or as cards, with deletion
// after a question. The manufacturing landing registers it with the bill-of-materials list.
#pragma once

#include "app/data/models/production_voucher_model.h"
#include "app/platform/controller.h"
#include "app/platform/grid/grid_snapshot.h"
#include "app/platform/grid/grid_types.h"
#include "app/platform/grid/list_grid_state.h"
#include "app/platform/grid/list_paging.h"
#include "app/platform/rx.h"

#include <QCoro/QCoroTask>
#include <functional>

namespace kemora {

QList<GridColumn> productionVoucherColumns();
GridRow productionVoucherRow(const QList<GridColumn>& columns, const ProductionVoucherModel& voucher,
                             qsizetype position);

class ProductionVouchersController : public Controller, public ListPaging {
    Q_OBJECT
public:
    using Controller::Controller;

    // The question before a deletion and its closing; the binding that registers the list sets
    // them (manufacturing_kit::newProductionVouchersController).
    std::function<void(QString message, std::function<void()> onYes)> confirm;
    std::function<void()> closeConfirm;

    Rx<bool> isLoading{false};
    RxList<ProductionVoucherModel> vouchers;
    ListGridState grid;

    void onInit() override;
    QCoro::Task<> getData();
    QCoro::Task<> getData(int page, int pageSize);
    const ProductionVoucherModel* voucher(const QString& id) const;
    GridSnapshot exportSnapshot() const;

    // "#<no> Are You Sure Want To Delete?"; "Yes" deletes. A refusal keeps the question open with
    // the server's reason; one deletion at a time.
    void deleteVoucherHandler(const QString& id);
    QCoro::Task<bool> deleteVoucher(QString id);

private:
    quint64 m_load = 0;
    bool m_deleting = false;
};

}  // namespace kemora
