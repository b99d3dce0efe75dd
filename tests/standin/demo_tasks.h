// The demo business's task board: four stages ("To Do", "In Progress", "Review", "Done") and eight
// tasks, kept for the run. GET "task/stage/get/all" gives every stage with its tasks ("taskLines", in
// their order); PATCH "task/stage/update" takes the whole stage list (new stages get an id; the tasks
// of a stage left out keep no stage); GET "task/get/all" pages the tasks (newest first), GET
// "task/get/<id>" gives one; POST "task/create" and PATCH "task/update" keep a task (its stage is
// the "parentStage" it names, placed last there). GET "task/group/get/all" lists the task groups;
// POST "task/group/create" and PATCH "task/group/update" keep one (a name and a percentage from 0 to
// 100 needed). The live channel's two board events reach it as
// POST "live/onTaskStageItemIndexUpdated" and "live/onTaskStageItemParentUpdated" (the test's
// socket.io server forwards them, as the real server applies them). Header-only.
#pragma once

#include "document_store.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <QUrlQuery>
#include <optional>

namespace standin {

// Answers a task board's requests and live events from three lists held in memory: stages, tasks
// and groups. A task belongs to a stage through the stage object copied into its "parentStage",
// matched by "_id", and "order" ranks it there. The stored stages hold no tasks, so tasksOf works
// out a stage's tasks whenever they are needed. Both handle and live change the same lists, so a
// drag shows in the next read. The helpers pass positions in m_tasks, which stay valid because
// tasks are appended or replaced in place and not removed.
class DemoTasks {
public:
    struct Reply {
        int status = 200;
        QJsonObject body;
    };

    DemoTasks() { seed(); }

    // The live events need no session: the socket.io server forwards them.
    std::optional<Reply> live(const QString& path, const QJsonObject& body) {
        if (path == "live/onTaskStageItemIndexUpdated") {
            const QString stage = body.value("parentStageId").toString();
            // Both indexes of the event are positions in this sorted list, not "order" values, so
            // gaps in the stored numbers do no harm here.
            QList<int> in = tasksOf(stage);
            // A missing or non-numeric index becomes -1 and is refused by the range check below,
            // with nothing changed.
            const int oldIndex = body.value("oldIndex").toInt(-1);
            // The new index names a gap between tasks, counted while the moved task is still in
            // the list, so it may equal the list's size (the end), while the old index may not.
            const int gap = body.value("newIndex").toInt(-1);
            if (oldIndex < 0 || oldIndex >= in.size() || gap < 0 || gap > in.size()) return ok(false);
            const int moved = in.takeAt(oldIndex);
            // Taking the task out shifts the later gaps down by one. With A, B, C, moving 0 to gap
            // 3 leaves B, C and inserts at 2, giving B, C, A; moving 2 to gap 0 needs no shift and
            // gives C, A, B.
            in.insert(oldIndex < gap ? gap - 1 : gap, moved);
            renumber(in);
            return ok(true);
        }
        if (path == "live/onTaskStageItemParentUpdated") {
            const int t = taskIndex(body.value("itemId").toString());
            const QString target = body.value("newStageId").toString();
            // A refused event still answers status 200 with "success" true; only "data" is false.
            // The stage check must come before bareStage, which needs a known id.
            if (t < 0 || stageIndex(target) < 0) return ok(false);
            QJsonObject task = m_tasks.at(t);
            task.insert("parentStage", bareStage(target));
            task.insert("order", int(tasksOf(target).size()));
            m_tasks.replace(t, task);
            return ok(true);
        }
        return std::nullopt;
    }

    // Takes the raw bytes because the stage update sends a JSON array while the other writes send
    // an object. An empty optional means that the path and method are not answered here; a
    // recognised request that is refused gets a Reply with 400 or 404.
    std::optional<Reply> handle(const QString& method, const QString& path, const QUrlQuery& query,
                                const QByteArray& raw) {
        if (!path.startsWith("task/")) return std::nullopt;
        // Empty when the body is an array or cannot be parsed, so the name and title checks below
        // turn such a body away.
        const QJsonObject body = QJsonDocument::fromJson(raw).object();
        if (path == "task/stage/get/all" && method == "GET") {
            QJsonArray out;
            // Goes by the stage list, so a task whose stage id is not in it appears in no
            // "taskLines", though "task/get/all" still lists it.
            for (const QJsonObject& s : m_stages) {
                QJsonObject stage = s;
                QJsonArray lines;
                for (int i : tasksOf(s.value("_id").toString())) lines.append(m_tasks.at(i));
                stage.insert("taskLines", lines);
                out.append(stage);
            }
            return ok(out);
        }
        if (path == "task/stage/update" && method == "PATCH") {
            const QJsonArray sent = QJsonDocument::fromJson(raw).array();
            // The new list is built apart and swapped in after the loop, so a nameless stage
            // anywhere in it leaves the kept stages as they were.
            QList<QJsonObject> stages;
            int index = 0;
            for (const QJsonValue& v : sent) {
                QJsonObject s = v.toObject();
                if (s.value("name").toString().trimmed().isEmpty())
                    return Reply{400, {{"success", false}, {"message", "Stage name is required"}}};
                if (s.value("_id").toString().isEmpty()) s.insert("_id", QStringLiteral("ts-%1").arg(++m_nextStage));
                // A client may send back what the board read gave it; the tasks are dropped here
                // because m_tasks is their one source.
                s.remove("taskLines");
                // The position in the sent list decides, and any "sortIndex" the client sent is
                // overwritten.
                s.insert("sortIndex", index++);
                stages << s;
            }
            m_stages = stages;
            return ok(true);
        }
        if (path == "task/group/get/all" && method == "GET") {
            QJsonArray out;
            for (const QJsonObject& g : m_groups) out.append(g);
            return ok(out);
        }
        if ((path == "task/group/create" && method == "POST") || (path == "task/group/update" && method == "PATCH")) {
            if (body.value("name").toString().trimmed().isEmpty())
                return Reply{400, {{"success", false}, {"message", "Name is required"}}};
            const QJsonValue percentage = body.value("percentage");
            // The percentage must be a JSON number: 0, 12.5 and 100 pass, while the string "25" is
            // refused.
            if (!percentage.isDouble() || percentage.toDouble() < 0 || percentage.toDouble() > 100)
                return Reply{400, {{"success", false}, {"message", "Percentage must be between 0 and 100"}}};
            const QString now = QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs);
            // Built from the checked fields alone, so anything else in the body is not kept.
            QJsonObject group{
                {"business", "b-demo"}, {"name", body.value("name").toString().trimmed()}, {"percentage", percentage}};
            if (method == "POST") {
                group.insert("_id", QStringLiteral("tg-%1").arg(++m_nextGroup));
                group.insert("createdAt", now);
                group.insert("updatedAt", now);
                m_groups << group;
                return ok(group);
            }
            const QString id = body.value("_id").toString();
            // Iterates by reference so that the assignment below changes the kept group in its
            // place in the list.
            for (QJsonObject& g : m_groups)
                if (!id.isEmpty() && g.value("_id").toString() == id) {
                    group.insert("_id", id);
                    group.insert("createdAt", g.value("createdAt"));
                    group.insert("updatedAt", now);
                    g = group;
                    return ok(group);
                }
            return Reply{404, {{"success", false}, {"message", "Task group not found"}}};
        }
        // Must be tested before the "task/get/" prefix below, which would otherwise take "all" for
        // a task id and answer 404.
        if (path == "task/get/all" && method == "GET") {
            // Tasks are appended as they are made, so reading the list backwards puts the last
            // added first; "createdAt" is not compared.
            QList<QJsonObject> newest(m_tasks.rbegin(), m_tasks.rend());
            return ok(DocumentStore::page(newest, query));
        }
        if (path.startsWith("task/get/") && method == "GET") {
            // The prefix "task/get/" is 9 characters long, so "task/get/tk-3" leaves "tk-3".
            const int t = taskIndex(path.mid(9));
            if (t < 0) return Reply{404, {{"success", false}, {"message", "Task not found"}}};
            return ok(m_tasks.at(t));
        }
        if ((path == "task/create" && method == "POST") || (path == "task/update" && method == "PATCH")) {
            if (body.value("title").toString().trimmed().isEmpty())
                return Reply{400, {{"success", false}, {"message", "Title is required"}}};
            // The body becomes the whole record, on an update too: a field the client leaves out
            // is lost, apart from those set below.
            QJsonObject task = body;
            const QString stage = body.value("parentStage").toObject().value("_id").toString();
            // The client's stage object is used for its id alone; the kept stage is copied in its
            // place. An unknown or missing stage becomes null, and the check keeps bareStage from
            // being called for it.
            task.insert("parentStage", stageIndex(stage) >= 0 ? QJsonValue(bareStage(stage)) : QJsonValue());
            if (method == "POST") {
                task.insert("_id", QStringLiteral("tk-%1").arg(++m_nextTask));
                task.insert("createdAt", QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs));
                task.insert("addedBy", QJsonObject{{"_id", "u-admin"}, {"name", "Asha (Admin)"}});
                // Counted before the task is appended, so the first task of an empty stage gets 0.
                task.insert("order", int(tasksOf(stage).size()));
                m_tasks << task;
                return ok(task);
            }
            const int t = taskIndex(body.value("_id").toString());
            if (t < 0) return Reply{404, {{"success", false}, {"message", "Task not found"}}};
            const QJsonObject before = m_tasks.at(t);
            // Saving a task without changing its stage must not move it on the board, so its old
            // "order" wins over any the client sent.
            if (before.value("parentStage").toObject().value("_id").toString() == stage)
                task.insert("order", before.value("order"));
            else
                task.insert("order", int(tasksOf(stage).size()));
            // The creation time and author come from the kept task, so an update cannot change
            // them.
            task.insert("createdAt", before.value("createdAt"));
            task.insert("addedBy", before.value("addedBy"));
            m_tasks.replace(t, task);
            return ok(task);
        }
        return std::nullopt;
    }

private:
    static Reply ok(const QJsonValue& data) { return Reply{200, {{"success", true}, {"data", data}}}; }

    // Gives -1 when nothing matches. An empty id does not match even a record without one, so a
    // request that lacks its id is treated as unknown.
    int stageIndex(const QString& id) const {
        for (int i = 0; i < m_stages.size(); ++i)
            if (!id.isEmpty() && m_stages.at(i).value("_id").toString() == id) return i;
        return -1;
    }
    int taskIndex(const QString& id) const {
        for (int i = 0; i < m_tasks.size(); ++i)
            if (!id.isEmpty() && m_tasks.at(i).value("_id").toString() == id) return i;
        return -1;
    }
    // Requires an id that stageIndex finds, since -1 would index outside the list; callers check
    // first, and seed uses the stages it has just set.
    QJsonObject bareStage(const QString& id) const {
        QJsonObject s = m_stages.at(stageIndex(id));
        s.remove("taskLines");
        return s;
    }
    // The tasks of a stage (indexes into m_tasks) in their order.
    QList<int> tasksOf(const QString& stage) const {
        // Unlike stageIndex, an empty id does match here: it gives the tasks whose "parentStage"
        // is null. Equal "order" values keep their sequence in m_tasks because the sort is stable.
        QList<int> out;
        for (int i = 0; i < m_tasks.size(); ++i)
            if (m_tasks.at(i).value("parentStage").toObject().value("_id").toString() == stage) out << i;
        std::stable_sort(out.begin(), out.end(), [this](int a, int b) {
            return m_tasks.at(a).value("order").toInt() < m_tasks.at(b).value("order").toInt();
        });
        return out;
    }
    // Writes 0, 1, 2 and so on in the sequence given, closing any gaps. The list must hold
    // positions in m_tasks, as tasksOf returns them; other tasks are untouched.
    void renumber(const QList<int>& in) {
        for (int n = 0; n < in.size(); ++n) {
            QJsonObject t = m_tasks.at(in.at(n));
            t.insert("order", n);
            m_tasks.replace(in.at(n), t);
        }
    }

    void seed() {
        const auto stage = [](const char* id, const char* name, const char* type, const char* color, int sort) {
            return QJsonObject{{"_id", id}, {"name", name}, {"type", type}, {"color", color}, {"sortIndex", sort}};
        };
        // Set before the tasks, because bareStage looks these stages up when the tasks are linked
        // to them.
        m_stages = {stage("ts-todo", "To Do", "InProgress", "0xFF7c5ee9", 0),
                    stage("ts-doing", "In Progress", "InProgress", "0xFFF6761A", 1),
                    stage("ts-review", "Review", "Hold", "0xFF2D9CDB", 2),
                    stage("ts-done", "Done", "Completed", "0xFF3BCF88", 3)};
        const QJsonObject asha{{"_id", "u-admin"}, {"name", "Asha (Admin)"}};
        const QJsonObject divya{{"_id", "u-divya"}, {"name", "Divya Nair"}};
        const QJsonObject rahul{{"_id", "u-rahul"}, {"name", "Rahul Das"}};
        struct Seed {
            const char* id;
            const char* title;
            const char* stage;
            const char* created;
            const char* deadline;
            QJsonArray staff;
            const char* priority;
        };
        const QList<Seed> seeds{
            {"tk-1",
             "Quote for showroom lights",
             "ts-todo",
             "2026-12-10T04:30:00.000Z",
             "2026-12-24T11:00:00.000Z",
             {divya},
             "High"},
            {"tk-2", "Call back Meera Textiles", "ts-todo", "2026-12-11T05:00:00.000Z", nullptr, {}, "Low"},
            {"tk-3",
             "GST return for November",
             "ts-todo",
             "2026-12-12T06:15:00.000Z",
             "2026-12-20T12:30:00.000Z",
             {asha, rahul},
             "Urgent"},
            {"tk-4",
             "Stock count at Kochi",
             "ts-doing",
             "2026-12-08T03:45:00.000Z",
             "2026-12-19T09:00:00.000Z",
             {rahul},
             "Medium"},
            {"tk-5", "Website product photos", "ts-doing", "2026-12-09T07:00:00.000Z", nullptr, {divya, rahul}, "Low"},
            {"tk-6",
             "Supplier price review",
             "ts-review",
             "2026-12-05T08:20:00.000Z",
             "2026-12-18T10:00:00.000Z",
             {asha},
             "Medium"},
            {"tk-7",
             "Cafe fit-out invoice",
             "ts-done",
             "2026-12-01T05:30:00.000Z",
             "2026-12-05T11:30:00.000Z",
             {divya},
             "High"},
            {"tk-8", "Renew shop licence", "ts-done", "2026-11-28T04:00:00.000Z", nullptr, {}, "Normal"},
        };
        QHash<QString, int> orders;
        for (const Seed& s : seeds) {
            QJsonObject t{{"_id", s.id},
                          {"title", s.title},
                          {"createdAt", s.created},
                          {"addedBy", asha},
                          {"assignedStaffs", s.staff},
                          {"priority", s.priority},
                          {"tags", QJsonArray{"Normal"}},
                          {"checkLists", QJsonArray{}},
                          {"comments", QJsonArray{}},
                          {"history", QJsonArray{}},
                          {"description", ""},
                          {"order", orders[s.stage]++}};
            // A null pointer in the seed becomes a JSON null, so the field is present even on
            // tasks without a deadline.
            t.insert("deadline", s.deadline ? QJsonValue(s.deadline) : QJsonValue());
            m_tasks << t;
        }
        for (QJsonObject& t : m_tasks) {
            const QString id = t.value("_id").toString();
            for (const Seed& s : seeds)
                if (id == QLatin1String(s.id)) t.insert("parentStage", bareStage(QString::fromLatin1(s.stage)));
        }
        // Position 5 is tk-6, so adding or reordering seeds before it would give the project and
        // checklist to another task.
        m_tasks[5].insert("project", QJsonObject{{"_id", "pr-showroom"}, {"name", "Showroom Renovation"}});
        m_tasks[5].insert("checkLists",
                          QJsonArray{QJsonObject{{"title", "Collect three quotes"}, {"isCompleted", true}},
                                     QJsonObject{{"title", "Compare terms"}, {"isCompleted", false}}});
    }

    QList<QJsonObject> m_stages;
    // Kept in the order of adding, which the newest-first list and ties in tasksOf rely on.
    QList<QJsonObject> m_tasks;
    QList<QJsonObject> m_groups{{{"_id", "tg-design"},
                                 {"business", "b-demo"},
                                 {"name", "Design"},
                                 {"percentage", 25.0},
                                 {"createdAt", "2026-12-01T04:00:00.000Z"}},
                                {{"_id", "tg-accounts"},
                                 {"business", "b-demo"},
                                 {"name", "Accounts"},
                                 {"percentage", 12.5},
                                 {"createdAt", "2026-12-02T04:00:00.000Z"}}};
    // The counters are raised before use, so the first new ids end in 101, clear of the seeded
    // tasks tk-1 to tk-8.
    int m_nextGroup = 100;
    int m_nextStage = 100;
    int m_nextTask = 100;
};

}  // namespace standin
