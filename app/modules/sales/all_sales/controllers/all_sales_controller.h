// The all-sales grid: one page of the business's sales and returns of the chosen locations, with
// the server's paging, sorting and column filters, the filter panel's conditions, profit figures on
// request, row actions and exports.
//
// Loads wait 500 ms (a newer call replaces the waiting one; its query is fixed when it is made) and
// keep only the latest answer: an older one arriving late is set aside and does not end the loading.
#pragma once

#include "app/data/api/api_path.h"
#include "app/data/models/media_model.h"
#include "app/data/models/sale_model.h"
#include "app/platform/controller.h"
#include "app/platform/grid/grid_snapshot.h"
#include "app/platform/grid/list_grid_state.h"
#include "app/platform/grid/list_paging.h"
#include "app/platform/rx.h"
#include "app/platform/text_controller.h"

#include <QCoro/QCoroTask>
#include <QStringList>
#include <functional>
#include <optional>

class QTimer;

namespace kemora {

// The 29 columns of the grid.
QList<GridColumn> allSalesColumns();
// "₹123.40 Paid", "₹50.00 of  ₹123.40 Due".
QString saleBalanceText(const SaleModel& sale, const QString& symbol);
// "LGST,ORDER,REPAIR,PROJECT,RETURN", each under its condition.
QStringList saleTags(const SaleModel& sale);
// The grid row of a sale at `position` (from 1).
GridRow allSalesRow(const QList<GridColumn>& columns, const SaleModel& sale, int position, const QString& symbol);
// The filter kind as the server reads it ("Contains" for the contains kind).
QString saleFilterTypeTitle(GridFilterType type);

class AllSalesController : public Controller, public ListPaging {
    Q_OBJECT
public:
    static constexpr int kReloadDelayMs = 500;

    explicit AllSalesController(QObject* parent = nullptr);

    Rx<bool> showProfit{false};
    RxList<SaleModel> sales;
    TextController searchController;
    TextController paymentController;
    TextController customerInputController;
    TextController customerController;
    TextController fromDateController;
    TextController toDateController;
    TextController staffInputController;
    TextController staffController;
    TextController addedByInputController;
    TextController addedByController;
    RxList<MultiSelectItem> selectedLocations;
    RxList<MultiSelectItem> selectedPaymentAccounts;
    RxList<MultiSelectItem> selectedCategories;
    FocusNode customerFocusNode;
    FocusNode staffFocusNode;
    FocusNode addedByFocusNode;
    ListGridState stateManager;  // columns and the live grid (its rows are `sales`, through the view's model)
    Rx<QString> salesType{QStringLiteral("Sales")};
    FilterMaps lastColumnFilters;
    bool hadColumnFilter = false;
    QList<GridFilter> gridFilters;     // the grid's filter rows, in entry order
    std::optional<GridSort> gridSort;  // the grid's sorted column
    Rx<bool> isLoading{false};         // the grid's loading overlay
    const QStringList paymentStatuses{QStringLiteral("Paid"), QStringLiteral("Due")};
    const QStringList salesTypes{QStringLiteral("All"), QStringLiteral("Sales"), QStringLiteral("Return")};

    // Set by the binding that makes this controller: the filter panel and the PDF export.
    std::function<void(AllSalesController*)> openFilterMenu;
    std::function<QCoro::Task<>(QString title, GridSnapshot grid)> exportPdf;

    void onInit() override;

    QStringList getPermissions() const;
    QueryParams getPayLoad();
    // Schedules a load 500 ms from now with the query and locations of this moment.
    void getSales();
    bool isWaiting() const;
    void getData(int page, int size);
    // The grid row of a sale at `position` on its page (from 1): what the grid's model shows.
    GridRow rowOf(const SaleModel& sale, int position) const;
    // The rows of the page, in order (for an export made before any grid was shown).
    QList<GridRow> pageRows() const;

    // The grid's state changed: a changed sort reloads at the same page; changed column filters
    // from page 0; the last filter removed at the same page; anything else nothing.
    void gridStateChanged(const QList<GridFilter>& filters, const std::optional<GridSort>& sort);

    // Needs "View Sales Profit"; without it the switch keeps its state.
    void setShowProfit(bool on);
    void openFilterMenuHandler();
    void filterHandler(bool reset);
    // The user's working location as the single chosen location.
    void selectCurrentLocation();

    void deleteSaleHandler(const SaleModel& sale);
    void openSale(const QString& id);
    const SaleModel* saleOf(const QString& id) const;

    // The grid as it is shown (the live grid's state), else its columns and the page's rows.
    GridSnapshot exportSnapshot() const;
    QCoro::Task<> exportToCsv();
    QCoro::Task<> exportToPdf();

private:
    QCoro::Task<> load(QueryParams query, QString locations, quint64 number);
    // The loading overlay and the grid's loading flag.
    void setLoading(bool on);
    QCoro::Task<bool> deleteNow(QString id);
    QTimer* m_timer;
    QueryParams m_pendingQuery;
    QString m_pendingLocations;
    QString m_symbol;  // the currency of the page shown
    quint64 m_request = 0;
};

}  // namespace kemora
