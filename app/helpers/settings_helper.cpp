#include "app/helpers/settings_helper.h"

#include "app/data/api/base_api.h"
#include "app/data/models/settings_model.h"
#include "app/helpers/shared_pref.h"
#include "app/platform/picture_reading.h"
#include "app/platform/session_access.h"
#include "app/platform/toasts.h"

#include <QBuffer>
#include <QCoro/QCoroFuture>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QPalette>
#include <QSaveFile>
#include <QStandardPaths>
#include <QtConcurrent/QtConcurrentRun>

namespace kemora {
namespace {

const QString kSettingsKey = QStringLiteral("settingsData");
// The logo URL that the cached copy was downloaded from.
const QString kLogoUrlKey = QStringLiteral("cachedLogoUrl");

Rx<SettingsModel>* settings() {
    const SessionAccess* session = SessionAccess::current();
    return session ? session->sessionSettings() : nullptr;
}

// png, jpg, jpeg or webp: from the URL when it names one, else from the bytes themselves.
QString checkedExtension(const QString& fromUrl, const QByteArray& bytes) {
    static const QStringList allowed{QStringLiteral("png"), QStringLiteral("jpg"), QStringLiteral("jpeg"),
                                     QStringLiteral("webp")};
    const QString ext = fromUrl.toLower();
    if (allowed.contains(ext)) return ext;
    QBuffer buffer;
    buffer.setData(bytes);
    const QByteArray format = QImageReader::imageFormat(&buffer).toLower();
    if (format == "jpeg" || format == "jpg") return QStringLiteral("jpg");
    if (format == "png" || format == "webp") return QString::fromLatin1(format);
    return {};
}

// Writes the logo's bytes as the one cached copy and points the document at it.
bool keepLogoBytes(Rx<SettingsModel>& doc, const QByteArray& bytes, const QString& extension) {
    const QDir folder(SettingsHelper::cacheFolder());
    if (!QDir().mkpath(folder.path())) return false;
    // A fixed name: the URL's own file name never becomes a path here. QSaveFile writes a
    // temporary file beside it and renames it into place only when it is complete.
    const QString filePath = folder.filePath(QStringLiteral("business_logo.") + extension);
    QSaveFile file(filePath);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) return false;
    if (!QFileInfo::exists(filePath)) return false;
    // Copies under another extension are of an older logo.
    for (const QString& other :
         {QStringLiteral("png"), QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("webp")})
        if (other != extension) QFile::remove(folder.filePath(QStringLiteral("business_logo.") + other));
    doc.update([&](SettingsModel& s) { s.logoPath = filePath; });
    return true;
}

}  // namespace

QString SettingsHelper::warningText() {
    return QStringLiteral(
        "Saved settings could not be read; defaults are in use and a copy of the old settings was kept");
}
QString SettingsHelper::logoCachedText() {
    return QStringLiteral("Logo Caching Succesfull");
}

QString SettingsHelper::cacheFolder() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
        .filePath(QStringLiteral("Kemora/.cache"));
}

bool SettingsHelper::init() {
    Rx<SettingsModel>* doc = settings();
    if (!doc || !SharedPref::isOpen()) return false;
    const std::optional<QString> stored = SharedPref::readString(kSettingsKey);
    StoredSettings read = readStoredSettings(stored ? stored->toUtf8() : QByteArray());
    if (read.backupText) {
        SharedPref::writeString(QString::fromLatin1(settings_model::kSettingsBackupKey),
                                QString::fromUtf8(*read.backupText));
        snackbarV2(AlertType::warning, warningText());
    }
    doc->set(std::move(read.settings));
    if (read.needsSave) return saveSettings();
    return true;
}

bool SettingsHelper::saveSettings() {
    Rx<SettingsModel>* doc = settings();
    if (!doc) return false;
    return SharedPref::writeString(kSettingsKey, QString::fromUtf8(settingsModelToJson(doc->value())));
}

bool SettingsHelper::isCloudWhatsappBotEnabled() {
    const Rx<SettingsModel>* doc = settings();
    if (!doc || !doc->value().notification || !doc->value().notification->whatsApp) return false;
    return doc->value().notification->whatsApp->isBotActive.value_or(false);
}

bool SettingsHelper::isLocalWhatsappEnabled() {
    const Rx<SettingsModel>* doc = settings();
    if (!doc || !doc->value().notification || !doc->value().notification->whatsApp) return false;
    return doc->value().notification->whatsApp->isLocalActive.value_or(false);
}

bool SettingsHelper::showProductImage() {
    const Rx<SettingsModel>* doc = settings();
    return doc && doc->value().showProductImage.value_or(false);
}

bool SettingsHelper::isMrpDisabled() {
    const Rx<SettingsModel>* doc = settings();
    return doc && doc->value().isMrpDisabled.value_or(false);
}

bool SettingsHelper::isArabicEnabled() {
    const SessionAccess* session = SessionAccess::current();
    return session && session->sessionArabicEnabled();
}

std::optional<QStringList> SettingsHelper::getImageNameFromUrl(const QString& url) {
    if (url.isEmpty()) return std::nullopt;
    const qsizetype cut = qMax(url.lastIndexOf(QLatin1Char('/')), url.lastIndexOf(QLatin1Char('\\')));
    const QString last = url.mid(cut + 1);
    const QStringList parts = last.split(QLatin1Char('.'));
    const QString name = parts.first();
    QString extension = parts.last();
    const qsizetype query = extension.indexOf(QLatin1Char('?'));
    if (query >= 0) extension.truncate(query);
    return QStringList{name, extension};
}

QImage SettingsHelper::getBusinessLogo(const QString& path) {
    return path.isEmpty() ? builtInLogo() : readPictureFile(path).image;
}

QImage SettingsHelper::builtInLogo() {
    // The program's own mark, which reads on light and dark grounds alike (the light and the dark
    // asset names are the one picture).
    return QImage(QStringLiteral(":/assets/images/logo.png"));
}

QCoro::Task<bool> SettingsHelper::cacheLogo(bool forced) {
    const SessionAccess* session = SessionAccess::current();
    const QString url = session ? session->sessionBusinessLogo() : QString();
    const std::optional<QStringList> urlName = getImageNameFromUrl(url);
    if (!urlName) co_return false;
    Rx<SettingsModel>* doc = settings();
    if (!doc) co_return false;

    const QString logoPath = doc->value().logoPath.value_or(QString());
    const bool stale = SharedPref::readString(kLogoUrlKey).value_or(QString()) != url;
    // A copy that no longer reads as a picture (cut short by an older version) is fetched again.
    const bool needed =
        logoPath.isEmpty() || forced || stale || !QFileInfo::exists(logoPath) || !readPictureFile(logoPath).ok();
    if (!needed) co_return true;

    auto download = ApiReq::getLogoBytes(url);  // named: see the note on co_await temporaries
    const std::optional<QByteArray> bytes = co_await std::move(download);
    if (!bytes) co_return true;  // nothing came: the old copy stays, nothing is said

    const QString extension = checkedExtension(urlName->at(1), *bytes);
    if (extension.isEmpty()) co_return false;  // not a picture we keep
    // Decoded whole before it may replace the copy in use (on a worker: a logo can be large).
    QFuture<QString> decoding = QtConcurrent::run([data = *bytes] { return readPicture(data).error; });
    const QString refusal = co_await decoding;
    if (!refusal.isEmpty()) {
        if (SessionAccess::testMode() || forced)
            snackbarV2(AlertType::error, QStringLiteral("The logo was not kept: ") + refusal);
        co_return false;
    }
    doc = settings();  // the session may have changed while the logo came
    if (!doc) co_return false;
    if (!keepLogoBytes(*doc, *bytes, extension)) co_return false;
    SharedPref::writeString(kLogoUrlKey, url);
    saveSettings();
    snackbarV2(AlertType::success, logoCachedText());
    co_return true;
}

std::optional<QString> SettingsHelper::adoptLogoFile(const QString& path) {
    Rx<SettingsModel>* doc = settings();
    QFile file(path);
    if (!doc || !file.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray bytes = file.readAll();
    const QString extension = checkedExtension(QFileInfo(path).suffix(), bytes);
    if (extension.isEmpty() || !readPicture(bytes).ok()) return std::nullopt;
    if (!keepLogoBytes(*doc, bytes, extension)) return std::nullopt;
    saveSettings();
    return doc->value().logoPath;
}

}  // namespace kemora
