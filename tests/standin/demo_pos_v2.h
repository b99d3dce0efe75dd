// The touch point of sale's saves: sales (new and edited), drafts, restaurant orders, kept in
// memory. A saved sale is numbered and handed to the sales lists, so that it heads "/sales".
// Header-only.
#pragma once

#include "demo_sales.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QUrlQuery>
#include <optional>

namespace standin {

class DemoPosV2 {
public:
    struct Reply {
        int status = 200;
        QJsonObject body;
    };

    explicit DemoPosV2(DemoSales& sales) : m_salesList(sales) {}

    std::optional<Reply> handle(const QString& method, const QString& path, const QUrlQuery&, const QJsonObject& body) {
        const auto ok = [](const QJsonValue& data) { return Reply{200, {{"success", true}, {"data", data}}}; };
        if (path == "sale" && method == "POST") {
            if (body.value("itemLines").toArray().isEmpty()) return Reply{400, {{"success", false}, {"response", "No items"}}};
            QJsonObject sale = body;
            ++m_made;
            sale.insert("_id", QString("s-pos-%1").arg(m_made));
            // Numbered as the demo business's default sale series ("SA-") numbers it.
            if (sale.value("invoiceNo").toString().isEmpty()) sale.insert("invoiceNo", QString("SA-%1").arg(9000 + m_made));
            sale.insert("uId", QString("U-%1").arg(9000 + m_made));
            const QString now = QDateTime::currentDateTime().toString(Qt::ISODate);
            sale.insert("createdAt", now);
            sale.insert("updatedAt", now);
            const double due = sale.value("finalTotal").toDouble() - sale.value("amoundPaid").toDouble();
            sale.insert("dueAmount", due > 0.004 ? due : 0.0);
            sale.insert("isPaid", due <= 0.004);
            sale.insert("paymentStatus", due <= 0.004 ? "paid" : "due");
            m_salesList.addSale(sale);
            return ok(sale);
        }
        if (path == "sale" && method == "PATCH") {
            if (body.value("_id").toString().isEmpty()) return Reply{400, {{"success", false}, {"response", "Missing id"}}};
            QJsonObject sale = body;
            sale.insert("updatedAt", QDateTime::currentDateTime().toString(Qt::ISODate));
            return ok(sale);
        }
        if (path == "draft/sale" && method == "POST") {
            QJsonObject draft = body;
            ++m_made;
            draft.insert("_id", QString("d-pos-%1").arg(m_made));
            draft.insert("invoiceNo", QString("DR-%1").arg(900 + m_made));
            return ok(draft);
        }
        if (path == "order" && (method == "POST" || method == "PATCH")) {
            QJsonObject order = body;
            if (method == "POST") {
                ++m_made;
                order.insert("_id", QString("o-pos-%1").arg(m_made));
                order.insert("orderNo", QString("ORD-%1").arg(500 + m_made));
            }
            return ok(order);
        }
        return std::nullopt;
    }

private:
    DemoSales& m_salesList;
    int m_made = 0;
};

}  // namespace standin
