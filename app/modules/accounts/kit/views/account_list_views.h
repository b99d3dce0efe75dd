// The layouts the three account lists share: the large one (a bar, the server-paged grid with its
// painted cells, the pager) and the small one (account cards and the pager), each over any
// AccountListBase. Every screen adds its own bar controls and row menu.
#pragma once

#include "app/data/models/account_model.h"

#include <QList>
#include <QPair>
#include <QPointer>
#include <QWidget>
#include <functional>

class QHBoxLayout;
class QVBoxLayout;

namespace kemora {
class AccountGroupsController;
class AccountListBase;
class DataGrid;
struct RowTap;
}  // namespace kemora

namespace kemora::accounts_kit {

// The row menu of a list, by the account it was opened for.
enum class RowMenu { accounts, parties, card };
// The entries each menu offers for an account of `type`, in order.
QStringList rowMenuEntries(RowMenu menu, const QString& type);
// Runs entry `entry` of the menu for an account.
void runRowMenuEntry(AccountListBase* list, RowMenu menu, const QString& entry,
                     const account_model::AccountModel& account);

// A page opened over the window: a bar with the back button above `view`.
QWidget* pageWithBack(QWidget* view);

struct AccountListOptions {
    QString title;
    RowMenu menu = RowMenu::parties;
    bool checkable = false;        // the chart of accounts: rows carry check boxes
    bool favouriteColumn = false;  // the chart of accounts: the "SL" column holds the mark
    // The check marks of the rows shown (id, checked), after every change of a mark.
    std::function<void(const QList<QPair<QString, bool>>&)> onChecks;
};

class AccountListLarge : public QWidget {
    Q_OBJECT
public:
    AccountListLarge(AccountListBase* list, AccountListOptions options, QWidget* parent = nullptr);
    QHBoxLayout* bar() const { return m_bar; }
    DataGrid* grid() const;
    QSize minimumSizeHint() const override { return {0, 0}; }

private:
    void syncFooter();
    // The row buttons: the favourite mark and the row menu.
    bool rowTapped(const RowTap& tap);
    QPointer<AccountListBase> m_list;
    AccountListOptions m_options;
    QHBoxLayout* m_bar;
    QPointer<DataGrid> m_grid;
};

class AccountListMobile : public QWidget {
    Q_OBJECT
public:
    AccountListMobile(AccountListBase* list, AccountListOptions options, QWidget* parent = nullptr);
    QHBoxLayout* bar() const { return m_bar; }
    // Adds the search field on the list's search text (every change reloads).
    void addSearch(const QString& hint);

private:
    void showPage();
    QPointer<AccountListBase> m_list;
    AccountListOptions m_options;
    QHBoxLayout* m_bar;
    QVBoxLayout* m_column;
    QVBoxLayout* m_body;
    QPointer<QWidget> m_content;
};

// An account list's delete question on the shared confirmation: what whoever builds a list does.
void wireAccountList(AccountListBase* list);
template <class List>
List* newAccountList() {
    auto* list = new List;
    wireAccountList(list);
    return list;
}

// The account groups' controller, its form closing to the page below.
AccountGroupsController* newAccountGroups();

}  // namespace kemora::accounts_kit
