// The demo business's bookings as the bookings list and the booking form read and write them: two
// bookings of catalogue products for the demo customers, kept in memory so that a new or edited
// booking shows at the next load (the document store).
#pragma once

#include "document_store.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QUrlQuery>
#include <optional>

namespace standin {

// Answers booking requests out of a document store that it is handed and does not own.
// Construction registers the "booking" collection and seeds two bookings into it. After that,
// handle picks an action by method and path, passes it to the store and wraps the outcome in a
// reply. No booking is held here, so what a create or update changes is whatever the store returns
// on the next list request.
class DemoBookings {
public:
    // A success carries "success" true and "data"; a failed update carries "success" false and a
    // "response" text instead.
    struct Reply {
        int status = 200;
        QJsonObject body;
    };

    explicit DemoBookings(DocumentStore& store) : m_store(store) {
        Collection bookings;
        bookings.kind = "booking";
        bookings.idPrefix = "bk-new-";
        bookings.numberField = "bookingId";
        // The seeded numbers are written out by hand in this same form: 1 padded to four digits
        // gives BK-0001.
        bookings.numberPattern = "BK-%1";
        bookings.numberWidth = 4;
        bookings.firstNumber = 3;  // after the two below
        bookings.dateField = "bookingDate";
        bookings.newestFirst = false;  // the bookings list shows them in the order they were made
        // The customer is kept as a nested object, hence the dotted name.
        bookings.searchFields = {"bookingId", "customer.name"};
        bookings.queryFields = {{"location", "location"}, {"customer", "customer"}, {"status", "status"}};
        store.define(bookings);
        const QJsonObject shirt = bookingProduct("p-shirt", "SKU-1001", "Cotton Shirt", 899, 799);
        const QJsonObject tea = bookingProduct("p-tea", "SKU-1002", "Masala Tea 250g", 130, 120);
        // The total is worked out from the sale prices, not the higher mrp: 2 x 799 + 1 x 120 =
        // 1718. Change a price or quantity and this figure must be changed by hand.
        store.seed("booking",
                   QJsonObject{{"_id", "bk-1"},
                               {"bookingId", "BK-0001"},
                               {"business", "demo"},
                               {"location", "l-kochi"},
                               {"customer",
                                QJsonObject{{"_id", "ac-asha"}, {"name", "Asha Traders"}, {"type", "sundry-debtors"}}},
                               {"itemLines", QJsonArray{QJsonObject{{"item", shirt}, {"quantity", 2}},
                                                        QJsonObject{{"item", tea}, {"quantity", 1}}}},
                               {"bookingDate", "2026-12-18T10:30:00.000"},
                               {"bookingCreatedOn", "2026-12-10T09:00:00.000"},
                               {"status", "Requested"},
                               {"finalTotal", 1718}});
        // This one has no quantity, total or creation time, so readers of the list also meet a
        // booking without those keys.
        store.seed("booking",
                   QJsonObject{{"_id", "bk-2"},
                               {"bookingId", "BK-0002"},
                               {"business", "demo"},
                               {"location", "l-kochi"},
                               {"customer",
                                QJsonObject{{"_id", "ac-biju"}, {"name", "Biju Menon"}, {"type", "sundry-debtors"}}},
                               {"itemLines", QJsonArray{QJsonObject{{"item", tea}}}},
                               {"bookingDate", "2026-12-20T00:00:00.000"},
                               {"status", "Confirmed"}});
    }

    // Both path and method must match. A known path with another method, such as POST on
    // booking/get/all, ends in nullopt rather than an error reply.
    std::optional<Reply> handle(const QString& method, const QString& path, const QUrlQuery& query,
                                const QJsonObject& body) {
        if (path == QLatin1String("booking/get/all") && method == QLatin1String("GET"))
            return Reply{200, {{"success", true}, {"data", m_store.page("booking", query)}}};
        if (path == QLatin1String("booking/create") && method == QLatin1String("POST")) {
            QJsonObject b = body;
            // Replaces any creation time the request sent. Local time is written without an
            // offset, the same form as the seeded dates.
            b.insert("bookingCreatedOn", QDateTime::currentDateTime().toString(Qt::ISODateWithMs));
            return Reply{200, {{"success", true}, {"data", m_store.add("booking", b)}}};
        }
        if (path.startsWith(QLatin1String("booking/update/")) && method == QLatin1String("PATCH")) {
            // The id is whatever follows the prefix: booking/update/bk-1 gives bk-1. The body is
            // passed on as sent, with no creation time added. An empty result from the store
            // becomes the 404 below.
            if (const auto b = m_store.replace("booking", path.mid(QStringLiteral("booking/update/").size()), body))
                return Reply{200, {{"success", true}, {"data", *b}}};
            return Reply{404, {{"success", false}, {"response", "No such booking"}}};
        }
        return std::nullopt;
    }

private:
    // Builds the product with a single variation line whose id derives from the product's, p-tea
    // giving p-tea-line. Stock and location are the same for each product made here.
    static QJsonObject bookingProduct(const char* id, const char* sku, const char* name, double mrp, double price) {
        return QJsonObject{
            {"_id", id},
            {"sku", sku},
            {"name", name},
            {"isVariable", false},
            {"isStockManaged", true},
            {"isEnabled", true},
            {"isPriceFixed", false},
            {"variationLines", QJsonArray{QJsonObject{{"_id", QString(QString::fromLatin1(id) + "-line")},
                                                      {"location", "l-kochi"},
                                                      {"inStock", 40},
                                                      {"mrpInc", mrp},
                                                      {"salePriceInc", price}}}}};
    }

    // Held by reference, so the store must outlive this object.
    DocumentStore& m_store;
};

}  // namespace standin
