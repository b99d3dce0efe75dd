// The expense purchase return list against a real HTTP server, without the program's window: the
// query of type "Return" in its order, the row and card actions with their routes and arguments,
// and the delete behind the permission, the passcode and the question.
#include "app/modules/documents/kit/controllers/document_actions.h"
#include "app/modules/purchases/expense_purchase_returns/controllers/expense_purchase_returns_controller.h"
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
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QNetworkReply>
#include <QTest>
#include <QUrl>

namespace tst_expense_purchase_returns {

using namespace kemora;
using test::ScriptedAnswer;
using test::purchase_lists::itemsOf;

namespace {

// Builds a paid return whose voucher number follows from its id: "r-9" gives "EXR-r-9". With no
// tax, the taxable value and the final total are the same number.
QJsonObject returnDoc(const QString& id, double total) {
    return {{"_id", id},
            {"voucherNo", QStringLiteral("EXR-%1").arg(id)},
            {"isPurchaseReturn", true},
            {"type", "Return"},
            {"isPaid", true},
            {"purchaseDate", "2026-12-10T05:30:00Z"},
            {"supplier", QJsonObject{{"_id", "ac-cochin"}, {"name", "Cochin Textiles"}}},
            {"taxableValue", total},
            {"taxValue", 0},
            {"finalTotal", total}};
}

}  // namespace

// Each test scripts the server's answers, gets the controller from list(), and then uses
// settled(c, n) to wait until n searches in all have been made and answered. The number is a
// running total for the test, not a count since the last step, so an added load shifts the numbers
// after it. drained() comes before the final request counts, so that a late extra request is
// noticed. QObject must stay the first base, as moc requires.
class TestExpensePurchaseReturns : public QObject, test::purchase_lists::ListFixture {
    Q_OBJECT

    static constexpr const char* kSearch = "/expense-purchase/search";

    // The opening search follows without a further call, so rights and answers have to be set
    // before this is called.
    ExpensePurchaseReturnsController* list() {
        return test::purchase_lists::listController<ExpensePurchaseReturnsController>();
    }

public:
    TestExpensePurchaseReturns() : ListFixture(kSearch) {}

private Q_SLOTS:
    // Runs before each test function and each data row. The empty page is the default answer;
    // tests that need rows script their own before calling list().
    void init() {
        begin();
        answerPages({});
    }
    void cleanup() { end(); }

    // The query: the opening one, then the panel's choices, the grid's sort and column filters, each
    // in its place and before the location.
    void query_data() {
        QTest::addColumn<QString>("supplier");
        QTest::addColumn<QString>("search");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("sortKey");
        QTest::addColumn<QStringList>("filterValues");  // values of "Contains" filters on voucherNo, supplier
        QTest::addColumn<QStringList>("items");
        // Pages count from 0, so the opening query asks for pageNo=0. The location stays last in
        // each expected list.
        QTest::newRow("opening") << QString() << QString() << QString() << QString() << QString() << QStringList{}
                                 << QStringList{"pageNo=0", "limit=25", "type=Return", "location=L1"};
        QTest::newRow("panel") << "ac-deepa"
                               << "EXP"
                               << "01-04-2024"
                               << "30-04-2024" << QString() << QStringList{}
                               << QStringList{"pageNo=0",   "limit=25",        "type=Return",   "supplier=ac-deepa",
                                              "search=EXP", "from=01-04-2024", "to=30-04-2024", "location=L1"};
        QTest::newRow("sorted") << QString() << QString() << QString() << QString() << "finalTotal" << QStringList{}
                                << QStringList{"pageNo=0", "limit=25", "type=Return", "sort=finalTotal:descending",
                                               "location=L1"};
        // A column filter is written as key, type and value joined by colons.
        QTest::newRow("one column filter")
            << QString() << QString() << QString() << QString() << QString() << QStringList{"12"}
            << QStringList{"pageNo=0", "limit=25", "type=Return", "filter=voucherNo:Contains:12", "location=L1"};
        // Several filters share one "filter" item, separated by a comma, instead of repeating the
        // item.
        QTest::newRow("two column filters")
            << QString() << QString() << QString() << QString() << QString() << QStringList{"12", "Deepa"}
            << QStringList{"pageNo=0", "limit=25", "type=Return",
                           "filter=voucherNo:Contains:12,supplier:Contains:Deepa", "location=L1"};
    }
    void query() {
        QFETCH(QString, supplier);
        QFETCH(QString, search);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, sortKey);
        QFETCH(QStringList, filterValues);
        ExpensePurchaseReturnsController* c = list();
        QVERIFY(settled(c, 1));
        // Starts at 1 for the opening search, and each applied choice may add exactly one more.
        // The "panel" row therefore ends at 2.
        int expected = 1;
        // Only the supplier and the search text decide whether the panel is used. A data row with
        // dates alone would skip this step.
        if (!supplier.isEmpty() || !search.isEmpty()) {
            test::purchase_lists::choosePanel(c, supplier, search, from, to);
            c->filterHandler();
            QVERIFY(settled(c, ++expected));
        }
        if (!sortKey.isEmpty() || !filterValues.isEmpty()) {
            QList<GridFilter> filters;
            const QStringList keys{"voucherNo", "supplier"};
            // Values pair with keys by position: {"12", "Deepa"} filters voucherNo by "12" and
            // supplier by "Deepa". A third value would need a third key.
            for (int i = 0; i < filterValues.size(); ++i)
                filters.append({keys.at(i), GridFilterType::contains, filterValues.at(i)});
            // An empty key means no sort at all; any other key is sorted descending.
            const std::optional<GridSort> sort =
                sortKey.isEmpty() ? std::nullopt
                                  : std::optional<GridSort>(GridSort{sortKey, SortDirection::descending});
            c->gridStateChanged(filters, sort);
            QVERIFY(settled(c, ++expected));
        }
        QVERIFY(drained());
        QCOMPARE(server->requestsTo(kSearch).size(), expected);
        // The items are compared as an ordered list, so a right item in the wrong place fails too.
        QTEST(itemsOf(server->requestsTo(kSearch).last()), "items");
        QCOMPARE(c->stateManager.tableColumns.size(), 11);
    }

    // The row menu and the card's sheet; "View" opens the detail by id, "Edit" the return form with
    // [true, the return] from a row and from a card alike.
    void rowAndCardActions() {
        answerPages({returnDoc("r-9", 95.5)});
        ExpensePurchaseReturnsController* c = list();
        QVERIFY(settled(c, 1));
        const PurchaseModel back = c->purchaseReturns.at(0);
        // A plain label serves as the page of both routes, because only the route names and their
        // arguments are under test.
        auto page = [] { return new QLabel(QStringLiteral("page")); };
        RouteTable table({{.name = QStringLiteral("/expense-purchase-detail"), .page = page},
                          {.name = QStringLiteral("/add-expense-purchase-return"), .page = page}});
        // Declared after the route table it is given by pointer, so the window is destroyed first.
        test::HostWindow host;
        QVERIFY(host.open({}, {1366, 768}, &table));
        QCOMPARE(c->rowMenuTitle(), QStringLiteral("Action"));
        QCOMPARE(c->rowMenuLabels(), (QStringList{"View", "Edit", "Delete", "Print/Share"}));
        // The card's sheet has no "Delete", although the row menu does; the card offers it
        // separately, which cardDeletes() reports.
        QCOMPARE(c->sheetLabels(back), (QStringList{"View", "Edit", "Print/Share"}));
        QVERIFY(c->cardDeletes());

        QVERIFY(c->runAction(back, QStringLiteral("View"), false));
        QTRY_COMPARE(host.nav()->currentName(), QString("/expense-purchase-detail"));
        QCOMPARE(host.nav()->currentArguments().toList(), QVariantList{"r-9"});
        // Going back matters most in the loop below: with the form still open, the second pass
        // would find the expected route name already current and prove nothing.
        host.nav()->back();

        for (bool fromCard : {false, true}) {
            QVERIFY(c->runAction(back, QStringLiteral("Edit"), fromCard));
            QTRY_COMPARE(host.nav()->currentName(), QString("/add-expense-purchase-return"));
            const QVariantList arguments = host.nav()->currentArguments().toList();
            QCOMPARE(arguments.size(), 2);
            QCOMPARE(arguments.at(0), QVariant(true));
            QCOMPARE(arguments.at(1).toJsonObject().value("_id").toString(), QString("r-9"));
            QCOMPARE(arguments.at(1).toJsonObject().value("voucherNo").toString(), QString("EXR-r-9"));
            host.nav()->back();
        }
        // The print is the shared one.
        QVERIFY(!c->runAction(back, QStringLiteral("Print/Share"), false));
    }

    // The delete: the right, then the passcode, then the question; "Yes" sends the record's own id
    // and loads the same page again, with no toast.
    void deleteReturn_data() { test::purchase_lists::deleteCases(); }
    // Covers each combination of rights from the data rows. The expected number of questions is 0
    // or 1, and the deletes and the reload follow from it.
    void deleteReturn() {
        QFETCH(bool, permitted);
        QFETCH(bool, passcodeRight);
        // These two rights have similar names but must not be enough: the delete stops before the
        // passcode is asked for.
        if (!permitted) rights({"View All Expense Purchase Returns", "Delete Purchase Return"});
        // With three returns and the middle one deleted, an id taken from the first or last row
        // would show up.
        answerPages({returnDoc("r1", 10), returnDoc("r2", 20), returnDoc("r3", 30)});
        server->on("/expense-purchase/return", ScriptedAnswer::json(QJsonObject{{"success", true}}), "DELETE");
        ExpensePurchaseReturnsController* c = list();
        QVERIFY(settled(c, 1));
        // Moves to pageNo=1 first, so that reloading the same page can be told from falling back
        // to page 0.
        c->getData(1, 25);
        QVERIFY(settled(c, 2));
        // A copy, so the record stays valid whatever the reload does to the list.
        const PurchaseModel second = c->purchaseReturns.at(1);
        test::purchase_lists::DeleteAnswers answers;
        answers.install(passcodeRight);
        test::ToastRecorder toasts;
        c->deleteRecord(second);
        // The task exists only if the question was reached. Awaiting it lets the delete finish
        // before anything is counted; it is moved because a task cannot be copied.
        if (answers.yes) QVERIFY(test::await(std::move(*answers.yes)));
        // The passcode step is entered once whenever the delete is permitted, even in the cases
        // where the passcode right then decides against the question.
        QCOMPARE(answers.passcodes, permitted ? 1 : 0);
        QTEST(answers.asked, "questions");
        QTEST(toasts.messages(), "toasts");
        const auto deletes = server->requestsTo("/expense-purchase/return");
        QCOMPARE(deletes.size(), answers.asked);
        if (!deletes.isEmpty()) {
            QCOMPARE(deletes.first().method, QByteArray("DELETE"));
            // The whole body is compared, so any field sent beside the id fails the test.
            QCOMPARE(QJsonDocument::fromJson(deletes.first().body).object(), (QJsonObject{{"_id", "r2"}}));
            QVERIFY(settled(c, 3));
            QCOMPARE(server->requestsTo(kSearch).last().query.queryItemValue("pageNo"), QString("1"));
        }
        QVERIFY(drained());
        // Two searches come from the opening and the page change; a confirmed delete adds the
        // third.
        QCOMPARE(server->requestsTo(kSearch).size(), answers.asked ? 3 : 2);
    }

    // A refused delete says so and does not load the page again.
    void failedDelete() {
        answerPages({returnDoc("r1", 10)});
        server->on("/expense-purchase/return",
                   ScriptedAnswer::json(QJsonObject{{"success", false}, {"response", "Locked"}}, 400), "DELETE");
        ExpensePurchaseReturnsController* c = list();
        QVERIFY(settled(c, 1));
        // Stands in for the passcode prompt by running the action at once, so the test goes
        // straight on to the question.
        documents_kit::document_actions::passcode = [](std::function<void()> action) { action(); };
        // Declared outside the hook that fills it, because the started task must live on after the
        // hook returns and be awaited here.
        std::optional<QCoro::Task<bool>> yes;
        documents_kit::document_actions::confirm = [&](QString, documents_kit::document_actions::YesAction onYes,
                                                       bool) { yes.emplace(onYes()); };
        test::ToastRecorder toasts;
        c->deleteHandler(c->purchaseReturns.at(0));
        // The question is answered inside the call above, so the task must already be there.
        QVERIFY(yes);
        QVERIFY(!test::await(std::move(*yes)));
        QVERIFY(toasts.messages().contains(QStringLiteral("Purchase Return Delete Failed")));
        QVERIFY(drained());
        // The waiting state must end after a failure as well, and the single search counted next
        // is the opening one.
        QVERIFY(!c->isWaiting());
        QCOMPARE(server->requestsTo(kSearch).size(), 1);
    }
};

KEMORA_TEST_MAIN(TestExpensePurchaseReturns)
}  // namespace tst_expense_purchase_returns

#include "tst_expense_purchase_returns.moc"
