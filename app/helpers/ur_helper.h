// Links and files: opening a link with the system, the bytes of a PDF from the server or from a file
// the user picked, and the record of the files the user picked while the program runs (a local path
// that came from anywhere else is never read). Saving an attachment is in app/widgets/download_attachment.h.
#pragma once

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QString>
#include <optional>

namespace kemora {

// Hands the address to the system's link handler when it passes the allow-list (link_opener.h);
// true when the system took it.
QCoro::Task<bool> openUrl(QString address);

// The bytes of a PDF: an https address (as the server's addresses are fetched) gives the body of a
// 200 answer; a local path gives the file's bytes when the user picked that file while the program
// runs. Anything else, and any failure, gives nothing and the log line "Error generating PDF: <why>".
QCoro::Task<std::optional<QByteArray>> generatePdf(QString source);

// The files the user chose in a file dialog during this run.
class PickedFiles {
public:
    static void remember(const QString& path);
    static bool isPicked(const QString& path);
    static void forget();  // tests
};

}  // namespace kemora
