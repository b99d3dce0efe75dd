#include "app/helpers/passcode_hash.h"

#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QStringList>

namespace kemora::passcode_hash {

namespace {
constexpr int kDefaultIterations = 210000;  // OWASP's figure for PBKDF2-SHA256
constexpr int kDigestBytes = 32;
int g_iterations = kDefaultIterations;
const QLatin1String kScheme("pbkdf2-sha256");

QByteArray derive(const QString& passcode, const QByteArray& salt, int iterations) {
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, passcode.toUtf8(), salt, iterations,
                                              kDigestBytes);
}
}  // namespace

QString hash(const QString& passcode) {
    if (passcode.isEmpty()) return {};
    QByteArray salt(16, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(salt.data()), salt.size() / 4);
    const QByteArray digest = derive(passcode, salt, g_iterations);
    return QStringList{kScheme, QString::number(g_iterations), QString::fromLatin1(salt.toBase64()),
                       QString::fromLatin1(digest.toBase64())}
        .join(QLatin1Char('$'));
}

bool isHashed(const QString& stored) {
    const QStringList parts = stored.split(QLatin1Char('$'));
    return parts.size() == 4 && parts.at(0) == kScheme && parts.at(1).toInt() > 0;
}

bool verify(const QString& passcode, const QString& stored) {
    if (passcode.isEmpty() || !isHashed(stored)) return false;
    const QStringList parts = stored.split(QLatin1Char('$'));
    const int iterations = parts.at(1).toInt();
    const QByteArray salt = QByteArray::fromBase64(parts.at(2).toLatin1());
    const QByteArray expected = QByteArray::fromBase64(parts.at(3).toLatin1());
    if (salt.isEmpty() || expected.size() != kDigestBytes || iterations > 10'000'000) return false;
    const QByteArray actual = derive(passcode, salt, iterations);
    unsigned char diff = 0;
    for (int i = 0; i < kDigestBytes; ++i) diff |= static_cast<unsigned char>(actual.at(i) ^ expected.at(i));
    return diff == 0;
}

void setIterations(int iterations) { g_iterations = iterations > 0 ? iterations : kDefaultIterations; }

}  // namespace kemora::passcode_hash
