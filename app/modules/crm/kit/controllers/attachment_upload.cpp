/*
 * Two coroutines serve a dialog's attachments: one puts a picked path into the dialog's field, the
 * other sends that file and empties the field once a stored record comes back. Both work through
 * references into `owner`, so after each wait they check a QPointer to it before touching them.
 */
#include "app/modules/crm/kit/controllers/attachment_upload.h"

#include "app/data/api/services/media_file_services.h"
#include "app/platform/file_picker.h"
#include "app/platform/save_in_flight.h"
#include "app/platform/toasts.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>

namespace kemora::crm_kit {

QCoro::Task<> pickAttachment(QObject* owner, Rx<QString>& path) {
    QPointer<QObject> self(owner);
    auto pick = FilePicker::instance().pickFile({});
    const std::optional<QString> picked = co_await std::move(pick);
    // No value leaves an earlier choice as it was; an empty path passes on and replaces it.
    if (!self || !picked) co_return;
    path.set(*picked);
    if (picked->isEmpty()) snackbarV2(AlertType::error, QStringLiteral("Please Select File First"));
}

QCoro::Task<> uploadAttachment(QObject* owner, Rx<bool>& busy, Rx<QString>& path, RxList<MediaModel>& attachments,
                               QString folder) {
    if (path.value().isEmpty()) {
        snackbarV2(AlertType::error, QStringLiteral("Please Select Image First"));
        co_return;
    }
    const SaveInFlight uploading(owner, busy);
    if (!uploading) co_return;  // another is on its way
    QPointer<QObject> self(owner);
    const QJsonObject data{{QStringLiteral("folder"), folder}};
    auto call = MediaFilervices::imageUpload(QString::fromUtf8(QJsonDocument(data).toJson(QJsonDocument::Compact)),
                                             path.value());
    const std::optional<MediaModel> stored = co_await std::move(call);
    if (!self || !stored) co_return;
    attachments.append(*stored);
    // With the path cleared, another press stops at the check for a file, so the same file is not
    // attached twice.
    path.set(QString());
    snackbarV2(AlertType::success, QStringLiteral("Image Uploaded Succesfully"));
}

}  // namespace kemora::crm_kit
