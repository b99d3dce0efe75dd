// The stock and product reports as the server works them out from the kept documents (the catalogue
// with its stock per location and batch, "product", is the stock vouchers' answer: demo_stock.h): the stock summary of a period at a
// location ("reports/stock-summary"), the stock movements of a period ("reports/v2/product/stock-movement"),
// the purchases of a period with their lines ("reports/purchase") and every document that touched a
// product ("reports/product"). Every location opens each product with its opening stock on its first
// line; the kept sales, sale returns, purchases and purchase returns move it from there, so a sale
// or purchase saved in the demo shows in all of them. "reports/sales" is answered by
// demo_sales_profit.h.
#pragma once

#include "demo_catalogue.h"
#include "document_store.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QUrlQuery>
#include <algorithm>
#include <cmath>
#include <optional>

namespace standin {

class DemoStockReports {
public:
    struct Reply {
        int status = 200;
        QJsonObject body;
    };

    DemoStockReports(DocumentStore& store, DemoCatalogue& catalogue) : m_store(store), m_catalogue(catalogue) {}

    std::optional<Reply> handle(const QString& method, const QString& path, const QUrlQuery& query) {
        if (method != "GET") return std::nullopt;
        if (path == "reports/stock-summary") return ok(stockSummary(query));
        if (path == "reports/v2/product/stock-movement") return ok(movements(query));
        if (path == "reports/purchase") return ok(purchases(query));
        if (path == "reports/product") return ok(productHistory(query));
        return std::nullopt;
    }

private:
    // One document line's move of one product's batch.
    struct Move {
        QJsonObject doc;
        QString kind;  // "sale" or "purchase"
        bool isReturn = false;
        QString location, product, batch;
        QJsonObject batchRecord;  // a purchased batch as bought
        QJsonObject line;
        QDate day;
        double quantity = 0;  // signed: + in, - out
        double unitPrice = 0;
    };

    static Reply ok(const QJsonValue& data) { return Reply{200, {{"success", true}, {"data", data}}}; }
    static QString idOf(const QJsonValue& v) { return v.isObject() ? v.toObject().value("_id").toString() : v.toString(); }
    static QDate dayOf(const QJsonObject& d, const char* field) {
        return QDateTime::fromString(d.value(field).toString(), Qt::ISODate).toLocalTime().date();
    }
    static QDate asked(const QUrlQuery& q, const char* key) { return QDate::fromString(q.queryItemValue(key), "dd-MM-yyyy"); }

    // Every move of the kept sales and purchases, oldest first.
    QList<Move> moves() const {
        QList<Move> out;
        for (const QJsonObject& s : m_store.all("sale")) {
            const bool ret = s.value("isSaleReturn").toBool();
            for (const QJsonValue& l : s.value("itemLines").toArray()) {
                const QJsonObject line = l.toObject();
                out.append(Move{s, "sale", ret, idOf(s.value("location")), idOf(line.value("product")), idOf(line.value("variation_id")), {},
                                line, dayOf(s, "saleDate"), (ret ? 1 : -1) * line.value("quantity").toDouble(),
                                line.value("unit_price").toDouble()});
            }
        }
        for (const QJsonObject& p : m_store.all("purchase")) {
            const bool ret = p.value("isPurchaseReturn").toBool();
            for (const QJsonValue& l : p.value("itemLines").toArray()) {
                const QJsonObject line = l.toObject();
                const double qty = line.contains("qty") ? line.value("qty").toDouble() : line.value("quantity").toDouble();
                double batched = 0;
                for (const QJsonValue& b : line.value("variations").toArray()) {
                    const QJsonObject batch = b.toObject();
                    batched += batch.value("purchaseQty").toDouble();
                    out.append(Move{p, "purchase", ret, idOf(p.value("location")), idOf(line.value("product")), idOf(batch), batch, line,
                                    dayOf(p, "purchaseDate"), (ret ? -1 : 1) * batch.value("purchaseQty").toDouble(),
                                    line.value("unit_price_exc_tax").toDouble()});
                }
                if (qty > batched)
                    out.append(Move{p, "purchase", ret, idOf(p.value("location")), idOf(line.value("product")), {}, {}, line,
                                    dayOf(p, "purchaseDate"), (ret ? -1 : 1) * (qty - batched), line.value("unit_price_exc_tax").toDouble()});
            }
        }
        std::stable_sort(out.begin(), out.end(), [](const Move& a, const Move& b) { return a.day < b.day; });
        return out;
    }

    QJsonArray stockSummary(const QUrlQuery& q) const {
        const QString location = q.queryItemValue("location"), product = q.queryItemValue("product");
        const QDate from = asked(q, "from"), to = asked(q, "to");
        const QList<Move> all = moves();
        QJsonArray out;
        for (const QJsonValue& v : m_catalogue.products()) {
            const QJsonObject p = v.toObject();
            const QString id = p.value("_id").toString();
            if (!product.isEmpty() && id != product) continue;
            double opening = p.value("openingStock").toDouble(), current = opening;
            double purchaseIn = 0, purchaseOut = 0, saleIn = 0, saleOut = 0;
            for (const Move& m : all) {
                if (m.product != id || m.location != location) continue;
                current += m.quantity;
                if (from.isValid() && m.day < from) {
                    opening += m.quantity;
                    continue;
                }
                if (to.isValid() && m.day > to) continue;
                double& into = m.kind == "sale" ? (m.isReturn ? saleIn : saleOut) : (m.isReturn ? purchaseOut : purchaseIn);
                into += std::abs(m.quantity);
            }
            const double in = purchaseIn + saleIn, outQty = purchaseOut + saleOut;
            out.append(QJsonObject{{"_id", id}, {"name", p.value("name")}, {"sku", p.value("sku")}, {"openingStock", opening},
                                   {"quantityIn", in}, {"quantityOut", outQty}, {"closingStock", opening + in - outQty},
                                   {"currentStock", current}, {"purchaseIn", purchaseIn}, {"purchaseOut", purchaseOut},
                                   {"saleIn", saleIn}, {"saleOut", saleOut}, {"journalIn", 0}, {"journalOut", 0}});
        }
        return out;
    }

    static QString voucherType(const Move& m) {
        if (m.kind == "sale") return m.isReturn ? "Sales Return" : "Sales";
        return m.isReturn ? "Purchase Return" : "Purchase";
    }

    QJsonArray movements(const QUrlQuery& q) const {
        const QStringList locations = q.queryItemValue("location", QUrl::FullyDecoded).split(',', Qt::SkipEmptyParts);
        const QString product = q.queryItemValue("product");
        const QDate from = asked(q, "from"), to = asked(q, "to");
        QJsonArray out;
        for (const Move& m : moves()) {
            if (!locations.contains(m.location) || (!product.isEmpty() && m.product != product)) continue;
            if ((from.isValid() && m.day < from) || (to.isValid() && m.day > to)) continue;
            const bool sale = m.kind == "sale";
            const QJsonObject party = m.doc.value(sale ? "customer" : "supplier").toObject();
            const QJsonObject item = m.line.value("product").toObject();
            out.append(QJsonObject{{"date", m.doc.value(sale ? "saleDate" : "purchaseDate")},
                                   {"product", item.value("name")},
                                   {"sku", item.value("sku")},
                                   {"productId", m.product},
                                   {"voucherNo", m.doc.value(sale ? "invoiceNo" : "voucherNo")},
                                   {"voucherId", m.doc.value("_id")},
                                   {"voucherType", voucherType(m)},
                                   {"accountName", party.value("name")},
                                   {"accountId", party.value("_id")},
                                   {"debitQuantity", m.quantity > 0 ? m.quantity : 0},
                                   {"creditQuantity", m.quantity < 0 ? -m.quantity : 0},
                                   {"unitPrice", m.unitPrice},
                                   {"unitTax", 0},
                                   {"totalAmount", std::abs(m.quantity) * m.unitPrice}});
        }
        return out;
    }

    // The purchases and their returns of a period; "item" (unless "null") keeps those with a line of it.
    QJsonArray purchases(const QUrlQuery& q) const {
        const QString item = q.queryItemValue("item") == "null" ? QString() : q.queryItemValue("item");
        const QDate from = asked(q, "from"), to = asked(q, "to");
        QJsonArray out;
        for (const QJsonObject& p : m_store.all("purchase")) {
            const QDate day = dayOf(p, "purchaseDate");
            if ((from.isValid() && day < from) || (to.isValid() && day > to)) continue;
            bool has = item.isEmpty();
            for (const QJsonValue& l : p.value("itemLines").toArray()) has = has || idOf(l.toObject().value("product")) == item;
            if (has) out.append(p);
        }
        return out;
    }

    // Every sale and purchase (with their returns) at the location holding a line of the product
    // ("id"), whose lines or notes hold "search", in the period; newest first, with that product's lines.
    QJsonArray productHistory(const QUrlQuery& q) const {
        const QString location = q.queryItemValue("location"), product = q.queryItemValue("id");
        const QString search = q.queryItemValue("search", QUrl::FullyDecoded).toLower();
        const QDate from = asked(q, "from"), to = asked(q, "to");
        QList<std::pair<QDate, QJsonObject>> records;
        const auto add = [&](const QJsonObject& d, bool sale) {
            if (idOf(d.value("location")) != location) return;
            const QDate day = dayOf(d, sale ? "saleDate" : "purchaseDate");
            if ((from.isValid() && day < from) || (to.isValid() && day > to)) return;
            QJsonArray lines;
            for (const QJsonValue& l : d.value("itemLines").toArray()) {
                const QJsonObject line = l.toObject();
                const QJsonObject item = line.value("product").toObject();
                if (!product.isEmpty() && idOf(item) != product) continue;
                const QJsonObject batch = sale ? line.value("variation_id").toObject() : line.value("variations").toArray().first().toObject();
                const QString note = line.value("sell_line_note").toString();
                if (!search.isEmpty() && !batch.value("subSku").toString().toLower().contains(search) && !note.toLower().contains(search)) continue;
                QJsonArray attributes;
                for (const char* key : {"variation1", "variation2", "variation3"}) {
                    const QJsonObject v = batch.value(key).toObject();
                    if (!v.isEmpty()) attributes.append(QJsonObject{{"name", v.value("id").toObject().value("name")}, {"value", v.value("value")}});
                }
                lines.append(QJsonObject{{"sku", item.value("sku")}, {"subSku", batch.value("subSku")}, {"productId", idOf(item)},
                                         {"name", item.value("name")}, {"sellLineNote", note},
                                         {"quantity", sale ? line.value("quantity") : line.value("qty")},
                                         {"price", sale ? line.value("unit_price") : line.value("unit_price_inc_tax")},
                                         {"tax", line.value("item_tax")}, {"variationData", attributes}});
            }
            if (lines.isEmpty()) return;
            const bool ret = d.value(sale ? "isSaleReturn" : "isPurchaseReturn").toBool();
            const QJsonObject party = d.value(sale ? "customer" : "supplier").toObject();
            records.append({day, QJsonObject{{"_id", d.value("_id")},
                                             {"type", sale ? "sale" : "purchase"},
                                             {"date", d.value(sale ? "saleDate" : "purchaseDate")},
                                             {"voucherNo", d.value(sale ? "invoiceNo" : "voucherNo")},
                                             {"from", QJsonObject{{"name", sale ? QJsonValue("Sales") : QJsonValue("Purchases")}}},
                                             {"to", QJsonObject{{"name", party.value("name")}, {"_id", party.value("_id")}}},
                                             {"refType", sale ? (ret ? "Sales Return" : "Sales") : (ret ? "Purchase Return" : "Purchase")},
                                             {"itemLines", lines},
                                             {"amount", d.value("finalTotal")}}});
        };
        for (const QJsonObject& s : m_store.all("sale")) add(s, true);
        for (const QJsonObject& p : m_store.all("purchase")) add(p, false);
        std::stable_sort(records.begin(), records.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        QJsonArray out;
        for (const auto& r : records) out.append(r.second);
        return out;
    }

    DocumentStore& m_store;
    DemoCatalogue& m_catalogue;
};

}  // namespace standin
