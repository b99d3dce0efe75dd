// Sign-out, business switch, passcode, the no-internet dialog and the window-close confirmation.
#include "tests/support/auth_fixture.h"

#include "app/helpers/network_connection_helper.h"
#include "app/helpers/passcode_hash.h"
#include "app/helpers/shared_pref.h"
#include "app/modules/shell/auth/views/no_internet_dialog.h"
#include "app/modules/shell/kit/views/session_dialogs.h"
#include "app/session/default_templates.h"
#include "app/templates/first_generation/template_nodes.h"
#include "app/widgets/buttons.h"
#include "tests/support/temp_env.h"
#include "tests/support/test_main.h"

#include <QFontDatabase>
#include <QImage>
#include <QMainWindow>
#include <algorithm>

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_session_flows {

using kemora::auth::installNoInternetDialog;
using kemora::shell_kit::WindowCloseGuard;

using namespace kemora;
using namespace kemora::test;

namespace {
// Answers each reachability question from a field the test sets, and counts the questions. The
// NetworkManager takes ownership of it, so the test steers it through a raw pointer kept from
// before the move.
class Probe : public ReachabilityProbe {
public:
    // Starts offline, so the first change reported to the manager is already a loss.
    bool reachable = false;
    int checks = 0;
    QCoro::Task<bool> check() override {
        // Nothing is awaited here, so the answer is ready as soon as the call returns, and a test
        // that sees the new count does not have to wait for the check as well.
        ++checks;
        co_return reachable;
    }
};

// An empty controller for registrations where just the name, kind and scope matter.
class Named : public Controller {
    Q_OBJECT
};

// The session of user "u1" of business "b1", with its token.
void setSession(AuthFixture& f, const QString& type) {
    // Writes the state directly and sends no request; stored sessions are separate and come from
    // storeSessions, so a test that needs both must keep the ids in step.
    UserModel user;
    user.id = QStringLiteral("u1");
    f.state->user.set(user);
    f.state->userType.set(type);
    f.state->token.set(QStringLiteral("tok"));
    BusinessModel business;
    business.id = QStringLiteral("b1");
    f.state->business.set(business);
}

// Fills what a session's end must empty, so that the later emptiness checks prove something: one
// location, one template, a default template id, four controllers and a page to leave.
void signIn(AuthFixture& f, const QString& type) {
    setSession(f, type);
    f.state->allLocations.assign({LocationModel{}});
    f.state->invoiceTemplateList.assign({TemplateModel{}});
    f.state->defaultInvoiceTemplateId.set(QStringLiteral("t1"));
    // These are registered as permanent yet with session scope. The tests expect them gone
    // afterwards, so it is the scope, not the permanent flag, that decides what outlives a
    // session.
    for (const char* name :
         {"InventryController", "AccountsController", "RepairsController", "BusinessSwitchController"})
        Registry::instance().put(
            QByteArray(name), [] { return new Named; }, true, Scope::Session);
    f.nav->pushNamed(QStringLiteral("/layout"));
}

// One registration as "name kind scope"; kind: lazy (never looked up), looked (lazy, then looked
// up), put, permanent.
void registerLine(const QString& line) {
    // The line must hold three words with single spaces between them, as nothing checks the count:
    // "LedgerController permanent session" gives the name, the kind and the scope.
    const QStringList parts = line.split(QLatin1Char(' '));
    const QByteArray name = parts[0].toLatin1();
    const Scope scope = parts[2] == QLatin1String("session") ? Scope::Session : Scope::Run;
    Registry& r = Registry::instance();
    if (parts[1] == QLatin1String("put") || parts[1] == QLatin1String("permanent"))
        r.put(
            name, [] { return new Named; }, parts[1] == QLatin1String("permanent"), scope);
    else
        r.lazyPut(
            name, [] { return new Named; }, scope);
    // The lookup comes after lazyPut and makes the registry hand out the controller, so a row can
    // cover a lazy entry that has been used as well as one that never was.
    if (parts[1] == QLatin1String("looked")) r.find(name);
}

// What the registry holds beyond the pages' own registrations (those go with their pages).
QStringList heldForTheRun() {
    // An entry counts when it is permanent or has owner 0; one that a page owns and that is not
    // permanent is left out. The result keeps the order of registeredTypes, which matters to
    // callers that compare whole lists.
    QStringList held;
    for (const QByteArray& type : Registry::instance().registeredTypes())
        if (Registry::instance().isPermanent(type) || Registry::instance().ownerOf(type) == 0)
            held << QString::fromLatin1(type);
    return held;
}
}  // namespace

// Each test builds its own AuthFixture, calls the session state as the program would, and then
// reads the outcome from the stored sessions, the registry, the state's fields, the page stack and
// the toasts.
class TestSessionFlows : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void logout_data() {
        QTest::addColumn<bool>("keep");
        QTest::addColumn<QString>("type");
        QTest::newRow("keep, ERP") << true << "kemora_user";
        QTest::newRow("forget, ERP") << false << "kemora_user";
        QTest::newRow("keep, HRM") << true << "kemora_hrm_user";
    }
    void logout() {
        QFETCH(bool, keep);
        QFETCH(QString, type);
        AuthFixture f;
        // Two accounts, with just u1 as the default, so the test can tell a change to the
        // signed-in account from a change to all of them.
        f.storeSessions({session("u0", "kemora_user", "k0", false), session("u1", type, "k1", true)});
        f.setLogin();
        // Written beforehand so that the later check for a missing authKey cannot pass just
        // because the key was never there.
        await(f.store->write(QStringLiteral("authKey"), QStringLiteral("x")));
        signIn(f, type);
        await(f.state->logoutV2(keep));
        // Either answer keeps the account listed, no longer the default; "No" empties its key, so
        // that choosing it again asks for a sign-in. The others stay as they were.
        const QList<SessionModel> saved = f.stored();
        QCOMPARE(saved.size(), 2);
        QCOMPARE(saved.at(1).userId.value_or(QString()), QStringLiteral("u1"));
        QCOMPARE(saved.at(1).isDefault, std::optional<bool>(false));
        // The fallback text tells a missing key from an emptied one: without it both would read as
        // "". With keep the key is still "k1"; otherwise it must be present and empty.
        QCOMPARE(saved.at(1).authKey.value_or(QStringLiteral("<absent>")), keep ? QStringLiteral("k1") : QString());
        QCOMPARE(saved.at(0).userId.value_or(QString()), QStringLiteral("u0"));
        QCOMPARE(saved.at(0).authKey.value_or(QString()), QStringLiteral("k0"));
        QVERIFY(!f.store->contains(QStringLiteral("isLogin")) && !f.store->contains(QStringLiteral("authKey")));
        for (const char* name :
             {"InventryController", "AccountsController", "RepairsController", "BusinessSwitchController"})
            QVERIFY2(!Registry::instance().isRegistered(QByteArray(name)), name);
        QVERIFY(f.state->token.value().isEmpty());
        QVERIFY(!f.state->business.value().id);
        QVERIFY(f.state->allLocations.isEmpty() && f.state->invoiceTemplateList.isEmpty());
        QVERIFY(f.state->defaultInvoiceTemplateId.value().isEmpty());
        // names() is compared as a whole, so /layout must be gone from the stack and not merely
        // covered by /auth.
        QCOMPARE(f.nav->names(), QStringList{QStringLiteral("/auth")});
        QVERIFY(f.toasts.messages().isEmpty());
    }

    // Two switches on one fixture, and their order matters: the refused one must leave the session
    // intact, because the second one ends it.
    void businessSwitch() {
        AuthFixture f;
        f.storeSessions({session("u1", "kemora_user", "k1", true, "b1")});
        signIn(f, QStringLiteral("kemora_user"));
        BusinessModel same;
        same.id = QStringLiteral("b1");
        // The session is already on b1, so this stops at a toast; token, page and controllers
        // stay.
        await(f.state->switchToBusinessHandler(same));
        QCOMPARE(f.toasts.messages(), QStringList{QStringLiteral("You Are Already On This Business")});
        QCOMPARE(f.state->token.value(), QStringLiteral("tok"));
        QCOMPARE(f.nav->currentName(), QStringLiteral("/layout"));
        QVERIFY(Registry::instance().isRegistered(QByteArrayLiteral("InventryController")));

        BusinessModel other;
        other.id = QStringLiteral("b2");
        await(f.state->switchToBusinessHandler(other));
        // The stored session moves from b1 to b2 but keeps its key k1, while the token in the
        // running state is emptied.
        QCOMPARE(f.stored().first().businessId.value_or(QString()), QStringLiteral("b2"));
        QCOMPARE(f.stored().first().authKey.value_or(QString()), QStringLiteral("k1"));
        QVERIFY(!Registry::instance().isRegistered(QByteArrayLiteral("InventryController")));
        QVERIFY(f.state->token.value().isEmpty());
        QCOMPARE(f.nav->names(), QStringList{QStringLiteral("/auth")});
    }

    // A real sign-in's registrations (module controllers, initial services), then others of any
    // kind in the row's order, a new screen family's among them; the session's end leaves only the
    // whole-run ones.
    void sessionEndKeepsOnlyWholeRun_data() {
        QTest::addColumn<bool>("switching");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QStringList>("registrations");
        QTest::addColumn<QStringList>("staying");
        // Six registrations over the four kinds, of which ClockController and HelpController alone
        // have run scope. LedgerController is permanent but belongs to the session, so it must go.
        const QStringList mixed{
            "NewFamilyController lazy session",   "ClockController permanent run", "OrderBookController looked session",
            "LedgerController permanent session", "HelpController lazy run",       "PickerController put session"};
        // The same lines backwards show that the outcome does not hang on registration order. The
        // order of the survivors does: Clock then Help from mixed, Help then Clock from reversed.
        QStringList reversed = mixed;
        std::reverse(reversed.begin(), reversed.end());
        // What the sign-in itself registers for the whole run in the back office. The HRM rows
        // expect just the first of the two.
        const QStringList backOffice{"UserstateController", "PrintInvoiceControllerV2"};
        QTest::newRow("sign-out, back office")
            << false << "kemora_user" << mixed << backOffice + QStringList{"ClockController", "HelpController"};
        QTest::newRow("switch, back office")
            << true << "kemora_user" << reversed << backOffice + QStringList{"HelpController", "ClockController"};
        QTest::newRow("sign-out, HRM") << false << "kemora_hrm_user" << reversed
                                       << QStringList{"UserstateController", "HelpController", "ClockController"};
        QTest::newRow("switch, HRM") << true << "kemora_hrm_user" << mixed
                                     << QStringList{"UserstateController", "ClockController", "HelpController"};
    }
    // Builds a session the way a sign-in does, adds the row's registrations, ends the session by
    // switch or sign-out, and compares what the registry still holds.
    void sessionEndKeepsOnlyWholeRun() {
        QFETCH(bool, switching);
        QFETCH(QString, type);
        QFETCH(QStringList, registrations);
        TempEnv env;
        // Closed first so that init opens the preferences afresh with TempEnv in place, not with
        // what an earlier test left open.
        SharedPref::close();
        QVERIFY(SharedPref::init());
        AuthFixture f;
        f.answerNewBusiness();
        f.storeSessions({session("u1", type, "k1", true, "b1")});
        setSession(f, type);
        // The user type has to be set before this, since the expected registrations differ between
        // the back office and HRM.
        f.state->handleModuleControllers(false);
        await(f.state->initialServices());
        for (const QString& line : registrations) registerLine(line);
        QVERIFY(AuthFixture::waitPast(500));  // the start-up loads have been answered
        // More entries than the row's six shows that the sign-in's own registrations are there
        // too; otherwise the final comparison would prove less.
        QVERIFY(heldForTheRun().size() > registrations.size());
        if (switching) {
            BusinessModel other;
            // An id other than the current b1, or the switch would stop at the "already on this
            // business" toast and end nothing.
            other.id = QStringLiteral("b2");
            await(f.state->switchToBusinessHandler(other));
            QCOMPARE(f.stored().first().businessId.value_or(QString()), QStringLiteral("b2"));
        } else {
            await(f.state->logoutV2(true));
        }
        QCOMPARE(f.nav->currentName(), QStringLiteral("/auth"));
        // QTEST reads the expected list straight from the row, which is why there is no QFETCH for
        // it. The comparison includes the order.
        QTEST(heldForTheRun(), "staying");
        SharedPref::close();
    }

    // After a back-office sign-in the document fonts and icons are read from the program's assets in
    // list order, up to the first the program does not carry; every document is then built with them.
    // The staff portal loads none.
    void documentFontsAndIcons_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QStringList>("fonts");
        QTest::addColumn<QStringList>("icons");
        QTest::newRow("back office") << "kemora_user" << QStringList{"TitanOne Regular", "UbuntuMono", "Prata-Regular"}
                                     << QStringList{"Whatsapp", "Facebook", "Instagram", "Twitter", "Phone", "Email"};
        QTest::newRow("staff portal") << "kemora_hrm_user" << QStringList{} << QStringList{};
    }
    // Checks the loaded assets twice: first that their names, order and bytes are right, then that
    // a render session made from the same state finds them by name.
    void documentFontsAndIcons() {
        QFETCH(QString, type);
        QFETCH(QStringList, fonts);
        QFETCH(QStringList, icons);
        TempEnv env;
        SharedPref::close();
        QVERIFY(SharedPref::init());
        AuthFixture f;
        f.answerNewBusiness();
        setSession(f, type);
        f.state->handleModuleControllers(false);
        await(f.state->initialServices());
        QStringList names, ids;
        for (const SessionState::DocumentAsset& a : f.state->invoiceFonts) {
            names << a.name;
            ids << a.id;
            // Qt returns -1 for data it cannot read as a font, so an id of 0 or more shows the
            // bytes are a usable font and not just a name.
            QVERIFY2(QFontDatabase::addApplicationFontFromData(a.bytes) >= 0, qPrintable(a.name));
        }
        QCOMPARE(names, fonts);
        QCOMPARE(ids.size(), fonts.size());
        // A font's id is its position in the list written as text: "0", "1" and "2" for the three
        // back-office fonts.
        for (int i = 0; i < ids.size(); ++i) QCOMPARE(ids.at(i), QString::number(i));
        // The list is used again for the icons; without clearing it the font names would still
        // stand in front of them.
        names.clear();
        for (const SessionState::DocumentAsset& a : f.state->invoiceIcons) {
            names << a.name;
            // An image that cannot be decoded comes back null, so this proves the icon's bytes as
            // well as its presence.
            QVERIFY2(!QImage::fromData(a.bytes).isNull(), qPrintable(a.name));
        }
        QCOMPARE(names, icons);
        // A document built for this session knows each font and icon by its name.
        const templates::first_generation::RenderSession render(templateResourcesOf(*f.state));
        for (const QString& font : fonts) QVERIFY2(render.hasFont(font), qPrintable(font));
        for (const QString& icon : icons) QVERIFY2(render.icon(icon), qPrintable(icon));
        SharedPref::close();
    }

    // With no stored session marked as default the switch has no entry to move to b2. It must then
    // fail with a toast and leave the stored data, the page and the session as they were.
    void businessSwitchWithoutDefaultSession() {
        AuthFixture f;
        f.storeSessions({session("u1", "kemora_user", "k1", false, "b1")});
        signIn(f, QStringLiteral("kemora_user"));
        // The stored text is taken before the switch so that any rewrite, even of a single field,
        // shows up in the comparison.
        const QString before = f.authData();
        BusinessModel other;
        other.id = QStringLiteral("b2");
        await(f.state->switchToBusinessHandler(other));
        QCOMPARE(f.toasts.messages(), QStringList{QStringLiteral("Something went wrong, BID Not Found")});
        QCOMPARE(f.authData(), before);
        QCOMPARE(f.nav->currentName(), QStringLiteral("/layout"));
    }

    // One counter follows the guarded action through the whole test: 1 with the lock off, still 1
    // after two wrong entries, 2 after the right one, 3 once an empty passcode is stored.
    void passcode() {
        TempEnv env;
        QVERIFY(SharedPref::init());
        AuthFixture f;
        passcode_hash::setIterations(1000);
        // A passcode in plain text in the preferences, there before loadPasscode runs, which must
        // move it to the store as a hash and remove this copy.
        SharedPref::writeString(QStringLiteral("passcode"), QStringLiteral("4321"));
        await(f.state->loadPasscode());
        QVERIFY(!SharedPref::readString(QStringLiteral("passcode")));
        const QString stored = f.store->values().value(QStringLiteral("passcode"));
        QVERIFY(passcode_hash::isHashed(stored) && !stored.contains(QStringLiteral("4321")));
        int ran = 0;
        f.state->passcodeAuth([&ran] { ++ran; });
        QCOMPARE(ran, 1);  // the lock is off
        f.state->isPasscodeAuthEnabled.set(true);
        // With the lock on the action is held back and the dialog opens at once; it runs when
        // passcodeConfirm accepts the entry.
        f.state->passcodeAuth([&ran] { ++ran; }, false);
        QVERIFY(f.nav->isDialogOnTop());
        // The second entry is the right passcode with a space in front: input is not trimmed, so
        // it counts as wrong.
        for (const QString& wrong : {QStringLiteral("1234"), QStringLiteral(" 4321")}) {
            f.state->passcodeController.setText(wrong);
            await(f.state->passcodeConfirm());
        }
        QCOMPARE(f.toasts.messages(), (QStringList{"Oops!", "Oops!"}));
        QCOMPARE(ran, 1);
        QVERIFY(f.nav->isDialogOnTop());
        f.state->passcodeController.setText(QStringLiteral("4321"));
        await(f.state->passcodeConfirm());
        QCOMPARE(ran, 2);
        QVERIFY(!f.nav->isDialogOnTop());
        // An empty passcode never turns the lock on.
        await(f.state->storePasscode(QString()));
        // isPasscodeAuthEnabled was set to true above, yet the action runs at once because the
        // stored passcode is now empty.
        f.state->passcodeAuth([&ran] { ++ran; });
        QCOMPARE(ran, 3);
        // The count is set through a free function and would outlast this test, so the 1000 is not
        // left behind for the next one.
        passcode_hash::setIterations(0);
        SharedPref::close();
    }

    // A second showLoading while the first is open adds no dialog, and hideLoading removes the
    // loading dialog by identity, not whatever is on top.
    void loadingDialogClosesItsOwn() {
        AuthFixture f;
        f.state->showLoading();
        f.state->showLoading();
        QCOMPARE(f.nav->depth(), 1);
        // Kept because the depth alone cannot tell which dialog was closed: it goes from 1 to 2
        // and back to 1 whichever of the two goes.
        const OwnerId loading = f.nav->topId();
        f.nav->showDialog([] { return new QWidget; });  // something else opens on top
        f.state->hideLoading();
        QCOMPARE(f.nav->depth(), 1);
        QVERIFY(f.nav->topId() != loading);
        QVERIFY(!f.state->isLoading.value());
    }

    // Walks through one loss of connection, using the number of checks as the clock: two changes
    // offline, one online, a Retry offline and a Retry online make five.
    void noInternetOncePerLoss() {
        AuthFixture f;
        installNoInternetDialog();
        auto events = std::make_unique<ConnectivityEvents>();
        // Both raw pointers are taken before the objects move into the manager, and are good only
        // as long as it keeps them.
        ConnectivityEvents* raw = events.get();
        auto probe = std::make_unique<Probe>();
        Probe* p = probe.get();
        // The lambda moves out of the two locals, so it can build a manager just once; a second
        // call would pass null pointers.
        auto* manager = Registry::instance().putPermanent<NetworkManager>(
            [&] { return new NetworkManager(std::move(events), std::move(probe)); });
        QCOMPARE(p->checks, 0);  // no check before the first change
        Q_EMIT raw->changed();
        // The second change while offline causes another check but no second dialog, which the
        // depth of 1 confirms.
        Q_EMIT raw->changed();
        QVERIFY(waitUntil([p] { return p->checks == 2; }));
        QCOMPARE(f.nav->depth(), 1);
        QVERIFY(manager->isAlertSet.value());
        p->reachable = true;
        Q_EMIT raw->changed();
        QVERIFY(waitUntil([p] { return p->checks == 3; }));
        QCOMPARE(f.nav->depth(), 1);  // stays until Retry
        p->reachable = false;
        auto* retry = f.nav->currentWidget()->findChild<SaveButton*>(QStringLiteral("retryButton"));
        QVERIFY(retry);
        retry->click();
        QVERIFY(waitUntil([p] { return p->checks == 4; }));
        QCOMPARE(f.nav->depth(), 1);  // still offline: open again
        p->reachable = true;
        // The button is looked up again, not reused, because the failed Retry has opened the
        // dialog anew and the earlier pointer may belong to a widget that is gone.
        f.nav->currentWidget()->findChild<SaveButton*>(QStringLiteral("retryButton"))->click();
        QVERIFY(waitUntil([p] { return p->checks == 5; }));
        QCOMPARE(f.nav->depth(), 0);
        QVERIFY(!manager->isAlertSet.value());
        // The presenter is static and would outlast this test's fixture, so it is emptied here.
        NetworkManager::setDialogPresenter({});
    }

    void windowCloseAsks() {
        AuthFixture f;
        QMainWindow window;
        // The property marks this window as one whose closing must be confirmed.
        window.setProperty(WindowCloseGuard::property(), true);
        window.show();
        // The close is refused on the spot and the question comes later, so visibility is checked
        // at once but the dialog is waited for.
        window.close();
        QVERIFY(window.isVisible());
        QVERIFY(waitUntil([&f] { return f.nav->isDialogOnTop(); }));
        f.nav->back(false);  // "No"
        // The guard asks again only once the first answer has been handled, and a close that "No"
        // let through would have happened in that same step: so ask until it asks, then look.
        QVERIFY(waitUntil([&] {
            window.close();
            return f.nav->isDialogOnTop();
        }));
        QVERIFY(window.isVisible());
        f.nav->back(true);  // "Yes"
        // The answer is handled after back returns, so the window's closing has to be waited for
        // too.
        QVERIFY(waitUntil([&window] { return !window.isVisible(); }));
    }
};

// Classes with Q_OBJECT declared in a .cpp file need their generated moc code included in that
// same file, hence the include that follows.
KEMORA_TEST_MAIN(TestSessionFlows)
}  // namespace tst_session_flows
#include "tst_session_flows.moc"
