// The payment, receipt and journal lists against a real HTTP server: the query each sends (panel,
// sort, grid filters, reset), one request for a burst, late answers set aside, a waiting reload
// dropped when its list closes, the rows and the page total, and the delete behind the right and
// the question.
#include "app/modules/vouchers/kit/controllers/journal_controller.h"
#include "app/modules/vouchers/kit/controllers/payments_controller.h"
#include "app/modules/vouchers/kit/controllers/receipts_controller.h"
#include "app/platform/installation_settings.h"
#include "app/platform/registry.h"
#include "app/platform/timing.h"
#include "app/session/ui/userstate_controller.h"
#include "tests/support/coro.h"
#include "tests/support/list_bench.h"
#include "tests/support/recorded_question.h"
#include "tests/support/replies.h"
#include "tests/support/session_at.h"
#include "tests/support/test_main.h"
#include "tests/support/test_server.h"
#include "tests/support/toast_recorder.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <QTimeZone>

namespace tst_voucher_lists {

using namespace kemora;
using test::ScriptedAnswer;
using test::userWith;
using Items = QList<QPair<QString, QString>>;

namespace {

// Puts a list controller in the registry, lets its first load finish against a scripted server,
// changes its state and then compares the next recorded request or the rows built from the answer.
// All three kinds search at this one path and differ by the voucherType they send, so most checks
// read the requests made to it. A reload is delayed before it goes out, which is why the tests
// wait for a recorded request and for the controller to be neither waiting nor loading. Requests
// of the first load have to be cleared before a later one can be read as the first.
const QString kSearch = QStringLiteral("/payment/search");

// A null name leaves that side out of the line altogether, while an empty but non-null name gives
// an account whose name is blank. The rows test relies on the difference: QString() for no
// account, "" for a nameless one.
QJsonObject line(const QString& from, const QString& to, double amount) {
    QJsonObject l{{"amount", amount}};
    if (!from.isNull()) l["from"] = QJsonObject{{"_id", QString("a-" + from)}, {"name", from}};
    if (!to.isNull()) l["to"] = QJsonObject{{"_id", QString("a-" + to)}, {"name", to}};
    return l;
}

// The description key is written only for a narration with text, so a voucher without one arrives
// with the key absent, not blank. Every voucher has the same date.
QJsonObject voucher(const QString& id, const QString& type, const QJsonArray& lines, double total,
                    const QString& narration = {}) {
    QJsonObject v{{"_id", id},
                  {"type", type},
                  {"voucherNo", QString("VO-" + id)},
                  {"finalTotal", total},
                  {"transactionLines", lines},
                  {"date", "2026-12-15T10:30:00.000Z"}};
    if (!narration.isEmpty()) v["description"] = narration;
    return v;
}

// Describes a single page that holds all the documents, with "from" at 0 when there are none.
// Passing QJsonValue::Undefined as the limit leaves the key out, to imitate an answer that does
// not state it.
ScriptedAnswer page(const QJsonArray& docs, int pageNo = 0, QJsonValue limit = 25) {
    QJsonObject data{{"docs", docs},
                     {"pageNo", pageNo},
                     {"totalDocs", docs.size()},
                     {"totalPages", 1},
                     {"from", docs.isEmpty() ? 0 : 1},
                     {"to", docs.size()}};
    if (!limit.isUndefined()) data["limit"] = limit;
    return ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", data}});
}

// The query as the server reads it, without the location that the services add.
Items items(const test::RecordedRequest& r) {
    // Full decoding turns escaped characters back into plain ones, so expected values can be
    // written as they were typed, "Duties & Taxes" for example.
    Items all = r.query.queryItems(QUrl::FullyDecoded);
    all.removeIf([](const QPair<QString, QString>& i) { return i.first == QLatin1String("location"); });
    return all;
}

}  // namespace

// Each test starts with an empty search page from init(), and startBench and stopBench set up and
// clear away the server, session and question that the tests share. Tests about a later request
// start from settled(), while tests about the first load put the controller in the registry
// themselves. A test that needs other rows has to script the search before the controller is
// created, because creating it starts the load.
class TestVoucherLists : public QObject, test::ListBench {
    Q_OBJECT

    // A list whose first load is over, with the requests forgotten.
    template <class T>
    T* settled() {
        auto* c = Registry::instance().put<T>();
        // The hook answers the controller's question from the recorder, so a delete can be tried
        // without a dialog.
        c->confirm = question->hook();
        // All three conditions are needed: a recorded request alone does not mean that its answer
        // has been applied. On a timeout the result is null, which callers check with QVERIFY.
        if (!test::waitUntil(
                [&] { return !server->requestsTo(kSearch).isEmpty() && !c->isWaiting() && !c->isLoading(); }))
            return nullptr;
        // From here on the first recorded search is the one that the test itself caused.
        server->requests.clear();
        return c;
    }
    // A kind other than "receipt" or "journal" gives the payments list.
    VoucherListController* settledOf(const QString& kind) {
        if (kind == QLatin1String("receipt")) return settled<ReceiptsController>();
        if (kind == QLatin1String("journal")) return settled<JournalController>();
        return settled<PaymentsController>();
    }

private Q_SLOTS:
    void init() { startBench(kSearch, page({})); }
    void cleanup() { stopBench(); }

    // The first query of each list, then the location the services add.
    void firstQuery_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("payment") << "payment";
        QTest::newRow("receipt") << "receipt";
        QTest::newRow("journal") << "journal";
    }
    void firstQuery() {
        QFETCH(QString, kind);
        // settledOf() is not used here because it throws away the very request this test is about.
        if (kind == QLatin1String("receipt"))
            Registry::instance().put<ReceiptsController>();
        else if (kind == QLatin1String("journal"))
            Registry::instance().put<JournalController>();
        else
            Registry::instance().put<PaymentsController>();
        QVERIFY(test::waitUntil([&] { return !server->requestsTo(kSearch).isEmpty(); }));
        const test::RecordedRequest first = server->requestsTo(kSearch).first();
        // Read without items(), so that the location stays in and its place at the end is checked
        // too.
        const Items all = first.query.queryItems(QUrl::FullyDecoded);
        // The comparison is between lists of pairs, so the order of the keys counts as well as
        // their values.
        QCOMPARE(all, (Items{{"voucherType", kind}, {"pageNo", "0"}, {"limit", "25"}, {"location", "loc1"}}));
    }

    // The query of the panel's choices and the grid: keys in order, values decoded whole.
    void query_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("account");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QList<GridFilter>>("filters");
        QTest::addColumn<bool>("sortDescending");
        QTest::addColumn<Items>("expected");
        // The three pairs every query starts with. The page is 0 in all rows although the test
        // sets page 3 beforehand.
        const Items base{{"voucherType", "payment"}, {"pageNo", "0"}, {"limit", "25"}};
        // An & sent unescaped would end the value, and the server would read the type as "Duties "
        // followed by another key. Choices left empty add no key at all.
        QTest::newRow("a type holding &")
            << "Duties & Taxes"
            << ""
            << ""
            << "" << QList<GridFilter>{} << false << Items{base[0], base[1], base[2], {"type", "Duties & Taxes"}};
        // Only the first date is a column; the test fills in 31-12-2026 as the end date whenever a
        // first date is given.
        QTest::newRow("group, account and dates")
            << ""
            << "g1"
            << "a1"
            << "01-12-2026" << QList<GridFilter>{} << false << Items{base[0],
                                                                     base[1],
                                                                     base[2],
                                                                     {"group", "g1"},
                                                                     {"account", "a1"},
                                                                     {"from", "01-12-2026"},
                                                                     {"to", "31-12-2026"}};
        QTest::newRow("sorted by date") << ""
                                        << ""
                                        << ""
                                        << "" << QList<GridFilter>{} << true
                                        << Items{base[0], base[1], base[2], {"sort", "date:descending"}};
        // Filters on one field are sent together: the second voucherNo filter is given after the
        // description but goes out ahead of it. Each is written as field:Type:value, joined by
        // commas.
        QTest::newRow("two voucher numbers and a narration")
            << ""
            << ""
            << ""
            << ""
            << QList<GridFilter>{{"voucherNo", GridFilterType::contains, "1"},
                                 {"description", GridFilterType::contains, "rent"},
                                 {"voucherNo", GridFilterType::equals, "VO-2"}}
            << false
            << Items{base[0],
                     base[1],
                     base[2],
                     {"filter", "voucherNo:Contains:1,voucherNo:Equals:VO-2,description:Contains:rent"}};
    }
    void query() {
        QFETCH(QString, type);
        QFETCH(QString, group);
        QFETCH(QString, account);
        QFETCH(QString, from);
        QFETCH(QList<GridFilter>, filters);
        QFETCH(bool, sortDescending);
        QFETCH(Items, expected);
        auto* c = settled<PaymentsController>();
        QVERIFY(c);
        // A page other than 0, so that the handler's return to page 0 shows in the query.
        c->pageNo.set(3);
        c->typeController.setText(type);
        c->selectedGroupId.set(group);
        c->accountIdController.setText(account);
        c->fromDateController.setText(from);
        if (!from.isEmpty()) c->toDateController.setText(QStringLiteral("31-12-2026"));
        // The grid's filters and sort are set directly on the controller and are not sent until
        // the handler asks for a reload.
        c->gridFilters = filters;
        if (sortDescending) c->gridSort = GridSort{"date", SortDirection::descending};
        c->filterHandler(false);  // the panel's "Filter": from page 0
        QVERIFY(test::waitUntil([&] { return !server->requestsTo(kSearch).isEmpty(); }));
        QCOMPARE(items(server->requestsTo(kSearch).first()), expected);
        // The controller also has to remember the filters it sent, one entry for each, even where
        // the query groups them.
        QCOMPARE(c->lastSentFilters.size(), filters.size());
    }

    // "Reset" clears the panel's choices and goes back to page 0; the journal list keeps its page.
    void reset_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("pageAsked");
        QTest::newRow("payment") << "payment"
                                 << "0";
        QTest::newRow("receipt") << "receipt"
                                 << "0";
        // The list starts on page 2, so "2" here means the page was left alone and "0" in the
        // other rows means it was set back.
        QTest::newRow("journal") << "journal"
                                 << "2";
    }
    void reset() {
        QFETCH(QString, kind);
        QFETCH(QString, pageAsked);
        VoucherListController* c = settledOf(kind);
        QVERIFY(c);
        c->pageNo.set(2);
        c->typeController.setText(QStringLiteral("Loans"));
        c->selectedGroupId.set(QStringLiteral("g1"));
        c->accountIdController.setText(QStringLiteral("a1"));
        c->fromDateController.setText(QStringLiteral("01-12-2026"));
        c->toDateController.setText(QStringLiteral("31-12-2026"));
        // The sort belongs to the grid and not to the panel, so it is expected to survive the
        // reset, unlike the type, group, account and dates set above it.
        c->gridSort = GridSort{"voucherNo", SortDirection::ascending};
        c->filterHandler(true);
        QVERIFY(test::waitUntil([&] { return !server->requestsTo(kSearch).isEmpty(); }));
        // None of the five panel choices may appear; the sort is the only thing left after the
        // usual three keys.
        QCOMPARE(
            items(server->requestsTo(kSearch).first()),
            (Items{{"voucherType", kind}, {"pageNo", pageAsked}, {"limit", "25"}, {"sort", "voucherNo:ascending"}}));
    }

    // Two calls 200 ms apart: one request, with the query of the second; an older answer arriving
    // late is set aside.
    void burstAndLateAnswers() {
        auto* c = settled<PaymentsController>();
        QVERIFY(c);
        c->getData(1, 25);
        // Still inside the delay before a reload goes out, so the first call must not have reached
        // the server yet.
        QVERIFY(test::markerFired(timing::scaled(200)));
        QVERIFY(server->requestsTo(kSearch).isEmpty());
        // The second call replaces the one that is waiting. Page 2 with a limit of 50 is sent and
        // page 1 with 25 never is.
        c->getData(2, 50);
        QVERIFY(test::waitUntil(
            [&] { return !server->requestsTo(kSearch).isEmpty() && !c->isWaiting() && !c->isLoading(); }));
        QCOMPARE(server->requestsTo(kSearch).size(), 1);
        QCOMPARE(server->requestsTo(kSearch).first().query.queryItemValue("pageNo"), QStringLiteral("2"));
        QCOMPARE(server->requestsTo(kSearch).first().query.queryItemValue("limit"), QStringLiteral("50"));

        server->requests.clear();
        // The answer names its voucher after the page asked for, p1 or p3, so the ids tell which
        // answer was applied. Page 1 is held up long enough to come back after page 3.
        server->on(kSearch, [](const test::RecordedRequest& r) {
            const QString pageNo = r.query.queryItemValue("pageNo");
            ScriptedAnswer a = page({voucher("p" + pageNo, "payment", {}, 1)}, pageNo.toInt(), QJsonValue::Undefined);
            if (pageNo == "1") a.delayMs = 600;  // the stale one
            return a;
        });
        QStringList applied;
        // Every change of the list is noted, not only its final content. A stale answer that was
        // applied and then overwritten would still leave its id here.
        c->vouchers.subscribe(this, [&] {
            for (const VoucherModel& v : c->vouchers) applied << v.id.value_or(QString());
        });
        c->getData(1, 25);
        // The first request must have reached the server before the second call, or the two would
        // merge into one as in the first half of the test.
        QVERIFY(test::waitUntil([&] { return server->requestsTo(kSearch).size() == 1; }));
        c->getData(3, 25);
        QVERIFY(test::waitUntil([&] { return applied.contains("p3") && !c->isLoading(); }));
        QVERIFY(test::waitUntil([&] { return server->requestsTo(kSearch).size() == 2; }));
        // The stale answer has come back and been handled.
        QVERIFY(test::repliesDrained());
        // p3 appears exactly once, so the late answer for page 1 did not touch the list.
        QCOMPARE(applied, QStringList{"p3"});
        QCOMPARE(c->limit(), 25);  // an answer without a limit: 25
    }

    // A reload still waiting when the list's screen closes never goes out.
    void aWaitingReloadGoesWithItsList() {
        auto* c = settled<JournalController>();
        QVERIFY(c);
        // Starts the delay without sending anything yet; isWaiting() confirms that there is
        // something to cancel.
        c->getVouchers();
        QVERIFY(c->isWaiting());
        c->cancelPending();
        // Waits three times the reload delay, so a timer that had survived the cancel would have
        // fired and shown up as a request.
        QVERIFY(test::markerFired(timing::scaled(VoucherListController::kReloadDelayMs) * 3));
        QVERIFY(server->requestsTo(kSearch).isEmpty());
    }

    // Rows: the account text by kind, "N/A" for no line, no name or no narration; the page total.
    void rows() {
        // Replaces the empty page from init() before the controller exists, because its first load
        // is the one that fetches these rows.
        server->on(kSearch, page({voucher("1", "payment", {line("Cash", "Rent", 600), line("Cash", "Electricity", 400)},
                                          1000, "December"),
                                  voucher("2", "payment", {}, 500)}));
        auto* c = Registry::instance().put<PaymentsController>();
        QVERIFY(test::waitUntil([&] { return c->vouchers.size() == 2; }));
        const QList<GridRow> rows = c->pageRows();
        const QList<GridColumn>& cols = c->stateManager.tableColumns;
        // Cells are looked up through the column's key, so the test does not depend on the order
        // of the columns.
        auto cell = [&](int row, const char* key) {
            return rows[row].cells.value(columnIndex(cols, QString::fromLatin1(key)));
        };
        // The paying account is named once, from the first line, and the receiving ones are joined
        // by commas. The space at the end is part of the text.
        QCOMPARE(cell(0, "account").toString(), QStringLiteral("Cash -> Rent,Electricity "));
        QCOMPARE(cell(0, "description").toString(), QStringLiteral("December"));
        // The serial number counts from 1, not from the row's index 0.
        QCOMPARE(cell(0, "sn").toInt(), 1);
        // The expected day goes through local time as the grid's does, so the check holds in
        // whatever time zone the test runs.
        QCOMPARE(cell(0, "date").toString(),
                 QDateTime(QDate(2026, 12, 15), QTime(10, 30), QTimeZone::utc()).toLocalTime().toString("dd-MM-yyyy"));
        // A voucher without lines has no first account and no names to join, which leaves "N/A",
        // the arrow and two spaces.
        QCOMPARE(cell(1, "account").toString(), QStringLiteral("N/A ->  "));
        QCOMPARE(cell(1, "description").toString(), QStringLiteral("N/A"));
        QCOMPARE(cellDisplayText(cols[columnIndex(cols, "finalTotal")], cell(1, "finalTotal"), rows[1]),
                 QStringLiteral("500.00"));
        // The page total is 1000 + 500, added up from the vouchers on the page.
        QCOMPARE(voucherMoney(c->pageTotal()), QStringLiteral("1500.00"));
        QCOMPARE(c->stateManager.tableColumns[columnIndex(cols, "finalTotal")].footer, GridFooter::sum);

        // A receipt is written the other way round: the receiving account, a left arrow, then the
        // payers. The second line's blank payer still takes its place in the list, which leaves
        // the comma after "Sales".
        VoucherModel receipt =
            VoucherModel::fromJson(voucher("3", "receipt", {line("Sales", "Bank", 5), line("", "Bank", 5)}, 10));
        QCOMPARE(voucherAccountText(receipt), QStringLiteral("Bank <- Sales, "));
        // Here the receiving account is absent, not blank, and "N/A" takes its place.
        VoucherModel nameless = VoucherModel::fromJson(voucher("4", "receipt", {line("Sales", QString(), 5)}, 5));
        QCOMPARE(voucherAccountText(nameless), QStringLiteral("N/A <- Sales "));
        // A journal has no single paying or receiving side, and its account text is empty.
        QVERIFY(voucherAccountText(VoucherModel::fromJson(voucher("5", "journal", {line("Rent", "Rent", 5)}, 5)))
                    .isEmpty());
        // The journal's grid has no account column.
        auto* journal = Registry::instance().put<JournalController>();
        // columnIndex gives -1 for a key that no column has.
        QCOMPARE(columnIndex(journal->stateManager.tableColumns, QStringLiteral("account")), -1);
    }

    // A page of 1,000 vouchers becomes the list in one reset, its rows and account texts built once.
    void aThousandVouchersInOneReset() {
        QJsonArray docs;
        for (int i = 0; i < 1000; ++i)
            docs.append(voucher(QString::number(i), "payment", {line("Cash", "Rent", 1), line("Cash", "Power", 2)}, 3));
        server->on(kSearch, page(docs));
        auto* c = Registry::instance().put<PaymentsController>();
        int resets = 0;
        // Subscribing right after the controller is created still comes before the answer, so the
        // count covers the whole arrival of the page. Adding vouchers one by one would give 1,000
        // instead of 1.
        c->vouchers.subscribe(this, [&] { ++resets; });
        QVERIFY(test::waitUntil([&] { return c->vouchers.size() == 1000; }));
        QCOMPARE(resets, 1);
        QElapsedTimer t;
        t.start();
        const QList<GridRow> rows = c->pageRows();
        // The time is only logged; no limit is set on it, so a slow machine does not fail the
        // test.
        qInfo("rows of 1,000 vouchers built in %lld ms", qint64(t.elapsed()));
        QCOMPARE(rows.size(), 1000);
        QCOMPARE(rows.last().cells.value(columnIndex(c->stateManager.tableColumns, "account")).toString(),
                 QStringLiteral("Cash -> Rent,Power "));
    }

    // Delete: the kind's rights, the question, DELETE "receipt" for payments and receipts and
    // "journal" for journals with {"_id"}, then the same page again.
    void deleteVoucher_data() {
        // An empty path means that no delete is expected, and an empty list of toasts means that
        // none is shown.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("permissions");
        QTest::addColumn<bool>("yes");
        QTest::addColumn<QString>("path");  // empty: nothing sent
        QTest::addColumn<QStringList>("toasts");
        const QStringList denied{"You Are Not Authorized For This"};
        const QStringList deleted{"Voucher Has Been Deleted"};
        // The user would answer yes, but lacks the right for payments, so the refusal has to come
        // before the question.
        QTest::newRow("payment, no right")
            << "payment" << QStringList{"Delete Receipt Vouchers"} << true << "" << denied;
        // The right is there and the answer is no: the question was asked, and nothing is sent or
        // shown.
        QTest::newRow("payment, no") << "payment" << QStringList{"Delete Payment Vouchers"} << false << ""
                                     << QStringList{};
        QTest::newRow("payment, own right")
            << "payment" << QStringList{"Delete Payment Vouchers"} << true << "/receipt" << deleted;
        QTest::newRow("receipt, all vouchers")
            << "receipt" << QStringList{"Delete All Vouchers"} << true << "/receipt" << deleted;
        // The right to delete payments does not extend to journals.
        QTest::newRow("journal, payment right")
            << "journal" << QStringList{"Delete Payment Vouchers"} << true << "" << denied;
        QTest::newRow("journal") << "journal" << QStringList{"Delete Journals"} << true << "/journal" << deleted;
    }
    void deleteVoucher() {
        QFETCH(QString, kind);
        QFETCH(QStringList, permissions);
        QFETCH(bool, yes);
        QFETCH(QString, path);
        QFETCH(QStringList, toasts);
        server->on(kSearch, page({voucher("v1", kind, {}, 10)}, 0));
        // Both paths answer a DELETE, so one sent to the wrong path would be recorded there, and
        // the request count for the expected path would fail.
        for (const char* p : {"/receipt", "/journal"})
            server->on(p, ScriptedAnswer::json(QJsonObject{{"success", true}}), "DELETE");
        // The rights and the answer to the question are in place before the controller is made and
        // the delete begins.
        session->user.set(userWith(permissions));
        test::ToastRecorder recorder;
        question->answer = yes;
        VoucherListController* c = settledOf(kind);
        QVERIFY(c);
        c->pageNo.set(0);
        QCOMPARE(c->vouchers.size(), 1);
        c->deleteHandler(c->vouchers.at(0));
        if (!path.isEmpty()) {
            // The reload after the delete has ended.
            QVERIFY(test::waitUntil(
                [&] { return !server->requestsTo(kSearch).isEmpty() && !c->isWaiting() && !c->isLoading(); }));
            QCOMPARE(server->requestsTo(path).size(), 1);
            // The body carries the id and nothing else.
            QCOMPARE(server->requestsTo(path).first().json().toObject(), (QJsonObject{{"_id", "v1"}}));
            QCOMPARE(server->requestsTo(kSearch).first().query.queryItemValue("pageNo"), QStringLiteral("0"));
            QCOMPARE(question->questions, QStringList{"Are you sure you want to remove"});
        } else {
            // The two refusals look different. Without the right there is a toast and no question;
            // with "no" there is one question and no toast. The expected toasts therefore tell
            // which of the two to wait for.
            QVERIFY(test::waitUntil([&] {
                return question->questions.size() == (toasts.isEmpty() ? 1 : 0) &&
                       !recorder.messages().isEmpty() == !toasts.isEmpty();
            }));
            // A refused delete must not leave a reload waiting, nor send anything to either delete
            // path.
            QVERIFY(!c->isWaiting());
            QVERIFY(server->requestsTo("/receipt").isEmpty() && server->requestsTo("/journal").isEmpty());
        }
        // The whole list is compared, so a second or unexpected message fails as well.
        QCOMPARE(recorder.messages(), toasts);
    }
};

// The class uses Q_OBJECT inside a .cpp file, so the moc output is included after it.
KEMORA_TEST_MAIN(TestVoucherLists)
}  // namespace tst_voucher_lists
#include "tst_voucher_lists.moc"
