// Clearing the program's old passing files: files of set modification times, of the program's
// kinds and of others, sub-folders and symbolic links (to a file, and a folder that is a link),
// and the start-up clean of the real private folders on a worker thread.
#include "app/helpers/export/export_helper.h"
#include "app/platform/timing.h"
#include "app/widgets/file_share.h"
#include "tests/support/coro.h"
#include "tests/support/temp_env.h"
#include "tests/support/test_main.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_stale_files {
using namespace kemora;

namespace {

const QDateTime kNow(QDate(2026, 12, 17), QTime(10, 0), Qt::UTC);

// Writes a small file and sets its modification time `hours` before kNow.
bool writeAged(const QString& path, double hours) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write("kemora") != 6 || !file.flush()) return false;
    return file.setFileTime(kNow.addSecs(qint64(-hours * 3600)), QFileDevice::FileModificationTime);
}

const QStringList kExportKinds{QStringLiteral("xlsx"), QStringLiteral("csv"), QStringLiteral("pdf")};

}  // namespace

class TestStaleFiles : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void oldFilesOfTheProgramsKinds_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("hours");
        QTest::addColumn<bool>("removed");
        QTest::newRow("export of yesterday") << "Shop-Reports-Sales.xlsx" << 25.0 << true;
        QTest::newRow("CSV of last week") << "Shop-Reports-Stock.csv" << 24.0 * 7 << true;
        QTest::newRow("PDF, suffix in capitals") << "INVOICE-12.PDF" << 30.0 << true;
        QTest::newRow("a day to the minute is not older") << "Shop-Reports-Day.xlsx" << 24.0 << false;
        QTest::newRow("export of this morning") << "Shop-Reports-Sales.xlsx" << 2.0 << false;
        QTest::newRow("old file of another kind") << "notes.txt" << 72.0 << false;
        QTest::newRow("old file without a suffix") << "README" << 72.0 << false;
        QTest::newRow("kind only inside the name") << "pdf-list.xlsx.part" << 72.0 << false;
    }
    void oldFilesOfTheProgramsKinds() {
        QFETCH(QString, name);
        QFETCH(double, hours);
        QFETCH(bool, removed);
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        QVERIFY(writeAged(path, hours));
        QVERIFY(writeAged(dir.filePath(QStringLiteral("fresh.pdf")), 1));
        QCOMPARE(removeFilesOlderThan({{dir.path(), kExportKinds}}, kNow.addDays(-1)), removed ? 1 : 0);
        QCOMPARE(QFileInfo::exists(path), !removed);
        QVERIFY(QFileInfo::exists(dir.filePath(QStringLiteral("fresh.pdf"))));
    }

    // Links and sub-folders are never followed: an old file reached through one stays.
    void linksAndSubFoldersAreLeftAlone() {
        QTemporaryDir outside;
        QTemporaryDir mine;
        const QString target = outside.filePath(QStringLiteral("customer-list.pdf"));
        QVERIFY(writeAged(target, 100));
        QVERIFY(QFile::link(target, mine.filePath(QStringLiteral("link.pdf"))));
        QVERIFY(QDir(mine.path()).mkdir(QStringLiteral("sub")));
        QVERIFY(writeAged(mine.filePath(QStringLiteral("sub/inner.pdf")), 100));
        QVERIFY(writeAged(mine.filePath(QStringLiteral("own.pdf")), 100));
        // A private folder that has become a link to somewhere else.
        const QString linkedFolder = mine.filePath(QStringLiteral("linked-folder"));
        QVERIFY(QFile::link(outside.path(), linkedFolder));

        const int removed = removeFilesOlderThan({{mine.path(), kExportKinds},
                                                  {linkedFolder, kExportKinds},
                                                  {mine.filePath(QStringLiteral("missing")), kExportKinds}},
                                                 kNow.addDays(-1));
        QCOMPARE(removed, 1);
        QVERIFY(!QFileInfo::exists(mine.filePath(QStringLiteral("own.pdf"))));
        QVERIFY(QFileInfo::exists(target));
        QVERIFY(QFileInfo(mine.filePath(QStringLiteral("link.pdf"))).isSymLink());
        QVERIFY(QFileInfo::exists(mine.filePath(QStringLiteral("sub/inner.pdf"))));
    }

    // At start: the real export and print folders, under the test's own home; the folders are
    // found and cleared on a worker thread.
    void programFoldersAtStart() {
        test::TempEnv env;
        timing::setNowOverride([] { return kNow; });
        const QString exports = exportFolder();
        const QString printed = privateTempFolder();
        QVERIFY(!exports.isEmpty() && !printed.isEmpty() && exports != printed);
        QVERIFY(exports.startsWith(QDir::homePath()) && printed.startsWith(QDir::homePath()));
        QVERIFY(writeAged(QDir(exports).filePath(QStringLiteral("Shop-Reports-Sales.xlsx")), 30));
        QVERIFY(writeAged(QDir(exports).filePath(QStringLiteral("Shop-Reports-Stock.csv")), 3));
        QVERIFY(writeAged(QDir(printed).filePath(QStringLiteral("Shop-invoice-7.pdf")), 50));
        QVERIFY(writeAged(QDir(printed).filePath(QStringLiteral("Shop-Reports-Sales.xlsx")), 50));  // not written there

        QCOMPARE(test::await(removeStaleProgramFiles()), 2);
        QCOMPARE(QDir(exports).entryList(QDir::Files), QStringList{"Shop-Reports-Stock.csv"});
        QCOMPARE(QDir(printed).entryList(QDir::Files), QStringList{"Shop-Reports-Sales.xlsx"});

        QThread* foundOn = nullptr;
        const auto folders = [&foundOn] {
            foundOn = QThread::currentThread();
            return programPrivateFolders();
        };
        QCOMPARE(test::await(removeFilesOlderThanInBackground(folders, kNow.addDays(-1))), 0);
        QVERIFY(foundOn && foundOn != QThread::currentThread());
        timing::setNowOverride({});
    }
};

KEMORA_TEST_MAIN(TestStaleFiles)
}  // namespace tst_stale_files
#include "tst_stale_files.moc"
