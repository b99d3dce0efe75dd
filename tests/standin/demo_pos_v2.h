// The touch point of sale's saves: sales (new and edited) and drafts, kept in the document store
// (its restaurant orders are the orders list's, demo_orders.h). A saved sale is numbered and handed to the sales lists,
// so that it heads "/sales". Header-only.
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

    DemoPosV2(DemoSales& sales, DocumentStore& store) : m_salesList(sales), m_store(store) {}

    std::optional<Reply> handle(const QString& method, const QString& path, const QUrlQuery&, const QJsonObject& body) {
        const auto ok = [](const QJsonValue& data) { return Reply{200, {{"success", true}, {"data", data}}}; };
        if (path == "sale" && method == "POST") {
            if (body.value("itemLines").toArray().isEmpty())
                return Reply{400, {{"success", false}, {"response", "No items"}}};
            QJsonObject sale = body;
            ++m_made;
            sale.insert("uId", QString("U-%1").arg(9000 + m_made));
            const double due = sale.value("finalTotal").toDouble() - sale.value("amoundPaid").toDouble();
            sale.insert("dueAmount", due > 0.004 ? due : 0.0);
            sale.insert("isPaid", due <= 0.004);
            sale.insert("paymentStatus", due <= 0.004 ? "paid" : "due");
            return ok(m_salesList.addSale(sale));
        }
        // An edit replaces the kept sale (the classic and the touch point of sale both send it).
        if (path == "sale" && method == "PATCH") {
            const QString id = body.value("_id").toString();
            if (id.isEmpty()) return Reply{400, {{"success", false}, {"response", "Sale not found"}}};
            QJsonObject sale = body;
            sale.insert("updatedAt", QDateTime::currentDateTime().toString(Qt::ISODate));
            if (m_salesList.replaceSale(id, sale)) return ok(*m_salesList.saleById(id));
            return ok(sale);
        }
        if (path == "draft/sale" && method == "POST") return ok(m_store.add("draft", body));
        return std::nullopt;
    }

private:
    DemoSales& m_salesList;
    DocumentStore& m_store;
    int m_made = 0;
};

}  // namespace standin
