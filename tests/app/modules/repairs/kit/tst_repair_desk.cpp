// The repair desk's controller without a window, against a loopback server: the job sheet query
// that each way of loading sends (first start, filter, half date ranges, the top bar's search, the
// pager then a tab, reset), the page figures read from the answer, only the newest answer applying,
// the quick-access tabs read from the preference, the status and servicer changes and the delete
// question, the job sheet cards and the dashboard page.
#include "app/data/models/settings_model.h"
#include "app/helpers/shared_pref.h"
#include "app/modules/repairs/kit/controllers/jobsheet_actions_controller.h"
#include "app/modules/repairs/kit/controllers/repair_status_controller.h"
#include "app/modules/repairs/kit/controllers/repairs_controller.h"
#include "app/modules/repairs/kit/widgets/check_line_widget.h"
#include "app/modules/repairs/kit/widgets/job_sheet_card.h"
#include "app/modules/repairs/repairs/views/repairs_view.h"
#include "app/platform/installation_settings.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"
#include "app/routes/app_pages.h"
#include "app/session/ui/userstate_controller.h"
#include "app/widgets/lazy_card_grid.h"
#include "app/widgets/rounded_ground.h"
#include "tests/support/coro.h"
#include "tests/support/host_window.h"
#include "tests/support/query_parts.h"
#include "tests/support/recording_opener.h"
#include "tests/support/settled_grab.h"
#include "tests/support/test_main.h"
#include "tests/support/test_server.h"
#include "tests/support/toast_recorder.h"

#include <QChart>
#include <QChartView>
#include <QDate>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPieSeries>
#include <QPieSlice>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSet>
#include <QTest>
#include <QToolButton>
#include <QUrlQuery>
#include <cmath>
#include <functional>
#include <memory>

namespace tst_repair_desk {

using namespace kemora;
using test::ScriptedAnswer;

namespace {

// The part of a request's path shared by the scripted answers and the recorded requests. init()
// hands the app the server's address with "/api/v1" and no closing slash; the two must name the
// same root, or no scripted path here would match what the controllers send.
const QString kApi = QStringLiteral("/api/v1/");

using test::sentParts;

using Step = std::function<void(RepairsController*)>;

using test::RecordingOpener;

// The texts of the shown labels of `root` named `name`, in layout order.
QStringList texts(QWidget* root, const QString& name) {
    // isVisible() also needs the widget's ancestors to be shown, so on a window not yet shown this
    // gives an empty list, and labels on a hidden part of the page are left out.
    QStringList out;
    for (QLabel* l : root->findChildren<QLabel*>(name))
        if (l->isVisible()) out << l->text();
    return out;
}

// The first shown widget of `root` named `name` (a redrawn page may still hold the last drawing).
template <class W = QWidget>
W* shown(QWidget* root, const QString& name) {
    // Gives null when nothing by that name is visible. That serves both uses below: polling with
    // QTRY_VERIFY until a page is drawn, and proving that a part is absent by comparing with
    // nullptr.
    for (W* w : root->findChildren<W*>(name))
        if (w->isVisible()) return w;
    return nullptr;
}

}  // namespace
}  // namespace tst_repair_desk

// A Step travels through QFETCH inside a QVariant, so Qt's meta type system has to know it. The
// macro specialises a template of Qt's own global scope, which is why the test's namespace is
// closed before it and opened again after.
Q_DECLARE_METATYPE(tst_repair_desk::Step)

namespace tst_repair_desk {

// Qt Test runs init() and cleanup() around each data row, so a row starts with a new server, an
// empty registry and no stored tabs. Most rows therefore script the server first, put the
// controller second and then look at the requests recorded. State meant to pass from one
// controller to the next, as in tabsEditor, has to be made within one test function.
class TestRepairDesk : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestServer> m_server;

    // A signed-in user holding only `permissions` (never an administrator).
    static UserstateController* grantOnly(const QStringList& permissions) {
        // A session already registered is used again and given a new user, so calling this does
        // not depend on what a test registered before. The session is returned for tests that go
        // on to set more on it, as statusMessageUsesTheNewStatus does with its settings.
        auto* session = Registry::instance().isRegistered<UserstateController>()
                            ? Registry::instance().find<UserstateController>()
                            : Registry::instance().put<UserstateController>();
        UserModel user;
        user.admin = false;
        // The role is given a value before its permissions are written through the arrow; a user
        // as first made has none that can be counted on.
        user.role = user_role_model::UserRoleModel{};
        user.role->permissions = permissions;
        session->user.set(user);
        return session;
    }

    // A snapshot of the list queries so far, oldest first, so last() is the newest. Requests to
    // longer paths such as "repair/jobsheet/delete/js-1" are not among them: the refused delete in
    // deleteJobSheet sends one and still expects no page request.
    QList<test::RecordedRequest> pageRequests() const {
        return m_server->requestsTo(kApi + QStringLiteral("repair/jobsheet"));
    }

    // Answers a page as the service does: the page asked, with "limit" unless told otherwise.
    void answerPages(bool withLimit = true, bool withPageNo = true) {
        // Both switches are captured by value because the handler is stored in the server and runs
        // long after this call has returned.
        m_server->on(kApi + QStringLiteral("repair/jobsheet"), [withLimit, withPageNo](const test::RecordedRequest& r) {
            // The figures are the same for any page asked: 80 job sheets in pages of 25 make 4
            // pages. One document comes back, which is why query() expects a list of one.
            QJsonObject page{{"docs", QJsonArray{QJsonObject{{"_id", "js-1"}, {"jobSheetNo", "JS-1"}}}},
                             {"totalDocs", 80},
                             {"totalPages", 4},
                             {"from", 1},
                             {"to", 1}};
            // The service's echo is taken from the query itself, so a request for page 3 with a
            // limit of 10 is answered as page 3 with a limit of 10. The row "page 3, then another
            // tab" leans on this, since the controller reads its page figures from the answer.
            if (withLimit) page.insert("limit", r.query.queryItemValue("limit").toInt());
            if (withPageNo) page.insert("pageNo", r.query.queryItemValue("pageNo").toInt());
            return ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", page}});
        });
    }

private Q_SLOTS:
    void init() {
        // The server comes first because its address is known only once it exists, and the app is
        // pointed at it before any controller can send.
        m_server = std::make_unique<test::TestServer>();
        installation::setApiBaseUrl(m_server->baseUrl().toString() + "/api/v1");
        QVERIFY(SharedPref::init());
        // The stored tabs outlive a controller, so they are removed here as well as in cleanup().
        // The expectations that tab 0 is "In Progress" and tab 5 is "All" hold only for the
        // default tabs.
        SharedPref::remove(QString::fromLatin1(RepairsController::tabsPreference));
    }
    void cleanup() {
        SharedPref::remove(QString::fromLatin1(RepairsController::tabsPreference));
        // The registry is emptied, and the controllers with it, while the server still exists. The
        // server goes last, so nothing that belongs to a controller outlives the address it sends
        // to within a row.
        Registry::instance().reset();
        installation::reset();
        m_server.reset();
    }

    // ---- the list query ----------------------------------------------------------------------

    void query_data() {
        // A row is a script run on a new controller, then what its last request must carry.
        // "parts" holds the query's items in their order without "pageNo" and "limit", which have
        // columns of their own, and "tab" is the index selected afterwards.
        QTest::addColumn<Step>("steps");
        QTest::addColumn<QStringList>("parts");
        QTest::addColumn<QString>("pageNo");
        QTest::addColumn<QString>("limit");
        QTest::addColumn<int>("tab");
        // With no inputs set, the query still carries the type of tab 0, page 0 and the limit of
        // 25.
        QTest::newRow("first start") << Step([](RepairsController* c) { test::await(c->getJobsheetsHandler()); })
                                     << QStringList{"type=In Progress"} << "0"
                                     << "25" << 0;
        // The customer's name is text for the form; the id is what is sent. Applying the filter
        // also moves to tab 5 and sends no type, so the filter is not narrowed by the tab that was
        // open before.
        QTest::newRow("filter, only a customer") << Step([](RepairsController* c) {
            c->customerNameController.setText(QStringLiteral("Anand"));
            c->customerIdController.setText(QStringLiteral("ac-1"));
            test::await(c->filterHandler(false));
        }) << QStringList{"customer=ac-1"} << "0"
                                                 << "25" << 5;
        // Each range has one end here: the status range its start, the creation range its end. A
        // range is sent with both ends or not at all, so the query carries no part besides the
        // paging.
        QTest::newRow("half date ranges") << Step([](RepairsController* c) {
            c->statusFromController.setText(QStringLiteral("01-12-2026"));
            c->createdToController.setText(QStringLiteral("31-12-2026"));
            test::await(c->filterHandler(false));
        }) << QStringList{} << "0"
                                          << "25" << 5;
        // The inputs are set in a different order from the one expected, which shows that the
        // order of the query is the controller's own. The status dates travel as "from" and "to",
        // the creation dates as "createdFrom" and "createdTo". As the list is loaded without
        // filterHandler, tab 0 stays and its type is sent along.
        QTest::newRow("both date ranges, every input in its order") << Step([](RepairsController* c) {
            c->advisorIdController.setText(QStringLiteral("u-3"));
            c->createdFromController.setText(QStringLiteral("01-11-2026"));
            c->createdToController.setText(QStringLiteral("30-11-2026"));
            c->addedByIdController.setText(QStringLiteral("u-2"));
            c->statusFromController.setText(QStringLiteral("01-12-2026"));
            c->statusToController.setText(QStringLiteral("31-12-2026"));
            c->deviceIdController.setText(QStringLiteral("rd-1"));
            c->deviceModelIdController.setText(QStringLiteral("rm-1"));
            c->customerIdController.setText(QStringLiteral("ac-1"));
            c->statusController.setText(QStringLiteral("Ready"));
            c->servicerIdController.setText(QStringLiteral("u-1"));
            c->jobSheetNoController.setText(QStringLiteral("JS 1"));
            test::await(c->getJobsheetsHandler());
        }) << QStringList{"search=JS 1",      "servicer=u-1", "status=Ready",           "customer=ac-1",
                          "deviceModel=rm-1", "device=rd-1",  "from=01-12-2026",        "to=31-12-2026",
                          "type=In Progress", "addedBy=u-2",  "createdFrom=01-11-2026", "createdTo=30-11-2026",
                          "advisor=u-3"} << "0"
                                                                    << "25" << 0;
        // The text holds both characters that divide a query string. Sent unescaped, "a&b=c" would
        // arrive as two items, "search=a" and "b=c". The job sheet number and the customer set
        // beforehand must not be sent, and the landing page turns to index 1, where the row
        // expects the list.
        QTest::newRow("search a&b, one value and nothing else") << Step([](RepairsController* c) {
            c->jobSheetNoController.setText(QStringLiteral("JS-9"));
            c->customerIdController.setText(QStringLiteral("ac-1"));
            c->globalSearchController.setText(QStringLiteral("a&b=c"));
            test::await(c->globalSearch());
            QCOMPARE(c->landingTabIndex.value(), 1);
        }) << QStringList{"search=a&b=c"} << "0"
                                                                << "25" << 5;
        // With nothing typed in the top bar the call acts as a plain load: the filter's status and
        // the type of tab 1 are sent together, and the tab stays where it was.
        QTest::newRow("empty search: the tab with the filter") << Step([](RepairsController* c) {
            c->quickTabIndex.set(1);
            c->statusController.setText(QStringLiteral("New"));
            test::await(c->globalSearch());
        }) << QStringList{"status=New", "type=On Hold"} << "0"
                                                               << "25" << 1;
        // Changing the tab keeps the page and limit of the last answer: page 3 and 10 were echoed
        // by the server and go out again with the type of tab 2.
        QTest::newRow("page 3, then another tab") << Step([](RepairsController* c) {
            test::await(c->getData(3, 10));
            test::await(c->selectTab(2));
        }) << QStringList{"type=Completed"} << "3"
                                                  << "10" << 2;
        // Both ranges and the servicer are filled so that anything the reset forgot would show up
        // in the query. The top bar's text stays in its box, yet the plain load that follows does
        // not send it, and the tab is back at 0.
        QTest::newRow("reset keeps the search text") << Step([](RepairsController* c) {
            c->globalSearchController.setText(QStringLiteral("JS-5"));
            c->statusController.setText(QStringLiteral("New"));
            c->statusFromController.setText(QStringLiteral("01-12-2026"));
            c->statusToController.setText(QStringLiteral("02-12-2026"));
            c->createdFromController.setText(QStringLiteral("01-12-2026"));
            c->createdToController.setText(QStringLiteral("02-12-2026"));
            c->servicerNameController.setText(QStringLiteral("Ravi"));
            c->servicerIdController.setText(QStringLiteral("u-1"));
            test::await(c->filterHandler(true));
            QCOMPARE(c->globalSearchController.text.value(), QStringLiteral("JS-5"));
            QCOMPARE(c->servicerNameController.text.value(), QString());
            test::await(c->getJobsheetsHandler());
        }) << QStringList{"type=In Progress"} << "0"
                                                     << "25" << 0;
    }
    void query() {
        QFETCH(Step, steps);
        QFETCH(QStringList, parts);
        QFETCH(QString, pageNo);
        QFETCH(QString, limit);
        QFETCH(int, tab);
        // The answer is scripted before the controller is put, so no load can reach the server
        // ahead of it.
        answerPages();
        Registry::instance().put<RepairsController>();
        RepairsController* c = Registry::instance().find<RepairsController>();
        steps(c);
        // A QCOMPARE that fails inside a step returns from that step's lambda only. Without this
        // check the function would go on and report further failures that merely follow from the
        // first.
        if (QTest::currentTestFailed()) return;
        // Some scripts load more than once, such as the pager followed by a tab. The last request
        // is the one that the row describes.
        const QList<test::RecordedRequest> sent = pageRequests();
        QVERIFY(!sent.isEmpty());
        QCOMPARE(sentParts(sent.last().query), parts);
        QCOMPARE(sent.last().query.queryItemValue("pageNo"), pageNo);
        QCOMPARE(sent.last().query.queryItemValue("limit"), limit);
        QCOMPARE(c->quickTabIndex.value(), tab);
        // The one document of answerPages() has reached the list and the loading flag is down, so
        // the awaited call covers the answer as well as the sending.
        QCOMPARE(c->jobSheetsList.size(), 1);
        QVERIFY(!c->isLoading.value());
    }

    // An answer without "limit" or "pageNo" gives 25 and 0; the other figures are the answer's.
    void pageFigures() {
        answerPages(false, false);
        Registry::instance().put<RepairsController>();
        RepairsController* c = Registry::instance().find<RepairsController>();
        // Page 2 and a limit of 50 differ from both fallbacks. If the controller kept what it had
        // asked for instead of falling back, the figures would read 50 and 2 rather than 25 and 0.
        test::await(c->getData(2, 50));
        QCOMPARE(pageRequests().last().query.queryItemValue("limit"), QStringLiteral("50"));
        QCOMPARE(c->limit.value(), 25);
        QCOMPARE(c->pageNo.value(), 0);
        QCOMPARE(c->totalDocs.value(), 80);
        QCOMPARE(c->totalPages.value(), 4);
        QCOMPARE(c->to.value(), 1);
    }

    // Two loads overlap: the older answer, come last, neither writes its page nor clears the flag.
    void onlyTheNewestAnswerApplies() {
        int asked = 0;
        m_server->on(kApi + QStringLiteral("repair/jobsheet"), [&asked](const test::RecordedRequest& r) {
            const QString type = r.query.queryItemValue("type");
            // The document's id is the type asked for, so the list itself tells which request
            // filled it. The counter is raised inside this expression, and the line that holds
            // back the first answer relies on that having happened already.
            QJsonObject page{{"docs", QJsonArray{QJsonObject{{"_id", type}}}}, {"totalDocs", ++asked == 1 ? 99 : 1}};
            ScriptedAnswer a = ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", page}});
            if (asked == 1) a = ScriptedAnswer::heldBack(a);
            return a;
        });
        Registry::instance().put<RepairsController>();
        RepairsController* c = Registry::instance().find<RepairsController>();
        // The load is started and its task kept without waiting. The second load may begin only
        // when the server has the first request; otherwise the two could arrive in either order
        // and the wrong one would be held.
        QCoro::Task<> first = c->getJobsheetsHandler();
        QTRY_COMPARE(pageRequests().size(), 1);
        // This load runs to its end while the first is still open. It is the newest, so it writes
        // its page and lowers the flag on its own.
        test::await(c->selectTab(1));
        QCOMPARE(c->jobSheetsList.at(0).id.value_or(QString()), QStringLiteral("On Hold"));
        QVERIFY(!c->isLoading.value());
        // A count of 1 proves that the first answer really was held until now. It carries "In
        // Progress" and a total of 99, so if it were applied the id and the total compared below
        // would both change.
        QCOMPARE(m_server->releaseHeld(), 1);
        test::await(std::move(first));
        QCOMPARE(c->jobSheetsList.size(), 1);
        QCOMPARE(c->jobSheetsList.at(0).id.value_or(QString()), QStringLiteral("On Hold"));
        QCOMPARE(c->totalDocs.value(), 1);
        QVERIFY(!c->isLoading.value());
    }

    // ---- captions ------------------------------------------------------------------------------

    void captions_data() {
        // A row's labels go through fromJson as the business settings would; the other columns are
        // the three captions that rows can change.
        QTest::addColumn<QJsonValue>("labels");  // undefined: the business set none
        QTest::addColumn<QString>("serial");
        QTest::addColumn<QString>("checkList");
        QTest::addColumn<QString>("qualityCheckList");
        QTest::newRow("none") << QJsonValue(QJsonValue::Undefined) << "Serial Number / IMEI"
                              << "Check List"
                              << "Quality Check List";
        // An empty caption counts as one that was set: it is shown empty and not replaced by the
        // default. Only a key that is absent falls back, as the other two captions in this row do.
        QTest::newRow("serialNumber empty") << QJsonValue(QJsonObject{{"serialNumber", ""}}) << ""
                                            << "Check List"
                                            << "Quality Check List";
        // Setting one label leaves the others at their defaults. The check list before the repair
        // and the one after it have separate keys, so the second keeps "Quality Check List".
        QTest::newRow("only preRepairCheckList")
            << QJsonValue(QJsonObject{{"preRepairCheckList", "Intake Checks"}}) << "Serial Number / IMEI"
            << "Intake Checks"
            << "Quality Check List";
    }
    void captions() {
        QFETCH(QJsonValue, labels);
        QFETCH(QString, serial);
        QFETCH(QString, checkList);
        QFETCH(QString, qualityCheckList);
        Registry::instance().put<RepairsController>();
        RepairsController* c = Registry::instance().find<RepairsController>();
        // An undefined value is no object, so for the row "none" the controller's labels are left
        // as they were made.
        if (labels.isObject()) c->getFormLabels = business_settings_model::RepairLabels::fromJson(labels.toObject());
        QCOMPARE(c->getSerialNumberLabel(), serial);
        QCOMPARE(c->getCheckListLabel(), checkList);
        QCOMPARE(c->postRepairCheckListLabel(), qualityCheckList);
        // No row sets these two labels, so their defaults must come out whether or not the
        // business has labels of its own.
        QCOMPARE(c->getJobSheetLabel(), QStringLiteral("Job Sheet"));
        QCOMPARE(c->getCommentsByTechnicionLabel(), QStringLiteral("Advice Given"));
    }

    // ---- billing -------------------------------------------------------------------------------

    void billing_data() {
        // "refusal" is the text shown instead of a sale, empty when a sale is made. "lines" counts
        // the item lines of that sale and is not looked at for a refused job sheet.
        QTest::addColumn<QJsonObject>("jobSheet");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<int>("lines");
        // Builds one spare. A value passed as undefined leaves its key out altogether, which is a
        // different case from a key that is there with an empty text, and the rows below need
        // both.
        const auto spare = [](const char* name, const QJsonValue& status, const QJsonValue& qty,
                              const QJsonValue& price) {
            QJsonObject s{{"item", QJsonObject{{"_id", QString(QStringLiteral("p-") + QString::fromLatin1(name))},
                                               {"name", QString::fromLatin1(name)}}},
                          {"cost", 100}};
            if (!status.isUndefined()) s.insert("currentStatus", status);
            if (!qty.isUndefined()) s.insert("qty", qty);
            if (!price.isUndefined()) s.insert("salePrice", price);
            return s;
        };
        // The parts that the sale copies over: the id and number of the job sheet, the customer,
        // and the servicer, who becomes the sale's staff.
        const QJsonObject base{{"_id", "js-1"},
                               {"jobSheetNo", "JS-1"},
                               {"customer", QJsonObject{{"_id", "ac-1"}, {"name", "Anand"}}},
                               {"servicer", QJsonObject{{"_id", "u-1"}, {"name", "Ravi"}}}};
        QJsonObject states = base;
        // Three spares, two of them billed: "Used" and an empty status count, "Returned By
        // Technician" does not. The battery has no price on purpose, for the check that a line
        // without a price is billed at 0.
        states.insert("sparesUsed",
                      QJsonArray{spare("Screen", "Used", 2, 250), spare("Battery", "", 1, QJsonValue::Undefined),
                                 spare("Camera", "Returned By Technician", 1, 900)});
        QTest::newRow("Used, empty, Returned: two lines; isInvoicable absent goes on") << states << QString() << 2;
        // isInvoicable has three states. Absent and true both let the sale go on; only an explicit
        // false refuses it, even though the spares are the same.
        QJsonObject notReady = states;
        notReady.insert("isInvoicable", false);
        QTest::newRow("isInvoicable false")
            << notReady << "Job Sheet Is Not Ready For Invoicing, Please Check Status" << 0;
        QJsonObject ready = states;
        ready.insert("isInvoicable", true);
        QTest::newRow("isInvoicable true") << ready << QString() << 2;
        // The hinge has neither status nor quantity. Having no status it is billed like an empty
        // one, so its lacking quantity refuses the whole sale and the message names the spare.
        QJsonObject noQty = base;
        noQty.insert("sparesUsed", QJsonArray{spare("Screen", "Used", 1, 250),
                                              spare("Hinge", QJsonValue::Undefined, QJsonValue::Undefined, 80)});
        QTest::newRow("a billed spare without quantity") << noQty << "Spare Hinge has no quantity" << 0;
        // The same spare, returned, is passed over before its quantity matters. The result is a
        // sale without lines, which is not a refusal.
        QJsonObject returnedNoQty = base;
        returnedNoQty.insert("sparesUsed",
                             QJsonArray{spare("Hinge", "Returned By Technician", QJsonValue::Undefined, 80)});
        QTest::newRow("an unbilled spare without quantity") << returnedNoQty << QString() << 0;
    }
    void billing() {
        QFETCH(QJsonObject, jobSheet);
        QFETCH(QString, refusal);
        QFETCH(int, lines);
        // The job sheet goes through its JSON text so that an absent key reaches the model in the
        // way it would in an answer from the service.
        const JobSheetModel js = jobSheetModelFromJson(QJsonDocument(jobSheet).toJson());
        const RepairsController::JobSheetSale made = RepairsController::saleForJobSheet(js);
        QCOMPARE(made.refusal, refusal);
        // Exactly one of the two is given: a refusal text or a sale.
        QCOMPARE(made.sale.has_value(), refusal.isEmpty());
        if (!made.sale) return;
        const QJsonObject sale = made.sale->toJson();
        const QJsonArray items = sale.value("itemLines").toArray();
        QCOMPARE(items.size(), lines);
        QCOMPARE(sale.value("isForRepair").toBool(), true);
        QCOMPARE(sale.value("jobSheetId").toString(), QStringLiteral("js-1"));
        QCOMPARE(sale.value("jobSheetNo").toString(), QStringLiteral("JS-1"));
        QCOMPARE(sale.value("customer").toObject().value("_id").toString(), QStringLiteral("ac-1"));
        QCOMPARE(sale.value("staff").toObject().value("_id").toString(), QStringLiteral("u-1"));
        QCOMPARE(sale.value("paymentStatus").toString(), QStringLiteral("due"));
        QCOMPARE(sale.value("finalTotal").toDouble(), 0.0);
        if (lines == 0) return;
        // 250 × 2 in all five prices; no price gives 0.
        const QJsonObject used = items.at(0).toObject();
        QCOMPARE(used.value("quantity").toDouble(), 2.0);
        for (const char* key :
             {"unit_price_before_discount", "unit_price", "unitMrp", "unit_price_inc_tax", "unit_price_exc_tax"}) {
            QCOMPARE(used.value(key).toDouble(), 250.0);
            QCOMPARE(items.at(1).toObject().value(key).toDouble(), 0.0);
        }
        QCOMPARE(used.value("line_discount_type").toString(), QStringLiteral("fixed"));
        QCOMPARE(used.value("line_discount_amount").toDouble(), 0.0);
        QCOMPARE(used.value("item_tax").toDouble(), 0.0);
        // The purchase price is the spare's own cost, 100 in each spare built above, and
        // independent of the sale price of 250.
        QCOMPARE(used.value("unit_purchase_price").toDouble(), 100.0);
    }

    // The estimate: refused once the invoice has an id (an invoice without one is no refusal); the
    // same lines, naming their product.
    void estimate() {
        // isInvoicable is false here, which would refuse a sale; an estimate is made all the same.
        // Of the two spares only the used one is taken, since "Requested" is not billed.
        QJsonObject js{{"_id", "js-1"},
                       {"jobSheetNo", "JS-1"},
                       {"isInvoicable", false},
                       {"sparesUsed", QJsonArray{QJsonObject{{"item", QJsonObject{{"_id", "p-1"}, {"name", "Screen"}}},
                                                             {"qty", 2},
                                                             {"salePrice", 250},
                                                             {"currentStatus", "Used"}},
                                                 QJsonObject{{"item", QJsonObject{{"_id", "p-2"}, {"name", "Fan"}}},
                                                             {"qty", 1},
                                                             {"currentStatus", "Requested"}}}}};
        // Takes the object as it stands at the moment of the call, so the invoice can be inserted
        // between calls and the rest of the job sheet stays the same.
        const auto made = [](const QJsonObject& o) {
            return RepairsController::quotationForJobSheet(jobSheetModelFromJson(QJsonDocument(o).toJson()));
        };
        const RepairsController::JobSheetQuotation open = made(js);
        QVERIFY(open.quotation);
        const QJsonArray lines = open.quotation->toJson().value("itemLines").toArray();
        QCOMPARE(lines.size(), 1);
        QCOMPARE(lines.at(0).toObject().value("product_Name").toString(), QStringLiteral("Screen"));
        QCOMPARE(lines.at(0).toObject().value("unit_price").toDouble(), 250.0);
        QCOMPARE(lines.at(0).toObject().value("quantity").toDouble(), 2.0);
        QCOMPARE(open.quotation->toJson().value("jobSheetId").toString(), QStringLiteral("js-1"));
        // The invoice has a number but no id, and the estimate is still made. The next insert
        // replaces this whole invoice under the same key, and the id alone then brings the
        // refusal.
        js.insert("invoice", QJsonObject{{"invoiceNo", "INV-1"}});
        QVERIFY(made(js).quotation);
        js.insert("invoice", QJsonObject{{"_id", "s-1"}});
        QCOMPARE(made(js).refusal, QStringLiteral("Job Sheet Is Already Invoiced"));
    }

    // The point of sale opened: "/pos-v2" only for the small list's card; a refusal opens nothing;
    // an invoiced job sheet without its invoice's id opens nothing either.
    void billingRoutes() {
        Registry::instance().put<RepairsController>();
        RepairsController* c = Registry::instance().find<RepairsController>();
        // The job sheet has an id and no isInvoicable, which lets billing go on; the second
        // argument says whether the tap came from the small list's card.
        JobSheetModel js;
        js.id = QStringLiteral("js-1");
        QCOMPARE(c->createInvoiceButtonHandler(js, true), QStringLiteral("/pos-v2"));
        QCOMPARE(c->createInvoiceButtonHandler(js, false), QStringLiteral("/pos"));
        // The refusal is reported as an empty route, even for the small card that had "/pos-v2" a
        // moment ago.
        js.isInvoicable = false;
        QCOMPARE(c->createInvoiceButtonHandler(js, true), QString());
        QVERIFY(!c->openInvoiceHandler(js));
        // With an id in the invoice the same call now succeeds, so the id is what decides, not the
        // state of isInvoicable, which is still false.
        sale_model::SaleModel invoice;
        invoice.id = QStringLiteral("s-9");
        js.invoice = invoice;
        QVERIFY(c->openInvoiceHandler(js));
    }

    // ---- the dashboard ---------------------------------------------------------------------------

    // The largest daily count only grows; days are labelled "dd-MM"; the figures are today's.
    void dashboardLoads() {
        // One list of days for each of the two loads. The "7" is a text among numbers, so the
        // largest count is found only if counts are read from both forms. The second load peaks at
        // 2, below the first load's 7.
        QList<QJsonArray> days = {QJsonArray{QJsonObject{{"date", "2024-05-01"}, {"count", 3}},
                                             QJsonObject{{"date", "2024-05-02"}, {"count", "7"}},
                                             QJsonObject{{"date", "2024-05-03"}, {"count", 5}}},
                                  QJsonArray{QJsonObject{{"date", "2024-06-01"}, {"count", 1}},
                                             QJsonObject{{"date", "2024-06-02"}, {"count", 2}},
                                             QJsonObject{{"date", "2024-06-03"}, {"count", 1}}}};
        int asked = 0;
        m_server->on(kApi + QStringLiteral("repair/dashboard"), [&](const test::RecordedRequest&) {
            // The index is taken before the counter goes up: the first answer uses the days of May
            // and leaves the counter at 1, the second uses those of June and leaves it at 2. The
            // test below for 2 therefore picks the second answer.
            QJsonObject data{{"dateWise", days.value(asked++)},
                             {"percentageWise", QJsonObject{{"New", 5}, {"Ready", "33.3"}, {"Closed", 0}}},
                             {"statusWise", QJsonObject{{"New", 2}, {"Ready", 4}}}};
            if (asked == 2) data.remove("statusWise");
            return ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", data}});
        });
        Registry::instance().put<RepairsController>();
        RepairsController* c = Registry::instance().find<RepairsController>();
        QVERIFY(!c->dashboardLoaded.value());
        test::await(c->getDashboardData());
        const test::RecordedRequest sent = m_server->requestsTo(kApi + QStringLiteral("repair/dashboard")).last();
        const QString today = QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy"));
        QCOMPARE(sent.query.queryItemValue("from"), today);
        QCOMPARE(sent.query.queryItemValue("to"), today);
        // The axis takes its top from the largest of 3, 7 and 5. The points lie at x = 1, 2 and 3,
        // the position of the day in the answer counted from 1, and bottomTitle() turns the same x
        // back into the day: 1 gives "01-05" for 2024-05-01.
        QCOMPARE(c->maxYAxisValue.value(), 7.0);
        QCOMPARE(c->getSpots(), (QList<QPointF>{{1, 3}, {2, 7}, {3, 5}}));
        QCOMPARE((QStringList{c->bottomTitle(1), c->bottomTitle(2), c->bottomTitle(3)}),
                 (QStringList{"01-05", "02-05", "03-05"}));
        QCOMPARE(c->statusWiseList.value(), (QList<DashBordStatusModel>{{"New", "2"}, {"Ready", "4"}}));
        // The status with a share of 0 stays in the list. It is left out later, when the chart's
        // slices are made, and still needs its legend entry.
        QCOMPARE(c->percentageWiseList.size(), 3);
        QVERIFY(c->dashboardLoaded.value());
        test::await(c->getDashboardData());
        // The new days reach 2 at most, and the axis keeps 7. The labels do follow the new answer,
        // so the first day now reads "01-06".
        QCOMPARE(c->maxYAxisValue.value(), 7.0);
        QCOMPARE(c->bottomTitle(1), QStringLiteral("01-06"));
        // An answer without "statusWise" leaves the cards.
        QCOMPARE(c->statusWiseList.size(), 2);
    }

    void dashboardFigures_data() {
        // The titles have two significant digits: 5 gives "5.0%", 33.3 gives "33%" and 0.5 gives
        // "0.50%". Whole digits are not cut, so 100 stays "100%", and 0 is written plainly as
        // "0%".
        QTest::addColumn<double>("percent");
        QTest::addColumn<QString>("title");
        QTest::newRow("5") << 5.0 << "5.0%";
        QTest::newRow("33.3") << 33.3 << "33%";
        QTest::newRow("100") << 100.0 << "100%";
        QTest::newRow("0.5") << 0.5 << "0.50%";
        QTest::newRow("0") << 0.0 << "0%";
    }
    void dashboardFigures() {
        QFETCH(double, percent);
        QFETCH(QString, title);
        QCOMPARE(RepairsController::pieTitle(percent), title);
        // The grid spacing: about a sixth of the largest count, on whole job sheets (a count of 2 has
        // lines at 1 and 2, not 0.33, 0.67 …), 1 when it is 0.
        QCOMPARE(RepairsController::gridSpacing(0), 1.0);
        // 12 / 6 is exactly 2 and stays 2.
        QCOMPARE(RepairsController::gridSpacing(12), 2.0);
        QCOMPARE(RepairsController::gridSpacing(2), 1.0);
        // 13 / 6 is about 2.17 and becomes 3, so the spacing is rounded up and not to the nearest
        // whole number.
        QCOMPARE(RepairsController::gridSpacing(13), 3.0);
        // A share may arrive as a text, with blanks around it. One that cannot be read as a number
        // counts as 0 and does not disturb the other shares.
        QCOMPARE(RepairsController::shareOf(QJsonValue(QStringLiteral(" 12.5 "))), 12.5);
        QCOMPARE(RepairsController::shareOf(QJsonValue(QStringLiteral("x"))), 0.0);
    }

    // Two dashboard loads overlap: only the newest answer applies.
    void dashboardNewestAnswerOnly() {
        int asked = 0;
        m_server->on(kApi + QStringLiteral("repair/dashboard"), [&asked](const test::RecordedRequest&) {
            // The number is copied for this answer, as the counter goes on with the next request.
            // It is used both in the status name and as its count, so the list shows which load
            // wrote it.
            const int n = ++asked;
            ScriptedAnswer a = ScriptedAnswer::json(
                QJsonObject{{"success", true},
                            {"data", QJsonObject{{"statusWise", QJsonObject{{QStringLiteral("load %1").arg(n), n}}}}}});
            return n == 1 ? ScriptedAnswer::heldBack(a) : a;
        });
        Registry::instance().put<RepairsController>();
        RepairsController* c = Registry::instance().find<RepairsController>();
        QCoro::Task<> first = c->getDashboardData();
        // Waits until the first request has been received, so that it is surely number 1 and the
        // one held back.
        QTRY_COMPARE(asked, 1);
        test::await(c->getDashboardData());
        // The older answer is let go after the newer one has been applied, and its task is awaited
        // to the end. Only then does the comparison below say something: "load 1" has had its
        // chance to overwrite the list.
        QCOMPARE(m_server->releaseHeld(), 1);
        test::await(std::move(first));
        QCOMPARE(c->statusWiseList.value(), (QList<DashBordStatusModel>{{"load 2", "2"}}));
    }

    // ---- the quick-access tabs -----------------------------------------------------------------

    void tabs_data() {
        // A stored text is the preference as written, JSON or not; "tabs" is the list that the new
        // controller must have.
        QTest::addColumn<QVariant>("stored");  // invalid: absent
        QTest::addColumn<QStringList>("tabs");
        const QStringList defaults{"In Progress", "On Hold", "Completed", "Cancelled", "Closed", "All"};
        QTest::newRow("absent") << QVariant() << defaults;
        QTest::newRow("[]") << QVariant(QStringLiteral("[]")) << defaults;
        // "All" is added at the end when the stored list lacks it. In the next row it is there
        // already and stays first, so it is neither moved nor added twice.
        QTest::newRow("without All") << QVariant(QStringLiteral("[\"Closed\",\"On Hold\"]"))
                                     << QStringList{"Closed", "On Hold", "All"};
        QTest::newRow("All first") << QVariant(QStringLiteral("[\"All\",\"Diagnosis\"]"))
                                   << QStringList{"All", "Diagnosis"};
        QTest::newRow("a text") << QVariant(QStringLiteral("\"x\"")) << defaults;
        QTest::newRow("not JSON") << QVariant(QStringLiteral("x")) << defaults;
        // One entry that is not a text discards the whole list. "Closed" is not kept on its own;
        // the defaults come back as for a text that is no JSON.
        QTest::newRow("not all texts") << QVariant(QStringLiteral("[\"Closed\", 3]")) << defaults;
    }
    void tabs() {
        QFETCH(QVariant, stored);
        QFETCH(QStringList, tabs);
        // The preference has to be written before the controller is put, because the list is read
        // when the controller is made and compared directly afterwards without any load.
        if (stored.isValid())
            QVERIFY(SharedPref::writeString(QString::fromLatin1(RepairsController::tabsPreference), stored.toString()));
        Registry::instance().put<RepairsController>();
        RepairsController* c = Registry::instance().find<RepairsController>();
        QCOMPARE(c->jobsheetsQuickAccessTabsList, tabs);
        answerPages();
        test::await(c->getJobsheetsHandler());
        // The first tab's name is what a plain load sends as the type. In the row "All first" that
        // is the text "All" itself.
        QCOMPARE(pageRequests().last().query.queryItemValue("type"), tabs.first());
    }

    // The tab editor's working copy: refusals, appending, moving, removing; Save writes the
    // preference, and the next start reads it back with "All" appended.
    void tabsEditor() {
        // addItemHandler() returns the refusal to show, or an empty text when the tab was added.
        // Here nothing is selected yet, so the first call is refused.
        JobsListTabsEdit edit;
        edit.tabsList = RepairsController::defaultTabs();
        QCOMPARE(edit.addItemHandler(), QStringLiteral("Select Tab First"));
        edit.selectedTab = QStringLiteral("Diagnosis");
        QCOMPARE(edit.addItemHandler(), QString());
        QCOMPARE(edit.tabsList.last(), QStringLiteral("Diagnosis"));
        // The selection is still "Diagnosis" after it was added, so a second press meets the
        // duplicate check. The six defaults and the one addition make 7, and the refusal leaves it
        // at that.
        QCOMPARE(edit.addItemHandler(), QStringLiteral("Item already added"));
        QCOMPARE(edit.tabsList.size(), 7);
        // The target is a gap counted before the entry is taken out. Gap 3 lies below the third
        // entry; once entry 0 is gone the gap moves up by one, and "In Progress" lands at index 2.
        edit.move(0, 3);  // the first, dropped below the third
        QCOMPARE(edit.tabsList.mid(0, 3), (QStringList{"On Hold", "Completed", "In Progress"}));
        // Moving upwards needs no such correction: from index 2 to gap 0 puts the entry first and
        // restores the starting order.
        edit.move(2, 0);
        QCOMPARE(edit.tabsList.first(), QStringLiteral("In Progress"));
        edit.itemRemoveHandler(QStringLiteral("All"));
        // Removing a name that is not in the list changes nothing.
        edit.itemRemoveHandler(QStringLiteral("Nothing"));
        QCOMPARE(edit.tabsList,
                 (QStringList{"In Progress", "On Hold", "Completed", "Cancelled", "Closed", "Diagnosis"}));

        Registry::instance().put<RepairsController>();
        RepairsController* c = Registry::instance().find<RepairsController>();
        // The last of six tabs is selected while a list of the same length is saved, so the index
        // remains within the list.
        c->quickTabIndex.set(5);
        QVERIFY(c->saveTabs(edit.tabsList));
        // The running controller takes the list just as it was edited, without "All". The stored
        // text is the same list in compact JSON.
        QCOMPARE(c->jobsheetsQuickAccessTabsList, edit.tabsList);
        QCOMPARE(SharedPref::readString(QString::fromLatin1(RepairsController::tabsPreference)).value_or(QString()),
                 QStringLiteral("[\"In Progress\",\"On Hold\",\"Completed\",\"Cancelled\",\"Closed\",\"Diagnosis\"]"));
        // Emptying the registry and putting a new controller stands for the next start of the
        // program. The new controller has nothing but the stored text to go by, and this is where
        // "All" is appended.
        Registry::instance().reset();
        Registry::instance().put<RepairsController>();
        QCOMPARE(Registry::instance().find<RepairsController>()->jobsheetsQuickAccessTabsList,
                 (QStringList{"In Progress", "On Hold", "Completed", "Cancelled", "Closed", "Diagnosis", "All"}));
        // Every tab removed and saved: the defaults at the next start.
        QVERIFY(Registry::instance().find<RepairsController>()->saveTabs({}));
        // The empty list has been stored, and reading it back is the same case as the row "[]" in
        // tabs_data.
        Registry::instance().reset();
        Registry::instance().put<RepairsController>();
        QCOMPARE(Registry::instance().find<RepairsController>()->jobsheetsQuickAccessTabsList,
                 RepairsController::defaultTabs());
    }

    // A shorter tab list keeps the selection inside it: the "All" tab, else the first.
    void shorterTabsKeepTheSelectionInside() {
        Registry::instance().put<RepairsController>();
        RepairsController* c = Registry::instance().find<RepairsController>();
        // Index 4 is "Closed" among the defaults. The new list has "Closed" at index 0, yet the
        // selection goes to "All" at index 1: the old tab is not looked up by its name.
        c->quickTabIndex.set(4);
        c->setTabs({QStringLiteral("Closed"), QStringLiteral("All")});
        QCOMPARE(c->quickTabIndex.value(), 1);
        c->quickTabIndex.set(1);
        // This list has no "All" to fall back on, so index 1 becomes 0, the first tab.
        c->setTabs({QStringLiteral("Closed")});
        QCOMPARE(c->quickTabIndex.value(), 0);
        // A longer list leaves a valid index alone, so the selection is still 0.
        c->setTabs({QStringLiteral("Closed"), QStringLiteral("On Hold")});
        QCOMPARE(c->quickTabIndex.value(), 0);
    }

    // ---- the card's spares and preview actions -----------------------------------------------------

    // The spares form opens on a copy of a job sheet of the page, for a user who may update job
    // sheets, until it is invoiced; a saved form reloads the list and runs the caller's action.
    void addSpares_data() {
        // A row fails for one reason at a time. The user without the permission asks for "js-1",
        // which would otherwise open, and the other refusals have a user who holds it.
        QTest::addColumn<QStringList>("permissions");
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("formSaves");
        QTest::addColumn<QString>("toast");  // empty: the form opens
        QTest::addColumn<int>("reloads");
        const QStringList update{QStringLiteral("JobSheet Status Update")};
        QTest::newRow("no permission") << QStringList{QStringLiteral("Delete JobSheet")} << "js-1" << true
                                       << "You Are Not Authorized For This" << 0;
        QTest::newRow("not on the page") << update << "js-404" << true << "Item Not Found" << 0;
        QTest::newRow("no id") << update << "" << true << "Item Not Found" << 0;
        QTest::newRow("invoiced") << update << "js-2" << true << "Already Invoiced, Cannot Edit" << 0;
        // The form opens here and is closed without saving. That is no refusal, so there is no
        // toast, but neither is there a reload nor the caller's action.
        QTest::newRow("form closed unsaved") << update << "js-1" << false << "" << 0;
        QTest::newRow("form saved") << update << "js-1" << true << "" << 1;
    }
    void addSpares() {
        QFETCH(QStringList, permissions);
        QFETCH(QString, id);
        QFETCH(bool, formSaves);
        QFETCH(QString, toast);
        QFETCH(int, reloads);
        answerPages();
        auto* session = Registry::instance().put<UserstateController>();
        UserModel user;
        user.role = user_role_model::UserRoleModel{};
        user.role->permissions = permissions;
        session->user.set(user);
        Registry::instance().put<RepairsController>();
        RepairsController* c = Registry::instance().find<RepairsController>();
        JobSheetModel open, invoiced;
        open.id = QStringLiteral("js-1");
        open.jobSheetNo = QStringLiteral("JS-1");
        invoiced.id = QStringLiteral("js-2");
        invoiced.isInvoiced = true;
        // The page is filled by hand instead of being loaded. No list query has been sent at this
        // point, so the requests counted at the end are the reloads after a saved form.
        c->jobSheetsList.assign({open, invoiced});
        // What the hook was called with: whether the form is to open as a sheet, and the id of the
        // copy it was given.
        struct Opened {
            bool sheet = false;
            QString id;
        };
        // Shared between the test and the hook. The hook stays in the controller until cleanup(),
        // after this function's locals are gone, so it holds the list itself and no reference to
        // it.
        auto opened = std::make_shared<QList<Opened>>();
        // Stands in for the form and answers at once with the row's choice. The job sheet is taken
        // by value, as the form edits a copy and the list's own entry must stay as it is.
        c->openSparesForm = [opened, formSaves](bool sheet, JobSheetModel copy) -> QCoro::Task<bool> {
            opened->append({sheet, copy.id.value_or(QString())});
            co_return formSaves;
        };
        int done = 0;
        test::ToastRecorder toasts;
        const bool asked = test::await(c->addSparesHandler(true, id, [&done] { ++done; }));
        // The result tells whether the form was opened, not whether it was saved: the row that is
        // closed unsaved also gives true.
        QCOMPARE(asked, toast.isEmpty());
        // The refusals shown (the desk's masters, loading beside it, toast their own failures here).
        const QStringList refusals{"You Are Not Authorized For This", "Item Not Found",
                                   "Already Invoiced, Cannot Edit"};
        QStringList refused;
        for (const QString& m : toasts.messages())
            if (refusals.contains(m)) refused << m;
        QCOMPARE(refused, toast.isEmpty() ? QStringList{} : QStringList{toast});
        QCOMPARE(opened->size(), toast.isEmpty() ? 1 : 0);
        if (!opened->isEmpty()) {
            QVERIFY(opened->first().sheet);
            QCOMPARE(opened->first().id, QStringLiteral("js-1"));
        }
        QCOMPARE(pageRequests().size(), reloads);
        // The caller's action runs as often as the list is reloaded, once after a saved form and
        // otherwise not.
        QCOMPARE(done, reloads);
    }

    // ---- the check line --------------------------------------------------------------------------

    // The box of the line's value is framed; a tap reports (index, the box's value) and the line does
    // not change by itself: the frame stays where the owner's value puts it.
    void checkLine_data() {
        // A line has three states and a table column holds a plain number more easily, so -1
        // stands for no value and is turned into an empty optional in the test.
        QTest::addColumn<int>("value");  // 1 yes, 0 no, -1 none
        QTest::addColumn<QString>("framed");
        QTest::newRow("none") << -1 << "N/A";
        QTest::newRow("yes") << 1 << "Yes";
        QTest::newRow("no") << 0 << "No";
    }
    void checkLine() {
        QFETCH(int, value);
        QFETCH(QString, framed);
        const repairs_kit::CheckLineWidget::Value v = value < 0 ? std::nullopt : std::optional<bool>(value == 1);
        QList<QPair<int, repairs_kit::CheckLineWidget::Value>> reported;
        // 4 is the line's index in its list. It has to come back unchanged with each tap, since it
        // is the owner's way to tell which line was tapped.
        repairs_kit::CheckLineWidget line(QStringLiteral("Screen works"), 4, v,
                                          [&](int index, repairs_kit::CheckLineWidget::Value nv) {
                                              reported.append({index, nv});
                                          });
        // 800 is above the limit of 768, so the boxes first have their wide size of 120 by 50.
        line.resize(800, 100);
        line.show();
        // The boxes are measured and clicked by position below, which needs the window to be on
        // the screen and laid out.
        QVERIFY(QTest::qWaitForWindowExposed(&line));
        QCOMPARE(line.findChild<QLabel*>(QStringLiteral("checkLineTitle"))->text(), QStringLiteral("Screen works"));
        const QList<QWidget*> boxes = line.findChildren<QWidget*>(QStringLiteral("checkChoice"));
        QCOMPARE(boxes.size(), 3);
        QStringList choices, selected;
        for (QWidget* b : boxes) {
            choices << b->property("choice").toString();
            // The frame is checked in two ways, by the property and by the frame's colour in the
            // style sheet. The names are collected, so a second framed box would make the
            // comparison below fail.
            if (b->property("selected").toBool()) {
                selected << b->property("choice").toString();
                QVERIFY(b->styleSheet().contains(QStringLiteral("#3370B7")));
            }
            QCOMPARE(b->size(), QSize(120, 50));
        }
        QCOMPARE(choices, (QStringList{"Yes", "No", "N/A"}));
        QCOMPARE(selected, QStringList{framed});
        // The three boxes are tapped in turn, the framed one among them. It reports as well, so
        // the count is 3 whichever value the line began with.
        for (int i = 0; i < 3; ++i) QTest::mouseClick(boxes[i], Qt::LeftButton, {}, boxes[i]->rect().center());
        QCOMPARE(reported.size(), 3);
        QCOMPARE(reported[0], (QPair<int, repairs_kit::CheckLineWidget::Value>{4, true}));
        QCOMPARE(reported[1], (QPair<int, repairs_kit::CheckLineWidget::Value>{4, false}));
        QCOMPARE(reported[2], (QPair<int, repairs_kit::CheckLineWidget::Value>{4, std::nullopt}));
        // Three taps later the same box is still the framed one. The line leaves the change to its
        // owner, who would give it a new value.
        for (QWidget* b : boxes) QCOMPARE(b->property("selected").toBool(), b->property("choice").toString() == framed);
        // On a window narrower than 768 a box is a quarter of the window wide and 40 high.
        line.resize(600, 100);
        // 600 / 4 is 150. The resize is passed on to the boxes through events, so the size is
        // polled and not read at once.
        QTRY_COMPARE(boxes[0]->size(), QSize(150, 40));
    }

    // The card's preview goes through the hook set on the desk's controller.
    void previewHook() {
        Registry::instance().put<RepairsController>();
        RepairsController* c = Registry::instance().find<RepairsController>();
        JobSheetModel js;
        js.jobSheetNo = QStringLiteral("JS-7");
        QString shown;
        // The text is captured by reference, which is enough because the handler calls the hook
        // before it returns: the result is compared on the next line without waiting.
        c->openPdfPreview = [&shown](const JobSheetModel& j) { shown = j.jobSheetNo.value_or(QString()); };
        c->showPdfPreviewHandler(js);
        QCOMPARE(shown, QStringLiteral("JS-7"));
    }
    // ---- the status and servicer changes --------------------------------------------------------

    // What each change sends, or its refusal: the status change names the corrected entry or null;
    // the servicer assignment names the servicer or null; each needs its own permission.
    // A status change or an assignment sends once however often it is asked while the first waits;
    // an answer that comes after the question was closed closes nothing else.
    void actionsRunOnce_data() {
        // The two handlers are held to the same rules, so one body runs for both and the row
        // chooses the path and the handler.
        QTest::addColumn<bool>("servicerChange");
        QTest::newRow("status") << false;
        QTest::newRow("servicer") << true;
    }
    void actionsRunOnce() {
        QFETCH(bool, servicerChange);
        const QString path = kApi + (servicerChange ? QStringLiteral("repair/jobsheet/technician/js-1")
                                                    : QStringLiteral("repair/jobsheet/status/update/js-1"));
        // The answer is scripted as held, so the first request stays open until releaseHeld().
        // What happens in between is the time in which a user could press again or close the
        // question.
        ScriptedAnswer late = ScriptedAnswer::json(QJsonObject{{"success", true}});
        late.held = true;
        m_server->on(path, late);
        // Both permissions are given, so neither handler can be refused for lack of a right, which
        // would look the same as the refusal of a second press.
        grantOnly({QStringLiteral("JobSheet Status Update"), QStringLiteral("Assign Technician")});
        auto* c = Registry::instance().put<JobsheetActionsController>();
        JobSheetModel js;
        js.id = QStringLiteral("js-1");
        c->setData(js, std::nullopt);
        c->statusController.setText(QStringLiteral("Ready"));
        test::HostWindow window;
        QVERIFY(window.open(QStringLiteral("desk"), {800, 600}));
        Navigator& nav = *window.nav();
        // The question over the desk, as the desk opens it.
        auto question = nav.showDialog([] { return new QLabel(QStringLiteral("question")); });
        Q_UNUSED(question);
        // Depth 2 is the desk with the question over it. The dialog has to be up before the
        // handler starts, as the handler's closing of it is what the test is about.
        QTRY_COMPARE(nav.depth(), 2);
        auto first = servicerChange ? c->chnageTechnicianHandler() : c->changeStatusHandler();
        // One held answer means that the request has reached the server, so the second press below
        // certainly falls into the wait.
        QTRY_COMPARE(m_server->heldCount(), 1);
        QVERIFY(c->isLoading.value());
        QCOMPARE(test::await(servicerChange ? c->chnageTechnicianHandler() : c->changeStatusHandler()),
                 false);  // refused at once
        // The user closes the question while the answer is on its way.
        nav.back();
        // The user has closed the question already, leaving the desk alone at depth 1. A handler
        // that simply went back when its answer came would now take the desk away.
        QTRY_COMPARE(nav.depth(), 1);
        QCOMPARE(m_server->releaseHeld(), 1);
        // The change was carried out by the service, so the first call still reports success
        // although its question is gone. One request in all shows that the second press sent
        // nothing.
        QCOMPARE(test::await(std::move(first)), true);
        QCOMPARE(m_server->requestsTo(path).size(), 1);
        QCOMPARE(nav.depth(), 1);  // the desk stays
        QVERIFY(!c->isLoading.value());
    }

    void actions_data() {
        // A row with a path gives the request expected, with its whole body; an empty path means a
        // refusal, for which the body is not looked at.
        QTest::addColumn<bool>("servicerChange");  // else a status change
        QTest::addColumn<QStringList>("permissions");
        QTest::addColumn<bool>("corrected");       // a status change correcting entry "log7"
        QTest::addColumn<QVariant>("servicerId");  // invalid: no servicer
        QTest::addColumn<QString>("path");         // empty: refused, nothing sent
        QTest::addColumn<QJsonObject>("body");
        const QStringList status{"JobSheet Status Update"}, assign{"Assign Technician"};
        // A new entry is sent with "_id" as an explicit null. The body is compared as a whole, so
        // leaving the key out would not match.
        QTest::newRow("status, a new entry")
            << false << status << false << QVariant() << "repair/jobsheet/status/update/js-1"
            << QJsonObject{{"_id", QJsonValue()}, {"status", "Ready"}, {"comment", "Screen replaced"}};
        QTest::newRow("status, a corrected entry")
            << false << status << true << QVariant() << "repair/jobsheet/status/update/js-1"
            << QJsonObject{{"_id", "log7"}, {"status", "Ready"}, {"comment", "Screen replaced"}};
        // The rights do not stand in for one another: the servicer right does not allow a status
        // change, and the last row shows the reverse.
        QTest::newRow("status with the servicer right only")
            << false << assign << false << QVariant() << "" << QJsonObject{};
        QTest::newRow("servicer chosen") << true << assign << false << QVariant("u-9")
                                         << "repair/jobsheet/technician/js-1"
                                         << QJsonObject{
                                                {"_id", "js-1"}, {"technician", "u-9"}, {"comment", "Screen replaced"}};
        QTest::newRow("no servicer") << true << assign << false << QVariant() << "repair/jobsheet/technician/js-1"
                                     << QJsonObject{{"_id", "js-1"},
                                                    {"technician", QJsonValue()},
                                                    {"comment", "Screen replaced"}};
        // A servicer with an empty id is sent as null, just like no servicer, and not as an empty
        // text.
        QTest::newRow("a servicer without an id")
            << true << assign << false << QVariant("") << "repair/jobsheet/technician/js-1"
            << QJsonObject{{"_id", "js-1"}, {"technician", QJsonValue()}, {"comment", "Screen replaced"}};
        QTest::newRow("servicer with the status right only")
            << true << status << false << QVariant("u-9") << "" << QJsonObject{};
    }
    void actions() {
        QFETCH(bool, servicerChange);
        QFETCH(QStringList, permissions);
        QFETCH(bool, corrected);
        QFETCH(QVariant, servicerId);
        QFETCH(QString, path);
        QFETCH(QJsonObject, body);
        // Both paths get an answer in each row. A request sent to the wrong one would thus succeed
        // and be caught by the comparison of paths, not hidden behind a failed call.
        for (const char* p : {"repair/jobsheet/status/update/js-1", "repair/jobsheet/technician/js-1"})
            m_server->on(kApi + QString::fromLatin1(p), ScriptedAnswer::json(QJsonObject{{"success", true}}));
        grantOnly(permissions);
        auto* c = Registry::instance().put<JobsheetActionsController>();
        JobSheetModel js;
        js.id = QStringLiteral("js-1");
        // The job sheet says "Received" and a corrected entry says "Repaired", while the form will
        // say "Ready". The body must take its status from the form, so three different texts keep
        // the sources apart.
        js.status = QStringLiteral("Received");
        if (servicerId.isValid()) {
            UserModel servicer;
            servicer.name = QStringLiteral("Ravi");
            servicer.id = servicerId.toString();
            js.servicer = servicer;
        }
        std::optional<RepairLogModel> entry;
        if (corrected) {
            entry = RepairLogModel{};
            entry->id = QStringLiteral("log7");
            entry->type = QStringLiteral("StatusChangeLog");
            entry->status = QStringLiteral("Repaired");
        }
        c->setData(js, entry);
        // The form is filled after setData(), as a user does once the question is open. The texts
        // sent are these.
        c->statusController.setText(QStringLiteral("Ready"));
        c->noteController.setText(QStringLiteral("Screen replaced"));
        test::ToastRecorder toasts;
        const bool done = test::await(servicerChange ? c->chnageTechnicianHandler() : c->changeStatusHandler());
        QCOMPARE(done, !path.isEmpty());
        QList<test::RecordedRequest> sent;
        // Other requests the controllers may make are passed over. The prefix ends in a slash, so
        // a reload of the list, whose path stops before it, is not counted either.
        for (const test::RecordedRequest& r : m_server->requests)
            if (r.path.startsWith(kApi + QStringLiteral("repair/jobsheet/"))) sent << r;
        if (path.isEmpty()) {
            QVERIFY(sent.isEmpty());
            QCOMPARE(toasts.messages(), QStringList{"You Are Not Authorized For This"});
            return;
        }
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent[0].method, QByteArray("PATCH"));
        QCOMPARE(sent[0].path, kApi + path);
        QCOMPARE(sent[0].json().toObject(), body);
        QVERIFY(toasts.messages().contains(servicerChange ? QStringLiteral("Technician Assigned")
                                                          : QStringLiteral("Status Changed")));
        // The form is cleared for the next opening.
        QVERIFY(c->noteController.text.value().isEmpty() && !c->jobSheet.value().id);
        QVERIFY(!c->isLoading.value());
    }

    // The customer's message after a status change is the new status's template, not the old one's;
    // also when an earlier entry is corrected.
    void statusMessageUsesTheNewStatus_data() {
        QTest::addColumn<bool>("corrected");
        QTest::newRow("a new entry") << false;
        QTest::newRow("a corrected entry") << true;
    }
    void statusMessageUsesTheNewStatus() {
        // The row decides whether an entry is corrected. The corrected entry carries the old
        // status, so a message taken from it would use the old template.
        QFETCH(bool, corrected);
        m_server->on(kApi + QStringLiteral("repair/jobsheet/status/update/js-1"),
                     ScriptedAnswer::json(QJsonObject{{"success", true}}));
        UserstateController* session = grantOnly({QStringLiteral("JobSheet Status Update")});
        // The setting that has the customer's message prepared after a status change; without it
        // there would be no link to look at.
        session->settingsModel.set(
            settingsModelFromJson(R"({"repair":{"repairNotification":{"isStatusChangeLocal":true}}})"));
        auto* statuses = Registry::instance().put<RepairStatusController>();
        RepairStatusModel received, ready;
        // The templates begin with different words, so the text tells which one was used as well
        // as which status was filled in. The old one would read "Still …" whatever name it was
        // given.
        received.name = QStringLiteral("Received");
        received.whatsappTemplateLocal = QStringLiteral("Still $status");
        ready.name = QStringLiteral("Ready");
        ready.whatsappTemplateLocal = QStringLiteral("Now $status: $jobSheetNumber");
        statuses->repairStatusList.assign({received, ready});
        // Records the links that are opened, so the message can be read here. It has to exist
        // before the status changes.
        RecordingOpener opener;
        auto* c = Registry::instance().put<JobsheetActionsController>();
        JobSheetModel js;
        js.id = QStringLiteral("js-1");
        js.jobSheetNo = QStringLiteral("JS-12");
        js.status = QStringLiteral("Received");
        AccountModel customer;
        customer.name = QStringLiteral("Asha");
        customer.phone = QStringLiteral("9847012345");
        js.customer = customer;
        std::optional<RepairLogModel> entry;
        if (corrected) {
            entry = RepairLogModel{};
            entry->id = QStringLiteral("log7");
            entry->type = QStringLiteral("StatusChangeLog");
            entry->status = QStringLiteral("Received");
        }
        c->setData(js, entry);
        c->statusController.setText(QStringLiteral("Ready"));
        QVERIFY(test::await(c->changeStatusHandler()));
        // Polled, since the link may be opened after the handler's own result is there. Exactly
        // one link is expected.
        QTRY_COMPARE(opener.links.size(), 1);
        // The text is an item of the link's query and is decoded fully before comparing. $status
        // becomes "Ready" and $jobSheetNumber becomes "JS-12".
        QCOMPARE(QUrlQuery(opener.links.first()).queryItemValue(QStringLiteral("text"), QUrl::FullyDecoded),
                 QStringLiteral("Now Ready: JS-12"));
        QVERIFY(opener.links.first().toString().contains(QStringLiteral("9847012345")));
    }

    // ---- the job sheet cards ---------------------------------------------------------------------

    // Wide from 1366 of the card's own width; "N/A" for a missing value on the narrow card only;
    // the invoiced captions and action; delete only on the narrow card, preview only on the wide.
    void cards_data() {
        // 1365 and 1366 lie on either side of the change from the narrow to the wide card, and
        // each is tried open and invoiced. 400 is the width of a small window, where the card is
        // the same narrow one.
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("invoiced");
        QTest::addColumn<QString>("card");
        QTest::addColumn<QString>("missing");  // what an absent servicer, advisor or date shows
        QTest::addColumn<QStringList>("actions");
        // The lists are compared with their order, which is the order of the buttons on the card.
        // Between open and invoiced one button changes in place, makeInvoiceAction for
        // openInvoiceAction.
        const QStringList narrowOpen{"printAction",        "editAction",           "sparesAction", "makeInvoiceAction",
                                     "changeStatusAction", "changeServicerAction", "deleteAction"};
        const QStringList narrowInvoiced{"printAction",       "editAction",         "sparesAction",
                                         "openInvoiceAction", "changeStatusAction", "changeServicerAction",
                                         "deleteAction"};
        const QStringList wideOpen{"previewAction",     "printAction",        "editAction",          "sparesAction",
                                   "makeInvoiceAction", "changeStatusAction", "changeServicerAction"};
        const QStringList wideInvoiced{"previewAction",     "printAction",        "editAction",          "sparesAction",
                                       "openInvoiceAction", "changeStatusAction", "changeServicerAction"};
        QTest::newRow("1365, not invoiced") << 1365 << false << "jobSheetCardSmall"
                                            << "N/A" << narrowOpen;
        QTest::newRow("1365, invoiced") << 1365 << true << "jobSheetCardSmall"
                                        << "N/A" << narrowInvoiced;
        QTest::newRow("1366, not invoiced") << 1366 << false << "jobSheetCardLarge"
                                            << "" << wideOpen;
        QTest::newRow("1366, invoiced") << 1366 << true << "jobSheetCardLarge"
                                        << "" << wideInvoiced;
        QTest::newRow("400, not invoiced") << 400 << false << "jobSheetCardSmall"
                                           << "N/A" << narrowOpen;
    }
    void cards() {
        QFETCH(int, width);
        QFETCH(bool, invoiced);
        QFETCH(QString, card);
        QFETCH(QString, missing);
        QFETCH(QStringList, actions);
        auto* c = Registry::instance().put<RepairsController>();
        JobSheetModel js;
        js.id = QStringLiteral("js-1");
        js.jobSheetNo = QStringLiteral("JS-1");
        js.status = QStringLiteral("Received");
        AccountModel customer;
        customer.name = QStringLiteral("Asha");
        js.customer = customer;
        js.createdAt = QDateTime(QDate(2024, 5, 1), QTime(10, 0));
        if (invoiced) js.isInvoiced = true;
        // The card is made without a parent, so the test owns it and it is deleted when the
        // pointer is reset or goes out of scope.
        std::unique_ptr<QWidget> w(repairs_kit::jobSheetCard(c, js, true, width));
        QCOMPARE(w->objectName(), card);
        const auto fact = [&w](const QString& caption) -> QString {
            auto* l = w->findChild<QLabel*>(QStringLiteral("fact ") + caption);
            return l ? l->text() : QStringLiteral("<none>");
        };
        QCOMPARE(fact(QStringLiteral("Customer:")), QStringLiteral("Asha"));
        QCOMPARE(fact(QStringLiteral("Date:")), QStringLiteral("01-05-2024"));
        QCOMPARE(fact(QStringLiteral("Servicer:")), missing);
        QCOMPARE(fact(QStringLiteral("Advisor:")), missing);
        QCOMPARE(fact(QStringLiteral("Brand:")), missing);
        // One of the two delivery captions is on the card, chosen by whether it is invoiced. The
        // next check makes sure that the other is not there beside it.
        QCOMPARE(fact(invoiced ? QStringLiteral("Delivered On:") : QStringLiteral("Ex.Delivery:")), missing);
        QCOMPARE(fact(invoiced ? QStringLiteral("Ex.Delivery:") : QStringLiteral("Delivered On:")),
                 QStringLiteral("<none>"));
        // This fact follows another rule than the rest: on the wide card it is left out altogether
        // when absent, on the narrow one it shows "N/A".
        QCOMPARE(fact(QStringLiteral("PRBC:")), missing.isEmpty() ? QStringLiteral("<none>") : missing);
        QStringList shown;
        for (QToolButton* b : w->findChildren<QToolButton*>()) shown << b->objectName();
        QCOMPARE(shown, actions);
        // Given values show on both cards, and the delivery date with its time once invoiced.
        UserModel ravi;
        ravi.name = QStringLiteral("Ravi");
        js.servicer = ravi;
        // Both dates are given in each row, so the card has to choose the right one. The delivery
        // shows its time in the 12 hour form, 16:30 as "04:30 PM"; the expected delivery shows the
        // day alone, without its 09:00.
        js.deliveryDate = QDateTime(QDate(2024, 5, 3), QTime(16, 30));
        js.expectedDeliveryDate = QDateTime(QDate(2024, 5, 4), QTime(9, 0));
        w.reset(repairs_kit::jobSheetCard(c, js, true, width));
        QCOMPARE(fact(QStringLiteral("Servicer:")), QStringLiteral("Ravi"));
        QCOMPARE(fact(invoiced ? QStringLiteral("Delivered On:") : QStringLiteral("Ex.Delivery:")),
                 invoiced ? QStringLiteral("03-05-2024 04:30 PM") : QStringLiteral("04-05-2024"));
    }

    // The cards paint their rounded ground themselves; it is the figure a sheet's background with
    // its border-radius fills, pixel for pixel, over the desk's ground (the corners blend into it).
    void cardGroundIsTheSheetsGround_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QColor>("ground");
        // Large cards, odd sizes and one of 15 x 15, where corners of 7 on both sides leave a
        // single pixel between them. The odd sizes put the centre on a pixel of its own.
        for (const QSize size : {QSize(683, 231), QSize(384, 297), QSize(101, 37), QSize(15, 15)}) {
            const QString at = QStringLiteral("%1 x %2").arg(size.width()).arg(size.height());
            QTest::newRow(qPrintable(at + QStringLiteral(", light"))) << size << QColor(Qt::white);
            // The dark ground is not opaque, its alpha being 230 of 255. What lies under the card
            // shows through, so blending is compared and not just the shape.
            QTest::newRow(qPrintable(at + QStringLiteral(", dark"))) << size << QColor(0x2b, 0x2f, 0x3a, 230);
        }
    }
    void cardGroundIsTheSheetsGround() {
        QFETCH(QSize, size);
        QFETCH(QColor, ground);
        // The smallest widget that paints the ground as the cards do: smooth edges and the shared
        // path with the cards' radius. It needs no Q_OBJECT, as it only overrides a virtual
        // function.
        struct Painted : QWidget {
            QColor colour;
            void paintEvent(QPaintEvent*) override {
                QPainter p(this);
                p.setRenderHint(QPainter::Antialiasing);
                p.fillPath(roundedGround(QRectF(rect()), repairs_kit::kCardRadius), colour);
            }
        };
        // Puts the card on a host with the desk's colour and 10 pixels of it on each side. The
        // host becomes the card's parent and deletes it on leaving, so a card can be grabbed once
        // and must not be used afterwards.
        const auto grabOver = [&](QWidget* card) {
            QWidget host;
            host.setAutoFillBackground(true);
            QPalette palette = host.palette();
            palette.setColor(QPalette::Window, QColor(0xe8, 0xec, 0xf1));
            host.setPalette(palette);
            host.resize(size + QSize(20, 20));
            card->setParent(&host);
            card->setGeometry(QRect(QPoint(10, 10), size));
            return host.grab().toImage();
        };
        auto* sheet = new QFrame;
        sheet->setObjectName(QStringLiteral("card"));
        // The 7 pixels are written out here while the painted card uses kCardRadius; the images
        // agree only as long as both are the same. The colour is named with its alpha, which the
        // short form would drop.
        sheet->setStyleSheet(
            QStringLiteral("QFrame#card { background: %1; border-radius: 7px; }").arg(ground.name(QColor::HexArgb)));
        auto* painted = new Painted;
        painted->colour = ground;
        const QImage expected = grabOver(sheet);
        const QImage got = grabOver(painted);
        QCOMPARE(got.size(), expected.size());
        // Equality of the whole images, without tolerance. The tolerance of 1 further down belongs
        // to the calculated colours only.
        QVERIFY(got == expected);
        // Not a blank on both sides: the ground is there (over the host's, to a unit of rounding),
        // and the corner blends into the host's.
        const QColor centre = got.pixelColor(10 + size.width() / 2, 10 + size.height() / 2);
        // The usual blend of a ground over the host by its alpha. For red in the dark ground: 43
        // at about 0.902 gives 38.8, the host's 232 at 0.098 adds 22.7, together about 61.5, so 62
        // is expected, give or take 1.
        const auto over = [&](double g, int host) {
            return int(std::lround(255 * (g * ground.alphaF()) + host * (1 - ground.alphaF())));
        };
        QVERIFY(std::abs(centre.red() - over(ground.redF(), 0xe8)) <= 1);
        QVERIFY(std::abs(centre.green() - over(ground.greenF(), 0xec)) <= 1);
        QVERIFY(std::abs(centre.blue() - over(ground.blueF(), 0xf1)) <= 1);
        // Pixel (10, 10) is the card's outermost corner, outside the curve, and must be the host's
        // colour exactly.
        QCOMPARE(got.pixelColor(10, 10).rgb(), QColor(0xe8, 0xec, 0xf1).rgb());
    }

    // A page of thousands of job sheets whose texts wrap to different heights: only the cards in
    // view are built, none clipped or overlapping, every one reached by scrolling, and a tap on the
    // last opens its details.
    void cardsOfThousands_data() {
        // The flag chooses the small list for the narrow window. The two sizes also give the grid
        // different widths to lay its cards out in.
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("small");
        QTest::newRow("1366 x 768") << QSize(1366, 768) << false;
        QTest::newRow("400 x 800") << QSize(400, 800) << true;
    }
    void cardsOfThousands() {
        QFETCH(QSize, size);
        QFETCH(bool, small);
        // A thousand sheets are dozens of screenfuls of cards: a grid that built every card, or
        // left some out of reach, fails here as it would at any larger count.
        constexpr int kSheets = 1000;
        QJsonArray docs;
        for (int i = 0; i < kSheets; ++i) {
            // Every fifth customer's name is long enough to wrap, some over several lines.
            QString name = QStringLiteral("Customer %1").arg(i);
            // The number of repeats varies with the index: 1 for customer 0, 3 for customer 5 and
            // 2 for customer 10. With the problem text that is long for each seventh sheet,
            // neighbouring cards need different heights.
            if (i % 5 == 0) name += QStringLiteral(" of the long family name that wraps").repeated(1 + i % 3);
            docs.append(QJsonObject{
                {"_id", QStringLiteral("js-%1").arg(i)},
                {"jobSheetNo", QStringLiteral("JS-%1").arg(i)},
                {"status", "Received"},
                {"customer", QJsonObject{{"_id", "ac"}, {"name", name}}},
                {"problemReportedByTheCustomer",
                 i % 7 == 0 ? QStringLiteral("Screen flickers when warm. ").repeated(4) : QStringLiteral("No power")}});
        }
        // The thousand sheets come as one page, so scrolling alone must reach them and the pager
        // plays no part.
        m_server->on(kApi + QStringLiteral("repair/jobsheet"),
                     ScriptedAnswer::json(QJsonObject{{"success", true},
                                                      {"data", QJsonObject{{"docs", docs},
                                                                           {"totalDocs", kSheets},
                                                                           {"totalPages", 1},
                                                                           {"from", 1},
                                                                           {"to", kSheets},
                                                                           {"limit", kSheets},
                                                                           {"pageNo", 1}}}}));
        grantOnly({QStringLiteral("View All JobSheets")});
        auto* c = Registry::instance().put<RepairsController>();
        test::HostWindow window;
        // The app's table of pages is given to the window because the tap at the end goes to a
        // named route, which has to be found there.
        QVERIFY(window.open({}, size, &AppPages::table()));
        window.nav()->push([c, small] { return repairs::jobSheetListView(c, small); });
        test::await(c->getJobsheetsHandler());
        QCOMPARE(c->jobSheetsList.size(), kSheets);
        LazyCardGrid* grid = nullptr;
        // The page is drawn some time after it was pushed and may be drawn again, so the grid is
        // looked up afresh on each try. It counts as ready once it has built at least one card.
        QTRY_VERIFY((grid = shown<LazyCardGrid>(window.host(), QStringLiteral("jobSheetCards"))) &&
                    !grid->builtIndexes().isEmpty());
        QCOMPARE(grid->count(), kSheets);
        test::saveSettled(window.host(), QStringLiteral("job_sheet_cards_top"));
        // No card is under 100 high: a screenful of rows and one either side.
        const int bound = (grid->viewport()->height() / 100 + 4) * grid->columns();
        // "seen" gathers the indexes met on the way down and "heights" the different card heights;
        // both are judged after the last screenful.
        QSet<int> seen, heights;
        QScrollBar* bar = grid->verticalScrollBar();
        // Each pass checks the cards built at one position and then scrolls by one viewport, so no
        // stretch of the list is skipped. The scroll bar stops at its maximum, and the end is
        // tested after the checks, so the last screenful is checked too.
        for (;;) {
            const QList<int> built = grid->builtIndexes();
            // With a viewport 700 high, for example, the bound is 700 / 100 + 4 = 11 rows, times
            // the number of columns. A grid that built its thousand cards at once would exceed it
            // on the first pass.
            QVERIFY2(built.size() <= bound, qPrintable(QStringLiteral("%1 cards built").arg(built.size())));
            for (int i : built) {
                QWidget* card = grid->card(i);
                seen.insert(i);
                heights.insert(card->height());
                // heightForWidth() is the height that the wrapped texts need at the card's width.
                // A lower card would cut them off.
                QVERIFY2(card->height() >= card->heightForWidth(card->width()),
                         qPrintable(QStringLiteral("card %1 clipped").arg(i)));
                // The index plus the number of columns is the next card in the same column. It is
                // null when it is not built, and then there is nothing to compare; otherwise it
                // must begin at or below the end of this one.
                if (QWidget* under = grid->card(i + grid->columns()))
                    QVERIFY2(under->y() >= card->y() + card->height(),
                             qPrintable(QStringLiteral("card %1 under %2").arg(i + grid->columns()).arg(i)));
            }
            if (bar->value() >= bar->maximum()) break;
            bar->setValue(bar->value() + grid->viewport()->height());
            // What the event loop does between two scrolls of a person's: the posted layouts and
            // paints, and the cards scrolled away deleted.
            QCoreApplication::processEvents();
            // processEvents() does not carry out deferred deletions by itself when called like
            // this, so they are sent explicitly. Otherwise the cards scrolled away would pile up
            // for the length of the test.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        // Each index from 0 to 999 was built at some position, so none is out of reach.
        QCOMPARE(seen.size(), kSheets);
        // Guards the test itself: with cards of one height the checks for clipping and overlap
        // would prove little.
        QVERIFY(heights.size() > 1);
        QWidget* last = grid->card(kSheets - 1);
        QVERIFY(last && last->isVisible());
        // The last card lies fully inside the viewport, so the end of the scroll range is the end
        // of the list and does not cut it off.
        QVERIFY(grid->viewport()->rect().contains(QRect(last->mapTo(grid->viewport(), QPoint(0, 0)), last->size())));
        QCOMPARE(last->findChild<QLabel*>(QStringLiteral("jobSheetNo"))->text().trimmed(),
                 QStringLiteral("Job No: JS-999"));
        test::saveSettled(window.host(), QStringLiteral("job_sheet_cards_end"));
        auto* open = last->findChild<QAbstractButton*>(QStringLiteral("openJobSheet"));
        QVERIFY(open);
        QTest::mouseClick(open, Qt::LeftButton);
        // The route's arguments are a list holding the job sheet's id, "js-999", which shows that
        // the tap belonged to the last card and not to one built earlier in its place.
        QTRY_COMPARE(window.nav()->currentName(), QStringLiteral("/repair-details"));
        QCOMPARE(window.nav()->currentArguments().toList(), (QVariantList{QStringLiteral("js-999")}));
    }

    // The desk's cards are made where they are shown, on the card grid: no part of a card is moved
    // to its parent once it holds parts or has been polished (its style and fonts would be resolved
    // again for all of it).
    void cardsBuiltInPlace() {
        // Sixty sheets do not fit one screen, so cards are made both at the first drawing and
        // while scrolling, and both ways are watched.
        QJsonArray docs;
        for (int i = 0; i < 60; ++i)
            docs.append(QJsonObject{{"_id", QStringLiteral("js-%1").arg(i)},
                                    {"jobSheetNo", QStringLiteral("JS-%1").arg(i)},
                                    {"status", "Received"},
                                    {"customer", QJsonObject{{"_id", "ac"}, {"name", "Ravi"}}}});
        m_server->on(kApi + QStringLiteral("repair/jobsheet"),
                     ScriptedAnswer::json(QJsonObject{{"success", true},
                                                      {"data", QJsonObject{{"docs", docs},
                                                                           {"totalDocs", 60},
                                                                           {"totalPages", 1},
                                                                           {"from", 1},
                                                                           {"to", 60},
                                                                           {"limit", 60},
                                                                           {"pageNo", 1}}}}));
        grantOnly({QStringLiteral("View All JobSheets")});
        // Installed on the application, so it sees the events of the widgets in every window. It
        // returns false on each path and thereby only watches; returning true would swallow the
        // event.
        struct Moves : QObject {
            int count = 0;  // parts of a card given a parent once made: with parts of their own, or polished
            bool eventFilter(QObject* o, QEvent* e) override {
                if (e->type() != QEvent::ParentChange || !o->isWidgetType()) return false;
                auto* w = static_cast<QWidget*>(o);
                // A new widget with no children that has not been polished costs next to nothing
                // to move, as when a layout takes it in, so it is not counted.
                if (w->children().isEmpty() && !w->testAttribute(Qt::WA_WState_Polished)) return false;
                // The event comes after the move, so the climb from the widget upwards goes
                // through its new parents. It ends at the first card found, and a move counts
                // once. The grid's own name "jobSheetCards" begins like the cards' names and is
                // excluded, or anything put on the grid would count.
                for (QObject* up = o; up; up = up->parent())
                    if (up->objectName().startsWith(QLatin1String("jobSheetCard")) &&
                        up->objectName() != QLatin1String("jobSheetCards")) {
                        ++count;
                        break;
                    }
                return false;
            }
        } moves;
        auto* c = Registry::instance().put<RepairsController>();
        test::HostWindow window;
        QVERIFY(window.open({}, QSize(1366, 768), &AppPages::table()));
        qApp->installEventFilter(&moves);
        // A QVERIFY that fails returns early, and the filter must be off the application before
        // "moves" goes out of scope. The guard is declared after it and so runs before it is
        // destroyed.
        auto removeFilter = qScopeGuard([&] { qApp->removeEventFilter(&moves); });
        window.nav()->push([c] { return repairs::jobSheetListView(c, false); });
        test::await(c->getJobsheetsHandler());
        LazyCardGrid* grid = nullptr;
        QTRY_VERIFY((grid = shown<LazyCardGrid>(window.host(), QStringLiteral("jobSheetCards"))) &&
                    !grid->builtIndexes().isEmpty());
        QScrollBar* bar = grid->verticalScrollBar();
        // Scrolling to the end has the remaining cards made while the filter watches.
        while (bar->value() < bar->maximum()) {
            bar->setValue(bar->value() + grid->viewport()->height());
            QCoreApplication::processEvents();
        }
        QVERIFY(grid->card(59));
        // The card sits directly on the grid's content widget, the place where it was made, and
        // the count of 0 says that no finished part was moved on the way.
        QCOMPARE(grid->card(59)->parentWidget(), grid->widget());
        QCOMPARE(moves.count, 0);
    }

    // The status colour of the card's header: the status master's colour, else 0xFF043B87.
    void cardStatusColour_data() {
        // The colour expected includes its alpha, so an answer that is right but not opaque would
        // not match.
        QTest::addColumn<QString>("status");
        QTest::addColumn<QRgb>("colour");
        QTest::newRow("a known status") << "Ready" << QRgb(0xFF2E7D32);
        QTest::newRow("an unknown status") << "Lost" << QRgb(0xFF043B87);
        QTest::newRow("no status") << "" << QRgb(0xFF043B87);
        // This status is in the master list but has no colour, which is a different path from a
        // status that is not found. Both end in the same default.
        QTest::newRow("a status without a colour") << "Received" << QRgb(0xFF043B87);
    }
    void cardStatusColour() {
        QFETCH(QString, status);
        QFETCH(QRgb, colour);
        auto* statuses = Registry::instance().put<RepairStatusController>();
        RepairStatusModel ready, received;
        ready.name = QStringLiteral("Ready");
        // Six hexadecimal digits without an alpha; the label must show them opaque, as 0xFF2E7D32.
        ready.color = QStringLiteral("2E7D32");
        received.name = QStringLiteral("Received");
        statuses->repairStatusList.assign({ready, received});
        auto* c = Registry::instance().put<RepairsController>();
        JobSheetModel js;
        js.id = QStringLiteral("js-1");
        // For the row without a status the field stays unset and is not given an empty text. The
        // label then reads "()".
        if (!status.isEmpty()) js.status = status;
        // The narrow and the wide card have headers of their own, so both are tried with the same
        // expectation.
        for (int width : {1365, 1366}) {
            std::unique_ptr<QWidget> w(repairs_kit::jobSheetCard(c, js, false, width));
            auto* label = w->findChild<QLabel*>(QStringLiteral("jobSheetStatus"));
            QVERIFY(label);
            QCOMPARE(label->text(), QStringLiteral("(") + status + QStringLiteral(")"));
            // The card is not shown, and a style sheet's colours reach the palette only when a
            // widget is polished. Without this call the palette could still hold the default
            // colour.
            label->ensurePolished();
            QCOMPARE(label->palette().color(QPalette::WindowText).rgba(), colour);
        }
    }

    // ---- the delete question ---------------------------------------------------------------------

    // Refused without "Delete JobSheet" (no question, nothing sent); "No" sends nothing; "Yes" deletes
    // and reloads; a delete the service refuses keeps the list.
    void deleteJobSheet_data() {
        // "answer" is what the user would say and "asked" whether the question appears at all. The
        // row without the right has a user who would say yes, so the refusal must come before the
        // question.
        QTest::addColumn<QStringList>("permissions");
        QTest::addColumn<bool>("answer");  // the question's answer
        QTest::addColumn<bool>("serviceAgrees");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<int>("deletes");
        QTest::addColumn<QStringList>("toasts");
        QTest::addColumn<int>("reloads");
        const QStringList right{"Delete JobSheet"};
        QTest::newRow("without the right") << QStringList{"View All JobSheets"} << true << true << false << 0
                                           << QStringList{"You Are Not Authorized For This"} << 0;
        QTest::newRow("No") << right << false << true << true << 0 << QStringList{} << 0;
        QTest::newRow("Yes") << right << true << true << true << 1 << QStringList{"JobSheet Deleted Successfully"} << 1;
        // The request is sent and refused by the service: one delete, no toast of success and no
        // reload, so the list stays as it was.
        QTest::newRow("Yes, the service refuses") << right << true << false << true << 1 << QStringList{} << 0;
    }
    void deleteJobSheet() {
        QFETCH(QStringList, permissions);
        QFETCH(bool, answer);
        QFETCH(bool, serviceAgrees);
        QFETCH(bool, asked);
        QFETCH(int, deletes);
        QFETCH(QStringList, toasts);
        QFETCH(int, reloads);
        answerPages();
        m_server->on(kApi + QStringLiteral("repair/jobsheet/delete/js-1"),
                     ScriptedAnswer::json(QJsonObject{{"success", serviceAgrees}}));
        grantOnly(permissions);
        auto* c = Registry::instance().put<RepairsController>();
        // A load that may be running after the controller was put is waited for, and the page
        // requests are counted from then on. What is compared at the end is the difference.
        QTRY_VERIFY(!c->isLoading.value());
        const qsizetype pagesBefore = pageRequests().size();
        QStringList questions;
        // Takes the place of the question window. The message is passed by value because a
        // coroutine may outlive its caller's text; the list of questions is captured by reference,
        // as the handler is awaited within this function.
        c->confirmDelete = [&questions, answer](QString message) -> QCoro::Task<bool> {
            questions << message;
            co_return answer;
        };
        JobSheetModel js;
        js.id = QStringLiteral("js-1");
        test::ToastRecorder recorder;
        // The wait covers the reload too, since the page requests are counted below without
        // polling.
        test::await(c->deleteJobSheetHandler(js));
        QCOMPARE(questions, asked ? QStringList{"Are you sure you want to remove"} : QStringList{});
        QCOMPARE(m_server->requestsTo(kApi + QStringLiteral("repair/jobsheet/delete/js-1")).size(), deletes);
        if (deletes)
            QCOMPARE(m_server->requestsTo(kApi + QStringLiteral("repair/jobsheet/delete/js-1")).first().method,
                     QByteArray("DELETE"));
        // The toasts of the delete (the desk's masters, loading beside it, toast their own failures here).
        QStringList shownToasts;
        for (const QString& m : recorder.messages())
            if (m.contains(QStringLiteral("Authorized")) || m.contains(QStringLiteral("Delete"))) shownToasts << m;
        QCOMPARE(shownToasts, toasts);
        QCOMPARE(pageRequests().size() - pagesBefore, reloads);
    }

    // ---- the dashboard page ----------------------------------------------------------------------

    // The wide page: fewer than 4 keys in the answer give "No sales data available" in place of the
    // line chart (even with days); a status at 0 % has a legend entry but no slice; the servicer
    // cards list every status key of an item, for a user who sees all job sheets.
    void dashboardPage_data() {
        // The three answers' keys are "dateWise", "percentageWise" and "statusWise"; "staffWise"
        // is the fourth and so switches the line chart on as well as giving the servicer cards
        // their data.
        QTest::addColumn<bool>("withStaff");  // the answer's fourth key, "staffWise"
        QTest::addColumn<bool>("seesAll");    // "View All JobSheets"
        QTest::addColumn<bool>("lineChart");
        QTest::addColumn<QStringList>("servicerRows");  // "<status> <count>"; empty with no cards
        QTest::newRow("three keys") << false << true << false << QStringList{};
        // The statuses are the keys of the servicer's item apart from "servicerId" and "servicer".
        // They come in alphabetical order, as a QJsonObject keeps its keys sorted.
        QTest::newRow("four keys") << true << true << true << QStringList{"Completed 4", "On Hold 1"};
        // The answer has the servicers, but the user may not see others' job sheets: the line
        // chart is there and the cards are not, so the two depend on different conditions.
        QTest::newRow("four keys, own job sheets only") << true << false << true << QStringList{};
    }
    void dashboardPage() {
        QFETCH(bool, withStaff);
        QFETCH(bool, seesAll);
        QFETCH(bool, lineChart);
        QFETCH(QStringList, servicerRows);
        m_server->on(kApi + QStringLiteral("repair/dashboard"), [withStaff](const test::RecordedRequest&) {
            QJsonObject data{{"dateWise", QJsonArray{QJsonObject{{"date", "2024-05-01"}, {"count", 3}},
                                                     QJsonObject{{"date", "2024-05-02"}, {"count", 7}}}},
                             {"percentageWise", QJsonObject{{"New", 60}, {"Closed", 0}, {"Ready", 40}}},
                             {"statusWise", QJsonObject{{"New", 3}, {"Ready", 2}}}};
            if (withStaff)
                data.insert("staffWise",
                            QJsonArray{QJsonObject{
                                {"servicerId", "u-1"}, {"servicer", "Ravi"}, {"Completed", 4}, {"On Hold", 1}}});
            return ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", data}});
        });
        // The dashboard's own right is given in each row; the right to see all job sheets is added
        // by the row, so its effect can be told apart.
        QStringList rights{"View Repair Dashboard"};
        if (seesAll) rights << QStringLiteral("View All JobSheets");
        grantOnly(rights);
        auto* c = Registry::instance().put<RepairsController>();
        test::HostWindow window;
        QVERIFY(window.open({}, QSize(1366, 768)));
        // The page is on screen before the data is loaded, so it has to redraw itself when the
        // answer comes.
        window.nav()->push([c] { return repairs::repairDashboardView(c); });
        test::await(c->getDashboardData());
        QWidget* root = window.host();
        QTRY_VERIFY(shown(root, QStringLiteral("repairPieChart")));
        // The note and the line chart exclude each other. The note is polled, as the page may be
        // drawn in more than one go, and the chart is then compared at once.
        QTRY_COMPARE(shown(root, QStringLiteral("noSalesData")) != nullptr, !lineChart);
        QCOMPARE(shown(root, QStringLiteral("repairLineChart")) != nullptr, lineChart);
        // Three legend entries, two slices: "Closed" at 0 % has none.
        QCOMPARE(texts(root, QStringLiteral("pieLegend")), (QStringList{"Closed", "New", "Ready"}));
        auto* pie = shown<QChartView>(root, QStringLiteral("repairPieChart"));
        // One series is expected, so a redraw must not leave the slices of an earlier drawing in
        // the chart.
        QCOMPARE(pie->chart()->series().size(), 1);
        auto* series = qobject_cast<QPieSeries*>(pie->chart()->series().first());
        QVERIFY(series);
        QStringList slices;
        for (QPieSlice* s : series->slices()) slices << s->label();
        // The labels are made as by pieTitle(): 60 and 40 have two digits already and need no
        // decimals. "New" comes before "Ready", as in the legend.
        QCOMPARE(slices, (QStringList{"60%", "40%"}));
        // Servicer cards.
        QCOMPARE(shown(root, QStringLiteral("servicerCards")) != nullptr, seesAll);
        // Names and counts are separate labels and are paired by their position. Their numbers are
        // compared first, because the loop reads both lists with one index.
        QStringList rows;
        const QStringList keys = texts(root, QStringLiteral("servicerStatus")),
                          counts = texts(root, QStringLiteral("servicerCount"));
        QCOMPARE(keys.size(), counts.size());
        for (qsizetype i = 0; i < keys.size(); ++i) rows << keys[i] + QLatin1Char(' ') + counts[i];
        QCOMPARE(rows, servicerRows);
        // The name appears once for a servicer, however many status rows the card has.
        QCOMPARE(texts(root, QStringLiteral("servicerName")),
                 servicerRows.isEmpty() ? QStringList{} : QStringList{"Ravi"});
    }
};

KEMORA_TEST_MAIN(TestRepairDesk)
}  // namespace tst_repair_desk
#include "tst_repair_desk.moc"
