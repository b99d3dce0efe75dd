// The demo business's sales, returns and drafts as the sales lists and the sale detail read them:
// two locations, whole records (items with variations, GST summaries, payments), paged from 0,
// filtered and sorted as the server does, kept in memory so that a deletion shows at the next load.
// Header-only, so that screen tests can share it.
#pragma once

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

class DemoSales {
public:
    struct Reply {
        int status = 200;
        QJsonObject body;
    };

    DemoSales() {
        const QStringList names = {"Anil Kumar", "Beena Joseph", "Cyril Thomas", "Divya Nair"};
        for (int i = 0; i < names.size(); ++i)
            m_customers.append(QJsonObject{{"_id", QString("c-%1").arg(i + 1)}, {"name", names.at(i)},
                                           {"phone", QString("98470000%1").arg(i + 10)}, {"type", "Customer"}});
        struct Item {
            const char* id;
            const char* sku;
            const char* name;
            double price;
            const char* colour;
        };
        const Item items[] = {{"p-shirt", "SKU-1001", "Cotton Shirt", 799, "Red"}, {"p-tea", "SKU-1002", "Masala Tea 250g", 120, nullptr},
                              {"p-shoe", "SKU-1003", "Running Shoe", 2499, "Black"}, {"p-rice", "SKU-1004", "Basmati Rice 5kg", 640, nullptr},
                              {"p-mug", "SKU-1005", "Steel Mug", 199, "Blue"}};
        const QDateTime base(QDate(2026, 12, 16), QTime(10, 15));
        // Twelve sales, the two stores taking turns, newest first; every third one partly due.
        for (int i = 0; i < 12; ++i) {
            const Item& item = items[i % 5];
            const int qty = 1 + i % 3;
            const bool local = i % 4 != 3;
            QJsonObject product{{"_id", item.id}, {"name", item.name}, {"sku", item.sku}, {"isStockManaged", true},
                                {"isEnabled", true}, {"isVariable", item.colour != nullptr}, {"isPriceFixed", false}};
            QJsonObject variation{{"_id", QString(QString(item.id) + "-v")}, {"subSku", QString(QString(item.sku) + "-A")}};
            if (item.colour)
                variation.insert("variation1", QJsonObject{{"id", QJsonObject{{"_id", "var-colour"}, {"name", "Colour"}}}, {"value", item.colour}});
            const double taxable = item.price * qty;
            const double tax = taxable * 0.18;
            const double total = taxable + tax;
            const bool paid = i % 3 != 2;
            const QDateTime when = base.addDays(-i);
            QJsonArray taxLines = local ? QJsonArray{QJsonObject{{"title", "CGST"}, {"amount", tax / 2}}, QJsonObject{{"title", "SGST"}, {"amount", tax / 2}}}
                                        : QJsonArray{QJsonObject{{"title", "IGST"}, {"amount", tax}}};
            QJsonObject sale{
                {"_id", QString("s-%1").arg(12 - i)}, {"uId", QString("U-%1").arg(12 - i)}, {"invoiceNo", QString("INV-%1").arg(1012 - i)},
                {"refNo", i % 2 ? QJsonValue(QString("REF-%1").arg(40 + i)) : QJsonValue()},
                {"customer", m_customers.at(i % m_customers.size())}, {"location", i % 2 ? "l-calicut" : "l-kochi"},
                {"business", "b-demo-traders"}, {"isSaleReturn", false}, {"status", "final"}, {"isQuotation", false},
                {"paymentStatus", paid ? "paid" : "due"}, {"isPaid", paid}, {"saleType", "Sales"}, {"gstType", local ? "LGST" : "IGST"},
                {"taxType", "GST"}, {"taxableValue", taxable}, {"taxValue", tax}, {"discount", 0}, {"subTotal", taxable},
                {"finalTotal", total}, {"dueAmount", paid ? 0.0 : 100.0}, {"roundOffAmount", 0}, {"freightCharges", 0},
                {"saleDate", when.toString(Qt::ISODate)}, {"createdAt", when.toString(Qt::ISODate)},
                {"addedBy", "u-admin"}, {"staff", QJsonObject{{"_id", "u-admin"}, {"name", "Asha (Admin)"}}},
                {"staffNote", i == 0 ? QJsonValue("Gift wrap") : QJsonValue()},
                {"isForRepair", i == 4}, {"isForOrder", i == 2}, {"saleReturnTotal", i == 4 ? 120.0 : 0.0},
                {"itemLines", QJsonArray{QJsonObject{{"_id", QString("line-%1").arg(i)}, {"product", product}, {"variation_id", variation},
                                                     {"quantity", qty}, {"unit_price", item.price}, {"unit_price_before_discount", item.price},
                                                     {"line_discount_type", "fixed"}, {"unitMrp", item.price + 100},
                                                     {"unit_price_exc_tax", item.price}, {"unit_price_inc_tax", item.price * 1.18},
                                                     {"item_tax", item.price * 0.18 * qty}, {"line_discount_amount", 0},
                                                     {"sell_line_note", i == 0 ? "gift" : ""}}}},
                {"taxData", QJsonObject{{"customerTreatment", "B2C"}, {"totalTaxableAmount", taxable}, {"totalTaxAmount", tax},
                                        {"taxIdSummary", QJsonArray{QJsonObject{{"taxId", "6109"}, {"taxPercentage", 18},
                                                                                {"taxableAmount", taxable}, {"taxAmount", tax}}}},
                                        {"taxLines", taxLines}}},
                {"paymentLines", QJsonArray{QJsonObject{{"_id", QString("pay-%1").arg(i)}, {"date", when.toString(Qt::ISODate)},
                                                        {"transactionNo", QString("RCPT-%1").arg(500 + i)}, {"amount", paid ? total : total - 100},
                                                        {"from", QJsonObject{{"name", m_customers.at(i % 4).toObject().value("name")}}},
                                                        {"to", QJsonObject{{"name", "Cash"}}}, {"description", "Counter payment"}}}},
                {"profitData", QJsonObject{{"totalPurchaseCostInc", taxable * 0.7}, {"totalTaxInput", tax * 0.7}, {"taxPayable", tax * 0.3},
                                           {"totalGrossProfit", taxable * 0.3}, {"totalNetProfit", taxable * 0.25}}}};
            m_sales.append(sale);
        }
        // Two returns, one of each store.
        for (int i = 0; i < 2; ++i) {
            const QJsonObject og = m_sales.at(4 + i).toObject();
            QJsonObject ret = og;
            ret.insert("_id", QString("sr-%1").arg(i + 1));
            ret.insert("uId", QString("UR-%1").arg(i + 1));
            ret.insert("invoiceNo", QString("SR-%1").arg(201 + i));
            ret.insert("isSaleReturn", true);
            ret.insert("saleType", "Return");
            ret.insert("ogSaleId", QJsonObject{{"_id", og.value("_id")}, {"invoiceNo", og.value("invoiceNo")}});
            ret.insert("saleReturnTotal", 0);
            ret.remove("profitData");
            m_sales.append(ret);
        }
        // Drafts parked at the point of sale.
        for (int i = 0; i < 3; ++i) {
            QJsonObject draft = m_sales.at(i).toObject();
            draft.insert("_id", QString("d-%1").arg(i + 1));
            draft.insert("invoiceNo", QString("DR-%1").arg(301 + i));
            draft.insert("status", "draft");
            draft.insert("isPaid", false);
            draft.insert("dueAmount", draft.value("finalTotal"));
            draft.insert("location", i == 2 ? "l-calicut" : "l-kochi");
            if (i == 1) draft.remove("customer");
            m_drafts.append(draft);
        }
    }

    // A sale saved elsewhere (the point of sale) heads the list.
    void addSale(const QJsonObject& sale) { m_sales.prepend(sale); }

    // `count` more records made from the demo's own (the benchmarks' long lists): each a copy with an
    // id, number and amount of its own.
    void addCopies(int count) {
        // Sales of the main store, so that the all-sales list's first view (its sales, of the
        // user's location) holds every copy.
        QJsonArray seeds;
        for (const QJsonValue& s : m_sales)
            if (s.toObject().value("saleType").toString() == "Sales" && s.toObject().value("location").toString() == "l-kochi") seeds.append(s);
        if (seeds.isEmpty()) return;
        for (int i = 0; i < count; ++i) {
            QJsonObject copy = seeds.at(i % seeds.size()).toObject();
            copy.insert("_id", QString("s-bulk-%1").arg(i));
            copy.insert("invoiceNo", QString("SB-%1").arg(i));
            copy.insert("finalTotal", copy.value("finalTotal").toDouble() + i % 97);
            m_sales.append(copy);
        }
    }

    // The requests seen, for tests: "GET sale?…" in order.
    QStringList requests;

    // False when no record has the id.
    bool replaceSale(const QString& id, const QJsonObject& sale) {
        for (qsizetype i = 0; i < m_sales.size(); ++i)
            if (m_sales.at(i).toObject().value("_id").toString() == id) {
                m_sales.replace(i, sale);
                return true;
            }
        return false;
    }
    bool hasInvoiceNo(const QString& number) const {
        for (const QJsonValue& s : m_sales)
            if (s.toObject().value("invoiceNo").toString() == number) return true;
        return false;
    }
    std::optional<QJsonObject> saleById(const QString& id) const {
        for (const QJsonValue& s : m_sales)
            if (s.toObject().value("_id").toString() == id) return s.toObject();
        return std::nullopt;
    }

    std::optional<Reply> handle(const QString& method, const QString& path, const QUrlQuery& query, const QJsonObject& body) {
        const auto ok = [](const QJsonValue& data) { return Reply{200, {{"success", true}, {"data", data}}}; };
        if (path == "sale" && method == "GET") {
            requests << "GET sale?" + query.toString(QUrl::FullyEncoded);
            return ok(page(filtered(m_sales, query, false), query));
        }
        if (path == "sale/detail" && method == "GET") {
            for (const QJsonValue& s : m_sales)
                if (s.toObject().value("_id").toString() == query.queryItemValue("id")) return ok(s);
            return Reply{404, {{"success", false}, {"response", "Sale not found"}}};
        }
        if ((path == "sale" || path == "sale/return") && method == "DELETE") return remove(m_sales, body.value("_id").toString());
        if (path == "draft/sale" && method == "GET") return ok(page(filtered(m_drafts, query, true), query));
        if (path == "draft/sale" && method == "DELETE") return remove(m_drafts, body.value("_id").toString());
        return std::nullopt;
    }

private:
    static QString decoded(const QUrlQuery& q, const char* key) { return q.queryItemValue(key, QUrl::FullyDecoded); }

    QJsonArray filtered(const QJsonArray& all, const QUrlQuery& q, bool drafts) const {
        const QStringList locations = decoded(q, "location").split(',', Qt::SkipEmptyParts);
        const QString type = decoded(q, "type");
        const QString search = decoded(q, "search").toLower();
        const QString customer = decoded(q, "customer");
        const QString payment = decoded(q, "payment");
        const QDate from = QDate::fromString(decoded(q, "from"), "dd-MM-yyyy");
        const QDate to = QDate::fromString(decoded(q, "to"), "dd-MM-yyyy");
        const QStringList filters = decoded(q, "filter").split(',', Qt::SkipEmptyParts);
        QList<QJsonObject> out;
        for (const QJsonValue& v : all) {
            const QJsonObject s = v.toObject();
            if (!locations.isEmpty() && !locations.contains(s.value("location").toString())) continue;
            if (!drafts && !type.isEmpty() && s.value("saleType").toString() != type) continue;
            if (!search.isEmpty() && !s.value("invoiceNo").toString().toLower().contains(search)) continue;
            if (!customer.isEmpty() && s.value("customer").toObject().value("_id").toString() != customer) continue;
            if (payment == "Paid" && !s.value("isPaid").toBool()) continue;
            if (payment == "Due" && s.value("isPaid").toBool()) continue;
            const QDate day = QDateTime::fromString(s.value("saleDate").toString(), Qt::ISODate).date();
            if (from.isValid() && day < from) continue;
            if (to.isValid() && day > to) continue;
            bool keep = true;
            for (const QString& f : filters) {
                const QStringList parts = f.split(':');
                if (parts.size() < 3) continue;
                const QString value = parts.mid(2).join(':').toLower();
                const QString key = parts.at(0);
                const QString text = key == "customer" ? s.value("customer").toObject().value("name").toString().toLower()
                                                       : s.value(key).toVariant().toString().toLower();
                if (parts.at(1) == "Equals" ? text != value : !text.contains(value)) keep = false;
            }
            if (keep) out.append(s);
        }
        const QStringList sort = decoded(q, "sort").split(':');
        if (sort.size() == 2) {
            const QString key = sort.at(0) == "totalAmount" ? "finalTotal" : sort.at(0);
            const bool up = sort.at(1) == "ascending";
            std::stable_sort(out.begin(), out.end(), [&](const QJsonObject& a, const QJsonObject& b) {
                const QJsonValue x = a.value(key), y = b.value(key);
                const bool less = x.isDouble() ? x.toDouble() < y.toDouble() : x.toString() < y.toString();
                const bool more = x.isDouble() ? y.toDouble() < x.toDouble() : y.toString() < x.toString();
                return up ? less : more;
            });
        }
        const bool profit = decoded(q, "profitReport") == "true";
        QJsonArray result;
        for (QJsonObject s : out) {
            if (!profit) s.remove("profitData");
            result.append(s);
        }
        return result;
    }

    static QJsonObject page(const QJsonArray& matching, const QUrlQuery& q) {
        const int pageNo = std::max(0, q.queryItemValue("pageNo").toInt());
        int limit = q.queryItemValue("limit").toInt();
        if (limit <= 0) limit = 25;
        QJsonArray docs;
        for (qsizetype i = qsizetype(pageNo) * limit; i < matching.size() && docs.size() < limit; ++i) docs.append(matching.at(i));
        const int pages = int((matching.size() + limit - 1) / limit);
        const int first = docs.isEmpty() ? 0 : pageNo * limit + 1;
        return {{"docs", docs},   {"totalDocs", matching.size()}, {"totalPages", pages}, {"limit", limit},
                {"pageNo", pageNo}, {"from", first}, {"to", docs.isEmpty() ? 0 : first + int(docs.size()) - 1}};
    }

    static Reply remove(QJsonArray& list, const QString& id) {
        for (qsizetype i = 0; i < list.size(); ++i) {
            if (list.at(i).toObject().value("_id").toString() == id) {
                list.removeAt(i);
                return {200, {{"success", true}, {"data", QJsonObject{{"_id", id}}}}};
            }
        }
        return {404, {{"success", false}, {"response", "Sale not found"}}};
    }

    QJsonArray m_customers, m_sales, m_drafts;
};

}  // namespace standin
