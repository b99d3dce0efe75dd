// The demo business's administration as the users, roles, locations and custom field screens read
// it: back-office users with roles and locations, the roles, custom fields of each owner kind, the
// currencies, photo uploads and the registration of a new business. Kept in memory, so what a screen
// saves comes back at its next load. Header-only, so that screen tests can share it.
#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QUrlQuery>
#include <QUuid>
#include <optional>

namespace standin {

class DemoUsers {
public:
    struct Reply {
        int status = 200;
        QJsonObject body;
    };

    DemoUsers() {
        m_roles = QJsonArray{
            QJsonObject{{"_id", "role-manager"}, {"name", "Manager"}, {"description", "Runs a branch"},
                        {"permissions", QJsonArray{"Add Sales", "Edit Sales", "View Sales", "Manage All Users"}}},
            QJsonObject{{"_id", "role-cashier"}, {"name", "Cashier"}, {"description", "Takes payments at the counter"},
                        {"permissions", QJsonArray{"Add Sales", "View Sales"}}},
            QJsonObject{{"_id", "role-servicer"}, {"name", "Servicer"}, {"permissions", QJsonArray{"View Job Sheets"}}}};
        const auto user = [](const char* id, const char* name, const char* phone, const char* mail, bool login,
                             const QJsonObject& role) {
            QJsonObject u{{"_id", id}, {"name", name}, {"phone", QString::fromLatin1(phone).toLongLong()},
                          {"isLoginAllowed", login}, {"business", "b-demo-traders"}};
            if (*mail) u.insert("mailId", mail);
            if (!role.isEmpty()) u.insert("role", role);
            return u;
        };
        m_users = QJsonArray{user("u-admin", "Asha (Admin)", "9000000001", "asha@demotraders.in", true, {}),
                             user("u-manager", "Manu (Manager)", "9000000002", "manu@demotraders.in", true, m_roles.at(0).toObject()),
                             user("u-cashier", "Chitra (Cashier)", "9000000003", "", true, m_roles.at(1).toObject()),
                             user("u-ravi", "Ravi Kumar", "9847012345", "ravi@demotraders.in", false, m_roles.at(2).toObject())};
        m_fields.insert("crmPipeline", QJsonArray{
            QJsonObject{{"_id", "cf-budget"}, {"title", "Budget"}, {"type", "number"}, {"ref", "crmPipeline"}, {"isRequired", true}},
            QJsonObject{{"_id", "cf-source"}, {"title", "Lead Source"}, {"type", "select"}, {"ref", "crmPipeline"}, {"template", "Lead Sources"}}});
        m_fields.insert("crmContact", QJsonArray{
            QJsonObject{{"_id", "cf-birthday"}, {"title", "Birthday"}, {"type", "text"}, {"ref", "crmContact"}}});
        m_fields.insert("jobSheet", QJsonArray{
            QJsonObject{{"_id", "cf-notes"}, {"title", "Technician Notes"}, {"type", "textarea"}, {"ref", "jobSheet"}},
            QJsonObject{{"_id", "cf-warranty"}, {"title", "Warranty"}, {"type", "select"}, {"ref", "jobSheet"}, {"template", "Custom"},
                        {"options", QJsonArray{QJsonObject{{"label", "In warranty"}, {"value", "in"}},
                                               QJsonObject{{"label", "Out of warranty"}, {"value", "out"}}}}}});
        m_currencies = QJsonArray{
            QJsonObject{{"_id", "637f47f6cfbb3b0941f21ca0"}, {"name", "Rupee"}, {"shortName", "INR"}, {"symbol", "₹"}},
            QJsonObject{{"_id", "cur-aed"}, {"name", "Dirham"}, {"shortName", "AED"}, {"symbol", "د.إ"}},
            QJsonObject{{"_id", "cur-usd"}, {"name", "Dollar"}, {"shortName", "USD"}, {"symbol", "$"}}};
    }

    // The answer to `method` on `path` (after "/api/v1/"), or nothing for a path it does not keep.
    // `locations` are those of the signed-in user's business.
    std::optional<Reply> handle(const QString& method, const QString& path, const QUrlQuery& query,
                                const QJsonObject& body, const QJsonArray& locations) {
        const auto ok = [](const QJsonValue& data) { return Reply{200, {{"success", true}, {"data", data}}}; };
        const auto refused = [](int status, const QString& text) {
            return Reply{status, {{"success", false}, {"response", text}}};
        };
        if (path == "user") {
            if (method == "GET") return ok(m_users);
            if (method == "POST" || method == "PATCH") {
                QJsonObject u = withLinks(body, locations);
                if (method == "POST") {
                    u.insert("_id", newId());
                    m_users.append(u);
                    return ok(u);
                }
                for (qsizetype i = 0; i < m_users.size(); ++i)
                    if (m_users.at(i).toObject().value("_id") == body.value("_id")) {
                        m_users.replace(i, u);
                        return ok(u);
                    }
                return refused(404, "User Not Found");
            }
        }
        if (path == "user-role/all" && method == "GET") return ok(m_roles);
        if (path == "location" && method == "GET") return ok(locations);
        if (path == "currency/all" && method == "GET") return ok(m_currencies);
        if (path == "files" && method == "POST")
            return ok(QJsonObject{{"_id", newId()}, {"name", "photo.jpg"}, {"path", "https://cdn.kemora.example/kemora_users/photo.jpg"}});
        if (path == "app/register" && method == "POST") {
            // Three JSON texts; a body of another shape is refused as the server would.
            for (const char* key : {"businessData", "locationData", "userData"})
                if (!body.value(key).isString()) return refused(400, "Invalid registration");
            return ok(QJsonObject{{"_id", newId()}});
        }
        const QStringList parts = path.split('/');
        if (parts.size() == 3 && path.startsWith("settings/custom-field/get") && method == "GET")
            return ok(m_fields.value(query.queryItemValue("ref")).toArray());
        if (parts.size() == 4 && parts.mid(0, 3) == QStringList{"settings", "custom-field", "create"} && method == "POST") {
            QJsonObject f = body;
            f.insert("_id", newId());
            f.insert("ref", parts[3]);
            QJsonArray list = m_fields.value(parts[3]).toArray();
            list.append(f);
            m_fields.insert(parts[3], list);
            return ok(f);
        }
        if (parts.size() == 4 && parts.mid(0, 3) == QStringList{"settings", "custom-field", "update"} && method == "PATCH")
            return replaceField(parts[3], body) ? ok(body) : refused(404, "Custom Field Not Found");
        if (parts.size() == 4 && parts.mid(0, 3) == QStringList{"settings", "custom-field", "delete"} && method == "DELETE")
            return replaceField(parts[3], std::nullopt) ? ok(QJsonObject{{"_id", parts[3]}}) : refused(404, "Custom Field Not Found");
        return std::nullopt;
    }

    QJsonArray& roles() { return m_roles; }  // the role editor's paths change it

private:
    static QString newId() { return QUuid::createUuid().toString(QUuid::Id128).left(24); }

    // The user as stored: its role and locations filled in from their ids.
    QJsonObject withLinks(QJsonObject u, const QJsonArray& locations) const {
        const QString roleId = u.value("role").toObject().value("_id").toString();
        u.remove("role");
        for (const QJsonValue& r : m_roles)
            if (r.toObject().value("_id").toString() == roleId) u.insert("role", r);
        QJsonArray chosen;
        for (const QJsonValue& l : u.value("locations").toArray())
            for (const QJsonValue& known : locations)
                if (known.toObject().value("_id") == l.toObject().value("_id")) chosen.append(known);
        u.insert("locations", chosen);
        u.remove("userHashKey");  // a password is never sent back
        return u;
    }

    // Replaces (or, without a field, deletes) the field `id` of whatever kind; false when unknown.
    bool replaceField(const QString& id, const std::optional<QJsonObject>& field) {
        for (auto it = m_fields.begin(); it != m_fields.end(); ++it) {
            QJsonArray list = it.value().toArray();
            for (qsizetype i = 0; i < list.size(); ++i) {
                if (list.at(i).toObject().value("_id").toString() != id) continue;
                if (field) {
                    QJsonObject f = *field;
                    f.insert("_id", id);
                    list.replace(i, f);
                } else {
                    list.removeAt(i);
                }
                it.value() = list;
                return true;
            }
        }
        return false;
    }

    QJsonArray m_users, m_roles, m_currencies;
    QJsonObject m_fields;  // owner kind → its fields
};

}  // namespace standin
