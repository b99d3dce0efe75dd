// Picking pictures for upload (product and category images, logos, photos, attachments): one
// interface for every screen, whatever the source. The program installs the desktop picker (open-file
// dialog, camera page); tests install a fake. A pick is re-encoded at the asked quality on a worker
// thread and written to a private file, because the upload services send a file by its path.
#pragma once

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class QImage;

namespace kemora {

enum class PictureSource { file, camera, gallery };

struct PictureRequest {
    PictureSource source = PictureSource::gallery;
    // JPEG quality 0–100 of the re-encoded picture; unset hands the file on as it is (a camera shot,
    // which has no file, is then encoded at 100).
    std::optional<int> quality;
    bool multiple = false;  // several pictures at once (file and gallery only)
};

struct PickedPicture {
    QByteArray bytes;  // what is uploaded
    QString fileName;  // suggested: the picked file's name, ".jpg" when re-encoded
    QString mimeType;  // "image/jpeg" when re-encoded
    QString path;      // a file holding `bytes`, for the upload services
};

struct PictureResult {
    enum class Status { picked, cancelled, failed };
    Status status = Status::cancelled;
    QList<PickedPicture> pictures;  // in the order picked; empty unless picked
    QString error;                  // why it failed, as the user is told (tellPickFailure)
    bool told = false;              // the picker has told the user already

    bool picked() const { return status == Status::picked; }
    bool cancelled() const { return status == Status::cancelled; }
    bool failed() const { return status == Status::failed; }

    static PictureResult cancel() { return {}; }
    static PictureResult failure(QString why) { return {Status::failed, {}, std::move(why)}; }
};

// A failed pick's reason as an error toast (once: not when the picker has told it); nothing for a
// pick or a cancel. Every screen that picks says so after its pick.
void tellPickFailure(const PictureResult& result);

class PicturePicker {
public:
    virtual ~PicturePicker() = default;
    virtual QCoro::Task<PictureResult> pick(PictureRequest request) = 0;

    // The program's picker: one that always fails until the desktop one (or a test's) is installed.
    static PicturePicker& instance();
    // nullptr restores the failing one.
    static void install(std::unique_ptr<PicturePicker> picker);
};

// Turns the chosen files into picks, on a worker thread: each is decoded by the bounded reader
// (`readPicture`: a file that is no picture, or over its caps, fails the whole pick with the
// reason), re-encoded when the request asks for a quality, and written to the private folder.
// No paths: a cancel.
QCoro::Task<PictureResult> preparePictureFiles(QStringList paths, PictureRequest request);
// The same for a picture that has no file (a camera shot), named `fileName` (".jpg" is put on).
QCoro::Task<PictureResult> preparePictureImage(QImage image, QString fileName, PictureRequest request);

// The folder of the re-encoded files (owner-only); those older than a day go at the next pick.
QString pickedPicturesFolder();

}  // namespace kemora
