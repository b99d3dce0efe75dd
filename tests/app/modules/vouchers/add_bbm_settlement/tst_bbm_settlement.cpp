// The bill-by-bill settlement voucher against a real HTTP server: the route's arguments, the
// selection (toggles, select all, kinds kept across switches), the body (each line's own type, what
// is still due on it), the settled amounts as a table, the save's refusals and its success; the page at 1366 x 768 and
// its notice at 400.
#include "app/modules/vouchers/add_bbm_settlement/controllers/add_bbm_settlement_controller.h"
#include "app/modules/vouchers/add_bbm_settlement/views/add_bbm_settlement_view.h"
#include "app/platform/installation_settings.h"
#include "app/platform/registry.h"
#include "app/platform/ui/screen_routes.h"
#include "app/session/ui/userstate_controller.h"
#include "app/widgets/data_grid/data_grid.h"
#include "app/widgets/data_grid/grid_model.h"
#include "tests/support/coro.h"
#include "tests/support/session_at.h"
#include "tests/support/settled_grab.h"
#include "tests/support/test_main.h"
#include "tests/support/test_server.h"
#include "tests/support/toast_recorder.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTableView>
#include <QTest>

namespace tst_bbm_settlement {

using namespace kemora;
using test::grabSettled;
using test::screenshotDir;
using test::ScriptedAnswer;

namespace {

const QString kRoute = QStringLiteral("/add-bbm-settlement");

QJsonObject doc(const QString& id, const QString& type, double amount, double due) {
    return QJsonObject{{"_id", id},
                       {"type", type},
                       {"voucherNo", QString("N-" + id)},
                       {"to", QJsonObject{{"name", "Asha Traders"}}},
                       {"amount", amount},
                       {"byDue", due}};
}

QVariant arguments(const QString& route = kRoute) {
    return QVariantList{route, false,
                        QJsonObject{{"_id", "ac-asha"}, {"name", "Asha Traders"}, {"type", "sundry-debtors"}}};
}

// The shown texts of one column, top to bottom.
QStringList columnTexts(DataGrid* grid, const QString& key) {
    QStringList out;
    const int column = columnIndex(grid->shown()->columns(), key);
    for (int r = 0; r < grid->shown()->rowCount(); ++r)
        out << grid->shown()->index(r, column).data(GridModel::RawRole).toString();
    return out;
}

// A click on the box of a row.
void tick(DataGrid* grid, int row) {
    QTableView* view = grid->view(DataGrid::middlePane);
    const QRect cell = view->visualRect(grid->shown()->index(row, columnIndex(grid->shown()->columns(), "select")));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, QPoint(cell.left() + 18, cell.center().y()));
}

}  // namespace

class TestBbmSettlement : public QObject {
    Q_OBJECT

    // The page's controller, its closing counted.
    AddBbmSettlementController* recorded(AddBbmSettlementController* c) {
        c->closePage = [this] { ++closed; };
        return c;
    }

    std::unique_ptr<test::TestServer> server;
    int closed = 0;

    // The settlement page of `c` in `host` at 1366 × 768, shown: the page, and its grid of open
    // documents once it shows the two open sales (a wait that ran out fails the calling test).
    static std::pair<QWidget*, DataGrid*> showPage(QWidget& host, AddBbmSettlementController* c) {
        host.resize(1366, 768);
        auto* view = add_bbm_settlement::addBbmSettlementView(c);
        view->setParent(&host);
        view->resize(host.size());
        host.show();
        DataGrid* documents = nullptr;
        [&] {
            QTRY_VERIFY((documents = host.findChild<DataGrid*>("openDocuments")) && documents->isVisible() &&
                        documents->shown()->rowCount() == 2);
        }();
        return {view, documents};
    }
    AddBbmSettlementController* opened() {
        auto* c = recorded(Registry::instance().put<AddBbmSettlementController>());
        c->setArguments(arguments());
        if (!test::waitUntil([&] { return !c->isLoading() && !c->openVouchers.isEmpty(); })) return nullptr;
        return c;
    }

private Q_SLOTS:
    void init() {
        closed = 0;
        server = std::make_unique<test::TestServer>();
        installation::setApiBaseUrl(server->baseUrl().toString());
        test::sessionAtMainLocation();
        server->on("/accounts/bbm/get-vouchers/ac-asha", [](const test::RecordedRequest& r) {
            const QString type = r.query.queryItemValue("type", QUrl::FullyDecoded);
            QJsonArray docs;
            if (type == "Sales") docs = {doc("s1", "sale", 1000, 400), doc("s2", "sale", 250, 250)};
            if (type == "Purchases") docs = {doc("p1", "purchase", 600, 600)};
            return ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", docs}});
        });
    }
    void cleanup() {
        Registry::instance().reset();
        installation::reset();
        server.reset();
    }

    // Only ["/add-bbm-settlement", flag, account] loads.
    void argumentsDecideTheLoad_data() {
        QTest::addColumn<QVariant>("args");
        QTest::addColumn<bool>("loads");
        QTest::newRow("none") << QVariant() << false;
        QTest::newRow("another route") << arguments("/ledger") << false;
        QTest::newRow("the route") << arguments() << true;
    }
    void argumentsDecideTheLoad() {
        QFETCH(QVariant, args);
        QFETCH(bool, loads);
        auto* c = recorded(Registry::instance().put<AddBbmSettlementController>());
        c->setArguments(args);
        if (loads) {
            QVERIFY(test::waitUntil([&] { return c->openVouchers.size() == 2 && !c->isLoading(); }));
            QCOMPARE(server->requestsTo("/accounts/bbm/get-vouchers/ac-asha")
                         .first()
                         .query.queryItemValue("type", QUrl::FullyDecoded),
                     QStringLiteral("Sales"));
        } else {
            // A load would have started at once (its loading state is set before the request).
            QVERIFY(!c->isLoading());
            QVERIFY(!c->account.value().id.has_value());
            QVERIFY(server->requests.isEmpty());
        }
    }

    // Ticking twice leaves the selection as it was; "select all" flips each row; a sale and a
    // purchase go out in one body, each with its type and what is still due on it.
    void selectionAndBody() {
        auto* c = opened();
        QVERIFY(c);
        const auto sales = c->getVouchers();
        c->handleSelectVoucher(sales[0]);
        c->handleSelectVoucher(sales[0]);
        QVERIFY(c->settlement.value().voucherLines.isEmpty());
        c->handleSelectVoucher(sales[0]);
        c->selectAllVouchers();  // s1 selected: it goes, s2 comes
        QCOMPARE(c->settlement.value().voucherLines.size(), 1);
        QCOMPARE(c->settlement.value().voucherLines.first().voucherId, std::optional<QString>("s2"));
        c->selectAllVouchers();  // back to s1 alone
        c->chooseKind(1);
        QVERIFY(test::waitUntil([&] { return !c->isLoading() && c->getVouchers().size() == 1; }));
        c->handleSelectVoucher(c->getVouchers().first());
        c->narrationController.setText(QString());
        server->on("/accounts/bbm/create-voucher", ScriptedAnswer::json(QJsonObject{{"success", true}}), "POST");
        test::ToastRecorder toasts;
        test::await(c->saveHandler());
        QCOMPARE(server->requestsTo("/accounts/bbm/create-voucher").size(), 1);
        const QJsonObject body = server->requestsTo("/accounts/bbm/create-voucher").first().json().toObject();
        QCOMPARE(body.keys(),
                 (QStringList{"account", "addedBy", "business", "location", "narration", "voucherLines", "voucherNo"}));
        QCOMPARE(body.value("narration").toString(), QString());
        QVERIFY(body.value("narration").isString());
        QCOMPARE(body.value("location").toString(), QStringLiteral("loc1"));
        QVERIFY(body.value("voucherNo").isNull() && body.value("business").isNull());
        QCOMPARE(body.value("account").toObject().value("_id").toString(), QStringLiteral("ac-asha"));
        QJsonArray lines = body.value("voucherLines").toArray();
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines[0].toObject().value("voucherType").toString(), QStringLiteral("sale"));
        QCOMPARE(lines[0].toObject().value("amount").toDouble(), 400.0);  // its due, not its whole 1000
        QCOMPARE(lines[1].toObject().value("voucherType").toString(), QStringLiteral("purchase"));
        QCOMPARE(closed, 1);
        QCOMPARE(toasts.messages(), QStringList{"BBM Settlement Voucher Created"});
    }

    // What a document is settled at: never more than is due on it, nor below 0; a document with
    // nothing due is not taken (the form says so).
    void settledAtWhatIsDue_data() {
        QTest::addColumn<QJsonValue>("amount");
        QTest::addColumn<QJsonValue>("due");
        QTest::addColumn<double>("settled");  // -1: not taken
        QTest::newRow("partly paid") << QJsonValue(1000) << QJsonValue(400) << 400.0;
        QTest::newRow("nothing paid") << QJsonValue(1000) << QJsonValue(1000) << 1000.0;
        QTest::newRow("due above the amount") << QJsonValue(500) << QJsonValue(800) << 500.0;
        QTest::newRow("no due given") << QJsonValue(750.5) << QJsonValue() << 750.5;
        QTest::newRow("a fraction of a paisa") << QJsonValue(100) << QJsonValue(0.12345) << 0.1235;
        QTest::newRow("nothing due") << QJsonValue(1000) << QJsonValue(0) << -1.0;
        QTest::newRow("overpaid") << QJsonValue(1000) << QJsonValue(-20) << -1.0;
    }
    void settledAtWhatIsDue() {
        QFETCH(QJsonValue, amount);
        QFETCH(QJsonValue, due);
        QFETCH(double, settled);
        QJsonObject row{{"_id", "x1"}, {"type", "sale"}, {"voucherNo", "N-x1"}, {"amount", amount}};
        if (!due.isUndefined()) row.insert("byDue", due);
        AddBbmSettlementController c;
        test::ToastRecorder toasts;
        c.handleSelectVoucher(AddBbmSettlementController::Document::fromJson(row));
        if (settled < 0) {
            QVERIFY(c.selectedLines.isEmpty());
            QCOMPARE(toasts.messages(), QStringList{"Nothing is due on N-x1"});
            return;
        }
        QCOMPARE(c.selectedLines.size(), 1);
        QCOMPARE(c.selectedLines.at(0).amount.value_or(-1), settled);
        QCOMPARE(
            QJsonObject(c.body().toJson()).value("voucherLines").toArray().at(0).toObject().value("amount").toDouble(),
            settled);
    }

    // Refusals: nothing selected; a save while one runs; a refused save keeps the page.
    void saveRefusals() {
        auto* c = opened();
        QVERIFY(c);
        test::ToastRecorder toasts;
        test::await(c->saveHandler());
        QCOMPARE(toasts.messages(), QStringList{"No vouchers selected"});
        c->handleSelectVoucher(c->getVouchers().first());
        server->on(
            "/accounts/bbm/create-voucher",
            [](const test::RecordedRequest&) {
                ScriptedAnswer a = ScriptedAnswer::json(QJsonObject{{"success", false}, {"response", "Refused"}});
                a.delayMs = 300;
                return a;
            },
            "POST");
        toasts.clear();
        fire(c->saveHandler());
        test::await(c->saveHandler());
        QCOMPARE(toasts.messages(), QStringList{});  // the second press does nothing
        QVERIFY(test::waitUntil([&] { return !c->isLoading(); }));
        QCOMPARE(server->requestsTo("/accounts/bbm/create-voucher").size(), 1);
        // The refusal, told once.
        QTRY_COMPARE(toasts.messages(), QStringList{"Refused"});
        QCOMPARE(closed, 0);
        QCOMPARE(c->settlement.value().voucherLines.size(), 1);
    }

    // Both grids follow the controller's lists: a tick in the open documents adds a row below and
    // ticks its own box; a tick below removes it and clears the box above; another kind lists its
    // own documents and keeps the selection.
    void gridsFollowTheSelection() {
        auto* c = opened();
        QVERIFY(c);
        QWidget host;
        const auto [view, documents] = showPage(host, c);
        if (QTest::currentTestFailed()) return;
        auto* selection = host.findChild<DataGrid*>("selectedDocuments");
        QVERIFY(selection);
        GridModel* documentModel = documents->model();
        tick(documents, 1);
        tick(documents, 0);
        QTRY_COMPARE(columnTexts(selection, "voucherNo"), (QStringList{"N-s2", "N-s1"}));
        QCOMPARE(columnTexts(documents, "select"), (QStringList{"true", "true"}));
        tick(selection, 0);
        QTRY_COMPARE(columnTexts(selection, "voucherNo"), QStringList{"N-s1"});
        QCOMPARE(columnTexts(documents, "select"), (QStringList{"true", "false"}));
        QCOMPARE(c->settlement.value().voucherLines.size(), 1);
        c->chooseKind(1);
        QTRY_COMPARE(columnTexts(documents, "voucherNo"), QStringList{"N-p1"});
        QCOMPARE(columnTexts(documents, "select"), QStringList{"false"});
        tick(documents, 0);
        QTRY_COMPARE(columnTexts(selection, "type"), (QStringList{"SALE", "PURCHASE"}));
        QCOMPARE(documents->model(), documentModel);
    }

    // The page: the open sales with their boxes, a tick moves a row into the selection; a notice
    // below 768.
    void page() {
        auto* c = opened();
        QVERIFY(c);
        QWidget host;
        const auto [view, documents] = showPage(host, c);
        if (QTest::currentTestFailed()) return;
        QCOMPARE(columnTexts(documents, "due").first(), QStringLiteral("400.00"));
        tick(documents, 0);
        auto* selection = host.findChild<DataGrid*>("selectedDocuments");
        QTRY_COMPARE(selection->shown()->rowCount(), 1);
        QCOMPARE(columnTexts(selection, "type").first(), QStringLiteral("SALE"));
        QVERIFY(grabSettled(&host).save(screenshotDir() + QStringLiteral("/vouchers_bbm_settlement_1366x768.png")));
        host.resize(400, 800);
        view->resize(host.size());
        QWidget* notice = nullptr;
        QTRY_VERIFY((notice = host.findChild<QWidget*>("bbmSettlementSmall")) && notice->isVisible());
        QVERIFY(grabSettled(&host).save(screenshotDir() + QStringLiteral("/vouchers_bbm_settlement_400x800.png")));
    }
};

KEMORA_TEST_MAIN(TestBbmSettlement)
}  // namespace tst_bbm_settlement
#include "tst_bbm_settlement.moc"
