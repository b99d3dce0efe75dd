// The demo business's sales returns as the return form saves them: POST "sale/return" numbers a new
// return and puts it first among the sales, PATCH replaces the stored one; the sales list then
// shows them with "type=Return". Header-only, so that screen tests can share it.
#pragma once

#include "demo_sales.h"

#include <QDateTime>
#include <QJsonObject>
#include <QString>
#include <QUrlQuery>
#include <optional>

namespace standin {

class DemoSaleReturns {
public:
    explicit DemoSaleReturns(DemoSales& sales) : m_sales(sales) {}

    // The bodies received, for tests, in order.
    QList<QJsonObject> saved;

    std::optional<DemoSales::Reply> handle(const QString& method, const QString& path, const QUrlQuery&,
                                           const QJsonObject& body) {
        if (path != QLatin1String("sale/return")) return std::nullopt;
        const auto refused = [](const QString& text) {
            return DemoSales::Reply{400, {{"success", false}, {"response", text}}};
        };
        if (method == QLatin1String("POST")) {
            if (body.value("itemLines").toArray().isEmpty()) return refused("A return needs at least one line");
            // As the server does: a typed number must be free.
            if (!body.value("invoiceNo").toString().isEmpty() &&
                m_sales.hasInvoiceNo(body.value("invoiceNo").toString()))
                return refused("Invoice number already exists");
            saved << body;
            QJsonObject ret = body;
            ret.insert("_id", QString("sr-new-%1").arg(++m_made));
            ret.insert("uId", QString("UR-%1").arg(100 + m_made));
            if (ret.value("invoiceNo").toString().isEmpty())
                ret.insert("invoiceNo", QString("SR-%1").arg(300 + m_made));
            ret.insert("createdAt", QDateTime::currentDateTime().toString(Qt::ISODate));
            // The list shows the sale taken back under "ogSaleId", whole, as a stored return carries it.
            const QString og = body.value("ogSaleId").toObject().value("_id").toString();
            if (const auto sale = m_sales.saleById(og)) ret.insert("ogSaleId", *sale);
            // The return as kept: its refund and its due completed (demo_ledger.h).
            return DemoSales::Reply{200, {{"success", true}, {"data", m_sales.addSale(ret)}}};
        }
        if (method == QLatin1String("PATCH")) {
            saved << body;
            const QString id = body.value("_id").toString();
            const auto stored = m_sales.saleById(id);
            if (!stored) return DemoSales::Reply{404, {{"success", false}, {"response", "Sale return not found"}}};
            QJsonObject ret = *stored;
            for (auto it = body.begin(); it != body.end(); ++it) ret.insert(it.key(), it.value());
            m_sales.replaceSale(id, ret);
            return DemoSales::Reply{200, {{"success", true}, {"data", m_sales.saleById(id).value_or(ret)}}};
        }
        return std::nullopt;  // DELETE is the sales list's
    }

private:
    DemoSales& m_sales;
    int m_made = 0;
};

}  // namespace standin
