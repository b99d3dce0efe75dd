// The restaurant's tables and table groups: two groups ("Hall", "Patio"), tables of 2, 4 and 6 chairs
// and a counter table of one chair that belongs to none. The floor, the point of sale's order options
// and the table management read them; management adds and edits them (POST and PATCH of "table" and
// "table/group"), and every reader sees the change. Header-only.
#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QUrlQuery>
#include <QUuid>
#include <optional>

namespace standin {

class DemoTables {
public:
    struct Reply {
        int status = 200;
        QJsonObject body;
    };

    static DemoTables& instance() {
        static DemoTables demo;
        return demo;
    }

    std::optional<Reply> handle(const QString& method, const QString& path, const QUrlQuery&, const QJsonObject& body) {
        if (path != "table" && path != "table/group") return std::nullopt;
        const bool groups = path == "table/group";
        QJsonArray& list = groups ? m_groups : m_tables;
        if (method == "GET") return Reply{200, {{"success", true}, {"data", groups ? m_groups : tablesWithGroups()}}};
        if (method == "POST") {
            QJsonObject record = body;
            record.insert("_id", QString((groups ? "tg-" : "t-") + QUuid::createUuid().toString(QUuid::Id128).left(8)));
            record.insert("business", "b-demo-traders");
            list.append(stored(record, groups));
            return Reply{200, {{"success", true}, {"data", record}}};
        }
        if (method == "PATCH") {
            const QString id = body.value("_id").toString();
            for (qsizetype i = 0; i < list.size(); ++i) {
                if (list.at(i).toObject().value("_id").toString() != id) continue;
                QJsonObject record = body;
                record.insert("business", "b-demo-traders");
                list.replace(i, stored(record, groups));
                return Reply{200, {{"success", true}, {"data", record}}};
            }
            return Reply{404, {{"success", false}, {"response", "Not found"}}};
        }
        return std::nullopt;
    }

private:
    DemoTables() {
        m_groups = {group("tg-hall", "Hall"), group("tg-patio", "Patio")};
        const auto table = [](const QString& id, const QString& name, int chairs, const QString& parent) {
            return QJsonObject{{"_id", id}, {"business", "b-demo-traders"}, {"location", "l-kochi"}, {"name", name},
                               {"shape", "Rectangle"}, {"chairs", chairs}, {"parentGroup", parent}};
        };
        m_tables = {table("t-1", "T1", 4, "tg-hall"), table("t-2", "T2", 2, "tg-hall"), table("t-3", "P1", 4, "tg-patio"),
                    table("t-4", "T3", 6, "tg-hall"), table("t-5", "Counter", 1, QString()), table("t-6", "P2", 2, "tg-patio")};
    }

    static QJsonObject group(const QString& id, const QString& name) {
        return {{"_id", id}, {"business", "b-demo-traders"}, {"name", name}, {"location", "l-kochi"}};
    }

    // A table keeps only its group's id, as a database reference would; a group keeps what it is.
    static QJsonObject stored(QJsonObject record, bool groups) {
        if (groups) return record;
        record.insert("parentGroup", record.value("parentGroup").toObject().value("_id").toString());
        return record;
    }

    // The tables as the server answers them: each group reference filled in (none when empty or unknown).
    QJsonArray tablesWithGroups() const {
        QJsonArray out;
        for (const QJsonValue& v : m_tables) {
            QJsonObject t = v.toObject();
            const QString parent = t.take("parentGroup").toString();
            for (const QJsonValue& g : m_groups)
                if (!parent.isEmpty() && g.toObject().value("_id").toString() == parent) t.insert("parentGroup", g);
            out.append(t);
        }
        return out;
    }

    QJsonArray m_tables;
    QJsonArray m_groups;
};

}  // namespace standin
