// The demo business's catalogue as the product list and the category screens read it: categories
// with codes, and products with SKUs, stock, brands and a sellable line each, kept in memory so that
// a deletion or a new category shows at the next load (the categories in the document store).
#pragma once

#include "document_store.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QUrlQuery>
#include <algorithm>
#include <optional>

namespace standin {

class DemoCatalogue {
public:
    struct Reply {
        int status = 200;
        QJsonObject body;
    };

    explicit DemoCatalogue(DocumentStore& store) : m_store(store) {
        // Categories: in the order made, numbered "CAT-101" on.
        Collection kept;
        kept.kind = "category";
        kept.idPrefix = "cat-new-";
        kept.numberField = "uId";
        kept.numberPattern = "CAT-%1";
        kept.firstNumber = 101;
        kept.newestFirst = false;
        kept.searchFields = {"name", "uId"};
        store.define(kept);
        const QList<std::tuple<QString, QString, QString, QString>> categories = {
            {"cat-clothing", "CAT-001", "Clothing", "Shirts, trousers and the like"},
            {"cat-groceries", "CAT-002", "Groceries", "Packed food and staples"},
            {"cat-footwear", "CAT-003", "Footwear", ""},
            {"cat-kitchen", "CAT-004", "Kitchen", "Utensils and mugs"},
        };
        for (const auto& [id, code, name, description] : categories) {
            QJsonObject c{{"_id", id}, {"uId", code}, {"name", name}};
            if (!description.isEmpty()) c.insert("description", description);
            store.seed("category", c);
        }
        struct Item {
            const char* id;
            const char* sku;
            const char* name;
            const char* category;
            const char* brand;
            bool managed;
            double stock, cost, tax, mrp, price;
        };
        const Item items[] = {
            {"p-shirt", "SKU-1001", "Cotton Shirt", "cat-clothing", "Weave", true, 42, 520, 26, 899, 799},
            {"p-tea", "SKU-1002", "Masala Tea 250g", "cat-groceries", "Leafy", true, 130, 84, 4.2, 130, 120},
            {"p-shoe", "SKU-1003", "Running Shoe", "cat-footwear", "Stride", true, 18, 1600, 80, 2799, 2499},
            {"p-rice", "SKU-1004", "Basmati Rice 5kg", "cat-groceries", "", true, 64, 480, 24, 699, 640},
            {"p-mug", "SKU-1005", "Steel Mug", "cat-kitchen", "", false, 0, 110, 5.5, 220, 199},
            {"p-socks", "SKU-1006", "Sports Socks", "cat-clothing", "Stride", true, 75, 60, 3, 149, 129},
            {"p-jam", "SKU-1007", "Mango Jam 500g", "cat-groceries", "Leafy", true, 22, 95, 4.75, 160, 145},
        };
        for (const Item& i : items) {
            QJsonObject p{{"_id", i.id},
                          {"sku", i.sku},
                          {"name", i.name},
                          {"isEnabled", true},
                          {"isVariable", false},
                          {"isPriceFixed", false},
                          {"isStockManaged", i.managed},
                          {"inStock", i.stock},
                          {"openingStock", i.stock},
                          {"category", category(i.category)},
                          {"variationLines", QJsonArray{QJsonObject{{"_id", QString(QString::fromLatin1(i.id) + "-line")},
                                                                    {"purchasePriceExc", i.cost},
                                                                    {"purchasePriceTax", i.tax},
                                                                    {"mrpInc", i.mrp},
                                                                    {"salePriceInc", i.price}}}}};
            if (*i.brand)
                p.insert("brand", QJsonObject{{"_id", QString("b-" + QString::fromLatin1(i.brand).toLower())}, {"name", i.brand}});
            m_products.append(p);
        }
    }

    QJsonArray categories() const {
        QJsonArray out;
        for (const QJsonObject& c : m_store.all("category")) out.append(c);
        return out;
    }
    QJsonArray products() const { return m_products; }
    void addProduct(const QJsonObject& product) { m_products.append(product); }

    // `count` more records made from the demo's own (the benchmarks' long lists): each a copy with an
    // id, number and amount of its own.
    void addCopies(int count) {
        const QJsonArray seeds = m_products;
        if (seeds.isEmpty()) return;
        for (int i = 0; i < count; ++i) {
            QJsonObject copy = seeds.at(i % seeds.size()).toObject();
            copy.insert("_id", QString("p-bulk-%1").arg(i));
            copy.insert("sku", QString("SKU-B%1").arg(i));
            copy.insert("name", QString("%1 %2").arg(copy.value("name").toString()).arg(i));
            m_products.append(copy);
        }
    }

    // False when no product has the id.
    bool replaceProduct(const QString& id, const QJsonObject& product) {
        for (qsizetype i = 0; i < m_products.size(); ++i)
            if (m_products.at(i).toObject().value("_id").toString() == id) {
                m_products.replace(i, product);
                return true;
            }
        return false;
    }

    // The catalogue's answer to `method` on `path` (after "/api/v1/"), or nothing for a path it
    // does not keep.
    std::optional<Reply> handle(const QString& method, const QString& path, const QUrlQuery& query, const QJsonObject& body) {
        if (path == "product/search/v2" && method == "GET") return ok(productPage(query));
        if (path == "product/search" && method == "GET") return ok(searchProducts(query));
        if (path.startsWith("product/") && method == "DELETE") {
            const QString id = path.mid(8);
            for (qsizetype i = 0; i < m_products.size(); ++i)
                if (m_products.at(i).toObject().value("_id").toString() == id) {
                    m_products.removeAt(i);
                    return Reply{200, {{"success", true}, {"response", "Deleted"}}};
                }
            return Reply{404, {{"success", false}, {"response", "Product Not Found"}}};
        }
        if (path == "category") {
            const Reply notFound{404, {{"success", false}, {"response", "Category Not Found"}}};
            if (method == "GET") return ok(categories());
            if (method == "POST") return ok(m_store.add("category", body));
            if (method == "PATCH") {
                // The fields sent change; the code stays.
                auto c = m_store.find("category", body.value("_id").toString());
                if (!c) return notFound;
                for (auto it = body.begin(); it != body.end(); ++it)
                    if (it.key() != "uId") c->insert(it.key(), it.value());
                return ok(*m_store.replace("category", c->value("_id").toString(), *c));
            }
            if (method == "DELETE") {
                if (m_store.remove("category", body.value("_id").toString())) return Reply{200, {{"success", true}, {"response", "Deleted"}}};
                return notFound;
            }
        }
        if (path == "category/import" && method == "POST") return Reply{200, {{"success", true}, {"response", "Imported"}}};
        if (path.startsWith("category/") && method == "GET") {
            const QJsonObject c = category(path.mid(9));
            if (c.isEmpty()) return Reply{404, {{"success", false}, {"response", "Category Not Found"}}};
            return ok(c);
        }
        return std::nullopt;
    }

private:
    static Reply ok(const QJsonValue& data) { return Reply{200, {{"success", true}, {"data", data}}}; }

    QJsonObject category(const QString& id) const { return m_store.find("category", id).value_or(QJsonObject()); }

    static bool matches(const QJsonObject& p, const QString& text) {
        return text.isEmpty() || p.value("name").toString().contains(text, Qt::CaseInsensitive) ||
               p.value("sku").toString().contains(text, Qt::CaseInsensitive);
    }

    // Category and search narrow the list; pages count from 0.
    QJsonObject productPage(const QUrlQuery& q) const {
        const QString category = q.queryItemValue("category", QUrl::FullyDecoded);
        const QString search = q.queryItemValue("search", QUrl::FullyDecoded).trimmed();
        QJsonArray matching;
        for (const QJsonValue& v : m_products) {
            const QJsonObject p = v.toObject();
            // "all" is every category, as the server takes it.
            if (!category.isEmpty() && category != "all" && p.value("category").toObject().value("_id").toString() != category) continue;
            if (matches(p, search)) matching.append(p);
        }
        const int limit = std::max(1, q.queryItemValue("limit").toInt() > 0 ? q.queryItemValue("limit").toInt() : 25);
        const int pageNo = std::max(0, q.queryItemValue("pageNo").toInt());
        QJsonArray docs;
        for (qsizetype i = qsizetype(pageNo) * limit; i < matching.size() && docs.size() < limit; ++i) docs.append(matching.at(i));
        const qsizetype from = docs.isEmpty() ? 0 : qsizetype(pageNo) * limit + 1;
        return {{"docs", docs},
                {"totalDocs", matching.size()},
                {"totalPages", int((matching.size() + limit - 1) / limit)},
                {"limit", limit},
                {"pageNo", pageNo},
                {"from", from},
                {"to", docs.isEmpty() ? 0 : from + docs.size() - 1}};
    }

    QJsonArray searchProducts(const QUrlQuery& q) const {
        const QString search = q.queryItemValue("search", QUrl::FullyDecoded).trimmed();
        const QString sku = q.queryItemValue("sku", QUrl::FullyDecoded);
        const QString category = q.queryItemValue("category", QUrl::FullyDecoded);
        QJsonArray out;
        for (const QJsonValue& v : m_products) {
            const QJsonObject p = v.toObject();
            if (!sku.isEmpty() && p.value("sku").toString() != sku) continue;
            // "all" is every category, as the server takes it.
            if (!category.isEmpty() && category != "all" && p.value("category").toObject().value("_id").toString() != category) continue;
            if (matches(p, search)) out.append(p);
        }
        return out;
    }

    DocumentStore& m_store;
    QJsonArray m_products;
};

}  // namespace standin
