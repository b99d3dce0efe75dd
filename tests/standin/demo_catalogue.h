// The demo business's catalogue as the product list and the category screens read it: categories
// with codes, and products with SKUs, stock, brands and a sellable line each, kept in the document
// store so that a new product, an edit, a deletion or a new category shows at the next load, listed
// (narrowed, sorted, paged) as the program asks.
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
        // Products: in the order made; "search" looks in the name and SKU, "category" narrows
        // unless it is "all" (every category, as the server takes it).
        Collection products;
        products.kind = kProduct;
        products.idPrefix = "p-new-";
        products.newestFirst = false;
        products.searchFields = {"name", "sku"};
        products.queryFields = {{"sku", "sku"}, {"brand", "brand"}};
        products.queryRules.insert("category", [](const QString& asked, const QJsonObject& p) {
            return asked == "all" || asked.split(',').contains(p.value("category").toObject().value("_id").toString());
        });
        store.define(products);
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
            QJsonObject p{
                {"_id", i.id},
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
                p.insert("brand", QJsonObject{{"_id", QString("b-" + QString::fromLatin1(i.brand).toLower())},
                                              {"name", i.brand}});
            m_store.seed(kProduct, p);
        }
    }

    QJsonArray categories() const {
        QJsonArray out;
        for (const QJsonObject& c : m_store.all("category")) out.append(c);
        return out;
    }
    QJsonArray products() const {
        QJsonArray out;
        for (const QJsonObject& p : m_store.all(kProduct)) out.append(p);
        return out;
    }
    // Keeps a new product (an id given when it has none); the product as kept.
    QJsonObject addProduct(const QJsonObject& product) { return m_store.add(kProduct, product); }
    // False when no product has the id.
    bool replaceProduct(const QString& id, const QJsonObject& product) {
        return m_store.replace(kProduct, id, product).has_value();
    }

    // `count` more records made from the demo's own (the benchmarks' long lists): each a copy with an
    // id, number and amount of its own.
    void addCopies(int count) {
        // Copies of what the shop sells (the products of a category), not of the materials its
        // bills of materials use, which are not sold at the counter.
        QList<QJsonObject> seeds;
        for (const QJsonObject& p : m_store.all(kProduct))
            if (!p.value("category").toObject().value("_id").toString().isEmpty()) seeds.append(p);
        if (seeds.isEmpty()) return;
        for (int i = 0; i < count; ++i) {
            QJsonObject copy = seeds.at(i % seeds.size());
            copy.insert("_id", QString("p-bulk-%1").arg(i));
            copy.insert("sku", QString("SKU-B%1").arg(i));
            copy.insert("name", QString("%1 %2").arg(copy.value("name").toString()).arg(i));
            m_store.seed(kProduct, copy);
        }
    }

    // The catalogue's answer to `method` on `path` (after "/api/v1/"), or nothing for a path it
    // does not keep.
    std::optional<Reply> handle(const QString& method, const QString& path, const QUrlQuery& query,
                                const QJsonObject& body) {
        if (path == "product/search/v2" && method == "GET") return ok(productPage(query));
        if (path == "product/search" && method == "GET") return ok(searchProducts(query));
        if (path.startsWith("product/") && method == "DELETE") {
            if (m_store.remove(kProduct, path.mid(8))) return Reply{200, {{"success", true}, {"response", "Deleted"}}};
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
                if (m_store.remove("category", body.value("_id").toString()))
                    return Reply{200, {{"success", true}, {"response", "Deleted"}}};
                return notFound;
            }
        }
        if (path == "category/import" && method == "POST")
            return Reply{200, {{"success", true}, {"response", "Imported"}}};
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

    // Category, brand and search narrow the list; pages count from 0.
    QJsonObject productPage(const QUrlQuery& q) const { return m_store.page(kProduct, q); }

    // A picker's search: every match; asked with "limit", one page of them ("pageNo" from 0), still
    // as a plain list.
    QJsonArray searchProducts(const QUrlQuery& q) const {
        if (q.hasQueryItem("limit")) {
            // A page of the whole catalogue is a slice of it, as an indexed server reads it: the
            // first page of 12,000 products costs what the first of 400 does.
            const bool narrowed = std::any_of(std::begin(kNarrowing), std::end(kNarrowing), [&q](const char* key) {
                return !q.queryItemValue(key, QUrl::FullyDecoded).trimmed().isEmpty();
            });
            if (narrowed) return m_store.page(kProduct, q).value("docs").toArray();
            const QList<QJsonObject>& all = m_store.all(kProduct);
            const qsizetype limit = std::max(1, q.queryItemValue("limit").toInt());
            const qsizetype first = qsizetype(std::max(0, q.queryItemValue("pageNo").toInt())) * limit;
            QJsonArray out;
            for (qsizetype i = first; i < all.size() && i < first + limit; ++i) out.append(all.at(i));
            return out;
        }
        QJsonArray out;
        for (const QJsonObject& p : m_store.matching(kProduct, q)) out.append(p);
        return out;
    }

    static constexpr const char* kProduct = "product";
    // The keys that narrow or order a product search.
    static constexpr const char* kNarrowing[] = {"search", "sku", "category", "brand", "filter", "sort", "from", "to"};
    DocumentStore& m_store;
};

}  // namespace standin
