// The sale-returns list, driven without a window against a real HTTP server: its queries, its latest
// page only, the deletes and the cards' texts.
#include "tests/app/modules/sales/kit/sale_return_fixture.h"
#include "tests/support/test_main.h"

#include <QCoro/QCoroSignal>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QNetworkReply>
#include <QTest>

namespace tst_sale_returns_list {

using namespace kemora;
using namespace kemora::test::sale_return_tests;

// Each server-backed test scripts the answers first, drives a SaleReturnsController, waits for its
// asynchronous loads, and then compares the recorded requests with the values the controller
// holds. Requests accumulate within a test, so they are read by index in the order they were sent.
// The card texts and the blank return record are checked on plain models, with no request.
class TestSaleReturnsList : public test::sale_return_tests::SaleReturnTest {
    Q_OBJECT

private Q_SLOTS:
    // Runs three loads in a row on one controller: the opening one, one with a payment filter and
    // one after a reset. Once a filter is set, search and customer are sent too, even when empty;
    // the opening load leaves all three out.
    void listQueries() {
        server->on("sale", ScriptedAnswer::json(pageOfReturns(QJsonArray{returnJson("r1")})));
        auto* list = new SaleReturnsController(this);
        list->onInit();
        // The server records a request before the controller has handled its answer, so the count
        // alone is not enough. Waiting for isLoading to drop as well keeps the next step from
        // overlapping this load.
        QVERIFY(test::waitUntil([&] { return server->requestsTo("sale").size() == 1 && !list->isLoading.value(); }));
        // The whole list of pairs is compared, so an extra, missing or reordered parameter fails
        // the test.
        QCOMPARE(server->requestsTo("sale").at(0).query.queryItems(QUrl::FullyDecoded),
                 (Items{{"type", "Return"}, {"pageNo", "0"}, {"limit", "25"}, {"location", "L1"}}));
        list->paymentController.setText("Paid");
        list->getData(1, 25);
        QVERIFY(test::waitUntil([&] { return server->requestsTo("sale").size() == 2 && !list->isLoading.value(); }));
        QCOMPARE(server->requestsTo("sale").at(1).query.queryItems(QUrl::FullyDecoded), (Items{{"type", "Return"},
                                                                                               {"pageNo", "1"},
                                                                                               {"limit", "25"},
                                                                                               {"search", ""},
                                                                                               {"customer", ""},
                                                                                               {"payment", "Paid"},
                                                                                               {"location", "L1"}}));
        // Reset empties the four values, clears the shown status and loads without conditions.
        list->searchController.setText("SR");
        list->customerController.setText("Anil");
        list->customerIdController.setText("c-1");
        // Only a change of this key matters, not its value, so it is read before the reset.
        const int key = list->statusFieldKey.value();
        list->resetHandler();
        QVERIFY(test::waitUntil([&] { return server->requestsTo("sale").size() == 3 && !list->isLoading.value(); }));
        for (TextController* t : {&list->paymentController, &list->searchController, &list->customerController,
                                  &list->customerIdController})
            QVERIFY(t->text().isEmpty());
        QVERIFY(list->statusFieldKey.value() != key);
        QVERIFY(!server->requestsTo("sale").at(2).query.hasQueryItem("payment"));
        // The scripted page holds a single return, so 40 cannot be a count of the loaded rows.
        QCOMPARE(list->totalDocs.value(), 40);
    }

    // Two loads overlap and the older one is answered last. Its rows must not replace those of
    // page 1, nor may it leave the loading flag set.
    void listLatestPageOnly() {
        server->on("sale", [](const test::RecordedRequest& r) {
            // The answer is picked by the requested page, not by arrival order, so "old" belongs
            // to page 0 whichever request arrives first.
            const bool first = r.query.queryItemValue("pageNo") == "0";
            ScriptedAnswer a =
                ScriptedAnswer::json(pageOfReturns(QJsonArray{returnJson(first ? "old" : "new")}, first ? 0 : 1));
            if (first) a.delayMs = 400;
            return a;
        });
        auto* list = new SaleReturnsController(this);
        auto slow = list->getSales();
        list->pageNo.set(1);
        auto fast = list->getSales();
        // Two recorded requests prove only that both were sent. Page 0 may still be held back by
        // its 400 ms delay, so the rows are checked after the drain.
        QVERIFY(test::waitUntil([&] { return server->requestsTo("sale").size() == 2; }));
        QVERIFY(drainReturns());
        QCOMPARE(list->sales.at(0).id.value_or(QString()), QString("new"));
        QCOMPARE(list->pageNo.value(), 1);
        QVERIFY(!list->isLoading.value());
    }

    // The first three rows each fail one gate, in order: permission, passcode, confirmation. The
    // last passes all three while the list changes underneath.
    void deletes_data() {
        QTest::addColumn<bool>("permitted");
        QTest::addColumn<bool>("passcodeRight");
        QTest::addColumn<bool>("yes");
        QTest::addColumn<bool>("reloadBetween");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QStringList>("left");
        QTest::newRow("no permission") << false << true << true << false
                                       << QStringList{"You Are Not Authorized For This"}
                                       << QStringList{"r1", "r2", "r3"};
        QTest::newRow("wrong passcode") << true << false << true << false << QStringList{}
                                        << QStringList{"r1", "r2", "r3"};
        QTest::newRow("No") << true << true << false << false << QStringList{} << QStringList{"r1", "r2", "r3"};
        QTest::newRow("success after a reload in between")
            << true << true << true << true << QStringList{"Success"} << QStringList{"r0", "r1", "r3"};
    }
    void deletes() {
        QFETCH(bool, permitted);
        QFETCH(bool, passcodeRight);
        QFETCH(bool, yes);
        QFETCH(bool, reloadBetween);
        if (!permitted) rights({"View All Sales Return"});
        server->on("sale", ScriptedAnswer::json(
                               pageOfReturns(QJsonArray{returnJson("r1"), returnJson("r2"), returnJson("r3")})));
        server->on("sale/return", ScriptedAnswer::json(QJsonObject{{"success", true}}), "DELETE");
        auto* list = new SaleReturnsController(this);
        test::await(list->getSales());
        // A copy, so it still names r2 after a reload has changed what the list holds at index 1.
        const SaleModel card = list->sales.at(1);
        int asked = 0;
        documents_kit::document_actions::passcode = [passcodeRight](std::function<void()> action) {
            if (passcodeRight) action();
        };
        // Stays empty unless the confirmation is answered with yes, which tells the code below
        // whether there is a delete to await.
        std::optional<QCoro::Task<bool>> answer;
        documents_kit::document_actions::confirm = [&](QString message,
                                                       documents_kit::document_actions::YesAction onYes, bool) {
            ++asked;
            QCOMPARE(message, QString("Are you sure you want to remove"));
            if (!yes) return;
            if (reloadBetween) {
                // A newer page put another return in front before the answer.
                server->on("sale", ScriptedAnswer::json(pageOfReturns(QJsonArray{returnJson("r0"), returnJson("r1"),
                                                                                 returnJson("r2"), returnJson("r3")})));
                // The reload moves r2 from index 1 to index 2. Removing by the old index would
                // drop r1 and leave r0, r2, r3; the expected r0, r1, r3 requires finding the
                // return by its identity.
                test::await(list->getSales());
            }
            answer.emplace(onYes());
        };
        test::ToastRecorder toasts;
        list->deleteSaleHandler(card);
        // The delete must finish before the toasts, rows and requests are compared. This check
        // also relies on the confirmation being asked before deleteSaleHandler returns.
        if (answer) QVERIFY(test::await(std::move(*answer)));
        QCOMPARE(asked, permitted && passcodeRight ? 1 : 0);
        QTEST(toasts.messages(), "messages");
        QStringList left;
        for (const SaleModel& s : list->sales.value()) left << s.id.value_or(QString());
        QTEST(left, "left");
        const auto deletes = server->requestsTo("sale/return");
        QCOMPARE(deletes.size(), permitted && passcodeRight && yes ? 1 : 0);
        // The body must hold the id and nothing else.
        if (!deletes.isEmpty())
            QCOMPARE(QJsonDocument::fromJson(deletes.first().body).object(), (QJsonObject{{"_id", "r2"}}));
    }

    void cardTexts() {
        const SaleModel due =
            SaleModel::fromJson(QJsonObject{{"isPaid", false}, {"dueAmount", 50}, {"finalTotal", 120}});
        // The status is joined on without a separator, hence "120.00Due". Each amount brings its
        // own leading space, which gives two spaces after "of".
        QCOMPARE(sales_kit::saleAmountText(due, QStringLiteral("₹")) + sales_kit::saleAmountStatus(due),
                 QString(" ₹50.00 of  ₹120.00Due"));
        const SaleModel fresh = SaleReturnsController::newReturnRecord();
        QCOMPARE(fresh.saleType.value_or(QString()), QString("Return"));
        QCOMPARE(fresh.status.value_or(QString()), QString("final"));
        QCOMPARE(fresh.paymentStatus.value_or(QString()), QString("paid"));
        // The fallback of -1 tells a missing total from a real zero.
        QCOMPARE(fresh.finalTotal.value_or(-1), 0.0);
    }
};

KEMORA_TEST_MAIN(TestSaleReturnsList)
}  // namespace tst_sale_returns_list

#include "tst_sale_returns_list.moc"
