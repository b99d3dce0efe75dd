// The HRM back office of the demo business, kept in the document store: four departments, two
// shifts, six staff members and today's attendance of four of them (one punched in without a
// punch-out, one record without a punch-in). The HRM area reads them; the staff form and the
// department and shift editors add and edit them (POST create, PATCH update/<id>; the manual
// attendance form POST create/mannual, PATCH update/<id>), the punch log reads every day's punches,
// and every reader sees the change. Staff uploads go to "files", answered by demo_users.h. Header-only.
#pragma once

#include "document_store.h"

#include <QDate>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QUrlQuery>
#include <optional>

namespace standin {

// Answers HRM requests from collections in a shared DocumentStore, which the constructor defines
// and then fills, so both entry points find data at once. `handle` serves the back office routes
// and `handlePortal` those of one signed-in user; either returns nullopt for a request it does not
// answer. Both work on the same attendance collection, so a portal punch shows up in the back
// office lists. Days written through the request routes pass through `completedDay` first, which
// derives their check-in and check-out from the punch lines. Reads of attendance and punches are
// narrowed here and then cut into pages by the store.
class DemoHrm {
public:
    // An answered request, whatever its outcome: a record that is not found is still a Reply, with
    // status 404, while nullopt from a handler means that no route matched.
    struct Reply {
        int status = 200;
        QJsonObject body;
    };

    // Each collection is defined before anything is seeded into it. The order of the seeds matters
    // too: staff records embed department and shift objects, and attendance records embed staff
    // objects, so each group is built from the one before it.
    explicit DemoHrm(DocumentStore& store) : m_store(store) {
        Collection departments;
        departments.kind = kDepartment;
        departments.idPrefix = "hd-new-";
        departments.newestFirst = false;
        m_store.define(departments);
        // Copied from the departments, so shifts take over `newestFirst = false` as well; a later
        // change to the department settings above this line reaches shifts too.
        Collection shifts = departments;
        shifts.kind = kShift;
        shifts.idPrefix = "hs-new-";
        m_store.define(shifts);
        Collection staff;
        staff.kind = kStaff;
        staff.idPrefix = "hu-new-";
        staff.searchFields = {"firstName", "lastName", "uId", "mailId"};
        staff.queryFields = {{"department", "department"}, {"shift", "shift"}};
        m_store.define(staff);
        Collection attendance;
        attendance.kind = kAttendance;
        attendance.idPrefix = "ha-new-";
        // A day holds its staff member as an object under "user", so a plain field match on an id
        // would not do; this rule compares the nested "_id". `attendancePage` and `todayOf` both
        // depend on it, and on the query item being called "staff".
        attendance.queryRules.insert("staff", [](const QString& id, const QJsonObject& a) {
            return a.value("user").toObject().value("_id").toString() == id;
        });
        m_store.define(attendance);

        const auto department = [](const QString& id, const QString& name, const QString& description,
                                   const QString& icon) {
            return QJsonObject{{"_id", id}, {"name", name}, {"description", description}, {"icon", icon}};
        };
        const QJsonObject dev = department("hd-dev", "Development", "Builds and runs the shop's systems", "dev");
        const QJsonObject design = department("hd-design", "Design", "Displays, labels and the catalogue", "design");
        const QJsonObject sales = department("hd-sales", "Sales", "The counter and the floor", "sale");
        const QJsonObject support =
            department("hd-support", "Customer Support", "Returns, repairs and calls", "support");
        for (const QJsonObject& d : {sales, support, dev, design}) m_store.seed(kDepartment, d);

        // Times are kept as hour and minute without padding, such as "9:0" for nine o'clock, so a
        // reader must split at the colon and not count on five characters.
        const auto shift = [](const QString& id, const QString& name, const QString& in, const QString& out) {
            return QJsonObject{{"_id", id},
                               {"name", name},
                               {"inTime", in},
                               {"outTime", out},
                               {"locations", QJsonArray{"l-kochi"}},
                               {"lateMinutesAllowed", 10},
                               {"breakMinutesAllowed", 30},
                               {"minWorkingHours", 8},
                               {"isOvertimeAllowed", false},
                               {"isDeductLateFee", false}};
        };
        const QJsonObject day = shift("hs-day", "Day Shift", "9:0", "18:0");
        const QJsonObject evening = shift("hs-evening", "Evening Shift", "14:0", "22:30");
        m_store.seed(kShift, day);
        m_store.seed(kShift, evening);

        const QJsonObject salaryAccount{{"_id", "acc-salaries"}, {"name", "Salaries"}, {"type", "Indirect Expenses"}};
        // Builds a staff record with the whole department and shift objects inside it, not just
        // their ids; either may be null, as the department of "hu-6" is. The phone is a qint64
        // because ten digits such as 9847012345 do not fit in 32 bits. The salary is written
        // twice, on the record and inside its own copy of the salary account.
        const auto person = [&](const QString& id, const QString& first, const QString& last, const QString& uId,
                                qint64 phone, const QJsonValue& dept, const QJsonValue& sh, bool active,
                                double salary) {
            QJsonObject account = salaryAccount;
            account.insert("salary", salary);
            return QJsonObject{{"_id", id},
                               {"business", "b-demo-traders"},
                               {"locations", QJsonArray{"l-kochi"}},
                               {"firstName", first},
                               {"lastName", last},
                               {"uId", uId},
                               {"phone", phone},
                               {"mailId", QString(first.toLower() + "@demo-traders.in")},
                               {"department", dept},
                               {"shift", sh},
                               {"isActive", active},
                               {"sex", "Female"},
                               {"nationality", "India"},
                               {"dob", "14-03-1994"},
                               {"salaryAccount", account},
                               {"salary", salary},
                               {"salaryType", "Monthly"},
                               {"attachments", QJsonArray{}}};
        };
        // The attendance records below pick people by position in this list, so a new entry
        // belongs at the end: inserted earlier, it would shift days onto other staff.
        const QList<QJsonObject> people{
            person("hu-1", "Anjali", "Nair", "4411020301", 9847012345, sales, day, true, 18000),
            person("hu-2", "Rahul", "Varma", "4411020302", 9847012346, sales, evening, true, 17500),
            person("hu-3", "Fathima", "Rasheed", "4411020303", 9847012347, support, day, true, 16000),
            person("hu-4", "Joseph", "Kurian", "4411020304", 9847012348, dev, day, true, 32000),
            // The two without a day today: each has a shift, so a day can be entered for them by hand.
            person("hu-5", "Meera", "Pillai", "4411020305", 9847012349, design, day, true, 24000),
            person("hu-6", "Suresh", "Babu", "4411020306", 9847012350, QJsonValue::Null, evening, false, 15000),
        };
        for (const QJsonObject& p : people) m_store.seed(kStaff, p);

        // Today's attendance: three punched in (one of them gone home), one record without a punch-in.
        const QDate today = QDate::currentDate();
        // The text carries local time without an offset, and the readers parse it back as local
        // time, so the day does not move. `today` is taken once, when the object is built; after
        // midnight these seeded days are no longer what `todayOf` looks for.
        const auto at = [&](int h, int m) { return QDateTime(today, QTime(h, m)).toString(Qt::ISODate); };
        // Builds a day whose punch lines agree with its times: a null `in` or `out` gives no line
        // of that type. "ha-1" gets the lines "ha-1-in" and "ha-1-out", "ha-2" only the first,
        // "ha-4" none. `done` is passed by hand since seeds do not go through `completedDay`, so
        // it must be true exactly when `out` is given.
        const auto record = [&](const QString& id, const QJsonObject& user, const QJsonValue& in, const QJsonValue& out,
                                bool done) {
            QJsonArray punches;
            const QString uid = user.value("_id").toString();
            if (!in.isNull())
                punches.append(QJsonObject{{"_id", QString(id + "-in")},
                                           {"location", "l-kochi"},
                                           {"user", uid},
                                           {"type", "In"},
                                           {"mode", "qr"},
                                           {"date", in}});
            if (!out.isNull())
                punches.append(QJsonObject{{"_id", QString(id + "-out")},
                                           {"location", "l-kochi"},
                                           {"user", uid},
                                           {"type", "Out"},
                                           {"mode", "qr"},
                                           {"date", out}});
            return QJsonObject{{"_id", id},
                               {"business", "b-demo-traders"},
                               {"location", "l-kochi"},
                               {"user", user},
                               {"date", at(0, 0)},
                               {"punchInTime", in},
                               {"punchOutTime", out},
                               {"isCompleted", done},
                               {"shift", user.value("shift")},
                               {"noOfShifts", 1},
                               {"punchLines", punches},
                               {"projectLines", QJsonArray{}},
                               {"workForceLines", QJsonArray{}}};
        };
        m_store.seed(kAttendance, record("ha-1", people.at(0), at(9, 2), at(18, 5), true));
        m_store.seed(kAttendance, record("ha-2", people.at(1), at(14, 10), QJsonValue::Null, false));
        m_store.seed(kAttendance, record("ha-3", people.at(3), at(8, 55), QJsonValue::Null, false));
        m_store.seed(kAttendance, record("ha-4", people.at(2), QJsonValue::Null, QJsonValue::Null, false));
    }

    // Routes are tried from top to bottom on method and path together, so a known path with
    // another method falls through to nullopt. The portal's own paths also start with "hrm/" but
    // match nothing here; they are answered by `handlePortal`.
    std::optional<Reply> handle(const QString& method, const QString& path, const QUrlQuery& query,
                                const QJsonObject& body) {
        if (!path.startsWith("hrm/")) return std::nullopt;
        const auto ok = [](const QJsonValue& data) { return Reply{200, {{"success", true}, {"data", data}}}; };
        const auto notFound = [] { return Reply{404, {{"success", false}, {"response", "Not found"}}}; };
        if (method == "GET" && path == "hrm/user/get/all") return ok(m_store.page(kStaff, query));
        if (method == "GET" && path.startsWith("hrm/user/get/single/")) {
            // `section` counts from 0 and runs to the end of the path: in
            // "hrm/user/get/single/hu-1" the id is section 4. The update and delete routes have
            // one word fewer before the id, so they take section 3.
            if (const auto s = m_store.find(kStaff, path.section('/', 4))) return ok(*s);
            return notFound();
        }
        if (method == "POST" && path == "hrm/user/create") {
            QJsonObject record = body;
            // An "_id" sent with a new record is dropped, so the sender does not choose the id it
            // is kept under. The business is set here as well, whatever the body says.
            record.remove("_id");
            record.insert("business", "b-demo-traders");
            return ok(m_store.add(kStaff, record));
        }
        if (method == "PATCH" && path.startsWith("hrm/user/update/")) {
            // The body goes to the store as it came, with no field of the kept record merged in
            // here, so the form has to send the full record and not only what changed.
            if (const auto kept = m_store.replace(kStaff, path.section('/', 3), body)) return ok(*kept);
            return notFound();
        }
        if (method == "GET" && path == "hrm/attendance/get/all") return ok(attendancePage(query));
        // The doubled "n" is part of the route. Paths are compared letter for letter, so a client
        // using another spelling would get nullopt.
        if (method == "POST" && path == "hrm/attendance/create/mannual") {
            // The punch lines decide: any "punchInTime", "punchOutTime" or "isCompleted" in the
            // body is overwritten by what `completedDay` finds in them. The update route below
            // does the same, so an edited punch also moves the day's times.
            QJsonObject record = completedDay(body);
            record.remove("_id");
            record.insert("business", "b-demo-traders");
            return ok(m_store.add(kAttendance, record));
        }
        if (method == "PATCH" && path.startsWith("hrm/attendance/update/")) {
            if (const auto kept = m_store.replace(kAttendance, path.section('/', 3), completedDay(body)))
                return ok(*kept);
            return notFound();
        }
        if (method == "GET" && path == "hrm/punchings/get/all") return ok(punchPage(query));
        if (method == "DELETE" && path.startsWith("hrm/attendance/delete/")) {
            if (m_store.remove(kAttendance, path.section('/', 3))) return Reply{200, {{"success", true}}};
            return notFound();
        }
        // Departments and shifts are answered as a plain array of all records, whereas staff,
        // attendance and punches come as a page object; the query is not looked at here.
        if (method == "GET" && path == "hrm/department/get/all") return ok(all(kDepartment));
        if (method == "POST" && path == "hrm/department/create") return ok(m_store.add(kDepartment, body));
        if (method == "PATCH" && path.startsWith("hrm/department/update/")) {
            if (const auto kept = m_store.replace(kDepartment, path.section('/', 3), body)) return ok(*kept);
            return notFound();
        }
        if (method == "GET" && path == "hrm/shift/get/all") return ok(all(kShift));
        if (method == "POST" && path == "hrm/shift/create") {
            QJsonObject record = body;
            record.remove("_id");
            return ok(m_store.add(kShift, record));
        }
        if (method == "PATCH" && path.startsWith("hrm/shift/update/")) {
            if (const auto kept = m_store.replace(kShift, path.section('/', 3), body)) return ok(*kept);
            return notFound();
        }
        return std::nullopt;
    }

    // The staff portal of a signed-in HRM user (`user`, the sign-in's record): today's report, the
    // user's own days, and the punch by the location's QR code ("KEMORA-ATTENDANCE:<location>:<n>",
    // as the back office's QR desk shows it) with the photo's stored path. A punch keeps today's
    // day of the user in the attendance store, so the back office's lists show it.
    std::optional<Reply> handlePortal(const QString& method, const QString& path, const QUrlQuery& query,
                                      const QJsonObject& body, const QJsonObject& user) {
        const QString uid = user.value("_id").toString();
        const auto ok = [](const QJsonValue& data) { return Reply{200, {{"success", true}, {"data", data}}}; };
        if (method == "GET" && path == "hrm/app/dashboard/report") {
            const QJsonObject day = todayOf(uid);
            // A missing key and a null both count as not punched: a day not yet kept has no key at
            // all, while `completedDay` writes null for a punch that has not happened.
            const bool in = day.contains("punchInTime") && !day.value("punchInTime").isNull();
            const bool out = day.contains("punchOutTime") && !day.value("punchOutTime").isNull();
            // The flags follow the state of the day. Without a punch, only punching in is open;
            // after "In", punching out and breaks are open; after "Out", all three are disabled
            // until the next day. The punch route below applies the same conditions, so the two
            // must be changed together.
            QJsonObject report{{"isPunchInDisabled", in},
                               {"isPunchOutDisabled", !in || out},
                               {"isBreakDisabled", !in || out},
                               {"totalPresentDays", 0},
                               {"totalAbsentDays", 0}};
            if (!day.isEmpty()) {
                report.insert("date", day.value("date"));
                report.insert("punchInTime", day.value("punchInTime"));
                report.insert("punchOutTime", day.value("punchOutTime"));
            }
            return ok(report);
        }
        if (method == "GET" && path == "hrm/app/attendance/get/all") {
            // `attendancePage` reads both "staff" and "user" as the person asked for, so both are
            // taken out before the user's own id goes in. The range, shift and paging items stay
            // as sent.
            QUrlQuery own = query;
            own.removeAllQueryItems("staff");
            own.removeAllQueryItems("user");
            own.addQueryItem("staff", uid);
            return ok(attendancePage(own));
        }
        if (method == "POST" && path == "hrm/attendance/verify/qrcode") {
            const QStringList code = body.value("qrCode").toString().split(':');
            const QString action = body.value("action").toString();
            // The code, photo, action and state of the day are checked in this order before
            // anything is written, so a refused punch leaves the store as it was. Refusals are
            // sent with status 200 and "success" false, so the client has to read the body. A
            // location id containing ":" would split into more than three parts and be refused.
            if (code.size() != 3 || code.at(0) != "KEMORA-ATTENDANCE" || code.at(1).isEmpty())
                return Reply{200, {{"success", false}, {"response", "Invalid QR Code"}}};
            if (body.value("image").toString().isEmpty())
                return Reply{200, {{"success", false}, {"response", "Image Required"}}};
            QJsonObject day = todayOf(uid);
            const bool in = day.contains("punchInTime") && !day.value("punchInTime").isNull();
            const bool out = day.contains("punchOutTime") && !day.value("punchOutTime").isNull();
            // The types "In" and "Out" are the exact words `completedDay` searches for. "Break" is
            // kept as a punch line but changes neither time. An action outside these three leaves
            // the type empty and is refused next.
            const QString type = action == "Punch In"    ? "In"
                                 : action == "Punch Out" ? "Out"
                                 : action == "Break"     ? "Break"
                                                         : QString();
            if (type.isEmpty()) return Reply{200, {{"success", false}, {"response", "Unknown Action"}}};
            // "In" is allowed once a day; "Out" and "Break" need an "In" and no "Out" yet. A day
            // therefore closes with its first "Out", and a later punch of any type is refused.
            if ((type == "In" && in) || (type != "In" && (!in || out)))
                return Reply{200, {{"success", false}, {"response", QString("Already " + action)}}};
            const QString now = QDateTime::currentDateTime().toString(Qt::ISODate);
            QJsonArray punches = day.value("punchLines").toArray();
            // The number is the count of lines before this one is added, so it runs within the
            // day: "hu-2", with one seeded line, gets "hu-2-1" next, and a day without lines
            // starts at "-0".
            punches.append(QJsonObject{{"_id", QString(uid + "-" + QString::number(punches.size()))},
                                       {"location", code.at(1)},
                                       {"user", uid},
                                       {"type", type},
                                       {"mode", "qr"},
                                       {"date", now},
                                       {"image", body.value("image")}});
            // The first punch of the day creates its record. The "_id" inside "user" is what the
            // "staff" rule matches, and the date is today's local midnight; without either,
            // `todayOf` would not find the day again at the next punch.
            if (day.isEmpty()) {
                day = QJsonObject{{"business", user.value("business")},
                                  {"location", code.at(1)},
                                  {"user", QJsonObject{{"_id", uid},
                                                       {"firstName", user.value("firstName")},
                                                       {"lastName", user.value("lastName")},
                                                       {"uId", user.value("uId")}}},
                                  {"date", QDateTime(QDate::currentDate(), QTime(0, 0)).toString(Qt::ISODate)},
                                  {"noOfShifts", 1},
                                  {"projectLines", QJsonArray{}},
                                  {"workForceLines", QJsonArray{}}};
            }
            // `punches` is a copy of the day's array, so it has to be put back, and before
            // `completedDay`, which reads the lines from the day itself.
            day.insert("punchLines", punches);
            day = completedDay(day);
            // Only a day read from the store has an "_id". Replacing it keeps one record per user
            // and day; adding it each time would leave the earlier record for `todayOf` to find.
            if (day.contains("_id"))
                m_store.replace(kAttendance, day.value("_id").toString(), day);
            else
                m_store.add(kAttendance, day);
            return Reply{200, {{"success", true}, {"response", QString(action + " Successful")}}};
        }
        return std::nullopt;
    }

private:
    static constexpr const char* kStaff = "hrmUser";
    static constexpr const char* kDepartment = "hrmDepartment";
    static constexpr const char* kShift = "hrmShift";
    static constexpr const char* kAttendance = "hrmAttendance";

    QJsonArray all(const char* kind) const {
        QJsonArray out;
        for (const QJsonObject& d : m_store.matching(kind, {})) out.append(d);
        return out;
    }

    // A day as the server keeps it: the first "In" and the last "Out" punch become the day's
    // check-in and check-out, and a day with a check-out is completed.
    static QJsonObject completedDay(QJsonObject day) {
        // Undefined stands for "no such punch yet", which a default QJsonValue, being null, could
        // not be told apart from with `isUndefined`. The order of the lines counts, not their
        // times: In 9:02, Out 13:00, In 14:00, Out 18:05 gives 9:02 and 18:05, because only "In"
        // is guarded against being overwritten.
        QJsonValue in(QJsonValue::Undefined), out(QJsonValue::Undefined);
        for (const QJsonValue& p : day.value("punchLines").toArray()) {
            const QJsonObject punch = p.toObject();
            if (punch.value("type").toString() == "In" && in.isUndefined()) in = punch.value("date");
            if (punch.value("type").toString() == "Out") out = punch.value("date");
        }
        // Inserting an undefined value into a QJsonObject removes the key, so it is turned into
        // null first; the day then has both time keys, whether or not the punches exist.
        day.insert("punchInTime", in.isUndefined() ? QJsonValue::Null : in);
        day.insert("punchOutTime", out.isUndefined() ? QJsonValue::Null : out);
        day.insert("isCompleted", !out.isUndefined());
        // Only a missing or null mark becomes false; a day sent as absent stays absent.
        if (!day.contains("isAbsent") || day.value("isAbsent").isNull()) day.insert("isAbsent", false);
        return day;
    }

    // The punches of every kept day, newest day first, each with its staff member as "userData":
    // narrowed by "location" (ids joined by ","; empty: none), "user" and the "from" / "to" days.
    QJsonObject punchPage(const QUrlQuery& query) const {
        // Full decoding lets ids joined by "%2C" split like those joined by a plain comma. Empty
        // parts are skipped, so an empty parameter gives an empty list, which the `contains` test
        // below never matches.
        const QStringList locations =
            query.queryItemValue("location", QUrl::FullyDecoded).split(',', Qt::SkipEmptyParts);
        const QString user = query.queryItemValue("user");
        const QDate from = QDate::fromString(query.queryItemValue("from"), "dd-MM-yyyy");
        const QDate to = QDate::fromString(query.queryItemValue("to"), "dd-MM-yyyy");
        QList<QJsonObject> punches;
        for (const QJsonObject& a : m_store.matching(kAttendance, {})) {
            const QJsonObject staff = a.value("user").toObject();
            for (const QJsonValue& p : a.value("punchLines").toArray()) {
                QJsonObject punch = p.toObject();
                // A punch without its own location or user takes those of its day. This has to
                // come before the filters, which read them from the punch and would otherwise drop
                // it.
                if (!punch.contains("location") || punch.value("location").isNull())
                    punch.insert("location", a.value("location"));
                if (!punch.contains("user") || punch.value("user").isNull()) punch.insert("user", staff.value("_id"));
                if (!locations.contains(punch.value("location").toString())) continue;
                if (!user.isEmpty() && punch.value("user").toString() != user) continue;
                // The day is judged in local time: a punch stored as 20:00 UTC on the 1st counts
                // as the 2nd where the clock is five and a half hours ahead. Both ends of the
                // range are included, and an end that cannot be read leaves that side open.
                const QDate d = QDateTime::fromString(punch.value("date").toString(), Qt::ISODate).toLocalTime().date();
                if ((from.isValid() && d < from) || (to.isValid() && d > to)) continue;
                // The name comes from the user object stored in the day, not from the staff
                // collection, so it is the one the day was saved with.
                punch.insert("userData", QJsonObject{{"_id", staff.value("_id")},
                                                     {"firstName", staff.value("firstName")},
                                                     {"lastName", staff.value("lastName")}});
                if (!punch.contains("mode") || punch.value("mode").isNull()) punch.insert("mode", "manual");
                punches.append(punch);
            }
        }
        // Only the paging items are passed on, since the list is already narrowed by this point.
        QUrlQuery paging;
        paging.addQueryItem("pageNo", query.queryItemValue("pageNo"));
        paging.addQueryItem("limit", query.queryItemValue("limit"));
        return DocumentStore::page(punches, paging);
    }

    // The days between "from" and "to" (the HRM area sends dd-MM-yyyy, the details page yyyy-MM-dd),
    // of one staff member when "staff" is asked; "limit=all" (or none) answers every match at once.
    QJsonObject attendancePage(const QUrlQuery& query) const {
        // The second format is tried only when the first fails: "2026-03-05" does not fit
        // dd-MM-yyyy, so there is no mix-up. A missing or unreadable value ends as an invalid
        // date, which the range test below skips.
        const auto day = [&](const char* key) {
            const QString text = query.queryItemValue(key);
            const QDate d = QDate::fromString(text, "dd-MM-yyyy");
            return d.isValid() ? d : QDate::fromString(text, "yyyy-MM-dd");
        };
        const QDate from = day("from"), to = day("to");
        QUrlQuery narrowed;
        // "user" is another name for the same filter and is passed on as "staff", the name that
        // has a rule in the constructor. Shift and dates are left out of this query and tested in
        // the loop, against the shift object and local day of each record.
        if (query.hasQueryItem("staff")) narrowed.addQueryItem("staff", query.queryItemValue("staff"));
        if (query.hasQueryItem("user")) narrowed.addQueryItem("staff", query.queryItemValue("user"));
        QList<QJsonObject> days;
        const QString shift = query.queryItemValue("shift");
        for (const QJsonObject& a : m_store.matching(kAttendance, narrowed)) {
            if (!shift.isEmpty() && a.value("shift").toObject().value("_id").toString() != shift) continue;
            const QDate d = QDateTime::fromString(a.value("date").toString(), Qt::ISODate).toLocalTime().date();
            if ((from.isValid() && d < from) || (to.isValid() && d > to)) continue;
            days.append(a);
        }
        QUrlQuery paging;
        paging.addQueryItem("pageNo", query.queryItemValue("pageNo"));
        const QString limit = query.queryItemValue("limit");
        // Without a limit the page is made as long as the result: four days give "4". An empty
        // result gives "1" and not "0", so the page size is never zero on this path.
        paging.addQueryItem(
            "limit", limit.isEmpty() || limit == "all" ? QString::number(qMax<qsizetype>(1, days.size())) : limit);
        return DocumentStore::page(days, paging);
    }

    // The user's day of today; empty when none is kept.
    QJsonObject todayOf(const QString& uid) const {
        QUrlQuery own;
        own.addQueryItem("staff", uid);
        // The first match in the store's order is returned, which relies on there being one day
        // per user and date. Callers test the empty object with `isEmpty` or by its missing keys.
        for (const QJsonObject& a : m_store.matching(kAttendance, own))
            if (QDateTime::fromString(a.value("date").toString(), Qt::ISODate).toLocalTime().date() ==
                QDate::currentDate())
                return a;
        return {};
    }

    // Held by reference and not owned, so the store has to outlive this object. What the handlers
    // change lives there, and nothing is cached here between requests.
    DocumentStore& m_store;
};

}  // namespace standin
