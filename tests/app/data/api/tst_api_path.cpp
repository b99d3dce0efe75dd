// The path type: text put together at run time cannot become a path, and whatever a segment or a
// query value holds ("?", "#", "/", "..", "&key=") stays inside it or makes the path invalid.
#include "app/data/api/api_path.h"
#include "tests/support/test_main.h"

#include <QTest>
#include <type_traits>

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_api_path {

using namespace kemora;

// Only literals make a path: an id can enter through `segment()` alone.
static_assert(std::is_convertible_v<const char (&)[6], ApiPath>);
static_assert(!std::is_constructible_v<ApiPath, QString>);
static_assert(!std::is_constructible_v<ApiPath, const QString&>);
static_assert(!std::is_constructible_v<ApiPath, const char*>);
static_assert(!std::is_constructible_v<ApiPath, char*>);
static_assert(!std::is_constructible_v<ApiPath, char (&)[8]>);  // a writable buffer is no program text
static_assert(!std::is_constructible_v<ApiPath, QByteArray>);
static_assert(!std::is_constructible_v<ApiPath, QLatin1StringView>);
// "delete/" + id is a QString, so this does not compile either.
static_assert(!std::is_constructible_v<ApiPath, decltype(QStringLiteral("repair/delete/") + QString())>);

class TestApiPath : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // What a segment holds stays one encoded segment; dot segments make the path invalid.
    void segments_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("valid");
        QTest::newRow("plain") << "j1"
                               << "repair/jobsheet/delete/j1" << true;
        QTest::newRow("query") << "a?location=evil"
                               << "repair/jobsheet/delete/a%3Flocation%3Devil" << true;
        QTest::newRow("fragment") << "a#b"
                                  << "repair/jobsheet/delete/a%23b" << true;
        QTest::newRow("slash") << "../../admin"
                               << "repair/jobsheet/delete/..%2F..%2Fadmin" << true;
        QTest::newRow("dot dot") << ".."
                                 << "repair/jobsheet/delete/.." << false;
        QTest::newRow("dot") << "."
                             << "repair/jobsheet/delete/." << false;
        QTest::newRow("percent") << "%2e%2e"
                                 << "repair/jobsheet/delete/%252e%252e" << true;
        QTest::newRow("blank and unicode") << "a b é"
                                           << "repair/jobsheet/delete/a%20b%20%C3%A9" << true;
    }
    void segments() {
        QFETCH(QString, id);
        QFETCH(QString, path);
        QFETCH(bool, valid);
        const ApiPath p = ApiPath("repair/jobsheet/delete/").segment(id);
        QCOMPARE(p.toString(), path);
        QVERIFY(p.params().isEmpty());
        QCOMPARE(p.isValid(), valid);
    }

    // A literal of program text is checked too: "#" and dot segments are refused, a fixed query kept.
    void literals() {
        QVERIFY(ApiPath("repair/status/get/all").isValid());
        QVERIFY(!ApiPath("repair/../admin").isValid());
        QVERIFY(!ApiPath("./repair").isValid());
        QVERIFY(!ApiPath("repair/get#x").isValid());
        QVERIFY(ApiPath("repair..x/a.b").isValid());  // dots inside a segment are ordinary text
        const ApiPath fixedQuery("sale/get?type=sale&x");
        QVERIFY(fixedQuery.isValid());
        QCOMPARE(fixedQuery.toString(), QStringLiteral("sale/get?type=sale&x="));
        QCOMPARE(ApiPath("stockTransfer?").toString(), QStringLiteral("stockTransfer"));
        static constexpr char kFixed[] = "landed-cost/get";  // a constant array is program text too
        QCOMPARE(ApiPath(kFixed).toString(), QStringLiteral("landed-cost/get"));
    }

    // A typed value never adds a query key.
    void queryValues() {
        const ApiPath p = ApiPath("product/search").query("search", "a&location=evil#x?y").query("location", "l1");
        QCOMPARE(p.toString(), QStringLiteral("product/search?search=a%26location%3Devil%23x%3Fy&location=l1"));
        QCOMPARE(p.params().items().size(), 2);
    }
};

KEMORA_TEST_MAIN(TestApiPath)
}  // namespace tst_api_path
#include "tst_api_path.moc"
