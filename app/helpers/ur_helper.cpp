/*
 * Opens links and loads PDF bytes, each after a check of its source. generatePdf takes either a
 * server address that ApiReq allows or a local file that was passed to PickedFiles::remember
 * before. The picked paths sit in one set shared by the whole program until forget clears it.
 */
#include "app/helpers/ur_helper.h"

#include "app/data/api/base_api.h"
#include "app/helpers/link_opener.h"

#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSet>

namespace kemora {

namespace {

Q_LOGGING_CATEGORY(lcUrHelper, "kemora.links")

QSet<QString>& pickedFiles() {
    static QSet<QString> files;
    return files;
}

// Resolves symbolic links and dots so that two spellings of one file, such as a/../b.pdf and
// b.pdf, share one entry. A file that does not exist has no canonical path and falls back to its
// absolute one.
QString canonical(const QString& path) {
    const QFileInfo info(path);
    const QString real = info.canonicalFilePath();
    return real.isEmpty() ? info.absoluteFilePath() : real;
}

// Logs the reason and returns the empty result, so generatePdf can log and leave in one co_return.
std::optional<QByteArray> failed(const QString& why) {
    qCWarning(lcUrHelper).noquote() << QStringLiteral("Error generating PDF: ") + why;
    return std::nullopt;
}

}  // namespace

void PickedFiles::remember(const QString& path) {
    if (!path.isEmpty()) pickedFiles().insert(canonical(path));
}
bool PickedFiles::isPicked(const QString& path) {
    return !path.isEmpty() && pickedFiles().contains(canonical(path));
}
void PickedFiles::forget() {
    pickedFiles().clear();
}

QCoro::Task<bool> openUrl(QString address) {
    const std::optional<QUrl> url = checkedLink(address);
    if (!url) co_return false;
    co_return LinkOpener::current()->openLink(*url);
}

QCoro::Task<std::optional<QByteArray>> generatePdf(QString source) {
    if (source.isEmpty()) co_return std::nullopt;
    if (source.startsWith(QLatin1String("http"), Qt::CaseInsensitive)) {
        const QUrl url(source, QUrl::StrictMode);
        if (!ApiReq::isAllowedServerUrl(url)) co_return failed(QStringLiteral("only https addresses are fetched"));
        auto fetching = ApiReq::getFileBytes(source);
        const FileDownload download = co_await std::move(fetching);
        // A transfer cut short is a failure, never a document.
        if (!download.failure.isEmpty()) co_return failed(download.failure);
        co_return download.bytes;
    }
    if (!PickedFiles::isPicked(source)) co_return failed(QStringLiteral("not a file the user picked"));
    QFile file(source);
    // A picked file that has since gone gives no result and no log line; an existing empty file
    // gives an empty array instead.
    if (!file.exists()) co_return std::nullopt;
    if (!file.open(QIODevice::ReadOnly)) co_return failed(file.errorString());
    co_return file.readAll();
}

}  // namespace kemora
