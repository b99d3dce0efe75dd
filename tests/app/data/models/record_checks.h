// Checks that every record type must pass, for the record tests of each family:
//
//   kemora::test::checkEmptyRecord<UserModel>();
//   kemora::test::checkStable<UserModel>(kemora::test::fixtureObject("verify_login.json", "user"),
//                                        {"readOnlyKey"}, {"password"});
//
// Fixtures live in tests/app/data/models/data/.
#pragma once

#include "app/data/models/record.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <cmath>

namespace kemora::test {

inline QString recordSourceRoot() {
    const QByteArray root = qgetenv("KEMORA_SOURCE_DIR");
    if (!root.isEmpty()) return QString::fromLocal8Bit(root);
#ifdef QT_TESTCASE_SOURCEDIR
    return QStringLiteral(QT_TESTCASE_SOURCEDIR "/..");  // run by hand, outside CTest
#else
    return QStringLiteral(".");
#endif
}

inline QString recordFixturePath(const QString& name) {
    return recordSourceRoot() + QStringLiteral("/tests/app/data/models/data/") + name;
}

inline QByteArray recordFixtureBytes(const QString& name) {
    QFile file(recordFixturePath(name));
    if (!file.open(QIODevice::ReadOnly)) qFatal("missing fixture %s", qPrintable(file.fileName()));
    return file.readAll();
}

// The fixture's JSON value, or the value at `path` inside it ("user", "business.locations.0").
inline QJsonValue fixtureValue(const QString& name, const QString& path = {}) {
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(recordFixtureBytes(name), &error);
    if (error.error != QJsonParseError::NoError)
        qFatal("bad fixture %s: %s", qPrintable(name), qPrintable(error.errorString()));
    QJsonValue v = doc.isObject() ? QJsonValue(doc.object()) : QJsonValue(doc.array());
    if (path.isEmpty()) return v;
    for (const QString& step : path.split(QLatin1Char('.'))) {
        bool isIndex = false;
        const int index = step.toInt(&isIndex);
        v = isIndex ? v.toArray().at(index) : v.toObject().value(step);
    }
    return v;
}

inline QJsonObject fixtureObject(const QString& name, const QString& path = {}) {
    return fixtureValue(name, path).toObject();
}

inline QString issuesText(const QList<RecordIssue>& issues) {
    QStringList out;
    for (const RecordIssue& i : issues) out << i.path + QStringLiteral(": ") + i.problem;
    return out.join(QStringLiteral("\n"));
}

// {} reads (only required keys may be reported) and writes; what is written reads back to itself.
template <class T>
void checkEmptyRecord() {
    QList<RecordIssue> issues;
    const T record = T::fromJson(QJsonObject(), &issues);
    for (const RecordIssue& i : issues) {
        QVERIFY2(i.problem.contains(QStringLiteral("required")), qPrintable(issuesText(issues)));
    }
    const QJsonObject out = record.toJson();
    QCOMPARE(T::fromJson(out).toJson(), out);
    // A record made in code writes too (read defaults may make it differ from `out`).
    const QJsonObject fresh = T().toJson();
    QCOMPARE(T::fromJson(fresh).toJson().keys(), fresh.keys());
}

// A real-looking object reads without issues; read → write → read → write is stable as objects;
// every key that came is written back (nothing is wiped) except the read-only ones, which are absent;
// write-only keys are present.
template <class T>
void checkStable(const QJsonObject& json, const QStringList& readOnly = {}, const QStringList& writeOnly = {}) {
    QVERIFY2(!json.isEmpty(), "empty fixture");
    QList<RecordIssue> issues;
    const T first = T::fromJson(json, &issues);
    QVERIFY2(issues.isEmpty(), qPrintable(issuesText(issues)));
    const QJsonObject out1 = first.toJson(&issues);
    QVERIFY2(issues.isEmpty(), qPrintable(issuesText(issues)));
    const QJsonObject out2 = T::fromJson(out1).toJson();
    QCOMPARE(out2, out1);
    for (const QString& key : json.keys()) {
        if (readOnly.contains(key)) continue;
        QVERIFY2(out1.contains(key), qPrintable(QStringLiteral("key dropped on write: ") + key));
    }
    for (const QString& key : readOnly)
        QVERIFY2(!out1.contains(key), qPrintable(QStringLiteral("read-only key written: ") + key));
    for (const QString& key : writeOnly)
        QVERIFY2(out1.contains(key), qPrintable(QStringLiteral("write-only key missing: ") + key));
}

// Every number anywhere in the value is finite (what QJsonDocument would write as a number).
inline bool allFinite(const QJsonValue& v) {
    if (v.isDouble()) return std::isfinite(v.toDouble());
    if (v.isArray()) {
        for (const QJsonValue& e : v.toArray())
            if (!allFinite(e)) return false;
    }
    if (v.isObject()) {
        for (const QJsonValue& e : v.toObject())
            if (!allFinite(e)) return false;
    }
    return true;
}

}  // namespace kemora::test
