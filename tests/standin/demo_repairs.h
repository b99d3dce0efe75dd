// The repair masters, kept in the document store: job-sheet statuses, check lists, complaint and
// condition texts, accessories, devices and device models (with the models' batch update and
// spreadsheet import); and the job sheets of the desk: pages by status type ("type", through the
// status master; "All" is every one), filters and search, add and edit, delete, status and servicer changes. What a
// master screen adds, edits or deletes shows up in its list and in every picker that reads it. A model keeps the ids of
// its brand, device and check list and is shown with those records filled in. Header-only.
#pragma once

#include "document_store.h"

#include <QDate>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QMap>
#include <QString>
#include <QUrlQuery>
#include <cmath>
#include <functional>
#include <optional>

namespace standin {

// Answers the repair desk's requests from a shared DocumentStore. The constructor registers a
// listener for sale changes, defines seven collections and seeds them. After that handle() tries
// follow-ups, job sheets, their parts and the master lists in turn, and the first Reply ends the
// search. Job sheets hold copies of their device, customer, servicer and invoice, while models
// hold ids that are filled in on the way out. Besides the store, the object keeps an id counter,
// brand names, the seeded sales and the lines from setArrayBody(), which has to be called before a
// spare request is handled.
class DemoRepairs {
public:
    struct Reply {
        int status = 200;
        QJsonObject body;
    };

    // Order matters here: the collections are defined first and seed() runs last to fill them. The
    // sale listener and the "type" rule capture `this`, so the object must stay at its address,
    // neither moved nor destroyed, for as long as the store may call them.
    explicit DemoRepairs(DocumentStore& store) : m_store(store) {
        // A sale made of a job sheet ("jobSheetId") invoices it: the job sheet carries the sale and
        // cannot be billed twice; deleting the sale takes that back.
        store.onChange([this](const QString& kind, const QJsonObject* before, const QJsonObject* after) {
            // Job sheets are themselves rewritten by invoice(), so changes of other kinds are
            // dropped at once; only a sale can lead to a write from here.
            if (kind != QLatin1String("sale")) return;
            // A null `before` is a new sale and a null `after` a deleted one; both read as an
            // empty job sheet id, so the two tests below cover add, edit and delete alike.
            const QString was = before ? before->value("jobSheetId").toString() : QString();
            const QString now = after ? after->value("jobSheetId").toString() : QString();
            // Moving a sale from js-1 to js-2 first frees js-1 and then invoices js-2. Saving it
            // with the same job sheet skips the release and just refreshes the copy of the sale
            // held on the sheet.
            if (!was.isEmpty() && was != now) invoice(was, nullptr);
            if (!now.isEmpty()) invoice(now, after);
        });
        // Shared setup for the masters whose one special field is a searchable name. Suggestions,
        // accessories, models and job sheets need filters or numbering as well and are defined
        // separately below.
        const auto define = [this](const char* kind, const char* prefix) {
            Collection c;
            c.kind = kind;
            c.idPrefix = prefix;
            c.newestFirst = false;  // masters list in the order they were made
            c.searchFields = {"name"};
            m_store.define(c);
        };
        define(kStatus, "rs-new-");
        define(kCheckList, "rc-new-");
        define(kDevice, "rd-new-");
        {
            Collection c;
            c.kind = kSuggestion;
            c.idPrefix = "rsg-new-";
            c.newestFirst = false;
            // Complaint and condition texts share this one collection, and "type" tells them
            // apart: "complaints" or "conditions" in the seeds.
            c.queryFields = {{"type", "type"}};
            m_store.define(c);
        }
        {
            Collection c;
            c.kind = kAccessory;
            c.idPrefix = "ra-new-";
            c.newestFirst = false;
            // An accessory holds a list of whole device records, so a plain field comparison
            // cannot filter it. The rule accepts a match on any entry: with the seeds, rd-2 finds
            // both Charger and Battery, while rd-1 finds just Charger.
            c.queryRules.insert("device", [](const QString& id, const QJsonObject& a) {
                for (const QJsonValue& d : a.value("devices").toArray())
                    if (d.toObject().value("_id").toString() == id) return true;
                return false;
            });
            m_store.define(c);
        }
        {
            Collection c;
            c.kind = kModel;
            c.idPrefix = "rm-new-";
            c.newestFirst = false;
            c.searchFields = {"name"};
            // Models store the device and check list as bare ids, so the filter compares the
            // fields themselves. Job sheets store records there, hence the "._id" paths in their
            // own filters below.
            c.queryFields = {{"device", "device"}, {"checkList", "checkList"}};
            m_store.define(c);
        }
        {
            Collection c;
            c.kind = kJobSheet;
            c.idPrefix = "js-new-";
            c.numberField = "jobSheetNo";
            c.numberPattern = "JS-%1";
            // Well clear of the seeded JS-101 to JS-112, so a sheet added later cannot take one of
            // their numbers.
            c.firstNumber = 200;
            c.dateField = "createdAt";
            c.searchFields = {"jobSheetNo", "customer.name", "serialNumber"};
            c.queryFields = {{"customer", "customer._id"}, {"servicer", "servicer._id"},
                             {"advisor", "advisor._id"},   {"addedBy", "addedBy._id"},
                             {"device", "device._id"},     {"deviceModel", "deviceModel._id"},
                             {"status", "status"},         {"location", "location"}};
            // A sheet stores the name of its status, not its type, so the type is looked up in the
            // status master: a sheet that is "Delivered" answers to "Closed". The first status
            // with that name decides. A sheet whose status name is not in the master shows up
            // under "All" alone, which is what happens to existing sheets when a status is
            // renamed.
            c.queryRules.insert("type", [this](const QString& type, const QJsonObject& js) {
                if (type == QLatin1String("All")) return true;
                for (const QJsonObject& st : m_store.all(kStatus))
                    if (st.value("name") == js.value("status")) return st.value("type").toString() == type;
                return false;
            });
            // "from" and "to" go by the creation date (the demo keeps no status dates), as do "createdFrom" and
            // "createdTo".
            c.queryRules.insert("createdFrom",
                                [](const QString& d, const QJsonObject& js) { return onOrAfter(js, "createdAt", d); });
            c.queryRules.insert("createdTo",
                                [](const QString& d, const QJsonObject& js) { return onOrBefore(js, "createdAt", d); });
            m_store.define(c);
        }
        seed();
    }

    // Returns an empty optional when nothing here matches, so the caller can tell "not a repair
    // request" from a 404 for a missing record. Follow-ups are tried before the prefix test
    // because their paths begin with "crm/".
    std::optional<Reply> handle(const QString& method, const QString& path, const QUrlQuery& query,
                                const QJsonObject& body) {
        if (auto r = followUps(method, path, body)) return r;
        if (!path.startsWith("repair/")) return std::nullopt;
        // Drops the 7 characters of "repair/"; the helpers below compare against the remainder,
        // such as "jobsheet" or "status/get/all".
        const QString rest = path.mid(7);
        if (auto r = jobSheets(method, rest, query, body)) return r;
        if (auto r = jobSheetParts(method, rest, query, body)) return r;
        if (auto r = crud(kStatus, "status/", method, rest, query, body)) return r;
        if (auto r = crud(kCheckList, "checklist/", method, rest, query, body)) return r;
        if (auto r = crud(kSuggestion, "suggestion/", method, rest, query, body)) return r;
        if (auto r = crud(kAccessory, "accessories/", method, rest, query, body)) return r;
        // Devices do not use the "get/all", "create" and "update/<id>" paths of crud(): one path
        // serves list, add and edit, and the id of an edit comes in the body. There is no delete
        // route for them.
        if (rest == "device" || rest == "device/search") {
            if (method == "GET") {
                // The query is rebuilt with the search text alone, so other parameters sent along
                // have no say in which devices are listed.
                QUrlQuery q;
                if (query.hasQueryItem("search")) q.addQueryItem("search", query.queryItemValue("search"));
                return list(kDevice, q);
            }
            if (method == "POST") {
                QJsonObject d = body;
                // An id sent with a new record is dropped, leaving the store to give it one with
                // the collection's prefix.
                d.remove("_id");
                return ok(m_store.add(kDevice, d));
            }
            if (method == "PATCH") return replaced(kDevice, body.value("_id").toString(), body);
        }
        if (rest == "model" || rest == "model/search") {
            if (method == "GET") return list(kModel, query);
            if (method == "POST") return ok(shownModel(m_store.add(kModel, keptModel(body))));
            // A model edit may send some fields only: the stored record is the base and the body's
            // fields are laid over it, so a change of name keeps brand, device and check list. The
            // merged result goes through keptModel(), as the body may carry whole records where
            // ids are stored.
            if (method == "PATCH") {
                const QString id = body.value("_id").toString();
                const auto old = m_store.find(kModel, id);
                if (!old) return notFound();
                QJsonObject m = *old;
                for (auto it = body.begin(); it != body.end(); ++it) m.insert(it.key(), it.value());
                return replaced(kModel, id, keptModel(m));
            }
        }
        // Gives one device and one check list to several models. An id that is not found is
        // skipped and the reply is still true, so success does not mean that every id existed.
        // Both fields are written each time: if the body leaves one out, an empty id is stored and
        // the model later shows null there.
        if (rest == "model/batch" && method == "PATCH") {
            for (const QJsonValue& id : body.value("ids").toArray()) {
                auto m = m_store.find(kModel, id.toString());
                if (!m) continue;
                m->insert("device", body.value("device").toString());
                m->insert("checkList", body.value("checkList").toString());
                m_store.replace(kModel, id.toString(), *m);
            }
            return ok(QJsonValue(true));
        }
        // Rows of the import bring their own fields and a brand by name, while the device and
        // check list are chosen once for the whole batch and come from the body. The brand is
        // turned into an id before the model is stored, because shownModel() expects ids. The
        // reply lists the new models in the order of the rows.
        if (rest == "model/import" && method == "POST") {
            QJsonArray made;
            for (const QJsonValue& v : body.value("models").toArray()) {
                QJsonObject m = v.toObject();
                m.remove("_id");
                m.insert("brand", brandNamed(m.value("brand").toObject().value("name").toString()));
                m.insert("device", body.value("device").toString());
                m.insert("checkList", body.value("checkList").toString());
                made.append(shownModel(m_store.add(kModel, m)));
            }
            return ok(made);
        }
        return std::nullopt;
    }

    // Whether a follow-up is a job sheet's: it says so ("refType" "JobSheet"), or it edits a log
    // one holds. Those are the repairs' to keep, before the CRM's.
    bool isJobSheetFollowUp(const QString& path, const QJsonObject& body) const {
        if (!path.startsWith(QLatin1String("crm/followups/logs/"))) return false;
        if (body.value("refType").toString() == QLatin1String("JobSheet")) return true;
        if (!path.startsWith(QLatin1String("crm/followups/logs/update/"))) return false;
        // "crm/followups/logs/update/" is 26 characters long; the rest is the log's id. An edit
        // need not repeat "refType", so the logs held by the sheets are searched for that id.
        const QString logId = path.mid(26);
        for (const QJsonObject& js : m_store.all(kJobSheet))
            for (const QJsonValue& v : js.value("followUpLogs").toArray())
                if (v.toObject().value("_id").toString() == logId) return true;
        return false;
    }

    // The sales that invoice the seeded job sheets, for the sales' list (seeded after the demo's own).
    const QList<QJsonObject>& seededInvoices() const { return m_invoices; }

    // Why a sale naming `jobSheet` cannot be kept: the job sheet is invoiced by another sale (a job
    // is billed once). Empty when it may (`saleId`: the sale being saved, empty for a new one).
    QString refusalToInvoice(const QString& jobSheet, const QString& saleId) const {
        // Three cases lead to no refusal: the sheet is unknown, it is not invoiced, or the sale
        // being saved is the one already on it. So saving sale-js-5 again for js-5 passes, while a
        // new sale for js-5 gets the message naming JS-105.
        const std::optional<QJsonObject> js = m_store.has(kJobSheet) ? m_store.find(kJobSheet, jobSheet) : std::nullopt;
        if (!js || !js->value("isInvoiced").toBool()) return {};
        if (!saleId.isEmpty() && js->value("invoice").toObject().value("_id").toString() == saleId) return {};
        return QStringLiteral("Job sheet %1 is already invoiced").arg(js->value("jobSheetNo").toString());
    }

private:
    // Puts a copy of the sale on the job sheet, or with a null `sale` takes it off and clears the
    // flag. "isInvoiced" and "invoice" change together because refusalToInvoice() reads both. The
    // copy does not follow the sale by itself, which is why the listener calls this again after an
    // edit. An unknown job sheet is ignored.
    void invoice(const QString& jobSheet, const QJsonObject* sale) {
        std::optional<QJsonObject> js = m_store.has(kJobSheet) ? m_store.find(kJobSheet, jobSheet) : std::nullopt;
        if (!js) return;
        js->insert("isInvoiced", sale != nullptr);
        if (sale)
            js->insert("invoice", *sale);
        else
            js->remove("invoice");
        // The id is handed to the store as an argument of its own, so it is taken out of the
        // document first; the other writes of job sheets do the same.
        js->remove("_id");
        m_store.replace(kJobSheet, jobSheet, *js);
    }

    // A call logged on a job sheet ("refType" "JobSheet") joins its "followUpLogs"; an edit replaces
    // the log of that id. Other follow-ups are not the repairs' (nothing answers them here).
    std::optional<Reply> followUps(const QString& method, const QString& path, const QJsonObject& body) {
        const bool create = path == "crm/followups/logs/create" && method == "POST";
        const bool update = path.startsWith("crm/followups/logs/update/") && method == "PATCH";
        if (!create && !update) return std::nullopt;
        // An edit keeps the id from its path and a new log draws from m_made. The counter moves
        // even if the sheet then turns out to be missing, so gaps in the numbers are normal.
        const QString logId = update ? path.mid(26) : QStringLiteral("fl-%1").arg(++m_made);
        QJsonObject log = body;
        log.insert("_id", logId);
        QString sheetId = body.value("refId").toString();
        // For an edit, the sheet that holds the log wins over the body's "refId". If no sheet
        // holds it, "refId" stands, and the log is then appended to that sheet as if it were new.
        if (update)
            for (const QJsonObject& js : m_store.all(kJobSheet))
                for (const QJsonValue& v : js.value("followUpLogs").toArray())
                    if (v.toObject().value("_id").toString() == logId) sheetId = js.value("_id").toString();
        auto js = m_store.find(kJobSheet, sheetId);
        if (!js) return notFound();
        // The list is rebuilt so that an edited log keeps its place. `replacedOne` stays false for
        // a new log, and that is what gets it appended at the end.
        QJsonArray logs;
        bool replacedOne = false;
        for (const QJsonValue& v : js->value("followUpLogs").toArray()) {
            const bool same = v.toObject().value("_id").toString() == logId;
            replacedOne = replacedOne || same;
            logs.append(same ? QJsonValue(log) : v);
        }
        if (!replacedOne) logs.append(log);
        js->insert("followUpLogs", logs);
        js->remove("_id");
        m_store.replace(kJobSheet, sheetId, *js);
        return ok(log);
    }

    // The job sheet's notes, quality check and spare lines, and the spare orders made of those lines.
    std::optional<Reply> jobSheetParts(const QString& method, const QString& rest, const QUrlQuery& query,
                                       const QJsonObject& body) {
        // Writes a sheet back and returns it as stored. The result of replace() is dereferenced
        // without a test, so `id` must belong to a sheet the caller has just found.
        const auto keep = [this](const QString& id, QJsonObject js) {
            js.remove("_id");
            return *m_store.replace(kJobSheet, id, js);
        };
        const QString now = QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs);
        // The sheet is named in the body by "parentJob", not in the path. The note is added at the
        // end of the sheet's notes and comes back with its new id.
        if (rest == "jobsheet/notes/create" && method == "POST") {
            const QString id = body.value("parentJob").toString();
            auto js = m_store.find(kJobSheet, id);
            if (!js) return notFound();
            QJsonObject note = body;
            note.insert("_id", QStringLiteral("note-%1").arg(++m_made));
            QJsonArray notes = js->value("notes").toArray();
            notes.append(note);
            js->insert("notes", notes);
            keep(id, *js);
            return ok(note);
        }
        // The path gives just the note's id (after 22 characters), so the sheets are searched for
        // it. The body takes the place of the old note entirely, apart from the id: a field the
        // body leaves out is gone afterwards.
        if (rest.startsWith("jobsheet/notes/update/") && method == "PATCH") {
            const QString noteId = rest.mid(22);
            for (QJsonObject js : m_store.all(kJobSheet)) {
                QJsonArray notes = js.value("notes").toArray();
                for (qsizetype i = 0; i < notes.size(); ++i) {
                    if (notes[i].toObject().value("_id").toString() != noteId) continue;
                    QJsonObject note = body;
                    note.insert("_id", noteId);
                    notes[i] = note;
                    js.insert("notes", notes);
                    // Return straight after this write: the loop is walking the store's job
                    // sheets, and the list may have changed under it.
                    keep(js.value("_id").toString(), js);
                    return ok(note);
                }
            }
            return notFound();
        }
        // Stores the quality check answers as sent, over earlier ones. A body without the list
        // passes an undefined value, which QJsonObject::insert takes as removing the key.
        if (rest.startsWith("jobsheet/quality-check/") && method == "POST") {
            const QString id = rest.mid(23);
            auto js = m_store.find(kJobSheet, id);
            if (!js) return notFound();
            js->insert("qualityCheckList", body.value("qualityCheckList"));
            return ok(keep(id, *js));
        }
        if (rest.startsWith("jobsheet/spares/request/") && method == "POST") {
            const QString id = rest.mid(24);
            auto js = m_store.find(kJobSheet, id);
            if (!js) return notFound();
            QJsonArray spares = js->value("sparesUsed").toArray();
            // The lines come from m_lastArray because `body` is an object and cannot hold the
            // array that this request sends. The array is not emptied afterwards, so
            // setArrayBody() has to be called anew before each spare request, or the former lines
            // are added again.
            for (const QJsonValue& v : m_lastArray) {
                QJsonObject line = v.toObject();
                line.insert("_id", QStringLiteral("sp-%1").arg(++m_made));
                // A new spare starts the workflow ("Pending" has no next status).
                if (line.value("currentStatus").toString().isEmpty() ||
                    line.value("currentStatus").toString() == "Pending")
                    line.insert("currentStatus", "Requested");
                // The log is started afresh with a single entry. spareOrders() dates a line by its
                // first log, so this timestamp becomes the date of the order.
                line.insert("logs", QJsonArray{QJsonObject{{"action", line.value("currentStatus")},
                                                           {"timestamp", now},
                                                           {"quantity", line.value("qty")},
                                                           {"comments", ""}}});
                spares.append(line);
            }
            js->insert("sparesUsed", spares);
            return ok(keep(id, *js));
        }
        // This path does not collide with the "jobsheet/spares/request/" prefix above: there the
        // slash follows "request", here an "s" does.
        if (rest == "jobsheet/spares/requests/get/all" && method == "GET") return ok(spareOrders(query));
        // Approval and verification share the search for the line and the log entry; just the
        // change to the line differs. The sheet's id is in the path, after 24 or 26 characters,
        // and the line's id is in the body.
        const bool approve = rest.startsWith("jobsheet/spares/approve/") && method == "POST";
        const bool verify = rest.startsWith("jobsheet/spares/og-verify/") && method == "POST";
        if (!approve && !verify) return std::nullopt;
        const QString id = rest.mid(approve ? 24 : 26);
        auto js = m_store.find(kJobSheet, id);
        if (!js) return notFound();
        QJsonArray spares = js->value("sparesUsed").toArray();
        for (qsizetype i = 0; i < spares.size(); ++i) {
            QJsonObject line = spares[i].toObject();
            if (line.value("_id").toString() != body.value("_id").toString()) continue;
            QJsonArray logs = line.value("logs").toArray();
            if (approve) {
                // Approval moves the spare to the status in the body, whichever that is; the
                // workflow's order is not checked here.
                line.insert("currentStatus", body.value("currentStatus"));
                // A replaced part is recorded only if it has a name, so approving without one
                // leaves an earlier "originalSpare" as it was. A newly recorded part starts
                // unverified, even if the body says otherwise.
                if (!body.value("originalSpare").toObject().value("partName").toString().isEmpty()) {
                    QJsonObject og = body.value("originalSpare").toObject();
                    og.insert("isVerified", false);
                    line.insert("originalSpare", og);
                }
            } else {
                // Verification is about the old part taken out, so the line's own "currentStatus"
                // stays. The body's "currentStatus" is the verdict: "Verified" sets the flag and
                // any other text clears it, yet who and when are noted in both cases.
                QJsonObject og = line.value("originalSpare").toObject();
                og.insert("isVerified", body.value("currentStatus").toString() == "Verified");
                og.insert("verifiedBy", QJsonObject{{"_id", "u-manager"}, {"name", "Manu (Manager)"}});
                og.insert("verifiedOn", now);
                line.insert("originalSpare", og);
            }
            // Appended last, so the first entry, and with it the order's date, stays the same
            // through later steps.
            logs.append(QJsonObject{
                {"action", body.value("currentStatus")}, {"timestamp", now}, {"comments", body.value("comments")}});
            line.insert("logs", logs);
            spares[i] = line;
            js->insert("sparesUsed", spares);
            keep(id, *js);
            return ok(QJsonValue(true));
        }
        // Reached when the sheet exists but has no spare line with the id in the body.
        return notFound();
    }

    // One row per spare line of the job sheets, newest job sheet first: "status" ("All": any),
    // "from"/"to" by the line's first log, "servicer", "advisor", "item".
    QJsonArray spareOrders(const QUrlQuery& query) const {
        // Filters are combined: a line has to pass each one that is given. Asking for status
        // "Allotted" on the seeds leaves one row, the battery of js-6.
        const QString status = query.queryItemValue("status");
        const QDate from = QDate::fromString(query.queryItemValue("from"), "dd-MM-yyyy");
        const QDate to = QDate::fromString(query.queryItemValue("to"), "dd-MM-yyyy");
        QJsonArray out;
        for (const QJsonObject& js : m_store.all(kJobSheet)) {
            for (const QJsonValue& v : js.value("sparesUsed").toArray()) {
                const QJsonObject line = v.toObject();
                const QJsonArray logs = line.value("logs").toArray();
                // A line without logs takes the creation date of its job sheet instead.
                const QString when = logs.isEmpty() ? js.value("createdAt").toString()
                                                    : logs.first().toObject().value("timestamp").toString();
                // Stored times are in UTC, and the day is taken after conversion to local time:
                // 20:00 UTC on the 13th counts as the 14th at UTC+5:30.
                const QDate day = QDateTime::fromString(when, Qt::ISODate).toLocalTime().date();
                if (!status.isEmpty() && status != "All" && line.value("currentStatus").toString() != status) continue;
                // The range applies only if both ends are given and readable as dd-MM-yyyy; with
                // just one of them no line is left out by date. Both end days are included.
                if (from.isValid() && to.isValid() && (day < from || day > to)) continue;
                if (query.hasQueryItem("servicer") &&
                    js.value("servicer").toObject().value("_id").toString() != query.queryItemValue("servicer"))
                    continue;
                if (query.hasQueryItem("advisor") &&
                    js.value("advisor").toObject().value("_id").toString() != query.queryItemValue("advisor"))
                    continue;
                const QJsonObject item = line.value("item").toObject();
                if (query.hasQueryItem("item") && item.value("_id").toString() != query.queryItemValue("item"))
                    continue;
                // The item is cut down to id, SKU and name, while customer, servicer and advisor
                // are passed on as the sheet holds them. "status" is the spare's and
                // "jobSheetStatus" the sheet's.
                out.append(QJsonObject{
                    {"_id", line.value("_id")},
                    {"date", when},
                    {"jobSheetNo", js.value("jobSheetNo")},
                    {"jobSheetId", js.value("_id")},
                    {"item",
                     QJsonObject{{"_id", item.value("_id")}, {"sku", item.value("sku")}, {"name", item.value("name")}}},
                    {"quantity", line.value("qty")},
                    {"customer", js.value("customer")},
                    {"servicer", js.value("servicer")},
                    {"advisor", js.value("advisor")},
                    {"originalSpare", line.value("originalSpare")},
                    {"jobSheetStatus", js.value("status")},
                    {"status", line.value("currentStatus")},
                    {"logs", logs}});
            }
        }
        return out;
    }

public:
    // The last request's body when it was a JSON array (the spare request sends its lines so).
    void setArrayBody(const QJsonArray& lines) { m_lastArray = lines; }

private:
    // The kinds under which the store keeps the repair records. "sale", "user" and "brand" are not
    // defined by this class, so the code asks has() before it reads users or brands.
    static constexpr const char* kStatus = "repairStatus";
    static constexpr const char* kCheckList = "repairCheckList";
    static constexpr const char* kSuggestion = "repairSuggestion";
    static constexpr const char* kAccessory = "repairAccessory";
    static constexpr const char* kDevice = "repairDevice";
    static constexpr const char* kModel = "repairModel";
    static constexpr const char* kJobSheet = "jobSheet";

    // A day that cannot be read as dd-MM-yyyy, an empty one included, lets each sheet pass, so a
    // blank filter does not empty the list. The comparison is by local day and includes the day
    // itself: createdFrom=10-12-2026 keeps a sheet created at 05:30 UTC on the 10th when local
    // time is UTC+5:30.
    static bool onOrAfter(const QJsonObject& js, const char* field, const QString& day) {
        const QDate d = QDate::fromString(day, "dd-MM-yyyy");
        return !d.isValid() || QDateTime::fromString(js.value(field).toString(), Qt::ISODate).toLocalTime().date() >= d;
    }
    static bool onOrBefore(const QJsonObject& js, const char* field, const QString& day) {
        const QDate d = QDate::fromString(day, "dd-MM-yyyy");
        return !d.isValid() || QDateTime::fromString(js.value(field).toString(), Qt::ISODate).toLocalTime().date() <= d;
    }

    // The desk's figures over every job sheet kept: counts and shares by status, entries of the last
    // seven days (to the newest job sheet's day), and each servicer's counts by status.
    QJsonObject dashboard() const {
        // One walk over the sheets gathers the status counts, the entries per day, the newest day
        // and a row per servicer; percentages and the week are worked out from these afterwards.
        QJsonObject statusWise, percentageWise, staffWise;
        const QList<QJsonObject>& all = m_store.all(kJobSheet);
        QMap<QDate, int> days;
        QDate newest;
        for (const QJsonObject& js : all) {
            const QString status = js.value("status").toString();
            // A status not met yet reads as 0, so its first sheet makes it 1. Statuses without a
            // sheet do not appear in the result at all.
            statusWise.insert(status, statusWise.value(status).toInt() + 1);
            const QDate day = QDateTime::fromString(js.value("createdAt").toString(), Qt::ISODate).toLocalTime().date();
            days[day] += 1;
            if (!newest.isValid() || day > newest) newest = day;
            const QJsonObject servicer = js.value("servicer").toObject();
            // Sheets without a servicer, or with a null one, still count in the status and day
            // figures but get no staff row.
            if (servicer.isEmpty()) continue;
            // Rows are gathered under the servicer's id so that two people of the same name stay
            // apart. Status names become keys of the row, beside "servicerId" and "servicer". With
            // the seeds Ravi's row has 3 In Progress, 2 Ready and 2 Delivered.
            QJsonObject row = staffWise.value(servicer.value("_id").toString()).toObject();
            row.insert("servicerId", servicer.value("_id"));
            row.insert("servicer", servicer.value("name"));
            row.insert(status, row.value(status).toInt() + 1);
            staffWise.insert(servicer.value("_id").toString(), row);
        }
        // Multiplying by 1000, rounding and dividing by 10 leaves one decimal: 2 of 12 sheets give
        // 166.67, rounded to 167, so 16.7 percent. Because each share is rounded on its own, they
        // need not add up to exactly 100.
        for (auto it = statusWise.begin(); it != statusWise.end(); ++it)
            percentageWise.insert(it.key(),
                                  std::round(1000.0 * it.value().toInt() / std::max<qsizetype>(1, all.size())) / 10);
        QJsonArray dateWise;
        // Runs from six days before the newest sheet up to its own day, oldest first. Days without
        // entries are listed with a count of 0, so there are seven points; with no dated sheet the
        // list stays empty. The seeds run up to 17 December, which makes the week 11 to 17
        // December.
        for (int back = 6; back >= 0 && newest.isValid(); --back) {
            const QDate d = newest.addDays(-back);
            dateWise.append(QJsonObject{{"date", d.toString("yyyy-MM-dd")}, {"count", days.value(d)}});
        }
        QJsonArray staff;
        for (const QJsonValue& v : staffWise) staff.append(v);
        return {{"statusWise", statusWise},
                {"percentageWise", percentageWise},
                {"dateWise", dateWise},
                {"staffWise", staff}};
    }

    // A page of job sheets ("pageNo" from 0, "limit"); "location" narrows only when the demo's
    // job sheets name one; delete; the status and servicer changes, each logged on the job sheet.
    std::optional<Reply> jobSheets(const QString& method, const QString& rest, const QUrlQuery& query,
                                   const QJsonObject& body) {
        if (rest == "jobsheet" && method == "GET") {
            QUrlQuery q = query;
            // The seeded sheets have no "location" field, so a filter on it would have nothing to
            // match. It is taken out of a copy of the query and the other parameters go on to the
            // store.
            q.removeAllQueryItems("location");
            return ok(m_store.page(kJobSheet, q));
        }
        if (rest == "jobsheet" && (method == "POST" || method == "PATCH")) return saveJobSheet(method == "POST", body);
        if (rest == "dashboard" && method == "GET") return ok(dashboard());
        // `js` is a copy, so what is added below is for this reply alone and the stored sheet
        // keeps its short "deviceModel".
        if (rest == "jobsheet/detail" && method == "GET") {
            auto js = m_store.find(kJobSheet, query.queryItemValue("_id"));
            if (!js) return notFound();
            // The device model with its check list, as the quality check reads its lines from it.
            if (const auto model = m_store.find(kModel, js->value("deviceModel").toObject().value("_id").toString())) {
                QJsonObject shown = js->value("deviceModel").toObject();
                shown.insert("checkList", shownModel(*model).value("checkList"));
                js->insert("deviceModel", shown);
            }
            return ok(*js);
        }
        if (rest.startsWith("jobsheet/delete/") && method == "DELETE") {
            if (m_store.remove(kJobSheet, rest.mid(16))) return ok(QJsonValue(true));
            return notFound();
        }
        // Common path of the status and servicer changes: apply `change` to a copy of the sheet,
        // append a log entry and store both in a single write, so that a change is not kept
        // without its log. `change` runs before this returns, which lets the callers capture local
        // variables by reference.
        const auto logged = [this](const QString& id, const std::function<void(QJsonObject&)>& change,
                                   const QJsonObject& log) -> Reply {
            auto js = m_store.find(kJobSheet, id);
            if (!js) return notFound();
            change(*js);
            QJsonArray logs = js->value("logs").toArray();
            // Dated and numbered, so "Job Sheet Logs" shows it in its day.
            QJsonObject entry = log;
            entry.insert("_id", QStringLiteral("lg-new-%1").arg(++m_made));
            entry.insert("date", QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs));
            // The title falls back in two steps: a change to "Ready" is titled "Ready", while a
            // servicer change has no status and gets its type, "TechnicianChangeLog".
            if (!entry.contains("title"))
                entry.insert("title", log.value("status").toString(log.value("type").toString()));
            logs.append(entry);
            js->insert("logs", logs);
            js->remove("_id");
            return ok(*m_store.replace(kJobSheet, id, *js));
        };
        // The status comes and is stored by name, without a look at the status master. The "type"
        // filter can place the sheet only if the name is in the master.
        if (rest.startsWith("jobsheet/status/update/") && method == "PATCH") {
            const QString status = body.value("status").toString();
            return logged(rest.mid(23), [&](QJsonObject& js) { js.insert("status", status); },
                          {{"type", "StatusChangeLog"}, {"status", status}, {"description", body.value("comment")}});
        }
        if (rest.startsWith("jobsheet/technician/") && method == "PATCH") {
            const QString user = body.value("technician").toString();
            // Stays null if there is no user collection or no user of that id, so an empty
            // "technician" unassigns the sheet. The change is logged in that case too.
            QJsonValue servicer = QJsonValue::Null;
            if (m_store.has("user"))
                if (const auto u = m_store.find("user", user))
                    servicer = QJsonObject{{"_id", user}, {"name", u->value("name")}};
            return logged(rest.mid(20), [&](QJsonObject& js) { js.insert("servicer", servicer); },
                          {{"type", "TechnicianChangeLog"}, {"description", body.value("comment")}});
        }
        return std::nullopt;
    }

    // The intake form's add and edit: the device, the servicer and the advisor come as ids and are
    // stored with their names, as the desk's cards show them; the store numbers and dates a new one.
    Reply saveJobSheet(bool add, QJsonObject js) {
        // Reduces a user to id and name, with the name read from the store rather than from the
        // form. Without an id, a user collection or a match, the value is kept as sent. A missing
        // field arrives as undefined, and inserting that leaves the key out.
        const auto named = [this](const char* kind, const QJsonValue& v) -> QJsonValue {
            const QString id = v.toObject().value("_id").toString();
            if (id.isEmpty() || !m_store.has(kind)) return v;
            if (const auto found = m_store.find(kind, id))
                return QJsonObject{{"_id", id}, {"name", found->value("name")}};
            return v;
        };
        // The whole device record is copied in, so a later rename of the device does not reach
        // sheets saved before it.
        if (const QString id = js.value("device").toObject().value("_id").toString(); !id.isEmpty())
            if (const auto d = m_store.find(kDevice, id)) js.insert("device", *d);
        js.insert("servicer", named("user", js.value("servicer")));
        js.insert("advisor", named("user", js.value("advisor")));
        if (add) {
            // These four fields are removed so that a number or date left in the form, say from a
            // copied sheet, cannot end up on a new one.
            for (const char* k : {"_id", "jobSheetNo", "createdAt", "updatedAt"}) js.remove(k);
            // Gives a new sheet an empty log list unless the form sent a list.
            if (!js.value("logs").isArray()) js.insert("logs", QJsonArray{});
            return ok(m_store.add(kJobSheet, js));
        }
        const QString id = js.value("_id").toString();
        // The check has to come before the replace, whose result is dereferenced without a test.
        if (id.isEmpty() || !m_store.find(kJobSheet, id)) return notFound();
        js.remove("_id");
        return ok(*m_store.replace(kJobSheet, id, js));
    }

    static Reply ok(const QJsonValue& data) { return {200, {{"success", true}, {"data", data}}}; }
    static Reply notFound() { return {404, {{"success", false}, {"response", "Not found"}}}; }

    // "<prefix>get/all", "create", "update/<id>", "delete/<id>".
    std::optional<Reply> crud(const char* kind, const QString& prefix, const QString& method, const QString& rest,
                              const QUrlQuery& query, const QJsonObject& body) {
        if (!rest.startsWith(prefix)) return std::nullopt;
        const QString action = rest.mid(prefix.size());
        if (action == "get/all" && method == "GET") return list(kind, query);
        if (action == "create" && method == "POST") {
            QJsonObject d = body;
            d.remove("_id");
            return ok(m_store.add(kind, d));
        }
        // "update/" and "delete/" are both 7 characters long, so mid(7) leaves the id.
        if (action.startsWith("update/") && method == "PATCH") return replaced(kind, action.mid(7), body);
        if (action.startsWith("delete/") && method == "DELETE") {
            if (m_store.remove(kind, action.mid(7))) return ok(QJsonValue(true));
            return notFound();
        }
        return std::nullopt;
    }

    // Returns the matches in one array without paging, unlike the job sheets, which go through
    // page().
    Reply list(const char* kind, const QUrlQuery& query) const {
        QJsonArray out;
        for (const QJsonObject& d : m_store.matching(kind, query))
            out.append(QString(kind) == kModel ? shownModel(d) : d);
        return ok(out);
    }

    // `document` is the full new content, not a set of changes. The model edit in handle()
    // therefore merges with the old record before it calls this.
    Reply replaced(const char* kind, const QString& id, QJsonObject document) {
        document.remove("_id");
        if (const auto kept = m_store.replace(kind, id, document))
            return ok(QString(kind) == kModel ? shownModel(*kept) : *kept);
        return notFound();
    }

    // A model keeps its brand, device and check list by id.
    static QJsonObject keptModel(QJsonObject m) {
        // A record such as {"_id": "brand-1", "name": "Acme"} becomes "brand-1". A value that is
        // already an id, or null, is left alone, so applying this twice does no harm.
        for (const char* key : {"brand", "device", "checkList"})
            if (m.value(key).isObject()) m.insert(key, m.value(key).toObject().value("_id").toString());
        return m;
    }

    // The counterpart of keptModel(), and it needs that form as input: a field that is still a
    // record reads as an empty string here and would come out as null.
    QJsonObject shownModel(QJsonObject m) const {
        const auto fill = [&](const char* key, const QString& kind) {
            const QString id = m.value(key).toString();
            // An empty id, a kind the store does not have and a deleted record all come out as
            // null, so a reader has one case to handle.
            const auto found = id.isEmpty() || !m_store.has(kind) ? std::nullopt : m_store.find(kind, id);
            m.insert(key, found ? QJsonValue(*found) : QJsonValue(QJsonValue::Null));
        };
        const QString brandId = m.value("brand").toString();
        fill("device", kDevice);
        fill("checkList", kCheckList);
        // Three sources in order: the store's own brand record, then the name remembered in
        // m_brandNames, then the id itself as the name. So a model whose brand is not in the store
        // still shows something readable. Without a brand id the field is null.
        if (!brandId.isEmpty() && m_store.has("brand") && m_store.find("brand", brandId))
            m.insert("brand", *m_store.find("brand", brandId));
        else if (!brandId.isEmpty())
            m.insert("brand", QJsonObject{{"_id", brandId}, {"name", m_brandNames.value(brandId, brandId)}});
        else
            m.insert("brand", QJsonValue::Null);
        return m;
    }

    // The id of the brand of that name, made up for an imported brand the catalogue does not know.
    QString brandNamed(const QString& name) {
        // The store's brands are asked first, then the names remembered here. The match is exact,
        // case included, so "acme" does not find "Acme" and gets an id of its own.
        if (m_store.has("brand"))
            for (const QJsonObject& b : m_store.all("brand"))
                if (b.value("name").toString() == name) return b.value("_id").toString();
        for (auto it = m_brandNames.begin(); it != m_brandNames.end(); ++it)
            if (it.value() == name) return it.key();
        // Names are added to the table but not removed, so size + 1 is not handed out twice. With
        // two seeded names the first unknown brand becomes rb-3, and a second row of the same
        // import with that name finds rb-3 again.
        const QString id = QStringLiteral("rb-%1").arg(m_brandNames.size() + 1);
        m_brandNames.insert(id, name);
        return id;
    }

    void seed() {
        // `done` sets both "isCompleted" and "isInvoicable". Of the four statuses just Delivered
        // has it; Ready is of type "Completed" and still is not done.
        const auto status = [this](const char* id, const char* name, const char* color, int order, const char* type,
                                   bool done) {
            m_store.seed(kStatus, QJsonObject{{"_id", id},
                                              {"name", name},
                                              {"color", color},
                                              {"sortOrder", order},
                                              {"type", type},
                                              {"isCompleted", done},
                                              {"whatsappTemplateLocal", "Dear $customerName, your $device is $status"},
                                              {"isInvoicable", done},
                                              {"isAutoAssigedOnInvoicing", false}});
        };
        // The names are what job sheets store, so they have to match the `statuses` array in
        // seedJobSheets() letter for letter, or the "type" filter will not find the seeded sheets.
        status("rs-1", "New", "0975c1", 1, "New Requests", false);
        status("rs-2", "In Progress", "f5ab2b", 2, "In Progress", false);
        status("rs-3", "Ready", "08d966", 3, "Completed", false);
        status("rs-4", "Delivered", "ff6464", 4, "Closed", true);
        m_store.seed(kCheckList, QJsonObject{{"_id", "rc-1"},
                                             {"name", "Phone intake"},
                                             {"checkLines", QJsonArray{"Screen", "Battery", "Camera"}},
                                             {"qualityCheckLines", QJsonArray{"Boots", "Charges"}}});
        m_store.seed(kCheckList, QJsonObject{{"_id", "rc-2"},
                                             {"name", "Laptop intake"},
                                             {"checkLines", QJsonArray{"Keyboard", "Hinge"}},
                                             {"qualityCheckLines", QJsonArray{"Boots"}}});
        // The counter runs on through both loops: complaints get rsg-1 to rsg-3 and conditions
        // rsg-4 and rsg-5.
        int n = 0;
        for (const char* t : {"Screen broken", "Not charging", "No sound"})
            m_store.seed(kSuggestion,
                         QJsonObject{{"_id", QStringLiteral("rsg-%1").arg(++n)}, {"type", "complaints"}, {"title", t}});
        for (const char* t : {"Scratches on back", "Dent on corner"})
            m_store.seed(kSuggestion,
                         QJsonObject{{"_id", QStringLiteral("rsg-%1").arg(++n)}, {"type", "conditions"}, {"title", t}});
        // Named here because the same records are used three times: as devices, inside the
        // accessories and inside the job sheets.
        const QJsonObject phone{
            {"_id", "rd-1"}, {"name", "Smartphone"}, {"description", "Phones of every brand"}, {"type", "Mobile"}};
        const QJsonObject laptop{{"_id", "rd-2"}, {"name", "Laptop"}, {"description", ""}, {"type", "Laptop"}};
        const QJsonObject printer{{"_id", "rd-3"}, {"name", "Printer"}, {"description", ""}, {"type", "Printer"}};
        for (const QJsonObject& d : {phone, laptop, printer}) m_store.seed(kDevice, d);
        m_store.seed(kAccessory, QJsonObject{{"_id", "ra-1"},
                                             {"name", "Charger"},
                                             {"isSnRequired", false},
                                             {"isActive", true},
                                             {"devices", QJsonArray{phone, laptop}}});
        m_store.seed(kAccessory, QJsonObject{{"_id", "ra-2"},
                                             {"name", "Battery"},
                                             {"isSnRequired", true},
                                             {"isActive", true},
                                             {"devices", QJsonArray{laptop}}});
        // The catalogue's demo brands (main.cpp), so a model's brand is one the brand choice offers.
        m_brandNames.insert("brand-1", "Acme");
        m_brandNames.insert("brand-4", "Northwind");
        // Seeded in the kept form, with ids for brand, device and check list. The empty check list
        // of rm-3 is the case that shownModel() turns into null.
        m_store.seed(kModel, QJsonObject{{"_id", "rm-1"},
                                         {"name", "iPhone 13"},
                                         {"description", "128 GB"},
                                         {"brand", "brand-1"},
                                         {"device", "rd-1"},
                                         {"checkList", "rc-1"}});
        m_store.seed(kModel, QJsonObject{{"_id", "rm-2"},
                                         {"name", "XPS 13"},
                                         {"description", ""},
                                         {"brand", "brand-4"},
                                         {"device", "rd-2"},
                                         {"checkList", "rc-2"}});
        m_store.seed(
            kModel,
            QJsonObject{
                {"_id", "rm-3"}, {"name", "iPad Air"}, {"brand", "brand-1"}, {"device", "rd-1"}, {"checkList", ""}});
        seedJobSheets(phone, laptop);
    }

    // A dozen job sheets over the demo statuses, devices and models (newest first); the first three
    // are the template gallery's samples.
    void seedJobSheets(const QJsonObject& phone, const QJsonObject& laptop) {
        // The arrays are walked at different lengths (customers and problems by 4, statuses by 6,
        // devices by 3), so twelve sheets give varied combinations that are the same on every run.
        const char* customers[] = {"Anand Stores", "Beena Traders", "Cochin Mart", "Devi Textiles"};
        const char* statuses[] = {"In Progress", "New", "Ready", "In Progress", "Delivered", "In Progress"};
        const char* problems[] = {"Screen cracked after a fall", "Does not charge", "No sound from the speaker",
                                  "Keyboard keys stuck"};
        // Shorter than the seeded models on purpose of use: a sheet holds the model with its brand
        // filled in but no check list, which "jobsheet/detail" adds from the store.
        const QJsonObject iphone{
            {"_id", "rm-1"}, {"name", "iPhone 13"}, {"brand", QJsonObject{{"_id", "brand-1"}, {"name", "Acme"}}}};
        const QJsonObject xps{
            {"_id", "rm-2"}, {"name", "XPS 13"}, {"brand", QJsonObject{{"_id", "brand-4"}, {"name", "Northwind"}}}};
        const QJsonObject ravi{{"_id", "u-ravi"}, {"name", "Ravi Kumar"}};
        const QJsonObject manu{{"_id", "u-manager"}, {"name", "Manu (Manager)"}};
        for (int i = 0; i < 12; ++i) {
            // Every third sheet, js-3, js-6, js-9 and js-12, is for the laptop; the others are for
            // the phone. Device and model are both chosen by this flag, so they fit together.
            const bool isPhone = i % 3 != 2;
            QJsonObject js{
                {"_id", QStringLiteral("js-%1").arg(i + 1)},
                {"jobSheetNo", QStringLiteral("JS-%1").arg(101 + i)},
                {"customer",
                 QJsonObject{{"_id", QStringLiteral("ac-js-%1").arg(i % 4 + 1)}, {"name", customers[i % 4]}}},
                {"status", statuses[i % 6]},
                {"device", isPhone ? phone : laptop},
                {"deviceModel", isPhone ? iphone : xps},
                {"serialNumber", QStringLiteral("SN%1").arg(5000 + i)},
                {"problemReportedByTheCustomer", problems[i % 4]},
                {"serviceType", "Carry in"},
                {"estimatedCost", 500 + 250 * i},
                {"isInvoiced", i % 6 == 4},
                {"createdAt", QStringLiteral("2026-12-%1T05:30:00.000Z").arg(17 - i, 2, 10, QLatin1Char('0'))},
                {"expectedDeliveryDate",
                 QStringLiteral("2026-12-%1T05:30:00.000Z").arg(20 - i % 5, 2, 10, QLatin1Char('0'))},
                {"logs", QJsonArray{}}};
            // Servicer and advisor follow different steps, so the sheets include ones with both,
            // with one and with neither: js-1 has both, js-4 an advisor only and js-2 neither.
            if (i % 2 == 0) js.insert("servicer", ravi);
            if (i % 3 == 0) js.insert("advisor", manu);
            // Who entered it, as the server records it (JS-104, JS-108 and JS-112 came without).
            if (i % 4 != 3) js.insert("addedBy", QJsonObject{{"_id", "u-admin"}, {"name", "Asha (Admin)"}});
            if (i % 6 == 4)
                js.insert("deliveryDate",
                          QStringLiteral("2026-12-%1T10:00:00.000Z").arg(18 - i, 2, 10, QLatin1Char('0')));
            // The repair report's columns: the invoice of an invoiced job sheet with its lines, the
            // customer's phone, the technician's comment and the check list answers.
            if (i % 6 == 4) {
                // A whole sale record, as the sale read back from the server is.
                const auto line = [](const char* id, const char* name, double qty, double price) {
                    return QJsonObject{{"product", QJsonObject{{"_id", id},
                                                               {"name", name},
                                                               {"isStockManaged", true},
                                                               {"isEnabled", true},
                                                               {"isVariable", false},
                                                               {"isPriceFixed", false}}},
                                       {"quantity", qty},
                                       {"unit_price", price},
                                       {"unit_price_before_discount", price},
                                       {"unitMrp", price},
                                       {"line_discount_type", "fixed"},
                                       {"line_discount_amount", 0},
                                       {"unit_price_inc_tax", price},
                                       {"unit_price_exc_tax", price},
                                       {"item_tax", 0},
                                       {"sell_line_note", ""}};
                };
                // Must equal the sum of the two lines below. For js-5, i is 4: 1750 + 1000 = 2750,
                // against one panel at 2500 and two adhesives at 125.
                const double total = 1750 + 250 * i;
                js.insert("invoice",
                          QJsonObject{{"_id", QStringLiteral("sale-js-%1").arg(i + 1)},
                                      {"invoiceNo", QStringLiteral("INV-R%1").arg(i + 1)},
                                      {"isSaleReturn", false},
                                      {"status", "final"},
                                      {"isQuotation", false},
                                      {"paymentStatus", "paid"},
                                      {"isPaid", true},
                                      {"saleType", "Sales"},
                                      {"taxableValue", total},
                                      {"taxValue", 0},
                                      {"discount", 0},
                                      {"finalTotal", total},
                                      {"dueAmount", 0},
                                      {"roundOffAmount", 0},
                                      {"location", "l-kochi"},
                                      {"saleDate",
                                       QStringLiteral("2026-12-%1T10:00:00.000Z").arg(18 - i, 2, 10, QLatin1Char('0'))},
                                      {"itemLines", QJsonArray{line("prd-screen", "Display panel", 1, 1500 + 250 * i),
                                                               line("prd-glue", "Adhesive", 2, 125)}}});
            }
            // value() returns a copy, so the customer has to be put back after the change. This is
            // done before the sale is completed below, which takes the same customer with the
            // phone. The phone depends on i % 4, as the customer does, so one customer keeps one
            // phone.
            QJsonObject customer = js.value("customer").toObject();
            customer.insert("phone", QStringLiteral("98470%1").arg(10000 + i % 4));
            js.insert("customer", customer);
            // The invoice is a sale of the demo's (demo_sales.h keeps it with the others): of this job
            // sheet, to its customer, paid in cash.
            if (js.contains("invoice")) {
                // Completes the short invoice into a full sale. "jobSheetId" is the link that the
                // listener in the constructor goes by, so a later edit or deletion of this sale
                // reaches the sheet.
                QJsonObject sale = js.value("invoice").toObject();
                const double total = sale.value("finalTotal").toDouble();
                sale.insert("uId", QStringLiteral("U-R%1").arg(i + 1));
                sale.insert("customer", customer);
                sale.insert("jobSheetId", js.value("_id"));
                sale.insert("isForRepair", true);
                sale.insert("business", "b-demo-traders");
                sale.insert("gstType", "LGST");
                sale.insert("taxType", "GST");
                sale.insert("subTotal", total);
                sale.insert("freightCharges", 0);
                sale.insert("createdAt", sale.value("saleDate"));
                sale.insert("addedBy", "u-admin");
                sale.insert("staff", QJsonObject{{"_id", "u-admin"}, {"name", "Asha (Admin)"}});
                // One payment over the whole total, in keeping with the "paid" status and the zero
                // due amount set above.
                sale.insert("paymentLines",
                            QJsonArray{QJsonObject{{"_id", QStringLiteral("pay-r%1").arg(i + 1)},
                                                   {"date", sale.value("saleDate")},
                                                   {"transactionNo", QStringLiteral("RCPT-R%1").arg(i + 1)},
                                                   {"amount", total},
                                                   {"from", QJsonObject{{"name", customer.value("name")}}},
                                                   {"to", QJsonObject{{"name", "Cash"}}},
                                                   {"description", "Repair bill"}}});
                // The same record goes to the sales' list and onto the sheet. Their ids have to
                // agree, since refusalToInvoice() compares them to let this very sale be saved
                // again.
                m_invoices.append(sale);
                js.insert("invoice", sale);
            }
            js.insert("conditionOfTheProduct", i % 2 ? "Minor scratches" : "Good");
            if (i % 4 == 0) js.insert("commentByTechnician", "Checked and cleaned");
            // The answers cover yes, no and not answered: "Powers on" is false for js-2, js-5,
            // js-8 and js-11, and "Touch works" is null on the sheets with an odd id number.
            js.insert("checkList", QJsonArray{QJsonObject{{"title", "Powers on"}, {"value", i % 3 != 1}},
                                              QJsonObject{{"title", "Touch works"},
                                                          {"value", i % 2 ? QJsonValue(true) : QJsonValue()}}});
            // One job sheet followed further, as its detail page shows it: status changes, a call, a
            // note, the quality check, custom fields and spares at three points of their workflow.
            if (i == 5) {
                // This is js-6, which the even-only rule above left without a servicer; the logs
                // that follow tell of Ravi being assigned. The "js-6" written in the follow-up and
                // the note has to match this index.
                js.insert("servicer", ravi);
                js.insert("logs", QJsonArray{QJsonObject{{"_id", "lg-1"},
                                                         {"type", "StatusChangeLog"},
                                                         {"status", "New"},
                                                         {"title", "New"},
                                                         {"description", "Taken in at the counter"},
                                                         {"date", "2026-12-12T06:00:00.000Z"},
                                                         {"user", manu}},
                                             QJsonObject{{"_id", "lg-2"},
                                                         {"type", "TechnicianChangeLog"},
                                                         {"title", "Servicer assigned"},
                                                         {"subTitle", "Ravi Kumar"},
                                                         {"date", "2026-12-12T07:10:00.000Z"},
                                                         {"user", manu}},
                                             QJsonObject{{"_id", "lg-3"},
                                                         {"type", "StatusChangeLog"},
                                                         {"status", "In Progress"},
                                                         {"title", "In Progress"},
                                                         {"description", "Display ordered"},
                                                         {"date", "2026-12-13T09:30:00.000Z"},
                                                         {"user", ravi}}});
                js.insert("followUpLogs",
                          QJsonArray{QJsonObject{{"_id", "fl-seed-1"},
                                                 {"type", "call"},
                                                 {"direction", "Outgoing"},
                                                 {"outcome", "Answered"},
                                                 {"description", "Customer agreed to the display price"},
                                                 {"refType", "JobSheet"},
                                                 {"refId", "js-6"},
                                                 {"date", "2026-12-13T10:00:00.000Z"},
                                                 {"addedBy", manu}}});
                js.insert("notes", QJsonArray{QJsonObject{{"_id", "note-seed-1"},
                                                          {"title", "Back cover"},
                                                          {"description", "Customer wants the old back cover kept"},
                                                          {"parentJob", "js-6"},
                                                          {"isPrivate", true},
                                                          {"date", "2026-12-12T06:05:00.000Z"},
                                                          {"addedBy", manu},
                                                          {"attachments", QJsonArray{}}}});
                js.insert("dataLines", QJsonArray{QJsonObject{{"key", "Warranty Card"}, {"value", "Yes"}},
                                                  QJsonObject{{"key", "Bill No"}, {"value", ""}},
                                                  QJsonObject{{"key", "Colour"}, {"value", "Blue"}}});
                // Each seeded spare begins with a "Requested" log at the same time, whatever its
                // present status, so the three share one date in the list of spare orders.
                const auto spare = [](const char* id, const char* name, int qty, double cost, double price,
                                      const char* status) {
                    return QJsonObject{
                        {"_id", id},
                        {"item", QJsonObject{{"_id", QString(QStringLiteral("prd-") + QLatin1String(id))},
                                             {"name", name},
                                             {"isStockManaged", true},
                                             {"isEnabled", true},
                                             {"isVariable", false},
                                             {"isPriceFixed", false}}},
                        {"qty", qty},
                        {"cost", cost},
                        {"salePrice", price},
                        {"currentStatus", status},
                        {"logs",
                         QJsonArray{QJsonObject{{"action", "Requested"},
                                                {"timestamp", "2026-12-13T09:35:00.000Z"},
                                                {"performedBy", QJsonObject{{"_id", "u-ravi"}, {"name", "Ravi Kumar"}}},
                                                {"comments", "For the repair"}}}}};
                };
                // Built apart from the other two because it also carries the old part, still
                // unverified, which gives the "og-verify" route something to act on.
                QJsonObject used = spare("sp-seed-3", "Adhesive strip", 1, 20, 45, "Used");
                used.insert("originalSpare", QJsonObject{{"partName", "Old strip"},
                                                         {"quantity", 1},
                                                         {"condition", "Fully Damaged"},
                                                         {"disposalStatus", "Scrap"},
                                                         {"isVerified", false}});
                js.insert("sparesUsed", QJsonArray{spare("sp-seed-1", "Display panel", 1, 1200, 1500, "Requested"),
                                                   spare("sp-seed-2", "Battery", 1, 600, 850, "Allotted"), used});
            }
            // Seeded at the end of each round, when the sheet is complete; `js` is a local object
            // and changes after this point would have to go through the store.
            m_store.seed(kJobSheet, js);
        }
    }

    // Held by reference and not owned; the store has to outlive this object.
    DocumentStore& m_store;
    QList<QJsonObject> m_invoices;  // the seeded job sheets' sales
    // Kept from setArrayBody() until the next call of it, and read by the spare request alone.
    QJsonArray m_lastArray;
    // One counter for new follow-ups, notes, spares and log entries. The prefixes differ, so the
    // ids stay apart, but the numbers within one kind are not consecutive: fl-1 may be followed by
    // note-2 and fl-3.
    int m_made = 0;
    QHash<QString, QString> m_brandNames;  // brands the demo's models name, by id
};

}  // namespace standin
