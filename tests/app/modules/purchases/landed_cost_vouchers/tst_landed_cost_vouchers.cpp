// The landed cost voucher list against a real HTTP server, without the program's window: the query
// in its order (page, sort, column filters, location), the filter and sort changes, the page's
// figures and rows, the form's arguments with the reload on its close, and the delete behind the
// question.
#include "app/helpers/route_arguments_helper.h"
#include "app/modules/documents/kit/controllers/document_actions.h"
#include "app/modules/purchases/landed_cost_vouchers/controllers/landed_cost_vouchers_controller.h"
#include "app/platform/http_overrides.h"
#include "app/platform/installation_settings.h"
#include "app/platform/registry.h"
#include "app/platform/timing.h"
#include "app/platform/ui/route_table.h"
#include "app/session/ui/userstate_controller.h"
#include "tests/app/modules/purchases/kit/purchase_list_support.h"
#include "tests/support/coro.h"
#include "tests/support/host_window.h"
#include "tests/support/replies.h"
#include "tests/support/test_main.h"
#include "tests/support/test_server.h"
#include "tests/support/toast_recorder.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QNetworkReply>
#include <QTest>
#include <QUrl>

namespace tst_landed_cost_vouchers {

using namespace kemora;
using test::ScriptedAnswer;
using test::purchase_lists::itemsOf;

namespace {

// Builds one voucher in the shape the list's answer carries. The date is 05:30 UTC, which
// pageAndRows expects to read as 11:00 AM, five and a half hours later. With withUser false the
// "addedBy" key is left out altogether, and the cell for it must then stay empty.
QJsonObject voucherDoc(const QString& id, double total, bool withUser = true) {
    QJsonObject v{{"_id", id},
                  {"voucherNo", QStringLiteral("LC-%1").arg(id)},
                  {"date", "2026-12-10T05:30:00Z"},
                  {"amountDistributionMethod", "Quantity"},
                  {"finalTotal", total},
                  {"totalItems", 2},
                  {"totalQty", 4},
                  {"narration", "Freight"}};
    if (withUser) v.insert("addedBy", QJsonObject{{"_id", "u-1"}, {"name", "Asha"}});
    return v;
}

}  // namespace

// QObject has to stay the first base, because moc requires it of a class with Q_OBJECT. The
// fixture is a private base, so its helpers serve the tests without becoming part of the class's
// interface.
class TestLandedCostVouchers : public QObject, test::purchase_lists::ListFixture {
    Q_OBJECT

    static constexpr const char* kList = "/landed-cost/get";

    // Scripts the list's answer. The handler runs later, when a request comes in, so it captures
    // docs and counters by value. With counters false the page holds nothing but its rows, and the
    // controller must fall back on its own defaults.
    void answerPages(const QJsonArray& docs, bool counters = true) {
        server->on(kList, [docs, counters](const test::RecordedRequest& r) {
            QJsonObject page{{"docs", docs}};
            if (counters) {
                // The page number and the size are echoed from the query, so what the controller
                // reports afterwards is what it asked for.
                page.insert("pageNo", r.query.queryItemValue("pageNo").toInt());
                page.insert("limit", r.query.queryItemValue("limit").toInt());
                // The totals are fixed and not counted from docs: 40 vouchers at 25 a page make
                // the 2 pages given below, however few rows a test sends.
                page.insert("totalDocs", 40);
                page.insert("totalPages", 2);
                page.insert("from", 1);
                page.insert("to", docs.size());
            }
            return ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", page}});
        });
    }

    // The controller asks for its first page without being told to, which is why the tests wait
    // for settled(c, 1) straight after this call.
    LandedCostVouchersController* list() {
        return test::purchase_lists::listController<LandedCostVouchersController>();
    }

public:
    TestLandedCostVouchers() : ListFixture(kList) {}

private Q_SLOTS:
    // The fixture is begun first because answerPages needs its server. The empty page is a
    // default; a test that wants rows scripts the same path again before it calls list().
    void init() {
        begin();
        answerPages({});
    }
    void cleanup() { end(); }

    // The query after each change of the grid: a sort keeps the page, a changed filter goes back to
    // page 0, the same filters ask nothing, removing the last one asks once without "filter".
    void queries() {
        LandedCostVouchersController* c = list();
        QVERIFY(settled(c, 1));
        // The whole query is compared as an ordered list, so a parameter that moves, appears or
        // goes missing fails here. Location comes last even when nothing else is chosen.
        QCOMPARE(itemsOf(server->requestsTo(kList).last()), (QStringList{"pageNo=0", "limit=25", "location=L1"}));
        // Moves to the second page (pages count from 0), so that the sort below can be seen to
        // keep page 1 and the filters after it to go back to 0.
        c->getData(1, 25);
        QVERIFY(settled(c, 2));
        c->gridStateChanged({}, GridSort{QStringLiteral("finalTotal"), SortDirection::descending});
        QVERIFY(settled(c, 3));
        QCOMPARE(itemsOf(server->requestsTo(kList).last()),
                 (QStringList{"pageNo=1", "limit=25", "sort=finalTotal:descending", "location=L1"}));
        const QList<GridFilter> two{{QStringLiteral("voucherNo"), GridFilterType::contains, QStringLiteral("12")},
                                    {allColumnsKey(), GridFilterType::contains, QStringLiteral("Fr")}};
        c->gridStateChanged(two, GridSort{QStringLiteral("finalTotal"), SortDirection::descending});
        QVERIFY(settled(c, 4));
        // The query carries the filter type's title, taken from the same function the program
        // uses, so the expected text follows a change of its wording.
        const QString contains = filterTypeTitle(GridFilterType::contains);
        QCOMPARE(itemsOf(server->requestsTo(kList).last()),
                 (QStringList{"pageNo=0", "limit=25", "sort=finalTotal:descending",
                              "filter=voucherNo:" + contains + ":12," + allColumnsKey() + ":" + contains + ":Fr",
                              "location=L1"}));
        // Nothing differs from the state before, so no load may even be scheduled; isWaiting is
        // read at once, before a short wait could have run out.
        c->gridStateChanged(two, GridSort{QStringLiteral("finalTotal"), SortDirection::descending});
        QVERIFY(!c->isWaiting());
        c->gridStateChanged({}, GridSort{QStringLiteral("finalTotal"), SortDirection::descending});
        QVERIFY(settled(c, 5));
        QVERIFY(!server->requestsTo(kList).last().query.hasQueryItem("filter"));
        c->gridStateChanged({}, GridSort{QStringLiteral("finalTotal"), SortDirection::descending});
        // Waits out a request that might still be on its way, so that the total of five below is
        // final.
        QVERIFY(drained());
        QVERIFY(!c->isWaiting());
        QCOMPARE(server->requestsTo(kList).size(), 5);
    }

    // A page's figures (defaults when absent) and rows.
    void pageAndRows_data() {
        QTest::addColumn<bool>("counters");
        QTest::addColumn<int>("limit");
        // Both rows expect 25: the first because the server echoes the size asked for, the second
        // because it is the controller's default.
        QTest::newRow("figures given") << true << 25;
        QTest::newRow("figures absent") << false << 25;
    }
    void pageAndRows() {
        QFETCH(bool, counters);
        answerPages({voucherDoc("a", 100), voucherDoc("b", 250.5, false)}, counters);
        LandedCostVouchersController* c = list();
        QVERIFY(settled(c, 1));
        QTRY_COMPARE(c->vouchers.size(), 2);
        QTEST(c->limit(), "limit");
        QCOMPARE(c->pageNo(), 0);
        QCOMPARE(c->totalDocs(), counters ? 40 : 0);
        const QList<GridColumn>& columns = c->grid.tableColumns;
        // Builds the row as the grid would and picks a cell by its column key, so the checks do
        // not depend on the order of the columns. The serial number is passed in, counted from 1.
        auto cell = [&](int row, const char* key) {
            return landedCostVoucherRow(columns, c->vouchers.at(row), row + 1)
                .cells.value(columnIndex(columns, QString::fromLatin1(key)));
        };
        QCOMPARE(cell(0, "sn").toInt(), 1);
        QCOMPARE(cell(1, "sn").toInt(), 2);
        QCOMPARE(cell(0, "addedBy").toString(), QString("Asha"));
        QCOMPARE(cell(1, "addedBy").toString(), QString());
        QCOMPARE(cell(1, "finalTotal").toDouble(), 250.5);
        QCOMPARE(cell(0, "amountDistributionMethod").toString(), QString("Quantity"));
        QCOMPARE(cell(0, "date").toString(), QString("10-12-2026 11:00 AM"));
        QCOMPARE(columns.last().title, QString::fromUtf8("\u2022\u2022\u2022"));
    }

    // The form for a new voucher and for a stored one; closing it reloads the list.
    void formArguments() {
        LandedCostVouchersController* c = list();
        QVERIFY(settled(c, 1));
        // A plain label stands for the form, since what matters here is the arguments the route is
        // given.
        auto page = [] { return new QLabel(QStringLiteral("page")); };
        // The host keeps a pointer to this table, so the table is declared first and outlives it.
        RouteTable table({{.name = QStringLiteral("/add-landed-cost-voucher"), .page = page}});
        test::HostWindow host;
        QVERIFY(host.open({}, {1366, 768}, &table));
        int expected = 1;
        for (const QString& id : {QString(), QStringLiteral("lc-7")}) {
            c->openForm(id);
            QTRY_COMPARE(host.nav()->currentName(), QString("/add-landed-cost-voucher"));
            const QVariantList arguments = host.nav()->currentArguments().toList();
            // The four arguments are the route's name, whether a stored voucher is edited, its id
            // (null for a new one) and the callback that reloads the list.
            QCOMPARE(arguments.size(), 4);
            QCOMPARE(arguments.at(0).toString(), QString("/add-landed-cost-voucher"));
            QCOMPARE(arguments.at(1).toBool(), !id.isEmpty());
            QCOMPARE(arguments.at(2).isNull(), id.isEmpty());
            if (!id.isEmpty()) QCOMPARE(arguments.at(2).toString(), id);
            // Runs the callback as the form's closing would. The count of loads goes from 1 to 2
            // for the new voucher and to 3 for the stored one.
            arguments.at(3).value<RouteCallback>()();
            QVERIFY(settled(c, ++expected));
            // Without going back, the next round's wait for the route's name would be met by the
            // page already open.
            host.nav()->back();
        }
    }

    // "Yes" deletes, reloads and says so; a refused delete says so and loads nothing.
    void deleteVoucher_data() {
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("toast");
        QTest::newRow("deleted") << true << "Voucher Has Been Deleted Successfully";
        QTest::newRow("refused") << false << "Voucher Delete Failed";
    }
    void deleteVoucher() {
        QFETCH(bool, accepted);
        // The refusal gives "Locked" as its reason, but the toast expected for it is the list's
        // own fixed text.
        server->on("/landed-cost/delete/lc-2",
                   accepted ? ScriptedAnswer::json(QJsonObject{{"success", true}})
                            : ScriptedAnswer::json(QJsonObject{{"success", false}, {"response", "Locked"}}, 400),
                   "DELETE");
        LandedCostVouchersController* c = list();
        QVERIFY(settled(c, 1));
        QStringList asked;
        std::optional<QCoro::Task<bool>> yes;
        // Replaces the question with one that notes its message and answers "Yes" at once. The
        // task is kept so that the test can wait for its result.
        documents_kit::document_actions::confirm = [&](QString message,
                                                       documents_kit::document_actions::YesAction onYes, bool) {
            asked << message;
            yes.emplace(onYes());
        };
        // An empty id must not even lead to the question.
        c->deleteHandler(QString());
        QVERIFY(asked.isEmpty());
        test::ToastRecorder toasts;
        c->deleteHandler(QStringLiteral("lc-2"));
        QCOMPARE(asked, QStringList{"Are you sure want to delete?"});
        QVERIFY(yes);
        QCOMPARE(test::await(std::move(*yes)), accepted);
        QFETCH(QString, toast);
        QTRY_VERIFY(toasts.messages().contains(toast));
        QVERIFY(settled(c, accepted ? 2 : 1));
        // After a refusal the count has not moved, so a reload sent by mistake would show up only
        // once traffic has ended.
        QVERIFY(drained());
        QCOMPARE(server->requestsTo(kList).size(), accepted ? 2 : 1);
        QCOMPARE(server->requestsTo("/landed-cost/delete/lc-2").size(), 1);
    }
};

KEMORA_TEST_MAIN(TestLandedCostVouchers)
}  // namespace tst_landed_cost_vouchers

#include "tst_landed_cost_vouchers.moc"
