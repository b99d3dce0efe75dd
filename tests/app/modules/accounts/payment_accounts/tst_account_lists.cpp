// The three server-paged account lists against a real HTTP server: the query each sends, one
// request for a burst of changes, late answers set aside, the rows and their balance colours, the
// customers' tabs, the grid filters, favourites, deletes behind the right and the passcode, the batch
// update and the payment accounts' refresh.
#include "app/helpers/passcode_hash.h"
#include "app/helpers/shared_pref.h"
#include "app/modules/accounts/accounts/views/accounts_view.h"
#include "app/modules/accounts/kit/controllers/accounts_controller.h"
#include "app/modules/accounts/kit/controllers/customers_suppliers_controller.h"
#include "app/modules/accounts/payment_accounts/controllers/payment_accounts_controller.h"
#include "app/modules/catalogue/kit/controllers/price_groups_controller.h"
#include "app/platform/installation_settings.h"
#include "app/platform/registry.h"
#include "app/platform/secure_store.h"
#include "app/platform/timing.h"
#include "app/routes/session_controllers.h"
#include "app/session/ui/userstate_controller.h"
#include "app/widgets/data_grid/data_grid.h"
#include "app/widgets/data_grid/grid_model.h"
#include "app/widgets/data_grid/grid_parts.h"
#include "tests/support/coro.h"
#include "tests/support/grid_texts.h"
#include "tests/support/host_window.h"
#include "tests/support/late_pages.h"
#include "tests/support/list_bench.h"
#include "tests/support/picker_choice.h"
#include "tests/support/recorded_question.h"
#include "tests/support/session_at.h"
#include "tests/support/settled_grab.h"
#include "tests/support/shown_widgets.h"
#include "tests/support/temp_env.h"
#include "tests/support/test_main.h"
#include "tests/support/test_server.h"
#include "tests/support/toast_recorder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

namespace tst_account_lists {

using namespace kemora;
using test::ScriptedAnswer;
using test::userWith;
using Items = QList<QPair<QString, QString>>;

namespace {

// The chart of accounts, the customers' and suppliers' list and the payment accounts' load all go
// to this one path. A test that counts its requests therefore has to tell them apart by their
// query, which `pages()` does.
const QString kSearch = QStringLiteral("/accounts/search/v2");

// One account as the search answers it. `balance` defaults to 0; passing an undefined QJsonValue
// leaves the key out altogether, which is not the same as sending null or 0.
QJsonObject account(const QString& id, const QString& type = "sundry-debtors", QJsonValue balance = 0) {
    QJsonObject a{{"_id", id}, {"name", QString("Account " + id)}, {"type", type}};
    if (!balance.isUndefined()) a["balance"] = balance;
    return a;
}

// A successful search answer holding `docs` as the whole result: two documents give from 1, to 2,
// totalDocs 2 and one page, and none give from 0, to 0. The tests here leave `pageNo` at 0, so the
// answer says page 0 even when page 2 or 3 was asked for.
ScriptedAnswer page(const QJsonArray& docs, int pageNo = 0) {
    return ScriptedAnswer::json(QJsonObject{{"success", true},
                                            {"data", QJsonObject{{"docs", docs},
                                                                 {"pageNo", pageNo},
                                                                 {"limit", 25},
                                                                 {"totalDocs", docs.size()},
                                                                 {"totalPages", 1},
                                                                 {"from", docs.isEmpty() ? 0 : 1},
                                                                 {"to", docs.size()}}}});
}

// The query as the server reads it, without the location every request carries first.
Items items(const test::RecordedRequest& r) {
    // The pairs keep the order they were sent in, so comparing two `Items` checks order as well as
    // content. "location" is dropped only from the first place: sent anywhere else it would stay
    // in the list and the comparison would fail.
    Items all = r.query.queryItems(QUrl::FullyDecoded);
    if (!all.isEmpty() && all.first().first == "location") all.removeFirst();
    return all;
}

// An account without an id gives an empty string instead of being skipped, so positions still
// match the rows.
QStringList ids(const QList<AccountModel>& list) {
    QStringList out;
    for (const AccountModel& a : list) out << a.id.value_or(QString());
    return out;
}

}  // namespace

// Tests for the list controllers, driven through their public methods or through a real window,
// and judged mostly by the requests the server recorded. The server, session and recorded question
// come from the ListBench base. A test usually scripts its answers, gets a controller from
// `settled()` with the request log emptied, changes something, waits for the request and checks
// query and state. Two flags matter throughout: `isWaiting()` while a reload is held back by its
// delay, `isLoading()` while an answer is due; a controller is at rest when both are false.
class TestAccountLists : public QObject, test::ListBench {
    Q_OBJECT

    template <class T>
    T* settled() {
        // Registers the controller, sends its confirmations to the recorded question, and loads
        // once. The wait asks for a request as well as for both flags down, because the flags
        // alone could be down before anything was sent. QVERIFY cannot be used in a function that
        // returns a value, so a timeout comes back as nullptr and the caller verifies it.
        auto* c = Registry::instance().put<T>();
        c->confirm = question->hook();
        c->getAccounts();
        if (!test::waitUntil(
                [&] { return !server->requestsTo(kSearch).isEmpty() && !c->isWaiting() && !c->isLoading(); }))
            return nullptr;
        // The first load is forgotten here, so a test counts its own requests from zero:
        // `pages().size() == 1` means one request since `settled()` returned.
        server->requests.clear();
        return c;
    }
    // The page requests since the log was last cleared, oldest first, so `first()` and `last()`
    // are the earliest and the latest. The list is built anew at each call, which lets the wait
    // conditions poll it.
    QList<test::RecordedRequest> pages() const {
        QList<test::RecordedRequest> out;
        for (const auto& r : server->requestsTo(kSearch))
            if (r.query.hasQueryItem("pageNo")) out << r;  // the payment accounts' load has no page
        return out;
    }

    // The chart of accounts over `rows` as an administrator opens it in `host`, the window active:
    // its controller once the first load settled, the page pushed and its load asked again. None if
    // a step failed.
    AccountsController* openChartOfAccounts(test::HostWindow& host, const QJsonArray& rows) {
        // A window that is not active gives its widgets no keyboard focus, and the tests that type
        // into a box or check `hasFocus()` depend on it.
        if (!host.open(QStringLiteral("Accounts"))) return nullptr;
        host.host()->activateWindow();
        if (!QTest::qWaitForWindowActive(host.host())) return nullptr;
        // The answer is scripted before the controller is registered, so its first load already
        // finds these rows.
        server->on(kSearch, page(rows));
        UserModel admin;
        admin.admin = true;
        session->user.set(admin);
        // As sign-in builds it: with the list's panels and dialogs.
        auto* c = Registry::instance().put<AccountsController>(&accounts::newAccountsController, Scope::Session);
        if (!test::waitUntil([&] { return !c->isWaiting() && !c->isLoading(); })) return nullptr;
        host.nav()->push([] { return new accounts::AccountsView; });
        // This second load may still be held back or under way when the function returns. Callers
        // wait for both flags, or for the rows to appear in the grid, before they count requests.
        c->getAccounts();
        return c;
    }

private Q_SLOTS:
    // Qt Test runs `init` and `cleanup` around every test and every data row, so nothing scripted
    // in one carries over. The search starts out answering an empty page; a test that needs rows
    // scripts the path again before it calls `settled()`.
    void init() { startBench(kSearch, page({})); }
    void cleanup() { stopBench(); }

    // The chart of accounts' query: keys in order, values decoded; `isFiltered` beyond the page.
    void accountsQuery_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("search");
        QTest::addColumn<QList<GridFilter>>("filters");
        QTest::addColumn<int>("sort");  // 0 none, 1 ascending, 2 descending (on "balance")
        QTest::addColumn<Items>("expected");
        QTest::addColumn<bool>("filtered");
        // The two pairs an unfiltered query consists of. Rows below put their own pairs after
        // these, since page and limit lead the query.
        const Items base{{"pageNo", "0"}, {"limit", "25"}};
        QTest::newRow("nothing") << ""
                                 << "" << QList<GridFilter>{} << 0 << base << false;
        QTest::newRow("bank accounts") << "Bank Accounts"
                                       << "" << QList<GridFilter>{} << 0
                                       << Items{base[0], base[1], {"type", "Bank Accounts"}} << true;
        // Entered as name a, phone c, name b; sent as name a, name b, phone c. The column met
        // first leads and collects its later filters before the next column starts. The filters
        // share one "filter" parameter, joined by commas.
        QTest::newRow("grouped by column, entry order within")
            << ""
            << ""
            << QList<GridFilter>{{"name", GridFilterType::contains, "a"},
                                 {"phone", GridFilterType::contains, "c"},
                                 {"name", GridFilterType::equals, "b"}}
            << 0 << Items{base[0], base[1], {"filter", "name:Contains:a,name:Equals:b,phone:Contains:c"}} << true;
        // The "&" and "=" must arrive inside the value: sent bare, the server would read a search
        // of "r" and a further parameter "d" of 1. The comma in "x,y" arrives as typed, although
        // commas also join filters.
        QTest::newRow("search, sort and a value with separators")
            << ""
            << "r&d=1" << QList<GridFilter>{{"all", GridFilterType::startsWith, "x,y"}} << 2
            << Items{base[0],
                     base[1],
                     {"search", "r&d=1"},
                     {"sort", "balance:descending"},
                     {"filter", "all:Starts with:x,y"}}
            << true;
    }
    void accountsQuery() {
        QFETCH(QString, type);
        QFETCH(QString, search);
        QFETCH(QList<GridFilter>, filters);
        QFETCH(int, sort);
        QFETCH(Items, expected);
        QFETCH(bool, filtered);
        auto* c = settled<AccountsController>();
        QVERIFY(c);
        // The fields are filled directly, and the load is then asked for once by `getAccounts()`,
        // so one request carries type, search, filters and sort together.
        c->typeController.setText(type);
        c->searchController.setText(search);
        c->gridFilters = filters;
        // With 0 the controller's sort is left untouched, and the expected queries of those rows
        // hold no "sort" pair.
        if (sort) c->gridSort = GridSort{"balance", sort == 1 ? SortDirection::ascending : SortDirection::descending};
        c->getAccounts();
        QVERIFY(test::waitUntil([&] { return !pages().isEmpty(); }));
        QCOMPARE(items(pages().first()), expected);
        // Checked on its own because `items()` has taken it out of the comparison above.
        QCOMPARE(pages().first().query.queryItemValue("location"), QStringLiteral("loc1"));
        QCOMPARE(c->isFiltered(), filtered);
        // Nothing is checked in these lists, so the footer depends on the filters alone here;
        // `batchUpdate` covers the footer that a selection brings up.
        QCOMPARE(c->footerShown(), filtered);
        // `sentFilters` counts entries, not parameters: the row with three filters expects 3,
        // though they travel in a single "filter" value.
        QCOMPARE(c->serverFilters.sentFilters.size(), filters.size());
    }

    // Five keys within 100 ms: one request, with the last text, no sooner than 500 ms after the last key.
    void aBurstOfKeysSendsOneRequest() {
        auto* c = settled<AccountsController>();
        QVERIFY(c);
        // Restarted after each key, so it measures from the last one. The loop never returns to
        // the event loop, so no timer can fire between two keys.
        QElapsedTimer sinceLast;
        for (const QString& text : {"r", "ra", "ram", "rame", "rames"}) {
            c->searchController.setText(text);
            c->getAccounts();
            sinceLast.start();
        }
        QVERIFY(test::waitUntil([&] { return !pages().isEmpty(); }));
        // Read as soon as the request is seen and before the answer is waited for, so the figure
        // does not include the load itself.
        const qint64 waited = sinceLast.elapsed();
        // The count comes after both flags are down; taken earlier, it could miss a second reload
        // that was still held back.
        QVERIFY(test::waitUntil([&] { return !c->isWaiting() && !c->isLoading(); }));
        QCOMPARE(pages().size(), 1);
        QCOMPARE(pages().first().query.queryItemValue("search"), QStringLiteral("rames"));
        // A lower bound only, since polling adds a little to the measured time. The delay goes
        // through `timing::scaled`, so the bound follows the scale the tests run under.
        QVERIFY2(waited >= timing::scaled(AccountListBase::kReloadDelayMs), qPrintable(QString::number(waited)));
    }

    // An older answer that arrives after a newer one is never applied, and the newer one alone ends
    // the loading state.
    void aLateOlderAnswerIsIgnored() {
        // Each answer holds one account named after the page asked for, "p1" for page 1, so the
        // ids in the list tell which answer was applied.
        server->on(kSearch, test::olderPageLate([](const QString& pageNo) { return page({account("p" + pageNo)}); }));
        auto* c = settled<CustomersSuppliersController>();
        QVERIFY(c);
        QStringList applied;
        // Subscribed after the first load, so `applied` holds only what the three calls below put
        // into the list, one entry for each change.
        c->accounts.subscribe(this, [&] { applied << ids(c->accounts.value()).join(','); });
        c->getData(1, 25);
        // Page 1 must have reached the server before page 2 is asked for; otherwise there would be
        // no older request whose answer could come late.
        QVERIFY(test::waitUntil([&] { return pages().size() == 1; }));
        c->getData(2, 25);
        QVERIFY(test::waitUntil([&] { return applied.contains("p2"); }));
        // The answer to page 1 may still be due at this point; page 2's answer alone has to be
        // enough to end the loading state.
        QVERIFY(!c->isLoading());
        c->getData(3, 25);
        QVERIFY(test::waitUntil([&] { return applied.contains("p3") && !c->isLoading(); }));
        // The full sequence is compared, not just the last value: a "p1" applied for a moment and
        // then overwritten by "p3" would show up as a third entry.
        QCOMPARE(applied, (QStringList{"p2", "p3"}));
    }

    // Customers and suppliers: the tab sets the type and keeps the page; the last filter removed
    // loads once; the same filter again loads from page 0.
    void customersTabsAndFilters() {
        auto* c = settled<CustomersSuppliersController>();
        QVERIFY(c);
        c->changeTabIndex(0);
        QVERIFY(test::waitUntil([&] { return pages().size() == 1; }));
        QCOMPARE(items(pages().last()), (Items{{"pageNo", "0"}, {"limit", "25"}, {"type", "sundry-debtors"}}));
        QVERIFY(test::waitUntil([&] { return !c->isLoading(); }));
        // A page other than 0 is set so that the "2" in the next query can only mean the tab
        // change kept it.
        c->pageNo.set(2);
        c->changeTabIndex(1);
        QVERIFY(test::waitUntil([&] { return pages().size() == 2; }));
        QCOMPARE(items(pages().last()), (Items{{"pageNo", "2"}, {"limit", "25"}, {"type", "sundry-creditors"}}));
        QVERIFY(test::waitUntil([&] { return !c->isLoading(); }));
        // Page 2 again, this time to show the opposite: a new filter has to go back to page 0.
        c->pageNo.set(2);

        const QList<GridFilter> byName{{"name", GridFilterType::contains, "ram"}};
        c->setGridFilters(byName);
        QVERIFY(test::waitUntil([&] { return pages().size() == 3 && !c->isLoading(); }));
        QCOMPARE(pages().last().query.queryItemValue("pageNo"), QStringLiteral("0"));
        QCOMPARE(pages().last().query.queryItemValue("filter", QUrl::FullyDecoded),
                 QStringLiteral("name:Contains:ram"));
        // Counted as a group: three requests so far, then an unchanged filter, a clear and a
        // second clear, which together may add one. A load for either of the repeats would bring
        // the count to 5.
        c->setGridFilters(byName);  // as sent: nothing to load
        c->setGridFilters({});
        c->setGridFilters({});  // already cleared: still one load
        // `isWaiting()` is part of the condition so that the count is not taken while another
        // reload is still held back.
        QVERIFY(test::waitUntil([&] { return pages().size() == 4 && !c->isLoading() && !c->isWaiting(); }));
        QVERIFY(!pages().last().query.hasQueryItem("filter"));
        // The same filter as before the clear must load again: it is compared with what was sent
        // last, which is now no filter, and not with what was ever sent.
        c->pageNo.set(1);
        c->setGridFilters(byName);
        QVERIFY(test::waitUntil([&] { return pages().size() == 5 && !c->isWaiting(); }));
        QCOMPARE(pages().last().query.queryItemValue("pageNo"), QStringLiteral("0"));
        QCOMPARE(pages().last().query.queryItemValue("filter", QUrl::FullyDecoded),
                 QStringLiteral("name:Contains:ram"));
    }

    // Payment accounts ask for both types; the refresh reloads the page and the session's list.
    void paymentAccountsQueryAndRefresh() {
        // The accounts controller keeps the session's `paymentAccounts`. Its own first request has
        // to arrive before `settled()` below empties the log, or it could be counted as part of
        // the refresh.
        auto* accounts = Registry::instance().put<AccountsController>();
        QVERIFY(test::waitUntil([&] { return !server->requestsTo(kSearch).isEmpty(); }));
        auto* c = settled<PaymentAccountsController>();
        QVERIFY(c);
        // Both requests of the refresh get this same answer, so one account in `paymentAccounts`
        // shows that the session's list was read again.
        server->on(kSearch, page({account("b1", "Bank Accounts", 10)}));
        c->pageNo.set(3);
        c->refreshData();
        QVERIFY(test::waitUntil([&] {
            // Two requests in total: one page for the list on screen and one without "pageNo" for
            // the session's list.
            return server->requestsTo(kSearch).size() == 2 && accounts->paymentAccounts.size() == 1 && !c->isLoading();
        }));
        QCOMPARE(items(pages().first()),
                 (Items{{"pageNo", "3"}, {"limit", "25"}, {"type", "Bank Accounts,Cash-in-hand"}}));
        // Looked up in the raw query, because decoding would hide the difference: the space has to
        // travel as "%20", not as "+".
        QVERIFY(pages().first().rawQuery.contains("Bank%20Accounts"));
        QCOMPARE(pages().size(), 1);
        // The session's load names the two types in the opposite order to the page query, so both
        // orders are fixed by this test.
        for (const auto& r : server->requestsTo(kSearch))
            if (!r.query.hasQueryItem("pageNo"))
                QCOMPARE(r.query.queryItemValue("type", QUrl::FullyDecoded),
                         QStringLiteral("Cash-in-hand,Bank Accounts"));
    }

    // Rows and their balance text and colour; the page's total.
    void balances_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<double>("balance");
        QTest::addColumn<QString>("text");
        // 0 can stand for no colour because the colours in use are opaque: their top byte is FF,
        // so neither of them can be 0.
        QTest::addColumn<uint>("colour");  // 0: none
        QTest::newRow("customer credit") << "sundry-debtors" << 120.5 << "120.50" << uint(0xFF3BCF88);
        QTest::newRow("customer debit") << "sundry-debtors" << -20.0 << "-20.00" << uint(0xFFEB6363);
        // Zero falls on the same side as a positive balance, so the colour changes only below 0.
        QTest::newRow("cash at 0") << "Cash-in-hand" << 0.0 << "0.00" << uint(0xFF3BCF88);
        QTest::newRow("bank below 0") << "Bank Accounts" << -1500.0 << "-1500.00" << uint(0xFFEB6363);
        // A type outside debtors, cash and bank gets no colour, even with a negative balance.
        QTest::newRow("loans") << "Loans" << -5.0 << "-5.00" << uint(0);
    }
    void balances() {
        QFETCH(QString, type);
        QFETCH(double, balance);
        QFETCH(QString, text);
        QFETCH(uint, colour);
        QCOMPARE(balanceText(balance), text);
        const std::optional<QRgb> c = balanceColour(type, balance);
        QCOMPARE(c.has_value(), colour != 0);
        if (c) QCOMPARE(uint(*c), colour);
    }
    void rowsOfAPage() {
        // The first account has no phone and no gstin, the second has both, so one page covers the
        // placeholder and the real value.
        server->on(kSearch, page({account("a", "sundry-debtors", 120.5), QJsonObject{{"_id", "b"},
                                                                                     {"name", "B"},
                                                                                     {"type", "sundry-debtors"},
                                                                                     {"balance", -20},
                                                                                     {"phone", "98"},
                                                                                     {"gstin", "32AB"}}}));
        auto* c = settled<CustomersSuppliersController>();
        QVERIFY(c);
        QCOMPARE(c->accounts.size(), 2);
        // 120.5 and -20 add up to 100.5, shown with two decimals. The total is positive and so
        // takes the colour of a credit.
        QCOMPARE(balanceText(c->balanceTotal()), QStringLiteral("100.50"));
        QCOMPARE(uint(*balanceColour("sundry-debtors", c->balanceTotal())), uint(0xFF3BCF88));
        const auto& cols = c->grid.tableColumns;
        // The last argument is the row's serial number, counted from 1; it ends up in the "sn"
        // cell, as the second row shows.
        const GridRow first = accountGridRow(cols, c->accounts.at(0), 1);
        const GridRow second = accountGridRow(cols, c->accounts.at(1), 2);
        QCOMPARE(first.cells.at(columnIndex(cols, "phone")).toString(), QStringLiteral("N/A"));
        QCOMPARE(first.cells.at(columnIndex(cols, "gstin")).toString(), QStringLiteral("N/A"));
        QCOMPARE(second.cells.at(columnIndex(cols, "phone")).toString(), QStringLiteral("98"));
        QCOMPARE(second.cells.at(columnIndex(cols, "sn")).toInt(), 2);
        QStringList keys;
        for (const GridColumn& col : cols) keys << col.key;
        // Keys are compared in order, so moving a column fails here as well as adding or removing
        // one. The customers' grid lacks the chart's customId, openingBalance and isFavourite.
        QCOMPARE(keys, (QStringList{"id", "sn", "name", "phone", "type", "balance", "gstin", "action"}));
        QStringList accountKeys;
        for (const GridColumn& col : accountsColumns()) accountKeys << col.key;
        QCOMPARE(accountKeys, (QStringList{"id", "sn", "customId", "name", "phone", "type", "balance", "openingBalance",
                                           "gstin", "isFavourite", "action"}));
    }

    // A favourite: the customers' list flips the mark in place; the chart of accounts reloads.
    void favourites() {
        server->on(kSearch, page({account("a")}));
        server->on("/accounts/favourite/a", ScriptedAnswer::json(QJsonObject{{"success", true}}), "GET");
        test::ToastRecorder toasts;
        auto* c = settled<CustomersSuppliersController>();
        QVERIFY(c);
        // The account arrives without a favourite mark. The first call turns the missing value
        // into true, the second turns it into false, not back into a missing one.
        test::await(c->favouriteHandler("a"));
        QCOMPARE(c->accounts.at(0).isFavourite, std::optional<bool>(true));
        test::await(c->favouriteHandler("a"));
        QCOMPARE(c->accounts.at(0).isFavourite, std::optional<bool>(false));
        // Both flags down right after the handler means no reload was started or scheduled, so the
        // change came from the list itself.
        QVERIFY(!c->isLoading());
        QVERIFY(!c->isWaiting());
        QCOMPARE(toasts.messages(), (QStringList{"Sucess", "Sucess"}));
        auto* all = settled<AccountsController>();
        QVERIFY(all);
        test::await(all->favouriteHandler("a"));
        // Checked straight after the handler: the reload is scheduled but still held back by its
        // delay.
        QVERIFY(all->isWaiting());
        // The reload ends here: its answer is the chart's list again.
        QVERIFY(test::waitUntil([&] { return pages().size() == 1 && !all->isWaiting() && !all->isLoading(); }));
        QCOMPARE(ids(all->accounts.value()), QStringList{"a"});
    }

    // Delete: the right, then the question, then DELETE "accounts" {"_id"}, "Sucess" and a reload.
    void deleteAccount_data() {
        QTest::addColumn<QStringList>("permissions");
        QTest::addColumn<bool>("yes");
        QTest::addColumn<QStringList>("asked");
        QTest::addColumn<bool>("sent");
        QTest::addColumn<QStringList>("toasts");
        const QStringList q{"Are you sure you want to remove"};
        // The answer is set to yes here on purpose for the outcome: nothing is sent because the
        // right is missing, and the empty `asked` shows that the question was not reached.
        QTest::newRow("no right") << QStringList{"View All Accounts"} << true << QStringList{} << false
                                  << QStringList{"You Are Not Authorized For This"};
        QTest::newRow("no") << QStringList{"Delete Account"} << false << q << false << QStringList{};
        QTest::newRow("yes") << QStringList{"Delete Account"} << true << q << true << QStringList{"Sucess"};
    }
    void deleteAccount() {
        QFETCH(QStringList, permissions);
        QFETCH(bool, yes);
        QFETCH(QStringList, asked);
        QFETCH(bool, sent);
        QFETCH(QStringList, toasts);
        server->on(kSearch, page({account("a")}));
        server->on("/accounts", ScriptedAnswer::json(QJsonObject{{"success", true}}), "DELETE");
        session->user.set(userWith(permissions));
        test::ToastRecorder recorder;
        question->answer = yes;
        auto* c = settled<PaymentAccountsController>();
        QVERIFY(c);
        c->deleteHandler("a");
        // `settled()` emptied the log, so a page request now can only be the reload that follows
        // the delete. Once it has arrived, the DELETE must be in the log too.
        if (sent) {
            QVERIFY(test::waitUntil([&] { return !pages().isEmpty(); }));
            QCOMPARE(server->requestsTo("/accounts").size(), 1);
            QCOMPARE(server->requestsTo("/accounts").first().json().toObject(), (QJsonObject{{"_id", "a"}}));
        } else {
            // Without the right `asked` is empty and this holds at once. With a "no" it waits
            // until the question has been put, so that the checks for no reload and no DELETE come
            // after the answer.
            QVERIFY(test::waitUntil([&] { return question->questions == asked; }));
            QVERIFY(!c->isWaiting());
            QVERIFY(server->requestsTo("/accounts").isEmpty());
        }
        QCOMPARE(question->questions, asked);
        QCOMPARE(recorder.messages(), toasts);
    }

    // With the passcode lock on, a wrong passcode ends the delete before the question.
    void deleteBehindThePasscode() {
        // The bench's session is replaced by one with its own surroundings. The order counts: the
        // settings and the in-memory store are in place before the new session is built, and
        // `session` has to point to the new one because the reset dropped the one from `init()`.
        test::TempEnv env;
        SharedPref::init();
        Registry::instance().reset();
        SecureStore::install(std::make_unique<MemorySecureStore>());
        session = Registry::instance().putPermanent<UserstateController>(&buildSessionState);
        passcode_hash::setIterations(1000);
        // The passcode is asked for in a dialog, which needs a window with a navigator to open on.
        test::HostWindow host;
        QVERIFY(host.open(QStringLiteral("Accounts")));
        server->on(kSearch, page({account("a")}));
        server->on("/accounts", ScriptedAnswer::json(QJsonObject{{"success", true}}), "DELETE");
        session->user.set(userWith({"Delete Account"}));
        // The passcode is stored before the lock is switched on, so the lock has something to
        // compare with from the start.
        QVERIFY(test::await(session->storePasscode("4321")));
        session->isPasscodeAuthEnabled.set(true);
        test::ToastRecorder toasts;
        auto* c = settled<CustomersSuppliersController>();
        QVERIFY(c);
        c->deleteHandler("a");
        // `deleteHandler` returns with the dialog open; the delete goes on from
        // `passcodeConfirm()`.
        QVERIFY(host.nav()->isDialogOnTop());
        session->passcodeController.setText("1111");
        test::await(session->passcodeConfirm());
        QCOMPARE(toasts.messages(), QStringList{"Oops!"});
        QVERIFY(question->questions.isEmpty());
        // The delete is not started again: the wrong passcode left the same request pending, and
        // the right one carries it on to the question and then to the DELETE.
        session->passcodeController.setText("4321");
        test::await(session->passcodeConfirm());
        QVERIFY(test::waitUntil([&] { return server->requestsTo("/accounts").size() == 1; }));
        QCOMPARE(question->questions, QStringList{"Are you sure you want to remove"});
        session->passcodeCancel();
        // Taken down in the reverse of the order it was set up: the window, then the controllers
        // in the registry, then the store and the settings that the session was built on.
        host.close();
        passcode_hash::setIterations(0);
        Registry::instance().reset();
        SecureStore::install(nullptr);
        SharedPref::close();
    }

    // The filter panel's "Inventory Price Group": the group taken is sent as "priceGroup"; "Reset"
    // sends it no more and empties the picker.
    void filterPanelPriceGroup() {
        server->on("/inventory/price-groups/get/all",
                   ScriptedAnswer::json(QJsonObject{
                       {"success", true},
                       {"data", QJsonArray{QJsonObject{{"_id", "pg1"}, {"title", "Wholesale"}, {"isActive", true}}}}}));
        test::HostWindow host;
        auto* c = openChartOfAccounts(host, {account("a")});
        QVERIFY(c);
        // The helper returns with a load still pending. It has to be over before the panel is
        // used, or its request could be taken for the one "Filter" sends.
        QVERIFY(test::waitUntil([&] { return !c->isWaiting() && !c->isLoading(); }));
        QWidget* open = nullptr;
        QTRY_VERIFY((open = test::shown<QWidget>(host.host(), QStringLiteral("filterButton"))) != nullptr);
        QTest::mouseClick(open, Qt::LeftButton);
        PickerCore* picker = nullptr;
        QTRY_VERIFY((picker = test::shown<PickerCore>(host.host(), QStringLiteral("filterPriceGroup"))) != nullptr);
        // The picker can offer nothing until the groups have arrived. `findIfRegistered` is asked
        // first because the controller may not be registered yet while this polls.
        QTRY_VERIFY(Registry::instance().findIfRegistered<PriceGroupsController>() &&
                    Registry::instance().find<PriceGroupsController>()->priceGroups.size() == 1);
        QVERIFY(test::pickFirstOffer(picker, QStringLiteral("Whole")));
        test::saveSettled(host.host(), QStringLiteral("accounts_filter_price_group"));
        server->requests.clear();
        // Finds a visible button by its text on the page in front, and looks it up afresh at each
        // use instead of keeping a pointer across reloads.
        const auto button = [&](const QString& text) -> QAbstractButton* {
            for (QAbstractButton* b : host.nav()->currentWidget()->findChildren<QAbstractButton*>())
                if (b->isVisible() && b->text() == text) return b;
            return nullptr;
        };
        QVERIFY(button(QStringLiteral("Filter")));
        QTest::mouseClick(button(QStringLiteral("Filter")), Qt::LeftButton);
        QVERIFY(test::waitUntil([&] { return pages().size() == 1; }));
        QCOMPARE(pages().last().query.queryItemValue("priceGroup"), QStringLiteral("pg1"));
        // The panel is opened again for the second half; "Reset" then has to drop a group that has
        // already been sent once.
        QTest::mouseClick(test::shown<QWidget>(host.host(), QStringLiteral("filterButton")), Qt::LeftButton);
        QTRY_VERIFY(button(QStringLiteral("Reset")));
        QTest::mouseClick(button(QStringLiteral("Reset")), Qt::LeftButton);
        QVERIFY(test::waitUntil([&] { return pages().size() == 2; }));
        QVERIFY(!pages().last().query.hasQueryItem("priceGroup"));
        QCOMPARE(c->priceGroupController.text(), QString());
    }

    // A column filter typed on the chart of accounts: the box keeps showing (and keeps the focus
    // for) what every reload sends, as "Contains"; emptied, nothing is sent.
    void columnFilterBoxShowsWhatIsSent() {
        test::HostWindow host;
        auto* c = openChartOfAccounts(host, {account("a"), account("b")});
        QVERIFY(c);
        QVERIFY(test::waitUntil([&] { return !c->isWaiting() && !c->isLoading(); }));
        // The column's index identifies its filter box below, so it has to be found before
        // `filterColumn` can be compared with it.
        const int nameColumn = columnIndex(c->grid.tableColumns, QStringLiteral("name"));
        QVERIFY(nameColumn >= 0);
        // Looked up at each use because a reload may put another box in place of the last one.
        // What the test follows is the visible box for the column, not one particular widget.
        const auto nameBox = [&]() -> QLineEdit* {
            for (auto* box : host.host()->findChildren<QLineEdit*>(QStringLiteral("gridFilter")))
                if (box->isVisible() && box->property("filterColumn").toInt() == nameColumn) return box;
            return nullptr;
        };
        QTRY_VERIFY(nameBox());
        // "-" stands for no request yet. It keeps that case apart from a request without a filter,
        // which gives an empty string.
        const auto sentFilter = [&] {
            return pages().isEmpty() ? QStringLiteral("-")
                                     : pages().last().query.queryItemValue("filter", QUrl::FullyDecoded);
        };
        server->requests.clear();
        nameBox()->setFocus();
        QTest::keyClicks(nameBox(), QStringLiteral("ra"));
        // Retried until the latest request matches, so a reload that went out after the first
        // letter alone would not fail the test.
        QTRY_COMPARE(sentFilter(), QStringLiteral("name:Contains:ra"));
        QVERIFY(test::waitUntil([&] { return !c->isWaiting() && !c->isLoading(); }));
        QTRY_VERIFY(nameBox() && nameBox()->text() == QStringLiteral("ra"));
        QTRY_VERIFY(nameBox()->hasFocus());
        // Typing on goes into the same box; the next reload sends it all.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("m"));
        QTRY_COMPARE(sentFilter(), QStringLiteral("name:Contains:ram"));
        QVERIFY(test::waitUntil([&] { return !c->isWaiting() && !c->isLoading(); }));
        QTRY_VERIFY(nameBox() && nameBox()->text() == QStringLiteral("ram"));
        // A reload of its own (a page asked again) keeps the box and what is sent in step.
        server->requests.clear();
        // Page 0 with 25 rows, asked for without touching the box: the filter has to come from the
        // controller's own state.
        c->getData(0, 25);
        QVERIFY(test::waitUntil([&] { return !pages().isEmpty() && !c->isWaiting() && !c->isLoading(); }));
        QCOMPARE(sentFilter(), QStringLiteral("name:Contains:ram"));
        QTRY_VERIFY(nameBox() && nameBox()->text() == QStringLiteral("ram"));
        // Emptied: the reload sends no filter.
        server->requests.clear();
        nameBox()->setFocus();
        nameBox()->clear();
        // The parameter must be missing altogether; an empty "filter" would not pass.
        QTRY_VERIFY(!pages().isEmpty() && !pages().last().query.hasQueryItem("filter"));
        QVERIFY(test::waitUntil([&] { return !c->isWaiting() && !c->isLoading(); }));
        QTRY_VERIFY(nameBox() && nameBox()->text().isEmpty());
        host.close();
    }

    // The chart of accounts in a window: checking rows shows "Selected : N" under "S/n" (wide); the
    // small window's search has a clear mark that empties it and loads without the search.
    void selectionCountAndSearchClearMark() {
        test::HostWindow host;
        auto* c = openChartOfAccounts(host, {account("a"), account("b"), account("c")});
        QVERIFY(c);
        DataGrid* grid = nullptr;
        QTRY_VERIFY((grid = test::shownGrid(host.host())) && grid->shown()->shownCount() == 3);
        // Nothing is checked or filtered yet, so the footer is hidden; checking rows is what
        // brings it up below.
        QVERIFY(!grid->showFooter());
        // The check column is clicked in the start pane, one of the grid's separate table views.
        QTableView* first = grid->view(DataGrid::startPane);
        for (int row : {0, 2}) {
            // `visualRect` gives viewport coordinates, so the click goes to the viewport. The
            // point comes from the delegate's own `checkRect` and so lands on the check box and
            // not merely in its cell.
            const QRect cell = first->visualRect(grid->shown()->index(row, grid->model()->checkColumn()));
            QTest::mouseClick(first->viewport(), Qt::LeftButton, {},
                              GridDelegate::checkRect(cell, grid->style().cellPadding).center());
        }
        QTRY_COMPARE(grid->model()->checkedIds().size(), 2);
        QVERIFY(grid->showFooter());
        QCOMPARE(grid->footerText(QStringLiteral("sn")), QStringLiteral("Selected : 2"));
        QVERIFY(test::grabSettled(host.host())
                    .save(test::screenshotDir() + QStringLiteral("/accounts_selected_1366x768.png")));

        // Narrow enough for the small layout, whose search box is looked up with retries because
        // it appears only after the resize has been handled.
        host.host()->resize(400, 800);
        QWidget* search = nullptr;
        QTRY_VERIFY((search = host.host()->findChild<QWidget*>(QStringLiteral("accountSearch"))) &&
                    search->isVisible());
        auto* edit = search->findChild<QLineEdit*>();
        edit->setFocus();
        server->requests.clear();
        QTest::keyClicks(edit, QStringLiteral("ram"));
        QTRY_VERIFY(!pages().isEmpty() && pages().last().query.queryItemValue("search") == QStringLiteral("ram"));
        QVERIFY(test::waitUntil([&] { return !c->isWaiting() && !c->isLoading(); }));
        QAbstractButton* clear = nullptr;
        QTRY_VERIFY((clear = search->findChild<QAbstractButton*>(QStringLiteral("clearSearch"))) && clear->isVisible());
        QVERIFY(test::grabSettled(host.host())
                    .save(test::screenshotDir() + QStringLiteral("/accounts_search_400x800.png")));
        server->requests.clear();
        QTest::mouseClick(clear, Qt::LeftButton);
        // Checked without waiting: text, box and focus change within the click itself. The reload
        // comes later, which is why the request below is retried.
        QCOMPARE(c->searchController.text(), QString());
        QCOMPARE(edit->text(), QString());
        QVERIFY(!edit->hasFocus());
        QTRY_VERIFY(!pages().isEmpty() && !pages().last().query.hasQueryItem("search"));
        QVERIFY(test::waitUntil([&] { return !c->isWaiting() && !c->isLoading(); }));
        host.close();
    }

    // Batch update: none checked warns; the body names the ids, locations and group; success
    // clears the selection and reloads; a failure keeps it.
    void batchUpdate() {
        test::ToastRecorder toasts;
        auto* c = settled<AccountsController>();
        QVERIFY(c);
        int opened = 0;
        // Replaces the opening of the dialog with a counter, so the test sees whether it would
        // open without a dialog having to be shown.
        c->openBatchUpdate = [&](AccountsController*) { ++opened; };
        c->showBatchUpdateDialogue();
        QCOMPARE(toasts.messages(), QStringList{"Please Select Accounts"});
        QCOMPARE(opened, 0);
        // Each call reports the rows of one page as id and checked. Traced: a, b; then c is added
        // and a removed, leaving b, c; then a returns at the end, giving b, c, a. Ids that a call
        // does not mention keep their state, and the order is that of checking.
        c->syncSelection({{"a", true}, {"b", true}});
        c->syncSelection({{"c", true}, {"a", false}});  // another page: b stays
        c->syncSelection({{"a", true}});
        QCOMPARE(c->selectedIds.value(), (QList<QString>{"b", "c", "a"}));
        // No filter is set, so here the selection alone brings up the footer.
        QVERIFY(c->footerShown());
        c->showBatchUpdateDialogue();
        QCOMPARE(opened, 1);
        // An item holds a label and a value; the body below carries the value "loc1", not the
        // label "Main".
        c->batchLocations.assign({MultiSelectItem{QJsonValue("Main"), QJsonValue("loc1")}});
        c->batchGroup.set("g1");
        server->on("/accounts/batch/update", ScriptedAnswer::json(QJsonObject{{"success", false}}, 500), "PATCH");
        test::await(c->batchUpdateHandler());
        // The ids survive the failure, so the second attempt below sends the same three without
        // anything being chosen again.
        QCOMPARE(c->selectedIds.size(), 3);
        QVERIFY(toasts.messages().contains("Accounts Batch Update Failed"));
        server->on("/accounts/batch/update", ScriptedAnswer::json(QJsonObject{{"success", true}}), "PATCH");
        test::await(c->batchUpdateHandler());
        const auto sent = server->requestsTo("/accounts/batch/update");
        QCOMPARE(sent.size(), 2);
        // Comparing JSON objects ignores the order of the keys, but the "_id" array must match the
        // order in which the accounts were checked.
        QCOMPARE(sent.last().json().toObject(),
                 (QJsonObject{{"_id", QJsonArray{"b", "c", "a"}}, {"locations", QJsonArray{"loc1"}}, {"group", "g1"}}));
        QVERIFY(toasts.messages().contains("Batch Update Success"));
        QVERIFY(c->selectedIds.value().isEmpty());
        QVERIFY(c->batchLocations.value().isEmpty());
        QCOMPARE(c->batchGroup(), QString());
        // The reload is scheduled by the time the handler ends; the test stops there and does not
        // wait for it.
        QVERIFY(c->isWaiting());
    }

    // "Reset" brings back the current location only and page 0; "Filter" keeps the choices.
    void filterPanel() {
        auto* c = settled<AccountsController>();
        QVERIFY(c);
        // Appended to the current location, which is already in the list, hence "loc1,loc2" in the
        // query.
        c->selectedLocations.append(MultiSelectItem{QJsonValue("Second"), QJsonValue("loc2")});
        c->typeController.setText("Loans");
        c->pageNo.set(4);
        // `false` is the panel's "Filter", `true` its "Reset". Page 4 is set before both, so the
        // "0" in each query shows that either one goes back to the first page.
        c->filterHandler(false);
        QVERIFY(test::waitUntil([&] { return pages().size() == 1; }));
        QCOMPARE(pages().last().query.queryItemValue("location", QUrl::FullyDecoded), QStringLiteral("loc1,loc2"));
        QCOMPARE(pages().last().query.queryItemValue("pageNo"), QStringLiteral("0"));
        QCOMPARE(pages().last().query.queryItemValue("type"), QStringLiteral("Loans"));
        c->pageNo.set(4);
        c->filterHandler(true);
        QVERIFY(test::waitUntil([&] { return pages().size() == 2; }));
        QCOMPARE(pages().last().query.queryItemValue("location"), QStringLiteral("loc1"));
        // The whole query is compared, so the "Loans" type set earlier must be gone too; the
        // location was checked just above because `items()` removes it.
        QCOMPARE(items(pages().last()), (Items{{"pageNo", "0"}, {"limit", "25"}}));
    }
};

// Stands inside the namespace so that the class name resolves. The .moc include after it is needed
// because a class with Q_OBJECT is declared in a .cpp file.
KEMORA_TEST_MAIN(TestAccountLists)
}  // namespace tst_account_lists
#include "tst_account_lists.moc"
