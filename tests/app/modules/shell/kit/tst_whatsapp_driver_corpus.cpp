// Replays the WhatsApp Web driver fuzzer's corpus through its body as an ordinary test, and reads a few
// of the page's answers as the driver does.
#include "tests/fuzz/corpus_replay.h"
#include "tests/fuzz/fuzz_whatsapp_driver_body.h"
#include "tests/support/test_main.h"

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_whatsapp_driver_corpus {

using namespace kemora;
using namespace kemora::whatsapp_web;

// Wraps the text in a QVariant string and sends it through readAnswer, so the rows below cover the
// parsing of the JSON as well as the reading of its fields.
QJsonObject answer(const char* text) {
    return readAnswer(QVariant(QString::fromUtf8(text)));
}

class TestWhatsappDriverCorpus : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void replay_data() { fuzz::addCorpusRows({"whatsapp_driver"}); }
    // Checks nothing itself: an input passes when the fuzzer's body returns without a crash or a
    // failure of its own.
    void replay() {
        QFETCH(QByteArray, input);
        fuzz::feedWhatsappDriver(input);
    }

    // The kinds are stored as int, and compose() casts what it read in the same way, since QTEST
    // needs the value and the column to have the same type.
    void compose_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("before");
        QTest::newRow("nothing yet") << QByteArray("{}") << int(Compose::waiting) << 0;
        QTest::newRow("clicked") << QByteArray(R"({"clicked":true,"before":3})") << int(Compose::clicked) << 3;
        // Both flags are set on purpose: invalid must win over clicked.
        QTest::newRow("invalid number") << QByteArray(R"({"invalid":true,"clicked":true})")
                                        << int(Compose::invalidNumber) << 0;
        QTest::newRow("signed out") << QByteArray(R"({"signedOut":true})") << int(Compose::signedOut) << 0;
        // A count no page has is none: a click read as not made would click send a second time.
        QTest::newRow("a negative count")
            << QByteArray(R"({"clicked":true,"before":-5})") << int(Compose::clicked) << 0;
        // A fraction is not rounded: 2.5 gives 0, not 2, and the click still counts.
        QTest::newRow("a fraction") << QByteArray(R"({"clicked":true,"before":2.5})") << int(Compose::clicked) << 0;
        // Converting a double this large to int is undefined in C++, so the range has to be
        // checked before the cast.
        QTest::newRow("past an int") << QByteArray(R"({"clicked":true,"before":1e300})") << int(Compose::clicked) << 0;
        QTest::newRow("a text") << QByteArray(R"({"clicked":true,"before":"7"})") << int(Compose::clicked) << 0;
        // Valid JSON whose root is an array reads the same as an empty object: still waiting.
        QTest::newRow("no object") << QByteArray("[1]") << int(Compose::waiting) << 0;
    }
    void compose() {
        QFETCH(QByteArray, text);
        const Compose read = readCompose(answer(text.constData()));
        QTEST(int(read.kind), "kind");
        QTEST(read.before, "before");
    }

    // One Prompts lives through all seven states, since it remembers what was already told. The
    // repeated 2@a is dropped, and so is the 2@b that returns after an empty state: a code that
    // vanishes for a moment is not forgotten. The wait for a scan is told once in the whole run.
    void qrCodesHandedOnceEach() {
        Prompts prompts;
        QStringList handed;
        int waits = 0;
        for (const char* qr : {"", "2@a", "2@a", "2@b", "", "2@b", "2@c"}) {
            const Prompts::Told told = prompts.qrState(PageState{false, QString::fromLatin1(qr), QString()});
            waits += int(told.events.count(WhatsappEvent::waitingForQrScan));
            if (told.qr) handed << *told.qr;
        }
        QCOMPARE(handed, (QStringList{"2@a", "2@b", "2@c"}));
        QCOMPARE(waits, 1);
        QVERIFY(prompts.prompted);
    }

    // Each entry of seen is the code handed out, a slash and the number of events of that one
    // call, which is why told is made afresh in the loop. The repeated ABCD1234 gives "/0", its
    // disappearance "/1", and the new code comes with no event of its own.
    void pairingCodes() {
        Prompts prompts;
        QStringList seen;
        for (const char* code : {"", "ABCD1234", "ABCD1234", "", "EFGH5678"}) {
            Prompts::Told told;
            const bool shown = prompts.linkState(PageState{false, QString(), QString::fromLatin1(code)}, told);
            // The return value says whether the page shows a code now, so it is true for the
            // repeated code too, although nothing is handed out for it.
            QCOMPARE(shown, *code != 0);
            seen << (told.linkCode ? *told.linkCode : QString()) + QLatin1Char('/') +
                        QString::number(told.events.size());
        }
        // No change is told before a code was shown; one gone is a change, as is the next one.
        QCOMPARE(seen, (QStringList{"/0", "ABCD1234/0", "/0", "/1", "EFGH5678/0"}));
    }

    // An empty result means the number is refused.
    void phoneNumbers_data() {
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QString>("digits");
        QTest::newRow("with separators") << "+91 98765-43210"
                                         << "919876543210";
        QTest::newRow("brackets") << "(555) 000-1234"
                                  << "5550001234";
        QTest::newRow("too short") << "12345" << QString();
        QTest::newRow("too long") << "1234567890123456" << QString();
        // The letter spoils the whole number. Merely dropping it would leave eleven digits, a
        // length between the two accepted above.
        QTest::newRow("a letter") << "+91 98x65 43210" << QString();
        // Ten Arabic-Indic digits, as many as in the accepted "5550001234", so it is not the
        // length that refuses them. QChar::isDigit is true for these, so it would not do as the
        // test for a digit.
        QTest::newRow("other digits") << QString::fromUtf8("٩٨٧٦٥٤٣٢١٠") << QString();
    }
    void phoneNumbers() {
        QFETCH(QString, phone);
        QTEST(phoneDigits(phone), "digits");
    }

    // The text holds signs with a meaning in an address: a bare & would end the value and a bare #
    // would start the fragment, cutting the message short.
    void sendAddressKeepsTheText() {
        const QString text = QStringLiteral("Order #12 & 50% off? a+b=c");
        const QUrl chat =
            sendAddress(QUrl(QStringLiteral("https://web.whatsapp.test/")), QStringLiteral("919876543210"), text);
        QCOMPARE(chat.path(), QStringLiteral("/send"));
        // Fully decoded, because the default form may leave some signs percent-encoded and would
        // then differ from the text.
        QCOMPARE(QUrlQuery(chat).queryItemValue(QStringLiteral("text"), QUrl::FullyDecoded), text);
        QCOMPARE(QUrlQuery(chat).queryItemValue(QStringLiteral("phone")), QStringLiteral("919876543210"));
    }
};

KEMORA_TEST_MAIN(TestWhatsappDriverCorpus)
}  // namespace tst_whatsapp_driver_corpus
#include "tst_whatsapp_driver_corpus.moc"
