// The demo business's bookings as the bookings list and the booking form read and write them: two
// bookings of catalogue products for the demo customers, kept in memory so that a new or edited
// booking shows at the next load. Header-only, so that screen tests can share it.
#pragma once

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QUrlQuery>
#include <QUuid>
#include <optional>

namespace standin {

class DemoBookings {
public:
    struct Reply {
        int status = 200;
        QJsonObject body;
    };

    DemoBookings() {
        const QJsonObject shirt = bookingProduct("p-shirt", "SKU-1001", "Cotton Shirt", 899, 799);
        const QJsonObject tea = bookingProduct("p-tea", "SKU-1002", "Masala Tea 250g", 130, 120);
        m_bookings.append(QJsonObject{{"_id", "bk-1"},
                                      {"bookingId", "BK-0001"},
                                      {"business", "demo"},
                                      {"location", "l-kochi"},
                                      {"customer", QJsonObject{{"_id", "ac-asha"}, {"name", "Asha Traders"}, {"type", "sundry-debtors"}}},
                                      {"itemLines", QJsonArray{QJsonObject{{"item", shirt}, {"quantity", 2}},
                                                               QJsonObject{{"item", tea}, {"quantity", 1}}}},
                                      {"bookingDate", "2026-12-18T10:30:00.000"},
                                      {"bookingCreatedOn", "2026-12-10T09:00:00.000"},
                                      {"status", "Requested"},
                                      {"finalTotal", 1718}});
        m_bookings.append(QJsonObject{{"_id", "bk-2"},
                                      {"bookingId", "BK-0002"},
                                      {"business", "demo"},
                                      {"location", "l-kochi"},
                                      {"customer", QJsonObject{{"_id", "ac-biju"}, {"name", "Biju Menon"}, {"type", "sundry-debtors"}}},
                                      {"itemLines", QJsonArray{QJsonObject{{"item", tea}}}},
                                      {"bookingDate", "2026-12-20T00:00:00.000"},
                                      {"status", "Confirmed"}});
    }

    QJsonArray bookings() const { return m_bookings; }

    std::optional<Reply> handle(const QString& method, const QString& path, const QUrlQuery& query, const QJsonObject& body) {
        Q_UNUSED(query);
        if (path == QLatin1String("booking/get/all") && method == QLatin1String("GET")) {
            const int count = int(m_bookings.size());
            return Reply{200, {{"success", true},
                               {"data", QJsonObject{{"docs", m_bookings}, {"pageNo", 0}, {"limit", 25}, {"from", count ? 1 : 0},
                                                    {"to", count}, {"totalDocs", count}, {"totalPages", 1}}}}};
        }
        if (path == QLatin1String("booking/create") && method == QLatin1String("POST")) {
            QJsonObject b = body;
            b.insert("_id", QString(QStringLiteral("bk-") + QUuid::createUuid().toString(QUuid::Id128).left(8)));
            b.insert("bookingId", QStringLiteral("BK-%1").arg(int(m_bookings.size()) + 1, 4, 10, QLatin1Char('0')));
            b.insert("bookingCreatedOn", QDateTime::currentDateTime().toString(Qt::ISODateWithMs));
            m_bookings.append(b);
            return Reply{200, {{"success", true}, {"data", b}}};
        }
        if (path.startsWith(QLatin1String("booking/update/")) && method == QLatin1String("PATCH")) {
            const QString id = path.mid(QStringLiteral("booking/update/").size());
            for (qsizetype i = 0; i < m_bookings.size(); ++i) {
                if (m_bookings.at(i).toObject().value("_id").toString() != id) continue;
                m_bookings.replace(i, body);
                return Reply{200, {{"success", true}, {"data", body}}};
            }
            return Reply{404, {{"success", false}, {"response", "No such booking"}}};
        }
        return std::nullopt;
    }

private:
    static QJsonObject bookingProduct(const char* id, const char* sku, const char* name, double mrp, double price) {
        return QJsonObject{{"_id", id},
                           {"sku", sku},
                           {"name", name},
                           {"isVariable", false},
                           {"isStockManaged", true},
                           {"variationLines", QJsonArray{QJsonObject{{"_id", QString(QString::fromLatin1(id) + "-line")},
                                                                     {"location", "l-kochi"},
                                                                     {"inStock", 40},
                                                                     {"mrpInc", mrp},
                                                                     {"salePriceInc", price}}}}};
    }

    QJsonArray m_bookings;
};

// The stand-in's one list of bookings.
inline DemoBookings& demoBookings() {
    static DemoBookings bookings;
    return bookings;
}

}  // namespace standin
