// The route table: its size, unique names, the naming rule and its nine exceptions, that every page
// opens, and the screen families' registrations (each name once, each in the tables); the pages
// still showing the placeholder are listed in route_placeholders.txt under the screenshots.
#include "app/platform/installation_settings.h"
#include "app/platform/registry.h"
#include "app/platform/timing.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/screen_routes.h"
#include "app/routes/app_pages.h"
#include "app/routes/router.h"
#include "tests/support/test_main.h"
#include "tests/support/test_server.h"
#include "tests/support/toast_recorder.h"

#include <QDir>
#include <QFile>
#include <QGraphicsOpacityEffect>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_app_pages {

using namespace kemora;

// Checks the route table, the names derived from it, the screens registered against it and the
// pages it opens. The static tests read the table and the registrations directly, and one of them
// also reads the module sources on disk to match registrations with folders and bindings. The
// opening tests drive a Navigator over the same table inside a plain host widget. The controller
// registry, the installation settings and the transition scale are shared by the whole process, so
// a test that changes them has to put them back for the tests that follow. Changing the number of
// routes means changing the counts pinned here.
class TestAppPages : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The first, third and last names pin the order, so a route inserted before the third or
    // appended at the end shows up here as well as in the count. The pattern wants lower-case
    // words or digits joined by single dashes: "/gstr3b-report" passes, while "/", "/Home" and
    // "/a--b" do not.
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
        // A set drops duplicates, so a name used twice would leave fewer than 205 entries here
        // although the list itself still has 205.
        QCOMPARE(names.size(), 205);
    }

    // Each dash-separated word gets a capital first letter and the words are joined. A word that
    // starts with a digit has nothing to capitalise, so "/profit-loss-2" ends in a plain 2. The
    // leading, doubled and trailing dashes of "/-stock--journal-" give empty words that add
    // nothing.
    void baseName_data() {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("base");
        QTest::newRow("words") << "/add-payment-voucher"
                               << "AddPaymentVoucher";
        QTest::newRow("digits inside") << "/gstr3b-report"
                                       << "Gstr3bReport";
        QTest::newRow("digit word") << "/profit-loss-2"
                                    << "ProfitLoss2";
        QTest::newRow("view word") << "/projects-view"
                                   << "ProjectsView";
        QTest::newRow("empty words skipped") << "/-stock--journal-"
                                             << "StockJournal";
        QTest::newRow("slash only") << "/"
                                    << "";
    }
    void baseName() {
        QFETCH(QString, route);
        QTEST(routeBaseName(route), "base");
    }

    // The first nine rows are the exceptions, the two marked "rule" are ordinary routes. In all
    // nine the binding still follows the rule; what differs is the view, the controllers or both.
    // "/auth" differs only in its view, "/search" only in its controller, and "/stock-journal" has
    // the plural in both.
    void classNamesFollowRuleOrException_data() {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("binding");
        QTest::addColumn<QStringList>("controllers");
        QTest::newRow("/dashboard") << "/dashboard"
                                    << "DashboardView"
                                    << "DashboardBinding" << QStringList{"UserstateController", "DashboardController"};
        QTest::newRow("/auth") << "/auth"
                               << "UsersSessionView"
                               << "AuthBinding" << QStringList{"AuthController"};
        QTest::newRow("/layout") << "/layout"
                                 << "LayoutView"
                                 << "LayoutBinding"
                                 << QStringList{"NavigationController", "MenuController", "LayoutController"};
        QTest::newRow("/repairs") << "/repairs"
                                  << "RepairsView"
                                  << "RepairsBinding"
                                  << QStringList{"JobsheetActionsController", "AddModelController",
                                                 "AddDevicesController", "RepairsController"};
        QTest::newRow("/stock-transfer") << "/stock-transfer"
                                         << "StockTransferView"
                                         << "StockTransferBinding"
                                         << QStringList{"AddStockTransferController", "StockTransferController"};
        QTest::newRow("/variations") << "/variations"
                                     << "VariationsView"
                                     << "VariationsBinding"
                                     << QStringList{"AddVariationController", "VariationsController"};
        QTest::newRow("/search") << "/search"
                                 << "SearchView"
                                 << "SearchBinding" << QStringList{"SearchAppController"};
        QTest::newRow("/whatsapp-bot-status") << "/whatsapp-bot-status"
                                              << "WhatsappBotStatusView"
                                              << "WhatsappBotStatusBinding" << QStringList{"WhatsappBotController"};
        QTest::newRow("/stock-journal") << "/stock-journal"
                                        << "StockJournalsView"
                                        << "StockJournalBinding" << QStringList{"StockJournalsController"};
        // The suffix is added even when the route itself ends in "view", hence the doubled
        // ViewView.
        QTest::newRow("rule: /projects-view") << "/projects-view"
                                              << "ProjectsViewView"
                                              << "ProjectsViewBinding" << QStringList{"ProjectsViewController"};
        QTest::newRow("rule: /gstr3b-report") << "/gstr3b-report"
                                              << "Gstr3bReportView"
                                              << "Gstr3bReportBinding" << QStringList{"Gstr3bReportController"};
    }
    void classNamesFollowRuleOrException() {
        QFETCH(QString, route);
        const RouteEntry* e = AppPages::table().find(route);
        // An unknown route ends the test here, before the pointer is used below.
        QVERIFY(e);
        QTEST(e->screen, "screen");
        QTEST(e->binding, "binding");
        // List comparison is sensitive to order, so the controllers must be named in the same
        // sequence as in the row.
        QTEST(e->controllers, "controllers");
    }

    // A route counts only when view, binding and controller list all match the rule; "/dashboard"
    // has a regular view and binding but two controllers, so it is left out. 205 routes less 196
    // leaves the nine listed in the rows above. A new regular route raises both numbers, a new
    // exception only the total.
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
        // Recording starts before the first page opens, so a toast raised by any page in the loop
        // is still there for the check at the end.
        test::ToastRecorder toasts;
        // Pages whose controllers load at once (the masters lists) get an empty answer.
        test::TestServer server;
        server.setFallback(test::ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", QJsonArray{}}}));
        installation::setApiBaseUrl(server.baseUrl().toString() + "/api/v1");
        // The guard also runs when a check returns early, so later tests do not keep the address
        // of a server that is gone. The host and the navigator are declared after it and are
        // therefore destroyed first, while the server and its address are still in place.
        auto resetBase = qScopeGuard([] { installation::reset(); });
        QWidget host;
        host.resize(1366, 800);
        host.show();
        Navigator nav(&host, &AppPages::table());
        for (const RouteEntry& e : AppPages::routes()) {
            // The detail of one record takes its id.
            nav.clearToNamed(e.name, e.name == QLatin1String("/sale-detail")
                                         ? QVariant(QVariantList{QStringLiteral("s-1")})
                                         : QVariant());
            // Comparing the name catches a navigation that ended on another page; the visibility
            // check below catches one that produced no shown widget.
            QCOMPARE(nav.currentName(), e.name);
            QVERIFY2(nav.currentWidget() && nav.currentWidget()->isVisible(), qPrintable(e.name));
        }
        QVERIFY2(toasts.toasts.isEmpty(), qPrintable(toasts.messages().join('\n')));
        // The navigator still shows the last page at this point. Clearing the registry keeps
        // leftover controllers from answering for the next test, which asks the same registry
        // about HomeController.
        Registry::instance().reset();
    }

    void placeholderPagesShowTheirTexts() {
        QWidget host;
        host.resize(1000, 700);
        host.show();
        Navigator nav(&host, &AppPages::table());
        nav.pushNamed(QStringLiteral("/home"));
        QVERIFY(Registry::instance().isBuilt("HomeController"));
        // Reads the labels of whichever page is current when it is called, so the one lambda
        // serves after every push.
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
        // Three pushes are undone by three steps back. The last one leaves "/home", and with it
        // HomeController must be gone from the registry, not merely unused.
        nav.back();
        nav.back();
        nav.back();
        QVERIFY(!Registry::instance().isRegistered("HomeController"));
    }

    // Every registration names a page of the tables, once; what is left to build is written out.
    void registrationsFitTheTables() {
        const QStringList problems = AppPages::registrationProblems();
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));

        // Unfinished pages are only reported, never counted as a failure. In-shell names carry a
        // suffix because a name such as "/home" can be a top-level page and an in-shell page at
        // once.
        QStringList placeholders;
        for (const RouteEntry& e : AppPages::routes())
            if (!e.built) placeholders << e.name;
        for (const QString& name : inShellRouteNames()) {
            const InShellScreen* screen = AppPages::screens().inShellPage(name);
            if (!screen || !screen->page) placeholders << name + QStringLiteral(" (in the shell)");
        }
        // Every page the table marks as built has its screen registered, and only those.
        for (const RouteEntry& e : AppPages::routes()) {
            // A registration may exist without a page, so both are required before a route counts
            // as built. The comparison works both ways: a built flag without a page fails, and so
            // does a page whose flag is not set.
            const TopLevelScreen* screen = AppPages::screens().page(e.name);
            QCOMPARE(e.built, screen && screen->page);
        }
        QFile list(test::screenshotDir() + QStringLiteral("/route_placeholders.txt"));
        QVERIFY(list.open(QIODevice::WriteOnly | QIODevice::Truncate));
        list.write(placeholders.join(QLatin1Char('\n')).toUtf8() + '\n');
        qInfo("Routes that still show the placeholder (%lld):\n  %s", static_cast<long long>(placeholders.size()),
              qPrintable(placeholders.join(QStringLiteral("\n  "))));
    }

    // A route's family is found from its name: the module that registers it has the binding the
    // table names (`bindings/<name>_binding.h` declaring it), and its `controllers/` folder.
    void everyRouteHasItsBindingAndFolders() {
        // The source folder comes from the environment. Without the variable the path becomes
        // "/app/modules", and the existence check below stops the test instead of letting it walk
        // an empty tree.
        const QDir modules(qEnvironmentVariable("KEMORA_SOURCE_DIR") + QStringLiteral("/app/modules"));
        QVERIFY(modules.exists());
        // Matches both addPage and addInShellPage and captures the route name. The call must be
        // written with the literal directly after the parenthesis to be seen. The raw string needs
        // its own delimiter because the pattern contains a parenthesis followed by a quote, which
        // would otherwise end it.
        const QRegularExpression registration(
            QStringLiteral(R"re(add(?:InShell)?Page\(QStringLiteral\("(/[a-z0-9-]+)"\))re"));
        QHash<QString, QString> bindingOf;
        for (const RouteEntry& e : AppPages::routes()) bindingOf.insert(e.name, e.binding);
        // Turns a binding's name into its header's name: "StockJournalBinding" becomes
        // "stock_journal_binding". Only capitals start a new word, so "ProfitLoss2Binding" gives
        // "profit_loss2_binding".
        const auto snake = [](const QString& camel) {
            QString out;
            for (const QChar ch : camel) {
                if (ch.isUpper() && !out.isEmpty()) out += QLatin1Char('_');
                out += ch.toLower();
            }
            return out;
        };
        // Faults are collected rather than checked one by one, so a single run lists them all.
        QStringList missing;
        int families = 0;
        // Families live one folder down, in their area: app/modules/<area>/<family>/.
        QStringList folders;
        for (const QString& area : modules.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            for (const QString& family : QDir(modules.filePath(area)).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
                folders << area + QLatin1Char('/') + family;
        for (const QString& folder : folders) {
            const QString module = folder.section(QLatin1Char('/'), 1);
            QFile routesFile(modules.filePath(folder + QStringLiteral("/") + module + QStringLiteral("_routes.cpp")));
            // A folder without a routes file, or with one that registers nothing, is not a family
            // and is passed over.
            if (!routesFile.open(QIODevice::ReadOnly)) continue;
            const QString source = QString::fromUtf8(routesFile.readAll());
            QSet<QString> names;
            // The set folds a name registered both as a page and in the shell, so its binding is
            // checked once.
            for (auto it = registration.globalMatch(source); it.hasNext();) names.insert(it.next().captured(1));
            if (names.isEmpty()) continue;
            ++families;
            // A family's controllers are in its controllers/, or in its area's kit when other families use
            // them too.
            const QString kit = folder.section(QLatin1Char('/'), 0, 0) + QStringLiteral("/kit");
            if (!modules.exists(folder + QStringLiteral("/controllers")) &&
                !modules.exists(kit + QStringLiteral("/controllers")))
                missing << module + QStringLiteral(": no controllers/");
            // The page a route shows is found under its family's views/, even where it is built from
            // another family's shared view. A folder emptied by a move stays on the disk that made
            // it but not in a clone, so the folder must hold a file.
            if (QDir(modules.filePath(folder + QStringLiteral("/views"))).entryList(QDir::Files).isEmpty())
                missing << module + QStringLiteral(": no views/");
            for (const QString& name : names) {
                // In-shell names that the route table does not have fall back to the naming rule.
                const QString binding = bindingOf.value(name, routeBaseName(name) + QStringLiteral("Binding"));
                QString header = folder + QStringLiteral("/bindings/") + snake(binding) + QStringLiteral(".h");
                // The family's own header wins. The kit's is taken only when it exists, so if both
                // are absent the message names the family's path.
                if (!modules.exists(header) &&
                    modules.exists(kit + QStringLiteral("/bindings/") + snake(binding) + QStringLiteral(".h")))
                    header = kit + QStringLiteral("/bindings/") + snake(binding) + QStringLiteral(".h");
                QFile file(modules.filePath(header));
                if (!file.open(QIODevice::ReadOnly)) {
                    missing << name + QStringLiteral(": no ") + header;
                    continue;
                }
                if (!QString::fromUtf8(file.readAll())
                         .contains(QStringLiteral("struct ") + binding + QStringLiteral(" {")))
                    missing << name + QStringLiteral(": ") + header + QStringLiteral(" does not declare ") + binding;
                if (!source.contains(binding + QStringLiteral("::dependencies")))
                    missing << name + QStringLiteral(": ") + module + QStringLiteral("_routes.cpp does not use ") +
                                   binding;
            }
        }
        // Because folders are skipped silently, a pattern or path that stopped matching would
        // leave nothing to complain about; this lower bound makes that fail.
        QVERIFY(families > 50);
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join('\n')));
    }

    // Registrations as the modules make them: "page|shell <module> <name>", in order.
    void registrationFaults_data() {
        QTest::addColumn<QStringList>("registrations");
        QTest::addColumn<QStringList>("problems");
        QTest::newRow("a page and an in-shell page of one name")
            << QStringList{"page home /home", "shell home /home"} << QStringList{};
        QTest::newRow("one page from two modules")
            << QStringList{"page dashboard /dashboard", "page home /dashboard"}
            << QStringList{"page \"/dashboard\" is registered by dashboard and again by home"};
        QTest::newRow("one in-shell page twice from one module")
            << QStringList{"shell sales /sales", "shell sales /sales"}
            << QStringList{"in-shell page \"/sales\" is registered by sales and again by sales"};
        QTest::newRow("a page the table does not have")
            << QStringList{"page sales /sale"}
            << QStringList{"page \"/sale\" (registered by sales) is not in the table"};
        QTest::newRow("a top-level name as an in-shell page")
            << QStringList{"shell search /search"}
            << QStringList{"in-shell page \"/search\" (registered by search) is not in the table"};
    }
    // Replays the lines into a ScreenRoutes of its own, leaving the program's registrations alone,
    // but checks them against the real name lists. The module is set before each registration
    // because the messages name it.
    void registrationFaults() {
        QFETCH(QStringList, registrations);
        QStringList pageNames, inShellNames;
        for (const RouteEntry& e : AppPages::routes()) pageNames << e.name;
        inShellNames = inShellRouteNames();
        ScreenRoutes routes;
        QStringList opened;  // which module's screen a name ended with
        for (const QString& line : registrations) {
            const QStringList parts = line.split(' ');
            const QString module = parts[1], name = parts[2];
            routes.setModule(module);
            // The module is captured by value since it ends with the loop pass, while the list is
            // captured by reference since the callback runs after the loop.
            const auto open = [&opened, module] { opened << module; };
            if (parts[0] == QLatin1String("page"))
                routes.addPage(name, {.bind = open});
            else
                routes.addInShellPage(name, {.open = open});
        }
        QTEST(routes.problems(pageNames, inShellNames), "problems");
        // The first registration of a name stays.
        const QStringList first = registrations.first().split(' ');
        if (first[0] == QLatin1String("page"))
            routes.page(first[2])->bind();
        else
            routes.inShellPage(first[2])->open();
        // With "/dashboard" registered by dashboard and then by home, the callback must add
        // "dashboard"; a later registration that replaced the first would add "home". The same
        // holds for a name outside the tables: it is reported, yet its screen can still be looked
        // up.
        QCOMPARE(opened, QStringList{first[1]});
    }

    // In the program a page fades in and then paints directly (its effect gone); with the
    // transition scale at 0, as the tests run, it is opaque at once.
    void pageFadesInThenPaintsDirectly() {
        // Set up before the scale changes, so a failed check cannot leave the other tests running
        // with real fades.
        const auto restore = qScopeGuard([] { timing::setTransitionScale(0); });
        timing::setTransitionScale(1);
        QWidget host;
        auto* page = navigateToPageRoute(QStringLiteral("/home"), {}, new QLabel(QStringLiteral("content")),
                                         QStringLiteral("HomeView"));
        // The host becomes the owner and deletes the page at the end of the test.
        page->setParent(&host);
        auto* effect = qobject_cast<QGraphicsOpacityEffect*>(page->graphicsEffect());
        QVERIFY(effect != nullptr);
        QVERIFY(effect->opacity() < 1.0);
        // Waiting here runs the event loop, which the fade needs to advance. The effect pointer is
        // not used after this, because the effect goes away with the fade.
        QTRY_VERIFY(page->graphicsEffect() == nullptr);

        timing::setTransitionScale(0);
        auto* at0 = navigateToPageRoute(QStringLiteral("/home"), {}, new QLabel(QStringLiteral("content")),
                                        QStringLiteral("HomeView"));
        at0->setParent(&host);
        // Checked with no event loop in between, so the page has to be without an effect from the
        // moment it is made.
        QVERIFY(at0->graphicsEffect() == nullptr);
        QCOMPARE(at0->property("routeName").toString(), QStringLiteral("/home"));
    }
};

KEMORA_TEST_MAIN(TestAppPages)
}  // namespace tst_app_pages
#include "tst_app_pages.moc"
