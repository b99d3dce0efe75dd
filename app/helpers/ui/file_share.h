// Where a finished document goes besides a printer: opened in the system's viewer, shared, saved in
// the downloads folder or saved where the user chooses. Replaceable, so tests record what was shared.
// Temporary copies live in a folder only this user can read.
#pragma once

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QString>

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

    static FileShare* current();             // the desktop one when none is installed
    static void install(FileShare* share);   // the caller keeps ownership
    static void uninstall(FileShare* share);
};

// The program's own temporary folder (created, owner-only permissions).
QString privateTempFolder();
// Writes `bytes` under the (already sanitised) file name in the private folder; the path, or empty.
QString writePrivateTempFile(const QString& fileName, const QByteArray& bytes);

}  // namespace kemora
