// The result kinds of the services over real answers of a loopback server: value and toasts,
// in order, for each kind and each shape of answer; list conversion off the window's thread;
// the paged-list query keys.
#include "app/data/api/services/pos_services.h"
#include "app/data/api/services/product_services.h"
#include "app/data/api/services/services_common.h"
#include "app/platform/installation_settings.h"
#include "app/platform/session_access.h"
#include "tests/support/coro.h"
#include "tests/support/test_main.h"
#include "tests/support/test_server.h"
#include "tests/support/toast_recorder.h"

#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <atomic>

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_services_common {
using namespace kemora;
using kemora::services::Condition;
using kemora::test::ScriptedAnswer;

namespace {

// Counts the records read on a thread other than the application's. It is atomic because a
// background conversion can raise it from a worker while the test's own thread reads it later. It
// is shared by the whole program and init() leaves it alone, so a test that checks it has to zero
// it first.
std::atomic<int> g_readsOffMainThread{0};

// The smallest record the service templates can convert: they need a static fromJson taking an
// object. An object without a text "_id" gives an item with an empty id, not a failure, so a
// result with an empty id still counts as a result.
struct Item {
    QString id;
    static Item fromJson(const QJsonObject& o) {
        // Compares with the thread the application object lives on, so a QCoreApplication has to
        // exist before any item is read.
        if (QThread::currentThread() != QCoreApplication::instance()->thread()) ++g_readsOffMainThread;
        return Item{o.value("_id").toString()};
    }
};

// Stands in for the signed-in session. Only the location can be changed by a test; the token is an
// empty string and test mode is off, so neither varies between rows.
struct FakeSession : SessionAccess {
    QString location;
    QString sessionToken() const override { return {}; }
    bool sessionTestMode() const override { return false; }
    QString sessionLocationId() const override { return location; }
};

// Each value names one result function of the services, and runKind() maps it to the call. A new
// value needs a case there and rows in resultKinds_data().
enum class Kind { model, list, page, raw, flagAnswer, flagSuccess, flagNotRefused, answerSuccess };

// The result as text, so that one table covers every kind: "-" for the failure value.
QString runKind(Kind kind, const ApiAnswer& answer, const FailText& fail) {
    // Works for any optional: fn turns the held value into text, and an empty optional becomes
    // "-". The two branches must have one common type, which is why the lambdas passed in spell
    // out QString as their return type.
    auto show = [](const auto& opt, auto fn) { return opt ? fn(*opt) : QStringLiteral("-"); };
    switch (kind) {
        case Kind::model:
            return show(services::modelFromData<Item>(answer, fail), [](const Item& i) -> QString { return i.id; });
        case Kind::page:
            return show(services::pageFromData<Item>(answer, fail), [](const Item& i) -> QString { return i.id; });
        case Kind::list:
            // The brackets keep an empty list apart from a failure: no records gives "[]", two
            // give "[a1,b2]", and a failed conversion gives "-".
            return show(services::listFromData<Item>(answer, fail), [](const QList<Item>& l) -> QString {
                QStringList ids;
                for (const Item& i : l) ids << i.id;
                return QStringLiteral("[") + ids.join(',') + QStringLiteral("]");
            });
        case Kind::raw:
            return show(services::rawData(answer, fail), [](const QJsonValue& v) -> QString {
                // A JSON null is a successful raw result and has to look different from the
                // failure value. An undefined value would not pass isNull() and would come out as
                // empty text, so the "{}" row, which expects "null", also pins that a missing
                // "data" is handed on as a real null.
                if (v.isNull()) return QStringLiteral("null");
                if (v.isObject()) return QStringLiteral("object");
                if (v.isArray()) return QStringLiteral("array");
                // Reached by texts, numbers and booleans; the text "QR-123" comes out unchanged.
                return v.toVariant().toString();
            });
        case Kind::flagAnswer:
            return services::flagAnswer(answer, fail) ? "true" : "false";
        case Kind::flagSuccess:
            return services::flagSuccess(answer, fail) ? "true" : "false";
        case Kind::flagNotRefused:
            return services::flagNotRefused(answer, fail) ? "true" : "false";
        case Kind::answerSuccess:
            // The one kind that takes no fail text, so it cannot report the operation's own
            // message. The one toast its rows expect, for the refused call, was already raised
            // while the answer was fetched.
            return services::answerSuccess(answer) ? "true" : "false";
    }
    // Not reached for the declared kinds, since each case returns. The switch has no default,
    // which lets a compiler warn when a new kind is left out.
    return {};
}

}  // namespace

}  // namespace tst_services_common
// Lets a Kind travel through the QVariant that addColumn and QFETCH use. The macro specialises a
// template of Qt's global namespace, so it has to stand outside the file's namespace, which is
// closed above and opened again below. It also has to come before the first use of Kind as a test
// column.
Q_DECLARE_METATYPE(tst_services_common::Kind)
namespace tst_services_common {

// Each test runs against its own loopback server and toast recorder, made in init() and dropped in
// cleanup(). The usual path is: script an answer, fetch it through the real request code, hand it
// to a services function, then compare the value and the recorded toasts.
class TestServicesCommon : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestServer> server;
    // Collects toasts from init() on, including those the request itself raises. A test that wants
    // only the toasts of a later step has to clear it in between.
    std::unique_ptr<test::ToastRecorder> toasts;
    // Installed by address, so a test can change its location at any time and the next request
    // sees it. It must outlive the installation, which cleanup() ends.
    FakeSession session;

    // Scripts "api/v1/op" with `answer` ("none" = refused with the server's own text) and calls it.
    ApiAnswer fetch(const QString& answer) {
        // "none" is a marker, not JSON. It is answered with status 400, and the request layer
        // shows the server's "Server said no" during the await below, before any services function
        // has run. Other texts are sent unchanged with status 200, so odd shapes such as a bare 7
        // or a top-level array can be tried as well.
        if (answer == QLatin1String("none"))
            server->on("api/v1/op", ScriptedAnswer::json(QJsonObject{{"response", "Server said no"}}, 400));
        else
            server->on("api/v1/op", ScriptedAnswer::raw(answer.toUtf8(), 200, "application/json"));
        // The path is relative to the base address set in init(), which ends in "/api/v1"; "op"
        // therefore lands on the "api/v1/op" scripted above.
        return test::await(ApiReq::get("op"));
    }

private Q_SLOTS:
    // Qt Test calls this before each test function and again before each data row, so scripted
    // answers, request counts and toasts never carry over from one row to the next.
    void init() {
        server = std::make_unique<test::TestServer>();
        toasts = std::make_unique<test::ToastRecorder>();
        // Clears the process-wide settings before the address and key are set; done after them, it
        // would wipe both.
        installation::reset();
        // The server has to exist by now, because its address is part of the setting.
        installation::setApiBaseUrl(server->baseUrl().toString() + "/api/v1");
        installation::setApiKey("k");
        // Empties the location left by an earlier test. The object is assigned, not replaced, so
        // its address stays the same.
        session = FakeSession{};
        SessionAccess::install(&session);
    }
    // Undoes init() in reverse order: the session pointer is withdrawn first, and the server goes
    // last. Qt Test runs this after a failed row too, so a failure does not leak its session into
    // the next row.
    void cleanup() {
        SessionAccess::uninstall(&session);
        toasts.reset();
        server.reset();
    }

    // The table crosses result kinds with answer shapes. "value" is the text runKind() gives, and
    // "shown" is the full list of toasts from the fetch and the conversion together.
    void resultKinds_data() {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QStringList>("shown");

        // Answers used by several kinds are named once, so the same bytes can be compared across
        // kinds. The refused ones that carry an object with id "z9" show that the record is not
        // handed out: no row expects "z9" as its value.
        const QString none = "none", empty = "{}", refused = R"({"success":false})", ok = R"({"success":true})",
                      nullData = R"({"success":true,"data":null})", obj = R"({"data":{"_id":"a1"}})",
                      arr = R"({"success":true,"data":[{"_id":"a1"},{"_id":"b2"}]})", emptyArr = R"({"data":[]})",
                      refusedObj = R"({"success":false,"data":{"_id":"z9"}})",
                      refusedWhy = R"({"success":false,"response":"Stock is locked","data":{"_id":"z9"}})",
                      refusedMessage = R"({"success":false,"message":"Day is closed"})";
        // Two toasts in a fixed order: the server's text from the fetch, then the operation's text
        // from the services function.
        const QStringList client{"Server said no", "Op Failed"};
        // A call answered with status 200 raises nothing while it is fetched, so here the
        // operation's text stands alone.
        const QStringList own{"Op Failed"};
        const QStringList quiet;
        struct Row {
            Kind kind;
            const char* kindName;
            QString answer;
            const char* answerName;
            QString value;
            QStringList shown;
        };
        // The same answer can mean different things to different kinds. With "success" true and
        // "data" null, a model, page or list fails with the operation's text, raw gives "null",
        // and the flags give true. With "{}", flagAnswer and flagNotRefused give true, while
        // flagSuccess gives false with a toast and answerSuccess gives false without one.
        const QList<Row> rows{
            {Kind::model, "model", none, "none", "-", client},
            {Kind::model, "model", empty, "{}", "-", own},
            {Kind::model, "model", refused, "success false", "-", own},
            {Kind::model, "model", ok, "success true", "-", own},
            {Kind::model, "model", nullData, "data null", "-", own},
            {Kind::model, "model", obj, "data object", "a1", quiet},
            {Kind::model, "model", refusedObj, "refused with data", "-", own},  // a refusal, whatever it carries
            {Kind::model, "model", arr, "data array", "-", own},
            {Kind::page, "page", obj, "data object", "a1", quiet},
            {Kind::page, "page", nullData, "data null", "-", own},
            {Kind::list, "list", none, "none", "-", client},
            {Kind::list, "list", empty, "{}", "-", own},
            {Kind::list, "list", ok, "success true", "-", own},
            {Kind::list, "list", nullData, "data null", "-", own},
            {Kind::list, "list", arr, "data array", "[a1,b2]", quiet},
            {Kind::list, "list", emptyArr, "empty array", "[]", quiet},
            {Kind::list, "list", R"({"data":[{"_id":"a"},7]})", "array with a number", "[a]", quiet},
            {Kind::raw, "raw", none, "none", "-", client},
            {Kind::raw, "raw", empty, "{}", "null", quiet},
            {Kind::raw, "raw", refused, "success false", "-", own},
            {Kind::raw, "raw", refusedWhy, "refused with a reason", "-", {"Stock is locked"}},
            {Kind::raw, "raw", nullData, "data null", "null", quiet},
            {Kind::raw, "raw", R"({"data":"QR-123"})", "data text", "QR-123", quiet},
            {Kind::flagAnswer, "flag (answer)", none, "none", "false", client},
            {Kind::flagAnswer, "flag (answer)", empty, "{}", "true", quiet},
            // A refusal is never saved, whichever flag the operation reads: the server's reason once,
            // else the operation's own text.
            {Kind::flagAnswer, "flag (answer)", refused, "success false", "false", own},
            {Kind::flagAnswer, "flag (answer)", refusedWhy, "refused with a reason", "false", {"Stock is locked"}},
            {Kind::flagAnswer, "flag (answer)", refusedMessage, "refused with a message", "false", {"Day is closed"}},
            {Kind::flagSuccess, "flag (success)", refusedWhy, "refused with a reason", "false", {"Stock is locked"}},
            {Kind::flagNotRefused,
             "flag (not refused)",
             refusedWhy,
             "refused with a reason",
             "false",
             {"Stock is locked"}},
            {Kind::model, "model", refusedWhy, "refused with a reason", "-", {"Stock is locked"}},
            {Kind::flagAnswer, "flag (answer)", ok, "success true", "true", quiet},
            {Kind::flagAnswer, "flag (answer)", nullData, "data null", "true", quiet},
            {Kind::flagSuccess, "flag (success)", none, "none", "false", client},
            {Kind::flagSuccess, "flag (success)", empty, "{}", "false", own},
            {Kind::flagSuccess, "flag (success)", refused, "success false", "false", own},
            {Kind::flagSuccess, "flag (success)", ok, "success true", "true", quiet},
            {Kind::flagSuccess, "flag (success)", nullData, "data null", "true", quiet},
            {Kind::flagSuccess, "flag (success)", R"({"success":"true"})", "success as text", "false", own},
            {Kind::flagNotRefused, "flag (not refused)", none, "none", "false", client},
            {Kind::flagNotRefused, "flag (not refused)", empty, "{}", "true", quiet},
            {Kind::flagNotRefused, "flag (not refused)", refused, "success false", "false", own},
            {Kind::flagNotRefused, "flag (not refused)", ok, "success true", "true", quiet},
            {Kind::flagNotRefused, "flag (not refused)", nullData, "data null", "true", quiet},
            {Kind::answerSuccess, "answer's success", none, "none", "false", {"Server said no"}},
            {Kind::answerSuccess, "answer's success", empty, "{}", "false", quiet},
            {Kind::answerSuccess, "answer's success", refused, "success false", "false", quiet},
            {Kind::answerSuccess, "answer's success", ok, "success true", "true", quiet},
            {Kind::answerSuccess, "answer's success", nullData, "data null", "true", quiet},
        };
        // The row's name joins both labels, as in "model / data null", so a failing row can be run
        // alone by that name. The pair has to stay unique for that to work.
        for (const Row& r : rows)
            QTest::addRow("%s / %s", r.kindName, r.answerName) << r.kind << r.answer << r.value << r.shown;
    }
    void resultKinds() {
        QFETCH(Kind, kind);
        QFETCH(QString, answer);
        QFETCH(QString, value);
        QFETCH(QStringList, shown);
        // Fetched before the conversion and without clearing the toasts, since the expected list
        // starts with whatever the request itself showed.
        const ApiAnswer got = fetch(answer);
        QCOMPARE(runKind(kind, got, FailText::always("Op Failed")), value);
        // Compares the whole list, so a toast too many, one too few or a changed order fails the
        // row.
        QCOMPARE(toasts->messages(), shown);
        // The loop body does not run for rows that expect no toast; the comparison above has
        // already settled those.
        for (const Toast& t : toasts->toasts) QCOMPARE(t.type, AlertType::error);
    }

    // Each column after the answer is one fail text mode and lists the toasts of a fetch followed
    // by one flagSuccess call in that mode. The fetch happens only once per row, so the test drops
    // the fetch's toast from the lists as needed.
    void failTextModes_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QStringList>("always");
        QTest::addColumn<QStringList>("onNoAnswer");
        QTest::addColumn<QStringList>("silent");
        QTest::addColumn<QStringList>("emptyIsNone");
        // Without an answer, the modes "always" and "onNoAnswer" add the operation's text to the
        // server's. The other two add nothing, so the server's text is all that is shown.
        QTest::newRow("no answer") << "none" << QStringList{"Server said no", "Op Failed"}
                                   << QStringList{"Server said no", "Op Failed"} << QStringList{"Server said no"}
                                   << QStringList{"Server said no"};
        // A refusal is never silent: the server's reason, else the operation's own text, else the
        // generic one when the text is for a missing answer only (or there is none).
        QTest::newRow("failing answer") << R"({"success":false})" << QStringList{"Op Failed"}
                                        << QStringList{"Something is wrong"} << QStringList{"Something is wrong"}
                                        << QStringList{"Something is wrong"};
        // A reason given by the server wins in all four modes, including the one that has its own
        // text for failures.
        QTest::newRow("failing answer with a reason")
            << R"({"success":false,"response":"Locked"})" << QStringList{"Locked"} << QStringList{"Locked"}
            << QStringList{"Locked"} << QStringList{"Locked"};
        // Neither refused nor confirmed: not done, and never in silence, unless the operation reads
        // an answer without its record as "there is none".
        QTest::newRow("answer without success")
            << R"({"data":1})" << QStringList{"Op Failed"} << QStringList{"Something is wrong"}
            << QStringList{"Something is wrong"} << QStringList{};
        // Differs from the refusal above only in the last mode: with no "success" at all,
        // emptyMeansNone reads the answer as "there is none" and stays quiet, though the flag is
        // still false.
        QTest::newRow("empty object") << R"({})" << QStringList{"Op Failed"} << QStringList{"Something is wrong"}
                                      << QStringList{"Something is wrong"} << QStringList{};
    }
    void failTextModes() {
        QFETCH(QString, answer);
        QFETCH(QStringList, always);
        QFETCH(QStringList, onNoAnswer);
        QFETCH(QStringList, silent);
        QFETCH(QStringList, emptyIsNone);
        // One answer serves all four modes below. They change what is told and not the outcome, so
        // flagSuccess has to give false each time.
        const ApiAnswer got = fetch(answer);
        QVERIFY(!services::flagSuccess(got, FailText::always("Op Failed")));
        // The recorder still holds the fetch's toast here, so the end of the list is compared. For
        // "none" there are two messages and two expected: mid(2 - 2 + 1) leaves "Op Failed", which
        // matches always.mid(1). For a status 200 refusal there is one of each, and mid(0)
        // compares it all.
        QCOMPARE(toasts->messages().mid(toasts->messages().size() - always.size() + (answer == "none" ? 1 : 0)),
                 always.mid(answer == "none" ? 1 : 0));
        // From here on only the toasts of the next call count, which is why the expected lists
        // below lose their first entry for "none". For that row onNoAnswer leaves "Op Failed", and
        // the last two modes leave an empty list.
        toasts->clear();
        QVERIFY(!services::flagSuccess(got, FailText::onNoAnswer("Op Failed")));
        QCOMPARE(toasts->messages(), onNoAnswer.mid(answer == "none" ? 1 : 0));
        toasts->clear();
        QVERIFY(!services::flagSuccess(got, FailText::none()));
        QCOMPARE(toasts->messages(), silent.mid(answer == "none" ? 1 : 0));
        toasts->clear();
        QVERIFY(!services::flagSuccess(got, FailText::emptyMeansNone()));
        QCOMPARE(toasts->messages(), emptyIsNone.mid(answer == "none" ? 1 : 0));
    }

    // The condition travels as an int, which needs no metatype declaration, and is cast back in
    // the test.
    void conditions_data() {
        QTest::addColumn<int>("condition");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("ok");
        // The record is present and well formed, so the row can fail only because of the "success"
        // flag.
        QTest::newRow("success true, refused")
            << int(Condition::successTrue) << R"({"success":false,"data":{"_id":"a"}})" << false;
        // Together with the "not false, missing" row this marks the difference between the two
        // conditions: the same answer without "success" fails successTrue and passes
        // successNotFalse.
        QTest::newRow("success true, missing") << int(Condition::successTrue) << R"({"data":{"_id":"a"}})" << false;
        QTest::newRow("success true, true")
            << int(Condition::successTrue) << R"({"success":true,"data":{"_id":"a"}})" << true;
        QTest::newRow("not false, missing") << int(Condition::successNotFalse) << R"({"data":{"_id":"a"}})" << true;
        QTest::newRow("not false, false")
            << int(Condition::successNotFalse) << R"({"success":false,"data":{"_id":"a"}})" << false;
        QTest::newRow("data not null, null") << int(Condition::dataNotNull) << R"({"data":null})" << false;
        // A missing "data" counts as null for this condition, the same as one written out as null.
        QTest::newRow("data not null, missing") << int(Condition::dataNotNull) << R"({})" << false;
        QTest::newRow("data not null, object") << int(Condition::dataNotNull) << R"({"data":{"_id":"a"}})" << true;
    }
    void conditions() {
        QFETCH(int, condition);
        QFETCH(QString, answer);
        QFETCH(bool, ok);
        // The third argument replaces the default condition that the other tests rely on.
        const auto item = services::modelFromData<Item>(fetch(answer), FailText::always("Cond Failed"),
                                                        static_cast<Condition>(condition));
        QCOMPARE(item.has_value(), ok);
        // The answers come with status 200 and the fetch shows nothing, so a failed condition
        // leaves exactly one toast and a met one leaves none.
        QCOMPARE(toasts->messages(), ok ? QStringList{} : QStringList{"Cond Failed"});
    }

    // An answer that came but gives no records is never silent when it was refused or has the wrong
    // shape: the server's "response" when it refused with one, else the operation's own text, else
    // "Something is wrong". A "data" null or missing is told alike (its own text, else the generic one),
    // but for a read that takes it as "there is none".
    void refusalsAndWrongShapesAreTold_data() {
        QTest::addColumn<QString>("kind");  // "model", "page", "list", "list on a worker"
        QTest::addColumn<QString>("answer");
        // Two values are special: empty text selects FailText::none(), and "none" selects
        // emptyMeansNone(). This "none" has nothing to do with the marker that fetch() knows,
        // which belongs in the answer column.
        QTest::addColumn<QString>("own");  // the operation's own text; empty: none
        QTest::addColumn<QStringList>("shown");
        const QString stock = R"({"success":false,"response":"Stock not available"})";
        // Taken from the request layer, so these rows follow its wording. failTextModes_data()
        // spells the same text out and would have to be changed with it.
        const QString wrong = ApiReq::somethingWrongText();
        // The same rows are made for each kind, and the kind leads the row's name to keep the
        // names unique. The worker variant has to tell exactly what the direct list does.
        for (const char* kind : {"model", "page", "list", "list on a worker"}) {
            // Matches "list" and "list on a worker" alike, as both read an array.
            const bool list = QByteArray(kind).startsWith("list");
            // The wrong shape is the right one of the other group: an object where a list is read,
            // an array where one record is read. "success" is true, so only the shape can cause
            // the failure.
            const QString wrongData =
                list ? R"({"success":true,"data":{"_id":"a"}})" : R"({"success":true,"data":[{"_id":"a"}]})";
            // The right shape for the kind. Put into a refused answer, it proves that the refusal
            // alone is enough to withhold the record.
            const QString record = list ? R"([{"_id":"a"}])" : R"({"_id":"a"})";
            QTest::addRow("%s, refused carrying its record", kind)
                << kind << R"({"success":false,"response":"Stock not available","data":)" + record + "}"
                << "" << QStringList{"Stock not available"};
            // With no reason from the server, the operation's own text is used; the row above has
            // a reason and no own text.
            QTest::addRow("%s, refused carrying its record, own text", kind)
                << kind << R"({"success":false,"data":)" + record + "}"
                << "Op Failed" << QStringList{"Op Failed"};
            QTest::addRow("%s, refused with a message", kind)
                << kind << R"({"success":false,"message":"Day is closed","data":)" + record + "}"
                << "" << QStringList{"Day is closed"};
            // "message" is used only when "response" gives no reason, as in the row before; with
            // both present, "x" must not appear.
            QTest::addRow("%s, refused with both, response wins", kind)
                << kind << R"({"success":false,"response":"Stock not available","message":"x"})"
                << "" << QStringList{"Stock not available"};
            QTest::addRow("%s, refused with a reason", kind)
                << kind << stock << "" << QStringList{"Stock not available"};
            QTest::addRow("%s, refused with a reason, own text", kind)
                << kind << stock << "Op Failed" << QStringList{"Stock not available"};
            QTest::addRow("%s, refused without a reason", kind) << kind << R"({"success":false})"
                                                                << "" << QStringList{wrong};
            QTest::addRow("%s, refused without a reason, own text", kind) << kind << R"({"success":false})"
                                                                          << "Op Failed" << QStringList{"Op Failed"};
            // A "response" that is an object is not shown as a reason, and with no own text
            // either, the generic text takes its place.
            QTest::addRow("%s, refused, reason not a text", kind) << kind << R"({"success":false,"response":{"a":1}})"
                                                                  << "" << QStringList{wrong};
            // Valid JSON without a top-level object has neither "success" nor "data" to read. It
            // must fail even for the list kinds, whose records it seems to hold.
            QTest::addRow("%s, top-level array", kind) << kind << R"([{"_id":"a"}])"
                                                       << "" << QStringList{wrong};
            QTest::addRow("%s, top-level array, own text", kind) << kind << R"([{"_id":"a"}])"
                                                                 << "Op Failed" << QStringList{"Op Failed"};
            QTest::addRow("%s, bare number", kind) << kind << "7"
                                                   << "" << QStringList{wrong};
            QTest::addRow("%s, data of the wrong kind", kind) << kind << wrongData << "" << QStringList{wrong};
            QTest::addRow("%s, data a text", kind) << kind << R"({"success":true,"data":"x"})"
                                                   << "" << QStringList{wrong};
            QTest::addRow("%s, data null", kind) << kind << R"({"success":true,"data":null})"
                                                 << "" << QStringList{wrong};
            QTest::addRow("%s, data null, own text", kind) << kind << R"({"success":true,"data":null})"
                                                           << "Op Failed" << QStringList{"Op Failed"};
            QTest::addRow("%s, no data", kind) << kind << R"({"success":true})"
                                               << "" << QStringList{wrong};
            QTest::addRow("%s, empty object", kind) << kind << R"({})"
                                                    << "" << QStringList{wrong};
            // The mode that accepts "there is none" silences only empty answers. The conversion
            // still gives no result; what changes is that nobody is told of an error.
            QTest::addRow("%s, empty object, none is an answer", kind) << kind << R"({})"
                                                                       << "none" << QStringList{};
            QTest::addRow("%s, data null, none is an answer", kind) << kind << R"({"success":true,"data":null})"
                                                                    << "none" << QStringList{};
        }
    }
    void refusalsAndWrongShapesAreTold() {
        QFETCH(QString, kind);
        QFETCH(QString, answer);
        QFETCH(QString, own);
        QFETCH(QStringList, shown);
        // All answers in this table are sent with status 200, so each toast recorded later comes
        // from the conversion.
        const ApiAnswer got = fetch(answer);
        // Turns the own column into a mode: "" gives none(), "none" gives emptyMeansNone(), and
        // other text, such as "Op Failed", gives always() with that text.
        const FailText fail = own.isEmpty()                  ? FailText::none()
                              : own == QLatin1String("none") ? FailText::emptyMeansNone()
                                                             : FailText::always(own);
        // The last branch takes whatever is not named before it, so a new kind in the table needs
        // its own branch or it would run as the worker variant.
        if (kind == QLatin1String("model"))
            QVERIFY(!services::modelFromData<Item>(got, fail));
        else if (kind == QLatin1String("page"))
            QVERIFY(!services::pageFromData<Item>(got, fail));
        else if (kind == QLatin1String("list"))
            QVERIFY(!services::listFromData<Item>(got, fail));
        else
            QVERIFY(!test::await(services::listFromDataInBackground<Item>(got, fail)));
        QCOMPARE(toasts->messages(), shown);
        for (const Toast& t : toasts->toasts) QCOMPARE(t.type, AlertType::error);
    }

    // The same through real operations that have no failure text of their own.
    void operationsTellRefusals_data() {
        // The names are matched by the chain of comparisons in operationsTellRefusals(), where an
        // unknown name falls through to getProductData.
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QStringList>("shown");
        const QString wrong = ApiReq::somethingWrongText();
        QTest::newRow("sale refused") << "postSale"
                                      << R"({"success":false,"response":"Stock not available"})"
                                      << QStringList{"Stock not available"};
        QTest::newRow("sale refused carrying the record")
            << "postSale"
            << R"({"success":false,"response":"Stock not available","data":{"_id":"s1","invoiceNo":"7"}})"
            << QStringList{"Stock not available"};
        QTest::newRow("sale, data a list") << "postSale"
                                           << R"({"success":true,"data":[]})" << QStringList{wrong};
        QTest::newRow("sale return refused")
            << "postSaleReturn"
            << R"({"success":false,"response":"Invoice is locked"})" << QStringList{"Invoice is locked"};
        QTest::newRow("sale return refused without a reason") << "postSaleReturn"
                                                              << R"({"success":false})" << QStringList{wrong};
        QTest::newRow("sale return edit refused")
            << "editSaleReturn"
            << R"({"success":false,"message":"Day is closed"})" << QStringList{"Day is closed"};
        // getSku has a text of its own, "Sku Fetching Failed", as the next row shows, and the
        // server's reason is still preferred to it.
        QTest::newRow("sku refused") << "getSku"
                                     << R"({"success":false,"response":"No series for this location"})"
                                     << QStringList{"No series for this location"};
        // The 1001 would be a usable code if the answer were not refused, so it must not reach the
        // caller.
        QTest::newRow("sku refused carrying a code")
            << "getSku"
            << R"({"success":false,"data":1001})" << QStringList{"Sku Fetching Failed"};
        QTest::newRow("products, top-level array") << "getProducts"
                                                   << R"([{"_id":"p1"}])" << QStringList{wrong};
        QTest::newRow("products, data an object") << "getProducts"
                                                  << R"({"success":true,"data":{"_id":"p1"}})" << QStringList{wrong};
        QTest::newRow("products refused")
            << "getProducts"
            << R"({"success":false,"response":"Not allowed"})" << QStringList{"Not allowed"};
        QTest::newRow("product, data a list") << "getProductData"
                                              << R"({"success":true,"data":[{"_id":"p1"}]})" << QStringList{wrong};
        QTest::newRow("product, data null") << "getProductData"
                                            << R"({"success":true,"data":null})" << QStringList{wrong};
        // Neither refused nor confirmed: not saved, and told.
        QTest::newRow("sale, empty object") << "postSale"
                                            << R"({})" << QStringList{wrong};
        // A confirmation without the saved sale is not enough, because postSale has to return the
        // record.
        QTest::newRow("sale, success alone") << "postSale"
                                             << R"({"success":true})" << QStringList{wrong};
        // "success" as the text "false" is a refusal like the boolean, whatever record it carries.
        QTest::newRow("sale, success the text false")
            << "postSale"
            << R"({"success":"false","response":"Stock not available","data":{"_id":"s1","invoiceNo":"7"}})"
            << QStringList{"Stock not available"};
        QTest::newRow("product, success the text false")
            << "getProductData"
            << R"({"success":"false","data":{"_id":"p1"}})" << QStringList{wrong};
        QTest::newRow("sale return, success the text false")
            << "postSaleReturn"
            << R"({"success":"false","message":"Day is closed"})" << QStringList{"Day is closed"};
        // A code lookup answered by a bare list has no code in it: told, not silent.
        QTest::newRow("sku, top-level array") << "getSku"
                                              << R"([1001])" << QStringList{"Sku Fetching Failed"};
        QTest::newRow("sku, empty object") << "getSku"
                                           << R"({})" << QStringList{"Sku Fetching Failed"};
    }
    void operationsTellRefusals() {
        QFETCH(QString, operation);
        QFETCH(QString, answer);
        QFETCH(QStringList, shown);
        // The operations choose their own paths and methods, so the answer is scripted for
        // whatever they ask and not for one path.
        server->setFallback(ScriptedAnswer::raw(answer.toUtf8(), 200, "application/json"));
        bool gotResult = true;
        // The operations differ in what they return: an optional record, list or code is reduced
        // with has_value(), while the two sale return calls give a plain bool.
        if (operation == QLatin1String("postSale"))
            gotResult = test::await(PosServices::postSale(SaleModel())).has_value();
        else if (operation == QLatin1String("getProducts"))
            gotResult = test::await(ProductServices::getProducts()).has_value();
        else if (operation == QLatin1String("postSaleReturn"))
            gotResult = test::await(PosServices::postSaleReturn(SaleModel()));
        else if (operation == QLatin1String("editSaleReturn"))
            gotResult = test::await(PosServices::editSaleReturn(SaleModel()));
        else if (operation == QLatin1String("getSku"))
            gotResult = test::await(ProductServices::getSku("loc1")).has_value();
        else
            gotResult = test::await(ProductServices::getProductData("p1", QueryParams())).has_value();
        QVERIFY(!gotResult);
        // One request per operation: a refused or misshapen answer must not make it try again,
        // which for a sale could save it twice.
        QCOMPARE(server->requests.size(), 1);
        QCOMPARE(toasts->messages(), shown);
    }

    void largeListsConvertOffTheWindowThread() {
        QJsonArray docs;
        // The ids are the positions, 0 to 19999, so the checks on the first and last record below
        // also catch a list that came back reversed or cut short.
        for (int i = 0; i < 20000; ++i) docs.append(QJsonObject{{"_id", QString::number(i)}});
        server->on("api/v1/op", ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", docs}}));
        const ApiAnswer answer = test::await(ApiReq::get("op"));
        // Zeroed just before the conversion, because the worker rows of an earlier test may have
        // raised it too.
        g_readsOffMainThread = 0;
        // The awaited call keeps the test's event loop going, and the answer stays alive in this
        // function until the conversion is done.
        const auto list =
            test::await(services::listFromDataInBackground<Item>(answer, FailText::always("Report Failed")));
        QVERIFY(list.has_value());
        QCOMPARE(list->size(), 20000);
        QCOMPARE(list->first().id, QStringLiteral("0"));
        QCOMPARE(list->last().id, QStringLiteral("19999"));
        // The exact number says two things: no record was read on the application's thread, and
        // none was read twice.
        QCOMPARE(g_readsOffMainThread.load(), 20000);
        QVERIFY(toasts->toasts.isEmpty());

        // "data" that is no list fails, with the operation's text.
        const ApiAnswer broken = fetch(R"({"data":{"_id":"a"}})");
        // No toast has been shown so far, as checked above, so the single "Report Failed" below
        // belongs to this call.
        QVERIFY(!test::await(services::listFromDataInBackground<Item>(broken, FailText::always("Report Failed"))));
        QCOMPARE(toasts->messages(), QStringList{"Report Failed"});
    }

    // The variant chooses the query the test builds: 0 leaves a fresh ListQuery as it is, 1 fills
    // in its fields.
    void listQueryKeys_data() {
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("variant");
        // A fresh query sends page 1 with a limit of 10 and leaves out the keys that have no
        // value, instead of sending them empty.
        QTest::newRow("bare page") << "pageNo=1&limit=10" << 0;
        // The filters are first joined as "all:Contains:x,name:Equals:A&B" and then escaped: a
        // colon becomes %3A, a comma %2C and the ampersand %26. Without that last one the server
        // would see a new key after "A". The space in the search text is sent as %20, not as a
        // plus sign.
        QTest::newRow("everything")
            << "pageNo=2&limit=all&search=ab%20c&sort=date%3Adescending"
               "&filter=all%3AContains%3Ax%2Cname%3AEquals%3AA%26B&from=01-04-2024&to=31-03-2025"
               "&location=l1%2Cl2"
            << 1;
    }
    void listQueryKeys() {
        QFETCH(QString, expected);
        QFETCH(int, variant);
        services::ListQuery q;
        if (variant == 1) {
            q.pageNo = "2";
            q.limit = "all";
            q.search = "ab c";
            q.sortField = "date";
            // Field and direction share one key: "date" with ascending false becomes
            // "date:descending".
            q.ascending = false;
            q.filters = {{"all", "Contains", "x"}, {"name", "Equals", "A&B"}};
            q.from = "01-04-2024";
            q.to = "31-03-2025";
            q.locations = {"l1", "l2"};
        }
        // Compares the encoded text as a whole, so the order of the keys is pinned along with
        // their values.
        QCOMPARE(q.toParams().toEncoded(), expected);
    }

    void sessionLocationGoesLast() {
        // The fallback answers the path used below without scripting it; the test looks only at
        // the query that was sent.
        server->setFallback(ScriptedAnswer::json(QJsonObject{{"success", true}}));
        // No location chosen: the key is sent with nothing after "=".
        QVERIFY(test::await(ApiReq::get(services::withSessionLocation(ApiPath("landed-cost/get")))));
        QCOMPARE(server->requests.last().rawQuery, QByteArray("location="));
        // The installed session is this very object, so the new location takes effect without
        // installing it again.
        session.location = "65f0a";
        QueryParams params;
        params.add("pageNo", 1).add("limit", 10);
        // The path already has a query here, and the location has to be added behind it:
        // "limit=10" is followed by "&location=65f0a", where the first call had the location as
        // its only key.
        QVERIFY(test::await(ApiReq::get(services::withSessionLocation(ApiPath("landed-cost/get").query(params)))));
        QCOMPARE(server->requests.last().rawQuery, QByteArray("pageNo=1&limit=10&location=65f0a"));
    }
};

KEMORA_TEST_MAIN(TestServicesCommon)
}  // namespace tst_services_common
#include "tst_services_common.moc"
