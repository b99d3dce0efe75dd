// The demo business's CRM as the CRM home and the pipelines settings read it: pipelines, their
// stages and leads, the CRM settings, the dashboard's figures and a few contacts. Pipelines, stages
// and leads are kept in the document store, so a lead created or moved to another stage, a stage
// added, a pipeline switched off or a contact created stays so until the stand-in stops; so do the
// CRM settings (the active lead sources, the contact form's fields). Header-only.
//
// A lead's details ("crm/lead/details/<id>") gather what is kept of it: its pipeline, stage and
// the pipeline's stages, its notes, call logs and meetings (kept in the store, so a note or call
// log saved shows at the next load) and its activity: a few seeded entries and one for each note,
// call log and meeting saved. Reminders are kept too ("crm/reminder/..."), newest first.
//
// Stages are listed by their place ("sortIndex"), each with its leads ("stageItemLines", by their
// own "sortIndex"). A save of a pipeline's stages replaces the whole list in the order sent; the
// leads of a stage left out move to the first stage of the new list, so no lead is lost. A lead
// moved to another stage goes to that stage's end. A reorder inside a stage travels over the live
// channel: the socket.io server hands "onStageItemIndexUpdated" {"id", "oldIndex", "newIndex"} to
// `live` (the gap counted before the lead is taken out, as the board sends it).
#pragma once

#include "document_store.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <QUrlQuery>
#include <algorithm>
#include <optional>

namespace standin {

// Answers the "crm/..." requests out of a document store that it fills with sample data when
// constructed. A request enters through `handle`, which tries its own paths and then hands the
// rest to `followUps`; an empty result from either means that no path and method matched, so the
// caller can look elsewhere. A lead points to its stage, and a stage to its pipeline, by the id in
// "parent", and the nested lists are built anew at each read by `stagesOf` and `leadsOf`.
// Documents come out of the store as copies, so a change counts only once `replace` has written it
// back.
class DemoCrm {
public:
    // An HTTP status and a JSON body. In the replies of `handle` the body holds "success" with
    // either "data" or, on a refusal, a "response" text; those of `live` hold "success" alone.
    struct Reply {
        int status = 200;
        QJsonObject body;
    };

    // The kinds under which the documents are stored. Definition, seeding and every lookup share
    // these constants, so a kind can be renamed here in one place.
    static constexpr const char* kPipeline = "crmPipeline";
    static constexpr const char* kStage = "crmStage";
    static constexpr const char* kLead = "crmLead";
    static constexpr const char* kContact = "crmContact";
    static constexpr const char* kNote = "crmNote";
    static constexpr const char* kCallLog = "crmCallLog";
    static constexpr const char* kMeeting = "crmMeeting";
    static constexpr const char* kReminder = "crmReminder";
    static constexpr const char* kActivity = "crmActivity";

    // Defines all nine kinds before it seeds any of them. The store is held by reference and must
    // outlive this object. The seeds refer to each other by fixed ids ("pl-sales", "st-new",
    // "ld-1"), so an id changed in one place has to be changed wherever it is used as a "parent"
    // or "refId".
    explicit DemoCrm(DocumentStore& store) : m_store(store) {
        for (const auto& [kind, prefix] : {std::pair{kPipeline, "pl-new-"}, std::pair{kStage, "st-new-"},
                                           std::pair{kLead, "ld-new-"}, std::pair{kContact, "ct-new-"}}) {
            Collection c;
            c.kind = kind;
            c.idPrefix = prefix;
            // Oldest first: `dashboard` counts on this order for contacts, as it takes the newest
            // from the end of the list.
            c.newestFirst = false;
            c.searchFields = {"name"};
            m_store.define(c);
        }
        for (const auto& [kind, prefix] :
             {std::pair{kNote, "nt-"}, std::pair{kCallLog, "cl-"}, std::pair{kMeeting, "mt-"},
              std::pair{kReminder, "rm-"}, std::pair{kActivity, "ac-"}}) {
            Collection c;
            c.kind = kind;
            c.idPrefix = prefix;
            // Compares pointers, not text. It works because `kind` was copied from the very
            // constant `kReminder`; an equal string literal written here instead need not have the
            // same address.
            c.newestFirst = kind == kReminder;
            m_store.define(c);
        }
        // Serves as the template for the other two pipelines, which copy it and override what
        // differs. A field added here therefore appears in all three.
        const QJsonObject sales{{"_id", "pl-sales"},
                                {"name", "Sales Pipeline"},
                                {"pluralName", "Deals"},
                                {"singularName", "Deal"},
                                {"icon", "coins"},
                                {"isActive", true},
                                {"isLeadSourceRequired", false},
                                {"allowedRoles", QJsonArray()},
                                {"allowedUsers", QJsonArray()},
                                {"stageLines", QJsonArray()},
                                {"generalFormLines", QJsonArray()},
                                {"additionalFormLines", QJsonArray()}};
        QJsonObject service = sales;
        service["_id"] = "pl-service";
        service["name"] = "Service Contracts";
        service["pluralName"] = "Contracts";
        service["singularName"] = "Contract";
        service["icon"] = "folder";
        // The switched-off case: a request for active pipelines leaves this one out and returns
        // two of the three seeded. It also has null names for its leads and no stages, so a reader
        // meets those cases too.
        QJsonObject old = sales;
        old["_id"] = "pl-old";
        old["name"] = "Trade Fair 2025";
        old["pluralName"] = QJsonValue::Null;
        old["singularName"] = QJsonValue::Null;
        old["icon"] = "chartLine";
        old["isActive"] = false;
        for (const QJsonObject& p : {sales, service, old}) m_store.seed(kPipeline, p);
        // `place` becomes "sortIndex" and counts from 0 within one pipeline, which is why the
        // service stages below start at 0 again.
        const auto stage = [](const char* id, const char* parent, const char* name, const char* type, const char* color,
                              int place) {
            return QJsonObject{{"_id", id},    {"parent", parent}, {"name", name},
                               {"type", type}, {"color", color},   {"sortIndex", place}};
        };
        for (const QJsonObject& s : {stage("st-new", "pl-sales", "New Enquiry", "Open", "0xFF7c5ee9", 0),
                                     stage("st-quote", "pl-sales", "Quotation Sent", "Open", "0xFFF6761A", 1),
                                     stage("st-won", "pl-sales", "Won", "Closed Won", "0xFF3BCF88", 2),
                                     stage("st-lost", "pl-sales", "Lost", "Closed Lost", "0xFFEB6363", 3),
                                     stage("st-svc-open", "pl-service", "Renewal Due", "Open", "0xFF55A8FF", 0),
                                     stage("st-svc-won", "pl-service", "Renewed", "Closed Won", "0xFF3BCF88", 1),
                                     stage("st-svc-lost", "pl-service", "Dropped", "Closed Lost", "0xFFEB6363", 2)})
            m_store.seed(kStage, s);
        const QJsonObject asha{{"_id", "u-admin"}, {"name", "Asha (Admin)"}};
        const QJsonObject manu{{"_id", "u-manager"}, {"name", "Manu (Manager)"}};
        // The phone is a qint64 because a number such as 9847000001 is beyond the 2147483647 that
        // a 32-bit int can hold.
        const auto contact = [](const char* id, const char* first, const char* last, qint64 phone) {
            return QJsonObject{{"_id", id}, {"firstName", first}, {"lastName", last}, {"phone", phone}};
        };
        const QJsonObject meera = contact("ct-meera", "Meera", "Nair", 9847000001);
        const QJsonObject joseph = contact("ct-joseph", "Joseph", "Mathew", 9847000002);
        for (const QJsonObject& c : {meera, joseph}) m_store.seed(kContact, c);
        // `parent` is a stage id, not a pipeline id; the pipeline is reached through the stage.
        // With an empty `who`, as for "ld-2", the "contact" key is left out altogether instead of
        // being stored as an empty object.
        const auto lead = [](const char* id, const char* name, const char* parent, int place, const QJsonObject& staff,
                             const QJsonObject& who, const char* created) {
            QJsonObject l{{"_id", id},      {"name", name},         {"parent", parent},    {"sortIndex", place},
                          {"staff", staff}, {"createdAt", created}, {"tags", QJsonArray()}};
            if (!who.isEmpty()) l.insert("contact", who);
            return l;
        };
        for (const QJsonObject& l :
             {lead("ld-1", "Kochi Bakery POS", "st-new", 0, asha, meera, "2026-12-15T10:30:00"),
              lead("ld-2", "Hotel Malabar billing", "st-new", 1, manu, {}, "2026-12-16T12:00:00"),
              lead("ld-3", "Green Mart 3 counters", "st-new", 2, asha, joseph, "2026-12-17T09:15:00"),
              lead("ld-4", "City Pharmacy stock", "st-quote", 0, manu, meera, "2026-12-10T16:40:00"),
              lead("ld-5", "Spice Route restaurant", "st-won", 0, asha, joseph, "2026-12-01T11:00:00"),
              lead("ld-6", "Annual AMC - Lulu Textiles", "st-svc-open", 0, manu, meera, "2026-12-12T10:00:00")})
            m_store.seed(kLead, l);
        // Entries are tied to their lead by "refId", the key by which the lead's details pick them
        // out. These seeds carry no "_id", since nothing else here refers to them.
        const auto activity = [&](const char* lead, const char* date, const char* text, const char* refType,
                                  const QJsonObject& who) {
            m_store.seed(
                kActivity,
                QJsonObject{
                    {"refId", lead}, {"date", date}, {"description", text}, {"refType", refType}, {"addedBy", who}});
        };
        activity("ld-1", "2026-12-15T10:30:00", "Lead created", "lead", asha);
        activity("ld-1", "2026-12-16T15:10:00", "Moved to New Enquiry", "lead", asha);
        activity("ld-1", "2026-12-18T11:45:00", "Demo of the billing screen given", "note", manu);
        // A note names its lead in "parent", whereas call logs, meetings and activity use "refId".
        // The lead's details depend on this difference.
        m_store.seed(kNote, QJsonObject{{"parent", "ld-1"},
                                        {"title", "Needs two counters"},
                                        {"description", "Wants the kitchen printer as well."},
                                        {"isPrivate", false},
                                        {"addedBy", asha},
                                        {"date", "2026-12-16T15:00:00"},
                                        {"attachments", QJsonArray()}});
        m_store.seed(kCallLog, QJsonObject{{"refType", "CRMStageItem"},
                                           {"refId", "ld-1"},
                                           {"type", "call"},
                                           {"date", "2026-12-17T12:20:00"},
                                           {"outcome", "Answered"},
                                           {"direction", "Outgoing"},
                                           {"description", "Asked for a quotation"},
                                           {"addedBy", asha}});
        // In "participants", "type" names the key that holds the person: an entry of type "user"
        // has its data under "user", one of type "crmContact" under "crmContact".
        m_store.seed(kMeeting, QJsonObject{{"refType", "CRM"},
                                           {"refId", "ld-1"},
                                           {"date", "2026-12-20T11:00:00"},
                                           {"subject", "Product demo"},
                                           {"description", "Walk through billing and stock."},
                                           {"meetingType", "Video Call"},
                                           {"meetingId", "823-114-907"},
                                           {"meetingLink", "https://meet.example.com/823114907"},
                                           {"meetingPassword", "kochi25"},
                                           {"meetingStartTime", "2026-12-20T11:00:00"},
                                           {"meetingEndTime", "2026-12-20T12:00:00"},
                                           {"meetingDuration", 60},
                                           {"meetingStatus", "Scheduled"},
                                           {"addedBy", asha},
                                           {"organizer", asha},
                                           {"tags", QJsonArray{"demo"}},
                                           {"participants",
                                            QJsonArray{QJsonObject{{"type", "user"}, {"user", manu}},
                                                       QJsonObject{{"type", "crmContact"}, {"crmContact", meera}}}},
                                           {"attachments", QJsonArray()}});
        m_store.seed(kReminder, QJsonObject{{"title", "Call Meera about the quotation"},
                                            {"description", "Before the weekend"},
                                            {"refId", "ld-1"},
                                            {"refType", "Lead"},
                                            {"date", "2026-12-19T16:30:00"},
                                            {"notifyBefore", 15},
                                            {"toUsers", QJsonArray{asha}}});
    }

    // The live channel's reorder of a lead inside its stage (no session: the socket.io server forwards it).
    std::optional<Reply> live(const QString& path, const QJsonObject& body) {
        // Any other live event gives an empty result, which tells the caller that it was not dealt
        // with here.
        if (path != QLatin1String("live/onStageItemIndexUpdated")) return std::nullopt;
        // A refused move still has status 200; only "success" tells the two outcomes apart.
        const auto answer = [](bool done) { return Reply{200, {{"success", done}}}; };
        // The message names no stage, so the lead is looked up first and its "parent" decides
        // which list is reordered.
        const std::optional<QJsonObject> lead = m_store.find(kLead, body.value("id").toString());
        if (!lead) return answer(false);
        QList<QJsonObject> in = leadsOf(lead->value("parent").toString());
        // The default of -1 makes a missing or non-numeric index fail the range check below
        // instead of passing for position 0.
        const int oldIndex = body.value("oldIndex").toInt(-1);
        const int gap = body.value("newIndex").toInt(-1);
        // The id check catches a sender whose board is out of date: if another lead now stands at
        // `oldIndex`, nothing is moved. `gap` may equal the size, which is the gap after the last
        // lead, while `oldIndex` must be below it.
        if (oldIndex < 0 || oldIndex >= in.size() || in.at(oldIndex).value("_id") != lead->value("_id") || gap < 0 ||
            gap > in.size())
            return answer(false);
        const QJsonObject moved = in.takeAt(oldIndex);
        // Taking the lead out shifts every later gap down by one, hence the -1 for a move towards
        // the end. With A, B, C, `oldIndex` 0 and `gap` 2, the list without A is B, C and A goes
        // in at 1, giving B, A, C. Moving C from 2 to gap 0 needs no correction and gives C, A, B.
        in.insert(oldIndex < gap ? gap - 1 : gap, moved);
        // Every lead of the stage is renumbered from 0 and written back, not only the moved one,
        // because the shift changes the place of all leads between the two positions.
        for (int i = 0; i < in.size(); ++i) {
            QJsonObject l = in.at(i);
            l.insert("sortIndex", i);
            m_store.replace(kLead, l.value("_id").toString(), l);
        }
        return answer(true);
    }

    // Matches the method along with the path, so a known path with the wrong method falls through
    // to the empty result like an unknown one. Requests that are recognised but cannot be carried
    // out get a reply with status 400 or 404 instead.
    std::optional<Reply> handle(const QString& method, const QString& path, const QUrlQuery& query,
                                const QByteArray& raw) {
        if (!path.startsWith("crm/")) return std::nullopt;
        const auto ok = [](const QJsonValue& data) { return Reply{200, {{"success", true}, {"data", data}}}; };
        const auto refused = [](int status, const QString& text) {
            return Reply{status, {{"success", false}, {"response", text}}};
        };
        // `body` is an empty object when the request holds an array or unreadable JSON, so its
        // fields then read as empty. The parsed `doc` is kept beside it because the save of stages
        // sends an array at the top level.
        const QJsonDocument doc = QJsonDocument::fromJson(raw);
        const QJsonObject body = doc.object();
        if (path == "crm/pipeline/get" && method == "GET") {
            QJsonArray out;
            // Only the exact text "true" filters; with "false", or with no such parameter, all
            // pipelines are listed, switched-off ones included.
            const bool activeOnly = query.queryItemValue("isActive") == "true";
            for (const QJsonObject& p : m_store.all(kPipeline))
                if (!activeOnly || p.value("isActive").toBool()) out.append(p);
            return ok(out);
        }
        if (path == "crm/pipeline/create" && method == "POST") {
            QJsonObject p = body;
            // An id sent along is discarded, so a create cannot name the id of a pipeline already
            // kept. The other creates do the same.
            p.remove("_id");
            // A missing or null flag becomes true, while an explicit false is kept, so a pipeline
            // can be created switched off.
            if (!p.value("isActive").isBool()) p.insert("isActive", true);
            return ok(m_store.add(kPipeline, p));
        }
        if (path == "crm/pipeline/update" && method == "PATCH") {
            // The body goes to the store as it was sent, with no merge here, unlike the updates of
            // leads, notes and call logs. An empty result means that the id is not known.
            if (const auto kept = m_store.replace(kPipeline, body.value("_id").toString(), body)) return ok(*kept);
            return refused(404, "PipeLine Not Found");
        }
        if (path == "crm/pipeline/field/update" && method == "PATCH") {
            // The pipeline is named by "parentId" here, not "_id". Just the two form lists are
            // changed on the copy that was found, and the whole document is then written back, so
            // its other fields survive.
            auto p = m_store.find(kPipeline, body.value("parentId").toString());
            if (!p) return refused(404, "PipeLine Not Found");
            // `toArray` turns a missing list into an empty one, so a request that sends one list
            // and omits the other clears the omitted one.
            p->insert("generalFormLines", body.value("generalFormLines").toArray());
            p->insert("additionalFormLines", body.value("additionalFormLines").toArray());
            return ok(*m_store.replace(kPipeline, p->value("_id").toString(), *p));
        }
        // A pipeline that is unknown or has no stages gives an empty list, not an error.
        if (path == "crm/pipeline/stages/get" && method == "GET") return ok(stagesOf(query.queryItemValue("parent")));
        if (path == "crm/pipeline/stages/create" && method == "POST") {
            if (!doc.isArray()) return refused(400, "A list of stages is expected");
            // `first()` is reached only when the save has succeeded, and `saveStages` refuses an
            // empty list, so there is a first stage to read the pipeline from. The reply is read
            // back from the store, so new stages come with their ids and each stage with its
            // leads.
            return saveStages(doc.array()) ? ok(stagesOf(doc.array().first().toObject().value("parent").toString()))
                                           : refused(400, "Stages need a pipeline");
        }
        if (path == "crm/lead/update" && method == "PATCH") {
            auto lead = m_store.find(kLead, body.value("_id").toString());
            if (!lead) return refused(404, "Lead Not Found");
            const QString parent = body.value("parent").toString();
            // The stage is checked only when the request sends a "parent"; a plain edit, say of
            // the name, needs none. A null or empty "parent" counts as sent and is looked up too.
            if (body.contains("parent") && !m_store.find(kStage, parent)) return refused(400, "Unknown stage");
            // Must be worked out before the merge below, which overwrites the old "parent".
            // Sending the present stage again is no move and leaves the place to the merge.
            const bool moved = body.contains("parent") && parent != lead->value("parent").toString();
            for (auto it = body.begin(); it != body.end(); ++it) lead->insert(it.key(), it.value());
            // The store still has the lead under its old stage at this point, so the count covers
            // only the leads already in the new one. Moving "ld-1" to "st-quote", which holds just
            // "ld-4", gives it place 1. Coming after the merge, this also overrides a "sortIndex"
            // sent in the body.
            if (moved) lead->insert("sortIndex", int(leadsOf(parent).size()));
            return ok(*m_store.replace(kLead, lead->value("_id").toString(), *lead));
        }
        if (path == "crm/lead/create" && method == "POST") {
            QJsonObject l = body;
            l.remove("_id");
            const QString parent = l.value("parent").toString();
            if (!m_store.find(kStage, parent)) return refused(400, "Unknown stage");
            // Counted before the lead is added: a stage with three leads, at places 0 to 2, gives
            // the new one place 3. An empty stage gives 0.
            l.insert("sortIndex", int(leadsOf(parent).size()));
            return ok(m_store.add(kLead, l));
        }
        if (path == "crm/contact/create" && method == "POST") {
            QJsonObject c = body;
            c.remove("_id");
            // A last name that is missing, null or not a string reads as empty and is refused as
            // well. The first name may be absent.
            if (c.value("lastName").toString().isEmpty()) return refused(400, "Last name is required");
            return ok(m_store.add(kContact, c));
        }
        if (path == "crm/contact/update" && method == "PATCH") {
            if (const auto kept = m_store.replace(kContact, body.value("_id").toString(), body)) return ok(*kept);
            return refused(404, "Contact Not Found");
        }
        if (path == "crm/settings/get" && method == "GET") return ok(m_settings);
        if (path == "crm/settings/lead-sources" && method == "GET") return ok(m_leadSources);
        // "type" chooses which part of the settings is overwritten; the other part stays as it
        // was, and the reply holds both. A list left out of the request is stored as empty,
        // because `toArray` yields an empty array for a missing value.
        if (path == "crm/settings/update" && method == "PATCH") {
            const QString type = body.value("type").toString();
            if (type == "leadSources") {
                m_settings.insert("leadSources", body.value("leadSources").toArray());
            } else if (type == "crmContact") {
                m_settings.insert("contactFormLines",
                                  QJsonObject{{"general", body.value("generalFormLines").toArray()},
                                              {"additional", body.value("additionalFormLines").toArray()}});
            } else {
                return refused(400, "Unknown settings type");
            }
            return ok(m_settings);
        }
        if (path == "crm/dashboard/get" && method == "GET") return ok(dashboard());
        // An empty result from `followUps` is not returned at once, so the contact list below is
        // still tried.
        if (const std::optional<Reply> r = followUps(method, path, body)) return r;
        if (path == "crm/contact/get" && method == "GET") return ok(m_store.page(kContact, query));
        return std::nullopt;
    }

private:
    // The lead's details, the notes, call logs, meetings and reminders.
    std::optional<Reply> followUps(const QString& method, const QString& path, const QJsonObject& body) {
        const auto ok = [](const QJsonValue& data) { return Reply{200, {{"success", true}, {"data", data}}}; };
        const auto refused = [](int status, const QString& text) {
            return Reply{status, {{"success", false}, {"response", text}}};
        };
        const QStringList parts = path.split('/');
        // Holds an id only on the paths that end in one. Each such branch checks the number of
        // parts first: "crm/lead/details/ld-1" splits into four, so a longer path with the same
        // beginning is not mistaken for it.
        const QString last = parts.last();
        // The entry takes the date of the note, call log or meeting itself, not the time of
        // saving. An item that names no lead is still saved but leaves no entry, since there would
        // be no lead to show it under.
        const auto logActivity = [&](const QString& lead, const QString& text, const QString& refType,
                                     const QJsonValue& date) {
            if (lead.isEmpty()) return;
            m_store.add(kActivity, QJsonObject{{"refId", lead},
                                               {"date", date},
                                               {"description", text},
                                               {"refType", refType},
                                               {"addedBy", QJsonObject{{"_id", "u-admin"}, {"name", "Asha (Admin)"}}}});
        };
        if (parts.size() == 4 && path.startsWith("crm/lead/details/") && method == "GET") {
            auto lead = m_store.find(kLead, last);
            if (!lead) return refused(404, "Lead Not Found");
            QJsonObject out = *lead;
            // A lead whose stage cannot be found is still answered, just without "parentStage",
            // "parentPipeLine" and "pipeLineStages".
            if (const auto stage = m_store.find(kStage, lead->value("parent").toString())) {
                out.insert("parentStage", *stage);
                const QString pipelineId = stage->value("parent").toString();
                if (const auto pipeline = m_store.find(kPipeline, pipelineId)) out.insert("parentPipeLine", *pipeline);
                QJsonArray stages;
                for (const QJsonValue& v : stagesOf(pipelineId)) {
                    QJsonObject st = v.toObject();
                    // `stagesOf` puts each stage's leads into it; they are taken out again so that
                    // the details of one lead do not carry every lead of its pipeline.
                    st.remove("stageItemLines");
                    stages.append(st);
                }
                out.insert("pipeLineStages", stages);
            }
            // Selects the documents of one kind whose `key` holds this lead's id. "refType" is not
            // looked at, and it does differ: the seeded call log has "CRMStageItem" and the
            // meeting "CRM", yet both belong to "ld-1".
            const auto of = [&](const char* kind, const char* key) {
                QJsonArray list;
                for (const QJsonObject& d : m_store.all(kind))
                    if (d.value(key).toString() == last) list.append(d);
                return list;
            };
            out.insert("notes", of(kNote, "parent"));
            out.insert("callLogs", of(kCallLog, "refId"));
            out.insert("meetings", of(kMeeting, "refId"));
            out.insert("activityLogs", of(kActivity, "refId"));
            return ok(out);
        }
        if (path == "crm/lead/notes/create" && method == "POST") {
            QJsonObject n = body;
            n.remove("_id");
            if (n.value("description").toString().isEmpty()) return refused(400, "Description is required");
            // An author sent as an object is kept; the admin is filled in only when there is none.
            // Call logs and meetings differ: there the admin replaces whatever was sent.
            if (!n.value("addedBy").isObject())
                n.insert("addedBy", QJsonObject{{"_id", "u-admin"}, {"name", "Asha (Admin)"}});
            const QJsonObject kept = m_store.add(kNote, n);
            logActivity(n.value("parent").toString(), "Note added: " + n.value("title").toString(), "note",
                        n.value("date"));
            return ok(kept);
        }
        if (parts.size() == 5 && path.startsWith("crm/lead/notes/update/") && method == "PATCH") {
            auto n = m_store.find(kNote, last);
            if (!n) return refused(404, "Note Not Found");
            // Merges the sent fields into the stored note, so those left out keep their values,
            // while a null that is sent does overwrite. The id and the author cannot be changed
            // this way.
            for (auto it = body.begin(); it != body.end(); ++it)
                if (it.key() != "_id" && it.key() != "addedBy") n->insert(it.key(), it.value());
            return ok(*m_store.replace(kNote, last, *n));
        }
        if (path == "crm/followups/logs/create" && method == "POST") {
            QJsonObject l = body;
            l.remove("_id");
            l.insert("addedBy", QJsonObject{{"_id", "u-admin"}, {"name", "Asha (Admin)"}});
            const QJsonObject kept = m_store.add(kCallLog, l);
            // The text joins direction and outcome, for example "Outgoing call: Answered".
            logActivity(l.value("refId").toString(),
                        l.value("direction").toString() + " call: " + l.value("outcome").toString(), "call",
                        l.value("date"));
            return ok(kept);
        }
        if (parts.size() == 5 && path.startsWith("crm/followups/logs/update/") && method == "PATCH") {
            auto l = m_store.find(kCallLog, last);
            if (!l) return refused(404, "Call Log Not Found");
            for (auto it = body.begin(); it != body.end(); ++it)
                if (it.key() != "_id" && it.key() != "addedBy") l->insert(it.key(), it.value());
            return ok(*m_store.replace(kCallLog, last, *l));
        }
        if (path == "crm/meeting/create" && method == "POST") {
            QJsonObject m = body;
            m.remove("_id");
            m.insert("addedBy", QJsonObject{{"_id", "u-admin"}, {"name", "Asha (Admin)"}});
            // Set after the body has been copied, so a new meeting starts as "Scheduled" whatever
            // status was sent, null included.
            m.insert("meetingStatus", "Scheduled");
            const QJsonObject kept = m_store.add(kMeeting, m);
            logActivity(m.value("refId").toString(), "Meeting planned: " + m.value("subject").toString(), "meeting",
                        m.value("date"));
            return ok(kept);
        }
        if (parts.size() == 4 && path.startsWith("crm/meeting/update/") && method == "PATCH") {
            auto m = m_store.find(kMeeting, last);
            if (!m) return refused(404, "Meeting Not Found");
            // A null for "addedBy", "meetingStatus" or "business" is skipped, so that a form which
            // sends them empty does not wipe what is kept. Any other value for them is stored, and
            // a null in any other field clears that field. Unlike with notes, a non-null author is
            // therefore accepted.
            for (auto it = body.begin(); it != body.end(); ++it)
                if (it.key() != "_id" &&
                    !(it.value().isNull() &&
                      (it.key() == "addedBy" || it.key() == "meetingStatus" || it.key() == "business")))
                    m->insert(it.key(), it.value());
            return ok(*m_store.replace(kMeeting, last, *m));
        }
        // The request's own query does not reach this method, so the page is asked for with an
        // empty one.
        if (path == "crm/reminder/get/all" && method == "GET") return ok(m_store.page(kReminder, QUrlQuery()));
        if (path == "crm/reminder/create" && method == "POST") {
            QJsonObject r = body;
            r.remove("_id");
            if (r.value("title").toString().isEmpty()) return refused(400, "Title is required");
            return ok(m_store.add(kReminder, r));
        }
        if (parts.size() == 4 && path.startsWith("crm/reminder/update/") && method == "PATCH") {
            // Looked up first so that an unknown id is answered with 404 and the result of
            // `replace` below can be dereferenced. The body is passed on as sent, not merged with
            // the stored reminder, and the id comes from the path.
            if (!m_store.find(kReminder, last)) return refused(404, "Reminder Not Found");
            return ok(*m_store.replace(kReminder, last, body));
        }
        if (parts.size() == 4 && path.startsWith("crm/reminder/delete/") && method == "DELETE") {
            if (!m_store.remove(kReminder, last)) return refused(404, "Reminder Not Found");
            return ok(QJsonObject{{"_id", last}});
        }
        return std::nullopt;
    }

    // Picks the leads whose "parent" is the stage and sorts them by place. A lead without a
    // "sortIndex" counts as 0, and the stable sort leaves equal places in the store's order. The
    // list is a copy, so `live` and `saveStages` can write leads back while they work through it.
    QList<QJsonObject> leadsOf(const QString& stageId) const {
        QList<QJsonObject> out;
        for (const QJsonObject& l : m_store.all(kLead))
            if (l.value("parent").toString() == stageId) out << l;
        std::stable_sort(out.begin(), out.end(), [](const QJsonObject& a, const QJsonObject& b) {
            return a.value("sortIndex").toInt() < b.value("sortIndex").toInt();
        });
        return out;
    }

    // Adds the leads to copies of the stages at each read; "stageItemLines" is not kept in the
    // store, so it cannot fall behind when a lead moves.
    QJsonArray stagesOf(const QString& pipelineId) const {
        QList<QJsonObject> stages;
        for (const QJsonObject& s : m_store.all(kStage))
            if (s.value("parent").toString() == pipelineId) stages << s;
        std::stable_sort(stages.begin(), stages.end(), [](const QJsonObject& a, const QJsonObject& b) {
            return a.value("sortIndex").toInt() < b.value("sortIndex").toInt();
        });
        QJsonArray out;
        for (QJsonObject s : stages) {
            QJsonArray leads;
            for (const QJsonObject& l : leadsOf(s.value("_id").toString())) leads.append(l);
            s.insert("stageItemLines", leads);
            out.append(s);
        }
        return out;
    }

    // Replaces the pipeline's stages with `list`, in its order.
    bool saveStages(const QJsonArray& list) {
        // The first stage decides the pipeline for the whole list. An empty list names none and is
        // refused, so a pipeline's stages cannot all be removed through here, and there is a stage
        // left to take the leads of dropped ones.
        const QString pipelineId = list.isEmpty() ? QString() : list.first().toObject().value("parent").toString();
        if (pipelineId.isEmpty() || !m_store.find(kPipeline, pipelineId)) return false;
        QStringList kept;
        QString first;
        int place = 0;
        for (const QJsonValue& v : list) {
            QJsonObject s = v.toObject();
            // The board sends its stages with their leads inside. They are dropped here because
            // leads are documents of their own, and a stored copy would go stale.
            s.remove("stageItemLines");
            s.insert("parent", pipelineId);
            // The position in the list wins over any "sortIndex" sent, so the places run from 0
            // without gaps.
            s.insert("sortIndex", place++);
            const QString id = s.value("_id").toString();
            QJsonObject saved;
            // An id that the store does not know is handled like a missing one: the stage is added
            // and receives a fresh id.
            if (!id.isEmpty() && m_store.find(kStage, id)) {
                saved = *m_store.replace(kStage, id, s);
            } else {
                s.remove("_id");  // a new stage (null "_id") gets its id here
                saved = m_store.add(kStage, s);
            }
            kept << saved.value("_id").toString();
            if (first.isEmpty()) first = kept.last();
        }
        // Dropped stages are dealt with only after the new list is stored, because their leads
        // need the id in `first`, which for a new stage exists only once it has been added.
        // Gathering the ids first also keeps the removals out of the walk over the stages.
        QStringList dropped;
        for (const QJsonObject& s : m_store.all(kStage))
            if (s.value("parent").toString() == pipelineId && !kept.contains(s.value("_id").toString()))
                dropped << s.value("_id").toString();
        for (const QString& id : dropped) {
            for (QJsonObject l : leadsOf(id)) {
                l.insert("parent", first);
                // Counted again for each lead, as the one before has already joined the first
                // stage. If a save for "pl-sales" puts "st-won" first and leaves out "st-quote",
                // "ld-4" goes to "st-won" behind "ld-5" and gets place 1; a second lead moved
                // there would get 2.
                l.insert("sortIndex", int(leadsOf(first).size()));
                m_store.replace(kLead, l.value("_id").toString(), l);
            }
            // Removed only after its leads have been moved, so that no lead is left pointing to a
            // stage that is gone.
            m_store.remove(kStage, id);
        }
        return true;
    }

    // Works the figures out from the store at each call, so they follow every lead moved or
    // contact added. The seeded data gives 6 leads: 5 open, 1 won and 0 lost. The pipeline total
    // includes switched-off ones.
    QJsonObject dashboard() const {
        int open = 0, won = 0, lost = 0;
        for (const QJsonObject& l : m_store.all(kLead)) {
            const auto stage = m_store.find(kStage, l.value("parent").toString());
            // A lead without a known stage gets an empty type: it counts in "totalLeads" but in
            // none of the three groups, so these need not add up to the total. The same holds for
            // a stage of any other type.
            const QString type = stage ? stage->value("type").toString() : QString();
            open += type == "Open";
            won += type == "Closed Won";
            lost += type == "Closed Lost";
        }
        // The five contacts added last, newest first.
        QJsonArray recent;
        const QList<QJsonObject> contacts = m_store.all(kContact);
        // The signed index matters: with no contacts it starts at -1 and the loop ends at once,
        // where an unsigned one would wrap round to a huge value.
        for (qsizetype i = contacts.size() - 1; i >= 0 && recent.size() < 5; --i) recent.append(contacts.at(i));
        return {{"totalContacts", int(contacts.size())},
                {"totalPipeLines", int(m_store.all(kPipeline).size())},
                {"totalLeads", int(m_store.all(kLead).size())},
                {"totalOpenLeads", open},
                {"totalClosedWonLeads", won},
                {"totalClosedLostLeads", lost},
                {"recentLeads", QJsonArray()},
                {"recentContacts", recent}};
    }

    DocumentStore& m_store;
    // The service's catalogue of lead sources, and the business's CRM settings (its active sources
    // and the contact form), kept until the stand-in stops.
    const QJsonArray m_leadSources{
        QJsonObject{{"_id", "ls-walkin"},
                    {"title", "Walk-in"},
                    {"description", "Came to the shop"},
                    {"logo", QJsonValue::Null}},
        QJsonObject{
            {"_id", "ls-web"}, {"title", "Website"}, {"description", "The enquiry form"}, {"logo", QJsonValue::Null}},
        QJsonObject{{"_id", "ls-phone"},
                    {"title", "Phone Call"},
                    {"description", QJsonValue::Null},
                    {"logo", QJsonValue::Null}},
        QJsonObject{{"_id", "ls-referral"},
                    {"title", "Referral"},
                    {"description", "A customer's word"},
                    {"logo", QJsonValue::Null}}};
    // Must stay declared below `m_leadSources`: members are initialised in the order of
    // declaration, and the active sources here are copied from its first two entries, Walk-in and
    // Website. The settings live in this object and not in the document store.
    QJsonObject m_settings{{"_id", "crm-settings"},
                           {"contactFormLines", QJsonObject{{"general", QJsonArray()}, {"additional", QJsonArray()}}},
                           {"leadSources", QJsonArray{m_leadSources.at(0), m_leadSources.at(1)}}};
};

}  // namespace standin
