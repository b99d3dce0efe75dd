/*
 * Turns a passcode into a slow, salted digest text and checks a typed passcode against such a
 * text. Both coroutines refuse unusable input first, copy the knobs they need on the calling
 * thread, then run the derivation on a worker and await its future. The text carries its own salt
 * and iteration count, so checking needs nothing else.
 */
#include "app/helpers/passcode_hash.h"

#include <QCoro/QCoroFuture>
#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QStringList>
#include <QtConcurrent/QtConcurrentRun>

namespace kemora::passcode_hash {

namespace {
constexpr int kDefaultIterations = 210000;  // OWASP's figure for PBKDF2-SHA256
constexpr int kDigestBytes = 32;
int g_iterations = kDefaultIterations;
std::function<void()> g_deriveHook;
const QLatin1String kScheme("pbkdf2-sha256");

// The knobs are read on the calling thread and handed to the worker, which shares nothing else.
QByteArray derivePasscodeKey(const QString& passcode, const QByteArray& salt, int iterations,
                             const std::function<void()>& hook) {
    if (hook) hook();
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, passcode.toUtf8(), salt, iterations,
                                              kDigestBytes);
}

QString hashPasscodeNow(const QString& passcode, int iterations, const std::function<void()>& hook) {
    QByteArray salt(16, Qt::Uninitialized);
    // The buffer starts uninitialised and is filled as four 32-bit words, so its size must stay a
    // multiple of 4.
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(salt.data()), salt.size() / 4);
    const QByteArray digest = derivePasscodeKey(passcode, salt, iterations, hook);
    // '$' occurs in neither base64 nor the other parts, so splitting gives back exactly these
    // four.
    return QStringList{kScheme, QString::number(iterations), QString::fromLatin1(salt.toBase64()),
                       QString::fromLatin1(digest.toBase64())}
        .join(QLatin1Char('$'));
}

// Relies on verify() having passed `stored` through isHashed(): that guarantees the four parts and
// a positive count. The stored count is used, so changing g_iterations leaves older digests
// verifiable.
bool verifyPasscodeNow(const QString& passcode, const QString& stored, const std::function<void()>& hook) {
    const QStringList parts = stored.split(QLatin1Char('$'));
    const int iterations = parts.at(1).toInt();
    const QByteArray salt = QByteArray::fromBase64(parts.at(2).toLatin1());
    const QByteArray expected = QByteArray::fromBase64(parts.at(3).toLatin1());
    // The size check keeps the loop below inside `expected`, and the cap bounds how long a stored
    // text can keep the worker busy.
    if (salt.isEmpty() || expected.size() != kDigestBytes || iterations > 10'000'000) return false;
    const QByteArray actual = derivePasscodeKey(passcode, salt, iterations, hook);
    unsigned char diff = 0;
    // Differences are gathered over the full length without an early exit, so the time does not
    // tell where the first mismatch is.
    for (int i = 0; i < kDigestBytes; ++i) diff |= static_cast<unsigned char>(actual.at(i) ^ expected.at(i));
    return diff == 0;
}
}  // namespace

QCoro::Task<QString> hash(QString passcode) {
    if (passcode.isEmpty()) co_return QString();
    const int iterations = g_iterations;
    std::function<void()> hook = g_deriveHook;
    QFuture<QString> work =
        QtConcurrent::run([passcode, iterations, hook] { return hashPasscodeNow(passcode, iterations, hook); });
    co_return co_await work;
}

bool isHashed(const QString& stored) {
    const QStringList parts = stored.split(QLatin1Char('$'));
    // toInt() gives 0 for text that is no number, so that fails too; the base64 parts are not
    // looked at here.
    return parts.size() == 4 && parts.at(0) == kScheme && parts.at(1).toInt() > 0;
}

QCoro::Task<bool> verify(QString passcode, QString stored) {
    if (passcode.isEmpty() || !isHashed(stored)) co_return false;
    std::function<void()> hook = g_deriveHook;
    QFuture<bool> work =
        QtConcurrent::run([passcode, stored, hook] { return verifyPasscodeNow(passcode, stored, hook); });
    co_return co_await work;
}

void setIterations(int iterations) {
    g_iterations = iterations > 0 ? iterations : kDefaultIterations;
}

void setDeriveHook(std::function<void()> hook) {
    g_deriveHook = std::move(hook);
}

}  // namespace kemora::passcode_hash
