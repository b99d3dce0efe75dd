// The staff portal on a loopback server: the shell's four controllers and their first requests, the
// punch flow (scanner page over a scripted source, a test camera, the upload and the punch), the
// dashboard badge, the attendance cards and filter, the staff page, the ID card's barcode (read
// back with zxing), the theme choice and a second staff member signing in after the first.
#include "app/modules/hrm/hrm_myportal_landing/bindings/hrm_myportal_landing_binding.h"
#include "app/modules/hrm/hrm_myportal_landing/controllers/hrm_myportal_landing_controller.h"
#include "app/modules/hrm/hrm_myportal_landing/views/hrm_myportal_landing_view.h"
#include "tests/app/modules/hrm/kit/myportal_fixture.h"
#include "tests/support/test_main.h"

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QToolButton>
#include <QUrlQuery>

namespace tst_hrm_myportal_landing {

using namespace kemora;
using namespace kemora::test;
using namespace kemora::test::myportal;

// Drives the portal's controllers and views against a scripted server and checks both sides: what
// goes out as requests and what the state, labels, toasts and dialogs then show. A test scripts
// its answers first with answerPortal, then calls openPortal, which signs a staff member in and
// builds the controllers, and then waits for isLoading to fall before it counts or clicks
// anything. Controllers are reached through the shared Registry, while m_f holds the server, app
// state, navigator, window and toasts. Slots ending in _data supply the rows that Qt Test feeds to
// the slot of the same name.
class TestHrmMyportalLanding : public test::myportal::MyportalTest {
    Q_OBJECT

    // The portal as a staff member opens it: its binding, then the shell's controller, which makes the four.
    HrmMyportalLandingController* openPortal(const QJsonObject& staff) {
        // The user type and the staff record go into the state before the binding runs, so the
        // controllers made below can take up this person's record as they are built. Answers must
        // already be scripted by then, because building the portal sends its first requests.
        m_f->state->userType.set(QStringLiteral("kemora_hrm_user"));
        m_f->state->hrmUser.set(HrmUserModel::fromJson(staff));
        HrmMyportalLandingBinding::dependencies();
        return Registry::instance().find<HrmMyportalLandingController>();
    }

private Q_SLOTS:
    void startMakesTheFourAndAsksForToday() {
        answerPortal();
        // The registry already holds types of its own before the portal opens. This snapshot lets
        // the loop below keep just what opening the portal added, and the shell's own controller
        // is left out by name.
        const QList<QByteArray> before = Registry::instance().registeredTypes();
        QVERIFY(openPortal(staffA()));
        QList<QByteArray> made;
        for (const QByteArray& t : Registry::instance().registeredTypes())
            if (!before.contains(t) && t != "HrmMyportalLandingController") made << t;
        // The comparison is of ordered lists, so it checks the order in which the four are
        // registered as well as their names.
        QCOMPARE(made, (QList<QByteArray>{"HrmMyportalDashboardController", "MyportalDetailController",
                                          "MyportalAttendancesController", "MyportalSettingsController"}));
        auto* attendances = Registry::instance().find<MyportalAttendancesController>();
        // Both loads must have ended before the request list is read, otherwise the second request
        // might still be missing or the records not yet settled.
        QTRY_VERIFY(!attendances->isLoading.value());
        auto* dashboard = Registry::instance().find<HrmMyportalDashboardController>();
        QTRY_VERIFY(!dashboard->isLoading.value());
        QStringList paths;
        for (const RecordedRequest& r : m_f->server.requests) paths << QString::fromUtf8(r.rawPath);
        // Exact equality means two requests and no more, the dashboard's report before the
        // attendance list. A further fetch at start-up, or the two in the other order, fails here.
        QCOMPARE(paths, (QStringList{"/api/v1/hrm/app/dashboard/report", "/api/v1/hrm/app/attendance/get/all"}));
        // Without a choice by the user the list asks for the first page, number 0, with 25 rows,
        // and with today as both ends of the range. The query is compared fully decoded, so its
        // percent-encoding doesn't matter but the order of its parameters does.
        QCOMPARE(QUrlQuery(QString::fromUtf8(m_f->server.requests.at(1).rawQuery)).toString(QUrl::FullyDecoded),
                 QStringLiteral("pageNo=0&limit=25&from=09-03-2026&to=09-03-2026"));
        QCOMPARE(dashboard->hrmUser.value().firstName.value_or(QString()), QStringLiteral("Anjali"));
        QCOMPARE(Registry::instance().find<MyportalDetailController>()->hrmUser.value().uId.value_or(QString()),
                 QStringLiteral("4411020301"));
        QCOMPARE(Registry::instance().find<MyportalSettingsController>()->hrmUser.value().lastName.value_or(QString()),
                 QStringLiteral("Nair"));
    }

    // The shell in a window: switching tabs fetches nothing; the bar's refresh reloads the dashboard
    // from any page.
    void tabsKeepTheirStateAndRefreshReloadsTheDashboard() {
        answerPortal({{"punchInTime", "2026-03-09T03:35:00Z"}});
        openPortal(staffA());
        auto* view = new hrm_myportal_landing::HrmMyportalLandingView(m_f->window.get());
        view->resize(400, 800);
        view->show();
        auto* dashboard = Registry::instance().find<HrmMyportalDashboardController>();
        // Requests of the opening must be over before the count is taken, or a late one would look
        // like a fetch caused by a tab click.
        QTRY_VERIFY(!dashboard->isLoading.value() &&
                    !Registry::instance().find<MyportalAttendancesController>()->isLoading.value());
        const qsizetype sent = m_f->server.requests.size();
        QList<QAbstractButton*> tabs = view->findChildren<QAbstractButton*>(QStringLiteral("portalTab"));
        QCOMPARE(tabs.size(), 4);
        // The order starts with a jump from the dashboard to the third tab and ends on the last
        // one. The refresh further down is therefore pressed while the settings page is showing,
        // which proves that the bar reloads the dashboard from elsewhere.
        for (int i : {2, 0, 1, 3}) {
            tabs.at(i)->click();
            QCOMPARE(Registry::instance().find<HrmMyportalLandingController>()->currentIndex.value(), i);
        }
        // Work that a tab click may have queued gets its turn here, so that a fetch started that
        // way has a chance to show up in the count.
        QCoreApplication::processEvents();
        QCOMPARE(m_f->server.requests.size(), sent);
        view->findChild<QAbstractButton*>(QStringLiteral("portalRefresh"))->click();
        // Two is the opening report plus the one from the refresh. The attendance list below stays
        // at the single request of the opening.
        QTRY_COMPARE(requestsTo(m_f->server, "hrm/app/dashboard/report"), 2);
        QCOMPARE(requestsTo(m_f->server, "hrm/app/attendance/get/all"), 1);
    }

    // Rows stop the flow one stage later each time: before the scanner, in the scanner, at the
    // camera, at the upload, and lastly at the server's answer to the punch. The columns from
    // camera on state what must have happened by then, so an earlier stop also proves that later
    // stages were not reached.
    void punchFlow_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QJsonObject>("report");
        QTest::addColumn<QString>("scanned");  // "<leave>": the page is left without a code
        QTest::addColumn<int>("camera");       // TestCamera::Mode, -1: never reached
        QTest::addColumn<bool>("uploadOk");
        QTest::addColumn<QJsonObject>("answer");  // of the punch; empty: no punch expected
        QTest::addColumn<QStringList>("toasts");
        QTest::addColumn<QStringList>("dialog");  // texts of the dialog left on top
        // The space, the non-ASCII letter, the ampersand and the quotation mark are characters
        // that URL encoding, JSON escaping or a wrong text encoding would change. A code made of
        // plain letters and digits would not reveal such damage.
        const QString code = QStringLiteral("KEMORA-ATTENDANCE:l-kochi:7 ü&\"x");
        const QJsonObject done{{"success", true}, {"response", "Punch In Successful"}};
        const QJsonObject refused{{"success", false}, {"response", "Invalid QR Code"}};
        const int photo = int(TestCamera::Mode::photo);
        // A null QString for the scanned text, unlike an empty one, tells the test that no scanner
        // page may open at all. The flow ends without a toast.
        QTest::newRow("break disabled") << "Break" << QJsonObject{{"isBreakDisabled", true}} << QString() << -1 << true
                                        << QJsonObject{} << QStringList{} << QStringList{};
        QTest::newRow("scanner left") << "Punch In" << QJsonObject{} << "<leave>" << -1 << true << QJsonObject{}
                                      << QStringList{} << QStringList{};
        // The text "-1" coming from the scanner is ignored, so the page stays open and the test
        // has to leave it with back.
        QTest::newRow("-1 then left") << "Punch In" << QJsonObject{} << "-1" << -1 << true << QJsonObject{}
                                      << QStringList{} << QStringList{};
        QTest::newRow("no photo") << "Punch In" << QJsonObject{} << code << int(TestCamera::Mode::cancel) << true
                                  << QJsonObject{} << QStringList{"Please Attach Image To Continue"} << QStringList{};
        QTest::newRow("camera fails") << "Punch In" << QJsonObject{} << code << int(TestCamera::Mode::fail) << true
                                      << QJsonObject{} << QStringList{"Please Attach Image To Continue"}
                                      << QStringList{};
        // The photo is taken and one upload is sent, but its answer says success false. The flow
        // ends there with a toast, and no punch goes out because there is no image path to send.
        QTest::newRow("upload fails") << "Punch In" << QJsonObject{} << code << photo << false << QJsonObject{}
                                      << QStringList{"Update Failed"} << QStringList{};
        // The report disables breaks here, yet the punch goes through. The flag blocks the Break
        // action and not the others.
        QTest::newRow("punched") << "Punch In" << QJsonObject{{"isBreakDisabled", true}} << code << photo << true
                                 << done << QStringList{}
                                 << QStringList{"Punch In Successful",
                                                "You Have Successfully Made a Check of Your Present. Have A Nice Day"};
        // A refusal is not a toast but a dialog that includes the server's own response text. The
        // dashboard is reloaded after it just as after a success.
        QTest::newRow("refused") << "Punch Out" << QJsonObject{} << code << photo << true << refused << QStringList{}
                                 << QStringList{"Punch Failed", "Please try again later.", "Invalid QR Code"};
    }
    void punchFlow() {
        QFETCH(QString, action);
        QFETCH(QJsonObject, report);
        QFETCH(QString, scanned);
        QFETCH(int, camera);
        QFETCH(bool, uploadOk);
        QFETCH(QJsonObject, answer);
        QFETCH(QStringList, toasts);
        QFETCH(QStringList, dialog);
        answerPortal(report);
        // The upload's answer gives this address as the stored path, and the punch must carry the
        // same address as its image. That ties the two requests together.
        const QString shot = m_f->server.baseUrl().toString() + QStringLiteral("/hrm_attendance/face-1.jpg");
        m_f->server.on(kApi + "files",
                       ScriptedAnswer::json(uploadOk ? ok(QJsonObject{{"_id", "m-1"}, {"path", shot}})
                                                     : QJsonObject{{"success", false}}),
                       "POST");
        // Rows that expect no punch still get this route, with an empty object as its answer. A
        // punch sent by mistake is then recorded by the server and caught by the check on lastTo.
        m_f->server.on(kApi + "hrm/attendance/verify/qrcode", ScriptedAnswer::json(answer), "POST");
        // The picture must exist on disk for as long as the flow runs. The directory is removed
        // when this object goes out of scope at the end of the test.
        QTemporaryDir dir;
        QImage face(64, 64, QImage::Format_RGB32);
        face.fill(Qt::darkCyan);
        const QString facePath = dir.filePath(QStringLiteral("face.jpg"));
        QVERIFY(face.save(facePath));
        int cameraUses = 0;
        // Mode -1 is not a camera mode, so it is replaced by cancel before the cast. In those rows
        // the mode is irrelevant, since cameraUses has to stay 0.
        PicturePicker::install(std::make_unique<TestCamera>(
            camera < 0 ? TestCamera::Mode::cancel : TestCamera::Mode(camera), facePath, &cameraUses));
        // The scan source is created by the factory and then owned by whoever asked for it, so the
        // test keeps a guarded pointer. It is null until the scanner page opens, which is what the
        // wait below relies on, and turns null again when the source is destroyed.
        QPointer<ScriptedScanSource> source;
        int scanners = 0;
        setBarcodeScanSourceFactory([&] {
            ++scanners;
            auto s = std::make_unique<ScriptedScanSource>();
            // The raw pointer is taken before the move on the next line, because afterwards s is
            // empty.
            source = s.get();
            return std::unique_ptr<BarcodeScanSource>(std::move(s));
        });
        openPortal(staffA());
        auto* c = Registry::instance().find<HrmMyportalDashboardController>();
        QTRY_VERIFY(!c->isLoading.value() &&
                    !Registry::instance().find<MyportalAttendancesController>()->isLoading.value());
        // The opening has already asked for the report, so later checks compare with this count:
        // plus one after a punch, unchanged when the flow stopped early.
        const int reports = requestsTo(m_f->server, "hrm/app/dashboard/report");
        // Toasts from the opening would otherwise be mixed into the exact list compared below.
        m_f->toasts.clear();

        // The handler returns a future at once and goes on as events are processed. The code below
        // can therefore play the user's part while the flow is pending.
        auto flow = c->punchHandler(action);
        if (!scanned.isNull()) {
            QTRY_VERIFY(source);
            if (scanned != QLatin1String("<leave>")) source->scan(scanned);
            QCoreApplication::processEvents();
            // Neither of these two inputs yields a code. The flow must still be pending after the
            // events have run, and going back is what ends it.
            if (scanned == QLatin1String("<leave>") || scanned == QLatin1String("-1")) {
                QVERIFY(!flow.isReady());  // "-1" is not a code: the page waits
                m_f->nav->back();
            }
        }
        QTRY_VERIFY(flow.isReady());
        // At most one scanner page is opened per punch. A second source would mean that the page
        // was built twice or that a scan was asked for again.
        QCOMPARE(scanners, scanned.isNull() ? 0 : 1);
        QCOMPARE(cameraUses, camera < 0 ? 0 : 1);
        QCOMPARE(c->isLoading.value(), false);
        QCOMPARE(m_f->toasts.messages(), toasts);
        // One upload is expected whenever a photo was taken, including the row where the upload is
        // then refused. A cancelled or failing camera leaves nothing to upload.
        QCOMPARE(requestsTo(m_f->server, "files"), camera == int(TestCamera::Mode::photo) ? 1 : 0);
        const RecordedRequest* punch = lastTo(m_f->server, "hrm/attendance/verify/qrcode");
        // No request to this route gives a null pointer. The row's answer is empty exactly when no
        // punch is expected, so the two conditions must agree.
        QCOMPARE(punch != nullptr, !answer.isEmpty());
        if (punch) {
            // The bodies are compared as compact JSON text and not as objects. QJsonObject keeps
            // its keys sorted, so the expected text has action, image and qrCode in that order,
            // whatever order they are listed in here.
            QCOMPARE(
                QString::fromUtf8(punch->body),
                QString::fromUtf8(QJsonDocument(QJsonObject{{"action", action}, {"qrCode", scanned}, {"image", shot}})
                                      .toJson(QJsonDocument::Compact)));
            QCOMPARE(punch->json().toObject().keys().size(), 3);
            QCOMPARE(punch->json().toObject().value("qrCode").toString(), scanned);  // as read, byte for byte
            // The reload follows the punch whether it was accepted or refused, so the expected
            // count is the same in both rows. It is waited for because it may arrive after the
            // flow's future is ready.
            QTRY_COMPARE(requestsTo(m_f->server, "hrm/app/dashboard/report"), reports + 1);
            QVERIFY(m_f->nav->isDialogOnTop());
            QCOMPARE(shownTexts(m_f->nav->currentWidget()), dialog);
        } else {
            // A flow that stops before the punch changes nothing on the server, so the report
            // isn't fetched again and no dialog is left open.
            QCOMPARE(requestsTo(m_f->server, "hrm/app/dashboard/report"), reports);
            QVERIFY(!m_f->nav->isDialogOnTop());
        }
        QCOMPARE(requestsTo(m_f->server, "hrm/app/attendance/get/all"), 1);  // the list is not reloaded by a punch
    }

    // The scanner page's close control ends the punch without a code: no camera, no upload, no
    // punch, and the portal's dashboard shows again as it was left.
    void scannerCloseReturnsToThePortal() {
        answerPortal();
        int cameraUses = 0;
        // The camera is set to deliver a photo and not to cancel, so it would take part readily if
        // the flow went on after the close. The counter proves that it was not asked.
        PicturePicker::install(std::make_unique<TestCamera>(TestCamera::Mode::photo, QString(), &cameraUses));
        setBarcodeScanSourceFactory(
            [] { return std::unique_ptr<BarcodeScanSource>(std::make_unique<ScriptedScanSource>()); });
        openPortal(staffA());
        // The portal is pushed as a page of the navigator here, not just placed in the window as
        // in other tests. The depth and the current widget can then show that closing the scanner
        // leads back to this very page.
        auto opening = m_f->nav->push([] { return new hrm_myportal_landing::HrmMyportalLandingView; });
        // The result of the push is of no use, as the portal page stays open for the whole test.
        Q_UNUSED(opening);
        QWidget* portal = m_f->nav->currentWidget();
        QVERIFY(portal);
        auto* c = Registry::instance().find<HrmMyportalDashboardController>();
        QTRY_VERIFY(!c->isLoading.value() &&
                    !Registry::instance().find<MyportalAttendancesController>()->isLoading.value());
        const int depth = m_f->nav->depth();
        const qsizetype sent = m_f->server.requests.size();
        QAbstractButton* punchIn = nullptr;
        // The lambda is called inside the macro, so the search is repeated at each try until the
        // button has appeared. Several buttons share the object name punchButton, which is why the
        // visible one is picked out by its accessible name.
        QTRY_VERIFY([&] {
            for (auto* b : portal->findChildren<QAbstractButton*>(QStringLiteral("punchButton")))
                if (b->isVisible() && b->accessibleName() == QLatin1String("Punch In")) punchIn = b;
            return punchIn != nullptr;
        }());
        QTest::mouseClick(punchIn, Qt::LeftButton);
        QWidget* scanner = nullptr;
        // The assignment sits inside the waited condition so that the pointer is looked up afresh
        // at each try, and isVisible is not reached while it is still null.
        QTRY_VERIFY((scanner = m_f->window->findChild<QWidget*>(QStringLiteral("scannerPage"))) &&
                    scanner->isVisible());
        QCOMPARE(m_f->nav->depth(), depth + 1);
        QVERIFY(!portal->isVisible());
        QWidget* close = scanner->findChild<QWidget*>(QStringLiteral("scannerClose"));
        QVERIFY(close);
        QTRY_VERIFY(close->isVisible());
        QCOMPARE(close->accessibleName(), QStringLiteral("Close"));
        save(m_f->window.get(), QStringLiteral("scanner_400x800"));
        QTest::mouseClick(close, Qt::LeftButton, {}, QPoint(close->width() / 2, close->height() / 2));
        // Searching the whole window and not just testing visibility means that the page has to be
        // gone from it, not merely hidden.
        QTRY_VERIFY(!m_f->window->findChild<QWidget*>(QStringLiteral("scannerPage")));
        QCOMPARE(m_f->nav->depth(), depth);
        // The same widget as before must be on top. A portal built anew would look alike but would
        // have lost the state it was left in.
        QCOMPARE(m_f->nav->currentWidget(), portal);
        QTRY_VERIFY(punchIn->isVisible());
        QCOMPARE(cameraUses, 0);
        QCOMPARE(c->isLoading.value(), false);
        // The total count is compared, so besides upload and punch this also rules out a reload of
        // the report or of the attendance list.
        QCOMPARE(m_f->server.requests.size(), sent);
        QCOMPARE(m_f->toasts.messages(), QStringList());
        QVERIFY(!m_f->nav->isDialogOnTop());
    }

    void badge_data() {
        QTest::addColumn<QJsonObject>("report");
        QTest::addColumn<QString>("badge");
        QTest::addColumn<QString>("in");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("date");
        // The server's times are in UTC and the portal shows them 5:30 later: 03:35 becomes 09:05
        // AM, and 18:30 on 8 March becomes midnight at the start of 9 March. The date shown is
        // therefore a day later than the one in the JSON.
        QTest::newRow("punched in") << QJsonObject{{"punchInTime", "2026-03-09T03:35:00Z"},
                                                   {"date", "2026-03-08T18:30:00Z"}}
                                    << "P"
                                    << "09:05 AM"
                                    << "N/A"
                                    << "09-03-2026";
        // Punching out doesn't take the badge back: a punch-in time is enough for "P". The report
        // has no date here, and the date line falls back to N/A on its own without affecting the
        // times.
        QTest::newRow("and out") << QJsonObject{{"punchInTime", "2026-03-09T03:35:00Z"},
                                                {"punchOutTime", "2026-03-09T12:45:00Z"}}
                                 << "P"
                                 << "09:05 AM"
                                 << "06:15 PM"
                                 << "N/A";
        QTest::newRow("not yet") << QJsonObject{} << "A"
                                 << "N/A"
                                 << "N/A"
                                 << "N/A";
    }
    void badge() {
        QFETCH(QJsonObject, report);
        QFETCH(QString, badge);
        QFETCH(QString, in);
        QFETCH(QString, out);
        QFETCH(QString, date);
        answerPortal(report);
        openPortal(staffA());
        auto* view = new hrm_myportal_landing::HrmMyportalLandingView(m_f->window.get());
        view->resize(400, 800);
        view->show();
        auto* c = Registry::instance().find<HrmMyportalDashboardController>();
        QTRY_VERIFY(!c->isLoading.value());
        QTRY_VERIFY(label(view, "punchBadge"));
        // The label can exist before the report's values reach it, so the first text is waited
        // for. The remaining labels are compared directly once the badge is right.
        QTRY_COMPARE(label(view, "punchBadge")->text(), badge);
        QCOMPARE(label(view, "punchInTime")->text(), in);
        QCOMPARE(label(view, "punchOutTime")->text(), out);
        QCOMPARE(label(view, "punchDate")->text(), date);
        QCOMPARE(label(view, "punchStaffName")->text(), QStringLiteral("Anjali Nair"));
        // The two figure cards carry their fixed values under the cards' default caption.
        QStringList captions;
        for (QLabel* l : view->findChildren<QLabel*>(QStringLiteral("portalFigureCaption"))) captions << l->text();
        QCOMPARE(captions, QStringList({"This Month", "This Month"}));
        // The work-time ring grows to its 70 %.
        QWidget* ring = view->findChild<QWidget*>(QStringLiteral("workRing"));
        QVERIFY(ring);
        // The ring is animated, so its fill starts lower and is polled until it reaches the final
        // value.
        QTRY_COMPARE(ring->property("fill").toDouble(), 0.7);
    }

    void attendanceCard_data() {
        QTest::addColumn<QJsonObject>("day");
        QTest::addColumn<QStringList>("texts");
        // The punch-out at 00:20 UTC on 10 March is 05:50 on 10 March in local time, a day after
        // the card's date. The card then puts day and month before the time, while a punch on the
        // card's own day shows the time alone. Figures get two decimals, and the ones missing from
        // the JSON, such as the bonus, show 0.00.
        QTest::newRow("completed, out the next day")
            << QJsonObject{{"date", "2026-03-08T18:30:00Z"},
                           {"isCompleted", true},
                           {"totalWorkMinutes", 545.5},
                           {"punchInTime", "2026-03-09T03:35:00Z"},
                           {"punchOutTime", "2026-03-10T00:20:00Z"},
                           {"shift", QJsonObject{{"_id", "hs-day"}, {"name", "Day Shift"}}},
                           {"totalSalary", 600},
                           {"lateMinutes", 5},
                           {"breakMinutesTaken", 12.5},
                           {"breakMinutesAllowed", 30},
                           {"noOfShifts", 1}}
            << QStringList{"Date : 09-03-2026",   "Shift : Day Shift",        "Work Minutes : 545.50",
                           "Clock In : 09:05 AM", "Out : 10/03 05:50 AM",     "Total Salary : 600.00",
                           "Late Time : 5.00",    "Bonus Amount : 0.00",      "Over Time : 0.00",
                           "Deductions : 0.00",   "Break Used : 12.50/30.00", "No. of Shifts : 1.00",
                           "Completed : Yes"};
        // A day that isn't completed has no final figures, so the work minutes read N/A and the
        // missing punch-out reads "Not Yet". A missing shift leaves the text after its caption
        // empty.
        QTest::newRow("open day") << QJsonObject{{"date", "2026-03-08T18:30:00Z"},
                                                 {"punchInTime", "2026-03-09T03:35:00Z"}}
                                  << QStringList{"Date : 09-03-2026",      "Shift : ",
                                                 "Work Minutes : N/A",     "Clock In : 09:05 AM",
                                                 "Out : Not Yet",          "Total Salary : 0.00",
                                                 "Late Time : 0.00",       "Bonus Amount : 0.00",
                                                 "Over Time : 0.00",       "Deductions : 0.00",
                                                 "Break Used : 0.00/0.00", "No. of Shifts : 0.00",
                                                 "Completed : No"};
        // Once a day is marked completed, a missing punch can no longer be explained as still to
        // come. Both times then read "Error", and the work minutes show 0.00 where an open day has
        // N/A.
        QTest::newRow("completed without punches")
            << QJsonObject{{"date", "2026-03-08T18:30:00Z"}, {"isCompleted", true}}
            << QStringList{"Date : 09-03-2026",
                           "Shift : ",
                           "Work Minutes : 0.00",
                           "Clock In : Error",
                           "Out : Error",
                           "Total Salary : 0.00",
                           "Late Time : 0.00",
                           "Bonus Amount : 0.00",
                           "Over Time : 0.00",
                           "Deductions : 0.00",
                           "Break Used : 0.00/0.00",
                           "No. of Shifts : 0.00",
                           "Completed : Yes"};
    }
    void attendanceCard() {
        QFETCH(QJsonObject, day);
        QFETCH(QStringList, texts);
        // The card is built straight from a parsed record, without server, portal or window,
        // because its texts depend on the record alone.
        myportal_attendances::AttendanceMobileCard card(HrmAttendanceModel::fromJson(day));
        QCOMPARE(card.texts(), texts);
    }

    void attendanceRange_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<bool>("reset");
        QTest::addColumn<QString>("query");
        // Dates go out as a pair or not at all: with one field empty, the query in the next two
        // rows has neither from nor to.
        QTest::newRow("both dates") << "01-03-2026"
                                    << "09-03-2026" << false << "pageNo=2&limit=25&from=01-03-2026&to=09-03-2026";
        QTest::newRow("only from") << "01-03-2026"
                                   << "" << false << "pageNo=2&limit=25";
        QTest::newRow("only to") << ""
                                 << "09-03-2026" << false << "pageNo=2&limit=25";
        // Both fields are filled in and still absent from the query, which shows that the reset
        // empties them before the request is made and not after.
        QTest::newRow("reset") << "01-03-2026"
                               << "09-03-2026" << true << "pageNo=2&limit=25";
    }
    void attendanceRange() {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(bool, reset);
        QFETCH(QString, query);
        answerPortal();
        openPortal(staffA());
        auto* c = Registry::instance().find<MyportalAttendancesController>();
        QTRY_VERIFY(!c->isLoading.value());
        // The answers name page 0; the page asked for stays as the user left it on the pager.
        m_f->server.on(
            kApi + "hrm/app/attendance/get/all",
            ScriptedAnswer::json(ok(QJsonObject{
                {"docs", QJsonArray{}}, {"totalDocs", 60}, {"totalPages", 3}, {"limit", 25}, {"pageNo", 2}})),
            "GET");
        // Moving to page 2 first is what gives the test its meaning. On page 0 one couldn't tell a
        // filter that keeps the page from one that starts over.
        test::await(c->getData(2, 25));
        c->fromDateText.setText(from);
        c->toDateText.setText(to);
        // The fields must hold their texts before this call, since the handler reads the range
        // from them. Waiting for it to finish makes sure that the last recorded request is the
        // filter's own.
        test::await(c->filterHandler(reset));
        const RecordedRequest* last = lastTo(m_f->server, "hrm/app/attendance/get/all");
        QVERIFY(last);
        QCOMPARE(QUrlQuery(QString::fromUtf8(last->rawQuery)).toString(QUrl::FullyDecoded), query);
        if (reset) {
            QCOMPARE(c->fromDateText.text.value(), QString());
            QCOMPARE(c->toDateText.text.value(), QString());
        }
        // Filtering and resetting both leave the pager where it was, and the page count comes from
        // the answer.
        QCOMPARE(c->pageNo.value(), 2);
        QCOMPARE(c->totalPages.value(), 3);
    }

    // The filter sheet from the page's bar: the range line, "Reset" clears it, closes the sheet and
    // asks for the same page without dates.
    void filterSheetReset() {
        answerPortal();
        openPortal(staffA());
        auto* c = Registry::instance().find<MyportalAttendancesController>();
        QTRY_VERIFY(!c->isLoading.value());
        auto* view = new myportal_attendances::MyportalAttendancesView(m_f->window.get());
        view->resize(400, 800);
        view->show();
        QAbstractButton* filter = nullptr;
        QTRY_VERIFY((filter = view->findChild<QAbstractButton*>(QStringLiteral("attendanceFilter"))) != nullptr);
        filter->click();
        QTRY_VERIFY(m_f->nav->isDialogOnTop());
        QWidget* sheet = m_f->nav->currentWidget();
        QLabel* range = sheet->findChild<QLabel*>(QStringLiteral("attendanceRange"));
        QVERIFY(range);
        // The sheet opens with the range that the first load used, today to today, so the line
        // agrees with the list behind it.
        QCOMPARE(range->text(), QStringLiteral("(09-03-2026 to 09-03-2026)"));
        save(m_f->window.get(), QStringLiteral("attendance_filter_400x800"));
        sheet->findChild<QAbstractButton*>(QStringLiteral("attendanceReset"))->click();
        QTRY_VERIFY(!m_f->nav->isDialogOnTop());
        // Two is the load at the opening plus the one made by the reset. It is waited for because
        // the sheet may close before the request arrives.
        QTRY_COMPARE(requestsTo(m_f->server, "hrm/app/attendance/get/all"), 2);
        QTRY_VERIFY(!c->isLoading.value());
        QCOMPARE(QUrlQuery(QString::fromUtf8(lastTo(m_f->server, "hrm/app/attendance/get/all")->rawQuery))
                     .toString(QUrl::FullyDecoded),
                 QStringLiteral("pageNo=0&limit=25"));
        // Opening the sheet a second time shows that the reset cleared the stored dates and not
        // just the text of the sheet that was closed. With no dates the line is empty, without
        // brackets.
        filter->click();
        QTRY_VERIFY(m_f->nav->isDialogOnTop());
        QCOMPARE(m_f->nav->currentWidget()->findChild<QLabel*>(QStringLiteral("attendanceRange"))->text(), QString());
        // The dialog is closed again so that it doesn't stay open on the navigator when the test
        // ends.
        m_f->nav->back();
    }

    void staffPage_data() {
        QTest::addColumn<QJsonObject>("staff");
        QTest::addColumn<QString>("uid");
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QString>("locations");
        QTest::addColumn<QString>("salary");
        QTest::newRow("full record") << staffA() << "ID: 4411020301"
                                     << "9847012345"
                                     << "Kochi,N/A"
                                     << "18000.00";
        // Values missing from the record read N/A, but the identity line keeps its "ID: " caption
        // with nothing after it.
        QTest::newRow("bare record") << staffB() << "ID: "
                                     << "N/A"
                                     << "N/A"
                                     << "N/A";
        // One attachment says isVerified false and the other lacks the key. Both must count as not
        // verified, so this row expects two tiles and no verify button.
        QJsonObject unverified = staffB();
        unverified.insert("attachments", QJsonArray{QJsonObject{{"type", "PAN Card"}, {"isVerified", false}},
                                                    QJsonObject{{"type", "Licence"}}});
        QTest::newRow("documents not verified") << unverified << "ID: "
                                                << "N/A"
                                                << "N/A"
                                                << "N/A";
    }
    void staffPage() {
        QFETCH(QJsonObject, staff);
        QFETCH(QString, uid);
        QFETCH(QString, phone);
        QFETCH(QString, locations);
        QFETCH(QString, salary);
        answerPortal();
        // The state knows a single location. The full record's expected text, "Kochi,N/A", thus
        // covers both cases at once: an entry whose name is found and one for which N/A stands in.
        LocationModel kochi;
        kochi.id = QStringLiteral("l-kochi");
        kochi.name = QStringLiteral("Kochi");
        m_f->state->allLocations.assign({kochi});
        openPortal(staff);
        auto* detail = new myportal_detail::MyportalDetailView(m_f->window.get());
        detail->resize(400, 800);
        detail->show();
        QTRY_VERIFY(label(detail, "portalStaffUid"));
        QCOMPARE(label(detail, "portalStaffUid")->text(), uid);
        QCOMPARE(label(detail, "portalStaffPhone")->text(), phone);
        QCOMPARE(label(detail, "portalStaffLocations")->text(), locations);
        QCOMPARE(label(detail, "portalStaffSalary")->text(), salary);
        QCOMPARE(label(detail, "portalStaffName")->text(),
                 staff.value("firstName").toString() + ' ' + staff.value("lastName").toString());
        const QList<QAbstractButton*> verify =
            detail->findChildren<QAbstractButton*>(QStringLiteral("attachmentVerify"));
        // Only a verified document has its button; the portal offers no verifying or uploading.
        int verifiedCount = 0;
        // The expected number is worked out from the row's own JSON, so new rows need no extra
        // column. toBool gives false for a missing key, and a record without attachments gives 0.
        for (const QJsonValue& a : staff.value("attachments").toArray())
            verifiedCount += a.toObject().value("isVerified").toBool() ? 1 : 0;
        QCOMPARE(verify.size(), verifiedCount);
        QCOMPARE(detail->findChildren<QWidget*>(QStringLiteral("attachmentTile")).size(),
                 staff.value("attachments").toArray().size());
        QStringList texts = shownTexts(detail);
        // The button captions are added to the texts collected from the page, so that an offer to
        // upload or verify is found whichever kind of widget carries it.
        for (const QAbstractButton* b : detail->findChildren<QAbstractButton*>()) texts << b->text();
        QVERIFY(!texts.contains(QStringLiteral("Upload File")) && !texts.contains(QStringLiteral("Verify Now")));
        if (!verify.isEmpty()) {
            m_f->toasts.clear();
            // The button on a verified document starts nothing. It just says so in a toast, and
            // the list is cleared first so that this is the one message in it.
            verify.first()->click();
            QCOMPARE(m_f->toasts.messages(), QStringList{"Atachment Already Verified"});
        }
        m_f->window->resize(400, 1400);
        auto* settings = new myportal_settings::MyportalSettingsView(m_f->window.get());
        settings->resize(400, 1400);
        detail->hide();
        settings->show();
        QTRY_VERIFY(label(settings, "idCardPhone"));
        QCOMPARE(label(settings, "idCardPhone")->text(), phone);
        QWidget* barcode = settings->findChild<QWidget*>(QStringLiteral("staffBarcode"));
        QVERIFY(barcode);
        // The barcode is read back from its rendered pixels, so bars that are cut off or too
        // blurred fail as well as a wrong value. For a record without a uId the expected text is
        // empty, while the widget itself must still be there.
        QCOMPARE(test::readCode128(barcode->grab().toImage()), staff.value("uId").toString());
    }

    // The ID card's business-logo box: 150 x 50 with rounded corners, the application's logo while
    // the business has none, the business's own once the settings carry it.
    void idCardBusinessLogo() {
        answerPortal();
        openPortal(staffA());
        m_f->window->resize(400, 1400);
        auto* settings = new myportal_settings::MyportalSettingsView(m_f->window.get());
        settings->resize(400, 1400);
        settings->show();
        // The box is looked up afresh at each call and not kept in a pointer, because several
        // widgets can carry this name and which of them is showing may change when the logo does.
        // It returns null while none is showing, hence the wait before its size is read.
        const auto box = [settings]() -> QWidget* {
            for (QWidget* w : settings->findChildren<QWidget*>(QStringLiteral("idCardBusinessLogo")))
                if (w->isVisibleTo(settings)) return w;
            return nullptr;
        };
        QTRY_VERIFY(box());
        QCOMPARE(box()->size(), QSize(150, 50));
        const QImage app = box()->grab().toImage();
        // A centre that differs from the corner, or that isn't fully transparent, is enough to
        // show that something is drawn. Which picture it is isn't checked.
        QVERIFY(app.pixelColor(75, 25) != app.pixelColor(0, 0) || app.pixelColor(75, 25).alpha() > 0);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("logo.png"));
        // At 300 x 100 the picture has the same 3:1 shape as the 150 x 50 box. It can fill the box
        // without bars at the sides, which the pixel check at the right edge depends on.
        QImage red(300, 100, QImage::Format_RGB32);
        red.fill(Qt::red);
        QVERIFY(red.save(file));
        // The change goes through update on the state while the page is already open, so the box
        // has to follow it without the page being built again.
        m_f->state->settingsModel.update([&file](SettingsModel& d) { d.logoPath = file; });
        QTRY_VERIFY(box() && box()->grab().toImage().pixelColor(75, 25) == QColor(Qt::red));
        const QImage own = box()->grab().toImage();
        // The corners are cut round: the corner pixel is not the logo's.
        QVERIFY(own.pixelColor(0, 0) != QColor(Qt::red));
        // The middle of the right edge is red up to the last column, x = 149 of 150. Together with
        // the corner check this shows that the rounding takes away the corners and not a margin
        // all round.
        QCOMPARE(own.pixelColor(149, 25), QColor(Qt::red));
        save(settings, QStringLiteral("settings_logo_400x1400"));
    }

    // The bottom bar's entries each carry an icon of their own, white on the chosen one.
    void tabIcons() {
        answerPortal();
        openPortal(staffA());
        auto* view = new hrm_myportal_landing::HrmMyportalLandingView(m_f->window.get());
        view->resize(400, 800);
        view->show();
        QList<QToolButton*> tabs = view->findChildren<QToolButton*>(QStringLiteral("portalTab"));
        QCOMPARE(tabs.size(), 4);
        // Choosing the first entry and then the last shows both of them chosen and unchosen, so
        // their icons must change colour in both directions.
        for (int chosen : {0, 3}) {
            tabs.at(chosen)->click();
            QList<QImage> icons;
            for (int i = 0; i < 4; ++i) {
                QToolButton* t = tabs.at(i);
                QVERIFY(!t->icon().isNull());
                QCOMPARE(t->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
                // The icon is drawn at one fixed size for all entries, so the images can be
                // compared with each other and their pixels counted.
                const QImage icon = t->icon().pixmap(20, 20).toImage();
                QVERIFY(!icons.contains(icon));  // no two alike
                icons << icon;
                // The icon's ink (its commonest solid colour): white on the chosen entry, grey on the others.
                QHash<QRgb, int> solid;
                // Pixels that are partly transparent belong to smoothed edges and would spread the
                // count over many shades. Counting just the opaque ones leaves the real drawing
                // colour as the most frequent.
                for (int y = 0; y < icon.height(); ++y)
                    for (int x = 0; x < icon.width(); ++x)
                        if (icon.pixelColor(x, y).alpha() == 255) ++solid[icon.pixelColor(x, y).rgb()];
                // This check has to come before the next line, because reading the key of the
                // first entry of an empty hash is not allowed.
                QVERIFY(!solid.isEmpty());
                QRgb ink = solid.cbegin().key();
                // A plain search for the largest count. The first key serves as the starting
                // value, and on a tie the one found earlier stays.
                for (auto it = solid.cbegin(); it != solid.cend(); ++it)
                    if (it.value() > solid.value(ink)) ink = it.key();
                if (i == chosen) {
                    QCOMPARE(ink, QColor(Qt::white).rgb());
                } else {
                    // A neutral grey (darkened as far as the light ground needs to read it).
                    const QColor c = QColor::fromRgb(ink);
                    // The exact shade is left open: red, green and blue may differ by up to 7
                    // between neighbours, and red must lie between 61 and 199. A grey of 120, 122,
                    // 125 passes, while white at 255 fails the upper bound.
                    QVERIFY2(qAbs(c.red() - c.green()) < 8 && qAbs(c.green() - c.blue()) < 8 && c.red() > 60 &&
                                 c.red() < 200,
                             qPrintable(c.name()));
                }
            }
        }
        // The refresh button has an icon and no text, so the icon is all that it shows.
        QVERIFY(!view->findChild<QToolButton*>(QStringLiteral("portalRefresh"))->icon().isNull());
        QVERIFY(view->findChild<QToolButton*>(QStringLiteral("portalRefresh"))->text().isEmpty());
    }

    void theme_data() {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("stored");
        const QString current = purplePresetTheme().id.value_or(QString());
        // Choosing the theme already in use is treated like any other choice: it is stored again
        // and gives the same toast.
        QTest::newRow("the current theme again") << current << current;
        QTest::newRow("another preset") << themeList().last().id.value_or(QString())
                                        << themeList().last().id.value_or(QString());
        // An id that matches no entry doesn't leave the old theme in place. The first theme of the
        // list is taken and stored, and the toast is the same as for a valid choice.
        QTest::newRow("unknown id") << "9.9" << themeList().first().id.value_or(QString());
    }
    void theme() {
        QFETCH(QString, chosen);
        QFETCH(QString, stored);
        // The preferences must be open before setTheme is called, because the choice is written
        // there and read back at the end.
        QVERIFY(SharedPref::init());
        answerPortal();
        // The test starts from a known theme, so that the first row really chooses the current one
        // again.
        m_f->state->settingsModel.update([](SettingsModel& d) { d.theme = purplePresetTheme(); });
        openPortal(staffA());
        auto* c = Registry::instance().find<MyportalSettingsController>();
        m_f->toasts.clear();
        c->setTheme(chosen);
        QCOMPARE(m_f->toasts.messages(), QStringList{"Theme Changed, Please Restart App"});
        QCOMPARE(c->currentThemeId(), stored);
        // The theme isn't kept under a key of its own but as an object inside the settings
        // document, so the check parses the whole document and reads theme.id from it. This proves
        // that the choice is saved and not merely held in memory.
        const std::optional<QString> saved = SharedPref::readString(QStringLiteral("settingsData"));
        QVERIFY(saved);
        const QJsonObject doc = QJsonDocument::fromJson(saved->toUtf8()).object();
        QCOMPARE(doc.value("theme").toObject().value("id").toString(), stored);
    }

    // Sign-out releases the portal's controllers whatever the user type; the next staff member
    // gets fresh ones holding their own record.
    void nextStaffGetsFreshControllers() {
        answerPortal();
        openPortal(staffA());
        auto* first = Registry::instance().find<HrmMyportalDashboardController>();
        QTRY_VERIFY(!first->isLoading.value());
        // The guarded pointer turns null when the object is destroyed. It tells a controller that
        // was really deleted from one that was just taken out of the registry.
        QPointer<HrmMyportalDashboardController> gone(first);
        const QList<QByteArray> removed = Registry::instance().removeSessionScoped();
        // Each type is checked by name and not by the number removed, since other session types
        // may be released in the same call. The failure message is the name of the type that
        // stayed.
        for (const char* type :
             {"HrmMyportalLandingController", "HrmMyportalDashboardController", "MyportalDetailController",
              "MyportalAttendancesController", "MyportalSettingsController"})
            QVERIFY2(removed.contains(type), type);
        // Destruction may come later than the removal, so it is waited for. Opening the portal
        // again only after that keeps the old controller from overlapping with the new one.
        QTRY_VERIFY(!gone);
        openPortal(staffB());
        // Each of the three controllers holds a copy of the staff record. One that had survived
        // the sign-out would still answer with the first person's name.
        for (const QString& name :
             {Registry::instance().find<HrmMyportalDashboardController>()->hrmUser.value().firstName.value_or(
                  QString()),
              Registry::instance().find<MyportalDetailController>()->hrmUser.value().firstName.value_or(QString()),
              Registry::instance().find<MyportalSettingsController>()->hrmUser.value().firstName.value_or(QString())})
            QCOMPARE(name, QStringLiteral("Rahul"));
    }

    // Pictures of the four pages on a phone-sized window and of the wide notice.
    void screenshots() {
        // The two days cover both looks of a card: one still open with a punch-in alone, the other
        // completed with times, minutes and salary. The disabled punch-in brings that state of the
        // dashboard into the picture too.
        answerPortal(
            {{"punchInTime", "2026-03-09T03:35:00Z"}, {"date", "2026-03-08T18:30:00Z"}, {"isPunchInDisabled", true}},
            QJsonArray{QJsonObject{{"_id", "d1"},
                                   {"date", "2026-03-08T18:30:00Z"},
                                   {"punchInTime", "2026-03-09T03:35:00Z"},
                                   {"shift", QJsonObject{{"name", "Day Shift"}}}},
                       QJsonObject{{"_id", "d2"},
                                   {"date", "2026-03-07T18:30:00Z"},
                                   {"isCompleted", true},
                                   {"punchInTime", "2026-03-08T03:30:00Z"},
                                   {"punchOutTime", "2026-03-08T12:40:00Z"},
                                   {"totalWorkMinutes", 550},
                                   {"totalSalary", 600}}});
        openPortal(staffA());
        m_f->window->resize(400, 800);
        auto* view = new hrm_myportal_landing::HrmMyportalLandingView(m_f->window.get());
        view->resize(400, 800);
        view->show();
        QTRY_VERIFY(!Registry::instance().find<HrmMyportalDashboardController>()->isLoading.value());
        QTRY_VERIFY(!Registry::instance().find<MyportalAttendancesController>()->isLoading.value());
        const QList<QAbstractButton*> tabs = view->findChildren<QAbstractButton*>(QStringLiteral("portalTab"));
        // The names are matched to the tabs by position, so this list has to follow the order of
        // the bar.
        const QStringList names{"dashboard", "staff", "attendance", "settings"};
        for (int i = 0; i < 4; ++i) {
            tabs.at(i)->click();
            save(view, names.at(i) + QStringLiteral("_400x800"));
        }
        // The phone-sized view is removed before the window grows, so that it can't lie beneath or
        // beside the wide one in the next picture.
        delete view;
        m_f->window->resize(1366, 768);
        auto* wide = new hrm_myportal_landing::HrmMyportalLandingView(m_f->window.get());
        wide->resize(1366, 768);
        wide->show();
        // At this width the portal shows a notice, and the picture is taken once its text is on
        // the page.
        QTRY_VERIFY(shownTexts(wide).contains(QStringLiteral("Switch Desktop for Full Functionality")));
        save(wide, QStringLiteral("wide_1366x768"));
    }

    // An attendance page of 500 days is laid out quickly enough to page through.
    void attendancePageOf500Days() {
        QJsonArray days;
        // The dates run day by day from 1 January 2025 to 15 May 2026, so none is repeated.
        // Completed and open days alternate, which makes the page build both kinds of card.
        for (int i = 0; i < 500; ++i)
            days.append(
                QJsonObject{{"_id", QString("d%1").arg(i)},
                            {"date", QDateTime(QDate(2025, 1, 1).addDays(i), QTime(0, 0)).toString(Qt::ISODate)},
                            {"isCompleted", i % 2 == 0},
                            {"punchInTime", "2026-03-09T03:35:00Z"},
                            {"totalSalary", 600}});
        answerPortal({}, days);
        openPortal(staffA());
        auto* c = Registry::instance().find<MyportalAttendancesController>();
        QTRY_VERIFY(!c->isLoading.value());
        // The scripted server returns all 500 days whatever limit was asked for, so the list has
        // to hold the whole answer and not cut it at 25.
        QCOMPARE(c->attendanceList.size(), qsizetype(500));
        auto* view = new myportal_attendances::MyportalAttendancesView(m_f->window.get());
        view->resize(400, 800);
        view->show();
        QElapsedTimer timer;
        timer.start();
        c->attendanceList.assign(c->attendanceList.value());  // one rebuild of the whole page
        // Layout work that was merely queued by the assignment is done here, inside the measured
        // time. Without this call the figure could leave out part of the cost.
        QCoreApplication::processEvents();
        const qint64 ms = timer.elapsed();
        qInfo("500 attendance cards laid out in %lld ms", ms);
        // Just the visible cards are counted, so hidden ones that are still children of the view
        // don't raise the number. It must come to one card for each day after the rebuild.
        int shown = 0;
        for (auto* card : view->findChildren<myportal_attendances::AttendanceMobileCard*>())
            shown += card->isVisibleTo(view) ? 1 : 0;
        QCOMPARE(shown, 500);
#ifdef KEMORA_BENCH_BOUNDS
        // The time limit depends on the machine, so it applies only in builds that define the
        // macro. In other builds the time is logged and the number of cards is what can fail.
        QVERIFY2(ms < 200, qPrintable(QString::number(ms)));
#endif
    }
};

// The test class is declared in a .cpp file, so its Qt meta-object code has to come in through the
// .moc include at the end. Without it the Q_OBJECT class would not link and the slots could not be
// found by name.
KEMORA_TEST_MAIN(TestHrmMyportalLanding)
}  // namespace tst_hrm_myportal_landing

#include "tst_hrm_myportal_landing.moc"
