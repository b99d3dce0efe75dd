// Saving an attachment and fetching a document from the server, against a bare loopback server that
// can cut a body short or reset the connection: a transfer that did not arrive whole is a failure with
// its reason, never a saved file or a document.
#include "app/helpers/ur_helper.h"
#include "app/widgets/download_attachment.h"
#include "tests/support/coro.h"
#include "tests/support/raw_http_server.h"
#include "tests/support/test_main.h"
#include "tests/support/toast_recorder.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_attachment_download {
using namespace kemora;
using kemora::test::RawHttpServer;

namespace {

const QByteArray kDocument = "%PDF-1.4\n" + QByteArray(991, 'd');  // 1,000 bytes

// How the server answers: the whole document; its first 100 bytes then a close (at once, which the
// HTTP stack may notice, or a little later, which it takes for the end of the body) or a reset; or a
// 404. Whichever way the stack reads a cut, it must be a failure.
void answerAs(QTcpSocket* socket, const QString& how) {
    if (how == QLatin1String("missing")) {
        socket->write(RawHttpServer::answer(404, "gone", "text/plain"));
        return;
    }
    const QByteArray head = "HTTP/1.1 200 OK\r\nContent-Type: application/pdf\r\nContent-Length: 1000\r\n\r\n";
    if (how == QLatin1String("whole")) {
        socket->write(head + kDocument);
        return;
    }
    socket->write(head + kDocument.left(100));
    if (how == QLatin1String("reset"))
        RawHttpServer::reset(socket);
    else if (how == QLatin1String("cut later"))
        QTimer::singleShot(50, socket, [socket] { socket->disconnectFromHost(); });
    else
        socket->disconnectFromHost();
}

}  // namespace

class TestAttachmentDownload : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { setSaveLocationPicker(nullptr); }

    void saveAttachment_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("toast");  // a regular expression for the one toast
        QTest::newRow("whole") << "whole"
                               << "^Download Success$";
        const QString cut =
            "^Download Failed: (HttpException: the answer was cut short \\(100 of 1000 bytes\\)|Exception: .+)$";
        QTest::newRow("cut short") << "cut" << cut;
        QTest::newRow("cut short, closed later") << "cut later" << cut;
        QTest::newRow("reset mid-body") << "reset"
                                        << "^Download Failed: .+";
        QTest::newRow("404") << "missing"
                             << "^Download Failed: Exception: Failed to download file$";
    }
    void saveAttachment() {
        QFETCH(QString, how);
        QFETCH(QString, toast);
        RawHttpServer server([&](QTcpSocket* socket, const QByteArray&, const QByteArray&) { answerAs(socket, how); });
        QTemporaryDir dir;
        // A file already at the chosen place is replaced only by a whole download.
        const QString target = dir.filePath(QStringLiteral("report.pdf"));
        QFile old(target);
        QVERIFY(old.open(QIODevice::WriteOnly) && old.write("old copy") == 8);
        old.close();
        QString proposed;
        setSaveLocationPicker([&](const QString&, const QString& name) {
            proposed = name;
            return target;
        });
        media_model::MediaModel media;
        media.path = server.origin() + QStringLiteral("/files/report");
        media.originalName = QStringLiteral("report");
        media.extension = QStringLiteral(".pdf");

        test::ToastRecorder toasts;
        test::await(downloadAttachmentFile(media), 10000);
        QCOMPARE(proposed, QStringLiteral("report.pdf"));
        QCOMPARE(toasts.toasts.size(), 1);
        QVERIFY2(QRegularExpression(toast).match(toasts.toasts.first().message).hasMatch(),
                 qPrintable(toasts.toasts.first().message));
        const bool whole = how == QLatin1String("whole");
        QCOMPARE(toasts.toasts.first().type, whole ? AlertType::info : AlertType::error);
        QCOMPARE(toasts.sounds, 1);
        QFile saved(target);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll(), whole ? kDocument : QByteArray("old copy"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("report.pdf")});
    }

    void documentBytes_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("logged");  // the start of the log line; empty: none
        QTest::newRow("whole") << "whole"
                               << "";
        QTest::newRow("cut short") << "cut"
                                   << "Error generating PDF: ";
        QTest::newRow("cut short, closed later") << "cut later"
                                                 << "Error generating PDF: ";
        QTest::newRow("reset mid-body") << "reset"
                                        << "Error generating PDF: ";
        QTest::newRow("404") << "missing"
                             << "";
    }
    void documentBytes() {
        QFETCH(QString, how);
        QFETCH(QString, logged);
        RawHttpServer server([&](QTcpSocket* socket, const QByteArray&, const QByteArray&) { answerAs(socket, how); });
        if (!logged.isEmpty())
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression(QLatin1Char('^') + QRegularExpression::escape(logged)));
        const std::optional<QByteArray> bytes =
            test::await(generatePdf(server.origin() + QStringLiteral("/files/a.pdf")), 10000);
        if (how == QLatin1String("whole"))
            QCOMPARE(bytes, std::optional<QByteArray>(kDocument));
        else
            QCOMPARE(bytes, std::nullopt);
    }
};

KEMORA_TEST_MAIN(TestAttachmentDownload)
}  // namespace tst_attachment_download
#include "tst_attachment_download.moc"
