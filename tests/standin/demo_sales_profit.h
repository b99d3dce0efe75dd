// The sales reports as the server computes them from the kept sales: "reports/sales" (the sale
// documents of a period, returns included, each line's batch carrying its purchase prices) and
// "reports/v2/sales-profit-loss" (each sale's cost, tax and profit, bill by bill and line by line,
// with the period's totals). A sale saved at the counter shows up in both.
#pragma once

#include "demo_catalogue.h"
#include "document_store.h"

#include <QDate>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUrlQuery>
#include <optional>

namespace standin {

// Computes two sales reports afresh on each request from the kept sales and the catalogue's
// purchase prices, storing nothing itself. Both start from chosen(), which applies the query's
// filters, and both price their lines through costOf(). salesReport() returns the sale documents
// with prices filled into copies, while profitReport() returns rows and totals worked out from
// them. References inside a sale may be plain ids or whole objects, so they are compared through
// idOf(). Store and catalogue are held by reference and must outlive this object.
class DemoSalesProfit {
public:
    struct Reply {
        int status = 200;
        QJsonObject body;
    };

    DemoSalesProfit(DocumentStore& store, DemoCatalogue& catalogue) : m_store(store), m_catalogue(catalogue) {}

    // Both reports only read, so any other method is left to the caller, as is an unknown path.
    std::optional<Reply> handle(const QString& method, const QString& path, const QUrlQuery& query,
                                const QJsonObject&) {
        if (method != "GET") return std::nullopt;
        if (path == "reports/sales") return Reply{200, {{"success", true}, {"data", salesReport(query)}}};
        if (path == "reports/v2/sales-profit-loss")
            return Reply{200, {{"success", true}, {"data", profitReport(query)}}};
        return std::nullopt;
    }

private:
    // Both amounts are for one unit and stay zero when the product is not in the catalogue, so
    // such a line counts as all profit instead of failing.
    struct Cost {
        double exc = 0;  // purchase price before tax
        double tax = 0;  // purchase tax
    };

    // A reference may be kept as "c-1" or as an object with that "_id"; both give "c-1". A missing
    // value gives an empty string.
    static QString idOf(const QJsonValue& v) {
        return v.isObject() ? v.toObject().value("_id").toString() : v.toString();
    }
    // Empty parts are dropped, so an absent parameter gives an empty list, which chosen() takes as
    // no filter.
    static QStringList listOf(const QString& text) { return text.split(',', Qt::SkipEmptyParts); }

    // What one unit of a product's batch cost to buy (the product's first line when the batch is unknown).
    Cost costOf(const QString& product, const QString& batch) const {
        for (const QJsonValue& v : m_catalogue.products()) {
            const QJsonObject p = v.toObject();
            if (p.value("_id").toString() != product) continue;
            const QJsonArray lines = p.value("variationLines").toArray();
            // Starts from the first line so that an unknown batch still gets a price; a product
            // without lines gives an empty object and so zero costs.
            QJsonObject chosen = lines.isEmpty() ? QJsonObject() : lines.first().toObject();
            for (const QJsonValue& l : lines)
                if (l.toObject().value("_id").toString() == batch) chosen = l.toObject();
            return {chosen.value("purchasePriceExc").toDouble(), chosen.value("purchasePriceTax").toDouble()};
        }
        return {};
    }

    // The name of who added the sale: kept as an id, named when the staff is the same user.
    static QJsonValue adderName(const QJsonObject& s) {
        // Tried in order: the adder's own object, then the staff's name if the ids agree, then the
        // bare id. With no adder at all the result is null.
        const QJsonValue adder = s.value("addedBy");
        if (adder.isObject()) return adder.toObject().value("name");
        if (adder.isString() && idOf(s.value("staff")) == adder.toString() && s.value("staff").isObject())
            return s.value("staff").toObject().value("name");
        return adder.isString() ? adder : QJsonValue();
    }

    QString categoryOf(const QString& product) const {
        // An unknown product gives an empty string. listOf() never yields an empty entry, so such
        // a product cannot pass a category filter.
        for (const QJsonValue& v : m_catalogue.products())
            if (v.toObject().value("_id").toString() == product) return idOf(v.toObject().value("category"));
        return {};
    }

    // The kept sales (and returns) that the query's period, location, party, staff, adder, product
    // and categories take in, newest first.
    QList<QJsonObject> chosen(const QUrlQuery& q) const {
        // A missing or unreadable date is invalid and leaves that end of the period open.
        const QDate from = QDate::fromString(q.queryItemValue("from"), "dd-MM-yyyy");
        const QDate to = QDate::fromString(q.queryItemValue("to"), "dd-MM-yyyy");
        // Lists come with their commas encoded ("l1%2Cl2").
        const QStringList locations = listOf(q.queryItemValue("location", QUrl::FullyDecoded));
        const QString customer = q.queryItemValue("customer"), staff = q.queryItemValue("staff"),
                      addedBy = q.queryItemValue("addedBy");
        // The text "null" is taken as no product chosen, the same as an absent parameter.
        const QString item = q.queryItemValue("item") == "null" ? QString() : q.queryItemValue("item");
        const QStringList categories = listOf(q.queryItemValue("categories", QUrl::FullyDecoded));
        QList<QJsonObject> out;
        for (const QJsonObject& s : m_store.all("sale")) {
            // The day is counted in local time: a sale stamped 20:00 UTC falls on the next day
            // where the clock is five and a half hours ahead.
            const QDate day = QDateTime::fromString(s.value("saleDate").toString(), Qt::ISODate).toLocalTime().date();
            // Both ends are inclusive. A sale without a readable date is left out as soon as
            // either end is set, and kept when neither is.
            if (from.isValid() && (!day.isValid() || day < from)) continue;
            if (to.isValid() && (!day.isValid() || day > to)) continue;
            if (!locations.isEmpty() && !locations.contains(idOf(s.value("location")))) continue;
            if (!customer.isEmpty() && idOf(s.value("customer")) != customer) continue;
            if (!staff.isEmpty() && idOf(s.value("staff")) != staff) continue;
            if (!addedBy.isEmpty() && idOf(s.value("addedBy")) != addedBy) continue;
            const QJsonArray lines = s.value("itemLines").toArray();
            // Tests the product id of each line and is false for a sale without lines. One
            // matching line keeps the whole sale, so the reports also count its other lines.
            // Product and category are tested apart, so two different lines may satisfy them.
            const auto anyLine = [&](auto test) {
                for (const QJsonValue& l : lines)
                    if (test(idOf(l.toObject().value("product")))) return true;
                return false;
            };
            if (!item.isEmpty() && !anyLine([&](const QString& p) { return p == item; })) continue;
            if (!categories.isEmpty() && !anyLine([&](const QString& p) { return categories.contains(categoryOf(p)); }))
                continue;
            out.append(s);
        }
        return out;
    }

    // Each line's batch carries its purchase prices, as the server fills them in.
    // "type=Sales" leaves the returns out; "customerTaxTreatment" ("B2B", "B2C") keeps the sales
    // whose tax block names that treatment.
    QJsonArray salesReport(const QUrlQuery& q) const {
        QJsonArray out;
        // Only the exact text "Sales" drops the returns; any other value, or none, keeps them.
        const bool salesOnly = q.queryItemValue("type") == "Sales";
        const QString treatment = q.queryItemValue("customerTaxTreatment");
        // Each sale is taken by value, so the prices filled in below reach the report and not the
        // store.
        for (QJsonObject s : chosen(q)) {
            if (salesOnly && s.value("isSaleReturn").toBool()) continue;
            // A sale without a tax block reads as an empty treatment and is dropped once a
            // treatment is asked for.
            if (!treatment.isEmpty() &&
                s.value("taxData").toObject().value("customerTreatment").toString() != treatment)
                continue;
            QJsonArray lines = s.value("itemLines").toArray();
            for (qsizetype i = 0; i < lines.size(); ++i) {
                QJsonObject line = lines.at(i).toObject();
                // A batch kept as a bare id is wrapped in an object, since the prices need
                // somewhere to go.
                QJsonObject batch = line.value("variation_id").isObject()
                                        ? line.value("variation_id").toObject()
                                        : QJsonObject{{"_id", line.value("variation_id")}};
                const Cost cost = costOf(idOf(line.value("product")), batch.value("_id").toString());
                // A price already kept with the sale wins over the catalogue's, and each of the
                // two is checked on its own.
                if (!batch.contains("purchasePriceExc")) batch.insert("purchasePriceExc", cost.exc);
                if (!batch.contains("purchasePriceTax")) batch.insert("purchasePriceTax", cost.tax);
                // Qt's JSON values are copies, so the change must be written back at every level:
                // batch into line, line into lines, lines into sale. Leaving out one step would
                // lose the prices.
                line.insert("variation_id", batch);
                lines.replace(i, line);
            }
            s.insert("itemLines", lines);
            out.append(s);
        }
        return out;
    }

    // Per line: cost = quantity × (price + tax of the batch); gross profit = what the line fetched
    // with tax less that cost; tax payable = the tax charged less the tax paid on buying; net
    // profit = gross profit less tax payable. Returns are not in this report.
    QJsonObject profitReport(const QUrlQuery& q) const {
        QJsonArray bills;
        double sales = 0, discounts = 0, taxable = 0, taxOut = 0, cost = 0, taxIn = 0, gross = 0, payable = 0, net = 0;
        for (const QJsonObject& s : chosen(q)) {
            // Skipped before anything is added up, so a return lowers none of the totals.
            if (s.value("isSaleReturn").toBool()) continue;
            QJsonArray items;
            double billCost = 0, billTaxIn = 0;
            for (const QJsonValue& v : s.value("itemLines").toArray()) {
                const QJsonObject line = v.toObject();
                const QJsonObject product = line.value("product").toObject();
                const double qty = line.value("quantity").toDouble();
                const double exc = line.value("unit_price_exc_tax").toDouble();
                // A line without a price including tax is taken as untaxed, which makes its tax
                // zero.
                const double inc =
                    line.contains("unit_price_inc_tax") ? line.value("unit_price_inc_tax").toDouble() : exc;
                const Cost unit = costOf(idOf(line.value("product")), idOf(line.value("variation_id")));
                // Two units sold at 100, or 118 with tax, and bought at 60 plus 10.80 tax: the
                // cost is 141.60, of which 21.60 is tax.
                const double lineCost = qty * (unit.exc + unit.tax), lineTaxIn = qty * unit.tax;
                // With the same numbers, gross is 236 - 141.60 = 94.40, payable is 36 - 21.60 =
                // 14.40 and net is 80, which is the quantity times the difference of the two
                // prices before tax.
                const double lineGross = qty * inc - lineCost, linePayable = qty * (inc - exc) - lineTaxIn;
                billCost += lineCost;
                billTaxIn += lineTaxIn;
                // "_id" is the product's id, so two lines of one product give two rows with the
                // same id. A product kept as a bare id still gets its cost, but its row has no
                // name or sku.
                items.append(QJsonObject{
                    {"_id", idOf(line.value("product"))},
                    {"name", product.value("name")},
                    {"sku", product.value("sku")},
                    {"taxId", product.value("taxId").isString() ? product.value("taxId") : QJsonValue("6109")},
                    {"quantity", qty},
                    {"mrp", line.value("unitMrp")},
                    {"salePrice", inc},
                    {"lineTotal", qty * inc},
                    {"taxableValue", qty * exc},
                    {"taxValue", qty * (inc - exc)},
                    {"purchaseCost", unit.exc + unit.tax},
                    {"taxInput", lineTaxIn},
                    {"grossProfit", lineGross},
                    {"taxPayable", linePayable},
                    {"netProfit", lineGross - linePayable}});
            }
            // The bill starts from its own final total and tax, not from the sum of its lines, so
            // a difference between the two shows in the bill alone. If the example's bill came to
            // 230 instead of 236, its gross would be 88.40 and its net 74, while the line still
            // shows 80.
            const double billGross = s.value("finalTotal").toDouble() - billCost;
            const double billPayable = s.value("taxValue").toDouble() - billTaxIn;
            bills.append(QJsonObject{{"_id", s.value("_id")},
                                     {"voucherNo", s.value("invoiceNo")},
                                     {"date", s.value("saleDate")},
                                     {"staff", s.value("staff").toObject().value("name")},
                                     {"addedBy", adderName(s)},
                                     {"finalTotal", s.value("finalTotal")},
                                     {"taxableValue", s.value("taxableValue").toDouble()},
                                     {"taxValue", s.value("taxValue").toDouble()},
                                     {"discount", s.value("discount").toDouble()},
                                     {"purchaseCost", billCost},
                                     {"taxInput", billTaxIn},
                                     {"grossProfit", billGross},
                                     {"taxPayable", billPayable},
                                     {"netProfit", billGross - billPayable},
                                     {"itemWise", items}});
            // The totals add up the bills' figures, not the lines', so they agree with "billWise".
            // Only the bill's own discount counts, not the discounts on its lines.
            sales += s.value("finalTotal").toDouble();
            discounts += s.value("discount").toDouble();
            taxable += s.value("taxableValue").toDouble();
            taxOut += s.value("taxValue").toDouble();
            cost += billCost;
            taxIn += billTaxIn;
            gross += billGross;
            payable += billPayable;
            net += billGross - billPayable;
        }
        // When no sale is taken in, every total is zero and "billWise" is an empty array.
        return {{"totalSales", sales},       {"totalDiscounts", discounts}, {"totalTaxableValue", taxable},
                {"totalTaxValue", taxOut},   {"totalPurchaseCost", cost},   {"totalTaxInput", taxIn},
                {"totalGrossProfit", gross}, {"totalTaxPayable", payable},  {"totalNetProfit", net},
                {"billWise", bills}};
    }

    DocumentStore& m_store;
    DemoCatalogue& m_catalogue;
};

}  // namespace standin
