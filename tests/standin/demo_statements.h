// The account statements as the server works them out from what the demo keeps: every account's
// balance is its balance in the chart, which the saved documents and payments move (demo_ledger.h),
// and the documents' own totals (demo_ledgers.h) stand in the sales, purchase and expense accounts.
// So a sale saved in the demo moves its customer's group and "Sales Accounts" in the trial balance
// ("reports/v2/trial-balance") and the result in the balance sheet ("reports/v2/balance-sheet", the
// documents of the asked locations). Header-only.
#pragma once

#include "demo_accounts.h"
#include "demo_ledgers.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QMap>
#include <QUrlQuery>
#include <optional>

namespace standin {

class DemoStatements {
public:
    struct Reply {
        int status = 200;
        QJsonObject body;
    };

    DemoStatements(DemoAccounts& accounts, DemoLedgers& ledgers) : m_accounts(accounts), m_ledgers(ledgers) {}

    std::optional<Reply> handle(const QString& method, const QString& path, const QUrlQuery& query) {
        if (method != QLatin1String("GET")) return std::nullopt;
        const auto ok = [](const QJsonValue& data) { return Reply{200, {{"success", true}, {"data", data}}}; };
        if (path == QLatin1String("reports/v2/trial-balance")) return ok(groupsJson(groups({})));
        if (path == QLatin1String("reports/v2/balance-sheet"))
            return ok(balanceSheetJson(groups(query.queryItemValue("location", QUrl::FullyDecoded).split(',', Qt::SkipEmptyParts))));
        return std::nullopt;
    }

    // One account of a group: its net balance, debit positive.
    struct Account {
        QString name;
        double net = 0;
    };
    struct Group {
        QString name;
        QList<Account> accounts;
    };

    // The chart's accounts by group, in the order the groups first appear, with the documents'
    // counterparts last. Only the bookings of `locations` (all when empty).
    QList<Group> groups(const QStringList& locations) const {
        const DemoLedgers::Booked booked = m_ledgers.booked(locations);
        QList<Group> out;
        auto groupNamed = [&out](const QString& name) -> Group& {
            for (Group& g : out)
                if (g.name == name) return g;
            out.append(Group{name, {}});
            return out.last();
        };
        for (const QJsonObject& a : m_accounts.accounts()) {
            // The chart's balance already holds what the demo booked to the account (demo_ledger.h).
            const double net = a.value("balance").toDouble();
            groupNamed(groupTitle(a.value("type").toString())).accounts.append({a.value("name").toString(), net});
        }
        const auto kind = [&booked](const char* k) { return booked.kinds.value(QString::fromLatin1(k)); };
        groupNamed("Sales Accounts").accounts.append({"Sales", -(kind("sale") - kind("saleReturn"))});
        groupNamed("Purchase Accounts").accounts.append({"Purchases", kind("purchase") - kind("purchaseReturn")});
        groupNamed("Indirect Expenses").accounts.append({"Expense Purchases", kind("expensePurchase")});
        return out;
    }

    // The groups as the statements read them: each account's balance on its side, the group's sums.
    static QJsonArray groupsJson(const QList<Group>& groups) {
        QJsonArray out;
        for (const Group& g : groups) {
            double debit = 0, credit = 0;
            QJsonArray subItems;
            for (const Account& a : g.accounts) {
                const double d = a.net > 0 ? a.net : 0, c = a.net < 0 ? -a.net : 0;
                debit += d;
                credit += c;
                subItems.append(QJsonObject{{"name", a.name}, {"debitBalance", d}, {"creditBalance", c}});
            }
            out.append(QJsonObject{{"groupName", g.name}, {"debitBalance", debit}, {"creditBalance", credit}, {"subItems", subItems}});
        }
        return out;
    }

    // The balance sheet: the groups of what is owned and owed, each on one side by its net balance
    // (debit: assets, credit: liabilities), and the period's result in "Profit & Loss A/c" in place
    // of the income and expense groups.
    static QJsonArray balanceSheetJson(const QList<Group>& groups) {
        QJsonArray out;
        double result = 0;
        for (const Group& g : groups) {
            double net = 0;
            for (const Account& a : g.accounts) net += a.net;
            if (isIncomeOrExpense(g.name)) {
                result -= net;
                continue;
            }
            QJsonArray subItems;
            for (const Account& a : g.accounts)
                subItems.append(QJsonObject{{"name", a.name}, {"debitBalance", net > 0 ? a.net : 0}, {"creditBalance", net > 0 ? 0 : -a.net}});
            out.append(QJsonObject{{"groupName", g.name}, {"debitBalance", net > 0 ? net : 0}, {"creditBalance", net > 0 ? 0 : -net}, {"subItems", subItems}});
        }
        out.append(QJsonObject{{"groupName", "Profit & Loss A/c"}, {"debitBalance", result < 0 ? -result : 0}, {"creditBalance", result < 0 ? 0 : result},
                               {"subItems", QJsonArray()}});
        return out;
    }

private:
    static bool isIncomeOrExpense(const QString& group) {
        return group == QLatin1String("Sales Accounts") || group == QLatin1String("Purchase Accounts") || group == QLatin1String("Indirect Expenses");
    }
    static QString groupTitle(const QString& type) {
        if (type == QLatin1String("sundry-debtors")) return QStringLiteral("Sundry Debtors");
        if (type == QLatin1String("sundry-creditors")) return QStringLiteral("Sundry Creditors");
        return type.isEmpty() ? QStringLiteral("Other Accounts") : type;
    }

    DemoAccounts& m_accounts;
    DemoLedgers& m_ledgers;
};

}  // namespace standin
