// Where a finished document goes besides a printer: opened in the system's viewer, shared, saved in
// the downloads folder or saved where the user chooses. Replaceable, so tests record what was shared.
// Temporary copies live in a folder only this user can read.
#pragma once

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace kemora {

class FileShare {
public:
    virtual ~FileShare() = default;
    // Hands a written file to the system with a subject and a line of text.
    virtual void shareFile(const QString& path, const QString& subject, const QString& text) = 0;
    // Opens the bytes in the system's viewer under `fileName` (a private temporary copy).
    virtual void openPdf(const QByteArray& bytes, const QString& fileName) = 0;
    // Saves the bytes in the downloads folder; the final path, or empty on failure.
    virtual QCoro::Task<QString> saveToDownloads(QByteArray bytes, QString fileName) = 0;
    // Asks where to save, proposing `fileName`.
    virtual void saveAs(QWidget* parent, const QByteArray& bytes, const QString& fileName) = 0;

    static FileShare* current();            // the desktop one when none is installed
    static void install(FileShare* share);  // the caller keeps ownership
    static void uninstall(FileShare* share);
};

// The program's own temporary folder (created, owner-only permissions).
QString privateTempFolder();
// Writes `bytes` under the (already sanitised) file name in the private folder; the path, or empty.
QString writePrivateTempFile(const QString& fileName, const QByteArray& bytes);

// Files the program writes only for the moment (exported lists handed to a spreadsheet program, PDFs
// handed to a viewer, a printer or a share) would pile up in its private folders: the old ones are
// removed at start. Only the program's own kinds of file, only in those folders, never through a link.
struct PrivateFolder {
    QString path;
    QStringList suffixes;  // of the files written there: lower case, no dot; matched in any case
};

// The program's private folders of passing files: the export folder (xlsx, csv, pdf) and the private
// temporary folder (pdf). Finding them creates them (owner-only), as their writers do.
QList<PrivateFolder> programPrivateFolders();

// Removes from each folder the regular files with one of its suffixes last modified before `cutoff`.
// Nothing else is touched: no sub-folder or what it holds, no symbolic link or what it points to,
// nothing at all in a folder that is itself a link. How many files went. Blocks on the disk.
int removeFilesOlderThan(const QList<PrivateFolder>& folders, const QDateTime& cutoff);

// The same on a worker thread; `folders` is called there too.
QCoro::Task<int> removeFilesOlderThanInBackground(std::function<QList<PrivateFolder>()> folders, QDateTime cutoff);

// At start: the program's passing files last modified more than a day before `timing::now()`, on a
// worker thread. Nobody needs to wait for it.
QCoro::Task<int> removeStaleProgramFiles();

}  // namespace kemora
