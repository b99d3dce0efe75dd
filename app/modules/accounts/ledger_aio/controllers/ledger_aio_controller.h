// The all-in-one ledger of one account ("/ledger-aio"): the documents and vouchers the server lists
// for a period, each debit or credit for the account with the running balance after it (walked from
// the oldest, the end of the list, starting at the opening balance), shown as pages of 20 cards, and
// printed whole on A4. The period starts empty. Only the latest load is applied and puts the loading
// mark down.
#pragma once

#include "app/data/models/account_model.h"
#include "app/data/models/ledger_aio_item_model.h"
#include "app/modules/accounts/kit/controllers/ledger_common.h"
#include "app/platform/controller.h"
#include "app/platform/grid/grid_types.h"
#include "app/platform/rx.h"
#include "app/platform/text_controller.h"

#include <QCoro/QCoroTask>
#include <functional>

namespace kemora {

class LedgerAioController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;

    // Set by the page's binding: the print preview page.
    std::function<void(QByteArray pdf, QString name)> openPreview;

    Rx<bool> isLoading{false};
    Rx<QString> periodNote;
    TextController fromDate;
    TextController toDate;
    Rx<AccountModel> accountModel;
    RxList<LedgerAioItemModel> entries;
    QList<GridColumn> tableColumns;  // the cards' item grid
    Rx<int> perPage{20};
    Rx<int> pageIndex{0};

    void onInit() override;
    void setAccount(const AccountModel& account) { accountModel.set(account); }
    QString accountId() const;

    QCoro::Task<> getTransactions();
    // Running balances and credit flags over `list` (server order, newest first); publishes it.
    void setBalanceValueHandler(QList<LedgerAioItemModel> list);
    void getTableHead();

    QList<LedgerAioItemModel> pagintedList() const;
    int allPages() const;
    void nextPageHandler();
    void prevPageHandler();
    double totalDebititValue() const;
    double totalCreditValue() const;

    QCoro::Task<> printHandler();

private:
    quint64 m_load = 0;
};

}  // namespace kemora
