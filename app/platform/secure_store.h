// The encrypted store of secrets (saved sign-ins, the auth key, the passcode, template secrets).
// The program uses the system keychain through QtKeychain; tests use the in-memory backend.
// There is no plaintext fallback: when no keychain answers, the operation reports `unavailable`
// and the user is told once that secrets cannot be kept on this machine.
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
};

// The system keychain (Secret Service, KWallet, Windows Credential Manager, macOS Keychain).
class KeychainSecureStore : public SecureStore {
public:
    explicit KeychainSecureStore(QString service = QStringLiteral("Kemora"));
    QCoro::Task<Result> read(QString key) override;
    QCoro::Task<Result> write(QString key, QString value) override;
    QCoro::Task<Result> remove(QString key) override;

private:
    QString m_service;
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
