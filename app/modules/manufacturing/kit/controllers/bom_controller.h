// The business's bills of materials: one server page of them, shown as a grid or as cards. The
// manufacturing landing registers it with the voucher list, so both load when the area opens.
#pragma once

#include "app/data/models/bill_of_material_model.h"
#include "app/platform/controller.h"
#include "app/platform/grid/grid_snapshot.h"
#include "app/platform/grid/grid_types.h"
#include "app/platform/grid/list_grid_state.h"
#include "app/platform/grid/list_paging.h"
#include "app/platform/rx.h"

#include <QCoro/QCoroTask>

namespace kemora {

// Quantities of the area's lines and lists as plain decimal text: the shortest form, a whole
// number with one decimal place (2 as "2.0", 0.5 as "0.5"); nothing for an absent figure.
QString plainQuantity(std::optional<double> value);

QList<GridColumn> bomColumns();
GridRow bomRow(const QList<GridColumn>& columns, const BillOfMaterialModel& bom, qsizetype position);

class BomController : public Controller, public ListPaging {
    Q_OBJECT
public:
    using Controller::Controller;

    Rx<bool> isLoading{false};
    RxList<BillOfMaterialModel> boms;
    ListGridState grid;

    void onInit() override;
    // Loads the list; a failed load keeps what is shown. Only the newest answer applies.
    QCoro::Task<> getData();
    // The pager's choice: the server answers one list, so the same request goes again.
    QCoro::Task<> getData(int page, int pageSize);
    const BillOfMaterialModel* bom(const QString& id) const;
    // The rows to export: the grid's as shown, else every loaded record (cards on a small window).
    GridSnapshot exportSnapshot() const;

private:
    quint64 m_load = 0;
};

}  // namespace kemora
