// The restaurant tables and table groups that the touch point of sale's order options show: two
// groups ("Hall", "Patio") and a counter table that belongs to none. Read-only. Header-only.
#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QUrlQuery>
#include <optional>

namespace standin {

// Answers GET requests for tables and table groups from fixed data. Everything is static and built
// anew for each call, so no instance is needed and no state carries over.
class DemoPosV2Options {
public:
    struct Reply {
        int status = 200;
        QJsonObject body;
    };

    static std::optional<Reply> handle(const QString& method, const QString& path, const QUrlQuery&, const QJsonObject&) {
        if (method != "GET") return std::nullopt;
        const auto ok = [](const QJsonValue& data) { return Reply{200, {{"success", true}, {"data", data}}}; };
        if (path == "table") return ok(tables());
        // The ids and names here must match those in tables(), which builds its own copies of the
        // same groups.
        if (path == "table/group") return ok(QJsonArray{group("tg-hall", "Hall"), group("tg-patio", "Patio")});
        return std::nullopt;
    }

    static QJsonObject group(const QString& id, const QString& name) {
        return {{"_id", id}, {"business", "b-1"}, {"name", name}, {"location", "loc-kochi"}};
    }

    static QJsonArray tables() {
        const auto table = [](const QString& id, const QString& name, int chairs, const QJsonValue& parent) {
            QJsonObject t{{"_id", id}, {"business", "b-1"}, {"location", "loc-kochi"}, {"name", name}, {"shape", "Rectangle"},
                          {"chairs", chairs}};
            // A grouped table embeds the whole group object, not just its id. The null parent
            // passed for "Counter" leaves the key out altogether.
            if (!parent.isNull()) t.insert("parentGroup", parent);
            return t;
        };
        const QJsonObject hall = group("tg-hall", "Hall");
        const QJsonObject patio = group("tg-patio", "Patio");
        // Ids and names do not run in step: t-3 is "P1" and t-4 is "T3". Look a table up by its
        // id.
        return {table("t-1", "T1", 4, hall), table("t-2", "T2", 2, hall), table("t-3", "P1", 4, patio),
                table("t-4", "T3", 6, hall), table("t-5", "Counter", 1, QJsonValue()), table("t-6", "P2", 2, patio)};
    }
};

}  // namespace standin
