// The demo restaurant's orders and kitchen tickets: orders of every type (dine-in ones at tables),
// tickets of them, and the two status changes, kept in memory so that a completed order or a ticket
// marked ready shows at the next load; orders saved at the point of sale join them (document store). A saved or changed
// order is announced on the live channel by main.cpp (demo_live.h). Header-only.
#pragma once

#include "document_store.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QUrlQuery>
#include <optional>

namespace standin {

// Fills a shared DocumentStore with fourteen open orders and one kitchen ticket for each, then
// answers order and ticket requests out of that store. The constructor defines the "order" and
// "kot" collections before seeding them, and it looks up sales in the same store, so those sales
// must already be there for an order to carry its invoice. handle() picks a branch by method and
// path, reads or writes the store and wraps the result in a Reply. Orders and tickets live in the
// store alone, so whatever one request changes is what the next one reads.
class DemoOrders {
public:
    struct Reply {
        int status = 200;
        QJsonObject body;
    };

    explicit DemoOrders(DocumentStore& store) : m_store(store) {
        // Current orders (isCompleted=false) are the open ones, past ones (isCanceled=true,
        // isCompleted=true) the completed or cancelled; "type" narrows the current ones to a kind of
        // order ("All" is every kind).
        Collection orders;
        orders.kind = "order";
        orders.idPrefix = "o-pos-";
        orders.numberField = "orderNo";
        orders.numberPattern = "ORD-%1";
        // The seeded orders take ORD-101 to ORD-114, so numbering from 501 keeps posted orders
        // clear of them. Tickets follow the same plan: 11 to 24 are seeded and 101 is their first
        // number.
        orders.firstNumber = 501;
        orders.dateField = "date";
        orders.searchFields = {"orderNo"};
        const auto done = [](const QJsonObject& o) {
            return o.value("isCompleted").toBool() || o.value("isCanceled").toBool();
        };
        // Both flags share this rule, so an order that is cancelled but not completed still
        // matches isCompleted=true. Any value other than "true" asks for the open orders. The
        // capture is by value because the rules are used after the constructor's locals are gone.
        const auto doneAsked = [done](const QString& asked, const QJsonObject& o) {
            return (asked == "true") == done(o);
        };
        orders.queryRules = {
            {"isCanceled", doneAsked},
            {"isCompleted", doneAsked},
            {"isPaid", [](const QString& asked,
                          const QJsonObject& o) { return (asked == "true") == o.value("isPaid").toBool(); }},
            {"type", [done](const QString& asked, const QJsonObject& o) {
                 // A past order passes whatever type is asked, so the type narrows the open orders
                 // only. With "Delivery", an open "Dine In" order drops out while a completed one
                 // stays.
                 return done(o) || asked == "All" || o.value("orderType").toString() == asked;
             }}};
        store.define(orders);
        Collection tickets;
        tickets.kind = "kot";
        tickets.idPrefix = "k-pos-";
        tickets.numberField = "kotNo";
        tickets.numberPattern = "%1";
        tickets.firstNumber = 101;
        tickets.searchFields = {"kotNo"};
        // Any value but "past" asks for the open tickets. Tickets spell their flag isCancelled and
        // orders spell theirs isCanceled; a rule reading the other spelling would find no value
        // and take it as false.
        tickets.queryRules = {{"type", [](const QString& asked, const QJsonObject& k) {
                                   return (asked == "past") ==
                                          (k.value("isCompleted").toBool() || k.value("isCancelled").toBool());
                               }}};
        store.define(tickets);
        const QJsonObject admin{{"_id", "u-admin"}, {"name", "Asha (Admin)"}};
        const QJsonObject manager{{"_id", "u-manager"}, {"name", "Manu (Manager)"}};
        const QJsonObject cashier{{"_id", "u-cashier"}, {"name", "Chitra (Cashier)"}};
        const QJsonArray users{admin, manager, cashier};
        const QStringList types{"Dine In", "Delivery", "Take Away"};
        const QStringList dishes{"Masala Dosa",   "Paneer Tikka", "Veg Biryani",
                                 "Filter Coffee", "Parotta",      "Fish Curry"};
        const QDateTime first(QDate(2026, 12, 17), QTime(12, 5));
        // The remainders of i vary the data in a repeatable way. For i = 3 this gives order o-104,
        // a "Dine In" order dated 12:26 (21 minutes after the first) with a total of 316.5, and
        // ticket k-14, dated one minute later.
        for (int i = 0; i < 14; ++i) {
            const QString type = types.at(i % 3);
            QJsonArray lines;
            // Whole sale lines, as an order's lines are read.
            for (int k = 0; k <= i % 3; ++k) {
                // An order has one to three lines, priced 60, 80 and 100. For i = 2 all three are
                // present, with quantities 3, 1 and 2.
                const double price = 60 + 20 * k;
                lines.append(QJsonObject{{"product", QJsonObject{{"_id", QString("p-%1").arg(k)},
                                                                 {"name", dishes.at((i + k) % dishes.size())},
                                                                 {"isStockManaged", false},
                                                                 {"isEnabled", true},
                                                                 {"isVariable", false},
                                                                 {"isPriceFixed", false}}},
                                         {"quantity", 1 + (i + k) % 3},
                                         {"unit_price", price},
                                         {"unit_price_before_discount", price},
                                         {"unitMrp", price},
                                         {"line_discount_type", "fixed"},
                                         {"line_discount_amount", 0},
                                         {"unit_price_inc_tax", price},
                                         {"unit_price_exc_tax", price},
                                         {"item_tax", 0},
                                         {"sell_line_note", ""}});
            }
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
                              {"customer", QJsonObject{{"name", QString("Guest %1").arg(i + 1)},
                                                       {"phone", QString("98470%1").arg(10000 + i)}}},
                              {"itemLines", lines}};
            if (type == "Dine In") {
                // Dine-in orders fall on i = 0, 3, 6, 9 and 12, so the first table alternates
                // between T1 and T4. The odd ones, 3 and 9, also get T7, which gives the list
                // orders that span two tables.
                QJsonArray tables{
                    QJsonObject{{"_id", QString("t-%1").arg(1 + i % 6)}, {"name", QString("T%1").arg(1 + i % 6)}}};
                if (i % 2 == 1) tables.append(QJsonObject{{"_id", "t-7"}, {"name", "T7"}});
                order.insert("table", tables);
            }
            // Its invoice: the demo's sale, whole.
            if (i % 5 == 0)
                if (const std::optional<QJsonObject> sale = store.find("sale", QString("s-%1").arg(i + 1)))
                    order.insert("invoiceId", *sale);
            // Stored only once the table and invoice are set, since the ticket below embeds this
            // same finished object. For i = 0, 5 and 10 the invoice is a copy of sale s-1, s-6 or
            // s-11; if the store has no such sale, invoiceId is left out.
            store.seed("order", order);
            QJsonArray items;
            for (const QJsonValue& l : lines)
                items.append(
                    QJsonObject{{"name", l["product"]["name"]}, {"quantity", l["quantity"]}, {"isCancelled", false}});
            // The ticket number 11 + i matches the entry in the order's kotNos, which ties the two
            // together. Tickets k-14 (cancelled) and k-16 (completed) start as past ones and the
            // other twelve as open. The embedded order is a copy, so a later change to the stored
            // order does not alter it.
            store.seed("kot",
                       QJsonObject{{"_id", QString("k-%1").arg(11 + i)},
                                   {"kotNo", QString::number(11 + i)},
                                   {"date", first.addSecs(i * 420 + 60).toString(Qt::ISODate)},
                                   {"createdAt", first.addSecs(i * 420 + 60).toUTC().toString(Qt::ISODateWithMs)},
                                   {"isCancelled", i == 3},
                                   {"isCompleted", i == 5},
                                   {"order", order},
                                   {"orderItems", items}});
        }
    }

    // An empty result means that the method and path belong to none of the branches here, which
    // differs from a 404 Reply, where the request was recognised but its ticket is unknown.
    std::optional<Reply> handle(const QString& method, const QString& path, const QUrlQuery& query,
                                const QJsonObject& body) {
        const auto ok = [](const QJsonValue& data) { return Reply{200, {{"success", true}, {"data", data}}}; };
        if (path == "order" && method == "GET") return ok(m_store.page("order", query));
        if (path == "order/kot" && method == "GET") return ok(m_store.page("kot", query));
        // An order saved at the point of sale joins the current orders; an edit replaces it.
        if (path == "order" && method == "POST") {
            QJsonObject order = body;
            // A flag that the body brings is kept; only a missing one is filled in, so an order
            // posted without flags is stored as open.
            if (!order.contains("isCompleted")) order.insert("isCompleted", false);
            if (!order.contains("isCanceled")) order.insert("isCanceled", false);
            return ok(m_store.add("order", order));
        }
        if (path == "order" && method == "PATCH") {
            // The body takes the place of the whole order, so it has to carry every field that
            // should survive. When the store has no order with that id, the body is sent back as
            // it came.
            if (const auto kept = m_store.replace("order", body.value("_id").toString(), body)) return ok(*kept);
            return ok(body);
        }
        if (path == "order/status" && method == "PATCH") {
            const QString id = body.value("_id").toString();
            // find() hands out a separate object, so the edits below count only once replace()
            // writes it back. A missing isCompleted in the body reads as false.
            if (auto o = m_store.find("order", id)) {
                o->insert("isCompleted", body.value("isCompleted").toBool());
                o->insert("status", "Completed");
                m_store.replace("order", id, *o);
                return Reply{200, {{"success", true}}};
            }
            // An order taken at another till (one the live channel announced): known from now on, as changed.
            m_store.add("order", QJsonObject{{"_id", id},
                                             {"isCompleted", body.value("isCompleted").toBool()},
                                             {"isCanceled", body.value("isCancelled").toBool()},
                                             {"status", "Completed"}});
            return Reply{200, {{"success", true}}};
        }
        if (path == "order/kot/status" && method == "POST") {
            const QString id = body.value("_id").toString();
            // Both flags are set from the body on each call, so one that is left out is cleared:
            // sending only isCompleted=true also lifts an earlier cancellation. Unlike an order
            // status, an unknown ticket is not added but answered with 404.
            if (auto k = m_store.find("kot", id)) {
                k->insert("isCancelled", body.value("isCancelled").toBool());
                k->insert("isCompleted", body.value("isCompleted").toBool());
                m_store.replace("kot", id, *k);
                return Reply{200, {{"success", true}}};
            }
            return Reply{404, {{"success", false}, {"message", "KOT Not Found"}}};
        }
        return std::nullopt;
    }

private:
    // Held by reference, so the store must outlive this object.
    DocumentStore& m_store;
};

}  // namespace standin
