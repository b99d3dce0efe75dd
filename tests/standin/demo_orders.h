// The demo restaurant's orders and kitchen tickets: orders of every type (dine-in ones at tables),
// tickets of them, and the two status changes, kept in memory so that a completed order or a ticket
// marked ready shows at the next load. There is no live channel here: the socket.io test peer
// stands beside the stand-in for that. Header-only.
#pragma once

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QUrlQuery>
#include <optional>

namespace standin {

class DemoOrders {
public:
    struct Reply {
        int status = 200;
        QJsonObject body;
    };

    DemoOrders() {
        const QJsonObject admin{{"_id", "u-admin"}, {"name", "Asha (Admin)"}};
        const QJsonObject manager{{"_id", "u-manager"}, {"name", "Manu (Manager)"}};
        const QJsonObject cashier{{"_id", "u-cashier"}, {"name", "Chitra (Cashier)"}};
        const QJsonArray users{admin, manager, cashier};
        const QStringList types{"Dine In", "Delivery", "Take Away"};
        const QStringList dishes{"Masala Dosa", "Paneer Tikka", "Veg Biryani", "Filter Coffee", "Parotta", "Fish Curry"};
        const QDateTime first(QDate(2026, 12, 17), QTime(12, 5));
        for (int i = 0; i < 14; ++i) {
            const QString type = types.at(i % 3);
            QJsonArray lines;
            for (int k = 0; k <= i % 3; ++k)
                lines.append(QJsonObject{{"product", QJsonObject{{"_id", QString("p-%1").arg(k)}, {"name", dishes.at((i + k) % dishes.size())}}},
                                         {"quantity", 1 + (i + k) % 3}});
            QJsonObject order{{"_id", QString("o-%1").arg(101 + i)},
                              {"orderNo", QString("ORD-%1").arg(101 + i)},
                              {"orderType", type},
                              {"date", first.addSecs(i * 420).toString(Qt::ISODate)},
                              {"status", i % 4 == 0 ? "Pending With Kitchen" : "Preparing"},
                              {"isKotPrinted", i % 2 == 0},
                              {"isInvoicePrinted", i % 5 == 0},
                              {"isPaid", false},
                              {"isCanceled", false},
                              {"isCompleted", false},
                              {"kotNos", QJsonArray{QString::number(11 + i)}},
                              {"finalTotal", 180.0 + i * 45.5},
                              {"addedBy", users.at(i % 3)},
                              {"staff", users.at((i + 1) % 3)},
                              {"customer", QJsonObject{{"name", QString("Guest %1").arg(i + 1)}, {"phone", QString("98470%1").arg(10000 + i)}}},
                              {"itemLines", lines}};
            if (type == "Dine In") {
                QJsonArray tables{QJsonObject{{"_id", QString("t-%1").arg(1 + i % 6)}, {"name", QString("T%1").arg(1 + i % 6)}}};
                if (i % 2 == 1) tables.append(QJsonObject{{"_id", "t-7"}, {"name", "T7"}});
                order.insert("table", tables);
            }
            if (i % 5 == 0) order.insert("invoiceId", QJsonObject{{"_id", QString("s-%1").arg(i + 1)}, {"invoiceNo", QString("INV-%1").arg(1012 - i)}, {"finalTotal", order.value("finalTotal")}});
            m_orders.append(order);
            QJsonArray items;
            for (const QJsonValue& l : lines)
                items.append(QJsonObject{{"name", l["product"]["name"]}, {"quantity", l["quantity"]}, {"isCancelled", false}});
            m_kots.append(QJsonObject{{"_id", QString("k-%1").arg(11 + i)},
                                      {"kotNo", QString::number(11 + i)},
                                      {"date", first.addSecs(i * 420 + 60).toString(Qt::ISODate)},
                                      {"createdAt", first.addSecs(i * 420 + 60).toUTC().toString(Qt::ISODateWithMs)},
                                      {"isCancelled", i == 3},
                                      {"isCompleted", i == 5},
                                      {"order", order},
                                      {"orderItems", items}});
        }
    }

    std::optional<Reply> handle(const QString& method, const QString& path, const QUrlQuery& query, const QJsonObject& body) {
        const auto ok = [](const QJsonValue& data) { return Reply{200, {{"success", true}, {"data", data}}}; };
        if (path == "order" && method == "GET") return ok(page(orderMatches(query), query));
        if (path == "order/kot" && method == "GET") return ok(page(kotMatches(query), query));
        if (path == "order/status" && method == "PATCH") {
            for (qsizetype i = 0; i < m_orders.size(); ++i) {
                QJsonObject o = m_orders.at(i).toObject();
                if (o.value("_id") != body.value("_id")) continue;
                o.insert("isCompleted", body.value("isCompleted").toBool());
                o.insert("status", "Completed");
                m_orders.replace(i, o);
                return Reply{200, {{"success", true}}};
            }
            // An order taken at another till (one the live channel announced): known from now on, as changed.
            m_orders.append(QJsonObject{{"_id", body.value("_id")}, {"isCompleted", body.value("isCompleted").toBool()},
                                        {"isCanceled", body.value("isCancelled").toBool()}, {"status", "Completed"}});
            return Reply{200, {{"success", true}}};
        }
        if (path == "order/kot/status" && method == "POST") {
            for (qsizetype i = 0; i < m_kots.size(); ++i) {
                QJsonObject k = m_kots.at(i).toObject();
                if (k.value("_id") != body.value("_id")) continue;
                k.insert("isCancelled", body.value("isCancelled").toBool());
                k.insert("isCompleted", body.value("isCompleted").toBool());
                m_kots.replace(i, k);
                return Reply{200, {{"success", true}}};
            }
            return Reply{404, {{"success", false}, {"message", "KOT Not Found"}}};
        }
        return std::nullopt;
    }

private:
    QJsonArray orderMatches(const QUrlQuery& q) const {
        QJsonArray out;
        const QString type = q.queryItemValue("type", QUrl::FullyDecoded);
        const bool past = q.queryItemValue("isCanceled") == "true";
        for (const QJsonValue& v : m_orders) {
            const QJsonObject o = v.toObject();
            const bool done = o.value("isCompleted").toBool() || o.value("isCanceled").toBool();
            if (past != done) continue;
            if (!past && type != "All" && o.value("orderType").toString() != type) continue;
            out.append(o);
        }
        return out;
    }
    QJsonArray kotMatches(const QUrlQuery& q) const {
        QJsonArray out;
        const bool past = q.queryItemValue("type") == "past";
        const QString search = q.queryItemValue("search", QUrl::FullyDecoded);
        for (const QJsonValue& v : m_kots) {
            const QJsonObject k = v.toObject();
            const bool done = k.value("isCompleted").toBool() || k.value("isCancelled").toBool();
            if (past != done) continue;
            if (!search.isEmpty() && !k.value("kotNo").toString().contains(search)) continue;
            out.append(k);
        }
        return out;
    }
    static QJsonObject page(const QJsonArray& all, const QUrlQuery& q) {
        const int limit = qMax(1, q.queryItemValue("limit").toInt() ? q.queryItemValue("limit").toInt() : 25);
        const int pageNo = qMax(0, q.queryItemValue("pageNo").toInt());
        QJsonArray docs;
        for (int i = pageNo * limit; i < all.size() && i < (pageNo + 1) * limit; ++i) docs.append(all.at(i));
        const int totalPages = (int(all.size()) + limit - 1) / limit;
        return {{"docs", docs}, {"totalDocs", all.size()}, {"totalPages", totalPages}, {"limit", limit}, {"pageNo", pageNo},
                {"from", docs.isEmpty() ? 0 : pageNo * limit + 1}, {"to", pageNo * limit + int(docs.size())}};
    }

    QJsonArray m_orders;
    QJsonArray m_kots;
};

inline DemoOrders& demoOrders() {
    static DemoOrders orders;
    return orders;
}

}  // namespace standin
