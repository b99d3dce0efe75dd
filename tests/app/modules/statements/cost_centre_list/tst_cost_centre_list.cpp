// The cost centre list against a real HTTP server: the page it keeps, and the latest answer only.
#include "app/modules/statements/cost_centre_list/controllers/cost_centre_list_controller.h"
#include "tests/app/modules/statements/kit/cost_master_fixture.h"
#include "tests/support/coro.h"
#include "tests/support/late_pages.h"
#include "tests/support/test_main.h"
#include "tests/support/test_server.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

namespace tst_cost_centre_list {

using namespace kemora;
using namespace kemora::test::cost_masters;
using test::ScriptedAnswer;

class TestCostCentreList : public test::cost_masters::CostMasterTest {
    Q_OBJECT

private Q_SLOTS:
    // Two requests under way: the older answer, arriving last, is set aside.
    void latestAnswerOnly() {
        server->on(kCentres, test::olderPageLate([](const QString& pageNo) {
                       return page({QJsonObject{{"_id", QString("c" + pageNo)}, {"name", QString("Centre " + pageNo)}}},
                                   {{"pageNo", 7}});
                   }));
        auto* c = Registry::instance().put<CostCentreListController>();
        QVERIFY(test::waitUntil([&] { return !c->isLoading() && c->costCentres.size() == 1; }));
        QCOMPARE(c->pageNo(), 0);  // the centres keep the page asked for
        QStringList applied;
        c->costCentres.subscribe(this, [&] { applied << c->costCentres.at(0).id.value_or(QString()); });
        c->getData(1, 25);
        c->getData(2, 25);
        QVERIFY(test::waitUntil([&] { return applied.contains("c2"); }));
        QVERIFY(!c->isLoading());
        QCOMPARE(c->pageNo(), 2);
        c->getData(3, 25);
        QVERIFY(test::waitUntil([&] { return applied.contains("c3") && !c->isLoading(); }));
        QCOMPARE(applied, (QStringList{"c2", "c3"}));
        const int categoryAt = columnIndex(c->grid.tableColumns, "category");
        QCOMPARE(c->rows().at(0).cells.at(categoryAt).toString(), QStringLiteral("N/A"));
    }
};

KEMORA_TEST_MAIN(TestCostCentreList)
}  // namespace tst_cost_centre_list

#include "tst_cost_centre_list.moc"
