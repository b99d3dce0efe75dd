// scripts/setup run again on a machine it has set up already (as the tests' own build is) prints
// nothing and installs nothing. apt-get, sudo and npm are stand-ins on the PATH that say they ran,
// so a run that would install something says so instead of changing the machine.
#include "tests/support/test_main.h"

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

namespace tst_setup_script {

namespace {

bool writeStub(const QString& folder, const QString& name) {
    QFile f(folder + QLatin1Char('/') + name);
    if (!f.open(QIODevice::WriteOnly)) return false;
    f.write(QStringLiteral("#!/bin/sh\necho \"%1 ran: $*\"\n").arg(name).toUtf8());
    f.close();
    return f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

}  // namespace

class TestSetupScript : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void secondRunPrintsNothing() {
        const QString source = qEnvironmentVariable("KEMORA_SOURCE_DIR");
        QVERIFY2(!source.isEmpty(), "KEMORA_SOURCE_DIR is not set");
        QTemporaryDir stubs;
        QVERIFY(stubs.isValid());
        for (const char* tool : {"apt-get", "sudo", "npm"}) QVERIFY(writeStub(stubs.path(), QString::fromLatin1(tool)));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("PATH"), stubs.path() + QLatin1Char(':') + env.value(QStringLiteral("PATH")));
        QProcess setup;
        setup.setProcessEnvironment(env);
        setup.setProcessChannelMode(QProcess::MergedChannels);
        setup.start(source + QStringLiteral("/scripts/setup"), {});
        QVERIFY(setup.waitForStarted());
        QVERIFY(setup.waitForFinished(120000));
        const QString printed = QString::fromUtf8(setup.readAll());
        QVERIFY2(printed.isEmpty(), qPrintable(printed));
        QCOMPARE(setup.exitStatus(), QProcess::NormalExit);
        QCOMPARE(setup.exitCode(), 0);
    }
};

KEMORA_TEST_MAIN(TestSetupScript)
}  // namespace tst_setup_script

#include "tst_setup_script.moc"
