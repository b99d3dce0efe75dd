// Bodies written key by key: the keys stand in the order given, each key and value in the standard
// writer's compact text (its escaping and number forms), and the text reads back as the same object.
#include "app/platform/json_text.h"
#include "tests/support/test_main.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace tst_json_text {
using namespace kemora;

using Entries = QList<QPair<QString, QJsonValue>>;

// Checks the two writers of JSON text against exact bytes, so a stray space, a changed escape or a
// moved key fails. The object test then parses its text again and compares the content, while
// single values are compared as text only.
class TestJsonText : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void orderedObject_data() {
        QTest::addColumn<Entries>("entries");
        QTest::addColumn<QByteArray>("expected");
        // A QJsonObject would sort these keys to _id, isChild, name; the expected text keeps the
        // order of the list.
        QTest::newRow("keys as given, not sorted")
            << Entries{{QStringLiteral("name"), QStringLiteral("Rent")},
                       {QStringLiteral("isChild"), false},
                       {QStringLiteral("_id"), QStringLiteral("g1")}}
            << QByteArray("{\"name\":\"Rent\",\"isChild\":false,\"_id\":\"g1\"}");
        QTest::newRow("texts escaped by the writer")
            << Entries{{QStringLiteral("a\"b"), QStringLiteral("line\none \\ two")},
                       {QStringLiteral("caf\u00e9"), QStringLiteral("\t")}}
            << QByteArray("{\"a\\\"b\":\"line\\none \\\\ two\",\"caf\xc3\xa9\":\"\\t\"}");
        // A whole number held as a double is written without a decimal point or an exponent, even
        // at 13 digits.
        QTest::newRow("numbers, flags and null")
            << Entries{{QStringLiteral("whole"), 15},
                       {QStringLiteral("part"), 0.25},
                       {QStringLiteral("large"), 1234567890123.0},
                       {QStringLiteral("on"), true},
                       {QStringLiteral("none"), QJsonValue()}}
            << QByteArray("{\"whole\":15,\"part\":0.25,\"large\":1234567890123,\"on\":true,\"none\":null}");
        // Only the outer keys keep their given order. The inner value is a QJsonObject, which
        // sorts its own keys, so b and a come out as a and b.
        QTest::newRow("nested values compact")
            << Entries{{QStringLiteral("lines"), QJsonArray{1, QStringLiteral("x")}},
                       {QStringLiteral("z"), QJsonObject{{QStringLiteral("b"), 1}, {QStringLiteral("a"), 2}}}}
            << QByteArray("{\"lines\":[1,\"x\"],\"z\":{\"a\":2,\"b\":1}}");
        QTest::newRow("no entries") << Entries{} << QByteArray("{}");
    }
    void orderedObject() {
        QFETCH(Entries, entries);
        QFETCH(QByteArray, expected);
        const QByteArray text = orderedJsonObjectText(entries);
        QCOMPARE(text, expected);
        QJsonParseError error;
        const QJsonDocument back = QJsonDocument::fromJson(text, &error);
        QCOMPARE(error.error, QJsonParseError::NoError);
        // QJsonObject does not keep the order of insertion, so this compares content only; the
        // order is settled by the byte comparison above.
        QJsonObject same;
        for (const auto& [key, value] : entries) same.insert(key, value);
        QCOMPARE(back.object(), same);
    }

    // QJsonDocument takes only an object or an array at the top, so a lone text, number, flag or
    // null needs a writer of its own.
    void loneValue_data() {
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("text") << QJsonValue(QStringLiteral("say \"hi\"")) << QByteArray("\"say \\\"hi\\\"\"");
        QTest::newRow("number") << QJsonValue(1.5) << QByteArray("1.5");
        QTest::newRow("flag") << QJsonValue(false) << QByteArray("false");
        QTest::newRow("null") << QJsonValue() << QByteArray("null");
        QTest::newRow("array") << QJsonValue(QJsonArray{QStringLiteral("a"), 2}) << QByteArray("[\"a\",2]");
    }
    void loneValue() {
        QFETCH(QJsonValue, value);
        QFETCH(QByteArray, expected);
        QCOMPARE(jsonValueText(value), expected);
    }
};

KEMORA_TEST_MAIN(TestJsonText)
}  // namespace tst_json_text
#include "tst_json_text.moc"
