#include "app/platform/secure_store.h"

#include "app/platform/toasts.h"

#include <QCoro/QCoroSignal>
#include <qt6keychain/keychain.h>

namespace kemora {
namespace {

std::unique_ptr<SecureStore>& installedStore() {
    static std::unique_ptr<SecureStore> store;
    return store;
}

bool g_unavailableShown = false;

SecureStore::Result resultOf(const QKeychain::Job& job, QString value = {}) {
    SecureStore::Result r;
    switch (job.error()) {
    case QKeychain::NoError: r.status = SecureStore::Status::ok; break;
    case QKeychain::EntryNotFound: r.status = SecureStore::Status::notFound; break;
    case QKeychain::NoBackendAvailable:
    case QKeychain::NotImplemented: r.status = SecureStore::Status::unavailable; break;
    default: r.status = SecureStore::Status::failed; break;
    }
    if (r.status == SecureStore::Status::ok) r.value = std::move(value);
    else r.error = job.errorString();
    // A keychain that is missing or locked away often reports only an unspecific error: either
    // way secrets cannot be kept, and the user hears it once per run.
    const bool noKeychain = r.status == SecureStore::Status::unavailable || r.status == SecureStore::Status::failed;
    if (noKeychain && !g_unavailableShown) {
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
    return QStringLiteral("No secure key store answers on this computer, so sign-ins and the passcode cannot be kept. "
                          "Install or unlock the system keychain and start again.");
}

SecureStore& SecureStore::instance() {
    auto& store = installedStore();
    if (!store) store = std::make_unique<KeychainSecureStore>();
    return *store;
}

void SecureStore::install(std::unique_ptr<SecureStore> store) { installedStore() = std::move(store); }

KeychainSecureStore::KeychainSecureStore(QString service) : m_service(std::move(service)) {}

QCoro::Task<SecureStore::Result> KeychainSecureStore::read(QString key) {
    QKeychain::ReadPasswordJob job(m_service);
    job.setKey(key);
    co_await runJob(job);
    co_return resultOf(job, job.textData());
}

QCoro::Task<SecureStore::Result> KeychainSecureStore::write(QString key, QString value) {
    QKeychain::WritePasswordJob job(m_service);
    job.setKey(key);
    job.setTextData(value);
    co_await runJob(job);
    co_return resultOf(job);
}

QCoro::Task<SecureStore::Result> KeychainSecureStore::remove(QString key) {
    QKeychain::DeletePasswordJob job(m_service);
    job.setKey(key);
    co_await runJob(job);
    Result r = resultOf(job);
    if (r.status == Status::notFound) r = Result{Status::ok, {}, {}};
    co_return r;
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
