// The encrypted store of secrets (saved sign-ins, the auth key, the passcode, template secrets).
// The program uses the system keychain through QtKeychain; tests use the in-memory backend.
// There is no plaintext fallback: when no keychain answers, the operation reports `unavailable`
// and the user is told once that secrets cannot be kept on this machine. Only the saved sign-ins
// may then live in memory for the run (`RunSessionFallbackStore`), so that signing in still works.
#pragma once

#include <QCoro/QCoroTask>
#include <QHash>
#include <QString>
#include <memory>

namespace kemora {

class SecureStore {
public:
    enum class Status { ok, notFound, unavailable, failed };
    struct Result {
        Status status = Status::failed;
        QString value;  // the secret read (read only)
        QString error;  // the backend's words, never the secret
        bool ok() const { return status == Status::ok; }
    };

    virtual ~SecureStore() = default;
    virtual QCoro::Task<Result> read(QString key) = 0;
    virtual QCoro::Task<Result> write(QString key, QString value) = 0;
    // Removing an absent key is ok.
    virtual QCoro::Task<Result> remove(QString key) = 0;

    // The store of the program: the keychain backend unless another was installed.
    static SecureStore& instance();
    // Installs `store` as the program's store (tests install the in-memory one); nullptr restores
    // the keychain backend.
    static void install(std::unique_ptr<SecureStore> store);

    // The warning shown once when the keychain does not answer.
    static QString unavailableText();
    // Said once instead when the sign-in is kept in memory for this run.
    static QString notRememberedText();
};

// The system keychain (Secret Service, KWallet, Windows Credential Manager, macOS Keychain).
class KeychainSecureStore : public SecureStore {
public:
    // `tellsUnavailable`: the store itself tells the user once when no keychain answers; false when
    // the store above it does the telling.
    explicit KeychainSecureStore(QString service = QStringLiteral("Kemora"), bool tellsUnavailable = true);
    QCoro::Task<Result> read(QString key) override;
    QCoro::Task<Result> write(QString key, QString value) override;
    QCoro::Task<Result> remove(QString key) override;

private:
    QString m_service;
    bool m_tellsUnavailable;
};

// The program's store. Everything goes to `keychain`; but when no keychain answers before any saved
// sign-in was read from it or written to it ("authData", "isLogin", "authKey"; a read that finds
// nothing does not count), those keys are kept in memory for
// the rest of the run, so that the user can sign in and work, and are never written to a file. Every
// other key (the passcode) keeps the keychain's own answer, so a lock cannot open for want of it.
class RunSessionFallbackStore : public SecureStore {
public:
    explicit RunSessionFallbackStore(std::unique_ptr<SecureStore> keychain);
    ~RunSessionFallbackStore() override;
    QCoro::Task<Result> read(QString key) override;
    QCoro::Task<Result> write(QString key, QString value) override;
    QCoro::Task<Result> remove(QString key) override;

    bool sessionsInMemory() const { return m_inMemory; }
    static bool isSessionKey(const QString& key);

private:
    enum class Op { read, write, remove };
    QCoro::Task<Result> run(Op op, QString key, QString value);

    std::unique_ptr<SecureStore> m_keychain;
    std::unique_ptr<SecureStore> m_memory;
    bool m_inMemory = false;
    bool m_keychainAnswered = false;  // a saved sign-in was read or written in the keychain this run
    bool m_told = false;
};

// Secrets in memory for the run only (tests); can play an absent keychain.
class MemorySecureStore : public SecureStore {
public:
    QCoro::Task<Result> read(QString key) override;
    QCoro::Task<Result> write(QString key, QString value) override;
    QCoro::Task<Result> remove(QString key) override;

    void setUnavailable(bool unavailable) { m_unavailable = unavailable; }
    bool contains(const QString& key) const { return m_values.contains(key); }
    QHash<QString, QString> values() const { return m_values; }

private:
    QHash<QString, QString> m_values;
    bool m_unavailable = false;
};

}  // namespace kemora
