// The demo business's sales, returns and drafts as the sales lists and the sale detail read them:
// two locations, whole records (items with variations, GST summaries, payments), paged from 0,
// filtered and sorted as the server does, kept in the document store with what the counter saves.
#pragma once

#include "document_store.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QUrlQuery>
#include <algorithm>
#include <optional>

namespace standin {

// Fills a document store with a fixed set of sales, returns and drafts, then answers the sale and
// draft requests out of that store. The constructor defines the "sale" and "draft" kinds before it
// seeds them, and the drafts are copied from sales already stored, so its steps depend on their
// order. Sales and returns share one kind, so lookups, number checks and deletes cover both, while
// drafts are reached only through their own path. handle() turns a method and path into one store
// call and returns nothing for a request it does not answer. The store is held by reference and
// must outlive this object.
class DemoSales {
public:
    // The body carries "success" with either "data" or, on a refusal, the text under "response".
    struct Reply {
        int status = 200;
        QJsonObject body;
    };

    // `repairInvoices`: the sales that invoice the seeded job sheets (demo_repairs.h), listed with
    // the others by their date.
    explicit DemoSales(DocumentStore& store, const QList<QJsonObject>& repairInvoices = {}) : m_store(store) {
        // Sales and returns are one list ("type" tells them apart), newest first; a sale saved at
        // the counter is numbered in the business's default sale series ("SA-").
        Collection sales;
        sales.kind = "sale";
        sales.idPrefix = "s-pos-";
        // The seeds bring numbers of their own (INV-1001 to INV-1012, SR-201 and SR-202), which
        // cannot meet this series because the prefix differs.
        sales.numberField = "invoiceNo";
        sales.numberPattern = "SA-%1";
        sales.firstNumber = 9001;
        sales.dateField = "saleDate";
        sales.searchFields = {"invoiceNo"};
        // Each pair is the name used in the query and the field it is compared with, so
        // "type=Return" looks at saleType, not at the product's own "type".
        sales.queryFields = {{"location", "location"}, {"type", "saleType"}, {"customer", "customer"}};
        sales.queryRules = {{"payment", [](const QString& asked, const QJsonObject& s) {
                                 // Any text other than "Paid" or "Due" keeps every record. A
                                 // record without isPaid reads as false and so counts as due.
                                 return asked == "Paid"  ? s.value("isPaid").toBool()
                                        : asked == "Due" ? !s.value("isPaid").toBool()
                                                         : true;
                             }}};
        sales.sortFields = {{"totalAmount", "finalTotal"}};
        // The profit figures only for the profit report.
        sales.shown = [](QJsonObject s, const QUrlQuery& q) {
            // The record arrives by value, so the removal changes only the answer and the stored
            // sale keeps its figures.
            if (q.queryItemValue("profitReport") != "true") s.remove("profitData");
            return s;
        };
        store.define(sales);
        // A copy taken after the sale rules are complete, so drafts keep the same search, payment,
        // sort and date rules unless changed below. firstNumber stays at 9001 too, well above the
        // seeded DR-301 to DR-303.
        Collection drafts = sales;
        drafts.kind = "draft";
        drafts.idPrefix = "d-pos-";
        drafts.numberPattern = "DR-%1";
        // Drafts are a list of their own, so a "type" in the query is no filter for them.
        drafts.queryFields.remove("type");
        store.define(drafts);
        const QStringList names = {"Anil Kumar", "Beena Joseph", "Cyril Thomas", "Divya Nair"};
        // Ids run from c-1 to c-4. Adding 10 keeps the phone's ending at two digits, so all the
        // numbers have the same length.
        for (int i = 0; i < names.size(); ++i)
            m_customers.append(QJsonObject{{"_id", QString("c-%1").arg(i + 1)},
                                           {"name", names.at(i)},
                                           {"phone", QString("98470000%1").arg(i + 10)},
                                           {"type", "Customer"}});
        struct Item {
            const char* id;
            const char* sku;
            const char* name;
            double price;
            // Null for a product without variants; this one pointer decides both isVariable and
            // whether the batch gets a "variation1".
            const char* colour;
        };
        const Item items[] = {{"p-shirt", "SKU-1001", "Cotton Shirt", 799, "Red"},
                              {"p-tea", "SKU-1002", "Masala Tea 250g", 120, nullptr},
                              {"p-shoe", "SKU-1003", "Running Shoe", 2499, "Black"},
                              {"p-rice", "SKU-1004", "Basmati Rice 5kg", 640, nullptr},
                              {"p-mug", "SKU-1005", "Steel Mug", 199, "Blue"}};
        // A fixed moment instead of the clock, so the seeded days, and what a period filter finds
        // among them, are the same on every run.
        const QDateTime base(QDate(2026, 12, 16), QTime(10, 15));
        // Twelve sales, the two stores taking turns, newest first; every third one partly due.
        QList<QJsonObject> seeded;
        // All variety comes from remainders of i, so the cases are tied together. Location follows
        // i % 2, while tax kind and customer both follow i % 4: the inter-state sales (i = 3, 7,
        // 11) all belong to the fourth customer and all lie in l-calicut. Changing one remainder
        // or the number of customers shifts these pairings.
        for (int i = 0; i < 12; ++i) {
            const Item& item = items[i % 5];
            // Quantities run 1, 2, 3 and repeat. The due sales below use the same remainder, so
            // each of them has quantity 3.
            const int qty = 1 + i % 3;
            const bool local = i % 4 != 3;
            QJsonObject product{{"_id", item.id},        {"name", item.name},
                                {"sku", item.sku},       {"isStockManaged", true},
                                {"isEnabled", true},     {"isVariable", item.colour != nullptr},
                                {"isPriceFixed", false}, {"taxId", "6109"},
                                {"type", "Goods"},       {"taxScheme", QJsonObject{{"name", "GST 18"}, {"value", 18}}}};
            QJsonObject variation{{"_id", QString(QString(item.id) + "-v")},
                                  {"subSku", QString(QString(item.sku) + "-A")}};
            // The key is left out altogether for a plain product, rather than stored as null.
            if (item.colour)
                variation.insert("variation1",
                                 QJsonObject{{"id", QJsonObject{{"_id", "var-colour"}, {"name", "Colour"}}},
                                             {"value", item.colour}});
            // For i = 1, two packs at 120 give 240 taxable, 43.20 tax and a total of 283.20.
            // Nothing is rounded here, so compare these amounts with a tolerance.
            const double taxable = item.price * qty;
            const double tax = taxable * 0.18;
            const double total = taxable + tax;
            // Due for i = 2, 5, 8 and 11, each by a flat 100, with the payment line holding the
            // rest. The smallest of them, i = 11, totals 424.80 and so has 324.80 paid; a due
            // total under 100 would make its payment negative.
            const bool paid = i % 3 != 2;
            // One day further back per step, which makes the loop's order newest first.
            const QDateTime when = base.addDays(-i);
            // Each line with its rate, as the service keeps them: half the 18 % on each of a local sale's two.
            QJsonArray taxLines =
                local ? QJsonArray{QJsonObject{{"title", "CGST"}, {"amount", tax / 2}, {"percentage", 9}},
                                   QJsonObject{{"title", "SGST"}, {"amount", tax / 2}, {"percentage", 9}}}
                      : QJsonArray{QJsonObject{{"title", "IGST"}, {"amount", tax}, {"percentage", 18}}};
            // Ids and numbers count down as i goes up, so that the newest sale has the highest: i
            // = 0 is s-12 with INV-1012, i = 11 is s-1 with INV-1001. The odd steps carry a
            // reference number and the even ones a null. Flags such as isForOrder and isForRepair
            // are set on a single sale each, which tests can pick out by its position.
            QJsonObject sale{
                {"_id", QString("s-%1").arg(12 - i)},
                {"uId", QString("U-%1").arg(12 - i)},
                {"invoiceNo", QString("INV-%1").arg(1012 - i)},
                {"refNo", i % 2 ? QJsonValue(QString("REF-%1").arg(40 + i)) : QJsonValue()},
                {"customer", m_customers.at(i % m_customers.size())},
                {"location", i % 2 ? "l-calicut" : "l-kochi"},
                {"business", "b-demo-traders"},
                {"isSaleReturn", false},
                {"status", "final"},
                {"isQuotation", false},
                {"paymentStatus", paid ? "paid" : "due"},
                {"isPaid", paid},
                {"saleType", "Sales"},
                {"gstType", local ? "LGST" : "IGST"},
                {"taxType", "GST"},
                {"taxableValue", taxable},
                {"taxValue", tax},
                {"discount", 0},
                {"subTotal", taxable},
                {"finalTotal", total},
                {"dueAmount", paid ? 0.0 : 100.0},
                {"roundOffAmount", 0},
                {"freightCharges", 0},
                {"saleDate", when.toString(Qt::ISODate)},
                {"createdAt", when.toString(Qt::ISODate)},
                {"addedBy", "u-admin"},
                {"staff", QJsonObject{{"_id", "u-admin"}, {"name", "Asha (Admin)"}}},
                {"staffNote", i == 0 ? QJsonValue("Gift wrap") : QJsonValue()},
                {"isForRepair", i == 4},
                {"isForOrder", i == 2},
                {"saleReturnTotal", i == 4 ? 120.0 : 0.0},
                {"itemLines", QJsonArray{QJsonObject{{"_id", QString("line-%1").arg(i)},
                                                     {"product", product},
                                                     {"variation_id", variation},
                                                     {"quantity", qty},
                                                     {"unit_price", item.price},
                                                     {"unit_price_before_discount", item.price},
                                                     {"line_discount_type", "fixed"},
                                                     {"unitMrp", item.price + 100},
                                                     {"unit_price_exc_tax", item.price},
                                                     {"unit_price_inc_tax", item.price * 1.18},
                                                     {"item_tax", item.price * 0.18 * qty},
                                                     {"line_discount_amount", 0},
                                                     {"sell_line_note", i == 0 ? "gift" : ""}}}},
                {"taxData", QJsonObject{{"customerTreatment", "B2C"},
                                        {"taxTreatment", local ? "LGST" : "IGST"},
                                        {"taxMode", "GST"},
                                        {"placeOfSupply", local ? "Kerala" : "Karnataka"},
                                        {"stateCode", local ? "32" : "29"},
                                        {"totalTaxableAmount", taxable},
                                        {"totalTaxAmount", tax},
                                        {"taxIdSummary", QJsonArray{QJsonObject{{"taxId", "6109"},
                                                                                {"taxPercentage", 18},
                                                                                {"taxableAmount", taxable},
                                                                                {"taxAmount", tax}}}},
                                        {"taxLines", taxLines}}},
                {"paymentLines",
                 QJsonArray{QJsonObject{{"_id", QString("pay-%1").arg(i)},
                                        {"date", when.toString(Qt::ISODate)},
                                        {"transactionNo", QString("RCPT-%1").arg(500 + i)},
                                        {"amount", paid ? total : total - 100},
                                        {"from", QJsonObject{{"name", m_customers.at(i % 4).toObject().value("name")}}},
                                        {"to", QJsonObject{{"name", "Cash"}}},
                                        {"description", "Counter payment"}}}},
                {"profitData", QJsonObject{{"totalPurchaseCostInc", taxable * 0.7},
                                           {"totalTaxInput", tax * 0.7},
                                           {"taxPayable", tax * 0.3},
                                           {"totalGrossProfit", taxable * 0.3},
                                           {"totalNetProfit", taxable * 0.25}}}};
            seeded.append(sale);
        }
        // With the repairs' invoices, newest first.
        QList<QJsonObject> listed = seeded;
        // Each invoice is put in by its own date, so the invoices may come in any order.
        for (const QJsonObject& invoice : repairInvoices) {
            const QDateTime when = QDateTime::fromString(invoice.value("saleDate").toString(), Qt::ISODate);
            qsizetype at = 0;
            // Steps past the sales that are strictly newer, so an invoice of the same moment goes
            // in front of the one already there. An invoice older than all of them ends at size(),
            // where insert() appends.
            while (at < listed.size() &&
                   QDateTime::fromString(listed.at(at).value("saleDate").toString(), Qt::ISODate) > when)
                ++at;
            listed.insert(at, invoice);
        }
        for (const QJsonObject& sale : listed) store.seed("sale", sale);
        // Two returns, one of each store.
        for (int i = 0; i < 2; ++i) {
            // Taken from `seeded`, not from `listed`, whose positions move when repair invoices
            // are put in. Steps 4 and 5 are one even and one odd, hence one return for each store:
            // INV-1008 becomes SR-201 and INV-1007 becomes SR-202.
            const QJsonObject og = seeded.at(4 + i);
            // A full copy, so whatever is not overwritten below, such as the lines, payments,
            // location and dates, is that of the sale taken back.
            QJsonObject ret = og;
            ret.insert("_id", QString("sr-%1").arg(i + 1));
            ret.insert("uId", QString("UR-%1").arg(i + 1));
            ret.insert("invoiceNo", QString("SR-%1").arg(201 + i));
            ret.insert("isSaleReturn", true);
            // The "type" filter goes by this text, while the reports go by isSaleReturn, so the
            // two must be set together.
            ret.insert("saleType", "Return");
            ret.insert("ogSaleId", og);                  // the sale taken back, whole, as the server fills it in
            ret.insert("refNo", og.value("invoiceNo"));  // and its number, as the return form sends it
            ret.insert("saleReturnTotal", 0);
            // Drops the copied figures from the return itself; the sale inside "ogSaleId" is a
            // separate value and is not touched.
            ret.remove("profitData");
            store.seed("sale", ret);
        }
        // Drafts parked at the point of sale.
        for (int i = 0; i < 3; ++i) {
            // Reads back what was just stored, so this must follow the seeding and needs at least
            // three sales there. The draft is a changed copy and the sale itself stays as it was.
            QJsonObject draft = store.all("sale").at(i);
            draft.insert("_id", QString("d-%1").arg(i + 1));
            draft.insert("invoiceNo", QString("DR-%1").arg(301 + i));
            draft.insert("status", "draft");
            draft.insert("isPaid", false);
            // Nothing counts as paid on a draft, so the whole total is due, in line with isPaid
            // being false.
            draft.insert("dueAmount", draft.value("finalTotal"));
            draft.insert("location", i == 2 ? "l-calicut" : "l-kochi");
            // One draft has no "customer" key at all, so that readers meet that case too.
            if (i == 1) draft.remove("customer");
            store.seed("draft", draft);
        }
    }

    // A sale saved elsewhere (the point of sale, a return) heads the list; the sale as kept.
    QJsonObject addSale(const QJsonObject& sale) { return m_store.add("sale", sale); }

    // `count` more records made from the demo's own (the benchmarks' long lists): each a copy with an
    // id, number and amount of its own.
    void addCopies(int count) {
        // Sales of the main store, so that the all-sales list's first view (its sales, of the
        // user's location) holds every copy; a job sheet's bill is not copied (a job is billed once).
        QList<QJsonObject> seeds;
        // The originals are gathered before any copy is stored, so the list is not changed while
        // it is walked and no copy made by this call is copied again. The location must be kept as
        // a plain id: an object reads as an empty string here and is passed over.
        for (const QJsonObject& s : m_store.all("sale"))
            if (s.value("saleType").toString() == "Sales" && s.value("location").toString() == "l-kochi" &&
                !s.contains("jobSheetId"))
                seeds.append(s);
        // Without this the remainder by seeds.size() below would divide by zero.
        if (seeds.isEmpty()) return;
        // Takes the originals in turn. Ids and numbers start from 0 in every call, so they are
        // unique only within one call.
        for (int i = 0; i < count; ++i) {
            QJsonObject copy = seeds.at(i % seeds.size());
            copy.insert("_id", QString("s-bulk-%1").arg(i));
            copy.insert("invoiceNo", QString("SB-%1").arg(i));
            // Adds 0 to 96 to spread the amounts for sorting: copy 96 adds 96 and copy 97 adds 0
            // again. Only the total changes; taxable value, tax and due amount stay those of the
            // original.
            copy.insert("finalTotal", copy.value("finalTotal").toDouble() + i % 97);
            m_store.seed("sale", copy);
        }
    }

    // The requests seen, for tests: "GET sale?…" in order.
    QStringList requests;

    // False when no record has the id.
    bool replaceSale(const QString& id, const QJsonObject& sale) {
        // Reports only whether the id was found; a caller that wants the record as kept reads it
        // again with saleById(), as the return form's PATCH does.
        return m_store.replace("sale", id, sale).has_value();
    }
    bool hasInvoiceNo(const QString& number) const {
        // Compares exactly, case included, over sales and returns alike but not drafts. An empty
        // number would match a record without one, so callers test for empty first.
        const QList<QJsonObject>& all = m_store.all("sale");
        return std::any_of(all.cbegin(), all.cend(),
                           [&](const QJsonObject& s) { return s.value("invoiceNo").toString() == number; });
    }
    // Finds returns as well as sales, which lets a return be edited through the same lookup;
    // drafts are not searched.
    std::optional<QJsonObject> saleById(const QString& id) const { return m_store.find("sale", id); }

    // Only the deletes read the body, for its "_id"; the reads take everything from the query.
    std::optional<Reply> handle(const QString& method, const QString& path, const QUrlQuery& query,
                                const QJsonObject& body) {
        const auto ok = [](const QJsonValue& data) { return Reply{200, {{"success", true}, {"data", data}}}; };
        const Reply notFound{404, {{"success", false}, {"response", "Sale not found"}}};
        if (path == "sale" && method == "GET") {
            // Only reads of the sales list are noted, before they are answered; details, drafts
            // and deletes leave no trace here.
            requests << "GET sale?" + query.toString(QUrl::FullyEncoded);
            return ok(m_store.page("sale", query));
        }
        if (path == "sale/detail" && method == "GET") {
            if (const auto s = m_store.find("sale", query.queryItemValue("id"))) return ok(*s);
            return notFound;
        }
        // Both paths remove from the same kind, since a return is stored as a sale.
        // DemoSaleReturns passes its DELETE on, so this is where it is answered.
        if ((path == "sale" || path == "sale/return") && method == "DELETE")
            return m_store.remove("sale", body.value("_id").toString()) ? ok(QJsonObject{{"_id", body.value("_id")}})
                                                                        : notFound;
        if (path == "draft/sale" && method == "GET") return ok(m_store.page("draft", query));
        if (path == "draft/sale" && method == "DELETE")
            return m_store.remove("draft", body.value("_id").toString()) ? ok(QJsonObject{{"_id", body.value("_id")}})
                                                                         : notFound;
        // Saving is not answered here: a POST to "sale" or "sale/return" also ends at this line.
        return std::nullopt;
    }

private:
    DocumentStore& m_store;
    // Filled before the sales are seeded, which take their customers from it in turn.
    QJsonArray m_customers;
};

}  // namespace standin
