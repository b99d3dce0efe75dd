// The demo business's manufacturing, kept in the document store: two bills of materials (masala tea
// packed from loose tea and pouches; a gift box of a mug and jam) and one production voucher.
// GET "manufacturing/bom/get/all" and "manufacturing/voucher/get/all" page them (from 0); POST
// ".../create" keeps a new one (a bill gets a "uId" and, from its lines, a "totalCost"); PATCH
// ".../update/<id>" replaces one; DELETE "manufacturing/voucher/delete/<id>" removes a voucher.
// GET "product/variation/search?productId=<id>" lists a raw material's batches (the catalogue
// product's variation lines; the raw materials are products of the catalogue). Header-only.
#pragma once

#include "document_store.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QUrlQuery>
#include <optional>

namespace standin {

class DemoManufacturing {
public:
    struct Reply {
        int status = 200;
        QJsonObject body;
    };

    explicit DemoManufacturing(DocumentStore& store) : m_store(store) {
        Collection boms;
        boms.kind = kBoms;
        boms.idPrefix = "bom-";
        boms.numberField = "uId";
        boms.numberPattern = "BOM-%1";
        boms.numberWidth = 3;
        boms.firstNumber = 3;
        boms.newestFirst = true;
        store.define(boms);
        Collection vouchers;
        vouchers.kind = kVouchers;
        vouchers.idPrefix = "pv-";
        vouchers.numberField = "voucherNo";
        vouchers.numberPattern = "PV-%1";
        vouchers.numberWidth = 4;
        vouchers.firstNumber = 2;
        vouchers.newestFirst = true;
        store.define(vouchers);
        seed();
    }

    std::optional<Reply> handle(const QString& method, const QString& path, const QUrlQuery& query,
                                const QJsonObject& body) {
        if (path == "product/variation/search" && method == "GET")
            return ok(batchesOf(query.queryItemValue("productId")));
        if (!path.startsWith(QLatin1String("manufacturing/"))) return std::nullopt;
        const QString rest = path.mid(14);
        if (rest == "bom/get/all" && method == "GET") return ok(m_store.page(kBoms, query));
        if (rest == "bom/create" && method == "POST") {
            if (body.value("name").toString().isEmpty()) return refused("Name is required");
            QJsonObject bom = withOutputProduct(body);
            bom.remove("_id");
            bom.insert("totalCost", costOf(bom));
            return ok(m_store.add(kBoms, bom));
        }
        if (rest.startsWith("bom/update/") && method == "PATCH") {
            QJsonObject bom = withOutputProduct(body);
            bom.insert("totalCost", costOf(bom));
            if (const auto kept = m_store.replace(kBoms, rest.mid(11), bom)) return ok(*kept);
            return refused("Bill of materials not found");
        }
        if (rest == "voucher/get/all" && method == "GET") return ok(m_store.page(kVouchers, query));
        if (rest == "voucher/create" && method == "POST") {
            QJsonObject voucher = body;
            voucher.remove("_id");
            return ok(m_store.add(kVouchers, voucher));
        }
        if (rest.startsWith("voucher/update/") && method == "PATCH") {
            if (const auto kept = m_store.replace(kVouchers, rest.mid(15), body)) return ok(*kept);
            return refused("Voucher not found");
        }
        if (rest.startsWith("voucher/delete/") && method == "DELETE") {
            if (m_store.remove(kVouchers, rest.mid(15))) return ok(QStringLiteral("Deleted"), "response");
            return refused("Voucher not found");
        }
        return std::nullopt;
    }

private:
    static constexpr const char* kBoms = "billOfMaterial";
    static constexpr const char* kVouchers = "productionVoucher";

    static Reply ok(const QJsonValue& data, const char* key = "data") {
        return Reply{200, {{"success", true}, {key, data}}};
    }
    static Reply refused(const char* why) { return Reply{200, {{"success", false}, {"response", why}}}; }

    // The form sends the output product reduced to its id and flags; the bill keeps the product
    // itself, as the list and details show it.
    QJsonObject withOutputProduct(QJsonObject bom) const {
        const QString id = bom.value("outProduct").toObject().value("_id").toString();
        if (const auto product = m_store.find(QStringLiteral("product"), id)) bom.insert("outProduct", *product);
        return bom;
    }

    // A product's purchase price before tax: its first variation line's (catalogue products) or
    // its own (the raw materials only this demo knows).
    static double purchasePrice(const QJsonObject& item) {
        const QJsonArray lines = item.value("variationLines").toArray();
        if (!lines.isEmpty()) return lines.at(0).toObject().value("purchasePriceExc").toDouble();
        return item.value("purchase_price_exc_tax").toDouble();
    }

    // The bill's cost: its raw materials at their purchase price plus the expenses of its output.
    static double costOf(const QJsonObject& bom) {
        double cost = 0;
        for (const QJsonValue& line : bom.value("rawMaterials").toArray())
            cost +=
                line.toObject().value("quantity").toDouble() * purchasePrice(line.toObject().value("item").toObject());
        return cost + bom.value("expensesPerUnit").toDouble() * bom.value("outQty").toDouble();
    }

    // A product's batches: its lines in the catalogue, each with its stock.
    QJsonArray batchesOf(const QString& productId) const {
        QJsonArray out;
        if (const auto p = m_store.find(QStringLiteral("product"), productId))
            for (const QJsonValue& line : p->value("variationLines").toArray()) {
                QJsonObject b = line.toObject();
                if (!b.contains("inStock")) b.insert("inStock", p->value("inStock"));
                out.append(b);
            }
        return out;
    }

    static QJsonObject product(const char* id, const char* sku, const char* name, const char* unit, double purchase) {
        return {{"_id", id},
                {"sku", sku},
                {"name", name},
                {"isCombo", false},
                {"isStockManaged", true},
                {"isEnabled", true},
                {"isVariable", false},
                {"isPriceFixed", false},
                {"stockManagementMethod", "Normal"},
                {"unit", QJsonObject{{"_id", QString::fromLatin1(unit).toLower()}, {"name", unit}}},
                {"purchase_price_exc_tax", purchase}};
    }
    static QJsonObject line(const QJsonObject& item, double quantity) {
        return {{"item", item}, {"quantity", quantity}, {"rate", QJsonValue()}};
    }

    // The raw materials, the gift box and the tea dust are products of the catalogue too, with their
    // stock (one batch each at the main store), so the bills, the stock and the product list agree.
    void seedMaterials() {
        struct Material {
            const char* id;
            const char* sku;
            const char* name;
            const char* unit;
            double stock, cost, sale;
        };
        // Of no category: the shop's four are for what it sells.
        const Material materials[] = {{"p-loose-tea", "SKU-2001", "Loose Tea Leaves", "Kg", 46, 320, 400},
                                      {"p-pouch", "SKU-2002", "Tea Pouch", "Pcs", 900, 2.5, 4},
                                      {"p-ribbon", "SKU-2003", "Gift Ribbon", "Mtr", 120, 4, 6},
                                      {"p-gift-box", "SKU-2004", "Gift Box", "Pcs", 0, 35, 499},
                                      {"p-tea-dust", "SKU-2005", "Tea Dust", "Kg", 0, 40, 60}};
        for (const Material& m : materials) {
            if (m_store.find(QStringLiteral("product"), QString::fromLatin1(m.id))) continue;
            m_store.seed(
                QStringLiteral("product"),
                {{"_id", m.id},
                 {"sku", m.sku},
                 {"name", m.name},
                 {"isEnabled", true},
                 {"isVariable", false},
                 {"isPriceFixed", false},
                 {"isStockManaged", true},
                 {"inStock", m.stock},
                 {"openingStock", m.stock},
                 {"unit",
                  QJsonObject{{"_id", QString::fromLatin1(m.unit).toLower()}, {"name", m.unit}, {"shortName", m.unit}}},
                 {"variationLines", QJsonArray{QJsonObject{{"_id", QString(QString::fromLatin1(m.id) + "-line")},
                                                           {"purchasePriceExc", m.cost},
                                                           {"purchasePriceTax", m.cost * 0.05},
                                                           {"mrpInc", m.sale},
                                                           {"salePriceInc", m.sale}}}}});
        }
        // The loose tea came in two lots: November's six kilos, December's forty.
        if (std::optional<QJsonObject> tea = m_store.find(QStringLiteral("product"), QStringLiteral("p-loose-tea"))) {
            QJsonObject november = tea->value("variationLines").toArray().at(0).toObject();
            november.insert("batchId", "LT-NOV");
            november.insert("inStock", 6);
            november.insert("purchasePriceExc", 300);
            QJsonObject december = november;
            december.insert("_id", "p-loose-tea-b2");
            december.insert("batchId", "LT-DEC");
            december.insert("inStock", 40);
            december.insert("purchasePriceExc", 340);
            december.insert("subSku", "SKU-2001-02");
            tea->insert("variationLines", QJsonArray{november, december});
            tea->insert("stockManagementMethod", "Batch");
            m_store.replace(QStringLiteral("product"), QStringLiteral("p-loose-tea"), *tea);
        }
    }

    void seed() {
        seedMaterials();
        const QJsonObject tea = product("p-tea", "SKU-1002", "Masala Tea 250g", "Pcs", 84);
        const QJsonObject mug = product("p-mug", "SKU-1005", "Steel Mug", "Pcs", 110);
        const QJsonObject jam = product("p-jam", "SKU-1007", "Mango Jam 500g", "Pcs", 95);
        const QJsonObject looseTea = product("p-loose-tea", "SKU-2001", "Loose Tea Leaves", "Kg", 320);
        const QJsonObject pouch = product("p-pouch", "SKU-2002", "Tea Pouch", "Pcs", 2.5);
        const QJsonObject ribbon = product("p-ribbon", "SKU-2003", "Gift Ribbon", "Mtr", 4);
        const QJsonObject box = product("p-gift-box", "SKU-2004", "Gift Box", "Pcs", 35);
        QJsonObject teaBom{
            {"_id", "bom-1"},
            {"name", "Masala Tea Packing"},
            {"uId", "BOM-001"},
            {"outProduct", tea},
            {"outQty", 40},
            {"outUnit", tea.value("unit")},
            {"narration", "40 packs a 10 kg batch"},
            {"expensesPerUnit", 3},
            {"rawMaterials", QJsonArray{line(looseTea, 10), line(pouch, 40)}},
            {"byproducts", QJsonArray{line(product("p-tea-dust", "SKU-2005", "Tea Dust", "Kg", 40), 0.5)}}};
        teaBom.insert("totalCost", costOf(teaBom));
        QJsonObject giftBom{{"_id", "bom-2"},
                            {"name", "Breakfast Gift Box"},
                            {"uId", "BOM-002"},
                            {"outProduct", box},
                            {"outQty", 1},
                            {"outUnit", box.value("unit")},
                            {"narration", ""},
                            {"expensesPerUnit", 12.5},
                            {"rawMaterials", QJsonArray{line(mug, 1), line(jam, 2), line(ribbon, 1.5)}},
                            {"byproducts", QJsonArray{}}};
        giftBom.insert("totalCost", costOf(giftBom));
        m_store.seed(kBoms, teaBom);
        m_store.seed(kBoms, giftBom);
        // The store as the business's own location record names it (its financial year with it).
        const QJsonObject kochi{{"_id", "l-kochi"},
                                {"name", "Kochi Main Store"},
                                {"financialYear", QJsonObject{{"startDate", "01-04-2026"}, {"endDate", "31-03-2027"}}}};
        m_store.seed(kVouchers, {{"_id", "pv-1"},
                                 {"voucherNo", "PV-0001"},
                                 {"startDate", "2026-12-14T09:30:00.000Z"},
                                 {"sourceLocation", kochi},
                                 {"targetLocation", kochi},
                                 {"bom", teaBom},
                                 {"endDate", "2026-12-14T13:00:00.000Z"},
                                 {"status", "Completed"},
                                 {"isCompleted", true},
                                 {"narration", "Morning batch"},
                                 {"addExpenses", 120},
                                 {"totalCost", 3440},
                                 {"totalQuantityProduced", 40},
                                 {"consumedLines", QJsonArray{}},
                                 {"generatedLines", QJsonArray{}}});
    }

    DocumentStore& m_store;
};

}  // namespace standin
