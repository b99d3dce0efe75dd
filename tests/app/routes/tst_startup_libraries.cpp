// What the program maps at start: none of the libraries that only some features use (PDF pages,
// Bluetooth, the print system, charts, the camera and sounds, the xlsx writer with the libcrypto it
// needs, the barcode reader and writer, the xls reader, the live channel's websocket). Those are
// plugins or libraries opened on first use; the dynamic loader's list of the program (ldd: every
// library needed, and what those need) must not name them.
#include "tests/support/test_main.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

namespace tst_startup_libraries {

class TestStartupLibraries : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() {
        const QString ldd = QStandardPaths::findExecutable(QStringLiteral("ldd"));
        if (ldd.isEmpty()) QSKIP("no ldd on this machine");
        const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/../kemora");
        QVERIFY2(QFileInfo::exists(program), qPrintable(program));
        QProcess p;
        p.start(ldd, {program});
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitCode(), 0);
        m_listed = QString::fromLocal8Bit(p.readAllStandardOutput());
        // The list is the program's: Qt's core and widgets are on it.
        QVERIFY2(
            m_listed.contains(QLatin1String("libQt6Core.so")) && m_listed.contains(QLatin1String("libQt6Widgets.so")),
            qPrintable(m_listed));
    }

    void notNeededAtStart_data() {
        QTest::addColumn<QString>("library");
        QTest::newRow("Qt Pdf") << QStringLiteral("libQt6Pdf");
        QTest::newRow("Qt Bluetooth") << QStringLiteral("libQt6Bluetooth");
        QTest::newRow("CUPS") << QStringLiteral("libcups");
        QTest::newRow("Qt Charts") << QStringLiteral("libQt6Charts");
        QTest::newRow("Qt Multimedia") << QStringLiteral("libQt6Multimedia");
        QTest::newRow("libxlsxwriter") << QStringLiteral("libxlsxwriter");
        QTest::newRow("libcrypto") << QStringLiteral("libcrypto");
        QTest::newRow("zxing-cpp") << QStringLiteral("libZXing");
        QTest::newRow("Qt PrintSupport") << QStringLiteral("libQt6PrintSupport");
        QTest::newRow("zint") << QStringLiteral("libzint");
        QTest::newRow("FreeXL") << QStringLiteral("libfreexl");
        QTest::newRow("Qt WebSockets") << QStringLiteral("libQt6WebSockets");
    }
    void notNeededAtStart() {
        QFETCH(QString, library);
        const QRegularExpression line(QStringLiteral("^\\s*%1\\.so").arg(QRegularExpression::escape(library)),
                                      QRegularExpression::MultilineOption);
        QVERIFY2(!m_listed.contains(line), qPrintable(library + QStringLiteral(" is needed at start")));
    }

private:
    QString m_listed;
};

KEMORA_TEST_MAIN(TestStartupLibraries)
}  // namespace tst_startup_libraries
#include "tst_startup_libraries.moc"
