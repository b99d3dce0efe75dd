// The business reports the server computes from the kept documents: "reports/v2/purchase" (the
// purchases and purchase returns of a period, for the chosen locations, supplier and adder) and
// "reports/v2/dsep" (per kind of document its side, values, due and cash and bank amounts, and per
// payment account its debits and credits). A purchase or sale saved in the demo shows up in both.
// "reports/sales" is answered by demo_sales_profit.h.
#pragma once

#include "document_store.h"

#include <QDate>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QUrlQuery>
#include <optional>

namespace standin {

class DemoReports {
public:
    struct Reply {
        int status = 200;
        QJsonObject body;
    };

    explicit DemoReports(DocumentStore& store) : m_store(store) {}

    std::optional<Reply> handle(const QString& method, const QString& path, const QUrlQuery& query, const QJsonObject&) {
        if (method != "GET") return std::nullopt;
        if (path == "reports/v2/purchase") return Reply{200, {{"success", true}, {"data", purchaseReport(query)}}};
        if (path == "reports/v2/dsep") return Reply{200, {{"success", true}, {"data", dsepReport(query)}}};
        return std::nullopt;
    }

private:
    static QString idOf(const QJsonValue& v) { return v.isObject() ? v.toObject().value("_id").toString() : v.toString(); }

    // The documents of a kind whose day (of `dateField`) lies in the query's period and whose
    // location is one of the query's (lists come with their commas encoded).
    QList<QJsonObject> inPeriod(const QString& kind, const QString& dateField, const QUrlQuery& q) const {
        const QDate from = QDate::fromString(q.queryItemValue("from"), "dd-MM-yyyy");
        const QDate to = QDate::fromString(q.queryItemValue("to"), "dd-MM-yyyy");
        const QStringList locations = q.queryItemValue("location", QUrl::FullyDecoded).split(',', Qt::SkipEmptyParts);
        QList<QJsonObject> out;
        for (const QJsonObject& d : m_store.all(kind)) {
            const QDate day = QDateTime::fromString(d.value(dateField).toString(), Qt::ISODate).toLocalTime().date();
            if (from.isValid() && (!day.isValid() || day < from)) continue;
            if (to.isValid() && (!day.isValid() || day > to)) continue;
            if (!locations.isEmpty() && !locations.contains(idOf(d.value("location")))) continue;
            out.append(d);
        }
        return out;
    }

    QJsonArray purchaseReport(const QUrlQuery& q) const {
        const QString supplier = q.queryItemValue("supplier"), addedBy = q.queryItemValue("addedBy");
        QJsonArray out;
        for (const QJsonObject& p : inPeriod("purchase", "purchaseDate", q)) {
            if (!supplier.isEmpty() && idOf(p.value("supplier")) != supplier) continue;
            if (!addedBy.isEmpty() && idOf(p.value("addedBy")) != addedBy) continue;
            out.append(p);
        }
        return out;
    }

    struct Line {
        QString name;
        bool isCredit = false;
        double total = 0, due = 0, bankDr = 0, bankCr = 0, cashDr = 0, cashCr = 0;
    };
    struct Account {
        double debit = 0, credit = 0;
    };

    // A document's payments, by the payment account on either side of each (a cash or bank account;
    // "Cash" when neither side names one): money in debits it, money out credits it.
    static void addPayments(const QJsonObject& d, bool moneyIn, Line& line, QMap<QString, Account>& accounts, QStringList& order) {
        for (const QJsonValue& v : d.value("paymentLines").toArray()) {
            const QJsonObject pay = v.toObject();
            const double amount = pay.value("amount").toDouble();
            QString account = QStringLiteral("Cash");
            for (const char* key : {"to", "from"}) {
                const QString name = pay.value(key).toObject().value("name").toString();
                if (name.contains("Cash", Qt::CaseInsensitive) || name.contains("Bank", Qt::CaseInsensitive)) account = name;
            }
            const bool bank = account.contains("Bank", Qt::CaseInsensitive);
            if (moneyIn) (bank ? line.bankDr : line.cashDr) += amount;
            else (bank ? line.bankCr : line.cashCr) += amount;
            if (!accounts.contains(account)) order << account;
            (moneyIn ? accounts[account].debit : accounts[account].credit) += amount;
        }
    }

    QJsonObject dsepReport(const QUrlQuery& q) const {
        Line sales{"Sales", true}, saleReturns{"Sale Returns", false}, purchases{"Purchases", false}, purchaseReturns{"Purchase Returns", true};
        QMap<QString, Account> accounts;
        QStringList order;
        for (const QJsonObject& s : inPeriod("sale", "saleDate", q)) {
            const bool isReturn = s.value("isSaleReturn").toBool();
            Line& line = isReturn ? saleReturns : sales;
            line.total += s.value("finalTotal").toDouble();
            line.due += s.value("dueAmount").toDouble();
            addPayments(s, !isReturn, line, accounts, order);
        }
        for (const QJsonObject& p : inPeriod("purchase", "purchaseDate", q)) {
            const bool isReturn = p.value("isPurchaseReturn").toBool();
            Line& line = isReturn ? purchaseReturns : purchases;
            line.total += p.value("finalTotal").toDouble();
            line.due += p.value("dueAmount").toDouble();
            addPayments(p, isReturn, line, accounts, order);
        }
        QJsonArray primary;
        int n = 0;
        for (const Line& l : {sales, saleReturns, purchases, purchaseReturns})
            primary.append(QJsonObject{{"id", QString("dsep-%1").arg(++n)}, {"name", l.name}, {"totalAmount", l.total}, {"isCredit", l.isCredit},
                                       {"dueAmount", l.due}, {"bankCredit", l.bankCr}, {"bankDebit", l.bankDr}, {"cashCredit", l.cashCr},
                                       {"cashDebit", l.cashDr}, {"actualAmount", l.total - l.due}, {"adjustment", 0.0}, {"advanceBalance", 0.0}});
        QJsonArray payment;
        n = 0;
        for (const QString& name : order) {
            const Account& a = accounts.value(name);
            payment.append(QJsonObject{{"id", QString("pa-%1").arg(++n)}, {"name", name}, {"openingBalance", 0.0},
                                       {"closingBalance", a.debit - a.credit}, {"totalCredit", a.credit}, {"totalDebit", a.debit}});
        }
        return {{"primaryTable", primary}, {"paymentAccounts", payment}};
    }

    DocumentStore& m_store;
};

}  // namespace standin
