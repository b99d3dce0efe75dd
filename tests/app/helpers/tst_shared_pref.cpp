// The preferences store over QSettings in a folder the test redirects: closed-store failures,
// typed reads, persistence across a reopen, and a second reader of the file.
#include "app/helpers/shared_pref.h"
#include "app/platform/installation_settings.h"
#include "tests/support/temp_env.h"
#include "tests/support/test_main.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_shared_pref {

using namespace kemora;

class TestSharedPref : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TempEnv> env;

private Q_SLOTS:
    void init() {
        env = std::make_unique<test::TempEnv>();
        SharedPref::close();
        installation::setConfigFolder(env->filePath("prefs"));
    }
    void cleanup() {
        SharedPref::close();
        installation::reset();
    }

    void failsBeforeInit() {
        QVERIFY(!SharedPref::isOpen());
        QVERIFY(!SharedPref::writeString("a", "b"));
        QVERIFY(!SharedPref::writeBool("a", true));
        QVERIFY(!SharedPref::readString("a").has_value());
        QVERIFY(!SharedPref::readBool("a").has_value());
    }

    void typedReadsAndPersistence() {
        QVERIFY(SharedPref::init());
        QVERIFY(SharedPref::init());  // idempotent
        QCOMPARE(SharedPref::filePath(), env->filePath("prefs") + "/preferences.ini");
        QVERIFY(!SharedPref::readString("decimal").has_value());
        QVERIFY(SharedPref::writeString("decimal", "3"));
        QVERIFY(SharedPref::writeString("localWhatsappTemplate", QStringLiteral("നന്ദി ₹ $customerName\nشكرا")));
        QVERIFY(SharedPref::writeBool("isDarkMode", true));
        QVERIFY(SharedPref::writeBool("billByBillManagement", false));
        QCOMPARE(SharedPref::readString("decimal"), std::optional<QString>("3"));
        QCOMPARE(SharedPref::readBool("isDarkMode"), std::optional<bool>(true));
        QVERIFY(!SharedPref::readBool("decimal").has_value());  // a text is not a flag

        // Written to disk: a reopen and an independent reader both see the values.
        SharedPref::close();
        QSettings other(env->filePath("prefs") + "/preferences.ini", QSettings::IniFormat);
        QCOMPARE(other.value("decimal").toString(), QStringLiteral("3"));
        QVERIFY(SharedPref::init());
        QCOMPARE(SharedPref::readString("localWhatsappTemplate"),
                 std::optional<QString>(QStringLiteral("നന്ദി ₹ $customerName\nشكرا")));
        QCOMPARE(SharedPref::readBool("isDarkMode"), std::optional<bool>(true));
        QCOMPARE(SharedPref::readBool("billByBillManagement"), std::optional<bool>(false));
        QVERIFY(SharedPref::remove("decimal"));
        QVERIFY(!SharedPref::readString("decimal").has_value());
    }

    // A file damaged by hand or a tool (bytes that are no settings ahead of them): the store still
    // opens with what reads, saves again, and the damaged file is kept beside it.
    void damagedFileOpensWithWhatReads_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("binary ahead") << QByteArray("\x00\x01\x02[General]\ndecimal=2\nisDarkMode=true\n", 39);
        QTest::newRow("cut inside a section name") << QByteArray("[General]\ndecimal=2\nisDarkMode=true\n[Printe");
    }
    void damagedFileOpensWithWhatReads() {
        QFETCH(QByteArray, file);
        QVERIFY(QDir().mkpath(env->filePath("prefs")));
        QFile damaged(env->filePath("prefs/preferences.ini"));
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        damaged.write(file);
        damaged.close();
        QVERIFY(SharedPref::init());
        QCOMPARE(SharedPref::readBool("isDarkMode"), std::optional<bool>(true));
        QVERIFY(SharedPref::writeString("decimal", "3"));
        SharedPref::close();
        QVERIFY(SharedPref::init());
        QCOMPARE(SharedPref::readString("decimal"), std::optional<QString>("3"));
        QCOMPARE(SharedPref::readBool("isDarkMode"), std::optional<bool>(true));
        QFile aside(SharedPref::damagedCopyPath());
        QVERIFY(aside.open(QIODevice::ReadOnly));
        QCOMPARE(aside.readAll(), file);
    }

    // A value naming a stored type makes the reader rebuild whatever type and size the file
    // declares: such a file is damage. The store opens with the other lines, saves again, and the
    // file is kept beside it as it was.
    void storedTypeValuesAreSetAside_data() {
        QTest::addColumn<QByteArray>("file");
        const QByteArray head("[General]\ndecimal=2\nisDarkMode=true\n");
        const QByteArray five(R"(\0\0\0\x2\0\0\0\0\x5))");  // an int 5
        QTest::newRow("variant") << head + "isArabicEnabled=@Variant(" + five + "\n";
        QTest::newRow("quoted") << head + "isArabicEnabled=\"@Variant(" + five + "\"\n";
        QTest::newRow("escaped at sign") << head + R"(isArabicEnabled=\x40Variant()" + five + "\n";
        QTest::newRow("unknown escape dropped") << head + R"(isArabicEnabled=@\qVariant()" + five + "\n";
        QTest::newRow("in a list") << head + "isArabicEnabled=a, @Variant(" + five + ", b\n";
        QTest::newRow("date time") << head + "isArabicEnabled = @DateTime(" + five + "\n";
        QTest::newRow("quoted over two lines") << head + "isArabicEnabled=\"@Variant(\n" + five + "\"\n";
        QTest::newRow("before the other keys")
            << "[General]\nisArabicEnabled=@Variant(" + five + "\ndecimal=2\nisDarkMode=true\n";
        QTest::newRow("also damaged otherwise")
            << QByteArray("\x00\x01\x02", 3) + head + "isArabicEnabled=@Variant(" + five + "\n";
        QFile seed(qEnvironmentVariable("KEMORA_SOURCE_DIR") +
                   "/tests/fuzz/corpus/preferences/variant_declares_13_gigabytes.ini");
        if (seed.open(QIODevice::ReadOnly)) {
            const QByteArray gigabytes = seed.readAll();
            QTest::newRow("declares 13 gigabytes") << head + gigabytes.mid(gigabytes.indexOf("isArabicEnabled="));
        }
    }
    void storedTypeValuesAreSetAside() {
        QFETCH(QByteArray, file);
        QVERIFY(QDir().mkpath(env->filePath("prefs")));
        QFile hostile(SharedPref::filePath());
        QVERIFY(hostile.open(QIODevice::WriteOnly));
        hostile.write(file);
        hostile.close();
        QVERIFY(SharedPref::init());
        QVERIFY(!SharedPref::readString("isArabicEnabled").has_value());
        QCOMPARE(SharedPref::readString("decimal"), std::optional<QString>("2"));
        QCOMPARE(SharedPref::readBool("isDarkMode"), std::optional<bool>(true));
        QVERIFY(SharedPref::writeString("decimal", "3"));
        SharedPref::close();
        QVERIFY(SharedPref::init());
        QCOMPARE(SharedPref::readString("decimal"), std::optional<QString>("3"));
        QVERIFY(!SharedPref::readString("isArabicEnabled").has_value());
        QFile aside(SharedPref::damagedCopyPath());
        QVERIFY(aside.open(QIODevice::ReadOnly));
        QCOMPARE(aside.readAll(), file);
    }

    // What the program writes never reads as a stored type, even a text that looks like one.
    void textsLikeStoredTypesAreKept_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("at the start") << R"(@Variant(\0\0\0\x2\0\0\0\0\x5))";
        QTest::newRow("after a comma") << "Dear, @Variant(x)";
        QTest::newRow("after a space") << " @DateTime(x)";
        QTest::newRow("at sign doubled") << "@@Variant(x)";
    }
    void textsLikeStoredTypesAreKept() {
        QFETCH(QString, text);
        QVERIFY(SharedPref::init());
        QVERIFY(SharedPref::writeString("localWhatsappTemplate", text));
        QVERIFY(SharedPref::writeBool("isDarkMode", true));
        SharedPref::close();
        QVERIFY(SharedPref::init());
        QCOMPARE(SharedPref::readString("localWhatsappTemplate"), std::optional<QString>(text));
        QCOMPARE(SharedPref::readBool("isDarkMode"), std::optional<bool>(true));
        QVERIFY(!QFile::exists(SharedPref::damagedCopyPath()));
    }

    void unwritableFolderFailsToOpen() {
        // A file where the folder should be.
        QFile blocker(env->filePath("blocked"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        installation::setConfigFolder(env->filePath("blocked/prefs"));
        QVERIFY(!SharedPref::init());
        QVERIFY(!SharedPref::isOpen());
    }
};

KEMORA_TEST_MAIN(TestSharedPref)
}  // namespace tst_shared_pref
#include "tst_shared_pref.moc"
