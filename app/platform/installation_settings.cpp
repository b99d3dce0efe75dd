/*
 * Resolves each setting on first request, environment before ini file, and keeps the answer in one
 * process-wide State. Later changes to either source go unseen until reset() or setConfigFolder()
 * empties that cache; contactValue() keeps nothing and reads at each call. The setters write into
 * the same cache, which is how they win over both sources. apiBaseUrlProblem() judges the cached
 * base and turns a refusal into a message.
 */
#include "app/platform/installation_settings.h"

#include <QDir>
#include <QFileInfo>
#include <QHostAddress>
#include <QSettings>
#include <QStandardPaths>
#include <QUrl>
#include <optional>

namespace kemora::installation {
namespace {

// A disengaged optional means "not read yet"; an engaged one holding an empty string means "read,
// but not configured", so a missing setting is not looked up again at each call.
struct State {
    std::optional<QString> baseUrl;
    std::optional<QString> key;
    std::optional<QString> socket;
    std::optional<QString> translate;
    std::optional<QString> invoiceWeb;
    std::optional<QString> folder;
};

State& state() {
    static State s;
    return s;
}

// A variable that is set but empty counts as absent and falls through to the file. One holding
// only blanks does not: it is trimmed to an empty result and the file is not consulted.
QString fromEnvOrFile(const char* env, const QString& fileKey) {
    const QByteArray fromEnv = qgetenv(env);
    if (!fromEnv.isEmpty()) return QString::fromUtf8(fromEnv).trimmed();
    const QString path = configFilePath();
    if (!QFileInfo::exists(path)) return {};
    QSettings file(path, QSettings::IniFormat);
    return file.value(fileKey).toString().trimmed();
}

QString withoutTrailingSlash(QString url) {
    while (url.endsWith(QLatin1Char('/'))) url.chop(1);
    return url;
}

}  // namespace

QString configFolder() {
    if (state().folder) return *state().folder;
    const QByteArray fromEnv = qgetenv("KEMORA_CONFIG_DIR");
    if (!fromEnv.isEmpty()) return QString::fromLocal8Bit(fromEnv);
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
}

QString configFilePath() {
    return QDir(configFolder()).filePath(QStringLiteral("installation.ini"));
}

QString apiBaseUrl() {
    if (!state().baseUrl)
        state().baseUrl = withoutTrailingSlash(fromEnvOrFile("KEMORA_API_BASE_URL", QStringLiteral("apiBaseUrl")));
    return *state().baseUrl;
}

QString apiKey() {
    if (!state().key) state().key = fromEnvOrFile("KEMORA_API_KEY", QStringLiteral("apiKey"));
    return *state().key;
}

QString socketUrl() {
    if (!state().socket) state().socket = fromEnvOrFile("KEMORA_SOCKET_URL", QStringLiteral("socketUrl"));
    return *state().socket;
}

QString translateUrl() {
    if (!state().translate) state().translate = fromEnvOrFile("KEMORA_TRANSLATE_URL", QStringLiteral("translateUrl"));
    return *state().translate;
}

QString invoiceWebUrl() {
    if (!state().invoiceWeb)
        state().invoiceWeb =
            withoutTrailingSlash(fromEnvOrFile("KEMORA_INVOICE_WEB_URL", QStringLiteral("invoiceWebUrl")));
    return *state().invoiceWeb;
}

QString contactValue(const QString& name) {
    QByteArray env("KEMORA_");
    // Each capital gains an underscore before it, so "supportPhone" reads KEMORA_SUPPORT_PHONE;
    // the file key keeps the name unchanged.
    for (const QChar c : name) {
        if (c.isUpper()) env += '_';
        env += c.toUpper().toLatin1();
    }
    return fromEnvOrFile(env.constData(), name);
}

bool isSafeServerUrl(const QUrl& url) {
    if (!url.isValid() || url.host().isEmpty() || !url.userInfo().isEmpty()) return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https")) return true;
    if (scheme != QLatin1String("http")) return false;
    const QString host = url.host().toLower();
    if (host == QLatin1String("localhost")) return true;
    // Only a literal IP address parses here. Any other host name gives a null address and is
    // refused, with no DNS lookup made.
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

QString apiBaseUrlProblem() {
    const QString base = apiBaseUrl();
    if (base.isEmpty()) return QStringLiteral("The server address of this installation is not set");
    const QUrl url(base, QUrl::StrictMode);
    // These conditions repeat part of isSafeServerUrl() so that they get their own message; what
    // it still refuses below is down to the scheme, such as plain http to another machine.
    if (!url.isValid() || url.host().isEmpty() || !url.userInfo().isEmpty())
        return QStringLiteral("The server address of this installation is not a valid address");
    if (!isSafeServerUrl(url))
        return QStringLiteral("The server address of this installation must start with https://");
    return {};
}

void setApiBaseUrl(const QString& url) {
    state().baseUrl = withoutTrailingSlash(url);
}
void setApiKey(const QString& key) {
    state().key = key;
}
void setSocketUrl(const QString& url) {
    state().socket = url;
}
void setTranslateUrl(const QString& url) {
    state().translate = url;
}
void setInvoiceWebUrl(const QString& url) {
    state().invoiceWeb = withoutTrailingSlash(url);
}
// Call this before the other setters: it empties all five cached values, including those a setter
// stored.
void setConfigFolder(const QString& folder) {
    state().folder = folder;
    // Values read from the old folder's file no longer hold.
    state().baseUrl.reset();
    state().key.reset();
    state().socket.reset();
    state().translate.reset();
    state().invoiceWeb.reset();
}
// Drops the folder override too, so the configuration path is worked out again as well.
void reset() {
    state() = State{};
}

}  // namespace kemora::installation
