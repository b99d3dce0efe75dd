// exceljs from tests/peers as an independent writer and reader of xlsx files, SheetJS as a writer of xls
// and a reader of CSV, in one node process for the whole test run (sheet_peer.js).
#pragma once

#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QString>

namespace kemora::test {

struct ExcelJsPeer {
    QString error;
    QString node = QStandardPaths::findExecutable(QStringLiteral("node"));
    QString peers = qEnvironmentVariable("KEMORA_PEERS_DIR");

    bool available() {
        if (node.isEmpty())
            error = QStringLiteral("node is not installed: run scripts/setup");
        else if (!QFileInfo::exists(peers + QStringLiteral("/node_modules/exceljs/package.json")))
            error = QStringLiteral("exceljs is missing in '%1': run scripts/setup").arg(peers);
        return error.isEmpty();
    }
    // The sheets of an xlsx file as exceljs reads them (xlsx_read.js); null on failure.
    QJsonArray read(const QString& path) { return ask(QStringLiteral("xlsx_read"), path).toArray(); }
    // The rows of an xlsx file's first sheet; none on failure.
    QJsonArray firstSheetRows(const QString& path) {
        return read(path).at(0).toObject().value(QStringLiteral("rows")).toArray();
    }
    // The cells of a CSV file as SheetJS opens it (csv_read.js): rows of {type, value, formula}.
    QJsonArray readCsv(const QString& path) { return ask(QStringLiteral("csv_read"), path).toArray(); }
    // An xlsx workbook made by exceljs (xlsx_write.js).
    bool write(const QString& path, const QJsonArray& sheets) {
        bool ok = false;
        ask(QStringLiteral("xlsx_write"), path, sheets, &ok);
        return ok;
    }
    // An xls (BIFF8) workbook made by SheetJS (xls_write.js).
    bool writeXls(const QString& path, const QJsonArray& sheets) {
        if (!QFileInfo::exists(peers + QStringLiteral("/node_modules/xlsx/package.json"))) {
            error = QStringLiteral("the npm package xlsx is missing in '%1': run scripts/setup").arg(peers);
            return false;
        }
        bool ok = false;
        ask(QStringLiteral("xls_write"), path, sheets, &ok);
        return ok;
    }

private:
    // One node process (sheet_peer.js) answers every peer of the test process in turn: starting node
    // and loading exceljs costs more than most files take. It goes with the application, ended by
    // closing its input (so it is not killed mid-answer).
    struct Server : QProcess {
        using QProcess::QProcess;
        ~Server() override {
            closeWriteChannel();
            waitForFinished(10000);
        }
    };
    Server* server() {
        static QPointer<Server> process;
        if (process && process->state() == QProcess::Running) return process;
        delete process;
        process = new Server(QCoreApplication::instance());
        process->start(node, {peers + QStringLiteral("/sheet_peer.js")});
        if (!process->waitForStarted(60000)) {
            error = process->errorString();
            delete process;
            return nullptr;
        }
        return process;
    }
    // The answer's result (null on failure, with `error` set); `ok` tells which.
    QJsonValue ask(const QString& op, const QString& path, const QJsonArray& sheets = {}, bool* ok = nullptr) {
        Server* p = server();
        if (!p) return {};
        QJsonObject request{
            {QStringLiteral("op"), op}, {QStringLiteral("path"), path}, {QStringLiteral("sheets"), sheets}};
        p->write(QJsonDocument(request).toJson(QJsonDocument::Compact) + '\n');
        // The answer is one line, read as it comes (only the new piece is searched for its end; a
        // second answer cannot follow it, since a request goes only once the one before is answered).
        QByteArray answerText;
        for (;;) {
            const QByteArray piece = p->readAllStandardOutput();
            const qsizetype end = piece.indexOf('\n');
            answerText += end < 0 ? piece : piece.left(end);
            if (end >= 0) break;
            if (p->state() != QProcess::Running || !p->waitForReadyRead(60000)) {
                error = QStringLiteral("the sheet peer stopped: ") + QString::fromUtf8(p->readAllStandardError());
                p->kill();
                return {};
            }
        }
        const QJsonObject answer = QJsonDocument::fromJson(answerText).object();
        if (!answer.value(QStringLiteral("ok")).toBool()) {
            error = answer.value(QStringLiteral("error")).toString();
            return {};
        }
        if (ok) *ok = true;
        return answer.value(QStringLiteral("result"));
    }
};

}  // namespace kemora::test
