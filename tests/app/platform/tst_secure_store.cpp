// The secure store: the in-memory backend that tests use, and the keychain backend on a machine
// without any keychain, which must say so and never fall back to a plain file.
#include "app/platform/installation_settings.h"
#include "app/platform/secure_store.h"
#include "tests/support/coro.h"
#include "tests/support/temp_env.h"
#include "tests/support/test_main.h"
#include "tests/support/toast_recorder.h"

#include <QDirIterator>
#include <QSignalSpy>
#include <QTest>

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_secure_store {

using namespace kemora;
using Status = SecureStore::Status;

class TestSecureStore : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void memoryBackendRoundTrip() {
        MemorySecureStore store;
        QCOMPARE(test::await(store.read("authKey")).status, Status::notFound);
        QVERIFY(test::await(store.write("authKey", "s3cr3t")).ok());
        const auto read = test::await(store.read("authKey"));
        QVERIFY(read.ok());
        QCOMPARE(read.value, QStringLiteral("s3cr3t"));
        QVERIFY(test::await(store.remove("authKey")).ok());
        QVERIFY(test::await(store.remove("authKey")).ok());  // absent: still ok
        QCOMPARE(test::await(store.read("authKey")).status, Status::notFound);
        store.setUnavailable(true);
        QCOMPARE(test::await(store.write("x", "y")).status, Status::unavailable);
        QVERIFY(!store.contains("x"));
    }

    void installedStoreIsTheProgramsStore() {
        auto memory = std::make_unique<MemorySecureStore>();
        MemorySecureStore* raw = memory.get();
        SecureStore::install(std::move(memory));
        QVERIFY(test::await(SecureStore::instance().write("passcode", "1234")).ok());
        QCOMPARE(raw->values().value("passcode"), QStringLiteral("1234"));
        SecureStore::install(nullptr);
    }

    // The program's store keeps the sign-ins in memory only when the keychain never answered them
    // this run; once it has, a failure stays a failure.
    void sessionsFallBackToMemoryOnlyWithoutKeychain() {
        test::ToastRecorder toasts;
        auto backend = std::make_unique<MemorySecureStore>();
        MemorySecureStore* keychain = backend.get();
        keychain->setUnavailable(true);
        RunSessionFallbackStore store(std::move(backend));
        QCOMPARE(test::await(store.read("authData")).status, Status::notFound);
        QVERIFY(store.sessionsInMemory());
        QVERIFY(test::await(store.write("authData", "[]")).ok());
        QVERIFY(test::await(store.write("isLogin", "true")).ok());
        QCOMPARE(test::await(store.read("authData")).value, QStringLiteral("[]"));
        QCOMPARE(test::await(store.write("passcode", "digest")).status, Status::unavailable);
        QVERIFY(keychain->values().isEmpty());
        QCOMPARE(toasts.messages(), QStringList{SecureStore::notRememberedText()});

        auto working = std::make_unique<MemorySecureStore>();
        MemorySecureStore* later = working.get();
        RunSessionFallbackStore answered(std::move(working));
        QVERIFY(test::await(answered.write("authData", "[1]")).ok());
        later->setUnavailable(true);
        QCOMPARE(test::await(answered.write("authData", "[2]")).status, Status::unavailable);
        QVERIFY(!answered.sessionsInMemory());
        later->setUnavailable(false);
        QCOMPARE(test::await(answered.read("authData")).value, QStringLiteral("[1]"));
    }

    // A keychain that answers "nothing saved" and then cannot keep the sign-in: its prompt declined,
    // or no login collection to write to. The sign-in lives in memory for the run.
    void declinedKeychainAfterNothingSavedFallsBackToMemory() {
        test::ToastRecorder toasts;
        auto backend = std::make_unique<MemorySecureStore>();
        MemorySecureStore* keychain = backend.get();
        RunSessionFallbackStore store(std::move(backend));
        QCOMPARE(test::await(store.read("authData")).status, Status::notFound);
        QVERIFY(!store.sessionsInMemory());
        keychain->setUnavailable(true);  // the write's prompt is declined
        QVERIFY(test::await(store.write("authData", "[{\"key\":\"k\"}]")).ok());
        QVERIFY(test::await(store.write("isLogin", "true")).ok());
        QVERIFY(store.sessionsInMemory());
        QCOMPARE(test::await(store.read("authData")).value, QStringLiteral("[{\"key\":\"k\"}]"));
        QVERIFY(keychain->values().isEmpty());
        QCOMPARE(toasts.messages(), QStringList{SecureStore::notRememberedText()});
    }

    void keychainWithoutBackendSaysSoAndStoresNothing() {
        // No session bus at all: no Secret Service, no KWallet.
        test::TempEnv env;
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + env.filePath("no-bus").toUtf8());
        installation::setConfigFolder(env.filePath("config"));
        test::ToastRecorder toasts;
        KeychainSecureStore store(QStringLiteral("KemoraTest"));
        const auto write = test::await(store.write("authKey", "never-in-clear-text"), 30000);
        QVERIFY(!write.ok());
        QVERIFY(write.status == Status::unavailable || write.status == Status::failed);
        const auto read = test::await(store.read("authKey"), 30000);
        QVERIFY(!read.ok());
        QVERIFY(read.value.isEmpty());
        // Told once, clearly, however many calls fail.
        QCOMPARE(toasts.messages(), QStringList{SecureStore::unavailableText()});
        QCOMPARE(toasts.toasts.first().type, AlertType::error);
        // The secret is nowhere on disk under the test's home.
        QDirIterator it(env.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile f(it.next());
            QVERIFY(f.open(QIODevice::ReadOnly));
            QVERIFY2(!f.readAll().contains("never-in-clear-text"), qPrintable(f.fileName()));
        }
        installation::reset();
    }
};

KEMORA_TEST_MAIN(TestSecureStore)
}  // namespace tst_secure_store
#include "tst_secure_store.moc"
