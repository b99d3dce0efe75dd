// The physical stock voucher list against a real HTTP server, without the program's window: its
// columns, its pages at the location it opened with, and the delete after which it reloads.
#include "app/modules/documents/kit/controllers/document_actions.h"
#include "app/modules/stock/stock_adjustments/controllers/stock_adjustments_controller.h"
#include "app/platform/registry.h"
#include "tests/app/modules/stock/kit/physical_stock_fixture.h"
#include "tests/app/modules/stock/kit/voucher_list_columns.h"
#include "tests/support/coro.h"
#include "tests/support/replies.h"
#include "tests/support/test_main.h"
#include "tests/support/test_server.h"
#include "tests/support/toast_recorder.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>
#include <QTimeZone>

namespace tst_stock_adjustments_list {

using namespace kemora;
using test::ScriptedAnswer;

// Runs the list controller against scripted HTTP answers and checks the columns, the query sent
// for a page, the text of the cells and the delete with its reload. The fixture's set-up signs in
// an administrator, scripts an empty list and selects Kochi. Tests that need records script the
// list again before they look the controller up, because its first load starts then. Records,
// counts and location therefore travel the same way as in the program: from the answer into the
// controller, and from there into the rows the tests build.
class TestStockAdjustmentsList : public test::PhysicalStockTest<StockAdjustmentsController> {
    Q_OBJECT

private Q_SLOTS:
    void init() { startAtKochi(); }
    // Also puts back the confirm hook that deleteThenReload replaces, so that test need not
    // restore it.
    void cleanup() { endFormTest(); }

    // The same shapes as the journal's list, its amount a number.
    void theColumns() {
        // The helper compares the keys in order and then looks "amount" up by key, so the list
        // passed here must contain it; the id has to stay first and the action last.
        test::checkVoucherListColumns(stockAdjustmentColumns(),
                                      {"id", "sn", "date", "voucherNo", "narration", "amount", "action"},
                                      GridColumnKind::number);
    }

    // The list asks for page 0 of 25 at the location it opened with; Refresh goes back there from any
    // page; rows count from 1 on every page and show "N/A" without narration.
    void theListsPages() {
        // The answer echoes the page and limit it was asked for, so the controller's figures can
        // be compared with the request. The first record has no narration and the second no date.
        server->on("/inventory/physical-stock-voucher/get/all", [](const test::RecordedRequest& r) {
            const int page = r.query.queryItemValue("pageNo").toInt();
            QJsonArray docs{QJsonObject{{"_id", QString("v%1a").arg(page)},
                                        {"voucherNo", "PSV-1"},
                                        {"date", "2024-03-05T09:05:00Z"},
                                        {"finalTotal", -34}},
                            QJsonObject{{"_id", QString("v%1b").arg(page)},
                                        {"voucherNo", "PSV-2"},
                                        {"narration", "Shelf"},
                                        {"finalTotal", 6}}};
            return ScriptedAnswer::json(
                QJsonObject{{"success", true},
                            {"data", QJsonObject{{"docs", docs},
                                                 {"pageNo", page},
                                                 {"limit", r.query.queryItemValue("limit").toInt()},
                                                 {"totalDocs", 60},
                                                 {"totalPages", 3},
                                                 {"from", 1},
                                                 {"to", 2}}}});
        });
        Registry::instance().lazyPut<StockAdjustmentsController>();
        auto* c = Registry::instance().find<StockAdjustmentsController>();
        // Checked before the event loop turns again, while the first load cannot have been
        // answered yet.
        QVERIFY(c->isLoading());
        QTRY_VERIFY(!c->isLoading());
        const QString path = "/inventory/physical-stock-voucher/get/all";
        // Reads the newest recorded request, so it may be called only once a load has reached the
        // server.
        auto last = [&] { return server->requestsTo(path).last().query.toString(QUrl::FullyDecoded); };
        QCOMPARE(last(), QString("pageNo=0&limit=25&location=l-kochi"));
        // The session moves to Calicut before the next page is asked for; the query must still say
        // l-kochi, because the list keeps the location it opened with.
        session->selectedLocation.set(session->allLocations.at(1));
        test::await(c->getData(2, 50));
        QCOMPARE(last(), QString("pageNo=2&limit=50&location=l-kochi"));
        QCOMPARE(c->pageNo(), 2);
        QCOMPARE(c->limit(), 50);
        // Builds the row as the grid would and picks the cell by column key. The serial number
        // comes from the `row + 1` passed in, not from the page, so row 0 of page 2 reads 1.
        auto cell = [&](int row, const char* key) {
            return stockAdjustmentRow(c->grid.tableColumns, c->vouchers.at(row), row + 1)
                .cells.value(columnIndex(c->grid.tableColumns, QString::fromLatin1(key)));
        };
        QCOMPARE(cell(0, "sn").toInt(), 1);
        QCOMPARE(cell(0, "narration").toString(), QString("N/A"));
        QCOMPARE(cell(1, "narration").toString(), QString("Shelf"));
        QCOMPARE(cell(0, "amount").toDouble(), -34.0);
        // The expected day goes through local time, so the test holds in any zone: 09:05 UTC on 5
        // March is still 4 March ten hours west of it.
        QCOMPARE(cell(0, "date").toString(),
                 QDateTime(QDate(2024, 3, 5), QTime(9, 5), QTimeZone::utc()).toLocalTime().toString("dd-MM-yyyy"));
        test::await(c->getData(0, 25));
        QCOMPARE(last(), QString("pageNo=0&limit=25&location=l-kochi"));
    }

    // The question names the voucher; "Yes" deletes and then asks for the page again, so the row
    // goes; a refused delete reloads nothing; "No" sends nothing.
    void deleteThenReload_data() {
        // Whether the server accepts the delete; the user says "Yes" in both rows.
        QTest::addColumn<bool>("accepted");
        QTest::newRow("deleted") << true;
        QTest::newRow("refused") << false;
    }
    void deleteThenReload() {
        QFETCH(bool, accepted);
        // The server's state, shared by both handlers: once a delete is accepted, the list answer
        // leaves the voucher out.
        bool gone = false;
        server->on("/inventory/physical-stock-voucher/get/all", [&](const test::RecordedRequest&) {
            QJsonArray docs;
            if (!gone) docs << QJsonObject{{"_id", "psv-9"}, {"voucherNo", "PSV-0009"}};
            return ScriptedAnswer::json(
                QJsonObject{{"success", true}, {"data", QJsonObject{{"docs", docs}, {"totalDocs", docs.size()}}}});
        });
        server->on(
            "/inventory/physical-stock-voucher/delete/psv-9",
            [&](const test::RecordedRequest&) {
                gone = accepted;
                return accepted ? ScriptedAnswer::json(QJsonObject{{"success", true}})
                                : ScriptedAnswer::json(QJsonObject{{"response", "Locked"}}, 400);
            },
            "DELETE");
        Registry::instance().lazyPut<StockAdjustmentsController>();
        auto* c = Registry::instance().find<StockAdjustmentsController>();
        QTRY_COMPARE(c->vouchers.size(), 1);
        QStringList asked;
        // Holds the running delete so that its result can be awaited after deleteHandler has
        // returned; it stays empty if the question is never put.
        std::optional<QCoro::Task<bool>> yes;
        documents_kit::document_actions::confirm = [&](QString message,
                                                       documents_kit::document_actions::YesAction onYes, bool) {
            asked << message;
            yes.emplace(onYes());
        };
        test::ToastRecorder toasts;
        c->deleteHandler("psv-9");
        QCOMPARE(asked, QStringList{"Are You Sure Want To Delete? #PSV-0009"});
        QVERIFY(yes);
        // The task can only be moved, and awaiting it gives the delete's own result: true when
        // accepted, false on the 400 answer.
        QCOMPARE(test::await(std::move(*yes)), accepted);
        // The reload is part of the delete: when the answer is back, the list is the server's again.
        QCOMPARE(c->vouchers.size(), accepted ? 0 : 1);
        // The row alone cannot show that a refused delete skipped the reload, since the server
        // would send the same voucher again. The count can: one request for the opening load, two
        // with a reload.
        QCOMPARE(server->requestsTo("/inventory/physical-stock-voucher/get/all").size(), accepted ? 2 : 1);
        QCOMPARE(toasts.messages().contains("Voucher Has Been Deleted"), accepted);
    }
};

KEMORA_TEST_MAIN(TestStockAdjustmentsList)
}  // namespace tst_stock_adjustments_list

#include "tst_stock_adjustments_list.moc"
