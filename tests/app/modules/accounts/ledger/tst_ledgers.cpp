// The ledgers and their reports against a real HTTP server: the ledger's period and first query,
// both route argument forms, each entry's side in both table formats, the source document of a row,
// the all-in-one ledger's running balance and card pages, the latest answer only; the printouts
// read back with poppler (rows per page, totals, numbering, the A4 frame's footer); the day book's
// query, page footers and a stopped load; the receivables' filter and the payables' CSV file.
#include "app/helpers/export/a4_report_frame.h"
#include "app/helpers/export/export_helper.h"
#include "app/modules/accounts/kit/widgets/ledger_cards.h"
#include "app/modules/accounts/ledger/controllers/ledger_controller.h"
#include "app/modules/accounts/ledger/print/pdf_print_ledger.h"
#include "app/modules/accounts/ledger_aio/controllers/ledger_aio_controller.h"
#include "app/modules/accounts/ledger_aio/print/pdf_print_ledger_aio.h"
#include "app/modules/statements/day_book/controllers/day_book_controller.h"
#include "app/modules/statements/day_book/views/day_book_view.h"
#include "app/modules/statements/kit/controllers/total_payable_controller.h"
#include "app/modules/statements/total_receivable/controllers/total_receivable_controller.h"
#include "app/platform/installation_settings.h"
#include "app/platform/pdf/pdf_document.h"
#include "app/platform/registry.h"
#include "app/platform/spreadsheet/spreadsheet_reader.h"
#include "app/platform/timing.h"
#include "app/session/ui/userstate_controller.h"
#include "app/widgets/data_grid/data_grid.h"
#include "app/widgets/data_grid/grid_model.h"
#include "tests/app/helpers/export/exceljs_peer.h"
#include "tests/app/platform/pdf/pdf_probe.h"
#include "tests/support/best_time.h"
#include "tests/support/caught_exports.h"
#include "tests/support/coro.h"
#include "tests/support/grid_texts.h"
#include "tests/support/host_window.h"
#include "tests/support/record_pages.h"
#include "tests/support/session_at.h"
#include "tests/support/settled_grab.h"
#include "tests/support/temp_env.h"
#include "tests/support/test_main.h"
#include "tests/support/test_server.h"
#include "tests/support/toast_recorder.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextDocument>
#include <QUrl>
#include <numeric>

namespace tst_ledgers {

using namespace kemora;
using kemora::test::pdfprobe::Probe;
using test::ScriptedAnswer;

namespace {

// The id of the account under test. It is part of the ledger's URL, and an entry's side can depend
// on whether its "from" or "to" carries this id.
const QString kAccount = QStringLiteral("acc1");

// An entry as the server sends it, dated inside March 2024. The extra fields go in last and insert
// replaces a key that is already there, so a test can override a default: the printout test turns
// the number "T-5" into "N5". Without an override, an amount of 1500 gives the number "T-1500".
QJsonObject entry(const QString& type, double amount, QJsonObject more = {}) {
    QJsonObject e{{"type", type},
                  {"amount", amount},
                  {"date", "2024-03-10T10:00:00"},
                  {"transactionNo", QString("T-" + QString::number(amount))}};
    for (auto it = more.begin(); it != more.end(); ++it) e.insert(it.key(), it.value());
    return e;
}

// Goes through fromJson rather than setting fields, so the JSON keys are tested along with the
// rules that use them.
TransactionModel tx(const QJsonObject& json) {
    return TransactionModel::fromJson(json);
}

// The ledger's entries sit one level deeper than those of the other reports here: in data.docs,
// not in data itself.
ScriptedAnswer ledgerAnswer(const QJsonArray& docs) {
    return ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", QJsonObject{{"docs", docs}}}});
}

// The custom id stays unset when none is given, instead of being set to an empty text. The titles
// depend on that: "Cash Ledger" without it, "Cash Ledger (A-7)" with it.
AccountModel account(const QString& name = QStringLiteral("Cash"), const QString& customId = {}) {
    AccountModel a;
    a.id = kAccount;
    a.name = name;
    if (!customId.isEmpty()) a.customId = customId;
    a.balance = 0;
    return a;
}

// A row's cells are stored by column position, so the columns passed here have to be the ones the
// row was built with.
QVariant cell(const QList<GridColumn>& columns, const GridRow& row, const QString& key) {
    return row.cells.value(columnIndex(columns, key));
}

using test::pdfprobe::pageText;

}  // namespace

// Each test row runs with its own HTTP server, temporary environment and session, set up by init
// and taken down by cleanup. Most tests drive a controller without its page: they either call
// onInit and wait for the requests, or skip it and call the steps they need, such as getTableHead,
// by hand. Rows, printouts and files are then checked against values worked out in the test.
class TestLedgers : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestServer> server;
    std::unique_ptr<test::TempEnv> env;
    // Set anew by each init and not deleted by this class, so it is only good between init and
    // cleanup.
    UserstateController* session = nullptr;

private Q_SLOTS:
    void init() {
        // Shortens the program's own delays to a twentieth so that the waits below stay brief;
        // cleanup puts the scale back.
        timing::setScale(0.05);
        env = std::make_unique<test::TempEnv>();
        server = std::make_unique<test::TestServer>();
        // The server has to be running before its address can be given as the API's base, and the
        // session is made after that so it belongs to this server.
        installation::setApiBaseUrl(server->baseUrl().toString());
        session = test::sessionAtMainLocation();
        BusinessModel business;
        // The business name becomes the first part of the export's file name, as in "Demo
        // Traders-Reports-Cash Ledger.xlsx".
        business.name = QStringLiteral("Demo Traders");
        session->business.set(business);
    }
    // Qt Test calls this after a failed test as well. The clock, the scale, the registry and the
    // settings are shared by the whole process, so they are put back here rather than at the end
    // of a test, where a failed check would jump over them.
    void cleanup() {
        timing::setScale(1);
        timing::setNowOverride({});
        Registry::instance().reset();
        installation::reset();
        server.reset();
        env.reset();
    }

    // The period of the month on a fixed clock, and the first ledger query.
    void period_data() {
        QTest::addColumn<QDateTime>("today");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::newRow("15 Mar 2024") << QDateTime(QDate(2024, 3, 15), QTime(11, 0)) << "01-03-2024"
                                     << "31-03-2024";
        QTest::newRow("10 Feb 2024 (leap year)") << QDateTime(QDate(2024, 2, 10), QTime(9, 0)) << "01-02-2024"
                                                 << "29-02-2024";
    }
    // Starts the controller as its page would and checks the period it chose, then what it asked
    // the server for.
    void period() {
        QFETCH(QDateTime, today);
        QFETCH(QString, from);
        QFETCH(QString, to);
        // The date is captured by value because the clock stays overridden until cleanup, when the
        // locals of this function are gone.
        timing::setNowOverride([today] { return today; });
        // Both answers are in place before onInit, which sends the requests.
        server->on("/ledger/" + kAccount, ledgerAnswer({}));
        server->on("/accounts/detail",
                   ScriptedAnswer::json(
                       QJsonObject{{"success", true}, {"data", QJsonObject{{"_id", kAccount}, {"name", "Cash"}}}}));
        auto* c = new LedgerController;
        // The account has to be set before onInit, because its id is part of both requests.
        c->setAccount(account());
        c->onInit();
        // The dates are there as soon as onInit returns, before any answer, so no wait is needed.
        QCOMPARE(c->fromDateController.text.value(), from);
        QCOMPARE(c->toDateController.text.value(), to);
        // Waiting for the request as well as for the flag keeps a table that has not begun to load
        // from counting as finished.
        QVERIFY(test::waitUntil(
            [&] { return !server->requestsTo("/ledger/" + kAccount).isEmpty() && !c->tableLoading(); }));
        // The raw text is compared, so the order of the parameters, their spelling and the lack of
        // others are all fixed: for March,
        // from=01-03-2024&to=31-03-2024&location=loc1&expanded=false.
        QCOMPARE(QString::fromUtf8(server->requestsTo("/ledger/" + kAccount).first().rawQuery),
                 QStringLiteral("from=%1&to=%2&location=loc1&expanded=false").arg(from, to));
        QCOMPARE(server->requestsTo("/accounts/detail").first().query.queryItemValue("id"), kAccount);
        // The balance asked is the one at the location whose entries are read.
        QCOMPARE(server->requestsTo("/accounts/detail").first().query.queryItemValue("location"),
                 QStringLiteral("loc1"));
        delete c;
    }

    // Both route argument forms name the same account.
    void routeArguments() {
        const AccountModel a = account(QStringLiteral("Asha"));
        // The form used by lists: a single item, the account as JSON.
        const auto fromList = accountFromArguments(QVariantList{QVariant(a.toJson())});
        // The form used by cards: the route's name first, then the model itself inside a QVariant.
        const auto fromCard = accountFromArguments(QVariantList{QStringLiteral("/ledger"), QVariant::fromValue(a)});
        QVERIFY(fromList && fromCard);
        QCOMPARE(fromList->id, a.id);
        QCOMPARE(fromCard->id, a.id);
        QCOMPARE(fromCard->name, QStringLiteral("Asha"));
        // A route name with no account after it gives an empty result rather than an account
        // without an id.
        QVERIFY(!accountFromArguments(QVariantList{QStringLiteral("/ledger")}));
    }

    // Each entry's side drives both formats and the totals.
    void sides_data() {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<QVariant>("credit");
        QTest::addColumn<QVariant>("debit");
        QTest::addColumn<QString>("typeF2");
        QTest::addColumn<double>("debitF2");
        QTest::addColumn<double>("creditF2");
        QTest::addColumn<QString>("balance");
        QTest::addColumn<double>("totalDebit");
        QTest::addColumn<double>("totalCredit");
        // The account seen as a party to a payment or receipt; with it in "from" or "to" the test
        // decides the entry's side.
        const QJsonObject self{{"_id", kAccount}};
        // The side that does not apply is expected as an empty text and not as 0, so that F1
        // leaves the cell blank.
        QTest::newRow("sale 1500: debit") << entry("sale", 1500, {{"balance", 1500}}) << QVariant(QString())
                                          << QVariant(1500.0) << "Dr" << 1500.0 << 0.0 << "1500.00" << 1500.0 << 0.0;
        // Shows that the side follows from the type of the entry and not from the sign of the
        // balance, and that -250.5 is displayed with two decimals.
        QTest::newRow("sale return: credit")
            << entry("saleReturn", 200, {{"balance", -250.5}}) << QVariant(200.0) << QVariant(QString()) << "Cr" << 0.0
            << 200.0 << "-250.50" << 0.0 << 200.0;
        // Money that leaves and enters the same account changes nothing, so the entry has no side,
        // an empty F2 type and no part in either total. With no balance sent, the cell reads 0.00.
        QTest::newRow("payment from the account to itself: neither")
            << entry("payment", 75, {{"from", self}, {"to", self}}) << QVariant(QString()) << QVariant(QString()) << ""
            << 0.0 << 0.0 << "0.00" << 0.0 << 0.0;
        // The other party pays 40 into this account, so the 40 stands on the debit side.
        QTest::newRow("receipt into the account: debit")
            << entry("receipt", 40, {{"from", QJsonObject{{"_id", "other"}}}, {"to", self}}) << QVariant(QString())
            << QVariant(40.0) << "Dr" << 40.0 << 0.0 << "0.00" << 40.0 << 0.0;
    }
    // Puts one entry in a controller and reads its side in four ways: the F1 cells, the F2 cells,
    // the totals and the two isType checks. They have to agree, since the screen, the exports and
    // the printouts rest on different ones of them.
    void sides() {
        QFETCH(QJsonObject, json);
        QFETCH(QVariant, credit);
        QFETCH(QVariant, debit);
        QFETCH(QString, typeF2);
        QFETCH(double, debitF2);
        QFETCH(double, creditF2);
        QFETCH(QString, balance);
        QFETCH(double, totalDebit);
        QFETCH(double, totalCredit);
        // onInit is not called, so nothing is requested; the column lists it would leave behind
        // are filled by the two calls below, and the rows cannot be built without them.
        LedgerController c;
        c.setAccount(account());
        c.getTableHead();
        c.getTableHeadF2();
        c.transactions.assign({tx(json)});
        const GridRow f1 = ledger_tables::rowF1(c.grid.tableColumns, c.transactions.at(0), 0, c.accountId());
        const GridRow f2 = ledger_tables::rowF2(c.gridF2.tableColumns, c.transactions.at(0), 0, c.accountId());
        QCOMPARE(cell(c.grid.tableColumns, f1, "credit"), credit);
        QCOMPARE(cell(c.grid.tableColumns, f1, "debit"), debit);
        const int balanceAt = columnIndex(c.grid.tableColumns, "balance");
        // The balance cell holds a value, and its column turns it into text; the comparison is
        // made on what the user would read.
        QCOMPARE(cellDisplayText(c.grid.tableColumns.at(balanceAt), cell(c.grid.tableColumns, f1, "balance"), f1),
                 balance);
        QCOMPARE(cell(c.gridF2.tableColumns, f2, "typeF2").toString(), typeF2);
        QCOMPARE(cell(c.gridF2.tableColumns, f2, "debitF2").toDouble(), debitF2);
        QCOMPARE(cell(c.gridF2.tableColumns, f2, "creditF2").toDouble(), creditF2);
        QCOMPARE(c.totalDebititValue(), totalDebit);
        QCOMPARE(c.totalCreditValue(), totalCredit);
        // With a single entry a total above 0 means the entry is on that side; for the payment to
        // itself both checks are false.
        QCOMPARE(c.isTypeDebit(tx(json)), totalDebit > 0);
        QCOMPARE(c.isTypeCredit(tx(json)), totalCredit > 0);
    }

    // The F1 balance footer: the account's balance, green from 0 up, orange below.
    void balanceFooter_data() {
        QTest::addColumn<double>("balance");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QRgb>("colour");
        // Zero is the edge: it still counts as green, and the next row, one hundredth below, is
        // the first in orange.
        QTest::newRow("0") << 0.0 << "0.00" << QRgb(0xFF3BCF88);
        QTest::newRow("-0.01") << -0.01 << "-0.01" << QRgb(0xFFF6761A);
    }
    void balanceFooter() {
        QFETCH(double, balance);
        QFETCH(QString, text);
        QFETCH(QRgb, colour);
        // The balance is passed as a function for the columns to call. Text and colour are stored
        // in the column, so no grid is needed to check them.
        const QList<GridColumn> columns = ledger_tables::columnsF1([balance] { return balance; });
        QCOMPARE(columns.at(columnIndex(columns, "balance")).footerText, text);
        QCOMPARE(columns.at(columnIndex(columns, "balance")).footerColor, std::optional<QRgb>(colour));
        QCOMPARE(ledger_tables::balanceFooterColor(balance).rgba(), colour);
    }

    // The source document of a row, and of a day book entry.
    void sourceRoutes_data() {
        QTest::addColumn<bool>("dayBook");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("route");
        QTest::addColumn<QVariant>("arguments");
        // Sales, purchases and expense purchases are opened with the bare id, vouchers with a JSON
        // object that holds it. Each page reads only its own form, so the two must not be mixed
        // up.
        const QVariant abc = QVariantList{QStringLiteral("abc")};
        const QVariant voucher = QVariantList{QJsonObject{{"_id", "abc"}}};
        QTest::newRow("ledger saleReturn") << false << "saleReturn"
                                           << "abc"
                                           << "/sale-detail" << abc;
        QTest::newRow("ledger purchaseReturn") << false << "purchaseReturn"
                                               << "abc"
                                               << "/purchase-detail" << abc;
        QTest::newRow("ledger expensePurchase") << false << "expensePurchase"
                                                << "abc"
                                                << "/expense-purchase-detail" << abc;
        QTest::newRow("ledger voucher") << false << "voucher"
                                        << "abc"
                                        << "/voucher-details" << voucher;
        // A known id is not enough: this type has no page to open, so a tap on its row has to do
        // nothing.
        QTest::newRow("ledger landedCostVoucher") << false << "landedCostVoucher"
                                                  << "abc"
                                                  << "" << QVariant();
        // The reverse case: the type has a page, but without an id there is nothing to show in it.
        QTest::newRow("ledger empty id") << false << "sale"
                                         << ""
                                         << "" << QVariant();
        QTest::newRow("day book payment") << true << "payment"
                                          << "abc"
                                          << "/voucher-details" << voucher;
        // Here the type comes in capitals, and "purchase" below in small letters; both have to
        // find their route.
        QTest::newRow("day book SALE") << true << "SALE"
                                       << "abc"
                                       << "/sale-detail" << abc;
        QTest::newRow("day book purchase") << true << "purchase"
                                           << "abc"
                                           << "/purchase-detail" << abc;
        QTest::newRow("day book expensepurchase") << true << "expensepurchase"
                                                  << "abc"
                                                  << "/expense-purchase-detail" << abc;
        // The stock journal opens in its entry form, which takes three arguments in this order:
        // the route's name, a true flag and the id.
        QTest::newRow("day book stockjournal")
            << true << "stockjournal"
            << "abc"
            << "/add-stock-journal"
            << QVariant(QVariantList{QStringLiteral("/add-stock-journal"), true, QStringLiteral("abc")});
        // "NULL" is the text the day book writes in the type column for an entry that came without
        // a type, so it has to lead nowhere.
        QTest::newRow("day book absent type") << true << "NULL"
                                              << "abc"
                                              << "" << QVariant();
    }
    void sourceRoutes() {
        QFETCH(bool, dayBook);
        QFETCH(QString, type);
        QFETCH(QString, id);
        QFETCH(QString, route);
        QFETCH(QVariant, arguments);
        // The two functions take their arguments in opposite order, id first in the day book and
        // type first in the ledger. All of them are strings, so the compiler would not notice a
        // swap.
        const auto opened =
            dayBook ? DayBookController::voucherRoute(id, type) : LedgerController::sourceRoute(type, id);
        // An empty route in the table of cases stands for "opens nothing", and in that case there
        // is no value left to compare.
        QCOMPARE(opened.has_value(), !route.isEmpty());
        if (!opened) return;
        QCOMPARE(opened->first, route);
        QCOMPARE(opened->second, arguments);
    }

    // Card pages: the last index is ceil(n / 20) - 1, no empty page at the end.
    void cardPages_data() {
        QTest::addColumn<int>("entries");
        QTest::addColumn<int>("last");
        QTest::newRow("0") << 0 << 0;
        QTest::newRow("20") << 20 << 0;
        // 40 entries fill exactly two pages, so the last index is 1; dividing without rounding up
        // correctly would give an empty third page. 41 needs the third page for one entry.
        QTest::newRow("40") << 40 << 1;
        QTest::newRow("41") << 41 << 2;
        QTest::newRow("45") << 45 << 2;
    }
    // Checks the page count alone first, then moves a controller past both ends to see that it
    // stays inside it.
    void cardPages() {
        QFETCH(int, entries);
        QFETCH(int, last);
        QCOMPARE(lastCardPage(entries), last);
        LedgerController c;
        c.setAccount(account());
        QList<TransactionModel> list;
        for (int i = 0; i < entries; ++i) list << tx(entry("sale", i + 1));
        c.transactions.assign(list);
        // Five steps are more than any case has pages, so the index has to stop at the last one by
        // itself.
        for (int i = 0; i < 5; ++i) c.nextPageHandler();
        QCOMPARE(c.mobilePage(), last);
        // What is left for the last page: 45 - 2 * 20 = 5, and 40 - 1 * 20 = 20, a full page. With
        // no entries there is one empty page.
        QCOMPARE(c.pagintedList().size(), entries ? entries - last * 20 : 0);
        // The flag is set by hand to stand for a running load; the step back must then be ignored,
        // as the list may be about to change.
        c.tableLoading.set(true);
        c.prevPageHandler();
        QCOMPARE(c.mobilePage(), last);  // not while loading
        c.tableLoading.set(false);
        for (int i = 0; i < 5; ++i) c.prevPageHandler();
        QCOMPARE(c.mobilePage(), 0);
    }

    // The latest ledger load wins; an older answer arriving late changes nothing.
    void latestAnswerOnly() {
        int calls = 0;
        // Answers by order of arrival: the first request is kept waiting with one entry, later
        // ones get two at once. The different sizes tell which answer the controller has taken.
        server->on("/ledger/" + kAccount, [&calls](const test::RecordedRequest&) {
            ++calls;
            return calls == 1 ? ScriptedAnswer::heldBack(ledgerAnswer({entry("sale", 1)}))
                              : ledgerAnswer({entry("sale", 2), entry("sale", 3)});
        });
        LedgerController c;
        c.setAccount(account());
        c.getTableHead();
        c.getTableHeadF2();
        // Started but not waited for, since its answer is held back and the wait would not end.
        auto first = c.getTransactions();
        // The first request has to have reached the server before the second is sent; otherwise
        // the second could arrive first and be the one held back.
        QVERIFY(test::waitUntil([&] { return server->heldCount() == 1; }));
        test::await(c.getTransactions());
        QCOMPARE(c.transactions.size(), 2);
        // The spinner is off although the older request is still open: it belongs to the latest
        // load only.
        QVERIFY(!c.tableLoading());
        QCOMPARE(server->releaseHeld(), 1);
        // Waits until the controller has worked through the late answer. Without this the size
        // would be checked before the old entry had a chance to do damage.
        test::await(std::move(first));
        QCOMPARE(c.transactions.size(), 2);
        QVERIFY(!c.tableLoading());
    }

    // All-in-one: the first request, the running balance from the oldest entry, totals and pages.
    void allInOne() {
        // Newest first, as the server lists them. The balance of 999 is there to be replaced: the
        // controller works out its own, and any trace of 999 below would mean it had kept the
        // server's.
        QJsonArray list{
            QJsonObject{{"_id", "r1"},
                        {"type", "transaction"},
                        {"refType", "receipt"},
                        {"amount", 30},
                        {"from", QJsonObject{{"_id", kAccount}}},
                        {"to", QJsonObject{{"_id", "cash"}}},
                        {"balance", 999}},
            QJsonObject{
                {"_id", "s1"},
                {"type", "sale"},
                {"refType", "sale"},
                {"amount", 50},
                {"itemLines", QJsonArray{QJsonObject{
                                  {"sku", "A"}, {"name", "Tea"}, {"quantity", 2}, {"price", 12.5}, {"tax", 1}}}}}};
        server->on("/ledger/aio/" + kAccount, ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", list}}));
        LedgerAioController c;
        AccountModel a = account();
        // The running balance starts from this amount, before the oldest entry is added.
        a.openingBalance = 100;
        c.setAccount(a);
        c.getTableHead();
        test::await(c.getTransactions());
        // Both dates are empty because onInit, which would fill them, is not called; the
        // parameters are still sent.
        QCOMPARE(QString::fromUtf8(server->requestsTo("/ledger/aio/" + kAccount).first().rawQuery),
                 QStringLiteral("from=&to="));
        QCOMPARE(c.entries.size(), 2);
        // Counted from the end of the list: 100 at the opening plus the sale of 50 makes 150, and
        // the receipt of 30, paid from this account, brings it down to 120.
        QCOMPARE(c.entries.at(1).balance, std::optional<double>(150));
        QCOMPARE(c.entries.at(0).balance, std::optional<double>(120));
        // The server sends no side; it is set in the same pass that works out the balance.
        QCOMPARE(c.entries.at(0).isCredit, std::optional<bool>(true));
        QCOMPARE(c.totalDebititValue(), 50.0);
        QCOMPARE(c.totalCreditValue(), 30.0);
        const QList<GridRow> rows = ledgerAioItemRows(c.tableColumns, c.entries.at(1).itemLines);
        QCOMPARE(rows.size(), 1);
        // Two at 12.5 make 25; the tax of 1 on the line is not added in this column.
        QCOMPARE(cell(c.tableColumns, rows.at(0), "subTotal").toDouble(), 25.0);
        QCOMPARE(cell(c.tableColumns, rows.at(0), "sn").toString(), QStringLiteral("1"));
        // 41 entries: three pages, "1 / 3".
        QList<LedgerAioItemModel> many;
        for (int i = 0; i < 41; ++i)
            many << LedgerAioItemModel::fromJson(QJsonObject{{"type", "sale"}, {"refType", "sale"}, {"amount", 1}});
        // Called directly with parsed entries, in place of a load. It takes the place of the two
        // entries from above.
        c.setBalanceValueHandler(many);
        // allPages gives the last index, counted from 0, so one is added for the number the user
        // sees.
        QCOMPARE(c.allPages() + 1, 3);
        // Four steps from the first page would reach index 4; the last page, 2, is where it has to
        // stop, with the one entry left after 2 * 20.
        for (int i = 0; i < 4; ++i) c.nextPageHandler();
        QCOMPARE(c.pageIndex(), 2);
        QCOMPARE(c.pagintedList().size(), 1);
    }

    // The cards: a return's title, the voucher's receiver and signed amount, the small card's grid.
    void cards() {
        using namespace kemora::accounts_kit;
        // The type says sale and the refType saleReturn; the heading has to follow the second,
        // although "SALE" is passed in as the title. The second item has no price, which the cards
        // must bear.
        const auto doc = LedgerAioItemModel::fromJson(
            {{"type", "sale"},
             {"refType", "saleReturn"},
             {"voucherNo", "7"},
             {"amount", 50},
             {"itemLines", QJsonArray{QJsonObject{{"name", "Tea"}, {"quantity", 2}, {"price", 12.5}},
                                      QJsonObject{{"name", "Rice"}, {"quantity", 1}}}}});
        QCOMPARE(documentHeading(doc, "SALE"), QStringLiteral("SALE RETURN #7"));
        // The large card: the sub-SKU under the SKU, the note and attributes under the item, escaped.
        auto line = LedgerAioItemModel::fromJson(
            {{"type", "sale"},
             {"voucherNo", "8"},
             {"amount", 5},
             {"itemLines", QJsonArray{QJsonObject{
                               {"sku", "S1"},
                               {"subSku", "S1-A"},
                               {"name", "Rice & Dal"},
                               {"sellLineNote", "no onion"},
                               {"quantity", 1},
                               {"price", 5},
                               {"variationData", QJsonArray{QJsonObject{{"name", "Size"}, {"value", "1 kg"}}}}}}}});
        SaleWidget large(line, "SALE", Qt::green);
        QStringList shown;
        // A rich text label is turned back into plain text, so the check sees the words and breaks
        // the user reads and not the tags. Plain labels are taken as they are.
        for (QLabel* l : large.findChildren<QLabel*>()) {
            QTextDocument doc;
            doc.setHtml(l->text());
            shown << (l->textFormat() == Qt::RichText ? doc.toPlainText() : l->text());
        }
        // Two kinds of line break are accepted, as only the order of the parts under each other
        // matters here.
        QVERIFY2(shown.contains("S1\nS1-A") || shown.contains(QStringLiteral("S1\u2029S1-A")),
                 qPrintable(shown.join('|')));
        QVERIFY2(shown.contains(QStringLiteral("Rice & Dal\u2029no onion\u2029Size: 1 kg")) ||
                     shown.contains("Rice & Dal\nno onion\nSize: 1 kg"),
                 qPrintable(shown.join('|')));
        SaleWidgetMobile small(doc, "SALE", Qt::green);
        auto* grid = small.findChild<DataGrid*>("itemGrid");
        QVERIFY(grid);
        QCOMPARE(grid->model()->rowCount(), 2);
        // The grid inside the small card has a set height, so a long document scrolls within it
        // instead of stretching the card.
        QCOMPARE(grid->height(), 150);
        // Sender and receiver have the same name here, and neither has an id.
        auto voucher = LedgerAioItemModel::fromJson({{"type", "transaction"},
                                                     {"refType", "receipt"},
                                                     {"amount", 30},
                                                     {"from", QJsonObject{{"name", "Asha"}}},
                                                     {"to", QJsonObject{{"name", "Asha"}}}});
        voucher.isCredit = true;  // as the running balance sets it
        // Both layouts give their labels the same object names, so one set of checks serves the
        // two. The cards have no parent, so the loop deletes them.
        for (QWidget* card :
             std::initializer_list<QWidget*>{new TransactionWidget(voucher), new TransactionWidgetMobile(voucher)}) {
            QCOMPARE(card->findChild<QLabel*>("value_To")->text(), QStringLiteral("-"));
            // A credit is shown with a minus sign, 30 as -30.00, and in the same orange as an F1
            // balance below zero.
            QCOMPARE(card->findChild<QLabel*>("value_Amount")->text(), QStringLiteral("-30.00"));
            QVERIFY(card->findChild<QLabel*>("value_Amount")->styleSheet().contains("#f6761a"));
            QCOMPARE(card->findChild<QLabel*>("value_Type")->text(), QStringLiteral("RECEIPT"));
            delete card;
        }
    }

    // With F2 shown the Excel export writes the F2 table, titled "<name> Ledger", F2's amounts totalled.
    void excelOfTheShownFormat() {
        QStringList opened;
        // Takes the place of the step that opens the finished file, so no spreadsheet program
        // starts and the path is caught. Returning true tells the export that the opening worked.
        setExportFileOpener([&opened](const QUrl& file) {
            opened << file.toLocalFile();
            return true;
        });
        LedgerController c;
        c.setAccount(account(QStringLiteral("Cash")));
        c.getTableHead();
        c.getTableHeadF2();
        c.transactions.assign({tx(entry("sale", 1500)), tx(entry("saleReturn", 200))});
        // Format 0 is F1 and 1 is F2. The export goes by this value, so it has to be set before
        // exportToCsv is called.
        c.ledgerFormat.set(1);
        // A copy that has to live as long as the row model, whose function refers to it; the same
        // goes for the account id below. From there on the name account means that string and no
        // longer the helper function.
        const QList<GridColumn> columns = c.gridF2.tableColumns;
        const QString account = c.accountId();
        RecordTableModel<TransactionModel> entryRows(columns,
                                                     [&columns, &account](const TransactionModel& t, qsizetype i) {
                                                         return ledger_tables::rowF2(columns, t, i, account);
                                                     });
        // Ties the model to the controller's list, so the grid shows the two entries without their
        // being handed over again.
        entryRows.bind(c.transactions);
        DataGrid grid(&entryRows);
        // The export does not read the grid directly; it calls this function for a snapshot at the
        // time it runs.
        c.gridF2.attachGrid(&grid, [&grid] { return grid.snapshot(); });
        test::await(c.exportToCsv());
        // The opener refers to the local list of paths, so it has to be taken out before this
        // function ends.
        setExportFileOpener(nullptr);
        QCOMPARE(opened.size(), 1);
        QVERIFY(opened.first().endsWith("Demo Traders-Reports-Cash Ledger.xlsx"));
        const Workbook book = readXlsx(opened.first());
        QVERIFY2(book.error.isEmpty(), qPrintable(book.error));
        const auto& rows = book.sheets.first().rows;
        QStringList titles;
        for (const SheetCell& cellValue : rows.first()) titles << cellValue.value.toString();
        // The F2 heads prove which table was written; the F1 table has other columns, a Balance
        // among them.
        QCOMPARE(titles, (QStringList{"Date", "Type", "Particulars", "Voucher Type", "Voucher No", "Debit", "Credit"}));
        // "Total:" and the sums of the F2 amounts under the table.
        const auto& total = rows.last();
        // Cells 5 and 6 lie under Debit and Credit: the sale's 1500 and the return's 200, kept
        // apart and not set off against each other.
        QCOMPARE(total.value(5).value.toDouble(), 1500.0);
        QCOMPARE(total.value(6).value.toDouble(), 200.0);
    }

    // The Excel file of either table, read back by a second reader (exceljs): a debit row's Credit
    // and a credit row's Debit are empty cells, never a reason to refuse the file; every cell as the
    // grid holds it, and the totals under Credit and Debit.
    void excelRoundTrip_data() {
        QTest::addColumn<int>("format");
        QTest::addColumn<QList<double>>("debits");
        QTest::addColumn<QList<double>>("credits");
        // The one-sided cases leave a whole amount column blank, which is where adding up a column
        // of empty cells could go wrong.
        for (int format : {0, 1}) {
            const char* name = format ? "F2" : "F1";
            QTest::addRow("%s debits only", name) << format << QList<double>{1500, 20.5} << QList<double>{};
            QTest::addRow("%s credits only", name) << format << QList<double>{} << QList<double>{200};
            QTest::addRow("%s debits and credits", name)
                << format << QList<double>{1500, 40} << QList<double>{200, 0.75};
        }
    }
    // Writes the file through the same export the button uses, has another library read it, then
    // compares every cell with the grid's own snapshot.
    void excelRoundTrip() {
        QFETCH(int, format);
        QFETCH(QList<double>, debits);
        QFETCH(QList<double>, credits);
        test::ExcelJsPeer peer;
        // A missing reader counts as a failure and not as a skipped test, so the check cannot drop
        // out unnoticed.
        if (!peer.available()) QFAIL(qPrintable(peer.error));
        LedgerController c;
        c.setAccount(account(QStringLiteral("Asha Traders")));
        c.getTableHead();
        c.getTableHeadF2();
        // Debits and credits in turn, as a ledger mixes them.
        QList<TransactionModel> list;
        // Takes one from each list in turn: debits 1500 and 40 with credits 200 and 0.75 give
        // 1500, 200, 40, 0.75. The longer list goes on alone when the other is used up.
        for (qsizetype i = 0; i < std::max(debits.size(), credits.size()); ++i) {
            // Only the sales get a balance, 10 for the first and 20 for the second. The returns
            // come without one, so the balance column is tested with missing values too.
            if (i < debits.size())
                list << tx(entry("sale", debits.at(i), {{"description", "Sale"}, {"balance", 10.0 * (i + 1)}}));
            if (i < credits.size())
                list << tx(entry("saleReturn", credits.at(i), {{"description", "Return"}, {"narration", "damaged"}}));
        }
        c.transactions.assign(list);
        c.ledgerFormat.set(format);
        // A reference, because the grid has to be attached to the controller's own state; a copy
        // would leave the export without a grid.
        ListGridState& state = format ? c.gridF2 : c.grid;
        const QList<GridColumn> columns = state.tableColumns;
        const QString accountId = c.accountId();
        RecordTableModel<TransactionModel> entryRows(
            columns, [&columns, &accountId, format](const TransactionModel& t, qsizetype i) {
                return format ? ledger_tables::rowF2(columns, t, i, accountId)
                              : ledger_tables::rowF1(columns, t, i, accountId);
            });
        entryRows.bind(c.transactions);
        DataGrid grid(&entryRows);
        state.attachGrid(&grid, [&grid] { return grid.snapshot(); });
        // Collects the messages so that, if no file comes out, the failure report says what the
        // program told the user.
        test::ToastRecorder toasts;
        QStringList opened;
        {
            // Files are caught only while this object lives; the inner block ends that as soon as
            // the export is done.
            const auto restore = test::catchExports(opened);
            test::await(c.exportToCsv());
        }
        QVERIFY2(opened.size() == 1, qPrintable(toasts.messages().join('|')));
        const QJsonArray rows = peer.firstSheetRows(opened.first());
        QVERIFY2(!rows.isEmpty(), qPrintable(peer.error));
        const GridSnapshot shown = grid.snapshot();
        const QList<GridSnapshotColumn> visible = shown.visibleColumns();
        // One head row, the entries, five rows between them and the total, and the total itself:
        // two entries make 2 + 1 + 5 + 1 = 9. The five rows are why the total is read from the end
        // and not counted from the top.
        QCOMPARE(rows.size(), list.size() + 1 + 5 + 1);
        // The file holds the visible columns only, so a position in the sheet matches a position
        // in this list and not in the controller's full column list.
        for (qsizetype c2 = 0; c2 < visible.size(); ++c2)
            QCOMPARE(rows.at(0).toArray().at(c2).toObject().value("value").toString(), visible.at(c2).column.title);
        // Every cell as the grid holds it: numbers as numbers, texts as texts, an empty cell empty.
        for (qsizetype r = 0; r < list.size(); ++r) {
            const QJsonArray read = rows.at(r + 1).toArray();
            for (qsizetype k = 0; k < visible.size(); ++k) {
                const QVariant held = shown.value(shown.rows.at(r), visible.at(k));
                const QJsonValue got = read.at(k);
                const QString where = QStringLiteral("row %1, %2").arg(r + 1).arg(visible.at(k).column.title);
                // The type held by the grid decides what the file must contain. The order matters:
                // dates and numbers are sorted out first, because they could also be read as text
                // and would then pass even if written as text.
                if (held.typeId() == QMetaType::QDateTime) {
                    QVERIFY2(got.toObject().value("date").toBool(), qPrintable(where));
                } else if (held.typeId() == QMetaType::Double) {
                    QVERIFY2(got.toObject().value("type") == "number", qPrintable(where));
                    QCOMPARE(got.toObject().value("value").toDouble(), held.toDouble());
                } else if (held.toString().isEmpty()) {
                    // An empty cell may come back as null or, at the end of a short row, as no
                    // value at all; both count as empty. A 0 or an empty text would not.
                    QVERIFY2(got.isNull() || got.isUndefined(), qPrintable(where));
                } else {
                    QCOMPARE(got.toObject().value("value").toString(), held.toString());
                }
            }
        }
        // The running balance is a number a spreadsheet can add, never the text of one.
        if (format == 0) {
            // The position is looked up by key among the visible columns and has to be found, or
            // the loop below would check nothing.
            qsizetype balanceAt = -1;
            for (qsizetype k = 0; k < visible.size(); ++k)
                if (visible.at(k).column.key == QLatin1String("balance")) balanceAt = k;
            QVERIFY(balanceAt >= 0);
            for (qsizetype r = 0; r < list.size(); ++r) {
                const QJsonObject got = rows.at(r + 1).toArray().at(balanceAt).toObject();
                QCOMPARE(got.value("type").toString(), QStringLiteral("number"));
                // An entry without a balance is written as the number 0 and not left blank.
                QCOMPARE(got.value("value").toDouble(), list.at(r).balance.value_or(0));
            }
        }
        // "Total:" and the two sums, where the grid has its Debit and Credit columns.
        const QJsonArray total = rows.last().toArray();
        QCOMPARE(total.at(0).toObject().value("value").toString(), QStringLiteral("Total:"));
        // Finds the column by its title, so the totals are checked under the right heads in F1 and
        // F2 alike, whatever the order of the columns.
        const auto columnOf = [&visible](const QString& title) {
            for (qsizetype k = 0; k < visible.size(); ++k)
                if (visible.at(k).column.title == title) return k;
            return qsizetype(-1);
        };
        // The start value is 0.0 because accumulate adds in the type of its start: with an integer
        // 0 the sum of 1500 and 20.5 would lose its half. An empty list gives 0.
        const auto sumOf = [](const QList<double>& values) {
            return std::accumulate(values.begin(), values.end(), 0.0);
        };
        QCOMPARE(total.at(columnOf("Debit")).toObject().value("value").toDouble(), sumOf(debits));
        QCOMPARE(total.at(columnOf("Credit")).toObject().value("value").toDouble(), sumOf(credits));
        // Blank cells in an amount column are normal in a ledger and must not bring up the warning
        // about a column that cannot be added up.
        QVERIFY2(toasts.messages().filter("cannot be totalled").isEmpty(), qPrintable(toasts.messages().join('|')));
    }

    // A period that starts after the account's first entry opens with the balance brought forward:
    // an "Opening Balance" row on its side, dated at the period's start, so that the debits less the
    // credits of the rows come to the balance of the newest row. No such row when nothing is brought.
    void openingBalanceRow_data() {
        QTest::addColumn<QJsonArray>("docs");
        QTest::addColumn<QString>("side");  // the opening row's column, "" for no opening row
        QTest::addColumn<double>("opening");
        const QJsonObject self{{"_id", kAccount}};
        // Newest first, each with the balance after it.
        QTest::newRow("debit brought forward")
            << QJsonArray{entry("receipt", 300,
                                {{"from", self}, {"to", QJsonObject{{"_id", "cash"}}}, {"balance", 1200}}),
                          entry("sale", 500, {{"balance", 1500}})}
            << "debit" << 1000.0;
        // A credit lowers the balance: -400.75 after a purchase of 250.5 means -150.25 before it,
        // which stands as 150.25 on the credit side, without the sign.
        QTest::newRow("credit brought forward")
            << QJsonArray{entry("purchase", 250.5, {{"balance", -400.75}})} << "credit" << 150.25;
        // 500 after a sale of 500 leaves 0 before it, so no row may be added.
        QTest::newRow("nothing brought forward") << QJsonArray{entry("sale", 500, {{"balance", 500}})} << "" << 0.0;
    }
    // Loads the entries from the server, since the opening row is worked out as part of the load
    // and not sent with the answer.
    void openingBalanceRow() {
        QFETCH(QJsonArray, docs);
        QFETCH(QString, side);
        QFETCH(double, opening);
        server->on("/ledger/" + kAccount, ledgerAnswer(docs));
        LedgerController c;
        c.setAccount(account());
        c.getTableHead();
        // The period is typed in by hand because onInit is not called. Its first day is also the
        // date the opening row has to carry.
        c.fromDateController.setText(QStringLiteral("01-03-2024"));
        c.toDateController.setText(QStringLiteral("31-03-2024"));
        test::await(c.getTransactions());
        QCOMPARE(c.transactions.size(), docs.size() + (side.isEmpty() ? 0 : 1));
        const QList<GridColumn>& columns = c.grid.tableColumns;
        if (!side.isEmpty()) {
            // The oldest row, last as the ledger lists newest first.
            const GridRow row = ledger_tables::rowF1(columns, c.transactions.at(c.transactions.size() - 1),
                                                     c.transactions.size() - 1, c.accountId());
            QCOMPARE(cell(columns, row, "description").toString(), QStringLiteral("Opening Balance"));
            QCOMPARE(cell(columns, row, side).toDouble(), opening);
            // The amount stands on one side only; the other cell has to be blank, as in any other
            // row.
            QCOMPARE(cell(columns, row, side == "debit" ? "credit" : "debit").toString(), QString());
            QCOMPARE(cell(columns, row, "date").toDateTime().date(), QDate(2024, 3, 1));
            // The row stands for no document, so its type and id must give no route and a tap on
            // it opens nothing.
            QVERIFY(!LedgerController::sourceRoute(cell(columns, row, "refType").toString(),
                                                   cell(columns, row, "refId").toString()));
        }
        // The rows lead to the newest balance.
        const double newest = docs.first().toObject().value("balance").toDouble();
        // First case: 1000 + 500 - 300 = 1200. Second: 0 - (150.25 + 250.5) = -400.75. Without the
        // opening row the totals would miss what was there before the period.
        QCOMPARE(c.totalDebititValue() - c.totalCreditValue(), newest);
    }

    // The ledger printout: rows per page, newest first, page totals, the summary on the last page.
    void ledgerPrintout_data() {
        QTest::addColumn<bool>("f2");
        QTest::addColumn<int>("entries");
        QTest::addColumn<int>("pages");
        // F2 fits 35 rows on a page and F1 37; each format is tried with a full page and with one
        // row more, where a wrong count would give an extra page or push a row off the paper.
        QTest::newRow("F2 35") << true << 35 << 1;
        QTest::newRow("F2 36") << true << 36 << 2;
        QTest::newRow("F1 37") << false << 37 << 1;
        QTest::newRow("F1 38") << false << 38 << 2;
        QTest::newRow("F1 no entries: header and summary") << false << 0 << 1;
    }
    // Needs no controller or server: the printout works from the plain input built here. The PDF
    // is read back as words per page, and the rows and sums expected on each page are worked out
    // anew.
    void ledgerPrintout() {
        QFETCH(bool, f2);
        QFETCH(int, entries);
        QFETCH(int, pages);
        ledger::LedgerPrintInput in;
        in.account = account(QStringLiteral("Cash"), QStringLiteral("A-7"));
        in.account.balance = 12.5;
        // Each third entry is a return, the others are sales, and the amount equals the number.
        // Any page's sums can therefore be worked out from the numbers of its rows alone.
        for (int i = 1; i <= entries; ++i)
            in.transactions << tx(entry(i % 3 ? "sale" : "saleReturn", i,
                                        {{"transactionNo", QStringLiteral("N%1").arg(i)}, {"description", "Entry"}}));
        in.fromDate = "01-03-2024";
        in.toDate = "31-03-2024";
        // The totals are part of the input, as the printout is handed them and the test has to
        // supply matching ones.
        for (const TransactionModel& t : in.transactions)
            (t.type == QStringLiteral("sale") ? in.totalDebit : in.totalCredit) += *t.amount;
        in.letterhead.businessName = "Demo Traders";
        const ledger::PdfPrintLedger printout(in);
        const QByteArray bytes = test::await(f2 ? printout.generatePdfF2() : printout.generatePdf());
        QVERIFY(!bytes.isEmpty());
        Probe probe;
        const QString path = probe.write(bytes);
        QCOMPARE(Probe::pageSizes(path).size(), pages);
        const auto words = Probe::words(path);
        const int perPage = f2 ? ledger::PdfPrintLedger::rowsF2 : ledger::PdfPrintLedger::rowsF1;
        for (int p = 1; p <= pages; ++p) {
            const QString text = pageText(words, p);
            QVERIFY2(text.contains("Demo Traders"), qPrintable(text.left(200)));
            // The note stands on each page but the last, and the summary on the last alone;
            // together they fix where the document ends.
            QCOMPARE(text.contains("continued..."), p < pages);
            QCOMPARE(text.contains("Total Credit Value"), p == pages);
            // Rows: newest first, `perPage` a page.
            const int first = entries - (p - 1) * perPage, last = std::max(1, entries - p * perPage + 1);
            // Without entries there are no rows and no page sums to look for; the header and the
            // summary were checked above.
            if (entries == 0) continue;
            QVERIFY2(
                text.contains(QStringLiteral("N%1 ").arg(first)) || text.contains(QStringLiteral("N%1").arg(first)),
                qPrintable(text.left(400)));
            // The row that should open the next page must not be on this one already. The blanks
            // on both sides keep N1 from being found inside N10 or N21.
            if (p < pages) QVERIFY(!text.contains(QStringLiteral(" N%1 ").arg(last - 1)));
            // The page's own totals.
            double credit = 0, debit = 0;
            // Adds up this page only. For F1 with 37 entries the returns 3, 6 to 36 come to 234
            // and the sales to 469; for F2 with 36 entries page 1 has 234 and 431, and page 2 only
            // a debit of 1.
            for (int i = first; i >= last; --i) (i % 3 ? debit : credit) += i;
            QVERIFY2(text.contains(QString::number(credit, 'f', 2)) && text.contains(QString::number(debit, 'f', 2)),
                     qPrintable(text.right(300)));
        }
        const QString lastPage = pageText(words, pages);
        // The summary gives the totals of the whole period, which differ from the last page's own
        // sums once there are two pages.
        QVERIFY(lastPage.contains(QString::number(in.totalCredit, 'f', 2)));
        QVERIFY(lastPage.contains(QString::number(in.totalDebit, 'f', 2)));
        QVERIFY(lastPage.contains("ID: A-7"));
        // These words belong to the F2 layout alone, so they show that the right one of the two
        // was printed.
        QCOMPARE(lastPage.contains("Ledger Account"), f2);
    }

    // Titles of the exports and the preview's document name.
    void titles() {
        LedgerController c;
        c.setAccount(account(QStringLiteral("Cash"), QStringLiteral("A-7")));
        QCOMPARE(c.excelTitle(), QStringLiteral("Cash Ledger"));
        // The custom id goes into the PDF's title but not into the Excel one.
        QCOMPARE(c.pdfTitle(), QStringLiteral("Cash Ledger (A-7)"));
        c.setAccount(account(QStringLiteral("Cash")));
        QCOMPARE(c.pdfTitle(), QStringLiteral("Cash Ledger"));
        c.setAccount(account(QStringLiteral("A/B: Sales")));
        // The slash and the colon become underscores, as neither can stand in a file name on every
        // platform; the blank stays.
        QCOMPARE(c.previewName(), QStringLiteral("A_B_ Sales"));
    }

    // The all-in-one printout: 23 lines in pieces of 10, 10 and 3 numbered 1-23; the A4 frame's
    // footer on every page; a document without lines still prints its title and total.
    void allInOnePrintout() {
        ledger_aio::LedgerAioPrintInput in;
        in.account = account(QStringLiteral("Asha"));
        // The print time is set by hand below, so the footer can be compared word for word
        // whatever the day the test runs.
        in.account.balance = 7;
        in.fromDate = "01-04-2024";
        in.toDate = "31-03-2025";
        in.printedAt = QDateTime(QDate(2024, 4, 5), QTime(15, 7));
        in.letterhead.businessName = "Demo Traders";
        QJsonArray lines;
        // The numbered SKUs let the test see afterwards whether a line was lost, doubled or moved
        // where the table is cut into pieces.
        for (int i = 1; i <= 23; ++i)
            lines.append(
                QJsonObject{{"sku", QStringLiteral("K%1").arg(i)}, {"name", "Item"}, {"quantity", 1}, {"price", 2}});
        in.entries << LedgerAioItemModel::fromJson(
            {{"type", "sale"}, {"refType", "sale"}, {"voucherNo", "S-1"}, {"amount", 46}, {"itemLines", lines}});
        // This document has no itemLines key at all, which is the case where a heading or a total
        // could be dropped along with the empty table.
        in.entries << LedgerAioItemModel::fromJson(
            {{"type", "purchase"}, {"refType", "purchaseReturn"}, {"voucherNo", "P-9"}, {"amount", 13}});
        // Sixty vouchers make the document long enough to need several pages, so the footer can be
        // checked on more than the first.
        for (int i = 0; i < 60; ++i) {
            in.entries << LedgerAioItemModel::fromJson({{"type", "transaction"},
                                                        {"refType", "receipt"},
                                                        {"voucherNo", QStringLiteral("V-%1").arg(i)},
                                                        {"amount", 30},
                                                        {"balance", 5}});
            in.entries.last().isCredit = true;
        }
        // Sixty vouchers of 30 make 1800, and 23 lines at 2 make the sale's 46.
        in.totalCredit = 1800;
        in.totalDebit = 46;
        const ledger_aio::PdfPrintLedgerAio printout(in);
        // Lines are cut into tables of at most ten, so that a long document can break across
        // pages: 10 + 10 + 3.
        QCOMPARE(printout.getWidgetWithType(in.entries.at(0)).size(), size_t(3));
        // The typed dates come out as full timestamps, with one blank before the dash and two
        // after it; the text is compared exactly.
        QCOMPARE(printout.periodText(), QStringLiteral("2024-04-01 00:00:00.000 -  2025-03-31 00:00:00.000"));
        const QByteArray bytes = test::await(printout.generatePdf());
        QVERIFY(!bytes.isEmpty());
        Probe probe;
        const QString path = probe.write(bytes);
        const int pages = int(Probe::pageSizes(path).size());
        // Only a lower bound, since the exact number of pages depends on how high the fonts make
        // each block.
        QVERIFY2(pages >= 3, qPrintable(QString::number(pages)));
        const auto words = Probe::words(path);
        QStringList skus;
        // Only whole words of the form K and digits are taken, in reading order. Comparing with K1
        // to K23 in turn covers the joins as well, such as K10 to K11.
        for (const auto& w : words)
            if (QRegularExpression(QStringLiteral("^K\\d+$")).match(w.text).hasMatch()) skus << w.text;
        QStringList expected;
        for (int i = 1; i <= 23; ++i) expected << QStringLiteral("K%1").arg(i);
        QCOMPARE(skus, expected);
        for (int p = 1; p <= pages; ++p) {
            const QString text = pageText(words, p);
            QVERIFY2(text.contains(QStringLiteral("Page No: %1").arg(p)), qPrintable(text.right(200)));
            QVERIFY(text.contains("Kemora"));
            QVERIFY(text.contains(a4FooterTime(in.printedAt)));
        }
        // Pins down the helper's own format. The loop above compares with the helper's result, so
        // on its own it would pass even if the format were wrong.
        QCOMPARE(a4FooterTime(in.printedAt), QStringLiteral("5 Friday April 2024 - 03:07 PM"));
        const QString all = Probe::text(path);
        QVERIFY(all.contains("PURCHASE RETURN #P-9"));
        // Twice and no more: once for the sale, although it is split into three tables, and once
        // for the return without lines.
        QCOMPARE(all.count("Total: "), 2);
        QVERIFY(all.contains("1800.00"));
    }

    // The day book on screen with a page of rows whose sums are known: the footers under "By Bank",
    // "By Cash", "By Advance Balance" and "Due" show their columns' sums, and what the window shows
    // of them moves with the columns as the grid scrolls sideways (the pixels on screen are those of
    // the footer drawn afresh at each step).
    void dayBookFootersOnScreen() {
        // The day book opens on the current day, so the clock is fixed before the controller is
        // made.
        timing::setNowOverride([] { return QDateTime(QDate(2024, 4, 30), QTime(10, 0)); });
        QJsonArray rows;
        // The cash amounts are 10.25, 20.5, 30.75 and 41, together 102.50; the other columns are
        // the same four times over, so the bank column comes to 400 and the dues to 6. byAdj and
        // voucherValue have figures too, to show that not every column of numbers gets a sum.
        for (int i = 0; i < 4; ++i)
            rows.append(QJsonObject{{"_id", QStringLiteral("e%1").arg(i)},
                                    {"type", "sale"},
                                    {"voucherNo", "X"},
                                    {"byCash", 10.25 * (i + 1)},
                                    {"byBank", 100},
                                    {"byAdvanceBalance", 3},
                                    {"byDue", 1.5},
                                    {"byAdj", 7},
                                    {"voucherValue", 5}});
        rows.append(QJsonObject{{"_id", "blank"}, {"type", "receipt"}, {"voucherNo", "Y"}});  // no figures: counts 0
        server->on("/reports/v2/day-book", ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", rows}}));
        UserModel admin;
        admin.admin = true;
        session->user.set(admin);
        // A real window is needed, as the test reads pixels back from the screen further down.
        test::HostWindow window;
        QVERIFY(window.open());
        // Put in the registry before the page is built, so the page and the test work with the
        // same controller.
        auto* c = Registry::instance().put<DayBookController>();
        // The page has a parent and an owner here. It is declared after the window, so it is
        // destroyed first and takes itself off its parent, which then does not delete it again.
        std::unique_ptr<QWidget> page(new day_book::DayBookView(window.host()));
        page->resize(1366, 768);
        page->show();
        QTRY_VERIFY(c->dayBookEntries.size() == 5 && !c->grid.tableLoading());
        DataGrid* grid = nullptr;
        // All five rows are on one page, so the footers, which add up the rows shown, cover the
        // whole answer.
        QTRY_VERIFY((grid = test::shownGrid(page.get())) != nullptr && grid->shown()->shownCount() == 5);
        const QList<std::pair<const char*, const char*>> sums{
            {"byBank", "400.00"}, {"byCash", "102.50"}, {"byAdvanceBalance", "12.00"}, {"byDue", "6.00"}};
        for (const auto& [key, sum] : sums)
            QCOMPARE(grid->footerText(QString::fromLatin1(key)), QString::fromLatin1(sum));
        QCOMPARE(grid->footerText(QStringLiteral("date")), QStringLiteral("Total"));
        // A column without a sum shows nothing in the footer, not 0.00, although its cells add up
        // to 28.
        QCOMPARE(grid->footerText(QStringLiteral("byAdj")), QString());
        // The workbook's "Total:" row holds the same sums under the same columns, and nothing else
        // (read back by exceljs).
        {
            test::ExcelJsPeer peer;
            if (!peer.available()) QFAIL(qPrintable(peer.error));
            QStringList opened;
            {
                const auto restore = test::catchExports(opened);
                test::await(c->exportToCsv());
            }
            QCOMPARE(opened.size(), 1);
            const QJsonArray sheet = peer.firstSheetRows(opened.first());
            QVERIFY2(!sheet.isEmpty(), qPrintable(peer.error));
            QStringList titles;
            for (const QJsonValue& v : sheet.first().toArray()) titles << v.toObject().value("value").toString();
            const QJsonArray total = sheet.last().toArray();
            QCOMPARE(total.at(0).toObject().value("value").toString(), QStringLiteral("Total:"));
            // Keyed by title, as the sheet read back knows the columns' heads and not their keys.
            const QHash<QString, double> expected{
                {"By Bank", 400}, {"By Cash", 102.5}, {"By Advance Balance", 12}, {"Due", 6}};
            // Makes sure the two columns without a sum are in the file; if they were missing, the
            // loop below could not show that their totals are blank.
            QVERIFY(titles.contains(QStringLiteral("By Adj")) && titles.contains(QStringLiteral("Voucher Value")));
            // Starts at 1 because the first cell of the row holds the word "Total:".
            for (qsizetype k = 1; k < titles.size(); ++k) {
                if (expected.contains(titles.at(k)))
                    QCOMPARE(total.at(k).toObject().value("value").toDouble(), expected.value(titles.at(k)));
                else
                    QVERIFY2(total.at(k).isNull() || total.at(k).isUndefined(), qPrintable(titles.at(k)));
            }
        }

        // The footer strips as the window shows them, against the same strips drawn afresh.
        QWidget* top = page->window();
        // The strips are found by the end of their class name and searched for at each call, so
        // strips made or hidden by a resize are taken into account.
        auto strips = [grid] {
            QList<QWidget*> out;
            for (QWidget* w : grid->findChildren<QWidget*>())
                if (QByteArray(w->metaObject()->className()).endsWith("GridFooterStrip") && w->isVisible()) out << w;
            return out;
        };
        QVERIFY(!strips().isEmpty());
        // Compares two pictures of each strip: what the window has on screen, stale pixels
        // included, and the strip drawn anew. It returns false instead of failing, so the callers
        // can try again until the window has been painted.
        auto onScreenMatchesFresh = [&] {
            for (QWidget* strip : strips()) {
                // grabWindow counts from the window's corner, so the strip's own corner is mapped
                // to the window first.
                const QPoint at = strip->mapTo(top, QPoint(0, 0));
                const qreal dpr = top->devicePixelRatioF();
                const QImage shown = top->screen()
                                         ->grabWindow(top->winId(), at.x(), at.y(), strip->width(), strip->height())
                                         .toImage()
                                         .convertToFormat(QImage::Format_RGB32);
                // Both pictures are brought to the same format, as images with different formats
                // would not compare equal even with the same colours.
                const QImage fresh = strip->grab().toImage().convertToFormat(QImage::Format_RGB32);
                if (shown.isNull() || shown.size() != fresh.size() * dpr || shown != fresh) return false;
            }
            return true;
        };
        QTRY_VERIFY(onScreenMatchesFresh());
        QScrollBar* side = grid->sideScrollBar();
        // Without a range to scroll through, the steps below would leave the grid where it is and
        // prove nothing.
        QVERIFY(side->isVisible() && side->maximum() > 0);
        // Halfway, to the far right and back to the start, so that movement in both directions is
        // covered.
        for (int value : {side->maximum() / 2, side->maximum(), 0}) {
            side->setValue(value);
            QTRY_VERIFY2(onScreenMatchesFresh(), qPrintable(QStringLiteral("scrolled to %1").arg(value)));
        }
        side->setValue(side->maximum());
        test::saveSettled(page.get(), QStringLiteral("day_book_footers"));
        page->resize(700, 768);
        // A narrower page changes the width of the strips, after which the screen has to match
        // again.
        QTRY_VERIFY(onScreenMatchesFresh());
        test::saveSettled(page.get(), QStringLiteral("day_book_footers"));
    }

    // The day book: the first query, footers over the page shown, a load the filter stops.
    void dayBook() {
        timing::setNowOverride([] { return QDateTime(QDate(2024, 4, 30), QTime(10, 0)); });
        QJsonArray rows;
        // Thirty entries of 10 in cash and a last one with neither type nor amount: 31 in all,
        // more than one page of 25.
        for (int i = 0; i < 30; ++i)
            rows.append(QJsonObject{
                {"_id", QStringLiteral("e%1").arg(i)}, {"type", "sale"}, {"byCash", 10}, {"voucherNo", "X"}});
        rows.append(QJsonObject{{"_id", "n"}, {"voucherNo", "Y"}});
        server->on("/reports/v2/day-book", ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", rows}}));
        test::ToastRecorder toasts;
        auto* c = new DayBookController;
        c->onInit();
        QVERIFY(test::waitUntil([&] { return c->dayBookEntries.size() == 31 && !c->grid.tableLoading(); }));
        const QList<GridColumn> columns = c->grid.tableColumns;
        // Pages through the controller's rows without a page on screen, building each row with
        // dayBookRow. The columns are captured by value, so the function does not depend on this
        // local.
        test::RecordPages<LedgerAioItemModel> shown(
            columns, [columns](const LedgerAioItemModel& e, qsizetype i) { return dayBookRow(columns, e, i); },
            c->dayBookEntries);
        const auto query = server->requestsTo("/reports/v2/day-book").first().query;
        // From and to are the same day, the one the clock was fixed at.
        QCOMPARE(query.queryItemValue("from"), QStringLiteral("30-04-2024"));
        QCOMPARE(query.queryItemValue("to"), QStringLiteral("30-04-2024"));
        QCOMPARE(query.queryItemValue("location"), QStringLiteral("loc1"));
        // Index 30 is the entry without a type. Both cells get a text in place of the missing
        // value, and "NULL" is the one that voucherRoute finds no page for.
        QCOMPARE(cell(columns, shown.held().at(30), "type").toString(), QStringLiteral("NULL"));
        QCOMPARE(cell(columns, shown.held().at(30), "description").toString(), QStringLiteral("N/A"));
        // Page 2 of 25 holds 6 rows; the footer sums those only.
        const GridPage page2 = shown.page(GridPageRequest{.page = 2}, c->grid.pageSize());
        QCOMPARE(page2.totalPages, 2);
        QCOMPARE(page2.rows.size(), 6);
        DataGrid grid(c->grid.tableColumns);
        grid.setRows(page2.rows);
        QCOMPARE(grid.footerText("byCash"), QStringLiteral("50.00"));
        // No dates: a toast, no request, the rows kept and no spinner.
        server->requests.clear();
        // The reset clears the dates and then loads again, and that load is what the missing dates
        // stop.
        test::await(c->resetFilters());
        QVERIFY(toasts.messages().contains(QStringLiteral("Please select date range")));
        QVERIFY(!c->grid.tableLoading());
        QCOMPARE(c->dayBookEntries.size(), 31);
        // The dates are filled in again so that only the missing location can stop this load; the
        // date message would otherwise come up instead.
        c->fromDateController.setText("01-04-2024");
        c->toDateController.setText("30-04-2024");
        c->selectedLocations.clear();
        test::await(c->getReports());
        QVERIFY(toasts.messages().contains(QStringLiteral("Please select at least one location")));
        QVERIFY(server->requests.isEmpty());
        QVERIFY(!c->grid.tableLoading());
        delete c;
    }

    // Receivables: today and all the user's locations first; "Reset" drops only the account group.
    void receivables() {
        timing::setNowOverride([] { return QDateTime(QDate(2024, 4, 30), QTime(10, 0)); });
        UserModel user;
        LocationModel l1, l2;
        l1.id = "l1";
        l1.name = "One";
        l2.id = "l2";
        l2.name = "Two";
        // Two locations, so the test can tell the user's full list from the one currently
        // selected.
        user.locations = QList<LocationModel>{l1, l2};
        session->user.set(user);
        server->on("/accounts", ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", QJsonArray{}}}));
        server->on("/reports/receivable", ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", QJsonArray{}}}));
        auto* c = new TotalReceivableController;
        c->onInit();
        QVERIFY(
            test::waitUntil([&] { return !server->requestsTo("/reports/receivable").isEmpty() && !c->isLoading(); }));
        // Read fully decoded, because the comma between the ids may travel in its percent form.
        QCOMPARE(server->requestsTo("/accounts").first().query.queryItemValue("location", QUrl::FullyDecoded),
                 QStringLiteral("l1,l2"));
        QCOMPARE(server->requestsTo("/accounts").first().query.queryItemValue("payable"), QStringLiteral("-1"));
        // The first report asks for the day only: no location, no customer and no group appear in
        // the text.
        QCOMPARE(QString::fromUtf8(server->requestsTo("/reports/receivable").first().rawQuery),
                 QStringLiteral("from=30-04-2024&to=30-04-2024"));
        // Both filters are set, and only one of them is expected to outlive the reset.
        c->accountGroupController.setText("g1");
        AccountModel customer;
        customer.id = "c9";
        c->selectedCustomer.set(customer);
        // Emptied so that the first request found below is the one the reset sends and not the one
        // from onInit.
        server->requests.clear();
        test::await(c->resetFilter());
        // The chosen customer is still there and the dates are kept, while "g1" no longer appears.
        QCOMPARE(QString::fromUtf8(server->requestsTo("/reports/receivable").first().rawQuery),
                 QStringLiteral("customer=c9&from=30-04-2024&to=30-04-2024"));
        delete c;
    }

    // The payables' CSV: "Total Payable (Bill).csv" in the downloads folder, and where it went.
    void payableCsv() {
        // Points the downloads at the temporary folder, so the test writes nothing into the user's
        // own.
        qputenv("KEMORA_DOWNLOAD_DIR", env->filePath("downloads").toUtf8());
        server->on("/accounts", ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", QJsonArray{}}}));
        server->on("/reports/payable",
                   ScriptedAnswer::json(QJsonObject{{"success", true},
                                                    {"data", QJsonArray{QJsonObject{{"_id", "b1"},
                                                                                    {"billNo", "PV-1"},
                                                                                    {"customerName", "Cochin"},
                                                                                    {"finalTotal", 500},
                                                                                    {"dueAmount", 120}}}}}));
        test::ToastRecorder toasts;
        auto* c = new TotalPayableController;
        c->onInit();
        QVERIFY(test::waitUntil([&] { return c->billList.size() == 1 && !c->isLoading(); }));
        DataGrid grid(c->billGrid.tableColumns);
        // The grid gets its row by hand, built with the same function and columns as the report's
        // table.
        grid.setRows({bill_reports::billRow(c->billGrid.tableColumns, c->billList.at(0), 0)});
        c->billGrid.attachGrid(&grid, [&grid] { return grid.snapshot(); });
        // The argument picks the table to write, 1 being the bills, and the path of the finished
        // file comes back.
        const QString path = c->exportToCsv(1);
        QCOMPARE(path, env->filePath("downloads") + "/Total Payable (Bill).csv");
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString csv = QString::fromUtf8(file.readAll());
        // Each head is in quotes, so a comma inside a text cannot be taken for the start of a new
        // column.
        QVERIFY2(csv.contains("\"S/n\",\"Bill NO\",\"Customer\",\"Total Amount\",\"Payable\""), qPrintable(csv));
        QVERIFY2(csv.contains("\"PV-1\",\"Cochin\""), qPrintable(csv));
        QVERIFY(toasts.messages().contains(
            QStringLiteral("Saved in %1").arg(QDir::toNativeSeparators(env->filePath("downloads")))));
        // A folder that cannot be made: an error toast, no path.
        qputenv("KEMORA_DOWNLOAD_DIR", "/proc/no-such/folder");
        QVERIFY(c->exportToCsv(0).isEmpty());
        QCOMPARE(toasts.toasts.last().type, AlertType::error);
        // The variable belongs to the process, so it is taken back for the tests that follow.
        qunsetenv("KEMORA_DOWNLOAD_DIR");
        delete c;
    }

    // A ledger of 10,000 entries fills both formats' models in at most twice the time of one.
    void bothRowSetsCost() {
        // Sales alternate with receipts into the account, so the rows take both ways of finding
        // the side: by type alone and by comparing ids.
        QList<TransactionModel> list;
        for (int i = 0; i < 10000; ++i)
            list << tx(entry(i % 2 ? "sale" : "receipt", i, {{"to", QJsonObject{{"_id", kAccount}}}, {"balance", i}}));
        const QList<GridColumn> f1 = ledger_tables::columnsF1(), f2 = ledger_tables::columnsF2();
        const RxList<TransactionModel> entries(list);
        // Builds one model and fills it by binding it to the list. It keeps references to the
        // columns and the entries, so both have to outlive it. The row function comes in as a
        // pointer, which lets F1 and F2 share this code.
        const auto model =
            [&entries](const QList<GridColumn>& columns,
                       GridRow (*row)(const QList<GridColumn>&, const TransactionModel&, qsizetype, const QString&)) {
                auto rows = std::make_unique<RecordTableModel<TransactionModel>>(
                    columns,
                    [&columns, row](const TransactionModel& t, qsizetype i) { return row(columns, t, i, kAccount); });
                rows->bind(entries);
                return rows;
            };
        // The best of five runs is used, since other work on the machine can only make a run
        // slower. The row count makes sure that the model was in fact filled.
        const double one = test::bestOfFiveNs([&] { QCOMPARE(model(f1, &ledger_tables::rowF1)->rowCount(), 10000); });
        const double both = test::bestOfFiveNs([&] {
            QCOMPARE(model(f1, &ledger_tables::rowF1)->rowCount(), 10000);
            QCOMPARE(model(f2, &ledger_tables::rowF2)->rowCount(), 10000);
        });
        // The times are in nanoseconds, hence the division by a million. Where the bound applies
        // it leaves some room: if one model takes 10 ms, both may take 2 * 10 + 10 / 5 = 22 ms.
        qInfo("one row set %.1f ms, both %.1f ms", one / 1e6, both / 1e6);
        // The bound is checked in the optimised build made for the benchmarks only.
#ifdef KEMORA_BENCH_BOUNDS
        QVERIFY2(both <= 2 * one + one / 5, qPrintable(QStringLiteral("%1 vs %2").arg(both).arg(one)));
#endif
    }
};

KEMORA_TEST_MAIN(TestLedgers)
}  // namespace tst_ledgers
#include "tst_ledgers.moc"
