// The demo business's projects with their masters, kept in the document store: five projects (two of
// them the ones expense purchases split amounts over), three project groups (one a child), five
// stages and two stage groups. GET "project" pages the projects (from 0) by "search" in the name,
// "status" and "priority"; DELETE "project/delete/<id>" removes one. GET, POST and PATCH
// "project/group" (the parent is sent as its id and kept as the nested group); GET
// "project/stage/get/all", POST "project/stage/create", PATCH "project/stage/update/<id>"; the same
// for "project/stage-group". POST and PATCH "project" save a project (a name is required; the group and
// the client are kept whole from the store); GET "project/detail/<id>" gives one; GET
// "project/report/<id>" gives its linked entries: the expense purchases that split an amount over it
// (returns too), plus a sale, a receipt and a payment of the first project, with the account-wise
// totals of those entries. Header-only.
#pragma once

#include "document_store.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QMap>
#include <QPair>
#include <QString>
#include <QUrlQuery>
#include <optional>

namespace standin {

// Matches a request's path and method to a read or write of the shared document store and gives
// back a status with a JSON body, or nothing when no route fits, which leaves the caller free to
// try another handler. The constructor defines the four collections and then seeds them, so this
// object has to be built before its kinds are asked for. Projects and groups have save rules of
// their own, while stages and stage groups share one handler that stores bodies as sent. Saves
// nest copies of related documents, so a read needs no joining. The report is worked out afresh on
// each request from expense purchases that others put in the same store.
class DemoProjects {
public:
    struct Reply {
        int status = 200;
        QJsonObject body;
    };

    // Collections are defined first and seeded last, since the seeding writes to the kinds set up
    // here. The store is only referenced, so it has to outlive this object.
    explicit DemoProjects(DocumentStore& store) : m_store(store) {
        Collection projects;
        projects.kind = kProjects;
        projects.idPrefix = "pr-";
        projects.newestFirst = true;
        projects.searchFields = {"name"};
        projects.queryFields = {{"status", "status"}, {"priority", "priority"}};
        store.define(projects);
        // The three masters differ only in their kind, so one loop defines them; they get no
        // search or query fields because their lists are given whole, not paged.
        for (const char* kind : {kGroups, kStages, kStageGroups}) {
            Collection master;
            master.kind = QString::fromLatin1(kind);
            // All three kinds begin with "project", so the first three letters give each of them
            // the prefix "pro-". The seeded masters bring ids of their own, such as "pg-1" and
            // "ps-design".
            master.idPrefix = QString::fromLatin1(kind).left(3) + "-";
            master.newestFirst = false;
            store.define(master);
        }
        seed();
    }

    // The first two projects as other documents name them (an expense purchase's split).
    static QJsonObject projectRef(int index) {
        // Reads the seed data and not the store, so a reference stays the same after a project is
        // edited or deleted. The index must be from 0 to 4, the five seeded projects, as at() does
        // not accept one outside the array.
        const QJsonObject p = seedProjects().at(index).toObject();
        return {{"_id", p.value("_id")}, {"name", p.value("name")}, {"status", p.value("status")}};
    }

    // Tries the routes from top to bottom. An empty optional means that the request is not one of
    // these, which differs from a 404, where the route fits but the document is not there.
    std::optional<Reply> handle(const QString& method, const QString& path, const QUrlQuery& query,
                                const QJsonObject& body) {
        if (path == "project" && method == "GET") return ok(m_store.page(kProjects, query));
        if (path == "project" && (method == "POST" || method == "PATCH")) return saveProject(method, body);
        if (path.startsWith("project/detail/") && method == "GET") {
            // "project/detail/" is 15 characters long, so mid(15) leaves the id:
            // "project/detail/pr-website" gives "pr-website". The report and delete prefixes have
            // the same length; a renamed route needs its number changed too.
            if (const auto p = m_store.find(kProjects, path.mid(15))) return ok(*p);
            return Reply{404, {{"success", false}, {"response", "Project not found"}}};
        }
        // No check that the project exists: an unknown id still answers 200, with whatever entries
        // name that id, or with two empty arrays.
        if (path.startsWith("project/report/") && method == "GET") return ok(report(path.mid(15)));
        if (path.startsWith("project/delete/") && method == "DELETE") {
            // The answer's text goes under "response" instead of "data", the same key that the
            // error replies use.
            if (m_store.remove(kProjects, path.mid(15))) return ok(QStringLiteral("Deleted"), "response");
            return Reply{404, {{"success", false}, {"response", "Project not found"}}};
        }
        // Matches the whole path, with the id of a changed group in the body and not in the path.
        // A method other than GET, POST or PATCH falls through to the end and gets no reply.
        if (path == "project/group") {
            if (method == "GET") return ok(list(kGroups));
            if (method == "POST" || method == "PATCH") {
                if (body.value("name").toString().isEmpty())
                    return Reply{400, {{"success", false}, {"response", "Name is required"}}};
                QJsonObject group = body;
                // The id is kept out of the fields to store; a PATCH still finds its group because
                // it reads the id from the untouched body.
                group.remove("_id");
                // A missing, null or unknown parent finds no group here, and the save goes on
                // without one instead of failing.
                const auto parent = m_store.find(kGroups, body.value("parant").toString());
                // The key is written in either case: a top-level group holds an explicit null, and
                // a child holds a copy of its parent as it is now. A later rename of the parent is
                // not carried into that copy by this code.
                group.insert("parant", parent ? QJsonValue(*parent) : QJsonValue());
                if (method == "POST") return ok(m_store.add(kGroups, group));
                if (const auto kept = m_store.replace(kGroups, body.value("_id").toString(), group)) return ok(*kept);
                return Reply{404, {{"success", false}, {"response", "Group not found"}}};
            }
        }
        // The slash that ends each prefix keeps the two masters apart:
        // "project/stage-group/create" does not start with "project/stage/", so the first call
        // passes it on to the second.
        if (auto reply = master(kStages, "project/stage/", method, path, body)) return reply;
        if (auto reply = master(kStageGroups, "project/stage-group/", method, path, body)) return reply;
        return std::nullopt;
    }

private:
    // These names are the store's collection kinds, so the defining, the seeding and the routes
    // have to use the same ones. The report also reads "expensePurchase", a kind that this class
    // neither defines nor seeds.
    static constexpr const char* kProjects = "project";
    static constexpr const char* kGroups = "projectGroup";
    static constexpr const char* kStages = "projectStage";
    static constexpr const char* kStageGroups = "projectStageGroup";

    // The group and the client come back whole, as the server keeps them by id.
    Reply saveProject(const QString& method, const QJsonObject& body) {
        // Checked before anything is looked up or written, so a refused save leaves the store as
        // it was. toString() gives an empty string for a missing or non-text name, which is
        // refused as well; a name of spaces passes.
        if (body.value("name").toString().isEmpty())
            return Reply{400, {{"success", false}, {"response", "Name is required"}}};
        QJsonObject project = body;
        project.remove("_id");
        // Here the group arrives as an object holding its id, unlike the parent in a group save,
        // which is a bare id. A known id swaps in the stored group; an unknown one leaves what was
        // sent. The client is stored just as it came.
        if (const auto group = m_store.find(kGroups, body.value("group").toObject().value("_id").toString()))
            project.insert("group", *group);
        // A number sent by the form is kept. Otherwise it comes from the count of stored projects:
        // with the five seeded ones, 5 + 101 gives "PRJ-106", while "PRJ-101" belongs to the first
        // seeded project.
        if (project.value("projectId").toString().isEmpty())
            project.insert("projectId", QStringLiteral("PRJ-%1").arg(m_store.all(kProjects).size() + 101));
        project.insert("business", "b-demo");
        if (method == "POST") return ok(m_store.add(kProjects, project));
        if (const auto kept = m_store.replace(kProjects, body.value("_id").toString(), project)) return ok(*kept);
        return Reply{404, {{"success", false}, {"response", "Project not found"}}};
    }

    // Builds one row of the report. `amount` is the whole voucher and `share` the part that falls
    // on this project; the share goes into a single project line, the place where the totals in
    // report() read it.
    static QJsonObject entry(const char* id, const char* type, const char* refType, const char* voucherNo,
                             const QString& date, const QJsonObject& from, const QJsonObject& to, double amount,
                             const QString& projectId, const QString& projectName, double share,
                             const char* description) {
        return {{"_id", id},
                {"type", type},
                {"refType", refType},
                {"voucherNo", voucherNo},
                {"date", date},
                {"from", from},
                {"to", to},
                {"amount", amount},
                {"description", description},
                {"projectLines",
                 QJsonArray{QJsonObject{{"projectId", projectId}, {"name", projectName}, {"amount", share}}}}};
    }

    // Gathers the rows first and adds each one to the account totals as it is appended, so the two
    // parts of the answer cover the same entries.
    QJsonObject report(const QString& id) const {
        QJsonArray aio;
        // The map is sorted by account name, which sets the order of the summary, and a name seen
        // for the first time starts at zero on both sides.
        QMap<QString, QPair<double, double>> byAccount;  // name: debit, credit
        // Double entry: the account in "to" is debited and the one in "from" credited with the
        // same share, so the debits and credits of the summary add up to equal sums. The project's
        // share counts, not the voucher's amount.
        auto book = [&byAccount](const QJsonObject& e) {
            const double share = e.value("projectLines").toArray().at(0).toObject().value("amount").toDouble();
            byAccount[e.value("to").toObject().value("name").toString()].first += share;
            byAccount[e.value("from").toObject().value("name").toString()].second += share;
        };
        const auto project = m_store.find(kProjects, id);
        // A project that is no longer in the store leaves the name empty but does not stop the
        // report, since purchases are matched by id.
        const QString name = project ? project->value("name").toString() : QString();
        for (const QJsonObject& p : m_store.all("expensePurchase")) {
            for (const QJsonValue& l : p.value("projectLines").toArray()) {
                const QJsonObject line = l.toObject();
                // Each matching line makes a row, so a purchase split into two lines for the same
                // project appears twice, each time with its own share.
                if (line.value("project").toObject().value("_id").toString() != id) continue;
                const bool back = p.value("isPurchaseReturn").toBool();
                // The fallback name is used when the supplier or its name is missing; a name
                // stored as empty text stays empty.
                const QJsonObject supplier{
                    {"name", p.value("supplier").toObject().value("name").toString("Cash Purchase")}};
                // A purchase runs from the supplier to "Purchase", and a return swaps the two, so
                // it credits "Purchase" and lowers what the earlier entry debited. The id and
                // voucher number are left blank because entry() takes plain C strings; they are
                // filled in below.
                const QJsonObject e =
                    entry("", "purchase", back ? "return" : "purchase", "", p.value("purchaseDate").toString(),
                          back ? QJsonObject{{"name", "Purchase"}} : supplier,
                          back ? supplier : QJsonObject{{"name", "Purchase"}}, p.value("finalTotal").toDouble(), id,
                          name, line.value("amount").toDouble(), "Expense purchase");
                QJsonObject kept = e;
                kept.insert("_id", p.value("_id"));
                kept.insert("voucherNo", p.value("voucherNo"));
                aio.append(kept);
                book(kept);
            }
        }
        // These three entries are built here and not read from the store, so they show for this id
        // only and saves do not change them.
        if (id == QLatin1String("pr-showroom")) {
            const QJsonObject anand{{"name", "Anand Traders"}}, sales{{"name", "Sales"}}, cash{{"name", "Cash"}},
                mason{{"name", "Mason Works"}};
            // Without expense purchases the summary comes to 45,000 debit and 20,000 credit for
            // the customer, 20,000 and 5,000 for Cash, 5,000 debit for the payee and 45,000 credit
            // for Sales: 70,000 on each side.
            for (const QJsonObject& e : {entry("sa-pr-1", "sale", "sales", "INV-12", "2026-11-20T10:00:00.000Z", sales,
                                               anand, 45000, id, name, 45000, "Showroom fittings"),
                                         entry("rc-pr-1", "receipt", "receipt", "RCP-3", "2026-11-25T11:30:00.000Z",
                                               anand, cash, 20000, id, name, 20000, "Advance"),
                                         entry("py-pr-1", "payment", "payment", "PAY-7", "2026-11-28T15:00:00.000Z",
                                               cash, mason, 5000, id, name, 5000, "Masonry")}) {
                aio.append(e);
                book(e);
            }
        }
        QJsonArray summary;
        for (auto it = byAccount.cbegin(); it != byAccount.cend(); ++it)
            summary.append(QJsonObject{{"accountId", QString()},
                                       {"accountName", it.key()},
                                       {"accountType", "ledger"},
                                       {"totalDebitAmount", it.value().first},
                                       {"totalCreditAmount", it.value().second}});
        return {{"aioData", aio}, {"accountWiseSummary", summary}};
    }

    // Wraps a result in the success envelope; `key` names the field that carries it, so a plain
    // message can go elsewhere than "data".
    static Reply ok(const QJsonValue& data, const char* key = "data") {
        return Reply{200, {{"success", true}, {key, data}}};
    }

    QJsonArray list(const char* kind) const {
        QJsonArray out;
        for (const QJsonObject& d : m_store.all(kind)) out.append(d);
        return out;
    }

    // "<prefix>get/all", "<prefix>create" and "<prefix>update/<id>" of a master sent whole.
    std::optional<Reply> master(const char* kind, const QString& prefix, const QString& method, const QString& path,
                                const QJsonObject& body) {
        // No reply for a foreign prefix lets handle() go on to the next master; an unknown ending
        // under the right prefix also ends without a reply.
        if (!path.startsWith(prefix)) return std::nullopt;
        const QString rest = path.mid(prefix.size());
        if (rest == "get/all" && method == "GET") return ok(list(kind));
        // Nothing is checked or looked up for these masters: unlike a project or a group, one
        // without a name is stored too.
        if (rest == "create" && method == "POST") return ok(m_store.add(kind, body));
        if (rest.startsWith("update/") && method == "PATCH") {
            // "update/" is 7 characters long, so mid(7) leaves the id, which comes from the path
            // here and not from the body.
            if (const auto kept = m_store.replace(kind, rest.mid(7), body)) return ok(*kept);
            return Reply{404, {{"success", false}, {"response", "Not found"}}};
        }
        return std::nullopt;
    }

    static QJsonObject stage(const char* id, const char* name, const char* description) {
        return {{"_id", id}, {"name", name}, {"description", description}, {"addedBy", "u-admin"}};
    }

    // Built anew on each call, so the seeding and projectRef() get equal data without sharing any
    // state. The order counts: projectRef() picks by position.
    static QJsonArray seedProjects() {
        // Customer, staff and end date are JSON values, not objects or text, so that a project can
        // hold null there, as the warehouse and online store projects do.
        auto project = [](const char* id, const char* name, const QJsonValue& customer, const QJsonValue& staff,
                          const char* status, const char* priority, const char* start, const QJsonValue& end) {
            return QJsonObject{{"_id", id},
                               {"name", name},
                               {"customer", customer},
                               {"assignedStaff", staff},
                               {"status", status},
                               {"priority", priority},
                               {"startDate", start},
                               {"endDate", end},
                               {"isActive", true},
                               {"group", QJsonObject{{"_id", "pg-1"}, {"name", "Interiors"}}}};
        };
        const QJsonObject anand{{"_id", "c-anand"}, {"name", "Anand Traders"}};
        const QJsonObject meera{{"_id", "c-meera"}, {"name", "Meera Textiles"}};
        const QJsonObject staff{{"_id", "u-admin"}, {"name", "Asha (Admin)"}};
        // The first project carries the rest a project can hold: its number, fee, description and stages.
        QJsonObject showroom = project("pr-showroom", "Showroom Renovation", anand, staff, "Processing", "High",
                                       "2026-11-02T00:00:00.000Z", "2027-01-15T00:00:00.000Z");
        // Inserting under an existing key replaces the short customer with one that has contact
        // details as well.
        showroom.insert("customer", QJsonObject{{"_id", "c-anand"},
                                                {"name", "Anand Traders"},
                                                {"phone", "9847012345"},
                                                {"mailId", "accounts@anandtraders.in"}});
        showroom.insert("projectId", "PRJ-101");
        showroom.insert("agreedFee", 150000);
        showroom.insert("description", "Glass front, shelving and lights for the MG Road showroom");
        auto done = [](const char* id, const char* name, double share, QJsonArray tasks) {
            return QJsonObject{{"stage", QJsonObject{{"_id", id}, {"name", name}}},
                               {"percentage", share},
                               {"isCompleted", false},
                               {"tasks", tasks}};
        };
        // The shares of the stages make up the whole: 20 + 60 + 20 = 100. The last stage has an
        // empty task list.
        showroom.insert("stages", QJsonArray{done("ps-design", "Design", 20,
                                                  {QJsonObject{{"title", "Drawings"}, {"priority", "High"}}}),
                                             done("ps-build", "Build", 60,
                                                  {QJsonObject{{"title", "Glass work"}, {"priority", "Normal"}},
                                                   QJsonObject{{"title", "Shelving"}, {"priority", "Normal"}}}),
                                             done("ps-handover", "Handover", 20, {})});
        return {showroom,
                project("pr-warehouse", "Warehouse Expansion", QJsonValue(), staff, "Pending", "Medium",
                        "2026-12-01T00:00:00.000Z", "2027-03-31T00:00:00.000Z"),
                project("pr-website", "Online Store Launch", meera, QJsonValue(), "Pending", "Normal",
                        "2026-12-10T00:00:00.000Z", QJsonValue()),
                project("pr-fitout", "Cafe Fit-out", meera, staff, "Completed", "Low", "2026-08-01T00:00:00.000Z",
                        "2026-10-20T00:00:00.000Z"),
                project("pr-signage", "Signage Refresh", anand, staff, "Processing", "Normal",
                        "2026-12-05T00:00:00.000Z", "2026-12-30T00:00:00.000Z")};
    }

    void seed() {
        for (const QJsonValue& p : seedProjects()) m_store.seed(kProjects, p.toObject());
        // Named because it is stored twice: as a group of its own and, whole, as the parent inside
        // the next one, the same shape that a group save produces.
        const QJsonObject interiors{{"_id", "pg-1"},
                                    {"name", "Interiors"},
                                    {"description", "Shop and office interiors"},
                                    {"isChild", false},
                                    {"parant", QJsonValue()}};
        m_store.seed(kGroups, interiors);
        m_store.seed(kGroups, {{"_id", "pg-2"},
                               {"name", "Retail Fit-outs"},
                               {"description", "Fit-outs of shops"},
                               {"isChild", true},
                               {"parant", interiors}});
        m_store.seed(
            kGroups,
            {{"_id", "pg-3"}, {"name", "Digital"}, {"description", ""}, {"isChild", true}, {"parant", QJsonValue()}});
        // These three are kept in variables because the stage groups below nest the same
        // documents; the other two stages are only stored.
        const QJsonObject design = stage("ps-design", "Design", "Drawings and approvals");
        const QJsonObject build = stage("ps-build", "Build", "Work on site");
        const QJsonObject handover = stage("ps-handover", "Handover", "Snags closed, keys handed over");
        for (const QJsonObject& s : {design, build, handover, stage("ps-survey", "Survey", "Measure the site"),
                                     stage("ps-billing", "Billing", "Final bill")})
            m_store.seed(kStages, s);
        auto line = [](const QJsonObject& s, double percent) {
            return QJsonObject{
                {"stage", s},
                {"percentage", percent},
                {"tasks", QJsonArray{QJsonObject{{"title", "Check with client"}, {"priority", "Normal"}}}}};
        };
        // The lines of each group add up to 100 percent: 20 + 60 + 20 here, and a single line of
        // 100 in the next.
        m_store.seed(kStageGroups, {{"_id", "psg-1"},
                                    {"name", "Standard Fit-out"},
                                    {"isPrivate", false},
                                    {"stageLines", QJsonArray{line(design, 20), line(build, 60), line(handover, 20)}}});
        m_store.seed(kStageGroups, {{"_id", "psg-2"},
                                    {"name", "Quick Job"},
                                    {"isPrivate", false},
                                    {"stageLines", QJsonArray{line(build, 100)}}});
    }

    DocumentStore& m_store;
};

}  // namespace standin
