// Every value of real-looking answers, at every depth, swapped for every wrong kind, null, deletion,
// deep nesting and huge numbers: the reader always gives a record, the other keys are written as
// before, and a value that is not taken is reported at its own path. A list with one bad element
// keeps the others.
#include "app/data/models/account_model.h"
#include "app/data/models/activity_log_model.h"
#include "app/data/models/business_model.h"
#include "app/data/models/business_settings_model.h"
#include "app/data/models/product_model.h"
#include "app/data/models/user_model.h"
#include "tests/app/data/models/record_checks.h"
#include "tests/support/test_main.h"

#include <QLoggingCategory>
#include <functional>

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_records_mutations {
using namespace kemora;
using namespace kemora::test;

namespace {

using Reader = std::function<QJsonObject(const QJsonObject&, QList<RecordIssue>*)>;

template <class T>
Reader reader() {
    return [](const QJsonObject& in, QList<RecordIssue>* issues) { return T::fromJson(in, issues).toJson(); };
}

// A step of a path inside a JSON value: a key or an index.
struct Step {
    QString key;
    qsizetype index = -1;
};
using Path = QList<Step>;

QString pathText(const Path& path) {
    QString out = QStringLiteral("$");
    for (const Step& s : path) out += s.index >= 0 ? QStringLiteral("[%1]").arg(s.index) : QLatin1Char('.') + s.key;
    return out;
}

QJsonValue valueAt(const QJsonValue& root, const Path& path) {
    QJsonValue v = root;
    for (const Step& s : path) v = s.index >= 0 ? v.toArray().at(s.index) : v.toObject().value(s.key);
    return v;
}

// `root` with the value at `path` replaced by `value` (Undefined deletes a key).
QJsonValue replaced(const QJsonValue& root, const Path& path, qsizetype from, const QJsonValue& value) {
    if (from == path.size()) return value;
    const Step& s = path.at(from);
    if (s.index >= 0) {
        QJsonArray a = root.toArray();
        a[s.index] = replaced(a.at(s.index), path, from + 1, value);
        return a;
    }
    QJsonObject o = root.toObject();
    const QJsonValue inner = replaced(o.value(s.key), path, from + 1, value);
    if (inner.isUndefined()) {
        o.remove(s.key);
    } else {
        o.insert(s.key, inner);
    }
    return o;
}

void collectPaths(const QJsonValue& v, Path& path, QList<Path>& out, int depth) {
    if (depth > 6) return;
    if (v.isObject()) {
        const QJsonObject o = v.toObject();
        for (auto it = o.begin(); it != o.end(); ++it) {
            path.append(Step{it.key(), -1});
            out.append(path);
            collectPaths(it.value(), path, out, depth + 1);
            path.removeLast();
        }
    } else if (v.isArray()) {
        const QJsonArray a = v.toArray();
        for (qsizetype i = 0; i < a.size() && i < 2; ++i) {
            path.append(Step{QString(), i});
            out.append(path);
            collectPaths(a.at(i), path, out, depth + 1);
            path.removeLast();
        }
    }
}

QJsonValue deepValue(const QString& key, int levels) {
    QJsonValue v = QJsonObject{{QStringLiteral("_id"), QStringLiteral("deep")}};
    for (int i = 0; i < levels; ++i) v = QJsonObject{{key, v}};
    return v;
}

QJsonValue::Type kindOf(const QJsonValue& v) {
    return v.type();
}

struct Mutation {
    const char* name;
    QJsonValue value;  // Undefined: delete
};

}  // namespace

class TestRecordsMutations : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QLoggingCategory::setFilterRules(QStringLiteral("kemora.records.warning=false")); }
    void mutations_data();
    void mutations();
    void badListElement_data();
    void badListElement();
};

namespace {
// Every fixture, or (withListsOnly) those whose answer holds a list: a location and an activity log
// entry hold none, so the list test has nothing to change in them.
void addFixtureRows(bool withListsOnly = false) {
    QTest::addColumn<QString>("record");
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QString>("at");
    QTest::newRow("user") << QStringLiteral("user") << QStringLiteral("verify_login.json") << QStringLiteral("user");
    if (!withListsOnly)
        QTest::newRow("location") << QStringLiteral("location") << QStringLiteral("verify_login.json")
                                  << QStringLiteral("allLocations.0");
    QTest::newRow("business") << QStringLiteral("business") << QStringLiteral("verify_login.json")
                              << QStringLiteral("business");
    QTest::newRow("settings") << QStringLiteral("settings") << QStringLiteral("verify_login.json")
                              << QStringLiteral("businessSettings");
    QTest::newRow("product") << QStringLiteral("product") << QStringLiteral("product.json") << QStringLiteral("data");
    QTest::newRow("account") << QStringLiteral("account") << QStringLiteral("account.json") << QStringLiteral("data");
    if (!withListsOnly)
        QTest::newRow("activity") << QStringLiteral("activity") << QStringLiteral("misc_records.json")
                                  << QStringLiteral("activityLog.docs.0");
}

Reader readerFor(const QString& name) {
    static const QHash<QString, Reader> readers{
        {QStringLiteral("user"), reader<UserModel>()},
        {QStringLiteral("location"), reader<LocationModel>()},
        {QStringLiteral("business"), reader<BusinessModel>()},
        {QStringLiteral("settings"), reader<BusinessSettings>()},
        {QStringLiteral("product"), reader<ProductModel>()},
        {QStringLiteral("account"), reader<AccountModel>()},
        {QStringLiteral("activity"), reader<ActivityLogModel>()},
    };
    return readers.value(name);
}
}  // namespace

void TestRecordsMutations::mutations_data() {
    addFixtureRows();
}

void TestRecordsMutations::mutations() {
    QFETCH(QString, record);
    QFETCH(QString, fixture);
    QFETCH(QString, at);
    const Reader read = readerFor(record);
    const QJsonObject base = fixtureObject(fixture, at);
    QList<RecordIssue> issues;
    const QJsonObject baseOut = read(base, &issues);
    QVERIFY2(issues.isEmpty(), qPrintable(issuesText(issues)));

    QList<Path> paths;
    Path scratch;
    collectPaths(base, scratch, paths, 0);
    QVERIFY(paths.size() > 10);

    int checked = 0;
    for (const Path& path : paths) {
        const QString where = pathText(path);
        const QString topKey = path.first().key;
        const QString leafKey = path.last().index >= 0 ? QStringLiteral("x") : path.last().key;
        const Mutation mutations[] = {
            {"null", QJsonValue::Null},
            {"delete", QJsonValue::Undefined},
            {"true", true},
            {"fraction", 12.5},
            {"text", QStringLiteral("not a date, a number or an id")},
            {"list", QJsonArray{1, QStringLiteral("two")}},
            {"object", QJsonObject{{QStringLiteral("k"), 1}}},
            {"huge", 1e308},
            {"huge negative", -9.3e18},
            {"deep", deepValue(leafKey, 300)},
        };
        for (const Mutation& m : mutations) {
            if (m.value.isUndefined() && path.last().index >= 0) continue;  // deleting needs a key
            const QJsonObject input = replaced(base, path, 0, m.value).toObject();
            issues.clear();
            const QJsonObject out = read(input, &issues);
            ++checked;
            const QByteArray context = (where + QStringLiteral(" <- ") + QLatin1String(m.name)).toUtf8();
            // Every other key is written as before.
            for (auto it = baseOut.begin(); it != baseOut.end(); ++it) {
                if (it.key() == topKey) continue;
                QVERIFY2(out.value(it.key()) == it.value(),
                         QByteArray(context + " changed " + it.key().toUtf8()).constData());
            }
            // Issues, if any, are at or below the changed value.
            for (const RecordIssue& i : issues) {
                QVERIFY2(i.path == where || i.path.startsWith(where + QLatin1Char('.')) ||
                             i.path.startsWith(where + QLatin1Char('[')),
                         QByteArray(context + " issue elsewhere: " + i.path.toUtf8() + " " + i.problem.toUtf8())
                             .constData());
            }
            // A value that is not taken as the kind it came is reported at its own path.
            if (m.value.isNull() || m.value.isUndefined()) continue;
            const QJsonValue written = valueAt(QJsonValue(out), path);
            const bool reported = std::any_of(issues.begin(), issues.end(), [&](const RecordIssue& i) {
                return i.path == where || i.path.startsWith(where + QLatin1Char('.')) ||
                       i.path.startsWith(where + QLatin1Char('['));
            });
            // A read-only key is never written, whatever came.
            const bool neverWritten = valueAt(QJsonValue(baseOut), path).isUndefined();
            if (!reported && !neverWritten) {
                QVERIFY2(kindOf(written) == kindOf(m.value),
                         QByteArray(context + " silently became " +
                                    QJsonDocument(QJsonArray{written}).toJson(QJsonDocument::Compact))
                             .constData());
            }
            // What is written reads back to itself.
            QCOMPARE(read(out, nullptr), out);
        }
    }
    qInfo("%s: %d mutated reads", qPrintable(record), checked);
}

void TestRecordsMutations::badListElement_data() {
    addFixtureRows(/*withListsOnly=*/true);
}

// Each list of records or texts gets a number in front: the number is skipped with an issue at its
// index and every element that came is kept (a list of any keeps the number too, silently).
void TestRecordsMutations::badListElement() {
    QFETCH(QString, record);
    QFETCH(QString, fixture);
    QFETCH(QString, at);
    const Reader read = readerFor(record);
    const QJsonObject base = fixtureObject(fixture, at);
    const QJsonObject baseOut = read(base, nullptr);
    QList<Path> paths;
    Path scratch;
    collectPaths(base, scratch, paths, 0);
    int lists = 0;
    for (const Path& path : paths) {
        const QJsonValue v = valueAt(QJsonValue(base), path);
        if (!v.isArray() || v.toArray().isEmpty()) continue;
        const QJsonValue writtenBefore = valueAt(QJsonValue(baseOut), path);
        if (!writtenBefore.isArray()) continue;
        QJsonArray withBad = v.toArray();
        withBad.prepend(7);
        QList<RecordIssue> issues;
        const QJsonObject out = read(replaced(base, path, 0, withBad).toObject(), &issues);
        const QJsonArray written = valueAt(QJsonValue(out), path).toArray();
        const QString where = pathText(path);
        if (issues.isEmpty()) {
            QCOMPARE(written.size(), writtenBefore.toArray().size() + 1);
        } else {
            QCOMPARE(issues.size(), 1);
            QCOMPARE(issues.first().path, where + QStringLiteral("[0]"));
            QCOMPARE(written, writtenBefore.toArray());
        }
        ++lists;
    }
    QVERIFY2(lists > 0, "this answer holds no list: it has no row here");
}

KEMORA_TEST_MAIN(TestRecordsMutations)
}  // namespace tst_records_mutations
#include "tst_records_mutations.moc"
