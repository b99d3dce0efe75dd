// The restaurant's tables and table groups, kept in the document store: two groups ("Hall", "Patio"),
// tables of 2, 4 and 6 chairs and a counter table of one chair that belongs to none. The floor, the
// point of sale's order options and the table management read them; management adds and edits them
// (POST and PATCH of "table" and "table/group"), and every reader sees the change. Header-only.
#pragma once

#include "document_store.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QUrlQuery>
#include <optional>

namespace standin {

class DemoTables {
public:
    struct Reply {
        int status = 200;
        QJsonObject body;
    };

    explicit DemoTables(DocumentStore& store) : m_store(store) {
        Collection groups;
        groups.kind = kGroup;
        groups.idPrefix = "tg-new-";
        groups.newestFirst = false;  // the floor's segments in the order the groups were made
        groups.searchFields = {"name"};
        groups.queryFields = {{"location", "location"}};
        m_store.define(groups);
        Collection tables = groups;
        tables.kind = kTable;
        tables.idPrefix = "t-new-";  // the demo's orders name a "t-7" of their own
        tables.queryFields.insert("parentGroup", "parentGroup");
        // A table keeps only its group's id, as a database reference would; the list fills it in
        // (none when empty or unknown).
        tables.shown = [this](const QJsonObject& t, const QUrlQuery&) { return tableShown(t); };
        m_store.define(tables);

        m_store.seed(kGroup, group("tg-hall", "Hall"));
        m_store.seed(kGroup, group("tg-patio", "Patio"));
        const auto table = [](const QString& id, const QString& name, int chairs, const QString& parent) {
            return QJsonObject{{"_id", id},
                               {"business", "b-demo-traders"},
                               {"location", "l-kochi"},
                               {"name", name},
                               {"shape", "Rectangle"},
                               {"chairs", chairs},
                               {"parentGroup", parent}};
        };
        for (const QJsonObject& t : {table("t-1", "T1", 4, "tg-hall"), table("t-2", "T2", 2, "tg-hall"),
                                     table("t-3", "P1", 4, "tg-patio"), table("t-4", "T3", 6, "tg-hall"),
                                     table("t-5", "Counter", 1, QString()), table("t-6", "P2", 2, "tg-patio")})
            m_store.seed(kTable, t);
    }

    std::optional<Reply> handle(const QString& method, const QString& path, const QUrlQuery& query,
                                const QJsonObject& body) {
        if (path != "table" && path != "table/group") return std::nullopt;
        const char* kind = path == "table/group" ? kGroup : kTable;
        const auto ok = [](const QJsonValue& data) { return Reply{200, {{"success", true}, {"data", data}}}; };
        if (method == "GET") {
            QJsonArray list;
            for (const QJsonObject& r : m_store.matching(kind, query)) list.append(r);
            return ok(list);
        }
        if (method == "POST") {
            QJsonObject record = stored(body, kind);
            record.remove("_id");
            return ok(shown(kind, m_store.add(kind, record)));
        }
        if (method == "PATCH") {
            if (const auto kept = m_store.replace(kind, body.value("_id").toString(), stored(body, kind)))
                return ok(shown(kind, *kept));
            return Reply{404, {{"success", false}, {"response", "Not found"}}};
        }
        return std::nullopt;
    }

private:
    static constexpr const char* kTable = "table";
    static constexpr const char* kGroup = "tableGroup";

    static QJsonObject group(const QString& id, const QString& name) {
        return {{"_id", id}, {"business", "b-demo-traders"}, {"name", name}, {"location", "l-kochi"}};
    }

    // What is kept: the demo's business, and a table's group by its id.
    static QJsonObject stored(QJsonObject record, const char* kind) {
        record.insert("business", "b-demo-traders");
        if (kind == kTable && record.value("parentGroup").isObject())
            record.insert("parentGroup", record.value("parentGroup").toObject().value("_id").toString());
        return record;
    }

    // A record as the lists show it.
    QJsonObject shown(const char* kind, const QJsonObject& record) const {
        return kind == kTable ? tableShown(record) : record;
    }
    QJsonObject tableShown(QJsonObject t) const {
        const QString parent = t.take("parentGroup").toString();
        if (const auto g = parent.isEmpty() ? std::nullopt : m_store.find(kGroup, parent)) t.insert("parentGroup", *g);
        return t;
    }

    DocumentStore& m_store;
};

}  // namespace standin
