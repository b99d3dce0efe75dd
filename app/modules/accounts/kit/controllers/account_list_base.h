// What the three server-paged account lists share (the chart of accounts, customers and suppliers,
// payment accounts): the page in force, the query built from it, a load 500 ms after the last
// change, the rows, and the delete and favourite actions of a row.
//
// The query is taken when a load is asked for; a newer ask within 500 ms replaces the waiting one.
// Only the latest request's answer is applied, and it alone ends the loading state: an older answer
// that arrives late is set aside.
#pragma once

#include "app/data/api/api_path.h"
#include "app/data/models/account_model.h"
#include "app/platform/controller.h"
#include "app/platform/grid/grid_types.h"
#include "app/platform/grid/list_grid_state.h"
#include "app/platform/grid/list_paging.h"
#include "app/platform/rx.h"
#include "app/platform/text_controller.h"

#include <QCoro/QCoroTask>
#include <QRgb>
#include <functional>
#include <optional>

class QTimer;

namespace kemora {

// The colour of a balance of an account of `type`: green at 0 or more and red below for
// customers, suppliers, bank and cash; none for every other type.
std::optional<QRgb> balanceColour(const QString& type, double balance);
// Two decimals, no grouping ("-1500.00").
QString balanceText(double balance);
// The grid row of an account at `position` (from 1) on its page, for any of the account columns.
GridRow accountGridRow(const QList<GridColumn>& columns, const AccountModel& account, int position);
class AccountListBase;
// The row builder of a list's grid model: the position comes from where the account stands in the
// list (the model builds each row from the list's own element), in constant time.
std::function<GridRow(const AccountModel&)> accountRowBuilder(const AccountListBase* list, QList<GridColumn> columns);

class AccountListBase : public Controller, public ListPaging {
    Q_OBJECT
public:
    static constexpr int kReloadDelayMs = 500;

    explicit AccountListBase(QObject* parent = nullptr);

    Rx<bool> isLoading{false};
    Rx<bool> isFiltered{false};  // the last query held more than the page and its size
    RxList<AccountModel> accounts;
    TextController searchController;
    ListGridState grid;
    ServerGridFilters serverFilters;
    QList<GridFilter> gridFilters;  // the grid's filter rows, in entry order
    std::optional<GridSort> gridSort;

    // Asks a yes/no question; set by whoever builds the list (accounts_kit::wireAccountList).
    std::function<QCoro::Task<bool>(QString message)> confirm;

    // Loads 500 ms from now with the query of this call; a newer call within that time replaces it.
    void getAccounts();
    QueryParams getPayLoad();
    void getData(int page, int pageSize);
    bool isWaiting() const;
    // The grid's sort changed: reload on the same page.
    void setGridSort(std::optional<GridSort> sort);
    // The grid's filters changed: from page 0 when they differ from the last sent; once without a
    // filter when the last one went.
    void setGridFilters(QList<GridFilter> filters);
    // A new grid starts without sort and column filters.
    void forgetGridView();

    // "Delete Account" is needed; then the passcode (when the lock is on), the question, the
    // request, "Sucess" and a reload (also after a failed request).
    void deleteHandler(const QString& id);
    QCoro::Task<> favouriteHandler(QString id);

    const AccountModel* accountById(const QString& id) const;
    // Sum of the balances of the accounts shown (absent counts 0).
    double balanceTotal() const;

protected:
    // The list's own keys, put after the page and its size.
    virtual void addOwnKeys(QueryParams& query) const = 0;
    // The location list sent with each page request.
    virtual QString locationList() const;
    // After a successful favourite toggle: the chart of accounts reloads, the other lists flip the
    // mark in place.
    virtual bool reloadsAfterFavourite() const { return false; }

private:
    QCoro::Task<> load(QueryParams query, QString locations, quint64 number);
    QCoro::Task<> deleteAsked(QString id);
    QTimer* m_timer;
    QueryParams m_pending;
    QString m_pendingLocations;
    quint64 m_number = 0;
};

}  // namespace kemora
