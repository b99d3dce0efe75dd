/*
 * Loads a picture by its address, from disk if it is there and from the server if not. load awaits
 * the reading and decoding on a pool thread, so the calling thread stays free. Storing is a side
 * effect: when it fails, the picture is still returned and the next load fetches it again.
 */
#include "app/helpers/network_image_cache.h"

#include "app/data/api/base_api.h"
#include "app/platform/picture_reading.h"

#include <QCoro/QCoroFuture>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFuture>
#include <QSaveFile>
#include <QStandardPaths>
#include <QtConcurrent/QtConcurrentRun>

namespace kemora {

namespace {
QString& folderOverride() {
    static QString f;
    return f;
}
}  // namespace

void NetworkImageCache::setFolder(const QString& folder) {
    folderOverride() = folder;
}

QString NetworkImageCache::folder() {
    if (!folderOverride().isEmpty()) return folderOverride();
    return QDir(QStandardPaths::writableLocation(QStandardPaths::CacheLocation)).filePath(QStringLiteral("images"));
}

// The whole address is hashed, so one picture under two different queries takes two files.
QString NetworkImageCache::pathFor(const QString& url) {
    const QByteArray hash = QCryptographicHash::hash(url.toUtf8(), QCryptographicHash::Sha256).toHex();
    return QDir(folder()).filePath(QString::fromLatin1(hash) + QStringLiteral(".img"));
}

QCoro::Task<QImage> NetworkImageCache::load(QString url, std::function<void(qint64, qint64)> progress) {
    if (url.isEmpty()) co_return QImage();
    const QString path = pathFor(url);
    if (QFile::exists(path)) {
        QFuture<QImage> reading = QtConcurrent::run([path] { return readPictureFile(path).image; });
        QImage cached = co_await reading;
        if (!cached.isNull()) co_return cached;
        QFile::remove(path);  // unreadable: fetched again below
    }
    auto download = ApiReq::getLogoBytes(url, std::move(progress));
    const std::optional<QByteArray> bytes = co_await std::move(download);
    // The limit applies to the bytes as received, before any decoding is spent on them.
    if (!bytes || bytes->isEmpty() || bytes->size() > kMaxPictureBytes) co_return QImage();
    QFuture<QImage> decoding = QtConcurrent::run([data = *bytes] { return readPicture(data).image; });
    QImage image = co_await decoding;
    if (image.isNull()) co_return image;
    if (QDir().mkpath(folder())) {
        // QSaveFile puts the file under its final name only at commit, so a short write leaves no
        // half picture for a later load to find.
        QSaveFile file(path);
        if (file.open(QIODevice::WriteOnly) && file.write(*bytes) == bytes->size()) file.commit();
    }
    co_return image;
}

}  // namespace kemora
