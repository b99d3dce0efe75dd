// The controllers of the sales lists and the sale detail against a real HTTP server: the queries of
// the cards, the grid and the drafts key by key, the counters of an answer, the latest answer only,
// the order of the steps before a delete, the column-filter watcher, the texts of balances, tags,
// badges and item lines, the GST summary, the point-of-sale openings and the public invoice link.
#include "tests/app/helpers/export/exceljs_peer.h"

#include "app/helpers/export/export_helper.h"
#include "app/modules/documents/kit/controllers/document_actions.h"
#include "app/modules/documents/kit/views/sale_print_dialog.h"
#include "app/modules/documents/kit/widgets/tax_summary_table.h"
#include "app/modules/sales/all_sales/controllers/all_sales_controller.h"
#include "app/modules/sales/all_sales/views/all_sales_view.h"
#include "app/modules/sales/kit/controllers/draft_sales_controller.h"
#include "app/modules/sales/kit/controllers/sale_detail_controller.h"
#include "app/modules/sales/kit/controllers/sales_controller.h"
#include "app/modules/sales/kit/widgets/sale_card.h"
#include "app/modules/sales/sale_detail/views/sale_detail_view.h"
#include "app/modules/sales/sales/views/sales_view.h"
#include "app/platform/http_overrides.h"
#include "app/platform/installation_settings.h"
#include "app/platform/registry.h"
#include "app/platform/timing.h"
#include "app/platform/ui/screen_routes.h"
#include "app/routes/app_pages.h"
#include "app/routes/router.h"
#include "app/session/ui/userstate_controller.h"
#include "app/widgets/drop_downs.h"
#include "app/widgets/form_containers.h"
#include "tests/support/coro.h"
#include "tests/support/host_window.h"
#include "tests/support/replies.h"
#include "tests/support/session_at.h"
#include "tests/support/settled_grab.h"
#include "tests/support/shown_widgets.h"
#include "tests/support/test_main.h"
#include "tests/support/test_server.h"
#include "tests/support/toast_recorder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QGridLayout>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace tst_sales_controllers {

using namespace kemora;
using test::ScriptedAnswer;
using Items = QList<QPair<QString, QString>>;

// A controller of the point of sale, as its binding registers it.
class PosController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;
};

namespace {

// The counters follow from the documents: two of them give a totalDocs and a "to" of 2. "from"
// stays 1 even for an empty page, and the number of pages is always 1. With std::nullopt the
// answer carries no limit at all, which is not the same as a limit of 0.
QJsonObject pageOf(const QJsonArray& docs, std::optional<int> limit = 25, int pageNo = 0) {
    QJsonObject page{{"docs", docs},    {"pageNo", pageNo}, {"totalDocs", docs.size()},
                     {"totalPages", 1}, {"from", 1},        {"to", docs.size()}};
    if (limit) page.insert("limit", *limit);
    return QJsonObject{{"success", true}, {"data", page}};
}

// The keys in `more` are inserted last and replace the defaults, so a test names only what matters
// to it. With {"isPaid", false} and {"dueAmount", 40} the result is an unpaid sale that still has
// the total of 100.
QJsonObject saleJson(const QString& id, const QString& invoice, const QJsonObject& more = {}) {
    QJsonObject s{{"_id", id}, {"invoiceNo", invoice}, {"finalTotal", 100}, {"isPaid", true}, {"saleType", "Sales"}};
    for (auto it = more.begin(); it != more.end(); ++it) s.insert(it.key(), it.value());
    return s;
}

// The list keeps the order in which the keys were sent, so comparing it checks the order as well
// as the values. Decoding in full means that a value with "&" or "#" matches only if it was
// encoded properly on the way out.
Items items(const test::RecordedRequest& r) {
    return r.query.queryItems(QUrl::FullyDecoded);
}

// Meant for checks that an answer changes nothing. There is no new state to wait for then, so
// latestAnswerOnly and deleteQuestion call this before they compare or count.
bool drain() {
    return test::repliesDrained();
}

SaleModel sale(const QJsonObject& json) {
    return SaleModel::fromJson(json);
}

sale_model::ItemLine itemLine(const QJsonObject& json) {
    return sale_model::ItemLine::fromJson(json);
}

}  // namespace

// Each test runs against its own server and its own session, set up by init() and taken down by
// cleanup(). What the tests share is global: the registry, the installation settings, the time
// scale and the two hooks `passcode` and `confirm`. A test that replaces any other global has to
// restore it itself, as excelExportReadBack does with the file opener.
class TestSalesControllers : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestServer> server;

    // The registry holds the controller and this is only a pointer to it. After a reset of the
    // registry it must not be used until signIn() has set it again.
    UserstateController* session = nullptr;
    // The passcode and confirm hooks as they were before the test. Tests replace them with lambdas
    // that refer to their own local variables, so the originals must be back before another test
    // calls them.
    std::function<void(std::function<void()>)> m_passcode;
    std::function<void(QString, documents_kit::document_actions::YesAction, bool)> m_confirm;

    // Sale "INV-1" open in its detail, loaded, with the server ready to delete it.
    void openDeletableSaleDetail(test::HostWindow& window, SaleDetailController*& c) {
        // The detail and the delete are scripted before the page is opened, because the page asks
        // for its record as soon as it is there. The second answer is tied to the DELETE method
        // and leaves other requests to "/sale" alone.
        server->on("/sale/detail",
                   ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", saleJson("s-1", "INV-1")}}));
        server->on("/sale", ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", QJsonObject{}}}), "DELETE");
        QVERIFY(window.open(QStringLiteral("list"), {1366, 768}, &AppPages::table()));
        fire(window.nav()->pushNamed(QStringLiteral("/sale-detail"), QVariantList{QStringLiteral("s-1")}));
        // The page's controller is taken from the registry, where opening the route has put it.
        // The checks here leave only this helper when they fail, and `c` may then be null or not
        // loaded; callers therefore look at currentTestFailed() before they use it.
        c = Registry::instance().find<SaleDetailController>();
        QVERIFY(c);
        QTRY_VERIFY(c->sale.value().invoiceNo.value_or(QString()) == QStringLiteral("INV-1") && !c->isLoading());
    }

    // Signs in without a server by filling the session's values directly. The default user is an
    // admin; tests about permissions put another user in its place. The business lists three
    // locations: the current one, one to be found by its id and one that has an id but no name.
    void signIn(bool admin = true, const QString& locationId = QStringLiteral("l-kochi")) {
        session = Registry::instance().putPermanent<UserstateController>();
        UserModel user;
        user.admin = admin;
        session->user.set(user);
        LocationModel here;
        // An empty argument leaves the id unset instead of storing an empty text. This is the case
        // in which the queries must still send an empty location.
        if (!locationId.isEmpty()) here.id = locationId;
        here.name = QStringLiteral("Kochi Main Store");
        session->selectedLocation.set(here);
        BusinessModel business;
        LocationModel other;
        other.id = QStringLiteral("l-calicut");
        other.name = QStringLiteral("Calicut Branch");
        LocationModel unnamed;
        unnamed.id = QStringLiteral("l-unnamed");
        // The current location is in the list too, so a sale made at "l-kochi" can be shown with
        // the name "Kochi Main Store".
        business.locations = QList<LocationModel>{here, other, unnamed};
        session->business.set(business);
    }

private Q_SLOTS:
    void init() {
        // The lists' waits at a tenth of their length: the tests wait for events, not for time.
        timing::setScale(0.1);
        // The hooks are noted before the test body runs, which is the last moment at which they
        // are sure to be the ones that cleanup() should put back.
        m_passcode = documents_kit::document_actions::passcode;
        m_confirm = documents_kit::document_actions::confirm;
        // The server has to exist before the base address can be taken from it, and the address
        // has to be set before a controller sends its first request.
        server = std::make_unique<test::TestServer>();
        installation::setApiBaseUrl(server->baseUrl().toString());
        signIn();
    }
    // The order matters. Replies on their way are let in while the controllers and the server
    // still exist, then the hooks are put back, then the registry drops the controllers and the
    // session. The server goes last, when no registered controller is left to call it.
    void cleanup() {
        timing::setScale(1);
        drain();
        documents_kit::document_actions::passcode = m_passcode;
        documents_kit::document_actions::confirm = m_confirm;
        Registry::instance().reset();
        installation::reset();
        server.reset();
    }

    // ---- the card list ------------------------------------------------------------------------

    void cardsQuery_data() {
        QTest::addColumn<QString>("location");
        QTest::addColumn<bool>("filtered");
        QTest::addColumn<Items>("expected");
        // The keys that every request of the cards starts with. The location is appended last in
        // all rows, because the comparison is by order too.
        const Items first{{"type", "Sales"}, {"pageNo", "0"}, {"limit", "25"}};
        QTest::newRow("first page") << "l-kochi" << false << (first + Items{{"location", "l-kochi"}});
        // A location without an id is not left out: the key is sent with an empty value.
        QTest::newRow("no location id") << "" << false << (first + Items{{"location", ""}});
        // Once the panel has been applied, its untouched fields travel as empty values, here
        // "payment" and "to", while the plain first page does not send them at all. The search
        // text holds "&", "=", a blank and "#", each of which would split or cut the query if it
        // were sent unencoded.
        QTest::newRow("every panel key, also empty, the typed number as typed")
            << "l-kochi" << true
            << (first + Items{{"search", "A&B=1 #"},
                              {"customer", "c-1"},
                              {"payment", ""},
                              {"from", "01-12-2026"},
                              {"to", ""},
                              {"location", "l-kochi"}});
    }
    void cardsQuery() {
        QFETCH(QString, location);
        QFETCH(bool, filtered);
        QFETCH(Items, expected);
        // init() has already signed in at "l-kochi". The registry is emptied so that the session
        // can be built again with the location of this row.
        Registry::instance().reset();
        signIn(true, location);
        server->on("/sale", ScriptedAnswer::json(pageOf({})));
        auto* c = Registry::instance().putPermanent<SalesController>();
        // The two ways into a load: applying the panel starts the request by itself and returns
        // nothing to wait for, while getSales() is awaited. The wait below serves both.
        if (filtered) {
            c->searchController.setText(QStringLiteral("A&B=1 #"));
            c->customerController.setText(QStringLiteral("c-1"));
            c->fromDateController.setText(QStringLiteral("01-12-2026"));
            c->filterHandler(false);
        } else {
            test::await(c->getSales());
        }
        QVERIFY(test::waitUntil([&] { return server->requestsTo("/sale").size() == 1 && !c->isLoading(); }));
        QCOMPARE(items(server->requestsTo("/sale").first()), expected);
    }

    void cardsTakeTheAnswersCounters_data() {
        QTest::addColumn<QJsonObject>("answer");
        QTest::addColumn<int>("limit");
        QTest::addColumn<int>("totalDocs");
        QTest::addColumn<int>("cards");
        // An answer without any counters falls back to a limit of 25 and a total of 0, although it
        // does bring one card. The total is taken from the answer, not counted from the cards.
        QTest::newRow("no limit: 25, no counters: 0")
            << QJsonObject{{"success", true}, {"data", QJsonObject{{"docs", QJsonArray{saleJson("s-1", "INV-1")}}}}}
            << 25 << 0 << 1;
        QTest::newRow("the server's figures")
            << pageOf({saleJson("s-1", "INV-1"), saleJson("s-2", "INV-2")}, 50) << 50 << 2 << 2;
        QTest::newRow("an empty page") << pageOf({}, 25) << 25 << 0 << 0;
    }
    void cardsTakeTheAnswersCounters() {
        QFETCH(QJsonObject, answer);
        QFETCH(int, limit);
        QFETCH(int, totalDocs);
        QFETCH(int, cards);
        server->on("/sale", ScriptedAnswer::json(answer));
        auto* c = Registry::instance().putPermanent<SalesController>();
        // Values that no row expects. If the answer were ignored, or a missing counter left the
        // old figure standing, 100 or 9 would show up in the comparison.
        c->limit.set(100);
        c->totalDocs.set(9);
        test::await(c->getSales());
        QCOMPARE(c->limit(), limit);
        QCOMPARE(c->totalDocs(), totalDocs);
        QCOMPARE(int(c->sales.size()), cards);
        // A failed load keeps the page as it was and ends the loading.
        server->on("/sale", ScriptedAnswer::json(QJsonObject{{"response", "down"}}, 500));
        // The second load meets status 500. The cards of the first answer must still be there, and
        // the loading flag must be down again, or the page would stay covered.
        test::await(c->getSales());
        QCOMPARE(int(c->sales.size()), cards);
        QVERIFY(!c->isLoading());
    }

    void resetAndReopenLoadUnfiltered() {
        server->on("/sale", ScriptedAnswer::json(pageOf({saleJson("s-1", "INV-1")})));
        auto* c = Registry::instance().putPermanent<SalesController>();
        // Page and limit are set as well as the conditions, because opening the page treats them
        // differently: the conditions go, the page and the limit stay.
        c->pageNo.set(2);
        c->limit.set(50);
        c->searchController.setText(QStringLiteral("INV"));
        c->paymentController.setText(QStringLiteral("Due"));
        // Opening the page in the shell reloads without conditions and empties the panel.
        QWidget* page = generateRoute(QStringLiteral("/sales"));
        QVERIFY(test::waitUntil([&] { return server->requestsTo("/sale").size() == 1 && !c->isLoading(); }));
        // The page was made without a window to hold it, so the test deletes it. The controller is
        // registered as permanent and can still be read afterwards.
        delete page;
        const Items sent = items(server->requestsTo("/sale").first());
        // Page 2 and limit 50 are sent as set, but neither "INV" nor "Due". The panel's keys are
        // missing altogether, not sent empty as they are after applying the panel.
        QCOMPARE(sent, (Items{{"type", "Sales"}, {"pageNo", "2"}, {"limit", "50"}, {"location", "l-kochi"}}));
        QVERIFY(c->searchController.text().isEmpty() && c->paymentController.text().isEmpty());
    }

    // Three different gaps end in the same empty text: an id that no location has, a location
    // without a name and a business without a list of locations. The caller never has to tell them
    // apart.
    void getLocationName_data() {
        QTest::addColumn<bool>("withList");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("expected");
        QTest::newRow("match") << true << "l-calicut"
                               << "Calicut Branch";
        QTest::newRow("no match") << true << "l-nowhere"
                                  << "";
        QTest::newRow("match without a name") << true << "l-unnamed"
                                              << "";
        QTest::newRow("no list") << false << "l-calicut"
                                 << "";
    }
    void getLocationName() {
        QFETCH(bool, withList);
        QFETCH(QString, id);
        QFETCH(QString, expected);
        // A fresh BusinessModel carries no locations, which is not the same as an empty list. The
        // function is static and works from the session, so no SalesController is needed here.
        if (!withList) session->business.set(BusinessModel());
        QCOMPARE(SalesController::getLocationName(id), expected);
    }

    void cardTexts_data() {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QStringList>("badges");
        // The GST type is stored in lower case and shown in capitals. The badges come in a fixed
        // order: GST type, return, customer treatment and, at the end, the location's name.
        QTest::newRow("paid, LGST, return, treatment, location")
            << QJsonObject{{"isPaid", true},          {"finalTotal", 123.4},
                           {"gstType", "lgst"},       {"saleReturnTotal", 5},
                           {"location", "l-calicut"}, {"taxData", QJsonObject{{"customerTreatment", "B2C"}}}}
            << QString::fromUtf8(" ₹123.40") << QStringList{"LGST", "RETURN", "B2C", "Calicut Branch"};
        // An unpaid sale shows what is due out of the total, 18 of 118. A return total of 0 counts
        // as no return. The location's badge is there even when no name is found, so the list
        // holds one empty text and is not empty.
        QTest::newRow("due 18 of 118; empty GST type and no return: no badges but the location")
            << QJsonObject{{"isPaid", false}, {"finalTotal", 118},    {"dueAmount", 18},
                           {"gstType", ""},   {"saleReturnTotal", 0}, {"location", "l-nowhere"}}
            << QString::fromUtf8(" ₹18.00 of  ₹118.00") << QStringList{""};
        QTest::newRow("order, repair, project")
            << QJsonObject{{"isPaid", true},      {"finalTotal", 1},      {"isForOrder", true},
                           {"isForRepair", true}, {"isForProject", true}, {"location", "l-kochi"}}
            << QString::fromUtf8(" ₹1.00") << QStringList{"ORDER", "REPAIR", "PROJECT", "Kochi Main Store"};
    }
    void cardTexts() {
        QFETCH(QJsonObject, json);
        QFETCH(QString, amount);
        QFETCH(QStringList, badges);
        const SaleModel s = sale(json);
        // The texts are compared with their blanks: the amount starts with one, and two stand
        // between "of" and the second currency sign.
        QCOMPARE(sales_kit::saleAmountText(s, QString::fromUtf8("₹")), amount);
        QCOMPARE(sales_kit::saleCardBadges(s, true), badges);
    }

    // ---- latest answer only ---------------------------------------------------------------------

    void latestAnswerOnly_data() {
        // Four controllers go through one scenario: two loads in a row, of which the first is
        // answered last.
        QTest::addColumn<QString>("list");
        QTest::newRow("cards") << "cards";
        QTest::newRow("drafts") << "drafts";
        QTest::newRow("grid") << "grid";
        QTest::newRow("detail") << "detail";
    }
    void latestAnswerOnly() {
        QFETCH(QString, list);
        const QString path = list == "drafts" ? "/draft/sale" : list == "detail" ? "/sale/detail" : "/sale";
        int asked = 0;
        // The first request is answered late with the old record, the second at once with the new.
        server->on(path, [&asked, list](const test::RecordedRequest&) {
            const bool first = ++asked == 1;
            const QJsonObject doc = saleJson(first ? "s-old" : "s-new", first ? "OLD" : "NEW");
            // The detail expects the record itself under "data", the three lists expect a page
            // with the record in it.
            ScriptedAnswer a =
                ScriptedAnswer::json(list == "detail" ? QJsonObject{{"success", true}, {"data", doc}} : pageOf({doc}));
            // Late enough to come after the second, which the grid sends only after its wait.
            if (first) a.delayMs = 400 + 2 * timing::scaled(AllSalesController::kReloadDelayMs);
            return a;
        });
        // These functions cover up how the four controllers differ in their calls and fields, so
        // that the steps after the branches are written once.
        std::function<QString()> shown;
        std::function<bool()> loading;
        std::function<bool()> loadingShown;  // while a load runs; none: as `loading`
        std::function<void()> load;
        if (list == "cards") {
            auto* c = Registry::instance().putPermanent<SalesController>();
            load = [c] { fire(c->getSales()); };
            shown = [c] { return c->sales.isEmpty() ? QString() : c->sales.at(0).invoiceNo.value_or(QString()); };
            loading = [c] { return c->isLoading(); };
        } else if (list == "drafts") {
            auto* c = new DraftSalesController(this);
            load = [c] { fire(c->getDrfts()); };
            shown = [c] { return c->sales.isEmpty() ? QString() : c->sales.at(0).invoiceNo.value_or(QString()); };
            loading = [c] { return c->isLoading(); };
        } else if (list == "grid") {
            auto* c = new AllSalesController(this);
            // No grid view is attached in this test, so the columns that the rows are built from
            // are set by hand.
            c->stateManager.tableColumns = allSalesColumns();
            // The grid does not send at once but waits a moment first. The load counts as done
            // when that wait is over; without this, the second call could fall into the first
            // one's wait, and the two would become a single request.
            load = [c] {
                c->getSales();
                QVERIFY(test::waitUntil([c] { return !c->isWaiting(); }));
            };
            shown = [c] { return c->sales.isEmpty() ? QString() : c->sales.at(0).invoiceNo.value_or(QString()); };
            // The overlay and the grid's own loading flag (the grid steps aside) go up and down together.
            loading = [c] { return c->isLoading() || c->stateManager.tableLoading(); };
            // Here both flags are asked for with "and", while `loading` joins them with "or".
            // During a load both must be up, after it both must be down, so one that lags behind
            // fails either check.
            loadingShown = [c] { return c->isLoading() && c->stateManager.tableLoading(); };
        } else {
            auto* c = new SaleDetailController(this);
            load = [c] { fire(c->getData(QStringLiteral("s"))); };
            shown = [c] { return c->sale.value().invoiceNo.value_or(QString()); };
            loading = [c] { return c->isLoading(); };
        }
        load();
        // The first request must have reached the server before the second is sent. The handler
        // tells old from new by the order of arrival, so otherwise the wrong load could get the
        // late answer.
        QVERIFY(test::waitUntil([&] { return asked == 1; }));
        if (loadingShown) QVERIFY(loadingShown());
        load();
        QVERIFY(test::waitUntil([&] { return shown() == "NEW"; }));
        // The second answer ends the loading by itself, although the first request is still open
        // at this point.
        QVERIFY(!loading());
        // The late answer to the first request arrives now: it changes nothing.
        QVERIFY(drain());
        QCOMPARE(shown(), QStringLiteral("NEW"));
        QVERIFY(!loading());
    }

    // ---- deletes --------------------------------------------------------------------------------

    void deleteOrder_data() {
        // The expected steps pin where each delete asks for its permission. The detail's sale asks
        // after the passcode and the question; the detail's return, the card and the grid ask
        // before anything else; the draft does not ask at all.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("permissions");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("deletePath");  // empty: nothing is sent
        const QString refused = QStringLiteral("toast:You Are Not Authorized For This");
        QTest::newRow("detail sale: passcode, question, then refused")
            << "detailSale" << QStringList{} << QStringList{"passcode", "confirm", refused} << "";
        // An allowed delete of a sale shows no toast here, while the delete of a return, two rows
        // on, reports "Success".
        QTest::newRow("detail sale allowed")
            << "detailSale" << QStringList{"Delete Sales"} << QStringList{"passcode", "confirm"} << "/sale";
        QTest::newRow("detail return: permission first")
            << "detailReturn" << QStringList{} << QStringList{refused} << "";
        QTest::newRow("detail return allowed") << "detailReturn" << QStringList{"Delete Sales Return"}
                                               << QStringList{"passcode", "confirm", "toast:Success"} << "/sale/return";
        QTest::newRow("card: permission first") << "card" << QStringList{} << QStringList{refused} << "";
        QTest::newRow("grid: permission first") << "grid" << QStringList{} << QStringList{refused} << "";
        QTest::newRow("draft: no permission asked")
            << "draft" << QStringList{} << QStringList{"passcode", "confirm"} << "/draft/sale";
    }
    void deleteOrder() {
        QFETCH(QString, kind);
        QFETCH(QStringList, permissions);
        QFETCH(QStringList, steps);
        QFETCH(QString, deletePath);
        test::ToastRecorder toasts;
        session->user.set(test::userWith(permissions));
        // The fallback accepts a request to whatever path. A delete sent to the wrong address
        // would therefore succeed, and is caught only by comparing the paths at the end.
        server->setFallback(ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", QJsonObject{}}}));
        QStringList log;
        // The number of toasts already written to the log. takeToasts() goes on from there, so
        // that no toast is logged twice.
        qsizetype seen = 0;
        // Called at the start of each hook, before the hook's own entry. A toast raised between
        // two steps thus lands between them in the log, and one raised after the last step is
        // fetched by the call near the end.
        auto takeToasts = [&] {
            for (; seen < toasts.toasts.size(); ++seen) log << QStringLiteral("toast:") + toasts.messages().at(seen);
        };
        bool done = false;
        // Stands in for a passcode entered correctly: the action runs at once, in the same call.
        documents_kit::document_actions::passcode = [&](std::function<void()> action) {
            takeToasts();
            log << "passcode";
            action();
        };
        documents_kit::document_actions::confirm = [&](QString message,
                                                       documents_kit::document_actions::YesAction onYes, bool) {
            takeToasts();
            log << "confirm";
            QCOMPARE(message, QStringLiteral("Are you sure you want to remove"));
            // The lambda takes the action and the flag as parameters and captures nothing. A
            // coroutine keeps copies of its parameters, but the lambda itself is a temporary that
            // is gone after this statement; captures read after the first suspension would point
            // into it.
            fire([](documents_kit::document_actions::YesAction yes, bool* flag) -> QCoro::Task<> {
                co_await yes();
                *flag = true;
            }(onYes, &done));
        };
        // The record is marked as a return only for the return's handler, so each handler gets the
        // kind of record it is meant for.
        const SaleModel record = sale(saleJson("s-9", "INV-9", {{"isSaleReturn", kind == "detailReturn"}}));
        if (kind == "detailSale")
            (new SaleDetailController(this))->deleteSaleHandler(record);
        else if (kind == "detailReturn")
            (new SaleDetailController(this))->deleteSaleReturnHandler(record);
        else if (kind == "card")
            Registry::instance().putPermanent<SalesController>()->deleteSaleHandler(record);
        else if (kind == "grid")
            (new AllSalesController(this))->deleteSaleHandler(record);
        else
            (new DraftSalesController(this))->deleteSaleHandler(record);
        // Where the permission is refused first, the question never comes and `done` would never
        // be set. Waiting is right only after "confirm", which includes the detail's sale, where
        // the refusal comes after the "Yes".
        if (log.contains("confirm")) QVERIFY(test::waitUntil([&] { return done; }));
        takeToasts();
        QCOMPARE(log, steps);
        QStringList deletes;
        // All requests are searched, not just those to the expected path, so a refused delete that
        // was sent anyway, or a second one, appears in the list.
        for (const auto& r : server->requests)
            if (r.method == "DELETE") deletes << r.path;
        QCOMPARE(deletes, deletePath.isEmpty() ? QStringList{} : QStringList{deletePath});
        // The delete must be the very last request, with the record's id in its JSON body. A
        // handler that loaded its list again afterwards would fail here.
        if (!deletePath.isEmpty())
            QCOMPARE(server->requests.last().json().toObject().value("_id").toString(), QStringLiteral("s-9"));
    }

    // The question before a delete, shared by the sale, purchase and stock lists: "Yes" runs the
    // delete only while the asking controller lives, and the question's close flag goes through.
    void askToRemoveFollowsItsOwner_data() {
        QTest::addColumn<bool>("guarded");       // behind the passcode step
        QTest::addColumn<QString>("ownerGoes");  // "", "beforeStep", "beforeYes"
        QTest::addColumn<bool>("closeAnyway");
        QTest::addColumn<QStringList>("steps");
        // The log notes each question as "confirm:", its text and "close" or "keep" for the flag
        // handed on. "yes:" shows what the action returned to the question.
        QTest::newRow("asked, yes") << false << "" << true
                                    << QStringList{"confirm:Delete it?:close", "remove", "yes:true"};
        // The "Yes" of an owner that is gone still has to return, with false and without running
        // the delete, so that the question gets its result.
        QTest::newRow("asked, owner gone before yes")
            << false << "beforeYes" << false << QStringList{"confirm:Delete it?:keep", "yes:false"};
        QTest::newRow("guarded, yes") << true << "" << false
                                      << QStringList{"passcode", "confirm:Are you sure you want to remove:keep",
                                                     "remove", "yes:true"};
        // When the owner goes while the passcode is being entered, the step that follows must not
        // even put the question.
        QTest::newRow("guarded, owner gone before the step passes")
            << true << "beforeStep" << true << QStringList{"passcode"};
        QTest::newRow("guarded, owner gone before yes")
            << true << "beforeYes" << true
            << QStringList{"passcode", "confirm:Are you sure you want to remove:close", "yes:false"};
    }
    void askToRemoveFollowsItsOwner() {
        QFETCH(bool, guarded);
        QFETCH(QString, ownerGoes);
        QFETCH(bool, closeAnyway);
        QFETCH(QStringList, steps);
        QStringList log;
        // Both hooks only store what they are given. The test can then delete the owner at an
        // exact point between the steps, which it could not do if the hooks ran the action
        // themselves.
        std::function<void()> step;
        documents_kit::document_actions::passcode = [&](std::function<void()> action) {
            log << "passcode";
            step = std::move(action);
        };
        documents_kit::document_actions::YesAction yes;
        documents_kit::document_actions::confirm = [&](QString message,
                                                       documents_kit::document_actions::YesAction onYes, bool close) {
            log << QStringLiteral("confirm:%1:%2")
                       .arg(message, close ? QStringLiteral("close") : QStringLiteral("keep"));
            yes = std::move(onYes);
        };
        // The owner is a bare QObject: the functions under test need nothing from it except to
        // notice that it has been destroyed.
        auto* owner = new QObject;
        const documents_kit::document_actions::YesAction remove = [&log]() -> QCoro::Task<bool> {
            log << "remove";
            co_return true;
        };
        if (guarded)
            documents_kit::document_actions::guardAndAskToRemove(owner, remove, closeAnyway);
        else
            documents_kit::document_actions::askToRemove(owner, QStringLiteral("Delete it?"), remove, closeAnyway);
        // std::exchange leaves a null pointer behind, so the second check and the final delete do
        // nothing once the owner is gone. Deleting a null pointer has no effect.
        if (ownerGoes == u"beforeStep") delete std::exchange(owner, nullptr);
        // `step` is empty when the question is asked without a passcode, and `yes` is empty when
        // the question was never put. An empty std::function must not be called.
        if (step) step();
        if (ownerGoes == u"beforeYes") delete std::exchange(owner, nullptr);
        if (yes)
            log << QStringLiteral("yes:%1").arg(test::await(yes()) ? QStringLiteral("true") : QStringLiteral("false"));
        delete owner;
        QCOMPARE(log, steps);
    }

    // A deleted sale leaves the session's list, from the cards and from the detail, which closes.
    void deletedSaleLeavesTheList_data() {
        QTest::addColumn<bool>("fromDetail");
        QTest::newRow("card") << false;
        QTest::newRow("detail") << true;
    }
    void deletedSaleLeavesTheList() {
        QFETCH(bool, fromDetail);
        // One path with two answers, told apart by the method: the GET keeps returning both sales
        // even after the delete.
        server->on("/sale", ScriptedAnswer::json(pageOf({saleJson("s-1", "INV-1"), saleJson("s-2", "INV-2")})), "GET");
        server->on("/sale", ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", QJsonObject{}}}), "DELETE");
        auto* list = Registry::instance().putPermanent<SalesController>();
        test::await(list->getSales());
        QCOMPARE(int(list->sales.size()), 2);
        documents_kit::document_actions::passcode = [](std::function<void()> action) { action(); };
        // Takes the result of the "Yes" action, not merely its end as in deleteOrder. The wait
        // below is therefore met only if the delete reports success.
        bool closed = false;
        documents_kit::document_actions::confirm = [&closed](QString, documents_kit::document_actions::YesAction onYes,
                                                             bool) {
            fire([](documents_kit::document_actions::YesAction yes, bool* flag) -> QCoro::Task<> {
                *flag = co_await yes();
            }(onYes, &closed));
        };
        SaleDetailController* detail = nullptr;
        if (fromDetail) {
            // The detail is created on its own and has no page on screen. It gets its record from
            // the list, which it has to update afterwards although the list belongs to another
            // controller.
            detail = new SaleDetailController(this);
            detail->deleteSaleHandler(list->sales.at(0));
        } else {
            list->deleteSaleHandler(list->sales.at(0));
        }
        QVERIFY(test::waitUntil([&] { return closed; }));
        // The server would still answer with two sales, so a count of 1 means that the record was
        // taken out of the list and not that the list was loaded again.
        QCOMPARE(int(list->sales.size()), 1);
        QCOMPARE(list->sales.at(0).id.value_or(QString()), QStringLiteral("s-2"));
        // The flag is what a detail page goes by to close itself; here it is checked without a
        // page.
        if (detail) QVERIFY(detail->isDeleted());
    }

    // ---- the all-sales grid ---------------------------------------------------------------------

    void gridQuery_data() {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<Items>("expected");
        const Items base{{"pageNo", "0"}, {"limit", "25"}};
        QTest::newRow("default: page 0, 25, Sales, the current location")
            << "" << (base + Items{{"type", "Sales"}, {"location", "l-kochi"}});
        // "All" is not sent as a value: the type key is left out.
        QTest::newRow("All: no type") << "all" << (base + Items{{"location", "l-kochi"}});
        QTest::newRow("no location chosen: an empty value")
            << "noLocation" << (base + Items{{"type", "Sales"}, {"location", ""}});
        // Choices with several values travel as one key with the ids joined by commas. The comma
        // in the typed search is part of its text and is left as it is.
        QTest::newRow("profit, typed number, ids and dates, pickers")
            << "panel"
            << (base + Items{{"type", "Return"},
                             {"profitReport", "true"},
                             {"search", "A&B,1"},
                             {"customer", "c-1"},
                             {"payment", "Due"},
                             {"from", "01-12-2026"},
                             {"to", "16-12-2026"},
                             {"staff", "u-1"},
                             {"addedBy", "u-2"},
                             {"category", "cat-1,cat-2"},
                             {"paymentAccount", "acc-1"},
                             {"location", "l-kochi,l-calicut"}});
        QTest::newRow("sort")
            << "sort" << (base + Items{{"type", "Sales"}, {"sort", "totalAmount:descending"}, {"location", "l-kochi"}});
        // The four filters are set in the order invoiceNo, customer, invoiceNo, all columns. In
        // the query the two for invoiceNo stand side by side, in their own order, each written as
        // column, operation and value with colons between.
        QTest::newRow("filters grouped by column, typed values as typed")
            << "filters"
            << (base +
                Items{{"type", "Sales"},
                      {"filter",
                       "invoiceNo:Contains:1&2,invoiceNo:Equals:INV-3,customer:Starts with:An,all:Greater than:5"},
                      {"location", "l-kochi"}});
    }
    void gridQuery() {
        QFETCH(QString, setup);
        QFETCH(Items, expected);
        server->on("/sale", ScriptedAnswer::json(pageOf({})));
        auto* c = Registry::instance().put<AllSalesController>();  // onInit: the current location, then a load
        // The load from onInit must have arrived before the list of requests is cleared. If it
        // came later, it would be taken for the request under test.
        QVERIFY(test::waitUntil([&] { return server->requestsTo("/sale").size() == 1; }));
        server->requests.clear();
        // The key is the text shown in the picker, the value is the id. The query carries the ids,
        // so a mix-up of the two would send "Clothing" instead of "cat-1".
        auto item = [](const char* key, const char* value) {
            MultiSelectItem i;
            i.key = QString::fromLatin1(key);
            i.value = QString::fromLatin1(value);
            return i;
        };
        if (setup == "all") c->salesType.set(QStringLiteral("All"));
        if (setup == "noLocation") c->selectedLocations.clear();
        if (setup == "panel") {
            c->salesType.set(QStringLiteral("Return"));
            c->showProfit.set(true);
            c->searchController.setText(QStringLiteral("A&B,1"));
            c->customerController.setText(QStringLiteral("c-1"));
            c->paymentController.setText(QStringLiteral("Due"));
            c->fromDateController.setText(QStringLiteral("01-12-2026"));
            c->toDateController.setText(QStringLiteral("16-12-2026"));
            c->staffController.setText(QStringLiteral("u-1"));
            c->addedByController.setText(QStringLiteral("u-2"));
            c->selectedCategories.assign({item("Clothing", "cat-1"), item("Groceries", "cat-2")});
            c->selectedPaymentAccounts.assign({item("Cash", "acc-1")});
            // The current location is already chosen by onInit, so appending gives
            // "l-kochi,l-calicut" in that order.
            c->selectedLocations.append(item("Calicut Branch", "l-calicut"));
        }
        if (setup == "sort") c->gridSort = GridSort{QStringLiteral("totalAmount"), SortDirection::descending};
        if (setup == "filters")
            c->gridFilters = {{QStringLiteral("invoiceNo"), GridFilterType::contains, QStringLiteral("1&2")},
                              {QStringLiteral("customer"), GridFilterType::startsWith, QStringLiteral("An")},
                              {QStringLiteral("invoiceNo"), GridFilterType::equals, QStringLiteral("INV-3")},
                              {allColumnsKey(), GridFilterType::greaterThan, QStringLiteral("5")}};
        // Setting the fields does not load anything, so they can be set one after the other; this
        // call sends them all in one request.
        c->getSales();
        QVERIFY(test::waitUntil([&] { return server->requestsTo("/sale").size() == 1; }));
        QCOMPARE(items(server->requestsTo("/sale").first()), expected);
    }

    void columnFilterWatcher_data() {
        // Every row starts on page 3. Only filters that differ from those last sent lead back to
        // page 0, since page 3 of another selection may not exist; sorting, or taking the last
        // filter away, loads the same page again.
        QTest::addColumn<QString>("step");
        QTest::addColumn<bool>("reloads");
        QTest::addColumn<int>("page");
        QTest::newRow("changed filters: page 0, one reload") << "changed" << true << 0;
        QTest::newRow("filters as last sent: nothing") << "unchanged" << false << 3;
        QTest::newRow("last filter removed: same page") << "removed" << true << 3;
        QTest::newRow("sort: same page") << "sort" << true << 3;
        QTest::newRow("nothing changed, no filter before: nothing") << "none" << false << 3;
    }
    void columnFilterWatcher() {
        QFETCH(QString, step);
        QFETCH(bool, reloads);
        QFETCH(int, page);
        auto* c = new AllSalesController(this);  // not started: no load of its own
        c->stateManager.tableColumns = allSalesColumns();
        c->pageNo.set(3);
        const QList<GridFilter> one{{QStringLiteral("invoiceNo"), GridFilterType::contains, QStringLiteral("10")}};
        // Brings the controller to the state after a load with one filter. Building the query
        // notes the filters as sent, and the flag says that there was a filter. Without these two
        // steps, "unchanged" would look like a new filter and "removed" like no change at all.
        if (step == "unchanged" || step == "removed") {
            c->gridFilters = one;
            c->getPayLoad();  // what was sent
            c->hadColumnFilter = true;
        }
        if (step == "changed" || step == "unchanged")
            c->gridStateChanged(one, std::nullopt);
        else if (step == "removed" || step == "none")
            c->gridStateChanged({}, std::nullopt);
        else
            c->gridStateChanged({}, GridSort{QStringLiteral("invoiceNo"), SortDirection::ascending});
        // A reload that has been scheduled shows in isWaiting() at once. The test looks at the
        // decision only and does not wait for a request.
        QCOMPARE(c->isWaiting(), reloads);
        QCOMPARE(c->pageNo(), page);
    }

    void gridTexts_data() {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<QString>("balance");
        QTest::addColumn<QString>("tags");
        // The grid's text ends in "Paid" or "Due" and starts without the blank that the card's
        // text has. Amounts are written with two decimals, so 123.4 becomes 123.40.
        QTest::newRow("paid 123.4") << QJsonObject{{"isPaid", true}, {"finalTotal", 123.4}}
                                    << QString::fromUtf8("₹123.40 Paid") << "";
        QTest::newRow("50 due of 123.4") << QJsonObject{{"isPaid", false}, {"finalTotal", 123.4}, {"dueAmount", 50}}
                                         << QString::fromUtf8("₹50.00 of  ₹123.40 Due") << "";
        // The tags also have a fixed order, whatever order the data comes in: GST type, order,
        // repair or project, then return. A sale without a GST type has no empty tag in front.
        QTest::newRow("repair with a return, no GST type")
            << QJsonObject{{"isPaid", true}, {"finalTotal", 10}, {"isForRepair", true}, {"saleReturnTotal", 3}}
            << QString::fromUtf8("₹10.00 Paid") << "REPAIR,RETURN";
        QTest::newRow("GST type as stored, order, project") << QJsonObject{{"isPaid", true},
                                                                           {"finalTotal", 0},
                                                                           {"gstType", "IGST"},
                                                                           {"isForOrder", true},
                                                                           {"isForProject", true}}
                                                            << QString::fromUtf8("₹0.00 Paid") << "IGST,ORDER,PROJECT";
    }
    void gridTexts() {
        QFETCH(QJsonObject, json);
        QFETCH(QString, balance);
        QFETCH(QString, tags);
        const SaleModel s = sale(json);
        QCOMPARE(saleBalanceText(s, QString::fromUtf8("₹")), balance);
        QCOMPARE(saleTags(s).join(','), tags);
        // The row carries the same texts, and 0 in the profit and quantity columns without data.
        const QList<GridColumn> columns = allSalesColumns();
        // The number of columns is fixed here on purpose of the check: whoever adds or removes a
        // column in allSalesColumns() has to change this figure too.
        QCOMPARE(columns.size(), 29);
        const GridRow row = allSalesRow(columns, s, 1, QString::fromUtf8("₹"));
        // Cells are looked up by the column's key, so the check does not depend on where a column
        // stands.
        QCOMPARE(row.cells.at(columnIndex(columns, "balance")).toString(), balance);
        QCOMPARE(row.cells.at(columnIndex(columns, "tags")).toString(), tags);
        for (const char* key :
             {"qty", "totalPurchaseCostInc", "totalTaxInput", "taxPayable", "totalGrossProfit", "totalNetProfit"})
            QCOMPARE(row.cells.at(columnIndex(columns, key)).toDouble(), 0.0);
    }

    void profitSwitchNeedsItsPermission_data() {
        QTest::addColumn<QStringList>("permissions");
        QTest::addColumn<bool>("on");
        // The general right to see all sales is not enough for the profit; it has a permission of
        // its own.
        QTest::newRow("without View Sales Profit") << QStringList{"View All Sales"} << false;
        QTest::newRow("with it") << QStringList{"View Sales Profit"} << true;
    }
    void profitSwitchNeedsItsPermission() {
        QFETCH(QStringList, permissions);
        QFETCH(bool, on);
        test::ToastRecorder toasts;
        session->user.set(test::userWith(permissions));
        auto* c = new AllSalesController(this);
        // A refused switch shows the toast and leaves the value off. An accepted one shows
        // nothing.
        c->setShowProfit(true);
        QCOMPARE(c->showProfit(), on);
        QCOMPARE(toasts.messages(), on ? QStringList{} : QStringList{"You Are Not Authorized For This"});
        QVERIFY(!c->isWaiting());  // the switch alone loads nothing
    }

    void resetKeepsProfitAndPutsBackTheCurrentLocation() {
        server->on("/sale", ScriptedAnswer::json(pageOf({})));
        // put() starts the controller, which chooses the current location. This is the state that
        // the reset has to come back to.
        auto* c = Registry::instance().put<AllSalesController>();
        c->showProfit.set(true);
        MultiSelectItem calicut;
        calicut.key = QStringLiteral("Calicut Branch");
        calicut.value = QStringLiteral("l-calicut");
        // assign() replaces the current location by another one. A reset that merely left the
        // locations alone, or emptied them, would fail the checks below.
        c->selectedLocations.assign({calicut});
        c->selectedCategories.assign({calicut});
        c->salesType.set(QStringLiteral("All"));
        c->searchController.setText(QStringLiteral("INV"));
        c->pageNo.set(4);
        // Everything set above except the profit switch goes back: the location to "l-kochi", the
        // type from "All" to "Sales", the page from 4 to 0, with the categories and the search
        // emptied.
        c->filterHandler(true);
        QVERIFY(c->showProfit());
        QCOMPARE(c->selectedLocations.size(), 1);
        QCOMPARE(c->selectedLocations.at(0).value.toString(), QStringLiteral("l-kochi"));
        QVERIFY(c->selectedCategories.isEmpty());
        QCOMPARE(c->salesType(), QStringLiteral("Sales"));
        QCOMPARE(c->pageNo(), 0);
        QVERIFY(c->searchController.text().isEmpty());
    }

    // The Excel export, read back by exceljs: the visible columns' titles, then the page's rows.
    void excelExportReadBack() {
        test::ExcelJsPeer peer;
        // Without the reader the file cannot be checked, so the test is skipped with the reason
        // and does not fail.
        if (!peer.available()) QSKIP(qPrintable(peer.error));
        server->on(
            "/sale",
            ScriptedAnswer::json(pageOf(
                {saleJson("s-1", "INV-1", {{"customer", QJsonObject{{"name", "Anil"}}}}),
                 saleJson("s-2", "INV-2", {{"isPaid", false}, {"dueAmount", 40}}),
                 saleJson("s-3", "INV-3", {{"finalTotal", 942.8199999999999}, {"taxValue", 143.8199999999999}})})));
        auto* c = Registry::instance().put<AllSalesController>();
        // The export takes the rows of the loaded page, so it may start only when all three sales
        // are in and the load is over.
        QVERIFY(test::waitUntil([&] { return c->sales.size() == 3 && !c->isLoading(); }));
        QString opened;
        // The opener is replaced by one that only notes the path, so no program is started for the
        // file. Returning true tells the export that the file was opened.
        setExportFileOpener([&opened](const QUrl& file) {
            opened = file.toLocalFile();
            return true;
        });
        // The opener is global and the lambda writes to a local variable. The guard takes it out
        // again however the function ends, also when a check or the skip macro returns early.
        auto restore = qScopeGuard([] { setExportFileOpener(nullptr); });
        test::await(c->exportToCsv());
        QVERIFY(!opened.isEmpty());
        QVERIFY(opened.endsWith(QStringLiteral("-Reports-All Sales.xlsx")));
        // Row 0 of the first sheet holds the titles, so the sales start at row 1, in the order in
        // which the server sent them.
        const QJsonArray sheets = peer.read(opened);
        QVERIFY2(!sheets.isEmpty(), qPrintable(peer.error));
        const QJsonArray rows = sheets.first().toObject().value("rows").toArray();
        QStringList titles;
        for (const QJsonValue& cell : rows.at(0).toArray()) titles << cell.toObject().value("value").toString();
        QStringList visible;
        // The shown columns, less the row buttons ("action"), which hold no data.
        for (const GridColumn& col : allSalesColumns())
            if (!col.hidden && col.key != QLatin1String("action")) visible << col.title;
        QCOMPARE(titles, visible);
        // The position of a cell is found through the list of visible titles, as hidden columns
        // are not in the file and the grid's own indexes would point beside it.
        QCOMPARE(rows.at(1).toArray().at(visible.indexOf("Invoice No")).toObject().value("value").toString(),
                 QStringLiteral("INV-1"));
        QCOMPARE(rows.at(2).toArray().at(visible.indexOf("Balance")).toObject().value("value").toString(),
                 QString::fromUtf8("₹40.00 of  ₹100.00 Due"));
        QCOMPARE(rows.at(1).toArray().at(visible.indexOf("Total Amount")).toObject().value("value").toDouble(), 100.0);
        // Amounts at the document's decimals: exactly 942.82, not the server's 942.8199999999999.
        const double total =
            rows.at(3).toArray().at(visible.indexOf("Total Amount")).toObject().value("value").toDouble();
        // Compared with "==" because QCOMPARE allows doubles a small difference and would accept
        // 942.8199999999999 as well. On failure the number is printed with 17 digits, enough to
        // show the difference.
        QVERIFY2(total == 942.82, qPrintable(QString::number(total, 'g', 17)));
        const double tax = rows.at(3).toArray().at(visible.indexOf("Tax Amount")).toObject().value("value").toDouble();
        QVERIFY2(tax == 143.82, qPrintable(QString::number(tax, 'g', 17)));
    }

    // ---- drafts ---------------------------------------------------------------------------------

    void draftsPagerKeepsTheSearch() {
        server->on("/draft/sale", ScriptedAnswer::json(pageOf({})));
        auto* c = Registry::instance().put<DraftSalesController>();  // onInit: the first page
        // Each step waits for its own request and for the end of the load, so that the requests
        // can be read by index afterwards.
        QVERIFY(test::waitUntil([&] { return server->requestsTo("/draft/sale").size() == 1 && !c->isLoading(); }));
        c->searchController.setText(QStringLiteral("DR 1&"));
        c->searchHandler();
        QVERIFY(test::waitUntil([&] { return server->requestsTo("/draft/sale").size() == 2 && !c->isLoading(); }));
        // Page 1 with a limit of 50, as the pager asks for it. Nothing is typed again, yet the
        // third request must still carry "DR 1&".
        c->getData(1, 50);
        QVERIFY(test::waitUntil([&] { return server->requestsTo("/draft/sale").size() == 3 && !c->isLoading(); }));
        const auto asked = server->requestsTo("/draft/sale");
        QCOMPARE(items(asked.at(0)),
                 (Items{{"type", "Sales"}, {"pageNo", "0"}, {"limit", "25"}, {"location", "l-kochi"}}));
        QCOMPARE(
            items(asked.at(1)),
            (Items{{"type", "Sales"}, {"pageNo", "0"}, {"limit", "25"}, {"search", "DR 1&"}, {"location", "l-kochi"}}));
        QCOMPARE(
            items(asked.at(2)),
            (Items{{"type", "Sales"}, {"pageNo", "1"}, {"limit", "50"}, {"search", "DR 1&"}, {"location", "l-kochi"}}));
        // The refresh drops the search, and the field with it.
        c->refresh();
        QVERIFY(test::waitUntil([&] { return server->requestsTo("/draft/sale").size() == 4 && !c->isLoading(); }));
        // After a refresh the key itself is missing, as in the first request; it is not sent with
        // an empty value.
        QVERIFY(!server->requestsTo("/draft/sale").at(3).query.hasQueryItem("search"));
        QVERIFY(c->searchController.text().isEmpty());
    }

    // ---- opening a point-of-sale screen -----------------------------------------------------------

    void editOpensAFreshScreen_data() {
        QTest::addColumn<QString>("route");
        QTest::addColumn<bool>("draft");
        QTest::newRow("edit in /pos with its controller registered") << "/pos" << false;
        QTest::newRow("a draft in /pos-v2") << "/pos-v2" << true;
    }
    void editOpensAFreshScreen() {
        QFETCH(QString, route);
        QFETCH(bool, draft);
        test::HostWindow window;
        QVERIFY(window.open(QStringLiteral("list"), {1366, 768}, &AppPages::table()));
        // A draft is completed as a new sale, which needs the day's register open.
        DayRegisterModel open;
        open.id = QStringLiteral("dr-1");
        session->dayRegister.set(open);
        // The registry knows a controller by its class name, here as a text. The small class at
        // the top of the file must therefore keep the name PosController to take the place of the
        // real screen's controller.
        Registry::instance().put<PosController>();
        QVERIFY(Registry::instance().isRegistered("PosController"));
        const SaleModel record = sale(saleJson("d-1", "DR-1", {{"status", draft ? "draft" : "final"}}));
        documents_kit::document_actions::passcode = [](std::function<void()> action) { action(); };
        // Both ways end in the same kind of opening. The edit is told its route, while the draft
        // is given none and goes to "/pos-v2" by itself.
        if (draft)
            (new DraftSalesController(this))->openDraft(record);
        else
            documents_kit::document_actions::editSale(route, record, this);
        // The old controller of "/pos" is gone at once (the draft leaves it alone); the screen opens later.
        QCOMPARE(Registry::instance().isRegistered("PosController"), draft);
        // Directly after the call the list is still the only page. The push comes later, which
        // leaves time for the old screen's controller to go before the new screen registers its
        // own.
        QCOMPARE(window.nav()->depth(), 1);
        QTRY_COMPARE(window.nav()->currentName(), route);
        const QVariantList args = window.nav()->currentArguments().toList();
        // The screen gets three arguments in this order: its route, whether an existing sale is
        // being edited, and the record as JSON. The flag is false for a draft, since completing
        // one makes a new sale.
        QCOMPARE(args.size(), 3);
        QCOMPARE(args.at(0).toString(), route);
        QCOMPARE(args.at(1).toBool(), !draft);
        QCOMPARE(args.at(2).toJsonObject().value("_id").toString(), QStringLiteral("d-1"));
    }

    // ---- the sale detail ------------------------------------------------------------------------

    void itemText_data() {
        QTest::addColumn<QJsonObject>("line");
        QTest::addColumn<QString>("text");
        const QJsonObject colour{{"id", QJsonObject{{"_id", "v1"}, {"name", "Colour"}}}, {"value", "Red"}};
        const QJsonObject size{{"id", QJsonObject{{"_id", "v2"}, {"name", "Size"}}}, {"value", "L"}};
        // The parts are put together in a fixed order: the product's name, the variations on a new
        // line joined by ", ", then the note after a comma. The blanks belong to the result and
        // are compared too.
        QTest::newRow("variations and a note")
            << QJsonObject{{"product", QJsonObject{{"name", "Shirt"}}},
                           {"variation_id", QJsonObject{{"variation1", colour}, {"variation2", size}}},
                           {"sell_line_note", "gift"}}
            << "Shirt \nColour: Red, Size: L , gift  ";
        // Missing parts leave their blanks behind, so "Tea" is followed by six of them and a line
        // without a product consists of six blanks alone.
        QTest::newRow("no variations: name and six blanks")
            << QJsonObject{{"product", QJsonObject{{"name", "Tea"}}}} << "Tea      ";
        // A variation with a name but no value keeps its "Colour: ", so the gap can be seen.
        QTest::newRow("a name without a value")
            << QJsonObject{{"product", QJsonObject{{"name", "Mug"}}},
                           {"variation_id",
                            QJsonObject{{"variation1", QJsonObject{{"id", QJsonObject{{"name", "Colour"}}}}}}}}
            << "Mug \nColour:     ";
        QTest::newRow("no product") << QJsonObject{} << "      ";
    }
    void itemText() {
        QFETCH(QJsonObject, line);
        QFETCH(QString, text);
        QCOMPARE(saleItemText(itemLine(line)), text);
    }

    void itemRows() {
        // Three lines with less and less data: a complete one, one whose batch has no SKU of its
        // own, and one with nothing but a quantity. All three must become rows.
        const SaleModel s = sale(
            QJsonObject{{"itemLines", QJsonArray{QJsonObject{{"product", QJsonObject{{"name", "A"}, {"sku", "S1"}}},
                                                             {"variation_id", QJsonObject{{"subSku", "S1-a"}}},
                                                             {"quantity", 2},
                                                             {"unit_price", 50},
                                                             {"item_tax", 18},
                                                             {"unit_price_inc_tax", 59}},
                                                 QJsonObject{{"product", QJsonObject{{"name", "B"}, {"sku", "1014"}}},
                                                             {"variation_id", QJsonObject{{"_id", "v"}}},
                                                             {"quantity", 1}},
                                                 QJsonObject{{"quantity", 3}}}}});
        const QList<GridColumn> columns = saleItemColumns(true);
        QCOMPARE(columns.at(columnIndex(columns, "mrp")).hidden, true);
        const QList<GridRow> rows = saleItemRows(columns, s);
        QCOMPARE(rows.size(), 3);
        // The first column counts the rows from 1 and comes from the position, not from the data.
        for (int i = 0; i < 3; ++i) QCOMPARE(rows.at(i).cells.at(0).toInt(), i + 1);
        QCOMPARE(rows.at(0).cells.at(columnIndex(columns, "subTotal")).toDouble(),
                 118.0);  // 2 × 59, whatever the price and tax
        // The batch's own SKU follows the product's in brackets.
        QCOMPARE(rows.at(0).cells.at(columnIndex(columns, "sku")).toString(), QStringLiteral("S1 (S1-a)"));
        // A batch without its own SKU: the product's alone, no empty brackets.
        QCOMPARE(rows.at(1).cells.at(columnIndex(columns, "sku")).toString(), QStringLiteral("1014"));
        QCOMPARE(rows.at(2).cells.at(columnIndex(columns, "sku")).toString(), QString());
        QVERIFY(rows.at(0).cells.at(columnIndex(columns, "mrp")).isValid());  // hidden, still filled
        // A sale that has no item lines at all gives no rows, not one empty row.
        QVERIFY(saleItemRows(columns, sale(QJsonObject{})).isEmpty());
    }

    void detailNeedsAnId() {
        test::ToastRecorder toasts;
        auto* c = new SaleDetailController(this);
        c->setArguments(QVariant());
        // An id has to be a text: the number 42 is refused in the same way as having no arguments.
        c->setArguments(QVariantList{42});
        QCOMPARE(toasts.messages(), (QStringList{"Id is required", "Id is required"}));
        // The refusal happens before anything is sent, and it leaves neither a loading flag up nor
        // rows in the table.
        QVERIFY(server->requests.isEmpty());
        QVERIFY(!c->isLoading() && c->stateManager.tableRows.isEmpty());
        // A refresh of a record without an id asks with an empty id.
        server->on("/sale/detail", ScriptedAnswer::json(QJsonObject{{"response", "no"}}, 404));
        // getData() itself does not refuse an empty id. It is the step that reads the arguments
        // which does, so this call reaches the server.
        test::await(c->getData(QString()));
        QCOMPARE(server->requestsTo("/sale/detail").first().rawQuery, QByteArray("id="));
    }

    // Before a grid is shown the exports use the controller's own columns and rows.
    void detailExportWithoutAGrid() {
        server->on(
            "/sale/detail",
            ScriptedAnswer::json(QJsonObject{
                {"success", true},
                {"data",
                 saleJson("s-1", "INV-7",
                          {{"itemLines", QJsonArray{QJsonObject{{"quantity", 2}, {"unit_price_inc_tax", 5}}}}})}}));
        auto* c = new SaleDetailController(this);
        test::await(c->getData(QStringLiteral("s-1")));
        // No view is created in this test, so the snapshot can come only from the controller. Its
        // one line gives 2 × 5 = 10 as the subtotal.
        const GridSnapshot s = c->exportSnapshot();
        QCOMPARE(c->exportTitle(), QStringLiteral("Sales #INV-7"));
        QCOMPARE(s.rows.size(), 1);
        QCOMPARE(s.visibleTitles().first(), QStringLiteral("S/n"));
        QCOMPARE(s.sum(QStringLiteral("subTotal")), 10.0);
    }

    void taxSummary_data() {
        QTest::addColumn<QJsonObject>("taxData");
        QTest::addColumn<bool>("isLocal");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("central");
        QTest::addColumn<QStringList>("row");
        QTest::addColumn<QStringList>("total");
        // One group of 1000 at 18 %, with 180 of tax. Within the state it is split into halves: 9
        // % and 90 for each of the two taxes.
        const QJsonObject group{{"taxId", "6109"}, {"taxPercentage", 18}, {"taxableAmount", 1000}, {"taxAmount", 180}};
        const QJsonObject local{{"taxIdSummary", QJsonArray{group}},
                                {"totalTaxableAmount", 1000},
                                {"totalTaxAmount", 180},
                                {"taxLines", QJsonArray{QJsonObject{{"title", "CGST"}, {"amount", 90}},
                                                        QJsonObject{{"title", "SGST"}, {"amount", 90}}}}};
        // The variants copy `local` and replace a single key, so everything else about them, the
        // document's totals included, stays the same.
        QJsonObject inter = local;
        inter.insert("taxLines", QJsonArray{QJsonObject{{"title", "IGST"}, {"amount", 180}}});
        // Only a line of another name is given, so the integrated tax cannot be read from the tax
        // lines and has to come from the rows.
        QJsonObject interNoLine = local;
        interNoLine.insert("taxLines", QJsonArray{QJsonObject{{"title", "Cess"}, {"amount", 1}}});
        QJsonObject five = local;
        // Only the rows are replaced here. The document's totals stay at 1000 and 180, which is
        // why the "Total" row below shows them next to the rows' own 2.50.
        five.insert(
            "taxIdSummary",
            QJsonArray{QJsonObject{{"taxId", "0902"}, {"taxPercentage", 5}, {"taxableAmount", 100}, {"taxAmount", 5}}});
        // The cells of a row are the code, the taxable amount, rate and amount of the central tax,
        // rate and amount of the state tax, and the whole tax. The first rate is written with one
        // decimal, the second with the document's decimals, hence "9.0%" beside "9.00%".
        QTest::newRow("LGST 18 %") << local << true << 2 << "Central Tax"
                                   << QStringList{"6109", "1000.00", "9.0%", "90.00", "9.00%", "90.00", "180.00"}
                                   << QStringList{"Total", "1000.00", "", "90.00", "", "90.00", "180.00"};
        // Between states the tax is not halved: 18.0% and 180.00 stand in the central columns and
        // the state columns are empty, not zero.
        QTest::newRow("IGST: the whole tax in the central columns")
            << inter << false << 2 << "Integrated Tax"
            << QStringList{"6109", "1000.00", "18.0%", "180.00", "", "", "180.00"}
            << QStringList{"Total", "1000.00", "", "180.00", "", "", "180.00"};
        QTest::newRow("IGST without an IGST line: the rows' sum")
            << interNoLine << false << 2 << "Integrated Tax"
            << QStringList{"6109", "1000.00", "18.0%", "180.00", "", "", "180.00"}
            << QStringList{"Total", "1000.00", "", "180.00", "", "", "180.00"};
        QTest::newRow("5 %: 2.5% and 2.50%") << five << true << 2 << "Central Tax"
                                             << QStringList{"0902", "100.00", "2.5%", "2.50", "2.50%", "2.50", "5.00"}
                                             << QStringList{"Total", "1000.00", "", "2.50", "", "2.50", "180.00"};
        // The "Total" row adds up its rows, whatever the document's tax lines hold.
        QJsonObject twoRates{{"taxIdSummary", QJsonArray{group, QJsonObject{{"taxId", "0902"},
                                                                            {"taxPercentage", 12},
                                                                            {"taxableAmount", 500},
                                                                            {"taxAmount", 60}}}},
                             {"totalTaxableAmount", 1500},
                             {"totalTaxAmount", 240},
                             {"taxLines", QJsonArray{QJsonObject{{"title", "SGST"}, {"amount", 90}},
                                                     QJsonObject{{"title", "CGST"}, {"amount", 90}},
                                                     QJsonObject{{"title", "SGST"}, {"amount", 30}},
                                                     QJsonObject{{"title", "CGST"}, {"amount", 30}}}}};
        // The rows give 90 and 30, so each half adds up to 120, although the document's lines list
        // the two taxes in turns and twice each. Only the first row is compared cell by cell; the
        // second counts through the total.
        QTest::newRow("two rates, local") << twoRates << true << 2 << "Central Tax"
                                          << QStringList{"6109", "1000.00", "9.0%", "90.00", "9.00%", "90.00", "180.00"}
                                          << QStringList{"Total", "1500.00", "", "120.00", "", "120.00", "240.00"};
        QJsonObject twoRatesInter = twoRates;
        twoRatesInter.insert("taxLines", QJsonArray{QJsonObject{{"title", "IGST"}, {"amount", 180}},
                                                    QJsonObject{{"title", "IGST"}, {"amount", 60}}});
        // The same two rates without halving: 180 and 60 make 240.
        QTest::newRow("two rates, integrated") << twoRatesInter << false << 2 << "Integrated Tax"
                                               << QStringList{"6109", "1000.00", "18.0%", "180.00", "", "", "180.00"}
                                               << QStringList{"Total", "1500.00", "", "240.00", "", "", "240.00"};
        QJsonObject otherNames{
            {"taxIdSummary",
             QJsonArray{
                 QJsonObject{{"taxId", "8471"}, {"taxPercentage", 12}, {"taxableAmount", 1000}, {"taxAmount", 120}}}},
            {"totalTaxableAmount", 1000},
            {"totalTaxAmount", 120},
            {"taxLines", QJsonArray{QJsonObject{{"title", "GST"}, {"amount", 120}}}}};
        // The line is called "GST", which is neither of the two halves. The amounts must still
        // come out as 60 and 60, so they cannot depend on the names.
        QTest::newRow("rows of 60 and 60, lines named otherwise")
            << otherNames << true << 2 << "Central Tax"
            << QStringList{"8471", "1000.00", "6.0%", "60.00", "6.00%", "60.00", "120.00"}
            << QStringList{"Total", "1000.00", "", "60.00", "", "60.00", "120.00"};
        // Three decimals change the amounts and the second rate; the first rate keeps its one
        // decimal.
        QTest::newRow("decimals 3") << local << true << 3 << "Central Tax"
                                    << QStringList{"6109", "1000.000", "9.0%", "90.000", "9.000%", "90.000", "180.000"}
                                    << QStringList{"Total", "1000.000", "", "90.000", "", "90.000", "180.000"};
    }
    void taxSummary() {
        QFETCH(QJsonObject, taxData);
        QFETCH(bool, isLocal);
        QFETCH(int, decimals);
        QFETCH(QString, central);
        QFETCH(QStringList, row);
        QFETCH(QStringList, total);
        const sale_model::TaxData data = sale_model::TaxData::fromJson(taxData);
        // The summary takes a pointer, because a sale may have no tax data; the null case is
        // tested below.
        const documents_kit::TaxSummary s = documents_kit::taxSummary(&data, isLocal, decimals);
        QCOMPARE(s.centralTitle, central);
        QCOMPARE(s.rows.size(), data.taxIdSummary.size());
        QCOMPARE(s.rows.first(), row);
        QCOMPARE(s.total, total);
    }
    void taxSummaryWithoutTaxLinesIsEmpty() {
        const sale_model::TaxData data = sale_model::TaxData::fromJson(
            QJsonObject{{"taxIdSummary", QJsonArray{QJsonObject{{"taxId", "1"}, {"taxPercentage", 5}}}}});
        // Without tax lines the summary is empty even though there is a group with a rate. A table
        // with rates and no amounts is thus never built.
        QVERIFY(documents_kit::taxSummary(&data, true, 2).isEmpty());
        QVERIFY(documents_kit::taxSummary(nullptr, true, 2).isEmpty());
    }

    // ---- the public invoice link ----------------------------------------------------------------

    void invoiceLink_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("uId");
        QTest::addColumn<QString>("copied");
        // The address ends in a slash here and has none in the next row. Both must give exactly
        // one slash before "invoice".
        QTest::newRow("address set") << "https://invoices.example.com/"
                                     << "U-1"
                                     << "https://invoices.example.com/invoice?id=U-1";
        // The id is encoded as a query value: the blank becomes %20 and "&" becomes %26, which
        // would otherwise end the id after "a b".
        QTest::newRow("an id that needs encoding") << "https://invoices.example.com"
                                                   << "a b&c"
                                                   << "https://invoices.example.com/invoice?id=a%20b%26c";
        QTest::newRow("no address") << ""
                                    << "U-1"
                                    << "";
    }
    void invoiceLink() {
        QFETCH(QString, address);
        QFETCH(QString, uId);
        QFETCH(QString, copied);
        test::ToastRecorder toasts;
        installation::setInvoiceWebUrl(address);
        // A known text to start from. Without an address it must still be there afterwards, which
        // shows that the clipboard was not overwritten with half a link.
        QApplication::clipboard()->setText(QStringLiteral("before"));
        documents_kit::sale_print::copyInvoiceUrl(uId);
        QCOMPARE(QApplication::clipboard()->text(), copied.isEmpty() ? QStringLiteral("before") : copied);
        QCOMPARE(toasts.messages(), copied.isEmpty() ? QStringList{} : QStringList{"Invoice URL copied to clipboard"});
    }

    // ---- on screen ------------------------------------------------------------------------------

    // The copy icon beside the public id is off without an invoice address.
    void copyIconNeedsAnAddress_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("address set") << "https://invoices.example.com" << true;
        QTest::newRow("no address") << "" << false;
    }
    void copyIconNeedsAnAddress() {
        QFETCH(QString, address);
        QFETCH(bool, enabled);
        installation::setInvoiceWebUrl(address);
        Registry::instance().lazyPut<SaleDetailController>();
        // The sale is put straight into the controller, so no request is needed. It is there
        // before the view is built and has a public id, which leaves the address as the only
        // reason for the icon to be off.
        Registry::instance().find<SaleDetailController>()->sale.set(sale(saleJson("s-1", "INV-1", {{"uId", "U-1"}})));
        // The host lives on the stack and owns the view as its child, so the view is destroyed
        // with it at the end of the function.
        QWidget host;
        host.resize(1366, 768);
        auto* view = new sale_detail::SaleDetailLargeView(&host);
        view->resize(1366, 768);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QWidget* copy = nullptr;
        // The button need not exist at once, so the search is repeated until it is found. Whether
        // it is enabled is compared only after that.
        QTRY_VERIFY((copy = view->findChild<QWidget*>(QStringLiteral("copyInvoiceUrl"))) != nullptr);
        QCOMPARE(copy->isEnabled(), enabled);
    }

    // The panels open on the conditions in force, the status among them.
    void panelsOpenOnTheConditionsInForce_data() {
        QTest::addColumn<bool>("grid");
        QTest::newRow("cards") << false;
        QTest::newRow("all sales") << true;
    }
    void panelsOpenOnTheConditionsInForce() {
        QFETCH(bool, grid);
        test::HostWindow window;
        QVERIFY(window.open(QStringLiteral("list"), {1366, 768}, &AppPages::table()));
        if (grid) {
            // The filter gets the controller handed over, so this one need not be registered. The
            // conditions are set before the panel opens, since the test is about what the panel
            // shows on opening.
            auto* c = new AllSalesController(this);
            c->paymentController.setText(QStringLiteral("Due"));
            c->salesType.set(QStringLiteral("Return"));
            all_sales::openAllSalesFilter(c);
        } else {
            auto* c = Registry::instance().putPermanent<SalesController>();
            c->paymentController.setText(QStringLiteral("Due"));
            c->searchController.setText(QStringLiteral("INV-9"));
            sales::openSalesFilter(c);
        }
        CustomDropDownList* status = nullptr;
        // The panel is searched for under the window's host, where dialogs are shown, and
        // repeatedly, because it may appear only after the call has returned.
        QTRY_VERIFY((status = window.host()->findChild<CustomDropDownList*>(QStringLiteral("filterStatus"))) !=
                    nullptr);
        QCOMPARE(status->value(), QStringLiteral("Due"));
        // The status is common to both panels, the other field is not: the grid's panel has the
        // type of sale, the cards' panel has the invoice number.
        if (grid)
            QCOMPARE(window.host()->findChild<CustomDropDownList*>(QStringLiteral("filterType"))->value(),
                     QStringLiteral("Return"));
        else
            QCOMPARE(
                window.host()->findChild<QWidget*>(QStringLiteral("filterInvoiceNo"))->findChild<QLineEdit*>()->text(),
                QStringLiteral("INV-9"));
        // The panel is closed while the window and the controller it works on still exist.
        window.nav()->back();
    }

    // The detail's payment rows: a payment's own date, or, for one the counter sent without its
    // date, the sale's (it was taken with the sale); never an empty Date.
    void paymentRowDate_data() {
        QTest::addColumn<QJsonObject>("payment");
        QTest::addColumn<QString>("shown");
        // The expected texts go through local time as the screen does, so the test gives the same
        // result in every time zone. Sale and payment lie two days apart, so the wrong one of the
        // two cannot pass unnoticed.
        const QString saleDay =
            QDateTime::fromString("2026-12-18T10:00:00Z", Qt::ISODate).toLocalTime().toString("dd-MM-yyyy hh:mm AP");
        const QString paidDay =
            QDateTime::fromString("2026-12-20T04:30:00Z", Qt::ISODate).toLocalTime().toString("dd-MM-yyyy hh:mm AP");
        QTest::newRow("its own date") << QJsonObject{{"transactionNo", "RCPT-1"},
                                                     {"amount", 100},
                                                     {"date", "2026-12-20T04:30:00Z"},
                                                     {"to", QJsonObject{{"name", "Cash"}}}}
                                      << paidDay;
        QTest::newRow("sent without a date")
            << QJsonObject{{"transactionNo", "RCPT-1"}, {"amount", 100}, {"to", QJsonObject{{"name", "Cash"}}}}
            << saleDay;
    }
    void paymentRowDate() {
        QFETCH(QJsonObject, payment);
        QFETCH(QString, shown);
        // The sale's own date is in the answer in both rows; only the payment differs. In the
        // first row the payment's date must win over it.
        server->on(
            "/sale/detail",
            ScriptedAnswer::json(QJsonObject{
                {"success", true},
                {"data", saleJson("s-1", "INV-1",
                                  {{"saleDate", "2026-12-18T10:00:00Z"}, {"paymentLines", QJsonArray{payment}}})}}));
        test::HostWindow window;
        QVERIFY(window.open(QStringLiteral("list"), {1366, 768}, &AppPages::table()));
        fire(window.nav()->pushNamed(QStringLiteral("/sale-detail"), QVariantList{QStringLiteral("s-1")}));
        QWidget* table = nullptr;
        // The table is built after the answer has come, so waiting for it to be shown also waits
        // for the load.
        QTRY_VERIFY((table = test::shown<QWidget>(window.host(), QStringLiteral("paymentTable"))) != nullptr);
        auto* grid = qobject_cast<QGridLayout*>(table->layout());
        QVERIFY(grid);
        // The only payment stands in row 1 of the layout, with the date in column 0 and the
        // transaction number in column 1. The number is compared as well, to make sure that this
        // is the payment's row.
        auto* date = qobject_cast<QLabel*>(grid->itemAtPosition(1, 0)->widget());
        QVERIFY(date);
        QCOMPARE(date->text(), shown);
        QCOMPARE(qobject_cast<QLabel*>(grid->itemAtPosition(1, 1)->widget())->text(), QStringLiteral("RCPT-1"));
        // Pictures are taken for one row only, once at the wide and once at the narrow size.
        if (QByteArray(QTest::currentDataTag()) == "sent without a date") {
            test::saveSettled(window.host()->window(), QStringLiteral("sale_detail_payment_date"));
            window.host()->window()->resize(700, 900);
            test::saveSettled(window.host()->window(), QStringLiteral("sale_detail_payment_date"));
        }
        window.nav()->back();
    }

    // A deleted sale does not stay on screen: the detail closes.
    void deletedSaleClosesTheDetail() {
        test::HostWindow window;
        SaleDetailController* c = nullptr;
        openDeletableSaleDetail(window, c);
        if (QTest::currentTestFailed()) return;
        documents_kit::document_actions::passcode = [](std::function<void()> action) { action(); };
        // The question is skipped: "Yes" runs as soon as it would be asked, so nothing lies over
        // the detail while it closes. The next test covers the case with the question on top.
        documents_kit::document_actions::confirm = [](QString, documents_kit::document_actions::YesAction onYes, bool) {
            fire(onYes());
        };
        c->deleteSaleHandler(c->sale.value());
        // A depth of 1 means that only the page the window was opened with is left, which has no
        // route name.
        QTRY_COMPARE(window.nav()->depth(), 1);
        QCOMPARE(window.nav()->currentName(), QString());
    }
    // With the real question: the delete ends while the question is still on top; the question
    // closes after it, then the detail.
    void deletedSaleClosesTheDetailAfterTheQuestion() {
        test::HostWindow window;
        SaleDetailController* c = nullptr;
        openDeletableSaleDetail(window, c);
        if (QTest::currentTestFailed()) return;
        // Only the passcode is replaced. The confirm hook stays the real one, so the question is a
        // dialog with a button to click.
        documents_kit::document_actions::passcode = [](std::function<void()> action) { action(); };
        // The controller goes with its page, which may close in the turn that deletes: the flag is
        // noted as it is raised, never read from a controller that may be gone.
        bool deleted = false;
        // The subscription is tied to the host, which outlives the page. Once raised, the noted
        // flag stays up whatever the controller's value does later.
        c->isDeleted.subscribe(window.host(), [&deleted, c] { deleted = deleted || c->isDeleted(); });
        c->deleteSaleHandler(c->sale.value());
        QAbstractButton* yes = nullptr;
        // The button may be found before it is shown, and a click on a hidden widget would be
        // lost, so both are waited for.
        QTRY_VERIFY((yes = window.host()->findChild<QAbstractButton*>(QStringLiteral("yes"))) != nullptr &&
                    yes->isVisible());
        QTest::mouseClick(yes, Qt::LeftButton);
        QTRY_VERIFY(deleted);
        // Both the question and the detail must be gone. If only the question closed, the depth
        // would not come down to 1.
        QTRY_COMPARE(window.nav()->depth(), 1);
        QCOMPARE(window.nav()->currentName(), QString());
    }
    // The shared question: a second "Yes" while the delete runs sends nothing more; a refused
    // delete leaves the question open, an accepted one closes it.
    void deleteQuestion_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("stays");
        QTest::newRow("deleted") << 200 << false;
        QTest::newRow("refused by the server") << 500 << true;
    }
    void deleteQuestion() {
        QFETCH(int, status);
        QFETCH(bool, stays);
        test::ToastRecorder toasts;
        ScriptedAnswer answer =
            ScriptedAnswer::json(QJsonObject{{"success", status == 200}, {"response", "Cannot delete"}}, status);
        // Keeps the delete under way long enough for the second click to fall into it. With an
        // immediate answer the question might already be closed, and the click would prove
        // nothing.
        answer.delayMs = 300;
        server->on("/sale", answer, "DELETE");
        test::HostWindow window;
        QVERIFY(window.open(QStringLiteral("list"), {1366, 768}, &AppPages::table()));
        documents_kit::document_actions::passcode = [](std::function<void()> action) { action(); };
        auto* c = Registry::instance().putPermanent<SalesController>();
        c->deleteSaleHandler(sale(saleJson("s-1", "INV-1")));
        QAbstractButton* yes = nullptr;
        QTRY_VERIFY((yes = window.host()->findChild<QAbstractButton*>(QStringLiteral("yes"))) != nullptr &&
                    yes->isVisible());
        QTest::mouseClick(yes, Qt::LeftButton);
        QTest::mouseClick(yes, Qt::LeftButton);
        // The first request is waited for, then everything that is still open is let through. Only
        // then does a count of 1 show that the second click sent nothing.
        QVERIFY(test::waitUntil([&] { return !server->requestsTo("/sale").isEmpty(); }));
        QVERIFY(drain());
        QCOMPARE(server->requestsTo("/sale").size(), 1);
        // The status decides: after 200 the question closes, after 500 it stays on top so that the
        // user can try again or leave, and the server's message appears as a toast.
        QTRY_COMPARE(window.nav()->isDialogOnTop(), stays);
        if (stays) QVERIFY(toasts.messages().contains(QStringLiteral("Cannot delete")));
        // A question left open is closed here, before the window it belongs to is destroyed.
        if (stays) window.nav()->back();
    }
};

KEMORA_TEST_MAIN(TestSalesControllers)
}  // namespace tst_sales_controllers
#include "tst_sales_controllers.moc"
