// The route table: its size, unique names, the naming rule and its nine exceptions, and that every
// page opens.
#include "app/platform/registry.h"
#include "app/routes/app_pages.h"
#include "app/platform/ui/navigator.h"
#include "tests/support/test_main.h"
#include "tests/support/toast_recorder.h"

#include <QLabel>
#include <QRegularExpression>
#include <QSet>

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_app_pages {

using namespace kemora;

class TestAppPages : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void holdsAllEntriesInOrderWithUniqueNames() {
        const auto& routes = AppPages::routes();
        QCOMPARE(routes.size(), 205);
        QCOMPARE(routes.first().name, QStringLiteral("/home"));
        QCOMPARE(routes.at(2).name, QStringLiteral("/auth"));
        QCOMPARE(routes.last().name, QStringLiteral("/landed-cost-voucher-detail"));
        QSet<QString> names;
        const QRegularExpression shape(QStringLiteral("^/[a-z0-9]+(-[a-z0-9]+)*$"));
        for (const RouteEntry& e : routes) {
            QVERIFY2(shape.match(e.name).hasMatch(), qPrintable(e.name));
            names.insert(e.name);
        }
        QCOMPARE(names.size(), 205);
    }

    void baseName_data() {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("base");
        QTest::newRow("words") << "/add-payment-voucher" << "AddPaymentVoucher";
        QTest::newRow("digits inside") << "/gstr3b-report" << "Gstr3bReport";
        QTest::newRow("digit word") << "/profit-loss-2" << "ProfitLoss2";
        QTest::newRow("view word") << "/projects-view" << "ProjectsView";
    }
    void baseName() {
        QFETCH(QString, route);
        QTEST(routeBaseName(route), "base");
    }

    void classNamesFollowRuleOrException_data() {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("binding");
        QTest::addColumn<QStringList>("controllers");
        QTest::newRow("/dashboard") << "/dashboard" << "DashboardView" << "DashboardBinding"
                                    << QStringList{"UserstateController", "DashboardController"};
        QTest::newRow("/auth") << "/auth" << "UsersSessionView" << "AuthBinding" << QStringList{"AuthController"};
        QTest::newRow("/layout") << "/layout" << "LayoutView" << "LayoutBinding"
                                 << QStringList{"NavigationController", "MenuController", "LayoutController"};
        QTest::newRow("/repairs") << "/repairs" << "RepairsView" << "RepairsBinding"
                                  << QStringList{"JobsheetActionsController", "AddModelController",
                                                 "AddDevicesController", "RepairsController"};
        QTest::newRow("/stock-transfer") << "/stock-transfer" << "StockTransferView" << "StockTransferBinding"
                                         << QStringList{"AddStockTransferController", "StockTransferController"};
        QTest::newRow("/variations") << "/variations" << "VariationsView" << "VariationsBinding"
                                     << QStringList{"AddVariationController", "VariationsController"};
        QTest::newRow("/search") << "/search" << "SearchView" << "SearchBinding" << QStringList{"SearchAppController"};
        QTest::newRow("/whatsapp-bot-status") << "/whatsapp-bot-status" << "WhatsappBotStatusView"
                                              << "WhatsappBotStatusBinding" << QStringList{"WhatsappBotController"};
        QTest::newRow("/stock-journal") << "/stock-journal" << "StockJournalsView" << "StockJournalBinding"
                                        << QStringList{"StockJournalsController"};
        QTest::newRow("rule: /projects-view") << "/projects-view" << "ProjectsViewView" << "ProjectsViewBinding"
                                              << QStringList{"ProjectsViewController"};
        QTest::newRow("rule: /gstr3b-report") << "/gstr3b-report" << "Gstr3bReportView" << "Gstr3bReportBinding"
                                              << QStringList{"Gstr3bReportController"};
    }
    void classNamesFollowRuleOrException() {
        QFETCH(QString, route);
        const RouteEntry* e = AppPages::table().find(route);
        QVERIFY(e);
        QTEST(e->screen, "screen");
        QTEST(e->binding, "binding");
        QTEST(e->controllers, "controllers");
    }

    void exactlyNineExceptions() {
        int byRule = 0;
        for (const RouteEntry& e : AppPages::routes()) {
            const QString base = routeBaseName(e.name);
            if (e.screen == base + "View" && e.binding == base + "Binding" &&
                e.controllers == QStringList{base + "Controller"})
                ++byRule;
        }
        QCOMPARE(byRule, 196);
    }

    void everyNameOpens() {
        test::ToastRecorder toasts;
        QWidget host;
        host.resize(1366, 800);
        host.show();
        Navigator nav(&host, &AppPages::table());
        for (const RouteEntry& e : AppPages::routes()) {
            nav.clearToNamed(e.name);
            QCOMPARE(nav.currentName(), e.name);
            QVERIFY2(nav.currentWidget() && nav.currentWidget()->isVisible(), qPrintable(e.name));
        }
        QVERIFY2(toasts.toasts.isEmpty(), qPrintable(toasts.messages().join('\n')));
        Registry::instance().reset();
    }

    void placeholderPagesShowTheirTexts() {
        QWidget host;
        host.resize(1000, 700);
        host.show();
        Navigator nav(&host, &AppPages::table());
        nav.pushNamed(QStringLiteral("/home"));
        QVERIFY(Registry::instance().isBuilt("HomeController"));
        auto texts = [&nav] {
            QStringList out;
            for (auto* l : nav.currentWidget()->findChildren<QLabel*>()) out << l->text();
            return out;
        };
        QVERIFY(texts().contains(QStringLiteral("Home")));
        QVERIFY(texts().contains(QStringLiteral("soon")));
        // 1000 wide is between 768 and 1366: the large form of the coming-soon page.
        nav.pushNamed(QStringLiteral("/coming-soon"));
        QVERIFY(nav.currentWidget()->findChild<QWidget*>(QStringLiteral("ComingSoonLargeScreenView")));
        QVERIFY(texts().contains(QStringLiteral("Hey! This feature will be available soon.")));
        nav.pushNamed(QStringLiteral("/testing"));
        QVERIFY(texts().contains(QStringLiteral("TestingView")));
        nav.back();
        nav.back();
        nav.back();
        QVERIFY(!Registry::instance().isRegistered("HomeController"));
    }
};

KEMORA_TEST_MAIN(TestAppPages)
}  // namespace tst_app_pages
#include "tst_app_pages.moc"
