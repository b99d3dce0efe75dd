// What the payment, receipt and journal lists share: one page of vouchers of one kind asked from
// the server's voucher search with the filter panel's choices and the grid's sort and column
// filters, the grid's columns and rows, and the delete of a voucher. The three lists differ only by
// their `VoucherListKind`.
//
// Loads wait 500 ms; a newer call replaces the waiting one and its query is fixed when it is made.
// Only the latest answer is applied (an older one arriving late is set aside), and a load still
// waiting when the list closes goes with it.
#pragma once

#include "app/data/api/api_path.h"
#include "app/data/models/pagination_model.h"
#include "app/data/models/voucher_model.h"
#include "app/platform/controller.h"
#include "app/platform/grid/grid_snapshot.h"
#include "app/platform/grid/list_grid_state.h"
#include "app/platform/grid/list_paging.h"
#include "app/platform/rx.h"
#include "app/platform/text_controller.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QPointer>
#include <functional>
#include <optional>

namespace kemora {

class ListReload;

// What sets one voucher list apart from the other two.
struct VoucherListKind {
    QString voucherType;            // "payment", "receipt", "journal"
    QString title;                  // "Payments", …; the export's title too
    QString addCaption;             // "Add Payment", "Add  Receipt", "Add Journal"
    QString formRoute;              // "/add-payment-voucher", …
    QStringList viewPermissions;    // any one opens the list
    QStringList deletePermissions;  // any one allows a delete
    bool hasAccountColumn = true;   // the journal list has none
    bool serialSortable = false;    // "S/n" and "Account" sort in the receipt list only
    bool resetKeepsPage = false;    // the journal's "Reset" stays on its page
    QList<double> widths;  // S/n, Date, Voucher No, Narration, Account (when shown), Amount, action (% of the window)

    static const VoucherListKind& payments();
    static const VoucherListKind& receipts();
    static const VoucherListKind& journal();
    // By a voucher's "type": "payment", "receipt", anything else the journal.
    static const VoucherListKind& ofType(const QString& type);
};

// "Cash -> Rent,Electricity " (a payment: the first line's paying account, then every line's
// receiving one), "Bank <- Sales,Rent " (a receipt: mirrored); "N/A" first when the voucher has no
// line or that account has no name. Empty for a journal.
QString voucherAccountText(const VoucherModel& voucher);
// The amount as the lists show it: two decimals, no grouping.
QString voucherMoney(double amount);

class VoucherListController : public Controller, public ListPaging {
    Q_OBJECT
public:
    static constexpr int kReloadDelayMs = 500;

    VoucherListController(const VoucherListKind& kind, QObject* parent);

    const VoucherListKind& kind() const { return m_kind; }
    // The live list of a voucher's kind ("payment", "receipt", anything else the journal); none
    // when that list is not open.
    static VoucherListController* ofType(const QString& type);

    Rx<bool> isLoading{false};
    Rx<QString> dateLabel;              // the filter panel's date row is drawn again when this is refreshed
    RxList<VoucherModel> vouchers;      // the page's vouchers, in the server's order
    TextController fromDateController;  // "dd-MM-yyyy", empty: no bound
    TextController toDateController;
    TextController accountSearchController;
    TextController accountIdController;  // the chosen account's "_id"
    TextController typeController;       // the chosen account type
    TextController searchController;
    Rx<QString> selectedGroupId;  // the chosen account group's "_id"
    ListGridState stateManager;   // the columns and the live grid (its rows are `vouchers`, through the view's model)
    FilterMaps lastSentFilters;   // the column filters of the last query that had any
    bool gridFilterActive = false;
    QList<GridFilter> gridFilters;
    std::optional<GridSort> gridSort;
    ListReload* list;  // the waiting and the latest page

    // Set by whoever builds the list (vouchers_kit::wireVoucherList): the shared yes/no question, the
    // filter panel, the grid's PDF export.
    std::function<QCoro::Task<bool>(QString message)> confirm;
    std::function<void(VoucherListController*)> openFilterMenu;
    std::function<QCoro::Task<>(QString title, GridSnapshot grid)> exportPdf;

    void onInit() override;

    // Schedules a load 500 ms from now with the query of this moment.
    void getVouchers();
    bool isWaiting() const;
    // Drops a load still waiting (the list's screen closed).
    void cancelPending();
    QueryParams getPayLoad();
    void getTableHead();
    // The grid row of a voucher at `position` on its page (from 1).
    GridRow rowOf(const VoucherModel& v, int position) const;
    QList<GridRow> pageRows() const;
    double pageTotal() const;
    void getData(int page, int size);
    // The grid's state changed: a changed sort reloads; changed column filters reload from page 0;
    // the last filter removed reloads once; anything else does nothing.
    void gridStateChanged(const QList<GridFilter>& filters, const std::optional<GridSort>& sort);

    void openFilterMenuHandler();
    // The panel's buttons: "Filter" (false) and "Reset" (true).
    void filterHandler(bool reset);

    const VoucherModel* voucherOf(const QString& id) const;
    // The permission, the passcode when the lock is on, the question, then DELETE "receipt"
    // (payments and receipts) or "journal" and a reload of the page.
    void deleteHandler(const VoucherModel& voucher);
    // The grid as it is shown (the live grid's state), else its columns and the page's rows.
    GridSnapshot exportSnapshot() const;
    // An Excel workbook titled after the list, its total row summing the amounts.
    QCoro::Task<> exportToCsv();
    QCoro::Task<> exportToPdf();

Q_SIGNALS:
    // A voucher was deleted on the server.
    void deleted(const QString& id);

private:
    QCoro::Task<> deleteAsked(VoucherModel voucher);
    void applyPage();
    static QHash<QString, QPointer<VoucherListController>>& live();
    const VoucherListKind& m_kind;
    QueryParams m_pendingQuery;
    std::optional<Page<VoucherModel>> m_read;  // the latest answer's records, read off the window thread
};

}  // namespace kemora
