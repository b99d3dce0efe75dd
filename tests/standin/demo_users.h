// The demo business's administration as the users, roles, locations and custom field screens read
// it: back-office users with roles and locations, the roles, custom fields of each owner kind, the
// currencies, photo uploads and the registration of a new business. Users, roles and custom fields
// are kept in the document store, so what a screen saves comes back at its next load, listed as the
// program asks. Header-only.
#pragma once

#include "document_store.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QUrlQuery>
#include <QUuid>
#include <optional>

namespace standin {

// Sets up the user, role and custom field collections in a document store it is handed, then
// answers requests by matching their method and path. The constructor defines and seeds the
// collections, so `handle` can list, add and replace from the first call. Users pass through
// `withLinks` before they are stored, which swaps the ids a screen sends for full role and
// location objects. Lists go through `list`, which leaves the narrowing to the store. Currencies
// stay in the object itself, and locations come in with each call.
class DemoUsers {
public:
    // `handle` fills the body in two shapes: "success" true with "data", or "success" false with a
    // "response" text.
    struct Reply {
        int status = 200;
        QJsonObject body;
    };

    // Each kind is defined before its first document is seeded, and roles are built before the
    // users that embed them.
    explicit DemoUsers(DocumentStore& store) : m_store(store) {
        // `queryFields` maps a query parameter to the document field it narrows by; here both
        // happen to share one name.
        const auto define = [&](const char* kind, const char* prefix, QStringList search,
                                QHash<QString, QString> queryFields) {
            Collection c;
            c.kind = kind;
            c.idPrefix = prefix;
            c.newestFirst = false;  // in the order they were made, as the editors list them
            c.searchFields = std::move(search);
            c.queryFields = std::move(queryFields);
            m_store.define(c);
        };
        // No seeded id begins with one of these prefixes ("role-manager" against "role-new-"), so
        // ids made from them stay apart from the seeded ones.
        define(kRole, "role-new-", {"name", "description"}, {});
        define(kUser, "u-new-", {"name", "mailId"}, {{"role", "role"}, {"isLoginAllowed", "isLoginAllowed"}});
        define(kField, "cf-new-", {"title"}, {{"ref", "ref"}, {"type", "type"}});
        // The role objects are named because each is used twice: seeded as a role, and embedded
        // whole in a user below.
        const QJsonObject manager{
            {"_id", "role-manager"},
            {"name", "Manager"},
            {"description", "Runs a branch"},
            {"permissions", QJsonArray{"Add Sales", "Edit Sales", "View Sales", "Manage All Users"}}};
        const QJsonObject cashier{{"_id", "role-cashier"},
                                  {"name", "Cashier"},
                                  {"description", "Takes payments at the counter"},
                                  {"permissions", QJsonArray{"Add Sales", "View Sales"}}};
        const QJsonObject servicer{
            {"_id", "role-servicer"},
            {"name", "Servicer"},
            {"permissions", QJsonArray{"View Repair Dashboard", "View Own JobSheets", "JobSheet Status Update"}}};
        for (const QJsonObject& r : {manager, cashier, servicer}) m_store.seed(kRole, r);
        // An empty mail or role leaves the key out altogether, so "u-cashier" has no "mailId" and
        // "u-admin" no "role".
        const auto user = [](const char* id, const char* name, const char* phone, const char* mail, bool login,
                             const QJsonObject& role) {
            // The phone is stored as a JSON number. 9000000001 is above the 32-bit limit of
            // 2147483647, hence `toLongLong`.
            QJsonObject u{{"_id", id},
                          {"name", name},
                          {"phone", QString::fromLatin1(phone).toLongLong()},
                          {"isLoginAllowed", login},
                          {"business", "b-demo-traders"}};
            if (*mail) u.insert("mailId", mail);
            if (!role.isEmpty()) u.insert("role", role);
            return u;
        };
        for (const QJsonObject& u :
             {user("u-admin", "Asha (Admin)", "9000000001", "asha@demotraders.in", true, {}),
              user("u-manager", "Manu (Manager)", "9000000002", "manu@demotraders.in", true, manager),
              user("u-cashier", "Chitra (Cashier)", "9000000003", "", true, cashier),
              user("u-ravi", "Ravi Kumar", "9000000004", "ravi@demotraders.in", true, servicer)}) {
            QJsonObject kept = u;
            // Ravi repairs: the job sheets' "Change Servicer" lists him.
            kept.insert("isServiceStaff", kept.value("_id").toString() == "u-ravi");
            m_store.seed(kUser, kept);
        }
        // "ref" names the owner kind a field belongs to, and the field list is narrowed by it. The
        // select with template "Custom" carries its own "options"; the one with "Lead Sources"
        // only names its template.
        for (const QJsonObject& f :
             {QJsonObject{{"_id", "cf-budget"},
                          {"title", "Budget"},
                          {"type", "number"},
                          {"ref", "crmPipeline"},
                          {"isRequired", true}},
              QJsonObject{{"_id", "cf-source"},
                          {"title", "Lead Source"},
                          {"type", "select"},
                          {"ref", "crmPipeline"},
                          {"template", "Lead Sources"}},
              QJsonObject{{"_id", "cf-birthday"}, {"title", "Birthday"}, {"type", "text"}, {"ref", "crmContact"}},
              QJsonObject{
                  {"_id", "cf-notes"}, {"title", "Technician Notes"}, {"type", "textarea"}, {"ref", "jobSheet"}},
              QJsonObject{{"_id", "cf-warranty"},
                          {"title", "Warranty"},
                          {"type", "select"},
                          {"ref", "jobSheet"},
                          {"template", "Custom"},
                          {"options", QJsonArray{QJsonObject{{"label", "In warranty"}, {"value", "in"}},
                                                 QJsonObject{{"label", "Out of warranty"}, {"value", "out"}}}}}})
            m_store.seed(kField, f);
        m_currencies = QJsonArray{
            QJsonObject{{"_id", "637f47f6cfbb3b0941f21ca0"}, {"name", "Rupee"}, {"shortName", "INR"}, {"symbol", "₹"}},
            QJsonObject{{"_id", "cur-aed"}, {"name", "Dirham"}, {"shortName", "AED"}, {"symbol", "د.إ"}},
            QJsonObject{{"_id", "cur-usd"}, {"name", "Dollar"}, {"shortName", "USD"}, {"symbol", "$"}}};
    }

    // The answer to `method` on `path` (after "/api/v1/"), or nothing for a path it does not keep.
    // `locations` are those of the signed-in user's business.
    std::optional<Reply> handle(const QString& method, const QString& path, const QUrlQuery& query,
                                const QJsonObject& body, const QJsonArray& locations) {
        // Every success is status 200, additions included. `data` may be an array for a list or an
        // object for one document.
        const auto ok = [](const QJsonValue& data) { return Reply{200, {{"success", true}, {"data", data}}}; };
        const auto refused = [](int status, const QString& text) {
            return Reply{status, {{"success", false}, {"response", text}}};
        };
        // Any other method on this path matches no later branch either and ends in `nullopt`.
        if (path == "user") {
            if (method == "GET") return ok(list(kUser, query));
            if (method == "POST") {
                QJsonObject u = withLinks(body, locations);
                // An id sent with a new user is dropped, so the store gives it one.
                u.remove("_id");
                return ok(m_store.add(kUser, u));
            }
            if (method == "PATCH") {
                // The id is read from the body, not the path; an id that finds no user gives the
                // 404 below.
                if (const auto kept = m_store.replace(kUser, body.value("_id").toString(), withLinks(body, locations)))
                    return ok(*kept);
                return refused(404, "User Not Found");
            }
        }
        if (path == "user-role/all" && method == "GET") return ok(list(kRole, query));
        if (path == "location" && method == "GET") return ok(locations);
        if (path == "currency/all" && method == "GET") return ok(m_currencies);
        // The upload itself is not read: each call answers with the same name and path, and only
        // the id is new.
        if (path == "files" && method == "POST")
            return ok(QJsonObject{{"_id", newId()},
                                  {"name", "photo.jpg"},
                                  {"path", "https://cdn.kemora.example/kemora_users/photo.jpg"}});
        if (path == "app/register" && method == "POST") {
            // Three JSON texts; a body of another shape is refused as the server would.
            for (const char* key : {"businessData", "locationData", "userData"})
                if (!body.value(key).isString()) return refused(400, "Invalid registration");
            // Nothing is stored for a registration; the id belongs to no kept document.
            return ok(QJsonObject{{"_id", newId()}});
        }
        // The segment count tells the custom field routes apart: three for the list, four where an
        // owner kind or a field id follows. The list route's third segment need only begin with
        // "get".
        const QStringList parts = path.split('/');
        if (parts.size() == 3 && path.startsWith("settings/custom-field/get") && method == "GET") {
            // Only the fields of the kind asked; nothing when none is named.
            if (query.queryItemValue("ref").isEmpty()) return ok(QJsonArray());
            // With the seeded fields, ref=crmPipeline gives "cf-budget" and "cf-source"; adding
            // type=select leaves "cf-source".
            return ok(list(kField, query));
        }
        if (parts.size() == 4 && parts.mid(0, 3) == QStringList{"settings", "custom-field", "create"} &&
            method == "POST") {
            QJsonObject f = body;
            f.remove("_id");
            // The owner kind in the path wins over a "ref" in the body: create/jobSheet stores
            // "jobSheet" whatever was sent.
            f.insert("ref", parts[3]);
            return ok(m_store.add(kField, f));
        }
        if (parts.size() == 4 && parts.mid(0, 3) == QStringList{"settings", "custom-field", "update"} &&
            method == "PATCH") {
            // The field keeps the kind it belongs to.
            const std::optional<QJsonObject> old = m_store.find(kField, parts[3]);
            // This check is also what allows the result of `replace` to be dereferenced below
            // without a test.
            if (!old) return refused(404, "Custom Field Not Found");
            QJsonObject f = body;
            // A "ref" in the body stands as sent; only a missing one is taken from the stored
            // field, so that the field still turns up in its kind's list.
            if (!f.contains("ref")) f.insert("ref", old->value("ref"));
            return ok(*m_store.replace(kField, parts[3], f));
        }
        // Deleting the same field a second time gives the 404, since `remove` then finds nothing.
        if (parts.size() == 4 && parts.mid(0, 3) == QStringList{"settings", "custom-field", "delete"} &&
            method == "DELETE")
            return m_store.remove(kField, parts[3]) ? ok(QJsonObject{{"_id", parts[3]}})
                                                    : refused(404, "Custom Field Not Found");
        return std::nullopt;
    }

private:
    // The constructor and `handle` must use the same kind names, so both take them from here.
    static constexpr const char* kUser = "user";
    static constexpr const char* kRole = "role";
    static constexpr const char* kField = "customField";

    // `Id128` writes the UUID as 32 hex digits without braces or dashes; the first 24 are kept,
    // the same shape as the first currency's id.
    static QString newId() { return QUuid::createUuid().toString(QUuid::Id128).left(24); }

    // No match gives an empty array, so a screen still receives a list.
    QJsonArray list(const char* kind, const QUrlQuery& query) const {
        QJsonArray out;
        for (const QJsonObject& d : m_store.matching(kind, query)) out.append(d);
        return out;
    }

    // The user as stored: its role and locations filled in from their ids.
    QJsonObject withLinks(QJsonObject u, const QJsonArray& locations) const {
        // The role must be sent as an object with "_id"; a plain string reads as an empty object
        // and counts as no role.
        const QString roleId = u.value("role").toObject().value("_id").toString();
        // Removed before the lookup, so an unknown role id leaves the user without a role, and the
        // permissions stored are those of the kept role, not of the request.
        u.remove("role");
        if (const auto role = roleId.isEmpty() ? std::nullopt : m_store.find(kRole, roleId)) u.insert("role", *role);
        // The result follows the order of the request. An id not among the business's locations is
        // dropped, and one sent twice is listed twice.
        QJsonArray chosen;
        for (const QJsonValue& l : u.value("locations").toArray())
            for (const QJsonValue& known : locations)
                if (known.toObject().value("_id") == l.toObject().value("_id")) chosen.append(known);
        // Set even when nothing was chosen, so a stored user's "locations" is an array, possibly
        // empty.
        u.insert("locations", chosen);
        u.remove("userHashKey");  // a password is never sent back
        return u;
    }

    // Held by reference and not owned, so the store must outlive this object.
    DocumentStore& m_store;
    QJsonArray m_currencies;
};

}  // namespace standin
