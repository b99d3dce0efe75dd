// Replays the translation answer fuzz corpus through its body as an ordinary test, and checks what
// the service's named answers give the product's second name, read alone and over HTTP.
#include "tests/fuzz/corpus_replay.h"
#include "tests/fuzz/fuzz_translation_answer_body.h"
#include "tests/support/coro.h"
#include "tests/support/test_main.h"
#include "tests/support/test_server.h"

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_translation_answer_corpus {

using namespace kemora;
using test::ScriptedAnswer;

QByteArray seed(const QString& name) {
    return fuzz::corpusSeed("translation_answer", name);
}

class TestTranslationAnswerCorpus : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void replay_data() { fuzz::addCorpusRows({"translation_answer"}); }
    void replay() {
        QFETCH(QByteArray, input);
        fuzz::feedTranslationAnswer(input);
    }

    void namedAnswers_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("text");  // null: nothing translated
        QTest::newRow("text") << seed("tea_arabic.json") << QStringLiteral("شاي");
        QTest::newRow("other keys beside") << seed("rice_with_detected_language.json") << QStringLiteral("أرز أحمر");
        // A name is one line: breaks and tabs become blanks, the blanks around it go.
        QTest::newRow("line breaks") << seed("line_breaks_and_blanks.json") << QStringLiteral("سطر ثان");
        QTest::newRow("control characters only") << seed("control_only.json") << QString();
        QTest::newRow("empty") << seed("empty_text.json") << QString();
        QTest::newRow("not a string") << seed("text_not_a_string.json") << QString();
        QTest::newRow("error") << seed("error_answer.json") << QString();
        QTest::newRow("html") << seed("html_error_page") << QString();
        QTest::newRow("bare string") << seed("bare_string.json") << QString();
        const QString longest(kMaxTranslatedLength, QChar(0x0634));
        QTest::newRow("longest name") << QJsonDocument(QJsonObject{{"translatedText", longest}}).toJson() << longest;
        QTest::newRow("longer than a name")
            << QJsonDocument(QJsonObject{{"translatedText", QString(longest + QLatin1Char('x'))}}).toJson()
            << QString();
        QTest::newRow("answer over the bound") << QByteArray("{\"translatedText\":\"tea\",\"pad\":\"" +
                                                             QByteArray(kMaxTranslationAnswerBytes, 'x') + "\"}")
                                               << QString();
    }
    void namedAnswers() {
        QFETCH(QByteArray, answer);
        QFETCH(QString, text);
        QCOMPARE(readTranslationAnswer(answer).value_or(QString()), text);
        QCOMPARE(readTranslationAnswer(answer).has_value(), !text.isNull());

        // The same answer from the service.
        test::TestServer server;
        server.on("/translate", ScriptedAnswer::raw(answer, 200, "application/json"), "POST");
        HttpTranslator client(server.baseUrl().toString() + "/translate");
        const std::optional<QString> got = test::await(client.translate("Tea", "en", "ar"));
        QCOMPARE(got.value_or(QString()), text);
        QCOMPARE(got.has_value(), !text.isNull());
    }
};

KEMORA_TEST_MAIN(TestTranslationAnswerCorpus)
}  // namespace tst_translation_answer_corpus
#include "tst_translation_answer_corpus.moc"
