// What the sale import asks of the stand-in: customers found by their custom id (its default sale
// voucher series is kept by demo_business_settings.h; posted sales are saved by the point of sale's
// paths, into the sales list).
#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QUrlQuery>
#include <optional>

namespace standin {

class DemoSaleImport {
public:
    struct Reply {
        int status = 200;
        QJsonObject body;
    };

    static QJsonArray customers() {
        const auto customer = [](const char* id, const char* customId, const char* name, const char* phone) {
            return QJsonObject{{"_id", id},
                               {"customId", customId},
                               {"name", name},
                               {"phone", phone},
                               {"type", "sundry-debtors"},
                               {"address", QJsonObject{{"state", "Kerala"}, {"stateCode", "32"}}}};
        };
        return {customer("ac-imp-1", "C-001", "Anand Stores", "9847000001"),
                customer("ac-imp-2", "C-002", "Beena Traders", "9847000002"),
                customer("ac-imp-3", "C-003", "Cochin Mart", "9847000003")};
    }

    std::optional<Reply> handle(const QString& method, const QString& path, const QUrlQuery& query,
                                const QJsonObject&) {
        const auto ok = [](const QJsonValue& data) { return Reply{200, {{"success", true}, {"data", data}}}; };
        if (path == QLatin1String("accounts/search/v2") && method == QLatin1String("GET") &&
            query.hasQueryItem("customId")) {
            const QString wanted = query.queryItemValue("customId", QUrl::FullyDecoded);
            QJsonArray found;
            for (const QJsonValue& c : customers())
                if (c.toObject().value("customId").toString() == wanted) found.append(c);
            return ok(QJsonObject{
                {"docs", found}, {"totalDocs", found.size()}, {"totalPages", 1}, {"limit", 25}, {"pageNo", 0}});
        }
        return std::nullopt;
    }
};

}  // namespace standin
