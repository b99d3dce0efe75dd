/*
 * Turns chosen files or an in-memory image into pictures ready for upload, and holds the one
 * picker that screens ask for. Both prepare coroutines copy what they need into a job on the
 * calling thread, then await a worker that clears old picks, encodes where needed and writes to
 * the private folder. The batch succeeds or fails as a whole: the first picture that cannot be
 * read, encoded or kept replaces the result with a failure, dropping the pictures gathered before
 * it.
 */
#include "app/platform/picture_picker.h"

#include "app/platform/picture_reading.h"
#include "app/platform/timing.h"
#include "app/platform/toasts.h"

#include <QBuffer>
#include <QCoro/QCoroFuture>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFuture>
#include <QImage>
#include <QImageWriter>
#include <QMimeDatabase>
#include <QPainter>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUuid>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>

namespace kemora {

namespace {

class UnavailablePicturePicker : public PicturePicker {
public:
    QCoro::Task<PictureResult> pick(PictureRequest) override {
        co_return PictureResult::failure(QStringLiteral("No picture picker is installed"));
    }
};

std::unique_ptr<PicturePicker>& installedPicturePicker() {
    static std::unique_ptr<PicturePicker> picker;
    return picker;
}

// "shop front.png" → "shop front.jpg"; a name without a base becomes "picture.jpg".
QString jpegNameFor(const QString& fileName) {
    // Only the last extension goes: "shop.front.png" gives "shop.front.jpg", while ".png" has an
    // empty base and gives "picture.jpg".
    const QString base = QFileInfo(fileName).completeBaseName();
    return (base.isEmpty() ? QStringLiteral("picture") : base) + QStringLiteral(".jpg");
}

// Passing picks are only needed until their upload; a day later they are litter.
void removeStalePicks(const QString& folder, const QDateTime& cutoff) {
    const QFileInfo where(folder);
    // A folder that is itself a link is left alone, since deleting through it would remove files
    // somewhere else.
    if (where.isSymLink() || !where.isDir()) return;
    const QFileInfoList entries = QDir(folder).entryInfoList({QStringLiteral("*.jpg")}, QDir::Files | QDir::NoSymLinks);
    for (const QFileInfo& entry : entries)
        if (!entry.isSymLink() && entry.isFile() && entry.lastModified() < cutoff) QFile::remove(entry.filePath());
}

// JPEG has no transparency: transparent parts go on white rather than black.
QByteArray encodeJpeg(const QImage& image, int quality) {
    QImage flat = image;
    // The painter ends with this block, so `flat` is finished before the writer reads it. An
    // opaque image skips the copy.
    if (image.hasAlphaChannel()) {
        flat = QImage(image.size(), QImage::Format_RGB32);
        flat.fill(Qt::white);
        QPainter painter(&flat);
        painter.drawImage(0, 0, image);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(std::clamp(quality, 0, 100));
    // An empty array is the failure signal that `encodedPick` tests for.
    if (!writer.write(flat)) return {};
    return bytes;
}

// Writes the re-encoded pick under a unique name in the private folder; the path, or empty.
QString keepPick(const QString& folder, const QString& fileName, const QByteArray& bytes) {
    // The random part keeps two picks of the same name apart: "shop front.jpg" is stored as "shop
    // front-" plus 12 hexadecimal digits plus ".jpg". The suggested file name in the pick stays
    // without it.
    const QString unique = QFileInfo(fileName).completeBaseName() + QLatin1Char('-') +
                           QUuid::createUuid().toString(QUuid::Id128).left(12) + QStringLiteral(".jpg");
    const QString path = QDir(folder).filePath(unique);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return {};
    file.write(bytes);
    // QSaveFile writes to a temporary file and renames it here. A failed write also makes the
    // commit fail, so a truncated picture never appears under `path`.
    if (!file.commit()) return {};
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return path;
}

// Taken on the window's thread; the folder is made and read on the worker.
struct PickJob {
    QDateTime staleBefore;
    std::optional<int> quality;
};

// Takes the result gathered so far and hands it back with one more picture. On failure it returns
// a fresh result instead, so the caller must check `failed()` before going on.
PictureResult encodedPick(const PickJob& job, const QString& folder, const QImage& image, const QString& fileName,
                          PictureResult result) {
    PickedPicture pick;
    pick.fileName = jpegNameFor(fileName);
    pick.mimeType = QStringLiteral("image/jpeg");
    // The quality is unset only for an image that came without a file; `prepareFilesNow` calls
    // this only when one was asked for.
    pick.bytes = encodeJpeg(image, job.quality.value_or(100));
    if (pick.bytes.isEmpty()) return PictureResult::failure(QStringLiteral("%1 could not be encoded").arg(fileName));
    pick.path = keepPick(folder, pick.fileName, pick.bytes);
    if (pick.path.isEmpty())
        return PictureResult::failure(QStringLiteral("%1 could not be kept for upload").arg(fileName));
    result.pictures.append(std::move(pick));
    return result;
}

// Blocks on the disk and the codecs: runs on a worker.
PictureResult prepareFilesNow(const QStringList& paths, const PickJob& job) {
    const QString folder = pickedPicturesFolder();
    removeStalePicks(folder, job.staleBefore);
    PictureResult result;
    result.status = PictureResult::Status::picked;
    for (const QString& path : paths) {
        const QString name = QFileInfo(path).fileName();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return PictureResult::failure(QStringLiteral("%1 cannot be read: %2").arg(name, file.errorString()));
        // The bounded reader's caps (bytes, pixels, the decoder's memory): a camera's photo opens,
        // a file that would take the program's memory is refused with its reason.
        if (file.size() > kMaxPictureBytes)
            return PictureResult::failure(QStringLiteral("%1: %2").arg(name, pictureTooLargeText(file.size())));
        // Reads at most one byte past the cap: a file that grew after the size check stays bounded
        // in memory, yet is still long enough to be seen as too large.
        QByteArray original = file.read(kMaxPictureBytes + 1);
        PictureRead read = readPicture(original, {.upright = true});  // a phone's photo stands the way it was taken
        if (!read.ok()) return PictureResult::failure(QStringLiteral("%1: %2").arg(name, read.error));
        const QImage image = std::move(read.image);
        // Without a quality, decoding served only to prove that the file is a picture. The
        // original bytes then go on unchanged, `path` names the user's own file, and nothing is
        // written to the private folder.
        if (job.quality) {
            result = encodedPick(job, folder, image, name, std::move(result));
            if (result.failed()) return result;
            continue;
        }
        PickedPicture pick;
        pick.mimeType = QMimeDatabase().mimeTypeForFileNameAndData(path, original).name();
        pick.bytes = std::move(original);
        pick.fileName = name;
        pick.path = path;
        result.pictures.append(std::move(pick));
    }
    return result;
}

PickJob pickJobFor(const PictureRequest& request) {
    // A pick made at noon on the 2nd clears files last modified before noon on the 1st.
    return {timing::now().addDays(-1), request.quality};
}

}  // namespace

void tellPickFailure(const PictureResult& result) {
    // `told` is read but not set here, so a second call with the same result shows the toast
    // again.
    if (result.failed() && !result.told && !result.error.isEmpty()) snackbarV2(AlertType::error, result.error);
}

PicturePicker& PicturePicker::instance() {
    auto& picker = installedPicturePicker();
    // Created on demand, so this never returns a null reference, even after `install(nullptr)`.
    if (!picker) picker = std::make_unique<UnavailablePicturePicker>();
    return *picker;
}

void PicturePicker::install(std::unique_ptr<PicturePicker> picker) {
    // Destroys the previous picker, so a reference obtained from `instance()` earlier must not be
    // used after this.
    installedPicturePicker() = std::move(picker);
}

QString pickedPicturesFolder() {
    // Under the user's own data folder rather than the shared temporary folder, readable by the owner only.
    const QString path = QDir(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation))
                             .filePath(QStringLiteral("picked-pictures"));
    QDir().mkpath(path);
    // Applied on every call, so an existing folder is tightened too. The execute bit is what lets
    // the owner open files inside a directory on Unix.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return path;
}

QCoro::Task<PictureResult> preparePictureFiles(QStringList paths, PictureRequest request) {
    if (paths.isEmpty()) co_return PictureResult::cancel();
    // The lambda owns its paths and job, so the worker shares nothing with the coroutine. Awaiting
    // the future suspends the coroutine instead of blocking the calling thread.
    QFuture<PictureResult> work = QtConcurrent::run(
        [paths = std::move(paths), job = pickJobFor(request)] { return prepareFilesNow(paths, job); });
    co_return co_await work;
}

QCoro::Task<PictureResult> preparePictureImage(QImage image, QString fileName, PictureRequest request) {
    // Checked before any work starts, so an empty shot neither creates the folder nor clears old
    // picks.
    if (image.isNull()) co_return PictureResult::failure(QStringLiteral("No picture was taken"));
    QFuture<PictureResult> work =
        QtConcurrent::run([image = std::move(image), fileName = std::move(fileName), job = pickJobFor(request)] {
            const QString folder = pickedPicturesFolder();
            removeStalePicks(folder, job.staleBefore);
            PictureResult result;
            result.status = PictureResult::Status::picked;
            // There is no original file to hand on, so the image is encoded whether or not a
            // quality was asked for.
            return encodedPick(job, folder, image, fileName, std::move(result));
        });
    co_return co_await work;
}

}  // namespace kemora
