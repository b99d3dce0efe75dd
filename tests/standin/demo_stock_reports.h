// The stock and product reports as the server works them out from the kept documents (the catalogue
// with its stock per location and batch, "product", is the stock vouchers' answer: demo_stock.h): the stock summary of
// a period at a location ("reports/stock-summary"), the stock movements of a period
// ("reports/v2/product/stock-movement"), the purchases of a period with their lines ("reports/purchase") and every
// document that touched a product ("reports/product"). Every location opens each product with its opening stock on its
// first line; the kept sales, sale returns, purchases and purchase returns move it from there, so a sale or purchase
// saved in the demo shows in all of them. "reports/sales" is answered by demo_sales_profit.h.
#pragma once

#include "demo_books.h"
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

    DemoStockReports(DocumentStore& store, DemoCatalogue& catalogue, DemoBooks& books)
        : m_store(store), m_catalogue(catalogue), m_books(books) {}

    std::optional<Reply> handle(const QString& method, const QString& path, const QUrlQuery& query) {
        if (method != "GET") return std::nullopt;
        if (path == "reports/stock-summary") return ok(stockSummary(query));
        if (path == "reports/v2/product/stock-movement") return ok(movements(query));
        if (path == "reports/purchase") return ok(purchases(query));
        if (path == "reports/product") return ok(productHistory(query));
        return std::nullopt;
    }

private:
    static Reply ok(const QJsonValue& data) { return Reply{200, {{"success", true}, {"data", data}}}; }
    static QString idOf(const QJsonValue& v) {
        return v.isObject() ? v.toObject().value("_id").toString() : v.toString();
    }
    static QDate dayOf(const QJsonObject& d, const char* field) {
        return QDateTime::fromString(d.value(field).toString(), Qt::ISODate).toLocalTime().date();
    }
    static QDate asked(const QUrlQuery& q, const char* key) {
        return QDate::fromString(q.queryItemValue(key), "dd-MM-yyyy");
    }

    // What a product holds at a location now: its lines standing there (a line that names no
    // location stands at the main store).
    static double currentAt(const QJsonObject& product, const QString& location) {
        double sum = 0;
        for (const QJsonValue& l : product.value("variationLines").toArray())
            if (l.toObject().value("location").toString(QStringLiteral("l-kochi")) == location)
                sum += l.toObject().value("inStock").toDouble();
        return sum;
    }

    // Per product at the location: its stock before every kept document (what it holds now less what
    // the documents moved), then a period's moves by kind, so the summary closes at what the product
    // list and the stock report show.
    QJsonArray stockSummary(const QUrlQuery& q) const {
        const QString location = q.queryItemValue("location"), product = q.queryItemValue("product");
        const QDate from = asked(q, "from"), to = asked(q, "to");
        const QList<StockMove> all = m_books.stockMoves();
        QJsonArray out;
        for (const QJsonValue& v : m_catalogue.products()) {
            const QJsonObject p = v.toObject();
            const QString id = p.value("_id").toString();
            if (!product.isEmpty() && id != product) continue;
            const double current = currentAt(p, location);
            double opening = current;
            for (const StockMove& m : all)
                if (m.product == id && m.location == location) opening -= m.quantity;
            double purchaseIn = 0, purchaseOut = 0, saleIn = 0, saleOut = 0, journalIn = 0, journalOut = 0;
            for (const StockMove& m : all) {
                if (m.product != id || m.location != location) continue;
                const QDate day = m.date.toLocalTime().date();
                if (from.isValid() && day < from) {
                    opening += m.quantity;
                    continue;
                }
                if (to.isValid() && day > to) continue;
                const bool in = m.quantity > 0;
                double& into = m.storeKind == "sale"       ? (in ? saleIn : saleOut)
                               : m.storeKind == "purchase" ? (in ? purchaseIn : purchaseOut)
                                                           : (in ? journalIn : journalOut);
                into += std::abs(m.quantity);
            }
            const double in = purchaseIn + saleIn + journalIn, outQty = purchaseOut + saleOut + journalOut;
            out.append(QJsonObject{{"_id", id},
                                   {"name", p.value("name")},
                                   {"sku", p.value("sku")},
                                   {"openingStock", opening},
                                   {"quantityIn", in},
                                   {"quantityOut", outQty},
                                   {"closingStock", opening + in - outQty},
                                   {"currentStock", current},
                                   {"purchaseIn", purchaseIn},
                                   {"purchaseOut", purchaseOut},
                                   {"saleIn", saleIn},
                                   {"saleOut", saleOut},
                                   {"journalIn", journalIn},
                                   {"journalOut", journalOut}});
        }
        return out;
    }

    QJsonArray movements(const QUrlQuery& q) const {
        const QStringList locations = q.queryItemValue("location", QUrl::FullyDecoded).split(',', Qt::SkipEmptyParts);
        const QString product = q.queryItemValue("product");
        const QDate from = asked(q, "from"), to = asked(q, "to");
        QJsonArray out;
        for (const StockMove& m : m_books.stockMoves()) {
            if (!locations.contains(m.location) || (!product.isEmpty() && m.product != product)) continue;
            const QDate day = m.date.toLocalTime().date();
            if ((from.isValid() && day < from) || (to.isValid() && day > to)) continue;
            out.append(QJsonObject{{"date", m.date.toString(Qt::ISODate)},
                                   {"product", m.productName},
                                   {"sku", m.sku},
                                   {"productId", m.product},
                                   {"voucherNo", m.number},
                                   {"voucherId", m.id},
                                   {"voucherType", m.voucherType},
                                   {"accountName", m.partyName},
                                   {"accountId", m.party},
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
            for (const QJsonValue& l : p.value("itemLines").toArray())
                has = has || idOf(l.toObject().value("product")) == item;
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
                const QJsonObject batch = sale ? line.value("variation_id").toObject()
                                               : line.value("variations").toArray().first().toObject();
                const QString note = line.value("sell_line_note").toString();
                if (!search.isEmpty() && !batch.value("subSku").toString().toLower().contains(search) &&
                    !note.toLower().contains(search))
                    continue;
                QJsonArray attributes;
                for (const char* key : {"variation1", "variation2", "variation3"}) {
                    const QJsonObject v = batch.value(key).toObject();
                    if (!v.isEmpty())
                        attributes.append(
                            QJsonObject{{"name", v.value("id").toObject().value("name")}, {"value", v.value("value")}});
                }
                lines.append(QJsonObject{{"sku", item.value("sku")},
                                         {"subSku", batch.value("subSku")},
                                         {"productId", idOf(item)},
                                         {"name", item.value("name")},
                                         {"sellLineNote", note},
                                         {"quantity", sale ? line.value("quantity") : line.value("qty")},
                                         {"price", sale ? line.value("unit_price") : line.value("unit_price_inc_tax")},
                                         {"tax", line.value("item_tax")},
                                         {"variationData", attributes}});
            }
            if (lines.isEmpty()) return;
            const bool ret = d.value(sale ? "isSaleReturn" : "isPurchaseReturn").toBool();
            const QJsonObject party = d.value(sale ? "customer" : "supplier").toObject();
            records.append(
                {day, QJsonObject{
                          {"_id", d.value("_id")},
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
        std::stable_sort(records.begin(), records.end(),
                         [](const auto& a, const auto& b) { return a.first > b.first; });
        QJsonArray out;
        for (const auto& r : records) out.append(r.second);
        return out;
    }

    DocumentStore& m_store;
    DemoCatalogue& m_catalogue;
    DemoBooks& m_books;
};

}  // namespace standin
