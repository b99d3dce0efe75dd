// One account on small screens: avatar, name and a menu mark; phone, type, coloured balance and TIN.
// The mark opens a bottom sheet with the account's actions; "Delete" runs the caller's action.
#pragma once

#include "app/data/models/account_model.h"

#include <QPointer>
#include <QWidget>
#include <functional>

namespace kemora {
class AccountListBase;
}

namespace kemora::accounts_kit {

class AccountCard : public QWidget {
    Q_OBJECT
public:
    AccountCard(AccountModel account, std::function<void()> onDelete, AccountListBase* list = nullptr,
                QWidget* parent = nullptr);
    const AccountModel& account() const { return m_account; }
    // The sheet's entries for this account, in order.
    QStringList menuEntries() const;
    void openMenu();
    // Where the menu mark is drawn.
    QRect menuMark() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    AccountModel m_account;
    std::function<void()> m_onDelete;
    QPointer<AccountListBase> m_list;
};

}  // namespace kemora::accounts_kit
