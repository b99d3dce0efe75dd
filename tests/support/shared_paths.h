// A stand-in for the system's share sheet that keeps the path of each file handed to it (and the
// bytes of each "Save as") and does nothing else; installed for as long as it lives.
#pragma once

#include "app/widgets/file_share.h"

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <QStringList>

namespace kemora::test {

class SharedPaths : public FileShare {
public:
    SharedPaths() { install(this); }
    ~SharedPaths() override { uninstall(this); }
    Q_DISABLE_COPY_MOVE(SharedPaths)
    void shareFile(const QString& path, const QString&, const QString&) override { shared.append(path); }
    void openPdf(const QByteArray&, const QString&) override {}
    QCoro::Task<QString> saveToDownloads(QByteArray, QString fileName) override { co_return fileName; }
    void saveAs(QWidget*, const QByteArray& bytes, const QString& fileName) override {
        saved.append(bytes);
        savedNames.append(fileName);
    }
    QStringList shared;
    QList<QByteArray> saved;  // what each "Save as" was asked to write, and under which name
    QStringList savedNames;
};

}  // namespace kemora::test
