// HRM and staff portal calls against the loopback server: each operation's request and, for
// every kind of answer, its result and the toasts in order; the punch's outcome.
#include "app/data/api/services/hrm_services.h"
#include "app/data/api/services/my_portal_services.h"
#include "tests/app/data/api/services/services_table.h"
#include "tests/support/test_main.h"

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_hrm_services {
using namespace kemora;
using namespace kemora::test::services_table;

namespace {

// Every operation of the HRM area, class by class, named by hand.
const QMap<QString, QStringList> kOperations{
    {"HrmServices",
     {"HrmServices.getStaffs", "HrmServices.getStaffData", "HrmServices.createUser", "HrmServices.updateUser",
      "HrmServices.getDepartrments", "HrmServices.createDepartrment", "HrmServices.updateDepartrment",
      "HrmServices.getShifts", "HrmServices.createShift", "HrmServices.upateShift", "HrmServices.getAllAttendance",
      "HrmServices.addMannualAttendence", "HrmServices.updateAttendence", "HrmServices.deleteAttendence",
      "HrmServices.getAttendanceQr", "HrmServices.getAllPunchings"}},
    {"MyPortalServices",
     {"MyPortalServices.getDashboardData", "MyPortalServices.getAllAttendance",
      "MyPortalServices.postPunchTransaction"}},
};

// Data for the rows that return a list; the same two records are the documents of `kPage`, whose
// "totalDocs" of 2 has to follow if a record is added.
const QJsonArray kTwo{QJsonObject{{"_id", "a"}, {"name", "A"}}, QJsonObject{{"_id", "b"}, {"name", "B"}}};
const QJsonObject kOne{{"_id", "r1"}, {"name", "One"}};
const QJsonObject kPage{{"totalDocs", 2}, {"totalPages", 1}, {"docs", kTwo}};
// The dashboard's data is counts only, with no id or name, so the model has to be accepted without
// either.
const QJsonObject kPortal{{"presentDays", 20}, {"absentDays", 2}};

const QString kUser = R"({"_id":"u1","name":"Meera","department":"d1","shift":"s1"})";
// The body expected from `kDepartmentSave`. Its empty description has to be sent as "" and not
// dropped, and both constants must be changed together.
const QString kDepartment = R"({"name":"Service","description":"","icon":"wrench"})";
const QString kShift = R"({"_id":"s1","name":"Day","startTime":"09:00","endTime":"18:00"})";
const QString kAttendance = R"({"_id":"at1","user":"u1","date":"2024-05-01","punches":[]})";
// The body expected for `kPunchRecord`, value for value. The action, the code and the image path
// are sent as given under these three keys.
const QString kPunch = R"({"action":"Punch In","qrCode":"loc-1-code","image":"hrm_attendance/p.png"})";
// Designated initializers have to follow the order in which the fields are declared, so reordering
// the struct breaks this line at compile time instead of swapping values.
const MyPortalServices::Punch kPunchRecord{
    .action = "Punch In", .qrCode = "loc-1-code", .image = "hrm_attendance/p.png"};

// The input for both creating and updating a department. The id of an update is passed separately
// and goes into the path, which is why both rows expect the same body.
const HrmDepartmentSave kDepartmentSave{.name = "Service", .description = "", .icon = "wrench"};

// The punch's outcome as a flag: made or not.
QCoro::Task<QString> punchText() {
    // Reduces the outcome to true or false so that the punch fits the table like any other write.
    // The kind and the message are lost here, and punchOutcome() checks those.
    const MyPortalServices::PunchOutcome outcome = co_await MyPortalServices::postPunchTransaction(kPunchRecord);
    co_return describe(outcome.isDone());
}

// The rows are made again at each call, and table() picks one by the index that table_data()
// handed out. The order must therefore be the same every time.
QList<Op> operations() {
    using H = HrmServices;
    using P = MyPortalServices;
    // No failure text of the operation's own. Its other outcomes can still have a toast, as
    // deleteAttendence shows with the server's text on a refusal.
    const FailText none = FailText::none();
    auto always = [](const char* t) { return FailText::always(t); };
    // The operation's own text is told only when no answer came. Once the server has answered, the
    // toast is another one: createShift on an answer without "success" tells the general text, as
    // writeWithoutSuccessFlag() checks. A row moved from this to `always` changes which text the
    // user is expected to see.
    auto onNoAnswer = [](const char* t) { return FailText::onNoAnswer(t); };
    // A row gives the expected request, then the kind of result, the failure text and the "data"
    // of a good answer. Where an operation departs from what its kind implies, on() replaces the
    // expected result and toasts for that one answer. Those rows spell out Op, because a bare
    // brace list is not an object that a method can be called on.
    return {
        {"HrmServices.getStaffs",
         [] {
             // Empty filters are part of the request: "search" and "department" must arrive as
             // search=&department= and not be left out. The query keeps the order in which the
             // parameters were added.
             return text(H::getStaffs(QueryParams()
                                          .add("limit", "10")
                                          .add("pageNo", "1")
                                          .add("search", "")
                                          .add("department", "")
                                          .add("shift", "s1")));
         },
         "GET", "hrm/user/get/all", "limit=10&pageNo=1&search=&department=&shift=s1", "", Result::page,
         always("HRM Users Fetching Failed"), kPage},
        {"HrmServices.getStaffData", [] { return text(H::getStaffData("u1")); }, "GET", "hrm/user/get/single/u1", "",
         "", Result::model, always("HRM User Data Fetch Failed"), kOne},
        {"HrmServices.createUser",
         [] { return text(H::createUser(recordOf<HrmUserModel>(kUser))); },
         "POST",
         "hrm/user/create",
         "",
         sentOf<HrmUserModel>(kUser),
         Result::flagSuccess,
         onNoAnswer("HRM User Create Failed"),
         {}},
        {"HrmServices.updateUser",
         [] { return text(H::updateUser(recordOf<HrmUserModel>(kUser), "u1")); },
         "PATCH",
         "hrm/user/update/u1",
         "",
         sentOf<HrmUserModel>(kUser),
         Result::flagSuccess,
         onNoAnswer("HRM User Update Failed"),
         {}},
        {"HrmServices.getDepartrments", [] { return text(H::getDepartrments()); }, "GET", "hrm/department/get/all", "",
         "", Result::list, always("HRM Department Fetching Failed"), kTwo},
        {"HrmServices.createDepartrment",
         [] { return text(H::createDepartrment(kDepartmentSave)); },
         "POST",
         "hrm/department/create",
         "",
         kDepartment,
         Result::flagSuccess,
         onNoAnswer("HRM Department Creating Failed"),
         {}},
        {"HrmServices.updateDepartrment",
         [] { return text(H::updateDepartrment(kDepartmentSave, "d1")); },
         "PATCH",
         "hrm/department/update/d1",
         "",
         kDepartment,
         Result::flagSuccess,
         onNoAnswer("HRM Department Update Failed"),
         {}},
        {"HrmServices.getShifts", [] { return text(H::getShifts()); }, "GET", "hrm/shift/get/all", "", "", Result::list,
         always("HRM Shift Fetching Failed"), kTwo},
        {"HrmServices.createShift",
         [] { return text(H::createShift(recordOf<HrmShiftModel>(kShift))); },
         "POST",
         "hrm/shift/create",
         "",
         sentOf<HrmShiftModel>(kShift),
         Result::flagSuccess,
         onNoAnswer("HRM Shift Creating Failed"),
         {}},
        {"HrmServices.upateShift",
         [] { return text(H::upateShift(recordOf<HrmShiftModel>(kShift), "s1")); },
         "PATCH",
         "hrm/shift/update/s1",
         "",
         sentOf<HrmShiftModel>(kShift),
         Result::flagSuccess,
         onNoAnswer("HRM Shift Update Failed"),
         {}},
        {"HrmServices.getAllAttendance",
         [] {
             // The page number 0 and the limit "all" go out as they are. The service must not
             // replace them with numbers of its own.
             return text(
                 H::getAllAttendance(QueryParams().add("pageNo", "0").add("limit", "all").add("useCurrentData", "1")));
         },
         "GET", "hrm/attendance/get/all", "pageNo=0&limit=all&useCurrentData=1", "", Result::page,
         always("User Attendance Fetching Failed"), kPage},
        // A save the server refuses is told by the server's text.
        Op{"HrmServices.addMannualAttendence",
           [] { return text(H::addMannualAttendence(recordOf<HrmAttendanceModel>(kAttendance))); },
           "POST",
           "hrm/attendance/create/mannual",
           "",
           sentOf<HrmAttendanceModel>(kAttendance),
           Result::flagSuccess,
           onNoAnswer("User Attendance Adding Failed"),
           {}}
            .on(Answer::failed, {"false", {err(kNotDone)}}),
        Op{"HrmServices.updateAttendence",
           [] { return text(H::updateAttendence(recordOf<HrmAttendanceModel>(kAttendance), "at1")); },
           "PATCH",
           "hrm/attendance/update/at1",
           "",
           sentOf<HrmAttendanceModel>(kAttendance),
           Result::flagSuccess,
           onNoAnswer("User Attendance Update Failed"),
           {}}
            .on(Answer::failed, {"false", {err(kNotDone)}}),
        // Its success text only when "success" is true; a refusal is told by the server's text.
        Op{"HrmServices.deleteAttendence",
           [] { return text(H::deleteAttendence("at1")); },
           "DELETE",
           "hrm/attendance/delete/at1",
           "",
           "",
           Result::flagSuccess,
           none,
           {}}
            .on(Answer::failed, {"false", {err(kNotDone)}})
            .on(Answer::ok, {"true", {ok("User Attendance Deleted Successfully")}}),
        Op{"HrmServices.getAttendanceQr", [] { return text(H::getAttendanceQr("loc 1")); }, "GET",
           "hrm/attendance/create/qrcode", "location=loc%201", "", Result::raw, onNoAnswer("QR Fetching Failed"),
           QJsonValue("KEM-QR-123")},
        {"HrmServices.getAllPunchings",
         [] {
             // Two locations travel in a single parameter, and the comma between them is expected
             // percent-encoded: l1,l2 becomes l1%2Cl2.
             return text(
                 H::getAllPunchings(QueryParams().add("location", "l1,l2").add("pageNo", "1").add("limit", "10")));
         },
         "GET", "hrm/punchings/get/all", "location=l1%2Cl2&pageNo=1&limit=10", "", Result::page, none, kPage},

        {"MyPortalServices.getDashboardData", [] { return text(P::getDashboardData()); }, "GET",
         "hrm/app/dashboard/report", "", "", Result::model, always("Portal Dashboard Fetching Failed"), kPortal},
        {"MyPortalServices.getAllAttendance",
         [] { return text(P::getAllAttendance(QueryParams().add("pageNo", "1").add("limit", "31"))); }, "GET",
         "hrm/app/attendance/get/all", "pageNo=1&limit=31", "", Result::page, none, kPage},
        // The outcome is checked below; no toast of its own (the portal shows a dialog).
        // The portal tells a refused punch in its own dialog, from the outcome's text: no toast here.
        Op{"MyPortalServices.postPunchTransaction",
           [] { return punchText(); },
           "POST",
           "hrm/attendance/verify/qrcode",
           "",
           kPunch,
           Result::flagSuccess,
           none,
           {}}
            .on(Answer::failed, {"false", {}}),
    };
}

// Calls whose id would end the path, made with an empty id. A read is expected to give "-" and a
// write "false".
QList<EmptyIdCase> emptyIds() {
    using H = HrmServices;
    // The records sent along are the valid ones of the table, so nothing but the empty id can hold
    // the call back.
    return {
        {"getStaffData", [] { return text(H::getStaffData("")); }, "-"},
        {"updateUser", [] { return text(H::updateUser(recordOf<HrmUserModel>(kUser), "")); }, "false"},
        {"updateDepartrment", [] { return text(H::updateDepartrment(kDepartmentSave, "")); }, "false"},
        {"upateShift", [] { return text(H::upateShift(recordOf<HrmShiftModel>(kShift), "")); }, "false"},
        {"updateAttendence", [] { return text(H::updateAttendence(recordOf<HrmAttendanceModel>(kAttendance), "")); },
         "false"},
        {"deleteAttendence", [] { return text(H::deleteAttendence("")); }, "false"},
    };
}

}  // namespace

class TestHrmServices : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Compares the operations listed by hand for both classes with the rows of the table. An
    // operation added to either class should get its name in `kOperations` and a row in
    // operations().
    void everyOperationHasARow() { QCOMPARE(coverageGaps(kOperations, operations()), QStringList{}); }

    // Hands out the integer columns "op" and "answer" that table() reads back by name.
    void table_data() { addRows(operations()); }
    void table() {
        QFETCH(int, op);
        QFETCH(int, answer);
        // Each data row starts with its own fixture, so a toast or request left from an earlier
        // operation cannot make this one pass or fail.
        Fixture fx;
        // The kind of answer comes through the data table as an int and has to be cast back to the
        // enum before check() can use it.
        check(fx, operations().at(op), Answer(answer));
    }

    void emptyIdSendsNothing_data() {
        QTest::addColumn<int>("row");
        // Stores the position in the list, not the case itself; the test builds the list again and
        // takes the same position. The "%s" keeps the name from being read as a printf format.
        for (int i = 0; i < emptyIds().size(); ++i) QTest::addRow("%s", qPrintable(emptyIds()[i].name)) << i;
    }
    void emptyIdSendsNothing() {
        QFETCH(int, row);
        Fixture fx;
        // Takes the case by position from a new copy of the list, so emptyIds() must return its
        // cases in a fixed order.
        checkEmptyId(fx, emptyIds().at(row));
    }

    // The punch's outcome for each answer: done only for "success" true, the server's reason kept.
    void punchOutcome_data() {
        using Kind = MyPortalServices::PunchOutcome::Kind;
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        // The kind is carried as an int, and the test casts the outcome's kind the same way before
        // comparing. A failure therefore shows numbers, in the order in which the enum declares
        // its kinds.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("message");
        // A 502 with a plain text body counts as no answer at all. The body "Bad gateway" must not
        // end up as the message, which stays empty.
        QTest::newRow("no answer") << 502 << QByteArray("Bad gateway") << int(Kind::noAnswer) << QString();
        QTest::newRow("punched") << 200 << QByteArray(R"({"success":true,"response":"Punched In at 09:02"})")
                                 << int(Kind::done) << QStringLiteral("Punched In at 09:02");
        // The HTTP status is 200, so only the "success" flag tells this apart from a punch that
        // was made. The server's text is kept as the reason.
        QTest::newRow("refused by success") << 200 << QByteArray(R"({"success":false,"response":"Invalid QR Code"})")
                                            << int(Kind::refused) << QStringLiteral("Invalid QR Code");
        // A missing flag is a refusal and not a punch made. The body has no text to give, so the
        // message is the general one, and the portal still has something to show.
        QTest::newRow("no success flag") << 200 << QByteArray(R"({"data":{}})") << int(Kind::refused)
                                         << QStringLiteral("Something is wrong");
        // A punch that was made may come without a text. The general text of the row above is not
        // filled in here, since it would tell the user of a failure.
        QTest::newRow("success without text")
            << 200 << QByteArray(R"({"success":true})") << int(Kind::done) << QString();
    }
    void punchOutcome() {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(int, kind);
        QFETCH(QString, message);
        Fixture fx;
        // The content type follows the status, so the 502 looks like an answer from something
        // other than the API, while the 200 rows are read as JSON.
        fx.server.setFallback(
            test::ScriptedAnswer::raw(body, status, status == 200 ? "application/json" : "text/plain"));
        const MyPortalServices::PunchOutcome outcome =
            test::await(MyPortalServices::postPunchTransaction(kPunchRecord));
        // Compared before the message, so a wrong kind is reported first; a text only means
        // something together with its kind.
        QCOMPARE(int(outcome.kind), kind);
        QCOMPARE(outcome.message, message);
        // The services show nothing of their own: the REST client's toast only when no answer came.
        QCOMPARE(toastTexts(fx.toasts).size(), status == 200 ? 0 : 1);
    }

    // HRM writes on an answer without "success": false, told (their own text is for no answer only).
    void writeWithoutSuccessFlag() {
        Fixture fx;
        // The body is {"data":{}}: the server did answer, so the text given to onNoAnswer for this
        // operation must not appear.
        fx.server.setFallback(test::ScriptedAnswer::json(QJsonObject{{"data", QJsonObject{}}}));
        QVERIFY(!test::await(HrmServices::createShift(recordOf<HrmShiftModel>(kShift))));
        // The list must hold exactly one entry. "HRM Shift Creating Failed" in its place or beside
        // it would mean that the answer was taken for no answer.
        QCOMPARE(toastTexts(fx.toasts), QStringList{err(kSomethingWrong)});
    }
};

KEMORA_TEST_MAIN(TestHrmServices)
}  // namespace tst_hrm_services
#include "tst_hrm_services.moc"
