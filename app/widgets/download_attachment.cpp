/*
 * Saves an attachment in one coroutine: it asks for a target, puts up a progress dialog, awaits
 * the bytes and writes them to disk. Every step after the target is chosen records its failure in
 * `why`, where empty text means success, so the progress dialog is closed at one place before the
 * outcome is shown. The target picker is a replaceable function held for the whole program.
 */
#include "app/widgets/download_attachment.h"

#include "app/data/api/base_api.h"
#include "app/helpers/filename_santizer.h"
#include "app/platform/toasts.h"
#include "app/platform/ui/navigator.h"
#include "app/widgets/placeholders.h"

#include <QFile>
#include <QFileDialog>
#include <QPointer>
#include <QRegularExpression>
#include <QSaveFile>

namespace kemora {

namespace {

// An empty function stands for the system's save dialog.
SaveLocationPicker& saveLocationPicker() {
    static SaveLocationPicker p;
    return p;
}

QString pickSaveLocation(const QString& title, const QString& proposed) {
    if (saveLocationPicker()) return saveLocationPicker()(title, proposed);
    return QFileDialog::getSaveFileName(Navigator::instance() ? Navigator::instance()->host() : nullptr, title,
                                        proposed);
}

struct Failure {
    QString why;
};

// Closes the progress dialog when it is still the top entry.
void closeProgress(Navigator* nav, OwnerId progress) {
    // back() closes whatever is on top, so the ids are compared first: another dialog opened over
    // the progress, or a progress already gone, is left alone. An id of 0 means no progress dialog
    // was shown.
    if (nav && progress && nav->topId() == progress) nav->back();
}

}  // namespace

void setSaveLocationPicker(SaveLocationPicker p) {
    saveLocationPicker() = std::move(p);
}

// `media` is taken by value because the coroutine outlives the caller's expression once it
// suspends.
QCoro::Task<> downloadAttachmentFile(MediaModel media) {
    const QString proposed =
        sanitizeFilename(media.originalName.value_or(QString()) + media.extension.value_or(QString()));
    const QString target = pickSaveLocation(QStringLiteral("Save file as"), proposed);
    auto fail = [](const QString& why) {
        // A transfer failure already names its kind ("HttpException: …", "TimeoutException: …").
        static const QRegularExpression named(QStringLiteral("^[A-Za-z]*Exception: "));
        // "HttpException: timeout" is kept as it is, while "Invalid file path" becomes "Exception:
        // Invalid file path".
        const QString told = named.match(why).hasMatch() ? why : QStringLiteral("Exception: ") + why;
        snackbarV2(AlertType::error, QStringLiteral("Download Failed: ") + told, {.isPlaySound = true});
    };
    // A cancelled picker ends here, before any dialog or transfer starts, and is reported as a
    // failure.
    if (target.isEmpty()) {
        fail(QStringLiteral("Save location not selected"));
        co_return;
    }

    // The navigator may be destroyed while the download is awaited; the QPointer then turns null
    // and closeProgress() does nothing.
    QPointer<Navigator> nav = Navigator::instance();
    OwnerId progress = 0;
    if (nav) {
        DialogOptions options;
        options.dismissible = false;
        QCoro::connect(nav->showDialog([] { return new CustomLoading; }, options), nav.data(), [](const NavResult&) {});
        // The id has to be read straight after showDialog(), while the progress dialog is the top
        // entry.
        progress = nav->topId();
    }

    QString why;
    const QString path = media.path.value_or(QString());
    if (path.isEmpty()) {
        why = QStringLiteral("Invalid file path");
    } else {
        auto fetching = ApiReq::getFileBytes(path);
        const FileDownload download = co_await std::move(fetching);
        if (download.refusedAddress) {
            why = QStringLiteral("Invalid file path");
        } else if (!download.failure.isEmpty()) {
            // A transfer cut short is a failure, never a saved file.
            why = download.failure;
        } else if (!download.bytes) {
            why = QStringLiteral("Failed to download file");
        } else {
            // QSaveFile writes to a temporary file and replaces the target only in commit(), so a
            // failed or short write leaves an existing file as it was.
            QSaveFile file(target);
            if (!file.open(QIODevice::WriteOnly) || file.write(*download.bytes) != download.bytes->size() ||
                !file.commit())
                why = file.errorString();
        }
    }
    closeProgress(nav, progress);
    if (!why.isEmpty()) {
        fail(why);
        co_return;
    }
    snackbarV2(AlertType::info, QStringLiteral("Download Success"), {.isPlaySound = true});
}

}  // namespace kemora
