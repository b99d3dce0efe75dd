// The search result page without a window, against a loopback server: the records it lists.
#include "app/modules/catalogue/search_result/controllers/search_result_controller.h"
#include "tests/app/modules/catalogue/kit/catalogue_master_fixture.h"
#include "tests/support/test_main.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

namespace tst_search_result_records {

using namespace kemora;
using namespace kemora::test::catalogue_masters;

// The server and the session come from the shared fixture it derives from; the test itself hands
// the records straight to a controller.
class TestSearchResultRecords : public test::catalogue_masters::CatalogueMasterTest {
    Q_OBJECT

private Q_SLOTS:
    void searchResults_data() {
        QTest::addColumn<QVariant>("arguments");
        QTest::addColumn<QStringList>("ids");
        // The two records differ in id and in type, so a mixed list also shows that no type is
        // dropped.
        const QJsonObject a{{"_id", "a"}, {"type", "sale"}};
        const QJsonObject b{{"_id", "b"}, {"type", "transaction"}};
        QTest::newRow("one record") << QVariant(a) << QStringList{"a"};
        QTest::newRow("a list in data") << QVariant(QJsonObject{{"data", QJsonArray{a, b}}}) << QStringList{"a", "b"};
        QTest::newRow("one record in data") << QVariant(QJsonObject{{"data", b}}) << QStringList{"b"};
        // Given as b before a, so the expected ids prove that the order of the input is kept and
        // not sorted.
        QTest::newRow("a bare list") << QVariant(QJsonArray{b, a}) << QStringList{"b", "a"};
        QTest::newRow("nothing") << QVariant() << QStringList{};
        QTest::newRow("empty object") << QVariant(QJsonObject{}) << QStringList{};
    }
    void searchResults() {
        QFETCH(QVariant, arguments);
        QFETCH(QStringList, ids);
        SearchResultController c;
        c.results.assign({LedgerAioItemModel{}});  // an earlier opening's rows go
        c.setArguments(arguments);
        QStringList got;
        // The row put in beforehand has no id and would show up here as an empty text. If it
        // stayed, "nothing" would give a list of one empty entry and not the empty list expected,
        // so those rows also prove the clearing.
        for (const LedgerAioItemModel& m : c.results.value()) got << m.id.value_or(QString());
        QCOMPARE(got, ids);
    }
};

KEMORA_TEST_MAIN(TestSearchResultRecords)
}  // namespace tst_search_result_records

#include "tst_search_result_records.moc"
