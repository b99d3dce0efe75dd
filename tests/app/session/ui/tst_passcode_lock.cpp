// The passcode lock of the session state: a secure store that cannot be read keeps the lock
// closed and says so; the passcode hash runs on a worker while the window thread keeps turning;
// a check that ends after its controller or its dialog is gone does nothing.
#include "app/helpers/passcode_hash.h"
#include "app/helpers/shared_pref.h"
#include "app/platform/registry.h"
#include "app/platform/secure_store.h"
#include "app/routes/session_controllers.h"
#include "app/session/ui/userstate_controller.h"
#include "tests/support/coro.h"
#include "tests/support/host_window.h"
#include "tests/support/temp_env.h"
#include "tests/support/test_main.h"
#include "tests/support/toast_recorder.h"

#include <QPointer>
#include <QSemaphore>
#include <QThread>
#include <QTimer>
#include <atomic>

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_passcode_lock {
using namespace kemora;
using kemora::test::await;

namespace {

// The session state over the in-memory secure store, with a window and navigator for the dialog.
struct LockFixture {
    test::TempEnv env;
    test::ToastRecorder toasts;
    test::HostWindow host;
    MemorySecureStore* store = nullptr;
    QPointer<UserstateController> state;

    LockFixture() {
        SharedPref::init();
        Registry::instance().reset();
        auto memory = std::make_unique<MemorySecureStore>();
        store = memory.get();
        SecureStore::install(std::move(memory));
        state = Registry::instance().putPermanent<UserstateController>(&buildSessionState);
        passcode_hash::setIterations(1000);
    }
    ~LockFixture() {
        passcode_hash::setDeriveHook({});
        passcode_hash::setIterations(0);
        host.close();
        Registry::instance().reset();
        SecureStore::install(nullptr);
        SharedPref::close();
    }

    void type(const QString& text) { state->passcodeController.setText(text); }
};

// Holds every derivation on its worker until the test lets it go, and notes where it ran. A
// derivation on the window thread is noted and let through, so a hash that blocks the window
// fails the test instead of hanging it.
struct HeldHash {
    QThread* windowThread = QThread::currentThread();
    QSemaphore gate;
    std::atomic<int> onWindow{0};
    std::atomic<int> onWorker{0};

    HeldHash() {
        passcode_hash::setDeriveHook([this] {
            if (QThread::currentThread() == windowThread) {
                ++onWindow;
                return;
            }
            ++onWorker;
            gate.acquire();
        });
    }
    ~HeldHash() {
        passcode_hash::setDeriveHook({});
        gate.release(100);  // never leave a worker waiting
    }
};

}  // namespace

class TestPasscodeLock : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // With the lock switched on, a secure store that cannot be read must not count as "no
    // passcode": the guarded action (a sale's edit or delete) waits behind the dialog, the check
    // says the key store is not available, and once the store answers the passcode works again.
    void unreadableStoreKeepsTheLockClosed_data() {
        QTest::addColumn<QString>("secure");  // the passcode kept in the secure store ("" = none)
        QTest::addColumn<QString>("plain");   // an old plain copy in the preferences ("" = none)
        QTest::newRow("digest in the store") << "4321"
                                             << "";
        QTest::newRow("old plain copy in the preferences") << ""
                                                           << "4321";
    }
    void unreadableStoreKeepsTheLockClosed() {
        QFETCH(QString, secure);
        QFETCH(QString, plain);
        LockFixture f;
        QVERIFY(f.host.open(QStringLiteral("Sales")));
        if (!secure.isEmpty()) QVERIFY(await(f.state->storePasscode(secure)));
        if (!plain.isEmpty()) SharedPref::writeString(QStringLiteral("passcode"), plain);
        f.state->passcode.set(QString());
        f.state->isPasscodeAuthEnabled.set(true);
        f.store->setUnavailable(true);
        await(f.state->loadPasscode());

        int deletes = 0;
        f.state->passcodeAuth([&deletes] { ++deletes; });
        QCOMPARE(deletes, 0);
        QVERIFY(f.host.nav()->isDialogOnTop());
        QVERIFY(f.state->isPasscodeLockOn());
        QVERIFY(f.state->isPasscodeUnreadable());
        f.type(QStringLiteral("4321"));
        await(f.state->passcodeConfirm());
        QCOMPARE(deletes, 0);
        QVERIFY(f.host.nav()->isDialogOnTop());
        QCOMPARE(f.toasts.messages(), QStringList{UserstateController::passcodeStoreUnavailableText()});
        QCOMPARE(f.toasts.toasts.first().type, AlertType::error);
        // The plain copy is the only one there is: it stays until a digest is stored.
        QCOMPARE(SharedPref::readString(QStringLiteral("passcode")).value_or(QString()), plain);

        // The keychain answers again: the same dialog takes the passcode.
        f.store->setUnavailable(false);
        f.toasts.clear();
        f.type(QStringLiteral("4321"));
        await(f.state->passcodeConfirm());
        QCOMPARE(deletes, 1);
        QVERIFY(!f.host.nav()->isDialogOnTop());
        QVERIFY(f.toasts.messages().isEmpty());
        QVERIFY(!f.state->isPasscodeUnreadable());
        QVERIFY(passcode_hash::isHashed(f.store->values().value(QStringLiteral("passcode"))));
        QVERIFY(!SharedPref::readString(QStringLiteral("passcode")));
    }

    // Nothing stored at all (the store answered "not found") is still no passcode and no lock.
    void nothingStoredIsNoLock() {
        LockFixture f;
        QVERIFY(f.host.open(QStringLiteral("Sales")));
        f.state->isPasscodeAuthEnabled.set(true);
        await(f.state->loadPasscode());
        QVERIFY(!f.state->isPasscodeUnreadable());
        int edits = 0;
        f.state->passcodeAuth([&edits] { ++edits; });
        QCOMPARE(edits, 1);
        QVERIFY(!f.host.nav()->isDialogOnTop());
    }

    // The derivation is held on its worker until a timer on the window thread has fired three
    // times: the check or the store can only end if the window kept turning meanwhile.
    void windowTurnsWhileAHashRuns_data() {
        QTest::addColumn<bool>("store");
        QTest::newRow("checking a typed passcode") << false;
        QTest::newRow("storing a new passcode") << true;
    }
    void windowTurnsWhileAHashRuns() {
        QFETCH(bool, store);
        LockFixture f;
        QVERIFY(f.host.open(QStringLiteral("Sales")));
        QVERIFY(await(f.state->storePasscode(QStringLiteral("4321"))));
        f.state->isPasscodeAuthEnabled.set(true);
        int deletes = 0;
        f.state->passcodeAuth([&deletes] { ++deletes; });
        QVERIFY(f.host.nav()->isDialogOnTop());

        HeldHash held;
        int ticks = 0;
        QTimer timer;
        connect(&timer, &QTimer::timeout, &timer, [&] {
            if (++ticks == 3) held.gate.release();
        });
        timer.start(0);
        if (store) {
            QVERIFY(await(f.state->storePasscode(QStringLiteral("5678"))));
            QVERIFY(f.state->passcode.value() == f.store->values().value(QStringLiteral("passcode")));
        } else {
            f.type(QStringLiteral("4321"));
            await(f.state->passcodeConfirm());
            QCOMPARE(deletes, 1);
            QVERIFY(!f.host.nav()->isDialogOnTop());
        }
        QCOMPARE(held.onWindow.load(), 0);
        QCOMPARE(held.onWorker.load(), 1);
        QVERIFY(ticks >= 3);
        QVERIFY(f.toasts.messages().isEmpty());
    }

    // What goes while a derivation is held: the controller (released with its page) or the dialog
    // (its "No"). When the derivation ends nothing is touched, run, stored or said.
    void somethingGoesWhileTheHashRuns_data() {
        QTest::addColumn<QString>("gone");
        QTest::addColumn<bool>("store");
        QTest::newRow("controller, while checking") << "controller" << false;
        QTest::newRow("controller, while storing") << "controller" << true;
        QTest::newRow("dialog, while checking") << "dialog" << false;
    }
    void somethingGoesWhileTheHashRuns() {
        QFETCH(QString, gone);
        QFETCH(bool, store);
        LockFixture f;
        QVERIFY(f.host.open(QStringLiteral("Sales")));
        QVERIFY(await(f.state->storePasscode(QStringLiteral("4321"))));
        const QString digest = f.store->values().value(QStringLiteral("passcode"));
        f.state->isPasscodeAuthEnabled.set(true);
        int deletes = 0;
        f.state->passcodeAuth([&deletes] { ++deletes; });

        HeldHash held;
        std::optional<QCoro::Task<>> check;
        std::optional<QCoro::Task<bool>> storing;
        if (store) {
            storing.emplace(f.state->storePasscode(QStringLiteral("5678")));
        } else {
            f.type(QStringLiteral("4321"));
            check.emplace(f.state->passcodeConfirm());
        }
        QVERIFY(test::waitUntil([&] { return held.onWorker.load() == 1; }));
        if (gone == QLatin1String("controller")) {
            QVERIFY(Registry::instance().remove<UserstateController>(true));
            QTRY_VERIFY(!f.state);
        } else {
            f.state->passcodeCancel();
            QVERIFY(!f.host.nav()->isDialogOnTop());
        }
        held.gate.release();
        if (storing) QVERIFY(!await(std::move(*storing)));
        if (check) await(std::move(*check));
        QCOMPARE(deletes, 0);
        QVERIFY(f.toasts.messages().isEmpty());
        QCOMPARE(f.store->values().value(QStringLiteral("passcode")), digest);
    }
};

KEMORA_TEST_MAIN(TestPasscodeLock)
}  // namespace tst_passcode_lock
#include "tst_passcode_lock.moc"
