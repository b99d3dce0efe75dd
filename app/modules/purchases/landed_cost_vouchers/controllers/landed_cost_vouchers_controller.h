// The landed cost voucher list ("/landed-cost-vouchers"): one server page of the current location's
// vouchers with the grid's sort and column filters, the page's footers, the form opened for a new
// or a stored voucher (the list reloads when it closes) and the delete behind the question.
//
// Loads wait 500 ms; a newer call replaces the waiting one and its query is fixed when it is made.
// Only the latest answer is applied; a failed one leaves the page as it was.
#pragma once

#include "app/data/api/api_path.h"
#include "app/data/models/landed_cost_voucher_model.h"
#include "app/data/models/pagination_model.h"
#include "app/platform/controller.h"
#include "app/platform/grid/list_grid_state.h"
#include "app/platform/grid/list_paging.h"
#include "app/platform/rx.h"

#include <QCoro/QCoroTask>
#include <optional>

namespace kemora {

class ListReload;

// The eleven columns: ID (hidden), S/n, Date, Voucher No, Method, Total Amount, Total Items,
// Total Qty, Narration, Added By, and the row's buttons.
QList<GridColumn> landedCostVoucherColumns();
GridRow landedCostVoucherRow(const QList<GridColumn>& columns, const LandedCostVoucherModel& v, int position);

class LandedCostVouchersController : public Controller, public ListPaging {
    Q_OBJECT
public:
    static constexpr int kReloadDelayMs = 500;

    explicit LandedCostVouchersController(QObject* parent = nullptr);

    Rx<bool> isLoading{false};
    RxList<LandedCostVoucherModel> vouchers;  // the page's vouchers, shown through the view's model
    ListGridState grid;                       // the columns
    QList<GridFilter> appliedFilters;         // the column filters of the last query that had any
    bool hasColumnFilter = false;
    QList<GridFilter> gridFilters;     // the grid's column filters now
    std::optional<GridSort> gridSort;  // the grid's sorted column now
    ListReload* list;

    // The first load, then the columns.
    void onInit() override;
    void getTableHead();
    // Schedules a load 500 ms from now with the query of this moment.
    void getList();
    bool isWaiting() const;
    QueryParams getPayLoad() const;
    void getData(int page, int size);
    // A changed sort reloads at the page shown; changed column filters reload from page 0; the last
    // filter removed reloads once; anything else does nothing.
    void gridStateChanged(const QList<GridFilter>& filters, const std::optional<GridSort>& sort);
    // The form for a new voucher ("/add-landed-cost-voucher", false, none) or a stored one (true,
    // its id); the list reloads when the form closes.
    void openForm(const QString& id = {});
    // "Are you sure want to delete?"; "Yes" deletes, reloads and says "Voucher Has Been Deleted
    // Successfully". Nothing for an empty id.
    void deleteHandler(const QString& id);

private:
    QCoro::Task<bool> deleteNow(QString id);
    void applyPage();
    QueryParams m_pendingQuery;
    std::optional<Page<LandedCostVoucherModel>> m_read;  // the latest answer's records, read off the window thread
};

}  // namespace kemora
