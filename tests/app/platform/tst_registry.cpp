// The controller registry's rules, as a table of state × operation, and the observable values.
#include "app/platform/registry.h"
#include "app/platform/rx.h"
#include "tests/support/test_main.h"

#include <QSignalSpy>

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_registry {
using namespace kemora;

namespace {

// Lifecycle hook calls summed over the ProbeControllers of one test run. Plain Controller
// instances, such as the one behind "SecondController", add nothing here.
struct Counters {
    int inits = 0;
    int readies = 0;
    int closes = 0;
};
// Global because the registry makes the controllers, some of them through the type's default
// builder, so a test has no chance to hand them a counter of its own.
Counters g_counts;

// Stands in for a real controller: the hooks count and do nothing else, so a change in g_counts
// shows which hooks the registry ran.
class ProbeController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;
    void onInit() override { ++g_counts.inits; }
    void onReady() override { ++g_counts.readies; }
    void onClose() override { ++g_counts.closes; }
};

// How the type stands before the operation: unbuilt comes from lazyPut, built from put, wholeRun
// from putPermanent. Kept as int in the data tables and cast back in the tests.
enum class State { unregistered, unbuilt, built, wholeRun };
// What is then done to it. reRegister takes the lazyPut overload that is given a key instead of a
// type; remove is the unforced one, which a whole-run registration withstands.
enum class Op { lazyPut, put, putPermanent, reRegister, find, forcedRemove, remove };

// A builder whose controllers carry the tag as object name, so a test can tell which of two
// registrations made the live one. The lambda keeps just the pointer, so the tag must outlive the
// builder; the string literals passed here do.
Registry::Builder tagged(const char* tag) {
    return [tag] {
        auto* c = new ProbeController;
        c->setObjectName(QLatin1String(tag));
        return c;
    };
}

}  // namespace

// The registry is one instance for the whole program, so the tests share it and depend on init()
// for a clean start. The table tests register with a "first" builder and then again with a
// "second" one; the tag on the live controller tells which registration held.
class TestRegistry : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs this before every test function and every data row. The registry is emptied
    // before the counters are zeroed, so that hooks run by the emptying cannot show up in the next
    // row's counts.
    void init() {
        Registry::instance().reset();
        g_counts = {};
    }

    // Each row gives the whole state expected after set-up and operation together, not the
    // difference the operation makes.
    void stateByOperation_data() {
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("op");
        QTest::addColumn<bool>("registered");
        QTest::addColumn<bool>("built");
        QTest::addColumn<bool>("permanent");
        // A row that starts from built or wholeRun thus expects 1 even when its operation does
        // nothing, as in "built/lazyPut".
        QTest::addColumn<int>("inits");  // onInit calls in all, set-up included
        QTest::addColumn<int>("closes");
        QTest::addColumn<QString>("instanceTag");  // which builder made the live controller ("" none)

        // The enums go in as int because a data column accepts just the type it was declared with.
        auto row = [](const char* name, State s, Op o, bool reg, bool built, bool perm, int inits, int closes,
                      const char* tag) {
            QTest::newRow(name) << int(s) << int(o) << reg << built << perm << inits << closes
                                << QString::fromLatin1(tag);
        };
        // From nothing registered.
        row("unregistered/lazyPut", State::unregistered, Op::lazyPut, true, false, false, 0, 0, "");
        // On a missing type put builds at once: onInit has run and the "second" controller is
        // live, where lazyPut in the row above leaves 0 inits and no controller.
        row("unregistered/put", State::unregistered, Op::put, true, true, false, 1, 0, "second");
        row("unregistered/putPermanent", State::unregistered, Op::putPermanent, true, true, true, 1, 0, "second");
        row("unregistered/reRegister", State::unregistered, Op::reRegister, true, false, false, 0, 0, "");
        // A lookup does not register a type by itself.
        row("unregistered/find", State::unregistered, Op::find, false, false, false, 0, 0, "");
        row("unregistered/forcedRemove", State::unregistered, Op::forcedRemove, false, false, false, 0, 0, "");
        // Registered lazily, not built yet: any new registration changes nothing.
        row("unbuilt/lazyPut", State::unbuilt, Op::lazyPut, true, false, false, 0, 0, "");
        // Even put, which otherwise builds at once, leaves a waiting lazy registration unbuilt: 0
        // inits. putPermanent below does not make it permanent either.
        row("unbuilt/put", State::unbuilt, Op::put, true, false, false, 0, 0, "");
        row("unbuilt/putPermanent", State::unbuilt, Op::putPermanent, true, false, false, 0, 0, "");
        row("unbuilt/reRegister", State::unbuilt, Op::reRegister, true, false, false, 0, 0, "");
        row("unbuilt/find", State::unbuilt, Op::find, true, true, false, 1, 0, "first");
        // The registration goes, but no controller existed, so there is nothing to close: closes
        // stays 0, against 1 in "built/forcedRemove".
        row("unbuilt/forcedRemove", State::unbuilt, Op::forcedRemove, false, false, false, 0, 0, "");
        row("unbuilt/remove", State::unbuilt, Op::remove, false, false, false, 0, 0, "");
        // Built: the live controller stays the first one.
        row("built/lazyPut", State::built, Op::lazyPut, true, true, false, 1, 0, "first");
        row("built/put", State::built, Op::put, true, true, false, 1, 0, "first");
        // The permanent flag is set by the first registration; a later putPermanent does not raise
        // it.
        row("built/putPermanent", State::built, Op::putPermanent, true, true, false, 1, 0, "first");
        row("built/reRegister", State::built, Op::reRegister, true, true, false, 1, 0, "first");
        row("built/find", State::built, Op::find, true, true, false, 1, 0, "first");
        row("built/forcedRemove", State::built, Op::forcedRemove, false, false, false, 1, 1, "");
        row("built/remove", State::built, Op::remove, false, false, false, 1, 1, "");
        // Whole run: only forced removal ends it.
        row("wholeRun/lazyPut", State::wholeRun, Op::lazyPut, true, true, true, 1, 0, "first");
        row("wholeRun/put", State::wholeRun, Op::put, true, true, true, 1, 0, "first");
        row("wholeRun/putPermanent", State::wholeRun, Op::putPermanent, true, true, true, 1, 0, "first");
        row("wholeRun/reRegister", State::wholeRun, Op::reRegister, true, true, true, 1, 0, "first");
        row("wholeRun/find", State::wholeRun, Op::find, true, true, true, 1, 0, "first");
        // Unforced removal is refused: still registered, still built, 0 closes. The forced one
        // below closes the controller once.
        row("wholeRun/remove", State::wholeRun, Op::remove, true, true, true, 1, 0, "first");
        row("wholeRun/forcedRemove", State::wholeRun, Op::forcedRemove, false, false, false, 1, 1, "");
    }

    void stateByOperation() {
        QFETCH(int, state);
        QFETCH(int, op);
        Registry& r = Registry::instance();
        // Set-up uses the "first" builder and the operation below uses "second", so a replaced
        // registration would show in the tag.
        switch (State(state)) {
            case State::unregistered:
                break;
            case State::unbuilt:
                r.lazyPut<ProbeController>(tagged("first"));
                break;
            case State::built:
                r.put<ProbeController>(tagged("first"));
                break;
            case State::wholeRun:
                r.putPermanent<ProbeController>(tagged("first"));
                break;
        }
        switch (Op(op)) {
            case Op::lazyPut:
                r.lazyPut<ProbeController>(tagged("second"));
                break;
            case Op::put:
                r.put<ProbeController>(tagged("second"));
                break;
            case Op::putPermanent:
                r.putPermanent<ProbeController>(tagged("second"));
                break;
            case Op::reRegister:
                // Registry::key gives the key that the typed calls use, so this meets the same
                // registration as lazyPut<ProbeController>.
                r.lazyPut(Registry::key<ProbeController>(), tagged("second"));
                break;
            case Op::find:
                // The result is dropped: what counts is that the lookup builds a waiting
                // registration.
                r.find<ProbeController>();
                break;
            case Op::forcedRemove:
                r.remove<ProbeController>(true);
                break;
            case Op::remove:
                r.remove<ProbeController>(false);
                break;
        }
        // These checks come before the lookups further down, because find builds a lazy
        // registration and would change both "built" and "inits".
        QTEST(r.isRegistered<ProbeController>(), "registered");
        QTEST(r.isBuilt<ProbeController>(), "built");
        QTEST(r.isPermanent(Registry::key<ProbeController>()), "permanent");
        QTEST(g_counts.inits, "inits");
        QTEST(g_counts.closes, "closes");
        QFETCH(QString, instanceTag);
        if (!instanceTag.isEmpty()) {
            // Asked through isBuilt first: a bare find would build a waiting controller and hide
            // that none was live.
            auto* c = r.isBuilt<ProbeController>() ? r.find<ProbeController>() : nullptr;
            QVERIFY(c);
            QCOMPARE(c->objectName(), instanceTag);
        }
        // A lazily registered controller that was never looked up is built by its first builder.
        if (r.isRegistered<ProbeController>() && !r.isBuilt<ProbeController>()) {
            // After set-up as unbuilt the first builder wins whatever was registered later. The
            // other rows that get here started from nothing, such as "unregistered/lazyPut", so
            // their one builder is "second".
            QCOMPARE(r.find<ProbeController>()->objectName(),
                     State(state) == State::unbuilt ? QStringLiteral("first") : QStringLiteral("second"));
        }
    }

    // Put-if-missing: a missing type is registered lazily, once, by the builder given; an existing
    // registration stays as it was (builder, controller, whole-run flag, scope and owner).
    void lazyPutIfMissing_data() {
        QTest::addColumn<int>("state");
        // Has no effect in the "missing" rows, where set-up registers nothing.
        QTest::addColumn<bool>("heldForSession");  // the scope of the existing registration
        QTest::addColumn<bool>("askSession");      // the scope the helper is called with
        QTest::addColumn<bool>("withBuilder");     // false: the type's own default builder
        QTest::addColumn<bool>("built");           // right after the call
        QTest::addColumn<bool>("permanent");
        QTest::addColumn<bool>("sessionScoped");
        // 5 for a registration the helper made; 0 for one made by the set-up, which runs outside
        // any binding.
        QTest::addColumn<int>("owner");            // right after the call, made inside binding 5
        QTest::addColumn<QString>("instanceTag");  // the controller a lookup finds
        QTest::addColumn<int>("builderCalls");     // the helper's builder, after that lookup

        auto row = [](const char* name, State s, bool held, bool ask, bool withBuilder, bool built, bool perm,
                      bool session, int owner, const char* tag, int calls) {
            QTest::newRow(name) << int(s) << held << ask << withBuilder << built << perm << session << owner
                                << QString::fromLatin1(tag) << calls;
        };
        // Missing: registered lazily, in the binding that runs, by the builder given.
        row("missing/run", State::unregistered, false, false, true, false, false, false, 5, "second", 1);
        row("missing/session", State::unregistered, false, true, true, false, false, true, 5, "second", 1);
        // The default builder sets no object name, hence the empty tag, and the counting builder
        // is not passed, hence 0 calls.
        row("missing/run, default builder", State::unregistered, false, false, false, false, false, false, 5, "", 0);
        row("missing/session, default builder", State::unregistered, false, true, false, false, false, true, 5, "", 0);
        // Present: nothing changes, not even the scope that a plain lazyPut would declare.
        row("unbuilt/session asked", State::unbuilt, false, true, true, false, false, false, 0, "first", 0);
        row("unbuilt/run asked", State::unbuilt, false, false, true, false, false, false, 0, "first", 0);
        // Held for the session, asked for the run, called inside binding 5: scope stays session,
        // owner stays 0, and the lookup still finds "first".
        row("unbuilt for the session/run asked", State::unbuilt, true, false, true, false, false, true, 0, "first", 0);
        row("built/session asked", State::built, false, true, true, true, false, false, 0, "first", 0);
        row("built for the session/run asked", State::built, true, false, false, true, false, true, 0, "first", 0);
        row("wholeRun/session asked", State::wholeRun, false, true, true, true, true, false, 0, "first", 0);
        row("wholeRun/default builder", State::wholeRun, false, false, false, true, true, false, 0, "first", 0);
    }

    void lazyPutIfMissing() {
        QFETCH(int, state);
        QFETCH(bool, heldForSession);
        QFETCH(bool, askSession);
        QFETCH(bool, withBuilder);
        Registry& r = Registry::instance();
        const Scope held = heldForSession ? Scope::Session : Scope::Run;
        switch (State(state)) {
            case State::unregistered:
                break;
            case State::unbuilt:
                r.lazyPut<ProbeController>(tagged("first"), held);
                break;
            case State::built:
                r.put<ProbeController>(tagged("first"), held);
                break;
            case State::wholeRun:
                r.putPermanent<ProbeController>(tagged("first"), held);
                break;
        }
        // Fetched only when already built, since a lookup here would turn an unbuilt row into a
        // built one.
        const QPointer<ProbeController> before = r.isBuilt<ProbeController>() ? r.find<ProbeController>() : nullptr;
        // 0 for the missing and unbuilt rows, 1 for built and wholeRun, whose set-up has already
        // run onInit.
        const int initsBefore = g_counts.inits;

        int calls = 0;
        // Counts by reference, so a run of the builder that happens later, inside find, is seen as
        // well.
        const Registry::Builder second = [&calls] {
            ++calls;
            return tagged("second")();
        };
        const Scope ask = askSession ? Scope::Session : Scope::Run;
        {
            // The binding ends with this block. The owner is read after it, so a 5 there was
            // stored with the registration and not taken from the binding running at that moment.
            Registry::BindingScope binding(5);
            if (withBuilder)
                r.lazyPutIfMissing<ProbeController>(second, ask);
            else if (askSession)
                r.lazyPutIfMissing<ProbeController>(Scope::Session);
            else
                r.lazyPutIfMissing<ProbeController>();
        }
        // Lazy: the call itself builds nothing.
        QCOMPARE(calls, 0);
        QCOMPARE(g_counts.inits, initsBefore);
        QVERIFY(r.isRegistered<ProbeController>());
        // The whole list is compared, so a second entry for the type would fail too.
        QCOMPARE(r.registeredTypes(), QList<QByteArray>{Registry::key<ProbeController>()});
        QTEST(r.isBuilt<ProbeController>(), "built");
        QTEST(r.isPermanent(Registry::key<ProbeController>()), "permanent");
        QTEST(r.scopeOf(Registry::key<ProbeController>()) == Scope::Session, "sessionScoped");
        QTEST(int(r.ownerOf(Registry::key<ProbeController>())), "owner");

        // Builds whatever is still lazy, so the "built" check had to come before it.
        ProbeController* found = r.find<ProbeController>();
        QVERIFY(found);
        QTEST(found->objectName(), "instanceTag");
        if (before) QCOMPARE(found, before.data());
        QTEST(calls, "builderCalls");

        // Asked again once registered: still the one registration, the builder not called again.
        r.lazyPutIfMissing<ProbeController>(second, Scope::Session);
        QCOMPARE(r.find<ProbeController>(), found);
        QTEST(calls, "builderCalls");
        // The repeated call asks for the session, so a row such as "missing/run" would change
        // scope here if the helper passed its scope on. A plain lazyPut does pass it on, as the
        // "again session" entries of sessionScopedRemoval show.
        QTEST(r.scopeOf(Registry::key<ProbeController>()) == Scope::Session, "sessionScoped");
        QCOMPARE(g_counts.closes, 0);
    }

    void onReadyFollowsOnNextTurn() {
        Registry::instance().put<ProbeController>();
        QCOMPARE(g_counts.inits, 1);
        // No event loop has run since put, so onReady cannot have come by a posted call yet;
        // QTRY_COMPARE below runs the loop until it does.
        QCOMPARE(g_counts.readies, 0);
        QTRY_COMPARE(g_counts.readies, 1);
    }

    void releaseOwnerClosesOnceNewestFirst() {
        Registry& r = Registry::instance();
        {
            Registry::BindingScope scope(7);
            r.lazyPut<ProbeController>();
            // Never looked up, so releasing its owner drops a registration without a controller.
            r.lazyPut("SecondController", [] { return new Controller; });
        }
        QCOMPARE(r.ownerOf(Registry::key<ProbeController>()), OwnerId(7));
        // Built after the binding has ended, yet it goes with owner 7: what counts is where the
        // type was registered, not where it was looked up.
        QPointer<Controller> probe = r.find<ProbeController>();
        r.releaseOwner(7);
        // Releasing an owner that has nothing left is harmless: closes stays at 1.
        r.releaseOwner(7);
        QCOMPARE(g_counts.closes, 1);
        QVERIFY(!r.isRegistered<ProbeController>());
        QVERIFY(!r.isRegistered("SecondController"));
        // A deletion left for later waits as a DeferredDelete event, and no event loop runs here,
        // so it is delivered by hand before the pointer is checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(probe.isNull());
    }

    // Registrations as "name kind scope" in the row's order; kind: lazy (never looked up), looked
    // (lazy, then looked up), put, permanent, page (lazy inside a page's binding, looked up),
    // again (a registration of a type registered already, only its scope given).
    void sessionScopedRemoval_data() {
        QTest::addColumn<QStringList>("registrations");
        QTest::addColumn<QStringList>("removed");  // newest first
        QTest::addColumn<QStringList>("staying");
        QTest::addColumn<int>("closes");
        // Five go but four close: A was never looked up, so it has no controller. B, C, D and E
        // have one.
        QTest::newRow("every kind, session first")
            << QStringList{"A lazy session", "B looked session", "C put session", "D permanent session",
                           "E page session", "F permanent run",  "G lazy run",    "H put run"}
            << QStringList{"E", "D", "C", "B", "A"} << QStringList{"F", "G", "H"} << 4;
        QTest::newRow("every kind, whole-run first")
            << QStringList{"F permanent run", "G looked run",  "H page run",      "A permanent session",
                           "B lazy session",  "C put session", "D looked session"}
            << QStringList{"D", "C", "B", "A"} << QStringList{"F", "G", "H"} << 3;
        QTest::newRow("interleaved") << QStringList{"A permanent session", "F permanent run",  "B lazy session",
                                                    "G put run",           "C looked session", "H lazy run",
                                                    "D page session"}
                                     << QStringList{"D", "C", "B", "A"} << QStringList{"F", "G", "H"} << 3;
        QTest::newRow("nothing for the session") << QStringList{"F permanent run", "G lazy run", "H page run"}
                                                 << QStringList{} << QStringList{"F", "G", "H"} << 0;
        // A session scope given later takes over a run scope, even for a permanent registration. A
        // was built and closes; B was still lazy, so closes is 1.
        QTest::newRow("declared for the session by a later registration")
            << QStringList{"A permanent run", "F permanent run", "B lazy run", "A again session", "B again session"}
            << QStringList{"B", "A"} << QStringList{"F"} << 1;
        // The reverse does not hold: A stays with the session and is removed with it.
        QTest::newRow("a later run registration keeps the session scope")
            << QStringList{"A permanent session", "A again run", "F put run"} << QStringList{"A"} << QStringList{"F"}
            << 1;
    }
    void sessionScopedRemoval() {
        QFETCH(QStringList, registrations);
        QFETCH(QStringList, removed);
        QFETCH(QStringList, staying);
        Registry& r = Registry::instance();
        // The current page, 3, differs from binding 9, which the "page" kind registers under, so
        // the two cannot be mistaken for each other.
        r.setCurrentPageProvider([] { return OwnerId(3); });
        QHash<QByteArray, QPointer<Controller>> built;
        for (const QString& line : registrations) {
            const QStringList parts = line.split(' ');
            const QByteArray name = parts[0].toLatin1();
            const QString kind = parts[1];
            const Scope scope = parts[2] == QLatin1String("session") ? Scope::Session : Scope::Run;
            if (kind == QLatin1String("lazy") || kind == QLatin1String("looked") || kind == QLatin1String("again")) {
                r.lazyPut(name, tagged("probe"), scope);
            } else if (kind == QLatin1String("put") || kind == QLatin1String("permanent")) {
                r.put(name, tagged("probe"), kind == QLatin1String("permanent"), scope);
            } else if (kind == QLatin1String("page")) {
                Registry::BindingScope binding(9);
                r.lazyPut(name, tagged("probe"), scope);
            }
            if (kind == QLatin1String("looked") || kind == QLatin1String("page")) r.find(name);
            // isBuilt keeps the "lazy" kind unbuilt. An "again" line for a built type stores the
            // same controller under the same name once more.
            if (r.isBuilt(name)) built.insert(name, r.find(name));
        }
        // Registering closed nothing, so the closes counted below all come from
        // removeSessionScoped.
        QCOMPARE(g_counts.closes, 0);
        QStringList got;
        for (const QByteArray& type : r.removeSessionScoped()) got << QString::fromLatin1(type);
        QCOMPARE(got, removed);
        QTEST(g_counts.closes, "closes");
        for (const QString& name : removed) QVERIFY2(!r.isRegistered(name.toLatin1()), qPrintable(name));
        QStringList left;
        for (const QByteArray& type : r.registeredTypes()) left << QString::fromLatin1(type);
        // Order matters as well: what stays is listed in the order it was registered.
        QCOMPARE(left, staying);
        // What stays keeps its controller; what went is closed and deleted.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // A controller must be gone exactly when its name is not staying. In the first row E is
        // null and not staying, H is alive and staying; both pass because the two values differ.
        for (auto it = built.cbegin(); it != built.cend(); ++it)
            QVERIFY2(it.value().isNull() != staying.contains(QString::fromLatin1(it.key())), it.key().constData());
        // A second end of session finds nothing more to remove.
        QVERIFY(r.removeSessionScoped().isEmpty());
        QCOMPARE(r.registeredTypes().size(), staying.size());
    }

    void sessionScopeByType() {
        Registry& r = Registry::instance();
        r.lazyPut<ProbeController>(Scope::Session);
        QVERIFY(r.scopeOf(Registry::key<ProbeController>()) == Scope::Session);
        QVERIFY(!r.isBuilt<ProbeController>());
        // The base class is a key of its own, apart from ProbeController, so the two registrations
        // live side by side.
        r.put<Controller>(Scope::Run);
        QVERIFY(r.scopeOf(Registry::key<Controller>()) == Scope::Run);
        // An unknown type answers with the run scope.
        QVERIFY(r.scopeOf("Unregistered") == Scope::Run);
        QCOMPARE(r.removeSessionScoped(), QList<QByteArray>{Registry::key<ProbeController>()});
        QVERIFY(r.isBuilt<Controller>());
        // Built at once, for the whole run of a session: the session's end still takes it.
        auto* c = r.putPermanent<ProbeController>(tagged("kept"), Scope::Session);
        QVERIFY(c && r.isPermanent(Registry::key<ProbeController>()));
        // Permanent still means that an unforced remove is refused; the end of the session on the
        // next line removes it all the same.
        QVERIFY(!r.remove<ProbeController>(false));
        QCOMPARE(r.removeSessionScoped(), QList<QByteArray>{Registry::key<ProbeController>()});
        // Just the "kept" controller closed: the first ProbeController was removed while still
        // lazy.
        QCOMPARE(g_counts.closes, 1);
    }

    void rxNotifiesOnlyOnChange() {
        Rx<int> value(1);
        QObject context;
        int calls = 0;
        value.subscribe(&context, [&] { ++calls; });
        value.set(1);
        // Neither subscribing nor setting an equal value calls the subscriber.
        QCOMPARE(calls, 0);
        value = 2;
        QCOMPARE(calls, 1);
        // Changes the value in place, from 2 to 3, and notifies once, as an assignment does.
        value.update([](int& v) { v += 1; });
        QCOMPARE(value(), 3);
        QCOMPARE(calls, 2);

        RxList<QString> list;
        list.subscribe(&context, [&] { ++calls; });
        list.append(QStringLiteral("a"));
        list.clear();
        list.clear();  // already empty: no news
        // The counter carries on from 2: append and the first clear add one each.
        QCOMPARE(calls, 4);
    }

    void rxSubscriptionEndsWithContext() {
        Rx<int> value;
        int calls = 0;
        {
            // Lives shorter than the value, and its destruction ends the subscription. The counter
            // is declared outside the block, so a call that came too late would still be counted.
            QObject context;
            value.subscribe(&context, [&] { ++calls; });
            value = 5;
        }
        value = 6;
        // The one call is for 5; 6 was set after the context had gone.
        QCOMPARE(calls, 1);
    }
};

KEMORA_TEST_MAIN(TestRegistry)
}  // namespace tst_registry
#include "tst_registry.moc"
