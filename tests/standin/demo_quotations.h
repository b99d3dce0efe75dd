// The demo business's quotations as the quotations list and the quotation form use them: a few
// quotations at the Kochi store, one with a typed item outside the catalogue, paged from 0 and
// searched by number or customer name, kept in memory so that a save or a deletion shows at the next
// load. Header-only, so that screen tests can share it.
#pragma once

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QUrlQuery>
#include <QUuid>
#include <algorithm>
#include <optional>

namespace standin {

class DemoQuotations {
public:
    struct Reply {
        int status = 200;
        QJsonObject body;
    };

    DemoQuotations() {
        const QJsonObject gst18{{"_id", "tax-18"}, {"name", "GST 18%"}, {"value", 18}};
        const QJsonObject gst5{{"_id", "tax-5"}, {"name", "GST 5%"}, {"value", 5}};
        const QJsonObject anil{{"_id", "c-1"}, {"name", "Anil Kumar"}, {"type", "sundry-debtors"}};
        const QJsonObject beena{{"_id", "c-2"}, {"name", "Beena Joseph"}, {"type", "sundry-debtors"}};
        const QJsonObject shirt{{"_id", "p-shirt"}, {"sku", "SKU-1001"}, {"name", "Cotton Shirt"}, {"taxScheme", gst5}};
        auto line = [](const QJsonValue& product, const QString& name, double qty, double price, double tax, const QJsonValue& scheme,
                       const QString& note) {
            return QJsonObject{{"product", product},         {"product_Name", name},      {"quantity", qty},
                               {"unit_price_before_discount", price}, {"unit_price", price}, {"unit_price_inc_tax", price},
                               {"unit_price_exc_tax", price - tax / qty}, {"item_tax", tax}, {"unitMrp", price},
                               {"line_discount_type", "fixed"}, {"line_discount_amount", 0}, {"sell_line_note", note},
                               {"taxScheme", scheme}};
        };
        const QDateTime day(QDate(2026, 12, 10), QTime(11, 30));
        m_quotations.append(QJsonObject{{"_id", "q-3"}, {"voucherNo", "QT-0003"}, {"location", "l-kochi"}, {"customer", anil},
                                        {"gstType", "LGST"}, {"status", "final"}, {"date", day.addDays(4).toString(Qt::ISODate)},
                                        {"finalTotal", 1888}, {"taxValue", 288}, {"taxableValue", 1600}, {"discount", 0},
                                        {"dueAmount", 0},
                                        {"itemLines", QJsonArray{line(QJsonValue(), "Site visit and fitting", 1, 1180, 180, gst18,
                                                                      "Typed on the form"),
                                                                 line(shirt, "Cotton Shirt", 2, 354, 108, gst18, "")}}});
        m_quotations.append(QJsonObject{{"_id", "q-2"}, {"voucherNo", "QT-0002"}, {"location", "l-kochi"}, {"customer", beena},
                                        {"gstType", "IGST"}, {"status", "final"}, {"date", day.addDays(2).toString(Qt::ISODate)},
                                        {"finalTotal", 839}, {"taxValue", 40}, {"taxableValue", 799}, {"discount", 0}, {"dueAmount", 0},
                                        {"isForRepair", true},
                                        {"itemLines", QJsonArray{line(shirt, "Cotton Shirt", 1, 839, 40, gst5, "")}}});
        m_quotations.append(QJsonObject{{"_id", "q-1"}, {"voucherNo", "QT-0001"}, {"location", "l-kochi"}, {"customer", anil},
                                        {"gstType", ""}, {"status", "final"}, {"date", day.toString(Qt::ISODate)},
                                        {"finalTotal", 500}, {"taxValue", 0}, {"taxableValue", 500}, {"discount", 0}, {"dueAmount", 0},
                                        {"itemLines", QJsonArray{line(QJsonValue(), "Consultation", 1, 500, 0, QJsonValue(), "")}}});
    }

    std::optional<Reply> handle(const QString& method, const QString& path, const QUrlQuery& query, const QJsonObject& body) {
        const auto ok = [](const QJsonValue& data) { return Reply{200, {{"success", true}, {"data", data}}}; };
        if (path == "quotation/get/all" && method == "GET") return ok(page(query));
        if (path == "quotation/create" && method == "POST") {
            QJsonObject q = body;
            q.insert("_id", QUuid::createUuid().toString(QUuid::Id128).left(24));
            q.insert("voucherNo", QString("QT-%1").arg(m_quotations.size() + 1, 4, 10, QChar('0')));
            m_quotations.insert(0, q);
            return ok(q);
        }
        if (path.startsWith("quotation/update/") && method == "PATCH") {
            const QString id = path.mid(17);
            for (qsizetype i = 0; i < m_quotations.size(); ++i) {
                if (m_quotations.at(i).toObject().value("_id").toString() != id) continue;
                QJsonObject q = body;
                q.insert("_id", id);
                if (!q.contains("voucherNo")) q.insert("voucherNo", m_quotations.at(i).toObject().value("voucherNo"));
                m_quotations[i] = q;
                return ok(q);
            }
            return Reply{404, {{"success", false}, {"response", "Quotation not found"}}};
        }
        if (path.startsWith("quotation/delete/") && method == "DELETE") {
            const QString id = path.mid(17);
            for (qsizetype i = 0; i < m_quotations.size(); ++i) {
                if (m_quotations.at(i).toObject().value("_id").toString() == id) {
                    m_quotations.removeAt(i);
                    return ok(QJsonObject{{"_id", id}});
                }
            }
            return Reply{404, {{"success", false}, {"response", "Quotation not found"}}};
        }
        return std::nullopt;
    }

private:
    QJsonObject page(const QUrlQuery& query) const {
        const QString location = query.queryItemValue("location", QUrl::FullyDecoded);
        const QString search = query.queryItemValue("search", QUrl::FullyDecoded).trimmed();
        const QString customer = query.queryItemValue("customer", QUrl::FullyDecoded);
        QJsonArray matching;
        for (const QJsonValue& v : m_quotations) {
            const QJsonObject q = v.toObject();
            if (!location.isEmpty() && q.value("location").toString() != location) continue;
            const QJsonObject who = q.value("customer").toObject();
            if (!customer.isEmpty() && who.value("_id").toString() != customer) continue;
            if (!search.isEmpty() && !q.value("voucherNo").toString().contains(search, Qt::CaseInsensitive) &&
                !who.value("name").toString().contains(search, Qt::CaseInsensitive))
                continue;
            matching.append(q);
        }
        const int limit = std::max(1, query.queryItemValue("limit").toInt() > 0 ? query.queryItemValue("limit").toInt() : 25);
        const int pageNo = std::max(0, query.queryItemValue("pageNo").toInt());
        QJsonArray docs;
        for (int i = pageNo * limit; i < std::min<int>(int(matching.size()), (pageNo + 1) * limit); ++i) docs.append(matching.at(i));
        const int total = int(matching.size());
        return {{"docs", docs},
                {"totalDocs", total},
                {"totalPages", (total + limit - 1) / limit},
                {"limit", limit},
                {"pageNo", pageNo},
                {"from", docs.isEmpty() ? 0 : pageNo * limit + 1},
                {"to", pageNo * limit + int(docs.size())}};
    }

    QJsonArray m_quotations;
};

}  // namespace standin
