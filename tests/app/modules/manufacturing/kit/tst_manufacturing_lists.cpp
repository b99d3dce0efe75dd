// The bills of materials and production vouchers lists without a window, against a real HTTP
// server: the answers to the pager's figures, the vouchers' rows, and a voucher's deletion.
#include "tests/app/modules/manufacturing/kit/manufacturing_fixture.h"
#include "tests/support/test_main.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <cmath>

namespace tst_manufacturing_lists {

using namespace kemora;
using namespace kemora::test::manufacturing;

class TestManufacturingLists : public test::manufacturing::ManufacturingTest {
    Q_OBJECT

private Q_SLOTS:
    // The answer's figures, missing ones defaulted; rows numbered in the answer's order; missing
    // product and unit empty; a pager choice asks for the same list again.
    void listAnswers_data() {
        QTest::addColumn<QJsonObject>("figures");
        QTest::addColumn<QList<qint64>>("expected");  // pageNo, limit, from, to, totalDocs, totalPages
        QTest::newRow("every figure") << QJsonObject{{"pageNo", 2}, {"limit", 10},     {"from", 21},
                                                     {"to", 23},    {"totalDocs", 23}, {"totalPages", 3}}
                                      << QList<qint64>{2, 10, 21, 23, 23, 3};
        QTest::newRow("no figures: 25 rows, the rest 0") << QJsonObject{} << QList<qint64>{0, 25, 0, 0, 0, 0};
        // Counts past 32 bits are kept whole; a negative one refuses the counts; text counts as absent.
        const qint64 past32 = (qint64(1) << 31) + 5;
        const qint64 top53 = qint64(1) << 53;
        const auto totals = [](const QJsonValue& docs, const QJsonValue& pages) {
            return QJsonObject{{"pageNo", 0}, {"limit", 10},       {"from", 1},
                               {"to", 2},     {"totalDocs", docs}, {"totalPages", pages}};
        };
        QTest::newRow("totals 0") << totals(0, 0) << QList<qint64>{0, 10, 1, 2, 0, 0};
        QTest::newRow("totals 25") << totals(25, 3) << QList<qint64>{0, 10, 1, 2, 25, 3};
        QTest::newRow("totals 2^31 + 5") << totals(double(past32), double(past32))
                                         << QList<qint64>{0, 10, 1, 2, past32, past32};
        QTest::newRow("totals 2^53") << totals(double(top53), double(top53))
                                     << QList<qint64>{0, 10, 1, 2, top53, top53};
        QTest::newRow("totals -1: refused") << totals(-1, -1) << QList<qint64>{0, 10, 0, 0, 0, 0};
        QTest::newRow("totals abc: absent") << totals("abc", "abc") << QList<qint64>{0, 10, 1, 2, 0, 0};
    }
    void listAnswers() {
        QFETCH(QJsonObject, figures);
        QFETCH(QList<qint64>, expected);
        QJsonObject withUnit{{"_id", "b1"},
                             {"name", "Tea Packing"},
                             {"uId", "BOM-001"},
                             {"outQty", 40},
                             {"outProduct", product("p1", "Masala Tea")},
                             {"outUnit", QJsonObject{{"_id", "u1"}, {"name", "Pcs"}}}};
        // No output product; its unit comes as null (the server's record always has the key).
        QJsonObject bare{
            {"_id", "b2"}, {"name", "Gift Box"}, {"uId", "BOM-002"}, {"outQty", 1.5}, {"outUnit", QJsonValue()}};
        server->on("/manufacturing/bom/get/all", pageOf({withUnit, bare}, figures), "GET");
        auto* c = Registry::instance().put<BomController>();
        QTRY_COMPARE(c->boms.size(), 2);
        QTRY_VERIFY(!c->isLoading.value());
        QCOMPARE((QList<qint64>{c->pageNo(), c->limit(), c->from(), c->to(), c->totalDocs(), c->totalPages()}),
                 expected);
        // The pager under the list takes the counts as they came.
        const PaginationFigures shown = pagingFigures(*c);
        QCOMPARE((QList<qint64>{shown.pageNo, shown.from, shown.to, shown.totalDocs, shown.totalPages}),
                 (QList<qint64>{expected[0], expected[2], expected[3], expected[4], expected[5]}));
        QVERIFY(!shown.refused());
        const QStringList keys{"sn", "name", "uId", "product", "quantity", "unit"};
        QCOMPARE(cellsOf(bomRow(c->grid.tableColumns, c->boms.value().at(0), 0), c->grid.tableColumns, keys),
                 (QStringList{"1", "Tea Packing", "BOM-001", "Masala Tea", "40", "Pcs"}));
        QCOMPARE(cellsOf(bomRow(c->grid.tableColumns, c->boms.value().at(1), 1), c->grid.tableColumns, keys),
                 (QStringList{"2", "Gift Box", "BOM-002", "", "1.5", ""}));
        test::await(c->getData(3, 100));
        QCOMPARE(server->requestsTo("/manufacturing/bom/get/all").size(), 2);
        QCOMPARE(server->requestsTo("/manufacturing/bom/get/all").last().rawQuery, QByteArray());
        // An empty page: no rows, the answer's own figures.
        server->on("/manufacturing/bom/get/all", pageOf({}, {{"totalDocs", 0}, {"limit", 50}}), "GET");
        test::await(c->getData());
        QCOMPARE(c->boms.size(), 0);
        QCOMPARE(c->limit(), 50);
    }

    // The voucher grid shows its figures as plain decimal text.
    void voucherRows() {
        const QJsonObject v =
            voucher("v1", "PV-0001", {{"totalCost", 3440.5}, {"totalQuantityProduced", 40}, {"addExpenses", 120}});
        server->on("/manufacturing/voucher/get/all", pageOf({v, voucher("v2", "PV-0002")}), "GET");
        auto* c = Registry::instance().put<ProductionVouchersController>();
        QTRY_COMPARE(c->vouchers.size(), 2);
        const QStringList keys{"sn", "voucherNo", "totalCost", "qtyProduced", "narration", "addExpenses"};
        QCOMPARE(cellsOf(productionVoucherRow(c->grid.tableColumns, c->vouchers.value().at(0), 0), c->grid.tableColumns,
                         keys),
                 (QStringList{"1", "PV-0001", "3440.5", "40.0", "", "120.0"}));
        QCOMPARE(cellsOf(productionVoucherRow(c->grid.tableColumns, c->vouchers.value().at(1), 1), c->grid.tableColumns,
                         keys),
                 (QStringList{"2", "PV-0002", "", "", "", ""}));
    }

    // "#<no> Are You Sure Want To Delete?"; "No" sends nothing; a refusal keeps the question with the
    // server's reason; a deletion closes it, says so and loads the list again.
    void voucherDeletion() {
        server->on("/manufacturing/voucher/get/all", pageOf({voucher("v1", "PV-7")}), "GET");
        bool refuse = true;
        server->on(
            "/manufacturing/voucher/delete/v1",
            [&refuse](const test::RecordedRequest&) {
                return refuse ? ScriptedAnswer::json(QJsonObject{{"success", false}, {"response", "Voucher is in use"}})
                              : ScriptedAnswer::json(QJsonObject{{"success", true}, {"response", "Deleted"}});
            },
            "DELETE");
        QString asked;
        std::function<void()> yes;
        int closed = 0;
        auto* c = Registry::instance().put<ProductionVouchersController>();
        c->confirm = [&](QString message, std::function<void()> onYes) {
            asked = message;
            yes = std::move(onYes);
        };
        c->closeConfirm = [&closed] { ++closed; };
        ToastRecorder toasts;
        QTRY_COMPARE(c->vouchers.size(), 1);
        c->deleteVoucherHandler(QStringLiteral("v1"));
        QCOMPARE(asked, QStringLiteral("#PV-7 Are You Sure Want To Delete?"));
        // "No" is the dialog's own: nothing was sent.
        QCOMPARE(server->requestsTo("/manufacturing/voucher/delete/v1").size(), 0);
        QVERIFY(!test::await(c->deleteVoucher(QStringLiteral("v1"))));
        QCOMPARE(closed, 0);
        QVERIFY(toasts.messages().contains(QStringLiteral("Voucher is in use")));
        const int loads = int(server->requestsTo("/manufacturing/voucher/get/all").size());
        refuse = false;
        QVERIFY(test::await(c->deleteVoucher(QStringLiteral("v1"))));
        QCOMPARE(closed, 1);
        QVERIFY(toasts.messages().contains(QStringLiteral("Deleted Succesfully")));
        QCOMPARE(server->requestsTo("/manufacturing/voucher/get/all").size(), loads + 1);
    }
};

KEMORA_TEST_MAIN(TestManufacturingLists)
}  // namespace tst_manufacturing_lists

#include "tst_manufacturing_lists.moc"
