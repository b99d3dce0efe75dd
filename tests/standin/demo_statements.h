// The account statements as the server works them out from what the demo keeps: every account's
// balance is its balance in the chart, which the saved documents and payments move (demo_ledger.h),
// and the documents' own totals (demo_ledgers.h) stand in the sales, purchase and expense accounts.
// So a sale saved in the demo moves its customer's group and "Sales Accounts" in the trial balance
// ("reports/v2/trial-balance") and the result in the balance sheet ("reports/v2/balance-sheet", the
// documents of the asked locations); the profit and loss of a period ("reports/pl") from the kept
// documents and vouchers. Header-only.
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

    DemoStatements(DocumentStore& store, DemoAccounts& accounts, DemoLedgers& ledgers) : m_store(store), m_accounts(accounts), m_ledgers(ledgers) {}

    std::optional<Reply> handle(const QString& method, const QString& path, const QUrlQuery& query) {
        if (method != QLatin1String("GET")) return std::nullopt;
        const auto ok = [](const QJsonValue& data) { return Reply{200, {{"success", true}, {"data", data}}}; };
        if (path == QLatin1String("reports/v2/trial-balance")) return ok(groupsJson(groups({})));
        if (path == QLatin1String("reports/v2/balance-sheet"))
            return ok(balanceSheetJson(groups(query.queryItemValue("location", QUrl::FullyDecoded).split(',', Qt::SkipEmptyParts))));
        if (path == QLatin1String("reports/pl")) return ok(profitLoss(query));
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

    // The profit and loss of a period ("from", "to", "dd-MM-yyyy"; empty: open) and locations (all
    // when none): the kept sales, purchases and expense purchases with their returns, and the
    // payment vouchers by the account paid (expenses) and the receipt vouchers by the account
    // received from, other than customers (indirect income).
    QJsonObject profitLoss(const QUrlQuery& q) const {
        const QDate from = QDate::fromString(q.queryItemValue("from"), "dd-MM-yyyy"), to = QDate::fromString(q.queryItemValue("to"), "dd-MM-yyyy");
        const QStringList locations = q.queryItemValue("location", QUrl::FullyDecoded).split(',', Qt::SkipEmptyParts);
        const auto idOf = [](const QJsonValue& v) { return v.isObject() ? v.toObject().value("_id").toString() : v.toString(); };
        const auto kept = [&](const QJsonObject& d, const char* dateField) {
            QDateTime at = QDateTime::fromString(d.value(dateField).toString(), Qt::ISODate);
            if (!at.isValid()) at = QDateTime::fromString(d.value("createdAt").toString(), Qt::ISODate);
            const QDate day = at.toLocalTime().date();
            return (!from.isValid() || day >= from) && (!to.isValid() || day <= to) && (locations.isEmpty() || locations.contains(idOf(d.value("location"))));
        };
        const auto sum = [&](const char* kind, const char* dateField, const char* returnFlag, bool returns) {
            double total = 0;
            if (!m_store.has(kind)) return total;
            for (const QJsonObject& d : m_store.all(kind))
                if (kept(d, dateField) && (returnFlag ? d.value(returnFlag).toBool() : false) == returns) total += d.value("finalTotal").toDouble();
            return total;
        };
        const double sales = sum("sale", "saleDate", "isSaleReturn", false), saleReturns = sum("sale", "saleDate", "isSaleReturn", true);
        const double purchases = sum("purchase", "purchaseDate", "isPurchaseReturn", false);
        const double purchaseReturns = sum("purchase", "purchaseDate", "isPurchaseReturn", true);
        const double expensePurchases = sum("expensePurchase", "purchaseDate", nullptr, false);
        QMap<QString, QPair<QString, double>> paid, received;
        QStringList paidOrder, receivedOrder;
        if (m_store.has("voucher"))
            for (const QJsonObject& v : m_store.all("voucher")) {
                const QString type = v.value("type").toString();
                if ((type != "payment" && type != "receipt") || !kept(v, "date")) continue;
                for (const QJsonValue& l : v.value("transactionLines").toArray()) {
                    const QJsonObject line = l.toObject();
                    const QString account = idOf(line.value(type == "payment" ? "to" : "from"));
                    const QJsonObject named = m_accounts.account(account);
                    if (type == "receipt" && named.value("type").toString() == "sundry-debtors") continue;
                    auto& into = type == "payment" ? paid : received;
                    auto& order = type == "payment" ? paidOrder : receivedOrder;
                    if (!into.contains(account)) order << account;
                    into[account] = {named.value("name").toString(line.value(type == "payment" ? "to" : "from").toObject().value("name").toString()),
                                     into.value(account).second + line.value("amount").toDouble()};
                }
            }
        double payments = 0, income = 0;
        QJsonArray paymentRows, incomeRows;
        for (const QString& id : paidOrder) {
            payments += paid[id].second;
            paymentRows.append(QJsonObject{{"toAccount", id}, {"toAccountName", paid[id].first}, {"totalPayments", paid[id].second}});
        }
        for (const QString& id : receivedOrder) {
            income += received[id].second;
            incomeRows.append(QJsonObject{{"toAccount", id}, {"toAccountName", received[id].first}, {"totalReceipts", received[id].second}});
        }
        // The purchases stand for the cost of what was sold: the demo keeps no stock valuation.
        const double cost = purchases - purchaseReturns;
        const double gross = sales - saleReturns - cost;
        const double expenses = payments + expensePurchases;
        return QJsonObject{
            {"sales", QJsonObject{{"totalSales", sales}, {"totalSellReturn", saleReturns}, {"totalDiscounts", 0}, {"totalSellRoundOff", 0}, {"data", QJsonArray()}}},
            {"purchases", QJsonObject{{"totalPurchases", purchases}, {"totalPurchaseReturn", purchaseReturns}, {"totalPurchaseDiscounts", 0},
                                      {"totalPurchaseRoundOff", 0}, {"totalFreightCharges", 0}, {"totalPurchaseCostFromSales", cost}, {"data", QJsonArray()}}},
            {"expenses", QJsonObject{{"total", expenses},
                                     {"payments", QJsonObject{{"totalPayments", payments}, {"data", paymentRows}}},
                                     {"expensePurchases", QJsonObject{{"totalExpensePurchases", expensePurchases}, {"data", QJsonArray()}}}}},
            {"income", QJsonObject{{"totalReceived", income}, {"data", incomeRows}}},
            {"cogs", cost},
            {"openingStockValue", 0},
            {"closingStockValue", 0},
            {"grossProfit", gross},
            {"netProfit", gross + income - expenses}};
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

    DocumentStore& m_store;
    DemoAccounts& m_accounts;
    DemoLedgers& m_ledgers;
};

}  // namespace standin
