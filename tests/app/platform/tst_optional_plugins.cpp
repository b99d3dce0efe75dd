// The plugins beside the program: the real plugins of this build load and give their interfaces;
// a folder without the plugin gives nothing, and keeps giving nothing for the run even once the file
// appears; a file that is no Qt plugin gives nothing either.
#include "app/platform/plugins/bluetooth_plugin.h"
#include "app/platform/plugins/optional_plugins.h"
#include "app/platform/plugins/pdf_pages_plugin.h"
#include "app/platform/plugins/print_plugin.h"
#include "tests/support/file_write.h"
#include "tests/support/plugin_folder.h"
#include "tests/support/test_main.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace tst_optional_plugins {
using namespace kemora;

namespace {

QString builtPlugin(const QString& name) {
    return QDir(plugins::folder()).filePath(plugins::fileName(name));
}

// The loader's warnings that a file was not loaded, while an instance lives.
class LoadWarnings {
public:
    LoadWarnings() {
        count() = 0;
        previous() = qInstallMessageHandler(&note);
    }
    ~LoadWarnings() { qInstallMessageHandler(previous()); }
    int seen() const { return count(); }

private:
    static int& count() {
        static int n = 0;
        return n;
    }
    static QtMessageHandler& previous() {
        static QtMessageHandler handler = nullptr;
        return handler;
    }
    static void note(QtMsgType type, const QMessageLogContext& context, const QString& text) {
        if (type == QtWarningMsg && text.contains(QLatin1String(" not loaded: "))) ++count();
        if (previous()) previous()(type, context, text);
    }
};

}  // namespace

class TestOptionalPlugins : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void realPluginGivesItsInterface_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("pdf") << QStringLiteral("pdf");
        QTest::newRow("bluetooth") << QStringLiteral("bluetooth");
        QTest::newRow("print") << QStringLiteral("print");
    }
    void realPluginGivesItsInterface() {
        QFETCH(QString, name);
        if (name == QLatin1String("bluetooth") && !QFile::exists(builtPlugin(name)))
            QSKIP("built without QtBluetooth: no Bluetooth plugin");
        QVERIFY2(QFile::exists(builtPlugin(name)), qPrintable(builtPlugin(name)));
        QObject* plugin = plugins::instance(name);
        QVERIFY(plugin);
        QCOMPARE(plugins::instance(name), plugin);  // loaded once, kept
        // Each plugin gives its own interface and no other.
        if (name == QLatin1String("pdf")) {
            QVERIFY(plugins::pdfPages());
            QCOMPARE(plugins::pdfPages(), plugins::load<plugins::PdfPagesPlugin>(name));
            QVERIFY(!plugins::load<plugins::BluetoothPlugin>(name));
            QVERIFY(!plugins::pdfPages()->open(QByteArray("%PDF-1.4 cut short")));
        } else if (name == QLatin1String("print")) {
            QVERIFY(plugins::print());
            QCOMPARE(plugins::print(), plugins::load<plugins::PrintPlugin>(name));
            QVERIFY(!plugins::load<plugins::PdfPagesPlugin>(name));
            QVERIFY(!plugins::print()->openPrinter(QStringLiteral("No such printer here")));
        } else {
            QVERIFY(plugins::bluetooth());
            QCOMPARE(plugins::bluetooth(), plugins::load<plugins::BluetoothPlugin>(name));
            QVERIFY(!plugins::load<plugins::PdfPagesPlugin>(name));
            QVERIFY(plugins::bluetooth()->isDeviceAddress(QStringLiteral("86:67:7A:12:34:56")));
            QVERIFY(!plugins::bluetooth()->isDeviceAddress(QStringLiteral("Kitchen printer")));
        }
    }

    // A plugin missing at the first call stays missing: the folder is not searched again.
    void missingPluginIsNotLookedForAgain() {
        const QString built = builtPlugin(QStringLiteral("pdf"));
        const QString file = plugins::fileName(QStringLiteral("pdf"));
        QTemporaryDir later, atOnce;
        QVERIFY(later.isValid() && atOnce.isValid());
        test::PluginFolder folder(later.path());
        QVERIFY(!plugins::instance(QStringLiteral("pdf")));
        QVERIFY(!plugins::pdfPages());
        QVERIFY(QFile::copy(built, later.filePath(file)));
        QVERIFY(!plugins::instance(QStringLiteral("pdf")));
        QVERIFY(!plugins::pdfPages());
        // The same copy in a folder searched for the first time does load: only the miss kept it out.
        QVERIFY(QFile::copy(built, atOnce.filePath(file)));
        plugins::setFolder(atOnce.path());
        QVERIFY(plugins::pdfPages());
    }

    void fileThatIsNoPlugin_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("copyOf");  // empty: a text file
        QTest::newRow("text") << QStringLiteral("text") << QString();
        QTest::newRow("a shared library, not a Qt plugin") << QStringLiteral("zlib") << QStringLiteral("libz.so.1");
    }
    void fileThatIsNoPlugin() {
        QFETCH(QString, name);
        QFETCH(QString, copyOf);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString target = dir.filePath(plugins::fileName(name));
        if (copyOf.isEmpty()) {
            QVERIFY(test::writeFile(target, "not a plugin\n"));
        } else {
            QString found;
            for (const char* folder : {"/usr/lib/x86_64-linux-gnu", "/lib/x86_64-linux-gnu", "/usr/lib64", "/usr/lib"})
                if (found.isEmpty() && QFile::exists(QDir(QString::fromLatin1(folder)).filePath(copyOf)))
                    found = QDir(QString::fromLatin1(folder)).filePath(copyOf);
            if (found.isEmpty()) QSKIP("no zlib in the usual library folders");
            QVERIFY(QFile::copy(found, target));
        }
        test::PluginFolder folder(dir.path());
        LoadWarnings warnings;
        QVERIFY(!plugins::instance(name));
        QCOMPARE(warnings.seen(), 1);
        QVERIFY(!plugins::load<plugins::PdfPagesPlugin>(name));
        QCOMPARE(warnings.seen(), 1);  // not tried again
    }
};

KEMORA_TEST_MAIN(TestOptionalPlugins)
}  // namespace tst_optional_plugins
#include "tst_optional_plugins.moc"
