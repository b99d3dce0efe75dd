// The demo business's expense purchases, kept in the document store: five at start (four purchases,
// one of them partly returned, and that return), POST "expense-purchase" keeps a new one (with a voucher number), PATCH
// replaces a kept one by its "_id", GET "expense-purchase/single" reads one back, GET
// "expense-purchase/search" pages them (from 0) by "type", "supplier", a voucher "search", "from" and
// "to" dates, the "Search" column filters and a sort by date, DELETE "expense-purchase/<id>" removes one;
// POST, PATCH and DELETE (by the body's "_id") "expense-purchase/return" keep, replace and remove a return.
// Also the expense items that "product/search" finds by name or SKU (office supplies, fuel, a
// variable one); the projects an amount is split over are demo_projects.h's. Header-only.
#pragma once

#include "demo_projects.h"
#include "document_store.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QUrlQuery>
#include <algorithm>
#include <optional>

namespace standin {

// Answers the expense-purchase requests, and the product searches that match an expense item, from
// one kind of record in a shared DocumentStore. The constructor defines the kind and then seeds
// it, building the lines and totals from the same products() that the search offers. handle()
// tests the paths in a fixed order, from the longer ones down to the bare "expense-purchase", and
// writes go straight to the store, so later reads see them. Purchases and returns live side by
// side and differ by "type" and "isPurchaseReturn", which typed() and the return branch fill in.
class DemoExpensePurchase {
public:
    struct Reply {
        int status = 200;
        QJsonObject body;
    };

    explicit DemoExpensePurchase(DocumentStore& store) : m_store(store) {
        Collection purchases;
        purchases.kind = kKind;
        purchases.idPrefix = "ep-";
        // Numbers for purchases posted later. The seeded records bring their own vouchers,
        // "EXP-..." and "EXR-...", so the two groups can be told apart in a list.
        purchases.numberField = "voucherNo";
        purchases.numberPattern = "EP-%1";
        purchases.numberWidth = 4;
        purchases.dateField = "purchaseDate";
        purchases.searchFields = {"voucherNo"};
        purchases.queryFields = {{"type", "type"}, {"supplier", "supplier"}};
        // Each pair leads from the name used in a request to the field of the record: a sort by
        // "date" reads "purchaseDate", one by "totalAmount" reads "finalTotal".
        purchases.sortFields = {{"date", "purchaseDate"}, {"totalAmount", "finalTotal"}};
        // The kind has to be defined before seed() runs, because seed() both writes records of it
        // and reads one back to build the return.
        store.define(purchases);
        seed();
    }

    // An empty optional means the request is not answered here, which is different from a Reply
    // with 404: that one says the path is ours but the record is not there. A new path below
    // "expense-purchase/" that takes DELETE must be tested before the delete by id.
    std::optional<Reply> handle(const QString& method, const QString& path, const QUrlQuery& query,
                                const QJsonObject& body) {
        if (path == "expense-purchase/search" && method == "GET")
            return Reply{200, {{"success", true}, {"data", m_store.page(kKind, query)}}};
        // Returns are kept with the purchases, as type "Return"; their paths come before the delete
        // by id, which would read "return" as an id.
        if (path == "expense-purchase/return") {
            // A return is deleted by the "_id" in the body, unlike a purchase, whose id is the end
            // of the path.
            if (method == "DELETE") {
                if (m_store.remove(kKind, body.value("_id").toString()))
                    return Reply{200, {{"success", true}, {"response", "Deleted"}}};
                return Reply{404, {{"success", false}, {"response", "Purchase return not found"}}};
            }
            // Type and flag are set over whatever the body says, so a record sent to this path is
            // kept as a return even if the sender copied it from a purchase with "type"
            // "Purchase".
            QJsonObject back = body;
            back.insert("type", "Return");
            back.insert("isPurchaseReturn", true);
            if (method == "POST") {
                if (!body.value("supplier").isObject() || body.value("itemLines").toArray().isEmpty())
                    return Reply{400, {{"success", false}, {"response", "Supplier and lines are required"}}};
                // A return is often built from a purchase and may still carry an "_id"; a new
                // record must not go to the store under that one.
                back.remove("_id");
                return Reply{201, {{"success", true}, {"data", m_store.add(kKind, back)}}};
            }
            if (method == "PATCH") {
                // The body goes in as the whole new record; nothing is merged with the kept one
                // here, so a field the sender leaves out is not carried over by this code. The
                // supplier and line checks of POST are not made for a PATCH.
                if (const auto kept = m_store.replace(kKind, body.value("_id").toString(), back))
                    return Reply{200, {{"success", true}, {"data", *kept}}};
                return Reply{404, {{"success", false}, {"response", "Purchase return not found"}}};
            }
            return std::nullopt;
        }
        if (path.startsWith("expense-purchase/") && method == "DELETE") {
            // 17 is the length of "expense-purchase/", so "expense-purchase/ep-demo-3" gives the
            // id "ep-demo-3". Change the number together with the prefix.
            if (m_store.remove(kKind, path.mid(17))) return Reply{200, {{"success", true}, {"response", "Deleted"}}};
            return Reply{404, {{"success", false}, {"response", "Purchase not found"}}};
        }
        if (path == "product/search" && method == "GET") {
            // The search text is trimmed, while the SKU is taken as sent, since it has to match
            // exactly.
            const QString search = query.queryItemValue("search", QUrl::FullyDecoded).trimmed();
            const QString sku = query.queryItemValue("sku", QUrl::FullyDecoded);
            QJsonArray found;
            for (const QJsonValue& v : products()) {
                const QJsonObject p = v.toObject();
                // A given SKU decides alone and the search text is then ignored. The SKU "EXP-10"
                // finds nothing, because it must be equal to the item's.
                if (!sku.isEmpty() && p.value("sku").toString() != sku) continue;
                // Without a SKU, the text may be any part of the name or SKU, in any case: "tea"
                // finds the Office Tea and Snacks, "exp-10" finds all four items. An empty text
                // matches nothing, so a request with neither ends as not answered here.
                if (sku.isEmpty() &&
                    (search.isEmpty() || !(p.value("name").toString().contains(search, Qt::CaseInsensitive) ||
                                           p.value("sku").toString().contains(search, Qt::CaseInsensitive))))
                    continue;
                found.append(p);
            }
            // Other searches are the catalogue's.
            if (found.isEmpty()) return std::nullopt;
            return Reply{200, {{"success", true}, {"data", found}}};
        }
        if (path == "expense-purchase/single" && method == "GET") {
            if (const auto p = m_store.find(kKind, query.queryItemValue("id")))
                return Reply{200, {{"success", true}, {"data", *p}}};
            return Reply{404, {{"success", false}, {"response", "Purchase not found"}}};
        }
        // From here on just the bare path is left; "expense-purchase/" with anything behind it has
        // been handled above or is not ours.
        if (path != "expense-purchase") return std::nullopt;
        if (method == "POST") {
            // The supplier has to be an object, so a plain id string is refused too. Missing lines
            // read as an empty array and fail in the same way as an empty list. Seeded records go
            // straight to the store and skip this check, which is how one of them can have no
            // supplier.
            if (!body.value("supplier").isObject() || body.value("itemLines").toArray().isEmpty())
                return Reply{400, {{"success", false}, {"response", "Supplier and lines are required"}}};
            return Reply{201, {{"success", true}, {"data", m_store.add(kKind, typed(body))}}};
        }
        if (method == "PATCH") {
            if (const auto kept = m_store.replace(kKind, body.value("_id").toString(), typed(body)))
                return Reply{200, {{"success", true}, {"data", *kept}}};
            return Reply{404, {{"success", false}, {"response", "Purchase not found"}}};
        }
        return std::nullopt;
    }

    // Builds the list anew at each call. The order counts: seed() names items by their index here
    // (0 paper, 1 diesel, 2 tea), so new items belong at the end.
    static QJsonArray products() {
        auto item = [](const char* id, const char* sku, const char* name, double cost, double rate,
                       bool variable = false) {
            QJsonObject p{{"_id", id},
                          {"sku", sku},
                          {"name", name},
                          {"isEnabled", true},
                          {"isVariable", variable},
                          {"isForExpenseOnly", true},
                          {"isStockManaged", false},
                          {"isPriceFixed", false}};
            // An untaxed item has no "taxScheme" at all. seed() relies on a missing one reading as
            // a rate of 0; for 18 the scheme is "t-gst18", "GST 18%".
            if (rate > 0)
                p.insert("taxScheme", QJsonObject{{"_id", QStringLiteral("t-gst%1").arg(rate)},
                                                  {"name", QStringLiteral("GST %1%").arg(rate)},
                                                  {"value", rate}});
            // One line for each item, even the variable one, with an id made from the item's:
            // "p-exp-tea-line". seed() takes cost and batch from the first line, so the array must
            // never be empty.
            p.insert("variationLines", QJsonArray{QJsonObject{{"_id", QString(QString::fromLatin1(id) + "-line")},
                                                              {"product", id},
                                                              {"purchasePriceExc", cost},
                                                              {"mrpInc", 0},
                                                              {"salePriceInc", 0},
                                                              {"inStock", 0}}});
            return p;
        };
        return {item("p-exp-paper", "EXP-101", "Printer Paper A4 Ream", 250, 18),
                item("p-exp-diesel", "EXP-102", "Diesel for Generator", 95.5, 0),
                item("p-exp-tea", "EXP-103", "Office Tea and Snacks", 40, 5),
                item("p-exp-uniform", "EXP-104", "Staff Uniform Set", 600, 12, true)};
    }

    // The projects amounts are split over: the demo's own (demo_projects.h answers "project").
    static QJsonArray projects() { return {DemoProjects::projectRef(0), DemoProjects::projectRef(1)}; }

private:
    static constexpr const char* kKind = "expensePurchase";

    // The list tells purchases from returns by "type".
    static QJsonObject typed(QJsonObject p) {
        // A type that was sent is kept as it is; the flag decides just when there is none. A body
        // without both becomes a "Purchase".
        if (p.value("type").toString().isEmpty())
            p.insert("type", p.value("isPurchaseReturn").toBool() ? "Return" : "Purchase");
        return p;
    }

    // Whole records, as the list and the detail read them: lines of the expense items with their
    // batch, payments of the paid ones, a split over the projects, the tax block.
    void seed() {
        const QJsonArray items = products();
        // Holds bare pointers to its texts, so whatever they point to must live until the loop
        // below has stored the records. String literals do; built texts need an owner.
        struct Seed {
            const char* id;
            const char* voucher;
            int day;
            const char* supplierId;
            const char* supplier;                 // empty: no supplier
            QList<std::pair<int, double>> lines;  // item index, quantity
            bool paid;
            double returned;
        };
        QList<Seed> seeds{
            {"ep-demo-1", "EXP-1001", 2, "ac-cochin", "Cochin Textiles", {{0, 2}, {2, 1.5}}, true, 0},
            {"ep-demo-2", "EXP-1002", 5, "ac-deepa", "Deepa Stores", {{1, 4}}, false, 95.5},
            {"ep-demo-3", "EXP-1003", 9, "ac-cochin", "Cochin Textiles", {{0, 1}, {1, 2}, {2, 4}}, false, 0},
            {"ep-demo-4", "EXP-1004", 12, "", "", {{2, 3}}, true, 0}};
        // Enough plain ones after them for a second page of 25 (days of November).
        static const QList<QByteArray> more = [] {
            // The owner of the built ids and vouchers, static so that the pointers taken from it
            // stay valid. Two texts for each i, id then voucher: i = 5 puts "ep-demo-5" and
            // "EXP-1005" at 0 and 1, i = 30 fills 50 and 51.
            QList<QByteArray> texts;
            for (int i = 5; i <= 30; ++i)
                texts << QByteArray("ep-demo-") + QByteArray::number(i)
                      << QByteArray("EXP-10") + QByteArray::number(i).rightJustified(2, '0');
            return texts;
        }();
        // The day is 30 + i, from 35 to 60, and the loop below turns it into a November date: i =
        // 5 gives 35 and 30 November, i = 30 gives 60 and 30 - 25 = 5 November. These 26 with the
        // four above and the return make 31 records. The bounds and the "i - 5" must match the
        // loop that filled the texts.
        for (int i = 5; i <= 30; ++i) {
            const bool deepa = i % 3 == 0;
            seeds.append({more.at((i - 5) * 2).constData(),
                          more.at((i - 5) * 2 + 1).constData(),
                          30 + i,
                          deepa ? "ac-deepa" : "ac-cochin",
                          deepa ? "Deepa Stores" : "Cochin Textiles",
                          {{i % 3, double(1 + i % 4)}},
                          i % 2 == 0,
                          0});
        }
        for (const Seed& seed : seeds) {
            // Days past 30 are those of November, counted back.
            const QDateTime when = seed.day <= 30
                                       ? QDateTime(QDate(2026, 12, seed.day), QTime(11, 15), Qt::UTC)
                                       : QDateTime(QDate(2026, 11, 30 - (seed.day - 35)), QTime(9, 40), Qt::UTC);
            QJsonArray lines;
            double taxable = 0, tax = 0;
            // Adds up the lines before tax and the tax apart. The first purchase: 2 reams at 250
            // are 500 with 90 tax, 1.5 of tea at 40 are 60 with 3 tax, so 560 taxable, 93 tax and
            // 653 in total.
            for (const auto& [index, qty] : seed.lines) {
                const QJsonObject product = items.at(index).toObject();
                const double cost =
                    product.value("variationLines").toArray().at(0).toObject().value("purchasePriceExc").toDouble();
                const double rate = product.value("taxScheme").toObject().value("value").toDouble();
                // A copy of the product's line, so the bought quantity lands in the batch and not
                // in the product stored beside it.
                QJsonObject batch = product.value("variationLines").toArray().at(0).toObject();
                batch.insert("purchaseQty", qty);
                // The unit fields are for one piece, 250, 295 with tax and 45 of tax for paper,
                // while the sums below are for the whole quantity. The line ids count from 1, as
                // "ep-demo-1-l1".
                lines.append(QJsonObject{
                    {"_id", QStringLiteral("%1-l%2").arg(QString::fromLatin1(seed.id)).arg(lines.size() + 1)},
                    {"product", product},
                    {"variations", QJsonArray{batch}},
                    {"qty", qty},
                    {"unitMrp", 0},
                    {"unit_price", cost},
                    {"unit_price_exc_tax", cost},
                    {"unit_price_inc_tax", cost * (1 + rate / 100)},
                    {"item_tax", cost * rate / 100}});
                taxable += cost * qty;
                tax += cost * qty * rate / 100;
            }
            const double total = taxable + tax;
            // Day 9 marks the one purchase with a discount and a project, and its 25 has to come
            // off in every place that tests for it. Its total is 654, so "finalTotal" is 629; 327,
            // half of the total before the discount, stays due and the payment is 629 - 327 = 302.
            // Paid and due must add up to "finalTotal".
            QJsonObject doc{
                {"_id", seed.id},
                {"voucherNo", seed.voucher},
                {"refNo", QStringLiteral("INV-%1").arg(seed.day * 7)},
                {"isPurchaseReturn", false},
                {"type", "Purchase"},
                {"status", "final"},
                {"purchaseDate", when.toString(Qt::ISODate)},
                {"createdAt", when.toString(Qt::ISODate)},
                {"location", "l-kochi"},
                {"gstType", seed.day % 2 ? "IGST" : "LGST"},
                {"taxableValue", taxable},
                {"taxValue", tax},
                {"discount", seed.day == 9 ? 25 : 0},
                {"freightCharges", 0},
                {"roundOffAmount", 0},
                {"finalTotal", total - (seed.day == 9 ? 25 : 0)},
                {"dueAmount", seed.paid ? 0 : total / 2},
                {"isPaid", seed.paid},
                {"paymentStatus", seed.paid ? "paid" : "due"},
                {"purchaseReturnTotal", seed.returned},
                {"itemLines", lines},
                {"taxData", QJsonObject{{"totalTaxableAmount", taxable},
                                        {"totalTaxAmount", tax},
                                        {"taxIdSummary", QJsonArray{QJsonObject{{"taxId", "9997"},
                                                                                {"taxPercentage", 18},
                                                                                {"taxableAmount", taxable},
                                                                                {"taxAmount", tax}}}},
                                        {"taxLines", QJsonArray{QJsonObject{{"title", "CGST"}, {"amount", tax / 2}},
                                                                QJsonObject{{"title", "SGST"}, {"amount", tax / 2}}}}}},
                // Paid in full, or all but its due.
                {"paymentLines",
                 QJsonArray{QJsonObject{{"_id", QStringLiteral("%1-pay").arg(QString::fromLatin1(seed.id))},
                                        {"date", when.toString(Qt::ISODate)},
                                        {"transactionNo", QStringLiteral("PAY-%1").arg(seed.day + 500)},
                                        {"amount", seed.paid ? total - (seed.day == 9 ? 25 : 0)
                                                             : total - (seed.day == 9 ? 25 : 0) - total / 2},
                                        {"name", "Cash"},
                                        {"from", QJsonObject{{"name", "Cash"}}}}}},
                {"projectLines", seed.day == 9
                                     ? QJsonArray{QJsonObject{{"project", projects().at(0)}, {"amount", total - 25}}}
                                     : QJsonArray{}}};
            // Tests the first character, so an empty name leaves the "supplier" key out altogether
            // instead of storing an empty object.
            if (*seed.supplier)
                doc.insert(
                    "supplier",
                    QJsonObject{{"_id", seed.supplierId}, {"name", seed.supplier}, {"type", "sundry-creditors"}});
            m_store.seed(kKind, doc);
        }
        // The return of the diesel of the second purchase.
        QJsonObject back = m_store.all(kKind).at(1);
        // The return starts as a copy of the second record in the store, so supplier and location
        // match its purchase. That holds while "ep-demo-2" is seeded second; what differs for a
        // return is overwritten from here on.
        back.insert("_id", "ep-demo-r1");
        back.insert("voucherNo", "EXR-2001");
        back.insert("isPurchaseReturn", true);
        back.insert("type", "Return");
        back.insert("ogPurchaseId", "ep-demo-2");
        back.insert("purchaseDate", QDateTime(QDate(2026, 12, 7), QTime(16, 0), Qt::UTC).toString(Qt::ISODate));
        // The copy brings along the 95.5 already returned, which belongs to the purchase and not
        // to its return.
        back.insert("purchaseReturnTotal", 0);
        // Qt's JSON values are copies: changing the line alone would not reach the record, so the
        // line goes back into the array and the array back into the record.
        QJsonArray backLines = back.value("itemLines").toArray();
        QJsonObject diesel = backLines.at(0).toObject();
        diesel.insert("_id", "ep-demo-r1-l1");
        diesel.insert("qty", 1);
        backLines.replace(0, diesel);
        back.insert("itemLines", backLines);
        // One unit of diesel at 95.5, and as diesel carries no tax the value before tax and the
        // final total are the same. It equals the amount returned on "ep-demo-2"; change them
        // together.
        for (const char* key : {"taxableValue", "finalTotal"}) back.insert(key, 95.5);
        back.insert("taxValue", 0);
        // The purchase was half due, 191 of 382, and not paid; the refund settles the return in
        // full, so both fields are reset.
        back.insert("dueAmount", 0);
        back.insert("isPaid", true);
        // Refunded in cash.
        back.insert("paymentLines", QJsonArray{QJsonObject{{"_id", "ep-demo-r1-pay"},
                                                           {"date", back.value("purchaseDate")},
                                                           {"transactionNo", "REF-2001"},
                                                           {"amount", 95.5},
                                                           {"name", "Cash"},
                                                           {"to", QJsonObject{{"name", "Cash"}}}}});
        m_store.seed(kKind, back);
    }

    // Not owned, so the store must outlive this object. A second object on the same store would
    // define and seed the kind once more.
    DocumentStore& m_store;
};

}  // namespace standin
