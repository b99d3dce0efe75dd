// The project detail against a real HTTP server: the money totals of a six-entry report (kinds in
// capitals, lines of other projects, two lines of this one, payments of any kind), the report keys
// that empty or keep the lists, the colours and rows of the summary, the entries' doors, both
// layouts by width and their fallbacks, the permission gate, the reload after the edit form, and the
// report PDF read back with poppler (rows, footers on every page, fallbacks, embedded fonts, speed).
#include "app/data/models/money.h"
#include "app/data/models/project_report_model.h"
#include "app/modules/projects/project_detail/controllers/project_detail_controller.h"
#include "app/modules/projects/project_detail/print/pdf_print_project_report.h"
#include "app/modules/projects/project_detail/views/project_detail_tabs.h"
#include "app/platform/installation_settings.h"
#include "app/platform/registry.h"
#include "app/routes/app_pages.h"
#include "app/session/ui/userstate_controller.h"
#include "app/widgets/buttons.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/pdf_preview_common.h"
#include "app/widgets/permission_checker_view.h"
#include "tests/app/platform/pdf/pdf_probe.h"
#include "tests/support/bench.h"
#include "tests/support/coro.h"
#include "tests/support/host_window.h"
#include "tests/support/settled_grab.h"
#include "tests/support/shown_widgets.h"
#include "tests/support/test_main.h"
#include "tests/support/test_server.h"
#include "tests/support/toast_recorder.h"

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTabWidget>
#include <QTest>

namespace tst_project_detail {

using namespace kemora;
using kemora::project_detail::PdfPrintProjectReport;
using kemora::test::pdfprobe::Probe;
using test::ScriptedAnswer;

namespace {

// One share of an entry booked to a project. An entry may hold several, even for the same project,
// and the expected totals are sums of these amounts rather than of the entry's own amount.
QJsonObject line(const char* project, double amount) {
    return {{"projectId", project}, {"amount", amount}};
}

// Builds one ledger entry as the server sends it. The id in capitals doubles as the voucher
// number, so "s1" is looked for as "#S1" in the report. A null date leaves the key out altogether
// instead of sending an empty text, which is how the undated entry of the sorting checks is made.
QJsonObject entry(const char* id, const char* type, const char* refType, const char* date, QJsonArray lines,
                  double amount = 0) {
    QJsonObject e{{"_id", id},
                  {"type", type},
                  {"refType", refType},
                  {"voucherNo", QString::fromLatin1(id).toUpper()},
                  {"amount", amount},
                  {"from", QJsonObject{{"name", "Anand Traders"}}},
                  {"to", QJsonObject{{"name", "Sales"}}},
                  {"projectLines", lines}};
    if (date) e.insert("date", date);
    return e;
}

// Six entries of project p1: a sale in capitals with two lines of p1 and one of p2, a return of a
// sale, an expense purchase and its return, a payment written as a journal, a receipt.
QJsonArray sixEntries() {
    // The entry's amount, 2199.30, is the sum of all three lines: 1000.10 + 200.20 + 999. A total
    // that took the entry's amount, or forgot to filter the lines by project, would therefore
    // differ from the expected 1200.30.
    return {entry("s1", "SALE", "SALES", "2026-11-20T10:00:00Z",
                  {line("p1", 1000.10), line("p1", 200.20), line("p2", 999)}, 2199.30),
            entry("r1", "sale", "return", "2026-11-22T10:00:00Z", {line("p1", 100.05)}),
            entry("e1", "purchase", "purchase", "2026-11-10T10:00:00Z", {line("p1", 300.10)}),
            entry("e2", "Purchase", "Return", nullptr, {line("p1", 50.05)}),
            entry("j1", "journal", "payment", "2026-11-25T10:00:00Z", {line("p1", 120)}),
            entry("c1", "receipt", "receipt", "2026-11-21T10:00:00Z", {line("p1", 500.10), line("p1", 0.2)})};
}

// The id given here is what the ledger lines refer to, while "PRJ-7" is the number shown to the
// reader. Without full, only id, name, number and active flag are sent; the fallback tests depend
// on every other key being absent, so a new field belongs below the early return.
QJsonObject project(const char* id, bool full) {
    QJsonObject p{{"_id", id}, {"name", "Showroom Renovation"}, {"projectId", "PRJ-7"}, {"isActive", true}};
    if (!full) return p;
    p.insert("customer",
             QJsonObject{
                 {"_id", "c1"}, {"name", "Anand Traders"}, {"phone", "9876543210"}, {"mailId", "anand@example.com"}});
    // The report test expects this date as "15-01-2027" and the fee below as "1500.0", so changing
    // either value here means changing the texts looked for there.
    p.insert("endDate", "2027-01-15T00:00:00Z");
    p.insert("agreedFee", 1500);
    p.insert("status", "Processing");
    p.insert("priority", "High");
    p.insert("description", "Glass front and shelves");
    p.insert("group", QJsonObject{{"_id", "pg-1"}, {"name", "Interiors"}});
    p.insert("stages",
             QJsonArray{QJsonObject{{"stage", QJsonObject{{"_id", "ps-1"}, {"name", "Design"}}},
                                    {"percentage", 20},
                                    {"tasks", QJsonArray{QJsonObject{{"title", "Drawings"}}}}},
                        QJsonObject{{"stage", QJsonObject{{"_id", "ps-2"}, {"name", "Build"}}}, {"percentage", 60}}});
    return p;
}

// Wraps a payload in the envelope that all scripted answers of these tests share: a success flag,
// with the payload under "data".
ScriptedAnswer data(const QJsonValue& v) {
    return ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", v}});
}

// The summary's shown figures and their colours, by label.
QMap<QString, QPair<QString, QColor>> summaryFigures(QWidget* summary) {
    // Finds the figures by object name and keys them by their "label" property. Two figures with
    // the same label would collapse into one, so the size of the map counts distinct labels.
    // Hidden figures are included too, and a figure without a colour of its own yields an invalid
    // QColor, which equals neither the green nor the orange.
    QMap<QString, QPair<QString, QColor>> out;
    for (CustomText* t : summary->findChildren<CustomText*>(QStringLiteral("totalValue")))
        out.insert(t->property("label").toString(), {t->text(), t->options().color.value_or(QColor())});
    return out;
}

// Goes through JSON bytes and the model's own parser, so tests that skip the server still work on
// parsed entries. The order of the array is handed on as it is; a caller that needs the entries by
// date has to sort them.
QList<LedgerAioItemModel> entriesOf(const QJsonArray& a) {
    return ledgerAioItemModelFromJson(QJsonDocument(a).toJson());
}

ProjectModel projectModel(bool full) {
    return ProjectModel::fromJson(project("p1", full));
}

// Generates entries one hour apart from 1 January 2026, 09:00 UTC, already in date order. Every
// third one, starting with index 0, is a receipt and the others are sales. Ids count from 0, so
// 120 entries end with "inv-119".
QList<LedgerAioItemModel> manyEntries(int count) {
    QJsonArray a;
    // The texts behind qPrintable are temporaries that live until the end of the whole append
    // statement. That is long enough, because entry() copies them into JSON before it returns;
    // keeping one of these pointers in a variable for later use would leave it dangling.
    for (int i = 0; i < count; ++i)
        a.append(entry(
            qPrintable(QStringLiteral("inv-%1").arg(i)), i % 3 ? "sale" : "receipt", i % 3 ? "sales" : "receipt",
            qPrintable(QDateTime(QDate(2026, 1, 1), QTime(9, 0), Qt::UTC).addSecs(3600 * i).toString(Qt::ISODate)),
            {line("p1", 10.5 + i)}, 10.5 + i));
    return entriesOf(a);
}

QByteArray reportBytes(ProjectModel p, QList<LedgerAioItemModel> entries) {
    // The totals have to be taken before the report is built: the next statement moves both the
    // project and the entries away, and this line still reads the project's id and the full list.
    // A project without an id is totalled against an empty text.
    const auto totals = project_report_model::projectTotals(entries, p.id.value_or(QString()));
    // The print time is fixed instead of read from the clock, so the report's time line is the
    // same on every run: 19 December 2026, 16:30 is looked for as "19 Saturday December 2026 -
    // 04:30 PM".
    const PdfPrintProjectReport report({.project = std::move(p),
                                        .entries = std::move(entries),
                                        .totals = totals,
                                        .printedAt = QDateTime(QDate(2026, 12, 19), QTime(16, 30))});
    // generatePdf() is asynchronous; the await blocks here until the bytes are there, while the
    // report, a local of this function, is still alive.
    return test::await(report.generatePdf());
}

}  // namespace

// Qt Test runs a test once for each row of its _data function, with init() before and cleanup()
// after every row. Each row therefore starts with a new server, a new toast recorder and an
// administrator signed in, and no controller or request count carries over. A test that needs
// other rights calls signIn() again before it opens a page.
class TestProjectDetail : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestServer> server;
    std::unique_ptr<test::ToastRecorder> toasts;
    // Not owned here: it points at the controller registered in init() and is assigned again for
    // each row, so it must not be used once cleanup() has reset the registry.
    UserstateController* session = nullptr;

    // Replaces the signed-in user. With an empty permission list the role stays unset, which is
    // not the same as a role that has no permissions; the administrator row is signed in that way
    // and relies on the admin flag alone.
    void signIn(bool admin, QStringList permissions = {}) {
        UserModel u;
        u.id = QStringLiteral("u1");
        u.admin = admin;
        if (!permissions.isEmpty()) {
            UserRoleModel role;
            role.permissions = permissions;
            u.role = role;
        }
        session->user.set(u);
    }
    // Loads project p1 with the given entries through the real request path and returns the
    // controller once it is idle. Both answers are registered before the controller is created, so
    // no request can arrive before its script. The registry holds the controller, so callers must
    // not delete it.
    ProjectDetailController* loaded(const QJsonArray& entries) {
        server->on("/project/detail/p1", data(project("p1", true)), "GET");
        server->on("/project/report/p1", data(QJsonObject{{"aioData", entries}, {"accountWiseSummary", QJsonArray{}}}),
                   "GET");
        auto* c = Registry::instance().put<ProjectDetailController>();
        test::await(c->getData(QStringLiteral("p1")));
        // The QTRY macros contain a plain return on failure, which does not compile in a function
        // that returns a pointer; the lambdas give that return a void function to leave. A failure
        // is still recorded for the test, but loaded() itself carries on and returns the
        // controller.
        [&] { QTRY_COMPARE(server->requestsTo("/project/report/p1").size(), 1); }();
        [&] { QTRY_VERIFY(!c->isLoading.value()); }();
        return c;
    }

private Q_SLOTS:
    void init() {
        // The server comes first because the base URL is taken from it, and the URL is set before
        // anything that could send a request is created.
        server = std::make_unique<test::TestServer>();
        toasts = std::make_unique<test::ToastRecorder>();
        installation::setApiBaseUrl(server->baseUrl().toString());
        session = Registry::instance().putPermanent<UserstateController>();
        signIn(true);
    }
    void cleanup() {
        // The registry goes first, while the server and the settings its controllers were made
        // with still exist. The server goes last.
        Registry::instance().reset();
        installation::reset();
        toasts.reset();
        server.reset();
    }

    // Each total from the six entries, summed in money units: "0.00"-form texts with no noise.
    void totals_data() {
        QTest::addColumn<QString>("total");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        // Taken from s1 alone: 1000.10 + 200.20 = 1200.30. Its third line, 999 for p2, must not
        // count, and its type and reference type are in capitals.
        QTest::newRow("sales: capitals count, two lines of this project, none of another")
            << "sales" << 1200.30 << "1200.30";
        QTest::newRow("sale returns") << "saleReturns" << 100.05 << "100.05";
        QTest::newRow("expense purchases") << "purchases" << 300.10 << "300.10";
        QTest::newRow("expense purchase returns, in capitals") << "purchaseReturns" << 50.05 << "50.05";
        // Comes from j1, whose type is "journal" and whose reference type is "payment", so the
        // reference type has to decide here; matching on the type would give 0.
        QTest::newRow("payments of any type") << "payments" << 120.0 << "120.00";
        QTest::newRow("receipts") << "receipts" << 500.30 << "500.30";
        // 1200.30 - 100.05 - 500.30 = 599.95, where the receipts are the two lines of c1, 500.10 +
        // 0.2.
        QTest::newRow("due: sales - returns - receipts") << "finalDue" << 599.95 << "599.95";
        // Net purchases are 300.10 - 50.05 = 250.05; with the payments of 120 that makes 370.05,
        // and 500.30 - 370.05 = 130.25.
        QTest::newRow("gross profit: receipts - (payments + net purchases)") << "finaltOTAL" << 130.25 << "130.25";
    }
    void totals() {
        QFETCH(QString, total);
        QFETCH(double, value);
        QFETCH(QString, text);
        ProjectDetailController* c = loaded(sixEntries());
        QCOMPARE(c->ledgerEntries.size(), 6);
        // The rows name their total by text, and this map turns the text into the controller's
        // value. An unknown name would read as 0.0, which fails, since no row expects 0.
        const QMap<QString, double> got{{"sales", c->totalSalesValue()},
                                        {"saleReturns", c->totalSaleReturnValue()},
                                        {"purchases", c->totalExpensePurchaseValue()},
                                        {"purchaseReturns", c->totalExpensePurchasReturnValue()},
                                        {"payments", c->totalPaymentsValue()},
                                        {"receipts", c->totalReceiptsValue()},
                                        {"finalDue", c->finalDue()},
                                        {"finaltOTAL", c->finaltOTAL()}};
        // QCOMPARE on doubles allows a tiny relative difference, so this line alone would accept
        // rounding noise. The next one converts the value to money units and compares the exact
        // text.
        QCOMPARE(got.value(total), value);
        QCOMPARE(project_report_model::unitsText(money::toUnits4(got.value(total))), text);
        // Sorted by date, the entry without one last.
        QCOMPARE(c->ledgerEntries.value().first().id, std::optional<QString>("e1"));
        // Dates put the entries in the order e1, s1, c1, r1, j1, and e2, which has no date,
        // follows them. Index 1 in the next check is therefore the sale, with 1200.30 for this
        // project.
        QCOMPARE(c->ledgerEntries.value().last().id, std::optional<QString>("e2"));
        QCOMPARE(c->getSameProjectAmount(c->ledgerEntries.value().at(1).projectLines), 1200.30);
    }

    // The summary's rows and colours: returns only above 0, a gross profit of 0 orange, a due of 0
    // green, a negative due green.
    void summaryColours_data() {
        QTest::addColumn<QJsonArray>("entries");
        QTest::addColumn<bool>("returnsRow");
        QTest::addColumn<QString>("grossText");
        QTest::addColumn<QColor>("grossColour");
        QTest::addColumn<QString>("dueText");
        QTest::addColumn<QColor>("dueColour");
        // The expected colours are the model's own constants, so the rows check which of the two
        // is chosen and keep holding if a shade is changed.
        const QColor green = project_report_model::kMoneyGreen, orange = project_report_model::kMoneyOrange;
        QTest::newRow("six entries") << sixEntries() << true << "130.25" << green << "599.95" << orange;
        QTest::newRow("nothing: 0 profit orange, 0 due green")
            << QJsonArray{} << false << "0.00" << orange << "0.00" << green;
        // Due is 100 - 150 = -50.00 and gross profit is 150 - 0 = 150.00. A due is orange only
        // above 0, while a profit is green only above 0, so at exactly 0 the two figures take
        // opposite colours.
        QTest::newRow("receipts above sales: negative due green")
            << QJsonArray{entry("s", "sale", "sales", "2026-11-01T00:00:00Z", {line("p1", 100)}),
                          entry("c", "receipt", "receipt", "2026-11-02T00:00:00Z", {line("p1", 150)})}
            << false << "150.00" << green << "-50.00" << green;
        QTest::newRow("payments above receipts: negative profit orange")
            << QJsonArray{entry("p", "payment", "payment", "2026-11-01T00:00:00Z", {line("p1", 80)})} << false
            << "-80.00" << orange << "0.00" << green;
        QTest::newRow("a return of exactly 0 hides its row")
            << QJsonArray{entry("r", "sale", "return", "2026-11-01T00:00:00Z", {line("p1", 0)})} << false << "0.00"
            << orange << "0.00" << green;
    }
    void summaryColours() {
        QFETCH(QJsonArray, entries);
        QFETCH(bool, returnsRow);
        QFETCH(QString, grossText);
        QFETCH(QColor, grossColour);
        QFETCH(QString, dueText);
        QFETCH(QColor, dueColour);
        ProjectDetailController* c = loaded(entries);
        // The view is created without a parent, so the unique_ptr owns it and deletes it when the
        // test function ends. That is before cleanup() resets the registry, so the view does not
        // outlive the controller it was built on.
        std::unique_ptr<QWidget> summary(project_detail::summaryView(c));
        const auto figures = summaryFigures(summary.get());
        QCOMPARE(figures.contains("Total Invoice Returned"), returnsRow);
        // Counts distinct labels: seven fixed figures, plus the returned one when returns are
        // above 0.
        QCOMPARE(figures.size(), returnsRow ? 8 : 7);
        QCOMPARE(figures.value("Gross Profit").first, grossText);
        QCOMPARE(figures.value("Gross Profit").second, grossColour);
        QCOMPARE(figures.value("Due").first, dueText);
        QCOMPARE(figures.value("Due").second, dueColour);
        // These two colours belong to the row and not to the value, so they are expected in every
        // data row, even where the figure is 0.
        QCOMPARE(figures.value("Total Expenses/Payments").second, project_report_model::kMoneyOrange);
        QCOMPARE(figures.value("Total Payments Recieved/Receipts").second, project_report_model::kMoneyGreen);
    }

    // An empty "aioData" empties the entries; a missing or null key keeps them.
    void reportKeys_data() {
        QTest::addColumn<QJsonObject>("second");
        QTest::addColumn<int>("entries");
        QTest::addColumn<int>("accounts");
        QTest::newRow("empty array empties")
            << QJsonObject{{"aioData", QJsonArray{}}, {"accountWiseSummary", QJsonArray{}}} << 0 << 0;
        // The first answer brings six entries and one account row, so 6 and 1 mean that the second
        // answer left both lists untouched.
        QTest::newRow("missing keys keep") << QJsonObject{} << 6 << 1;
        QTest::newRow("null keeps") << QJsonObject{{"aioData", QJsonValue()}, {"accountWiseSummary", QJsonValue()}} << 6
                                    << 1;
    }
    void reportKeys() {
        QFETCH(QJsonObject, second);
        QFETCH(int, entries);
        QFETCH(int, accounts);
        server->on("/project/detail/p1", data(project("p1", true)), "GET");
        // The handler holds the counter by reference while the server lives on until cleanup(), so
        // the handler must not be called after this function has returned. Both loads are awaited
        // below. The payload for the second call is captured by value.
        int calls = 0;
        server->on(
            "/project/report/p1",
            [&calls, second](const test::RecordedRequest&) {
                const QJsonObject first{{"aioData", sixEntries()},
                                        {"accountWiseSummary", QJsonArray{QJsonObject{{"accountName", "Cash"},
                                                                                      {"totalDebitAmount", 5},
                                                                                      {"totalCreditAmount", 2.5}}}}};
                // The first request gets the full report and every later one the row's payload.
                // The order matters: a list has to be filled before a missing or null key can be
                // seen to keep it.
                return data(calls++ == 0 ? first : second);
            },
            "GET");
        auto* c = Registry::instance().put<ProjectDetailController>();
        // The report is requested directly instead of through getData(), so this test decides
        // which answer belongs to which load.
        test::await(c->getReportData(QStringLiteral("p1")));
        QCOMPARE(c->ledgerEntries.size(), 6);
        QCOMPARE(c->accountSummaries.value().first().totalDebitAmount, std::optional<double>(5));
        test::await(c->getReportData(QStringLiteral("p1")));
        QCOMPARE(c->ledgerEntries.size(), entries);
        QCOMPARE(c->accountSummaries.size(), accounts);
        // The loading flag has to fall again after the second answer as well, whether that answer
        // emptied the lists or carried no keys.
        QVERIFY(!c->isLoading.value());
    }

    // "sale" opens the sale, "purchase" the expense purchase; the same kinds in capitals open nothing.
    void entryDoors_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("opens");
        QTest::newRow("sale") << "sale"
                              << "/sale-detail";
        QTest::newRow("purchase") << "purchase"
                                  << "/expense-purchase-detail";
        QTest::newRow("SALE opens nothing") << "SALE"
                                            << "";
        QTest::newRow("receipt opens nothing") << "receipt"
                                               << "";
    }
    void entryDoors() {
        QFETCH(QString, type);
        QFETCH(QString, opens);
        test::HostWindow host;
        QVERIFY(host.open(QStringLiteral("detail"), QSize(1366, 768), &AppPages::table()));
        // The reference type is "sales" in every row and only the type changes, so the page that
        // opens, or does not, depends on the type alone. The purchase row leads to the expense
        // purchase in spite of its "sales" reference.
        ProjectDetailController* c =
            loaded({entry("x1", qPrintable(type), "sales", "2026-11-01T00:00:00Z", {line("p1", 10)})});
        auto* view = project_detail::projectTransactionView(c);
        host.nav()->push([view] { return view; });
        QTRY_VERIFY(test::shown<QWidget>(host.host(), QStringLiteral("entryInfo")));
        // The stack of page names is taken before the click, so a kind that opens nothing can be
        // checked by comparing the whole stack and not just the top page.
        const QStringList before = host.nav()->names();
        QWidget* tile = test::shown<QWidget>(host.host(), QStringLiteral("entryInfo"));
        QTest::mouseClick(tile, Qt::LeftButton, {}, tile->rect().center());
        if (opens.isEmpty()) {
            // There is no page to wait for in this case. The queued events are worked off first,
            // because a page opened through a queued call would otherwise appear only after the
            // comparison.
            QVERIFY(test::queuedEventsHandled());
            QCOMPARE(host.nav()->names(), before);
        } else {
            QTRY_COMPARE(host.nav()->currentName(), opens);
            // The page that opens gets exactly one argument, the id of the entry that was clicked.
            QCOMPARE(host.nav()->currentArguments().toList(), QVariantList{QStringLiteral("x1")});
        }
        host.close();
    }

    // The layout by width, and what a bare project shows: no stages, "N/A" for the end date, the
    // fee and the client's phone and mail.
    void layouts_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("small");
        // "Team:" names the staff member the project is assigned to, as the projects list does.
        QTest::addColumn<QString>("staff");
        // 767 and 768 lie on either side of the switch: the small layout ends at 767 and the large
        // one begins at 768. The wider rows check that the large layout stays in use.
        QTest::newRow("767") << 767 << true << QString();
        QTest::newRow("768") << 768 << false << QString();
        QTest::newRow("1366") << 1366 << false << QString();
        QTest::newRow("1950") << 1950 << false << QString();
        QTest::newRow("767, assigned") << 767 << true << QStringLiteral("Asha (Admin)");
        QTest::newRow("1366, assigned") << 1366 << false << QStringLiteral("Asha (Admin)");
    }
    void layouts() {
        QFETCH(int, width);
        QFETCH(bool, small);
        QFETCH(QString, staff);
        QJsonObject bare = project("p1", false);
        // The client has a name but no phone or mail, so the client block is shown with its two
        // fallbacks instead of being absent as a whole.
        bare.insert("customer", QJsonObject{{"_id", "c1"}, {"name", "Walk-in"}});
        if (!staff.isEmpty()) bare.insert("assignedStaff", QJsonObject{{"_id", "u1"}, {"name", staff}});
        server->on("/project/detail/p1", data(bare), "GET");
        server->on("/project/report/p1", data(QJsonObject{{"aioData", sixEntries()}}), "GET");
        test::HostWindow host;
        QVERIFY(host.open(QStringLiteral("list"), QSize(width, 800), &AppPages::table()));
        // The returned task is kept in a local until the test ends and is never awaited; the
        // checks below poll for the page instead.
        auto task = host.nav()->pushNamed(QStringLiteral("/project-detail"), QVariantList{QStringLiteral("p1")});
        Q_UNUSED(task);
        QWidget* window = host.host();
        QTRY_VERIFY(test::shown<QWidget>(window, small ? QStringLiteral("ProjectDetailMobileViewV2")
                                                       : QStringLiteral("ProjectDetailLargeScreenV3View")));
        // Runs only after the wait above has seen the expected layout, so it shows that the other
        // one is not on screen next to it.
        QVERIFY(!test::shown<QWidget>(window, small ? QStringLiteral("ProjectDetailLargeScreenV3View")
                                                    : QStringLiteral("ProjectDetailMobileViewV2")));
        auto* c = Registry::instance().find<ProjectDetailController>();
        QTRY_COMPARE(c->ledgerEntries.size(), 6);
        QTRY_VERIFY(test::shown<QWidget>(window, QStringLiteral("noStages")));
        QCOMPARE(test::shown<CustomText>(window, QStringLiteral("noStages"))->text(),
                 QStringLiteral("Stage not available"));
        // Only visible texts are collected. The search covers the whole window, and a hidden text
        // with the same label could otherwise overwrite the one on screen.
        QMap<QString, QString> info;
        for (CustomText* t : window->findChildren<CustomText*>(QStringLiteral("infoValue")))
            if (t->isVisible()) info.insert(t->property("label").toString(), t->text());
        QCOMPARE(info.value("End Date:"), QStringLiteral("N/A"));
        QCOMPARE(info.value("Agreed Fee:"), QStringLiteral("N/A"));
        QCOMPARE(info.value("Team:"), staff.isEmpty() ? QStringLiteral("N/A") : staff);
        QCOMPARE(test::shown<CustomText>(window, QStringLiteral("clientPhone"))->text(), QStringLiteral("N/A"));
        QCOMPARE(test::shown<CustomText>(window, QStringLiteral("clientMail"))->text(), QStringLiteral("N/A"));
        // The print button is expected on the large layout only; on the small one the lookup has
        // to come back null.
        QCOMPARE(test::shown<QWidget>(window, QStringLiteral("printProjectButton")) != nullptr, !small);
        host.close();
    }

    // The "Notes" tab and the "Transaction" tab as cards; each sample note behind its avatar and two
    // dots; "Add Note" opens the dialog under its header bar, with no button that would store nothing.
    void notesAndEntriesCards_data() {
        QTest::addColumn<QSize>("size");
        QTest::newRow("1366x768") << QSize(1366, 768);
        QTest::newRow("400x800") << QSize(400, 800);
    }
    void notesAndEntriesCards() {
        QFETCH(QSize, size);
        const bool small = size.width() < 768;
        server->on("/project/detail/p1", data(project("p1", true)), "GET");
        server->on("/project/report/p1", data(QJsonObject{{"aioData", sixEntries()}}), "GET");
        test::HostWindow host;
        QVERIFY(host.open(QStringLiteral("list"), size, &AppPages::table()));
        auto task = host.nav()->pushNamed(QStringLiteral("/project-detail"), QVariantList{QStringLiteral("p1")});
        Q_UNUSED(task);
        QWidget* window = host.host();
        // This lookup is not retried, so the controller must be obtainable as soon as pushNamed()
        // returns. Only the arrival of the entries is waited for.
        auto* c = Registry::instance().find<ProjectDetailController>();
        QTRY_COMPARE(c->ledgerEntries.size(), 6);
        // Selects a tab in either layout: the large one by index through the controller, the small
        // one by the title on its QTabWidget. Title and index have to name the same tab, such as
        // "Notes" and 4. The QVERIFY inside leaves only this lambda, so the test itself goes on
        // after a failure there.
        const auto showTab = [&](const QString& title, int index) {
            if (!small) {
                c->selectedTab.set(index);
                return;
            }
            auto* tabs = test::shown<QTabWidget>(window, QStringLiteral("ProjectDetailMobileViewV2"));
            QVERIFY(tabs);
            for (int i = 0; i < tabs->count(); ++i)
                if (tabs->tabText(i) == title) tabs->setCurrentIndex(i);
        };
        if (!small) {
            showTab(QStringLiteral("Transaction"), 1);
            QTRY_VERIFY(test::shown<QWidget>(window, QStringLiteral("relatedEntriesCard")));
        }
        showTab(QStringLiteral("Notes"), 4);
        // The assignment sits inside the QTRY condition, so each attempt looks the widget up again
        // and the pointer ends up at the one that was finally found. The same pattern is used for
        // the dialog below and in the later tests.
        QWidget* notes = nullptr;
        QTRY_VERIFY((notes = test::shown<QWidget>(window, QStringLiteral("notesCard"))) != nullptr);
        int markers = 0;
        // Hidden markers and markers squeezed to no height are left out, so 2 means two that can
        // be seen.
        for (QWidget* m : notes->findChildren<QWidget*>(QStringLiteral("sampleNoteMarker")))
            markers += m->isVisible() && m->height() > 0 ? 1 : 0;
        QCOMPARE(markers, 2);
        // The window size is part of the picture's name, such as "project_notes_400x800", so the
        // two data rows do not overwrite each other.
        test::saveSettledAs(window, QStringLiteral("project_notes_%1x%2").arg(size.width()).arg(size.height()));
        QWidget* add = test::shown<QWidget>(notes, QStringLiteral("addNoteButton"));
        QVERIFY(add);
        QTest::mouseClick(add, Qt::LeftButton, {}, QPoint(add->width() / 2, add->height() / 2));
        QWidget* dialog = nullptr;
        QTRY_VERIFY((dialog = test::shown<QWidget>(window, QStringLiteral("addNoteDialog"))) != nullptr);
        QVERIFY(test::shown<QWidget>(dialog, QStringLiteral("addNoteHeader")));
        // Checks that the dialog has no SaveButton at all, visible or hidden.
        QVERIFY(dialog->findChildren<SaveButton*>().isEmpty());
        test::saveSettledAs(window, QStringLiteral("project_add_note_%1x%2").arg(size.width()).arg(size.height()));
        host.close();
    }

    // A user without "View Project Reports" sees the refusal and nothing is asked for; with it, or
    // as an administrator, the page loads.
    void permission_data() {
        QTest::addColumn<bool>("admin");
        QTest::addColumn<QStringList>("permissions");
        QTest::addColumn<bool>("granted");
        // This user does hold a project permission, only a different one, so the row shows that
        // the gate asks for the exact right and not just for a role.
        QTest::newRow("no right") << false << QStringList{"View All Projects"} << false;
        QTest::newRow("the right") << false << QStringList{"View Project Reports"} << true;
        QTest::newRow("administrator") << true << QStringList{} << true;
    }
    void permission() {
        QFETCH(bool, admin);
        QFETCH(QStringList, permissions);
        QFETCH(bool, granted);
        // Replaces the administrator signed in by init(). It has to happen before the page is
        // pushed, because the gate is judged by the user who is signed in when it is shown.
        signIn(admin, permissions);
        server->on("/project/detail/p1", data(project("p1", true)), "GET");
        server->on("/project/report/p1", data(QJsonObject{}), "GET");
        test::HostWindow host;
        QVERIFY(host.open(QStringLiteral("list"), QSize(1366, 768), &AppPages::table()));
        auto task = host.nav()->pushNamed(QStringLiteral("/project-detail"), QVariantList{QStringLiteral("p1")});
        Q_UNUSED(task);
        PermissionCheckerView* gate = nullptr;
        QTRY_VERIFY((gate = test::shown<PermissionCheckerView>(host.host())) != nullptr);
        QCOMPARE(gate->isGranted(), granted);
        if (granted) {
            QTRY_COMPARE(server->requestsTo("/project/report/p1").size(), 1);
        } else {
            QVERIFY(gate->deniedPage()->isVisible());
            // Past the moment a load would have gone out: the page is shown and every event handled.
            QVERIFY(test::queuedEventsHandled());
            // The refusal has to come before the load: the controller has not even been built, and
            // the server has seen no request of any kind.
            QVERIFY(!Registry::instance().isBuilt<ProjectDetailController>());
            QVERIFY(server->requests.isEmpty());
        }
        host.close();
    }

    // Without arguments nothing is asked for and the totals read 0.00; the edit form's closing loads
    // the project and its report again, saved or not.
    void noArgumentsAndReload() {
        test::HostWindow host;
        QVERIFY(host.open(QStringLiteral("list"), QSize(1366, 768), &AppPages::table()));
        auto bare = host.nav()->pushNamed(QStringLiteral("/project-detail"));
        Q_UNUSED(bare);
        QTRY_VERIFY(test::shown<QWidget>(host.host(), QStringLiteral("ProjectDetailLargeScreenV3View")));
        const auto figures = summaryFigures(host.host());
        QCOMPARE(figures.value("Due").first, QStringLiteral("0.00"));
        QCOMPARE(figures.value("Total Invoiced").first, QStringLiteral("0.00"));
        // Looks at all requests, not only those for p1. The answers are registered further down,
        // after the page without arguments has been checked and left.
        QVERIFY(server->requests.isEmpty());
        host.nav()->back();

        server->on("/project/detail/p1", data(project("p1", true)), "GET");
        server->on("/project/report/p1", data(QJsonObject{{"aioData", sixEntries()}}), "GET");
        // Only this test goes on to the "/add-project" page, and only it registers this answer. It
        // has to be in place before the edit button is clicked.
        server->on("/project/stage/get/all", data(QJsonArray{}), "GET");
        auto task = host.nav()->pushNamed(QStringLiteral("/project-detail"), QVariantList{QStringLiteral("p1")});
        Q_UNUSED(task);
        // The first load is waited for before the click, so a count of 2 after the form closes
        // comes from the reload and not from a late first request.
        QTRY_COMPARE(server->requestsTo("/project/report/p1").size(), 1);
        QWidget* edit = nullptr;
        QTRY_VERIFY((edit = test::shown<QWidget>(host.host(), QStringLiteral("editProjectButton"))) != nullptr);
        QTest::mouseClick(edit, Qt::LeftButton);
        QTRY_COMPARE(host.nav()->currentName(), QStringLiteral("/add-project"));
        // The name on the stack changes first; waiting for the form itself makes sure that going
        // back leaves a page that was really shown.
        QTRY_VERIFY(test::shown<QWidget>(host.host(), QStringLiteral("AddProjectLargeScreenView")));
        host.nav()->back();  // left unsaved
        QTRY_COMPARE(server->requestsTo("/project/detail/p1").size(), 2);
        QTRY_COMPARE(server->requestsTo("/project/report/p1").size(), 2);
        host.close();
    }

    // "Payment" and "Receipt" open the voucher forms, on wide and small windows; back from the form
    // the project and its report load again.
    void voucherButtons_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("route");
        QTest::newRow("wide payment") << QSize(1366, 768) << "projectPaymentButton"
                                      << "/add-payment-voucher";
        QTest::newRow("wide receipt") << QSize(1366, 768) << "projectReceiptButton"
                                      << "/add-receipt-voucher";
        QTest::newRow("small receipt") << QSize(400, 800) << "projectReceiptButton"
                                       << "/add-receipt-voucher";
    }
    void voucherButtons() {
        QFETCH(QSize, size);
        QFETCH(QString, button);
        QFETCH(QString, route);
        server->on("/project/detail/p1", data(project("p1", true)), "GET");
        server->on("/project/report/p1", data(QJsonObject{{"aioData", sixEntries()}}), "GET");
        test::HostWindow host;
        QVERIFY(host.open(QStringLiteral("list"), size, &AppPages::table()));
        auto task = host.nav()->pushNamed(QStringLiteral("/project-detail"), QVariantList{QStringLiteral("p1")});
        Q_UNUSED(task);
        QTRY_COMPARE(server->requestsTo("/project/report/p1").size(), 1);
        // The search field is looked for on the large layout only. The recorder in this block
        // hides the member of the same name, so the message is read from the local one, which is
        // gone before the voucher button is clicked.
        if (size.width() >= 768) {
            // The search above the tabs: nothing to search yet, and it says so.
            test::ToastRecorder toasts;
            QWidget* search = nullptr;
            QTRY_VERIFY((search = test::shown<QWidget>(host.host(), QStringLiteral("projectDetailSearch"))) != nullptr);
            auto* edit = search->findChild<QLineEdit*>();
            // The field is read-only: a click brings the message, and no text can be typed into
            // it.
            QVERIFY(edit && edit->isReadOnly());
            QTest::mouseClick(edit, Qt::LeftButton);
            QTRY_VERIFY(toasts.messages().contains(QStringLiteral("Can't be used right now")));
        }
        QAbstractButton* b = nullptr;
        QTRY_VERIFY((b = test::shown<QAbstractButton>(host.host(), button)) != nullptr);
        QTest::mouseClick(b, Qt::LeftButton);
        QTRY_COMPARE(host.nav()->currentName(), route);
        host.nav()->back();
        // The page has to be back on top before the requests are counted; the first load made one
        // of each, so the return adds the second.
        QTRY_COMPARE(host.nav()->currentName(), QStringLiteral("/project-detail"));
        QTRY_COMPARE(server->requestsTo("/project/detail/p1").size(), 2);
        QTRY_COMPARE(server->requestsTo("/project/report/p1").size(), 2);
        host.close();
    }

    // The summary table of the report: seven rows, or eight with returns above 0 between "Total
    // Invoiced" and "Gross Profit"; the header, the cards and the fallbacks of a bare project.
    void reportPdf_data() {
        QTest::addColumn<bool>("full");
        QTest::addColumn<QJsonArray>("entries");
        QTest::addColumn<bool>("returnsRow");
        QTest::newRow("six entries, with returns") << true << sixEntries() << true;
        QTest::newRow("bare project, no entries") << false << QJsonArray{} << false;
    }
    void reportPdf() {
        QFETCH(bool, full);
        QFETCH(QJsonArray, entries);
        QFETCH(bool, returnsRow);
        // This test needs no server: the JSON is parsed into models and handed straight to the
        // report.
        QList<LedgerAioItemModel> rows = entriesOf(entries);
        // Brings the rows into the order a loaded page has. sixEntries() lists e2 before j1, and
        // sorting moves the undated e2 to the end, which the "#E2" check further down looks at.
        project_report_model::sortByDate(rows);
        Probe probe;
        const QString path = probe.write(reportBytes(projectModel(full), rows));
        // simplified() turns line breaks and runs of spaces into single spaces, so a label that is
        // wrapped in the report can still be found as one text.
        const QString text = Probe::text(path).simplified();
        QVERIFY2(text.contains("#PRJ-7"), qPrintable(text));
        QCOMPARE(text.contains("Total Invoice Returned"), returnsRow);
        // Only "Gross Pro" is searched for, so the match does not depend on how the rest of the
        // word comes out of the extracted text. "Total Invoiced" is not part of "Total Invoice
        // Returned", so the two positions cannot be confused.
        QVERIFY(text.indexOf("Total Invoiced") < text.indexOf("Gross Pro"));
        if (returnsRow) {
            QVERIFY(text.indexOf("Total Invoiced") < text.indexOf("Total Invoice Returned"));
            QVERIFY(text.indexOf("Total Invoice Returned") < text.indexOf("Gross Pro"));
        }
        // These texts are expected in both data rows, so they must not depend on the project's
        // optional fields or on there being entries.
        for (const char* label :
             {"Total Payments Recieved/Receipts", "Total Expenses/Payments", "Total Expense Purchases Returns",
              "Final Summary", "Related Entries", "Client:", "Info:", "Task Checks:", "Task Description:", "Kemora",
              "Page No: 1", "19 Saturday December 2026 - 04:30 PM"})
            QVERIFY2(text.contains(QLatin1String(label)), label);
        if (full) {
            // The values show the formats side by side: the priority in capitals, the date by day
            // first, totals with two decimals and amounts such as 1000.10 as "1000.1". "SALE
            // (SALES #S1)" joins the type, the reference type and the voucher number.
            for (const char* value :
                 {"HIGH", "Processing", "15-01-2027", "Anand Traders", "9876543210", "anand@example.com", "Interiors",
                  "1500.0", "599.95", "130.25", "SALE (SALES #S1)", "1000.1"})
                QVERIFY2(text.contains(QLatin1String(value)), value);
            // The entry without a date prints last, with no date.
            QVERIFY(text.lastIndexOf("#E2") > text.lastIndexOf("#J1"));
        } else {
            // No client, end date, description or staff: the fallbacks.
            QVERIFY(text.contains("Dead-End: N/A"));
            // A lower bound, not an exact count, so a further field with the same fallback does
            // not break the test.
            QVERIFY(text.count("N/A") >= 8);
            QVERIFY(text.contains("0.00"));
        }
    }

    // 120 entries flow over several pages, each with the footer and its own number; the fonts are
    // embedded (the bundled ones: nothing is fetched).
    void reportPages() {
        Probe probe;
        const QString path = probe.write(reportBytes(projectModel(true), manyEntries(120)));
        // One size is returned per page, so the length of the list is the page count used by the
        // loop below.
        const int pages = int(Probe::pageSizes(path).size());
        QVERIFY2(pages >= 3, qPrintable(QString::number(pages)));
        for (int page = 1; page <= pages; ++page) {
            // The same number as first and last page limits the extraction to a single page, so a
            // footer is searched for on its own page and cannot be found on another.
            const QString t =
                Probe::text(path, {"-f", QString::number(page), "-l", QString::number(page)}).simplified();
            QVERIFY2(t.contains("Kemora"), qPrintable(QString::number(page)));
            QVERIFY2(t.contains(QStringLiteral("Page No: %1").arg(page)), qPrintable(t.right(200)));
        }
        const QString all = Probe::text(path).simplified();
        // The ids start at 0, so this is the last of the 120 entries; finding it shows that the
        // list was not cut off at a page end.
        QVERIFY(all.contains("INV-119"));
        const QString fonts = QString::fromUtf8(Probe::run("pdffonts", {path}));
        QVERIFY2(fonts.contains("Questrial"), qPrintable(fonts));
        // The output of pdffonts starts with a heading and a line of dashes, which mid(2) skips.
        // The empty piece after the last line break is passed over as well.
        for (const QString& row : fonts.split('\n').mid(2))
            if (!row.trimmed().isEmpty()) QVERIFY2(row.contains(QLatin1String(" yes ")), qPrintable(row));
    }

    // A report of 2,000 entries is built in under two seconds (the bound is checked in the bench build).
    void twoThousandEntries() {
        // The entries are generated before the timer starts. What is measured is the whole of
        // reportBytes(): the totals, the building of the report and the writing of the PDF,
        // together with the small project model made in the same call.
        const QList<LedgerAioItemModel> rows = manyEntries(2000);
        QElapsedTimer t;
        t.start();
        const QByteArray bytes = reportBytes(projectModel(true), rows);
        // elapsed() counts whole milliseconds, so 1850 becomes 1.85, in the same unit as the bound
        // of 2.0 below.
        const double seconds = t.elapsed() / 1000.0;
        QVERIFY(bytes.startsWith("%PDF"));
        KEMORA_BENCH_ROW("project report of 2,000 entries", seconds, 2.0, "s");
    }
};

// The test class is declared in a .cpp file with Q_OBJECT, so the output of moc has to be included
// at the end, after the class is complete; without it the class's meta-object code would be
// missing at link time.
KEMORA_TEST_MAIN(TestProjectDetail)

}  // namespace tst_project_detail

#include "tst_project_detail.moc"
