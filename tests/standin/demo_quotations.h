// The demo business's quotations as the quotations list and the quotation form use them: a few
// quotations at the Kochi store, one with a typed item outside the catalogue, paged from 0 and
// searched by number or customer name, kept in memory so that a save or a deletion shows at the next
// load. Header-only, so that screen tests can share it.
#pragma once

#include "document_store.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QUrlQuery>
#include <QUuid>
#include <algorithm>
#include <optional>

namespace standin {

// Serves quotation requests out of a shared DocumentStore. The constructor describes the
// collection to the store (numbering, search, filter and sort fields) and then seeds three records
// into it; handle() later turns a method and path into a store call and wraps the result in a
// Reply. The class holds no quotations itself, just the reference, so what the store keeps is the
// whole state. A request outside the four routes gives an empty optional instead of a 404, which
// leaves the answer to the caller.
class DemoQuotations {
public:
    struct Reply {
        int status = 200;
        QJsonObject body;
    };

    explicit DemoQuotations(DocumentStore& store) : m_store(store) {
        Collection quotations;
        quotations.kind = "quotation";
        quotations.idPrefix = "q-new-";
        quotations.numberField = "voucherNo";
        // Pattern and width follow the seeded numbers QT-0001 to QT-0003, so a quotation added
        // later continues the same series. Change them together with the seeds and firstNumber.
        quotations.numberPattern = "QT-%1";
        quotations.numberWidth = 4;
        quotations.firstNumber = 4;  // after the three below
        quotations.dateField = "date";
        quotations.searchFields = {"voucherNo", "customer.name"};
        quotations.queryFields = {{"location", "location"}, {"customer", "customer"}};
        // The records have no "totalAmount" field, so a sort asked for by that name is mapped to
        // the stored "finalTotal".
        quotations.sortFields = {{"totalAmount", "finalTotal"}};
        // The collection is defined before the seeds below, which go in under the same kind,
        // "quotation".
        store.define(quotations);
        const QJsonObject gst18{{"_id", "tax-18"}, {"name", "GST 18%"}, {"value", 18}};
        const QJsonObject gst5{{"_id", "tax-5"}, {"name", "GST 5%"}, {"value", 5}};
        const QJsonObject anil{{"_id", "c-1"}, {"name", "Anil Kumar"}, {"type", "sundry-debtors"}};
        const QJsonObject beena{{"_id", "c-2"}, {"name", "Beena Joseph"}, {"type", "sundry-debtors"}};
        const QJsonObject shirt{{"_id", "p-shirt"},    {"sku", "SKU-1001"},      {"name", "Cotton Shirt"},
                                {"taxScheme", gst5},   {"isStockManaged", true}, {"isEnabled", true},
                                {"isVariable", false}, {"isPriceFixed", false}};
        // Builds one item line. `price` includes tax and is per unit, while `tax` is for the whole
        // line, so it is divided by the quantity: two shirts at 354 with 108 tax give 354 - 108 /
        // 2 = 300 before tax each. `qty` must not be 0. A typed item passes a null product and is
        // known by `name` alone.
        auto line = [](const QJsonValue& product, const QString& name, double qty, double price, double tax,
                       const QJsonValue& scheme, const QString& note) {
            return QJsonObject{{"product", product},
                               {"product_Name", name},
                               {"quantity", qty},
                               {"unit_price_before_discount", price},
                               {"unit_price", price},
                               {"unit_price_inc_tax", price},
                               {"unit_price_exc_tax", price - tax / qty},
                               {"item_tax", tax},
                               {"unitMrp", price},
                               {"line_discount_type", "fixed"},
                               {"line_discount_amount", 0},
                               {"sell_line_note", note},
                               {"taxScheme", scheme}};
        };
        const QDateTime day(QDate(2026, 12, 10), QTime(11, 30));
        // The totals are written by hand and have to agree with the lines: 1180 + 2 x 354 = 1888
        // with tax, 180 + 108 = 288 of tax, and 1000 + 2 x 300 = 1600 taxable. Nothing here
        // recomputes them if a line is changed.
        store.seed("quotation",
                   QJsonObject{{"_id", "q-3"},
                               {"voucherNo", "QT-0003"},
                               {"location", "l-kochi"},
                               {"customer", anil},
                               {"gstType", "LGST"},
                               {"status", "final"},
                               {"date", day.addDays(4).toString(Qt::ISODate)},
                               {"finalTotal", 1888},
                               {"taxValue", 288},
                               {"taxableValue", 1600},
                               {"discount", 0},
                               {"dueAmount", 0},
                               {"itemLines", QJsonArray{line(QJsonValue(), "Site visit and fitting", 1, 1180, 180,
                                                             gst18, "Typed on the form"),
                                                        line(shirt, "Cotton Shirt", 2, 354, 108, gst18, "")}}});
        store.seed("quotation",
                   QJsonObject{{"_id", "q-2"},
                               {"voucherNo", "QT-0002"},
                               {"location", "l-kochi"},
                               {"customer", beena},
                               {"gstType", "IGST"},
                               {"status", "final"},
                               {"date", day.addDays(2).toString(Qt::ISODate)},
                               {"finalTotal", 839},
                               {"taxValue", 40},
                               {"taxableValue", 799},
                               {"discount", 0},
                               {"dueAmount", 0},
                               {"isForRepair", true},
                               {"itemLines", QJsonArray{line(shirt, "Cotton Shirt", 1, 839, 40, gst5, "")}}});
        // The plainest case: no tax, no tax scheme, an empty "gstType" and a typed item, so a
        // reader of quotations has to cope with null and empty values.
        store.seed(
            "quotation",
            QJsonObject{{"_id", "q-1"},
                        {"voucherNo", "QT-0001"},
                        {"location", "l-kochi"},
                        {"customer", anil},
                        {"gstType", ""},
                        {"status", "final"},
                        {"date", day.toString(Qt::ISODate)},
                        {"finalTotal", 500},
                        {"taxValue", 0},
                        {"taxableValue", 500},
                        {"discount", 0},
                        {"dueAmount", 0},
                        {"itemLines", QJsonArray{line(QJsonValue(), "Consultation", 1, 500, 0, QJsonValue(), "")}}});
    }

    // List and create match the whole path; update and delete match a prefix and take what follows
    // as the id. The method is tested too, so a known path with another method also ends in the
    // empty optional.
    std::optional<Reply> handle(const QString& method, const QString& path, const QUrlQuery& query,
                                const QJsonObject& body) {
        const auto ok = [](const QJsonValue& data) { return Reply{200, {{"success", true}, {"data", data}}}; };
        const Reply notFound{404, {{"success", false}, {"response", "Quotation not found"}}};
        if (path == "quotation/get/all" && method == "GET") return ok(m_store.page("quotation", query));
        if (path == "quotation/create" && method == "POST") return ok(m_store.add("quotation", body));
        if (path.startsWith("quotation/update/") && method == "PATCH") {
            // "quotation/update/" is 17 characters long, as is "quotation/delete/", so mid(17)
            // leaves the id in both routes. An id the store does not hold becomes the 404.
            if (const auto q = m_store.replace("quotation", path.mid(17), body)) return ok(*q);
            return notFound;
        }
        if (path.startsWith("quotation/delete/") && method == "DELETE") {
            if (m_store.remove("quotation", path.mid(17))) return ok(QJsonObject{{"_id", path.mid(17)}});
            return notFound;
        }
        return std::nullopt;
    }

private:
    // Not owned: the store has to outlive this object.
    DocumentStore& m_store;
};

}  // namespace standin
