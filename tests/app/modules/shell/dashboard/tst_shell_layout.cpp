// The shell in a window on the real route table: the sync panel, the layouts by width, the in-shell
// pages and their controllers, the side menu, the shortcuts and the global search. Requests go to a
// real HTTP server on loopback.
#include "tests/support/auth_fixture.h"

#include "app/helpers/theme_helper.h"
#include "app/modules/accounts/kit/controllers/accounts_controller.h"
#include "app/modules/catalogue/kit/controllers/inventry_controller.h"
#include "app/modules/catalogue/search/controllers/search_controller.h"
#include "app/modules/catalogue/search_result/controllers/search_result_controller.h"
#include "app/modules/purchases/purchases/controllers/purchases_controller.h"
#include "app/modules/shell/dashboard/widgets/dashboard_widgets.h"
#include "app/modules/shell/layout/controllers/layout_controller.h"
#include "app/modules/shell/layout/views/layout_view.h"
#include "app/modules/shell/layout/views/main_menu.h"
#include "app/modules/shell/more/controllers/more_controller.h"
#include "app/platform/ui/nested_navigator.h"
#include "app/routes/router.h"
#include "app/session/ui/navigation_controller.h"
#include "app/session/ui/startup_helper.h"
#include "app/widgets/page_frame.h"
#include "tests/support/settled_grab.h"
#include "tests/support/shown_widgets.h"
#include "tests/support/test_main.h"

#include "app/widgets/permission_checker_view.h"
#include "app/widgets/shell_host.h"
#include "app/widgets/top_bars.h"
#include "app/widgets/widget_style.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoro/QCoroTimer>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QToolButton>

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_shell_layout {

using kemora::dashboardPanelColor;
using kemora::StartupHelper;
using kemora::layout::LayoutView;
using kemora::layout::SideMenu;
using kemora::layout::SideMenuEntry;

using namespace kemora;
using namespace kemora::test;

// The tests that run against the shell build it through open(), which signs a user in on a fresh
// fixture and waits for the shell to appear. Two navigators are in play and are easy to mix up:
// f->nav belongs to the window and holds /layout with whatever is opened above it, such as dialogs
// or /search-result, while shell->navigator() is nested in the shell and swaps the pages beside
// the menu. A test then acts through the controllers in the Registry, or with mouse and key
// events, and compares the session state with the widgets.
class TestShellLayout : public QObject {
    Q_OBJECT
    std::unique_ptr<AuthFixture> f;
    // Borrowed, not owned: open() finds it under the fixture's window, so it must not be used once
    // f is reset.
    LayoutView* shell = nullptr;

    // Builds the fixture, fills the session and only then opens the route, so that the shell finds
    // its user type, token and completed flag in place. With complete set to false the flag is
    // left as the fixture has it, which the sync panel test relies on.
    void open(QSize size, bool complete = true, const std::function<void()>& beforeShell = {}) {
        f = std::make_unique<AuthFixture>(size);
        // Runs when the fixture exists but the shell does not: the place to register a controller
        // that the shell has to find while it is being built, as the busy veil test does.
        if (beforeShell) beforeShell();
        f->answerNewBusiness();
        f->state->userType.set(QStringLiteral("kemora_user"));
        f->state->token.set(QStringLiteral("t"));
        if (complete) f->state->startupControllerModel.update([](StartupControllerModel& m) { m.isCompleted = true; });
        f->window->show();
        // The move is not awaited here. Its result is kept in a named variable, and the wait below
        // polls the navigator's current name until the route has arrived.
        auto opening = f->nav->clearToNamed(QStringLiteral("/layout"));
        Q_UNUSED(opening);
        QVERIFY(waitUntil([this] { return f->nav->currentName() == QLatin1String("/layout"); }));
        shell = f->window->findChild<LayoutView*>();
        QVERIFY(shell);
        // The size is applied again with the shell in the window, and one pass of the event loop
        // follows, so that a test reads the layout chosen for this width and not one from an
        // earlier stage of opening.
        f->window->resize(size);
        QCoreApplication::processEvents();
    }
    // The controller of the in-shell pages, looked up afresh at each call because the fixture is
    // replaced between tests. It is not f->nav: its currentRoute names the page inside the shell,
    // while f->nav still stands at /layout.
    NavigationController* nav() { return Registry::instance().find<NavigationController>(); }
    // Reads the dynamic property "screen" of the page on top of the nested navigator. A page
    // without that property gives an empty string, which then fails the comparison with a view's
    // name.
    QString screen() { return shell->navigator()->currentPage()->property("screen").toString(); }
    // A picture that cannot be written counts as a failure, so a missing or read-only screenshot
    // folder shows up in the results.
    void save(const QString& name) {
        QVERIFY(grabSettled(f->window.get()).save(screenshotDir() + QLatin1Char('/') + name));
    }

private Q_SLOTS:
    // Qt Test calls this after each test function and after each row of a data-driven one, so no
    // window, server or session state passes from one row to the next. The pointer is cleared
    // before the fixture that keeps its target alive.
    void cleanup() {
        shell = nullptr;
        f.reset();
    }

    // Follows the panel from a half-done start-up to the large layout. Three items are given
    // different ends: the completed one must leave the panel, while the loading and the failed one
    // stay, the failed one with its own picture.
    void syncPanelUntilComplete() {
        open({1366, 768}, false);
        // A sleep taken through this hook now lasts an hour, so whatever would follow one does not
        // happen while the test is looking at the panel. It has to be set before handleLoading()
        // starts.
        StartupHelper::setSleeper([](int) -> QCoro::Task<> { co_await QCoro::sleepFor(std::chrono::hours(1)); });
        StartupHelper::handleLoading(QStringLiteral("kemora_user"));
        QCOMPARE(shell->currentLayout(), LayoutView::Layout::sync);
        StartupHelper::setStatusHandler(QStringLiteral("Categories"), QStringLiteral("completed"));
        StartupHelper::setStatusHandler(QStringLiteral("Brands"), QStringLiteral("loading"));
        StartupHelper::setStatusHandler(QStringLiteral("Users Master"), QStringLiteral("error"));
        // The overall error flag is raised by hand here, apart from the status of the single item,
        // before the retry button is looked for.
        f->state->startupControllerModel.update([](StartupControllerModel& m) { m.isError = true; });
        // processEvents() does not carry out deleteLater() requests made at this loop level, so
        // they are sent explicitly on the next line. Otherwise findChildren() could still return
        // lines that have already been replaced, and the count would be too high.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QStringList shown;
        // Widgets named syncLine whose "item" is empty do not count as items. With Categories
        // completed, seven named lines remain, Brands and Users Master among them.
        for (QWidget* line : shell->findChildren<QWidget*>(QStringLiteral("syncLine")))
            if (!line->property("item").toString().isEmpty()) shown << line->property("item").toString();
        QVERIFY(!shown.contains(QStringLiteral("Categories")));
        QCOMPARE(shown.size(), 7);
        // The failed item carries the error picture.
        QStringList errorPictures;
        // Collects the marks of the failed line alone. Comparing with a list of one also proves
        // that the item has a single line with a single mark, which a plain contains() would not.
        for (QWidget* line : shell->findChildren<QWidget*>(QStringLiteral("syncLine")))
            if (line->property("item").toString() == QLatin1String("Users Master"))
                for (QWidget* mark : line->findChildren<QWidget*>(QStringLiteral("statusMark")))
                    errorPictures << mark->property("picture").toString();
        QCOMPARE(errorPictures, QStringList{QStringLiteral("assets/svg/load_error.svg")});
        QVERIFY(QFile::exists(QStringLiteral(":/assets/svg/load_error.svg")));
        QVERIFY(shell->findChild<QWidget*>(QStringLiteral("retryButton"))->isVisible());
        save(QStringLiteral("shell_sync_1366x768.png"));
        // Completion switches the layout within this very call: the comparison comes next with no
        // turn of the event loop between. At 1366 wide the layout that follows sync is the large
        // one.
        f->state->startupControllerModel.update([](StartupControllerModel& m) { m.isCompleted = true; });
        QCOMPARE(shell->currentLayout(), LayoutView::Layout::large);
        // The sleeper is static and outlives the fixture, so it is emptied here; the tests that
        // run later would otherwise inherit the hour-long one.
        StartupHelper::setSleeper({});
    }

    void sharedTopBarHostsTheShell() {
        // Installed before open(), so that the factory is already there when the shell builds its
        // bar.
        LayoutView::installSharedTopBar();
        open({1366, 768});
        auto* bar = shell->findChild<TopNav*>(QStringLiteral("topNav"));
        QVERIFY(bar);
        QVERIFY(bar->isVisible());
        QVERIFY(!bar->isSmallBar());
        // Moves through the shell's static host instead of the controller. The announced route and
        // the nested navigator are compared separately, because a host that changed just one of
        // them would leave the menu and the page in disagreement.
        LayoutView::shellHost()->navigateTo(QStringLiteral("/purchases"));
        QCOMPARE(nav()->currentRoute.value(), QStringLiteral("/purchases"));
        QCOMPARE(shell->navigator()->names().last(), QStringLiteral("/purchases"));
        save(QStringLiteral("shell_topnav_1366x768.png"));
        f->window->resize(700, 900);
        // The small layout replaces the bar on later turns of the event loop (the old one deleted later).
        QVERIFY(waitUntil([this] {
            const QList<TopNav*> now = shell->findChildren<TopNav*>(QStringLiteral("topNav"));
            return now.size() == 1 && now.first()->isSmallBar();
        }));
        const QList<TopNav*> bars = shell->findChildren<TopNav*>(QStringLiteral("topNav"));
        QCOMPARE(bars.size(), 1);
        QVERIFY(bars.first()->isVisible());
        QVERIFY(bars.first()->isSmallBar());
        QVERIFY(!shell->pageFrame()->isDrawerOpen());
        LayoutView::shellHost()->openDrawer();
        QTRY_VERIFY(shell->pageFrame()->isDrawerOpen());
        save(QStringLiteral("shell_topnav_drawer_700x900.png"));
        // Choosing a page while the drawer is open closes it at once: the check after the next one
        // reads the drawer with no event loop turn in between, unlike the opening above, which is
        // polled for.
        LayoutView::shellHost()->navigateTo(QStringLiteral("/dashboard"));
        QCOMPARE(nav()->currentRoute.value(), QStringLiteral("/dashboard"));
        QVERIFY(!shell->pageFrame()->isDrawerOpen());
        save(QStringLiteral("shell_topnav_700x900.png"));
        // The factory is static too, and is emptied so that the next test gets the shell without
        // this bar.
        LayoutView::setTopBarFactory({});
    }

    // Switching between light and dark restyles what was already built: the side menu, the top
    // bar's buttons and the dashboard's cards take the new theme's colours (read from the grabbed
    // window), both ways.
    void themeSwitchRestylesTheShell() {
        LayoutView::installSharedTopBar();
        // A failed QVERIFY or QCOMPARE returns from the function early. The guard empties the
        // static factory on that path as well, so a failure here does not change the bar of the
        // tests after it.
        const auto resetBar = qScopeGuard([] { LayoutView::setTopBarFactory({}); });
        open({1366, 768});
        UserModel admin;
        admin.admin = true;
        // Set before the dashboard is opened again, so that the page whose cards are sampled below
        // is opened for an admin.
        f->state->user.set(admin);
        nav()->navigateTo(QStringLiteral("/purchases"));
        nav()->navigateTo(QStringLiteral("/dashboard"));
        // Finds the first visible widget of a class by its name and gives the colour, as
        // "#rrggbb", of one pixel in it. The caller supplies the point in the widget's own
        // coordinates, and it is mapped into the window's. When no such widget is visible the
        // answer is "none", which matches no colour, so the retrying comparisons simply go on
        // waiting.
        const auto colourAt = [this](const char* type, QPoint (*where)(const QWidget*)) {
            for (QWidget* w : f->window->findChildren<QWidget*>())
                if (w->inherits(type) && w->isVisible()) {
                    // The whole window is grabbed, not the widget, so the pixel includes what
                    // parents paint beneath it. It is grabbed anew on each call, so a retry sees
                    // the latest painting.
                    const QImage shot = f->window->grab().toImage();
                    return QColor(shot.pixel(w->mapTo(f->window.get(), where(w)))).name();
                }
            return QStringLiteral("none");
        };
        // Points of plain ground: the menu beside its entries, a bar button's box right of its
        // caption, a card's inner edge.
        const auto menuGround = [](const QWidget* w) { return QPoint(3, w->height() - 60); };
        // These lambdas capture nothing, which is what lets them convert to the plain function
        // pointer colourAt takes. For a button 100 wide and 30 high the point is (95, 15).
        const auto buttonGround = [](const QWidget* w) { return QPoint(w->width() - 5, w->height() / 2); };
        const auto cardGround = [](const QWidget* w) { return QPoint(4, w->height() / 2); };
        // The first round switches to dark and the second back to light, so the test depends on
        // starting in the light theme. getThemeStatus() is true for light, hence the negation.
        for (const bool dark : {true, false}) {
            f->state->toggleDarkMode();
            QCOMPARE(getThemeStatus(), !dark);
            // The expected colours are asked for after the switch, since these helpers answer for
            // the theme in force. Read before it, they would be the old theme's colours.
            const QString menu = ThemeHelper::getNavBarBgColor().name();
            const QString button = (dark ? ThemeHelper::getDarkThemeColor(3) : QColor(Qt::white)).name();
            const QString card = dashboardPanelColor().name();
            // Restyling may need further turns of the event loop, so these three comparisons retry
            // until the painted pixel agrees or the time runs out.
            QTRY_COMPARE(colourAt("kemora::layout::SideMenu", menuGround), menu);
            QTRY_COMPARE(colourAt("kemora::AppBarButton", buttonGround), button);
            QTRY_COMPARE(colourAt("kemora::dashboard::DashBoardCardV2", cardGround), card);
            // the card's page came last; the rest held
            QCOMPARE(colourAt("kemora::layout::SideMenu", menuGround), menu);
            if (dark) save(QStringLiteral("shell_dark_1366x768.png"));
        }
    }

    // Every menu entry shows a glyph (bundled with the program: no icon theme needed).
    void sideMenuEntriesCarryIcons() {
        open({1366, 768});
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // rows of earlier builds
        // Taken after the pending deletions have been sent, so the count can be compared exactly
        // with the menu's own table of entries.
        const QList<QPushButton*> entries = shell->findChildren<QPushButton*>(QStringLiteral("sideMenuEntry"));
        QCOMPARE(entries.size(), SideMenu::entries().size());
        for (QPushButton* entry : entries) {
            // The icon is rendered at the size the button uses and its more than half opaque
            // pixels are counted. An empty icon gives a picture of zero height, so the loops do
            // not run and the count stays 0; the threshold of ten also turns down a stray dot. The
            // caption is printed on failure to tell which entry has no glyph.
            const QImage glyph = entry->icon().pixmap(entry->iconSize()).toImage();
            int inked = 0;
            for (int y = 0; y < glyph.height(); ++y)
                for (int x = 0; x < glyph.width(); ++x) inked += qAlpha(glyph.pixel(x, y)) > 128;
            QVERIFY2(inked > 10, qPrintable(entry->text()));
        }
    }

    // The band shows the program's logo while no business logo is cached; a group's header opens
    // it, and a click on the rest of its block (below the sub-entries) shows its page in the shell,
    // leaving it open.
    void sideMenuLogoAndGroupBlock() {
        open({1366, 768});
        auto* logo = test::shown<QLabel>(f->window.get(), QStringLiteral("sideMenuLogo"));
        QVERIFY(logo);
        // Measured independently of the screen's pixel ratio: at a ratio of 2 the picture is 80
        // pixels high and still counts as 40.
        QCOMPARE(logo->pixmap().deviceIndependentSize().height(), 40.0);
        QVERIFY(!logo->pixmap().toImage().isNull());
        // Looks among the shown top-level entries for an exact caption and gives null if there is
        // none. Sub-entries have another object name, so "Sales" finds the group's header and not
        // the sub-entry of the same caption.
        const auto entry = [this](const QString& caption) -> QPushButton* {
            for (QPushButton* b : test::shownAll<QPushButton>(f->window.get(), QStringLiteral("sideMenuEntry")))
                if (b->text() == caption) return b;
            return nullptr;
        };
        QPushButton* sales = entry(QStringLiteral("Sales"));
        QVERIFY(sales);
        QTest::mouseClick(sales, Qt::LeftButton);
        UserstateController* s = f->state;
        QVERIFY(s->salesMenuExpanded.value());
        QWidget* block = nullptr;
        // The Sales block is told from the other groups by its six sub-entries. The wait is needed
        // because they may be built on a later turn of the event loop than the click that opened
        // the group.
        QVERIFY(waitUntil([&] {
            for (QWidget* b : test::shownAll<QWidget>(f->window.get(), QStringLiteral("sideMenuGroup")))
                if (b->findChildren<QPushButton*>(QStringLiteral("sideMenuSubEntry")).size() == 6) block = b;
            return block != nullptr;
        }));
        save(QStringLiteral("shell_side_menu_sales_open_1366x768.png"));
        // Opening the group by its header must not move to another page: the route is still the
        // one the shell started with.
        QCOMPARE(nav()->currentRoute.value(), QStringLiteral("/dashboard"));
        // Clicks halfway across and 3 pixels above the bottom edge, for example (100, 297) in a
        // block of 200 by 300. That strip lies below the sub-entries, so the block itself receives
        // the click and not one of its buttons.
        QTest::mouseClick(block, Qt::LeftButton, {}, QPoint(block->width() / 2, block->height() - 3));
        QCOMPARE(nav()->currentRoute.value(), QStringLiteral("/sales"));
        QVERIFY(s->salesMenuExpanded.value());
    }

    // The widths sit on both sides of the two limits: 1366 is the first large width and 1365 the
    // last small one, while 768 is the first without a bottom bar and 767 the last with it. Moving
    // either limit by one pixel breaks a row.
    void layoutByWidth_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("layout");
        QTest::addColumn<bool>("bottomBar");
        QTest::newRow("1366: large") << 1366 << int(LayoutView::Layout::large) << false;
        QTest::newRow("1365: small, no bottom bar") << 1365 << int(LayoutView::Layout::small) << false;
        QTest::newRow("768: small, no bottom bar") << 768 << int(LayoutView::Layout::small) << false;
        QTest::newRow("767: small with the bottom bar") << 767 << int(LayoutView::Layout::small) << true;
    }
    void layoutByWidth() {
        QFETCH(int, width);
        QFETCH(int, layout);
        QFETCH(bool, bottomBar);
        open({width, 800});
        QCOMPARE(int(shell->currentLayout()), layout);
        QCOMPARE(shell->isBottomBarVisible(), bottomBar);
        QCOMPARE(nav()->currentRoute.value(), QStringLiteral("/dashboard"));
        QCOMPARE(shell->navigator()->names(), (QStringList{"/", "/dashboard"}));
    }

    // Crosses the limit downwards and back up while comparing the address of the page. The same
    // widget has to be carried over into each new layout; a page built again would lose what the
    // user had entered in it.
    void pageSurvivesResizeAcross1366() {
        open({1366, 768});
        nav()->navigateTo(QStringLiteral("/purchases"));
        QWidget* page = shell->navigator()->currentPage();
        save(QStringLiteral("shell_1366x768.png"));
        f->window->resize(700, 900);
        QCoreApplication::processEvents();
        QCOMPARE(shell->currentLayout(), LayoutView::Layout::small);
        QCOMPARE(shell->navigator()->currentPage(), page);
        save(QStringLiteral("shell_700x900.png"));
        f->window->resize(1400, 800);
        QCoreApplication::processEvents();
        QCOMPARE(shell->navigator()->currentPage(), page);
    }

    // For each in-shell name: the page it must show, the controller that must be registered once
    // it is open, and the request, given without the /api/v1/ prefix, that it must send. An empty
    // controller means that nothing is checked about one; an empty path is stricter and means that
    // no request may be sent at all. The last three rows are names that fall back to the
    // dashboard, and "/Sales" shows that the match is case-sensitive.
    void inShellTable_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("registers");
        QTest::addColumn<QString>("reloadPath");
        const QList<QStringList> rows = {
            {"/dashboard", "DashboardView", "", "app/dashboard/report"},
            {"/home", "HomeView", "", ""},
            {"/inventry", "InventryView", "", "product/search/v2"},
            {"/sales", "SalesView", "", "sale"},
            {"/purchases", "PurchasesView", "PurchasesController", "purchase/search"},
            {"/payments", "PaymentsView", "PaymentsController", "payment/search"},
            {"/receipts", "ReceiptsView", "ReceiptsController", "payment/search"},
            {"/journal", "JournalView", "JournalController", "payment/search"},
            {"/tables", "TablesView", "TablesController", "table"},
            {"/dsr", "DsrView", "DsrController", ""},
            {"/expense", "ExpenseView", "", ""},
            {"/stock-report", "StockReportView", "StockReportController", "product"},
            {"/accounts", "AccountsView", "", "accounts/search/v2"},
            {"/print-labels", "PrintLabelsView", "", ""},
            {"/settings", "SettingsView", "SettingsMenuController", ""},
            {"/sale-returns", "SaleReturnsView", "SaleReturnsController", "sale"},
            {"/draft-sales", "DraftSalesView", "DraftSalesController", "draft/sale"},
            {"/purchase-returns", "PurchaseReturnsView", "PurchaseReturnsController", "purchase/search"},
            {"/product-sales-report", "ProductSalesReportView", "ProductSalesReportController", ""},
            {"/dsep-report", "DsepReportView", "DsepReportController", "reports/v2/dsep"},
            {"/product-purchase-report", "ProductPurchaseReportView", "ProductPurchaseReportController", ""},
            {"/users", "UsersView", "", ""},
            {"/expense-report", "ExpenseReportView", "ExpenseReportController", ""},
            {"/reports-landing-page", "ReportsLandingPageView", "ReportsLandingPageController", ""},
            {"/customers-suppliers", "CustomersSuppliersView", "CustomersSuppliersController", "accounts/search/v2"},
            {"/more", "MoreView", "MoreController", ""},
            {"/payment-accounts", "PaymentAccountsView", "PaymentAccountsController", "accounts/search/v2"},
            {"/expenses", "ExpensesView", "ExpensesController", ""},
            {"/quotations", "QuotationsView", "QuotationsController", "quotation/get/all"},
            {"/price-groups", "PriceGroupsView", "PriceGroupsController", ""},
            {"/pos", "DashboardView", "", ""},
            {"", "DashboardView", "", ""},
            {"/Sales", "DashboardView", "", ""},
        };
        for (const QStringList& r : rows)
            QTest::newRow(qPrintable(r[0].isEmpty() ? QStringLiteral("no name") : r[0]))
                << r[0] << r[1] << r[2] << r[3];
    }
    // Opens one name in a session that has gone quiet, so that whatever is registered or requested
    // afterwards can be put down to the page. The order matters: services first, then the wait,
    // then clearing the recorded requests, then the move.
    void inShellTable() {
        QFETCH(QString, name);
        QFETCH(QString, screen);
        QFETCH(QString, registers);
        QFETCH(QString, reloadPath);
        open({1366, 768});
        // The session's long-lived controllers, as the initial services register them.
        await(f->state->initialServices());
        QVERIFY(waitUntil([this] { return f->server.requests.size() > 0; }));
        QVERIFY(AuthFixture::waitPast(500));  // every start-up load has been asked and answered
        // Drops what the start-up asked for. Some of it could use the same path as the page under
        // test and would let a page that never reloads pass.
        f->server.requests.clear();
        if (!registers.isEmpty())
            QVERIFY(!Registry::instance().isRegistered(registers.toLatin1()) || registers == "PriceGroupsController");
        // A list behind a permission gate is built, and so loaded, only for a user it lets in.
        if (!reloadPath.isEmpty()) f->state->user.update([](UserModel& u) { u.admin = true; });
        nav()->navigateTo(name);
        QCOMPARE(shell->navigator()->depth(), 1);
        QCOMPARE(this->screen(), screen);
        if (!registers.isEmpty()) QVERIFY(Registry::instance().isRegistered(registers.toLatin1()));
        // Cuts the prefix off by its length of 8 without comparing it:
        // "/api/v1/app/dashboard/report" becomes "app/dashboard/report", the form used in the
        // table.
        const auto askedPaths = [this] {
            QStringList paths;
            for (const auto& r : f->server.requests) paths << r.path.mid(QStringLiteral("/api/v1/").size());
            return paths;
        };
        // Filled in both branches, inside the wait as well, so that a failed check can print the
        // paths that were really asked.
        QStringList paths;
        if (reloadPath.isEmpty()) {
            QVERIFY(AuthFixture::waitPast(500));  // a list's reload waits 500 ms: nothing is asked by then
            paths = askedPaths();
            QVERIFY2(paths.isEmpty(), qPrintable(paths.join(',')));
        } else {
            // The reload waits 500 ms (scaled); a slow build may take longer to send it.
            QVERIFY2(waitUntil([&] { return (paths = askedPaths()).contains(reloadPath); }, 3000),
                     qPrintable(paths.join(',')));
        }
    }

    // Leaving a page must not dispose of its controller: after a visit to the dashboard the same
    // object is found again, along with the state it holds.
    void reopeningKeepsTheController() {
        open({1366, 768});
        nav()->navigateTo(QStringLiteral("/purchases"));
        auto* first = Registry::instance().find<PurchasesController>();
        nav()->navigateTo(QStringLiteral("/dashboard"));
        nav()->navigateTo(QStringLiteral("/purchases"));
        QCOMPARE(Registry::instance().find<PurchasesController>(), first);
    }

    void navigateToClosesTheDrawerUnder1366() {
        open({1000, 800});
        shell->pageFrame()->openDrawer();
        QVERIFY(shell->pageFrame()->isDrawerOpen());
        int heard = 0;
        // Subscribed after the shell has opened, so the moves made while opening are not counted
        // and the expected number is exactly one.
        nav()->currentRoute.subscribe(this, [&heard] { ++heard; });
        nav()->navigateTo(QStringLiteral("/dashboard"));  // unchanged, still announced
        QCOMPARE(heard, 1);
        QVERIFY(!shell->pageFrame()->isDrawerOpen());
        QCOMPARE(shell->navigator()->depth(), 1);
    }

    // Covers three rules of the groups: tapping one closes another that is open, the page's whole
    // group is drawn selected, and tapping an entry without a group closes them all.
    void sideMenuFollowsTheRouteAndKeepsOneGroupOpen() {
        open({1366, 768});
        auto* s = f->state;
        s->accountsMenuExpanded.set(true);
        // This call is checked for closing the accounts group; the sales group is then opened by
        // setting its flag directly.
        SideMenu::handleCollapseOnTap(QStringLiteral("Sales"));
        QVERIFY(!s->accountsMenuExpanded.value());
        s->salesMenuExpanded.set(true);
        nav()->navigateTo(QStringLiteral("/sales"));
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Keeps the part of each caption before the first double space, so "Sales  x" is listed as
        // "Sales" and whatever follows the caption does not matter to the comparison.
        QStringList selected;
        for (auto* b : shell->findChildren<QPushButton*>())
            if (b->property("selected").toBool() && b->isVisible())
                selected << b->text().section(QStringLiteral("  "), 0, 0);
        // Seven selected buttons: the group's header "Sales", then its six sub-entries, the first
        // of which is also called "Sales". The order is that of the menu's children.
        QCOMPARE(selected,
                 (QStringList{"Sales", "Sales", "Order", "Drafts", "Quotation", "Sale-Returns", "All Sales"}));
        // A plain entry closes every group.
        SideMenuEntry dashboard = SideMenu::entries().first();
        SideMenu::tap(dashboard, false);
        QVERIFY(!s->salesMenuExpanded.value());
        QCOMPARE(nav()->currentRoute.value(), QStringLiteral("/dashboard"));
    }

    // A move to another page moves the selection over the entries as built: the same buttons, the
    // page's own drawn selected (its group's sub-entries in the selected colour), the last one not.
    void sideMenuMovesItsSelectionInPlace() {
        open({1366, 768});
        f->state->purchasesMenuExpanded.set(true);
        nav()->navigateTo(QStringLiteral("/purchases"));
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Accepts headers and sub-entries alike, since both object names begin with sideMenu, and
        // so leaves out buttons of the page or the top bar that have the same caption.
        const auto entry = [this](const QString& caption) -> QPushButton* {
            for (auto* b : shell->findChildren<QPushButton*>())
                if (b->isVisible() && b->text() == caption && b->objectName().startsWith(QLatin1String("sideMenu")))
                    return b;
            return nullptr;
        };
        // A QPointer turns null when its button is destroyed, which makes it the proof that the
        // menu kept its buttons. With a plain pointer the check after the move would pass for a
        // deleted button too.
        QPointer<QPushButton> purchases = entry(QStringLiteral("Purchases"));
        QPointer<QPushButton> all = entry(QStringLiteral("All Purchases"));
        QPointer<QPushButton> dashboard = entry(QStringLiteral("Dashboard"));
        QVERIFY(purchases && all && dashboard);
        QVERIFY(purchases->property("selected").toBool() && all->property("selected").toBool());
        QVERIFY(!dashboard->property("selected").toBool());
        QVERIFY(all->styleSheet().contains(ThemeHelper::getSelectedTitleColor().name()));
        nav()->navigateTo(QStringLiteral("/dashboard"));
        QCoreApplication::processEvents();
        // Carries out pending deletions before the pointers are checked; a button replaced through
        // deleteLater() would otherwise still be alive here and go unnoticed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(purchases && all && dashboard);
        QCOMPARE(entry(QStringLiteral("All Purchases")), all.data());
        QVERIFY(dashboard->property("selected").toBool());
        QVERIFY(!purchases->property("selected").toBool() && !all->property("selected").toBool());
        QVERIFY(all->styleSheet().contains(ThemeHelper::getUnSelectedTitleColor().name()));
    }

    // Checks both directions: a location set in the session shows in the box, and a choice made in
    // the box reaches the session. With no locations the box has index -1 and shows its
    // placeholder.
    void locationSwitch() {
        open({1366, 768});
        QComboBox* combo = shell->findChild<QComboBox*>(QStringLiteral("locationSwitch"));
        QVERIFY(combo);
        QCOMPARE(combo->currentIndex(), -1);
        QCOMPARE(combo->placeholderText(), QStringLiteral("Select your location"));
        LocationModel a, b;
        a.id = QStringLiteral("l1");
        a.name = QStringLiteral("Main");
        b.id = QStringLiteral("l2");
        b.name = QStringLiteral("Branch");
        f->state->allLocations.assign({a, b});
        f->state->selectedLocation.set(a);
        QCOMPARE(combo->currentText(), QStringLiteral("Main"));
        combo->setCurrentIndex(1);
        // QComboBox emits activated() for a choice made by the user and not for setCurrentIndex(),
        // so the signal is sent by hand to stand for the click.
        Q_EMIT combo->activated(1);
        QCOMPARE(f->state->selectedLocation.value().id.value_or(QString()), QStringLiteral("l2"));
    }

    void shortcutsOpenOneDialogEachAndEscapePopsOnlyAboveTheShell() {
        open({1366, 768});
        // The keys below are sent to the nested navigator, which is given the focus as it would
        // have in use. Escape comes first, while the shell is the only route: the depth must stay
        // 1, because popping it would leave an empty window.
        shell->navigator()->setFocus();
        QTest::keyClick(shell->navigator(), Qt::Key_Escape);
        QCOMPARE(f->nav->depth(), 1);
        QTest::keyClick(shell->navigator(), Qt::Key_I, Qt::AltModifier);
        QVERIFY(f->nav->isDialogOnTop());
        QCOMPARE(f->nav->depth(), 2);
        QTest::keyClick(shell->navigator(), Qt::Key_I, Qt::AltModifier);  // not a second one
        // The other shortcut is held back as well while a dialog is open. It works once the first
        // dialog has been closed, as the next lines show.
        QTest::keyClick(shell->navigator(), Qt::Key_Space, Qt::AltModifier);
        QCOMPARE(f->nav->depth(), 2);
        f->nav->back();
        QTest::keyClick(shell->navigator(), Qt::Key_Space, Qt::AltModifier);
        QCOMPARE(f->nav->depth(), 2);
        QVERIFY(f->window->findChild<QWidget*>(QStringLiteral("SearchView")));
        f->nav->back();
        QCOMPARE(f->nav->depth(), 1);
    }

    // The busy veil over the shell follows the session's loading flag and the product list's deleting
    // flag (read through the shell's hook), and goes when the flag falls.
    void busyVeilFollowsLoadingAndDeleting_data() {
        QTest::addColumn<bool>("deleting");
        QTest::newRow("the session loads") << false;
        QTest::newRow("products are deleted") << true;
    }
    void busyVeilFollowsLoadingAndDeleting() {
        QFETCH(bool, deleting);
        // The product list's controller has to be registered before the shell is built, and the
        // flag has to be the one of that same registered object, since it is looked up again
        // below.
        open({1366, 768}, true, [] { Registry::instance().putPermanent<InventryController>(); });
        auto* veil = shell->findChild<QWidget*>(QStringLiteral("busyOverlay"));
        QVERIFY(veil);
        QVERIFY(veil->isHidden());
        // A reference, so that the same steps run on whichever flag the row picks; a copy would
        // leave the shell's own flag untouched.
        Rx<bool>& flag = deleting ? Registry::instance().find<InventryController>()->isDeleting : f->state->isLoading;
        flag.set(true);
        QTRY_VERIFY(!veil->isHidden());
        flag.set(false);
        QTRY_VERIFY(veil->isHidden());
    }

    // Alt+I: the product list fills the window in an opaque card (the page does not show through).
    void productListDialogFillsTheWindow() {
        open({1366, 768});
        shell->navigator()->setFocus();
        QTest::keyClick(shell->navigator(), Qt::Key_I, Qt::AltModifier);
        QWidget* list = nullptr;
        QTRY_VERIFY((list = f->window->findChild<QWidget*>(QStringLiteral("InventryView"))) && list->isVisible());
        // Climbs from the list until the parent has the window's size, which makes card the
        // outermost widget inside the layer that fills the window. With a list in a card of 1340
        // by 742 under such a layer, the climb stops at the card.
        QWidget* card = list;
        while (card->parentWidget() && card->parentWidget()->size() != f->window->size()) card = card->parentWidget();
        // At most 40 pixels may be left over in each direction, both sides together: the card is
        // at least 1326 wide and 728 high.
        QVERIFY(card->width() >= 1366 - 40 && card->height() >= 768 - 40);
        // Either way of painting an opaque ground is accepted, but the window colour must have
        // full alpha too, as a half-transparent one would let the page show through even when
        // filled.
        QVERIFY(card->autoFillBackground() || card->testAttribute(Qt::WA_OpaquePaintEvent));
        QCOMPARE(card->palette().color(QPalette::Window).alpha(), 255);
        QVERIFY(grabSettled(f->window.get())
                    .save(screenshotDir() + QStringLiteral("/shell_product_list_dialog_1366x768.png")));
        f->nav->back();
    }

    void searchPostsTrimmedQueryAndOpensResult() {
        open({1366, 768});
        f->server.on(QStringLiteral("/api/v1/search"),
                     ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", QJsonObject{{"_id", "r1"}}}}));
        Registry::instance().lazyPut<SearchAppController>();
        auto* c = Registry::instance().find<SearchAppController>();
        QCOMPARE(c->categories.size(), 8);
        // The spaces are deliberate. The posted body must hold the type exactly as typed, " Sales
        // ", while the query "  INV-1  " arrives as "INV-1".
        c->typeController.setText(QStringLiteral(" Sales "));
        c->queryController.setText(QStringLiteral("  INV-1  "));
        await(c->searchHandler());
        const auto posted = f->server.requestsTo(QStringLiteral("/api/v1/search"));
        QCOMPARE(posted.size(), 1);
        QCOMPARE(QJsonDocument::fromJson(posted.first().body).object(),
                 (QJsonObject{{"type", " Sales "}, {"query", "INV-1"}}));
        QCOMPARE(f->nav->currentName(), QStringLiteral("/search-result"));
        QVERIFY(!c->isLoading.value());
    }

    // The record found is the one the results page lists, whatever keys of its own it carries.
    void searchHandsOverTheRecordFound_data() {
        QTest::addColumn<QJsonObject>("record");
        QTest::addColumn<QStringList>("ids");
        QTest::newRow("a sale") << QJsonObject{{"_id", "r1"}, {"type", "sale"}} << QStringList{"r1"};
        // A record with a "data" key looks like the envelope that carried it. Unwrapping once too
        // often would give no result for this row and the id "other" for the next one.
        QTest::newRow("holding an empty data list")
            << QJsonObject{{"_id", "r2"}, {"data", QJsonArray{}}} << QStringList{"r2"};
        QTest::newRow("holding a data record")
            << QJsonObject{{"_id", "r3"}, {"type", "purchase"}, {"data", QJsonObject{{"_id", "other"}}}}
            << QStringList{"r3"};
        // A record without an id is still one result. It is listed with an empty id, so the
        // expected list has one empty string and is not itself empty.
        QTest::newRow("without an id") << QJsonObject{{"type", "sale"}} << QStringList{""};
    }
    void searchHandsOverTheRecordFound() {
        QFETCH(QJsonObject, record);
        QFETCH(QStringList, ids);
        open({1366, 768});
        f->server.on(QStringLiteral("/api/v1/search"),
                     ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", record}}));
        Registry::instance().lazyPut<SearchAppController>();
        auto* c = Registry::instance().find<SearchAppController>();
        c->queryController.setText(QStringLiteral("INV-1"));
        await(c->searchHandler());
        QCOMPARE(f->nav->currentName(), QStringLiteral("/search-result"));
        // A results controller of the test's own is fed the arguments left on the route, so the
        // hand-over is checked without relying on the page's widgets.
        SearchResultController results;
        results.setArguments(f->nav->currentArguments());
        QStringList shown;
        for (const LedgerAioItemModel& m : results.results.value()) shown << m.id.value_or(QString());
        QCOMPARE(shown, ids);
    }

    void bottomTabsAndMorePage() {
        open({700, 900});
        auto* lc = Registry::instance().find<LayoutController>();
        lc->indexHandler(3);
        QCOMPARE(screen(), QStringLiteral("MoreView"));
        QCOMPARE(lc->selectedIndex.value(), 3);
        QCoreApplication::processEvents();
        // Each tab is its icon over its caption; the chosen one filled on its marker, the others in
        // outline on the bar.
        const QList<QToolButton*> tabs = f->window->findChildren<QToolButton*>(QStringLiteral("bottomTab"));
        QCOMPARE(tabs.size(), 4);
        // In the order of the tabs, so each index below ties together a caption, an icon kind and
        // the checked state.
        const QList<IconKind> kinds{IconKind::grid, IconKind::document, IconKind::box, IconKind::more};
        for (int i = 0; i < tabs.size(); ++i) {
            QToolButton* tab = tabs.at(i);
            QCOMPARE(tab->text(), LayoutController::tabCaptions().at(i));
            QCOMPARE(tab->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
            QCOMPARE(IconKind(tab->property("iconKind").toInt()), kinds.at(i));
            QVERIFY(!tab->icon().isNull());
            QCOMPARE(tab->isChecked(), i == 3);
            const QImage drawn = tab->grab().toImage();
            // A point near the left edge at half height, clear of the icon and caption in the
            // middle. It has the selected colour on tab 3 and must not have it on the other three,
            // so a marker drawn on all the tabs fails as well.
            const QColor marker = drawn.pixelColor(6, drawn.height() / 2);
            const QColor selectedBg = ThemeHelper::getSelectedIconBgColor();
            QCOMPARE(marker.rgb() == selectedBg.rgb(), i == 3);
        }
        save(QStringLiteral("shell_more_700x900.png"));
        lc->indexHandler(7);  // stored, no navigation
        QCOMPARE(screen(), QStringLiteral("MoreView"));
        auto* more = Registry::instance().find<MoreController>();
        QCOMPARE(more->items.size(), 8);
        QCOMPARE(more->items.at(3).children.at(3).route, QStringLiteral("/brands"));
        // Customer/Supplier: a user without the permission sees the access-denied page.
        MoreController::open(more->items.at(0).children.at(1));
        // The page opens above the shell after open() has returned, so it is waited for. The
        // fixture's user has been given no admin right in this test, which is why the gate must
        // answer that access is not granted.
        QVERIFY(waitUntil([this] { return f->window->findChild<PermissionCheckerView*>() != nullptr; }));
        QVERIFY(f->window->findChild<PermissionCheckerView*>());
        QVERIFY(!f->window->findChild<PermissionCheckerView*>()->isGranted());
    }

    // The More page in a real window: rows with the picture and the arrow on a small window, the
    // grid of tiles once the window is widened past 768; a click on either opens its entry above
    // the shell.
    void morePageRowsAndTilesOpenTheirEntries() {
        open({700, 900});
        Registry::instance().find<LayoutController>()->indexHandler(3);
        QCOMPARE(screen(), QStringLiteral("MoreView"));
        // Rows and tiles carry different object names but the same captions, so the name tells
        // which form of the page is on screen. Hidden buttons are passed over, as both the form
        // and the page may be out of sight.
        const auto visibleButton = [this](const char* name, const QString& text) -> QAbstractButton* {
            for (QAbstractButton* b : f->window->findChildren<QAbstractButton*>(QLatin1String(name)))
                if (b->isVisible() && b->text() == text) return b;
            return nullptr;
        };
        QAbstractButton* row = nullptr;
        QVERIFY(waitUntil([&] { return (row = visibleButton("moreRow", QStringLiteral("Groups"))) != nullptr; }));
        QVERIFY(!visibleButton("moreTile", QStringLiteral("Groups")));
        QCOMPARE(row->height(), 44);
        save(QStringLiteral("shell_more_rows_700x900.png"));
        QTest::mouseClick(row, Qt::LeftButton);
        QVERIFY(waitUntil([this] { return f->nav->currentName() == QLatin1String("/account-groups"); }));
        auto back = f->nav->back();
        Q_UNUSED(back);
        // The shell has to be back on top before the window is widened: the tiles are looked for
        // by visibility, and a page above the shell would hide them.
        QVERIFY(waitUntil([this] { return f->nav->currentName() == QLatin1String("/layout"); }));

        f->window->resize(1366, 768);
        QAbstractButton* tile = nullptr;
        // Polled, since the change from rows to tiles follows the resize on its own time. The
        // assignment inside the condition keeps the button found for the checks and the click
        // below.
        QVERIFY(waitUntil([&] { return (tile = visibleButton("moreTile", QStringLiteral("Brands"))) != nullptr; }));
        QCOMPARE(tile->size(), QSize(180, 200));
        QVERIFY(test::shown<QWidget>(f->window.get(), QStringLiteral("moreTopBar")));
        save(QStringLiteral("shell_more_tiles_1366x768.png"));
        QTest::mouseClick(tile, Qt::LeftButton);
        QVERIFY(waitUntil([this] { return f->nav->currentName() == QLatin1String("/brands"); }));
    }
};

// Stands inside the namespace, so the class can be named without a qualifier.
KEMORA_TEST_MAIN(TestShellLayout)
}  // namespace tst_shell_layout
#include "tst_shell_layout.moc"
