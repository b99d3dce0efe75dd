// The session's chart of accounts (registered for the whole run at sign-in, so the list keeps its
// page, filters, search and checked rows between visits of "/accounts"), and the cash and bank
// accounts of the current location that the payment pickers and the dashboard read.
#pragma once

#include "app/data/models/account_group_model.h"
#include "app/data/models/media_model.h"
#include "app/data/models/price_group_model.h"
#include "app/modules/accounts/kit/controllers/account_list_base.h"

#include <QCoro/QCoroTask>
#include <functional>

namespace kemora {

// The eleven columns of the chart of accounts.
QList<GridColumn> accountsColumns();

class AccountsController : public AccountListBase {
    Q_OBJECT
public:
    explicit AccountsController(QObject* parent = nullptr);

    // The dialogs of the list, set by whoever builds it (accounts::newAccountsController).
    std::function<void(AccountsController*)> openFilterPanel;
    std::function<void(AccountsController*)> openBatchUpdate;
    std::function<void()> closeBatchUpdate;

    RxList<MultiSelectItem> selectedLocations;  // key the location's name, value its id
    TextController typeController;
    TextController priceGroupController;
    Rx<AccountGroupModel> selectedGroup;
    Rx<PriceGroupModel> selectedPriceGroup;
    RxList<QString> selectedIds;
    Rx<QString> batchGroup;
    RxList<MultiSelectItem> batchLocations;
    RxList<AccountModel> paymentAccounts;

    void onInit() override;
    // Reloads the payment accounts ("Cash-in-hand" and "Bank Accounts"); a failure keeps the list, and
    // only the latest load's answer lands.
    QCoro::Task<> getPaymentAccountsHandler();
    // After a save that moves money, and as a form that shows their balances opens: the session's
    // payment accounts load again, when the session holds them.
    static void reloadPaymentAccounts();
    // The balance of the payment accounts of one type (an account without a balance counts 0).
    double paymentAccountsBalance(const QString& type) const;
    // The account groups of the session (empty when none are held).
    QList<AccountGroupModel> accountGroups() const;

    void openFilterMenuHandler();
    // "Filter" (false) and "Reset" (true): both load page 0.
    void filterHandler(bool isReset);
    void multiSelectModelHandler(bool isChecked, const QString& id);
    // Keeps the selection in step with the check marks of the rows shown: ids of other pages stay.
    void syncSelection(const QList<QPair<QString, bool>>& shownRows);
    // "Please Select Accounts" without checked rows; else the batch dialog.
    void showBatchUpdateDialogue();
    QCoro::Task<> batchUpdateHandler();
    // Whether the grid's footer shows: a filtered query or a checked row.
    bool footerShown() const { return isFiltered.value() || !selectedIds.value().isEmpty(); }

protected:
    void addOwnKeys(QueryParams& query) const override;
    QString locationList() const override;
    bool reloadsAfterFavourite() const override { return true; }

private:
    void resetLocations();
    quint64 m_paymentAccountsLoad = 0;
};

}  // namespace kemora
