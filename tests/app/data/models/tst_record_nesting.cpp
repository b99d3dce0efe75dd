// Two layer additions: a default filled by a setter (for a section whose default differs from what
// reading `{}` gives) and the cut of JSON text nested deeper than the parser accepts.
#include "app/data/models/record_fields.h"
#include "tests/support/test_main.h"

#include <QJsonDocument>
#include <QTest>

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_record_nesting {
using namespace kemora;

namespace {

// Both fields carry a read default of false, so reading `{}` as a Section sets both. A Section
// built in code starts with both optionals empty, and toJson() writes an empty one as null.
struct Section {
    std::optional<bool> on;
    std::optional<bool> other;
    KEMORA_RECORD(Section);
};

struct Holder {
    Box<Section> section;
    KEMORA_RECORD(Holder);
};

const FieldList<Section>& sectionFields() {
    static const FieldList<Section> list{
        field("on", &Section::on).defaultOnRead(false),
        field("other", &Section::other).defaultOnRead(false),
    };
    return list;
}

// The setter works on the whole Holder: emplace() puts a new Section in the box and returns it,
// and only "on" is assigned. The field list of Section is not run over this value, which is why
// "other" stays empty.
const FieldList<Holder>& holderFields() {
    static const FieldList<Holder> list{
        // Missing: a section with "on" false and "other" left empty (unlike a present `{}`).
        field("section", &Holder::section).defaultBy([](Holder& h) { h.section.emplace().on = false; }),
    };
    return list;
}

}  // namespace

KEMORA_RECORD_IMPL(Section, sectionFields)
KEMORA_RECORD_IMPL(Holder, holderFields)

class TestRecordNesting : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void defaultBySetter_data();
    void defaultBySetter();
    void capJsonNesting_data();
    void capJsonNesting();
    void deepTextIsCutNotDropped();
};

// Absent, null and wrong-kind input all end in the setter's value, but only the wrong kind counts
// as an issue. A present section goes through its own field list instead, so "other" becomes false
// there.
void TestRecordNesting::defaultBySetter_data() {
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QByteArray>("written");
    QTest::addColumn<int>("issues");
    QTest::newRow("absent") << QByteArray("{}") << QByteArray(R"({"section":{"on":false,"other":null}})") << 0;
    QTest::newRow("null") << QByteArray(R"({"section":null})") << QByteArray(R"({"section":{"on":false,"other":null}})")
                          << 0;
    QTest::newRow("wrong kind") << QByteArray(R"({"section":3})")
                                << QByteArray(R"({"section":{"on":false,"other":null}})") << 1;
    QTest::newRow("present and empty") << QByteArray(R"({"section":{}})")
                                       << QByteArray(R"({"section":{"on":false,"other":false}})") << 0;
    QTest::newRow("given") << QByteArray(R"({"section":{"on":true}})")
                           << QByteArray(R"({"section":{"on":true,"other":false}})") << 0;
}

void TestRecordNesting::defaultBySetter() {
    QFETCH(QByteArray, json);
    QFETCH(QByteArray, written);
    QFETCH(int, issues);
    QList<RecordIssue> found;
    const Holder h = recordFromJsonText<Holder>(json, &found);
    QCOMPARE(found.size(), issues);
    // Comparing parsed objects keeps key order and spacing out of the result.
    QCOMPARE(h.toJson(), QJsonDocument::fromJson(written).object());
}

void TestRecordNesting::capJsonNesting_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("cap");
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<bool>("cut");
    QTest::newRow("within") << QByteArray(R"({"a":[1,{"b":2}]})") << 3 << QByteArray(R"({"a":[1,{"b":2}]})") << false;
    // The outer object is level 1, the array 2 and the object holding "b" 3. With a cap of 3 the
    // value of "b" would be level 4, so all of it becomes null, while "d" after it is kept.
    QTest::newRow("object cut") << QByteArray(R"({"a":[1,{"b":{"c":[]}}],"d":4})") << 3
                                << QByteArray(R"({"a":[1,{"b":null}],"d":4})") << true;
    // Brackets in a string must not count, and the escaped quote must not end the string. Here
    // `["x]"]` is the third level against a cap of 2, so it is replaced as one value.
    QTest::newRow("brackets inside strings")
        << QByteArray(R"({"a":"[{\"}","b":[["x]"]]})") << 2 << QByteArray(R"({"a":"[{\"}","b":[null]})") << true;
    // The two backslashes are one escaped backslash, so the next quote closes the string. Taking
    // that quote as escaped would hide the rest of the text from the level count.
    QTest::newRow("escaped backslash before quote")
        << QByteArray(R"({"a":"\\","b":[[1]]})") << 2 << QByteArray(R"({"a":"\\","b":[null]})") << true;
    QTest::newRow("not JSON stays as it came") << QByteArray("{{") << 5 << QByteArray("{{") << false;
    // The text ends inside the value being cut. The null is still written, but no closing brackets
    // are added.
    QTest::newRow("unterminated deep value") << QByteArray(R"({"a":[[[)") << 2 << QByteArray(R"({"a":[null)") << true;
}

void TestRecordNesting::capJsonNesting() {
    QFETCH(QByteArray, text);
    QFETCH(int, cap);
    QFETCH(QByteArray, expected);
    QFETCH(bool, cut);
    QList<RecordIssue> issues;
    QCOMPARE(records::capJsonNesting(text, cap, &issues), expected);
    QCOMPARE(issues.size(), cut ? 1 : 0);
}

void TestRecordNesting::deepTextIsCutNotDropped() {
    // 3,000 nested arrays: the parser alone refuses the whole text; cut first, the outer part stays.
    const QByteArray deep = "{\"keep\":1,\"deep\":" + QByteArray(3000, '[') + QByteArray(3000, ']') + "}";
    QJsonParseError error{};
    // Proves the premise first: without the cut, this text does not parse at all.
    QJsonDocument::fromJson(deep, &error);
    QVERIFY(error.error != QJsonParseError::NoError);
    QList<RecordIssue> issues;
    // Both calls append to the same list, so a size of 1 means one cut was reported for all the
    // removed levels and the parse after it added nothing.
    const QJsonObject object =
        records::objectFromText(records::capJsonNesting(deep, records::kMaxJsonTextDepth, &issues), &issues);
    QCOMPARE(issues.size(), 1);
    QCOMPARE(object.value(QLatin1String("keep")).toInt(), 1);
    int depth = 0;
    // Steps into the first element until it meets something that is not an array, here the null
    // left by the cut. The outer object uses one level, so a cap of 3 would leave two arrays;
    // hence the minus one below.
    for (QJsonValue v = object.value(QLatin1String("deep")); v.isArray(); v = v.toArray().at(0)) ++depth;
    QCOMPARE(depth, records::kMaxJsonTextDepth - 1);
}

KEMORA_TEST_MAIN(TestRecordNesting)
}  // namespace tst_record_nesting
#include "tst_record_nesting.moc"
