#include "app/modules/design_studio/template_helper/image_helper.h"

#include "app/data/api/base_api.h"
#include "app/helpers/settings_helper.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QSaveFile>

namespace kemora::design_studio::imageHelper {

namespace {

int g_timeoutMs = 30000;

// Whether the bytes are a picture a reader knows (its header only; decoding waits for the page).
bool isPicture(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    return reader.canRead();
}

// A temporary file beside the target, renamed into place only when complete: a reader never meets a
// half-written copy, and two builds writing the same picture leave one whole file.
bool writeWhole(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

}  // namespace

int imageTimeoutMs() {
    return g_timeoutMs;
}

void setImageTimeoutMs(int ms) {
    g_timeoutMs = ms > 0 ? ms : 30000;
}

QString cacheFolderOr(const QString& folder) {
    return folder.isEmpty() ? SettingsHelper::cacheFolder() : folder;
}

QCoro::Task<QList<ExternalImage>> cacheExternalImages(QList<ExternalImage> images, QString cacheFolder) {
    const QString folder = cacheFolderOr(cacheFolder);
    QList<ExternalImage> cached;
    if (!QDir().mkpath(folder)) co_return cached;
    for (const ExternalImage& image : images) {
        if (!image.url || image.url->isEmpty() || !image.name) continue;
        // The stored "devicePath" may name any file; only the copy this cache made is opened.
        const QString path = template_model::cachedImagePath(image, folder);
        if (path.isEmpty()) continue;
        ExternalImage entry = image;
        entry.devicePath = path;
        const QFileInfo existing(path);
        if (existing.isFile() && existing.size() > 0) {
            cached.append(entry);
            continue;
        }
        auto fetching = ApiReq::getImageBytes(*image.url, kMaxImageBytes, g_timeoutMs);
        const std::optional<QByteArray> bytes = co_await std::move(fetching);
        if (!bytes || bytes->isEmpty() || !isPicture(*bytes)) continue;
        if (!writeWhole(path, *bytes)) continue;
        cached.append(entry);
    }
    co_return cached;
}

}  // namespace kemora::design_studio::imageHelper
