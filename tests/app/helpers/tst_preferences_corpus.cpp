// Replays the preferences fuzz corpus through its body as an ordinary test, and checks what start-up
// reads from the named files: flags only from their words, values as they were written, and a store
// that opens and keeps what is written whatever the file held.
#include "tests/fuzz/corpus_replay.h"
#include "tests/fuzz/fuzz_preferences_body.h"
#include "tests/support/test_main.h"

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_preferences_corpus {

using namespace kemora;

QByteArray seed(const QString& name) {
    return fuzz::corpusSeed("preferences", name);
}

class TestPreferencesCorpus : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { SharedPref::close(); }

    void replay_data() { fuzz::addCorpusRows({"preferences"}); }
    void replay() {
        QFETCH(QByteArray, input);
        fuzz::feedPreferences(input);
    }

    void namedFiles_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");  // null: absent
        QTest::addColumn<int>("flag");      // -1: no flag, else 0 or 1
        QTest::newRow("flag") << "preferences_after_sign_in.ini"
                              << "isDarkMode"
                              << "true" << 1;
        QTest::newRow("false") << "preferences_after_sign_in.ini"
                               << "isMrpAsMainPrice"
                               << "false" << 0;
        QTest::newRow("number") << "preferences_after_sign_in.ini"
                                << "decimal"
                                << "2" << -1;
        QTest::newRow("json list") << "preferences_after_sign_in.ini"
                                   << "printers"
                                   << R"([{"name":"POS-80","paperSize":"80mm"}])" << -1;
        QTest::newRow("yes is no flag") << "flags_not_words.ini"
                                        << "isDarkMode"
                                        << "yes" << -1;
        // A value of a stored type is damage, even a flag: this program writes flags as words.
        QTest::newRow("stored flag") << "flags_not_words.ini"
                                     << "isArabicEnabled" << QString() << -1;
        QTest::newRow("beside a stored flag") << "flags_not_words.ini"
                                              << "decimal"
                                              << "two" << -1;
        QTest::newRow("escapes") << "bom_crlf_escapes.ini"
                                 << "localWhatsappTemplate"
                                 << "Dear {name},\nyour bill {amount}" << -1;
        QTest::newRow("byte array") << "bom_crlf_escapes.ini"
                                    << "defaultBankAccount"
                                    << "bank-1" << -1;
        QTest::newRow("empty file") << "empty.ini"
                                    << "isDarkMode" << QString() << -1;
    }
    void namedFiles() {
        QFETCH(QString, name);
        QFETCH(QString, key);
        QFETCH(QString, text);
        QFETCH(int, flag);
        fuzz::feedPreferences(seed(name));  // leaves the folder redirected and the file in place
        QFile file(SharedPref::filePath());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(seed(name));
        file.close();
        QVERIFY(SharedPref::init());
        const std::optional<QString> read = SharedPref::readString(key);
        QCOMPARE(read.has_value(), !text.isNull());
        QCOMPARE(read.value_or(QString()), text);
        const std::optional<bool> readFlag = SharedPref::readBool(key);
        QCOMPARE(readFlag ? int(*readFlag) : -1, flag);
    }
};

KEMORA_TEST_MAIN(TestPreferencesCorpus)
}  // namespace tst_preferences_corpus
#include "tst_preferences_corpus.moc"
