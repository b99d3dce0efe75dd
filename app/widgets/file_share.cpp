/*
 * Writes finished documents to disk, hands them to the desktop and later clears the leftovers. The
 * desktop share and the private-folder helpers write through the same commit-or-nothing step, and
 * file names pass through sanitizeFilename before they become part of a path. One process-wide
 * pointer decides which share current() returns, with a built-in desktop object as the fallback.
 * The clean-up collects the private folders on a worker thread and deletes by suffix and age, so a
 * new kind of passing file must be listed in programPrivateFolders to be removed.
 */
#include "app/widgets/file_share.h"

#include "app/helpers/export/export_helper.h"
#include "app/helpers/filename_santizer.h"
#include "app/platform/timing.h"

#include <QCoro/QCoroFuture>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFuture>
#include <QLoggingCategory>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUrl>
#include <QtConcurrent/QtConcurrentRun>

namespace kemora {

namespace {

Q_LOGGING_CATEGORY(lcPassingFiles, "kemora.files")

FileShare* g_installedShare = nullptr;

// QSaveFile writes beside the target and renames in commit(), so a failed write leaves an existing
// file of that name as it was. The result of write() needs no check here: after a write error
// commit() returns false.
bool writeShareFile(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    file.write(bytes);
    return file.commit();
}

// "name.pdf", then "name (1).pdf", … so that a save never overwrites an earlier one.
QString freeDownloadPath(const QDir& dir, const QString& fileName) {
    const QFileInfo info(fileName);
    // Only the last suffix is split off: "list.tar.gz" gives the base "list.tar" and ".gz", so its
    // second copy is "list.tar (1).gz".
    const QString base = info.completeBaseName();
    const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    QString candidate = dir.filePath(fileName);
    for (int n = 1; QFileInfo::exists(candidate) && n < 1000; ++n)
        candidate = dir.filePath(QStringLiteral("%1 (%2)%3").arg(base).arg(n).arg(suffix));
    return candidate;
}

class DesktopFileShare : public FileShare {
public:
    // A desktop has no share sheet: the folder holding the file opens, so it can be attached or moved.
    void shareFile(const QString& path, const QString&, const QString&) override {
        // The subject and the text have no use here; only the folder part of the path is opened.
        QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absolutePath()));
    }
    void openPdf(const QByteArray& bytes, const QString& fileName) override {
        // The name is not numbered as in the downloads folder: opening "bill.pdf" twice replaces
        // the first private copy. An empty path means the copy failed, and then nothing opens.
        const QString path = writePrivateTempFile(sanitizeFilename(fileName), bytes);
        if (!path.isEmpty()) QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    }
    QCoro::Task<QString> saveToDownloads(QByteArray bytes, QString fileName) override {
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
        // The folder, bytes and name are captured as copies because the work runs on a pool
        // thread. An empty result covers both a folder that cannot be created and a failed write.
        auto work = [folder, bytes, fileName]() -> QString {
            QDir dir(folder);
            if (!dir.mkpath(QStringLiteral("."))) return {};
            const QString path = freeDownloadPath(dir, sanitizeFilename(fileName));
            return writeShareFile(path, bytes) ? path : QString();
        };
        QFuture<QString> future = QtConcurrent::run(work);
        // Awaiting the future suspends this coroutine instead of blocking the caller's thread
        // while the disk works.
        co_return co_await future;
    }
    void saveAs(QWidget* parent, const QByteArray& bytes, const QString& fileName) override {
        auto* dialog = new QFileDialog(parent, QStringLiteral("Save PDF"),
                                       QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                                           .filePath(sanitizeFilename(fileName)),
                                       QStringLiteral("PDF (*.pdf)"));
        dialog->setAcceptMode(QFileDialog::AcceptSave);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        // open() returns at once and the user chooses later, when the caller's `bytes` reference
        // may be gone, so the handler keeps its own copy. Cancelling emits no fileSelected and
        // writes nothing.
        QObject::connect(dialog, &QFileDialog::fileSelected, dialog,
                         [bytes](const QString& path) { writeShareFile(path, bytes); });
        dialog->open();
    }
};

}  // namespace

FileShare* FileShare::current() {
    static DesktopFileShare desktop;
    return g_installedShare ? g_installedShare : &desktop;
}

void FileShare::install(FileShare* share) {
    g_installedShare = share;
}

void FileShare::uninstall(FileShare* share) {
    // Clears the pointer only for the share that is still installed: after installing A and then
    // B, uninstalling A leaves B in place.
    if (g_installedShare == share) g_installedShare = nullptr;
}

QString privateTempFolder() {
    // Under the user's own data folder rather than the shared temporary folder, readable by the owner only.
    QDir base(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation));
    const QString path = base.filePath(QStringLiteral("print-temp"));
    QDir().mkpath(path);
    // Set on each call, so a folder that already existed is narrowed too. The execute bit is what
    // lets the owner enter a directory.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return path;
}

QString writePrivateTempFile(const QString& fileName, const QByteArray& bytes) {
    const QString path = QDir(privateTempFolder()).filePath(sanitizeFilename(fileName));
    if (!writeShareFile(path, bytes)) return {};
    // Comes after the write because the file exists under its final name only once it has been
    // committed.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return path;
}

QList<PrivateFolder> programPrivateFolders() {
    return {
        {exportFolder(), {QStringLiteral("xlsx"), QStringLiteral("csv"), QStringLiteral("pdf")}},
        {privateTempFolder(), {QStringLiteral("pdf")}},
    };
}

int removeFilesOlderThan(const QList<PrivateFolder>& folders, const QDateTime& cutoff) {
    int removed = 0;
    for (const PrivateFolder& folder : folders) {
        if (folder.path.isEmpty()) continue;
        const QFileInfo where(folder.path);
        // A folder replaced by a link could point anywhere: leave it alone.
        if (where.isSymLink() || !where.isDir()) continue;
        const QFileInfoList entries =
            QDir(folder.path).entryInfoList(QDir::Files | QDir::NoSymLinks | QDir::NoDotAndDotDot);
        for (const QFileInfo& entry : entries) {
            if (entry.isSymLink() || !entry.isFile()) continue;
            // suffix() is the part after the last dot: "LIST.PDF" matches "pdf", while
            // "list.pdf.tmp" counts as "tmp" and stays.
            if (!folder.suffixes.contains(entry.suffix(), Qt::CaseInsensitive)) continue;
            // A file modified exactly at the cutoff is kept. One that cannot be removed is logged
            // and the loop goes on to the next.
            if (entry.lastModified() >= cutoff) continue;
            // Removing unlinks that one name: had it become a link since it was listed, the link
            // would go, never what it points to.
            if (QFile::remove(entry.absoluteFilePath()))
                ++removed;
            else
                qCWarning(lcPassingFiles).noquote() << "Could not remove an old file in" << folder.path;
        }
    }
    return removed;
}

QCoro::Task<int> removeFilesOlderThanInBackground(std::function<QList<PrivateFolder>()> folders, QDateTime cutoff) {
    // The callback is moved into the task and called there because finding the folders may itself
    // touch the disk.
    QFuture<int> work =
        QtConcurrent::run([folders = std::move(folders), cutoff] { return removeFilesOlderThan(folders(), cutoff); });
    co_return co_await work;
}

QCoro::Task<int> removeStaleProgramFiles() {
    auto work = removeFilesOlderThanInBackground(&programPrivateFolders, timing::now().addDays(-1));
    co_return co_await std::move(work);
}

}  // namespace kemora
