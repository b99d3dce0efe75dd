#include "app/templates/second_generation/image_helper.h"

#include "app/data/api/base_api.h"
#include "app/helpers/settings_helper.h"
#include "app/platform/timing.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QPointer>
#include <QSaveFile>
#include <QTimer>
#include <optional>
#include <vector>

namespace kemora::templates::second_generation::image_helper {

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

    // Every missing picture is requested at once, all under one deadline: dead links cost the print
    // one wait, not one each. When the deadline passes, the requests still open are dropped
    // (their owner goes), including those Qt still holds back for a free connection.
    const int deadlineMs = timing::scaled(g_timeoutMs);
    // The owner is deleted from the event loop, never from inside this step's own objects: its end
    // resumes this coroutine, which may then finish and free them.
    const QPointer<QObject> owner(new QObject);
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, [owner] {
        if (owner) owner->deleteLater();
    });
    deadline.start(deadlineMs);

    struct Pending {
        ExternalImage entry;
        bool present = false;   // a copy exists already
        qsizetype sameAs = -1;  // an earlier entry fetches the same copy
        std::optional<QCoro::Task<std::optional<QByteArray>>> fetch;
        bool written = false;
    };
    std::vector<Pending> pending;
    QHash<QString, qsizetype> byPath;
    {
        const ApiRequestScope scope(owner.data());
        for (const ExternalImage& image : images) {
            if (!image.url || image.url->isEmpty() || !image.name) continue;
            // The stored "devicePath" may name any file; only the copy this cache made is opened.
            const QString path = template_model::cachedImagePath(image, folder);
            if (path.isEmpty()) continue;
            Pending p;
            p.entry = image;
            p.entry.devicePath = path;
            const QFileInfo existing(path);
            p.present = existing.isFile() && existing.size() > 0;
            if (!p.present && byPath.contains(path))
                p.sameAs = byPath.value(path);
            else if (!p.present)
                p.fetch.emplace(ApiReq::getImageBytes(*image.url, kMaxImageBytes, deadlineMs));
            byPath.insert(path, qsizetype(pending.size()));
            pending.push_back(std::move(p));
        }
    }
    for (Pending& p : pending) {
        if (p.sameAs >= 0) p.present = pending[size_t(p.sameAs)].written || pending[size_t(p.sameAs)].present;
        if (p.present || !p.fetch) {
            if (p.present) cached.append(p.entry);
            continue;
        }
        const std::optional<QByteArray> bytes = co_await std::move(*p.fetch);
        if (!bytes || bytes->isEmpty() || !isPicture(*bytes)) continue;
        if (!writeWhole(*p.entry.devicePath, *bytes)) continue;
        p.written = true;
        cached.append(p.entry);
    }
    if (owner) owner->deleteLater();
    co_return cached;
}

}  // namespace kemora::templates::second_generation::image_helper
