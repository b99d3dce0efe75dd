// The account statements as the server works them out, read from the books (demo_books.h): the
// trial balance ("reports/v2/trial-balance": every account's opening and what was posted to it, by
// group), the balance sheet of the asked locations ("reports/v2/balance-sheet": what is owned and
// owed, with the result of the income and expense accounts as "Profit & Loss A/c") and the profit and
// loss of a period ("reports/pl": the same accounts, so its net profit is that line). Header-only.
#pragma once

#include "demo_accounts.h"
#include "demo_books.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QMap>
#include <QSet>
#include <QUrlQuery>
#include <cmath>
#include <optional>

namespace standin {

class DemoStatements {
public:
    struct Reply {
        int status = 200;
        QJsonObject body;
    };

    DemoStatements(DocumentStore& store, DemoAccounts& accounts, DemoBooks& books)
        : m_store(store), m_accounts(accounts), m_books(books) {}

    std::optional<Reply> handle(const QString& method, const QString& path, const QUrlQuery& query) {
        if (method != QLatin1String("GET")) return std::nullopt;
        const auto ok = [](const QJsonValue& data) { return Reply{200, {{"success", true}, {"data", data}}}; };
        if (path == QLatin1String("reports/v2/trial-balance"))
            return ok(groupsJson(
                groups(query.queryItemValue("location", QUrl::FullyDecoded).split(',', Qt::SkipEmptyParts))));
        if (path == QLatin1String("reports/v2/balance-sheet"))
            return ok(balanceSheetJson(
                groups(query.queryItemValue("location", QUrl::FullyDecoded).split(',', Qt::SkipEmptyParts))));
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

    // Every account by its group, in the order the groups first appear (the chart's first): its
    // opening at `locations` (all when empty) and what the books posted to it there.
    QList<Group> groups(const QStringList& locations) const {
        const QList<JournalEntry> all = m_books.entries();
        QHash<QString, double> net;
        for (const JournalEntry& e : all) {
            if (!locations.isEmpty() && !locations.contains(e.location)) continue;
            for (const JournalLine& l : e.lines) net[l.account] += l.net();
        }
        QList<Group> out;
        auto groupNamed = [&out](const QString& name) -> Group& {
            for (Group& g : out)
                if (g.name == name) return g;
            out.append(Group{name, {}});
            return out.last();
        };
        const QSet<QString> chart = [&] {
            QSet<QString> ids;
            for (const QJsonObject& a : m_accounts.accounts()) ids.insert(a.value("_id").toString());
            return ids;
        }();
        for (const QString& id : m_books.accountIds(all)) {
            double balance = net.value(id);
            if (locations.isEmpty())
                balance += m_books.opening(id);
            else
                for (const QString& at : locations) balance += m_books.opening(id, at);
            balance = std::round(balance * 10000) / 10000;
            // The chart's accounts always show; the books' own and outside parties when they hold something.
            if (!chart.contains(id) && balance == 0) continue;
            const DemoBooks::Ledger l = m_books.ledger(id);
            groupNamed(l.group).accounts.append({l.name, balance});
        }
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
            out.append(QJsonObject{
                {"groupName", g.name}, {"debitBalance", debit}, {"creditBalance", credit}, {"subItems", subItems}});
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
            if (DemoBooks::isNominal(g.name)) {
                result -= net;
                continue;
            }
            QJsonArray subItems;
            for (const Account& a : g.accounts)
                subItems.append(QJsonObject{
                    {"name", a.name}, {"debitBalance", net > 0 ? a.net : 0}, {"creditBalance", net > 0 ? 0 : -a.net}});
            out.append(QJsonObject{{"groupName", g.name},
                                   {"debitBalance", net > 0 ? net : 0},
                                   {"creditBalance", net > 0 ? 0 : -net},
                                   {"subItems", subItems}});
        }
        out.append(QJsonObject{{"groupName", "Profit & Loss A/c"},
                               {"debitBalance", result < 0 ? -result : 0},
                               {"creditBalance", result < 0 ? 0 : result},
                               {"subItems", QJsonArray()}});
        return out;
    }

    // The profit and loss of a period ("from", "to", "dd-MM-yyyy"; empty: open) and locations (all
    // when none), read from the books: sales, purchases (with the landed costs) and expense purchases
    // with their returns, every other expense account by what was posted to it (expenses) and every
    // income account (indirect income). Its net profit is what the balance sheet carries as "Profit &
    // Loss A/c" for the same locations over the same entries.
    QJsonObject profitLoss(const QUrlQuery& q) const {
        const QDate from = QDate::fromString(q.queryItemValue("from"), "dd-MM-yyyy"),
                    to = QDate::fromString(q.queryItemValue("to"), "dd-MM-yyyy");
        const QStringList locations = q.queryItemValue("location", QUrl::FullyDecoded).split(',', Qt::SkipEmptyParts);
        QHash<QString, double> net;
        QStringList order;
        for (const JournalEntry& e : m_books.entries()) {
            const QDate day = e.date.toLocalTime().date();
            if ((from.isValid() && day < from) || (to.isValid() && day > to) ||
                (!locations.isEmpty() && !locations.contains(e.location)))
                continue;
            for (const JournalLine& l : e.lines) {
                if (!net.contains(l.account)) order << l.account;
                net[l.account] += l.net();
            }
        }
        const auto own = [&](const char* id) { return net.value(QString::fromLatin1(id)); };
        const double sales = -own(DemoBooks::kSales), saleReturns = own(DemoBooks::kSalesReturns);
        const double purchases = own(DemoBooks::kPurchases), purchaseReturns = -own(DemoBooks::kPurchaseReturns);
        const double landed = own(DemoBooks::kLandedCosts), expensePurchases = own(DemoBooks::kExpensePurchases);
        // The stock: what Stock-in-hand held when the period opened and at its end (its entries in the
        // period, the counts' and the closing stock's); what it grew by is not a cost of what was sold.
        double openingStock = 0;
        for (const QString& at : locations.isEmpty() ? m_books.locations() : locations)
            openingStock += m_books.opening(QString::fromLatin1(DemoBooks::kStock), at);
        for (const JournalEntry& e : m_books.entries()) {
            if (!from.isValid() || e.date.toLocalTime().date() >= from ||
                (!locations.isEmpty() && !locations.contains(e.location)))
                continue;
            for (const JournalLine& l : e.lines)
                if (l.account == QLatin1String(DemoBooks::kStock)) openingStock += l.net();
        }
        const double closingStock = openingStock + own(DemoBooks::kStock), stockChange = own(DemoBooks::kStockChange);
        double payments = 0, income = 0;
        QJsonArray paymentRows, incomeRows;
        static const QStringList books{
            DemoBooks::kSales,       DemoBooks::kSalesReturns,     DemoBooks::kPurchases,  DemoBooks::kPurchaseReturns,
            DemoBooks::kLandedCosts, DemoBooks::kExpensePurchases, DemoBooks::kStockChange};
        for (const QString& id : order) {
            const DemoBooks::Ledger l = m_books.ledger(id);
            if (books.contains(id) || !DemoBooks::isNominal(l.group) || net.value(id) == 0) continue;
            if (DemoBooks::isIncome(l.group)) {
                income -= net.value(id);
                incomeRows.append(
                    QJsonObject{{"toAccount", id}, {"toAccountName", l.name}, {"totalReceipts", -net.value(id)}});
            } else {
                payments += net.value(id);
                paymentRows.append(
                    QJsonObject{{"toAccount", id}, {"toAccountName", l.name}, {"totalPayments", net.value(id)}});
            }
        }
        // The cost of what was sold: the purchases less what went into stock (the closing stock's change).
        const double cost = purchases - purchaseReturns + landed + stockChange;
        const double gross = sales - saleReturns - cost;
        const double expenses = payments + expensePurchases;
        const auto round4 = [](double v) { return std::round(v * 10000) / 10000; };
        return QJsonObject{
            {"sales", QJsonObject{{"totalSales", sales},
                                  {"totalSellReturn", saleReturns},
                                  {"totalDiscounts", 0},
                                  {"totalSellRoundOff", 0},
                                  {"data", QJsonArray()}}},
            {"purchases", QJsonObject{{"totalPurchases", purchases},
                                      {"totalPurchaseReturn", purchaseReturns},
                                      {"totalPurchaseDiscounts", 0},
                                      {"totalPurchaseRoundOff", 0},
                                      {"totalFreightCharges", landed},
                                      {"totalPurchaseCostFromSales", cost},
                                      {"data", QJsonArray()}}},
            {"expenses", QJsonObject{{"total", expenses},
                                     {"payments", QJsonObject{{"totalPayments", payments}, {"data", paymentRows}}},
                                     {"expensePurchases", QJsonObject{{"totalExpensePurchases", expensePurchases},
                                                                      {"data", QJsonArray()}}}}},
            {"income", QJsonObject{{"totalReceived", income}, {"data", incomeRows}}},
            {"cogs", cost},
            {"openingStockValue", round4(openingStock)},
            {"closingStockValue", round4(closingStock)},
            {"grossProfit", round4(gross)},
            {"netProfit", round4(gross + income - expenses)}};
    }

private:
    DocumentStore& m_store;
    DemoAccounts& m_accounts;
    DemoBooks& m_books;
};

}  // namespace standin
