// exceljs from tests/peers as an independent writer and reader of xlsx files, SheetJS as a writer of xls
// and a reader of CSV.
#pragma once

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QStandardPaths>
#include <QString>

namespace kemora::test {

struct ExcelJsPeer {
    QString error;
    QString node = QStandardPaths::findExecutable(QStringLiteral("node"));
    QString peers = qEnvironmentVariable("KEMORA_PEERS_DIR");

    bool available() {
        if (node.isEmpty()) error = QStringLiteral("node is not installed: run scripts/setup");
        else if (!QFileInfo::exists(peers + QStringLiteral("/node_modules/exceljs/package.json")))
            error = QStringLiteral("exceljs is missing in '%1': run scripts/setup").arg(peers);
        return error.isEmpty();
    }
    // The sheets of an xlsx file as exceljs reads them (xlsx_read.js); null on failure.
    QJsonArray read(const QString& path) {
        QProcess p;
        p.start(node, {peers + QStringLiteral("/xlsx_read.js"), path});
        if (!p.waitForFinished(60000) || p.exitCode() != 0) {
            error = QString::fromUtf8(p.readAllStandardError());
            return {};
        }
        return QJsonDocument::fromJson(p.readAllStandardOutput()).array();
    }
    // The cells of a CSV file as SheetJS opens it (csv_read.js): rows of {type, value, formula}.
    QJsonArray readCsv(const QString& path) {
        QProcess p;
        p.start(node, {peers + QStringLiteral("/csv_read.js"), path});
        if (!p.waitForFinished(60000) || p.exitCode() != 0) {
            error = QString::fromUtf8(p.readAllStandardError());
            return {};
        }
        return QJsonDocument::fromJson(p.readAllStandardOutput()).array();
    }
    // An xlsx workbook made by exceljs (xlsx_write.js).
    bool write(const QString& path, const QJsonArray& sheets) { return run(QStringLiteral("xlsx_write.js"), path, sheets); }
    // An xls (BIFF8) workbook made by SheetJS (xls_write.js).
    bool writeXls(const QString& path, const QJsonArray& sheets) {
        if (!QFileInfo::exists(peers + QStringLiteral("/node_modules/xlsx/package.json"))) {
            error = QStringLiteral("the npm package xlsx is missing in '%1': run scripts/setup").arg(peers);
            return false;
        }
        return run(QStringLiteral("xls_write.js"), path, sheets);
    }

private:
    bool run(const QString& script, const QString& path, const QJsonArray& sheets) {
        QProcess p;
        p.start(node, {peers + u'/' + script, path});
        p.write(QJsonDocument(sheets).toJson(QJsonDocument::Compact));
        p.closeWriteChannel();
        if (!p.waitForFinished(60000) || p.exitCode() != 0) {
            error = QString::fromUtf8(p.readAllStandardError());
            return false;
        }
        return true;
    }
};

}  // namespace kemora::test
