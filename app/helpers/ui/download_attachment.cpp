/*
 * Saves an attachment from the server to a place the user picks. The steps run in a fixed order:
 * ask for the target, open a progress dialog, check the address, fetch, write, close the dialog,
 * report by toast. Once the dialog is open, failures only fill `why`, so that one place closes the
 * dialog and reports.
 */
#include "app/helpers/ui/download_attachment.h"

#include "app/data/api/base_api.h"
#include "app/helpers/filename_santizer.h"
#include "app/helpers/http_overrides.h"
#include "app/platform/toasts.h"
#include "app/routes/navigator.h"
#include "app/widgets/placeholders.h"

#include <QCoro/QCoroNetworkReply>
#include <QFile>
#include <QFileDialog>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSaveFile>
#include <memory>

namespace kemora {

namespace {

SaveLocationPicker& saveLocationPicker() {
    static SaveLocationPicker p;
    return p;
}

QString pickSaveLocation(const QString& title, const QString& proposed) {
    if (saveLocationPicker()) return saveLocationPicker()(title, proposed);
    return QFileDialog::getSaveFileName(Navigator::instance() ? Navigator::instance()->host() : nullptr, title, proposed);
}

struct Failure {
    QString why;
};

// Closes the progress dialog when it is still the top entry.
void closeProgress(Navigator* nav, OwnerId progress) {
    // An entry opened above the progress dialog in the meantime must not be popped in its place.
    // An id of 0 means no dialog was opened.
    if (nav && progress && nav->topId() == progress) nav->back();
}

}  // namespace

void setSaveLocationPicker(SaveLocationPicker p) { saveLocationPicker() = std::move(p); }

QCoro::Task<> downloadAttachmentFile(MediaModel media) {
    const QString proposed =
        sanitizeFilename(media.originalName.value_or(QString()) + media.extension.value_or(QString()));
    const QString target = pickSaveLocation(QStringLiteral("Save file as"), proposed);
    auto fail = [](const QString& why) {
        snackbarV2(AlertType::error, QStringLiteral("Download Failed: Exception: ") + why, {.isPlaySound = true});
    };
    if (target.isEmpty()) {
        fail(QStringLiteral("Save location not selected"));
        co_return;
    }

    // A guarded pointer, because the navigator can go away while the download is awaited.
    QPointer<Navigator> nav = Navigator::instance();
    OwnerId progress = 0;
    if (nav) {
        DialogOptions options;
        options.dismissible = false;
        // The dialog is not awaited, since the download has to run while it shows. Its id is read
        // straight after, while it is the top entry.
        QCoro::connect(nav->showDialog([] { return new CustomLoading; }, options), nav.data(), [](const NavResult&) {});
        progress = nav->topId();
    }

    QString why;
    const QString path = media.path.value_or(QString());
    const QUrl url(path, QUrl::StrictMode);
    if (path.isEmpty()) {
        why = QStringLiteral("Invalid file path");
    } else if (!ApiReq::isAllowedServerUrl(url)) {
        why = QStringLiteral("Invalid file path");
    } else {
        QNetworkRequest request(url);
        request.setTransferTimeout(ApiReq::transferTimeoutMs());
        // deleteLater rather than delete, as the coroutine may be resumed from within one of the
        // reply's own signals.
        std::unique_ptr<QNetworkReply, void (*)(QNetworkReply*)> reply(MyHttpOverrides::client()->get(request),
                                                                        [](QNetworkReply* r) { r->deleteLater(); });
        co_await reply.get();
        // A request that got no HTTP response has no status and reads as 0, so it fails here too.
        if (reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() != 200) {
            why = QStringLiteral("Failed to download file");
        } else {
            // The bytes go to a temporary file that commit renames over the target, so a failed
            // write leaves an existing file as it was.
            QSaveFile file(target);
            if (!file.open(QIODevice::WriteOnly) || file.write(reply->readAll()) < 0 || !file.commit())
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
