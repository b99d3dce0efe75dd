// The sign-in controller against a real HTTP server: the start-up check, the code flow of both
// user types, and the saved sessions in the in-memory secure store.
#include "tests/support/auth_fixture.h"

#include "app/modules/shell/auth/views/verify_otp_view.h"
#include "app/session/session_store.h"
#include "tests/support/test_main.h"

#include <QLabel>
#include <QSignalSpy>

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_auth_controller {

using kemora::auth::countdownRow;

using namespace kemora;
using namespace kemora::test;

namespace {
// Both the start-up check and the check that follows a sign-in post here, so the number of
// requests to this path tells whether a test got that far.
const QString kVerify = QStringLiteral("/api/v1/app/verifyLogin");
// A successful check's answer, with one location, l1, in the business and in the full list. An
// empty token leaves the "token" key out altogether, which is how the "no token" row is made.
QJsonObject okAnswer(const QJsonObject& user, const QString& token = QStringLiteral("fresh-token")) {
    QJsonObject o{{"success", true},
                  {"user", user},
                  {"businessSettings", QJsonObject{}},
                  {"business", QJsonObject{{"_id", "b1"},
                                           {"name", "Demo"},
                                           {"locations", QJsonArray{QJsonObject{{"_id", "l1"}, {"name", "Main"}}}}}},
                  {"allLocations", QJsonArray{QJsonObject{{"_id", "l1"}, {"name", "Main"}}}}};
    if (!token.isEmpty()) o.insert("token", token);
    return o;
}
// The in-memory store that notes the keys written, in order, and refuses one of them.
class RefusingStore : public MemorySecureStore {
public:
    // A key is noted before it is refused, so this lists the attempts and not the successes: with
    // "authData" refused it still holds "authData".
    QStringList writes;
    // Left empty, it refuses none of the keys used here.
    QString refused;
    QCoro::Task<Result> write(QString key, QString value) override {
        writes << key;
        // The refused write ends before the base class is reached, so the key is not stored and
        // contains() stays false for it.
        if (key == refused) co_return Result{SecureStore::Status::failed, {}, QStringLiteral("refused")};
        co_return co_await MemorySecureStore::write(key, value);
    }
};

const QJsonObject kUser{{"_id", "u1"}, {"userName", "Asha"}, {"isProfileCompleted", true}, {"business", "b1"}};

// The phone 9000000001's user (u5 of business b1), as the code check at `checkPath` and then the
// sign-in's check answer it.
void answerUserCode(AuthFixture& f, const QString& checkPath = QStringLiteral("/api/v1/auth/otp/get/919000000001"),
                    const QString& type = QStringLiteral("kemora_user")) {
    // The user has no name, so a saved session must take its name from the phone number.
    const QJsonObject user{{"_id", "u5"}, {"phone", "9000000001"}, {"isProfileCompleted", true}, {"business", "b1"}};
    // The path ends in 91 followed by the number typed, 9000000001. The two answers carry
    // different tokens: t5 comes from the code check and t6 from the sign-in's check, so a test
    // can tell which one ended up where.
    f.server.on(checkPath,
                ScriptedAnswer::json(QJsonObject{
                    {"userType", type}, {"token", "t5"}, {"user", user}, {"business", QJsonObject{{"_id", "b1"}}}}),
                "POST");
    f.server.on(kVerify, ScriptedAnswer::json(okAnswer(user, "t6")), "POST");
}
}  // namespace

// Each test builds its own AuthFixture, so no session or answer passes from one to the next. Most
// call settle() first, because the controller refuses a code request or a sign-in while its
// start-up check is running.
class TestAuthController : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // "landing" is the one page expected to open, "toast" the one message, and "token" the token
    // held at the end; an empty string means none.
    void startupCheck_data() {
        QTest::addColumn<bool>("isLogin");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("status");  // 0: no call expected
        QTest::addColumn<QJsonObject>("answer");
        QTest::addColumn<QString>("landing");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<QString>("token");
        const QJsonObject none;
        // Without the saved mark the sessions are listed but no call is made, even though the
        // default session has a usable key.
        QTest::newRow("no isLogin, usable default: list only") << false << "k1"
                                                               << "kemora_user" << 0 << none << ""
                                                               << ""
                                                               << "";
        // A stored key of "0" counts as no key: the user is sent to the number page without a call
        // to the server.
        QTest::newRow("isLogin, key 0: number page") << true << "0"
                                                     << "kemora_user" << 0 << none << "LoginView"
                                                     << ""
                                                     << "";
        QTest::newRow("isLogin, no user type: number page") << true << "k1"
                                                            << "" << 0 << none << "LoginView"
                                                            << ""
                                                            << "";
        // A failed call shows the text from the body's "response". No page opens, and the token
        // stays the stored k1, set before the call.
        QTest::newRow("no answer") << true << "k1"
                                   << "kemora_user" << 500 << QJsonObject{{"response", "Down"}} << ""
                                   << "Down"
                                   << "k1";
        QTest::newRow("refused") << true << "k1"
                                 << "kemora_user" << 200 << QJsonObject{{"success", false}, {"response", "Denied"}}
                                 << ""
                                 << "Denied"
                                 << "k1";
        // The general text stands in when the answer gives no reason.
        QTest::newRow("refused without text") << true << "k1"
                                              << "kemora_user" << 200 << QJsonObject{{"success", false}} << ""
                                              << "Something went wrong"
                                              << "k1";
        QTest::newRow("blacklisted") << true << "k1"
                                     << "kemora_user" << 200
                                     << QJsonObject{{"success", false},
                                                    {"response", "Blocked"},
                                                    {"data", QJsonObject{{"isBlacklisted", true}}}}
                                     << "DeviceUnauthorisedView"
                                     << "Blocked"
                                     << "k1";
        // "isWhitelisted" has to be present and false to open the device page. The next row sends
        // an empty "data" and gets just the message, so a missing flag is not read as false.
        QTest::newRow("not whitelisted") << true << "k1"
                                         << "kemora_user" << 200
                                         << QJsonObject{{"success", false},
                                                        {"response", "Wait"},
                                                        {"data", QJsonObject{{"isWhitelisted", false}}}}
                                         << "DeviceUnauthorisedView"
                                         << "Wait"
                                         << "k1";
        QTest::newRow("refused device, both absent")
            << true << "k1"
            << "kemora_user" << 200 << QJsonObject{{"success", false}, {"response", "No"}, {"data", QJsonObject{}}}
            << ""
            << "No"
            << "k1";
        // Success without a token is still a failed sign-in: a message, no page, and k1 stays.
        QTest::newRow("no token") << true << "k1"
                                  << "kemora_user" << 200 << okAnswer(kUser, QString()) << ""
                                  << "Token Not Found"
                                  << "k1";
        // The locations come as objects, while the user state is expected to hold their ids, l1
        // and l2.
        QJsonObject hrm{{"_id", "h1"},
                        {"phone", "900"},
                        {"isProfileCompleted", true},
                        {"business", "b1"},
                        {"locations", QJsonArray{QJsonObject{{"_id", "l1"}}, QJsonObject{{"_id", "l2"}}}}};
        QTest::newRow("HRM user") << true << "k1"
                                  << "kemora_hrm_user" << 200 << okAnswer(hrm) << "/hrm-myportal-landing"
                                  << ""
                                  << "fresh-token";
        // The user has no "business" of its own, although the answer around it names b1.
        // "isProfileCompleted" then decides: false leads to the registration, true, in the next
        // row, to the normal layout.
        QJsonObject newcomer{{"_id", "u9"}, {"isProfileCompleted", false}};
        QTest::newRow("profile incomplete, no business")
            << true << "k1"
            << "kemora_user" << 200 << okAnswer(newcomer) << "/business-registration"
            << ""
            << "fresh-token";
        QJsonObject completed{{"_id", "u9"}, {"isProfileCompleted", true}};
        QTest::newRow("profile complete, no business") << true << "k1"
                                                       << "kemora_user" << 200 << okAnswer(completed) << "/layout"
                                                       << ""
                                                       << "fresh-token";
        QTest::newRow("normal") << true << "k1"
                                << "kemora_user" << 200 << okAnswer(kUser) << "/layout"
                                << ""
                                << "fresh-token";
    }

    void startupCheck() {
        QFETCH(bool, isLogin);
        QFETCH(QString, key);
        QFETCH(QString, type);
        QFETCH(int, status);
        QFETCH(QJsonObject, answer);
        QFETCH(QString, landing);
        QFETCH(QString, toast);
        QFETCH(QString, token);
        AuthFixture f;
        // Two sessions, with the default one second. The request's key k1 and business b7 then
        // prove that the default was chosen and not simply the first.
        f.storeSessions({session("u0", "kemora_user", "other", false), session("u1", type, key, true, "b7")});
        if (isLogin) f.setLogin();
        // Status 0 sets up no answer, and the count of requests below must then be 0.
        if (status) f.server.on(kVerify, ScriptedAnswer::json(answer, status), "POST");
        f.answerNewBusiness();
        AuthController* c = f.controller();
        // The spy is connected before settle(), while the start-up check is still under way, so
        // that the page it opens is caught.
        QSignalSpy opened(c, &AuthController::opened);
        AuthFixture::settle(c);
        QCOMPARE(c->sessions.size(), 2);
        QCOMPARE(f.server.requestsTo(kVerify).size(), status ? 1 : 0);
        QStringList pages;
        for (const auto& args : opened) pages << args.at(0).toString();
        // The whole list is compared, so a second page or an unexpected one fails the row as well.
        QCOMPARE(pages, landing.isEmpty() ? QStringList{} : QStringList{landing});
        // A back-office sign-in ends with the checklist complete and no load failing.
        if (landing == QLatin1String("/layout"))
            QVERIFY(waitUntil([&] { return f.state->startupControllerModel.value().isCompleted; }));
        // Drained before the messages are compared, so that a late one counts too. The comparison
        // is exact: an extra message fails the row.
        AuthFixture::drain();
        QCOMPARE(f.toasts.messages(), toast.isEmpty() ? QStringList{} : QStringList{toast});
        QCOMPARE(f.state->token.value(), token);
        if (status) {
            const RecordedRequest r = f.server.requestsTo(kVerify).first();
            // The business comes from the stored session, b7. The answer's b1 replaces it in the
            // state afterwards.
            QCOMPARE(r.query.queryItemValue(QStringLiteral("businessId")), QStringLiteral("b7"));
            // The check is sent with the stored key; the fresh token can take over only once the
            // answer is in.
            QCOMPARE(r.header("authorization"), QByteArray("Bearer k1"));
            const QJsonObject device = r.json().toObject();
            // QJsonObject returns its keys sorted, hence the alphabetical order here. An added or
            // missing key fails the comparison.
            QCOMPARE(device.keys(), (QStringList{"device_model", "info", "os_version", "otherInfo", "platform"}));
            QCOMPARE(device.value("platform").toString(), QStringLiteral("windows"));
            QVERIFY(device.value("otherInfo").isObject());
        }
        if (landing == QLatin1String("/layout")) {
            QCOMPARE(f.state->business.value().id.value_or(QString()), QStringLiteral("b1"));
            QCOMPARE(f.state->selectedLocation.value().id.value_or(QString()), QStringLiteral("l1"));
            QCOMPARE(f.state->allLocations.size(), 1);
            QCOMPARE(f.nav->currentName(), QStringLiteral("/layout"));
        }
        if (landing == QLatin1String("/hrm-myportal-landing"))
            QCOMPARE(f.state->hrmUser.value().locations, (QStringList{"l1", "l2"}));
        // Loading must have ended on each path, with or without a call, or later sign-in attempts
        // would be turned away as busy.
        QVERIFY(!c->isLoading.value());
    }

    void codeFlow_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("sendPath");
        QTest::addColumn<QString>("checkPath");
        // The back office sends and checks the code on one path, told apart by GET and POST. HRM
        // has a separate path for the check.
        QTest::newRow("back office") << "kemora_user"
                                     << "/api/v1/auth/otp/get/919000000001"
                                     << "/api/v1/auth/otp/get/919000000001";
        QTest::newRow("HRM") << "kemora_hrm_user"
                             << "/api/v1/auth/hrm/otp/get/919000000001"
                             << "/api/v1/auth/hrm/otp/verify/919000000001";
    }

    void codeFlow() {
        QFETCH(QString, type);
        QFETCH(QString, sendPath);
        QFETCH(QString, checkPath);
        AuthFixture f;
        f.server.on(sendPath, ScriptedAnswer::json(QJsonObject{{"success", true}}), "GET");
        answerUserCode(f, checkPath, type);
        AuthController* c = f.controller();
        AuthFixture::settle(c);
        // The user type selects the paths, so it is set before the code is requested.
        c->userType.set(type);
        c->phoneController.setText(QStringLiteral("9000000001"));
        await(c->getOtp());
        QCOMPARE(f.server.requestsTo(sendPath).size(), 1);
        QCOMPARE(f.toasts.messages().last(), QStringLiteral("OTP Has been sent via WhatsApp"));

        // Five digits are refused with a message, and no mark of a sign-in is stored.
        c->otpController.setText(QStringLiteral("12345"));
        await(c->submitOtp());
        QCOMPARE(f.toasts.messages().last(), QStringLiteral("Please enter a valid OTP"));
        QVERIFY(!f.store->contains(QStringLiteral("isLogin")));

        c->otpController.setText(QStringLiteral("123456"));
        await(c->submitOtp());
        // For the back office this list also holds the earlier GET that sent the code, so the
        // check is the last entry and not the only one.
        const auto checks = f.server.requestsTo(checkPath);
        QCOMPARE(checks.last().method, QByteArray("POST"));
        // The body carries the code alone, as "password"; the phone number travels in the path.
        QCOMPARE(checks.last().json().toObject(), (QJsonObject{{"password", "123456"}}));
        QVERIFY(f.store->contains(QStringLiteral("isLogin")));
        const QList<SessionModel> saved = f.stored();
        QCOMPARE(saved.size(), 1);
        // With no name in the answer, an HRM session is named by the bare phone number and a
        // back-office one by "User " and the number.
        QCOMPARE(saved.first().name.value_or(QString()), type == QLatin1String("kemora_hrm_user")
                                                             ? QStringLiteral("9000000001")
                                                             : QStringLiteral("User 9000000001"));
        // The saved session keeps the key from the code check, t5, while the running state moves
        // on to t6 from the sign-in's check.
        QCOMPARE(saved.first().authKey.value_or(QString()), QStringLiteral("t5"));
        QCOMPARE(f.server.requestsTo(kVerify).size(), 1);
        QCOMPARE(f.state->token.value(), QStringLiteral("t6"));
    }

    // The saved sessions are written before the mark that a sign-in is saved; either refused is a
    // failure told to the user, and the sign-in goes no further.
    void signInWritesSessionsThenMark_data() {
        QTest::addColumn<QString>("refused");
        QTest::addColumn<QStringList>("writes");
        QTest::addColumn<bool>("lands");
        QTest::newRow("both written") << "" << QStringList{"authData", "isLogin"} << true;
        QTest::newRow("sessions refused") << "authData" << QStringList{"authData"} << false;
        // Here the first write succeeds and the second is tried and refused, so both keys appear
        // in the list although the sign-in fails.
        QTest::newRow("mark refused") << "isLogin" << QStringList{"authData", "isLogin"} << false;
    }
    void signInWritesSessionsThenMark() {
        QFETCH(QString, refused);
        QFETCH(QStringList, writes);
        QFETCH(bool, lands);
        AuthFixture f;
        // The store is put in, and told what to refuse, before the controller is made. The fixture
        // owns it; the pointer is for setting it up and reading it.
        auto* store = f.installStore(std::make_unique<RefusingStore>());
        store->refused = refused;
        f.answerNewBusiness();
        answerUserCode(f);
        AuthController* c = f.controller();
        AuthFixture::settle(c);
        // Connected after settle(), so that a page opened by the start-up check is not counted as
        // the sign-in's.
        QSignalSpy opened(c, &AuthController::opened);
        // The code is submitted without getOtp() having been called: a number and a six-digit code
        // are enough.
        c->phoneController.setText(QStringLiteral("9000000001"));
        c->otpController.setText(QStringLiteral("123456"));
        await(c->submitOtp());
        QCOMPARE(store->writes, writes);
        // The server's check comes after both writes, so one refused write means no request at
        // all.
        QCOMPARE(f.server.requestsTo(kVerify).size(), lands ? 1 : 0);
        // Compared as one truth value: a successful row needs exactly one opened page, "/layout",
        // and a refused one must not meet that.
        QCOMPARE(opened.size() == 1 && opened.first().first().toString() == QLatin1String("/layout"), lands);
        QCOMPARE(f.toasts.messages().contains(SessionStore::writeFailedText()), !lands);
        QCOMPARE(store->contains(QStringLiteral("isLogin")), lands);
    }

    // Without any keychain the sign-in still ends in the shell, with the session in memory for the
    // run only; the user hears once, whole, that it will not be remembered; nothing reaches the
    // keychain, and the passcode's key still gets the keychain's answer.
    void withoutKeychainSignInWorksForTheRun() {
        AuthFixture f;
        auto keychain = std::make_unique<MemorySecureStore>();
        // The pointer is taken before the store is moved into the fallback store, which owns it
        // from then on. It serves to look at the keychain itself, behind the fallback.
        MemorySecureStore* absent = keychain.get();
        absent->setUnavailable(true);
        auto* program = f.installStore(std::make_unique<RunSessionFallbackStore>(std::move(keychain)));
        f.answerNewBusiness();
        answerUserCode(f);
        AuthController* c = f.controller();
        AuthFixture::settle(c);
        QVERIFY(c->sessions.isEmpty());
        QSignalSpy opened(c, &AuthController::opened);
        c->phoneController.setText(QStringLiteral("9000000001"));
        c->otpController.setText(QStringLiteral("123456"));
        await(c->submitOtp());
        // The fallback has switched to memory, so the list below has its session although the
        // keychain took nothing.
        QVERIFY(program->sessionsInMemory());
        QCOMPARE(c->sessions.size(), 1);
        QCOMPARE(f.state->token.value(), QStringLiteral("t6"));
        QCOMPARE(opened.size(), 1);
        QCOMPARE(opened.first().first().toString(), QStringLiteral("/layout"));
        QCOMPARE(f.toasts.messages().count(SecureStore::notRememberedText()), 1);
        QVERIFY(!f.toasts.messages().contains(SessionStore::writeFailedText()));
        QVERIFY(absent->values().isEmpty());
        // Keys outside the session data are not served from memory: the caller learns that the
        // keychain is unavailable.
        QCOMPARE(await(program->read(QStringLiteral("passcode"))).status, SecureStore::Status::unavailable);
        // Counted again after the read, which must not bring the notice up a second time.
        QCOMPARE(f.toasts.messages().count(SecureStore::notRememberedText()), 1);
    }

    void answerWithoutUserTypeWritesNoLogin() {
        AuthFixture f;
        // The answer has a token but no "userType". That is not enough to save a session, so the
        // sign-in ends with a message and without the mark.
        f.server.on(QStringLiteral("/api/v1/auth/otp/get/919"), ScriptedAnswer::json(QJsonObject{{"token", "t"}}),
                    "POST");
        AuthController* c = f.controller();
        AuthFixture::settle(c);
        c->phoneController.setText(QStringLiteral("9"));
        c->otpController.setText(QStringLiteral("123456"));
        await(c->submitOtp());
        QCOMPARE(f.toasts.messages().last(), QStringLiteral("Login Failed, Please try again"));
        QVERIFY(!f.store->contains(QStringLiteral("isLogin")));
    }

    void busyGuardAndEmptyNumber() {
        AuthFixture f;
        AuthController* c = f.controller();
        QVERIFY(c->isLoading.value());  // the start-up check has not ended
        // Both calls must be turned away by the busy guard, giving the same message twice and
        // sending nothing.
        await(c->getOtp());
        await(c->submitOtp());
        QCOMPARE(f.toasts.messages(), (QStringList{"Please wait while loading", "Please wait while loading"}));
        AuthFixture::settle(c);
        await(c->getOtp());
        QCOMPARE(f.toasts.messages().last(), QStringLiteral("Please enter a valid Phone Number"));
        // Covers the whole test: with no saved session the start-up check makes no call, and
        // neither the refused calls nor the empty number reach the server.
        QVERIFY(f.server.requests.isEmpty());
    }

    void countdownRestartsForEveryCode() {
        AuthFixture f;
        f.server.on(QStringLiteral("/api/v1/auth/otp/get/9142"), ScriptedAnswer::json(QJsonObject{}), "GET");
        AuthController* c = f.controller();
        AuthFixture::settle(c);
        c->phoneController.setText(QStringLiteral("42"));
        await(c->getOtp());
        // The row has no parent, so the test owns it. Declared after the fixture, it is destroyed
        // before it, while the controller it follows still exists.
        std::unique_ptr<QWidget> row(countdownRow(c));
        auto* resend = row->findChild<QWidget*>(QStringLiteral("resendButton"));
        // The row is not shown on screen, so isVisible() would be false in either case; isHidden()
        // tells whether the button itself was hidden.
        QVERIFY(resend->isHidden());
        QVERIFY(waitUntil([c] { return c->countdown.value() == 0; }, 5000));
        QVERIFY(!resend->isHidden());
        // The seconds are not padded: zero reads "00:0 s".
        QCOMPARE(row->findChild<QLabel*>(QStringLiteral("countdownText"))->text(), QStringLiteral("00:0 s"));
        // The existing row must react to the second code: the countdown is back at its start, and
        // the button that had appeared is hidden again.
        c->resendOtp();
        await(c->getOtp());
        QCOMPARE(c->countdown.value(), AuthController::kCountdownStart);
        QVERIFY(c->isCountdownRunning());
        QVERIFY(resend->isHidden());
    }

    void savedSessions() {
        AuthFixture f;
        f.storeSessions({session("u1", "kemora_user", "k1", true), session("u2", "kemora_user", "k2", false)});
        AuthController* c = f.controller();
        AuthFixture::settle(c);
        // A new user: "Account 3", the only default.
        UserModel newUser;
        // No session has the id u3, so one is appended. With two saved already its name becomes
        // "Account 3".
        newUser.id = QStringLiteral("u3");
        BusinessModel business;
        business.id = QStringLiteral("b3");
        await(c->sessionHandler(newUser, QStringLiteral("k3"), business, QStringLiteral("kemora_hrm_user"),
                                QStringLiteral("N")));
        QList<SessionModel> saved = f.stored();
        QCOMPARE(saved.size(), 3);
        QCOMPARE(saved.at(2).sessionName.value_or(QString()), QStringLiteral("Account 3"));
        QCOMPARE(saved.at(2).businessId.value_or(QString()), QStringLiteral("b3"));
        // Checks that making the new session the default takes the flag from u1. The optional
        // values are read directly, so each stored session must carry the flag.
        QCOMPARE(QList<bool>({*saved.at(0).isDefault, *saved.at(1).isDefault, *saved.at(2).isDefault}),
                 (QList<bool>{false, false, true}));
        // The same user again: merged, new key and type, name and business kept.
        UserModel again;
        // Sessions are matched by user id, so u1 is updated in place and the count stays at 3. The
        // name "X" and the empty business passed here must not replace what is saved.
        again.id = QStringLiteral("u1");
        await(c->sessionHandler(again, QStringLiteral("k9"), BusinessModel{}, QStringLiteral("kemora_hrm_user"),
                                QStringLiteral("X")));
        saved = f.stored();
        QCOMPARE(saved.size(), 3);
        QCOMPARE(saved.at(0).authKey.value_or(QString()), QStringLiteral("k9"));
        QCOMPARE(saved.at(0).userType.value_or(QString()), QStringLiteral("kemora_hrm_user"));
        QCOMPARE(saved.at(0).name.value_or(QString()), QStringLiteral("u1"));
        QCOMPARE(saved.at(0).businessId.value_or(QString()), QStringLiteral("b1"));
        // Signing in again also moves the default, from the third session back to the first.
        QVERIFY(*saved.at(0).isDefault && !*saved.at(2).isDefault);
        // Rename, also to empty.
        for (const QString& name : {QStringLiteral("Shop"), QString()}) {
            c->sessionNameController.setText(name);
            await(c->sessionNameEditingHandler(1));
            // The "?" tells a missing name from an empty one: after renaming to empty the stored
            // value must be there and be "".
            QCOMPARE(f.stored().at(1).sessionName.value_or(QStringLiteral("?")), name);
        }
        // Remove them all: the last removal stores "[]".
        for (int i = 0; i < 3; ++i) await(c->sessionDeleteHandler(0));
        QCOMPARE(f.authData(), QStringLiteral("[]"));
        QVERIFY(c->sessions.isEmpty());
    }

    void unreadableEntryIsSkippedAndKept() {
        AuthFixture f;
        const QJsonObject broken{{"userId", "bad"}};  // required keys missing
        // The broken entry comes first, so the controller's index 0 is index 1 in the store. A
        // write that mixed the two up would hit the wrong entry.
        f.storeSessions({broken, session("u1", "kemora_user", "k1", false)});
        AuthController* c = f.controller();
        AuthFixture::settle(c);
        QCOMPARE(c->sessions.size(), 1);
        c->sessionNameController.setText(QStringLiteral("Renamed"));
        // Renaming writes the whole list back, and that is the moment when an entry the controller
        // could not read might be lost.
        await(c->sessionNameEditingHandler(0));
        // Read as plain JSON, so that the broken entry can be compared exactly as it was stored.
        const QJsonArray stored = QJsonDocument::fromJson(f.authData().toUtf8()).array();
        QCOMPARE(stored.size(), 2);
        QVERIFY(stored.contains(broken));
    }

    void failedWriteLosesNothing() {
        AuthFixture f;
        f.storeSessions({session("u1", "kemora_user", "k1", true), session("u2", "kemora_user", "k2", false)});
        AuthController* c = f.controller();
        AuthFixture::settle(c);
        const QString before = f.authData();
        // The store is unavailable just for the removal and is turned back on so that its content
        // can be read again.
        f.store->setUnavailable(true);
        await(c->sessionDeleteHandler(0));
        f.store->setUnavailable(false);
        QCOMPARE(f.authData(), before);
        // The list in memory must also keep both accounts, or it would differ from what is stored.
        QCOMPARE(c->sessions.size(), 2);
        QVERIFY(f.toasts.messages().contains(QStringLiteral("Saving the accounts failed, Please try again")));
    }

    void unreadableListIsNeverWrittenOver() {
        AuthFixture f;
        // The stored text is not JSON at all. The controller then shows no sessions, but that must
        // not be taken for an empty list that may be replaced.
        await(f.store->write(QStringLiteral("authData"), QStringLiteral("{not json")));
        AuthController* c = f.controller();
        AuthFixture::settle(c);
        QVERIFY(c->sessions.isEmpty());
        UserModel user;
        user.id = QStringLiteral("u1");
        // A false result tells the caller that nothing was saved, and the stored text is left
        // exactly as it was. Writing a new list with u1 here would destroy whatever the old text
        // held.
        const bool saved = await(c->sessionHandler(user, QStringLiteral("k"), {}, QStringLiteral("kemora_user"), {}));
        QVERIFY(!saved);
        QCOMPARE(f.authData(), QStringLiteral("{not json"));
    }

    void badgesAndTestMode() {
        QCOMPARE(AuthController::getUserTypeName(QStringLiteral("kemora_user")), QStringLiteral("ERP"));
        QCOMPARE(AuthController::getUserTypeName(QStringLiteral("kemora_hrm_user")), QStringLiteral("HRM"));
        // A session without a user type gets the badge "Expired".
        QCOMPARE(AuthController::getUserTypeName(std::nullopt), QStringLiteral("Expired"));
        AuthFixture f;
        AuthController* c = f.controller();
        // The call toggles: the first turns test mode on, the second off again, so the state ends
        // as it began.
        c->eneableTestMode();
        c->eneableTestMode();
        QCOMPARE(f.toasts.messages(), (QStringList{"TestMode true", "TestMode false"}));
        QVERIFY(!f.state->isTestMode.value());
    }
};

KEMORA_TEST_MAIN(TestAuthController)
}  // namespace tst_auth_controller
#include "tst_auth_controller.moc"
