// The chart of accounts ("/accounts") behind "View All Accounts": the grid with its bar from 768
// wide, account cards below; the filter panel and the batch update dialog.
#pragma once

#include <QWidget>

namespace kemora {
class AccountsController;
}

namespace kemora::accounts {

class AccountsView : public QWidget {
    Q_OBJECT
public:
    explicit AccountsView(QWidget* parent = nullptr);
};

QWidget* accountsLargeScreenView();
QWidget* accountsMobileView();
void openAccountsFilter(AccountsController* c);
void openBatchUpdateDialogue(AccountsController* c);
// The session's accounts controller, registered when none is.
AccountsController* accountsController();
// The chart's controller with its filter panel, batch update dialog and delete question: what
// sign-in, the binding and accountsController() build.
AccountsController* newAccountsController();

}  // namespace kemora::accounts
