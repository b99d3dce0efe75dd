// The business reports the server computes from the kept documents: "reports/v2/purchase" (the
// purchases and purchase returns of a period, for the chosen locations, supplier and adder) and
// "reports/v2/dsep" (per kind of document its side, values, due and cash and bank amounts, and per
// payment account its debits and credits). A purchase or sale saved in the demo shows up in both.
// "reports/sales" is answered by demo_sales_profit.h.
#pragma once

#include "demo_accounts.h"
#include "demo_books.h"
#include "document_store.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QUrlQuery>
#include <cmath>
#include <optional>

namespace standin {

class DemoReports {
public:
    struct Reply {
        int status = 200;
        QJsonObject body;
    };

    DemoReports(DocumentStore& store, DemoAccounts& accounts, DemoBooks& books)
        : m_store(store), m_accounts(accounts), m_books(books) {}

    std::optional<Reply> handle(const QString& method, const QString& path, const QUrlQuery& query,
                                const QJsonObject&) {
        if (method != "GET") return std::nullopt;
        if (path == "reports/v2/purchase") return Reply{200, {{"success", true}, {"data", purchaseReport(query)}}};
        if (path == "reports/v2/dsep") return Reply{200, {{"success", true}, {"data", dsepReport(query)}}};
        return std::nullopt;
    }

private:
    static QString idOf(const QJsonValue& v) {
        return v.isObject() ? v.toObject().value("_id").toString() : v.toString();
    }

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

    // Per kind of document of the period and locations: its total and due, and what its payments
    // took into (debit) or out of (credit) the cash and the bank; per cash and bank account its
    // balance before the period (its opening and every entry before it), what went in and out in
    // the period and its closing balance. All read from the books (demo_books.h).
    QJsonObject dsepReport(const QUrlQuery& q) const {
        const QDate from = QDate::fromString(q.queryItemValue("from"), "dd-MM-yyyy");
        const QDate to = QDate::fromString(q.queryItemValue("to"), "dd-MM-yyyy");
        const QStringList locations = q.queryItemValue("location", QUrl::FullyDecoded).split(',', Qt::SkipEmptyParts);
        const auto here = [&](const QString& location) { return locations.isEmpty() || locations.contains(location); };
        Line sales{"Sales", true}, saleReturns{"Sale Returns", false}, purchases{"Purchases", false},
            purchaseReturns{"Purchase Returns", true};
        const auto lineOf = [&](const QString& kind) -> Line* {
            if (kind == "sale") return &sales;
            if (kind == "saleReturn") return &saleReturns;
            if (kind == "purchase") return &purchases;
            if (kind == "purchaseReturn") return &purchaseReturns;
            return nullptr;
        };
        QHash<QString, Line*> byDocument;  // a document's id → its line
        QHash<QString, double> before, debit, credit;
        for (const JournalEntry& e : m_books.entries()) {
            if (!here(e.location)) continue;
            const QDate day = e.date.toLocalTime().date();
            const bool early = from.isValid() && day < from, late = to.isValid() && day > to;
            for (const JournalLine& l : e.lines) {
                if (early)
                    before[l.account] += l.net();
                else if (!late) {
                    debit[l.account] += l.debit;
                    credit[l.account] += l.credit;
                }
            }
            if (early || late) continue;
            if (e.lineId.isEmpty()) {
                if (Line* line = lineOf(e.kind)) {
                    line->total += e.doc.value("finalTotal").toDouble();
                    line->due += e.doc.value("dueAmount").toDouble();
                    byDocument.insert(e.id, line);
                }
                continue;
            }
            Line* line = byDocument.value(e.id);
            if (!line || e.money.isEmpty()) continue;
            const bool bank = m_accounts.account(e.money).value("type").toString() == "Bank Accounts";
            const double amount = e.lines.value(0).debit;
            if (e.kind == "receipt")
                (bank ? line->bankDr : line->cashDr) += amount;
            else
                (bank ? line->bankCr : line->cashCr) += amount;
        }
        QJsonArray primary;
        int n = 0;
        for (const Line& l : {sales, saleReturns, purchases, purchaseReturns})
            primary.append(QJsonObject{{"id", QString("dsep-%1").arg(++n)},
                                       {"name", l.name},
                                       {"totalAmount", l.total},
                                       {"isCredit", l.isCredit},
                                       {"dueAmount", l.due},
                                       {"bankCredit", l.bankCr},
                                       {"bankDebit", l.bankDr},
                                       {"cashCredit", l.cashCr},
                                       {"cashDebit", l.cashDr},
                                       {"actualAmount", l.total - l.due},
                                       {"adjustment", 0.0},
                                       {"advanceBalance", 0.0}});
        QJsonArray payment;
        n = 0;
        for (const QJsonObject& a : m_accounts.accounts()) {
            const QString type = a.value("type").toString(), id = a.value("_id").toString();
            if (type != "Cash-in-hand" && type != "Bank Accounts") continue;
            double opening = before.value(id);
            if (locations.isEmpty())
                opening += m_accounts.openingOf(id);
            else
                for (const QString& at : locations) opening += m_accounts.openingOf(id, at);
            const double dr = debit.value(id), cr = credit.value(id);
            payment.append(QJsonObject{{"id", QString("pa-%1").arg(++n)},
                                       {"name", a.value("name")},
                                       {"openingBalance", std::round(opening * 100) / 100},
                                       {"closingBalance", std::round((opening + dr - cr) * 100) / 100},
                                       {"totalCredit", cr},
                                       {"totalDebit", dr}});
        }
        return {{"primaryTable", primary}, {"paymentAccounts", payment}};
    }

    DocumentStore& m_store;
    DemoAccounts& m_accounts;
    DemoBooks& m_books;
};

}  // namespace standin
