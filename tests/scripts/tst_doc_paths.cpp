// scripts/check-doc-paths on small trees of its own: every path a document names in backticks must
// exist, braces and stems expanded; placeholders and REST paths are not files.
#include "tests/support/test_main.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_doc_paths {

namespace {

QString docPathsScript() {
    return qEnvironmentVariable("KEMORA_SOURCE_DIR") + QStringLiteral("/scripts/check-doc-paths");
}

bool writeTreeFile(const QString& root, const QString& path, const QByteArray& text) {
    const QString full = root + QLatin1Char('/') + path;
    if (!QDir().mkpath(QFileInfo(full).absolutePath())) return false;
    QFile f(full);
    return f.open(QIODevice::WriteOnly) && f.write(text) == text.size();
}

}  // namespace

class TestDocPaths : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void namesOnlyPathsThatExist_data() {
        QTest::addColumn<QByteArray>("doc");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QStringList>("reported");

        QTest::newRow("header, stem and folder")
            << QByteArray("`app/widgets/buttons.h`, `app/widgets/buttons`, `app/widgets`.\n") << 0 << QStringList();
        QTest::newRow("a braced pair, one gone")
            << QByteArray("`app/widgets/{buttons,side_menu}.h`\n") << 1
            << QStringList{QStringLiteral("docs/map.md:1: app/widgets/side_menu.h does not exist")};
        // A family that moved into an area is reported at the old place.
        QTest::newRow("moved folder") << QByteArray("\n`app/modules/add_purchase/views`\n") << 1
                                      << QStringList{QStringLiteral("docs/map.md:2: app/modules/add_purchase/views")};
        QTest::newRow("header and source") << QByteArray("`app/widgets/buttons.h/.cpp`\n") << 0 << QStringList();
        QTest::newRow("a pattern must match") << QByteArray("`app/widgets/button*.h` `app/widgets/gone.*`\n") << 1
                                              << QStringList{QStringLiteral("app/widgets/gone.* does not exist")};
        // Placeholders and the server's paths name no file of ours.
        QTest::newRow("placeholders and REST paths")
            << QByteArray("`app/modules/<area>/kit`, `app/modules/…`, `/app/register`\n") << 0 << QStringList();
    }

    void namesOnlyPathsThatExist() {
        QFETCH(QByteArray, doc);
        QFETCH(int, exitCode);
        QFETCH(QStringList, reported);
        QTemporaryDir tree;
        QVERIFY(tree.isValid());
        QVERIFY(writeTreeFile(tree.path(), QStringLiteral("app/widgets/buttons.h"), "// buttons\n"));
        QVERIFY(writeTreeFile(tree.path(), QStringLiteral("app/widgets/buttons.cpp"), "// buttons\n"));
        QVERIFY(writeTreeFile(tree.path(), QStringLiteral("app/modules/purchases/add_purchase/views/v.h"), "// v\n"));
        QVERIFY(writeTreeFile(tree.path(), QStringLiteral("docs/map.md"), doc));
        QProcess check;
        check.start(QStringLiteral("python3"), {docPathsScript(), tree.path()});
        QVERIFY(check.waitForFinished(60000));
        const QString out = QString::fromUtf8(check.readAllStandardOutput());
        QCOMPARE(check.exitStatus(), QProcess::NormalExit);
        QVERIFY2(check.exitCode() == exitCode, qPrintable(out));
        for (const QString& line : reported) QVERIFY2(out.contains(line), qPrintable(out));
        if (exitCode == 0) QVERIFY2(out.isEmpty(), qPrintable(out));
    }
};

KEMORA_TEST_MAIN(TestDocPaths)
}  // namespace tst_doc_paths
#include "tst_doc_paths.moc"
