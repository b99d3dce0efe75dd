// The demo business's purchases and purchase returns as their lists and the purchase detail read
// them: whole records (lines as the purchase form sends them, "unit_price" the selling price; batches of
// products with variations, a GST summary, payments),
// paged from 0 by "type", searched by voucher number and supplier, kept in the document store with
// what the purchase and return forms save.
#pragma once

#include "document_store.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QUrlQuery>
#include <optional>

namespace standin {

// Fills one collection with purchases and returns whose amounts agree with each other, then serves
// the list, the single record and the deletes from it. The constructor does the filling and has to
// seed the purchases before the returns, because a return is cut from a purchase read back from
// the store. Requests that fit no route get an empty optional, so the caller can pass them on. The
// store is shared and not owned, so records that others save under the same kind show up in the
// same answers.
class DemoPurchaseLists {
public:
    struct Reply {
        int status = 200;
        QJsonObject body;
    };

    // The collection is defined before the loop, which both seeds it and reads it back. The store
    // must outlive this object, as only a reference is kept.
    explicit DemoPurchaseLists(DocumentStore& store) : m_store(store) {
        // Purchases and their returns are one list, told apart by "type"; the forms' saves join it.
        Collection purchases;
        purchases.kind = "purchase";
        purchases.idPrefix = "pu-";
        purchases.numberField = "voucherNo";
        purchases.numberPattern = "PV-%1";
        purchases.numberWidth = 4;
        purchases.dateField = "purchaseDate";
        // The dotted name reaches into the nested supplier object, so a search matches the
        // supplier's name as well as the two numbers.
        purchases.searchFields = {"voucherNo", "refNo", "supplier.name"};
        purchases.queryFields = {{"type", "type"}, {"supplier", "supplier"}, {"location", "location"}};
        // Pairs the sort names used in a request with the record's fields: "totalAmount" sorts by
        // "finalTotal".
        purchases.sortFields = {{"date", "purchaseDate"}, {"totalAmount", "finalTotal"}};
        store.define(purchases);
        const QStringList suppliers = {"Malabar Traders", "Cochin Wholesale", "Kerala Agencies"};
        const QJsonObject colour{{"_id", "var-colour"}, {"name", "Colour"}};
        const QJsonObject size{{"_id", "var-size"}, {"name", "Size"}};
        // Five purchases, then two returns of goods of two of them (see `returnOf`).
        for (int i = 0; i < 7; ++i) {
            const bool isReturn = i >= 5;
            // Purchases count from i + 1 and returns from i - 4, so i = 0 to 4 gives "pl-1" to
            // "pl-5" and i = 5 and 6 give "pr-1" and "pr-2".
            const QString id = isReturn ? QString("pr-%1").arg(i - 4) : QString("pl-%1").arg(i + 1);
            // The records lie one day apart, which gives a sort by date a definite order. The day
            // is 1 + i, so the loop could not pass 31 records without leaving the month.
            const QDateTime when = QDateTime(QDate(2026, 12, 1 + i), QTime(10, 30), Qt::UTC);
            // Both prices include tax. The second quantity runs 1, 2, 3 and starts again, so the
            // totals differ between neighbouring records.
            const double qty1 = 2, qty2 = 1 + i % 3, price1 = 118, price2 = 59;
            // Only the second purchase has a discount, taken off the total with tax: 2 x 118 + 2 x
            // 59 = 354, less 10 is 344.
            const double gross = qty1 * price1 + qty2 * price2, discount = i == 1 ? 10 : 0;
            // Dividing by 1.18 takes the 18 percent tax back out: 295 gives 250 taxable and 45
            // tax. The tax is found by subtraction so that the two parts add up to the gross
            // again.
            const double taxable = gross / 1.18, tax = gross - taxable;
            // Taxable value and tax less the discount: what the supplier is owed.
            const double total = gross - discount;
            // Even positions are paid in full and odd ones half. The second and fourth purchases
            // are therefore the ones with a due, and the returns below are cut from those two.
            const bool paid = i % 2 == 0;
            const QJsonObject supplier{
                {"_id", QString("sup-%1").arg(i % 3 + 1)},
                {"name", suppliers.at(i % 3)},
                {"phone", QString("98950000%1").arg(i + 10)},
                {"address", QJsonObject{{"state", "Kerala"}, {"stateCode", "32"}, {"country", "India"}}}};
            // The two batches hold one piece each and together make up the first line's quantity
            // of 2; a change to either has to be made in both places.
            const QJsonArray batches{QJsonObject{{"_id", QString(id + "-b1")},
                                                 {"subSku", "SH-RED-M"},
                                                 {"purchaseQty", 1},
                                                 {"mrpInc", 150},
                                                 {"salePriceInc", 140},
                                                 {"variation1", QJsonObject{{"id", colour}, {"value", "Red"}}},
                                                 {"variation2", QJsonObject{{"id", size}, {"value", "M"}}}},
                                     QJsonObject{{"_id", QString(id + "-b2")},
                                                 {"subSku", "SH-RED-L"},
                                                 {"purchaseQty", 1},
                                                 {"mrpInc", 150},
                                                 {"salePriceInc", 145},
                                                 {"variation1", QJsonObject{{"id", colour}, {"value", "Red"}}},
                                                 {"variation2", QJsonObject{{"id", size}, {"value", "L"}}}}};
            // The order matters to returnOf(), which picks a line by its position: 0 is the shirt
            // and 1 the tea. The tax of a unit is its price with tax less the price without: 118 -
            // 100 = 18 and 59 - 50 = 9.
            const QJsonArray lines{
                QJsonObject{{"_id", QString(id + "-l1")},
                            {"product", QJsonObject{{"_id", "p-shirt"},
                                                    {"sku", "SKU-1001"},
                                                    {"name", "Cotton Shirt"},
                                                    {"isStockManaged", true},
                                                    {"isEnabled", true},
                                                    {"isVariable", false},
                                                    {"isPriceFixed", false},
                                                    {"variationLines", QJsonArray{QJsonObject{{"_id", "vl-1"}}}}}},
                            {"variations", batches},
                            {"qty", qty1},
                            {"unitMrp", 150},
                            {"unit_price_inc_tax", price1},
                            {"unit_price_exc_tax", 100},
                            {"item_tax", price1 - 100},
                            {"unit_price", 140}},
                QJsonObject{{"_id", QString(id + "-l2")},
                            {"product", QJsonObject{{"_id", "p-tea"},
                                                    {"sku", "SKU-1002"},
                                                    {"name", "Masala Tea 250g"},
                                                    {"isStockManaged", true},
                                                    {"isEnabled", true},
                                                    {"isVariable", false},
                                                    {"isPriceFixed", false}}},
                            {"variations", QJsonArray{QJsonObject{{"_id", QString(id + "-b3")},
                                                                  {"subSku", "TEA-250"},
                                                                  {"purchaseQty", qty2},
                                                                  {"salePriceInc", 75}}}},
                            {"qty", qty2},
                            {"unitMrp", 80},
                            {"unit_price_inc_tax", price2},
                            {"unit_price_exc_tax", 50},
                            {"item_tax", price2 - 50},
                            {"unit_price", 75}}};
            // The position also decides the tax kind: even ones are "LGST", with the tax halved
            // into CGST and SGST (45 becomes 22.5 and 22.5), and odd ones "IGST", with one line
            // for all of it. For a half-paid record the payment and the due are the same: 344
            // gives 172 of each.
            QJsonObject doc{
                {"_id", id},
                {"voucherNo", isReturn ? QString("PR-%1").arg(200 + i) : QString("PV-%1").arg(100 + i)},
                {"refNo", QString("BILL-%1").arg(700 + i)},
                {"isPurchaseReturn", isReturn},
                {"type", isReturn ? "Return" : "Purchase"},
                {"purchaseDate", when.toString(Qt::ISODate)},
                {"createdAt", when.toString(Qt::ISODate)},
                {"location", "l-kochi"},
                {"supplier", supplier},
                {"gstType", i % 2 ? "IGST" : "LGST"},
                {"taxableValue", taxable},
                {"taxValue", tax},
                {"discount", discount},
                {"freightCharges", 0},
                {"roundOffAmount", 0},
                {"finalTotal", total},
                {"dueAmount", paid ? 0 : total / 2},
                {"isPaid", paid},
                {"paymentStatus", paid ? "paid" : "due"},
                {"purchaseReturnTotal", 0},  // the returns' total, completed at start (demo_ledger.h)
                {"staffNote", i == 0 ? "Checked at the dock" : ""},
                {"itemLines", lines},
                {"taxData",
                 QJsonObject{
                     {"totalTaxableAmount", taxable},
                     {"totalTaxAmount", tax},
                     {"taxIdSummary",
                      QJsonArray{QJsonObject{
                          {"taxId", "6109"}, {"taxPercentage", 18}, {"taxableAmount", taxable}, {"taxAmount", tax}}}},
                     {"taxLines", i % 2 ? QJsonArray{QJsonObject{{"title", "IGST"}, {"amount", tax}}}
                                        : QJsonArray{QJsonObject{{"title", "CGST"}, {"amount", tax / 2}},
                                                     QJsonObject{{"title", "SGST"}, {"amount", tax / 2}}}}}},
                // Paid at delivery, or half of it (the rest is its due).
                {"paymentLines",
                 QJsonArray{QJsonObject{{"_id", QString(id + "-pay")},
                                        {"date", when.toString(Qt::ISODate)},
                                        {"transactionNo", QString("PAY-%1").arg(300 + i)},
                                        {"amount", paid ? total : total / 2},
                                        {"from", QJsonObject{{"name", "Cash"}}},
                                        {"to", QJsonObject{{"name", suppliers.at(i % 3)}}},
                                        {"description", paid ? "Paid at delivery" : "Half paid at delivery"}}}}};
            // A return starts as a full record and is then cut down to one item. Positions 3 and 1
            // rely on all() giving the records in the order they were seeded, with all five
            // purchases already in; fewer purchases would put these positions on the wrong record
            // or past the end.
            if (isReturn)
                doc = i == 5 ? returnOf(store.all("purchase").at(3), 0, doc)
                             : returnOf(store.all("purchase").at(1), 1, doc);
            store.seed("purchase", doc);
        }
    }

    // A seeded return: one of the goods of a line of `og` (PR-205: a shirt of PV-103, PR-206: a tea
    // of PV-101), from the same supplier, with the batch it came in; both purchases are still partly
    // due, so each return is set against that due and nothing is refunded.
    static QJsonObject returnOf(const QJsonObject& og, int lineIndex, QJsonObject ret) {
        // JSON values are copied on write, so the changes to this line and its batch leave the
        // original purchase as it was.
        QJsonObject line = og.value("itemLines").toArray().at(lineIndex).toObject();
        const QString id = ret.value("_id").toString();
        // Takes the line's first batch only. For the shirt that drops the second batch, so the
        // return names exactly the piece that goes back.
        QJsonObject batch = line.value("variations").toArray().at(0).toObject();
        batch.insert("purchaseQty", 1);
        line.insert("_id", QString(id + "-l1"));
        line.insert("variations", QJsonArray{batch});
        // The same 1 as in the batch above; the two have to agree, and the totals below also build
        // on it.
        line.insert("qty", 1);
        // With a quantity of 1 the unit prices serve as the totals: the shirt gives 118, made of
        // 100 taxable and 18 tax, and the tea 59, made of 50 and 9. A larger quantity would need
        // multiplying here.
        const double total = line.value("unit_price_inc_tax").toDouble(),
                     taxable = line.value("unit_price_exc_tax").toDouble(), tax = total - taxable;
        // The tax kind follows the original purchase and not the return's own position. Both
        // originals sit at odd positions, so both returns carry a single IGST line.
        const bool local = og.value("gstType").toString() == "LGST";
        // From here on, the values the loop gave the record are overwritten. It had picked the
        // supplier by position, which for the first return (5 % 3 = 2) is the third, while its
        // purchase (3 % 3 = 0) came from the first.
        ret.insert("ogPurchaseId", og.value("_id"));
        ret.insert("supplier", og.value("supplier"));
        ret.insert("gstType", og.value("gstType"));
        ret.insert("refNo", og.value("refNo"));  // the supplier's bill it takes goods back from
        ret.insert("itemLines", QJsonArray{line});
        ret.insert("taxableValue", taxable);
        ret.insert("taxValue", tax);
        ret.insert("discount", 0);
        ret.insert("finalTotal", total);
        ret.insert("dueAmount", 0);
        ret.insert("isPaid", true);
        ret.insert("paymentStatus", "paid");
        ret.insert("purchaseReturnTotal", 0);
        // Repeats the figures set above, replacing a summary that was worked out for two full
        // lines, so the tax table agrees with the record's total.
        ret.insert("taxData",
                   QJsonObject{
                       {"totalTaxableAmount", taxable},
                       {"totalTaxAmount", tax},
                       {"taxIdSummary",
                        QJsonArray{QJsonObject{
                            {"taxId", "6109"}, {"taxPercentage", 18}, {"taxableAmount", taxable}, {"taxAmount", tax}}}},
                       {"taxLines", local ? QJsonArray{QJsonObject{{"title", "CGST"}, {"amount", tax / 2}},
                                                       QJsonObject{{"title", "SGST"}, {"amount", tax / 2}}}
                                          : QJsonArray{QJsonObject{{"title", "IGST"}, {"amount", tax}}}}});
        // Replaces the payment that the loop had put in, so that no money appears to have moved
        // for the return.
        ret.insert("paymentLines", QJsonArray());
        return ret;
    }

    // Covers reading and deleting; any other request, saves included, ends in the empty optional
    // at the bottom.
    std::optional<Reply> handle(const QString& method, const QString& path, const QUrlQuery& query,
                                const QJsonObject& body) {
        if (path == "purchase/search" && method == "GET")
            return Reply{200, {{"success", true}, {"data", m_store.page("purchase", query)}}};
        if (path == "purchase/single" && method == "GET") {
            // The id comes from the query string here, while the deletes take it from the body or
            // the path.
            if (const auto d = m_store.find("purchase", query.queryItemValue("id")))
                return Reply{200, {{"success", true}, {"data", *d}}};
            return Reply{404, {{"success", false}, {"response", "Purchase not found"}}};
        }
        // "purchase/return" also starts with "purchase/", so the exact match is settled first.
        // Otherwise the word "return" would be taken for the id of a purchase.
        const bool isReturn = path == "purchase/return";
        if ((isReturn || path.startsWith("purchase/")) && method == "DELETE") {
            // A return is named by "_id" in the body, a purchase by what follows the 9 characters
            // of "purchase/": "purchase/pl-2" gives "pl-2".
            const QString id = isReturn ? body.value("_id").toString() : path.mid(9);
            const auto d = m_store.find("purchase", id);
            // Both kinds share one collection, so the record's own flag has to match the route:
            // "purchase/pr-1" answers 404 although that record is there, and nothing is removed.
            if (!d || d->value("isPurchaseReturn").toBool() != isReturn)
                return Reply{404, {{"success", false}, {"response", "Not found"}}};
            m_store.remove("purchase", id);
            return Reply{200, {{"success", true}}};
        }
        return std::nullopt;
    }

    // `count` more records made from the demo's own (the benchmarks' long lists): each a copy with an
    // id, number and amount of its own.
    void addCopies(int count) {
        // The list is taken once, before any copy is added, so copies are made from the records
        // present at the start and never from other copies made in this call.
        const QList<QJsonObject> seeds = m_store.all("purchase");
        // Without this return an empty store would make the remainder below divide by zero.
        if (seeds.isEmpty()) return;
        for (int i = 0; i < count; ++i) {
            // Goes round the records again and again: with the seven seeded ones, copy 7 is made
            // from the first again. Purchases and returns stay mixed, since a copy keeps its type.
            QJsonObject copy = seeds.at(i % seeds.size());
            // Numbering starts at 0 on every call, so a second call uses the same ids and voucher
            // numbers again.
            copy.insert("_id", QString("pl-bulk-%1").arg(i));
            copy.insert("voucherNo", QString("PV-B%1").arg(i));
            // Adds 0 to 96, then starts over: copy 100 gets 3 more than its model. Only this total
            // moves; the due, the tax and the payments stay as copied.
            copy.insert("finalTotal", copy.value("finalTotal").toDouble() + i % 97);
            copy.remove("ogPurchaseId");  // a copy of a return takes back nothing of the seeded purchases
            m_store.seed("purchase", copy);
        }
    }

private:
    DocumentStore& m_store;
};

}  // namespace standin
