// The demo business's payment, receipt and journal vouchers, kept in the document store (kind
// "voucher", each with its "type"): POST "payment", "receipt" and "journal" keep a new one with a
// voucher number, PATCH replaces a kept one by its "_id" (keeping its type), GET "payment/search"
// pages them (by "voucherType" and "location") and GET "payment/detail/<id>" reads one back; DELETE
// "receipt" (payments and receipts) and "journal" remove one. Also the open purchases a
// payment line is allocated over: GET "purchase" with "due=1" lists the purchases of the "supplier"
// at the "location" that still have an amount due (the open sales come from demo_sales.h: "sale"
// narrowed by "payment=Due"). A voucher moves balances in DemoLedger and is an entry of the ledgers
// and the day book (DemoLedgers). The demo holds one payment, "VO-0001". Header-only.
#pragma once

#include "demo_books.h"
#include "document_store.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QUrlQuery>
#include <optional>

namespace standin {

class DemoVouchers {
public:
    struct Reply {
        int status = 200;
        QJsonObject body;
    };

    static constexpr const char* kKind = "voucher";
    static constexpr const char* kSettlement = "settlement";  // bill-by-bill settlements

    explicit DemoVouchers(DocumentStore& store) : m_store(store) {
        Collection vouchers;
        vouchers.kind = kKind;
        vouchers.idPrefix = "vo-";
        vouchers.numberField = "voucherNo";
        vouchers.numberPattern = "VO-%1";
        vouchers.numberWidth = 4;
        vouchers.dateField = "date";
        vouchers.searchFields = {"voucherNo", "description"};
        vouchers.queryFields = {{"voucherType", "type"}, {"location", "location"}};
        vouchers.sortFields = {{"date", "date"}, {"totalAmount", "finalTotal"}};
        vouchers.firstNumber = 2;  // after the one below
        store.define(vouchers);
        Collection settlements;
        settlements.kind = kSettlement;
        settlements.idPrefix = "bbm-";
        settlements.numberField = "voucherNo";
        settlements.numberPattern = "BBM-%1";
        settlements.numberWidth = 4;
        store.define(settlements);
        // One payment of the demo business: December's shop rent paid in cash at the Kochi store. Like
        // the seeded sales it is already in the seeded balances; deleting or editing it books the change.
        const QString paid = QStringLiteral("2026-12-16T05:30:00.000Z");
        store.seed(
            kKind,
            {{"_id", "vo-1"},
             {"voucherNo", "VO-0001"},
             {"type", "payment"},
             {"business", "b-demo-traders"},
             {"location", "l-kochi"},
             {"date", paid},
             {"createdAt", paid},
             {"updatedAt", paid},
             {"description", "Shop rent for December"},
             {"finalTotal", 1500},
             {"transactionLines",
              QJsonArray{QJsonObject{
                  {"_id", "vo-1-l1"},
                  {"type", "payment"},
                  {"amount", 1500},
                  {"name", "Cash"},
                  {"from", QJsonObject{{"_id", "a-cash"}, {"name", "Cash"}, {"type", "Cash-in-hand"}}},
                  {"to", QJsonObject{{"_id", "ac-rent"}, {"name", "Shop Rent"}, {"type", "Indirect Expenses"}}}}}}});
    }

    std::optional<Reply> handle(const QString& method, const QString& path, const QUrlQuery& query,
                                const QJsonObject& body) {
        if (path == "purchase" && method == "GET" && query.queryItemValue("due") == "1")
            return Reply{200, {{"success", true}, {"data", duePurchases(query)}}};
        // The kept vouchers, paged and narrowed by "voucherType" and "location", and one by its id.
        if (path == "payment/search" && method == "GET")
            return Reply{200, {{"success", true}, {"data", m_store.page(kKind, query)}}};
        if (path.startsWith("payment/detail/") && method == "GET") {
            if (const auto v = m_store.find(kKind, path.mid(15))) return Reply{200, {{"success", true}, {"data", *v}}};
            return Reply{404, {{"success", false}, {"response", "Voucher not found"}}};
        }
        // A bill-by-bill settlement: an account's open sales or purchases, and the voucher kept.
        if (path.startsWith("accounts/bbm/get-vouchers/") && method == "GET")
            return Reply{200,
                         {{"success", true},
                          {"data", openDocuments(path.mid(26), query.queryItemValue("type", QUrl::FullyDecoded))}}};
        // A settlement marks the documents it names settled: each one's due drops by the amount
        // named (to nothing at most); it moves no money, the payments did (demo_books.h).
        if (path == "accounts/bbm/create-voucher" && method == "POST") {
            const QJsonArray lines = body.value("voucherLines").toArray();
            if (lines.isEmpty()) return Reply{400, {{"success", false}, {"response", "No vouchers selected"}}};
            QList<std::pair<QString, QJsonObject>> settled;
            for (const QJsonValue& l : lines) {
                const QString id = l.toObject().value("voucherId").toString();
                std::optional<QJsonObject> d;
                QString kind;
                for (const char* k : {"sale", "purchase", "expensePurchase"})
                    if (!d && m_store.has(k) && (d = m_store.find(k, id))) kind = k;
                if (!d) return Reply{404, {{"success", false}, {"response", "Voucher not found"}}};
                settled.append({kind, *d});
            }
            QJsonObject kept = body;
            for (auto it = kept.begin(); it != kept.end();) it = it.value().isNull() ? kept.erase(it) : it + 1;
            kept = m_store.add(kSettlement, kept);
            // Kept again, so the store completes each one's due with the settlement.
            for (const auto& [kind, d] : settled) m_store.replace(kind, d.value("_id").toString(), d);
            return Reply{201, {{"success", true}, {"data", kept}}};
        }
        if (path != "payment" && path != "receipt" && path != "journal") return std::nullopt;
        // DELETE "receipt" removes a payment or a receipt, DELETE "journal" a journal, by "_id".
        if (method == "DELETE" && path != "payment") {
            const QString id = body.value("_id").toString();
            const std::optional<QJsonObject> old = m_store.find(kKind, id);
            const bool journal = old && old->value("type").toString() == "journal";
            if (!old || journal != (path == "journal"))
                return Reply{404, {{"success", false}, {"response", "Voucher not found"}}};
            m_store.remove(kKind, id);
            refreshBills(*old);
            return Reply{200, {{"success", true}, {"data", QJsonObject{{"_id", id}}}}};
        }
        if (method != "POST" && method != "PATCH") return std::nullopt;
        const QString refusal = refusalOf(path, body);
        if (!refusal.isEmpty()) return Reply{400, {{"success", false}, {"response", refusal}}};
        QJsonObject voucher = body;
        for (auto it = voucher.begin(); it != voucher.end();) it = it.value().isNull() ? voucher.erase(it) : it + 1;
        voucher.insert("type", path);
        // A payment's or receipt's lines are of its kind, as the server keeps them (a journal line
        // says its own side).
        if (path != "journal") {
            QJsonArray lines = voucher.value("transactionLines").toArray();
            for (qsizetype i = 0; i < lines.size(); ++i) {
                QJsonObject line = lines.at(i).toObject();
                line.insert("type", path);
                lines.replace(i, line);
            }
            voucher.insert("transactionLines", lines);
        }
        if (method == "POST") {
            voucher.remove("_id");
            const QJsonObject kept = m_store.add(kKind, voucher);
            refreshBills(kept);
            return Reply{201, {{"success", true}, {"data", kept}}};
        }
        const std::optional<QJsonObject> old = m_store.find(kKind, voucher.value("_id").toString());
        if (!old || old->value("type").toString() != path)
            return Reply{404, {{"success", false}, {"response", "Voucher not found"}}};
        const QJsonObject kept = *m_store.replace(kKind, voucher.value("_id").toString(), voucher);
        refreshBills(*old);
        refreshBills(kept);
        return Reply{200, {{"success", true}, {"data", kept}}};
    }

private:
    // The bills a receipt or payment allocates to are kept again, so the store completes each one's
    // due with what the voucher's bill-wise lines paid (demo_books.h, `settledFor`).
    void refreshBills(const QJsonObject& voucher) {
        for (const QString& id : DemoBooks::billsOf(voucher))
            for (const char* k : {"sale", "purchase", "expensePurchase"})
                if (m_store.has(k))
                    if (const std::optional<QJsonObject> d = m_store.find(k, id)) {
                        m_store.replace(k, id, *d);
                        break;
                    }
    }

    // What the server refuses: a voucher without date or lines, a line without an account or with an
    // amount below 0, a journal whose sides do not balance (in 1/10,000).
    static QString refusalOf(const QString& kind, const QJsonObject& v) {
        if (v.value("date").toString().isEmpty()) return "Date is required";
        const QJsonArray lines = v.value("transactionLines").toArray();
        if (kind != "journal" && lines.isEmpty()) return "Transaction lines are required";
        qint64 debit = 0, credit = 0;
        for (const QJsonValue& l : lines) {
            const QJsonObject line = l.toObject();
            if (line.value("to").toObject().value("_id").toString().isEmpty()) return "Every line needs an account";
            if (line.value("amount").toDouble() < 0) return "Amounts cannot be negative";
            const qint64 units = qRound64(line.value("amount").toDouble() * 10000);
            (line.value("type").toString() == "journalCredit" ? credit : debit) += units;
        }
        if (kind == "journal" && debit != credit) return "Total Credit and Debit amounts should be equal";
        return {};
    }

    QJsonObject duePurchases(const QUrlQuery& query) const {
        const QString supplier = query.queryItemValue("supplier");
        const QString location = query.queryItemValue("location");
        QList<QJsonObject> due;
        const auto idOf = [](const QJsonValue& v) {
            return v.isObject() ? v.toObject().value("_id").toString() : v.toString();
        };
        for (const QJsonObject& p : m_store.all("purchase")) {
            if (p.value("isPurchaseReturn").toBool() || p.value("type").toString() == "Return") continue;
            if (idOf(p.value("supplier")) != supplier) continue;
            if (!location.isEmpty() && idOf(p.value("location")) != location) continue;
            if (p.value("dueAmount").toDouble() <= 0) continue;
            due.append(p);
        }
        return DocumentStore::page(due, QUrlQuery());
    }

    // "Sales" lists the account's sales with an amount due, "Purchases" its purchases, "Expense
    // Purchases" its expense purchases; each as the ledger shows a document: "_id", "type",
    // "voucherNo", "to" (the account), "amount", "byDue".
    QJsonArray openDocuments(const QString& account, const QString& kind) const {
        const auto idOf = [](const QJsonValue& v) {
            return v.isObject() ? v.toObject().value("_id").toString() : v.toString();
        };
        const bool sales = kind == "Sales";
        const QString stored = sales                         ? "sale"
                               : kind == "Purchases"         ? "purchase"
                               : kind == "Expense Purchases" ? "expensePurchase"
                                                             : QString();
        if (stored.isEmpty() || !m_store.has(stored)) return {};
        QJsonArray out;
        for (const QJsonObject& d : m_store.all(stored)) {
            if (idOf(d.value(sales ? "customer" : "supplier")) != account || d.value("dueAmount").toDouble() <= 0)
                continue;
            if (!sales && (d.value("isPurchaseReturn").toBool() || d.value("type").toString() == "Return")) continue;
            const QJsonValue party = d.value(sales ? "customer" : "supplier");
            out.append(QJsonObject{
                {"_id", d.value("_id")},
                {"type", stored},
                {"voucherNo", d.value(sales ? "invoiceNo" : "voucherNo")},
                {"to", party.isObject() ? QJsonObject{{"_id", idOf(party)}, {"name", party.toObject().value("name")}}
                                        : QJsonObject{{"_id", idOf(party)}}},
                {"amount", d.value("finalTotal")},
                {"byDue", d.value("dueAmount")}});
        }
        return out;
    }

    DocumentStore& m_store;
};

}  // namespace standin
