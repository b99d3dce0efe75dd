// What the role editor, the location editor and the activity log send and read: roles created,
// updated and deleted in the users' role list, locations patched over the demo business's own (each
// with an address and its document counters), and an activity log of several days, paged. Kept in
// memory, so a saved role or location comes back at the next load. Header-only, so that screen tests
// can share it.
#pragma once

#include "document_store.h"

#include <QDateTime>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QTimeZone>
#include <QUrlQuery>
#include <QUuid>
#include <algorithm>
#include <optional>

namespace standin {

class DemoAdminEditors {
public:
    struct Reply {
        int status = 200;
        QJsonObject body;
    };

    // `now`: the moment the log's latest entry is dated at (entries go back from there, a few a day).
    explicit DemoAdminEditors(QDateTime now = QDateTime::currentDateTimeUtc()) {
        static const char* const what[] = {"Sale INV-%1 edited", "Purchase PUR-%1 amount changed",
                                           "Receipt RCP-%1 updated", "Payment PAY-%1 corrected", "Sale INV-%1 deleted"};
        static const char* const who[] = {"Asha (Admin)", "Manu (Manager)", "Chitra (Cashier)"};
        const QDateTime start = now.toUTC();
        for (int i = 0; i < 60; ++i) {
            // Three entries a day, the newest first, two hours and a bit apart.
            const QDateTime at = start.addDays(-(i / 3)).addSecs(-(i % 3) * 7500);
            QJsonObject entry{{"_id", QStringLiteral("log-%1").arg(i)},
                              {"date", at.toString(Qt::ISODateWithMs)},
                              {"description", QString::fromLatin1(what[i % 5]).arg(1000 + i)},
                              {"oldAmount", 1000.0 + 25 * i},
                              {"newAmount", 1200.0 + 20 * i}};
            if (i % 7 != 6)
                entry.insert("addedBy", QJsonObject{{"_id", QStringLiteral("u-%1").arg(i % 3)}, {"name", who[i % 3]}});
            m_log.append(entry);
        }
    }

    // The answer to `method` on `path` (after "/api/v1/"), or nothing for a path it does not keep.
    // Roles are kept in `store` (kind "role"); `locations` are those of the signed-in
    // user's business as the demo keeps them.
    std::optional<Reply> handle(const QString& method, const QString& path, const QUrlQuery& query,
                                const QJsonObject& body, DocumentStore& store, const QJsonArray& locations) {
        const auto ok = [](const QJsonValue& data) { return Reply{200, {{"success", true}, {"data", data}}}; };
        const auto refused = [](int status, const QString& text) {
            return Reply{status, {{"success", false}, {"response", text}}};
        };
        if (path == "location") {
            if (method == "GET") {
                QList<QJsonObject> shown;
                for (const QJsonValue& l : currentLocations(locations)) shown.append(l.toObject());
                QJsonArray out;
                for (const QJsonObject& l : DocumentStore::narrowed(shown, query)) out.append(l);
                return ok(out);
            }
            if (method == "PATCH") {
                const QString id = body.value("_id").toString();
                for (const QJsonValue& l : locations)
                    if (!id.isEmpty() && l.toObject().value("_id").toString() == id) {
                        m_locations.insert(id, body);
                        return ok(body);
                    }
                return refused(404, "Location Not Found");
            }
        }
        if (path == "user-role/create" && method == "POST") {
            if (body.value("name").toString().isEmpty()) return refused(400, "Name is required");
            QJsonObject role = body;
            role.remove("_id");
            return ok(store.add("role", role));
        }
        if (path == "user-role/update" && method == "PATCH") {
            if (const auto kept = store.replace("role", body.value("_id").toString(), body)) return ok(*kept);
            return refused(404, "Role Not Found");
        }
        if (path.startsWith("user-role/delete/") && method == "DELETE") {
            const QString id = path.mid(int(qstrlen("user-role/delete/")));
            if (store.remove("role", id)) return ok(QJsonObject{{"_id", id}});
            return refused(404, "Role Not Found");
        }
        if (path == "activitylog" && method == "GET") return ok(logPage(query));
        return std::nullopt;
    }

private:
    // The demo's locations with what the editor saved over them; one that was never saved gets the
    // address and counters a set-up location has.
    QJsonArray currentLocations(const QJsonArray& locations) const {
        QJsonArray out;
        int n = 0;
        for (const QJsonValue& v : locations) {
            QJsonObject l = v.toObject();
            const QString id = l.value("_id").toString();
            if (m_locations.contains(id)) {
                out.append(m_locations.value(id));
                continue;
            }
            ++n;
            l.insert("address", QJsonObject{{"buildingNo", QStringLiteral("%1/12").arg(n)},
                                            {"address1", "MG Road"},
                                            {"address2", "Ernakulam"},
                                            {"landmark", "Near the metro"},
                                            {"State", "Kerala"},
                                            {"Country", "India"},
                                            {"pincode", 682011 + n},
                                            {"stateCode", "32"}});
            l.insert("contactNo", 9847000000LL + n);
            l.insert("mailId", QStringLiteral("branch%1@demotraders.in").arg(n));
            l.insert("taxNo", QStringLiteral("32ABCDE1234F%1Z5").arg(n));
            const char* counters[] = {"invoiceNoSeq", "skuSeq",         "rInvoiceNoSeq",    "purchaseNoSeq",
                                      "journalNoSeq", "rPurchaseNoSeq", "transactionNoSeq", "paymentNoSeq",
                                      "jobSheetSeq",  "receiptNoSeq"};
            int k = 0;
            for (const char* key : counters) l.insert(key, 100 * n + 10 * ++k);
            out.append(l);
        }
        return out;
    }

    QJsonObject logPage(const QUrlQuery& query) const {
        const qsizetype total = m_log.size();
        const int pageNo = std::max(0, query.queryItemValue("pageNo").toInt());
        const int limit = std::max(1, query.queryItemValue("limit").toInt());
        const qsizetype first = std::min<qsizetype>(qsizetype(pageNo) * limit, total);
        const qsizetype last = std::min<qsizetype>(first + limit, total);
        QJsonArray docs;
        for (qsizetype i = first; i < last; ++i) docs.append(m_log.at(i));
        return {{"docs", docs},
                {"totalDocs", total},
                {"limit", limit},
                {"pageNo", pageNo},
                {"totalPages", int((total + limit - 1) / limit)},
                {"from", last > first ? first + 1 : 0},
                {"to", last}};
    }

    QHash<QString, QJsonObject> m_locations;  // saved by the editor, by id
    QJsonArray m_log;                         // newest first
};

}  // namespace standin
