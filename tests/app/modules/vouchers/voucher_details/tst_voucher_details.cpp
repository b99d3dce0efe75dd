// A voucher's details against a real HTTP server: the lines by side and the payment account's row
// for each kind, "N/A" where the voucher has no lines or date, bills and projects as texts, the
// bill column only with the switch, the latest load only, and the delete (the one right, the
// question, the kind's path, then the details close and tell their opener).
#include "app/modules/vouchers/voucher_details/controllers/voucher_details_controller.h"
#include "app/modules/vouchers/voucher_details/views/voucher_details_view.h"
#include "app/platform/installation_settings.h"
#include "app/platform/registry.h"
#include "app/platform/ui/screen_routes.h"
#include "app/session/session_state.h"
#include "app/session/ui/userstate_controller.h"
#include "app/widgets/data_grid/data_grid.h"
#include "app/widgets/data_grid/grid_model.h"
#include "tests/support/coro.h"
#include "tests/support/replies.h"
#include "tests/support/session_at.h"
#include "tests/support/settled_grab.h"
#include "tests/support/test_main.h"
#include "tests/support/test_server.h"
#include "tests/support/toast_recorder.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

namespace tst_voucher_details {

using namespace kemora;
using test::grabSettled;
using test::screenshotDir;
using test::ScriptedAnswer;
using test::userWith;

namespace {

// The id doubles as the name, so the expected tables can be written with the same word. The
// default type is neither cash nor bank, which suits the party side of a line; the tests pass
// "Cash-in-hand" or "Bank Accounts" where the voucher's mode depends on it.
QJsonObject account(const QString& id, const QString& type = "sundry-creditors") {
    return QJsonObject{{"_id", id}, {"name", id}, {"type", type}};
}

QJsonObject line(const QJsonObject& from, const QJsonObject& to, double amount, const QString& type) {
    return QJsonObject{{"from", from}, {"to", to}, {"amount", amount}, {"type", type}};
}

// The reply carries the voucher under "data" beside a success flag, and every voucher load in
// these tests is answered in this shape.
ScriptedAnswer detail(const QJsonObject& voucher) {
    return ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", voucher}});
}

// The table's rows as texts ("|" between cells), its header first.
QStringList tableText(DataGrid* grid) {
    // Reads the proxy model and not the source entries, so the text has the columns and the row
    // order that the grid presents.
    const GridProxyModel* m = grid->shown();
    QStringList out;
    QStringList head;
    for (int c = 0; c < m->columnCount(); ++c) head << m->headerData(c, Qt::Horizontal).toString();
    out << head.join('|');
    for (int r = 0; r < m->rowCount(); ++r) {
        QStringList cells;
        // Empty cells are kept, so a row has one bar fewer than it has columns: "Rent|||100.00|"
        // is five cells with narration, project and credit empty.
        for (int c = 0; c < m->columnCount(); ++c) cells << m->index(r, c).data().toString();
        out << cells.join('|');
    }
    return out;
}

}  // namespace

// Each test gets its own server, session and registry from init(). The usual path is loaded(),
// which scripts the voucher's answer and waits for the controller to take it, then showDetails(),
// which puts the real view in a host widget so that the grid and labels can be read. The
// confirmation and the closing are replaced by recorders, so a delete runs through without a
// dialog and leaves its trace in `questions` and `closed`.
class TestVoucherDetails : public QObject {
    Q_OBJECT

    // The details with their question and closing recorded.
    VoucherDetailsController* recorded(VoucherDetailsController* c) {
        // Answers yes without suspending, so the delete goes on as if the user had agreed. The
        // question is taken by value and therefore lives in the coroutine's own frame.
        c->confirm = [this](QString q) -> QCoro::Task<bool> {
            questions << q;
            co_return true;
        };
        c->close = [this] { ++closed; };
        return c;
    }

    std::unique_ptr<test::TestServer> server;
    UserstateController* session = nullptr;
    // One test object serves every test and data row, so init() has to clear this and `closed`, or
    // counts would carry over.
    QStringList questions;
    int closed = 0;

    // The answer is scripted before the controller gets its arguments, which hold a voucher with
    // nothing but its id; everything else must come from the server. The wait asks for a voucher
    // id as well as for the end of loading. On a timeout the result is null, so callers check it
    // before going on.
    VoucherDetailsController* loaded(const QJsonObject& voucher) {
        server->on("/payment/detail/v1", detail(voucher));
        auto* c = recorded(Registry::instance().put<VoucherDetailsController>());
        c->setArguments(QVariantList{QVariant::fromValue(VoucherModel::fromJson(QJsonObject{{"_id", "v1"}}))});
        if (!test::waitUntil([&] { return !c->isLoading() && c->voucher.value().id.has_value(); })) return nullptr;
        return c;
    }

    // The details view of `c` in `host` at 1366 × 768, and its lines grid once it shows (else null).
    struct ShownDetails {
        QWidget* view;
        DataGrid* lines;
    };
    // The view becomes a child of `host`, which then owns it. Callers keep the host on the stack,
    // so the view is gone before cleanup() resets the registry that holds its controller.
    // Parenting comes before host.show(), since showing a parent shows the children it already
    // has.
    static ShownDetails showDetails(QWidget& host, VoucherDetailsController* c) {
        host.resize(1366, 768);
        auto* view = voucher_details::voucherDetailsView(c);
        view->setParent(&host);
        view->resize(host.size());
        host.show();
        DataGrid* lines = nullptr;
        // The grid is looked up again on each try, because it need not exist yet when the host is
        // first shown.
        test::waitUntil(
            [&] { return (lines = host.findChild<DataGrid*>(QStringLiteral("voucherLines"))) && lines->isVisible(); });
        // After a timeout the grid may have been found but still be hidden; that case is turned
        // into null too, so one check by the caller covers both.
        return {view, lines && lines->isVisible() ? lines : nullptr};
    }

private Q_SLOTS:
    // The server comes first because its base URL is known only once it exists, and the
    // installation must point there before a test creates a controller that sends requests.
    // Bill-by-bill starts switched on; tests that compare the table's columns set it themselves.
    void init() {
        questions.clear();
        closed = 0;
        server = std::make_unique<test::TestServer>();
        installation::setApiBaseUrl(server->baseUrl().toString());
        session = test::sessionAtMainLocation();
        SessionState::current()->billByBillManagement.set(true);
    }
    // The registry is reset while the server still exists, so controllers are let go before the
    // address they talk to disappears.
    void cleanup() {
        Registry::instance().reset();
        installation::reset();
        server.reset();
    }

    // The large layout's lines table and the "Final" figures, by kind.
    void linesBySide_data() {
        QTest::addColumn<QJsonObject>("voucher");
        QTest::addColumn<bool>("billByBill");
        QTest::addColumn<QStringList>("table");
        QTest::addColumn<QStringList>("final");  // caption, account, mode
        const QJsonObject cash = account("Cash", "Cash-in-hand"), bank = account("Federal", "Bank Accounts");
        // The two parties are debited 100 and 50, and the cash account closes the table with the
        // final total of 150 on the credit side.
        QJsonObject pay{{"_id", "v1"},
                        {"type", "payment"},
                        {"finalTotal", 150},
                        {"date", "2026-12-15T10:30:00Z"},
                        {"transactionLines", QJsonArray{line(cash, account("Rent"), 100, "payment"),
                                                        line(cash, account("Power"), 50, "payment")}}};
        // Changing this copy leaves `pay` as it was, so the plain payment row and the billed row
        // can share their base fields.
        QJsonObject billed = pay;
        QJsonObject first = line(cash, account("Rent"), 100, "payment");
        first["bbbmLines"] = QJsonArray{QJsonObject{{"voucher_No", "B1"}, {"amountPaid", 40}},
                                        QJsonObject{{"voucher_No", "B2"}, {"amountPaid", 60}}};
        first["projectLines"] = QJsonArray{QJsonObject{{"project", QJsonObject{{"name", "Shop"}}}, {"amount", 100}}};
        // The share of 250 is deliberately different from the line's 100: the expected row "Kochi
        // > 250.0" takes its figure from the share itself, with its own narration, and puts
        // nothing under Debit or Credit.
        first["costCentreLines"] = QJsonArray{
            QJsonObject{{"costCentre", QJsonObject{{"name", "Kochi"}}}, {"amount", 250}, {"narration", "half"}}};
        billed["transactionLines"] = QJsonArray{first};
        billed["finalTotal"] = 100;
        QTest::newRow("payment, cash") << pay << false
                                       << QStringList{"Particulars|Narration|Project|Debit|Credit", "Rent|||100.00|",
                                                      "Power|||50.00|", "Cash||||150.00"}
                                       << QStringList{"Payment Account", "Cash", "Cash"};
        // The mirror image of a payment: the party that gives is credited with 80 and the bank
        // that receives is debited in the closing row.
        QJsonObject receipt{{"_id", "v1"},
                            {"type", "receipt"},
                            {"finalTotal", 80},
                            {"transactionLines", QJsonArray{line(account("Asha"), bank, 80, "receipt")}}};
        QTest::newRow("receipt, bank") << receipt << false
                                       << QStringList{"Particulars|Narration|Project|Debit|Credit", "Asha||||80.00",
                                                      "Federal|||80.00|"}
                                       << QStringList{"Received Account", "Federal", "Bank"};
        // Both ends of each journal line name the same account, so the side comes from the line's
        // type: "journalDebit" puts 70.00 under Debit, "journalCredit" under Credit. A journal has
        // no payment account, hence the blank closing row and the "N/A" figures.
        QJsonObject journal{
            {"_id", "v1"},
            {"type", "journal"},
            {"finalTotal", 70},
            {"transactionLines", QJsonArray{line(account("Rent"), account("Rent"), 70, "journalDebit"),
                                            line(account("Loan"), account("Loan"), 70, "journalCredit")}}};
        QTest::newRow("journal") << journal << false
                                 << QStringList{"Particulars|Narration|Project|Debit|Credit", "Rent|||70.00|",
                                                "Loan||||70.00", "||||"}
                                 << QStringList{"", "N/A", "N/A"};
        // Unlike in a journal, equal ends in a payment leave the line without an amount on either
        // side, while the closing row still shows the final total of 10.00.
        QJsonObject same{{"_id", "v1"},
                         {"type", "payment"},
                         {"finalTotal", 10},
                         {"transactionLines", QJsonArray{line(cash, cash, 10, "payment")}}};
        QTest::newRow("from = to: neither side")
            << same << false << QStringList{"Particulars|Narration|Project|Debit|Credit", "Cash||||", "Cash||||10.00"}
            << QStringList{"Payment Account", "Cash", "Cash"};
        // With the switch on there are six columns. The two bills share one cell, joined by a
        // comma, and their 40 and 60 make up the line's 100.
        QTest::newRow("bills, projects and a cost centre")
            << billed << true
            << QStringList{"Particulars|Narration|BBM|Project|Debit|Credit",
                           "Rent||B1: 40.00,B2: 60.00|Shop: 100.00|100.00|", "Kochi > 250.0|half||||",
                           "Cash|||||100.00"}
            << QStringList{"Payment Account", "Cash", "Cash"};
        QJsonObject empty{{"_id", "v1"}, {"type", "payment"}, {"finalTotal", 0}};
        // With no line to take an account from, the closing row remains, named "N/A" and showing
        // 0.00.
        QTest::newRow("no lines, no date")
            << empty << false << QStringList{"Particulars|Narration|Project|Debit|Credit", "N/A||||0.00"}
            << QStringList{"Payment Account", "N/A", "N/A"};
    }
    void linesBySide() {
        QFETCH(QJsonObject, voucher);
        QFETCH(bool, billByBill);
        QFETCH(QStringList, table);
        QFETCH(QStringList, final);
        // Set before loaded() creates the controller, so the load and the view both see the row's
        // own setting.
        SessionState::current()->billByBillManagement.set(billByBill);
        auto* c = loaded(voucher);
        QVERIFY(c);
        QCOMPARE((QStringList{c->debitAccountTypeName(), c->accountName(), c->voucherMode()}), final);
        QWidget host;
        auto [view, lines] = showDetails(host, c);
        QVERIFY(lines);
        QCOMPARE(tableText(lines), table);
        // Four of the six rows carry no date: the receipt, the journal, the one with equal ends
        // and the empty one. The billed voucher inherits its date from `pay`.
        if (!voucher.contains("date"))
            QCOMPARE(host.findChild<QLabel*>(QStringLiteral("field:Date"))->text(), QStringLiteral("N/A"));
        if (voucher.value("type") == "journal") {
            // One of the journal's two lines is a debit, so the count is 1 and the debit total is
            // that line's 70.
            QCOMPARE(c->totalDebitItem(), 1);
            QCOMPARE(host.findChild<QLabel*>(QStringLiteral("debitTotal"))->text(), QStringLiteral("70.00"));
        }
        // One data row is enough for the pictures, so the others skip the grabs and the small
        // layout.
        if (QTest::currentDataTag() == QLatin1String("payment, cash")) {
            const QString file = screenshotDir() + QStringLiteral("/vouchers_details_1366x768.png");
            QVERIFY(grabSettled(&host).save(file));
            host.resize(400, 800);
            // Nothing here ties the view's size to the host's, so it is resized by hand; the small
            // layout is then waited for.
            view->resize(host.size());
            QTRY_VERIFY(host.findChild<QWidget*>(QStringLiteral("voucherDetailsSmall")) &&
                        host.findChild<QWidget*>(QStringLiteral("voucherDetailsSmall"))->isVisible());
            QVERIFY(grabSettled(&host).save(screenshotDir() + QStringLiteral("/vouchers_details_400x800.png")));
        }
    }

    // After an edit the details load the voucher again: the table follows the reloaded lines (one
    // renamed, one added with a cost-centre share drawn tinted, one gone) and grows with them.
    void linesFollowAReload() {
        SessionState::current()->billByBillManagement.set(false);
        const QJsonObject cash = account("Cash", "Cash-in-hand");
        auto* c = loaded(QJsonObject{{"_id", "v1"},
                                     {"type", "payment"},
                                     {"finalTotal", 150},
                                     {"transactionLines", QJsonArray{line(cash, account("Rent"), 100, "payment"),
                                                                     line(cash, account("Power"), 50, "payment")}}});
        QVERIFY(c);
        QWidget host;
        auto [view, lines] = showDetails(host, c);
        QVERIFY(lines);
        // The header, Rent, Power and the closing Cash row.
        QCOMPARE(tableText(lines).size(), 4);
        const int before = lines->height();
        QJsonObject water = line(cash, account("Water"), 30, "payment");
        water["costCentreLines"] =
            QJsonArray{QJsonObject{{"costCentre", QJsonObject{{"name", "Kochi"}}}, {"amount", 30}}};
        server->on("/payment/detail/v1",
                   detail(QJsonObject{
                       {"_id", "v1"},
                       {"type", "payment"},
                       {"finalTotal", 150},
                       {"transactionLines", QJsonArray{line(cash, account("Rent, office"), 120, "payment"), water}}}));
        // Loads through the controller already on screen, without new arguments or a new view, so
        // what changes is the table's content.
        test::await(c->getVoucherData("v1"));
        // The grid is fetched again and not reused, so the test holds even if the reload builds
        // another one. Five texts are the header, two lines, the cost-centre share and the closing
        // row.
        QTRY_VERIFY((lines = host.findChild<DataGrid*>(QStringLiteral("voucherLines"))) && lines->isVisible() &&
                    tableText(lines).size() == 5);
        QCOMPARE(tableText(lines), (QStringList{"Particulars|Narration|Project|Debit|Credit", "Rent, office|||120.00|",
                                                "Water|||30.00|", "Kochi > 30.0||||", "Cash||||150.00"}));
        // Positions count from 0 without the header, so 1 is Water and 2 its Kochi share.
        // shownRow() translates the shown position into the row that rowTinted() expects.
        QVERIFY(!lines->rowTinted(lines->shown()->shownRow(1)));
        QVERIFY(lines->rowTinted(lines->shown()->shownRow(2)));
        // Three rows under the header have become four, so the grid must be taller by exactly one
        // row height.
        QCOMPARE(lines->height(), before + lines->style().options.rowHeight);
        // The entries alone changing (no new voucher) still reach the table.
        c->lines.removeAt(2);
        // Compared without waiting, so the table and its height must follow the removal at once.
        QCOMPARE(tableText(lines).size(), 4);
        QCOMPARE(lines->height(), before);
    }

    // Only the latest load is shown, whatever order the answers come in.
    void latestLoadOnly() {
        server->on("/payment/detail/old", [](const test::RecordedRequest&) {
            ScriptedAnswer a = detail(QJsonObject{{"_id", "old"}, {"type", "payment"}});
            // Holds this answer back long enough for the one to the later request to overtake it.
            a.delayMs = 400;
            return a;
        });
        server->on("/payment/detail/new", detail(QJsonObject{{"_id", "new"}, {"type", "payment"}}));
        auto* c = recorded(Registry::instance().put<VoucherDetailsController>());
        // Neither load is awaited, so both are under way together and the second is the latest.
        fire(c->getVoucherData("old"));
        fire(c->getVoucherData("new"));
        // Asking for the request to "old" as well proves that the earlier load really reached the
        // server and was not simply dropped before sending.
        QVERIFY(
            test::waitUntil([&] { return server->requestsTo("/payment/detail/old").size() == 1 && !c->isLoading(); }));
        // The late answer of "old" has come back and been handled.
        QVERIFY(test::repliesDrained());
        // Had the late answer been taken, the id would now read "old".
        QCOMPARE(c->voucher.value().id, std::optional<QString>("new"));
    }

    // Delete: "Delete All Vouchers" only; the kind's path; after success the details close and
    // tell their opener.
    void deleteFromDetails_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QStringList>("permissions");
        QTest::addColumn<QString>("path");  // empty: refused
        QTest::newRow("kind's own right is not enough") << "payment" << QStringList{"Delete Payment Vouchers"} << "";
        // Payments and receipts are deleted through the same path; the journal has its own.
        QTest::newRow("payment") << "payment" << QStringList{"Delete All Vouchers"} << "/receipt";
        QTest::newRow("receipt") << "receipt" << QStringList{"Delete All Vouchers"} << "/receipt";
        QTest::newRow("journal") << "journal" << QStringList{"Delete All Vouchers"} << "/journal";
    }
    void deleteFromDetails() {
        QFETCH(QString, type);
        QFETCH(QStringList, permissions);
        QFETCH(QString, path);
        // Both paths answer, so a delete sent to the wrong one would still succeed and be caught
        // by the request count on the expected path.
        for (const char* p : {"/receipt", "/journal"})
            server->on(p, ScriptedAnswer::json(QJsonObject{{"success", true}}), "DELETE");
        session->user.set(userWith(permissions));
        auto* c = loaded(QJsonObject{{"_id", "v1"}, {"type", type}, {"transactionLines", QJsonArray{}}});
        QVERIFY(c);
        test::ToastRecorder toasts;
        // Connected before the delete starts, so the signal cannot be missed.
        QSignalSpy deleted(c, &VoucherDetailsController::deleted);
        c->deleteHandler();
        // A refusal is expected at once: the message is there without waiting, and the question
        // was never asked.
        if (path.isEmpty()) {
            QCOMPARE(toasts.messages(), QStringList{"You Are Not Authorized For This"});
            QVERIFY(questions.isEmpty());
            return;
        }
        // wait() counts an emission made after it is called. That holds here because the delete
        // needs the server's answer, which arrives while the event loop runs.
        QVERIFY(deleted.wait(5000));
        QCOMPARE(server->requestsTo(path).size(), 1);
        // The body names the voucher by its id and carries nothing else, since the whole object is
        // compared.
        QCOMPARE(server->requestsTo(path).first().json().toObject(), (QJsonObject{{"_id", "v1"}}));
        QCOMPARE(questions, QStringList{"Are you sure you want to remove"});
        QCOMPARE(closed, 1);
        QCOMPARE(toasts.messages(), QStringList{"Voucher Has Been Deleted"});
    }
};

KEMORA_TEST_MAIN(TestVoucherDetails)
}  // namespace tst_voucher_details
#include "tst_voucher_details.moc"
