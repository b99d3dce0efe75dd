#include "app/platform/secure_store.h"

#include "app/platform/toasts.h"

#include <qt6keychain/keychain.h>
#include <QCoro/QCoroSignal>

namespace kemora {
namespace {

std::unique_ptr<SecureStore>& installedStore() {
    static std::unique_ptr<SecureStore> store;
    return store;
}

bool g_unavailableShown = false;

bool noKeychain(const SecureStore::Result& r) {
    return r.status == SecureStore::Status::unavailable || r.status == SecureStore::Status::failed;
}

SecureStore::Result resultOf(const QKeychain::Job& job, bool tell, QString value = {}) {
    SecureStore::Result r;
    switch (job.error()) {
        case QKeychain::NoError:
            r.status = SecureStore::Status::ok;
            break;
        case QKeychain::EntryNotFound:
            r.status = SecureStore::Status::notFound;
            break;
        case QKeychain::NoBackendAvailable:
        case QKeychain::NotImplemented:
            r.status = SecureStore::Status::unavailable;
            break;
        default:
            r.status = SecureStore::Status::failed;
            break;
    }
    if (r.status == SecureStore::Status::ok)
        r.value = std::move(value);
    else
        r.error = job.errorString();
    // A keychain that is missing or locked away often reports only an unspecific error: either
    // way secrets cannot be kept, and the user hears it once per run.
    if (tell && noKeychain(r) && !g_unavailableShown) {
        g_unavailableShown = true;
        snackbarV2(AlertType::error, SecureStore::unavailableText(), {.duration = 8});
    }
    return r;
}

// Runs a keychain job to its end. The job is not auto-deleted so its result can be read.
template <class Job>
QCoro::Task<void> runJob(Job& job) {
    job.setAutoDelete(false);
    // Never store secrets in a plain file when the keychain is missing.
    job.setInsecureFallback(false);
    job.start();
    co_await qCoro(&job, &QKeychain::Job::finished);
}

}  // namespace

QString SecureStore::unavailableText() {
    return QStringLiteral(
        "No system keychain answers, so secrets cannot be kept on this computer. "
        "Install or unlock the keychain and start again.");
}

QString SecureStore::notRememberedText() {
    return QStringLiteral(
        "No system keychain answers on this computer: you can sign in and work, "
        "but the sign-in will not be remembered when Kemora closes.");
}

SecureStore& SecureStore::instance() {
    auto& store = installedStore();
    if (!store)
        store = std::make_unique<RunSessionFallbackStore>(
            std::make_unique<KeychainSecureStore>(QStringLiteral("Kemora"), false));
    return *store;
}

void SecureStore::install(std::unique_ptr<SecureStore> store) {
    installedStore() = std::move(store);
}

KeychainSecureStore::KeychainSecureStore(QString service, bool tellsUnavailable)
    : m_service(std::move(service)), m_tellsUnavailable(tellsUnavailable) {}

QCoro::Task<SecureStore::Result> KeychainSecureStore::read(QString key) {
    QKeychain::ReadPasswordJob job(m_service);
    job.setKey(key);
    co_await runJob(job);
    co_return resultOf(job, m_tellsUnavailable, job.textData());
}

QCoro::Task<SecureStore::Result> KeychainSecureStore::write(QString key, QString value) {
    QKeychain::WritePasswordJob job(m_service);
    job.setKey(key);
    job.setTextData(value);
    co_await runJob(job);
    co_return resultOf(job, m_tellsUnavailable);
}

QCoro::Task<SecureStore::Result> KeychainSecureStore::remove(QString key) {
    QKeychain::DeletePasswordJob job(m_service);
    job.setKey(key);
    co_await runJob(job);
    Result r = resultOf(job, m_tellsUnavailable);
    if (r.status == Status::notFound) r = Result{Status::ok, {}, {}};
    co_return r;
}

RunSessionFallbackStore::RunSessionFallbackStore(std::unique_ptr<SecureStore> keychain)
    : m_keychain(std::move(keychain)), m_memory(std::make_unique<MemorySecureStore>()) {}

RunSessionFallbackStore::~RunSessionFallbackStore() = default;

bool RunSessionFallbackStore::isSessionKey(const QString& key) {
    return key == QLatin1String("authData") || key == QLatin1String("isLogin") || key == QLatin1String("authKey");
}

QCoro::Task<SecureStore::Result> RunSessionFallbackStore::read(QString key) {
    return run(Op::read, std::move(key), {});
}
QCoro::Task<SecureStore::Result> RunSessionFallbackStore::write(QString key, QString value) {
    return run(Op::write, std::move(key), std::move(value));
}
QCoro::Task<SecureStore::Result> RunSessionFallbackStore::remove(QString key) {
    return run(Op::remove, std::move(key), {});
}

QCoro::Task<SecureStore::Result> RunSessionFallbackStore::run(Op op, QString key, QString value) {
    const bool session = isSessionKey(key);
    const auto on = [op, &key, &value](SecureStore& store) {
        switch (op) {
            case Op::read:
                return store.read(key);
            case Op::write:
                return store.write(key, value);
            case Op::remove:
                break;
        }
        return store.remove(key);
    };
    if (session && m_inMemory) co_return co_await on(*m_memory);
    Result result = co_await on(*m_keychain);
    if (!noKeychain(result)) {
        // Only a sign-in the keychain holds binds the run to it: "nothing saved" (a keychain without
        // a login collection, or one whose prompt is still to come) does not, so a refused prompt
        // or a write the keychain cannot keep still signs in for the run.
        if (session && result.ok() && (op == Op::write || !result.value.isEmpty())) m_keychainAnswered = true;
        co_return result;
    }
    // Once the keychain has held this run's sign-ins, a failure is a failure: moving them to memory
    // then would lose what was stored and part the run from it.
    if (!session || m_keychainAnswered) {
        if (!m_told) {
            m_told = true;
            snackbarV2(AlertType::error, unavailableText(), {.duration = 10});
        }
        co_return result;
    }
    m_inMemory = true;
    if (!m_told) {
        m_told = true;
        snackbarV2(AlertType::warning, notRememberedText(), {.duration = 10});
    }
    co_return co_await on(*m_memory);
}

QCoro::Task<SecureStore::Result> MemorySecureStore::read(QString key) {
    if (m_unavailable) co_return Result{Status::unavailable, {}, QStringLiteral("no keychain")};
    if (!m_values.contains(key)) co_return Result{Status::notFound, {}, {}};
    co_return Result{Status::ok, m_values.value(key), {}};
}

QCoro::Task<SecureStore::Result> MemorySecureStore::write(QString key, QString value) {
    if (m_unavailable) co_return Result{Status::unavailable, {}, QStringLiteral("no keychain")};
    m_values.insert(key, value);
    co_return Result{Status::ok, {}, {}};
}

QCoro::Task<SecureStore::Result> MemorySecureStore::remove(QString key) {
    if (m_unavailable) co_return Result{Status::unavailable, {}, QStringLiteral("no keychain")};
    m_values.remove(key);
    co_return Result{Status::ok, {}, {}};
}

}  // namespace kemora
