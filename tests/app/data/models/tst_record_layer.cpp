// The record layer on a sample record that has one field of every kind and tag: how each is read,
// written, defaulted and reported, dates under two time zones, the reference ways, the list null
// rules, kept raw values, depth and the file-level functions.
#include "app/data/models/crm_contact_model.h"
#include "app/data/models/pagination_model.h"
#include "app/data/models/physical_stock_voucher.h"
#include "app/data/models/project_model.h"
#include "app/data/models/record_fields.h"
#include "app/data/models/reminder_model.h"
#include "app/data/models/stock_journal_voucher_model.h"
#include "tests/support/test_main.h"

#include <QJsonDocument>
#include <QSemaphore>
#include <QTest>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>
#include <cmath>
#include <limits>

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_record_layer {
using namespace kemora;

namespace {

// The smallest record of the tests. Its parent is again a Child, which a struct cannot hold by
// value, so it sits in a Box that may be empty. Depth, nested paths and kept keys are all tested
// on this type.
struct Child {
    std::optional<QString> id;
    std::optional<QString> name;
    Box<Child> parent;  // recursive chain
    KEMORA_RECORD(Child);
};

// One member for each kind of value and each tag of the record layer. A new kind needs three
// things: a member here, its entry in sampleFields, and rows in kinds_data that pin how it is
// read, written and reported.
struct Sample {
    std::optional<QString> text;
    std::optional<qint64> integer;
    std::optional<double> number;
    // Tagged numericText() below: "12.5" as text and 12.5 as a number both read without an issue,
    // whereas the plain number above accepts the text but reports it.
    std::optional<double> numericText;
    std::optional<bool> flag;
    // Absent reads as false without an issue. Anything but a JSON flag, such as 1, also gives
    // false but is reported.
    std::optional<bool> trueOnly;
    // Its default applies on reading only: {} gives true, while a Sample made in code writes null.
    std::optional<bool> defaultRead;
    // Its default applies on writing as well, so even a Sample that was never read writes false.
    std::optional<bool> defaultAlways;
    std::optional<QDateTime> date;
    std::optional<QDate> day;
    // Held as text so that a leading zero or a "+91" survives, though a phone that came as a
    // number goes back as a number.
    std::optional<QString> phone;
    // the four reference ways, and an id kept as it came
    std::optional<QString> refText;
    // Takes an object only. An id sent as text is reported and the member stays empty.
    Box<Child> refNested;
    // An id sent as text leaves the member empty without an issue. The id is kept aside and
    // written back until the member is set.
    Box<Child> refDropped;
    // Held as raw JSON, so an id and a whole object both go back exactly as they came.
    QJsonValue refAny;
    // Holds either the bare id or the read record, and writes back whichever of the two it has.
    IdOr<Child> refKept;
    // the four list null rules
    QList<Child> listEmpty;                       // absent → []; written []
    QList<Child> listEmptyAsNull;                 // absent → []; written null when empty
    // Being optional, it can tell an absent list from an empty one: {} is written as null, [] as
    // [].
    std::optional<QList<Child>> listNull;         // absent → null; written null
    std::optional<QList<Child>> listNullAsEmpty;  // absent → null; written []
    QStringList texts;
    QJsonArray anyList;
    std::optional<QJsonObject> map;
    // Missing and null are both reported, but the rest of the record is still read.
    std::optional<QString> required;
    std::optional<QString> readOnly;
    std::optional<QString> writeOnly;
    std::optional<qint64> pageSize;  // read from "limit", written as "perPage"

    KEMORA_RECORD(Sample);
};

// The list is built on first use and shared from then on. C++ guarantees that a local static is
// set up once even with several threads, which matters because long lists of Child are read on
// pool threads.
const FieldList<Child>& childFields() {
    // clang-format off
    static const FieldList<Child> list{
        field("_id", &Child::id),
        field("name", &Child::name),
        field("parent", &Child::parent),
    };
    // clang-format on
    return list;
}

// pageSize stands in the list twice, as "limit" for reading only and as "perPage" for writing
// only. The two tags together make one member come in under one name and go out under another.
const FieldList<Sample>& sampleFields() {
    using M = Sample;
    // clang-format off
    static const FieldList<M> list{
        field("text", &M::text),
        field("integer", &M::integer),
        field("number", &M::number),
        field("numericText", &M::numericText).numericText(),
        field("flag", &M::flag),
        field("trueOnly", &M::trueOnly).trueOnly(),
        field("defaultRead", &M::defaultRead).defaultOnRead(true),
        field("defaultAlways", &M::defaultAlways).defaultAlways(false),
        field("date", &M::date),
        field("day", &M::day),
        field("phone", &M::phone).phone(),
        field("refText", &M::refText),
        field("refNested", &M::refNested),
        field("refDropped", &M::refDropped).dropIdText(),
        field("refAny", &M::refAny),
        field("refKept", &M::refKept),
        field("listEmpty", &M::listEmpty),
        field("listEmptyAsNull", &M::listEmptyAsNull).emptyAsNull(),
        field("listNull", &M::listNull),
        field("listNullAsEmpty", &M::listNullAsEmpty).nullAsEmptyArray(),
        field("texts", &M::texts),
        field("anyList", &M::anyList),
        field("map", &M::map),
        field("required", &M::required).required(),
        field("readOnly", &M::readOnly).readOnly(),
        field("writeOnly", &M::writeOnly).writeOnly(),
        field("limit", &M::pageSize).readOnly(),
        field("perPage", &M::pageSize).writeOnly(),
    };
    // clang-format on
    return list;
}

}  // namespace

KEMORA_RECORD_IMPL(Child, childFields)
KEMORA_RECORD_IMPL(Sample, sampleFields)

namespace {

// A text that does not parse is a mistake in the test, not a result of the record layer, so the
// whole program stops and prints it.
QJsonObject parseObject(const QByteArray& text) {
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject()) qFatal("bad fixture: %s", text.constData());
    return doc.object();
}

// Wraps the text in an object because a bare value such as 12 or null is not accepted as a
// document by every Qt version. The text 12 becomes {"v":12}, and 12 is taken out again.
QJsonValue parseValue(const QByteArray& text) {
    return parseObject("{\"v\":" + text + "}").value(QLatin1String("v"));
}

// An undefined value put into a QJsonArray turns into null, so it is caught first; otherwise an
// absent key would look like a null one. Other values are printed inside an array and lose its
// brackets: [12] gives 12.
QString show(const QJsonValue& v) {
    if (v.isUndefined()) return QStringLiteral("<absent>");
    return QString::fromUtf8(QJsonDocument(QJsonArray{v}).toJson(QJsonDocument::Compact)).mid(1).chopped(1);
}

QString showIssues(const QList<RecordIssue>& issues) {
    QStringList out;
    for (const RecordIssue& i : issues) out << i.path + QStringLiteral(": ") + i.problem;
    return out.join(QStringLiteral("; "));
}

// A required key that every row satisfies, so only the row's own issue shows.
QJsonObject withRequired(QJsonObject o) {
    // Tests for the key and not for its value, so the row that sends "required" as null keeps that
    // null and gets its issue.
    if (!o.contains(QLatin1String("required"))) o.insert(QStringLiteral("required"), QStringLiteral("r"));
    return o;
}

// Changes the time zone of the whole process for as long as the object lives. A failed QCOMPARE
// leaves the test function at once, and the destructor still puts the old zone back for the tests
// after it.
class TimeZoneScope {
public:
    // The old value is taken in the initializer, before the body sets the new zone.
    explicit TimeZoneScope(const QByteArray& tz) : m_old(qgetenv("TZ")) { kemora::test::setTimeZone(tz.constData()); }
    ~TimeZoneScope() { kemora::test::setTimeZone(m_old.constData()); }

private:
    QByteArray m_old;
};

}  // namespace

class TestRecordLayer : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void kinds_data();
    void kinds();
    void dates_data();
    void dates();
    void bodiesSendLocalTimeWithoutZone_data();
    void bodiesSendLocalTimeWithoutZone();
    void numbersHoldDoubles();
    void numericTextReadsAsTextToNumber_data();
    void numericTextReadsAsTextToNumber();
    void emptyRecordWritesEveryKeyItShould();
    void keptValuesGoBackUnchanged();
    void onlyUnmodelledKeysAreKept();
    void objectsOfAListMayDifferInKeys();
    void nestedIssuesCarryTheirPath();
    void depthIsCapped();
    void boxCopiesDeeply();
    void fileLevelFunctions();
    void page();
    void longListsKeepOrderAndIssues_data();
    void longListsKeepOrderAndIssues();
};

// One row per kind and tag: the object read, the key looked at, what toJson writes under it, and the
// path of the one issue expected (empty: none).
void TestRecordLayer::kinds_data() {
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QByteArray>("written");  // JSON value text, or "<absent>"
    QTest::addColumn<QString>("issuePath");

    // Leaving out the last argument means that the row must read without any issue.
    auto row = [](const char* name, const char* input, const char* key, const char* written, const char* issue = "") {
        QTest::newRow(name) << QByteArray(input) << QString::fromLatin1(key) << QByteArray(written)
                            << QString::fromLatin1(issue);
    };
    // absent and null read alike
    row("text absent", "{}", "text", "null");
    row("text null", R"({"text":null})", "text", "null");
    row("text", R"({"text":"a b"})", "text", "\"a b\"");
    // Text is not made out of other kinds: 12 does not become "12".
    row("text given a number", R"({"text":12})", "text", "null", "$.text");
    row("text given an object", R"({"text":{"_id":"x"}})", "text", "null", "$.text");
    // integers
    row("integer", R"({"integer":12})", "integer", "12");
    // 12.0 has no fraction, so it counts as the integer 12, while 12.5 is refused and not rounded.
    row("integer 12.0 is whole", R"({"integer":12.0})", "integer", "12");
    row("integer with fraction", R"({"integer":12.5})", "integer", "null", "$.integer");
    // The value is used and reported at the same time, so a service that sends numbers as text
    // still works but does not go unnoticed. "4x" gives nothing.
    row("integer as numeric text", R"({"integer":"42"})", "integer", "42", "$.integer");
    row("integer as other text", R"({"integer":"4x"})", "integer", "null", "$.integer");
    // Too large for 64 bits, so it becomes null instead of being cut to the largest integer.
    row("integer huge", R"({"integer":1e300})", "integer", "null", "$.integer");
    // This value has 63 significant bits and a double holds 53, so it survives only if it never
    // passes through a double.
    row("integer 64-bit max", R"({"integer":9223372036854775807})", "integer", "9223372036854775807");
    row("integer given a flag", R"({"integer":true})", "integer", "null", "$.integer");
    // numbers
    row("number 12", R"({"number":12})", "number", "12");
    row("number 12.25", R"({"number":12.25})", "number", "12.25");
    row("number as text", R"({"number":"12.5"})", "number", "12.5", "$.number");
    row("number as bad text", R"({"number":"abc"})", "number", "null", "$.number");
    // Close to the largest double, but still finite, so it is accepted as it stands.
    row("number huge", R"({"number":1e308})", "number", "1e+308");
    row("numeric text", R"({"numericText":"12.5"})", "numericText", "12.5");
    row("numeric text as number", R"({"numericText":12.5})", "numericText", "12.5");
    row("numeric text not a number", R"({"numericText":"twelve"})", "numericText", "null", "$.numericText");
    // flags
    row("flag", R"({"flag":true})", "flag", "true");
    // Flags get no leniency: the text "true" is refused, unlike a number sent as text.
    row("flag given text", R"({"flag":"true"})", "flag", "null", "$.flag");
    row("true-only true", R"({"trueOnly":true})", "trueOnly", "true");
    row("true-only absent", "{}", "trueOnly", "false");
    row("true-only given 1", R"({"trueOnly":1})", "trueOnly", "false", "$.trueOnly");
    row("default on read, absent", "{}", "defaultRead", "true");
    row("default on read, given", R"({"defaultRead":false})", "defaultRead", "false");
    // A value of the wrong kind falls back to the default, and the issue tells it apart from a key
    // that was absent.
    row("default on read, wrong kind", R"({"defaultRead":"no"})", "defaultRead", "true", "$.defaultRead");
    row("default always, absent", "{}", "defaultAlways", "false");
    // days and phones
    row("day", R"({"day":"2024-05-01"})", "day", "\"2024-05-01\"");
    // The day is taken as written. 23:30 UTC is already 2 May in Kolkata, but no zone shift is
    // applied.
    row("day from a date-time", R"({"day":"2024-05-01T23:30:00.000Z"})", "day", "\"2024-05-01\"");
    // 30 February is refused and not carried over to 1 March.
    row("day invalid", R"({"day":"2024-02-30"})", "day", "null", "$.day");
    row("phone as number", R"({"phone":9876543210})", "phone", "9876543210");
    row("phone with leading zero", R"({"phone":"09876543210"})", "phone", "\"09876543210\"");
    row("phone with country code", R"({"phone":"+91 98765 43210"})", "phone", "\"+91 98765 43210\"");
    row("phone with fraction", R"({"phone":98.5})", "phone", "null", "$.phone");
    // 10^18 still fits in 64 bits, so a phone of this length can go back as a number.
    row("phone of 19 digits", R"({"phone":1000000000000000000})", "phone", "1000000000000000000");
    // 10^19 is beyond 64 bits, so it stays text with every digit in place.
    row("phone of 20 digits as text", R"({"phone":"10000000000000000000"})", "phone", "\"10000000000000000000\"");
    // reference ways
    row("1 text: id", R"({"refText":"u1"})", "refText", "\"u1\"");
    row("1 text: object", R"({"refText":{"_id":"u1"}})", "refText", "null", "$.refText");
    // The nested record is written in full: keys that were absent on reading appear as null.
    row("2 nested: object", R"({"refNested":{"_id":"c1"}})", "refNested", R"({"_id":"c1","name":null,"parent":null})");
    row("2 nested: id", R"({"refNested":"c1"})", "refNested", "null", "$.refNested");
    row("3 dropped: object", R"({"refDropped":{"_id":"c1"}})", "refDropped",
        R"({"_id":"c1","name":null,"parent":null})");
    // The member is empty, yet the id is written back, so saving a record does not lose the link.
    row("3 dropped: id kept raw", R"({"refDropped":"c1"})", "refDropped", "\"c1\"");
    // Only an id in text form is kept aside. A number is neither an object nor an id, so it is
    // reported.
    row("3 dropped: number", R"({"refDropped":5})", "refDropped", "null", "$.refDropped");
    row("4 any: id", R"({"refAny":"s1"})", "refAny", "\"s1\"");
    row("4 any: object", R"({"refAny":{"_id":"s1","x":[1]}})", "refAny", R"({"_id":"s1","x":[1]})");
    row("kept: id", R"({"refKept":"c9"})", "refKept", "\"c9\"");
    row("kept: object", R"({"refKept":{"_id":"c9"}})", "refKept", R"({"_id":"c9","name":null,"parent":null})");
    // list null rules
    row("list [] absent", "{}", "listEmpty", "[]");
    row("list [] null", R"({"listEmpty":null})", "listEmpty", "[]");
    row("list as null, absent", "{}", "listEmptyAsNull", "null");
    // The member is a plain list, so an empty one and an absent one cannot be told apart, and both
    // are written as null.
    row("list as null, given []", R"({"listEmptyAsNull":[]})", "listEmptyAsNull", "null");
    row("optional list absent", "{}", "listNull", "null");
    row("optional list given []", R"({"listNull":[]})", "listNull", "[]");
    row("optional list as [], absent", "{}", "listNullAsEmpty", "[]");
    // The bad element is dropped and the others move together, but the issue names index 1 of the
    // list as it was sent.
    row("list bad element skipped", R"({"listEmpty":[{"_id":"a"},7,{"_id":"b"}]})", "listEmpty",
        R"([{"_id":"a","name":null,"parent":null},{"_id":"b","name":null,"parent":null}])", "$.listEmpty[1]");
    row("list given object", R"({"listEmpty":{"_id":"a"}})", "listEmpty", "[]", "$.listEmpty");
    row("texts", R"({"texts":["a","b"]})", "texts", R"(["a","b"])");
    row("texts bad element", R"({"texts":["a",1,"b"]})", "texts", R"(["a","b"])", "$.texts[1]");
    row("list of any", R"({"anyList":["a",1,{"b":null}]})", "anyList", R"(["a",1,{"b":null}])");
    row("map", R"({"map":{"a":1}})", "map", R"({"a":1})");
    row("map given list", R"({"map":[1]})", "map", "null", "$.map");
    // read-only, write-only, required, a key read under one name and written under another
    row("required missing", R"({"required":null})", "required", "null", "$.required");
    row("read-only", R"({"readOnly":"x"})", "readOnly", "<absent>");
    // The key belongs to a field, so its value is neither read nor kept as an unknown key. It is
    // written as null because the member is empty.
    row("write-only not read", R"({"writeOnly":"x"})", "writeOnly", "null");
    row("limit read", R"({"limit":25})", "perPage", "25");
    row("limit not written", R"({"limit":25})", "limit", "<absent>");
    // A key that no field names is kept and written back unchanged, so saving does not delete data
    // that this program does not know.
    row("unknown key kept", R"({"dpImage":"m1"})", "dpImage", "\"m1\"");
}

void TestRecordLayer::kinds() {
    QFETCH(QByteArray, input);
    QFETCH(QString, key);
    QFETCH(QByteArray, written);
    QFETCH(QString, issuePath);

    QList<RecordIssue> issues;
    const Sample record = Sample::fromJson(withRequired(parseObject(input)), &issues);
    const QJsonObject out = record.toJson();
    // The marker "<absent>" is not JSON and cannot go through parseValue, so it is turned into the
    // undefined value that a missing key gives.
    const QJsonValue expected = written == "<absent>" ? QJsonValue(QJsonValue::Undefined) : parseValue(written);
    // Compared as text, so that a failure shows the JSON itself and an absent key differs from
    // null.
    QCOMPARE(show(out.value(key)), show(expected));
    if (issuePath.isEmpty()) {
        QVERIFY2(issues.isEmpty(), qPrintable(showIssues(issues)));
    } else {
        QCOMPARE(issues.size(), 1);
        QCOMPARE(issues.first().path, issuePath);
    }
    // Reading what was written gives the same object again, but for the page size, which is read
    // from "limit" and written as "perPage".
    QJsonObject again = Sample::fromJson(out).toJson();
    QJsonObject first = out;
    // For {"limit":25} the first writing has "perPage" 25. That object holds no "limit", so the
    // second writing has null there, and the key has to be left out of the comparison.
    again.remove(QStringLiteral("perPage"));
    first.remove(QStringLiteral("perPage"));
    QCOMPARE(again, first);
}

// Each form of ISO-8601 date, under two zones, written back as held: UTC with "Z", local without a zone.
void TestRecordLayer::dates_data() {
    QTest::addColumn<QByteArray>("tz");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("written");  // empty: not a date (null and an issue)

    struct Zone {
        const char* name;
        const char* tz;
    };
    // One zone lies east of UTC and one west, so a local time mistaken for UTC would move in
    // opposite directions and could not pass in both.
    const Zone zones[] = {{"kolkata", "Asia/Kolkata"}, {"new-york", "America/New_York"}};
    for (const Zone& z : zones) {
        auto row = [&](const char* name, const QString& input, const QString& written) {
            QTest::addRow("%s: %s", z.name, name) << QByteArray(z.tz) << input << written;
        };
        const QString utc = QStringLiteral("2024-05-01T10:20:30.000Z");
        row("Z with ms", QStringLiteral("2024-05-01T10:20:30.000Z"), utc);
        row("Z no fraction", QStringLiteral("2024-05-01T10:20:30Z"), utc);
        // Times are held in milliseconds: .123456 is cut to .123.
        row("Z microseconds", QStringLiteral("2024-05-01T10:20:30.123456Z"),
            QStringLiteral("2024-05-01T10:20:30.123Z"));
        // 15:50:30 at +05:30 is 10:20:30 UTC. The two rows below say the same moment with other
        // spellings of the offset.
        row("offset +05:30", QStringLiteral("2024-05-01T15:50:30+05:30"), utc);
        row("offset +0530", QStringLiteral("2024-05-01T15:50:30.000+0530"), utc);
        // An offset of hours alone is allowed: 08:20:30 plus two hours is 10:20:30 UTC.
        row("offset -02", QStringLiteral("2024-05-01T08:20:30-02"), utc);
        row("blank separator", QStringLiteral("2024-05-01 10:20:30Z"), utc);
        row("no seconds", QStringLiteral("2024-05-01T10:20Z"), QStringLiteral("2024-05-01T10:20:00.000Z"));
        // Text without a zone is held as local time and goes back without one, wherever the machine is.
        row("date alone is local midnight", QStringLiteral("2024-05-01"), QStringLiteral("2024-05-01T00:00:00.000"));
        row("no zone is local", QStringLiteral("2024-05-01T10:20:30"), QStringLiteral("2024-05-01T10:20:30.000"));
        row("no zone, no seconds", QStringLiteral("2024-05-01 10:20"), QStringLiteral("2024-05-01T10:20:00.000"));
        row("six-digit year", QStringLiteral("+012024-05-01T10:20:30Z"), QStringLiteral("+012024-05-01T10:20:30.000Z"));
        // In UTC this is 00:30 on the first day of the year 1000000, which no longer fits six
        // digits, so it is refused. The next row has the opposite offset and stays within the
        // year.
        row("year past six digits", QStringLiteral("+999999-12-31T23:30:00-01:00"), QString());
        row("six-digit year kept by an offset", QStringLiteral("+999999-12-31T23:30:00+01:00"),
            QStringLiteral("+999999-12-31T22:30:00.000Z"));
        // 00:30 less one hour is 23:30 of the day before, which here changes the month and the
        // year too.
        row("offset carries to the day before", QStringLiteral("2024-01-01T00:30:00+01:00"),
            QStringLiteral("2023-12-31T23:30:00.000Z"));
        // 2024 is a leap year, so the hour added to 23:30 on 28 February leads to the 29th and not
        // to 1 March.
        row("offset carries to the day after", QStringLiteral("2024-02-28T23:30:00.500-01:00"),
            QStringLiteral("2024-02-29T00:30:00.500Z"));
        // One millisecond before the epoch, where the count of milliseconds is negative and a
        // wrong rounding would show.
        row("before 1970", QStringLiteral("1969-12-31T23:59:59.999Z"), QStringLiteral("1969-12-31T23:59:59.999Z"));
        row("before the common era", QStringLiteral("-000044-03-15T12:00:00Z"),
            QStringLiteral("-000044-03-15T12:00:00.000Z"));
        row("month 13", QStringLiteral("2024-13-01"), QString());
        row("hour 25", QStringLiteral("2024-05-01T25:00:00Z"), QString());
        // The whole text has to match; a correct start is not enough.
        row("trailing junk", QStringLiteral("2024-05-01T10:20:30Zx"), QString());
        row("words", QStringLiteral("yesterday"), QString());
        // An empty text is a value of the wrong form, not an absent key, so it gives an issue
        // where null would not.
        row("empty", QString(), QString());
    }
}

void TestRecordLayer::dates() {
    QFETCH(QByteArray, tz);
    QFETCH(QString, input);
    QFETCH(QString, written);
    // Has to be set before the record is read, because text without a zone is read in the zone of
    // the moment.
    TimeZoneScope zone(tz);

    QList<RecordIssue> issues;
    const Sample record = Sample::fromJson(withRequired(QJsonObject{{QStringLiteral("date"), input}}), &issues);
    const QJsonValue out = record.toJson().value(QLatin1String("date"));
    if (written.isEmpty()) {
        QVERIFY(out.isNull());
        QCOMPARE(issues.size(), 1);
        QCOMPARE(issues.first().path, QStringLiteral("$.date"));
        return;
    }
    QVERIFY2(issues.isEmpty(), qPrintable(showIssues(issues)));
    QCOMPARE(out.toString(), written);
    // The record remembers whether it holds UTC or local time, and that is what decides on the "Z"
    // when it is written.
    QCOMPARE(record.date->timeSpec(), written.endsWith(u'Z') ? Qt::UTC : Qt::LocalTime);
}

void TestRecordLayer::numbersHoldDoubles() {
    const Sample s = Sample::fromJson(parseObject(R"({"number":12,"integer":12,"required":"r"})"));
    QCOMPARE(s.number, std::optional<double>(12.0));
    QCOMPARE(s.integer, std::optional<qint64>(12));
    // The writer never emits NaN or infinity.
    Sample bad;
    // JSON has no form for NaN or infinity, so the writer puts null and reports the key. toJson
    // takes an issue list for this, just as fromJson does.
    bad.number = std::numeric_limits<double>::quiet_NaN();
    bad.numericText = std::numeric_limits<double>::infinity();
    QList<RecordIssue> issues;
    const QJsonObject out = bad.toJson(&issues);
    QVERIFY(out.value(QLatin1String("number")).isNull());
    QVERIFY(out.value(QLatin1String("numericText")).isNull());
    QCOMPARE(issues.size(), 2);
    QCOMPARE(issues.at(0).path, QStringLiteral("$.number"));
    QVERIFY(!QJsonDocument(out).toJson().contains("nan"));
}

// Numbers sent as text are read to the very same double as Qt's own text-to-number reading gives
// (sign of zero included), and what it refuses stays empty with an issue.
// The records whose service keeps wall-clock time: each sends the local date and time as typed, without
// zone, in a zone east of UTC (where the UTC day differs before 05:30) and one west of it.
void TestRecordLayer::bodiesSendLocalTimeWithoutZone_data() {
    QTest::addColumn<QByteArray>("tz");
    QTest::addColumn<QString>("body");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QTime>("time");
    QTest::addColumn<QString>("sent");
    // A dot in the key leads into a nested object: "recurrence.endDate" is the endDate inside the
    // reminder's recurrence.
    const QList<std::pair<const char*, const char*>> bodies{
        {"reminder", "date"},
        {"reminder", "recurrence.endDate"},
        {"note", "date"},
        {"callLog", "date"},
        {"meeting", "date"},
        {"meeting", "meetingStartTime"},
        {"meeting", "meetingEndTime"},
        {"project", "startDate"},
        {"project", "endDate"},
        {"physicalStock", "date"},
        {"stockJournal", "date"},
    };
    for (const char* tz : {"Asia/Kolkata", "America/New_York"}) {
        for (const auto& [body, key] : bodies) {
            // A quarter past midnight on 5 March is 18:45 UTC on 4 March in Kolkata and 05:15 UTC
            // on 5 March in New York, so a conversion to UTC would change the text in both zones,
            // and the day in one.
            QTest::addRow("%s %s %s", tz, body, key) << QByteArray(tz) << QString(body) << QString(key) << QTime(0, 15)
                                                     << QStringLiteral("2025-03-05T00:15:00.000");
        }
        // Midnight is the time a date without a time usually has, and it must be sent in full and
        // not shortened to the day.
        QTest::addRow("%s project midnight", tz)
            << QByteArray(tz) << "project"
            << "startDate" << QTime(0, 0) << QStringLiteral("2025-03-05T00:00:00.000");
        // Seconds and milliseconds must not be lost: 5 s and 120 ms give 05.120, with all three
        // digits.
        QTest::addRow("%s note with seconds", tz)
            << QByteArray(tz) << "note"
            << "date" << QTime(14, 30, 5, 120) << QStringLiteral("2025-03-05T14:30:05.120");
    }
}

void TestRecordLayer::bodiesSendLocalTimeWithoutZone() {
    QFETCH(QByteArray, tz);
    QFETCH(QString, body);
    QFETCH(QString, key);
    QFETCH(QTime, time);
    QFETCH(QString, sent);
    // Set before the local time below is made, so that the time belongs to the zone under test and
    // is written in it.
    TimeZoneScope zone(tz);
    const QDateTime when(QDate(2025, 3, 5), time, Qt::LocalTime);
    QJsonObject json;
    if (body == "reminder") {
        ReminderModel r;
        r.date = when;
        reminder_model::Recurrence every;
        // The end date sits in a nested record, which shows that the local form holds below the
        // top level too.
        every.endDate = when;
        r.recurrence = every;
        json = r.toJson();
    } else if (body == "note") {
        CrmNoteModel n;
        n.date = when;
        json = n.toJson();
    } else if (body == "callLog") {
        CrmFollowUpLogModel l;
        l.date = when;
        json = l.toJson();
    } else if (body == "meeting") {
        MeetingModel m;
        // All three times are set at once, and the row's key picks the one to look at.
        m.date = m.meetingStartTime = m.meetingEndTime = when;
        json = m.toJson();
    } else if (body == "project") {
        ProjectModel p;
        p.startDate = p.endDate = when;
        json = p.toJson();
    } else if (body == "physicalStock") {
        PhysicalStockVoucher v;
        v.date = when;
        json = v.toJson();
    } else if (body == "stockJournal") {
        StockJournalVoucherModel j;
        j.date = when;
        json = j.toJson();
    }
    QJsonValue value = json;
    // Goes one level down for each part of the key. A missing part gives an empty object and in
    // the end an empty text, so a misspelt key or body fails the comparison instead of passing.
    for (const QString& part : key.split(QLatin1Char('.'))) value = value.toObject().value(part);
    QCOMPARE(value.toString(), sent);
}

void TestRecordLayer::numericTextReadsAsTextToNumber_data() {
    QTest::addColumn<QString>("text");
    // The list mixes usual forms with borders: blanks around the number, more digits than a double
    // holds, a comma, hexadecimal, doubled signs, an overflow, names of special values and digits
    // of another script.
    const char* texts[] = {"12.5",
                           "-3.25",
                           "+7",
                           " 8.5 ",
                           "0.1",
                           "-0",
                           "0",
                           "00012.50",
                           "3.14159265358979323846",
                           "123456789012345678901234567890",
                           "9007199254740993",
                           "1e3",
                           "1E-2",
                           ".5",
                           "5.",
                           "-.5",
                           "1,5",
                           "0x10",
                           "+-1",
                           "--1",
                           "1.2.3",
                           "1e400",
                           "",
                           " ",
                           "inf",
                           "nan",
                           "١٢"};
    for (const char* t : texts) QTest::addRow("\"%s\"", t) << QString::fromUtf8(t);
}

void TestRecordLayer::numericTextReadsAsTextToNumber() {
    QFETCH(QString, text);
    bool ok = false;
    // The expected value is worked out with Qt and not written down, so the table needs the texts
    // alone. Trimming first is what makes " 8.5 " a number.
    const double expected = text.trimmed().toDouble(&ok);
    // Qt reads "inf" and "nan" as numbers, but JSON cannot hold them, so they count as refused.
    const bool accepted = ok && std::isfinite(expected);
    QList<RecordIssue> issues;
    const Sample s = Sample::fromJson(withRequired(QJsonObject{{QStringLiteral("numericText"), text}}), &issues);
    QCOMPARE(s.numericText.has_value(), accepted);
    QCOMPARE(issues.size(), accepted ? 0 : 1);
    if (!accepted) return;
    QCOMPARE(*s.numericText, expected);
    // 0 and -0 compare as equal, so the sign needs a check of its own for the text "-0".
    QCOMPARE(std::signbit(*s.numericText), std::signbit(expected));
}

void TestRecordLayer::emptyRecordWritesEveryKeyItShould() {
    const QJsonObject out = Sample().toJson();
    // Walks the field list itself, so a field added to Sample is covered without a change here.
    // The keys expected to be missing are the two read-only ones, "readOnly" and "limit".
    for (const auto& f : sampleFields().fields()) {
        const QString key = f.spec().keyText;
        QCOMPARE(out.contains(key), !f.spec().has(kReadOnly));
    }
    QCOMPARE(out.value(QLatin1String("defaultAlways")), QJsonValue(false));
    QVERIFY(out.value(QLatin1String("defaultRead")).isNull());  // a read default is not written
    QCOMPARE(out.value(QLatin1String("listEmpty")), QJsonValue(QJsonArray()));
    // The plain list above is written as [], the optional one as null, though neither was ever
    // set.
    QVERIFY(out.value(QLatin1String("listNull")).isNull());
    // {} reads like a record whose every key is null.
    QList<RecordIssue> issues;
    const Sample fromEmpty = Sample::fromJson(QJsonObject(), &issues);
    QCOMPARE(issues.size(), 1);  // the required key
    // Null and absent must lead to the same record, so both sides are compared in their written
    // form.
    QCOMPARE(fromEmpty.toJson(), Sample::fromJson(parseObject(R"({"text":null,"listNull":null})"), &issues).toJson());
}

void TestRecordLayer::keptValuesGoBackUnchanged() {
    // The input holds two kinds of kept values: an id text under a modelled key, and two keys that
    // Sample does not model.
    const QJsonObject in = parseObject(
        R"({"required":"r","refDropped":"m1","image":{"path":"a.png"},"inventoryPriceGroup":["g1"],"text":"t"})");
    Sample s = Sample::fromJson(in);
    QVERIFY(!s.refDropped);
    // Changing one member must not disturb what was kept for the others.
    s.text = QStringLiteral("edited");
    const QJsonObject out = s.toJson();
    QCOMPARE(out.value(QLatin1String("refDropped")), QJsonValue(QStringLiteral("m1")));
    QCOMPARE(out.value(QLatin1String("image")), in.value(QLatin1String("image")));
    QCOMPARE(out.value(QLatin1String("inventoryPriceGroup")), in.value(QLatin1String("inventoryPriceGroup")));
    QCOMPARE(out.value(QLatin1String("text")), QJsonValue(QStringLiteral("edited")));
    // A member set later wins over the kept id.
    s.refDropped = Child{};
    s.refDropped->id = QStringLiteral("m2");
    QCOMPARE(s.toJson().value(QLatin1String("refDropped")).toObject().value(QLatin1String("_id")).toString(),
             QStringLiteral("m2"));
}

// Unmodelled keys before, between and after the modelled ones are kept, and nothing else: a key
// read under another name, a write-only key and the modelled keys stay out of the kept values.
void TestRecordLayer::onlyUnmodelledKeysAreKept() {
    const QJsonObject in = parseObject(
        R"({"aFirst":1,"date":"2024-05-01T10:20:30Z","limit":5,"middle":{"x":[1]},"perPage":9,"required":"r",)"
        R"("text":"t","writeOnly":"w","zLast":null,"refDropped":{"_id":"c1","kept":true}})");
    QList<RecordIssue> issues;
    const Sample s = Sample::fromJson(in, &issues);
    // Unknown keys and the unread write-only key are no reason for an issue.
    QVERIFY2(issues.isEmpty(), qPrintable(showIssues(issues)));
    QStringList kept = s.extras.values.keys();
    kept.sort();
    // Three keys remain out of nine: "limit", "perPage" and "writeOnly" are known to the field
    // list, even though each is used in one direction only.
    QCOMPARE(kept, (QStringList{QStringLiteral("aFirst"), QStringLiteral("middle"), QStringLiteral("zLast")}));
    QCOMPARE(s.extras.values.value(QLatin1String("middle")), in.value(QLatin1String("middle")));
    // An unknown key with null is kept as well. A key that had been dropped would give an
    // undefined value, for which isNull() is false.
    QVERIFY(s.extras.values.value(QLatin1String("zLast")).isNull());
    QCOMPARE(s.text.value_or(QString()), QStringLiteral("t"));
    // The input has "limit" 5 and "perPage" 9. Only "limit" is read, so the 9 has no effect.
    QCOMPARE(s.pageSize.value_or(0), qint64(5));
    QVERIFY(!s.writeOnly);
    QVERIFY(s.refDropped);
    // Each nested record keeps its own unknown keys; "kept" must not move up to the outer record.
    QCOMPARE(s.refDropped->extras.values.keys(), QStringList{QStringLiteral("kept")});
}

// The objects of a list usually share their keys and the reader leans on that; here they share the
// count of keys but not always the keys, and objects built in code hold their keys otherwise than
// decoded ones: every record must still get its own values and keep its own unmodelled keys.
void TestRecordLayer::objectsOfAListMayDifferInKeys() {
    const QByteArray text = QString::fromUtf8(R"([{"_id":"a","name":"n1","x":1},)"
                                              R"({"_id":"b","name":"n2","parent":{"_id":"p","name":"pn","y":0}},)"
                                              R"({"_id":"c","name":"n3","nämé":"u"},)"
                                              R"({"_id":"d","name":"n4","x":2},)"
                                              R"({"_id":"e","name":"n5","y":3},)"
                                              R"({"_id":"f","name":"n6","y":4},)"
                                              R"({"_id":"g","nam":"n7","y":5},)"
                                              R"({"_id":"h","name":"n8","y":6}])")
                                .toUtf8();
    QList<RecordIssue> issues;
    QList<Child> list = recordsFromJsonText<Child>(text, &issues);
    // The same keys again, in objects made in code.
    for (int i = 0; i < 2; ++i) {
        // Has the same three keys as the records "e" to "h" but is made directly from Qt values
        // and not decoded from text.
        const QJsonObject built{{QStringLiteral("_id"), QStringLiteral("built%1").arg(i)},
                                {QStringLiteral("name"), QStringLiteral("b%1").arg(i)},
                                {QStringLiteral("y"), i}};
        list.append(Child::fromJson(built, &issues));
    }
    QVERIFY2(issues.isEmpty(), qPrintable(showIssues(issues)));

    struct Expected {
        const char* id;
        const char* name;  // null: none
        const char* parent;
        QStringList kept;
        QList<int> keptNumbers;  // per kept key: its number, or -1 when it is text
    };
    const QString nonAscii = QString::fromUtf8("nämé");
    // Record "g" is the sharpest case: it has three keys like its neighbours, but "nam" in place
    // of "name". Going by position alone would put "n7" into the name; here the name must be empty
    // and "nam" kept. Record "b" has no unknown key of its own, since the "y" belongs to its
    // parent.
    const Expected expected[] = {
        {"a", "n1", nullptr, {QStringLiteral("x")}, {1}},
        {"b", "n2", "p", {}, {}},
        {"c", "n3", nullptr, {nonAscii}, {-1}},
        {"d", "n4", nullptr, {QStringLiteral("x")}, {2}},
        {"e", "n5", nullptr, {QStringLiteral("y")}, {3}},
        {"f", "n6", nullptr, {QStringLiteral("y")}, {4}},
        {"g", nullptr, nullptr, {QStringLiteral("nam"), QStringLiteral("y")}, {-1, 5}},
        {"h", "n8", nullptr, {QStringLiteral("y")}, {6}},
        {"built0", "b0", nullptr, {QStringLiteral("y")}, {0}},
        {"built1", "b1", nullptr, {QStringLiteral("y")}, {1}},
    };
    QCOMPARE(list.size(), qsizetype(std::size(expected)));
    for (qsizetype i = 0; i < list.size(); ++i) {
        const Child& c = list.at(i);
        const Expected& e = expected[i];
        const QString where = QStringLiteral("record %1").arg(i);
        QVERIFY2(c.id == QString::fromLatin1(e.id), qPrintable(where));
        // Asks for an empty name where none is expected, so that a value taken over from a
        // neighbouring record is noticed.
        QVERIFY2(e.name ? c.name == QString::fromLatin1(e.name) : !c.name, qPrintable(where));
        QVERIFY2(e.parent ? (c.parent && c.parent->id == QString::fromLatin1(e.parent)) : !c.parent, qPrintable(where));
        QStringList kept = c.extras.values.keys();
        kept.sort();
        QCOMPARE(kept, e.kept);
        for (qsizetype k = 0; k < e.kept.size(); ++k) {
            // Text values are marked with -1 and are checked by name after the loop.
            if (e.keptNumbers.at(k) < 0) continue;
            QCOMPARE(c.extras.values.value(e.kept.at(k)), QJsonValue(e.keptNumbers.at(k)));
        }
    }
    QCOMPARE(list.at(2).extras.values.value(nonAscii), QJsonValue(QStringLiteral("u")));
    QCOMPARE(list.at(6).extras.values.value(QStringLiteral("nam")), QJsonValue(QStringLiteral("n7")));
    QCOMPARE(list.at(1).parent->name, QStringLiteral("pn"));
    QCOMPARE(list.at(1).parent->extras.values.keys(), QStringList{QStringLiteral("y")});
}

void TestRecordLayer::nestedIssuesCarryTheirPath() {
    QList<RecordIssue> issues;
    const Sample s = Sample::fromJson(
        parseObject(R"({"required":"r","listNull":[{"_id":"a"},{"_id":"b","parent":{"name":5}}]})"), &issues);
    QCOMPARE(s.listNull->size(), 2);
    // The parent is still built although its name had the wrong kind; only the name is lost.
    QVERIFY(s.listNull->at(1).parent);
    QCOMPARE(issues.size(), 1);
    // The path joins each key and index passed on the way down, so the bad value can be found in
    // the JSON as it was sent.
    QCOMPARE(issues.first().path, QStringLiteral("$.listNull[1].parent.name"));
}

void TestRecordLayer::depthIsCapped() {
    // A chain of 200 parents: the reader keeps 64 levels and records where it cut.
    QByteArray text = R"({"_id":"leaf"})";
    // Builds the chain from the inside out: each round wraps the text so far as the parent of a
    // new object, so the outermost record is c199.
    for (int i = 0; i < 200; ++i) text = R"({"_id":"c)" + QByteArray::number(i) + R"(","parent":)" + text + "}";
    QList<RecordIssue> issues;
    const Child c = Child::fromJson(parseObject(text), &issues);
    int depth = 0;
    // Counts the parents below the top record, which itself is not counted.
    for (const Child* p = &c; p->parent; p = p->parent.get()) ++depth;
    QCOMPARE(depth, kMaxRecordDepth);
    // The cut is reported once, not once for each of the levels that were left out.
    QCOMPARE(issues.size(), 1);
    QVERIFY(issues.first().path.startsWith(QStringLiteral("$.parent.parent.")));
    // Writing it back and reading again is stable.
    const QJsonObject out = c.toJson();
    // What was written is already within the limit, so reading it again cuts nothing more.
    QCOMPARE(Child::fromJson(out).toJson(), out);
}

void TestRecordLayer::boxCopiesDeeply() {
    Child a;
    a.parent = Child{};
    a.parent->name = QStringLiteral("p");
    // The copy must own a parent of its own. If the two boxes shared one, the change on the next
    // line would reach a as well.
    Child b = a;
    b.parent->name = QStringLiteral("changed");
    QCOMPARE(*a.parent->name, QStringLiteral("p"));
    Box<Child> empty;
    // Copying an empty box has no record to duplicate and must give another empty box.
    Box<Child> copy = empty;
    QVERIFY(!copy);
}

void TestRecordLayer::fileLevelFunctions() {
    QList<RecordIssue> issues;
    QCOMPARE(recordsFromJsonText<Child>("[]", &issues).size(), 0);
    QCOMPARE(recordsToJsonText(QList<Child>{}), QByteArray("[]"));
    QVERIFY(issues.isEmpty());

    const QList<Child> list = recordsFromJsonText<Child>(R"([{"_id":"a"},"b",{"_id":"c"}])", &issues);
    // The text "b" is skipped and its neighbours are kept; the issue names its place in the
    // source, $[1].
    QCOMPARE(list.size(), 2);
    QCOMPARE(issues.size(), 1);
    QCOMPARE(issues.first().path, QStringLiteral("$[1]"));

    issues.clear();
    QCOMPARE(recordsFromJsonText<Child>("not json", &issues).size(), 0);
    QCOMPARE(issues.size(), 1);
    issues.clear();
    // An object where a list is expected is not taken as a list of one: the result is empty, with
    // one issue.
    QCOMPARE(recordsFromJsonText<Child>(R"({"_id":"a"})", &issues).size(), 0);
    QCOMPARE(issues.size(), 1);
    issues.clear();
    // The other way round, a list where one object is expected gives an empty record and not its
    // first element.
    QVERIFY(!recordFromJsonText<Child>("[1]", &issues).id);
    QCOMPARE(issues.size(), 1);

    Child c;
    c.id = QStringLiteral("x");
    QCOMPARE(QJsonDocument::fromJson(recordToJsonText(c)).object(), c.toJson());
    // Works as a test of compactness because the only text in this record, "x", has no blank
    // itself.
    QVERIFY(!recordToJsonText(c).contains(' '));  // compact
}

void TestRecordLayer::page() {
    QList<RecordIssue> issues;
    const QByteArray text =
        R"({"totalPages":3,"totalDocs":51,"docs":[{"_id":"a"},12,{"_id":"b"}],"pageNo":0,"from":1,"to":25,"limit":25})";
    const PaginationModel p = paginationModelFromJson(text, &issues);
    // The untyped page does not look into its docs, so the 12 among the objects raises no issue
    // here.
    QVERIFY(issues.isEmpty());
    QCOMPARE(p.docs.size(), 3);  // raw docs are kept as they came
    const QJsonObject out = p.toJson();
    QCOMPARE(out.value(QLatin1String("perPage")), QJsonValue(25));
    QVERIFY(!out.contains(QLatin1String("limit")));
    QCOMPARE(out.value(QLatin1String("totalDocs")), QJsonValue(51));

    // The typed page does read each doc as a record: the 12 is skipped and reported as $.docs[1],
    // and "b" moves up to index 1.
    const Page<Child> typed = Page<Child>::fromJsonText(text, &issues);
    QCOMPARE(typed.docs.size(), 2);
    QCOMPARE(*typed.docs.at(1).id, QStringLiteral("b"));
    // The typed page also takes its page size from the "limit" of the text.
    QCOMPARE(typed.perPage, 25);
    QCOMPARE(issues.size(), 1);
    QCOMPARE(issues.first().path, QStringLiteral("$.docs[1]"));

    const PaginationModel none = paginationModelFromJson("{}");
    QVERIFY(none.docs.isEmpty());
    QCOMPARE(none.toJson().value(QLatin1String("docs")), QJsonValue(QJsonArray()));
}

void TestRecordLayer::longListsKeepOrderAndIssues_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("busyPoolThreads");  // pool threads kept busy while the list is read
    QTest::addColumn<bool>("fromPoolThread");  // the list is read on a thread of the pool itself
    // This count and the next are derived from kListPart, so they stay on both sides of the limit
    // if that constant changes.
    QTest::newRow("one part") << int(2 * records::kListPart) << 0 << false;
    QTest::newRow("just over one part") << int(2 * records::kListPart + 1) << 0 << false;
    QTest::newRow("thousand") << 1000 << 0 << false;
    // A negative count means as many pool threads as the machine has, which is known only at run
    // time. -1 and -2 have the same effect; the number of threads left free follows from
    // fromPoolThread.
    QTest::newRow("thousand, every pool thread busy") << 1000 << -1 << false;
    QTest::newRow("thousand, on a pool thread, the others busy") << 1000 << -2 << true;
}

// A long list is read in parts on several threads: records, kept keys and issues still come in
// the order of the elements, and a busy pool only means fewer helpers.
void TestRecordLayer::longListsKeepOrderAndIssues() {
    QFETCH(int, count);
    QFETCH(int, busyPoolThreads);
    QFETCH(bool, fromPoolThread);

    // Every 7th element is no object, every 5th has a name of the wrong kind, every 3rd a kept key.
    QJsonArray docs;
    for (int i = 0; i < count; ++i) {
        // Hits 3, 10, 17 and so on. These elements are plain numbers, so they leave a gap between
        // the index in the list and the place in the result.
        if (i % 7 == 3) {
            docs.append(i);
            continue;
        }
        QJsonObject o{{QStringLiteral("_id"), QStringLiteral("id%1").arg(i)}};
        o.insert(QStringLiteral("name"), i % 5 == 1 ? QJsonValue(i) : QJsonValue(QStringLiteral("n%1").arg(i)));
        // The kept key carries the index, as in "k6", so a key that ended up in another record can
        // be recognised.
        if (i % 3 == 0) o.insert(QStringLiteral("k%1").arg(i), i);
        docs.append(o);
    }
    QStringList expectedIds;
    QStringList expectedListIssues;
    QStringList expectedPageIssues;
    for (int i = 0; i < count; ++i) {
        // The order of the checks matters: 31 meets both conditions, but a plain number has no
        // name, so it must give the element's issue alone.
        if (i % 7 == 3) {
            expectedListIssues << QStringLiteral("$[%1]").arg(i);
            expectedPageIssues << QStringLiteral("$.docs[%1]").arg(i);
            continue;
        }
        expectedIds << QStringLiteral("id%1").arg(i);
        if (i % 5 == 1) {
            expectedListIssues << QStringLiteral("$[%1].name").arg(i);
            expectedPageIssues << QStringLiteral("$.docs[%1].name").arg(i);
        }
    }

    QThreadPool* pool = QThreadPool::globalInstance();
    // When the reading itself needs a pool thread, one is left for it. If the blocked tasks held
    // them all, they would wait for a release that comes only after the reading.
    const int keepFree = fromPoolThread ? 1 : 0;
    const int busy = busyPoolThreads < 0 ? pool->maxThreadCount() - keepFree : busyPoolThreads;
    // Two signals: "started" counts the tasks that hold a thread, and "release" lets them go. The
    // tasks refer to both, so neither may go out of scope before the pool is done.
    QSemaphore started;
    QSemaphore release;
    for (int i = 0; i < busy; ++i) {
        pool->start(QRunnable::create([&] {
            started.release();
            release.acquire();
        }));
    }
    // Waits until all the tasks are running. Without this the reading could begin while pool
    // threads are still free, and the busy case would not be tested.
    started.acquire(busy);  // every one of them holds a pool thread now

    QList<RecordIssue> listIssues;
    QList<RecordIssue> pageIssues;
    QList<Child> list;
    Page<Child> page;
    // Reads the same elements in two ways, as a bare list and as the docs of a page, since both
    // must keep order and differ only in the start of their issue paths.
    const auto read = [&] {
        list = recordsFromJsonArray<Child>(docs, &listIssues);
        PaginationModel raw;
        raw.docs = docs;
        page = Page<Child>::fromPagination(raw, &pageIssues);
    };
    if (fromPoolThread) {
        QFuture<void> done = QtConcurrent::run(pool, read);
        // Waits for the result before going on, as the reading fills variables of this function.
        done.waitForFinished();
    } else {
        read();
    }
    // Let go and wait before the first comparison: a failed QCOMPARE returns at once, which would
    // destroy the semaphores while tasks are still blocked on them.
    release.release(busy);
    pool->waitForDone();

    for (const QList<Child>* records : {&list, &page.docs}) {
        QCOMPARE(records->size(), qsizetype(expectedIds.size()));
        for (qsizetype r = 0; r < records->size(); ++r) {
            const Child& c = records->at(r);
            QCOMPARE(*c.id, expectedIds.at(r));
            // Takes the source index back out of the id, "id17" giving 17. The place r will not
            // do, because skipped elements shift it: the record at place 3 is id4.
            const int i = c.id->mid(2).toInt();
            QCOMPARE(bool(c.name), i % 5 != 1);
            // Demands exactly the record's own kept key or none, so that nothing is carried over
            // between elements or between parts.
            QCOMPARE(c.extras.values.keys(), i % 3 == 0 ? QStringList{QStringLiteral("k%1").arg(i)} : QStringList{});
        }
    }
    // Compares paths only, so the wording of a problem may change without touching this test.
    const auto paths = [](const QList<RecordIssue>& issues) {
        QStringList out;
        for (const RecordIssue& issue : issues) out << issue.path;
        return out;
    };
    // The expected lists were filled by rising index, so issues found on different threads must
    // have been put back into the order of the elements.
    QCOMPARE(paths(listIssues), expectedListIssues);
    QCOMPARE(paths(pageIssues), expectedPageIssues);
}

KEMORA_TEST_MAIN(TestRecordLayer)
}  // namespace tst_record_layer
#include "tst_record_layer.moc"
