// The runner of the test executables (tests/support/test_main.cpp), on the built executables: one of
// the shared batches holds the classes of several areas, and runs and knows only its own area's.
// `-functions` makes each class list its test functions instead of running them, so a whole
// executable's run takes a moment.
#include "tests/support/test_main.h"

#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace tst_test_runner {

namespace {

// The classes of a test area as its sources declare them (`KEMORA_TEST_MAIN(Class)` lines), sorted.
QStringList declaredClasses(const QString& area) {
    QStringList classes;
    static const QRegularExpression mainLine(QStringLiteral("^KEMORA_TEST_MAIN\\((\\w+)\\)"),
                                             QRegularExpression::MultilineOption);
    QDirIterator files(qEnvironmentVariable("KEMORA_SOURCE_DIR") + QStringLiteral("/tests/") + area,
                       {QStringLiteral("tst_*.cpp")}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        if (!file.open(QIODevice::ReadOnly)) continue;
        for (auto match = mainLine.globalMatch(QString::fromUtf8(file.readAll())); match.hasNext();)
            classes << match.next().captured(1);
    }
    classes.sort();
    return classes;
}

QString executableOf(const QString& area) {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/tst_") +
           QString(area).replace(QLatin1Char('/'), QLatin1Char('_'));
}

struct Run {
    bool finished = false;
    int exitCode = -1;
    QString out;
    QString err;
};

Run run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    Run result;
    // A bound against a runner that hangs, far above the few seconds the runs take.
    result.finished = process.waitForFinished(180000) && process.exitStatus() == QProcess::NormalExit;
    result.exitCode = process.exitCode();
    result.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    result.err = QString::fromLocal8Bit(process.readAllStandardError());
    return result;
}

}  // namespace

class TestTestRunner : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void runsOnlyItsOwnAreasClasses_data() {
        QTest::addColumn<QString>("area");
        QTest::addColumn<QString>("other");
        QTest::newRow("a module area") << QStringLiteral("app/modules/documents")
                                       << QStringLiteral("app/modules/labels");
        QTest::newRow("another module area")
            << QStringLiteral("app/modules/labels") << QStringLiteral("app/modules/documents");
        QTest::newRow("a layer") << QStringLiteral("app/session") << QStringLiteral("app/modules/manufacturing");
    }

    void runsOnlyItsOwnAreasClasses() {
        QFETCH(QString, area);
        QFETCH(QString, other);
        const QStringList own = declaredClasses(area);
        const QStringList foreign = declaredClasses(other);
        QVERIFY2(!own.isEmpty() && !foreign.isEmpty(), "KEMORA_SOURCE_DIR holds no tests of these areas");
        const QString program = executableOf(area);

        // The other area's classes are in this executable's objects (the shared batches): only the
        // runner keeps them out.
        QFile binary(program);
        QVERIFY2(binary.open(QIODevice::ReadOnly), qPrintable(program));
        const QByteArray image = binary.readAll();
        for (const QString& name : foreign)
            QVERIFY2(image.contains(QByteArray(name.toLatin1()).append('\0')),
                     qPrintable(name + QStringLiteral(" is not linked in")));

        // With no -class it starts each of its own classes, and only those.
        const Run all = run(program, {QStringLiteral("-functions")});
        QVERIFY2(all.finished, qPrintable(all.err));
        QVERIFY2(all.exitCode == 0, qPrintable(all.out + all.err));
        QStringList ran;
        static const QRegularExpression passedLine(QStringLiteral("^(\\w+): passed$"),
                                                   QRegularExpression::MultilineOption);
        for (auto match = passedLine.globalMatch(all.out); match.hasNext();) ran << match.next().captured(1);
        ran.sort();
        QCOMPARE(ran, own);
        QVERIFY2(all.out.contains(QStringLiteral("%1 classes, 0 failed").arg(own.size())), qPrintable(all.out));

        // One of its own by name runs; another area's is as unknown as a class of none.
        const Run mine = run(program, {QStringLiteral("-class"), own.first(), QStringLiteral("-functions")});
        QVERIFY2(mine.finished && mine.exitCode == 0, qPrintable(mine.out + mine.err));
        for (const QString& name : {foreign.first(), QStringLiteral("TestNoSuchClass")}) {
            const Run refused = run(program, {QStringLiteral("-class"), name, QStringLiteral("-functions")});
            QVERIFY(refused.finished);
            QCOMPARE(refused.exitCode, 2);
            QVERIFY2(refused.err.contains(QStringLiteral("no test class %1 in this executable").arg(name)),
                     qPrintable(refused.err));
            QVERIFY2(refused.out.isEmpty(), qPrintable(refused.out));
        }
    }

    // Started under the name of an area it holds no class of, it refuses rather than pass on nothing.
    void refusesAnAreaItHoldsNoClassOf() {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString link = folder.filePath(QStringLiteral("tst_app_nowhere"));
        QVERIFY(QFile::link(executableOf(QStringLiteral("app/modules/documents")), link));
        const Run all = run(link, {QStringLiteral("-functions")});
        QVERIFY(all.finished);
        QCOMPARE(all.exitCode, 2);
        QVERIFY2(all.err.contains(QStringLiteral("no test class of the area app_nowhere")), qPrintable(all.err));
    }
};

KEMORA_TEST_MAIN(TestTestRunner)
}  // namespace tst_test_runner
#include "tst_test_runner.moc"
