// The ledgers as the server keeps them, read from the books (demo_books.h): an account's ledger
// ("ledger/<id>", its entries with the balance after each, newest first, from its opening balance),
// its all-in-one ledger ("ledger/aio/<id>", the documents with their lines and the payments), the
// day book ("reports/v2/day-book"), the accounts owing or owed ("accounts?payable=1|-1") and the
// bills still due ("reports/payable", "reports/receivable"). So a sale saved in the demo shows in its
// customer's ledger, and the ledger closes at the account's balance. Header-only.
#pragma once

#include "demo_accounts.h"
#include "demo_books.h"
#include "document_store.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>
#include <QUrlQuery>
#include <algorithm>
#include <cmath>
#include <optional>

namespace standin {

class DemoLedgers {
public:
    struct Reply {
        int status = 200;
        QJsonObject body;
    };

    DemoLedgers(DocumentStore& store, DemoAccounts& accounts, DemoBooks& books)
        : m_store(store), m_accounts(accounts), m_books(books) {}

    std::optional<Reply> handle(const QString& method, const QString& path, const QUrlQuery& query,
                                const QJsonObject&) {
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

private:
    static QString idOf(const QJsonValue& v) {
        return v.isObject() ? v.toObject().value("_id").toString() : v.toString();
    }
    QJsonObject named(const QString& id) const { return QJsonObject{{"_id", id}, {"name", m_books.ledger(id).name}}; }
    static QDateTime dateOf(const QJsonObject& d, const char* field) { return DemoBooks::dateOf(d, field); }

    // The kinds whose side the program reads from the entry's type alone (debit or credit).
    static int fixedSide(const QString& type) {
        if (QStringList{"sale", "purchaseReturn", "expensePurchaseReturn", "debit", "journalDebit"}.contains(type))
            return 1;
        if (QStringList{"purchase", "saleReturn", "expensePurchase", "credit", "journalCredit"}.contains(type))
            return -1;
        return 0;
    }
    // What an entry moved on one account, debit positive.
    static double netOf(const JournalEntry& e, const QString& account) {
        double net = 0;
        for (const JournalLine& l : e.lines)
            if (l.account == account) net += l.net();
        return net;
    }
    static bool touches(const JournalEntry& e, const QString& account) {
        return std::any_of(e.lines.cbegin(), e.lines.cend(),
                           [&](const JournalLine& l) { return l.account == account; });
    }
    // The accounts debited ("to") and credited ("from") by a two-sided entry.
    static std::pair<QString, QString> sidesOf(const JournalEntry& e) {
        QString to, from;
        for (const JournalLine& l : e.lines) (l.net() > 0 ? to : from) = l.account;
        return {to, from};
    }
    // The type an account's entry carries: the document's kind when it reads on the account's side,
    // else plainly debit or credit (the document's own ledgers: Sales, Purchases, …).
    static QString typeFor(const JournalEntry& e, double net) {
        if (e.kind == "payment" || e.kind == "receipt") return e.kind;
        if (e.kind == "journal") return net < 0 ? QStringLiteral("journalCredit") : QStringLiteral("journalDebit");
        const int side = fixedSide(e.kind);
        if (side != 0 && (side > 0) == (net > 0)) return e.kind;
        return net > 0 ? QStringLiteral("debit") : QStringLiteral("credit");
    }

    // An account's ledger entry (TransactionModel) for one journal entry.
    QJsonObject entryFor(const JournalEntry& e, const QString& account) const {
        const double net = netOf(e, account);
        const bool line = !e.lineId.isEmpty();
        QJsonObject t{{"_id", line ? (e.storeKind == "voucher" ? e.lineId : QString(e.lineId + "-" + e.number))
                                   : QString(e.id + "-t")},
                      {"type", typeFor(e, net)},
                      {"refType", line ? QStringLiteral("voucher") : e.kind},
                      {"refId", line && e.storeKind != "voucher" ? e.lineId : e.id},
                      {"transactionNo", e.number},
                      {"description", e.description},
                      {"amount", std::abs(net)},
                      {"date", e.date.toString(Qt::ISODate)}};
        if (e.kind == "payment" || e.kind == "receipt") {
            const auto [to, from] = sidesOf(e);
            t["to"] = named(to);
            t["from"] = named(from);
        } else if (e.kind == "journal") {
            t["to"] = named(account);
        }
        return t;
    }

    // The all-in-one ledger's row (LedgerAioItemModel) for one journal entry, seen from `account`
    // (empty: from the document's party, as the day book shows it).
    QJsonObject aioFor(const JournalEntry& e, const QString& account) const {
        const QString who = account.isEmpty() ? e.party : account;
        const double net = account.isEmpty() ? netOf(e, e.party) : netOf(e, account);
        const QJsonObject business{{"_id", "business"}, {"name", "Demo Traders"}};
        if (e.lineId.isEmpty() && e.storeKind != "voucher" && e.storeKind != "expense" &&
            e.storeKind != "landedCostVoucher") {
            const QJsonObject& d = e.doc;
            QJsonArray lines;
            for (const QJsonValue& l : d.value("itemLines").toArray()) {
                const QJsonObject line = l.toObject();
                const double price = line.contains("unit_price_inc_tax") ? line.value("unit_price_inc_tax").toDouble()
                                                                         : line.value("price").toDouble();
                lines.append(QJsonObject{
                    {"sku", line.value("sku").toString(idOf(line.value("product")))},
                    {"name", line.value("name").toString(line.value("product").toObject().value("name").toString())},
                    {"quantity", DemoBooks::quantityOf(line)},
                    {"price", price},
                    {"tax", line.value("tax").toDouble()}});
            }
            // Goods go out with a sale and a purchase return, come in with a purchase and a sales return.
            const bool outgoing =
                e.storeKind == "sale" ? !d.value("isSaleReturn").toBool() : d.value("isPurchaseReturn").toBool();
            const double total = d.value("finalTotal").toDouble();
            const QJsonObject party = named(e.party);
            return {{"_id", e.id},
                    {"type", e.storeKind},
                    {"refType", typeFor(e, net)},
                    {"voucherNo", e.number},
                    {"refNo", d.value("refNo")},
                    {"date", e.date.toString(Qt::ISODate)},
                    {"from", outgoing ? business : party},
                    {"to", outgoing ? party : business},
                    {"itemLines", lines},
                    {"amount", total},
                    {"voucherValue", total},
                    {"byDue", d.value("dueAmount").toDouble()},
                    {outgoing ? "outward" : "inward", total}};
        }
        const double amount = std::abs(net == 0 ? e.lines.value(0).net() : net);
        QJsonObject row{{"_id", e.storeKind == "voucher" ? e.id
                                : e.lineId.isEmpty()     ? e.id
                                                         : e.lineId},
                        {"type", "transaction"},
                        {"refType", e.kind == "payment" || e.kind == "receipt" ? e.kind : typeFor(e, net)},
                        {"voucherNo", e.number},
                        {"date", e.date.toString(Qt::ISODate)},
                        {"description", e.description},
                        {"amount", amount},
                        {"voucherValue", amount}};
        if (e.kind == "journal") {
            row["refType"] = QStringLiteral("journal");
            row["to"] = named(who);
        } else {
            const auto [to, from] = sidesOf(e);
            row["to"] = named(to);
            row["from"] = named(from);
        }
        // Paid out of or into the cash or the bank.
        if (!e.money.isEmpty())
            row[m_accounts.account(e.money).value("type").toString() == "Bank Accounts" ? "byBank" : "byCash"] = amount;
        return row;
    }

    static bool inPeriod(const QDateTime& at, const QUrlQuery& q) {
        const QDate from = QDate::fromString(q.queryItemValue("from"), "dd-MM-yyyy");
        const QDate to = QDate::fromString(q.queryItemValue("to"), "dd-MM-yyyy");
        const QDate day = at.toLocalTime().date();
        return (!from.isValid() || day >= from) && (!to.isValid() || day <= to);
    }

    // The account's entries with the balance after each, newest first, from its opening balance
    // (the location's when one is asked, with that location's entries only).
    QJsonArray ledger(const QString& account, const QUrlQuery& q) const {
        const QString location = q.queryItemValue("location");
        double running = m_books.opening(account, location);
        QJsonArray out;
        for (const JournalEntry& e : m_books.entries()) {
            if (!touches(e, account) || (!location.isEmpty() && e.location != location)) continue;
            running += netOf(e, account);
            if (!inPeriod(e.date, q)) continue;
            QJsonObject t = entryFor(e, account);
            t["balance"] = std::round(running * 10000) / 10000;
            out.prepend(t);
        }
        return out;
    }

    QJsonArray aio(const QString& account, const QUrlQuery& q) const {
        QJsonArray out;
        for (const JournalEntry& e : m_books.entries())
            if (touches(e, account) && inPeriod(e.date, q)) out.prepend(aioFor(e, account));
        return out;
    }

    QJsonArray dayBook(const QUrlQuery& q) const {
        const QStringList locations = q.queryItemValue("location", QUrl::FullyDecoded).split(',', Qt::SkipEmptyParts);
        QJsonArray out;
        // A journal is one entry of the day book: from the accounts it credits to those it debits,
        // at what it debits (its lines are one account each).
        QHash<QString, qsizetype> journals;
        const auto addName = [](QJsonObject side, const QString& name) {
            const QString known = side.value("name").toString();
            if (!known.split(", ").contains(name)) side["name"] = known.isEmpty() ? name : known + ", " + name;
            return side;
        };
        for (const JournalEntry& e : m_books.entries()) {
            // The closing stock is a valuation, not a voucher of the day.
            if (e.kind == QLatin1String("closingStock") || !inPeriod(e.date, q) ||
                (!locations.isEmpty() && !locations.contains(e.location)))
                continue;
            if (e.kind == "journal") {
                QJsonObject row;
                const auto known = journals.constFind(e.id);
                if (known != journals.cend())
                    row = out.at(*known).toObject();
                else {
                    row = aioFor(e, {});
                    row["from"] = QJsonObject{};
                    row["to"] = QJsonObject{};
                    row["amount"] = row["voucherValue"] = 0.0;
                }
                for (const JournalLine& l : e.lines) {
                    const QString name = m_books.ledger(l.account).name;
                    if (l.debit > 0) {
                        row["to"] = addName(row.value("to").toObject(), name);
                        row["amount"] = row["voucherValue"] = row.value("voucherValue").toDouble() + l.debit;
                    }
                    if (l.credit > 0) row["from"] = addName(row.value("from").toObject(), name);
                }
                row["type"] = e.kind;
                if (known != journals.cend())
                    out[*known] = row;
                else {
                    journals.insert(e.id, out.size());
                    out.append(row);
                }
                continue;
            }
            QJsonObject row = aioFor(e, {});
            row["type"] =
                e.kind == "expensePurchase" && e.lineId.isEmpty() ? QStringLiteral("expensepurchase") : e.kind;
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
            if (payable ? (type == "sundry-creditors" && balance < 0) : (type == "sundry-debtors" && balance > 0))
                out.append(a);
        }
        return out;
    }

    // The sales (receivable), or the purchases and expense purchases (payable), with something still due.
    QJsonArray bills(bool receivable, const QUrlQuery& q) const {
        QJsonArray out;
        const QString customer = q.queryItemValue("customer");
        for (const char* kind :
             receivable ? QList<const char*>{"sale"} : QList<const char*>{"purchase", "expensePurchase"}) {
            if (!m_store.has(kind)) continue;
            for (const QJsonObject& d : m_store.all(kind)) {
                if (d.value("dueAmount").toDouble() <= 0 ||
                    d.value(receivable ? "isSaleReturn" : "isPurchaseReturn").toBool())
                    continue;
                const QDateTime at = dateOf(d, receivable ? "saleDate" : "purchaseDate");
                if (receivable && !inPeriod(at, q)) continue;
                const QString party = idOf(d.value(receivable ? "customer" : "supplier"));
                if (!customer.isEmpty() && party != customer) continue;
                out.append(
                    QJsonObject{{"_id", d.value("_id")},
                                {"billNo", d.value(receivable ? "invoiceNo" : "voucherNo")},
                                {"date", at.toString(Qt::ISODate)},
                                {"customerId", party},
                                {"customerName",
                                 m_books.ledger(party).name.isEmpty()
                                     ? d.value(receivable ? "customer" : "supplier").toObject().value("name").toString()
                                     : m_books.ledger(party).name},
                                {"finalTotal", d.value("finalTotal")},
                                {"dueAmount", d.value("dueAmount")},
                                {"type", kind}});
            }
        }
        return out;
    }

    DocumentStore& m_store;
    DemoAccounts& m_accounts;
    DemoBooks& m_books;
};

}  // namespace standin
