// What the purchase and purchase-return lists share: one page of documents of one "type" asked from
// the server with the filter panel's choices and the grid's sort and column filters, the grid rows
// and footers, the page totals, the exports and the filter listener.
//
// Loads wait 500 ms; a newer call replaces the waiting one and its query is fixed when it is made.
// Only the latest answer is applied (an older one arriving late is set aside), and a load still
// waiting when the list closes goes with it.
#pragma once

#include "app/data/api/api_path.h"
#include "app/data/models/account_model.h"
#include "app/data/models/pagination_model.h"
#include "app/data/models/purchase_model.h"
#include "app/platform/controller.h"
#include "app/platform/grid/grid_snapshot.h"
#include "app/platform/grid/list_grid_state.h"
#include "app/platform/grid/list_paging.h"
#include "app/platform/rx.h"
#include "app/platform/text_controller.h"

#include <QCoro/QCoroTask>
#include <QPointer>
#include <functional>
#include <optional>

namespace kemora {

class ListReload;

// The columns every purchase-side list starts and ends with: the hidden "id", the "S/n" (`share` per
// cent) and the 150-pixel "•••" of the row menu.
GridColumn purchaseListIdColumn();
GridColumn purchaseListSnColumn(double share);
GridColumn purchaseListActionColumn(GridColumnKind kind);
// The grid row of a document at `position` on its page (from 1), with the cells `keys` names.
GridRow purchaseListRow(const QList<GridColumn>& columns, const PurchaseModel& p, int position);
// " ₹250.00 of  ₹1000.00" (due) or " ₹1000.00" (paid): the card's payment line before its word.
QString purchaseBalanceText(const PurchaseModel& p, const QString& symbol);
// The eleven columns of the expense purchase and expense purchase return grids.
QList<GridColumn> expensePurchaseListColumns();

class PurchaseListController : public Controller, public ListPaging {
    Q_OBJECT
public:
    static constexpr int kReloadDelayMs = 500;

    // Asks the server for one page of the query.
    using PageFetch = std::function<QCoro::Task<std::optional<RecordPage<PurchaseModel>>>(QueryParams query)>;

    // `type` is the server's "type" of the documents listed: "Purchase" or "Return".
    PurchaseListController(QString type, QObject* parent);

    Rx<QString> dateFilterLabel;
    Rx<bool> isLoading{false};
    TextController fromDateController;
    TextController toDateController;
    TextController supplierSearchController;
    TextController searchController;
    FocusNode supplierFocusNode;
    Rx<AccountModel> selectedSupplier;  // no "_id": no supplier filter
    RxList<PurchaseModel> records;      // the documents of the shown page, in the server's order
    ListGridState stateManager;         // columns and the live grid (its rows are `records`, through the view's model)
    FilterMaps appliedFilters;          // the column filters of the last query that had any
    bool isFilterApplied = false;
    QList<GridFilter> gridFilters;     // the grid's column filters, in entry order
    std::optional<GridSort> gridSort;  // the grid's sorted column
    ListReload* list;                  // the waiting and the latest page

    // Set by whoever builds the list (purchases_kit::newPurchaseList): the filter panel and the grid's
    // PDF export.
    std::function<void(PurchaseListController*)> openFilterMenu;
    std::function<QCoro::Task<>(QString title, GridSnapshot grid)> exportPdf;

    // The first load, then the columns (so they exist before the first page arrives).
    void onInit() override;

    QString listType() const { return m_type; }
    // Schedules a load 500 ms from now with the query of this moment.
    void getList();
    bool isWaiting() const;
    // A view showing the list holds it open; when the last one goes (the user left the page), a load
    // waiting or under way is dropped, its answer neither fetched nor read.
    void viewOpened() { ++m_views; }
    void viewClosed();
    bool isViewed() const { return m_views > 0; }

    // The whole purchase behind a record of the page, for the actions that edit, return, label or
    // print it: unset where the page holds whole purchases; a list that holds lighter records
    // (PurchaseListEntry) asks the server for the purchase by its id. One such request at a time.
    std::function<QCoro::Task<std::optional<PurchaseModel>>(QString id)> wholeById;
    bool fetchingWhole = false;
    QueryParams getPayLoad();
    void getTableHead();
    // The grid row of a document at `position` on its page (from 1): what the grid's model shows.
    virtual GridRow rowOf(const PurchaseModel& p, int position) const;
    // The rows of the page, in order (for an export made before any grid was shown).
    QList<GridRow> pageRows() const;
    // The pager: a zero-based page and a page size.
    void getData(int page, int size);
    // The grid's state changed: a changed sort reloads; changed column filters reload from page 0;
    // the last filter removed reloads the same page; anything else does nothing.
    void gridStateChanged(const QList<GridFilter>& filters, const std::optional<GridSort>& sort);

    void openFilterMenuHandler();
    // The panel's "Filter": the choices go out at the page shown.
    void filterHandler();
    // The panel's "Reset": supplier, search and dates cleared; page, size, sort and column filters kept.
    virtual void resetHandler();

    // What another family of documents listed through these screens does its own way. A row's tap
    // opens `detailRoute` with [id]; the row menu and a card's sheet offer their labels (empty: the
    // purchases' own); `runAction` takes a row's, card's or sheet's action first (true: handled);
    // `cardDeletes` adds a delete button to the cards; `openNewForm` opens the form of a new
    // document (false: the purchase form).
    virtual QString detailRoute() const { return QStringLiteral("/purchase-detail"); }
    virtual QStringList rowMenuLabels() const { return {}; }
    // The caption of a row's menu button: "Actions" on the return lists, else "Action".
    virtual QString rowMenuTitle() const {
        return listType() == QLatin1String("Return") ? QStringLiteral("Actions") : QStringLiteral("Action");
    }
    virtual QStringList sheetLabels(const PurchaseModel&) const { return {}; }
    virtual bool runAction(const PurchaseModel&, const QString&, bool /*fromCard*/) { return false; }
    virtual bool cardDeletes() const { return false; }
    virtual bool openNewForm() { return false; }

    // The five totals of the page's documents, read in one walk over them (a page may hold every
    // purchase of the business); each the same sum its own function gives.
    struct PageTotals {
        double taxable = 0, tax = 0, discount = 0, grand = 0, due = 0;
    };
    PageTotals pageTotals() const;
    double grandTotalValue() const;
    double totalDiscountValue() const;
    double totalTaxValue() const;
    double totalTaxableValue() const;
    double totalDueValue() const;

    const PurchaseModel* recordOf(const QString& id) const;
    // The grid as it is shown (the live grid's state), else its columns and the page's rows.
    GridSnapshot exportSnapshot() const;
    QCoro::Task<> exportToCsv();
    QCoro::Task<> exportToPdf();
    // The row menu's "Delete": each list asks and deletes its records in its own way.
    virtual void deleteRecord(const PurchaseModel& record) = 0;

protected:
    // A list of the same shape served by another path, whose server reads the filter kinds through
    // `filterKind`.
    PurchaseListController(QString type, PageFetch fetch, QString (*filterKind)(GridFilterType), QObject* parent);

    virtual QList<GridColumn> listColumns() const = 0;
    virtual QString exportTitle() const = 0;

    // A return list's delete: needs `permission` ("You Are Not Authorized For This"), then the
    // passcode, then "Are you sure you want to remove"; "Yes" gives `send` the record's id and loads
    // the same page again once it deleted, no toast.
    using ReturnDelete = std::function<QCoro::Task<bool>(const QString& returnId)>;
    void deleteReturnAfterAsking(const QString& permission, const PurchaseModel& record, ReturnDelete send);

private:
    QCoro::Task<bool> sendReturnDelete(QString id, ReturnDelete send);
    void applyPage();
    std::optional<Page<PurchaseModel>> m_read;  // the latest answer's records, read off the window thread
    QString m_type;
    QueryParams m_pendingQuery;
    QString (*m_filterKind)(GridFilterType);
    int m_views = 0;
};

}  // namespace kemora
