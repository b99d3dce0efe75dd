// scripts/check-area-includes on small trees of its own: an include from one area into another passes
// while the file uses one of the header's names, and is reported once it uses none.
#include "tests/support/test_main.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_area_includes {

namespace {

QString areaIncludesScript() {
    return qEnvironmentVariable("KEMORA_SOURCE_DIR") + QStringLiteral("/scripts/check-area-includes");
}

bool writeTreeFile(const QString& root, const QString& path, const QByteArray& text) {
    const QString full = root + QLatin1Char('/') + path;
    if (!QDir().mkpath(QFileInfo(full).absolutePath())) return false;
    QFile f(full);
    return f.open(QIODevice::WriteOnly) && f.write(text) == text.size();
}

const QByteArray senderHeader =
    "#pragma once\nnamespace kemora::repairs_kit {\n"
    "// Sends the job sheet's message.\nvoid sendJobSheetMessage(int id);\n"
    "class MessageQueue;\n}\n";

}  // namespace

class TestAreaIncludes : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void reportsIncludesUsedForNothing_data() {
        QTest::addColumn<QByteArray>("source");
        QTest::addColumn<int>("exitCode");

        const QByteArray include = "#include \"app/modules/repairs/kit/helpers/sender.h\"\n";
        QTest::newRow("calls its function") << include + "void f() { kemora::repairs_kit::sendJobSheetMessage(1); }\n"
                                            << 0;
        QTest::newRow("names its class") << include + "kemora::repairs_kit::MessageQueue* q = nullptr;\n" << 0;
        // Its name in a comment or in the include line itself does not count as a use.
        QTest::newRow("uses none of its names")
            << include + "// sendJobSheetMessage is not called here\nint g() { return 2; }\n"
            << 1;
        // Within one area an include is the area's own business.
        QTest::newRow("same area") << QByteArray("#include \"app/modules/sales/kit/helpers/totals.h\"\nint h();\n")
                                   << 0;
    }

    void reportsIncludesUsedForNothing() {
        QFETCH(QByteArray, source);
        QFETCH(int, exitCode);
        QTemporaryDir tree;
        QVERIFY(tree.isValid());
        QVERIFY(writeTreeFile(tree.path(), QStringLiteral("app/modules/repairs/kit/helpers/sender.h"), senderHeader));
        QVERIFY(writeTreeFile(tree.path(), QStringLiteral("app/modules/sales/kit/helpers/totals.h"),
                              "int grandTotal();\n"));
        QVERIFY(writeTreeFile(tree.path(), QStringLiteral("app/modules/sales/import/import_controller.cpp"), source));
        QProcess check;
        check.start(QStringLiteral("python3"), {areaIncludesScript(), tree.path()});
        QVERIFY(check.waitForFinished(60000));
        const QString out = QString::fromUtf8(check.readAllStandardOutput());
        QCOMPARE(check.exitStatus(), QProcess::NormalExit);
        QVERIFY2(check.exitCode() == exitCode, qPrintable(out));
        if (exitCode == 1)
            QVERIFY2(
                out.contains(QStringLiteral("app/modules/sales/import/import_controller.cpp: includes "
                                            "app/modules/repairs/kit/helpers/sender.h and uses none of its names")),
                qPrintable(out));
    }
};

KEMORA_TEST_MAIN(TestAreaIncludes)
}  // namespace tst_area_includes
#include "tst_area_includes.moc"
