// The stand-in server (tests/standin) as its own process, asked over loopback what the dashboard
// reads: its README's dozen sales come back as readable sale records per location, and the
// report's cash and bank balances agree with the accounts it lists. Then the dashboard shows those
// sales under "Recent Sales".
#include "app/data/models/sale_model.h"
#include "app/modules/accounts/controllers/accounts_controller.h"
#include "app/modules/dashboard/bindings/dashboard_binding.h"
#include "app/modules/dashboard/controllers/dashboard_controller.h"
#include "app/modules/user_state/controllers/userstate_controller.h"
#include "app/modules/dashboard/views/dashboard_view.h"
#include "app/modules/dashboard/widgets/dashboard_widgets.h"
#include "app/modules/sales/controllers/sales_controller.h"
#include "app/platform/installation_settings.h"
#include "app/platform/registry.h"
#include "tests/support/coro.h"
#include "tests/support/test_main.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <QUrlQuery>

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_demo_server {

using kemora::dashboard::DashboardView;
using kemora::dashboard::RecentListTile;

using namespace kemora;

// The cases share one server process and one token, both got once in initTestCase. The first two
// read the server directly through data(); the last hands the same address and token to the app's
// own controllers, so what the dashboard shows comes from the same sales.
class TestDemoServer : public QObject {
    Q_OBJECT

    QProcess m_standin;
    // Has no slash at its end, since call() puts one between it and the path.
    QString m_base;
    // Empty until the sign-in has succeeded; call() sends no Authorization header while it is.
    QString m_token;
    QNetworkAccessManager m_net;

    // One call; the answer's body as JSON (an empty object when none came).
    QJsonObject call(const QString& path, const QJsonObject* body = nullptr) {
        QNetworkRequest request(QUrl(m_base + QLatin1Char('/') + path));
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
        if (!m_token.isEmpty()) request.setRawHeader("Authorization", "Bearer " + m_token.toUtf8());
        // The body decides the method: POST with one, GET without.
        QNetworkReply* reply = body ? m_net.post(request, QJsonDocument(*body).toJson()) : m_net.get(request);
        // The spy is connected before isFinished() is asked, so a finish cannot slip in between
        // unseen. After 10 seconds without one the caller gets an empty object, and the failure
        // shows in the caller's own check.
        QSignalSpy finished(reply, &QNetworkReply::finished);
        if (!reply->isFinished() && !finished.wait(10000)) return {};
        // The HTTP status is not looked at, and a body that is no JSON object also comes out
        // empty.
        const QJsonObject answer = QJsonDocument::fromJson(reply->readAll()).object();
        reply->deleteLater();
        return answer;
    }

    // A missing "data" gives an empty object, so the callers read counts and sums of 0 and fail on
    // their comparisons.
    QJsonObject data(const QString& path) { return call(path).value(QLatin1String("data")).toObject(); }

private Q_SLOTS:
    void initTestCase() {
        // With port 0 no fixed port has to be free on the machine; the address is read from the
        // server's output below.
        m_standin.start(QCoreApplication::applicationDirPath() + QStringLiteral("/standin/kemora_standin"),
                        {QStringLiteral("--port"), QStringLiteral("0")});
        QVERIFY(m_standin.waitForReadyRead(10000));
        const QString line = QString::fromUtf8(m_standin.readLine()).trimmed();
        m_base = line.section(QLatin1Char(' '), -1);
        QVERIFY2(m_base.startsWith(QLatin1String("http://127.0.0.1:")), qPrintable(line));
        // The administrator signs in with the demo code.
        call(QStringLiteral("auth/otp/get/919000000001"));
        // The same path is called twice: the GET above asks for a code, this POST hands it in and
        // is answered with the token.
        const QJsonObject code{{"password", "123456"}};
        m_token = call(QStringLiteral("auth/otp/get/919000000001"), &code).value(QLatin1String("token")).toString();
        QVERIFY(!m_token.isEmpty());
    }
    void cleanupTestCase() {
        m_standin.kill();
        // Waits for the end of the process, because a QProcess must not be destroyed while its
        // program still runs.
        m_standin.waitForFinished(5000);
    }
    // Runs after each case, so controllers and the API address set by one case do not reach the
    // next. The server and the token stay.
    void cleanup() {
        Registry::instance().reset();
        installation::reset();
    }

    void salesListPerLocation() {
        QSet<QString> seen;
        for (const QString& location : {QStringLiteral("l-kochi"), QStringLiteral("l-calicut")}) {
            // The limit of 25 is above the six sales of a location, so one page holds them all.
            const QJsonObject page = data(QStringLiteral("sale?type=Sales&pageNo=0&limit=25&location=") + location);
            const QJsonArray docs = page.value(QLatin1String("docs")).toArray();
            QCOMPARE(docs.size(), 6);
            QCOMPARE(page.value(QLatin1String("totalDocs")).toInt(), 6);
            QDateTime previous;
            for (const QJsonValue& doc : docs) {
                QList<RecordIssue> issues;
                const SaleModel sale = SaleModel::fromJson(doc.toObject(), &issues);
                // value(0) gives a default issue when the list is empty, so the message can be
                // built even when nothing is wrong.
                QVERIFY2(issues.isEmpty(), qPrintable(issues.value(0).path + QLatin1Char(' ') + issues.value(0).problem));
                QCOMPARE(sale.location.value_or(QString()), location);
                QVERIFY(sale.customer && !sale.customer->name.value_or(QString()).isEmpty());
                QVERIFY(sale.saleDate && sale.finalTotal.value_or(0) > 0);
                // Strictly older: two sales with the same time would fail. The variable starts
                // invalid for each location, so the order is not compared across the two.
                if (previous.isValid()) QVERIFY(*sale.saleDate < previous);  // newest first
                previous = *sale.saleDate;
                // A set, so a sale listed under both locations would count once and bring the
                // total below 12.
                seen.insert(sale.id.value_or(QString()));
            }
        }
        QCOMPARE(seen.size(), 12);  // the README's dozen
        // Paging, from page 0: the second page of five.
        const QJsonObject second = data(QStringLiteral("sale?type=Sales&pageNo=1&limit=5&location=l-kochi"));
        // Six sales at five a page: page 0 holds five, page 1 the one left over, which makes two
        // pages.
        QCOMPARE(second.value(QLatin1String("docs")).toArray().size(), 1);
        QCOMPARE(second.value(QLatin1String("totalPages")).toInt(), 2);
    }

    // The report's "as on" balances are the sums of the accounts' balances, per location.
    void balancesAgreeWithTheAccounts_data() {
        QTest::addColumn<QString>("location");
        QTest::newRow("main store") << "l-kochi";
        QTest::newRow("branch") << "l-calicut";
    }
    void balancesAgreeWithTheAccounts() {
        QFETCH(QString, location);
        const QJsonObject flow = data(QStringLiteral("app/dashboard/report?from=17-12-2026&to=17-12-2026&location=") + location)
                                     .value(QLatin1String("revenueFlow"))
                                     .toObject();
        double cash = 0, bank = 0;
        // toArray() returns the array by value and the loop keeps it alive, though the objects it
        // was taken from are gone by then.
        for (const QJsonValue& doc : data(QStringLiteral("accounts/search/v2?location=") + location +
                                          QStringLiteral("&type=Cash-in-hand,Bank Accounts"))
                                         .value(QLatin1String("docs"))
                                         .toArray()) {
            const QJsonObject account = doc.toObject();
            const double balance = account.value(QLatin1String("balance")).toDouble();
            if (account.value(QLatin1String("type")).toString() == QLatin1String("Cash-in-hand")) cash += balance;
            else if (account.value(QLatin1String("type")).toString() == QLatin1String("Bank Accounts")) bank += balance;
        }
        // Without this, an empty answer to both requests would compare 0 with 0 and pass.
        QVERIFY(cash > 0 && bank > 0);
        // QCOMPARE allows doubles a tiny relative difference, so rounding in the sum does no harm.
        QCOMPARE(flow.value(QLatin1String("currentCashBalance")).toDouble(), cash);
        QCOMPARE(flow.value(QLatin1String("currentBankBalance")).toDouble(), bank);
    }

    // The sales list, once loaded, fills the dashboard's "Recent Sales" with the stand-in's rows.
    void dashboardShowsTheRecentSales() {
        installation::setApiBaseUrl(m_base);
        auto* state = Registry::instance().putPermanent<UserstateController>();
        UserModel user;
        user.admin = true;
        state->user.set(user);
        LocationModel location;
        location.id = QStringLiteral("l-kochi");
        state->selectedLocation.set(location);
        // The token from initTestCase takes the place of a sign-in through the app.
        state->token.set(m_token);
        DashboardBinding::dependencies();
        auto* sales = Registry::instance().putPermanent<SalesController>();
        // Runs the load to its end, so the count below sees the full list: the six sales of
        // l-kochi.
        test::await(sales->getSales());
        QCOMPARE(sales->sales.size(), 6);
        QWidget window;
        window.resize(1366, 768);
        // Owned by the window and in no layout, hence the size given by hand.
        auto* view = new DashboardView(&window);
        view->resize(1366, 768);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_COMPARE(view->findChildren<RecentListTile*>().size(), 6);
        QStringList names;
        // Gathers the text of every label in every row, so the check does not depend on which
        // label holds the name, and a failure prints all that was shown.
        for (const RecentListTile* row : view->findChildren<RecentListTile*>())
            for (const QLabel* label : row->findChildren<QLabel*>()) names << label->text();
        QVERIFY2(names.contains(QStringLiteral("Anil Kumar")), qPrintable(names.join(QLatin1String(", "))));
        QVERIFY(view->findChildren<RecentListTile*>().first()->grab().save(
            QDir(test::screenshotDir()).filePath(QStringLiteral("dashboard_recent_sale_row.png"))));
    }
};

KEMORA_TEST_MAIN(TestDemoServer)
}  // namespace tst_demo_server
#include "tst_demo_server.moc"
