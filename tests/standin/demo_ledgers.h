// The ledgers as the server books them, worked out from what the document store keeps: every
// sale, sale return, purchase, purchase return and expense purchase, each payment line of them and
// each line of a payment, receipt or journal voucher is an entry of the accounts it touches (a
// document of its party, a payment of its "from" and "to" accounts, a journal line of its account). From these: an account's ledger ("ledger/<id>", entries with the balance after each,
// newest first, from the account's opening balance), its all-in-one ledger ("ledger/aio/<id>", the
// documents with their lines and the payments), the day book ("reports/v2/day-book"), the accounts
// owing or owed ("accounts?payable=1|-1") and the bills still due ("reports/payable",
// "reports/receivable"). So a sale saved in the demo shows in its customer's ledger. Header-only.
#pragma once

#include "demo_accounts.h"
#include "document_store.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>
#include <QUrlQuery>
#include <algorithm>
#include <optional>

namespace standin {

class DemoLedgers {
public:
    struct Reply {
        int status = 200;
        QJsonObject body;
    };

    DemoLedgers(DocumentStore& store, DemoAccounts& accounts) : m_store(store), m_accounts(accounts) {}

    std::optional<Reply> handle(const QString& method, const QString& path, const QUrlQuery& query, const QJsonObject&) {
        if (method != QLatin1String("GET")) return std::nullopt;
        const auto ok = [](const QJsonValue& data) { return Reply{200, {{"success", true}, {"data", data}}}; };
        if (path.startsWith(QLatin1String("ledger/aio/"))) return ok(aio(path.mid(11), query));
        if (path.startsWith(QLatin1String("ledger/"))) return ok(QJsonObject{{"docs", ledger(path.mid(7), query)}});
        if (path == QLatin1String("reports/v2/day-book")) return ok(dayBook(query));
        if (path == QLatin1String("accounts") && query.hasQueryItem("payable")) return ok(owing(query));
        if (path == QLatin1String("reports/payable")) return ok(bills(false, query));
        if (path == QLatin1String("reports/receivable")) return ok(bills(true, query));
        return std::nullopt;
    }

    // What the kept documents book: each account's movement (debit positive), and the documents'
    // own totals by kind ("sale", "saleReturn", "purchase", "purchaseReturn", "expensePurchase"),
    // the other side of each. Only documents of `locations` (all when empty) up to `to` (none: all).
    struct Booked {
        QHash<QString, double> accounts;
        QHash<QString, double> kinds;
    };
    Booked booked(const QStringList& locations = {}, const QDate& to = {}) const {
        Booked out;
        for (const Posting& p : postings()) {
            if (!locations.isEmpty() && !locations.contains(p.location)) continue;
            if (to.isValid() && p.date.toLocalTime().date() > to) continue;
            const double amount = p.entry.value("amount").toDouble();
            for (const QString& account : p.accounts) out.accounts[account] += sideOf(p.entry, account) * amount;
            if (!p.party.isEmpty()) out.kinds[p.entry.value("type").toString()] += amount;
        }
        return out;
    }

private:
    // One booking: a document or a payment line, as a ledger entry and as a day-book row.
    struct Posting {
        QDateTime date;
        QString location;
        QJsonObject entry;  // TransactionModel: type, refType, refId, transactionNo, description, amount, from, to
        QJsonObject aio;    // LedgerAioItemModel
        QStringList accounts;
        QString party;      // the document's party (empty for a payment)
        QString dayBookType;  // the day book's type when it is not the entry's (a voucher's kind)
    };

    static QString idOf(const QJsonValue& v) { return v.isObject() ? v.toObject().value("_id").toString() : v.toString(); }
    QJsonObject party(const QJsonValue& v) const {
        const QJsonObject named = m_accounts.account(idOf(v));
        const QJsonObject given = v.toObject();
        return QJsonObject{{"_id", idOf(v)}, {"name", named.value("name").toString(given.value("name").toString())}};
    }
    static QDateTime dateOf(const QJsonObject& d, const char* field) {
        QDateTime t = QDateTime::fromString(d.value(field).toString(), Qt::ISODate);
        if (!t.isValid()) t = QDateTime::fromString(d.value("createdAt").toString(), Qt::ISODate);
        return t;
    }

    QList<Posting> postings() const {
        QList<Posting> out;
        const auto document = [&](const QJsonObject& d, const QString& type, const QString& refType, const QString& aioType, const char* partyField,
                                  const char* numberField, const char* dateField) {
            Posting p;
            p.date = dateOf(d, dateField);
            p.location = idOf(d.value("location"));
            const QJsonObject who = party(d.value(partyField));
            p.party = who.value("_id").toString();
            p.accounts = {p.party};
            const QString number = d.value(numberField).toString();
            const double total = d.value("finalTotal").toDouble();
            p.entry = {{"_id", QString(d.value("_id").toString() + "-t")}, {"type", type}, {"refType", refType}, {"refId", d.value("_id")},
                       {"transactionNo", number}, {"description", QStringLiteral("%1 %2 %3").arg(refType, number, who.value("name").toString())},
                       {"amount", total}, {"date", p.date.toString(Qt::ISODate)}};
            QJsonArray lines;
            for (const QJsonValue& l : d.value("itemLines").toArray()) {
                const QJsonObject line = l.toObject();
                const double qty = line.contains("qty") ? line.value("qty").toDouble() : line.value("quantity").toDouble();
                const double price = line.contains("unit_price_inc_tax") ? line.value("unit_price_inc_tax").toDouble() : line.value("price").toDouble();
                lines.append(QJsonObject{{"sku", line.value("sku").toString(idOf(line.value("product")))},
                                         {"name", line.value("name").toString(line.value("product").toObject().value("name").toString())},
                                         {"quantity", qty}, {"price", price}, {"tax", line.value("tax").toDouble()}});
            }
            const QJsonObject business{{"_id", "business"}, {"name", "Demo Traders"}};
            const bool outgoing = aioType == "sale";
            p.aio = {{"_id", d.value("_id")}, {"type", aioType}, {"refType", refType}, {"voucherNo", number}, {"refNo", d.value("refNo")},
                     {"date", p.date.toString(Qt::ISODate)}, {"from", outgoing ? business : who}, {"to", outgoing ? who : business},
                     {"itemLines", lines}, {"amount", total}, {"voucherValue", total}, {"byDue", d.value("dueAmount").toDouble()},
                     {outgoing ? "outward" : "inward", total}};
            out.append(p);
            // Its payments: into "to", out of "from".
            for (const QJsonValue& v : d.value("paymentLines").toArray()) {
                const QJsonObject pay = v.toObject();
                Posting q;
                q.date = QDateTime::fromString(pay.value("date").toString(), Qt::ISODate);
                if (!q.date.isValid()) q.date = p.date;
                q.location = p.location;
                const QJsonObject from = party(pay.value("from")), to = party(pay.value("to"));
                q.accounts = {from.value("_id").toString(), to.value("_id").toString()};
                const QString kind = aioType == "sale" ? QStringLiteral("receipt") : QStringLiteral("payment");
                const double amount = pay.value("amount").toDouble();
                q.entry = {{"_id", QString(idOf(pay.value("_id")) + "-" + number)}, {"type", kind}, {"refType", "voucher"}, {"refId", pay.value("_id")},
                           {"transactionNo", number}, {"description", QStringLiteral("%1 for %2").arg(kind, number)}, {"amount", amount},
                           {"from", from}, {"to", to}, {"date", q.date.toString(Qt::ISODate)}};
                const QString toType = m_accounts.account(to.value("_id").toString()).value("type").toString();
                q.aio = {{"_id", pay.value("_id")}, {"type", "transaction"}, {"refType", kind}, {"voucherNo", number}, {"date", q.date.toString(Qt::ISODate)},
                         {"from", from}, {"to", to}, {"description", q.entry.value("description")}, {"amount", amount}, {"voucherValue", amount},
                         {toType == "Bank Accounts" ? "byBank" : "byCash", amount}};
                out.append(q);
            }
        };
        if (m_store.has("sale"))
            for (const QJsonObject& s : m_store.all("sale")) {
            const bool ret = s.value("isSaleReturn").toBool();
            document(s, ret ? "saleReturn" : "sale", ret ? "saleReturn" : "sale", "sale", "customer", "invoiceNo", "saleDate");
        }
        if (m_store.has("purchase"))
            for (const QJsonObject& d : m_store.all("purchase")) {
            const bool ret = d.value("isPurchaseReturn").toBool();
            document(d, ret ? "purchaseReturn" : "purchase", ret ? "purchaseReturn" : "purchase", "purchase", "supplier", "voucherNo", "purchaseDate");
        }
        if (m_store.has("expensePurchase"))
            for (const QJsonObject& d : m_store.all("expensePurchase"))
                document(d, "expensePurchase", "expensePurchase", "expensePurchase", "supplier", "voucherNo", "purchaseDate");
        if (m_store.has("voucher"))
            for (const QJsonObject& v : m_store.all("voucher")) voucherPostings(v, out);
        std::stable_sort(out.begin(), out.end(), [](const Posting& a, const Posting& b) { return a.date < b.date; });
        return out;
    }

    // A payment, receipt or journal voucher, line by line: a payment or receipt line is an entry of
    // its "from" and "to" accounts, a journal line one of its own account, debited or credited. Each
    // opens the voucher (its "refId", the day book row's "_id").
    void voucherPostings(const QJsonObject& v, QList<Posting>& out) const {
        const QString kind = v.value("type").toString();
        const QString id = v.value("_id").toString();
        const QString number = v.value("voucherNo").toString();
        const QString narration = v.value("description").toString();
        const QJsonArray lines = v.value("transactionLines").toArray();
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const QJsonObject line = lines.at(i).toObject();
            Posting p;
            p.date = dateOf(v, "date");
            p.location = idOf(v.value("location"));
            p.dayBookType = kind;
            const double amount = line.value("amount").toDouble();
            const QJsonObject to = party(line.value("to"));
            const QString description = narration.isEmpty() ? QStringLiteral("%1 %2").arg(kind, number) : narration;
            p.entry = {{"_id", QStringLiteral("%1-%2").arg(id).arg(i + 1)}, {"refType", "voucher"}, {"refId", id}, {"transactionNo", number},
                       {"description", description}, {"amount", amount}, {"to", to}, {"date", p.date.toString(Qt::ISODate)}};
            p.aio = {{"_id", id}, {"type", "transaction"}, {"refType", kind}, {"voucherNo", number}, {"date", p.date.toString(Qt::ISODate)},
                     {"to", to}, {"description", description}, {"amount", amount}, {"voucherValue", amount}};
            if (kind == "journal") {
                p.accounts = {to.value("_id").toString()};
                p.entry["type"] = line.value("type").toString();
            } else {
                const QJsonObject from = party(line.value("from"));
                p.accounts = {from.value("_id").toString(), to.value("_id").toString()};
                p.entry["type"] = kind;
                p.entry["from"] = from;
                p.aio["from"] = from;
                // Paid out of (a payment) or into (a receipt) the cash or the bank.
                const QString money = m_accounts.account(idOf(line.value(kind == "receipt" ? "to" : "from"))).value("type").toString();
                p.aio[money == "Bank Accounts" ? "byBank" : "byCash"] = amount;
            }
            out.append(p);
        }
    }

    static bool inPeriod(const QDateTime& at, const QUrlQuery& q) {
        const QDate from = QDate::fromString(q.queryItemValue("from"), "dd-MM-yyyy");
        const QDate to = QDate::fromString(q.queryItemValue("to"), "dd-MM-yyyy");
        const QDate day = at.toLocalTime().date();
        return (!from.isValid() || day >= from) && (!to.isValid() || day <= to);
    }

    // +1 debit, -1 credit, 0 neither, by the entry's type (as the program puts them).
    static int sideOf(const QJsonObject& e, const QString& account) {
        const QString t = e.value("type").toString();
        if (QStringList{"sale", "purchaseReturn", "expensePurchaseReturn", "debit", "journalDebit"}.contains(t)) return 1;
        if (QStringList{"purchase", "saleReturn", "expensePurchase", "credit", "journalCredit"}.contains(t)) return -1;
        if (t == "payment" || t == "receipt") {
            if (idOf(e.value("to")) == account) return 1;
            if (idOf(e.value("from")) == account) return -1;
        }
        return 0;
    }

    QJsonArray ledger(const QString& account, const QUrlQuery& q) const {
        const QJsonObject a = m_accounts.account(account);
        double running = a.value("openingBalance").toDouble();
        QJsonArray out;
        const QString location = q.queryItemValue("location");
        for (const Posting& p : postings()) {
            if (!p.accounts.contains(account)) continue;
            running += sideOf(p.entry, account) * p.entry.value("amount").toDouble();
            if (!inPeriod(p.date, q) || (!location.isEmpty() && !p.location.isEmpty() && p.location != location)) continue;
            QJsonObject e = p.entry;
            e["balance"] = running;
            out.prepend(e);
        }
        return out;
    }

    QJsonArray aio(const QString& account, const QUrlQuery& q) const {
        QJsonArray out;
        for (const Posting& p : postings())
            if (p.accounts.contains(account) && inPeriod(p.date, q)) out.prepend(p.aio);
        return out;
    }

    QJsonArray dayBook(const QUrlQuery& q) const {
        const QStringList locations = q.queryItemValue("location", QUrl::FullyDecoded).split(',', Qt::SkipEmptyParts);
        QJsonArray out;
        for (const Posting& p : postings()) {
            if (!inPeriod(p.date, q) || (!locations.isEmpty() && !locations.contains(p.location))) continue;
            QJsonObject row = p.aio;
            row["type"] = !p.dayBookType.isEmpty()                                   ? p.dayBookType
                          : p.entry.value("type").toString() == "expensePurchase" ? QStringLiteral("expensepurchase")
                                                                                  : p.entry.value("type").toString();
            row.remove("itemLines");
            out.append(row);
        }
        return out;
    }

    // payable=1: the suppliers the business owes (a credit balance); -1: the customers owing it.
    QJsonArray owing(const QUrlQuery& q) const {
        const bool payable = q.queryItemValue("payable") == "1";
        QJsonArray out;
        for (const QJsonObject& a : m_accounts.accounts()) {
            const QString type = a.value("type").toString();
            const double balance = a.value("balance").toDouble();
            if (payable ? (type == "sundry-creditors" && balance < 0) : (type == "sundry-debtors" && balance > 0)) out.append(a);
        }
        return out;
    }

    // The sales (receivable) or purchases (payable) with something still due.
    QJsonArray bills(bool receivable, const QUrlQuery& q) const {
        QJsonArray out;
        const QString customer = q.queryItemValue("customer");
        if (!m_store.has(receivable ? "sale" : "purchase")) return out;
        for (const QJsonObject& d : m_store.all(receivable ? "sale" : "purchase")) {
            if (d.value("dueAmount").toDouble() <= 0 || d.value(receivable ? "isSaleReturn" : "isPurchaseReturn").toBool()) continue;
            const QDateTime at = dateOf(d, receivable ? "saleDate" : "purchaseDate");
            if (receivable && !inPeriod(at, q)) continue;
            const QJsonObject who = party(d.value(receivable ? "customer" : "supplier"));
            if (!customer.isEmpty() && who.value("_id").toString() != customer) continue;
            out.append(QJsonObject{{"_id", d.value("_id")}, {"billNo", d.value(receivable ? "invoiceNo" : "voucherNo")}, {"date", at.toString(Qt::ISODate)},
                                   {"customerId", who.value("_id")}, {"customerName", who.value("name")}, {"finalTotal", d.value("finalTotal")},
                                   {"dueAmount", d.value("dueAmount")}, {"type", receivable ? "sale" : "purchase"}});
        }
        return out;
    }

    DocumentStore& m_store;
    DemoAccounts& m_accounts;
};

}  // namespace standin
