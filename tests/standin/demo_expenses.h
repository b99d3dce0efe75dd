// The demo business's expense vouchers for the expense report: "reports/expenses?from&to" answers
// those dated within the range (both "dd-MM-yyyy", whole days; an empty or unreadable end leaves
// that side open). Sixty of them, one to three a day counted back from today, so the report always
// has rows for today and pages of 25. And its landed cost vouchers, kept in the document store:
// GET "landed-cost/get" pages them (from 0, sorted by "finalTotal" or "date"), GET
// "landed-cost/get/detail/<id>" reads one, POST "landed-cost/create" keeps a new one (with a voucher
// number, its item count and quantity, and the administrator as who added it), PATCH
// "landed-cost/update/<id>" replaces one (who added it kept), DELETE
// "landed-cost/delete/<id>" removes one. POST "expenseCategory" keeps a new expense category. Header-only.
#pragma once

#include "document_store.h"

#include <QDate>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QUrlQuery>
#include <optional>

namespace standin {

class DemoExpenses {
public:
    struct Reply {
        int status = 200;
        QJsonObject body;
    };

    explicit DemoExpenses(DocumentStore& store) : m_store(store) {
        Collection vouchers;
        vouchers.kind = kLanded;
        vouchers.idPrefix = "lc-";
        vouchers.numberField = "voucherNo";
        vouchers.numberPattern = "LC-%1";
        vouchers.numberWidth = 4;
        vouchers.dateField = "date";
        vouchers.searchFields = {"voucherNo"};
        vouchers.sortFields = {{"date", "date"}, {"finalTotal", "finalTotal"}};
        store.define(vouchers);
        Collection categories;
        categories.kind = kCategory;
        categories.idPrefix = "ec-";
        store.define(categories);
        const char* methods[] = {"Quantity", "Amount", "Manual"};
        for (int i = 1; i <= 3; ++i)
            m_store.seed(
                kLanded,
                QJsonObject{{"_id", QStringLiteral("lc-demo-%1").arg(i)},
                            {"voucherNo", QStringLiteral("LC-%1").arg(100 + i)},
                            {"date", QDateTime(QDate(2026, 12, 2 * i), QTime(12, 30), Qt::UTC).toString(Qt::ISODate)},
                            {"location", "l-kochi"},
                            {"amountDistributionMethod", methods[i - 1]},
                            {"finalTotal", 100.0 * i},
                            {"totalItems", i + 1},
                            {"totalQty", 4 * i},
                            {"narration", QStringLiteral("Freight on purchase %1").arg(i)},
                            {"addedBy", QJsonObject{{"_id", "u-admin"}, {"name", "Demo Admin"}}}});
    }

    std::optional<Reply> handle(const QString& method, const QString& path, const QUrlQuery& query,
                                const QJsonObject& body) {
        if (path == QLatin1String("landed-cost/get") && method == QLatin1String("GET"))
            return Reply{200, {{"success", true}, {"data", m_store.page(kLanded, query)}}};
        if (path.startsWith(QLatin1String("landed-cost/get/detail/")) && method == QLatin1String("GET")) {
            if (const auto v = m_store.find(kLanded, path.mid(23)))
                return Reply{200, {{"success", true}, {"data", *v}}};
            return Reply{404, {{"success", false}, {"response", "Voucher not found"}}};
        }
        if (path == QLatin1String("landed-cost/create") && method == QLatin1String("POST")) {
            if (body.value("sundryLines").toArray().isEmpty() || body.value("itemLines").toArray().isEmpty())
                return Reply{400, {{"success", false}, {"response", "Charges and items are required"}}};
            QJsonObject kept = counted(body);
            kept.remove("_id");
            // The service records who added it: the demo's administrator, the one who signs in.
            if (kept.value("addedBy").toObject().value("_id").toString().isEmpty())
                kept.insert("addedBy", QJsonObject{{"_id", "u-admin"}, {"name", "Asha (Admin)"}});
            return Reply{201, {{"success", true}, {"data", m_store.add(kLanded, kept)}}};
        }
        if (path.startsWith(QLatin1String("landed-cost/update/")) && method == QLatin1String("PATCH")) {
            QJsonObject changed = counted(body);
            // Who added a voucher stays as it was recorded.
            if (const auto stored = m_store.find(kLanded, path.mid(19)); stored && stored->contains("addedBy"))
                changed.insert("addedBy", stored->value("addedBy"));
            if (const auto kept = m_store.replace(kLanded, path.mid(19), changed))
                return Reply{200, {{"success", true}, {"data", *kept}}};
            return Reply{404, {{"success", false}, {"response", "Voucher not found"}}};
        }
        // A new expense category: kept for the list of categories and given back with its id.
        if (path == QLatin1String("expenseCategory") && method == QLatin1String("POST")) {
            if (body.value("title").toString().trimmed().isEmpty())
                return Reply{400, {{"success", false}, {"response", "Title is required"}}};
            return Reply{201, {{"success", true}, {"data", m_store.add(kCategory, body)}}};
        }
        if (path.startsWith(QLatin1String("landed-cost/delete/")) && method == QLatin1String("DELETE")) {
            if (m_store.remove(kLanded, path.mid(19))) return Reply{200, {{"success", true}, {"response", "Deleted"}}};
            return Reply{404, {{"success", false}, {"response", "Voucher not found"}}};
        }
        if (path != QLatin1String("reports/expenses") || method != QLatin1String("GET")) return std::nullopt;
        const QDate from =
            QDate::fromString(query.queryItemValue("from", QUrl::FullyDecoded), QStringLiteral("dd-MM-yyyy"));
        const QDate to =
            QDate::fromString(query.queryItemValue("to", QUrl::FullyDecoded), QStringLiteral("dd-MM-yyyy"));
        QJsonArray found;
        for (const QJsonValue& v : expenseVouchers()) {
            const QDate day =
                QDateTime::fromString(v.toObject().value("date").toString(), Qt::ISODate).toLocalTime().date();
            if ((from.isValid() && day < from) || (to.isValid() && day > to)) continue;
            found.append(v);
        }
        return Reply{200, {{"success", true}, {"data", found}}};
    }

private:
    static constexpr const char* kLanded = "landedCostVoucher";
    static constexpr const char* kCategory = "expenseCategory";

    // The counts the server keeps on a voucher: its items and their quantity.
    static QJsonObject counted(QJsonObject v) {
        const QJsonArray items = v.value("itemLines").toArray();
        double qty = 0;
        for (const QJsonValue& i : items) qty += i.toObject().value("quantity").toDouble();
        v.insert("totalItems", items.size());
        v.insert("totalQty", qty);
        return v;
    }

public:
    // The expense vouchers, counted back from today (the books post them: demo_books.h). They are the
    // past: today's three fall between midnight and the moment the demo started, so they come before
    // whatever the user enters (a ledger's running balance and the day's opening cash follow them).
    static QJsonArray expenseVouchers() {
        static const char* const kNarrations[] = {"Office rent", "Electricity bill", "",
                                                  "Staff tea",   "Courier charges",  "Generator diesel"};
        static const QDateTime started = QDateTime::currentDateTime();
        QJsonArray out;
        const QDate today = started.date();
        const qint64 sinceMidnight = QDateTime(today, QTime(0, 0)).secsTo(started);
        for (int i = 0; i < 60; ++i) {
            const QDate day = today.addDays(-(i / 3));
            const QDateTime when = i < 3 ? QDateTime(today, QTime(0, 0)).addSecs(sinceMidnight * (i + 1) / 4)
                                         : QDateTime(day, QTime(10 + i % 3, 15));
            QJsonObject v{{"_id", QStringLiteral("ex-%1").arg(i + 1)},
                          {"voucherNo", QStringLiteral("EXV-%1").arg(3001 + i)},
                          {"date", when.toUTC().toString(Qt::ISODate)},
                          {"type", "expense"},
                          {"finalTotal", 150 + (i * 37) % 900 + (i % 4) * 0.25}};
            const char* narration = kNarrations[i % 6];
            if (*narration) v.insert("description", QString::fromLatin1(narration));
            out.append(v);
        }
        return out;
    }

private:
    DocumentStore& m_store;
};

}  // namespace standin
