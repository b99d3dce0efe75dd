// The keyboard point of sale's customers and sale changes: the walk-in (default) customer and two
// regular customers found by id or by phone (the price groups and sale edits are kept in the document store).
// Header-only.
#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QUrlQuery>
#include <optional>

namespace standin {

class DemoPos {
public:
    struct Reply {
        int status = 200;
        QJsonObject body;
    };

    static QJsonArray customers() {
        return {QJsonObject{{"_id", "ac-walkin"},
                            {"name", "Walk-in Customer"},
                            {"type", "sundry-debtors"},
                            {"phone", "9000000000"},
                            {"address", QJsonObject{{"country", "India"}, {"state", "Kerala"}, {"stateCode", "32"}}}},
                QJsonObject{{"_id", "ac-deepa-traders"},
                            {"name", "Deepa Traders"},
                            {"type", "sundry-debtors"},
                            {"phone", "9847000001"},
                            {"gstin", "32AAAAA0000A1Z5"},
                            {"address", QJsonObject{{"address", "MG Road"},
                                                    {"country", "India"},
                                                    {"state", "Kerala"},
                                                    {"stateCode", "32"},
                                                    {"pinCode", 682016}}}},
                QJsonObject{
                    {"_id", "ac-anil"}, {"name", "Anil Kumar"}, {"type", "sundry-debtors"}, {"phone", "9847000002"}}};
    }

    std::optional<Reply> handle(const QString& method, const QString& path, const QUrlQuery& query,
                                const QJsonObject&) {
        const auto ok = [](const QJsonValue& data) { return Reply{200, {{"success", true}, {"data", data}}}; };
        // A customer by id (the default customer) or by phone digits (the "Bill To" search).
        if (path == QLatin1String("accounts/search/v2") && method == QLatin1String("GET") &&
            !query.hasQueryItem("pageNo")) {
            const QString id = query.queryItemValue("id");
            const QString search = query.queryItemValue("search", QUrl::FullyDecoded);
            const bool digits = !search.isEmpty() && search.toLongLong() > 0;
            if (id.isEmpty() && !digits) return std::nullopt;
            QJsonArray docs;
            for (const QJsonValue& v : customers()) {
                const QJsonObject c = v.toObject();
                if ((!id.isEmpty() && c.value("_id").toString() == id) ||
                    (digits && c.value("phone").toString().contains(search)))
                    docs.append(c);
            }
            // A number none of them has is the chart's to find (demo_accounts.h).
            if (docs.isEmpty() && id.isEmpty()) return std::nullopt;
            return ok(QJsonObject{
                {"docs", docs}, {"totalDocs", docs.size()}, {"totalPages", 1}, {"limit", 25}, {"pageNo", 0}});
        }
        return std::nullopt;
    }
};

}  // namespace standin
